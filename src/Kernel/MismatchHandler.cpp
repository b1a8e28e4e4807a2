/*
 * Unification with abstraction: which clashes pass, and their recording.
 */
#include "Kernel/MismatchHandler.hpp"

#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

namespace {

// The handler's modes are the option's values, one for one.
using Mode = UWAMismatchHandler::Mode;
using Option = Shell::Options::UnificationWithAbstraction;
constexpr bool same(Mode m, Option o) { return static_cast<unsigned>(m) == static_cast<unsigned>(o); }
// checkUWA turns the option into a Mode by a plain cast, so a renumbered value must stop the build
// here.
static_assert(same(Mode::OFF, Option::OFF) && same(Mode::INTERPRETED_ONLY, Option::INTERPRETED_ONLY) &&
              same(Mode::ONE_SIDE_INTERPRETED, Option::ONE_SIDE_INTERPRETED) &&
              same(Mode::ONE_SIDE_CONSTANT, Option::ONE_SIDE_CONSTANT) && same(Mode::ALL, Option::ALL) &&
              same(Mode::GROUND, Option::GROUND));

// The arity the signature records for the top symbol; 0 for anything that
// has no function symbol.
unsigned topArity(TermList t)
{
  if (!t.isTerm() || t.term()->isSpecial()) {
    return 0;
  }
  return Lib::env.signature->functionArity(t.term()->functor());
}

// True for interpreted functions and interpreted constants alike; variables and special terms are
// neither.
bool interpreted(TermList t)
{
  if (!t.isTerm() || t.term()->isSpecial()) {
    return false;
  }
  return theory->isInterpretedFunction(t) || theory->isInterpretedConstant(t);
}

bool interpretedConstant(TermList t)
{
  return t.isTerm() && !t.term()->isSpecial() && theory->isInterpretedConstant(t);
}

} // namespace

bool UWAMismatchHandler::handle(RobSubstitution* sub, TermList t1, unsigned index1, TermList t2, unsigned index2)
{
  TermList a = sub->apply(t1, static_cast<int>(index1));
  TermList b = sub->apply(t2, static_cast<int>(index2));
  // A side still variable after the bindings are applied is no clash of two terms, so it is
  // refused whatever the mode, even ALL.
  if (a.isVar() || b.isVar()) {
    return false;
  }
  if (!checkUWA(a, b)) {
    return false;
  }
  // The constraint takes the original words with their banks, not a and b, so bindings made later
  // in the same unification still reach them.
  return introduceConstraint(sub, t1, index1, t2, index2);
}

bool UWAMismatchHandler::introduceConstraint(RobSubstitution*, TermList t1, unsigned index1, TermList t2,
                                             unsigned index2)
{
  _constraints.push(MismatchConstraint(std::make_pair(t1, index1), std::make_pair(t2, index2)));
  return true;
}

bool UWAMismatchHandler::checkUWA(TermList a, TermList b)
{
  // read once: later changes of the options are not seen
  static Mode opt = static_cast<Mode>(Lib::env.options->unificationWithAbstraction());
  return checkUWA(a, b, opt);
}

bool UWAMismatchHandler::checkUWA(TermList a, TermList b, Mode mode)
{
  bool i1 = interpreted(a);
  bool i2 = interpreted(b);
  // Two interpreted constants such as 1 and 2 are refused by the three middle modes, although i1
  // and i2 both hold.
  bool bothConstants = interpretedConstant(a) && interpretedConstant(b);
  switch (mode) {
  case Mode::OFF:
    return false;
  case Mode::INTERPRETED_ONLY:
    // 1 against a+2 passes, as both tops are interpreted and only one is a constant.
    return i1 && i2 && !bothConstants;
  case Mode::ONE_SIDE_INTERPRETED:
    // One interpreted side is enough: 1 against an uninterpreted constant c passes here.
    return !bothConstants && (i1 || i2);
  case Mode::ONE_SIDE_CONSTANT:
    // A side that is not interpreted must also take arguments: a+2 against f(x) passes, but
    // against an uninterpreted constant c it fails, c having arity 0.
    return !bothConstants && (i1 || i2) && (i1 || topArity(a) != 0) && (i2 || topArity(b) != 0);
  // bothConstants is not consulted here, so even 1 against 2 is accepted and becomes a constraint.
  default: // ALL, GROUND
    return true;
  }
}

} // namespace Kernel
