// The SAT-solver mode against the minisat program, in one run: every file of
// the seeded set goes through "zelmarn --mode sat_solver --statistics none
// FILE" and "minisat FILE", and the mode's whole output must be the verdict
// minisat's exit status gives (10 satisfiable, 20 unsatisfiable) followed by
// its result block, with exit status 0 and nothing on standard error. Both
// run the same MiniSat library, so a disagreement is a fault in reading the
// file or in handing the clauses over, not in the search.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/SatModeProblems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::readFile;

std::string problemNameOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

TEST(SatSolverMode, AgreesWithTheMinisatProgram)
{
  if (std::system("command -v minisat >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "the minisat program is not installed (scripts/setup installs it)";
  }
  std::string folder = TestSupport::makeScratchFolder("zelmarn-satmode-");
  ASSERT_FALSE(folder.empty()) << "no scratch folder under " << TestSupport::temporaryFolder();
  std::vector<std::string> paths;
  for (const TestSupport::DimacsFile& f : TestSupport::satModeProblems()) {
    paths.push_back(TestSupport::writeDimacsFile(folder, f));
    ASSERT_FALSE(paths.back().empty()) << "cannot write " << f.name << " into " << folder;
  }

  auto line = [](const std::string& file, const std::string& b) {
    return "'" ZELMARN_BINARY_DIR "/zelmarn' --mode sat_solver --statistics none '" + file + "' > '" + b +
           ".out' 2> '" + b + ".err'; echo $? > '" + b + ".rc'; minisat -verb=0 '" + file +
           "' > /dev/null 2>&1; echo $? > '" + b + ".minisat'";
  };
  std::set<std::string> randomAnswers;
  auto check = [&](const std::string& file, const std::string& b) -> std::string {
    std::string minisat = readFile(b + ".minisat");
    std::string expected;
    if (minisat == "10\n") {
      expected = "SATISFIABLE\n% SZS status Satisfiable for " + problemNameOf(file) +
                 "\n% # SZS output start Saturation.\n% # SZS output end Saturation.\n";
    } else if (minisat == "20\n") {
      expected = "UNSATISFIABLE\ngood job\n";
    } else {
      return "minisat ended with status " + minisat;
    }
    if (problemNameOf(file).rfind("random", 0) == 0) {
      randomAnswers.insert(minisat);
    }
    std::string out = readFile(b + ".out");
    std::string err = readFile(b + ".err");
    std::string rc = readFile(b + ".rc");
    if (out != expected || rc != "0\n" || !err.empty()) {
      return "minisat status " + minisat + "expected\n" + expected + "got status " + rc + out + err;
    }
    return "";
  };
  for (const std::string& f : TestSupport::runOnEveryProblem(paths, "zelmarn-satmode-run-", line, check)) {
    ADD_FAILURE() << f;
  }
  // otherwise the set has drifted off the threshold and tests one answer only
  EXPECT_EQ(randomAnswers.size(), 2u) << "the random problems do not have both answers";
  std::filesystem::remove_all(folder);
}

} // namespace
