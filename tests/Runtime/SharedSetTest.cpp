/*
 * Checks sets shared by content: equal elements give the same object, so most results can be
 * compared as pointers. Arrays, iterators and sorted stacks all lead to that one object, and so do
 * the results of union and subtraction. The sharing table is static and outlives each test, so a
 * test must not expect it to start empty.
 */
#include "Runtime/SharedSet.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

using namespace Lib;

namespace {

using USet = SharedSet<unsigned>;

// v is a copy, so the caller's values stay as they are whatever order the call leaves it in; an
// empty v passes length 0.
const USet* of(std::vector<unsigned> v) { return USet::getFromArray(v.data(), v.size()); }

std::vector<unsigned> elementsOf(const USet* s) { return std::vector<unsigned>(s->begin(), s->end()); }

} // namespace

TEST(SharedSet, EqualContentsAreOneObject)
{
  // create is given its elements ascending and without repeats, while getFromArray below copes
  // with 3, 1, 3.
  Stack<unsigned> sorted;
  sorted.push(1);
  sorted.push(3);
  const USet* s = USet::create(sorted);
  EXPECT_EQ(of({3, 1, 3}), s);
  EXPECT_EQ(of({1, 3}), s);
  EXPECT_EQ(of({1, 1, 3, 3, 3}), s);
  EXPECT_NE(of({1, 2, 3}), s);
  EXPECT_EQ(s->size(), 2u);
  EXPECT_EQ((*s)[0], 1u);
  EXPECT_EQ((*s)[1], 3u);

  // the stack is read top first, a list front first; the order is the set's
  Stack<unsigned> st;
  // Read top first this gives 0, 9, 4, 9, neither sorted nor free of repeats.
  for (unsigned x : {9u, 4u, 9u, 0u}) {
    st.push(x);
  }
  const USet* fromStack = USet::getFromIterator(Stack<unsigned>::Iterator(st));
  EXPECT_EQ(elementsOf(fromStack), (std::vector<unsigned>{0, 4, 9}));
  List<unsigned>* l = List<unsigned>::cons(4, List<unsigned>::cons(0, List<unsigned>::cons(9, nullptr)));
  EXPECT_EQ(USet::getFromIterator(List<unsigned>::Iterator(l)), fromStack);
  List<unsigned>::destroy(l);
}

TEST(SharedSet, TheEmptySet)
{
  const USet* e = USet::getEmpty();
  EXPECT_TRUE(e->isEmpty());
  EXPECT_EQ(e->size(), 0u);
  EXPECT_EQ(of({}), e);
  Stack<unsigned> none;
  EXPECT_EQ(USet::create(none), e);
  EXPECT_EQ(USet::getFromIterator(Stack<unsigned>::Iterator(none)), e);
}

TEST(SharedSet, UnionReturnsAnOperandWhenItIsTheUnion)
{
  const USet* a = of({1, 5, 9});
  const USet* sub = of({5, 9});
  const USet* e = USet::getEmpty();
  EXPECT_EQ(a->getUnion(a), a);
  EXPECT_EQ(a->getUnion(e), a);
  EXPECT_EQ(e->getUnion(a), a);
  EXPECT_EQ(a->getUnion(sub), a);
  EXPECT_EQ(sub->getUnion(a), a);
  // Neither operand is the union here, so a third set results, with the common 5 in it once.
  const USet* u = a->getUnion(of({0, 5, 12}));
  EXPECT_EQ(elementsOf(u), (std::vector<unsigned>{0, 1, 5, 9, 12}));
  EXPECT_EQ(u, of({12, 9, 5, 1, 0}));
}

TEST(SharedSet, Subtract)
{
  const USet* a = of({2, 4, 6, 8});
  EXPECT_EQ(a->subtract(a), USet::getEmpty());
  EXPECT_EQ(a->subtract(of({1, 3, 9})), a); // nothing removed: a itself
  EXPECT_EQ(a->subtract(USet::getEmpty()), a);
  EXPECT_EQ(a->subtract(of({0, 2, 4, 6, 8, 10})), USet::getEmpty());
  // 5 is not in a and is passed over; 4 and 8 go, which leaves 2 and 6.
  EXPECT_EQ(a->subtract(of({4, 5, 8})), of({2, 6}));
  EXPECT_EQ(USet::getEmpty()->subtract(a), USet::getEmpty());
}

TEST(SharedSet, MembershipAndIteration)
{
  const USet* a = of({30, 10, 20});
  EXPECT_TRUE(a->member(20));
  // 25 lies between two elements, so comparing with the lowest and highest alone could not rule it
  // out.
  EXPECT_FALSE(a->member(25));
  std::vector<unsigned> seen;
  USet::Iterator it(a);
  while (it.hasNext()) {
    seen.push_back(it.next());
  }
  EXPECT_EQ(seen, (std::vector<unsigned>{10, 20, 30}));
}

// Many sets: the sharing table grows and still finds every set again.
TEST(SharedSet, SharingSurvivesTableGrowth)
{
  std::vector<const USet*> made;
  for (unsigned i = 0; i < 300; i++) {
    // For i = 7 the repeated 7 collapses and the set is {7, 1007}; the other sets have three
    // elements.
    made.push_back(of({i, i + 1000, 7}));
  }
  for (unsigned i = 0; i < 300; i++) {
    EXPECT_EQ(of({7, i + 1000, i}), made[i]);
  }
  EXPECT_GE(USet::getSStruct().capacity(), 496);
}
