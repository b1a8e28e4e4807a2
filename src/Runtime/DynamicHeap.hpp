/*
 * DynamicHeap: a binary heap of small integer elements that knows where
 * each element sits, so that an element can be found and moved after its
 * priority changed.
 *
 * The heap array is addressed from 1; a position map (an ArrayMap by
 * default) records the heap index of every element in the heap. The
 * comparator is an object, so it may carry context (the congruence closure
 * compares constants by its own tables): compare(a, b) == LESS puts a
 * before b. The root is always an element that nothing precedes.
 */
#ifndef LIB_DYNAMICHEAP_HPP
#define LIB_DYNAMICHEAP_HPP

#include <cstddef>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/ArrayMap.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/DArray.hpp"

namespace Lib {

template <typename T, class C, class M = ArrayMap<unsigned>, typename I = unsigned>
class DynamicHeap {
public:
  USE_ALLOCATOR(DynamicHeap)

  explicit DynamicHeap(C comp = C()) : _heap(1), _comp(std::move(comp)) {}

  // ---- adding and removing
  // Places x last and moves it up; x must not be in the heap already.
  void insert(T x)
  {
    size_t key = static_cast<size_t>(x);
    if (key >= _positions.size()) {
      _positions.expand(key + 1);
    }
    I k = static_cast<I>(_heap.size());
    _heap.expand(_heap.size() + 1);
    _heap[k] = x;
    _positions.set(key, k);
    siftUp(k);
  }
  // Removes and returns the root; the heap must not be empty.
  T popMin()
  {
    T result = _heap[1];
    _positions.remove(static_cast<size_t>(result));
    I last = static_cast<I>(size());
    if (last > 1) {
      place(1, _heap[last]);
    }
    _heap.expand(last);
    if (last > 2) {
      siftDown(1);
    }
    return result;
  }
  // Restores the heap after x's priority changed either way.
  void update(T x)
  {
    I k = _positions.get(static_cast<size_t>(x));
    siftUp(k);
    siftDown(_positions.get(static_cast<size_t>(x)));
  }
  void reset()
  {
    _heap.expand(1);
    _positions.reset();
  }

  // ---- reading the state
  const T& top() const { return _heap[1]; }
  bool isEmpty() const { return size() == 0; }
  size_t size() const { return _heap.size() - 1; }
  bool contains(T x) const
  {
    size_t key = static_cast<size_t>(x);
    return key < _positions.size() && _positions.find(key);
  }
  C& comparator() { return _comp; }

private:
  bool before(const T& a, const T& b) { return _comp.compare(a, b) == LESS; }

  void place(I k, T x)
  {
    _heap[k] = x;
    _positions.set(static_cast<size_t>(x), k);
  }
  void siftUp(I k)
  {
    T x = _heap[k];
    while (k > 1 && before(x, _heap[k / 2])) {
      place(k, _heap[k / 2]);
      k /= 2;
    }
    place(k, x);
  }
  // Towards the child that the comparator puts first; the right one when
  // it does not order them.
  void siftDown(I k)
  {
    T x = _heap[k];
    I n = static_cast<I>(size());
    for (;;) {
      I child = 2 * k;
      if (child > n) {
        break;
      }
      if (child + 1 <= n && !before(_heap[child], _heap[child + 1])) {
        child++;
      }
      if (!before(_heap[child], x)) {
        break;
      }
      place(k, _heap[child]);
      k = child;
    }
    place(k, x);
  }

  DArray<T> _heap; // slot 0 unused; the heap is _heap[1 .. size]
  M _positions;    // element -> its index in _heap, for elements in the heap
  C _comp;
};

} // namespace Lib

#endif
