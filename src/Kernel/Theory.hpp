/*
 * Theory: the built-in operations of the prover and the exact numbers they
 * compute with.
 *
 * Numerals are bounded, exact values: an integer is one signed 32-bit number,
 * a rational a canonical pair of them, a real a rational read as a real. No
 * operation wraps; a result that does not fit raises an arithmetic exception
 * (which carries no message), and evaluating code gives up on that
 * expression.
 *
 * The 81 interpretations are numbered once and for all; per-interpretation
 * tables elsewhere are sized by that count and test ranges of numbers. The
 * one Theory object also keeps the LaTeX templates of symbols and the array
 * extensionality Skolem functions; Theory::Tuples makes the term algebras of
 * tuple sorts on first request.
 */
#ifndef KERNEL_THEORY_HPP
#define KERNEL_THEORY_HPP

#include "Runtime/Comparison.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {

class Term;
class TermList;
class Literal;
class OperatorType;

// ---- arithmetic failures: empty objects, caught by the base class
class ArithmeticException : public Lib::ThrowableBase {};
class MachineArithmeticException : public ArithmeticException {};
class DivByZeroException : public ArithmeticException {};

class RationalConstantType;

class IntegerConstantType {
public:
  typedef int InnerType;

  IntegerConstantType() : _val(0) {}
  IntegerConstantType(InnerType v) : _val(v) {}
  // Decimal text, the whole of it, within the 32-bit range.
  explicit IntegerConstantType(const vstring& text);

  // ---- exact arithmetic (raises on overflow)
  IntegerConstantType operator+(const IntegerConstantType& y) const;
  IntegerConstantType operator-(const IntegerConstantType& y) const;
  IntegerConstantType operator-() const;
  IntegerConstantType operator*(const IntegerConstantType& y) const;
  IntegerConstantType intDivide(const IntegerConstantType& y) const;
  IntegerConstantType quotientE(const IntegerConstantType& y) const;
  IntegerConstantType remainderE(const IntegerConstantType& y) const;
  IntegerConstantType quotientT(const IntegerConstantType& y) const;
  IntegerConstantType quotientF(const IntegerConstantType& y) const;
  IntegerConstantType operator%(const IntegerConstantType& y) const;
  IntegerConstantType abs() const;
  bool divides(const IntegerConstantType& y) const;

  static IntegerConstantType floor(const RationalConstantType& r);
  static IntegerConstantType ceiling(const RationalConstantType& r);

  // ---- comparison
  bool operator==(const IntegerConstantType& y) const { return _val == y._val; }
  bool operator!=(const IntegerConstantType& y) const { return _val != y._val; }
  bool operator>(const IntegerConstantType& y) const { return _val > y._val; }
  bool operator<(const IntegerConstantType& y) const { return _val < y._val; }
  bool operator>=(const IntegerConstantType& y) const { return _val >= y._val; }
  bool operator<=(const IntegerConstantType& y) const { return _val <= y._val; }
  // Numeral precedence: 0, 1, -1, 2, -2, ..., INT_MIN last.
  static Lib::Comparison comparePrecedence(IntegerConstantType a, IntegerConstantType b);

  InnerType toInner() const { return _val; }
  bool isZero() const { return _val == 0; }
  bool isNegative() const { return _val < 0; }
  vstring toString() const;

private:
  InnerType _val;
};

class RationalConstantType {
public:
  RationalConstantType() : _num(0), _den(1) {}
  RationalConstantType(IntegerConstantType num, IntegerConstantType den) { init(num, den); }
  RationalConstantType(const vstring& num, const vstring& den);

  void init(IntegerConstantType num, IntegerConstantType den);
  void cannonize();

  RationalConstantType operator+(const RationalConstantType& o) const;
  RationalConstantType operator-(const RationalConstantType& o) const;
  RationalConstantType operator-() const;
  RationalConstantType operator*(const RationalConstantType& o) const;
  RationalConstantType operator/(const RationalConstantType& o) const;
  RationalConstantType abs() const;

  bool isInt() const { return _den == IntegerConstantType(1); }
  bool isZero() const { return _num.isZero(); }
  bool operator==(const RationalConstantType& o) const { return _num == o._num && _den == o._den; }
  bool operator!=(const RationalConstantType& o) const { return !(*this == o); }
  bool operator>(const RationalConstantType& o) const;
  bool operator<(const RationalConstantType& o) const { return o > *this; }
  // By size (numerator + denominator), an overflowing size last.
  static Lib::Comparison comparePrecedence(RationalConstantType a, RationalConstantType b);

  const IntegerConstantType& numerator() const { return _num; }
  const IntegerConstantType& denominator() const { return _den; }
  vstring toString() const;

protected:
  IntegerConstantType _num;
  IntegerConstantType _den;
};

class RealConstantType : public RationalConstantType {
public:
  RealConstantType() {}
  explicit RealConstantType(const RationalConstantType& r) : RationalConstantType(r) {}
  RealConstantType(IntegerConstantType num, IntegerConstantType den) : RationalConstantType(num, den) {}
  explicit RealConstantType(const vstring& text);

  // Plain decimal notation only; false (result untouched) on anything else.
  static bool parseDouble(const vstring& text, RationalConstantType& result);

  RealConstantType operator+(const RealConstantType& o) const { return RealConstantType(RationalConstantType::operator+(o)); }
  RealConstantType operator-(const RealConstantType& o) const { return RealConstantType(RationalConstantType::operator-(o)); }
  RealConstantType operator-() const { return RealConstantType(RationalConstantType::operator-()); }
  RealConstantType operator*(const RealConstantType& o) const { return RealConstantType(RationalConstantType::operator*(o)); }
  RealConstantType operator/(const RealConstantType& o) const { return RealConstantType(RationalConstantType::operator/(o)); }
  RealConstantType abs() const { return RealConstantType(RationalConstantType::abs()); }
  static Lib::Comparison comparePrecedence(RealConstantType a, RealConstantType b)
  {
    return RationalConstantType::comparePrecedence(a, b);
  }

  vstring toNiceString() const;
};

class Theory {
public:
  // The fixed numbering of the built-in operations.
  enum Interpretation : unsigned {
    EQUALITY,
    // predicates over $int, then $rat, then $real
    INT_IS_INT, INT_IS_RAT, INT_IS_REAL, INT_GREATER, INT_GREATEREQ, INT_LESS, INT_LESSEQ, INT_DIVIDES,
    RAT_IS_INT, RAT_IS_RAT, RAT_IS_REAL, RAT_GREATER, RAT_GREATEREQ, RAT_LESS, RAT_LESSEQ,
    REAL_IS_INT, REAL_IS_RAT, REAL_IS_REAL, REAL_GREATER, REAL_GREATEREQ, REAL_LESS, REAL_LESSEQ,
    // functions over $int, then $rat, then $real
    INT_SUCCESSOR, INT_UMINUS, INT_SUM, INT_DIFFERENCE, INT_PRODUCT,
    INT_QUOTIENT_E, INT_QUOTIENT_T, INT_QUOTIENT_F, INT_REMAINDER_E, INT_REMAINDER_T, INT_REMAINDER_F,
    INT_FLOOR, INT_CEILING, INT_TRUNCATE, INT_ROUND, INT_ABS,
    RAT_UMINUS, RAT_SUM, RAT_DIFFERENCE, RAT_PRODUCT, RAT_QUOTIENT,
    RAT_QUOTIENT_E, RAT_QUOTIENT_T, RAT_QUOTIENT_F, RAT_REMAINDER_E, RAT_REMAINDER_T, RAT_REMAINDER_F,
    RAT_FLOOR, RAT_CEILING, RAT_TRUNCATE, RAT_ROUND,
    REAL_UMINUS, REAL_SUM, REAL_DIFFERENCE, REAL_PRODUCT, REAL_QUOTIENT,
    REAL_QUOTIENT_E, REAL_QUOTIENT_T, REAL_QUOTIENT_F, REAL_REMAINDER_E, REAL_REMAINDER_T, REAL_REMAINDER_F,
    REAL_FLOOR, REAL_CEILING, REAL_TRUNCATE, REAL_ROUND,
    // conversions, by source sort
    INT_TO_INT, INT_TO_RAT, INT_TO_REAL, RAT_TO_INT, RAT_TO_RAT, RAT_TO_REAL, REAL_TO_INT, REAL_TO_RAT, REAL_TO_REAL,
    // arrays
    ARRAY_SELECT, ARRAY_BOOL_SELECT, ARRAY_STORE
  };
  static constexpr unsigned MAX_INTERPRETED_ELEMENT = ARRAY_STORE;
  static constexpr unsigned interpretationCount = ARRAY_STORE + 1;

  // Tuple sorts get a one-constructor term algebra on first request.
  class Tuples {
  public:
    unsigned getFunctor(unsigned tupleSort);
    unsigned getFunctor(unsigned arity, unsigned* sorts);
    unsigned getProjectionFunctor(unsigned index, unsigned tupleSort);
    bool isFunctor(unsigned functor);
    bool findProjection(unsigned functor, bool isPredicate, unsigned& index);
  };

  static Theory theory_obj;
  static Tuples tuples_obj;
  static Theory* instance();
  static Tuples* tuples();

  // ---- table queries (constant, by interpretation number)
  static unsigned getArity(Interpretation i);
  static bool isFunction(Interpretation i);
  static bool isInequality(Interpretation i);
  static bool hasSingleSort(Interpretation i);
  static bool isPolymorphic(Interpretation i);
  static unsigned getOperationSort(Interpretation i);
  static bool isConversionOperation(Interpretation i);
  static bool isLinearOperation(Interpretation i);
  static bool isNonLinearOperation(Interpretation i);
  static bool isPartialFunction(Interpretation i);
  static vstring getInterpretationName(Interpretation i);
  OperatorType* getNonpolymorphicOperatorType(Interpretation i);
  OperatorType* getConversionOperationType(Interpretation i);

  // ---- symbol queries, answered from the signature
  bool isInterpretedConstant(unsigned functor);
  bool isInterpretedConstant(Term* t);
  bool isInterpretedConstant(TermList t);
  bool isInterpretedNumber(Term* t);
  bool isInterpretedNumber(TermList t);
  bool isInterpretedPredicate(unsigned pred);
  bool isInterpretedPredicate(Literal* lit);
  bool isInterpretedPredicate(Literal* lit, Interpretation itp);
  bool isInterpretedFunction(unsigned functor);
  bool isInterpretedFunction(Term* t);
  bool isInterpretedFunction(TermList t);
  bool isInterpretedFunction(Term* t, Interpretation itp);
  bool isInterpretedFunction(TermList t, Interpretation itp);
  bool isInterpretedPartialFunction(unsigned functor);
  bool isZero(TermList t);

  // ---- reading and making numerals
  Interpretation interpretFunction(unsigned functor);
  Interpretation interpretFunction(Term* t);
  Interpretation interpretFunction(TermList t);
  Interpretation interpretPredicate(unsigned pred);
  Interpretation interpretPredicate(Literal* lit);
  bool tryInterpretConstant(const Term* t, IntegerConstantType& res);
  bool tryInterpretConstant(const Term* t, RationalConstantType& res);
  bool tryInterpretConstant(const Term* t, RealConstantType& res);
  Term* representConstant(const IntegerConstantType& num);
  Term* representConstant(const RationalConstantType& num);
  Term* representConstant(const RealConstantType& num);
  Term* representIntegerConstant(const vstring& text);
  Term* representRealConstant(const vstring& text);

  // ---- tuples and arrays
  void defineTupleTermAlgebra(unsigned arity, unsigned* sorts);
  OperatorType* getArrayOperatorType(unsigned arraySort, Interpretation i);
  unsigned getArrayExtSkolemFunction(unsigned arraySort);

  // ---- LaTeX templates ("a0", "a1", ... stand for the arguments)
  void registerLaTeXFuncName(unsigned func, const vstring& temp);
  void registerLaTeXPredName(unsigned pred, bool polarity, const vstring& temp);
  vstring tryGetInterpretedLaTeXName(unsigned func, bool pred, bool polarity = true);
  // By symbol number of the signature they were registered against: a
  // signature put in place of the environment's brings its own.
  struct LaTeXTemplates {
    Lib::DHMap<unsigned, vstring> predPos;
    Lib::DHMap<unsigned, vstring> predNeg;
    Lib::DHMap<unsigned, vstring> func;
  };
  LaTeXTemplates& latexTemplates() { return _latex; }

private:
  Theory();
  Theory(const Theory&) = delete;

  LaTeXTemplates _latex;
  Lib::DHMap<unsigned, unsigned> _arraySkolemFunctions;
};

extern Theory* theory;
extern Theory::Tuples* theory_tuples;

} // namespace Kernel

#endif
