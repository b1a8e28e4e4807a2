/*
 * Array and ZIArray: arrays indexed by symbol or variable numbers that grow
 * on access, so any index is valid. An access past the capacity grows the
 * block to twice the capacity, or just past the index when that is not
 * enough. ZIArray clears every new slot to zero bytes, for arrays of
 * numbers, pointers and plain structs.
 */
#ifndef LIB_ARRAY_HPP
#define LIB_ARRAY_HPP

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

#include "Runtime/Allocator.hpp"
#include "Runtime/SlotBlock.hpp"

namespace Lib {

template <typename C>
class Array {
  static_assert(alignof(C) <= Allocator::GRANULARITY, "the allocator's blocks are 8-byte aligned");

public:
  USE_ALLOCATOR(Array)

  // n value-initialised slots; 0 takes no block.
  explicit Array(size_t n = 0) : _capacity(n), _array(n ? SlotBlock<C>::make(n) : nullptr) {}
  Array(const Array&) = delete;
  Array& operator=(const Array&) = delete;
  virtual ~Array() { SlotBlock<C>::free(_array, _capacity); }

  // Grows the block first when i is past the capacity.
  C& operator[](size_t i)
  {
    if (i >= _capacity) {
      expandToFit(i);
    }
    return _array[i];
  }
  // Reading without growing: i must be below the capacity.
  const C& get(size_t i) const { return _array[i]; }
  size_t capacity() const { return _capacity; }

  // Makes i a valid index: capacity 2 * capacity, or i + 1 when that is not
  // past i. The elements are carried over, the new slots value-initialised
  // and then handed to fillInterval.
  void expandToFit(size_t i)
  {
    size_t oldCapacity = _capacity;
    size_t newCapacity = 2 * oldCapacity > i ? 2 * oldCapacity : i + 1;
    C* fresh = SlotBlock<C>::make(newCapacity);
    for (size_t k = oldCapacity; k > 0; k--) {
      fresh[k - 1] = _array[k - 1];
    }
    SlotBlock<C>::free(_array, oldCapacity);
    _array = fresh;
    _capacity = newCapacity;
    fillInterval(oldCapacity, newCapacity);
  }

protected:
  // Hook for the slots from <= i < to that a growth has added.
  virtual void fillInterval(size_t from, size_t to)
  {
    (void)from;
    (void)to;
  }

  size_t _capacity; // slots allocated
  C* _array;        // first slot, null while the capacity is 0
};

// An Array whose slots, at construction and after every growth, hold zero
// bytes.
template <typename C>
class ZIArray : public Array<C> {
  static_assert(std::is_trivially_copyable_v<C>, "zero bytes must be a valid element");

public:
  USE_ALLOCATOR(ZIArray)

  explicit ZIArray(size_t n = 0) : Array<C>(n) { fillInterval(0, n); }

protected:
  void fillInterval(size_t from, size_t to) override
  {
    if (from < to) {
      std::memset(static_cast<void*>(this->_array + from), 0, (to - from) * sizeof(C));
    }
  }
};

} // namespace Lib

#endif
