/*
 * Drops one literal that can be matched onto another without touching the rest of the clause. A
 * first pass records which variables are shared, the binder enforces that record during matching,
 * and the first success ends the call.
 */
#include "Inferences/FastCondensation.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

bool matchesOnto(Literal* base, Literal* m, FastCondensation::CondensationBinder& binder)
{
  if (!Literal::headersMatch(base, m, false)) {
    return false;
  }
  binder.reset();
  if (MatchingUtils::matchArgs(base, m, binder)) {
    return true;
  }
  if (!base->isEquality()) {
    return false;
  }
  // The first attempt may have left bindings behind. The swapped order lets f(X) = a match a =
  // f(b) with X bound to b.
  binder.reset();
  return MatchingUtils::matchTerms(*base->nthArgument(0), *m->nthArgument(1), binder) &&
         MatchingUtils::matchTerms(*base->nthArgument(1), *m->nthArgument(0), binder);
}

} // namespace

Clause* FastCondensation::simplify(Clause* c)
{
  Lib::TimeCounter tc(Lib::TC_CONDENSATION);

  unsigned n = c->length();
  if (n <= 1) {
    return c;
  }
  // Process-wide, reused by every call so that warm calls allocate
  // nothing; not reentrant.
  static Lib::DHMap<unsigned, int> varLits;
  static CondensationBinder cbinder;
  static VariableIterator vit;

  varLits.reset();
  for (unsigned i = 0; i < n; i++) {
    vit.reset((*c)[i]);
    while (vit.hasNext()) {
      unsigned v = vit.next().var();
      int* pos;
      // In p(X, Y) | q(Y), X keeps position 0 while Y, met again at position 1, becomes -1. A
      // repeat within one literal changes nothing.
      if (!varLits.getValuePtr(v, pos, static_cast<int>(i)) && *pos != static_cast<int>(i)) {
        *pos = -1;
      }
    }
  }
  cbinder.setVarLits(&varLits);

  for (unsigned i = 0; i < n; i++) {
    Literal* base = (*c)[i];
    // With no variable to bind, a ground literal could match nothing but its own copy.
    if (base->ground()) {
      continue;
    }
    for (unsigned j = 0; j < n; j++) {
      if (j == i || !matchesOnto(base, (*c)[j], cbinder)) {
        continue;
      }
      Clause* d = new (n - 1) Clause(n - 1, SimplifyingInference1(InferenceRule::CONDENSATION, c));
      unsigned k = 0;
      for (unsigned l = 0; l < n; l++) {
        if (l != i) {
          (*d)[k++] = (*c)[l];
        }
      }
      Lib::env.statistics->condensations++;
      return d;
    }
  }
  return c;
}

} // namespace Inferences
