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

} // namespace
