#include "Runtime/MultiCounter.hpp"

#include <gtest/gtest.h>

using namespace Lib;

namespace {

TEST(MultiCounter, GrowsOnDemand)
{
  MultiCounter c;
  EXPECT_EQ(0, c.capacity());
  EXPECT_EQ(0, c.get(10));
  EXPECT_EQ(11, c.capacity());
  EXPECT_EQ(1, c.increment(3));
  EXPECT_EQ(2, c.increment(3));
  EXPECT_EQ(1, c.increment(12)); // 11 -> max(22, 13)
  EXPECT_EQ(22, c.capacity());
  EXPECT_EQ(2, c.get(3)); // kept across growth
  EXPECT_EQ(0, c.get(21));
  EXPECT_EQ(1, c.increment(100)); // 22 -> 101
  EXPECT_EQ(101, c.capacity());
  EXPECT_EQ(1, c.get(12));
}

// A counter touched only at a large number must not cost the number: a
// walker made per clause over a variable numbered 10^6 would be quadratic.
TEST(MultiCounter, LargeNumbersStayOutOfTheArray)
{
  MultiCounter c;
  EXPECT_EQ(0, c.get(5000000));
  EXPECT_EQ(1, c.increment(5000000));
  EXPECT_EQ(2, c.increment(5000000));
  EXPECT_EQ(1, c.increment(MultiCounter::DENSE_LIMIT));
  EXPECT_EQ(0, c.decrement(MultiCounter::DENSE_LIMIT));
  EXPECT_EQ(1, c.increment(7));
  EXPECT_EQ(0, c.get(4999999));
  EXPECT_EQ(2, c.get(5000000));
  EXPECT_EQ(1, c.get(7));
  EXPECT_LT(c.capacity(), 100000); // far below the numbers touched
}

} // namespace
