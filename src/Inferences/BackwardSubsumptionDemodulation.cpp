/*
 * Backward subsumption demodulation: the choice of query literals, the
 * candidate loop with its length, mark, colour and header pre-checks, and
 * per candidate the bounded walk over the matches, whose rewrite steps are
 * the helper's.
 */
#include "Inferences/BackwardSubsumptionDemodulation.hpp"

#include <algorithm>
#include <climits>
#include <utility>

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Inferences/SubsumptionDemodulationHelper.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/MLMatcherSD.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Term.hpp"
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

bool isPositiveEquality(Literal* l) { return l->isEquality() && l->isPositive(); }

// Weight less distinct variables, greater first; equal keys go to the
// later shared literal, as the forward index chooses.
bool beats(Literal* l, Literal* m)
{
  unsigned kl = l->weight() - l->getDistinctVars();
  unsigned km = m->weight() - m->getDistinctVars();
  return kl > km || (kl == km && m->getId() < l->getId());
}

// The header order of the forward engine's words: twice the predicate, one
// more when positive, so that a positive equality is 1.
unsigned headerOf(Literal* l) { return 2 * l->functor() + (l->isPositive() ? 1 : 0); }

bool colorsClash(Clause* a, Clause* b)
{
  return (static_cast<unsigned>(a->getColor()) | static_cast<unsigned>(b->getColor())) == 3;
}

// Frees the alternatives' list cells on every way out, a time limit raised
// inside the matcher included.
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

} // namespace

BackwardSubsumptionDemodulation::~BackwardSubsumptionDemodulation() {}

void BackwardSubsumptionDemodulation::attach(EngineHost* salg)
{
  BackwardSimplificationEngine::attach(salg);
  _index.request(salg->getIndexManager());
  _ordering = &salg->getOrdering();
}

void BackwardSubsumptionDemodulation::detach()
{
  _index.release();
  _ordering = nullptr;
  BackwardSimplificationEngine::detach();
}

void BackwardSubsumptionDemodulation::perform(Clause* premise, BwSimplificationRecordIterator& simplifications)
{
  Lib::TimeCounter tc(Lib::TC_BACKWARD_SUBSUMPTION_DEMODULATION);
  // Process-wide, emptied per call (not reentrant).
  static Records simplificationsStorage;

  simplifications = BwSimplificationRecordIterator::getEmpty();
  unsigned n = premise->length();
  bool hasPositiveEquality = false;
  for (unsigned i = 0; i < n && !hasPositiveEquality; i++) {
    hasPositiveEquality = isPositiveEquality((*premise)[i]);
  }
  if (n <= 1 || !hasPositiveEquality) {
    return;
  }
  Clause::advanceAuxTimestamp();

  Literal* best = (*premise)[0];
  Literal* second = (*premise)[1];
  if (beats(second, best)) {
    std::swap(best, second);
  }
  for (unsigned i = 2; i < n; i++) {
    Literal* l = (*premise)[i];
    if (beats(l, best)) {
      second = best;
      best = l;
    } else if (beats(l, second)) {
      second = l;
    }
  }

  simplificationsStorage.clear();
  if (!isPositiveEquality(best)) {
    performWithQueryLit(premise, best, simplificationsStorage);
  } else if (isPositiveEquality(second)) {
    performWithQueryLit(premise, best, simplificationsStorage);
    performWithQueryLit(premise, second, simplificationsStorage);
  } else {
    performWithQueryLit(premise, second, simplificationsStorage);
  }
  simplifications = BwSimplificationRecordIterator(new Lib::PersistentIterator<BwSimplificationRecord>(
      Lib::ArrayishObjectIterator<Records>(simplificationsStorage)));
  simplificationsStorage.clear();
}

void BackwardSubsumptionDemodulation::performWithQueryLit(Clause* sideCl, Literal* queryLit, Records& simplifications)
{
  // the header pre-check's figures for D's literals other than the query
  unsigned maxHeader = 0;
  unsigned positiveEqualities = 0;
  for (unsigned i = 0; i < sideCl->length(); i++) {
    Literal* l = (*sideCl)[i];
    if (l == queryLit) {
      continue;
    }
    maxHeader = std::max(maxHeader, headerOf(l));
    positiveEqualities += isPositiveEquality(l) ? 1 : 0;
  }
  bool filtered = maxHeader > 1 || positiveEqualities >= 2;

  Indexing::LiteralIndex::ResultIterator rit = _index.get()->getInstances(queryLit, false, false);
  while (rit.hasNext()) {
    Indexing::SLQueryResult qr = rit.next();
    Clause* candidate = qr.clause;
    if (sideCl->length() > candidate->length() || candidate->hasAux()) {
      continue;
    }
    candidate->setAux(nullptr);
    if (colorsClash(sideCl, candidate)) {
      continue;
    }
    if (filtered) {
      bool found = false;
      for (unsigned i = 0; i < candidate->length() && !found; i++) {
        Literal* c = (*candidate)[i];
        found = c != qr.literal && headerOf(c) == maxHeader;
      }
      if (!found) {
        continue;
      }
    }
    simplifyCandidate(sideCl, candidate, simplifications);
  }
}

void BackwardSubsumptionDemodulation::simplifyCandidate(Clause* sideCl, Clause* candidate, Records& simplifications)
{
  // Process-wide work storage, emptied per use (not reentrant).
  static std::vector<AltList*> alts;
  static MLMatcherSD matcher;
  static SDHelper::RewriteWork work;

  AltsGuard guard(alts);
  alts.assign(sideCl->length(), nullptr);
  bool allBefore = true;
  for (unsigned j = 0; j < sideCl->length(); j++) {
    Literal* b = (*sideCl)[j];
    for (unsigned i = 0; i < candidate->length(); i++) {
      if (MatchingUtils::match(b, (*candidate)[i], false)) {
        AltList::push((*candidate)[i], alts[j]);
      }
    }
    if (alts[j] == nullptr) {
      if (!isPositiveEquality(b) || !allBefore) {
        return;
      }
      allBefore = false;
    }
  }

  matcher.init(sideCl->literals(), sideCl->length(), candidate, alts.data());
  // Read once per process, at the first match step any call reaches; 0
  // means no bound.
  static const unsigned maxMatches = [this] {
    unsigned v = getOptions().backwardSubsumptionDemodulationMaxMatches();
    return v == 0 ? UINT_MAX : v;
  }();
  const Ordering& ordering = *_ordering;
  unsigned examined = 0;
  while (matcher.nextMatch()) {
    Clause* replacement = nullptr;
    SDHelper::Outcome outcome = SDHelper::rewriteMatch(
        matcher, candidate, sideCl, ordering, InferenceRule::BACKWARD_SUBSUMPTION_DEMODULATION, work, replacement);
    switch (outcome) {
    case SDHelper::Outcome::NONE:
      break;
    case SDHelper::Outcome::SUBSUMED:
      env.statistics->backwardSubsumptions++;
      break;
    case SDHelper::Outcome::RESOLVED:
      env.statistics->bwSubsumptionResolutions++;
      break;
    case SDHelper::Outcome::TAUTOLOGY:
      env.statistics->bwSubsumptionDemodulationsToEqTaut++;
      break;
    case SDHelper::Outcome::REWRITTEN:
      env.statistics->bwSubsumptionDemodulations++;
      break;
    }
    if (outcome != SDHelper::Outcome::NONE) {
      simplifications.push_back(BwSimplificationRecord(candidate, replacement));
      return;
    }
    if (++examined >= maxMatches) {
      return;
    }
  }
}

} // namespace Inferences
