/*
 * Checks that an access past the end of an array grows it to the larger of twice its capacity and
 * index + 1, keeping the old elements and value-initialising the new slots.
 */
#include <gtest/gtest.h>

#include "Runtime/Array.hpp"
#include "Runtime/VString.hpp"

using Lib::Array;
using Lib::ZIArray;

namespace {

struct Pair {
  int a;
  int b;
};

} // namespace

TEST(ArrayTest, GrowsOnAccessToTwiceOrJustPastTheIndex)
{
  // capacity before, index accessed, capacity after
  struct Case {
    size_t before;
    size_t index;
    size_t after;
  };
  // From capacity 4, index 7 fits in the doubled 8, but index 8 does not, so the capacity becomes
  // 8 + 1 = 9.
  Case cases[] = {
      {0, 0, 1}, {0, 5, 6}, {4, 3, 4}, {4, 4, 8}, {4, 7, 8}, {4, 8, 9}, {4, 20, 21},
  };
  for (const Case& c : cases) {
    Array<int> a(c.before);
    a[c.index] = 1;
    EXPECT_EQ(a.capacity(), c.after) << c.before << " " << c.index;
  }
}

TEST(ArrayTest, GrowthKeepsElementsAndValueInitialisesNewSlots)
{
  Array<Lib::vstring> a(2);
  a[0] = "zero";
  a[1] = "one";
  a[5] = "five";
  EXPECT_EQ(a.capacity(), 6u);
  EXPECT_EQ(a[0], "zero");
  EXPECT_EQ(a[1], "one");
  EXPECT_EQ(a[3], "");
}

TEST(ArrayTest, ZIArrayReadsZeroInEveryNewSlot)
{
  ZIArray<Pair> a(3);
  EXPECT_EQ(a[2].a, 0);
  a[0] = {1, 2};
  a[2] = {3, 4};
  a[6].b = 9; // 2 * 3 = 6 is not past 6: capacity 7
  EXPECT_EQ(a.capacity(), 7u);
  EXPECT_EQ(a[0].b, 2);
  EXPECT_EQ(a[2].a, 3);
  // Stops before slot 6, whose b was set to 9 by the access that grew the array.
  for (size_t i = 3; i < 6; i++) {
    EXPECT_EQ(a[i].a, 0);
    EXPECT_EQ(a[i].b, 0);
  }
  a[20] = {5, 5};
  for (size_t i = 7; i < 20; i++) {
    EXPECT_EQ(a[i].a, 0) << i;
  }
  ZIArray<unsigned*> none;
  EXPECT_EQ(none[0], nullptr);
}
