#include "Portfolio/ScheduleExecutor.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Timer.hpp"
#include "Runtime/System.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ControlledChild.hpp"
#include "Support/NarrowedAffinity.hpp"

using namespace CASC;
using Lib::env;
using Lib::vstring;

namespace {

// The fake slices, by code: "ok" and "fail" end at once with 0 and 1,
// "late-ok" ends with 0 after 300 ms, "sleep" sleeps for a minute,
// "stubborn" does too with SIGTERM and SIGHUP ignored, "stop" stops itself
// and fails once resumed, "signal" dies by SIGSEGV. Each first reports
// "code pid remaining" on a pipe; "code@N" then waits until N slices have
// reported (so a test knows every pid before a success or stop ends them).
class FakeSlices : public SliceExecutor {
public:
  FakeSlices()
  {
    if (pipe(_fds) != 0) {
      std::abort();
    }
    fcntl(_fds[0], F_SETFL, O_NONBLOCK);
    // shared with the forked slices, which count their reports here
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
      std::abort();
    }
    _reported = new (shared) std::atomic<int>(0);
  }
  ~FakeSlices() override
  {
    close(_fds[0]);
    close(_fds[1]);
    munmap(_reported, sizeof(std::atomic<int>));
  }

  [[noreturn]] void runSlice(vstring code, int remainingTime) override
  {
    report(std::string(code.c_str()) + " " + std::to_string(getpid()) + " " + std::to_string(remainingTime));
    size_t at = code.find('@');
    if (at != vstring::npos) {
      int wanted = std::atoi(code.c_str() + at + 1);
      for (int i = 0; i < 1000 && _reported->load() < wanted; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      code = code.substr(0, at);
    }
    if (code == "ok") {
      _exit(0);
    }
    if (code == "late-ok") {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      _exit(0);
    }
    if (code == "stubborn") {
      signal(SIGTERM, SIG_IGN);
      signal(SIGHUP, SIG_IGN);
    }
    if (code == "sleep" || code == "stubborn") {
      std::this_thread::sleep_for(std::chrono::seconds(60));
    }
    if (code == "stop") {
      raise(SIGSTOP);
      report("resumed");
    }
    if (code == "signal") {
      signal(SIGSEGV, SIG_DFL);
      raise(SIGSEGV);
    }
    _exit(1);
  }

  // Every line reported so far.
  std::vector<std::string> lines()
  {
    char buf[4096];
    ssize_t n;
    while ((n = read(_fds[0], buf, sizeof buf)) > 0) {
      _text.append(buf, static_cast<size_t>(n));
    }
    std::vector<std::string> out;
    std::istringstream in(_text);
    for (std::string line; std::getline(in, line);) {
      out.push_back(line);
    }
    return out;
  }
  // The codes in start order.
  std::vector<std::string> codes()
  {
    std::vector<std::string> out;
    for (const std::string& l : lines()) {
      out.push_back(l.substr(0, l.find(' ')));
    }
    return out;
  }
  pid_t pidOf(const std::string& code)
  {
    for (const std::string& l : lines()) {
      if (l.substr(0, l.find(' ')) == code) {
        return std::atoi(l.c_str() + l.find(' ') + 1);
      }
    }
    return -1;
  }

private:
  void report(const std::string& line)
  {
    std::string text = line + "\n";
    if (write(_fds[1], text.data(), text.size()) < 0) {
      _exit(97);
    }
    _reported->fetch_add(1);
  }

  int _fds[2];
  std::atomic<int>* _reported;
  std::string _text;
};

// Priorities in call order, or one value for all; stopped workers get
// `resumed`.
class FakePolicy : public ProcessPriorityPolicy {
public:
  explicit FakePolicy(bool equal = false, float resumed = 0) : _equal(equal), _resumed(resumed) {}
  float staticPriority(vstring) override { return _equal ? 7.0f : static_cast<float>(++_calls); }
  float dynamicPriority(pid_t) override
  {
    if (_throwOnStop) {
      throw Lib::SystemFailException("stopped", 0);
    }
    return _resumed;
  }
  bool _throwOnStop = false;

private:
  bool _equal;
  float _resumed;
  int _calls = 0;
};

// Gone means reaped too: a zombie still answers signal 0.
bool gone(pid_t pid) { return pid > 0 && kill(pid, 0) == -1 && errno == ESRCH; }

// Dead, though perhaps not yet reaped by whoever inherited it.
bool dead(pid_t pid)
{
  if (gone(pid)) {
    return true;
  }
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  size_t close = text.rfind(')');
  return close == std::string::npos || text.size() < close + 3 || text[close + 2] == 'Z' || text[close + 2] == 'X';
}

Schedule scheduleOf(std::initializer_list<const char*> codes)
{
  Schedule s;
  for (const char* c : codes) {
    s.push(c);
  }
  return s;
}

class ScheduleExecutorTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    env.options->setCores(1);
    env.options->setTimeLimitInDeciseconds(0);
  }
  void TearDown() override
  {
    env.options->setCores(1);
    env.options->setTimeLimitInDeciseconds(0);
  }
};

TEST(ScheduleExecutorWorkers, CountFollowsCoresAndTheMachine)
{
  struct Case {
    unsigned cores, machine, workers;
  } cases[] = {
      {0, 4, 4}, {0, 16, 14}, {0, 8, 6}, {0, 7, 7}, {64, 8, 8}, {3, 16, 3}, {3, 3, 3}, {1, 0, 1}, {0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cores) + " on " + std::to_string(c.machine));
    EXPECT_EQ(c.workers, ScheduleExecutor::numWorkers(c.cores, c.machine));
  }
}

TEST_F(ScheduleExecutorTest, AllCoresMeansThoseTheProcessMayUse)
{
  // --cores 0 under taskset -c 0-1 (or a CPU quota) runs no more workers
  // than the process has CPUs
  env.options->setCores(0);
  unsigned quota = Lib::System::cgroupCpuQuota("/proc/self/cgroup", "/sys/fs/cgroup");
  TestSupport::underEachNarrowing({1, 3}, quota, [](unsigned want) {
    FakeSlices slices;
    FakePolicy policy(false);
    ScheduleExecutor executor(&policy, &slices);
    EXPECT_EQ(want, executor.getNumWorkers());
  });
}

TEST_F(ScheduleExecutorTest, OneWorkerRunsTheScheduleInItsOrder)
{
  struct Case {
    const char* name;
    bool equalPriorities;
  } cases[] = {{"ascending priorities", false}, {"equal priorities", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSlices slices;
    FakePolicy policy(c.equalPriorities);
    ScheduleExecutor executor(&policy, &slices);
    Schedule s;
    for (const char* code : {"fail", "signal", "fail", "fail", "ok"}) {
      s.push(code);
    }
    // a worker killed by a signal is reported and the schedule goes on
    std::ostringstream out;
    env.setPriorityOutput(&out);
    bool result = executor.run(s);
    env.setPriorityOutput(nullptr);
    EXPECT_TRUE(result);
    EXPECT_EQ((std::vector<std::string>{"fail", "signal", "fail", "fail", "ok"}), slices.codes());
    EXPECT_NE(std::string::npos, out.str().find("Child killed by signal 11\n"));
  }
}

TEST_F(ScheduleExecutorTest, EmptyOrFailingSchedulesAnswerFalse)
{
  FakeSlices slices;
  FakePolicy policy;
  ScheduleExecutor executor(&policy, &slices);
  EXPECT_FALSE(executor.run(Schedule()));
  EXPECT_TRUE(slices.lines().empty());
  EXPECT_FALSE(executor.run(scheduleOf({"fail", "fail"})));
}

TEST_F(ScheduleExecutorTest, SlicesGetTheRemainingDeciseconds)
{
  FakeSlices slices;
  FakePolicy policy;
  ScheduleExecutor executor(&policy, &slices);
  // without a time limit the remaining time reads 60 s
  EXPECT_FALSE(executor.run(scheduleOf({"fail"})));
  EXPECT_EQ("fail " + std::to_string(slices.pidOf("fail")) + " 600", slices.lines().at(0));
}

TEST_F(ScheduleExecutorTest, FirstSuccessWinsAndTheOthersAreKilledAndReaped)
{
  // one slice a worker, as many as the CPUs allow (two at least, as on a
  // small machine, and four where it has them): the success waits until
  // every slice runs, and the slices that would outlive it, one ignoring
  // SIGTERM first, must go with the run
  const char* losers[] = {"stubborn", "sleep", "late-ok"};
  env.options->setCores(4);
  TestSupport::underEachNarrowing({2, 4}, 0, [&](unsigned workers) {
    FakeSlices slices;
    FakePolicy policy;
    ScheduleExecutor executor(&policy, &slices);
    ASSERT_EQ(workers, executor.getNumWorkers());
    Schedule schedule;
    for (unsigned i = 0; i + 1 < workers; i++) {
      schedule.push(losers[i]);
    }
    schedule.push(vstring("ok@") + std::to_string(workers).c_str());
    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(executor.run(schedule));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    for (unsigned i = 0; i + 1 < workers && i < 2; i++) {
      SCOPED_TRACE(losers[i]);
      EXPECT_TRUE(gone(slices.pidOf(losers[i])));
    }
  });
}

TEST_F(ScheduleExecutorTest, WorkersAreKilledWhenLessThan100MsRemain)
{
  env.options->setCores(2);
  // half a second from now
  env.options->setTimeLimitInDeciseconds(env.timer->elapsedMilliseconds() / 100 + 6);
  FakeSlices slices;
  FakePolicy policy;
  ScheduleExecutor executor(&policy, &slices);
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(executor.run(scheduleOf({"stubborn", "sleep", "sleep"})));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  std::vector<std::string> lines = slices.lines();
  ASSERT_EQ(2u, lines.size()) << "the third slice never starts";
  EXPECT_TRUE(gone(slices.pidOf("stubborn")));
  EXPECT_TRUE(gone(slices.pidOf("sleep")));
}

TEST_F(ScheduleExecutorTest, NothingStartsWithLessThan100MsLeft)
{
  // a limit of 0 would be none, so the process must have run for 100 ms
  while (env.timer->elapsedMilliseconds() < 150) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  env.options->setTimeLimitInDeciseconds(env.timer->elapsedMilliseconds() / 100);
  FakeSlices slices;
  FakePolicy policy;
  ScheduleExecutor executor(&policy, &slices);
  EXPECT_FALSE(executor.run(scheduleOf({"ok"})));
  EXPECT_TRUE(slices.lines().empty());
}

TEST_F(ScheduleExecutorTest, StoppedWorkerIsResumed)
{
  FakeSlices slices;
  FakePolicy policy(false, 0);
  ScheduleExecutor executor(&policy, &slices);
  EXPECT_TRUE(executor.run(scheduleOf({"stop", "ok"})));
  EXPECT_EQ((std::vector<std::string>{"stop", "resumed", "ok"}), slices.codes());
}

TEST_F(ScheduleExecutorTest, StoppedWorkerStillQueuedIsKilledAtTheEnd)
{
  FakeSlices slices;
  // behind every slice not started yet
  FakePolicy policy(false, 100);
  ScheduleExecutor executor(&policy, &slices);
  EXPECT_TRUE(executor.run(scheduleOf({"stop", "ok"})));
  EXPECT_EQ((std::vector<std::string>{"stop", "ok"}), slices.codes());
  EXPECT_TRUE(gone(slices.pidOf("stop")));
}

TEST_F(ScheduleExecutorTest, AnErrorInTheRunKillsItsWorkers)
{
  env.options->setCores(2);
  FakeSlices slices;
  FakePolicy policy;
  policy._throwOnStop = true;
  ScheduleExecutor executor(&policy, &slices);
  ASSERT_GE(executor.getNumWorkers(), 2u) << "needs two cores";
  EXPECT_THROW(executor.run(scheduleOf({"stubborn", "stop@2"})), Lib::SystemFailException);
  EXPECT_TRUE(gone(slices.pidOf("stubborn")));
  EXPECT_TRUE(gone(slices.pidOf("stop@2")));
}

TEST_F(ScheduleExecutorTest, ParentEndedBySigtermTakesItsWorkersWithIt)
{
  FakeSlices slices;
  TestSupport::ControlledChild parent([&] {
    Lib::System::setSignalHandlers();
    env.options->setCores(2);
    FakePolicy policy;
    ScheduleExecutor executor(&policy, &slices);
    executor.run(scheduleOf({"stubborn", "sleep"}));
    _exit(50);
  });
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (slices.lines().size() < 2 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(2u, slices.lines().size());
  // the first SIGTERM only warns; the second ends the process
  parent.signal(SIGTERM);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  parent.signal(SIGTERM);
  TestSupport::ChildResult r = parent.finish(10000);
  EXPECT_NE(50, r.status) << r.out << r.err;
  end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!(dead(slices.pidOf("stubborn")) && dead(slices.pidOf("sleep"))) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(dead(slices.pidOf("stubborn")));
  EXPECT_TRUE(dead(slices.pidOf("sleep")));
  kill(slices.pidOf("stubborn"), SIGKILL);
}

} // namespace
