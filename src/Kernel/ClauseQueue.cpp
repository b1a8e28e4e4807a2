#include "Kernel/ClauseQueue.hpp"

#include <cstring>

#include "Runtime/Random.hpp"

namespace Kernel {

ClauseQueue::Block* ClauseQueue::allocateBlock(unsigned level)
{
  Block* b = static_cast<Block*>(Lib::Allocator::current->allocateKnown(Block::bytes(level)));
  b->next = nullptr;
  b->level = level;
  b->count = 0;
  return b;
}

void ClauseQueue::freeBlock(Block* b) { Lib::Allocator::current->deallocateKnown(b, Block::bytes(b->level)); }

ClauseQueue::ClauseQueue() : _top(0), _header(allocateBlock(MAX_LEVEL))
{
  for (unsigned h = 0; h <= MAX_LEVEL; h++) {
    _header->link(h) = nullptr;
  }
}

void ClauseQueue::keysOf(Clause*, unsigned* keys)
{
  for (unsigned i = 0; i < KEYS; i++) {
    keys[i] = 0;
  }
}

bool ClauseQueue::entryLess(const Entry& e1, const Entry& e2) { return lessThan(e1.clause, e2.clause); }

ClauseQueue::~ClauseQueue()
{
  Block* b = _header->next;
  while (b) {
    Block* next = b->next;
    freeBlock(b);
    b = next;
  }
  freeBlock(_header);
}

unsigned ClauseQueue::drawLevel() const
{
  unsigned level = 0;
  while (Lib::Random::getBit()) {
    level++;
  }
  if (level > _top) {
    level = _top < MAX_LEVEL ? _top + 1 : _top;
  }
  return level;
}

unsigned ClauseQueue::boundIn(const Block* b, const Entry& e, bool after)
{
  unsigned lo = 0;
  unsigned hi = b->count;
  while (lo < hi) {
    unsigned mid = (lo + hi) / 2;
    bool goesRight = after ? !entryLess(e, b->entries[mid]) : entryLess(b->entries[mid], e);
    if (goesRight) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

ClauseQueue::Block* ClauseQueue::descend(const Entry& e, bool after, Block** preds)
{
  Block* current = _header;
  for (unsigned h = _top + 1; h-- > 0;) {
    for (Block* next = current->link(h); next; next = current->link(h)) {
      bool passes = after ? !entryLess(e, next->entries[0]) : entryLess(next->entries[0], e);
      if (!passes) {
        break;
      }
      current = next;
    }
    preds[h] = current;
  }
  return current;
}

void ClauseQueue::linkAfter(Block* b, Block** preds)
{
  for (unsigned h = 0; h <= b->level; h++) {
    // a level just above the top has only the header on it
    Block* p = h > _top ? _header : preds[h];
    b->link(h) = p->link(h);
    p->link(h) = b;
  }
  if (b->level > _top) {
    _top = b->level;
  }
}

void ClauseQueue::unlink(Block* b, Block** preds)
{
  for (unsigned h = 0; h <= b->level; h++) {
    Block* p = preds[h];
    while (p->link(h) != b) {
      p = p->link(h);
    }
    p->link(h) = b->link(h);
  }
  freeBlock(b);
}

void ClauseQueue::insert(Clause* c)
{
  // drawn whether or not a block is made, so that every insertion takes
  // the same bits
  unsigned level = drawLevel();
  Entry e;
  e.clause = c;
  keysOf(c, e.keys);

  Block* preds[MAX_LEVEL + 1];
  // equal clauses stay before the new one
  Block* b = descend(e, true, preds);
  unsigned i;
  if (b == _header) {
    b = _header->next;
    if (!b) {
      Block* fresh = allocateBlock(level);
      fresh->entries[0] = e;
      fresh->count = 1;
      linkAfter(fresh, preds);
      return;
    }
    // before every entry: at the front of the first block, which is then
    // the last block at or before the place on each of its levels
    for (unsigned h = 0; h <= b->level; h++) {
      preds[h] = b;
    }
    i = 0;
  } else {
    i = boundIn(b, e, true);
  }

  if (b->count == CAPACITY) {
    // the upper half moves to a new block right after b, which preds[h]
    // (b itself on b's levels) precedes on every level
    constexpr unsigned half = CAPACITY / 2;
    Block* fresh = allocateBlock(level);
    std::memcpy(fresh->entries, b->entries + half, (CAPACITY - half) * sizeof(Entry));
    fresh->count = CAPACITY - half;
    b->count = half;
    linkAfter(fresh, preds);
    if (i > half) {
      b = fresh;
      i -= half;
    }
  }
  std::memmove(b->entries + i + 1, b->entries + i, (b->count - i) * sizeof(Entry));
  b->entries[i] = e;
  b->count++;
}

void ClauseQueue::eraseAt(Block* b, unsigned i, Block** preds)
{
  b->count--;
  std::memmove(b->entries + i, b->entries + i + 1, (b->count - i) * sizeof(Entry));
  if (b->count == 0) {
    unlink(b, preds);
    shrinkTop();
    return;
  }
  // Thin neighbours are joined, so that walks read full blocks; the joined
  // block keeps room for insertions. The successor's tower goes, whatever
  // its height, so that the levels left stay as the random bits drew them.
  Block* n = b->next;
  if (n && b->count + n->count <= CAPACITY / 2) {
    std::memcpy(b->entries + b->count, n->entries, n->count * sizeof(Entry));
    b->count += n->count;
    unlink(n, preds);
    shrinkTop();
  }
}

bool ClauseQueue::remove(Clause* c)
{
  Entry e;
  e.clause = c;
  keysOf(c, e.keys);
  Block* preds[MAX_LEVEL + 1];
  // the first entry not before c: the preds all lie before c's block
  Block* b = descend(e, false, preds);
  unsigned i = 0;
  if (b == _header) {
    b = _header->next;
  } else {
    i = boundIn(b, e, false);
  }
  // on through the entries equal to c in the order
  while (b) {
    if (i == b->count) {
      b = b->next;
      i = 0;
      continue;
    }
    const Entry& x = b->entries[i];
    if (x.clause == c) {
      eraseAt(b, i, preds);
      return true;
    }
    if (entryLess(e, x)) {
      return false;
    }
    i++;
  }
  return false;
}

Clause* ClauseQueue::pop()
{
  Block* preds[MAX_LEVEL + 1];
  for (unsigned h = 0; h <= _top; h++) {
    preds[h] = _header;
  }
  Block* first = _header->next;
  Clause* c = first->entries[0].clause;
  eraseAt(first, 0, preds);
  return c;
}

void ClauseQueue::shrinkTop()
{
  while (_top > 0 && _header->link(_top) == nullptr) {
    _top--;
  }
}

} // namespace Kernel
