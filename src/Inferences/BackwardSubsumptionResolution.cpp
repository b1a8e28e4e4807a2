#include "Inferences/BackwardSubsumptionResolution.hpp"

#include "Indexing/LiteralIndex.hpp"
#include "Inferences/ForwardSubsumptionAndResolution.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/MLMatcher.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Statistics.hpp"

namespace Inferences {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::MatchingUtils;
using LiteralList = Lib::List<Literal*>;
using RecordList = Lib::List<BwSimplificationRecord>;

namespace {

bool colorsClash(Clause* a, Clause* b)
{
  return (a->getColor() | b->getColor()) == Kernel::COLOR_INVALID;
}

// Frees records not handed out when the matcher throws.
struct RecordGuard {
  RecordList*& records;
  ~RecordGuard()
  {
    while (records) {
      BwSimplificationRecord r = RecordList::pop(records);
      r.replacement->destroy();
    }
  }
};

} // namespace

void BackwardSubsumptionResolution::perform(Clause* p, BwSimplificationRecordIterator& simplifications)
{
  Lib::TimeCounter tc(Lib::TC_BACKWARD_SUBSUMPTION_RESOLUTION);
  simplifications = BwSimplificationRecordIterator::getEmpty();
  const unsigned k = p->length();
  if (k == 0) {
    return;
  }

  // Process-wide work areas, kept across calls; perform is not reentrant.
  static Lib::DHSet<Clause*> checkedClauses;
  static Lib::DArray<LiteralList*> matchedLits(32);
  static Lib::DHSet<unsigned> basePreds;
  checkedClauses.reset();

  RecordList* records = nullptr;
  RecordGuard recordGuard{records};
  auto record = [&](Clause* d, Literal* resolved) {
    Clause* res = ForwardSubsumptionAndResolution::generateSubsumptionResolutionClause(d, resolved, p);
    RecordList::push(BwSimplificationRecord(d, res), records);
    Lib::env.statistics->bwSubsumptionResolutions++;
  };
  auto handOut = [&]() {
    if (records) {
      simplifications = Lib::pvi(RecordList::DestructiveIterator(records));
    }
  };

  if (k == 1) {
    auto it = _index->getInstances((*p)[0], true, false);
    while (it.hasNext()) {
      Indexing::SLQueryResult qr = it.next();
      if (!checkedClauses.insert(qr.clause)) {
        continue;
      }
      // The colour test is made after the clause is marked as handled:
      // its other literals could not make it usable either.
      if (colorsClash(qr.clause, p)) {
        continue;
      }
      record(qr.clause, qr.literal);
    }
    handOut();
    return;
  }
  if (_unitsOnly) {
    return;
  }

  unsigned m = 0;
  for (unsigned i = 1; i < k; i++) {
    if ((*p)[i]->weight() > (*p)[m]->weight()) {
      m = i;
    }
  }
  Literal* mLit = (*p)[m];
  const unsigned h = mLit->header();
  const unsigned f = mLit->functor();

  if (matchedLits.size() < k) {
    matchedLits.ensure(k);
  }
  for (unsigned i = 0; i < k; i++) {
    matchedLits[i] = nullptr;
  }
  MatchListsGuard alts{matchedLits, k};

  unsigned hStar = h;
  bool hStarSet = false;
  unsigned fStar = f;
  bool fStarSet = false;
  for (unsigned i = 0; i < k; i++) {
    if (i == m) {
      continue;
    }
    Literal* l = (*p)[i];
    if (l->header() != h && (!hStarSet || l->header() > hStar)) {
      hStar = l->header();
      hStarSet = true;
    }
    if (l->functor() != f && (!fStarSet || l->functor() > fStar)) {
      fStar = l->functor();
      fStarSet = true;
    }
  }
  bool basePredsFilled = false;
  auto fillBasePreds = [&]() {
    if (basePredsFilled) {
      return;
    }
    basePreds.reset();
    for (unsigned i = 0; i < k; i++) {
      if (i != m) {
        basePreds.insert((*p)[i]->header());
      }
    }
    basePredsFilled = true;
  };
  // The lists of every literal of P in d, none onto skip, nor q for M;
  // false when some literal has none.
  auto fillAlternatives = [&](Clause* d, Literal* q, Literal* skip) {
    LiteralList::push(q, matchedLits[m]);
    for (unsigned i = 0; i < k; i++) {
      for (unsigned j = 0; j < d->length(); j++) {
        Literal* e = (*d)[j];
        if (e == skip || (i == m && e == q)) {
          continue;
        }
        if (MatchingUtils::match((*p)[i], e, false)) {
          LiteralList::push(e, matchedLits[i]);
        }
      }
      if (!matchedLits[i]) {
        return false;
      }
    }
    return true;
  };

  {
    auto it = _index->getInstances(mLit, true, false);
    while (it.hasNext()) {
      Indexing::SLQueryResult qr = it.next();
      Clause* d = qr.clause;
      Literal* q = qr.literal;
      const unsigned n = d->length();
      if (n < k || d == p || !checkedClauses.insert(d)) {
        continue;
      }
      bool hasHStar = false;
      for (unsigned j = 0; j < n && !hasHStar; j++) {
        hasHStar = (*d)[j] != q && (*d)[j]->header() == hStar;
      }
      if (!hasHStar) {
        continue;
      }
      fillBasePreds();
      unsigned allowance = n - k;
      bool fits = true;
      for (unsigned j = 0; j < n && fits; j++) {
        Literal* e = (*d)[j];
        if (e == q || basePreds.contains(e->header())) {
          continue;
        }
        if (allowance == 0) {
          fits = false;
        } else {
          allowance--;
        }
      }
      if (!fits || colorsClash(d, p)) {
        continue;
      }
      if (fillAlternatives(d, q, nullptr) &&
          Kernel::MLMatcher::canBeMatched(p->literals(), k, d, &matchedLits[0], q, false)) {
        record(d, q);
      }
      alts.clear();
    }
  }

  basePredsFilled = false;
  {
    auto it = _index->getInstances(mLit, false, false);
    while (it.hasNext()) {
      Indexing::SLQueryResult qr = it.next();
      Clause* d = qr.clause;
      Literal* q = qr.literal;
      const unsigned n = d->length();
      if (n < k || d == p || !checkedClauses.insert(d)) {
        continue;
      }
      bool hasFStar = false;
      for (unsigned j = 0; j < n && !hasFStar; j++) {
        hasFStar = (*d)[j] != q && (*d)[j]->functor() == fStar;
      }
      if (!hasFStar) {
        continue;
      }
      fillBasePreds();
      unsigned allowance = n + 1 - k;
      bool fits = true;
      bool resolvable = false;
      for (unsigned j = 0; j < n && fits; j++) {
        Literal* e = (*d)[j];
        if (e == q) {
          continue;
        }
        if (basePreds.contains(e->header() ^ 1)) {
          resolvable = true;
        }
        if (basePreds.contains(e->header())) {
          continue;
        }
        if (allowance == 0) {
          fits = false;
        } else {
          allowance--;
        }
      }
      if (!fits || !resolvable || colorsClash(d, p)) {
        continue;
      }
      Literal* resolved = nullptr;
      for (unsigned i = 0; i < k && !resolved; i++) {
        for (unsigned j = 0; j < n && !resolved; j++) {
          Literal* e = (*d)[j];
          if (!(i == m && e == q) && MatchingUtils::match((*p)[i], e, true)) {
            resolved = e;
          }
        }
      }
      if (!resolved) {
        continue;
      }
      if (fillAlternatives(d, q, resolved) &&
          Kernel::MLMatcher::canBeMatched(p->literals(), k, d, &matchedLits[0], resolved, false)) {
        record(d, resolved);
      }
      alts.clear();
    }
  }
  handOut();
}

} // namespace Inferences
