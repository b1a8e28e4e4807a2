#include "Runtime/Set.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Runtime/Hash.hpp"
#include "Runtime/VString.hpp"

using namespace Lib;

namespace {

// An unsigned number is its own hash, so cells can be worked out by hand:
// the home cell of x is code(x) mod capacity.
using NumberSet = Set<unsigned, IdentityHash>;

std::vector<unsigned> visitOrder(const NumberSet& s)
{
  std::vector<unsigned> r;
  NumberSet::Iterator it(s);
  while (it.hasNext()) {
    r.push_back(it.next());
  }
  return r;
}

// Pairs that are equal when their first components are.
struct FirstOnly {
  static unsigned hash(const std::pair<unsigned, int>& p) { return p.first; }
  static bool equals(const std::pair<unsigned, int>& a, const std::pair<unsigned, int>& b)
  {
    return a.first == b.first;
  }
};

} // namespace

// Capacity 31. Hashes 0 and 1 are stored under code 2, like 2 itself, so
// 0, 1 and 2 share home cell 2 and fill cells 2, 3, 4; 33 (home 2) walks
// on to 5; 30 sits in 30 and 61 (home 30) wraps round to cell 0.
TEST(Set, VisitsCellsInIndexOrder)
{
  struct Case {
    std::vector<unsigned> inserted;
    std::vector<unsigned> visited;
  };
  std::vector<Case> cases = {
      {{0, 1, 2, 33}, {0, 1, 2, 33}},
      {{2, 1, 0, 33}, {2, 1, 0, 33}},
      {{30, 61, 5}, {61, 5, 30}},
      {{33, 2, 64, 1}, {33, 2, 64, 1}}, // all home 2, in insertion order
      {{7, 7, 38, 7}, {7, 38}},
  };
  for (const Case& c : cases) {
    NumberSet s;
    for (unsigned x : c.inserted) {
      s.insert(x);
    }
    EXPECT_EQ(visitOrder(s), c.visited);
    EXPECT_EQ(s.size(), static_cast<int>(c.visited.size()));
  }
}

TEST(Set, InsertingAnEqualElementReturnsThePresentOne)
{
  Set<std::pair<unsigned, int>, FirstOnly> s;
  EXPECT_EQ(s.insert({4, 10}).second, 10);
  EXPECT_EQ(s.insert({4, 20}).second, 10);
  EXPECT_EQ(s.size(), 1);
  std::pair<unsigned, int> found;
  EXPECT_TRUE(s.find({4, 0}, found));
  EXPECT_EQ(found.second, 10);
  EXPECT_FALSE(s.contains({5, 10}));
}

// Growth happens before an insertion that finds 24 (int(0.8 * 31)) cells
// non-empty, even when the element is already present; the new table has
// 62 cells and room for 49.
TEST(Set, GrowsAtEightyPercentOfNonEmptyCells)
{
  NumberSet s;
  EXPECT_EQ(s.capacity(), 31);
  EXPECT_EQ(s.maxEntries(), 24);
  for (unsigned x = 2; x < 26; x++) {
    s.insert(x);
  }
  EXPECT_EQ(s.capacity(), 31);
  EXPECT_EQ(s.nonEmptyCells(), 24);
  s.insert(2); // present, but the table grows first
  EXPECT_EQ(s.capacity(), 62);
  EXPECT_EQ(s.maxEntries(), 49);
  EXPECT_EQ(s.size(), 24);
}

// 40 and 9 both have home 9 in 31 cells (40 in cell 9, 9 in cell 10); in
// 62 cells 40 goes home to cell 40 and 9 to cell 9, so their order flips.
TEST(Set, GrowthPlacesElementsByTheNewCapacity)
{
  NumberSet s;
  s.insert(40);
  s.insert(9);
  for (unsigned x = 100; x < 122; x++) {
    s.insert(x);
  }
  std::vector<unsigned> before = visitOrder(s);
  EXPECT_LT(std::find(before.begin(), before.end(), 40u), std::find(before.begin(), before.end(), 9u));
  s.insert(200); // 24 non-empty cells: grows
  ASSERT_EQ(s.capacity(), 62);
  std::vector<unsigned> after = visitOrder(s);
  EXPECT_GT(std::find(after.begin(), after.end(), 40u), std::find(after.begin(), after.end(), 9u));
  for (unsigned x = 100; x < 122; x++) {
    EXPECT_TRUE(s.contains(x));
  }
}

// Removal leaves a removed cell (code 1) that searches walk past and that
// the next insertion along the same walk reuses.
TEST(Set, RemovalAndReinsertion)
{
  NumberSet s;
  s.insert(2);  // cell 2
  s.insert(33); // home 2, cell 3
  EXPECT_TRUE(s.remove(2));
  EXPECT_FALSE(s.remove(2));
  EXPECT_FALSE(s.contains(2));
  EXPECT_TRUE(s.contains(33)); // the walk passes the removed cell
  EXPECT_EQ(s.size(), 1);
  EXPECT_EQ(s.nonEmptyCells(), 2);
  s.insert(64); // home 2: into the removed cell, nonEmpty unchanged
  EXPECT_EQ(visitOrder(s), (std::vector<unsigned>{64, 33}));
  EXPECT_EQ(s.nonEmptyCells(), 2);
  s.insert(2); // no removed cell left on the walk: the empty cell 4
  EXPECT_EQ(visitOrder(s), (std::vector<unsigned>{64, 33, 2}));
  EXPECT_EQ(s.nonEmptyCells(), 3);
}

TEST(Set, RemovedCellsCountTowardsGrowthAndAreDroppedByIt)
{
  NumberSet s;
  for (unsigned x = 2; x < 26; x++) {
    s.insert(x);
    s.remove(x);
  }
  // 24 inserted and removed: the first insertion made each cell non-empty,
  // and each next one reused nothing (its own cell)
  EXPECT_EQ(s.size(), 0);
  EXPECT_EQ(s.nonEmptyCells(), 24);
  s.insert(5);
  EXPECT_EQ(s.capacity(), 62);
  EXPECT_EQ(s.nonEmptyCells(), 1);
  EXPECT_EQ(visitOrder(s), std::vector<unsigned>{5});
}

TEST(Set, StringsByTheirText)
{
  Set<vstring> s;
  vstring a("alpha");
  s.insert(a);
  s.insert(vstring("beta"));
  EXPECT_TRUE(s.contains(vstring("alpha")));
  EXPECT_FALSE(s.contains(vstring("gamma")));
  EXPECT_EQ(s.insert(vstring("beta")), "beta");
  EXPECT_EQ(s.size(), 2);
  for (int i = 0; i < 100; i++) {
    s.insert(vstring("s") + vstring(std::to_string(i).c_str()));
  }
  EXPECT_EQ(s.size(), 102);
  EXPECT_EQ(s.capacity(), 248);
}
