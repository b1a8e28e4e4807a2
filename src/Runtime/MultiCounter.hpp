/*
 * MultiCounter: counters indexed by a non-negative number, growing on
 * demand, so that every counter reads 0 until it is incremented.
 */
#ifndef LIB_MULTICOUNTER_HPP
#define LIB_MULTICOUNTER_HPP

#include "Runtime/Allocator.hpp"

namespace Lib {

class MultiCounter {
public:
  USE_ALLOCATOR(MultiCounter)

  MultiCounter() : _capacity(0), _counters(nullptr) {}
  MultiCounter(const MultiCounter&) = delete;
  MultiCounter& operator=(const MultiCounter&) = delete;
  ~MultiCounter();

  int get(int index)
  {
    if (index >= _capacity) {
      expandToFit(index);
    }
    return _counters[index];
  }
  // Returns the new count.
  int increment(int index)
  {
    if (index >= _capacity) {
      expandToFit(index);
    }
    return ++_counters[index];
  }
  // Returns the new count.
  int decrement(int index)
  {
    if (index >= _capacity) {
      expandToFit(index);
    }
    return --_counters[index];
  }
  // Capacity max(2 * capacity, index + 1), new counters 0.
  void expandToFit(int index);
  int capacity() const { return _capacity; }

private:
  int _capacity;  // number of counters
  int* _counters; // _capacity counters
};

} // namespace Lib

#endif
