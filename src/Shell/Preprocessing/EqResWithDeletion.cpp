/*
 * Looks for the first literal of a clause that scan accepts, leaves it out and applies its binding
 * to the others, then starts again on the resulting clause. The scan and the substitution callback
 * communicate through _subst, which therefore has to be emptied before each pass.
 */
#include "Shell/Preprocessing/EqResWithDeletion.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Runtime/Stack.hpp"

using namespace Kernel;

namespace Shell {

void EqResWithDeletion::apply(Problem& prb)
{
  bool modified = false;
  for (UnitList* cell = prb.unitList(); cell; cell = cell->tail()) {
    Clause* cl = cell->head()->asClause();
    Clause* res = apply(cl);
    if (res != cl) {
      cell->setHead(res);
      modified = true;
    }
  }
  if (modified) {
    prb.invalidateByRemoval();
  }
}

bool EqResWithDeletion::scan(Literal* lit)
{
  if (!lit->isEquality() || lit->isPositive()) {
    return false;
  }
  TermList a = *lit->nthArgument(0);
  TermList b = *lit->nthArgument(1);
  // The containment test keeps X != f(X) in the clause; binding X there would leave X in the
  // result. With a variable on both sides, the left one is tried first.
  if (a.isVar() && !b.containsSubterm(a) && !_subst.find(a.var())) {
    _subst.insert(a.var(), b);
    return true;
  }
  if (b.isVar() && !a.containsSubterm(b) && !_subst.find(b.var())) {
    _subst.insert(b.var(), a);
    return true;
  }
  return false;
}

TermList EqResWithDeletion::apply(unsigned var)
{
  TermList res;
  if (_subst.find(var, res)) {
    return res;
  }
  return TermList(var, false);
}

Clause* EqResWithDeletion::apply(Clause* cl)
{
  // process-wide, reused so that no clause allocates a buffer (not reentrant): the new literals
  static Lib::Stack<Literal*> resLits;
  for (;;) {
    _subst.reset();
    resLits.reset();
    unsigned n = cl->length();
    if (n == 0) {
      return cl;
    }
    unsigned i = 0;
    for (; i < n; i++) {
      if (scan((*cl)[i])) {
        break;
      }
      resLits.push((*cl)[i]);
    }
    if (i == n) {
      return cl;
    }
    for (i++; i < n; i++) {
      resLits.push((*cl)[i]);
    }
    for (Literal*& lit : resLits) {
      lit = SubstHelper::apply(lit, *this);
    }
    // One literal shorter than its premise, so the loop ends; X != f(Y) | p(X) becomes p(f(Y)), on
    // which the next pass finds nothing.
    cl = Clause::fromStack(resLits, SimplifyingInference1(InferenceRule::EQUALITY_RESOLUTION_WITH_DELETION, cl));
  }
}

} // namespace Shell
