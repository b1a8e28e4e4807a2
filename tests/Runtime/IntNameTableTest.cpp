/*
 * Checks that new names get 0, 1, 2 and so on, that a known name gets its old number back, and
 * that numbers survive growth.
 */
#include "Runtime/IntNameTable.hpp"

#include <gtest/gtest.h>

#include "Runtime/Int.hpp"

using namespace Lib;

namespace {

TEST(IntNameTable, NumbersInOrderOfAppearance)
{
  IntNameTable t;
  EXPECT_EQ(0, t.insert("x"));
  EXPECT_EQ(1, t.insert("y"));
  EXPECT_EQ(0, t.insert("x"));
  EXPECT_EQ(2, t.insert("X"));
  EXPECT_EQ(3, t.insert(""));
  EXPECT_EQ(3, t.insert(""));
}

TEST(IntNameTable, GrowthKeepsNumbers)
{
  IntNameTable t;
  EXPECT_EQ(32, t.capacity());
  for (int i = 0; i < 25; i++) {
    EXPECT_EQ(i, t.insert("V" + Int::toString(i)));
  }
  EXPECT_EQ(32, t.capacity());
  // a known name does not grow the map, even at the threshold
  EXPECT_EQ(7, t.insert("V7"));
  EXPECT_EQ(32, t.capacity());
  // The 26th distinct name is one more than capacity 32 takes, so the map doubles to 64.
  EXPECT_EQ(25, t.insert("V25"));
  EXPECT_EQ(64, t.capacity());
  for (int i = 0; i < 26; i++) {
    EXPECT_EQ(i, t.insert("V" + Int::toString(i)));
  }
}

} // namespace
