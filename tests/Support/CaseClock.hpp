/*
 * The program's time limit counts from the start of its run. A test
 * executable runs all its cases in one process, each case a run of its own:
 * the clock starts again as each case starts, so that a case meets the
 * limit by its own time, never by the time of the cases before it.
 *
 * Each test executable includes this from one file of its folder
 * (CaseClockTest.cpp), which installs the listener once.
 */
#ifndef TESTS_SUPPORT_CASECLOCK_HPP
#define TESTS_SUPPORT_CASECLOCK_HPP

#include <gtest/gtest.h>

#include "Runtime/Environment.hpp"
#include "Runtime/Timer.hpp"

namespace TestSupport {

// The clock and the process's stopwatch count from 0 again. The stopwatch
// started on the old count: it would read a negative time until the new
// count caught up.
inline void restartRunClock()
{
  Lib::Timer::restartClock();
  if (Lib::env.timer) {
    Lib::env.timer->reset();
    Lib::env.timer->start();
  }
}

class CaseClock : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { restartRunClock(); }
};

inline bool installCaseClock()
{
  ::testing::UnitTest::GetInstance()->listeners().Append(new CaseClock);
  return true;
}

inline const bool caseClockInstalled = installCaseClock();

} // namespace TestSupport

#endif
