/*
 * Replaces one literal of a clause by way of a rule clause and its partner, both taken from a
 * shared index. perform tries the literals in order and stops at the first usable rewrite, so
 * replacement and premises are written only when it returns true. It needs the index that attach
 * requests and detach gives back.
 */
#include "Inferences/ForwardLiteralRewriting.hpp"

#include "Indexing/IndexManager.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Ordering.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

// Left meets right only in derivations that interpolation cannot split.
bool colorsClash(Clause* a, Clause* b)
{
  return (a->getColor() | b->getColor()) == COLOR_INVALID;
}

} // namespace

void ForwardLiteralRewriting::attach(EngineHost* salg)
{
  ForwardSimplificationEngine::attach(salg);
  _index = static_cast<Indexing::RewriteRuleIndex*>(_salg->getIndexManager()->request(Indexing::REWRITE_RULE_INDEX));
}

void ForwardLiteralRewriting::detach()
{
  _index = nullptr;
  // Goes through _salg, so it has to come before the base class detaches.
  _salg->getIndexManager()->release(Indexing::REWRITE_RULE_INDEX);
  ForwardSimplificationEngine::detach();
}

bool ForwardLiteralRewriting::perform(Clause* cl, Clause*& replacement, ClauseIterator& premises)
{
  Lib::TimeCounter tc(Lib::TC_FORWARD_LITERAL_REWRITING);

  Ordering& ordering = _salg->getOrdering();
  unsigned len = cl->length();
  for (unsigned i = 0; i < len; i++) {
    Literal* lit = (*cl)[i];
    // A negative literal is looked up by its complement; the final true asks for the substitution
    // applied to m below.
    for (auto it = _index->getGeneralizations(lit, lit->isNegative(), true); it.hasNext();) {
      Indexing::SLQueryResult qr = it.next();
      Clause* rule = qr.clause;
      Clause* partner = _index->getPartner(rule);
      if (colorsClash(cl, rule) || colorsClash(cl, partner) || cl == rule || cl == partner) {
        continue;
      }
      Literal* m = (*rule)[0] == qr.literal ? (*rule)[1] : (*rule)[0];
      if (lit->isPositive()) {
        m = Literal::complementaryLiteral(m);
      }
      Literal* n = qr.substitution->applyToBoundResult(m);
      // Equal and incomparable results are skipped too: each rewrite must go strictly down, or
      // repeated simplification could cycle.
      if (ordering.compare(lit, n) != Ordering::GREATER) {
        continue;
      }
      // lit = L sigma resolves with R' into ~M sigma; ~L sigma with R into M sigma
      Clause* justification = lit->isPositive() ? partner : rule;
      Clause* res = new (len) Clause(len, SimplifyingInference2(InferenceRule::FORWARD_LITERAL_REWRITING, cl,
                                                                justification));
      (*res)[0] = n;
      // Slot 0 holds n and the rest keep their order: with len 3 and i 1, the result is n, cl[0],
      // cl[2].
      unsigned next = 1;
      for (unsigned j = 0; j < len; j++) {
        if (j != i) {
          (*res)[next++] = (*cl)[j];
        }
      }
      Lib::env.statistics->fwLiteralRewrites++;
      premises = Lib::pvi(Lib::getSingletonIterator(justification));
      replacement = res;
      return true;
    }
  }
  return false;
}

} // namespace Inferences
