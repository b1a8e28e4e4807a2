/*
 * Exercises the growable stack through its block size, element order and element lifetimes. Most
 * tests build a stack, change it through one operation, and compare its contents from the bottom
 * up with a plain vector. Where lifetimes matter, the elements count their live objects in a
 * static counter, which such a test must zero before it creates the first element. Iterators that
 * finish their work in their destructor are kept in inner blocks, so that the check comes after
 * that work.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/BacktrackData.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/UniquePersistentIterator.hpp"
#include "Runtime/VString.hpp"

using Lib::Stack;

namespace {

// Counts live objects, so that a lost or doubly destroyed element shows.
struct Tracked {
  static int live;
  int value;
  Tracked(int v = 0) : value(v) { live++; }
  // Declaring the copy constructor suppresses the implicit move constructor, so a move is counted
  // as a copy too. Without this count the destructor would drive live below the true number.
  Tracked(const Tracked& o) : value(o.value) { live++; }
  // Overwrites an object that already exists, so live must stay as it is.
  Tracked& operator=(const Tracked&) = default;
  ~Tracked() { live--; }
  bool operator==(const Tracked& o) const { return value == o.value; }
};
int Tracked::live = 0;

template <typename T>
std::vector<int> bottomUp(const Stack<T>& s)
{
  std::vector<int> out;
  for (size_t i = 0; i < s.size(); i++) {
    // Decided at compile time: Tracked has no conversion to int, so the other branch would not
    // compile for it.
    if constexpr (std::is_same_v<T, Tracked>) {
      out.push_back(s[i].value);
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

Stack<int> stackOf(std::initializer_list<int> xs)
{
  Stack<int> s;
  for (int x : xs) {
    s.push(x);
  }
  return s;
}

} // namespace

TEST(StackTest, GrowsFromNothingByDoubling)
{
  Stack<int> s;
  EXPECT_EQ(s.capacity(), 0u);
  EXPECT_EQ(s.begin(), nullptr);
  EXPECT_TRUE(s.isEmpty());
  std::vector<size_t> capacities;
  for (int i = 0; i < 33; i++) {
    s.push(i);
    // Taken after each push, so index 8 belongs to the ninth push: it finds all 8 slots used and
    // doubles them to 16. The 17th and 33rd pushes double again, to 32 and 64.
    capacities.push_back(s.capacity());
  }
  EXPECT_EQ(capacities[0], 8u);
  EXPECT_EQ(capacities[7], 8u);
  EXPECT_EQ(capacities[8], 16u);
  EXPECT_EQ(capacities[16], 32u);
  EXPECT_EQ(capacities[32], 64u);
  for (int i = 0; i < 33; i++) {
    EXPECT_EQ(s[i], i);
  }
  EXPECT_EQ(s.top(), 32);
  EXPECT_EQ(s.pop(), 32);
  EXPECT_EQ(s.size(), 32u);
  // Emptying keeps the block, so the capacity stays at 64.
  s.reset();
  EXPECT_TRUE(s.isEmpty());
  EXPECT_EQ(s.capacity(), 64u);
}

TEST(StackTest, InitialCapacityIsTakenAtOnce)
{
  Stack<int> s(5);
  EXPECT_EQ(s.capacity(), 5u);
  for (int i = 0; i < 6; i++) {
    s.push(i);
  }
  // The sixth push finds 5 of 5 slots used and doubles from there, giving 10 and not a multiple of
  // 8.
  EXPECT_EQ(s.capacity(), 10u);
}

TEST(StackTest, CopyKeepsCapacityAndElements)
{
  Stack<int> empty;
  Stack<int> emptyCopy(empty);
  EXPECT_EQ(emptyCopy.capacity(), 0u);
  EXPECT_EQ(emptyCopy.begin(), nullptr);

  Stack<int> s = stackOf({1, 2, 3});
  Stack<int> copy(s);
  // The capacity is taken over from the source, not cut down to the 3 elements.
  EXPECT_EQ(copy.capacity(), 8u);
  EXPECT_EQ(bottomUp(copy), (std::vector<int>{1, 2, 3}));
  copy.push(4);
  EXPECT_EQ(s.size(), 3u);

  // Longer than the source, so that old elements left behind by the assignment would show.
  Stack<int> target = stackOf({9, 9, 9, 9, 9});
  target = s;
  EXPECT_EQ(bottomUp(target), (std::vector<int>{1, 2, 3}));
  Stack<int>& same = target;
  target = same;
  EXPECT_EQ(bottomUp(target), (std::vector<int>{1, 2, 3}));
}

TEST(StackTest, RemoveFillsTheGapWithTheTop)
{
  struct Case {
    std::initializer_list<int> before;
    int x;
    bool found;
    std::vector<int> after;
  };
  Case cases[] = {
      {{1, 2, 3, 4}, 4, true, {1, 2, 3}},    // the top: the rest stays in place
      {{1, 2, 3, 4}, 2, true, {1, 4, 3}},    // lower: the former top takes its place
      {{1, 2, 3, 4}, 1, true, {4, 2, 3}},
      {{1, 2, 1, 4}, 1, true, {1, 2, 4}},    // the topmost occurrence goes
      {{1, 2, 3, 4}, 7, false, {1, 2, 3, 4}},
      {{}, 7, false, {}},
      {{5}, 5, true, {}},
  };
  for (const Case& c : cases) {
    Stack<int> s = stackOf(c.before);
    EXPECT_EQ(s.remove(c.x), c.found) << c.x;
    EXPECT_EQ(bottomUp(s), c.after) << c.x;
  }
}

TEST(StackTest, IteratorsWalkInTheirDirections)
{
  Stack<int> s = stackOf({1, 2, 3});
  std::vector<int> down;
  for (Stack<int>::Iterator it(s); it.hasNext();) {
    down.push_back(it.next());
  }
  EXPECT_EQ(down, (std::vector<int>{3, 2, 1}));

  const Stack<int>& cs = s;
  std::vector<int> constDown;
  for (Stack<int>::ConstIterator it(cs); it.hasNext();) {
    constDown.push_back(it.next());
  }
  EXPECT_EQ(constDown, down);

  // pushes made while walking bottom-first are not visited, even when they
  // replace the block
  std::vector<int> up;
  for (Stack<int>::BottomFirstIterator it(s); it.hasNext();) {
    int x = it.next();
    up.push_back(x);
    for (int k = 0; k < 10; k++) {
      s.push(100 + x);
    }
  }
  EXPECT_EQ(up, (std::vector<int>{1, 2, 3}));
  // Three visited elements with 10 pushes each: 3 + 30 = 33. The first block of 8 is outgrown
  // during the first round.
  EXPECT_EQ(s.size(), 33u);
}

TEST(StackTest, StableDeletionKeepsTheOrderOfTheRest)
{
  // delete every second element of 1..5, stopping the walk after n
  // elements; whatever was not reached is compacted by the destructor
  struct Case {
    size_t stopAfter;
    std::vector<int> after;
  };
  Case cases[] = {{5, {1, 3, 5}}, {4, {1, 3, 5}}, {3, {1, 3, 4, 5}}, {0, {1, 2, 3, 4, 5}}};
  for (const Case& c : cases) {
    // The inner block ends the iterator before the check, because its destructor closes the gaps.
    // With stopAfter 3 the walk sees 1, 2 and 3 and deletes 2; 4 is never reached, so 1 3 4 5
    // remain.
    Stack<int> s = stackOf({1, 2, 3, 4, 5});
    {
      Stack<int>::StableDelIterator it(s);
      for (size_t n = 0; n < c.stopAfter && it.hasNext(); n++) {
        if (it.next() % 2 == 0) {
          it.del();
        }
      }
    }
    EXPECT_EQ(bottomUp(s), c.after) << c.stopAfter;
  }

  Stack<int> all = stackOf({1, 2, 3});
  {
    Stack<int>::StableDelIterator it(all);
    while (it.hasNext()) {
      it.next();
      it.del();
    }
  }
  EXPECT_TRUE(all.isEmpty());
}

TEST(StackTest, ElementsAreDestroyedExactlyOnce)
{
  Tracked::live = 0;
  {
    Stack<Tracked> s;
    for (int i = 0; i < 20; i++) {
      s.push(Tracked(i));
    }
    EXPECT_EQ(Tracked::live, 20);
    s.pop();
    EXPECT_TRUE(s.remove(Tracked(3)));
    // 20 pushed, one popped, one removed. The temporary used for the search is already destroyed
    // here.
    EXPECT_EQ(Tracked::live, 18);
    {
      Stack<Tracked>::StableDelIterator it(s);
      while (it.hasNext()) {
        if (it.next().value % 2) {
          it.del();
        }
      }
    }
    // 18 took the place of 3
    EXPECT_EQ(bottomUp(s), (std::vector<int>{0, 2, 18, 4, 6, 8, 10, 12, 14, 16}));
    // The walk deletes the eight odd values 1, 5, 7, 9, 11, 13, 15 and 17, since 3 is already
    // gone: 18 - 8 = 10.
    EXPECT_EQ(Tracked::live, 10);
    Stack<Tracked> copy(s);
    // Assigns over a filled stack: its 10 old elements must not stay counted beside the new ones,
    // so the total is 10 + 10.
    copy = s;
    EXPECT_EQ(Tracked::live, 20);
    copy.reset();
    EXPECT_EQ(Tracked::live, 10);
  }
  EXPECT_EQ(Tracked::live, 0);
}

TEST(StackTest, PushingOwnElementWhenFullIsSafe)
{
  Stack<Lib::vstring> s;
  // Eight pushes fill the first block exactly, so the next push has to grow while its argument
  // refers to an element of the old block.
  for (int i = 0; i < 8; i++) {
    s.push(Lib::vstring(40, char('a' + i)));
  }
  // the block moves during this push; the pushed value must not
  s.push(s[0]);
  EXPECT_EQ(s.top(), Lib::vstring(40, 'a'));
  EXPECT_EQ(s.size(), 9u);
}

TEST(StackTest, UndoablePushesAreUndoneNewestFirst)
{
  Tracked::live = 0;
  Stack<Tracked> s;
  s.push(Tracked(1));
  Lib::BacktrackData undo;
  s.pushUndoable(Tracked(2), undo);
  s.pushUndoable(Tracked(3), undo);
  EXPECT_EQ(s.size(), 3u);
  undo.backtrack();
  EXPECT_TRUE(undo.isEmpty());
  EXPECT_EQ(s.size(), 1u);
  EXPECT_EQ(s.top().value, 1);
  // Shows that undoing destroys the two elements and does not merely lower the size.
  EXPECT_EQ(Tracked::live, 1);
}

TEST(StackTest, PushAllTakesTheIteratorsOrder)
{
  Stack<int> source = stackOf({1, 2, 3});
  Stack<int> s;
  // This iterator starts at the top and yields 3 first, so 3 ends up at the bottom and the order
  // is reversed.
  s.pushAll(Stack<int>::Iterator(source));
  EXPECT_EQ(bottomUp(s), (std::vector<int>{3, 2, 1}));
}

TEST(StackTest, MakeUniqueKeepsTopmostOccurrences)
{
  struct Case {
    std::initializer_list<int> before;
    std::vector<int> after;
  };
  Case cases[] = {
      {{}, {}},
      {{1, 2, 1, 3}, {2, 1, 3}},
      {{4, 4, 4}, {4}},
      {{3, 1, 2}, {3, 1, 2}},
      {{1, 2, 3, 2, 1}, {3, 2, 1}},
  };
  for (const Case& c : cases) {
    Stack<int> s = stackOf(c.before);
    // Of equal elements the one nearest the top stays, and the kept ones hold their order: in 1 2
    // 1 3 the lower 1 goes, which leaves 2 1 3.
    Lib::makeUnique(s);
    EXPECT_EQ(bottomUp(s), c.after);
  }
}
