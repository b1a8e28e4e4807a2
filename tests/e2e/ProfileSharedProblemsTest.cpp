// The profile mode on every shared benchmark problem prints one line: a
// category, the feature bits and the atom count, with no error. Clause-form
// problems get a clause category and first-order-form problems a formula
// one, which a scan that mixed the two up would break.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"

namespace fs = std::filesystem;

namespace {

using TestSupport::readFile;

// Whether every unit of the file is a cnf unit (includes are not followed:
// the shared clause-form problems include nothing).
bool clauseForm(const fs::path& p)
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

  char tmpl[] = "/tmp/zelmarn-profile-XXXXXX";
  ASSERT_NE(nullptr, mkdtemp(tmpl));
  fs::path work(tmpl);

  // one process per problem, eight at a time
  fs::path script = work / "run.sh";
  {
    std::ofstream lines(script);
    for (size_t i = 0; i < problems.size(); i++) {
      std::string b = (work / std::to_string(i)).string();
      lines << "TPTP='" << root << "' '" ZELMARN_BINARY_DIR "/zelmarn' --mode profile '" << problems[i]
            << "' > '" << b << ".out' 2> '" << b << ".err'; echo $? > '" << b << ".rc'\n";
    }
  }
  std::string cmd = "tr '\\n' '\\0' < '" + script.string() + "' | xargs -0 -P 8 -n 1 sh -c";
  ASSERT_EQ(0, std::system(cmd.c_str()));

  const std::regex line("(NEQ|HEQ|PEQ|HNE|NNE|FEQ|FNE|EPR|UEQ) [0-9]+ [0-9]+\n");
  std::vector<std::string> failures;
  for (size_t i = 0; i < problems.size(); i++) {
    std::string b = (work / std::to_string(i)).string();
    std::string out = readFile(b + ".out");
    std::string err = readFile(b + ".err");
    std::string rc = readFile(b + ".rc");
    std::string failure;
    if (rc != "0\n" || !err.empty() || !std::regex_match(out, line)) {
      failure = "exit " + rc + out + err;
    } else {
      bool formulaCategory = out.compare(0, 3, "FEQ") == 0 || out.compare(0, 3, "FNE") == 0;
      if (clauseForm(problems[i]) == formulaCategory) {
        failure = "category " + out.substr(0, 3) + " for a problem " +
                  (formulaCategory ? "of clauses only" : "with formulas");
      }
    }
    if (!failure.empty()) {
      failures.push_back(problems[i] + ": " + failure);
    }
  }
  fs::remove_all(work);
  for (const std::string& f : failures) {
    ADD_FAILURE() << f;
  }
}

} // namespace
