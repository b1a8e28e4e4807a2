/*
 * Deque: a double-ended queue over a ring buffer, filled at the back.
 *
 * The elements run from front to back, wrapping from the end of the block
 * to its start. One slot always stays free, so that front == back means
 * empty: a deque of capacity c holds at most c - 1 elements, and a push
 * into a full one doubles the block and lays the elements out from its
 * start in order.
 */
#ifndef LIB_DEQUE_HPP
#define LIB_DEQUE_HPP

#include <cstddef>
#include <new>
#include <utility>

#include "Runtime/Allocator.hpp"

namespace Lib {

template <typename T>
class Deque {
  static_assert(alignof(T) <= Allocator::GRANULARITY, "the allocator's blocks are 8-byte aligned");

public:
  USE_ALLOCATOR(Deque)

  static constexpr size_t INITIAL_CAPACITY = 8;

  Deque() : Deque(INITIAL_CAPACITY) {}
  // Room for capacity - 1 elements before the first growth; capacity >= 2.
  explicit Deque(size_t capacity) : _capacity(capacity), _data(allocateSlots(capacity))
  {
    _front = _back = _data;
    _dataEnd = _data + _capacity;
  }
  Deque(const Deque&) = delete;
  Deque& operator=(const Deque&) = delete;
  ~Deque()
  {
    while (!isEmpty()) {
      popFront();
    }
    Allocator::current->deallocateKnown(_data, _capacity * sizeof(T));
  }

  // ---- adding and removing
  void pushBack(T x)
  {
    if (isFull()) {
      grow();
    }
    ::new (_back) T(std::move(x));
    _back++;
    if (_back == _dataEnd) {
      _back = _data;
    }
  }
  // Removes and returns the first element; the deque must not be empty.
  T popFront()
  {
    T result(std::move(*_front));
    _front->~T();
    _front++;
    if (_front == _dataEnd) {
      _front = _data;
    }
    return result;
  }

  // Removes and returns the last element; the deque must not be empty.
  T popBack()
  {
    if (_back == _data) {
      _back = _dataEnd;
    }
    _back--;
    T result(std::move(*_back));
    _back->~T();
    return result;
  }

  // ---- reading the state
  bool isEmpty() const { return _front == _back; }
  bool isNonEmpty() const { return _front != _back; }
  size_t size() const { return _back >= _front ? _back - _front : (_dataEnd - _front) + (_back - _data); }
  size_t capacity() const { return _capacity; }
  T& front() { return *_front; }

private:
  static T* allocateSlots(size_t n) { return static_cast<T*>(Allocator::current->allocateKnown(n * sizeof(T))); }

  bool isFull() const { return _back + 1 == _front || (_front == _data && _back + 1 == _dataEnd); }

  void grow()
  {
    size_t newCapacity = 2 * _capacity;
    T* fresh = allocateSlots(newCapacity);
    size_t count = 0;
    while (_front != _back) {
      ::new (fresh + count) T(std::move(*_front));
      _front->~T();
      count++;
      _front++;
      if (_front == _dataEnd) {
        _front = _data;
      }
    }
    Allocator::current->deallocateKnown(_data, _capacity * sizeof(T));
    _capacity = newCapacity;
    _data = _front = fresh;
    _back = fresh + count;
    _dataEnd = fresh + newCapacity;
  }

  size_t _capacity; // slots of the block
  T* _data;         // first slot
  T* _front;        // first element
  T* _back;         // one past the last element
  T* _dataEnd;      // one past the last slot
};

} // namespace Lib

#endif
