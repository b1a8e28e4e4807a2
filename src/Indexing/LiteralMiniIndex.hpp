/*
 * LiteralMiniIndex: the literals of one clause (or one literal array),
 * sorted by header and then weight, for the repeated question "which of
 * these literals could be an instance of this probe?". Built per query and
 * thrown away; it holds no reference to the clause, only to its literals.
 *
 * The one design choice: a sentinel entry of the largest header closes the
 * array, so the scan over a header's run needs no bounds test. The run may
 * start with entries lighter than the probe; isInstance rejects them, and is
 * the one match test every user applies to the run.
 */
#ifndef INDEXING_LITERALMINIINDEX_HPP
#define INDEXING_LITERALMINIINDEX_HPP

#include <cstdint>

#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"

namespace Indexing {

class LiteralMiniIndex {
public:
  USE_ALLOCATOR(LiteralMiniIndex)

  struct Entry {
    uint32_t header;          // 2 * predicate + 1 when positive; all ones for the sentinel
    uint32_t weight;          // not set in the sentinel
    Kernel::Literal* literal; // null in the sentinel
  };

  // ---- building
  explicit LiteralMiniIndex(Kernel::Clause* cl);
  LiteralMiniIndex(Kernel::Literal* const* lits, unsigned count);
  LiteralMiniIndex(const LiteralMiniIndex&) = delete;
  LiteralMiniIndex& operator=(const LiteralMiniIndex&) = delete;

  static uint32_t literalHeader(const Kernel::Literal* lit)
  {
    return 2 * lit->functor() + (lit->isPositive() ? 1 : 0);
  }
  static bool literalHeaderComparator(const Entry& a, const Entry& b)
  {
    return a.header < b.header || (a.header == b.header && a.weight < b.weight);
  }

  // ---- the match test users apply to each literal of a candidate run:
  // whether candidate is an instance of base (one-way matching, base the
  // more general one, same polarity).
  static bool isInstance(Kernel::Literal* base, Kernel::Literal* candidate);

  // ---- reading
  unsigned literalCount() const { return _literalCount; }
  // False only when no entry has header h: a test of one bit, for rejecting
  // before a search.
  bool mayHaveHeader(uint32_t h) const { return (_headerBits[(h / 64) % HEADER_WORDS] >> (h % 64)) & 1; }
  const Entry& entry(unsigned i) const { return _entries[i]; }
  // The header bits folded to 32, as in Clause::headerSignature: a bit
  // clear here is clear in the signature of every literal of the index.
  uint32_t headerSignature() const
  {
    uint32_t sig = 0;
    for (uint64_t w : _headerBits) {
      sig |= static_cast<uint32_t>(w) | static_cast<uint32_t>(w >> 32);
    }
    return sig;
  }

  // The candidate run of a probe: the entries of the probe's header (of its
  // complement when complementary), from the search's starting position on,
  // in entry order.
  class CandidateIterator {
  public:
    CandidateIterator(const LiteralMiniIndex& index, Kernel::Literal* probe, bool complementary = false);
    // The rest of probe's run from a position an earlier iterator over it
    // reached, for a second pass that need not search or test again.
    CandidateIterator(const Entry* position, Kernel::Literal* probe) : _entry(position), _header(literalHeader(probe)) {}
    bool hasNext() const { return _entry->header == _header; }
    Kernel::Literal* next() { return (_entry++)->literal; }
    // The entry the next call of next() hands out (or the run's end).
    const Entry* position() const { return _entry; }

  private:
    const Entry* _entry; // next entry to yield, or one of another header
    uint32_t _header;
  };

private:
  void init(Kernel::Literal* const* lits);

  static constexpr unsigned HEADER_WORDS = 4;

  unsigned _literalCount;
  uint64_t _headerBits[HEADER_WORDS]; // bit h mod 256 set for every entry's header h
  Lib::DArray<Entry> _entries; // literalCount literal entries, then the sentinel
};

} // namespace Indexing

#endif
