#include "Inferences/InnerRewriting.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

bool isTrivialEquality(Literal* l)
{
  return l->isEquality() && l->isPositive() && (*l)[0] == (*l)[1];
}

} // namespace

bool InnerRewriting::perform(Clause* cl, Clause*& replacement, ClauseIterator&)
{
  const Ordering& ordering = _salg->getOrdering();
  const unsigned n = cl->length();
  for (unsigned j = 0; j < n; j++) {
    Literal* eq = (*cl)[j];
    if (!eq->isEquality() || !eq->isNegative()) {
      continue;
    }
    TermList s;
    TermList t;
    if (!EqHelper::hasGreaterEqualitySide(eq, ordering, s, t)) {
      continue;
    }
    for (unsigned k = 0; k < n; k++) {
      if (k == j) {
        continue;
      }
      Literal* r = EqHelper::replace((*cl)[k], s, t);
      if (r == (*cl)[k]) {
        continue;
      }
      if (isTrivialEquality(r)) {
        Lib::env.statistics->innerRewritesToEqTaut++;
        return true;
      }
      // The literals are settled before the clause is built, so a
      // tautology found further on costs no clause. Process-wide, reused
      // by every call; perform is not reentrant.
      static Lib::Stack<Literal*> lits;
      lits.reset();
      // literals before k are known to stay as they are
      for (unsigned l = 0; l < k; l++) {
        lits.push((*cl)[l]);
      }
      lits.push(r);
      for (unsigned l = k + 1; l < n; l++) {
        Literal* lit = l == j ? (*cl)[l] : EqHelper::replace((*cl)[l], s, t);
        if (isTrivialEquality(lit)) {
          Lib::env.statistics->innerRewritesToEqTaut++;
          return true;
        }
        lits.push(lit);
      }
      Clause* d = new (n) Clause(n, SimplifyingInference1(InferenceRule::INNER_REWRITING, cl));
      for (unsigned l = 0; l < n; l++) {
        (*d)[l] = lits[l];
      }
      Lib::env.statistics->innerRewrites++;
      replacement = d;
      return true;
    }
  }
  return false;
}

} // namespace Inferences
