/*
 * DHMap: the program's workhorse hash map. Open addressing with double
 * hashing over prime-sized tables, no allocation per entry, and clearing in
 * constant time by generation timestamps.
 *
 * A key's home cell is hash1 mod capacity; on a clash it probes with step
 * hash2 mod capacity (1 when that is 0), which reaches every cell because
 * every capacity is prime. Iteration walks the cells in index order, so the
 * order in which keys come out follows from the hash functors, the capacity
 * table and the history of insertions: it is observable and must not change.
 *
 * The first hash defaults to the one the program uses for the key's kind
 * (FirstHashOf, Hash.hpp), the second to Hash. The capacity tables are
 * shared with DHSet and DHMultiset.
 */
#ifndef LIB_DHMAP_HPP
#define LIB_DHMAP_HPP

#include <new>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/EmptyStruct.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/SlotBlock.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Lib {

// Entry 0 is 0; entry i is the largest prime below 2^(i+2).
extern const unsigned DHMapTableCapacities[30];
// Entry i: the occupancy (live plus removed cells) at which a table of
// capacity entry i grows, the integer part of 0.7 times that capacity.
extern const unsigned DHMapTableNextExpansions[30];

namespace HashDetail {
// Keys are compared by the first functor's equality where it has one.
template <class H, typename K>
inline bool keysEqual(const K& a, const K& b)
{
  if constexpr (requires { H::equals(a, b); }) {
    return H::equals(a, b);
  } else {
    return a == b;
  }
}
// A first hash may take the table's capacity as a second argument.
template <class H, typename K>
inline unsigned firstHash(const K& key, unsigned capacity)
{
  if constexpr (!std::is_same_v<H, Hash> && requires { H::hash(key, capacity); }) {
    return H::hash(key, capacity);
  } else {
    return H::hash(key);
  }
}
// The double-hashing step of a key: its second hash modulo the capacity, 1
// in place of 0.
template <class H2, typename K>
inline unsigned probeStep(const K& key, unsigned capacity)
{
  unsigned step = H2::hash(key) % capacity;
  return step == 0 ? 1 : step;
}
// Destroys the cells in ascending order and frees them; a capacity of 0 is
// no block.
template <class Cell>
inline void releaseCells(Cell* cells, int capacity)
{
  if (capacity == 0) {
    return;
  }
  for (int i = 0; i < capacity; i++) {
    cells[i].~Cell();
  }
  Allocator::current->deallocateKnown(cells, sizeof(Cell) * capacity);
}
} // namespace HashDetail

class DHMapTester;

template <typename K, typename V, class Hash1 = FirstHashOf<K>, class Hash2 = Hash>
class DHMap {
public:
  USE_ALLOCATOR(DHMap)

  // One cell: the cell word, then the key, then the value. Every cell always
  // holds a constructed key and value, in use or not.
  class Entry {
  public:
    Entry() : _info(0), key(), value() {}

    // the cell held an entry of this generation that was removed
    bool deleted() const { return _info & DELETED_BIT; }
    // an insertion found this cell, as the key's home, holding another key
    bool collision() const { return _info & COLLISION_BIT; }
    // the generation in which the cell was last filled
    unsigned timestamp() const { return _info >> 2; }

  private:
    friend class DHMap;
    friend class DHMapTester;
    unsigned _info;

  public:
    K key;
    V value;
  };

  static constexpr unsigned DELETED_BIT = 1u;
  static constexpr unsigned COLLISION_BIT = 2u;
  static constexpr unsigned MAX_TIMESTAMP = (1u << 30) - 1;
  static constexpr int MAX_CAPACITY_INDEX = 29;

  // ---- construction: a new map already has its first table of 7 cells
  DHMap()
      : _timestamp(1), _size(0), _deletedCount(0), _capacityIndex(0), _capacity(0), _nextExpansionAt(0),
        _cells(nullptr), _cellsEnd(nullptr)
  {
    expand();
  }
  // A fresh map filled with the source's live entries in its cell order; it
  // may end up with another capacity and cell order than the source.
  DHMap(const DHMap& other) : DHMap() { insertAllFrom(other); }
  DHMap& operator=(const DHMap& other)
  {
    if (this != &other) {
      reset();
      insertAllFrom(other);
    }
    return *this;
  }
  // Moving keeps the table as it is, cell order included (a copy would
  // reinsert); the source is left empty with a fresh first table.
  DHMap(DHMap&& other)
      : _timestamp(other._timestamp), _size(other._size), _deletedCount(other._deletedCount),
        _capacityIndex(other._capacityIndex), _capacity(other._capacity), _nextExpansionAt(other._nextExpansionAt),
        _cells(other._cells), _cellsEnd(other._cellsEnd)
  {
    other.forgetTable();
    other.expand();
  }
  DHMap& operator=(DHMap&& other)
  {
    if (this != &other) {
      swap(other);
    }
    return *this;
  }
  void swap(DHMap& other)
  {
    std::swap(_timestamp, other._timestamp);
    std::swap(_size, other._size);
    std::swap(_deletedCount, other._deletedCount);
    std::swap(_capacityIndex, other._capacityIndex);
    std::swap(_capacity, other._capacity);
    std::swap(_nextExpansionAt, other._nextExpansionAt);
    std::swap(_cells, other._cells);
    std::swap(_cellsEnd, other._cellsEnd);
  }
  ~DHMap() { HashDetail::releaseCells(_cells, _capacity); }

  // ---- storing
  // Stores the entry if the key is absent; a present key keeps its value.
  bool insert(const K& key, const V& value)
  {
    Entry* e = claim(key);
    if (isLive(e)) {
      return false;
    }
    fill(e, key, value);
    return true;
  }
  // Stores the entry, replacing the value of a present key; true if new.
  bool set(const K& key, const V& value)
  {
    Entry* e = claim(key);
    if (isLive(e)) {
      e->value = value;
      return false;
    }
    fill(e, key, value);
    return true;
  }
  // The value stored under the key, storing `initial` first when absent.
  V& findOrInsert(const K& key, const V& initial)
  {
    Entry* e = claim(key);
    if (!isLive(e)) {
      fill(e, key, initial);
    }
    return e->value;
  }
  // As findOrInsert; tells whether the key was new.
  bool getValuePtr(const K& key, V*& value, const V& initial = V())
  {
    Entry* e = claim(key);
    bool fresh = !isLive(e);
    if (fresh) {
      fill(e, key, initial);
    }
    value = &e->value;
    return fresh;
  }

  // ---- looking up
  bool find(const K& key) const { return lookup(key) != nullptr; }
  bool find(const K& key, V& value) const
  {
    const Entry* e = lookup(key);
    if (!e) {
      return false;
    }
    value = e->value;
    return true;
  }
  // The cell of a present key, or null.
  Entry* findEntry(const K& key) { return lookup(key); }
  const Entry* findEntry(const K& key) const { return lookup(key); }
  // The value of a key that the caller knows to be present.
  V& get(const K& key)
  {
    Entry* e = lookup(key);
    if (!e) {
      throw Exception("Lib::DHMap::get: key not present");
    }
    return e->value;
  }
  const V& get(const K& key) const { return const_cast<DHMap*>(this)->get(key); }

  // ---- removing
  // The removed cell stays in probe sequences until the table grows or is
  // reset; only the same key comes back into it.
  bool remove(const K& key)
  {
    Entry* e = lookup(key);
    if (!e) {
      return false;
    }
    e->_info |= DELETED_BIT;
    _size--;
    _deletedCount++;
    return true;
  }
  // Empties the map in constant time, keeping its capacity.
  void reset()
  {
    unsigned old = _timestamp;
    _timestamp = (old + 1) & MAX_TIMESTAMP;
    _size = 0;
    _deletedCount = 0;
    if (_timestamp < old) {
      // the generation counter wrapped: stale cells must not look current
      _timestamp = 1;
      for (Entry* e = _cells; e != _cellsEnd; e++) {
        e->_info &= (DELETED_BIT | COLLISION_BIT);
      }
    }
  }

  // ---- reading the state
  int size() const { return _size; }
  bool isEmpty() const { return _size == 0; }
  int capacity() const { return _capacity; }

  // Grows the table to the next capacity; the insertions call it.
  void expand()
  {
    if (_capacityIndex >= MAX_CAPACITY_INDEX) {
      throw Exception("Lib::DHMap::expand: MaxCapacityIndex reached.");
    }
    int newCapacity = static_cast<int>(DHMapTableCapacities[_capacityIndex + 1]);
    Entry* newCells = SlotBlock<Entry>::make(newCapacity);

    Entry* oldCells = _cells;
    int oldCapacity = _capacity;
    unsigned oldTimestamp = _timestamp;

    _timestamp = 1;
    _size = 0;
    _deletedCount = 0;
    _capacityIndex++;
    _capacity = newCapacity;
    _nextExpansionAt = static_cast<int>(DHMapTableNextExpansions[_capacityIndex]);
    _cells = newCells;
    _cellsEnd = newCells + newCapacity;

    for (int i = 0; i < oldCapacity; i++) {
      Entry& old = oldCells[i];
      if (old.timestamp() == oldTimestamp && !old.deleted()) {
        Entry* e = locate(old.key);
        e->_info = live();
        e->key = std::move(old.key);
        e->value = std::move(old.value);
        _size++;
      }
    }
    HashDetail::releaseCells(oldCells, oldCapacity);
  }

  // ---- iteration, in ascending cell index
  // Walks the live cells of the generation current when it was made.
  class CellWalker {
  public:
    explicit CellWalker(const DHMap& map) : _next(map._cells), _end(map._cellsEnd), _timestamp(map._timestamp) {}
    bool hasNext()
    {
      while (_next != _end && (_next->timestamp() != _timestamp || _next->deleted())) {
        _next++;
      }
      return _next != _end;
    }
    Entry* nextEntry()
    {
      hasNext();
      return _next++;
    }

  private:
    Entry* _next;
    Entry* _end;
    unsigned _timestamp;
  };

  // Yields the values; nextKey and next(key, value) give the keys too.
  class Iterator {
  public:
    explicit Iterator(const DHMap& map) : _walker(map) {}
    bool hasNext() { return _walker.hasNext(); }
    V next() { return _walker.nextEntry()->value; }
    V& nextRef() { return _walker.nextEntry()->value; }
    K nextKey() { return _walker.nextEntry()->key; }
    void next(K& key, V& value)
    {
      Entry* e = _walker.nextEntry();
      key = e->key;
      value = e->value;
    }

  private:
    CellWalker _walker;
  };

  class DomainIterator {
  public:
    explicit DomainIterator(const DHMap& map) : _walker(map) {}
    bool hasNext() { return _walker.hasNext(); }
    K next() { return _walker.nextEntry()->key; }

  private:
    CellWalker _walker;
  };

  class RangeIterator {
  public:
    explicit RangeIterator(const DHMap& map) : _walker(map) {}
    bool hasNext() { return _walker.hasNext(); }
    V next() { return _walker.nextEntry()->value; }

  private:
    CellWalker _walker;
  };

  class ItemIterator {
  public:
    explicit ItemIterator(const DHMap& map) : _walker(map) {}
    bool hasNext() { return _walker.hasNext(); }
    std::pair<K, V> next()
    {
      Entry* e = _walker.nextEntry();
      return std::pair<K, V>(e->key, e->value);
    }

  private:
    CellWalker _walker;
  };

  // Handles over the same walks.
  class DomainIteratorCore : public IteratorCore<K> {
  public:
    explicit DomainIteratorCore(const DHMap& map) : _it(map) {}
    bool hasNext() override { return _it.hasNext(); }
    K next() override { return _it.next(); }

  private:
    DomainIterator _it;
  };
  class RangeIteratorCore : public IteratorCore<V> {
  public:
    explicit RangeIteratorCore(const DHMap& map) : _it(map) {}
    bool hasNext() override { return _it.hasNext(); }
    V next() override { return _it.next(); }

  private:
    RangeIterator _it;
  };
  class ItemIteratorCore : public IteratorCore<std::pair<K, V>> {
  public:
    explicit ItemIteratorCore(const DHMap& map) : _it(map) {}
    bool hasNext() override { return _it.hasNext(); }
    std::pair<K, V> next() override { return _it.next(); }

  private:
    ItemIterator _it;
  };

  VirtualIterator<K> domain() const { return VirtualIterator<K>(new DomainIteratorCore(*this)); }
  VirtualIterator<V> range() const { return VirtualIterator<V>(new RangeIteratorCore(*this)); }
  VirtualIterator<std::pair<K, V>> items() const
  {
    return VirtualIterator<std::pair<K, V>>(new ItemIteratorCore(*this));
  }

private:
  friend class DHMapTester;

  void forgetTable()
  {
    _timestamp = 1;
    _size = _deletedCount = _capacityIndex = _capacity = _nextExpansionAt = 0;
    _cells = _cellsEnd = nullptr;
  }

  unsigned live() const { return _timestamp << 2; }
  bool isLive(const Entry* e) const { return e->timestamp() == _timestamp && !e->deleted(); }

  void insertAllFrom(const DHMap& other)
  {
    for (Entry* e = other._cells; e != other._cellsEnd; e++) {
      if (other.isLive(e)) {
        insert(e->key, e->value);
      }
    }
  }

  // The growth test, then the cell for an insertion of the key: the live
  // cell holding it, or the cell it is to fill.
  Entry* claim(const K& key)
  {
    if (_size + _deletedCount >= _nextExpansionAt) {
      expand();
    }
    return locate(key);
  }

  // Probes for the key as an insertion does, marking the home cell when it
  // holds another key of this generation. Returns the cell holding the key
  // (live or removed) or the first cell of another generation.
  Entry* locate(const K& key)
  {
    unsigned cap = static_cast<unsigned>(_capacity);
    unsigned pos = HashDetail::firstHash<Hash1>(key, cap) % cap;
    Entry* e = &_cells[pos];
    if (e->timestamp() != _timestamp || HashDetail::keysEqual<Hash1>(e->key, key)) {
      return e;
    }
    e->_info |= COLLISION_BIT;
    unsigned step = HashDetail::probeStep<Hash2>(key, cap);
    for (;;) {
      pos = (pos + step) % cap;
      e = &_cells[pos];
      if (e->timestamp() != _timestamp || HashDetail::keysEqual<Hash1>(e->key, key)) {
        return e;
      }
    }
  }

  // Stores the entry in a cell that locate() gave and that holds no live
  // entry. A removed cell of this generation keeps its collision mark: keys
  // probing past it depend on that mark to be found.
  void fill(Entry* e, const K& key, const V& value)
  {
    unsigned info = live();
    if (e->timestamp() == _timestamp) {
      // a removed entry of this generation comes back into its old cell
      _deletedCount--;
      info |= (e->_info & COLLISION_BIT);
    }
    e->_info = info;
    e->key = key;
    e->value = value;
    _size++;
  }

  Entry* lookup(const K& key) const
  {
    unsigned cap = static_cast<unsigned>(_capacity);
    unsigned pos = HashDetail::firstHash<Hash1>(key, cap) % cap;
    Entry* e = &_cells[pos];
    if (e->timestamp() != _timestamp) {
      return nullptr;
    }
    if (HashDetail::keysEqual<Hash1>(e->key, key)) {
      return e->deleted() ? nullptr : e;
    }
    if (!e->collision()) {
      return nullptr;
    }
    unsigned step = HashDetail::probeStep<Hash2>(key, cap);
    for (;;) {
      pos = (pos + step) % cap;
      e = &_cells[pos];
      if (e->timestamp() != _timestamp) {
        return nullptr;
      }
      if (HashDetail::keysEqual<Hash1>(e->key, key)) {
        return e->deleted() ? nullptr : e;
      }
    }
  }

  // ---- table state
  unsigned _timestamp;   // current generation, 1 .. 2^30 - 1
  int _size;             // live entries
  int _deletedCount;     // removed cells of the current generation
  int _capacityIndex;    // index into the capacity tables
  int _capacity;         // DHMapTableCapacities[_capacityIndex]
  int _nextExpansionAt;  // DHMapTableNextExpansions[_capacityIndex]
  Entry* _cells;         // the cell array
  Entry* _cellsEnd;      // one past the last cell
};

} // namespace Lib

#endif
