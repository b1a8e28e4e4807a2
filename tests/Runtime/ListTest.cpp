/*
 * Exercises a linked list whose empty value is the null pointer. Operations that can change the
 * first cell either return the new head or update the caller's pointer, so a stale pointer must
 * not be used afterwards. The tests build input with listOf, read lists back through contents, and
 * free what they built with destroy, destroyWithDeletion or a destructive iterator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Runtime/List.hpp"

using IntList = Lib::List<int>;

namespace {

IntList* listOf(std::initializer_list<int> xs)
{
  IntList* l = nullptr;
  // cons adds at the front, so walking the values backwards leaves them in the order given.
  for (auto it = std::rbegin(xs); it != std::rend(xs); ++it) {
    l = IntList::cons(*it, l);
  }
  return l;
}

std::vector<int> contents(const IntList* l)
{
  std::vector<int> out;
  for (IntList::Iterator it(l); it.hasNext();) {
    out.push_back(it.next());
  }
  return out;
}

struct Counted {
  static int deleted;
  virtual ~Counted() { deleted++; }
};
int Counted::deleted = 0;

} // namespace

TEST(ListTest, ConsPopAndReverse)
{
  IntList* l = listOf({1, 2, 3});
  EXPECT_EQ(IntList::length(l), 3u);
  EXPECT_EQ(l->head(), 1);
  // Remembered so that the check after reverse can compare cells, not just values.
  const IntList* second = l->tail();
  l = IntList::reverse(l);
  EXPECT_EQ(contents(l), (std::vector<int>{3, 2, 1}));
  // reversing relinks the cells: the middle one is still the same cell
  EXPECT_EQ(l->tail(), second);
  EXPECT_EQ(IntList::pop(l), 3);
  EXPECT_EQ(contents(l), (std::vector<int>{2, 1}));
  IntList::destroy(l);

  IntList* empty = nullptr;
  EXPECT_TRUE(IntList::isEmpty(empty));
  EXPECT_EQ(IntList::length(empty), 0u);
  EXPECT_EQ(IntList::reverse(empty), nullptr);
}

TEST(ListTest, ConcatCopyRemoveAndMember)
{
  IntList* a = listOf({1, 2});
  IntList* b = listOf({3});
  // From here on a and b are reached through both, and only both is destroyed at the end.
  IntList* both = IntList::concat(a, b);
  EXPECT_EQ(contents(both), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(IntList::concat(nullptr, both), both);
  IntList* copy = IntList::copy(both);
  copy = IntList::addLast(copy, 4);
  // The copy has cells of its own, so appending 4 to it does not show in the source.
  EXPECT_EQ(contents(both), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(contents(copy), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(copy->nth(3), 4);
  EXPECT_EQ(copy->last(), 4);
  copy = IntList::remove(1, copy);
  copy = IntList::remove(3, copy);
  // 9 is not in the list, so this must change nothing.
  copy = IntList::remove(9, copy);
  EXPECT_EQ(contents(copy), (std::vector<int>{2, 4}));
  EXPECT_TRUE(IntList::member(4, copy));
  EXPECT_FALSE(IntList::member(3, copy));
  IntList::destroy(copy);
  IntList::destroy(both);
}

TEST(ListTest, DelIteratorUnlinksWhatItReturned)
{
  // which elements to delete, and what remains
  struct Case {
    std::initializer_list<int> before;
    std::vector<int> doomed;
    std::vector<int> after;
  };
  Case cases[] = {
      {{1, 2, 3}, {1}, {2, 3}},
      {{1, 2, 3}, {2}, {1, 3}},
      {{1, 2, 3}, {3}, {1, 2}},
      {{1, 2, 3}, {1, 2}, {3}},
      {{1, 2, 3}, {1, 2, 3}, {}},
      {{1}, {1}, {}},
      {{}, {}, {}},
  };
  for (const Case& c : cases) {
    IntList* l = listOf(c.before);
    std::vector<int> seen;
    // The iterator has to update l itself when the first cell goes: in the first row l must end up
    // at 2, and in the row with the single element 1 it must become null.
    for (IntList::DelIterator it(l); it.hasNext();) {
      int x = it.next();
      seen.push_back(x);
      if (std::find(c.doomed.begin(), c.doomed.end(), x) != c.doomed.end()) {
        it.del();
      }
    }
    // Deleting must not make the walk skip or repeat an element.
    EXPECT_EQ(seen, std::vector<int>(c.before));
    EXPECT_EQ(contents(l), c.after);
    IntList::destroy(l);
  }
}

TEST(ListTest, DelIteratorInsertsBeforeTheCurrentElement)
{
  IntList* l = listOf({1, 3});
  for (IntList::DelIterator it(l); it.hasNext();) {
    if (it.next() == 3) {
      // 3 was just returned, so 2 lands between 1 and 3.
      it.insert(2);
    }
  }
  EXPECT_EQ(contents(l), (std::vector<int>{1, 2, 3}));
  IntList::destroy(l);
}

TEST(ListTest, RefAndDestructiveIterators)
{
  IntList* l = listOf({1, 2, 3});
  for (IntList::RefIterator it(l); it.hasNext();) {
    it.next() *= 10;
  }
  EXPECT_EQ(contents(l), (std::vector<int>{10, 20, 30}));

  std::vector<int> taken;
  {
    IntList::DestructiveIterator it(l);
    // The iterator takes the list over at construction, so the caller has nothing left to destroy.
    EXPECT_EQ(l, nullptr);
    taken.push_back(it.next());
    // the cells not reached are freed with the iterator
  }
  EXPECT_EQ(taken, (std::vector<int>{10}));
}

TEST(ListTest, DestroyWithDeletionDeletesElementsAndSkipsNulls)
{
  // The counter is static and outlives a run of this test, so it starts from zero explicitly.
  Counted::deleted = 0;
  Lib::List<Counted*>* l = nullptr;
  Lib::List<Counted*>::push(new Counted(), l);
  Lib::List<Counted*>::push(nullptr, l);
  Lib::List<Counted*>::push(new Counted(), l);
  Lib::List<Counted*>::destroyWithDeletion(l);
  // Three cells, but the null one has no object to delete.
  EXPECT_EQ(Counted::deleted, 2);
}
