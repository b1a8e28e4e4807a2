/*
 * Pins the hash functions to exact numbers for bytes, strings, integers, pairs and units. The cell
 * orders expected in the DHMap tests rest on such values: key 1 hashes to 1251341186, which is 4
 * modulo the 7 cells of a new table. Changing a hash therefore changes the iteration order as well
 * as these constants.
 */
#include "Runtime/Hash.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "Kernel/Inference.hpp"
#include "Kernel/Unit.hpp"

using namespace Lib;

namespace {

// A unit that only carries its number.
struct NumberedUnit : Kernel::Unit {
  NumberedUnit() : Unit(FORMULA, Kernel::Inference(Kernel::FromInput(Kernel::UnitInputType::AXIOM))) {}
};

TEST(Hash, UnitsHashByTheirNumber)
{
  // The literal expected below holds for unit number 1, so numbering has to restart before the
  // first unit is built.
  Kernel::Unit::resetNumberingForTesting(0, 0);
  NumberedUnit first;
  ASSERT_EQ(1u, first.number());
  Kernel::Unit* u = &first;
  EXPECT_EQ(1251341186u, Hash::hash(u));
  EXPECT_EQ(Hash::unitNumberHash(1), Hash::hash(u));
  EXPECT_EQ(75663234u, Hash::hash(static_cast<Kernel::Unit*>(nullptr)));
  NumberedUnit second;
  EXPECT_EQ(Hash::unitNumberHash(2), Hash::hash(static_cast<Kernel::Unit*>(&second)));
}

TEST(Hash, KnownValues)
{
  const unsigned one = 1;
  // The zero ends the string. Read as a signed char, 233 is -23, which widens to 0xFFFFFFE9 before
  // the exclusive or.
  const unsigned char e9[2] = {233, 0};
  struct Case {
    const char* what;
    unsigned actual;
    unsigned expected;
  } cases[] = {
      {"string abc", Hash::hash("abc"), 440920331u},
      {"empty string", Hash::hash(""), 2166136261u},
      {"empty bytes", Hash::hash(reinterpret_cast<const unsigned char*>(""), 0), 2166136261u},
      {"bytes of 32-bit 1", Hash::hash(reinterpret_cast<const unsigned char*>(&one), 4), 1251341186u},
      {"key 1 through the functor", Hash::hash(one), 1251341186u},
      {"unit numbered 1", Hash::unitNumberHash(1), 1251341186u},
      // sign extension of the byte 233 flips the upper 24 bits too
      {"string of byte 233", Hash::hash(reinterpret_cast<const char*>(e9)), 3958606660u},
      {"vstring stops at zero", Hash::hash(vstring("ab\0cd", 5)), Hash::hash("ab")},
      {"seeded bytes from the offset basis", Hash::hash(reinterpret_cast<const unsigned char*>(&one), 4, 2166136261u),
       1251341186u},
      {"null unit", Hash::NULL_UNIT_HASH, 75663234u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, c.actual) << c.what;
  }
}

TEST(Hash, ByteHashWalksFromLastByte)
{
  // bytes {1, 2}: the step on 2 comes first
  const unsigned char bytes[2] = {1, 2};
  unsigned h = ((2166136261u ^ 2u) * 16777619u ^ 1u) * 16777619u;
  EXPECT_EQ(h, Hash::hash(bytes, 2));
  // The given seed 7 takes the place of the offset basis as the starting value; the steps are the
  // same.
  EXPECT_EQ(((7u ^ 2u) * 16777619u ^ 1u) * 16777619u, Hash::hash(bytes, 2, 7));
}

TEST(Hash, NumberHashIsTheByteHashOfTheNumberInMemory)
{
  const uint64_t words[] = {0, 1, 0xffu, 0x100u, 0x8000000000000000u, 0x0123456789abcdefu, ~uint64_t(0)};
  const unsigned seeds[] = {Hash::FNV_OFFSET_BASIS, 0, 7, 0xdeadbeefu};
  for (uint64_t w : words) {
    for (unsigned seed : seeds) {
      EXPECT_EQ(Hash::hash(reinterpret_cast<const unsigned char*>(&w), 8, seed), Hash::hashNumber(w, seed))
          << w << " from " << seed;
      // Takes bits 8 to 39 of the word, so the 32-bit form is tried on varied values too:
      // 0x0123456789abcdef gives 0x6789abcd.
      uint32_t half = static_cast<uint32_t>(w >> 8);
      EXPECT_EQ(Hash::hash(reinterpret_cast<const unsigned char*>(&half), 4, seed), Hash::hashNumber(half, seed))
          << half << " from " << seed;
    }
  }
}

TEST(Hash, PairHashesTheComponentHashes)
{
  // the 8-byte record holds the first hash, then the second, each least
  // significant byte first; the byte hash walks it from the end
  unsigned a = Hash::hash(vstring("x"));
  unsigned b = Hash::hash(5u);
  unsigned char record[8];
  for (int i = 0; i < 4; i++) {
    record[i] = static_cast<unsigned char>(a >> (8 * i));
    record[4 + i] = static_cast<unsigned char>(b >> (8 * i));
  }
  EXPECT_EQ(Hash::hash(record, 8), Hash::hash(std::make_pair(vstring("x"), 5u)));
  EXPECT_TRUE(Hash::equals(std::make_pair(1u, 2u), std::make_pair(1u, 2u)));
  EXPECT_FALSE(Hash::equals(std::make_pair(1u, 2u), std::make_pair(2u, 1u)));
}

TEST(Hash, SimpleFunctors)
{
  int x;
  // Conversion to unsigned wraps modulo 2^32, so -1 becomes the largest 32-bit value.
  EXPECT_EQ(4294967295u, IdentityHash::hash(-1));
  // Where pointers have 64 bits, just the low 32 bits of the address survive the cast.
  EXPECT_EQ(static_cast<unsigned>(reinterpret_cast<uintptr_t>(&x)), PtrIdentityHash::hash(&x));
  // a ^ (a << 1) ^ b
  EXPECT_EQ(5u ^ 10u ^ 3u, IntPairSimpleHash::hash(std::make_pair(5u, 3u)));
  enum Colour { RED = 6 };
  // Works out as 6 ^ 12 = 10, then 10 ^ 3 = 9. The shift applies to the first component alone, so
  // swapping the two generally changes the hash.
  EXPECT_EQ(6u ^ 12u ^ 3u, GeneralPairSimpleHash::hash(std::make_pair(RED, 3)));
  // The multiplication binds tighter than the exclusive or, so the prime scales the first hash
  // only, and the order of the arguments matters.
  EXPECT_EQ(Hash::FNV_PRIME * 3u ^ (4u + Hash::FNV_OFFSET_BASIS), Hash::combineHashes(3, 4));
}

} // namespace
