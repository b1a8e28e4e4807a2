/*
 * Checks a vector whose length is fixed at allocation: elements start at zero, equality compares
 * contents as well as length, and a zero-length vector has an empty range.
 */
#include <gtest/gtest.h>

#include "Runtime/Vector.hpp"

using Lib::Vector;

TEST(VectorTest, FixedLengthZeroedAndComparedByContent)
{
  Vector<unsigned>* a = Vector<unsigned>::allocate(3);
  Vector<unsigned>* b = Vector<unsigned>::allocate(3);
  Vector<unsigned>* c = Vector<unsigned>::allocate(2);
  EXPECT_EQ(a->length(), 3u);
  EXPECT_EQ((*a)[2], 0u);
  // The block size is eight bytes plus the elements.
  EXPECT_EQ(Vector<unsigned>::blockSize(3), 8 + 3 * sizeof(unsigned));
  (*a)[1] = 4;
  EXPECT_FALSE(*a == *b);
  (*b)[1] = 4;
  EXPECT_TRUE(*a == *b);
  EXPECT_FALSE(*a == *c);
  Vector<unsigned>* empty = Vector<unsigned>::allocate(0);
  EXPECT_EQ(empty->begin(), empty->end());
  empty->deallocate();
  a->deallocate();
  b->deallocate();
  c->deallocate();
}
