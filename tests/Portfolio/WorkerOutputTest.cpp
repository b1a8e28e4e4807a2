#include "Portfolio/WorkerOutput.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <string>
#include <thread>

#include "Runtime/Semaphore.hpp"
#include "Runtime/System.hpp"
#include "Support/ControlledChild.hpp"

using CASC::WorkerOutput;
using Lib::System;
using Lib::Sys::Semaphore;
using TestSupport::ChildResult;
using TestSupport::ControlledChild;

namespace {

// Everything the pipe gives until its writers are gone, or what came by
// the deadline.
std::string drainPipe(int fd, int deadlineMs)
{
  std::string got;
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(deadlineMs);
  char buffer[65536];
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) {
      continue;
    }
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) {
      break;
    }
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

// A worker whose held output is on its way out, stuck on a reader that does
// not read, is stopped from outside the way a batch stops its slices: the
// run's SIGTERM, then SIGHUP when its parent goes. Taking the print lock on
// the way out must not wait for the lock this very process holds: the
// worker ends, and what it was sending arrives whole.
TEST(WorkerOutput, AWorkerStoppedWhileItPrintsEndsAndItsOutputIsWhole)
{
  const std::string text(1 << 20, 'x');
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    Semaphore set(2);
    set.set(0, 1);
    int out[2];
    ASSERT_EQ(0, pipe(out));
    ControlledChild child([&] {
      System::setSignalHandlers();
      dup2(out[1], 1);
      close(out[0]);
      close(out[1]);
      WorkerOutput output(set, 0, 1);
      output.hold();
      std::cout << text << std::endl;
      ControlledChild::ready();
      output.release();
    });
    close(out[1]);
    ASSERT_TRUE(child.waitReady());
    // the pipe is full long before the text is out
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    child.signal(sig);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    child.signal(SIGHUP);
    std::string got = drainPipe(out[0], 10000);
    close(out[0]);
    ChildResult r = child.finish(5000);
    EXPECT_TRUE(r.exited) << "killed by " << r.signal << " after the deadline";
    EXPECT_EQ(0u, got.rfind(text + "\n", 0)) << got.size() << " bytes";
  }
}

// The claimer of an answer ends before the parent has all of it: killed
// (the system's out-of-memory killer, a harness) or crashed while it passes
// its answer, which is larger than the pipe, so it waits for the parent.
// It must not win: nothing of its answer reaches the output, the next
// worker that succeeds may claim, and its answer is the one the parent
// takes, whole.
TEST(WorkerOutput, AClaimerThatEndsBeforeItsAnswerIsWholeDoesNotWin)
{
  const std::string lost(3 << 20, 'a');
  const std::string kept = "% SZS status Theorem for b\n" + std::string(100000, 'b') + "\n";
  for (int sig : {SIGKILL, SIGSEGV}) {
    SCOPED_TRACE(sig);
    Semaphore set(2);
    set.set(0, 1);
    set.set(1, WorkerOutput::UNCLAIMED);
    WorkerOutput output(set, 0, 1);
    output.expectAnswers();

    ControlledChild first([&] {
      System::setSignalHandlers();
      output.hold();
      std::cout << "announced\n";
      output.release();
      std::cout << lost << std::endl;
      if (!output.claim()) {
        _exit(3);
      }
      ControlledChild::ready();
      output.deliver();
      _exit(0);
    });
    ASSERT_TRUE(first.waitReady());
    // the parent reads nothing yet: the claimer waits with most of it held
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    first.signal(sig);
    ChildResult gone = first.finish(10000);
    EXPECT_FALSE(output.answered(first.pid()));
    EXPECT_EQ(WorkerOutput::UNCLAIMED, set.get(1));
    EXPECT_TRUE(gone.out == "announced\n") << gone.out.size() << " bytes";

    ControlledChild second([&] {
      output.hold();
      std::cout << kept << std::flush;
      _exit(output.claim() && output.deliver() ? 0 : 3);
    });
    bool whole = false;
    for (int i = 0; i < 1000 && !(whole = output.answered(0)); i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ChildResult won = second.finish(10000);
    EXPECT_TRUE(whole || output.answered(second.pid()));
    EXPECT_TRUE(won.exited && won.status == 0) << won.status << " " << won.signal;
    EXPECT_TRUE(kept == output.answer()) << output.answer().size() << " bytes";
    EXPECT_EQ(WorkerOutput::CLAIMED, set.get(1));
    EXPECT_EQ("", won.out);
  }
}

} // namespace
