/*
 * Counts destructor runs to pin down when shared and sole-owner pointers delete their object. The
 * fixture zeroes the static counter before each test, so every expected count starts from 0. Inner
 * blocks end the life of chosen owners, and the counter is read right after them.
 */
#include <gtest/gtest.h>

#include "Runtime/ScopedPtr.hpp"
#include "Runtime/SmartPtr.hpp"

using Lib::ScopedPtr;
using Lib::SmartPtr;

namespace {

struct Base {
  static int deleted;
  // Virtual, so that a Derived can be deleted through a Base pointer; it still adds just one to
  // the count.
  virtual ~Base() { deleted++; }
  int value = 0;
};
int Base::deleted = 0;
struct Derived : Base {};

class SmartPtrTest : public ::testing::Test {
protected:
  void SetUp() override { Base::deleted = 0; }
};

} // namespace

TEST_F(SmartPtrTest, LastCopyDeletesTheObjectOnce)
{
  // On the heap, so that this owner outlives a and b and ends at the explicit delete.
  auto* copy = new SmartPtr<Base>();
  {
    SmartPtr<Base> a(new Base());
    *copy = a;
    SmartPtr<Base> b(a);
    EXPECT_EQ(b.ptr(), a.ptr());
  }
  EXPECT_EQ(Base::deleted, 0);
  delete copy;
  EXPECT_EQ(Base::deleted, 1);
}

TEST_F(SmartPtrTest, SelfAssignmentKeepsTheObject)
{
  SmartPtr<Base> a(new Base());
  SmartPtr<Base>& alias = a;
  a = alias;
  a->value = 3;
  {
    SmartPtr<Base> b(a);
    SmartPtr<Base>& same = b;
    b = same;
  }
  // one owner is left, as before: the object dies with it, not earlier
  EXPECT_EQ(Base::deleted, 0);
  EXPECT_EQ(a->value, 3);
  a = SmartPtr<Base>();
  EXPECT_EQ(Base::deleted, 1);
}

TEST_F(SmartPtrTest, AssignmentReleasesTheOldObject)
{
  SmartPtr<Base> a(new Base());
  SmartPtr<Base> b(new Base());
  a = b;
  EXPECT_EQ(Base::deleted, 1);
  EXPECT_EQ(a, b);
}

TEST_F(SmartPtrTest, PointerWithoutCounterNeverDeletes)
{
  Base onStack;
  {
    // The object is on the stack, so a delete by one of these owners would be undefined behaviour.
    SmartPtr<Base> a(&onStack, SmartPtr<Base>::NonOwning());
    SmartPtr<Base> b(a);
    SmartPtr<Base> c;
    c = b;
    EXPECT_EQ(c.ptr(), &onStack);
  }
  EXPECT_EQ(Base::deleted, 0);
  SmartPtr<Base> null(nullptr);
  EXPECT_TRUE(null.isEmpty());
  EXPECT_FALSE(null);
}

TEST_F(SmartPtrTest, DerivedPointerSharesTheCounter)
{
  SmartPtr<Derived> d(new Derived());
  {
    SmartPtr<Base> b(d);
    EXPECT_EQ(b.ptr(), d.ptr());
  }
  EXPECT_EQ(Base::deleted, 0);
  d = SmartPtr<Derived>();
  EXPECT_EQ(Base::deleted, 1);
}

TEST_F(SmartPtrTest, ScopedPtrOwnsAlone)
{
  {
    ScopedPtr<Base> p(new Derived());
    p = new Base(); // the first object goes
    EXPECT_EQ(Base::deleted, 1);
    ScopedPtr<Base> moved(std::move(p));
    EXPECT_TRUE(p.isEmpty());
    EXPECT_FALSE(moved.isEmpty());
  }
  // Only moved still owned the second object; p was emptied by the move, so the count goes from 1
  // to 2.
  EXPECT_EQ(Base::deleted, 2);
  Base* kept;
  {
    ScopedPtr<Base> p(new Base());
    kept = p.release();
  }
  EXPECT_EQ(Base::deleted, 2);
  // After release() no owner is left, so the test must delete the object itself.
  delete kept;
  ScopedPtr<Base> empty;
  EXPECT_EQ(empty.ptr(), nullptr);
}
