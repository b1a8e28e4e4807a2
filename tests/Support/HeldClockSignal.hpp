/*
 * A fixture that holds the clock signal back for the length of each test,
 * so that the tick counter moves only by hand. Fixtures built on it hold the
 * signal before their own set-up and let it go after their own tear-down.
 */
#ifndef TESTS_SUPPORT_HELDCLOCKSIGNAL_HPP
#define TESTS_SUPPORT_HELDCLOCKSIGNAL_HPP

#include <gtest/gtest.h>
#include <signal.h>

namespace TestSupport {

class HeldClockSignal : public ::testing::Test {
protected:
  void SetUp() override
  {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGALRM);
    sigprocmask(SIG_BLOCK, &set, &_old);
  }
  void TearDown() override { sigprocmask(SIG_SETMASK, &_old, nullptr); }

private:
  sigset_t _old;
};

} // namespace TestSupport

#endif
