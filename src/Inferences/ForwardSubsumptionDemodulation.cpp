/*
 * Forward subsumption demodulation: the side-premise loop (visit marks,
 * length and colour tests), the alternatives of D's literals in C, the
 * bounded walk over the matcher's matches, and for one match the choice
 * of the subterm to rewrite with its redundancy test.
 */
#include "Inferences/ForwardSubsumptionDemodulation.hpp"

#include <climits>
#include <vector>

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Indexing/LiteralMiniIndex.hpp"
#include "Inferences/SubsumptionDemodulationHelper.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/MLMatcherSD.hpp"
#include "Kernel/Ordering.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;
using Lib::env;

namespace {

using AltList = Lib::List<Literal*>;

// Frees the list cells of the alternatives on every way out of one side
// premise, a time limit raised inside the matcher included.
struct AltsGuard {
  explicit AltsGuard(std::vector<AltList*>& alts) : alts(alts) {}
  ~AltsGuard()
  {
    for (AltList*& l : alts) {
      AltList::destroy(l);
      l = nullptr;
    }
  }
  std::vector<AltList*>& alts;
};

// The alternatives of D's literals in C; false when some literal of D
// other than one positive equality, with every literal before it placed,
// has no alternative.
bool buildAlternatives(Clause* side, const Indexing::LiteralMiniIndex& miniIndex, std::vector<AltList*>& alts)
{
  alts.assign(side->length(), nullptr);
  bool allBefore = true;
  for (unsigned j = 0; j < side->length(); j++) {
    Literal* b = (*side)[j];
    // pushing to the front leaves the heaviest accepted literal first
    Indexing::LiteralMiniIndex::CandidateIterator candidates(miniIndex, b);
    while (candidates.hasNext()) {
      Literal* e = candidates.next();
      if (Indexing::LiteralMiniIndex::isInstance(b, e)) {
        AltList::push(e, alts[j]);
      }
    }
    if (alts[j] == nullptr) {
      if (!(b->isEquality() && b->isPositive()) || !allBefore) {
        return false;
      }
      allBefore = false;
    }
  }
  return true;
}

bool colorsClash(Clause* a, Clause* b)
{
  return (static_cast<unsigned>(a->getColor()) | static_cast<unsigned>(b->getColor())) == 3;
}

} // namespace

ForwardSubsumptionDemodulation::~ForwardSubsumptionDemodulation() {}

void ForwardSubsumptionDemodulation::attach(EngineHost* salg)
{
  ForwardSimplificationEngine::attach(salg);
  _index.request(salg->getIndexManager());
}

void ForwardSubsumptionDemodulation::detach()
{
  _index.release();
  ForwardSimplificationEngine::detach();
}

bool ForwardSubsumptionDemodulation::perform(Clause* cl, Clause*& replacement, ClauseIterator& premises)
{
  Lib::TimeCounter tc(Lib::TC_FORWARD_SUBSUMPTION_DEMODULATION);

  // Process-wide work storage, kept between calls and emptied at each use
  // so that warm calls allocate little (not reentrant).
  static std::vector<AltList*> alts;
  static MLMatcherSD matcher;
  static SDHelper::RewriteWork work;

  Clause::advanceAuxTimestamp();
  Indexing::LiteralMiniIndex miniIndex(cl);
  const Ordering& ordering = _salg->getOrdering();
  const unsigned clen = cl->length();

  for (unsigned li = 0; li < clen; li++) {
    Indexing::LiteralIndex::ResultIterator rit = _index.get()->getGeneralizations((*cl)[li], false, false);
    while (rit.hasNext()) {
      Clause* side = rit.next().clause;
      if (side->hasAux()) {
        continue;
      }
      side->setAux(nullptr);
      if (side->length() > clen || colorsClash(side, cl)) {
        continue;
      }
      AltsGuard guard(alts);
      if (!buildAlternatives(side, miniIndex, alts)) {
        continue;
      }
      matcher.init(side->literals(), side->length(), cl, alts.data());
      // Read once per process, at the first match step any call reaches;
      // 0 means no bound.
      static const unsigned maxMatches = [this] {
        unsigned v = getOptions().forwardSubsumptionDemodulationMaxMatches();
        return v == 0 ? UINT_MAX : v;
      }();
      unsigned examined = 0;
      while (matcher.nextMatch()) {
        switch (SDHelper::rewriteMatch(matcher, cl, side, ordering, InferenceRule::FORWARD_SUBSUMPTION_DEMODULATION,
                                       work, replacement)) {
        case SDHelper::Outcome::NONE:
          break;
        case SDHelper::Outcome::SUBSUMED:
          env.statistics->forwardSubsumptions++;
          premises = Lib::pvi(Lib::getSingletonIterator(side));
          return true;
        case SDHelper::Outcome::RESOLVED:
          env.statistics->fwSubsumptionResolutions++;
          premises = Lib::pvi(Lib::getSingletonIterator(side));
          return true;
        case SDHelper::Outcome::TAUTOLOGY:
          env.statistics->fwSubsumptionDemodulationsToEqTaut++;
          premises = Lib::pvi(Lib::getSingletonIterator(side));
          return true;
        case SDHelper::Outcome::REWRITTEN:
          env.statistics->fwSubsumptionDemodulations++;
          premises = Lib::pvi(Lib::getSingletonIterator(side));
          return true;
        }
        if (++examined >= maxMatches) {
          break;
        }
      }
    }
  }
  return false;
}

} // namespace Inferences
