/*
 * Eliminates a variable x that a disequality x != t of the clause fixes. That literal is false
 * only where x equals t, so putting t for x in the other literals keeps the clause's meaning.
 * simplify picks the literal and the variable and rewrite builds the new clause; with nothing to
 * eliminate the same pointer comes back.
 */
#include "Inferences/GaussianVariableElimination.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Rebalancing.hpp"
#include "Runtime/Stack.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

bool contains(TermList t, TermList var) { return t == var || (t.isTerm() && t.term()->containsSubterm(var)); }

} // namespace

Clause* GaussianVariableElimination::simplify(Clause* cl)
{
  using Iter = Rebalancing::BalanceIter<Rebalancing::Inverters::NumberTheoryInverter>;
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* lit = (*cl)[i];
    if (!lit->isEquality() || !lit->isNegative()) {
      continue;
    }
    for (Iter it(lit); it.inRange(); it.incrementPath()) {
      TermList x = it.positionTerm();
      if (!x.isVar()) {
        continue;
      }
      TermList t = it.solvedSide();
      // A t that still holds x, as in x != f(x), would leave x in the clause, so the walk goes on.
      if (!contains(t, x)) {
        return rewrite(*cl, x, t, i);
      }
    }
  }
  return cl;
}

Clause* GaussianVariableElimination::rewrite(Clause& cl, TermList find, TermList replace, unsigned skipIndex)
{
  // Scratch of every call; not reentrant.
  static Lib::Stack<Literal*> lits;
  lits.reset();
  for (unsigned i = 0; i < cl.length(); i++) {
    if (i != skipIndex) {
      lits.push(EqHelper::replace(cl[i], find, replace));
    }
  }
  return Clause::fromStack(lits, SimplifyingInference1(InferenceRule::GAUSSIAN_VARIABLE_ELIMINATION, &cl));
}

} // namespace Inferences
