/*
 * Undoes the top operation of one side of an equation, so that the argument at argIndex can stand
 * alone against the rewritten other side. canInvertTop decides whether this is possible, and
 * invertTop builds the new side. Call canInvertTop first: invertTop does not test again that a
 * rational or real factor is a nonzero numeral.
 */
#include "Kernel/Inverters.hpp"

#include "Kernel/NumTraits.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"

namespace Kernel {
namespace Rebalancing {
namespace Inverters {

namespace {

// Needs a binary top term and an argIndex of 0 or 1, since it picks the argument at 1 - argIndex.
TermList otherArg(const InversionContext& ctx) { return (*ctx.topTerm)[1 - ctx.argIndex]; }

template <class Num>
bool isNonZeroNumeral(TermList t)
{
  typename NumTraits<Num>::ConstType c;
  return t.isTerm() && theory->tryInterpretConstant(t.term(), c) && !c.isZero();
}

template <class Num>
TermList sumInverse(const InversionContext& ctx)
{
  using N = NumTraits<Num>;
  // From x + o = s follows x = s + (-o), on either side of the sum.
  TermList minus(Term::create1(N::minusF(), otherArg(ctx)));
  return TermList(Term::create2(N::addF(), ctx.otherSide, minus));
}

template <class Num>
TermList productInverse(const InversionContext& ctx)
{
  using N = NumTraits<Num>;
  TermList one = N::oneT(); // before the division symbol, always: both may be made here
  // From x * o = s follows x = s * (1/o), which holds only for a nonzero o.
  TermList inverse(Term::create2(N::divF(), one, otherArg(ctx)));
  return TermList(Term::create2(N::mulF(), ctx.otherSide, inverse));
}

} // namespace

// Over the integers only the factors 1 and -1 can be undone for every other side: 2 * x = s need
// not have a solution. res is written only on success.
bool tryInvertMulInt(const InversionContext& ctx, TermList& res)
{
  TermList o = otherArg(ctx);
  IntegerConstantType c;
  if (!o.isTerm() || !theory->tryInterpretConstant(o.term(), c)) {
    return false;
  }
  if (c == IntegerConstantType(1)) {
    res = ctx.otherSide;
    return true;
  }
  if (c == IntegerConstantType(-1)) {
    using N = NumTraits<IntegerConstantType>;
    // From -1 * x = s follows x = -1 * s.
    res = TermList(Term::create2(N::mulF(), TermList(theory->representConstant(IntegerConstantType(-1))),
                                 ctx.otherSide));
    return true;
  }
  return false;
}

bool NumberTheoryInverter::canInvertTop(const InversionContext& ctx)
{
  Term* t = ctx.topTerm;
  if (t->arity() == 0 || !theory->isInterpretedFunction(t)) {
    return false;
  }
  switch (theory->interpretFunction(t)) {
  case Theory::INT_UMINUS:
  case Theory::RAT_UMINUS:
  case Theory::REAL_UMINUS:
  case Theory::INT_SUM:
  case Theory::RAT_SUM:
  case Theory::REAL_SUM: return true;
  case Theory::INT_PRODUCT: {
    // The result is thrown away; sharing the function keeps this test and invertTop in agreement.
    TermList ignored;
    return tryInvertMulInt(ctx, ignored);
  }
  case Theory::RAT_PRODUCT: return isNonZeroNumeral<RationalConstantType>(otherArg(ctx));
  case Theory::REAL_PRODUCT: return isNonZeroNumeral<RealConstantType>(otherArg(ctx));
  default: return false;
  }
}

TermList NumberTheoryInverter::invertTop(const InversionContext& ctx)
{
  switch (theory->interpretFunction(ctx.topTerm)) {
  case Theory::INT_UMINUS:
    return TermList(Term::create1(NumTraits<IntegerConstantType>::minusF(), ctx.otherSide));
  case Theory::RAT_UMINUS:
    return TermList(Term::create1(NumTraits<RationalConstantType>::minusF(), ctx.otherSide));
  case Theory::REAL_UMINUS:
    return TermList(Term::create1(NumTraits<RealConstantType>::minusF(), ctx.otherSide));
  case Theory::INT_SUM: return sumInverse<IntegerConstantType>(ctx);
  case Theory::RAT_SUM: return sumInverse<RationalConstantType>(ctx);
  case Theory::REAL_SUM: return sumInverse<RealConstantType>(ctx);
  case Theory::INT_PRODUCT: {
    TermList res;
    if (tryInvertMulInt(ctx, res)) {
      return res;
    }
    break;
  }
  case Theory::RAT_PRODUCT: return productInverse<RationalConstantType>(ctx);
  case Theory::REAL_PRODUCT: return productInverse<RealConstantType>(ctx);
  default: break;
  }
  // Reached for an integer factor other than 1 and -1 and for operations without a case above.
  throw Lib::InvalidOperationException("invertTop on an operation that cannot be undone");
}

} // namespace Inverters
} // namespace Rebalancing
} // namespace Kernel
