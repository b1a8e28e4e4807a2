/*
 * Exercises a heap of element numbers ordered by a priority table that lives outside it. Writing
 * to the table does not move anything in the heap, so update must follow for the changed element
 * before the heap is used again. Membership is checked along with the order.
 */
#include "Runtime/DynamicHeap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Runtime/Comparison.hpp"
#include "Runtime/Random.hpp"

using namespace Lib;

namespace {
// Orders element numbers by a priority table that the caller may change.
struct ByTable {
  // Points at the test's own vector, so a priority written there is seen by the next comparison.
  std::vector<int>* priority;
  Comparison compare(unsigned a, unsigned b) const
  {
    return DefaultComparator::compare((*priority)[a], (*priority)[b]);
  }
};
} // namespace

TEST(DynamicHeap, PopsByTheComparatorsContext)
{
  Random::setSeed(5);
  std::vector<int> priority;
  for (int i = 0; i < 200; i++) {
    priority.push_back(std::rand() % 1000);
  }
  DynamicHeap<unsigned, ByTable> h(ByTable{&priority});
  for (unsigned i = 0; i < 200; i++) {
    h.insert(199 - i); // element numbers beyond the position map grow it
  }
  EXPECT_EQ(h.size(), 200u);
  EXPECT_TRUE(h.contains(17));
  int last = -1;
  std::vector<bool> seen(200, false);
  while (!h.isEmpty()) {
    unsigned x = h.popMin();
    EXPECT_FALSE(h.contains(x));
    EXPECT_FALSE(seen[x]);
    seen[x] = true;
    // Equal priorities can occur among 200 draws from 1000 values, so the order is checked as
    // non-decreasing.
    EXPECT_LE(last, priority[x]);
    last = priority[x];
  }
  EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool b) { return b; }));
}

TEST(DynamicHeap, UpdateMovesAnElementAfterItsPriorityChanged)
{
  std::vector<int> priority = {50, 40, 30, 20, 10};
  DynamicHeap<unsigned, ByTable> h(ByTable{&priority});
  for (unsigned i = 0; i < 5; i++) {
    h.insert(i);
  }
  EXPECT_EQ(h.top(), 4u);
  priority[0] = 1; // from the bottom to the top
  h.update(0);
  priority[4] = 99; // from the top to the bottom
  h.update(4);
  std::vector<unsigned> order;
  while (!h.isEmpty()) {
    order.push_back(h.popMin());
  }
  // The priorities are now 1, 40, 30, 20, 99, which puts the elements in the order 0, 3, 2, 1, 4.
  EXPECT_EQ(order, (std::vector<unsigned>{0, 3, 2, 1, 4}));
  EXPECT_FALSE(h.contains(3));
  h.insert(3);
  EXPECT_TRUE(h.contains(3));
  h.reset();
  EXPECT_TRUE(h.isEmpty());
  EXPECT_FALSE(h.contains(3));
}
