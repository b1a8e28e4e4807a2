/*
 * Prints the closing report of a run from the recorded termination reason and the timer and
 * options of the environment.
 */
#include "Shell/Statistics.hpp"

#include "Runtime/Environment.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options.hpp"

namespace Shell {

// A run that ends without recording a reason is therefore reported as "Unknown".
Statistics::Statistics() : terminationReason(UNKNOWN), phase(INITIALIZATION) {}

namespace {
const char* reasonText(Statistics::TerminationReason r)
{
  switch (r) {
  case Statistics::REFUTATION: return "Refutation";
  case Statistics::TIME_LIMIT: return "Time limit";
  case Statistics::MEMORY_LIMIT: return "Memory limit";
  case Statistics::ACTIVATION_LIMIT: return "Activation limit";
  case Statistics::REFUTATION_NOT_FOUND: return "Refutation not found";
  case Statistics::SATISFIABLE: return "Satisfiable";
  case Statistics::SAT_SATISFIABLE: return "SAT Satisfiable";
  case Statistics::SAT_UNSATISFIABLE: return "SAT Unsatisfiable";
  case Statistics::UNKNOWN: return "Unknown";
  case Statistics::INAPPROPRIATE: return "Inappropriate";
  }
  // Reached only by a value outside the enumeration; having no default above lets compilers warn
  // about an enumerator left out.
  return "Unknown";
}
} // namespace

void Statistics::print(std::ostream& out)
{
  out << "Termination reason: " << reasonText(terminationReason) << "\n";
  out << "Time elapsed: ";
  // Without a timer the elapsed time prints as 0, and without options the time report is left out.
  Lib::Timer::printMSString(out, Lib::env.timer ? Lib::env.timer->elapsedMilliseconds() : 0);
  out << "\n";
  if (Lib::env.options && Lib::env.options->timeStatistics()) {
    Lib::TimeCounter::printReport(out);
  }
}

} // namespace Shell
