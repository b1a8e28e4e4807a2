/*
 * Checks a reference-counted iterator handle over a polymorphic core: copies share one core and
 * its position, and the core is deleted with its last handle. A counting core makes deletions
 * visible through a static counter, which the fixture clears before each test. The other tests
 * cover the shared empty iterator, the size query and the wrapping of plain iterator objects.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "Runtime/Exception.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

using Lib::IteratorCore;
using Lib::VirtualIterator;

namespace {

// A core that yields 0 .. n-1 and counts its deletion.
struct CountingCore : IteratorCore<int> {
  // Static, so that the count can still be read after the core itself is gone.
  static int deleted;
  int i = 0;
  int n;
  explicit CountingCore(int count) : n(count) {}
  ~CountingCore() override { deleted++; }
  bool hasNext() override { return i < n; }
  int next() override { return i++; }
};
int CountingCore::deleted = 0;

// Takes the handle by value, but the copy shares the caller's core, so the caller's handle is
// exhausted afterwards too.
template <typename T>
std::vector<T> drain(VirtualIterator<T> it)
{
  std::vector<T> out;
  while (it.hasNext()) {
    out.push_back(it.next());
  }
  return out;
}

class VirtualIteratorTest : public ::testing::Test {
protected:
  void SetUp() override { CountingCore::deleted = 0; }
};

} // namespace

TEST_F(VirtualIteratorTest, LastHandleDeletesTheCoreOnce)
{
  auto* a = new VirtualIterator<int>(new CountingCore(3));
  auto* b = new VirtualIterator<int>(*a);
  auto* c = new VirtualIterator<int>(*b);
  EXPECT_EQ(a->next(), 0);
  EXPECT_EQ(c->next(), 1); // the copies share one core
  delete a;
  delete b;
  EXPECT_EQ(CountingCore::deleted, 0);
  delete c;
  EXPECT_EQ(CountingCore::deleted, 1);
}

TEST_F(VirtualIteratorTest, AssignmentCountsBeforeReleasing)
{
  VirtualIterator<int> a(new CountingCore(2));
  VirtualIterator<int>& alias = a;
  // The core has a single handle here. Releasing it before counting the new reference would take
  // the count to zero and delete the core that is being assigned.
  a = alias;
  EXPECT_EQ(CountingCore::deleted, 0);
  EXPECT_TRUE(a.hasNext());

  VirtualIterator<int> b(new CountingCore(1));
  // The first core loses its only handle and is deleted, while the second is now held by both a
  // and b.
  a = b;
  EXPECT_EQ(CountingCore::deleted, 1);
  EXPECT_EQ(drain(a), (std::vector<int>{0}));
}

TEST_F(VirtualIteratorTest, EmptyIteratorIsSharedAndKnowsItsSize)
{
  VirtualIterator<int> e1 = VirtualIterator<int>::getEmpty();
  VirtualIterator<int> e2 = VirtualIterator<int>::getEmpty();
  EXPECT_FALSE(e1.hasNext());
  EXPECT_TRUE(e1.knowsSize());
  EXPECT_EQ(e1.size(), 0u);
  try {
    e2.next();
    FAIL() << "next on the empty iterator must throw";
  } catch (const Lib::InvalidOperationException& e) {
    EXPECT_EQ(e.msg(), "next() called on EmptyIterator object");
  }
  {
    // dropping every handle but the static one keeps the core
    VirtualIterator<int> e3 = VirtualIterator<int>::getEmpty();
  }
  e1 = e2;
  EXPECT_FALSE(VirtualIterator<int>::getEmpty().hasNext());
}

TEST_F(VirtualIteratorTest, SizeOfAnUnsizedCoreThrows)
{
  VirtualIterator<int> it(new CountingCore(2));
  EXPECT_FALSE(it.knowsSize());
  try {
    it.size();
    FAIL() << "size of an unsized iterator must throw";
  } catch (const Lib::InvalidOperationException& e) {
    EXPECT_EQ(e.msg(), "This iterator cannot retrieve its size.");
    std::ostringstream out;
    e.cry(out);
    EXPECT_NE(out.str().find("Invalid operation: This iterator cannot retrieve its size."), std::string::npos)
        << out.str();
  }
}

TEST_F(VirtualIteratorTest, PviWrapsACopyOfTheIteratorObject)
{
  Lib::Stack<int> s;
  s.push(1);
  s.push(2);
  Lib::Stack<int>::Iterator plain(s);
  VirtualIterator<int> handle = Lib::pvi(plain);
  // The stack iterates from the top, so the last element pushed comes out first.
  EXPECT_EQ(drain(handle), (std::vector<int>{2, 1}));
  EXPECT_TRUE(plain.hasNext()); // the original was not advanced

  // the element type can be given, as for a base-class view
  VirtualIterator<long> widened = Lib::pvi<long>(Lib::Stack<int>::Iterator(s));
  EXPECT_EQ(drain(widened), (std::vector<long>{2, 1}));
}
