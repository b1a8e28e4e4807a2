/*
 * Checks that a guard runs its action once, on normal exit or while an exception unwinds, that
 * execute uses it up early, and that dismiss cancels it.
 */
#include <gtest/gtest.h>

#include "Runtime/ScopeGuard.hpp"

using Lib::ScopeGuard;

TEST(ScopeGuardTest, RunsOnceWhenTheScopeIsLeft)
{
  int runs = 0;
  {
    ScopeGuard guard([&] { runs++; });
    EXPECT_EQ(runs, 0);
  }
  EXPECT_EQ(runs, 1);

  {
    ScopeGuard guard([&] { runs++; });
    guard.execute();
    EXPECT_EQ(runs, 2);
  }
  EXPECT_EQ(runs, 2); // executed explicitly: not again

  try {
    ScopeGuard guard([&] { runs++; });
    throw 1;
  } catch (int) {
  }
  EXPECT_EQ(runs, 3);

  {
    ScopeGuard guard([&] { runs++; });
    guard.dismiss();
  }
  EXPECT_EQ(runs, 3);
}
