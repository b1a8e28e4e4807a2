/*
 * DHMultiset: a counted set on the double-hashing tables of DHMap. Each cell
 * packs its element's multiplicity into the cell word; there are no
 * generations, so a multiplicity of 0 marks a free cell (never used, or
 * removed).
 *
 * Cell word: bit 0 collision, bit 1 deleted (the reverse of DHMap's order),
 * bits 2..31 the multiplicity. A word of 0 is a never-used cell.
 */
#ifndef LIB_DHMULTISET_HPP
#define LIB_DHMULTISET_HPP

#include <new>
#include <utility>

#include "Runtime/DHMap.hpp"
#include "Runtime/SlotBlock.hpp"

namespace Lib {

template <typename T, class Hash1 = FirstHashOf<T>, class Hash2 = Hash>
class DHMultiset {
public:
  USE_ALLOCATOR(DHMultiset)

  class Cell {
  public:
    Cell() : _info(0), element() {}
    bool collision() const { return _info & COLLISION_BIT; }
    bool deleted() const { return _info & DELETED_BIT; }
    unsigned multiplicity() const { return _info >> 2; }
    bool neverUsed() const { return _info == 0; }

  private:
    friend class DHMultiset;
    unsigned _info;

  public:
    T element;
  };

  static constexpr unsigned COLLISION_BIT = 1u;
  static constexpr unsigned DELETED_BIT = 2u;
  static constexpr unsigned MULTIPLICITY_MASK = (1u << 30) - 1;
  static constexpr int MAX_CAPACITY_INDEX = 29;

  DHMultiset()
      : _size(0), _extraCount(0), _deletedCount(0), _capacityIndex(0), _capacity(0), _nextExpansionAt(0),
        _cells(nullptr), _cellsEnd(nullptr)
  {
    expand();
  }
  DHMultiset(const DHMultiset&) = delete;
  DHMultiset& operator=(const DHMultiset&) = delete;
  ~DHMultiset() { HashDetail::releaseCells(_cells, _capacity); }

  // ---- storing and removing
  // Adds count to the element's multiplicity; returns the new multiplicity.
  unsigned insert(const T& element, unsigned count = 1)
  {
    if (_size + _deletedCount >= _nextExpansionAt) {
      expand();
    }
    return addTo(locateForInsert(element), element, count);
  }
  // Takes up to count occurrences away; returns the multiplicity left. At 0
  // the cell becomes a removed cell, which still takes part in probing.
  unsigned remove(const T& element, unsigned count = 1)
  {
    Cell* c = lookup(element);
    if (!c || c->multiplicity() == 0) {
      return 0;
    }
    unsigned m = c->multiplicity();
    if (count < m) {
      setMultiplicity(c, m - count);
      _extraCount -= count;
      return m - count;
    }
    c->_info = (c->_info & COLLISION_BIT) | DELETED_BIT;
    _extraCount -= m - 1;
    _size--;
    _deletedCount++;
    return 0;
  }

  // ---- reading the state
  // 0 for an absent or removed element.
  unsigned multiplicity(const T& element) const
  {
    const Cell* c = lookup(element);
    return c ? c->multiplicity() : 0;
  }
  bool find(const T& element) const { return multiplicity(element) > 0; }
  // distinct elements present
  int size() const { return _size; }
  // elements counted with their multiplicity
  int sizeWithMultiplicity() const { return _size + _extraCount; }
  bool isEmpty() const { return _size == 0; }
  int capacity() const { return _capacity; }

  void expand()
  {
    if (_capacityIndex >= MAX_CAPACITY_INDEX) {
      throw Exception("Lib::DHMultiset::expand: MaxCapacityIndex reached.");
    }
    int newCapacity = static_cast<int>(DHMapTableCapacities[_capacityIndex + 1]);
    Cell* newCells = SlotBlock<Cell>::make(newCapacity);
    Cell* oldCells = _cells;
    int oldCapacity = _capacity;

    _size = 0;
    _extraCount = 0;
    _deletedCount = 0;
    _capacityIndex++;
    _capacity = newCapacity;
    _nextExpansionAt = static_cast<int>(DHMapTableNextExpansions[_capacityIndex]);
    _cells = newCells;
    _cellsEnd = newCells + newCapacity;

    for (int i = 0; i < oldCapacity; i++) {
      Cell& old = oldCells[i];
      if (old.multiplicity() > 0) {
        addTo(locateForInsert(old.element), old.element, old.multiplicity());
      }
    }
    HashDetail::releaseCells(oldCells, oldCapacity);
  }

  // ---- iteration over the distinct elements, in ascending cell index
  class Iterator {
  public:
    explicit Iterator(const DHMultiset& set) : _next(set._cells), _end(set._cellsEnd) {}
    bool hasNext()
    {
      while (_next != _end && _next->multiplicity() == 0) {
        _next++;
      }
      return _next != _end;
    }
    T next()
    {
      hasNext();
      return (_next++)->element;
    }
    // the next element with its multiplicity
    T next(unsigned& multiplicity)
    {
      hasNext();
      multiplicity = _next->multiplicity();
      return (_next++)->element;
    }

  private:
    const Cell* _next;
    const Cell* _end;
  };

private:
  static bool equal(const T& a, const T& b) { return HashDetail::keysEqual<Hash1>(a, b); }
  static void setMultiplicity(Cell* c, unsigned m) { c->_info = (c->_info & 3u) | ((m & MULTIPLICITY_MASK) << 2); }

  // The cell where an insertion of the element goes.
  Cell* locateForInsert(const T& element)
  {
    unsigned cap = static_cast<unsigned>(_capacity);
    unsigned pos = Hash1::hash(element) % cap;
    Cell* c = &_cells[pos];
    if ((c->multiplicity() == 0 && !c->collision()) || (!c->neverUsed() && equal(c->element, element))) {
      return c;
    }
    bool hadCollision = c->collision();
    c->_info |= COLLISION_BIT;
    unsigned step = HashDetail::probeStep<Hash2>(element, cap);
    if (!hadCollision) {
      // nothing with this home lies further on: take the first free cell
      do {
        pos = (pos + step) % cap;
        c = &_cells[pos];
      } while (c->multiplicity() != 0);
      return c;
    }
    Cell* firstRemoved = nullptr;
    for (;;) {
      pos = (pos + step) % cap;
      c = &_cells[pos];
      if (c->neverUsed()) {
        return firstRemoved ? firstRemoved : c;
      }
      if (equal(c->element, element)) {
        return c;
      }
      if (!firstRemoved && c->multiplicity() == 0) {
        firstRemoved = c;
      }
    }
  }

  unsigned addTo(Cell* c, const T& element, unsigned count)
  {
    unsigned m = c->multiplicity();
    if (m > 0) {
      setMultiplicity(c, m + count);
      _extraCount += count;
      return c->multiplicity();
    }
    if (c->deleted()) {
      _deletedCount--;
    }
    c->element = element;
    c->_info &= COLLISION_BIT;
    setMultiplicity(c, count);
    _size++;
    _extraCount += static_cast<int>(count) - 1;
    return c->multiplicity();
  }

  // The cell holding the element (possibly removed), or null.
  Cell* lookup(const T& element) const
  {
    unsigned cap = static_cast<unsigned>(_capacity);
    unsigned pos = Hash1::hash(element) % cap;
    Cell* c = &_cells[pos];
    if (c->neverUsed()) {
      return nullptr;
    }
    if (equal(c->element, element)) {
      return c;
    }
    if (!c->collision()) {
      return nullptr;
    }
    unsigned step = HashDetail::probeStep<Hash2>(element, cap);
    for (;;) {
      pos = (pos + step) % cap;
      c = &_cells[pos];
      if (c->neverUsed()) {
        return nullptr;
      }
      if (equal(c->element, element)) {
        return c;
      }
    }
  }

  // ---- table state
  int _size;            // distinct elements with a multiplicity above 0
  int _extraCount;      // sum of (multiplicity - 1) over those elements
  int _deletedCount;    // removed cells
  int _capacityIndex;   // index into the capacity tables
  int _capacity;        // DHMapTableCapacities[_capacityIndex]
  int _nextExpansionAt; // DHMapTableNextExpansions[_capacityIndex]
  Cell* _cells;         // the cell array
  Cell* _cellsEnd;      // one past the last cell
};

} // namespace Lib

#endif
