/*
 * DArray: an array whose size is set at run time, mostly used as a reusable
 * scratch buffer (many are function-level statics resized on each call).
 *
 * ensure() changes the size without keeping the contents when the block
 * must be replaced, and copies nothing; expand() keeps them. The block
 * grows to at least twice its capacity and never shrinks. No index is
 * checked.
 */
#ifndef LIB_DARRAY_HPP
#define LIB_DARRAY_HPP

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/SlotBlock.hpp"

namespace Lib {

template <typename C>
class DArray {
  static_assert(alignof(C) <= Allocator::GRANULARITY, "the allocator's blocks are 8-byte aligned");

public:
  USE_ALLOCATOR(DArray)

  // ---- construction
  // n value-initialised elements: zero for numbers and pointers.
  explicit DArray(size_t n = 0) : _size(n), _capacity(n), _array(n ? SlotBlock<C>::make(n) : nullptr) {}
  DArray(const DArray& other) : _size(other._size), _capacity(other._size), _array(nullptr)
  {
    if (_capacity) {
      _array = SlotBlock<C>::allocate(_capacity);
      for (size_t i = 0; i < _size; i++) {
        ::new (_array + i) C(other._array[i]);
      }
    }
  }
  DArray& operator=(const DArray& other)
  {
    if (this != &other) {
      DArray copy(other);
      swap(copy);
    }
    return *this;
  }
  DArray(DArray&& other) noexcept : _size(other._size), _capacity(other._capacity), _array(other._array)
  {
    other._size = other._capacity = 0;
    other._array = nullptr;
  }
  DArray& operator=(DArray&& other) noexcept
  {
    swap(other);
    return *this;
  }
  ~DArray() { SlotBlock<C>::free(_array, _capacity); }

  // ---- sizing
  // Size n. Within the capacity the slots keep what they held; otherwise a
  // fresh block of max(2 * capacity, n) value-initialised slots replaces the
  // old one, whose contents are dropped.
  void ensure(size_t n)
  {
    if (_capacity < n) {
      size_t newCapacity = 2 * _capacity > n ? 2 * _capacity : n;
      C* fresh = SlotBlock<C>::make(newCapacity);
      SlotBlock<C>::free(_array, _capacity);
      _array = fresh;
      _capacity = newCapacity;
    }
    _size = n;
  }
  // As ensure, but a replaced block hands its first size elements on.
  void expand(size_t n)
  {
    if (_capacity < n) {
      size_t newCapacity = 2 * _capacity > n ? 2 * _capacity : n;
      C* fresh = SlotBlock<C>::allocate(newCapacity);
      for (size_t i = 0; i < _size; i++) {
        ::new (fresh + i) C(std::move(_array[i]));
      }
      for (size_t i = _size; i < newCapacity; i++) {
        ::new (fresh + i) C();
      }
      SlotBlock<C>::free(_array, _capacity);
      _array = fresh;
      _capacity = newCapacity;
    }
    _size = n;
  }
  // Sets every element in use to x.
  void init(size_t n, const C& x)
  {
    ensure(n);
    for (size_t i = 0; i < n; i++) {
      _array[i] = x;
    }
  }
  void swap(DArray& other) noexcept
  {
    std::swap(_size, other._size);
    std::swap(_capacity, other._capacity);
    std::swap(_array, other._array);
  }

  // ---- access
  C& operator[](size_t i) { return _array[i]; }
  const C& operator[](size_t i) const { return _array[i]; }
  size_t size() const { return _size; }
  size_t capacity() const { return _capacity; }
  C* array() { return _array; }
  const C* array() const { return _array; }
  C* begin() { return _array; }
  C* end() { return _array + _size; }
  const C* begin() const { return _array; }
  const C* end() const { return _array + _size; }

  // ---- sorting
  // Sorts the elements in use in place, descending when Reversed. Defined
  // with the other sorts in Runtime/Sort.hpp, which callers include.
  template <bool Reversed, class Comparator>
  void sortGen(Comparator comp);

private:
  size_t _size;     // elements in use
  size_t _capacity; // slots allocated, all of them constructed
  C* _array;        // first slot, null while the capacity is 0
};

} // namespace Lib

#endif
