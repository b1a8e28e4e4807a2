// The grounding mode on the generated clause-form problems: where the
// problem has no function symbol, the DIMACS text is printed with status 0
// and both MiniSat and the sat_solver mode read it with the problem's known
// status; the group and ring problems, which have function symbols, are
// refused with a user error and status 4.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"

namespace {

using TestSupport::readFile;

std::string knownStatus(const std::string& problem)
{
  std::string text = readFile(problem);
  size_t at = text.find("% Status");
  if (at == std::string::npos) {
    return "";
  }
  size_t colon = text.find(':', at);
  size_t start = text.find_first_not_of(" ", colon + 1);
  return text.substr(start, text.find_first_of(" \n", start) - start);
}

TEST(GroundingMode, GeneratedClauseProblemsAgainstMinisat)
{
  // the runs outlast this process's own time limit in a sanitizer build
  TestSupport::NoTimeLimit noLimit;
  std::vector<std::string> problems;
  for (const std::string& p : TestSupport::libraryProblems()) {
    if (p.find("/Generated/cnf/") != std::string::npos) {
      problems.push_back(p);
    }
  }
  if (problems.empty()) {
    GTEST_SKIP() << "no generated problems at " << TestSupport::libraryRoot();
  }
  std::string root = TestSupport::libraryRoot();
  // the pigeonhole problems take seconds in the SAT solver, and a loaded
  // machine can stretch that past the default limit
  auto line = [&](const std::string& problem, const std::string& b) {
    return "TPTP='" + root + "' '" ZELMARN_BINARY_DIR "/zelmarn' --mode grounding '" + problem + "' > '" + b +
           ".out' 2> '" + b + ".err'; echo $? > '" + b + ".rc'; minisat -verb=0 '" + b +
           ".out' > /dev/null 2>&1; echo $? > '" + b + ".sat'; '" ZELMARN_BINARY_DIR
           "/zelmarn' -t 250 --mode sat_solver '" + b + ".out' 2>&1 | head -n 1 > '" + b + ".own'";
  };
  auto check = [&](const std::string& problem, const std::string& b) -> std::string {
    std::string rc = readFile(b + ".rc");
    std::string out = readFile(b + ".out");
    bool functions = problem.find("/grp-") != std::string::npos || problem.find("/rng-") != std::string::npos;
    if (functions) {
      const std::string refusal =
          "User error: grounding mode can (currently) only be used on problems without function symbols";
      return rc == "4\n" && out.rfind(refusal, 0) == 0 ? "" : "not refused: exit " + rc + out.substr(0, 200);
    }
    if (rc != "0\n" || out.rfind("p cnf ", 0) != 0) {
      return "exit " + rc + out.substr(0, 200) + readFile(b + ".err");
    }
    std::string sat = readFile(b + ".sat");
    std::string status = knownStatus(problem);
    std::string expected = status == "Satisfiable" ? "10\n" : status == "Unsatisfiable" ? "20\n" : "?";
    if (sat != expected) {
      return "minisat exit " + sat + " for status " + status;
    }
    std::string own = readFile(b + ".own");
    return own == (status == "Satisfiable" ? "SATISFIABLE\n" : "UNSATISFIABLE\n") ? ""
                                                                               : "sat_solver: " + own + " for status " + status;
  };
  for (const std::string& f : TestSupport::runOnEveryProblem(problems, "zelmarn-grounding-", line, check)) {
    ADD_FAILURE() << f;
  }
}

} // namespace
