// The profile mode on every shared benchmark problem prints one line: a
// category, the feature bits and the atom count, with no error. Clause-form
// problems get a clause category and first-order-form problems a formula
// one, which a scan that mixed the two up would break.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"

namespace {

using TestSupport::readFile;

// Whether every unit of the file is a cnf unit (includes are not followed:
// the shared clause-form problems include nothing).
bool clauseForm(const std::string& p)
{
  std::string text = readFile(p);
  return text.find("cnf(") != std::string::npos && text.find("fof(") == std::string::npos &&
         text.find("tff(") == std::string::npos && text.find("include(") == std::string::npos;
}

TEST(ProfileMode, EverySharedProblem)
{
  std::vector<std::string> problems = TestSupport::libraryProblems();
  if (problems.empty()) {
    GTEST_SKIP() << "no shared problems at " << TestSupport::libraryRoot();
  }
  std::string root = TestSupport::libraryRoot();
  auto line = [&](const std::string& problem, const std::string& b) {
    return "TPTP='" + root + "' '" ZELMARN_BINARY_DIR "/zelmarn' --mode profile '" + problem + "' > '" + b +
           ".out' 2> '" + b + ".err'; echo $? > '" + b + ".rc'";
  };
  const std::regex profileLine("(NEQ|HEQ|PEQ|HNE|NNE|FEQ|FNE|EPR|UEQ) [0-9]+ [0-9]+\n");
  auto check = [&](const std::string& problem, const std::string& b) -> std::string {
    std::string out = readFile(b + ".out");
    std::string err = readFile(b + ".err");
    std::string rc = readFile(b + ".rc");
    if (rc != "0\n" || !err.empty() || !std::regex_match(out, profileLine)) {
      return "exit " + rc + out + err;
    }
    bool formulaCategory = out.compare(0, 3, "FEQ") == 0 || out.compare(0, 3, "FNE") == 0;
    if (clauseForm(problem) == formulaCategory) {
      return "category " + out.substr(0, 3) + " for a problem " + (formulaCategory ? "of clauses only" : "with formulas");
    }
    return "";
  };
  for (const std::string& f : TestSupport::runOnEveryProblem(problems, "zelmarn-profile-", line, check)) {
    ADD_FAILURE() << f;
  }
}

} // namespace
