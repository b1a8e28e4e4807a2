/*
 * Checks that the seed alone fixes what Random hands out, by reseeding and comparing with raw
 * std::rand values. An integer is one draw modulo the bound, and single bits are served from a
 * stored draw of 31 until it is used up.
 */
#include "Runtime/Random.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Lib;

namespace {

TEST(Random, SeedFixesTheDraws)
{
  EXPECT_EQ(31, Random::bitsPerInt());
  EXPECT_EQ(31, Random::_bitsPerInt);
  Random::setSeed(123456);
  EXPECT_EQ(123456, Random::seed());
  int a = Random::getInteger(1000);
  Random::setSeed(123456);
  int r = std::rand();
  EXPECT_EQ(r % 1000, a);
  EXPECT_EQ(r % 1000, (Random::setSeed(123456), Random::getInteger(1000)));
}

TEST(Random, BitsComeLowestFirstFromOneDraw)
{
  Random::setSeed(7);
  unsigned first = static_cast<unsigned>(std::rand());
  unsigned second = static_cast<unsigned>(std::rand());
  Random::setSeed(7);
  for (int i = 0; i < 31; i++) {
    EXPECT_EQ(((first >> i) & 1u) != 0, Random::getBit()) << i;
  }
  // the 32nd bit opens the next draw
  EXPECT_EQ((second & 1u) != 0, Random::getBit());

  // seeding drops what is left of the current draw
  Random::setSeed(7);
  // Takes bit 0, so a remainder surviving the next seeding would show up as bit 1.
  Random::getBit();
  Random::setSeed(7);
  EXPECT_EQ((first & 1u) != 0, Random::getBit());
  EXPECT_EQ(((first >> 1) & 1u) != 0, Random::getBit());
}

TEST(Random, RealsAreStrictlyInside)
{
  Random::setSeed(3);
  int r = std::rand();
  Random::setSeed(3);
  // k lies in 1..2147483645, so k / 2147483647 is never 0 or 1 and both bounds stay excluded.
  double k = r % 2147483645 + 1;
  EXPECT_EQ((k * 4.0) / 2147483647 + 1.0, Random::getDouble(1.0, 5.0));
  for (int i = 0; i < 10000; i++) {
    double d = Random::getDouble(0.0, 1.0);
    EXPECT_GT(d, 0.0);
    EXPECT_LT(d, 1.0);
    long double ld = Random::getDouble(0.0L, 1.0L);
    EXPECT_GT(ld, 0.0L);
    EXPECT_LT(ld, 1.0L);
  }
}

} // namespace
