#ifndef TESTS_SUPPORT_NOTIMELIMIT_HPP
#define TESTS_SUPPORT_NOTIMELIMIT_HPP

#include "Runtime/Timer.hpp"

namespace TestSupport {

// Switches this process's own time limit off for one scope: a test that
// drives many runs of the binary outlasts the library's default limit,
// the more so in a sanitizer build.
struct NoTimeLimit {
  bool was = Lib::Timer::s_timeLimitEnforcement;
  NoTimeLimit() { Lib::Timer::s_timeLimitEnforcement = false; }
  ~NoTimeLimit() { Lib::Timer::s_timeLimitEnforcement = was; }
  NoTimeLimit(const NoTimeLimit&) = delete;
  NoTimeLimit& operator=(const NoTimeLimit&) = delete;
};

} // namespace TestSupport

#endif
