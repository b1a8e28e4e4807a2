// Runs of the program from this build, for end-to-end tests that run it
// in many ways on many problems and judge each run's output.
#ifndef TESTS_SUPPORT_PROGRAMRUNS_HPP
#define TESTS_SUPPORT_PROGRAMRUNS_HPP

#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"

namespace TestSupport {

// runOnEveryProblem over runs of any kind: line(run, base) and
// check(run, base) as there, the i-th run's failures starting with "<i>: ".
template <class Run, class Line, class Check>
std::vector<std::string> runEach(const std::vector<Run>& runs, const std::string& scratchStem, Line line, Check check)
{
  std::vector<std::string> ids;
  for (size_t i = 0; i < runs.size(); i++) {
    ids.push_back(std::to_string(i));
  }
  return runOnEveryProblem(
      ids, scratchStem, [&](const std::string& id, const std::string& base) { return line(runs[std::stoul(id)], base); },
      [&](const std::string& id, const std::string& base) { return check(runs[std::stoul(id)], base); });
}

// The shell line that runs the program from this build, with a time limit
// of its own, on a problem file, all its output going to out.
inline std::string programLine(int seconds, const std::string& args, const std::string& file, const std::string& out)
{
  return "timeout " + std::to_string(seconds) + " '" ZELMARN_BINARY_DIR "/zelmarn' " + args + " '" + file + "' > '" +
         out + "' 2>&1; true";
}

// The shell line in which zelmarn, E and cvc5 each read the TPTP text at
// base.p, 10 s each, their outputs in base.zelmarn, base.e and base.cvc5;
// zelmarn and cvc5 with the options given besides.
inline std::string readersLine(const std::string& base, const std::string& zelmarnOptions = "",
                               const std::string& cvc5Options = "")
{
  return programLine(20, "-t 10 " + zelmarnOptions, base + ".p", base + ".zelmarn") +
         "; timeout 20 eprover --auto -s --cpu-limit=10 '" + base + ".p' > '" + base + ".e' 2>&1; " +
         "timeout 20 cvc5 --lang=tptp --tlimit=10000 " + cvc5Options + " '" + base + ".p' > '" + base +
         ".cvc5' 2>&1; true";
}

} // namespace TestSupport

#endif
