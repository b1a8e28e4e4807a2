#include "Runtime/Sort.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Runtime/Comparison.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Random.hpp"

using namespace Lib;

namespace {

// An element with a sort key and an identity, to see where ties end up.
struct Keyed {
  int key;
  char name;
  bool operator==(const Keyed& o) const { return key == o.key && name == o.name; }
};
struct ByKey {
  static Comparison compare(const Keyed& a, const Keyed& b) { return DefaultComparator::compare(a.key, b.key); }
};
struct ByKeyPtr {
  Comparison compare(const Keyed* a, const Keyed* b) { return DefaultComparator::compare(a->key, b->key); }
};

DArray<int> arrayOf(const std::vector<int>& v)
{
  DArray<int> a(v.size());
  for (size_t i = 0; i < v.size(); i++) {
    a[i] = v[i];
  }
  return a;
}
std::vector<int> vectorOf(const DArray<int>& a) { return std::vector<int>(a.begin(), a.end()); }

// The value of the i-th rand() after seeding with s.
std::vector<int> drawsAfterSeed(int s, int count)
{
  Random::setSeed(s);
  std::vector<int> r;
  for (int i = 0; i < count; i++) {
    r.push_back(std::rand());
  }
  return r;
}

} // namespace

TEST(QuickSort, AgreesWithStandardSortForManySeedsAndSizes)
{
  for (int seed = 1; seed <= 20; seed++) {
    Random::setSeed(seed);
    for (int n : {0, 1, 2, 3, 5, 8, 17, 64, 300}) {
      std::vector<int> v;
      for (int i = 0; i < n; i++) {
        v.push_back(std::rand() % 10); // many ties
      }
      DArray<int> up = arrayOf(v);
      DArray<int> down = arrayOf(v);
      up.sortGen<false>(DefaultComparator());
      down.sortGen<true>(DefaultComparator());
      std::vector<int> w = v;
      Lib::sort(w.data(), w.data() + w.size(), DefaultComparator());

      std::vector<int> expected = v;
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(vectorOf(up), expected) << "seed " << seed << " n " << n;
      EXPECT_EQ(w, expected) << "seed " << seed << " n " << n;
      std::reverse(expected.begin(), expected.end());
      EXPECT_EQ(vectorOf(down), expected) << "seed " << seed << " n " << n;
    }
  }
}

TEST(QuickSort, AlreadySortedAndReversedInputs)
{
  Random::setSeed(123456);
  std::vector<int> asc, desc;
  for (int i = 0; i < 1000; i++) {
    asc.push_back(i);
    desc.push_back(999 - i);
  }
  DArray<int> a = arrayOf(desc);
  a.sortGen<false>(DefaultComparator());
  EXPECT_EQ(vectorOf(a), asc);
  DArray<int> b = arrayOf(asc);
  b.sortGen<true>(DefaultComparator());
  EXPECT_EQ(vectorOf(b), desc);
}

TEST(QuickSort, ReversedSortOfThreeElements)
{
  DArray<int> a = arrayOf({3, 1, 2});
  a.sortGen<true>(DefaultComparator());
  EXPECT_EQ(vectorOf(a), (std::vector<int>{3, 2, 1}));
}

TEST(QuickSort, FewerThanTwoElementsDrawNothing)
{
  std::vector<int> expected = drawsAfterSeed(7, 1);
  Random::setSeed(7);
  DArray<int> one = arrayOf({5});
  one.sortGen<false>(DefaultComparator());
  DArray<int> none;
  none.sortGen<false>(DefaultComparator());
  int x = 4;
  Lib::sort(&x, &x + 1, DefaultComparator());
  EXPECT_EQ(one[0], 5);
  EXPECT_EQ(std::rand(), expected[0]);
}

// Two equal elements: the pivot is element rand() % 2. With pivot 0 the
// second element moves in front of it (it is not greater than the pivot);
// with pivot 1 the first stays in front. One draw is taken, no more.
TEST(QuickSort, TiesFollowThePivotDraw)
{
  for (int seed = 1; seed <= 12; seed++) {
    std::vector<int> draws = drawsAfterSeed(seed, 2);
    Random::setSeed(seed);
    Keyed items[2] = {{1, 'a'}, {1, 'b'}};
    Lib::sort<ByKey>(items, items + 2);
    if (draws[0] % 2 == 0) {
      EXPECT_EQ(items[0].name, 'b') << "seed " << seed;
    } else {
      EXPECT_EQ(items[0].name, 'a') << "seed " << seed;
    }
    EXPECT_EQ(std::rand(), draws[1]) << "seed " << seed;
  }
}

// Three elements, traced by hand for every pivot draw. d1 = first draw
// mod 3 picks the pivot of (0, 2); a left interval (0, 1) that remains takes
// d2 = second draw mod 2, with the two-element rule above.
TEST(QuickSort, ThreeElementTiesFollowTheDraws)
{
  struct Case {
    std::vector<Keyed> input;
    const char* expected[3][2]; // [d1][d2]
  };
  std::vector<Case> cases = {
      // all equal: pivot 0 moves behind both: b c a, then (0, 1);
      // pivot 1: a c b, then (0, 1); pivot 2: nothing moves, then (0, 1)
      {{{1, 'a'}, {1, 'b'}, {1, 'c'}}, {{"cba", "bca"}, {"cab", "acb"}, {"bac", "abc"}}},
      // x greater: pivot 0 (x) moves to the end: a b x, then (0, 1);
      // pivot 1 (a): x swaps with the last, b: b a x, done;
      // pivot 2 (b): x takes the pivot's place, a moves up: a b x, done
      {{{2, 'x'}, {1, 'a'}, {1, 'b'}}, {{"bax", "abx"}, {"bax", "bax"}, {"abx", "abx"}}},
  };
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 30; seed++) {
      std::vector<int> draws = drawsAfterSeed(seed, 2);
      Random::setSeed(seed);
      std::vector<Keyed> v = c.input;
      Lib::sort<ByKey>(v.data(), v.data() + v.size());
      std::string got;
      for (const Keyed& k : v) {
        got += k.name;
      }
      EXPECT_EQ(got, c.expected[draws[0] % 3][draws[1] % 2]) << "seed " << seed;
    }
  }
}

TEST(QuickSort, EqualElementsEndAsAPermutation)
{
  Random::setSeed(99);
  std::vector<Keyed> v;
  for (int i = 0; i < 40; i++) {
    v.push_back({i % 3, static_cast<char>('A' + i)});
  }
  DArray<Keyed> a(v.size());
  for (size_t i = 0; i < v.size(); i++) {
    a[i] = v[i];
  }
  a.sortGen<false>(ByKey());
  std::vector<char> names;
  for (size_t i = 0; i < a.size(); i++) {
    if (i > 0) {
      EXPECT_LE(a[i - 1].key, a[i].key);
    }
    names.push_back(a[i].name);
  }
  std::sort(names.begin(), names.end());
  for (int i = 0; i < 40; i++) {
    EXPECT_EQ(names[i], 'A' + i);
  }
}

TEST(QuickSort, ClosureComparatorAndSameSeedSameOrder)
{
  auto byKeyDescending = closureComparator([](const Keyed& a, const Keyed& b) { return DefaultComparator::compare(b.key, a.key); });
  auto run = [&](int seed) {
    Random::setSeed(seed);
    std::vector<Keyed> v;
    for (int i = 0; i < 30; i++) {
      v.push_back({i % 4, static_cast<char>('a' + i)});
    }
    Lib::sort(v.data(), v.data() + v.size(), byKeyDescending);
    return v;
  };
  std::vector<Keyed> first = run(5);
  EXPECT_EQ(first, run(5));
  EXPECT_EQ(first.front().key, 3);
  EXPECT_EQ(first.back().key, 0);
}

// Sort keeps no randomness: ties land where its middle-pivot steps put
// them (traced by hand).
TEST(CollectingSort, TiesFollowTheMiddlePivotSteps)
{
  struct Case {
    std::vector<Keyed> input;
    const char* expected;
  };
  std::vector<Case> cases = {
      // pivot b; a (2) swaps with the last, c; c is not after b: c b a
      {{{2, 'a'}, {1, 'b'}, {1, 'c'}}, "cba"},
      // pivot c; a (0) moves before it: b a c, then b a sorts to a b
      {{{1, 'b'}, {1, 'c'}, {0, 'a'}}, "abc"},
      // all equal: nothing moves
      {{{1, 'a'}, {1, 'b'}, {1, 'c'}, {1, 'd'}}, "abcd"},
      {{{5, 'x'}}, "x"},
      {{}, ""},
  };
  ByKeyPtr comp;
  for (const Case& c : cases) {
    Sort<const Keyed*, ByKeyPtr> s(c.input.size(), comp);
    for (const Keyed& k : c.input) {
      s.add(&k);
    }
    s.sort();
    std::string got;
    for (size_t i = 0; i < s.size(); i++) {
      got += s[i]->name;
    }
    EXPECT_EQ(got, c.expected);
  }
}

TEST(CollectingSort, SortsOnlyTheAddedElementsAndDrawsNothing)
{
  std::vector<int> expected = drawsAfterSeed(3, 1);
  Random::setSeed(3);
  std::vector<Keyed> v;
  for (int i = 0; i < 200; i++) {
    v.push_back({(i * 37) % 101, 'k'});
  }
  ByKeyPtr comp;
  Sort<const Keyed*, ByKeyPtr> s(300, comp);
  for (const Keyed& k : v) {
    s.add(&k);
  }
  s.sort();
  ASSERT_EQ(s.size(), 200u);
  for (size_t i = 1; i < s.size(); i++) {
    EXPECT_LE(s[i - 1]->key, s[i]->key);
  }
  EXPECT_EQ(s[200], nullptr); // slots past the added ones stay zero
  EXPECT_EQ(std::rand(), expected[0]);
}
