#include "Runtime/SkipList.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Runtime/Comparison.hpp"
#include "Runtime/PriorityPair.hpp"
#include "Runtime/Random.hpp"

using namespace Lib;

namespace {

using IntList = SkipList<int, DefaultComparator>;
using PairList = SkipList<PriorityPair<char>, PriorityPairComparator>;

// Only priorities: for looking pairs up by priority.
struct PriorityKey {
  float p;
};
struct KeyedPairComparator {
  static Comparison compare(const PriorityPair<char>& a, const PriorityKey& k)
  {
    return DefaultComparator::compare(a.priority, k.p);
  }
  static Comparison compare(const PriorityPair<char>& a, const PriorityPair<char>& b)
  {
    return PriorityPairComparator::compare(a, b);
  }
};
using KeyedList = SkipList<PriorityPair<char>, KeyedPairComparator>;

template <class L>
std::vector<char> itemsOf(L& l)
{
  std::vector<char> r;
  typename L::RefIterator it(l);
  while (it.hasNext()) {
    r.push_back(it.next().item);
  }
  return r;
}

// Makes the next draws of single bits all 1 (31 of them, then rand() again).
void nextBitsAllOnes()
{
  Random::_bits = 0x7fffffffu;
  Random::_remainingBits = 31;
}

} // namespace

TEST(SkipList, KeepsValuesAscendingAndPopsThemInOrder)
{
  Random::setSeed(123456);
  IntList l;
  EXPECT_TRUE(l.isEmpty());
  std::vector<int> v;
  for (int i = 0; i < 500; i++) {
    v.push_back(std::rand() % 100);
    l.insert(v.back());
  }
  std::sort(v.begin(), v.end());
  std::vector<int> walked;
  IntList::PtrIterator it(l);
  while (it.hasNext()) {
    walked.push_back(*it.next());
  }
  EXPECT_EQ(walked, v);
  EXPECT_EQ(l.size(), v.size());
  EXPECT_LE(l.levels(), 32u);
  for (int x : v) {
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l.first(), x);
    EXPECT_EQ(l.popFirst(), x);
  }
  EXPECT_TRUE(l.isEmpty());
}

TEST(SkipList, EqualValuesLeaveInInsertionOrder)
{
  Random::setSeed(42);
  PairList l;
  const char* names = "abcdefghij";
  for (int i = 0; i < 10; i++) {
    l.insert(PriorityPair<char>(i % 2 ? 1.0f : 2.0f, names[i]));
  }
  l.insert(PriorityPair<char>(0.5f, 'z'));
  std::vector<char> popped;
  while (!l.isEmpty()) {
    popped.push_back(l.popFirst().item);
  }
  EXPECT_EQ(std::string(popped.begin(), popped.end()), "zbdfhjacegi");
}

TEST(SkipList, FindRemoveAndInsertAtAKeysPlace)
{
  Random::setSeed(7);
  KeyedList l;
  l.insert(PriorityPair<char>(1, 'a'));
  l.insert(PriorityPair<char>(2, 'b'));
  l.insert(PriorityPair<char>(2, 'c'));
  l.insert(PriorityPair<char>(3, 'd'));

  EXPECT_EQ(l.find(PriorityKey{1.5f}), nullptr);
  EXPECT_EQ(l.find(PriorityKey{0}), nullptr);
  EXPECT_EQ(l.find(PriorityKey{4}), nullptr);
  ASSERT_NE(l.find(PriorityKey{2}), nullptr);
  EXPECT_EQ(l.find(PriorityKey{2})->item, 'b'); // the first of the equal ones

  // The new value goes after the values equal to its key.
  PriorityPair<char>* slot = l.insertPosition(PriorityKey{2});
  slot->priority = 2;
  slot->item = 'e';
  EXPECT_EQ(std::string(itemsOf(l).data(), 5), "abced");

  EXPECT_EQ(l.remove(PriorityKey{2}).item, 'b');
  EXPECT_EQ(l.remove(PriorityKey{2}).item, 'c');
  EXPECT_EQ(l.remove(PriorityKey{3}).item, 'd');
  EXPECT_EQ(l.remove(PriorityKey{1}).item, 'a');
  EXPECT_EQ(itemsOf(l), std::vector<char>{'e'});
  EXPECT_EQ(l.popFirst().item, 'e');
  EXPECT_TRUE(l.isEmpty());
}

TEST(SkipList, RemovalKeepsEveryLevelConsistent)
{
  Random::setSeed(2024);
  IntList l;
  std::vector<int> v;
  for (int i = 0; i < 300; i++) {
    v.push_back((i * 7919) % 211);
    l.insert(v.back());
  }
  unsigned levels = l.levels();
  // Remove every other value, then check that searches (which use the upper
  // levels) and the level-0 walk still agree.
  std::sort(v.begin(), v.end());
  std::vector<int> kept;
  for (size_t i = 0; i < v.size(); i++) {
    if (i % 2) {
      EXPECT_EQ(l.remove(v[i]), v[i]);
    } else {
      kept.push_back(v[i]);
    }
  }
  EXPECT_EQ(l.levels(), levels); // never shrinks
  std::vector<int> walked;
  IntList::Iterator it(l);
  while (it.hasNext()) {
    walked.push_back(it.next());
  }
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(walked, kept);
  for (int x = 0; x < 211; x++) {
    bool present = std::binary_search(kept.begin(), kept.end(), x);
    EXPECT_EQ(l.contains(x), present) << x;
  }
}

// A node never stands more than one level above the top, and once 32
// levels are in use new nodes get level index 31 at most.
TEST(SkipList, LevelsGrowByOneAtMostAndStopAtThirtyTwo)
{
  Random::setSeed(1);
  IntList l;
  for (unsigned i = 1; i <= 40; i++) {
    nextBitsAllOnes();
    l.insert(static_cast<int>(i));
    EXPECT_EQ(l.levels(), std::min(i, 32u));
  }
  IntList::PtrIterator it(l);
  unsigned tallest = 0;
  unsigned index = 0;
  while (it.hasNext()) {
    // The value is the node's first member.
    auto* node = reinterpret_cast<IntList::Node*>(it.next());
    if (index < 32) {
      EXPECT_EQ(node->height, index);
    }
    tallest = std::max(tallest, node->height);
    index++;
  }
  EXPECT_EQ(tallest, 31u);
  // The header moved as the levels grew; searches start from it on the
  // top level.
  for (int i = 1; i <= 40; i++) {
    EXPECT_TRUE(l.contains(i)) << i;
  }
  while (!l.isEmpty()) {
    l.popFirst();
  }
  EXPECT_EQ(l.levels(), 32u);
}

// Appends after the highest value mixed with removals of the highest and
// lowest (emptying the list now and then) and failed removals: the list
// stays the sorted reference throughout, on level 0 and, as searches see
// it, on the levels above, where appends link after each level's last node.
TEST(SkipList, AppendsAfterRemovingTheHighestOrEmptying)
{
  Random::setSeed(99);
  IntList l;
  std::vector<int> ref; // sorted
  int next = 0;
  for (int step = 0; step < 2000; step++) {
    int op = std::rand() % 8;
    if (op < 4 || ref.empty()) {
      next += std::rand() % 3; // ascending, with repeats
      l.insert(next);
      ref.push_back(next);
    } else if (op == 4) {
      EXPECT_TRUE(l.removeFirstEqual(ref.back()));
      ref.erase(std::lower_bound(ref.begin(), ref.end(), ref.back()));
    } else if (op == 5) {
      EXPECT_EQ(l.popFirst(), ref.front());
      ref.erase(ref.begin());
    } else if (op == 6) {
      EXPECT_FALSE(l.removeFirstEqual(next + 1));
      EXPECT_FALSE(l.removeFirstEqual(-1));
    } else {
      int x = std::rand() % (next + 1); // anywhere, not only at the end
      l.insert(x);
      ref.insert(std::upper_bound(ref.begin(), ref.end(), x), x);
    }
    if (step % 97 == 0) {
      while (!ref.empty()) {
        EXPECT_EQ(l.popFirst(), ref.front());
        ref.erase(ref.begin());
      }
    }
    std::vector<int> walked;
    IntList::Iterator it(l);
    while (it.hasNext()) {
      walked.push_back(it.next());
    }
    ASSERT_EQ(walked, ref) << "step " << step;
    for (int x : ref) {
      ASSERT_TRUE(l.contains(x)) << "step " << step << " value " << x;
    }
  }
}
