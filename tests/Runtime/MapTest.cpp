#include "Runtime/Map.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Hash.hpp"
#include "Runtime/VString.hpp"

using namespace Lib;

namespace {

using NumberMap = Map<unsigned, int, IdentityHash>;

std::vector<int> valuesInCellOrder(const NumberMap& m)
{
  std::vector<int> r;
  NumberMap::Iterator it(m);
  while (it.hasNext()) {
    r.push_back(it.next());
  }
  return r;
}

} // namespace

// Capacity 32. A key hashing to 0 is stored under code 1, so keys 0 and 1
// share home cell 1 (cells 1 and 2), and 32 (home 0) sits in cell 0. In the
// last case 31 takes cell 31, 63 (home 31) wraps round to cell 0, 0 and 1
// take cells 1 and 2, and 32 (home 0) walks on to cell 3.
TEST(Map, VisitsCellsInIndexOrder)
{
  struct Case {
    std::vector<unsigned> keys; // each key's value is its position here
    std::vector<int> visited;
  };
  std::vector<Case> cases = {
      {{0, 1, 32}, {2, 0, 1}},
      {{1, 0, 32}, {2, 0, 1}},
      {{31, 63, 0, 1, 32}, {1, 2, 3, 4, 0}},
  };
  for (const Case& c : cases) {
    NumberMap m;
    for (size_t i = 0; i < c.keys.size(); i++) {
      m.insert(c.keys[i], static_cast<int>(i));
    }
    EXPECT_EQ(valuesInCellOrder(m), c.visited);
  }
}

TEST(Map, InsertKeepsThePresentValueAndSetReplacesIt)
{
  NumberMap m;
  EXPECT_EQ(m.insert(7, 70), 70);
  EXPECT_EQ(m.insert(7, 71), 70);
  int v = 0;
  EXPECT_TRUE(m.find(7, v));
  EXPECT_EQ(v, 70);
  EXPECT_FALSE(m.find(8, v));
  EXPECT_EQ(v, 70);
  m.set(7, 72);
  m.set(8, 80);
  EXPECT_EQ(m.get(7), 72);
  EXPECT_EQ(m.get(8), 80);
  EXPECT_EQ(m.size(), 2);
}

// The 26th insertion finds 25 entries (int(0.8 * 32)) and doubles the
// table first; entries then sit at code mod 64.
TEST(Map, GrowsAtEightyPercentAndReplacesByTheNewCapacity)
{
  NumberMap m;
  EXPECT_EQ(m.capacity(), 32);
  EXPECT_EQ(m.maxEntries(), 25);
  m.insert(40, 0); // home 8
  m.insert(8, 1);  // home 8, cell 9
  for (unsigned k = 100; k < 123; k++) {
    m.insert(k, 2);
  }
  EXPECT_EQ(m.size(), 25);
  EXPECT_EQ(m.capacity(), 32);
  std::vector<int> before = valuesInCellOrder(m);
  m.insert(40, 9); // present: unchanged, but the table grows first
  EXPECT_EQ(m.capacity(), 64);
  EXPECT_EQ(m.maxEntries(), 51);
  EXPECT_EQ(m.get(40), 0);
  // 8 now sits in cell 8 and 40 in cell 40
  std::vector<int> after = valuesInCellOrder(m);
  auto firstOf = [](const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) - v.begin(); };
  EXPECT_LT(firstOf(before, 0), firstOf(before, 1));
  EXPECT_GT(firstOf(after, 0), firstOf(after, 1));
  for (unsigned k = 100; k < 123; k++) {
    EXPECT_EQ(m.get(k), 2);
  }
}

TEST(Map, StringKeys)
{
  Map<vstring, unsigned> m;
  for (unsigned i = 0; i < 200; i++) {
    m.insert(vstring("name") + vstring(std::to_string(i).c_str()), i);
  }
  EXPECT_EQ(m.size(), 200);
  EXPECT_EQ(m.capacity(), 256);
  unsigned v = 0;
  EXPECT_TRUE(m.find(vstring("name123"), v));
  EXPECT_EQ(v, 123u);
  EXPECT_FALSE(m.find(vstring("name200"), v));
}
