#include "Runtime/Deque.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace Lib;

TEST(Deque, CapacityEightHoldsSevenAndGrowsAtTheEighth)
{
  Deque<int> d;
  EXPECT_TRUE(d.isEmpty());
  for (int i = 0; i < 7; i++) {
    d.pushBack(i);
  }
  EXPECT_EQ(d.capacity(), 8u);
  d.pushBack(7);
  EXPECT_EQ(d.capacity(), 16u);
  for (int i = 0; i < 8; i++) {
    ASSERT_FALSE(d.isEmpty());
    EXPECT_EQ(d.popFront(), i);
  }
  EXPECT_TRUE(d.isEmpty());
}

// With the elements wrapped round the end of the block, growth must lay
// them out again in queue order.
TEST(Deque, GrowsWhileWrappedAndKeepsTheOrder)
{
  Deque<std::string> d;
  int next = 0;
  int expected = 0;
  for (int i = 0; i < 5; i++) {
    d.pushBack(std::to_string(next++));
  }
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(d.popFront(), std::to_string(expected++));
  }
  // front is at slot 4; these wrap past the end
  for (int i = 0; i < 6; i++) {
    d.pushBack(std::to_string(next++));
  }
  EXPECT_EQ(d.size(), 7u);
  EXPECT_EQ(d.capacity(), 8u);
  d.pushBack(std::to_string(next++)); // full: back + 1 == front
  EXPECT_EQ(d.capacity(), 16u);
  for (int i = 0; i < 20; i++) {
    d.pushBack(std::to_string(next++));
  }
  EXPECT_EQ(d.capacity(), 32u);
  while (!d.isEmpty()) {
    EXPECT_EQ(d.popFront(), std::to_string(expected++));
  }
  EXPECT_EQ(expected, next);
}

// Taking from the back steps back over the start of the block when the
// elements wrap; a given capacity holds one fewer before growing.
TEST(Deque, PopBackAcrossTheWrapAndAGivenCapacity)
{
  Deque<std::string> d(4);
  EXPECT_EQ(d.capacity(), 4u);
  for (int i = 0; i < 3; i++) {
    d.pushBack(std::to_string(i));
  }
  EXPECT_EQ(d.capacity(), 4u);
  EXPECT_EQ(d.popFront(), "0");
  EXPECT_EQ(d.popFront(), "1");
  d.pushBack("3"); // the last slot
  d.pushBack("4"); // wraps to the first
  EXPECT_EQ(d.size(), 3u);
  EXPECT_EQ(d.popBack(), "4");
  EXPECT_EQ(d.popBack(), "3");
  d.pushBack("5");
  EXPECT_EQ(d.popFront(), "2");
  EXPECT_EQ(d.popBack(), "5");
  EXPECT_TRUE(d.isEmpty());
  d.pushBack("6");
  EXPECT_EQ(d.popBack(), "6");
  EXPECT_TRUE(d.isEmpty());
}
