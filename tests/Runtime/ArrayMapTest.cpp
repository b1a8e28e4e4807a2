#include "Runtime/ArrayMap.hpp"

#include <gtest/gtest.h>

using namespace Lib;

namespace {
// Sets the timestamp, to reach the wrap without 2^32 resets.
template <class Base>
struct Probe : Base {
  using Base::Base;
  void setTimestamp(unsigned t) { this->_timestamp = t; }
};
} // namespace

TEST(ArrayMap, StoresFindsAndForgetsOnReset)
{
  ArrayMap<int> m(8);
  EXPECT_EQ(m.timestamp(), 1u);
  EXPECT_FALSE(m.find(3));
  m.set(3, 30);
  m.set(0, 5);
  int v = 0;
  EXPECT_TRUE(m.find(3, v));
  EXPECT_EQ(v, 30);
  EXPECT_EQ(m.get(0), 5);
  m.remove(0);
  EXPECT_FALSE(m.find(0));
  m.reset();
  EXPECT_EQ(m.timestamp(), 2u);
  EXPECT_FALSE(m.find(3, v));
  EXPECT_EQ(m.findOrInsert(3, 7), 7);
  m.findOrInsert(3, 8)++;
  EXPECT_EQ(m.get(3), 8);
}

TEST(ArrayMap, ResetAtTheLastTimestampClearsEveryCell)
{
  Probe<ArrayMap<int>> m(8);
  m.setTimestamp(~0u - 1);
  m.set(1, 10);
  m.reset(); // now 2^32 - 1
  m.set(2, 20);
  m.set(5, 50);
  EXPECT_TRUE(m.find(2));
  m.reset(); // wraps: every cell cleared, timestamp 1
  EXPECT_EQ(m.timestamp(), 1u);
  for (size_t i = 0; i < 8; i++) {
    EXPECT_FALSE(m.find(i)) << i;
  }
  // the cell of key 1 held the old timestamp 2^32 - 2; a plain reset
  // sequence from 1 would otherwise meet it again
  for (int i = 0; i < 3; i++) {
    m.reset();
    EXPECT_FALSE(m.find(1));
  }
}

TEST(ArrayMap, EnsureToALargerSizeForgetsTheContents)
{
  ArrayMap<int> m(8);
  m.set(2, 20);
  m.ensure(8); // within the capacity: kept
  EXPECT_TRUE(m.find(2));
  m.ensure(12); // a new array of max(2 * 8, 12) cells
  EXPECT_EQ(m.capacity(), 16u);
  EXPECT_EQ(m.size(), 12u);
  EXPECT_FALSE(m.find(2));
  m.set(11, 110);
  EXPECT_EQ(m.get(11), 110);
  m.ensure(40);
  EXPECT_EQ(m.capacity(), 40u);
  EXPECT_FALSE(m.find(11));
}

TEST(ArraySet, MembershipResetAndWrap)
{
  Probe<ArraySet> s(8);
  s.insert(4);
  EXPECT_TRUE(s.contains(4));
  EXPECT_FALSE(s.contains(5));
  s.remove(4);
  EXPECT_FALSE(s.contains(4));
  s.insert(6);
  s.reset();
  EXPECT_FALSE(s.contains(6));
  s.setTimestamp(~0u);
  s.insert(7);
  s.reset();
  EXPECT_EQ(s.timestamp(), 1u);
  EXPECT_FALSE(s.contains(7));
  s.insert(7);
  EXPECT_TRUE(s.contains(7));
}
