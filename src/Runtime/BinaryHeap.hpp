/*
 * BinaryHeap: a priority queue over an array, least element (by the
 * comparator's static `compare`) at the root.
 *
 * The array is addressed from 1 (children of k at 2k and 2k + 1). It grows
 * by doubling from 4 slots and never shrinks while the heap lives. Of two
 * children equally eligible the right one is taken, which fixes the order
 * in which equal elements leave.
 */
#ifndef LIB_BINARYHEAP_HPP
#define LIB_BINARYHEAP_HPP

#include <new>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/Comparison.hpp"

namespace Lib {

template <typename T, class C>
class BinaryHeap {
  static_assert(alignof(T) <= Allocator::GRANULARITY, "the allocator's blocks are 8-byte aligned");

public:
  USE_ALLOCATOR(BinaryHeap)

  BinaryHeap() : _size(0), _capacity(0), _data(nullptr), _data1(nullptr) {}
  BinaryHeap(const BinaryHeap&) = delete;
  BinaryHeap& operator=(const BinaryHeap&) = delete;
  ~BinaryHeap()
  {
    reset();
    if (_data) {
      Allocator::current->deallocateKnown(_data, _capacity * sizeof(T));
    }
  }

  // ---- adding and removing
  void insert(T x)
  {
    if (_size == _capacity) {
      grow();
    }
    _size++;
    ::new (_data1 + _size) T(std::move(x));
    siftUp(_size);
  }
  // Removes and returns the least element; the heap must not be empty.
  T pop()
  {
    T result(std::move(_data1[1]));
    if (_size > 1) {
      _data1[1] = std::move(_data1[_size]);
    }
    _data1[_size].~T();
    _size--;
    if (_size > 1) {
      siftDown(1);
    }
    return result;
  }
  // Empties the heap, keeping its storage.
  void reset()
  {
    for (unsigned i = _size; i > 0; i--) {
      _data1[i].~T();
    }
    _size = 0;
  }

  // ---- reading the state
  T& top() { return _data1[1]; }
  const T& top() const { return _data1[1]; }
  bool isEmpty() const { return _size == 0; }
  unsigned size() const { return _size; }
  unsigned capacity() const { return _capacity; }

private:
  static bool less(const T& a, const T& b) { return C::compare(a, b) == LESS; }

  void grow()
  {
    unsigned newCapacity = _capacity ? 2 * _capacity : 4;
    T* fresh = static_cast<T*>(Allocator::current->allocateKnown(newCapacity * sizeof(T)));
    for (unsigned i = 0; i < _size; i++) {
      ::new (fresh + i) T(std::move(_data[i]));
      _data[i].~T();
    }
    if (_data) {
      Allocator::current->deallocateKnown(_data, _capacity * sizeof(T));
    }
    _data = fresh;
    _data1 = fresh - 1;
    _capacity = newCapacity;
  }

  // Moves the element at k up while it is strictly less than its parent.
  void siftUp(unsigned k)
  {
    while (k > 1 && less(_data1[k], _data1[k / 2])) {
      std::swap(_data1[k], _data1[k / 2]);
      k /= 2;
    }
  }
  // Moves the element at k down towards the strictly lesser child; between
  // two candidates the left only when it is strictly less than the right.
  void siftDown(unsigned k)
  {
    for (;;) {
      unsigned left = 2 * k;
      if (left > _size) {
        return;
      }
      unsigned right = left + 1;
      bool leftLess = less(_data1[left], _data1[k]);
      bool rightLess = right <= _size && less(_data1[right], _data1[k]);
      unsigned child;
      if (leftLess && (!rightLess || less(_data1[left], _data1[right]))) {
        child = left;
      } else if (rightLess) {
        child = right;
      } else {
        return;
      }
      std::swap(_data1[k], _data1[child]);
      k = child;
    }
  }

  unsigned _size;     // elements, at data1[1 .. size]
  unsigned _capacity; // slots of the block
  T* _data;           // the block, null before the first insertion
  T* _data1;          // data - 1, so that the root is data1[1]
};

} // namespace Lib

#endif
