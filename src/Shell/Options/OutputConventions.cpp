/*
 * Decides from the process-wide options, read afresh at each call, whether a line may be printed,
 * on which stream and with which prefix; before options exist, each query falls back to a fixed
 * answer.
 */
#include "Shell/Options/OutputConventions.hpp"

#include <unistd.h>

#include "Runtime/Environment.hpp"
#include "Runtime/Timer.hpp"
#include "Runtime/VString.hpp"
#include "Shell/Options/Options.hpp"
#include "Version.hpp"

using Lib::env;

namespace Shell {

bool OutputFlags::s_haveConjecture = false;
// Starts true, so a refutation counts as using the conjecture until a proof loop clears it.
bool OutputFlags::s_proofHasConjecture = true;
bool OutputFlags::satisfiableStatusWasAlreadyOutput = false;
bool OutputFlags::portfolioParent = false;
bool OutputFlags::portfolioWorker = false;

bool outputAllowed(bool)
{
  if (!env.options) {
    return true;
  }
  Options::Output m = env.options->outputMode();
  return m == Options::Output::SZS || m == Options::Output::ZELMARN;
}

bool szsOutputMode() { return env.options && env.options->outputMode() == Options::Output::SZS; }

bool smtcompOutputMode() { return env.options && env.options->outputMode() == Options::Output::SMTCOMP; }

std::ostream& addCommentSignForSZS(std::ostream& out)
{
  if (szsOutputMode()) {
    out << "% ";
    // szsOutputMode() has already ruled out null options. No space follows the pid: with 4 cores
    // and pid 4711 a warning starts "% (4711)WARNING: ".
    if (env.options->cores() != 1) {
      out << "(" << getpid() << ")";
    }
  }
  return out;
}

bool warningToStandardError(bool tptpComment)
{
  if (!env.options) {
    return false;
  }
  switch (env.options->mode()) {
  // smtcomp's output is its answer alone, and grounding's a DIMACS problem
  case Options::Mode::SMTCOMP:
  case Options::Mode::GROUNDING: return true;
  case Options::Mode::CLAUSIFY:
  case Options::Mode::TCLAUSIFY:
  case Options::Mode::OUTPUT:
  case Options::Mode::PREPROCESS:
  case Options::Mode::PREPROCESS2:
  case Options::Mode::TPREPROCESS:
  // A TPTP reader skips comment lines, so those may stay on standard output among the formulas.
  case Options::Mode::AXIOM_SELECTION: return !tptpComment;
  default: return false;
  }
}

void reportBriselStatus(char status)
{
  if (!env.options || env.options->outputMode() != Options::Output::BRISEL) {
    return;
  }
  env.beginOutput();
  std::ostream& out = env.out();
  // The time is in whole tenths of a second, rounded down: 1299 ms prints 12. Without a timer it
  // is 0.
  out << status << " " << env.options->problemName() << " "
      << (env.timer ? env.timer->elapsedMilliseconds() / 100 : 0) << " " << env.options->testId() << "\n";
  env.endOutput();
}

void reportBriselFail() { reportBriselStatus('!'); }

// A constant, not text built on first use: the memory limit's report prints
// it, and building it there would allocate while memory is refused.
#define ZELMARN_RELEASE "0.1"

// Adjacent literals are joined at compile time, so both ZELMARN_COMMIT and ZELMARN_DATE must
// expand to string literals.
const char* versionBanner() { return "Zelmarn " ZELMARN_RELEASE " (commit " ZELMARN_COMMIT " on " ZELMARN_DATE ")"; }

} // namespace Shell
