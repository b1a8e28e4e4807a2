/*
 * Sorts a clause's literals by header and weight and finds where a probe's candidates start. Both
 * constructors size the array with one spare slot and leave the filling to init; CandidateIterator
 * then searches it. Iterators point into the entries, so the index must outlive them.
 */
#include "Indexing/LiteralMiniIndex.hpp"

#include <algorithm>

#include "Kernel/MatchingUtils.hpp"

namespace Indexing {

using namespace Kernel;

LiteralMiniIndex::LiteralMiniIndex(Clause* cl) : _literalCount(cl->length()), _entries(cl->length() + 1)
{
  init(cl->literals());
}

LiteralMiniIndex::LiteralMiniIndex(Literal* const* lits, unsigned count) : _literalCount(count), _entries(count + 1)
{
  init(lits);
}

void LiteralMiniIndex::init(Literal* const* lits)
{
  for (uint64_t& w : _headerBits) {
    w = 0;
  }
  for (unsigned j = 0; j < _literalCount; j++) {
    Literal* lit = lits[j];
    uint32_t h = literalHeader(lit);
    _entries[j] = Entry{h, lit->weight(), lit};
    // Header 70 sets bit 6 of word 1. Header 326 sets the same bit, so a set bit proves nothing.
    _headerBits[(h / 64) % HEADER_WORDS] |= uint64_t(1) << (h % 64);
  }
  _entries[_literalCount].header = UINT32_MAX;
  _entries[_literalCount].literal = nullptr;
  // The sort stops short of the sentinel, which must stay last.
  std::sort(_entries.begin(), _entries.begin() + _literalCount, literalHeaderComparator);
}

bool LiteralMiniIndex::isInstance(Literal* base, Literal* candidate)
{
  // an instance is never lighter, and the weight test is cheaper than matching
  return candidate->weight() >= base->weight() && MatchingUtils::match(base, candidate, false);
}

LiteralMiniIndex::CandidateIterator::CandidateIterator(const LiteralMiniIndex& index, Literal* probe,
                                                       bool complementary)
    : _header(literalHeader(probe) ^ (complementary ? 1 : 0))
{
  const Entry* entries = index._entries.begin();
  unsigned count = index._literalCount;
  uint32_t weight = probe->weight();
  unsigned p = 0;
  // When the first header is not smaller, position 0 either starts the run or shows it is empty;
  // this also covers an index without literals, where it is the sentinel.
  if (entries[0].header < _header) {
    if (count == 1) {
      // the sentinel: an empty run
      _entry = entries + 1;
      return;
    }
    if (count == 2) {
      p = 1;
    } else {
      // Entry 0 is already ruled out. If all the others sort lower too, the search ends on the
      // last one, which is of another header or a lighter candidate.
      unsigned lo = 1;
      unsigned hi = count - 1;
      while (lo < hi) {
        unsigned mid = (lo + hi) / 2;
        const Entry& e = entries[mid];
        if (e.header < _header || (e.header == _header && e.weight < weight)) {
          lo = mid + 1;
        } else {
          hi = mid;
        }
      }
      p = lo;
    }
  }
  _entry = entries + p;
}

} // namespace Indexing
