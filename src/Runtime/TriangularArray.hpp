/*
 * TriangularArray: the cells (x, y) with x >= y of a side x side square in
 * one zero-filled block, row by row: row y starts at y * (2s - y + 1) / 2.
 * Setting a larger side replaces the block without keeping its contents;
 * the block never shrinks.
 */
#ifndef LIB_TRIANGULARARRAY_HPP
#define LIB_TRIANGULARARRAY_HPP

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "Runtime/Allocator.hpp"

namespace Lib {

template <typename C>
class TriangularArray {
  static_assert(std::is_trivially_copyable_v<C>, "cells are zero-filled bytes");
  static_assert(alignof(C) <= Allocator::GRANULARITY, "the allocator's blocks are 8-byte aligned");

public:
  USE_ALLOCATOR(TriangularArray)

  explicit TriangularArray(size_t side) : _twoSideMinusOne(2 * side - 1), _capacity(cells(side))
  {
    _array = makeBlock(_capacity);
  }
  TriangularArray(const TriangularArray&) = delete;
  TriangularArray& operator=(const TriangularArray&) = delete;
  ~TriangularArray() { freeBlock(); }

  // Side s; a new zeroed block of max(2 * capacity, s(s+1)/2) cells when the
  // present one is too small, the old contents dropped.
  void resize(size_t side)
  {
    _twoSideMinusOne = 2 * side - 1;
    size_t needed = cells(side);
    if (_capacity < needed) {
      size_t newCapacity = 2 * _capacity > needed ? 2 * _capacity : needed;
      freeBlock();
      _array = makeBlock(newCapacity);
      _capacity = newCapacity;
    }
  }

  // Cell (x, y); requires x >= y.
  C& get(size_t x, size_t y) { return _array[index(x, y)]; }
  const C& get(size_t x, size_t y) const { return _array[index(x, y)]; }
  void set(size_t x, size_t y, const C& value) { _array[index(x, y)] = value; }
  size_t index(size_t x, size_t y) const { return x + y * (_twoSideMinusOne - y) / 2; }
  size_t capacity() const { return _capacity; }

private:
  static size_t cells(size_t side) { return side * (side + 1) / 2; }
  static C* makeBlock(size_t n)
  {
    if (!n) {
      return nullptr;
    }
    C* block = static_cast<C*>(Allocator::current->allocateKnown(n * sizeof(C)));
    std::memset(static_cast<void*>(block), 0, n * sizeof(C));
    return block;
  }
  void freeBlock()
  {
    if (_array) {
      Allocator::current->deallocateKnown(_array, _capacity * sizeof(C));
    }
  }

  size_t _twoSideMinusOne; // 2 * side - 1
  size_t _capacity;        // cells allocated
  C* _array;               // first cell, null while the capacity is 0
};

} // namespace Lib

#endif
