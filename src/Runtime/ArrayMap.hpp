/*
 * ArrayMap and ArraySet: maps and sets over small integer keys, backed by
 * an array and emptied in constant time.
 *
 * Each cell carries a timestamp; key i is present exactly when cell i's
 * timestamp equals the map's. reset() only advances the map's timestamp,
 * so the cells are walked only when that counter wraps, after 2^32 - 1
 * resets. Keys must be below the size given to ensure(); nothing checks.
 */
#ifndef LIB_ARRAYMAP_HPP
#define LIB_ARRAYMAP_HPP

#include <cstddef>

#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/EmptyStruct.hpp"

namespace Lib {

template <typename T>
struct ArrayMapEntry {
  ArrayMapEntry() : value(), timestamp(0) {}

  T value;
  unsigned timestamp; // the map's timestamp while the key is present
};

template <typename T>
class ArrayMap : public DArray<ArrayMapEntry<T>> {
  using Base = DArray<ArrayMapEntry<T>>;

public:
  USE_ALLOCATOR(ArrayMap)

  // ---- construction
  // Room for keys 0 to initialCapacity - 1, none present.
  explicit ArrayMap(size_t initialCapacity = 0) : Base(initialCapacity), _timestamp(1) {}

  // Keys 0 to n - 1 become usable; a replaced array forgets every key.
  void ensure(size_t n) { Base::ensure(n); }
  // Forgets every key.
  void reset()
  {
    unsigned old = _timestamp++;
    if (old == ~0u) {
      ArrayMapEntry<T>* cells = Base::array();
      for (size_t i = 0; i < Base::capacity(); i++) {
        cells[i].timestamp = 0;
      }
      _timestamp = 1;
    }
  }

  // ---- keys and values
  void set(size_t key, const T& value)
  {
    ArrayMapEntry<T>& e = (*this)[key];
    e.value = value;
    e.timestamp = _timestamp;
  }
  bool find(size_t key) const { return (*this)[key].timestamp == _timestamp; }
  bool find(size_t key, T& value) const
  {
    const ArrayMapEntry<T>& e = (*this)[key];
    if (e.timestamp != _timestamp) {
      return false;
    }
    value = e.value;
    return true;
  }
  // The value of a present key.
  T& get(size_t key) { return (*this)[key].value; }
  const T& get(size_t key) const { return (*this)[key].value; }
  // The value of key, stored as initial first when the key is absent.
  T& findOrInsert(size_t key, const T& initial)
  {
    if (!find(key)) {
      set(key, initial);
    }
    return get(key);
  }
  void remove(size_t key) { (*this)[key].timestamp = 0; }

  unsigned timestamp() const { return _timestamp; }

protected:
  unsigned _timestamp; // never 0, so that a cleared cell is never present
};

// Membership alone over the same cells.
class ArraySet : public ArrayMap<EmptyStruct> {
public:
  USE_ALLOCATOR(ArraySet)

  explicit ArraySet(size_t initialCapacity = 0) : ArrayMap<EmptyStruct>(initialCapacity) {}

  void insert(size_t key) { (*this)[key].timestamp = _timestamp; }
  bool contains(size_t key) const { return find(key); }
};

} // namespace Lib

#endif
