#include "Runtime/BinaryHeap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/Comparison.hpp"
#include "Runtime/PriorityPair.hpp"
#include "Runtime/Random.hpp"

using namespace Lib;

TEST(BinaryHeap, PopsInAscendingOrderAndGrowsByDoublingFromFour)
{
  BinaryHeap<unsigned, DefaultComparator> h;
  EXPECT_TRUE(h.isEmpty());
  EXPECT_EQ(h.capacity(), 0u);
  Random::setSeed(11);
  std::vector<unsigned> v;
  std::vector<unsigned> capacities;
  for (int i = 0; i < 100; i++) {
    v.push_back(static_cast<unsigned>(std::rand() % 50));
    h.insert(v.back());
    if (capacities.empty() || capacities.back() != h.capacity()) {
      capacities.push_back(h.capacity());
    }
  }
  EXPECT_EQ(capacities, (std::vector<unsigned>{4, 8, 16, 32, 64, 128}));
  EXPECT_EQ(h.size(), 100u);
  std::sort(v.begin(), v.end());
  for (unsigned x : v) {
    EXPECT_EQ(h.top(), x);
    EXPECT_EQ(h.pop(), x);
  }
  EXPECT_TRUE(h.isEmpty());
  h.insert(3);
  h.reset();
  EXPECT_TRUE(h.isEmpty());
  EXPECT_EQ(h.capacity(), 128u); // storage is kept
}

// The order in which equal priorities leave, traced by hand. After each
// pop the last element moves to the root and sinks towards a strictly
// smaller child; of two equal children the right one is taken.
TEST(BinaryHeap, TiesLeaveInTheTracedOrder)
{
  struct Case {
    std::vector<PriorityPair<char>> input;
    const char* expected;
  };
  std::vector<Case> cases = {
      // [a b c]; pop a, c goes to the root and stays over b: a c b
      {{{1, 'a'}, {1, 'b'}, {1, 'c'}}, "acb"},
      // [a b c d]; pop a, d to the root, stays: [d b c]; then c, b
      {{{1, 'a'}, {1, 'b'}, {1, 'c'}, {1, 'd'}}, "adcb"},
      // [a0 b1 c1 d2]; pop a, d sinks; b and c are equal: the right, c
      {{{0, 'a'}, {1, 'b'}, {1, 'c'}, {2, 'd'}}, "acbd"},
      // [a0 b2 c1]: d1 goes in at 4 below b2 and rises over it: [a d c b];
      // pop a, b sinks between equal d and c: the right, c; then d, b
      {{{0, 'a'}, {2, 'b'}, {1, 'c'}, {1, 'd'}}, "acdb"},
  };
  for (const Case& c : cases) {
    BinaryHeap<PriorityPair<char>, PriorityPairComparator> h;
    for (const auto& p : c.input) {
      h.insert(p);
    }
    std::string got;
    while (!h.isEmpty()) {
      got += h.pop().item;
    }
    EXPECT_EQ(got, c.expected);
  }
}

TEST(BinaryHeap, HoldsElementsWithStorage)
{
  struct ByLength {
    static Comparison compare(const std::string& a, const std::string& b)
    {
      return DefaultComparator::compare(a.size(), b.size());
    }
  };
  BinaryHeap<std::string, ByLength> h;
  for (const char* s : {"three", "a", "fourteen characters", "to", "sixsix"}) {
    h.insert(s);
  }
  EXPECT_EQ(h.pop(), "a");
  EXPECT_EQ(h.pop(), "to");
  h.insert("x");
  EXPECT_EQ(h.pop(), "x");
  EXPECT_EQ(h.size(), 3u);
  // the rest is freed by the destructor
}
