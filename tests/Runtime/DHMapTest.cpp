#include "Runtime/DHMap.hpp"
#include "Runtime/DHMultiset.hpp"
#include "Runtime/DHSet.hpp"

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace Lib {
// Reads and sets the table's internal state.
class DHMapTester {
public:
  template <class M>
  static int deletedCount(const M& m)
  {
    return m._deletedCount;
  }
  template <class M>
  static unsigned timestamp(const M& m)
  {
    return m._timestamp;
  }
  template <class M>
  static void setTimestamp(M& m, unsigned t)
  {
    m._timestamp = t;
  }
  template <class M>
  static bool collisionAt(const M& m, int index)
  {
    return m._cells[index].collision();
  }
  template <class M>
  static unsigned cellTimestampAt(const M& m, int index)
  {
    return m._cells[index].timestamp();
  }
};
} // namespace Lib

using namespace Lib;

namespace {

using UMap = DHMap<unsigned, int, IdentityHash, Hash>;

// The default first hash by kind of key.
enum class Kind { A, B };
static_assert(std::is_same_v<DHMap<unsigned, int>, UMap>);
static_assert(std::is_same_v<FirstHashOf<int>, IdentityHash>);
static_assert(std::is_same_v<FirstHashOf<int*>, PtrIdentityHash>);
static_assert(std::is_same_v<FirstHashOf<std::pair<unsigned, unsigned>>, IntPairSimpleHash>);
static_assert(std::is_same_v<FirstHashOf<std::pair<int*, unsigned>>, GeneralPairSimpleHash>);
static_assert(std::is_same_v<FirstHashOf<std::pair<Kind, Kind>>, GeneralPairSimpleHash>);
static_assert(std::is_same_v<FirstHashOf<vstring>, Hash>);
static_assert(std::is_same_v<FirstHashOf<Kind>, Hash>);
static_assert(std::is_same_v<FirstHashOf<unsigned long>, Hash>);
static_assert(std::is_same_v<FirstHashOf<std::pair<vstring, int>>, Hash>);

std::vector<unsigned> keysOf(const UMap& m)
{
  std::vector<unsigned> keys;
  UMap::DomainIterator it(m);
  while (it.hasNext()) {
    keys.push_back(it.next());
  }
  return keys;
}

// Home cell: key mod capacity. Step: Hash(key) mod capacity, 1 for 0.
// Hash(k) mod 7 for the keys used below: 1->4, 2->6, 3->1, 8->0, 15->0,
// 10->4, 17->1, 24->4, 7->2, 14->5, 21->2, 28->5.
TEST(DHMap, VisitingOrderFollowsCells)
{
  struct Case {
    std::vector<unsigned> inserted;
    int capacity;
    std::vector<unsigned> order;
  } cases[] = {
      // homes 3, 1, 2
      {{3, 1, 2}, 7, {1, 2, 3}},
      // all home 1; 8 and 15 have step 0, taken as 1: cells 1, 2, 3
      {{1, 8, 15}, 7, {1, 8, 15}},
      // all home 3; 3 steps 1 to cell 4; 17 steps 1 to 4 (taken), then 5
      {{10, 3, 17}, 7, {10, 3, 17}},
      // all home 0: 7 in 0; 14 by 5 to 5; 21 by 2 to 2; 28 by 5 to 5, then 3
      {{7, 14, 21, 28}, 7, {7, 21, 28, 14}},
      // the fifth key grows the table to 13 first; old cells are reinserted
      // in cell order 7, 21, 28, 14 to homes 7, 8, 2, 1; then 35 to 9
      {{7, 14, 21, 28, 35}, 13, {14, 28, 7, 21, 35}},
  };
  for (const Case& c : cases) {
    UMap m;
    for (unsigned k : c.inserted) {
      EXPECT_TRUE(m.insert(k, static_cast<int>(k) * 10));
    }
    EXPECT_EQ(c.capacity, m.capacity());
    EXPECT_EQ(c.order, keysOf(m));
    for (unsigned k : c.inserted) {
      EXPECT_EQ(static_cast<int>(k) * 10, m.get(k));
    }
  }
}

TEST(DHMap, GrowthPoints)
{
  UMap m;
  EXPECT_EQ(7, m.capacity());
  std::vector<int> capacityAfter;
  for (unsigned k = 0; k < 22; k++) {
    m.insert(k, 0);
    capacityAfter.push_back(m.capacity());
  }
  // the 5th key grows to 13 (4 of 7 reached), the 10th to 31, the 22nd to 61
  EXPECT_EQ(7, capacityAfter[3]);
  EXPECT_EQ(13, capacityAfter[4]);
  EXPECT_EQ(13, capacityAfter[8]);
  EXPECT_EQ(31, capacityAfter[9]);
  EXPECT_EQ(31, capacityAfter[20]);
  EXPECT_EQ(61, capacityAfter[21]);
  EXPECT_EQ(22, m.size());
}

TEST(DHMap, PresentKeyKeepsValueButMayGrow)
{
  UMap m;
  for (unsigned k = 1; k <= 4; k++) {
    m.insert(k, 1);
  }
  EXPECT_FALSE(m.insert(2, 99));
  EXPECT_EQ(13, m.capacity());
  EXPECT_EQ(1, m.get(2));
  EXPECT_FALSE(m.set(2, 7));
  EXPECT_EQ(7, m.get(2));
  EXPECT_TRUE(m.set(9, 5));
  m.findOrInsert(9, 100) += 1;
  m.findOrInsert(10, 100) += 1;
  EXPECT_EQ(6, m.get(9));
  EXPECT_EQ(101, m.get(10));
  int v = 0;
  EXPECT_TRUE(m.find(10, v));
  EXPECT_EQ(101, v);
  EXPECT_FALSE(m.find(11, v));
  EXPECT_EQ(101, v);
  EXPECT_EQ(nullptr, m.findEntry(11));
  ASSERT_NE(nullptr, m.findEntry(10));
  EXPECT_EQ(10u, m.findEntry(10)->key);
}

TEST(DHMap, RemoveAndReinsert)
{
  UMap m;
  m.insert(3, 30);
  m.insert(10, 100); // home 3 as well: cell 3 gets the collision mark, 10 goes to cell 0
  EXPECT_TRUE(DHMapTester::collisionAt(m, 3));
  EXPECT_EQ((std::vector<unsigned>{10, 3}), keysOf(m));

  EXPECT_TRUE(m.remove(3));
  EXPECT_FALSE(m.remove(3));
  EXPECT_FALSE(m.find(3));
  EXPECT_EQ(1, m.size());
  EXPECT_EQ(1, DHMapTester::deletedCount(m));
  // 10 is found past the removed home cell; 17, absent with the same home,
  // is looked for along its own probe until an empty cell
  EXPECT_TRUE(m.find(10));
  EXPECT_FALSE(m.find(17));

  // 3 comes back into its old cell; the cell keeps its collision mark, so
  // 10 is still found beyond it
  EXPECT_TRUE(m.insert(3, 31));
  EXPECT_EQ(0, DHMapTester::deletedCount(m));
  EXPECT_EQ(2, m.size());
  EXPECT_TRUE(DHMapTester::collisionAt(m, 3));
  EXPECT_EQ(31, m.get(3));
  EXPECT_TRUE(m.find(10));
  EXPECT_EQ((std::vector<unsigned>{10, 3}), keysOf(m));

  // a removed cell is not reused for another key: 24 (home 3, step 4, like
  // 10) passes 10's removed cell 0 and goes on to cell 4
  EXPECT_TRUE(m.remove(10));
  EXPECT_TRUE(m.insert(24, 240));
  EXPECT_TRUE(m.find(24));
  EXPECT_FALSE(m.find(10));
  EXPECT_EQ(1, DHMapTester::deletedCount(m));
  EXPECT_EQ((std::vector<unsigned>{3, 24}), keysOf(m));
}

TEST(DHMap, RemovedCellsCountTowardGrowth)
{
  // 2 live and 2 removed cells reach the threshold of 4
  UMap n;
  n.insert(1, 0);
  n.insert(2, 0);
  n.insert(3, 0);
  n.remove(1);
  n.insert(4, 0);
  n.remove(2);
  EXPECT_EQ(7, n.capacity());
  EXPECT_EQ(2, n.size());
  n.insert(5, 0);
  EXPECT_EQ(13, n.capacity());
  // growth drops the removed cells
  EXPECT_EQ(0, DHMapTester::deletedCount(n));
  EXPECT_EQ((std::vector<unsigned>{3, 4, 5}), keysOf(n));
}

TEST(DHMap, ResetAndTimestampWrap)
{
  UMap m;
  for (unsigned k = 0; k < 10; k++) {
    m.insert(k, 1);
  }
  m.reset();
  EXPECT_EQ(31, m.capacity());
  EXPECT_TRUE(m.isEmpty());
  EXPECT_TRUE(keysOf(m).empty());
  for (unsigned k = 0; k < 10; k++) {
    EXPECT_FALSE(m.find(k));
  }
  m.insert(5, 2);
  EXPECT_EQ((std::vector<unsigned>{5}), keysOf(m));
  EXPECT_EQ(2u, DHMapTester::timestamp(m));

  // the last generation wraps to 1 and stale cells are cleared
  DHMapTester::setTimestamp(m, UMap::MAX_TIMESTAMP);
  m.insert(6, 3);
  m.insert(7, 3);
  m.reset();
  EXPECT_EQ(1u, DHMapTester::timestamp(m));
  for (int i = 0; i < m.capacity(); i++) {
    EXPECT_EQ(0u, DHMapTester::cellTimestampAt(m, i));
  }
  EXPECT_FALSE(m.find(5));
  EXPECT_FALSE(m.find(6));
  EXPECT_TRUE(keysOf(m).empty());
  EXPECT_TRUE(m.insert(6, 4));
  EXPECT_EQ(4, m.get(6));
}

TEST(DHMap, CopyReinsertsInSourceCellOrder)
{
  UMap m;
  for (unsigned k : {7u, 14u, 21u, 28u, 35u}) {
    m.insert(k, static_cast<int>(k));
  }
  m.remove(35);
  UMap copy(m);
  // a fresh 7-cell map gets 14, 28, 7, 21: the fifth insertion would grow
  // it, but four fit; the order is that of inserting them in a new map
  UMap fresh;
  for (unsigned k : {14u, 28u, 7u, 21u}) {
    fresh.insert(k, 0);
  }
  EXPECT_EQ(7, copy.capacity());
  EXPECT_EQ(keysOf(fresh), keysOf(copy));
  EXPECT_EQ(4, copy.size());
  EXPECT_EQ(21, copy.get(21));
}

TEST(DHMap, MoveKeepsTheTable)
{
  UMap m;
  for (unsigned k : {7u, 14u, 21u, 28u}) {
    m.insert(k, 1);
  }
  UMap moved(std::move(m));
  EXPECT_EQ((std::vector<unsigned>{7, 21, 28, 14}), keysOf(moved));
  // the source is a usable empty map
  EXPECT_TRUE(m.isEmpty());
  EXPECT_EQ(7, m.capacity());
  EXPECT_FALSE(m.find(7));
  EXPECT_TRUE(m.insert(7, 2));
  m = std::move(moved);
  EXPECT_EQ((std::vector<unsigned>{7, 21, 28, 14}), keysOf(m));
}

TEST(DHMap, StringKeysWithEqualHash)
{
  // these two texts have the same string hash, 2363072683, and therefore
  // the same home and step: they are told apart by their contents
  vstring a("bgpvu"), b("b13ea");
  ASSERT_EQ(Hash::hash(a), Hash::hash(b));
  DHMap<vstring, int> m;
  EXPECT_TRUE(m.insert(a, 1));
  EXPECT_TRUE(m.insert(b, 2));
  EXPECT_FALSE(m.insert(vstring("bgpvu"), 3));
  EXPECT_EQ(1, m.get(a));
  EXPECT_EQ(2, m.get(b));
  EXPECT_TRUE(m.remove(a));
  EXPECT_FALSE(m.find(a));
  EXPECT_TRUE(m.find(b));
}

TEST(DHMap, IteratorsYieldKeysValuesAndItems)
{
  UMap m;
  for (unsigned k : {3u, 1u, 2u}) {
    m.insert(k, static_cast<int>(k) + 10);
  }
  VirtualIterator<int> values = m.range();
  std::vector<int> vs;
  while (values.hasNext()) {
    vs.push_back(values.next());
  }
  EXPECT_EQ((std::vector<int>{11, 12, 13}), vs);
  VirtualIterator<std::pair<unsigned, int>> items = m.items();
  ASSERT_TRUE(items.hasNext());
  EXPECT_EQ(std::make_pair(1u, 11), items.next());
  VirtualIterator<unsigned> keys = m.domain();
  m.remove(2);
  // the walk skips what was removed meanwhile
  EXPECT_EQ(1u, keys.next());
  EXPECT_TRUE(keys.hasNext());
  EXPECT_EQ(3u, keys.next());
  EXPECT_FALSE(keys.hasNext());
  m.insert(2, 12);
  UMap::Iterator it(m);
  unsigned k;
  int v;
  it.next(k, v);
  EXPECT_EQ(1u, k);
  EXPECT_EQ(11, v);
  EXPECT_EQ(2u, it.nextKey());
}

TEST(DHMap, GetOfAbsentKeyThrows)
{
  UMap m;
  EXPECT_THROW(m.get(1), Exception);
}

TEST(DHSet, BehavesAsMapOfKeys)
{
  DHSet<unsigned, IdentityHash> s;
  for (unsigned k : {7u, 14u, 21u, 28u}) {
    EXPECT_TRUE(s.insert(k));
  }
  EXPECT_FALSE(s.insert(14));
  EXPECT_EQ(13, s.capacity()); // the present key still grew the table
  EXPECT_TRUE(s.remove(7));
  EXPECT_FALSE(s.find(7));
  EXPECT_EQ(3, s.size());
  std::vector<unsigned> order;
  VirtualIterator<unsigned> it = s.iterator();
  while (it.hasNext()) {
    order.push_back(it.next());
  }
  // the 13-cell table of 7, 21, 28, 14: cells 1, 2, 8 after removing 7
  EXPECT_EQ((std::vector<unsigned>{14, 28, 21}), order);
  s.reset();
  EXPECT_TRUE(s.isEmpty());
  EXPECT_FALSE(s.find(14));
}

TEST(DHMultiset, CountsMultiplicities)
{
  DHMultiset<unsigned, IdentityHash> ms;
  EXPECT_EQ(7, ms.capacity());
  EXPECT_EQ(3u, ms.insert(5, 3));
  EXPECT_EQ(5u, ms.insert(5, 2));
  EXPECT_EQ(1u, ms.insert(12)); // home 5 as well
  EXPECT_EQ(5u, ms.multiplicity(5));
  EXPECT_EQ(1u, ms.multiplicity(12));
  EXPECT_EQ(0u, ms.multiplicity(19));
  EXPECT_EQ(2, ms.size());
  EXPECT_EQ(6, ms.sizeWithMultiplicity());

  EXPECT_EQ(3u, ms.remove(5, 2));
  EXPECT_EQ(0u, ms.remove(5, 3));
  EXPECT_EQ(0u, ms.multiplicity(5));
  EXPECT_EQ(1u, ms.multiplicity(12)); // still found past the removed home cell
  EXPECT_EQ(1, ms.size());
  EXPECT_EQ(1, ms.sizeWithMultiplicity());
  EXPECT_EQ(2u, ms.insert(5, 2));
  EXPECT_EQ(2, ms.size());
  EXPECT_EQ(1u, ms.multiplicity(12));

  // growth keeps the multiplicities
  for (unsigned k = 20; k < 30; k++) {
    ms.insert(k, k);
  }
  EXPECT_EQ(31, ms.capacity());
  EXPECT_EQ(2u, ms.multiplicity(5));
  EXPECT_EQ(27u, ms.multiplicity(27));
  EXPECT_EQ(12, ms.size());
}

} // namespace
