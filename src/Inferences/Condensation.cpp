/*
 * Condensation: per unifier, every literal of the candidate first gets its
 * instances in C from the clause's mini index; only when none is left
 * without one does the multi-literal matcher decide whether the candidate
 * subsumes C.
 */
#include "Inferences/Condensation.hpp"

#include "Indexing/LiteralMiniIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/MLMatcher.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;
using LiteralList = Lib::List<Literal*>;

namespace {

// Frees the first count alternative lists, also when the matcher throws.
struct AltsGuard {
  Lib::DArray<LiteralList*>& alts;
  unsigned count;
  ~AltsGuard()
  {
    for (unsigned k = 0; k < count; k++) {
      LiteralList::destroy(alts[k]);
      alts[k] = nullptr;
    }
  }
};

// Pushes the instances in C of lit onto alt; false when there is none.
bool fillAlternatives(const Indexing::LiteralMiniIndex& index, Literal* lit, LiteralList*& alt)
{
  Indexing::LiteralMiniIndex::CandidateIterator it(index, lit);
  while (it.hasNext()) {
    Literal* m = it.next();
    if (Indexing::LiteralMiniIndex::isInstance(lit, m)) {
      LiteralList::push(m, alt);
    }
  }
  return alt != nullptr;
}

} // namespace

Clause* Condensation::simplify(Clause* c)
{
  Lib::TimeCounter tc(Lib::TC_CONDENSATION);

  unsigned n = c->length();
  if (n <= 1) {
    return c;
  }
  // Process-wide work arrays of the candidate, reused by every call so that
  // warm calls allocate nothing for them; not reentrant.
  static Lib::DArray<Literal*> newLits(32);
  static Lib::DArray<LiteralList*> alts(32);
  newLits.ensure(n - 1);
  alts.ensure(n - 1);
  for (unsigned k = 0; k < n - 1; k++) {
    alts[k] = nullptr;
  }

  // Only literals of one predicate and polarity unify: each literal's next
  // one of its header, so that a wide clause of distinct atoms costs its
  // length, where trying every pair costs its square. The pairs come in the
  // order of trying them all, so the first condensation found is the same.
  static Lib::DArray<unsigned> nextOfHeader(32);
  nextOfHeader.ensure(n);
  {
    Lib::DHMap<unsigned, unsigned> lastOfHeader;
    for (unsigned k = n; k-- > 0;) {
      unsigned* last;
      nextOfHeader[k] = lastOfHeader.getValuePtr((*c)[k]->header(), last, n) ? n : *last;
      *last = k;
    }
  }

  Indexing::LiteralMiniIndex index(c);
  for (unsigned b = 0; b + 1 < n; b++) {
    for (unsigned a = nextOfHeader[b]; a < n; a = nextOfHeader[a]) {
      RobSubstitution subst;
      auto unifiers = subst.unifiers((*c)[b], 0, (*c)[a], 0, false);
      while (unifiers.hasNext()) {
        RobSubstitution* sigma = unifiers.next();
        bool subsumes;
        {
          AltsGuard guard{alts, n - 1};
          unsigned m = 0;
          bool ok = true;
          newLits[m] = sigma->apply((*c)[b], 0);
          ok = fillAlternatives(index, newLits[m], alts[m]);
          m++;
          for (unsigned k = 0; ok && k < n; k++) {
            if (k == b || k == a) {
              continue;
            }
            newLits[m] = sigma->apply((*c)[k], 0);
            ok = fillAlternatives(index, newLits[m], alts[m]);
            m++;
          }
          subsumes = ok && MLMatcher::canBeMatched(newLits.begin(), n - 1, c, alts.begin(), nullptr, false);
        }
        if (subsumes) {
          Clause* d = new (n - 1) Clause(n - 1, SimplifyingInference1(InferenceRule::CONDENSATION, c));
          for (unsigned k = 0; k < n - 1; k++) {
            (*d)[k] = newLits[k];
          }
          Lib::env.statistics->condensations++;
          return d;
        }
      }
    }
  }
  return c;
}

} // namespace Inferences
