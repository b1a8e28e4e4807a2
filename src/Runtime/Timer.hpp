/*
 * Timer: the process-wide millisecond stopwatch.
 */
#ifndef LIB_TIMER_HPP
#define LIB_TIMER_HPP

#include <ostream>

#include "Runtime/Allocator.hpp"

namespace Lib {

// Milliseconds since the clock was set up; -1 before that.
extern volatile int timer_sigalrm_counter;

class Timer {
public:
  USE_ALLOCATOR(Timer)

  static Timer* instance();

  void start()
  {
    _running = true;
    _start = timer_sigalrm_counter;
  }
  void reset() { _elapsed = 0; }
  int elapsedMilliseconds() const { return _running ? timer_sigalrm_counter - _start + _elapsed : _elapsed; }
  int elapsedDeciseconds() const { return elapsedMilliseconds() / 100; }

  // A duration with exactly three decimals and " s".
  static void printMSString(std::ostream& out, int ms);

  static bool s_timeLimitEnforcement;

private:
  Timer() : _running(false), _start(0), _elapsed(0) {}

  bool _running;
  int _start;
  int _elapsed;
};

} // namespace Lib

#endif
