/*
 * Moves a stopped millisecond clock by hand through nested time counters and compares the printed
 * report character by character. In a child the option is set first, then the clock is stopped,
 * and only then is a counter made, since the choice to measure is fixed once per process. A unit's
 * total includes the units nested in it, while its "own" share leaves them out; "other" spans the
 * whole run.
 */
#include "Runtime/TimeCounter.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <sstream>
#include <string>

#include "Runtime/Environment.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ChildProcess.hpp"

using namespace Lib;
using TestSupport::runInChild;

namespace {

// Each case runs in a child: measurement is decided once per process. The
// clock is stopped there and moved by hand.
void stopClockAt(int ms)
{
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGALRM);
  // Blocked before the stopwatch is touched, so that no tick can change the counter between these
  // steps or later on.
  sigprocmask(SIG_BLOCK, &set, nullptr);
  env.timer->reset();
  // Zeroed before start() so that the values given to at() read as milliseconds elapsed.
  timer_sigalrm_counter = 0;
  env.timer->start();
  timer_sigalrm_counter = ms;
}

// Takes a point in time, not a step: at(40) followed by at(80) lets 40 ms pass.
void at(int ms) { timer_sigalrm_counter = ms; }

// Plain output unless a test asks for SZS, where every line has the comment sign.
void timeStatistics(bool on, Shell::Options::Output mode = Shell::Options::Output::ZELMARN)
{
  env.options->setOutputMode(mode);
  env.options->set(vstring("time_statistics"), vstring(on ? "on" : "off"));
}

// The inner unit runs from 40 to 80, which is 40 ms. The outer one runs from 0 to 120, of which 80
// are its own. "other" covers all 200, and 200 - 120 leaves 80 of its own.
TEST(TimeCounter, NestedUnitsShowTheirOwnShare)
{
  auto r = runInChild([] {
    timeStatistics(true);
    stopClockAt(0);
    {
      TimeCounter outer(TC_PREPROCESSING);
      at(40);
      {
        TimeCounter inner(TC_SINE_SELECTION);
        at(80);
      }
      at(120);
    }
    at(200);
    TimeCounter::printReport(std::cout);
  });
  EXPECT_EQ("Time measurement results:\n"
            "preprocessing: 0.120 s ( own 0.080 s ) \n"
            "sine selection: 0.040 s\n"
            "other: 0.200 s ( own 0.080 s ) \n"
            "\n",
            r.out);
}

// The counter ends at 30 although its scope lasts until 90. The destructor must not book a second
// time, so the remaining 60 ms belong to "other".
TEST(TimeCounter, StoppedCounterBooksNothingMore)
{
  auto r = runInChild([] {
    timeStatistics(true);
    stopClockAt(0);
    {
      TimeCounter c(TC_PARSING);
      at(30);
      c.stop();
      at(90);
    }
    TimeCounter::printReport(std::cout);
  });
  EXPECT_EQ("Time measurement results:\n"
            "parsing: 0.030 s\n"
            "other: 0.090 s ( own 0.060 s ) \n"
            "\n",
            r.out);
}

// The first report comes at 100, while both counters run: the inner one shows 100 - 40 = 60. The
// second must not count that part twice: 150 - 40 gives 110, and the outer unit keeps 200 - 110 =
// 90.
TEST(TimeCounter, ReportBringsRunningCountersUpToNow)
{
  auto r = runInChild([] {
    timeStatistics(true);
    stopClockAt(0);
    {
      TimeCounter outer(TC_PREPROCESSING);
      at(40);
      {
        TimeCounter inner(TC_SINE_SELECTION);
        at(100);
        TimeCounter::printReport(std::cout);
        at(150);
      }
      at(200);
    }
    TimeCounter::printReport(std::cout);
  });
  EXPECT_EQ("Time measurement results:\n"
            "preprocessing: 0.100 s ( own 0.040 s ) \n"
            "sine selection: 0.060 s\n"
            "other: 0.100 s ( own 0.000 s ) \n"
            "\n"
            "Time measurement results:\n"
            "preprocessing: 0.200 s ( own 0.090 s ) \n"
            "sine selection: 0.110 s\n"
            "other: 0.200 s ( own 0.000 s ) \n"
            "\n",
            r.out);
}

TEST(TimeCounter, WorkerStartsOverAfterReinitialize)
{
  auto r = runInChild([] {
    timeStatistics(true);
    stopClockAt(0);
    TimeCounter outer(TC_PARSING);
    at(500);
    // as a forked worker does: its own stopwatch, its own tables
    env.timer->reset();
    timer_sigalrm_counter = 0;
    env.timer->start();
    // Comes after the clock is back at zero, so that the counter still open begins again from
    // there. The 500 ms from before vanish, and only the 20 that follow are reported.
    TimeCounter::reinitialize();
    at(20);
    TimeCounter::printReport(std::cout);
  });
  EXPECT_EQ("Time measurement results:\n"
            "parsing: 0.020 s\n"
            "other: 0.020 s ( own 0.000 s ) \n"
            "\n",
            r.out);
}

TEST(TimeCounter, OffMeansNoTablesAndNoReport)
{
  auto r = runInChild([] {
    timeStatistics(false);
    stopClockAt(0);
    {
      TimeCounter c(TC_PARSING);
      at(50);
    }
    // The three values expected are "off", nothing booked, and 1 for a null s_currTop.
    std::cout << (TimeCounter::s_measuring ? "measuring" : "off") << " " << TimeCounter::s_measuredTimes[TC_PARSING]
              << " " << (TimeCounter::s_currTop == nullptr) << "\n";
    // switching the option on later does not start measuring
    timeStatistics(true);
    {
      TimeCounter c(TC_PARSING);
      at(80);
    }
    std::cout << TimeCounter::s_measuredTimes[TC_PARSING] << "\n";
  });
  EXPECT_EQ("off 0 1\n0\n", r.out);
}

TEST(TimeCounter, StatisticsEndWithTheReportWhenAskedFor)
{
  // Runs a new child per call, because the choice to measure could not be changed within a single
  // one.
  auto withReport = [](bool on) {
    return runInChild([on] {
      timeStatistics(on, Shell::Options::Output::SZS);
      stopClockAt(0);
      {
        TimeCounter c(TC_NAMING);
        at(10);
      }
      std::ostringstream s;
      env.statistics->print(s);
      std::cout << s.str();
    });
  };
  const std::string report = "% Time measurement results:\n% naming: 0.010 s\n% other: 0.010 s ( own 0.000 s ) \n\n";
  std::string on = withReport(true).out;
  // Guards the subtraction below, whose unsigned result would wrap for a shorter text, and shows
  // that something precedes the report.
  ASSERT_GT(on.size(), report.size()) << on;
  EXPECT_EQ(report, on.substr(on.size() - report.size())) << "the report closes the statistics";
  EXPECT_EQ(std::string::npos, withReport(false).out.find("Time measurement"));
}

// Samples spread over the numbers catch a text list that has slipped against the enum: a unit
// inserted in the middle shifts those behind it.
TEST(TimeCounter, UnitTextsAreFixed)
{
  EXPECT_STREQ("random option generation", TimeCounter::unitText(TimeCounterUnit(0)));
  EXPECT_STREQ("SAT solver time", TimeCounter::unitText(TimeCounterUnit(8)));
  EXPECT_STREQ("forward subsumption demodulation index maintenance", TimeCounter::unitText(TimeCounterUnit(19)));
  EXPECT_STREQ("Bound propagation solving", TimeCounter::unitText(TimeCounterUnit(55)));
  EXPECT_STREQ("smt search for next domain size assignment", TimeCounter::unitText(TimeCounterUnit(71)));
  EXPECT_STREQ("theory instantiation and simplification", TimeCounter::unitText(TimeCounterUnit(75)));
  EXPECT_STREQ("other", TimeCounter::unitText(TC_OTHER));
  EXPECT_EQ(77, TC_ELEMENT_COUNT);
}

} // namespace
