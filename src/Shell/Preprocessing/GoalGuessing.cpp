/*
 * Runs the tests selected by the guess_the_goal option over the units and changes the input type
 * of those that pass. The problem-level apply sets the four flags, the list version tests position
 * and then looks inside each unit, and formulas and clauses both end in the literal version for
 * the symbol test. That last step also marks symbols in the shared signature, so it has an effect
 * beyond its return value.
 */
#include "Shell/Preprocessing/GoalGuessing.hpp"

#include <optional>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SubformulaIterator.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

namespace {

void markAsGoal(Unit* u) { u->setInputType(UnitInputType::NEGATED_CONJECTURE); }

} // namespace

void GoalGuessing::apply(Problem& prb)
{
  // The flags are cleared first so that a second run with another option value does not inherit
  // tests.
  lookInside = checkTop = checkSymbols = checkPosition = false;
  switch (env.options->guessTheGoal()) {
  case Options::GoalGuess::ALL:
    lookInside = checkSymbols = checkPosition = true;
    break;
  case Options::GoalGuess::EXISTS_TOP:
    lookInside = checkTop = true;
    break;
  case Options::GoalGuess::EXISTS_ALL:
    lookInside = checkTop = checkSymbols = true;
    break;
  case Options::GoalGuess::EXISTS_SYM:
    lookInside = checkSymbols = true;
    break;
  case Options::GoalGuess::POSITION:
    checkPosition = true;
    break;
  case Options::GoalGuess::OFF:
    break;
  }
  if (apply(prb.unitList())) {
    prb.invalidateByRemoval();
  }
}

bool GoalGuessing::apply(Lib::List<Unit*>*& units)
{
  bool marked = false;
  for (Lib::List<Unit*>* l = units; l; l = l->tail()) {
    Unit* u = l->head();
    // only SMT-LIB input sets the last parsing number; 0 is no unit's
    if (checkPosition && u->number() == Unit::_lastParsingNumber) {
      markAsGoal(u);
      marked = true;
    }
    if (!lookInside) {
      continue;
    }
    if (!u->isClause()) {
      marked |= apply(u->asFormulaUnit());
      continue;
    }
    Clause* cl = u->asClause();
    // This comes after the position test, so such a clause can still be marked for being last.
    if (cl->isEmpty() || cl->isPureTheoryDescendant()) {
      continue;
    }
    bool rare = false;
    for (unsigned i = 0; i < cl->length(); i++) {
      // The non-short-circuit |= matters: each literal has to be visited for its rare symbols to
      // be marked. Without checkSymbols the call returns false, so a clause is then never marked
      // here.
      rare |= apply((*cl)[i]);
    }
    if (rare) {
      markAsGoal(cl);
      marked = true;
    }
  }
  return marked;
}

bool GoalGuessing::apply(FormulaUnit* u)
{
  Formula* f = u->formula();
  // A negated universal counts as an existential: ~![X]: p(X) says the same as ?[X]: ~p(X).
  bool top = checkTop && (f->connective() == EXISTS || (f->connective() == NOT && f->uarg()->connective() == FORALL));
  bool rare = false;
  // every atom is tested, for the in-goal marks, even when the top test holds
  for (SubformulaIterator it(f); it.hasNext();) {
    Formula* sub = it.next();
    if (sub->connective() == LITERAL) {
      rare |= apply(sub->literal());
    }
  }
  if (top || rare) {
    markAsGoal(u);
    return true;
  }
  return false;
}

bool GoalGuessing::apply(Literal* lit)
{
  if (!checkSymbols) {
    return false;
  }
  // guess_the_goal_limit as first read in the process; never read again
  static std::optional<unsigned> unitUsageCntLimit;
  if (!unitUsageCntLimit) {
    unitUsageCntLimit = env.options->guessTheGoalLimit();
  }
  bool res = false;
  TermFunIterator it(lit);
  it.hasNext();
  it.next(); // the predicate
  while (it.hasNext()) {
    unsigned f = it.next();
    // if-then-else, let and the like still stand in the terms here: their
    // codes are no function symbols
    if (f >= Term::SPECIAL_FUNCTOR_LOWER_BOUND) {
      continue;
    }
    Signature::Symbol* sym = env.signature->getFunction(f);
    // The counts are read, not computed, so they must be filled in beforehand. With a limit of 1,
    // a function counted in one unit is rare and one counted in two is not.
    if (sym->unitUsageCount() <= *unitUsageCntLimit) {
      sym->markInGoal();
      res = true;
    }
  }
  return res;
}

} // namespace Shell
