/*
 * PriorityPair: an item tagged with a single-precision priority, and the
 * comparator that orders such pairs by the priority alone (items with equal
 * priorities compare EQUAL, whatever the items are).
 */
#ifndef LIB_PRIORITYPAIR_HPP
#define LIB_PRIORITYPAIR_HPP

#include <utility>

#include "Runtime/Comparison.hpp"

namespace Lib {

template <typename I>
struct PriorityPair {
  PriorityPair() : priority(0), item() {}
  PriorityPair(float p, I i) : priority(p), item(std::move(i)) {}

  float priority;
  I item;
};

struct PriorityPairComparator {
  template <typename I>
  static Comparison compare(const PriorityPair<I>& a, const PriorityPair<I>& b)
  {
    return DefaultComparator::compare(a.priority, b.priority);
  }
};

} // namespace Lib

#endif
