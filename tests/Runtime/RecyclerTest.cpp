/*
 * Checks the reuse of objects through one store per type. Released objects go on a stack with
 * their contents intact, and get takes the top one and empties it, or makes a new one when the
 * store has none. Recycled wraps the pair, taking an object on construction and giving it back at
 * the end of its scope.
 */
#include <gtest/gtest.h>

#include "Runtime/Recycler.hpp"
#include "Runtime/Stack.hpp"

using Lib::Recycler;
using Lib::Stack;

namespace {

// A type of its own, so that no other test shares the store.
struct Scratch : Stack<int> {};

} // namespace

TEST(RecyclerTest, HandsOutTheLastReleasedFirstEmptied)
{
  Scratch* first;
  Scratch* second;
  Recycler::get(first);
  Recycler::get(second);
  EXPECT_NE(first, second);
  first->push(1);
  second->push(2);
  second->push(3);
  Recycler::release(first);
  Recycler::release(second);
  EXPECT_EQ(Recycler::getStore<Scratch>().size(), 2u);
  // release does not clear
  EXPECT_EQ(Recycler::getStore<Scratch>().top()->size(), 2u);

  Scratch* again;
  Recycler::get(again);
  EXPECT_EQ(again, second);
  EXPECT_TRUE(again->isEmpty());
  EXPECT_GE(again->capacity(), 2u); // the storage is reused
  Scratch* another;
  Recycler::get(another);
  EXPECT_EQ(another, first);
  Scratch* fresh;
  // Both stored objects are out again, so this one has to be new.
  Recycler::get(fresh);
  EXPECT_TRUE(fresh->isEmpty());
  Recycler::release(again);
  Recycler::release(another);
  Recycler::release(fresh);
}

TEST(RecyclerTest, StoreStartsWithFourSlotsAndGrowsByDoubling)
{
  // A local type has a store no other test has touched, so its first capacity can be checked.
  struct Other : Stack<char> {};
  auto& store = Recycler::getStore<Other>();
  EXPECT_EQ(store.capacity(), 4u);
  Other* held[5];
  // All five are held at once, so none can be reused; the fifth release then exceeds four slots
  // and doubles them to 8.
  for (Other*& o : held) {
    Recycler::get(o);
  }
  for (Other* o : held) {
    Recycler::release(o);
  }
  EXPECT_EQ(store.capacity(), 8u);
}

TEST(RecyclerTest, RecycledHoldsItsOwnObjectForItsScope)
{
  struct Held : Stack<int> {};
  Held* outerObject;
  {
    Lib::Recycled<Held> outer;
    outerObject = &*outer;
    outer->push(1);
    {
      // a nested user of the same type gets another object
      Lib::Recycled<Held> inner;
      EXPECT_NE(outerObject, &*inner);
      inner->push(2);
    }
    EXPECT_EQ(1u, outer->size());
    EXPECT_EQ(1, outer->top());
  }
  EXPECT_EQ(outerObject, Recycler::getStore<Held>().top());
  Lib::Recycled<Held> again;
  EXPECT_EQ(outerObject, &*again);
  EXPECT_TRUE(again->isEmpty());
}
