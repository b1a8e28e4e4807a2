/*
 * SkipList: an ordered multiset over a comparator class with a static
 * three-way `compare`.
 *
 * A node holds its value followed by its forward links, one per level of
 * the node; level 0 chains every node in ascending order. Node heights come
 * from the process-wide random bit source, so the shape of a list (though
 * never its order) depends on the random state. A value goes after every
 * value equal to it, so equal values leave in the order they came.
 *
 * The level count only grows: removing nodes never lowers it. Nothing
 * checks emptiness; first() and popFirst() need a non-empty list.
 *
 * The header also keeps the last node of every level, so that a value that
 * goes after all others (the common case: leaves are filled in clause
 * order) is linked without a walk down the levels. Its block grows with the
 * level count, so a short list does not pay for 32 levels.
 */
#ifndef LIB_SKIPLIST_HPP
#define LIB_SKIPLIST_HPP

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/Random.hpp"

namespace Lib {

template <typename V, class C>
class SkipList {
  static_assert(alignof(V) <= Allocator::GRANULARITY, "the allocator's blocks are 8-byte aligned");

public:
  USE_ALLOCATOR(SkipList)

  static constexpr unsigned MAX_LEVELS = 32;

  class Node;
  class RefIterator;
  class PtrIterator;
  class Iterator;

  // ---- construction and destruction
  SkipList() : _levels(0), _capacity(INITIAL_CAPACITY), _header(allocateNode(2 * INITIAL_CAPACITY - 1))
  {
    _header->link(0) = nullptr;
  }
  SkipList(const SkipList&) = delete;
  SkipList& operator=(const SkipList&) = delete;
  ~SkipList()
  {
    while (!isEmpty()) {
      popFirst();
    }
    Allocator::current->deallocateKnown(_header, Node::bytes(_header->height));
  }

  // ---- adding values
  // Inserts v after every value that compares equal to it.
  void insert(V v)
  {
    Node* fresh = newNode(std::move(v));
    linkAfterEqual(fresh, fresh->value);
  }
  // Inserts a value made from key at the key's place (after every value
  // equal to it) and returns its slot for the caller to fill in.
  template <typename Key>
  V* insertPosition(const Key& key)
  {
    Node* fresh = newNode(V());
    linkAfterEqual(fresh, key);
    return &fresh->value;
  }

  // ---- searching and removing
  // The first value that compares equal to key, or null.
  template <typename Key>
  V* find(const Key& key)
  {
    Node* next = lastBefore(key)->link(0);
    return next && C::compare(next->value, key) == EQUAL ? &next->value : nullptr;
  }
  template <typename Key>
  bool find(const Key& key, V& value)
  {
    V* found = find(key);
    if (!found) {
      return false;
    }
    value = *found;
    return true;
  }
  // Removes the first value that compares equal to key and returns it; such
  // a value must be present.
  template <typename Key>
  V remove(const Key& key)
  {
    return freeNode(unlinkFirstEqual(key));
  }
  // Removes the first value that compares equal to key; false, with the
  // list unchanged, when there is none.
  template <typename Key>
  bool removeFirstEqual(const Key& key)
  {
    Node* target = unlinkFirstEqual(key);
    if (!target) {
      return false;
    }
    freeNode(target);
    return true;
  }
  // Whether some value compares equal to key.
  template <typename Key>
  bool contains(const Key& key)
  {
    return find(key) != nullptr;
  }

  // ---- the first value
  bool isEmpty() const { return _header->link(0) == nullptr; }
  bool isNonEmpty() const { return !isEmpty(); }
  // The lowest node, null when empty: a cursor that walks on by link(0).
  Node* firstNode() const { return _header->link(0); }
  V& first() { return _header->link(0)->value; }
  const V& first() const { return _header->link(0)->value; }
  V popFirst()
  {
    Node* node = _header->link(0);
    for (unsigned level = 0; level < _levels && _header->link(level) == node; level++) {
      _header->link(level) = node->link(level);
      if (tail(level) == node) {
        tail(level) = _header;
      }
    }
    return freeNode(node);
  }

  // ---- reading the state
  unsigned levels() const { return _levels; }
  // Number of values, counted along level 0.
  size_t size() const
  {
    size_t n = 0;
    for (Node* p = _header->link(0); p; p = p->link(0)) {
      n++;
    }
    return n;
  }

  // ---- iteration along level 0, ascending
  class RefIterator {
  public:
    using ElementType = V;
    explicit RefIterator(SkipList& l) : _next(l._header->link(0)) {}
    bool hasNext() const { return _next != nullptr; }
    V& next()
    {
      V& v = _next->value;
      _next = _next->link(0);
      return v;
    }

  private:
    Node* _next;
  };
  class PtrIterator {
  public:
    using ElementType = V*;
    explicit PtrIterator(SkipList& l) : _next(l._header->link(0)) {}
    bool hasNext() const { return _next != nullptr; }
    V* next()
    {
      V* v = &_next->value;
      _next = _next->link(0);
      return v;
    }

  private:
    Node* _next;
  };
  class Iterator {
  public:
    using ElementType = V;
    explicit Iterator(const SkipList& l) : _next(l._header->link(0)) {}
    bool hasNext() const { return _next != nullptr; }
    V next()
    {
      V v = _next->value;
      _next = _next->link(0);
      return v;
    }

  private:
    const Node* _next;
  };

  // A node: the value and its level index, then height + 1 forward links
  // in the same block.
  class Node {
  public:
    static size_t bytes(unsigned height) { return linksOffset() + (height + 1) * sizeof(Node*); }
    Node*& link(unsigned level) { return links()[level]; }
    Node* link(unsigned level) const { return const_cast<Node*>(this)->links()[level]; }

    V value;         // never constructed in the header
    unsigned height; // linked on levels 0 .. height

  private:
    static constexpr size_t linksOffset() { return (sizeof(Node) + alignof(Node*) - 1) / alignof(Node*) * alignof(Node*); }
    Node** links() { return reinterpret_cast<Node**>(reinterpret_cast<char*>(this) + linksOffset()); }
  };

private:
  static constexpr unsigned INITIAL_CAPACITY = 4;

  // The last node on a level below _levels, the header when the level is
  // empty; kept in the header's block after its _capacity forward links.
  Node*& tail(unsigned level) { return _header->link(_capacity + level); }
  Node* last() { return _levels == 0 ? _header : tail(0); }

  static Node* allocateNode(unsigned height)
  {
    Node* n = static_cast<Node*>(Allocator::current->allocateKnown(Node::bytes(height)));
    n->height = height;
    return n;
  }

  // The level index of a new node: the 1 bits drawn before the first 0
  // bit, and never more than one above the current top level.
  unsigned drawHeight()
  {
    unsigned h = 0;
    while (Random::getBit()) {
      h++;
    }
    if (h >= _levels) {
      if (_levels == MAX_LEVELS) {
        h = MAX_LEVELS - 1;
      } else {
        h = _levels++;
        if (_levels > _capacity) {
          growHeader();
        }
        _header->link(h) = nullptr;
        tail(h) = _header;
      }
    }
    return h;
  }

  // Doubles the header's levels. Only the header's own tails point at it:
  // no node links back, so moving it is safe between operations.
  void growHeader()
  {
    unsigned capacity = std::min(2 * _capacity, MAX_LEVELS);
    Node* header = allocateNode(2 * capacity - 1);
    for (unsigned level = 0; level + 1 < _levels; level++) {
      header->link(level) = _header->link(level);
      Node* t = tail(level);
      header->link(capacity + level) = t == _header ? header : t;
    }
    Allocator::current->deallocateKnown(_header, Node::bytes(_header->height));
    _header = header;
    _capacity = capacity;
  }

  Node* newNode(V v)
  {
    unsigned h = drawHeight();
    Node* n = allocateNode(h);
    ::new (&n->value) V(std::move(v));
    return n;
  }

  // A walk that compares current's successor on a level goes down to
  // current's successor on the level below as often as not: fetching that
  // one while the comparison waits for its own node overlaps the two misses.
  static void prefetchBelow(Node* current, unsigned level)
  {
    if (level > 0) {
      __builtin_prefetch(current->link(level - 1));
    }
  }

  // The last node on this level, from start on, whose value is less than key.
  // stop: the node that already compared not less on a level above; a lower
  // level reaches it again as often as not, and need not compare it again.
  template <typename Key>
  static Node* advanceWhileLess(Node* start, unsigned level, const Key& key, Node*& stop)
  {
    Node* current = start;
    for (Node* next = current->link(level); next && next != stop; next = current->link(level)) {
      prefetchBelow(current, level);
      if (C::compare(next->value, key) != LESS) {
        stop = next;
        break;
      }
      current = next;
    }
    return current;
  }
  template <typename Key>
  Node* lastBefore(const Key& key) const
  {
    Node* current = _header;
    Node* stop = nullptr;
    for (unsigned level = _levels; level-- > 0;) {
      current = advanceWhileLess(current, level, key, stop);
    }
    return current;
  }

  // Unlinks the first node that compares equal to key and returns it; null,
  // unlinking nothing, when there is none.
  template <typename Key>
  Node* unlinkFirstEqual(const Key& key)
  {
    Node* before[MAX_LEVELS];
    Node* current = _header;
    Node* stop = nullptr;
    for (unsigned level = _levels; level-- > 0;) {
      current = advanceWhileLess(current, level, key, stop);
      before[level] = current;
    }
    // The first equal node follows the last smaller one on each of its
    // levels, since every level's chain is a subsequence of level 0's.
    Node* target = current->link(0);
    if (!target || C::compare(target->value, key) != EQUAL) {
      return nullptr;
    }
    for (unsigned level = 0; level <= target->height; level++) {
      before[level]->link(level) = target->link(level);
      if (tail(level) == target) {
        tail(level) = before[level];
      }
    }
    return target;
  }

  // Links fresh on its levels after every node whose value does not compare
  // greater than key.
  template <typename Key>
  void linkAfterEqual(Node* fresh, const Key& key)
  {
    // Values mostly come in ascending order: a node that goes after the
    // last one goes after each level's last node.
    Node* lastNode = last();
    if (lastNode == _header || C::compare(lastNode->value, key) != GREATER) {
      for (unsigned level = 0; level <= fresh->height; level++) {
        fresh->link(level) = nullptr;
        tail(level)->link(level) = fresh;
        tail(level) = fresh;
      }
      return;
    }
    Node* current = _header;
    Node* stop = nullptr; // compared greater on a level above
    for (unsigned level = _levels; level-- > 0;) {
      for (Node* next = current->link(level); next && next != stop; next = current->link(level)) {
        prefetchBelow(current, level);
        if (C::compare(next->value, key) == GREATER) {
          stop = next;
          break;
        }
        current = next;
      }
      if (level <= fresh->height) {
        fresh->link(level) = current->link(level);
        current->link(level) = fresh;
        if (!fresh->link(level)) {
          tail(level) = fresh;
        }
      }
    }
  }

  static V freeNode(Node* node)
  {
    V result(std::move(node->value));
    node->value.~V();
    Allocator::current->deallocateKnown(node, Node::bytes(node->height));
    return result;
  }

  unsigned _levels;   // levels in use, 0 to 32
  unsigned _capacity; // levels the header has room for, at least _levels
  Node* _header;      // _capacity links, then _capacity tails; its value is never constructed
};

} // namespace Lib

#endif
