#include "Kernel/ClauseQueue.hpp"

#include "Runtime/Random.hpp"

namespace Kernel {

ClauseQueue::Node* ClauseQueue::allocateNode(unsigned level)
{
  Node* n = static_cast<Node*>(Lib::Allocator::current->allocateKnown(Node::bytes(level)));
  n->level = level;
  return n;
}

void ClauseQueue::freeNode(Node* n) { Lib::Allocator::current->deallocateKnown(n, Node::bytes(n->level)); }

ClauseQueue::ClauseQueue() : _top(0), _header(allocateNode(MAX_LEVEL))
{
  _header->clause = nullptr;
  for (unsigned i = 0; i <= MAX_LEVEL; i++) {
    _header->links[i] = nullptr;
  }
}

void ClauseQueue::keysOf(Clause*, unsigned* keys)
{
  for (unsigned i = 0; i < KEYS; i++) {
    keys[i] = 0;
  }
}

bool ClauseQueue::keyLess(Clause* c, const unsigned*, const Node* n) { return lessThan(c, n->clause); }

ClauseQueue::~ClauseQueue()
{
  Node* n = _header->links[0];
  while (n) {
    Node* next = n->links[0];
    freeNode(n);
    n = next;
  }
  freeNode(_header);
}

void ClauseQueue::insert(Clause* c)
{
  // the 1 bits before the first 0 bit, at most one above the top level
  unsigned level = 0;
  while (Lib::Random::getBit()) {
    level++;
  }
  if (level > _top) {
    if (_top < MAX_LEVEL) {
      _top++;
      _header->links[_top] = nullptr;
    }
    level = _top;
  }

  Node* fresh = allocateNode(level);
  fresh->clause = c;
  keysOf(c, fresh->keys);
  Node* current = _header;
  for (unsigned h = _top + 1; h-- > 0;) {
    // equal clauses stay before the new one
    for (Node* next = current->links[h]; next && !keyLess(c, fresh->keys, next); next = current->links[h]) {
      current = next;
    }
    if (h <= level) {
      fresh->links[h] = current->links[h];
      current->links[h] = fresh;
    }
  }
}

bool ClauseQueue::remove(Clause* c)
{
  unsigned keys[KEYS];
  keysOf(c, keys);
  Node* current = _header;
  for (unsigned h = _top + 1; h-- > 0;) {
    for (Node* next = current->links[h]; next; next = current->links[h]) {
      if (next->clause == c) {
        // found on its own top level: unlink it there and on every level below
        for (unsigned l = h + 1; l-- > 0;) {
          while (current->links[l] != next) {
            current = current->links[l];
          }
          current->links[l] = next->links[l];
        }
        freeNode(next);
        shrinkTop();
        return true;
      }
      if (keyLess(c, keys, next)) {
        break;
      }
      current = next;
    }
  }
  return false;
}

Clause* ClauseQueue::pop()
{
  Node* first = _header->links[0];
  for (unsigned h = 0; h <= first->level; h++) {
    _header->links[h] = first->links[h];
  }
  Clause* c = first->clause;
  freeNode(first);
  shrinkTop();
  return c;
}

void ClauseQueue::shrinkTop()
{
  while (_top > 0 && _header->links[_top] == nullptr) {
    _top--;
  }
}

} // namespace Kernel
