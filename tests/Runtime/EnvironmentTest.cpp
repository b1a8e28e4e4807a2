/*
 * Checks the global environment: the objects it holds, its nested output bracket, and its decision
 * on whether the time limit has passed. Tests that depend on what is flushed at process end run in
 * a child process and compare the text its parent receives. Clock tests write the tick counter
 * directly instead of waiting, and the fixture puts the shared state back afterwards.
 */
#include "Runtime/Environment.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>

#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/HeldClockSignal.hpp"

using namespace Lib;
using TestSupport::runInChild;

namespace {

TEST(Environment, OwnsTheSharedObjects)
{
  EXPECT_NE(nullptr, env.options);
  EXPECT_NE(nullptr, env.statistics);
  EXPECT_NE(nullptr, env.sorts);
  EXPECT_NE(nullptr, env.signature);
  EXPECT_NE(nullptr, env.sharing);
  EXPECT_NE(nullptr, env.timer);
  EXPECT_EQ(nullptr, env.property);
  EXPECT_EQ(nullptr, env.limitOptions);
  EXPECT_EQ(1, env.maxSineLevel);
  EXPECT_FALSE(env.colorUsed);
}

TEST(Environment, OutputBracketNests)
{
  EXPECT_FALSE(env.haveOutput());
  env.beginOutput();
  env.beginOutput();
  EXPECT_EQ(2, env.outputDepth());
  env.endOutput();
  EXPECT_TRUE(env.haveOutput());
  env.endOutput();
  EXPECT_FALSE(env.haveOutput());
}

TEST(Environment, OnlyTheOutermostEndFlushes)
{
  // Standard output is a pipe in the child, so it is fully buffered: text
  // reaches the parent only when something flushes it. The child stops
  // itself without flushing once the inner bracket has closed.
  auto r = runInChild([] {
    env.beginOutput();
    env.beginOutput();
    env.out() << "inner";
    env.endOutput();
    // _exit skips destructors and stream flushing, so text still in the buffer is lost. Status 7
    // shows that the child got this far.
    _exit(7);
  });
  EXPECT_EQ(7, r.status);
  EXPECT_EQ("", r.out);
  auto s = runInChild([] {
    env.beginOutput();
    env.beginOutput();
    env.out() << "inner";
    env.endOutput();
    env.endOutput();
    _exit(7);
  });
  EXPECT_EQ("inner", s.out);
}

TEST(Environment, PriorityStreamReplacesStandardOutput)
{
  EXPECT_EQ(&std::cout, &env.out());
  std::ostringstream s;
  env.setPriorityOutput(&s);
  env.beginOutput();
  env.out() << "here";
  env.endOutput();
  // The stream is a local of this test, so the environment must let go of it before the test
  // returns.
  env.setPriorityOutput(nullptr);
  EXPECT_EQ("here", s.str());
  EXPECT_EQ(&std::cout, &env.out());
}

// Puts the environment's stopwatch at a chosen elapsed time, with the clock
// signal held back so that no tick moves it meanwhile.
class FixedClock : public TestSupport::HeldClockSignal {
protected:
  void SetUp() override
  {
    // The signal is held first, so that no tick can change the counter between saving it and
    // setting it.
    HeldClockSignal::SetUp();
    _savedCounter = timer_sigalrm_counter;
    _savedLimit = env.options->timeLimit();
    env.timer->reset();
    // With the counter at zero when the stopwatch starts, the value later given to elapse is the
    // elapsed time in milliseconds.
    timer_sigalrm_counter = 0;
    env.timer->start();
  }
  void TearDown() override
  {
    env.options->setTimeLimitInDeciseconds(_savedLimit);
    timer_sigalrm_counter = _savedCounter;
    env.timer->reset();
    env.timer->start();
    // Reaching a limit switches enforcement off and records a termination reason. Both outlive the
    // test, so they are put back here for the tests that follow.
    Timer::s_timeLimitEnforcement = true;
    env.statistics->terminationReason = Shell::Statistics::UNKNOWN;
    // Released last, once the counter and the stopwatch are restored.
    HeldClockSignal::TearDown();
  }
  void elapse(int ms) { timer_sigalrm_counter = ms; }

  int _savedCounter = 0;
  int _savedLimit = 0;
};

TEST_F(FixedClock, NoLimitIsNeverReached)
{
  env.options->setTimeLimitInDeciseconds(0);
  elapse(10000000);
  EXPECT_FALSE(env.timeLimitReached());
  EXPECT_EQ(60000, env.remainingTime());
}

TEST_F(FixedClock, LimitIsReachedOnlyPastTheWholeDecisecond)
{
  env.options->setTimeLimitInDeciseconds(10);
  // The limit of 10 deciseconds is 1000 ms. At 1099 ms the whole deciseconds elapsed are still 10,
  // which is not past the limit; at 1100 ms they are 11. The remaining time is counted in
  // milliseconds, so it is already 1000 - 1099 = -99 before the limit counts as reached.
  elapse(1099);
  EXPECT_FALSE(env.timeLimitReached());
  EXPECT_EQ(-99, env.remainingTime());
  EXPECT_TRUE(Timer::s_timeLimitEnforcement);
  elapse(1100);
  EXPECT_TRUE(env.timeLimitReached());
  EXPECT_FALSE(Timer::s_timeLimitEnforcement);
  EXPECT_EQ(Shell::Statistics::TIME_LIMIT, env.statistics->terminationReason);
  EXPECT_EQ(-100, env.remainingTime());
}

TEST_F(FixedClock, CheckTimeSometimeLooksOnEveryNthCall)
{
  env.options->setTimeLimitInDeciseconds(1);
  elapse(5000);
  // The limit of 100 ms is long past at 5000 ms, yet 63 calls go through because the clock is not
  // consulted until the 64th.
  for (int i = 0; i < 63; i++) {
    EXPECT_NO_THROW(env.checkTimeSometime<64>()) << "call " << i + 1;
  }
  EXPECT_THROW(env.checkTimeSometime<64>(), TimeLimitExceededException);
  // the counter starts over
  EXPECT_NO_THROW(env.checkTimeSometime<64>());
}

// Named limit options decide alone: the run's options may set any limit.
TEST_F(FixedClock, NamedLimitOptionsOverruleTheRunsOptions)
{
  Shell::Options limits;
  limits.setTimeLimitInDeciseconds(0);
  env.limitOptions = &limits;
  env.options->setTimeLimitInDeciseconds(-50);
  elapse(10000000);
  bool reachedWithoutLimit = env.timeLimitReached();
  int remainingWithoutLimit = env.remainingTime();
  limits.setTimeLimitInDeciseconds(10);
  // Zero means no limit, so a true result here can come only from the 10 deciseconds in the named
  // options.
  env.options->setTimeLimitInDeciseconds(0);
  bool reachedPastLimit = env.timeLimitReached();
  // The pointer refers to a local object, so it is cleared before the test ends; the results were
  // saved beforehand for the checks below.
  env.limitOptions = nullptr;
  EXPECT_FALSE(reachedWithoutLimit);
  EXPECT_EQ(60000, remainingWithoutLimit);
  EXPECT_TRUE(reachedPastLimit);
}

TEST(Environment, DestructionClosesOpenBrackets)
{
  auto r = runInChild([] {
    env.beginOutput();
    env.beginOutput();
    env.out() << "pending";
    exit(0); // normal exit runs the environment's destructor
  });
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("pending", r.out);
}

} // namespace
