/*
 * Sets up the millisecond clock once, refreshes it on SIGALRM and detects the time limit. The
 * parts share timer_sigalrm_counter, where -1 marks a clock not set up and other values are
 * milliseconds since s_monotonicStartMs. Set-up comes first, through instance() or
 * ensureTimerInitialized(); after that each tick stores the time, notifies System and, with
 * enforcement on, may post the report.
 */
#include "Runtime/Timer.hpp"

#include <sys/time.h>
#include <sys/times.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/ScopedPtr.hpp"
#include "Runtime/System.hpp"

namespace Lib {

volatile int timer_sigalrm_counter = -1;
long long Timer::s_ticksPerSec = 0;
long long Timer::s_monotonicStartMs = 0;
int Timer::s_initGuarantedMiliseconds = 0;
bool Timer::s_timeLimitEnforcement = true;

namespace {
long long monotonicNowMs()
{
  // 12 s and 345678901 ns give 12000 + 345 = 12345; the rest of the millisecond is cut off.
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

int armTimer(long usec)
{
  // Equal delay and interval make the timer repeat, and 0 in both disarms it. With tv_sec fixed at
  // 0, usec must stay below 1000000.
  struct itimerval value;
  value.it_value.tv_sec = 0;
  value.it_value.tv_usec = usec;
  value.it_interval = value.it_value;
  return setitimer(ITIMER_REAL, &value, nullptr);
}

} // namespace

Timer* Timer::instance()
{
  static ScopedPtr<Timer> timer;
  if (!timer) {
    timer = new Timer();
    ensureTimerInitialized();
  }
  return timer.ptr();
}

Timer::~Timer() { deinitializeTimer(); }

void Timer::ensureTimerInitialized()
{
  if (timer_sigalrm_counter != -1) {
    return;
  }
  // Stored before any tick can arrive, because the handler subtracts it.
  s_monotonicStartMs = monotonicNowMs();
  timer_sigalrm_counter = 0;
  System::s_clockTicking = 1;
  // Installed before arming: the default action of SIGALRM ends the process.
  signal(SIGALRM, timer_sigalrm_handler);
  armTimer(1000);
  s_ticksPerSec = sysconf(_SC_CLK_TCK);
  struct tms buf;
  clock_t ticks = times(&buf);
  if (ticks == static_cast<clock_t>(-1) || s_ticksPerSec <= 0) {
    s_initGuarantedMiliseconds = -1;
  } else {
    s_initGuarantedMiliseconds = static_cast<int>(static_cast<long long>(ticks) * 1000 / s_ticksPerSec);
  }
  Sys::Multiprocessing::instance()->registerForkHandlers(suspendTimerBeforeFork, restoreTimerAfterFork,
                                                         restoreTimerAfterFork);
}

int Timer::guaranteedMilliseconds()
{
  struct tms buf;
  clock_t ticks = times(&buf);
  if (ticks == static_cast<clock_t>(-1) || s_ticksPerSec <= 0) {
    return -1;
  }
  return static_cast<int>(static_cast<long long>(ticks) * 1000 / s_ticksPerSec);
}

int Timer::monotonicMilliseconds() { return static_cast<int>(monotonicNowMs() - s_monotonicStartMs); }

void Timer::syncClock()
{
  // The counter moves only at ticks, so that the tick which crosses the
  // limit is the first to see it and its report is the one printed.
  System::safePoint();
}

void Timer::catchUpWithClock()
{
  // A clock not set up must keep its -1, or ensureTimerInitialized() would return early and never
  // arm the timer.
  if (timer_sigalrm_counter != -1) {
    timer_sigalrm_counter = monotonicMilliseconds();
  }
  System::safePoint();
}

void Timer::restartClock()
{
  if (timer_sigalrm_counter == -1) {
    return;
  }
  if (s_initGuarantedMiliseconds != -1) {
    s_initGuarantedMiliseconds = guaranteedMilliseconds();
  }
  // the next tick counts from here
  s_monotonicStartMs = monotonicNowMs();
  timer_sigalrm_counter = 0;
}

void Timer::deinitializeTimer()
{
  armTimer(0);
  signal(SIGALRM, SIG_IGN);
}

void Timer::suspendTimerBeforeFork()
{
  if (armTimer(0) != 0) {
    throw SystemFailException("Call to setitimer failed when suspending timer.", errno);
  }
}

// A forked child does not inherit interval timers, so it has to arm its own.
void Timer::restoreTimerAfterFork()
{
  if (armTimer(1000) != 0) {
    throw SystemFailException("Call to setitimer failed when restoring timer.", errno);
  }
}

vstring Timer::msToSecondsString(int ms)
{
  char buf[64];
  // Six significant digits: 1500 gives "1.5 s", 1234567 gives "1234.57 s".
  snprintf(buf, sizeof buf, "%g", static_cast<double>(static_cast<float>(ms) / 1000.0f));
  return vstring(buf) + " s";
}

void Timer::printMSString(std::ostream& out, int ms)
{
  // Widened so that the smallest int can be negated. The sign is printed apart because the
  // quotient loses it: -500 prints as "-0.500 s".
  long long absMs = ms;
  if (absMs < 0) {
    out << '-';
    absMs = -absMs;
  }
  out << absMs / 1000 << '.' << std::setfill('0') << std::setw(3) << absMs % 1000 << std::setfill(' ') << " s";
}

} // namespace Lib

void timer_sigalrm_handler(int)
{
  using namespace Lib;
  // A tick can interrupt code between a failed call and its look at errno, so the value is put
  // back at the end.
  int savedErrno = errno;
  System::enterHandler();
  timer_sigalrm_counter = Timer::monotonicMilliseconds();
  System::onClockTick();
  // a report in progress settles first; the limit is looked at afterwards
  if (Timer::s_timeLimitEnforcement && System::s_reportState == System::REPORT_NONE && env.timeLimitReached()) {
    timeLimitReached();
  }
  System::leaveHandler();
  errno = savedErrno;
}

void timeLimitReached() { Lib::System::postReport(Lib::System::KIND_TIME_LIMIT, SIGALRM, 1); }
