/*
 * Checks that the iterator drops duplicates, knows its size from the start and hands its working
 * set back to the Recycler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Stack.hpp"
#include "Runtime/UniquePersistentIterator.hpp"
#include "Runtime/VString.hpp"

using namespace Lib;

// The second "a" is dropped, leaving a, b, c by first appearance, which come out as c, b, a.
TEST(UniquePersistentIteratorTest, DistinctElementsInReverseOfFirstAppearance)
{
  Stack<vstring> s;
  for (const char* x : {"a", "b", "a", "c"}) {
    s.push(x);
  }
  VirtualIterator<vstring> it = getUniquePersistentIterator(Stack<vstring>::BottomFirstIterator(s));
  EXPECT_TRUE(it.knowsSize());
  EXPECT_EQ(it.size(), 3u);
  std::vector<vstring> out;
  while (it.hasNext()) {
    out.push_back(it.next());
  }
  EXPECT_EQ(out, (std::vector<vstring>{"c", "b", "a"}));
  EXPECT_EQ(it.size(), 3u); // the size does not go down as elements are taken
}

TEST(UniquePersistentIteratorTest, EmptyInnerGivesTheSharedEmptyIterator)
{
  Stack<int> s;
  VirtualIterator<int> it = getUniquePersistentIterator(Stack<int>::Iterator(s));
  EXPECT_FALSE(it.hasNext());
  EXPECT_EQ(it.size(), 0u);
  // Caught by hand because the message is checked too; FAIL() covers a next() that does not throw.
  try {
    it.next();
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(e.msg(), "next() called on EmptyIterator object");
  }
}

TEST(UniquePersistentIteratorTest, BorrowedSetIsReturnedAndReusedEmpty)
{
  Stack<int> s;
  s.push(1);
  s.push(2);
  auto& store = Recycler::getStore<UniquePersistentIterator<int>::ElementSet>();
  size_t before = store.size();
  {
    VirtualIterator<int> first = getUniquePersistentIterator(Stack<int>::Iterator(s));
    // The set is already back while the iterator still lives: an empty store gains one, otherwise
    // the size is unchanged.
    EXPECT_EQ(store.size(), before == 0 ? 1u : before);
  }
  // a second use sees none of the first one's elements
  Stack<int> t;
  // 2 occurs in both stacks, so a leftover from the first use would make the size 1.
  t.push(2);
  t.push(3);
  VirtualIterator<int> second = getUniquePersistentIterator(Stack<int>::Iterator(t));
  EXPECT_EQ(second.size(), 2u);
}
