/*
 * Trivial-inequality removal: one pass from the last literal to the first
 * gathers the kept ones, and only when some literal went is a clause built.
 */
#include "Inferences/TrivialInequalitiesRemovalISE.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

bool isTrivialInequality(Literal* l) { return l->isNegative() && l->isEquality() && (*l)[0] == (*l)[1]; }

} // namespace

Clause* TrivialInequalitiesRemovalISE::simplify(Clause* c)
{
  // Scratch of every call, kept so that a call allocates only to grow;
  // not reentrant. Holds the kept literals, last first.
  static Lib::DArray<Literal*> lits(32);

  unsigned n = c->length();
  lits.ensure(n);
  unsigned kept = 0;
  for (unsigned i = n; i-- > 0;) {
    Literal* l = (*c)[i];
    if (!isTrivialInequality(l)) {
      lits[kept++] = l;
    }
  }
  unsigned k = n - kept;
  if (k == 0) {
    return c;
  }
  Clause* d = new (kept) Clause(kept, SimplifyingInference1(InferenceRule::TRIVIAL_INEQUALITY_REMOVAL, c));
  for (unsigned j = 0; j < kept; j++) {
    (*d)[kept - 1 - j] = lits[j];
  }
  Lib::env.statistics->trivialInequalities += k;
  return d;
}

} // namespace Inferences
