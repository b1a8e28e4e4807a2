/*
 * Collects the clauses that a new premise subsumes and returns them as a lazy iterator of records.
 * Premises of at most one literal are settled by the index query alone. Longer ones pass each
 * candidate through filters of rising cost, then per-literal match lists, and finally the
 * multi-literal matcher. The static sets and lists are shared by all calls, while the result list
 * belongs to the call until handOut passes it to the iterator.
 */
#include "Inferences/SLQueryBackwardSubsumption.hpp"

#include "Indexing/LiteralIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/MLMatcher.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::MatchingUtils;
using ClauseList = Lib::List<Clause*>;
using LiteralList = Lib::List<Literal*>;

namespace {

// Frees the recorded clauses' list when nothing took it over.
struct RecordsGuard {
  // A reference to the caller's own pointer, so that once handOut has set it to null the
  // destructor finds an empty list.
  ClauseList*& list;
  ~RecordsGuard() { ClauseList::destroy(list); }
};

BwSimplificationRecord toRecord(Clause* c) { return BwSimplificationRecord(c); }

} // namespace

void SLQueryBackwardSubsumption::perform(Clause* cl, BwSimplificationRecordIterator& simplifications)
{
  Lib::TimeCounter tc(Lib::TC_BACKWARD_SUBSUMPTION);
  simplifications = BwSimplificationRecordIterator::getEmpty();
  const unsigned n = cl->length();

  // Process-wide work areas, kept across calls; perform is not reentrant.
  static Lib::DArray<LiteralList*> matchedLits(32);
  static Lib::DHSet<Clause*> checkedClauses;
  static Lib::DHSet<unsigned> basePreds;

  ClauseList* subsumed = nullptr;
  RecordsGuard recordsGuard{subsumed};
  auto handOut = [&]() {
    if (subsumed) {
      // the iterator owns the list; the one recorded last comes first
      simplifications = Lib::pvi(Lib::getMappingIterator(ClauseList::DestructiveIterator(subsumed), toRecord));
      subsumed = nullptr;
    }
  };

  if (n <= 1) {
    // the empty clause subsumes everything, a unit every clause holding an
    // instance of its literal
    Indexing::LiteralIndex::ResultIterator it = n == 0 ? _index->getAll() : _index->getInstances((*cl)[0], false, false);
    checkedClauses.reset();
    while (it.hasNext()) {
      Clause* d = it.next().clause;
      // A clause comes up once for each of its literals that is an instance, so the set keeps it
      // from being recorded twice.
      if (d == cl || !checkedClauses.insert(d)) {
        continue;
      }
      ClauseList::push(d, subsumed);
      Lib::env.statistics->backwardSubsumptions++;
    }
    handOut();
    return;
  }
  if (_unitsOnly) {
    return;
  }

  unsigned h = 0;
  for (unsigned i = 1; i < n; i++) {
    if ((*cl)[i]->weight() > (*cl)[h]->weight()) {
      h = i;
    }
  }
  Literal* hLit = (*cl)[h];
  // Matching keeps the header, so a subsumed clause must hold, besides the literal found, one with
  // this header. Any header of the other premise literals would do for the test; the largest is a
  // fixed choice.
  unsigned maxHeader = 0;
  bool first = true;
  for (unsigned i = 0; i < n; i++) {
    if (i != h && (first || (*cl)[i]->header() > maxHeader)) {
      maxHeader = (*cl)[i]->header();
      first = false;
    }
  }

  if (matchedLits.size() < n) {
    matchedLits.ensure(n);
  }
  for (unsigned i = 0; i < n; i++) {
    matchedLits[i] = nullptr;
  }
  // Built only after the slots are nulled, since its destructor frees whatever they hold.
  MatchListsGuard lists{matchedLits, n};
  checkedClauses.reset();
  bool basePredsFilled = false;

  auto it = _index->getInstances(hLit, false, false);
  while (it.hasNext()) {
    Indexing::SLQueryResult qr = it.next();
    Clause* d = qr.clause;
    Literal* l = qr.literal;
    const unsigned dlen = d->length();
    if (dlen < n || d == cl || !checkedClauses.insert(d)) {
      continue;
    }
    bool hasMaxHeader = false;
    for (unsigned j = 0; j < dlen && !hasMaxHeader; j++) {
      hasMaxHeader = (*d)[j] != l && (*d)[j]->header() == maxHeader;
    }
    if (!hasMaxHeader) {
      continue;
    }
    // Filled once per call, and only when some candidate has passed the cheaper header test.
    if (!basePredsFilled) {
      basePreds.reset();
      for (unsigned i = 0; i < n; i++) {
        if (i != h) {
          basePreds.insert((*cl)[i]->header());
        }
      }
      basePredsFilled = true;
    }
    // literals no other premise literal can take: all but one stay unmatched
    unsigned allowance = dlen - n;
    // At most dlen - n literals of d can stay unmatched. With n = 2 and dlen = 4 the allowance is
    // 2, so a third literal besides l whose header is not in basePreds rejects d.
    bool fits = true;
    for (unsigned j = 0; j < dlen && fits; j++) {
      Literal* e = (*d)[j];
      if (e == l || basePreds.contains(e->header())) {
        continue;
      }
      if (allowance == 0) {
        fits = false;
      } else {
        allowance--;
      }
    }
    if (!fits) {
      continue;
    }

    // The index has already shown l to be an instance of hLit, so it is listed without matching
    // again. The loop below adds the other instances of hLit in d, which is why looking at d for
    // its first hit only is enough.
    LiteralList::push(l, matchedLits[h]);
    bool allMatched = true;
    for (unsigned i = 0; i < n && allMatched; i++) {
      for (unsigned j = 0; j < dlen; j++) {
        Literal* e = (*d)[j];
        if (i == h && e == l) {
          continue;
        }
        if (MatchingUtils::match((*cl)[i], e, false)) {
          LiteralList::push(e, matchedLits[i]);
        }
      }
      allMatched = matchedLits[i] != nullptr;
    }
    // Full lists show only that each premise literal matches something by itself; the matcher
    // decides whether one substitution serves them all.
    if (allMatched && Kernel::MLMatcher::canBeMatched(cl->literals(), n, d, &matchedLits[0], nullptr, true)) {
      ClauseList::push(d, subsumed);
      Lib::env.statistics->backwardSubsumptions++;
    }
    // Needed after a partial fill too: a leftover entry would let the next candidate pass the
    // allMatched test with literals of this one.
    lists.clear();
  }
  handOut();
}

} // namespace Inferences
