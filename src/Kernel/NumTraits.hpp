/*
 * NumTraits<T>: what code generic over the three number types needs of each:
 * the values 0 and 1, their numerals, and the symbols of unary minus, sum,
 * product and division of the sort.
 *
 * The symbols are looked up through getInterpretingSymbol, which adds a
 * missing one, and kept; the cache is redone when the environment's
 * signature was replaced (tests build a fresh one per case).
 */
#ifndef KERNEL_NUMTRAITS_HPP
#define KERNEL_NUMTRAITS_HPP

#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"

namespace Kernel {

namespace NumTraitsDetail {

// The symbol interpreting i in the current signature, found once per
// signature and kept in slot.
struct CachedSymbol {
  unsigned serial = 0;
  unsigned symbol = 0;

  unsigned get(Theory::Interpretation i)
  {
    Signature* sig = Lib::env.signature;
    if (serial != sig->serial()) {
      symbol = sig->getInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i));
      serial = sig->serial();
    }
    return symbol;
  }
};

inline IntegerConstantType fromInt(int v, const IntegerConstantType*) { return IntegerConstantType(v); }
inline RationalConstantType fromInt(int v, const RationalConstantType*) { return RationalConstantType(v, 1); }
inline RealConstantType fromInt(int v, const RealConstantType*) { return RealConstantType(v, 1); }

template <class ConstantType, unsigned Sort, Theory::Interpretation Minus, Theory::Interpretation Add,
          Theory::Interpretation Mul, Theory::Interpretation Div>
struct Traits {
  typedef ConstantType ConstType;
  static constexpr unsigned sort = Sort;

  static ConstantType zeroC() { return fromInt(0, static_cast<const ConstantType*>(nullptr)); }
  static ConstantType oneC() { return fromInt(1, static_cast<const ConstantType*>(nullptr)); }
  // Numerals are shared terms of the current term-sharing table, so they are
  // looked up each time rather than kept across a replaced table.
  static TermList zeroT() { return TermList(theory->representConstant(zeroC())); }
  static TermList oneT() { return TermList(theory->representConstant(oneC())); }

  // Caches of symbol numbers, one per operation, for the whole process: the
  // evaluators build results with them on every call.
  static unsigned minusF()
  {
    static CachedSymbol s;
    return s.get(Minus);
  }
  static unsigned addF()
  {
    static CachedSymbol s;
    return s.get(Add);
  }
  static unsigned mulF()
  {
    static CachedSymbol s;
    return s.get(Mul);
  }
  static unsigned divF()
  {
    static CachedSymbol s;
    return s.get(Div);
  }
};

} // namespace NumTraitsDetail

template <class T>
struct NumTraits;

// $int has no plain quotient; its division is the Euclidean one.
template <>
struct NumTraits<IntegerConstantType>
    : NumTraitsDetail::Traits<IntegerConstantType, Sorts::SRT_INTEGER, Theory::INT_UMINUS, Theory::INT_SUM,
                              Theory::INT_PRODUCT, Theory::INT_QUOTIENT_E> {};

template <>
struct NumTraits<RationalConstantType>
    : NumTraitsDetail::Traits<RationalConstantType, Sorts::SRT_RATIONAL, Theory::RAT_UMINUS, Theory::RAT_SUM,
                              Theory::RAT_PRODUCT, Theory::RAT_QUOTIENT> {};

template <>
struct NumTraits<RealConstantType>
    : NumTraitsDetail::Traits<RealConstantType, Sorts::SRT_REAL, Theory::REAL_UMINUS, Theory::REAL_SUM,
                              Theory::REAL_PRODUCT, Theory::REAL_QUOTIENT> {};

} // namespace Kernel

#endif
