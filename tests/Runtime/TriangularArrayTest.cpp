#include <gtest/gtest.h>

#include "Runtime/TriangularArray.hpp"

using Lib::TriangularArray;

TEST(TriangularArrayTest, CellsAreLaidOutRowByRow)
{
  TriangularArray<int> t(32);
  EXPECT_EQ(t.capacity(), 528u);
  EXPECT_EQ(t.index(0, 0), 0u);
  EXPECT_EQ(t.index(31, 31), 527u);
  // row y starts at y(2s - y + 1)/2 and holds x = y .. s-1
  for (size_t y = 0; y < 32; y++) {
    EXPECT_EQ(t.index(y, y), y * (64 - y + 1) / 2) << y;
    if (y > 0) {
      EXPECT_EQ(t.index(y, y), t.index(31, y - 1) + 1) << y;
    }
  }
  for (size_t y = 0; y < 32; y++) {
    for (size_t x = y; x < 32; x++) {
      EXPECT_EQ(t.get(x, y), 0);
    }
  }
  t.set(5, 2, 7);
  EXPECT_EQ(t.get(5, 2), 7);
  EXPECT_EQ(t.get(2, 2), 0);
}

TEST(TriangularArrayTest, ResizeReplacesOnlyATooSmallBlock)
{
  TriangularArray<int> t(4); // 10 cells
  t.get(3, 0) = 5;
  t.resize(3); // 6 cells fit
  EXPECT_EQ(t.capacity(), 10u);
  EXPECT_EQ(t.index(2, 2), 5u);
  t.resize(5); // 15 cells: twice 10 is more
  EXPECT_EQ(t.capacity(), 20u);
  for (size_t y = 0; y < 5; y++) {
    for (size_t x = y; x < 5; x++) {
      EXPECT_EQ(t.get(x, y), 0);
    }
  }
  t.resize(10); // 55 cells: more than twice 20
  EXPECT_EQ(t.capacity(), 55u);
}
