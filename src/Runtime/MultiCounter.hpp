/*
 * MultiCounter: counters indexed by a non-negative number, growing on
 * demand, so that every counter reads 0 until it is incremented.
 *
 * Counters below DENSE_LIMIT live in an array; the others in a hash map,
 * so that a short-lived counter touching one large number (a variable of a
 * big input, say) costs what it touches, not the number.
 */
#ifndef LIB_MULTICOUNTER_HPP
#define LIB_MULTICOUNTER_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"

namespace Lib {

class MultiCounter {
public:
  USE_ALLOCATOR(MultiCounter)

  static constexpr int DENSE_LIMIT = 1024;

  MultiCounter() : _capacity(0), _counters(nullptr), _far(nullptr) {}
  MultiCounter(const MultiCounter&) = delete;
  MultiCounter& operator=(const MultiCounter&) = delete;
  ~MultiCounter();

  int get(int index)
  {
    if (index < _capacity) {
      return _counters[index];
    }
    if (index < DENSE_LIMIT) {
      expandToFit(index);
      return _counters[index];
    }
    int value = 0;
    if (_far) {
      _far->find(index, value);
    }
    return value;
  }
  // Returns the new count.
  int increment(int index) { return ++slot(index); }
  // Returns the new count.
  int decrement(int index) { return --slot(index); }
  // Capacity max(2 * capacity, index + 1), at most DENSE_LIMIT, new
  // counters 0.
  void expandToFit(int index);
  // the number of counters in the array
  int capacity() const { return _capacity; }

private:
  int& slot(int index)
  {
    if (index >= _capacity) {
      if (index >= DENSE_LIMIT) {
        return farSlot(index);
      }
      expandToFit(index);
    }
    return _counters[index];
  }
  int& farSlot(int index);

  int _capacity;  // number of counters in the array
  int* _counters; // _capacity counters
  DHMap<int, int>* _far; // counters from DENSE_LIMIT on, made on first use
};

} // namespace Lib

#endif
