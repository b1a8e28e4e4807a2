/*
 * Pins down how DArray's size, capacity and contents change separately. Construction and copying
 * make capacity equal to size, ensure may drop the contents when it needs a larger block, and
 * expand carries the used elements over.
 */
#include <gtest/gtest.h>

#include "Runtime/DArray.hpp"
#include "Runtime/VString.hpp"

using Lib::DArray;

TEST(DArrayTest, ConstructionValueInitialises)
{
  DArray<int> a(5);
  EXPECT_EQ(a.size(), 5u);
  EXPECT_EQ(a.capacity(), 5u);
  for (size_t i = 0; i < 5; i++) {
    EXPECT_EQ(a[i], 0);
  }
  DArray<int*> p(3);
  EXPECT_EQ(p[2], nullptr);
  DArray<DArray<int>> nested(2);
  EXPECT_EQ(nested[1].size(), 0u);
  DArray<int> none;
  EXPECT_EQ(none.capacity(), 0u);
  EXPECT_EQ(none.array(), nullptr);
}

TEST(DArrayTest, EnsureKeepsTheBlockWithinCapacityAndDropsContentsBeyond)
{
  DArray<int> a(4);
  for (size_t i = 0; i < 4; i++) {
    a[i] = int(i) + 1;
  }
  int* block = a.array();
  a.ensure(2);
  EXPECT_EQ(a.size(), 2u);
  EXPECT_EQ(a.array(), block);
  a.ensure(4);
  EXPECT_EQ(a[3], 4); // the slot kept what it held

  a.ensure(5); // beyond: twice the capacity, contents dropped
  EXPECT_EQ(a.size(), 5u);
  EXPECT_EQ(a.capacity(), 8u);
  // Reads through array() because slots 5 to 7 lie past the size of 5, though within the capacity
  // of 8.
  for (size_t i = 0; i < 8; i++) {
    EXPECT_EQ(a.array()[i], 0) << i;
  }
  a.ensure(20); // more than twice: exactly what is asked
  EXPECT_EQ(a.capacity(), 20u);
}

TEST(DArrayTest, ExpandKeepsTheElementsInUse)
{
  DArray<Lib::vstring> a(3);
  a[0] = "x";
  a[1] = "y";
  a[2] = "z";
  // Leaves "z" in slot 2 but outside the size, so the later check of a[2] shows that expand
  // carries over two elements, not three.
  a.ensure(2);
  a.expand(7);
  EXPECT_EQ(a.capacity(), 7u);
  EXPECT_EQ(a[0], "x");
  EXPECT_EQ(a[1], "y");
  EXPECT_EQ(a[2], ""); // past the old size: value-initialised
  a.expand(3);
  EXPECT_EQ(a.capacity(), 7u);
}

TEST(DArrayTest, CopyHasTheSourceSizeAsCapacity)
{
  DArray<int> a(10);
  a.ensure(3);
  a[2] = 7;
  DArray<int> b(a);
  EXPECT_EQ(b.size(), 3u);
  EXPECT_EQ(b.capacity(), 3u);
  EXPECT_EQ(b[2], 7);
}
