/*
 * Set: an open-addressing hash set with linear probing and the hash code
 * stored in each cell.
 *
 * Code 0 marks an empty cell and 1 a removed one, so an element whose hash
 * is 0 or 1 is stored under code 2. Probing starts at code mod capacity and
 * walks forward, wrapping at the end; only a cell with the same code is
 * tested for equality. The table doubles (31, 62, 124, ...) before an
 * insertion that finds the non-empty cells at 80 % of the capacity, and
 * the live cells go into the new table in ascending cell order. Iteration
 * walks the cells in index order, so the order in which elements come out
 * follows from the hash function and this growth rule alone.
 *
 * HashFn supplies a static hash(x) and, where == is not the equality
 * wanted, a static equals(a, b).
 */
#ifndef LIB_SET_HPP
#define LIB_SET_HPP

#include <new>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/Hash.hpp"

namespace Lib {

namespace SetDetail {
template <class H, typename A, typename B>
inline bool equal(const A& a, const B& b)
{
  if constexpr (requires { H::equals(a, b); }) {
    return H::equals(a, b);
  } else {
    return a == b;
  }
}
} // namespace SetDetail

template <typename T, class HashFn = Hash>
class Set {
  static_assert(alignof(T) <= Allocator::GRANULARITY, "the allocator's blocks are 8-byte aligned");

  static constexpr unsigned EMPTY = 0;
  static constexpr unsigned REMOVED = 1;

  // A cell's element is constructed while its code is not EMPTY: a
  // removed cell keeps its element until the cell is reused or the table
  // goes.
  struct Cell {
    unsigned code;
    alignas(T) unsigned char slot[sizeof(T)];
    T& value() { return *std::launder(reinterpret_cast<T*>(slot)); }
    const T& value() const { return *std::launder(reinterpret_cast<const T*>(slot)); }
  };

public:
  USE_ALLOCATOR(Set)

  class Iterator;

  static constexpr int INITIAL_CAPACITY = 31;

  // ---- construction and destruction
  Set() : _capacity(0), _nonEmpty(0), _size(0), _cells(nullptr), _cellsEnd(nullptr), _maxEntries(0)
  {
    expand();
  }
  Set(const Set&) = delete;
  Set& operator=(const Set&) = delete;
  ~Set() { freeCells(_cells, _capacity); }

  // ---- adding and removing
  // The element now in the set: the one already there when an equal
  // element is present, else a copy of value.
  T insert(const T& value) { return insert(value, codeOf(value)); }
  // The same with the code (2 or more) already computed by the caller.
  T insert(const T& value, unsigned code)
  {
    if (_nonEmpty >= _maxEntries) {
      expand();
    }
    Cell* removed = nullptr;
    Cell* c = _cells + code % static_cast<unsigned>(_capacity);
    for (;;) {
      if (c->code == EMPTY) {
        break;
      }
      if (c->code == REMOVED) {
        if (!removed) {
          removed = c;
        }
      } else if (c->code == code && SetDetail::equal<HashFn>(c->value(), value)) {
        return c->value();
      }
      c = nextCell(c);
    }
    if (removed) {
      c = removed;
      c->value() = value;
    } else {
      ::new (c->slot) T(value);
      _nonEmpty++;
    }
    c->code = code;
    _size++;
    return c->value();
  }
  // Removes the element equal to value; false when there is none. Its cell
  // stays non-empty (code 1) until the next growth.
  bool remove(const T& value)
  {
    Cell* c = findCell(value, codeOf(value));
    if (!c) {
      return false;
    }
    c->code = REMOVED;
    _size--;
    return true;
  }

  // ---- searching
  bool contains(const T& value) const { return findCell(value, codeOf(value)) != nullptr; }
  // The stored element equal to value, copied out.
  bool find(const T& value, T& result) const
  {
    const Cell* c = findCell(value, codeOf(value));
    if (!c) {
      return false;
    }
    result = c->value();
    return true;
  }
  // The stored element with this code that matches(element) accepts, or
  // null: a lookup by something other than an element (such as the content
  // an element would have) without building one first.
  template <class Matches>
  const T* findByCode(unsigned code, Matches matches) const
  {
    for (const Cell* c = _cells + code % static_cast<unsigned>(_capacity); c->code != EMPTY; c = nextCell(c)) {
      if (c->code == code && matches(c->value())) {
        return &c->value();
      }
    }
    return nullptr;
  }

  // The code under which value is stored: its hash, or 2 for hashes 0 and 1.
  static unsigned codeOf(const T& value)
  {
    unsigned h = HashFn::hash(value);
    return h < 2 ? 2 : h;
  }

  // ---- reading the state
  int size() const { return _size; }
  bool isEmpty() const { return _size == 0; }
  int capacity() const { return _capacity; }
  int nonEmptyCells() const { return _nonEmpty; }
  int maxEntries() const { return _maxEntries; }

  // Doubles the table (31 cells for the first) and re-inserts the live
  // elements in ascending cell order; removed cells are dropped.
  void expand()
  {
    int oldCapacity = _capacity;
    Cell* oldCells = _cells;
    _capacity = oldCapacity ? 2 * oldCapacity : INITIAL_CAPACITY;
    _cells = static_cast<Cell*>(Allocator::current->allocateKnown(_capacity * sizeof(Cell)));
    _cellsEnd = _cells + _capacity;
    for (Cell* c = _cells; c != _cellsEnd; c++) {
      c->code = EMPTY;
    }
    _maxEntries = static_cast<int>(_capacity * 0.8);
    _nonEmpty = 0;
    _size = 0;
    for (Cell* c = oldCells; c != oldCells + oldCapacity; c++) {
      if (c->code > REMOVED) {
        place(std::move(c->value()), c->code);
      }
    }
    freeCells(oldCells, oldCapacity);
  }

  // ---- iteration over the live elements in cell order
  class Iterator {
  public:
    using ElementType = T;
    explicit Iterator(const Set& s) : _next(s._cells), _end(s._cellsEnd) { skip(); }
    bool hasNext() const { return _next != _end; }
    const T& next()
    {
      const T& v = _next->value();
      _next++;
      skip();
      return v;
    }

  private:
    void skip()
    {
      while (_next != _end && _next->code <= REMOVED) {
        _next++;
      }
    }
    const typename Set::Cell* _next;
    const typename Set::Cell* _end;
  };

private:
  Cell* nextCell(Cell* c) const { return c + 1 == _cellsEnd ? _cells : c + 1; }
  const Cell* nextCell(const Cell* c) const { return c + 1 == _cellsEnd ? _cells : c + 1; }

  Cell* findCell(const T& value, unsigned code) const
  {
    for (Cell* c = _cells + code % static_cast<unsigned>(_capacity); c->code != EMPTY; c = nextCell(c)) {
      if (c->code == code && SetDetail::equal<HashFn>(c->value(), value)) {
        return c;
      }
    }
    return nullptr;
  }

  // Insertion into a table known not to hold the element: the first empty
  // cell from the element's home cell.
  void place(T&& value, unsigned code)
  {
    Cell* c = _cells + code % static_cast<unsigned>(_capacity);
    while (c->code != EMPTY) {
      c = nextCell(c);
    }
    ::new (c->slot) T(std::move(value));
    c->code = code;
    _nonEmpty++;
    _size++;
  }

  static void freeCells(Cell* cells, int capacity)
  {
    if (!cells) {
      return;
    }
    for (Cell* c = cells; c != cells + capacity; c++) {
      if (c->code != EMPTY) {
        c->value().~T();
      }
    }
    Allocator::current->deallocateKnown(cells, capacity * sizeof(Cell));
  }

  int _capacity;    // cells
  int _nonEmpty;    // cells that are live or removed
  int _size;        // live elements
  Cell* _cells;     // the table
  Cell* _cellsEnd;  // one past its last cell
  int _maxEntries;  // int(0.8 * capacity): the non-empty cells at which it grows
};

} // namespace Lib

#endif
