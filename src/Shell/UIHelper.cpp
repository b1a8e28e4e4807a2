#include "Shell/UIHelper.hpp"

#include <unistd.h>

#include "Runtime/Environment.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options.hpp"

namespace Shell {

bool UIHelper::portfolioParent = false;

bool outputAllowed(bool)
{
  if (!Lib::env.options) {
    return true;
  }
  Options::Output m = Lib::env.options->outputMode();
  return m == Options::Output::SZS || m == Options::Output::ZELMARN;
}

bool szsOutputMode() { return Lib::env.options && Lib::env.options->outputMode() == Options::Output::SZS; }

std::ostream& addCommentSignForSZS(std::ostream& out)
{
  if (szsOutputMode()) {
    out << "% ";
    if (Lib::env.options->cores() != 1) {
      out << "(" << getpid() << ")";
    }
  }
  return out;
}

void reportBriselStatus(char status)
{
  if (!Lib::env.options || Lib::env.options->outputMode() != Options::Output::BRISEL) {
    return;
  }
  Lib::env.beginOutput();
  std::ostream& out = Lib::env.out();
  out << status << " " << Lib::env.options->problemName() << " "
      << (Lib::env.timer ? Lib::env.timer->elapsedMilliseconds() / 100 : 0) << " " << Lib::env.options->testId()
      << "\n";
  Lib::env.endOutput();
}

void reportBriselFail() { reportBriselStatus('!'); }

} // namespace Shell
