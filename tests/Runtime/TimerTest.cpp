#include "Runtime/Timer.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include "Runtime/Environment.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/System.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Support/ControlledChild.hpp"

using namespace Lib;
using TestSupport::ControlledChild;

namespace {

TEST(TimerPrinting, DurationsWithThreeDecimals)
{
  const std::pair<int, const char*> cases[] = {
      {0, "0.000 s"},    {5, "0.005 s"},      {7, "0.007 s"},   {50, "0.050 s"},   {70, "0.070 s"},
      {700, "0.700 s"},  {1234, "1.234 s"},   {7000, "7.000 s"}, {60000, "60.000 s"}, {-7, "-0.007 s"},
      {-1234, "-1.234 s"}, {-2147483647 - 1, "-2147483.648 s"},
  };
  for (auto& [ms, text] : cases) {
    std::ostringstream s;
    Timer::printMSString(s, ms);
    EXPECT_EQ(text, s.str()) << ms;
  }
}

TEST(TimerPrinting, SecondsAsPrintfGeneralFormat)
{
  const std::pair<int, const char*> cases[] = {
      {1500, "1.5 s"}, {100, "0.1 s"}, {60000, "60 s"}, {0, "0 s"}, {1234567, "1234.57 s"},
  };
  for (auto& [ms, text] : cases) {
    EXPECT_EQ(text, Timer::msToSecondsString(ms)) << ms;
  }
}

TEST(TimerClock, TicksInTheProcessAndAfterAFork)
{
  int before = Timer::miliseconds();
  ControlledChild child([] {
    // the child's clock was armed again after the fork
    int start = Timer::miliseconds();
    while (Timer::miliseconds() < start + 5) {
    }
  });
  auto r = child.finish(10000);
  EXPECT_TRUE(r.exited) << "the child's clock did not tick";
  // and the parent's clock goes on after the fork
  while (Timer::miliseconds() < before + 5) {
  }
}

TEST(TimerClock, MergedTicksDoNotLetTheElapsedTimeFallBehind)
{
  // ticks that could not be delivered for a while (as for a process that
  // the machine's load keeps from running) merge into one; the first tick
  // delivered afterwards brings the elapsed time up to the wall clock
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGALRM);
  sigset_t old;
  sigprocmask(SIG_BLOCK, &set, &old);
  int before = env.timer->elapsedMilliseconds();
  int wallBefore = Timer::monotonicMilliseconds();
  while (Timer::monotonicMilliseconds() < wallBefore + 300) {
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
  int start = Timer::monotonicMilliseconds();
  while (Timer::monotonicMilliseconds() < start + 5) {
  }
  EXPECT_GE(env.timer->elapsedMilliseconds() - before, 300);
}

// A process that makes one run after another (a test executable's cases)
// counts each from zero: the ticks after a restart go on from it, not from
// the process's start.
TEST(TimerClock, ARestartCountsFromZeroAgain)
{
  int start = Timer::monotonicMilliseconds();
  while (Timer::monotonicMilliseconds() < start + 300) {
  }
  Timer::restartClock();
  int restarted = Timer::monotonicMilliseconds();
  while (Timer::monotonicMilliseconds() < restarted + 50) {
  }
  EXPECT_LT(Timer::miliseconds(), 200);
}

// ---------------------------------------------------------------- the time limit

struct LimitCase {
  const char* name;
  bool safePoints;  // the main flow passes safe points
  void (*setUp)();
  const char* out;  // regular expression for the whole output
};

[[noreturn]] void busy(bool safePoints)
{
  static volatile unsigned long steps = 0;
  for (;;) {
    steps = steps + 1;
    if (safePoints) {
      env.checkTimeSometime<64>();
    }
  }
}

TEST(TimerLimit, FirstTickPastTheLimitEndsTheRunWithStatusOne)
{
  const char* const WITH_STATISTICS =
      "Time limit reached!\n-+\nVersion: .*\nTermination reason: Time limit\n(.|\n)*Time elapsed: 0\\.[2-9][0-9][0-9] s\n(.|\n)*";
  const LimitCase cases[] = {
      {"report with statistics at a safe point", true, [] { env.options->setOutputMode(Shell::Options::Output::ZELMARN); },
       WITH_STATISTICS},
      // the report the clock writes itself says the same
      {"report with statistics when no safe point comes", false,
       [] { env.options->setOutputMode(Shell::Options::Output::ZELMARN); }, WITH_STATISTICS},
      {"portfolio parent in SZS output", true,
       [] {
         Shell::OutputFlags::portfolioParent = true;
         env.options->setOutputMode(Shell::Options::Output::SZS);
         env.options->setCores(1);
         env.options->setProblemName("prob");
       },
       "% Time limit reached!\n% Proof not found in time 0\\.[2-9][0-9][0-9] s\n% SZS status Timeout for prob\n"},
      {"portfolio parent, no safe point", false,
       [] {
         Shell::OutputFlags::portfolioParent = true;
         env.options->setOutputMode(Shell::Options::Output::SZS);
         env.options->setCores(1);
         env.options->setProblemName("prob");
       },
       "% Time limit reached!\n% Proof not found in time 0\\.[2-9][0-9][0-9] s\n% SZS status Timeout for prob\n"},
      {"benchmark-runner output", true,
       [] {
         env.options->setOutputMode(Shell::Options::Output::BRISEL);
         env.options->setProblemName("prob");
         env.options->setTestId("tid");
       },
       "t prob [2-9] tid\n"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    ControlledChild child([&] {
      System::setSignalHandlers();
      c.setUp();
      // 0.1 s: reached once 200 ms have elapsed
      env.options->setTimeLimitInDeciseconds(1);
      env.timer->reset();
      env.timer->start();
      Timer::s_timeLimitEnforcement = true;
      busy(c.safePoints);
    });
    auto r = child.finish();
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(1, r.status);
    EXPECT_TRUE(std::regex_match(r.out, std::regex(c.out))) << r.out;
  }
}

TEST(TimerLimit, NoEndWhileEnforcementIsOff)
{
  ControlledChild child([] {
    env.options->setTimeLimitInDeciseconds(1);
    env.timer->reset();
    env.timer->start();
    Timer::s_timeLimitEnforcement = false;
    int start = Timer::miliseconds();
    while (Timer::miliseconds() < start + 250) {
    }
  });
  auto r = child.finish();
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.out);
}

// A limit reached during the step that found the answer posts its report;
// the answer is printed whole all the same, however long that takes.
TEST(TimerLimit, AnAnswerFoundAtTheLimitIsPrintedWhole)
{
  ControlledChild child([] {
    System::setSignalHandlers();
    env.options->setTimeLimitInDeciseconds(1);
    env.timer->reset();
    env.timer->start();
    Timer::s_timeLimitEnforcement = true;
    while (System::s_reportState != System::REPORT_POSTED) {
    }
    Timer::s_timeLimitEnforcement = false;
    System::withdrawTimeLimitReport(true);
    int start = Timer::miliseconds();
    while (Timer::miliseconds() < start + 250) {
      System::safePoint();
    }
    std::cout << "answer" << std::endl;
  });
  auto r = child.finish();
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("answer\n", r.out);
}

} // namespace
