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
#include "Shell/Options/Statistics.hpp"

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

// P's heaviest literal, the first of them on a tie: the candidates are its
// instances, the fewest of any literal of P.
unsigned heaviestLiteral(Clause* p)
{
  unsigned m = 0;
  for (unsigned i = 1; i < p->length(); i++) {
    if ((*p)[i]->weight() > (*p)[m]->weight()) {
      m = i;
    }
  }
  return m;
}

// The cheap tests that a candidate d, found through an instance q of P's
// literal M, must pass before the multi-literal matcher is asked, and the
// match lists that the matcher then reads.
struct CandidateFilter {
  CandidateFilter(Clause* p, unsigned m, Lib::DHSet<unsigned>& basePreds, Lib::DArray<LiteralList*>& matchedLits)
      : p(p), k(p->length()), m(m), basePreds(basePreds), matchedLits(matchedLits)
  {
    // The largest header and functor of P's other literals that differ from
    // M's: a candidate without one cannot take all of P.
    const unsigned h = (*p)[m]->header();
    const unsigned f = (*p)[m]->functor();
    hStar = h;
    bool hStarSet = false;
    fStar = f;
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
  }

  // The headers of P's literals other than M, filled once per query.
  void fillBasePreds()
  {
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
  }

  // The lists of every literal of P in d, none onto skip, nor q for M;
  // false when some literal has none.
  bool fillAlternatives(Clause* d, Literal* q, Literal* skip)
  {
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
  }

  // Whether d has at most allowance literals besides q whose header no
  // literal of P but M has; with noteResolvable, sets resolvable when one
  // of those it reads has the complement of such a header.
  template <bool noteResolvable>
  bool fitsAllowance(Clause* d, Literal* q, unsigned allowance, bool& resolvable)
  {
    for (unsigned j = 0; j < d->length(); j++) {
      Literal* e = (*d)[j];
      if (e == q) {
        continue;
      }
      if (noteResolvable && basePreds.contains(e->header() ^ 1)) {
        resolvable = true;
      }
      if (basePreds.contains(e->header())) {
        continue;
      }
      if (allowance == 0) {
        return false;
      }
      allowance--;
    }
    return true;
  }

  // Whether d, with q an instance of M's complement, may be cut by P with
  // M resolving q: d has a literal of header hStar and no more literals
  // outside P's headers than it has to spare.
  bool mayBeResolvedByM(Clause* d, Literal* q)
  {
    const unsigned n = d->length();
    bool hasHStar = false;
    for (unsigned j = 0; j < n && !hasHStar; j++) {
      hasHStar = (*d)[j] != q && (*d)[j]->header() == hStar;
    }
    if (!hasHStar) {
      return false;
    }
    fillBasePreds();
    bool resolvable = false;
    return fitsAllowance<false>(d, q, n - k, resolvable) && !colorsClash(d, p);
  }

  // For d with q an instance of M, so that M matches q: the literal of d
  // that another literal of P resolves, or null when d cannot be cut.
  Literal* resolvedBesideM(Clause* d, Literal* q)
  {
    const unsigned n = d->length();
    bool hasFStar = false;
    for (unsigned j = 0; j < n && !hasFStar; j++) {
      hasFStar = (*d)[j] != q && (*d)[j]->functor() == fStar;
    }
    if (!hasFStar) {
      return nullptr;
    }
    fillBasePreds();
    bool resolvable = false;
    if (!fitsAllowance<true>(d, q, n + 1 - k, resolvable) || !resolvable || colorsClash(d, p)) {
      return nullptr;
    }
    for (unsigned i = 0; i < k; i++) {
      for (unsigned j = 0; j < n; j++) {
        Literal* e = (*d)[j];
        if (!(i == m && e == q) && MatchingUtils::match((*p)[i], e, true)) {
          return e;
        }
      }
    }
    return nullptr;
  }

  Clause* p;
  unsigned k;
  // the index in P of M
  unsigned m;
  unsigned hStar;
  unsigned fStar;
  Lib::DHSet<unsigned>& basePreds;
  bool basePredsFilled = false;
  Lib::DArray<LiteralList*>& matchedLits;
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

  const unsigned m = heaviestLiteral(p);
  Literal* mLit = (*p)[m];
  if (matchedLits.size() < k) {
    matchedLits.ensure(k);
  }
  for (unsigned i = 0; i < k; i++) {
    matchedLits[i] = nullptr;
  }
  MatchListsGuard alts{matchedLits, k};
  CandidateFilter filter(p, m, basePreds, matchedLits);
  // The candidates whose literal M resolves, then those where M matches a
  // literal and another literal of P resolves; a clause is tried once.
  for (bool byM : {true, false}) {
    auto it = _index->getInstances(mLit, byM, false);
    filter.basePredsFilled = false;
    while (it.hasNext()) {
      Indexing::SLQueryResult qr = it.next();
      Clause* d = qr.clause;
      Literal* q = qr.literal;
      if (d->length() < k || d == p || !checkedClauses.insert(d)) {
        continue;
      }
      Literal* resolved = nullptr;
      if (byM) {
        resolved = filter.mayBeResolvedByM(d, q) ? q : nullptr;
      } else {
        resolved = filter.resolvedBesideM(d, q);
      }
      if (!resolved) {
        continue;
      }
      if (filter.fillAlternatives(d, q, byM ? nullptr : resolved) &&
          Kernel::MLMatcher::canBeMatched(p->literals(), k, d, &matchedLits[0], resolved, false)) {
        record(d, resolved);
      }
      alts.clear();
    }
  }
  handOut();
}

} // namespace Inferences
