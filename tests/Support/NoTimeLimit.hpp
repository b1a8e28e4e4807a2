#ifndef TESTS_SUPPORT_NOTIMELIMIT_HPP
#define TESTS_SUPPORT_NOTIMELIMIT_HPP

#include <climits>

#include "Runtime/Environment.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"

namespace TestSupport {

// Switches this process's own time limit off for one scope: a test that
// drives many runs of the binary outlasts the library's default limit,
// the more so in a sanitizer build. The scope's time does not count
// against the limit afterwards either: restored as it was, the clock's next
// tick would end a process whose scope outlasted the limit, its test passed.
struct NoTimeLimit {
  bool was = Lib::Timer::s_timeLimitEnforcement;
  int startMs = elapsedMs();
  NoTimeLimit() { Lib::Timer::s_timeLimitEnforcement = false; }
  ~NoTimeLimit()
  {
    Shell::Options* limits = Lib::env.limitOptions ? nullptr : Lib::env.options;
    if (limits && limits->timeLimit() != 0) {
      long long ds = limits->timeLimit() + (static_cast<long long>(elapsedMs()) - startMs + 99) / 100;
      limits->setTimeLimitInDeciseconds(ds > INT_MAX ? INT_MAX : static_cast<int>(ds));
    }
    Lib::Timer::s_timeLimitEnforcement = was;
  }
  NoTimeLimit(const NoTimeLimit&) = delete;
  NoTimeLimit& operator=(const NoTimeLimit&) = delete;

  static int elapsedMs() { return Lib::env.timer ? Lib::env.timer->elapsedMilliseconds() : 0; }
};

} // namespace TestSupport

#endif
