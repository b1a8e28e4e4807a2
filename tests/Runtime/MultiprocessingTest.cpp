/*
 * Runs the process wrapper against real children: forking, waiting, polling, signalling,
 * deadlines, the search for descendants and fork handlers. A child works on its own copy of
 * memory, so it reports back through its exit code, a pipe or its output. The tests that fork
 * directly also wait for their children, because a leftover one could be picked up by a later wait
 * for any child.
 */
#include "Runtime/Multiprocessing.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <functional>
#include <iostream>
#include <sstream>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Support/ChildProcess.hpp"

using namespace Lib;
using Lib::Sys::Multiprocessing;

namespace {

Multiprocessing& mp() { return *Multiprocessing::instance(); }

// Runs body in a child and returns the child's pid to the parent. The _exit keeps a child whose
// body returns from going on into the rest of the test program.
pid_t forkChild(const std::function<void()>& body)
{
  pid_t pid = mp().fork();
  if (pid == 0) {
    body();
    _exit(0);
  }
  return pid;
}

// Returns the message of the exception f throws, or a fixed text that matches none of the expected
// messages.
template <class F>
std::string failureOf(F f)
{
  try {
    f();
  } catch (SystemFailException& e) {
    return e.msg().c_str();
  }
  return "no failure";
}

TEST(Multiprocessing, EndStatusOfAChild)
{
  struct Case {
    const char* name;
    std::function<void()> body;
    // An exit code is reported as it is, a death by signal as 256 plus the signal number, so
    // SIGKILL (9) gives 265. Exit codes end at 255, so the two cannot be confused. The SIGTERM
    // child restores the default action first, since a fork inherits the parent's handlers.
    int status;
  } cases[] = {
      {"exit code", [] { _exit(3); }, 3},
      {"killed by signal 9", [] { raise(SIGKILL); }, 265},
      {"ended by SIGTERM", [] { signal(SIGTERM, SIG_DFL); raise(SIGTERM); }, 256 + SIGTERM},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pid_t pid = forkChild(c.body);
    int status = -1;
    EXPECT_EQ(pid, mp().waitForChildTermination(status));
    EXPECT_EQ(c.status, status);
  }
}

TEST(Multiprocessing, StoppedChildIsPolledAndReportedOnceWhenItEnds)
{
  pid_t pid = forkChild([] { raise(SIGSTOP); });
  bool stopped = false, exited = false, killed = false;
  int code = -1;
  EXPECT_EQ(pid, mp().poll_children(stopped, exited, killed, code));
  EXPECT_TRUE(stopped);
  EXPECT_FALSE(exited || killed);
  // For a stopped child, code holds the signal that stopped it.
  EXPECT_EQ(SIGSTOP, code);
  // Once continued, the child returns from raise and reaches the _exit(0) in forkChild, hence the
  // status 0 below.
  mp().kill(pid, SIGCONT);
  int status = -1;
  EXPECT_EQ(pid, mp().waitForParticularChildTermination(pid, status));
  EXPECT_EQ(0, status);
}

// Text still buffered at the fork would be printed again by the child.
TEST(Multiprocessing, ForkFlushesTheStandardStreamsFirst)
{
  // Flushing a stream calls sync on its buffer, so counting those calls shows a flush even when no
  // text is pending.
  struct Recorder : std::stringbuf {
    int syncs = 0;
    int sync() override
    {
      syncs++;
      return 0;
    }
  };
  Recorder out, err, priority;
  std::ostream priorityStream(&priority);
  std::streambuf* oldOut = std::cout.rdbuf(&out);
  std::streambuf* oldErr = std::cerr.rdbuf(&err);
  env.setPriorityOutput(&priorityStream);
  pid_t pid = forkChild([] {});
  env.setPriorityOutput(nullptr);
  // The recorders are local, so the old buffers must be back before the function ends, or the
  // global streams would point at dead objects.
  std::cout.rdbuf(oldOut);
  std::cerr.rdbuf(oldErr);
  int status = -1;
  mp().waitForParticularChildTermination(pid, status);
  EXPECT_GT(out.syncs, 0);
  EXPECT_GT(err.syncs, 0);
  EXPECT_GT(priority.syncs, 0);
}

TEST(Multiprocessing, FailedCallsThrowWithTheirMessage)
{
  struct Case {
    const char* expected;
    std::function<void()> call;
  } cases[] = {
      {"Call to wait() function failed.", [] { int s; mp().waitForChildTermination(s); }},
      {"Call to waitpid() function failed.", [] { int s; mp().waitForParticularChildTermination(INT_MAX, s); }},
      {"Call to waitpid() function failed.", [] { int s; mp().waitForChildTerminationOrTime(10, s); }},
      {"Call to kill() function failed.", [] { mp().kill(INT_MAX, 0); }},
  };
  // The rows that wait for any child fail only if this process has none left. INT_MAX stands above
  // any pid Linux hands out.
  for (const Case& c : cases) {
    std::string msg = failureOf(c.call);
    EXPECT_EQ(0u, msg.find(c.expected)) << msg;
    EXPECT_NE(std::string::npos, msg.find(" error ")) << "the error number is part of the message";
  }
  // The same arguments made kill throw above; here an exception would fail the test.
  mp().killNoCheck(INT_MAX, 0);
}

TEST(Multiprocessing, WaitWithDeadline)
{
  // a child that ends in time is reported
  pid_t quick = forkChild([] { _exit(4); });
  int status = -1;
  EXPECT_EQ(quick, mp().waitForChildTerminationOrTime(5000, status));
  EXPECT_EQ(4, status);

  // one that does not: 0 after at least the given clock time
  int ready[2];
  ASSERT_EQ(0, pipe(ready));
  pid_t slow = forkChild([&] {
    char c;
    // The child must close its own copy of the write end, or its read would never see the end of
    // the pipe and it would block for good.
    close(ready[1]);
    (void)!read(ready[0], &c, 1);
  });
  close(ready[0]);
  int start = env.timer->elapsedMilliseconds();
  EXPECT_EQ(0, mp().waitForChildTerminationOrTime(120, status));
  EXPECT_GE(env.timer->elapsedMilliseconds() - start, 120);
  // This closes the last write end, so the child's read returns and it exits with no signal
  // needed.
  close(ready[1]);
  EXPECT_EQ(slow, mp().waitForChildTermination(status));
}

TEST(Multiprocessing, SleepLastsItsTimeDespiteTheClockTicks)
{
  auto t0 = std::chrono::steady_clock::now();
  mp().sleep(0);
  mp().sleep(30);
  auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count();
  // Only a lower bound is checked, as a busy machine may sleep longer.
  EXPECT_GE(took, 30);
}

// The descendants of a fresh process (no child of an earlier case), a
// subreaper as the batch process is: a child A, its child B, and B's child K
// that left the session with its own child K2. A and B are found, parents
// first; K and K2 are not. Once A is killed, its orphan B is found still;
// killDescendants ends B, and then none is left, though K, an orphan now
// too, is this process's child.
TEST(Multiprocessing, DescendantsInTheSessionParentsFirst)
{
  TestSupport::ChildResult r = TestSupport::runInChild([] {
    // Orphans below this process are now handed to it instead of to init, which is why B can still
    // be found after A dies.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    int ready[2];
    if (pipe(ready) != 0) {
      _exit(90);
    }
    // Each process sends its own pid. Writes this small to a pipe are atomic, so the four never
    // mix.
    auto tell = [&] {
      pid_t self = getpid();
      (void)!write(ready[1], &self, sizeof self);
    };
    pid_t a = fork();
    if (a == 0) {
      if (fork() == 0) {
        if (fork() == 0) {
          // K changes session before it forks and before it reports, so K2 inherits the new
          // session and the reader sees K already outside.
          setsid();
          if (fork() == 0) {
            tell();
            pause();
          }
          tell();
          pause();
        }
        tell();
        pause();
      }
      tell();
      pause();
    }
    pid_t told[4];
    pid_t b = 0;
    // The four reads block until all have reported, so the tree is complete afterwards. The pids
    // arrive in any order: B is the one that is not A but shares this session.
    for (pid_t& pid : told) {
      (void)!read(ready[0], &pid, sizeof pid);
      b = pid != a && getsid(pid) == getsid(0) ? pid : b;
    }
    auto show = [](const Lib::Stack<pid_t>& found) {
      std::string text;
      for (pid_t pid : found) {
        text += std::to_string(pid) + " ";
      }
      return text;
    };
    Lib::Stack<pid_t> found;
    // The operands of << are evaluated from left to right since C++17, so found is filled before
    // show reads it.
    std::cout << Multiprocessing::descendants(found) << " " << (show(found) == std::to_string(a) + " " + std::to_string(b) + " ") << "\n";
    kill(a, SIGKILL);
    waitpid(a, nullptr, 0);
    // B comes to this process as A's end is taken
    for (int i = 0; i < 1000; i++) {
      Multiprocessing::descendants(found);
      if (show(found) == std::to_string(b) + " ") {
        break;
      }
      // At most 1000 rounds of a millisecond, so a missing B ends in a failed comparison, not a
      // hang.
      usleep(1000);
    }
    std::cout << (show(found) == std::to_string(b) + " ") << "\n";
    std::cout << mp().killDescendants(SIGKILL) << "\n";
    // B is reaped first, so that it cannot turn up as a dead child in the next listing.
    waitpid(b, nullptr, 0);
    Multiprocessing::descendants(found);
    std::cout << found.size() << "\n";
    // K and K2 were left alone by killDescendants and would stay paused after the test.
    for (pid_t pid : told) {
      kill(pid, SIGKILL);
    }
  });
  EXPECT_EQ("1 1\n1\n1\n0\n", r.out) << r.err;
}

// Globals, because the handlers are plain functions without arguments.
int beforeRuns = 0, parentRuns = 0, childRuns = 0;
void countBefore() { beforeRuns++; }
void countParent() { parentRuns++; }
void countChild() { childRuns++; }

TEST(Multiprocessing, ForkHandlersRunOnTheirSide)
{
  mp().registerForkHandlers(countBefore, countParent, countChild);
  // Null handlers must be accepted, and the fork below must get past them.
  mp().registerForkHandlers(nullptr, nullptr, nullptr);
  // The counts are packed into the exit code as decimal digits: 1, 0 and 1 give 101, which stays
  // below 256.
  pid_t pid = forkChild([] { _exit(beforeRuns * 100 + parentRuns * 10 + childRuns); });
  int status = -1;
  mp().waitForChildTermination(status);
  EXPECT_GT(pid, 0);
  EXPECT_EQ(101, status) << "child: before once, parent never, child once";
  EXPECT_EQ(1, beforeRuns);
  EXPECT_EQ(1, parentRuns);
  // The child's handler raised only the child's copy of this counter.
  EXPECT_EQ(0, childRuns);
}

} // namespace
