/*
 * Timer: the process-wide millisecond clock and stopwatch, with the time
 * limit. A real-time interval timer raises SIGALRM once a millisecond; the
 * tick handler stores the wall time since set-up, read from the monotonic
 * clock, in timer_sigalrm_counter, so reading the time is a memory read,
 * never a system call. The tick reads the clock rather than counting itself:
 * the kernel merges the ticks of a process that is not running, and a count
 * would fall behind wall time on a loaded machine. The interval timer is
 * disarmed before and re-armed after every fork (in both processes); the
 * monotonic clock is the machine's, so parent and child agree on it.
 *
 * While enforcement is on, the first tick past the time limit posts the
 * time-limit report ("Time limit reached!", status 1) with Lib::System, which
 * prints it at the main flow's next safe point or, failing that, from the
 * tick handler a few ticks later.
 */
#ifndef LIB_TIMER_HPP
#define LIB_TIMER_HPP

#include <ostream>

#include "Runtime/Allocator.hpp"
#include "Runtime/VString.hpp"

namespace Lib {

// Wall milliseconds since the clock was set up, as of the last tick; -1
// while it has not been set up in this process image. The tick handler
// writes it asynchronously.
extern volatile int timer_sigalrm_counter;

class Timer {
public:
  USE_ALLOCATOR(Timer)

  // The process's timer, created (not running) and the clock set up on the
  // first call.
  static Timer* instance();
  ~Timer();

  // ---- the stopwatch
  void start()
  {
    _running = true;
    _start = timer_sigalrm_counter;
  }
  void reset() { _elapsed = 0; }
  int elapsedMilliseconds() const { return _running ? timer_sigalrm_counter - _start + _elapsed : _elapsed; }
  int elapsedDeciseconds() const { return elapsedMilliseconds() / 100; }

  // ---- the clock
  static void ensureTimerInitialized();
  static int miliseconds() { return timer_sigalrm_counter; }
  // The real-time clock in milliseconds, -1 when it cannot be read.
  static int guaranteedMilliseconds();
  // Wall milliseconds since set-up, read from the monotonic clock now;
  // async-signal-safe.
  static int monotonicMilliseconds();
  // A safe point where long computations pause; the tick keeps the counter
  // within a millisecond of the monotonic clock.
  static void syncClock();
  // Moves the counter to the monotonic clock now, for a process that was
  // blocked while another one ran to the limit: the tick that would show
  // the time since may not have been handled yet.
  static void catchUpWithClock();
  // Counts again from 0, as at set-up, for a process that makes one
  // independent run after another (a unit-test executable's cases).
  static void restartClock();
  static void makeChildrenIncluded() {}
  static void deinitializeTimer();
  static void suspendTimerBeforeFork();
  static void restoreTimerAfterFork();

  // ---- printing durations
  // ms / 1000 as "%g" prints it, and " s".
  static vstring msToSecondsString(int ms);
  // A duration with exactly three decimals and " s".
  static void printMSString(std::ostream& out, int ms);

  static long long s_ticksPerSec;
  static long long s_monotonicStartMs; // the monotonic clock at set-up
  static int s_initGuarantedMiliseconds; // -1: the real-time clock was unreadable at set-up
  static bool s_timeLimitEnforcement;

private:
  Timer() : _running(false), _start(0), _elapsed(0) {}

  bool _running;
  int _start;   // the counter when the stopwatch was last started
  int _elapsed; // milliseconds accumulated before the last start
};

} // namespace Lib

// The SIGALRM handler: one tick.
void timer_sigalrm_handler(int);
// Posts the time-limit report; called only by the tick handler.
void timeLimitReached();

#endif
