/*
 * Map: an open-addressing hash map with linear probing and the key's hash
 * code stored in each cell; entries are never removed.
 *
 * Code 0 marks an empty cell, so a key whose hash is 0 is stored under
 * code 1. Probing starts at code mod capacity and walks forward, wrapping
 * at the end. The table doubles (32, 64, ...) before an insertion that
 * finds the entries at 80 % of the capacity, moving the entries in
 * ascending cell order; iteration walks the cells in index order.
 *
 * HashFn supplies a static hash(key) and, where == is not the equality
 * wanted, a static equals(a, b).
 */
#ifndef LIB_MAP_HPP
#define LIB_MAP_HPP

#include <new>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Set.hpp"

namespace Lib {

template <typename K, typename V, class HashFn = Hash>
class Map {
  static_assert(alignof(K) <= Allocator::GRANULARITY && alignof(V) <= Allocator::GRANULARITY,
                "the allocator's blocks are 8-byte aligned");

  // Key and value are constructed while the code is not 0.
  struct Cell {
    unsigned code;
    alignas(K) unsigned char keySlot[sizeof(K)];
    alignas(V) unsigned char valueSlot[sizeof(V)];
    K& key() { return *std::launder(reinterpret_cast<K*>(keySlot)); }
    const K& key() const { return *std::launder(reinterpret_cast<const K*>(keySlot)); }
    V& value() { return *std::launder(reinterpret_cast<V*>(valueSlot)); }
    const V& value() const { return *std::launder(reinterpret_cast<const V*>(valueSlot)); }
  };

public:
  USE_ALLOCATOR(Map)

  class Iterator;

  static constexpr int INITIAL_CAPACITY = 32;

  // ---- construction and destruction
  Map() : _capacity(0), _count(0), _cells(nullptr), _cellsEnd(nullptr), _maxEntries(0) { expand(); }
  Map(const Map&) = delete;
  Map& operator=(const Map&) = delete;
  ~Map() { freeCells(_cells, _capacity); }

  // ---- adding
  // The value now stored under key: the old one, left unchanged, when the
  // key is present, else value.
  V insert(const K& key, const V& value)
  {
    if (_count >= _maxEntries) {
      expand();
    }
    unsigned code = codeOf(key);
    Cell* c = _cells + code % static_cast<unsigned>(_capacity);
    while (c->code != 0) {
      if (c->code == code && SetDetail::equal<HashFn>(c->key(), key)) {
        return c->value();
      }
      c = nextCell(c);
    }
    ::new (c->keySlot) K(key);
    ::new (c->valueSlot) V(value);
    c->code = code;
    _count++;
    return value;
  }
  // Stores value under key, replacing the value of a present key.
  void set(const K& key, const V& value)
  {
    Cell* c = findCell(key);
    if (c) {
      c->value() = value;
    } else {
      insert(key, value);
    }
  }

  // ---- searching
  bool find(const K& key, V& value) const
  {
    const Cell* c = findCell(key);
    if (!c) {
      return false;
    }
    value = c->value();
    return true;
  }
  bool find(const K& key) const { return findCell(key) != nullptr; }
  // The value of a key that must be present.
  V& get(const K& key) { return findCell(key)->value(); }
  const V& get(const K& key) const { return findCell(key)->value(); }

  static unsigned codeOf(const K& key)
  {
    unsigned h = HashFn::hash(key);
    return h == 0 ? 1 : h;
  }

  // ---- reading the state
  int size() const { return _count; }
  bool isEmpty() const { return _count == 0; }
  int capacity() const { return _capacity; }
  int maxEntries() const { return _maxEntries; }

  // Doubles the table (32 cells for the first) and moves the entries in
  // ascending cell order.
  void expand()
  {
    int oldCapacity = _capacity;
    Cell* oldCells = _cells;
    _capacity = oldCapacity ? 2 * oldCapacity : INITIAL_CAPACITY;
    _cells = static_cast<Cell*>(Allocator::current->allocateKnown(_capacity * sizeof(Cell)));
    _cellsEnd = _cells + _capacity;
    for (Cell* c = _cells; c != _cellsEnd; c++) {
      c->code = 0;
    }
    _maxEntries = static_cast<int>(_capacity * 0.8);
    for (Cell* old = oldCells; old != oldCells + oldCapacity; old++) {
      if (old->code == 0) {
        continue;
      }
      Cell* c = _cells + old->code % static_cast<unsigned>(_capacity);
      while (c->code != 0) {
        c = nextCell(c);
      }
      ::new (c->keySlot) K(std::move(old->key()));
      ::new (c->valueSlot) V(std::move(old->value()));
      c->code = old->code;
    }
    freeCells(oldCells, oldCapacity);
  }

  // ---- iteration over the entries in cell order
  class Iterator {
  public:
    explicit Iterator(const Map& m) : _next(m._cells), _end(m._cellsEnd) { skip(); }
    bool hasNext() const { return _next != _end; }
    // Moves on to the next entry and reads it.
    void next(K& key, V& value)
    {
      key = _next->key();
      value = _next->value();
      _next++;
      skip();
    }
    const V& next()
    {
      const V& v = _next->value();
      _next++;
      skip();
      return v;
    }

  private:
    void skip()
    {
      while (_next != _end && _next->code == 0) {
        _next++;
      }
    }
    const Cell* _next;
    const Cell* _end;
  };

private:
  Cell* nextCell(Cell* c) const { return c + 1 == _cellsEnd ? _cells : c + 1; }

  Cell* findCell(const K& key) const
  {
    unsigned code = codeOf(key);
    for (Cell* c = _cells + code % static_cast<unsigned>(_capacity); c->code != 0; c = nextCell(c)) {
      if (c->code == code && SetDetail::equal<HashFn>(c->key(), key)) {
        return c;
      }
    }
    return nullptr;
  }

  static void freeCells(Cell* cells, int capacity)
  {
    if (!cells) {
      return;
    }
    for (Cell* c = cells; c != cells + capacity; c++) {
      if (c->code != 0) {
        c->key().~K();
        c->value().~V();
      }
    }
    Allocator::current->deallocateKnown(cells, capacity * sizeof(Cell));
  }

  int _capacity;   // cells
  int _count;      // stored entries
  Cell* _cells;    // the table
  Cell* _cellsEnd; // one past its last cell
  int _maxEntries; // int(0.8 * capacity): the entry count at which it grows
};

} // namespace Lib

#endif
