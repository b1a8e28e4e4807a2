#include "Runtime/Timer.hpp"

#include <cstdlib>
#include <iomanip>

namespace Lib {

volatile int timer_sigalrm_counter = -1;
bool Timer::s_timeLimitEnforcement = true;

Timer* Timer::instance()
{
  static Timer* timer = new Timer();
  return timer;
}

void Timer::printMSString(std::ostream& out, int ms)
{
  int absMs = std::abs(ms);
  if (ms < 0) {
    out << '-';
  }
  out << absMs / 1000 << '.' << std::setfill('0') << std::setw(3) << absMs % 1000 << std::setfill(' ') << " s";
}

} // namespace Lib
