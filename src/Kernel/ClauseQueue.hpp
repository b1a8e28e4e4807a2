/*
 * ClauseQueue: a skip list of clauses in an order the subclass gives by
 * lessThan, a strict total order. The passive container's age and weight
 * queues are its subclasses.
 *
 * Node levels come from the process's one random bit source, so every
 * insertion moves the random sequence that later random choices of a run
 * see; the order itself never depends on it. Unlike Lib::SkipList the order
 * is virtual, a clause not held can be asked to be removed, and the top
 * level falls again when its last node goes.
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

  // A clause and its forward links, one per level 0 .. level, in one block,
  // with the order keys the subclass gave the clause on insertion.
  class Node {
  public:
    static size_t bytes(unsigned level) { return sizeof(Node) + level * sizeof(Node*); }

    Clause* clause;       // unset in the header
    unsigned level;       // linked on levels 0 .. level
    unsigned keys[KEYS];  // from keysOf
    Node* links[1];       // in truth level + 1 of them
  };

  // Level 0, first to last.
  class Iterator {
  public:
    explicit Iterator(const ClauseQueue& q) : _next(q.firstNode()) {}
    bool hasNext() const { return _next != nullptr; }
    Clause* next()
    {
      Clause* c = _next->clause;
      _next = _next->links[0];
      return c;
    }

  private:
    const Node* _next;
  };

  ClauseQueue();
  ClauseQueue(const ClauseQueue&) = delete;
  ClauseQueue& operator=(const ClauseQueue&) = delete;
  // Frees the nodes; the clauses are the owner's.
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
  bool isEmpty() const { return _header->links[0] == nullptr; }
  // 0 for a list of one level.
  unsigned topLevel() const { return _top; }
  // A cursor that walks on by links[0]; null when empty.
  Node* firstNode() const { return _header->links[0]; }

protected:
  // Whether c1 comes strictly before c2.
  virtual bool lessThan(Clause* c1, Clause* c2) = 0;
  // A copy of what orders c, kept in its node; none by default.
  virtual void keysOf(Clause* c, unsigned* keys);
  // Whether c, whose keys keysOf gave, comes strictly before the clause of
  // n; by default lessThan. An order on the keys alone spares the searches
  // a load of every clause they pass.
  virtual bool keyLess(Clause* c, const unsigned* keys, const Node* n);

private:
  static Node* allocateNode(unsigned level);
  static void freeNode(Node* n);
  // Lowers the top level past empty header links, never below 0.
  void shrinkTop();

  unsigned _top;   // the highest level in use
  Node* _header;   // links on all MAX_LEVEL + 1 levels
};

} // namespace Kernel

#endif
