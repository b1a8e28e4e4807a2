/*
 * Sort: the in-place sorts of the program.
 *
 * DArray::sortGen and Lib::sort share one iterative quicksort whose pivot
 * position is drawn from Lib::Random for every interval. It is not stable:
 * the order of elements that compare EQUAL depends on the random source,
 * and every sort of two or more elements advances that source. Pending
 * intervals wait on one process-wide array per instantiation, so a sort
 * allocates nothing once that array is large enough.
 *
 * Lib::Sort is the older collect-then-sort object with a middle pivot and
 * no randomness; normalisation depends on the exact order it leaves equal
 * elements in, so its steps must stay as they are.
 *
 * A comparator is called as `comp.compare(a, b)`, so both comparators with
 * a static compare and comparator objects with context work.
 */
#ifndef LIB_SORT_HPP
#define LIB_SORT_HPP

#include <cstddef>
#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Random.hpp"

namespace Lib {

namespace SortDetail {

// The quicksort over elems[0 .. n-1]. Reversed reads every comparison with
// LESS and GREATER exchanged, which sorts greatest first.
template <bool Reversed, class Comparator, typename T>
void quicksort(T* elems, size_t n, Comparator& comp)
{
  if (n < 2) {
    return;
  }
  // Pending intervals as (from, to) pairs. Pending intervals are disjoint,
  // hold at least two elements each and are separated by pivots, so n - 1
  // slots always suffice. The call's own: the comparator may sort too.
  DArray<size_t> pending(n - 1);
  size_t pendingTop = 0;

  auto cmp = [&comp](const T& a, const T& b) -> Comparison {
    Comparison c = comp.compare(a, b);
    return Reversed ? reverse(c) : c;
  };

  size_t from = 0;
  size_t to = n - 1;
  for (;;) {
    size_t m = from + static_cast<size_t>(Random::getInteger(static_cast<int>(to - from + 1)));
    T mid = elems[m];
    size_t l = from;
    size_t r = to;
    // Left of the pivot: everything greater moves to the right part.
    while (l < m) {
      if (cmp(elems[l], mid) != GREATER) {
        l++;
      } else if (r == m) {
        elems[m] = std::move(elems[l]);
        elems[l] = std::move(elems[m - 1]);
        elems[m - 1] = mid;
        m--;
        r--;
      } else {
        std::swap(elems[l], elems[r]);
        r--;
      }
    }
    // Right of the pivot: everything not greater moves in front of it.
    while (m < r) {
      if (cmp(mid, elems[m + 1]) == LESS) {
        std::swap(elems[r], elems[m + 1]);
        r--;
      } else {
        elems[m] = std::move(elems[m + 1]);
        elems[m + 1] = mid;
        m++;
      }
    }

    if (m + 1 < to) {
      pending[pendingTop++] = m + 1;
      pending[pendingTop++] = to;
    }
    if (m != 0) {
      to = m - 1;
      if (from < to) {
        continue;
      }
    }
    if (pendingTop == 0) {
      return;
    }
    to = pending[--pendingTop];
    from = pending[--pendingTop];
  }
}

} // namespace SortDetail

// Sorts [first, afterLast) into the comparator's ascending order.
template <class Comparator = DefaultComparator, typename T>
void sort(T* first, T* afterLast, Comparator comp = Comparator())
{
  if (afterLast <= first) {
    return;
  }
  SortDetail::quicksort<false>(first, static_cast<size_t>(afterLast - first), comp);
}

template <typename C>
template <bool Reversed, class Comparator>
void DArray<C>::sortGen(Comparator comp)
{
  SortDetail::quicksort<Reversed>(_array, _size, comp);
}

// Collects up to a fixed number of elements, then sorts them in place.
template <typename T, class Comparator>
class Sort {
public:
  USE_ALLOCATOR(Sort)

  // Room for n elements; the comparator is held by reference.
  Sort(size_t n, Comparator& comp) : _items(nullptr), _length(n), _size(0), _comp(comp)
  {
    if (n) {
      _items = static_cast<T*>(Allocator::current->allocateKnown(n * sizeof(T)));
      for (size_t i = 0; i < n; i++) {
        ::new (_items + i) T();
      }
    }
  }
  Sort(const Sort&) = delete;
  Sort& operator=(const Sort&) = delete;
  ~Sort()
  {
    if (_items) {
      for (size_t i = _length; i > 0; i--) {
        _items[i - 1].~T();
      }
      Allocator::current->deallocateKnown(_items, _length * sizeof(T));
    }
  }

  // Stores x after the elements added so far; at most n of them.
  void add(const T& x) { _items[_size++] = x; }
  void sort()
  {
    if (_size > 1) {
      sort(0, static_cast<long>(_size) - 1);
    }
  }
  T& operator[](size_t i) { return _items[i]; }
  const T& operator[](size_t i) const { return _items[i]; }
  size_t size() const { return _size; }
  size_t length() const { return _length; }

private:
  // Sorts items[p .. r], both ends included. The pivot's slot is a hole
  // that moves as elements are placed on either side of it.
  void sort(long p, long r)
  {
    while (p < r) {
      long m = (p + r) / 2;
      T pivot = _items[m];
      long l = p;
      long j = r;
      while (l < m) {
        T x = _items[l];
        if (_comp.compare(pivot, x) == LESS) {
          if (j <= m) {
            _items[m] = x;
            _items[l] = _items[m - 1];
            m--;
            j--;
          } else {
            _items[l] = _items[j];
            _items[j] = x;
            j--;
          }
        } else {
          l++;
        }
      }
      while (m < j) {
        T y = _items[j];
        if (_comp.compare(y, pivot) == LESS) {
          _items[m] = y;
          _items[j] = _items[m + 1];
          m++;
        } else {
          j--;
        }
      }
      _items[m] = pivot;
      sort(p, m - 1);
      p = m + 1;
    }
  }

  T* _items;          // _length constructed slots
  size_t _length;     // slots
  size_t _size;       // elements added
  Comparator& _comp;
};

} // namespace Lib

#endif
