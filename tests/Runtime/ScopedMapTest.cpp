#include "Runtime/ScopedMap.hpp"

#include <gtest/gtest.h>

#include "Runtime/VString.hpp"

using namespace Lib;

// A binding hides the outer one of its key until its scope is left, and
// keys no inner scope binds keep theirs throughout.
TEST(ScopedMap, InnerBindingsHideOuterOnesUntilTheirScopeIsLeft)
{
  ScopedMap<vstring, int> m;
  int v = 0;
  EXPECT_FALSE(m.find("x", v));
  m.enter();
  m.bind("x", 1);
  m.bind("y", 2);
  m.enter();
  m.bind("x", 3);
  m.bind("z", 4);
  EXPECT_TRUE(m.find("x", v));
  EXPECT_EQ(3, v);
  EXPECT_TRUE(m.find("y", v));
  EXPECT_EQ(2, v);
  m.leave();
  EXPECT_TRUE(m.find("x", v));
  EXPECT_EQ(1, v);
  EXPECT_FALSE(m.find("z", v));
  EXPECT_TRUE(m.inScope());
  m.leave();
  EXPECT_FALSE(m.inScope());
  EXPECT_FALSE(m.find("x", v));
  EXPECT_FALSE(m.find("y", v));
  // a map emptied by its outermost scope serves the next one alike
  m.enter();
  m.bind("y", 5);
  EXPECT_FALSE(m.find("x", v));
  EXPECT_TRUE(m.find("y", v));
  EXPECT_EQ(5, v);
  m.leave();
}
