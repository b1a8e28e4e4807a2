/*
 * ClauseQueue: clauses in an order the subclass gives by lessThan, a strict
 * total order. The passive container's age and weight queues are its
 * subclasses.
 *
 * The layout is a skip list of blocks: the bottom level holds the entries
 * (a clause and its order keys) in sorted arrays of up to CAPACITY
 * consecutive entries, and only the blocks carry the upper levels' links.
 * A walk along the front of the queue (the limited-resource dry run) then
 * reads memory nearly sequentially, one dependent load per block rather
 * than one per clause.
 *
 * Every insertion draws its level from the process's one random bit
 * source, whether or not it makes a block, so that the random sequence
 * later random choices of a run see moves by exactly the bits of one
 * skip-list level per insertion; the order itself never depends on them.
 * Unlike Lib::SkipList the order is virtual, a clause not held can be asked
 * to be removed, and the top level falls again when its last block goes.
 */
#ifndef KERNEL_CLAUSEQUEUE_HPP
#define KERNEL_CLAUSEQUEUE_HPP

#include <cstddef>

#include "Runtime/Allocator.hpp"

namespace Kernel {

class Clause;

class ClauseQueue {
public:
  static constexpr unsigned MAX_LEVEL = 31; // levels 0 .. MAX_LEVEL
  static constexpr unsigned KEYS = 4;
  // Entries per block: a full block is 12 cache lines that a walk reads in
  // order, which the hardware prefetcher follows.
  static constexpr unsigned CAPACITY = 32;
  static constexpr size_t CACHE_LINE = 64;

  // A clause with the order keys the subclass gave it on insertion.
  struct Entry {
    Clause* clause;
    unsigned keys[KEYS]; // from keysOf
  };

  // A run of consecutive entries and the block's links, one per level
  // 0 .. level. Only the header is ever empty.
  class Block {
  public:
    static size_t bytes(unsigned level) { return offsetof(Block, up) + level * sizeof(Block*); }

    Block*& link(unsigned h) { return h == 0 ? next : up[h - 1]; }
    Block* link(unsigned h) const { return h == 0 ? next : up[h - 1]; }

    Block* next;     // level 0, beside the entries that the walks read after it
    unsigned level;  // linked on levels 0 .. level
    unsigned count;  // entries in use, 1 .. CAPACITY
    Entry entries[CAPACITY];
    Block* up[1];    // levels 1 .. level, in truth level of them (none at level 0)
  };

  // A place in the queue, first to last; past the end when its block is null.
  class Cursor {
  public:
    Cursor() : _block(nullptr), _index(0) {}
    explicit Cursor(const ClauseQueue& q) : _block(q._header->next), _index(0) {}

    bool atEnd() const { return _block == nullptr; }
    const Entry& entry() const { return _block->entries[_index]; }
    Clause* clause() const { return entry().clause; }
    // Whether no entry follows this one.
    bool isLast() const { return _index + 1 == _block->count && _block->next == nullptr; }
    void advance()
    {
      if (++_index == _block->count) {
        _block = _block->next;
        _index = 0;
      }
    }
    // Advances past the entries for which skip holds, never past the last
    // entry of the queue. Block by block, so that the test of the end is
    // one per block rather than two per entry.
    template <class Skip>
    void skipWhile(Skip skip)
    {
      for (;;) {
        const Block* b = _block;
        if (_index == 0) {
          prefetchNextBlock();
        }
        bool lastBlock = b->next == nullptr;
        unsigned end = lastBlock ? b->count - 1 : b->count;
        unsigned i = _index;
        while (i < end && skip(b->entries[i])) {
          i++;
        }
        if (i < end || lastBlock) {
          _index = i;
          return;
        }
        _block = b->next;
        _index = 0;
      }
    }
    // Whether this is the block's first entry.
    bool atBlockStart() const { return _index == 0; }
    // Starts the loads of the following block's entries, for a walk that
    // will read them in order: that block is the walk's one dependent load.
    void prefetchNextBlock() const
    {
      if (const Block* n = _block->next) {
        const char* bytes = reinterpret_cast<const char*>(n);
        for (size_t offset = 0; offset < offsetof(Block, up); offset += CACHE_LINE) {
          __builtin_prefetch(bytes + offset);
        }
      }
    }

  private:
    const Block* _block;
    unsigned _index;
  };

  // All entries, first to last.
  class Iterator {
  public:
    explicit Iterator(const ClauseQueue& q) : _at(q) {}
    bool hasNext() const { return !_at.atEnd(); }
    Clause* next()
    {
      Clause* c = _at.clause();
      _at.advance();
      return c;
    }

  private:
    Cursor _at;
  };

  ClauseQueue();
  ClauseQueue(const ClauseQueue&) = delete;
  ClauseQueue& operator=(const ClauseQueue&) = delete;
  // Frees the blocks; the clauses are the owner's.
  virtual ~ClauseQueue();

  // ---- changing the queue
  // After every clause equal to c in the order.
  void insert(Clause* c);
  // Whether c itself was held (and is now gone); c's keys must be those it
  // was inserted with.
  bool remove(Clause* c);
  // The first clause, taken out; the queue must not be empty.
  Clause* pop();

  // ---- reading the state
  bool isEmpty() const { return _header->next == nullptr; }
  // 0 for a list of one level.
  unsigned topLevel() const { return _top; }
  // The first entry; at the end when empty.
  Cursor first() const { return Cursor(*this); }

protected:
  // Whether c1 comes strictly before c2.
  virtual bool lessThan(Clause* c1, Clause* c2) = 0;
  // A copy of what orders c, kept in its entry; none by default.
  virtual void keysOf(Clause* c, unsigned* keys);
  // Whether e1 comes strictly before e2; by default lessThan of their
  // clauses. An order on the keys alone spares the searches a load of every
  // clause they pass.
  virtual bool entryLess(const Entry& e1, const Entry& e2);

private:
  static Block* allocateBlock(unsigned level);
  static void freeBlock(Block* b);
  // The level of an insertion: the random bits up to the first 0 bit, at
  // most one above the top level.
  unsigned drawLevel() const;
  // The first index of b whose entry is not before e (after is false) or
  // comes after e (after is true).
  unsigned boundIn(const Block* b, const Entry& e, bool after);
  // For each level up to the top, the last block on it (or the header)
  // whose first entry comes before e (after is false) or not after it
  // (after is true); returns the level-0 one.
  Block* descend(const Entry& e, bool after, Block** preds);
  // Links b, just made, after preds[h] on each of its levels.
  void linkAfter(Block* b, Block** preds);
  // Unlinks b from every level and frees it; preds[h] lies before b on level h.
  void unlink(Block* b, Block** preds);
  // Takes the entry at index i out of b, dropping b when it empties and
  // merging a thin b with its successor; preds[h] lies before b on level h.
  void eraseAt(Block* b, unsigned i, Block** preds);
  // Lowers the top level past empty header links, never below 0.
  void shrinkTop();

  unsigned _top;   // the highest level in use
  Block* _header;  // no entries, links on all MAX_LEVEL + 1 levels
};

} // namespace Kernel

#endif
