// The minimiser's solver is the stand-in beside the program, found through
// /proc/self/exe: a program without one refuses old_opt before the search,
// a file named yices in the current folder is never run, and a folder with
// blanks and quotes in its name reaches the stand-in unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Support/LibraryProblems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

namespace fs = std::filesystem;
using TestSupport::readFile;

// The left part uses p and q and the right part only q, and together they contradict each other.
// With p declared as left-only, an interpolant can be stated in q alone, as the last test expects.
const char* const problem = "zelmarn(symbol, predicate, p, 1, left).\n"
                            "zelmarn(left_formula).\nfof(a, axiom, ?[X]: (p(X) & q(X))).\nzelmarn(end_formula).\n"
                            "zelmarn(right_formula).\nfof(b, axiom, ![X]: ~q(X)).\nzelmarn(end_formula).\n";

// Inside single quotes the shell expands nothing, so just the single quote needs care: it closes
// the string, adds an escaped quote and reopens it. For example, a'b becomes 'a'\''b'.
std::string shellQuoted(const std::string& s)
{
  std::string out = "'";
  for (char c : s) {
    out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return out + "'";
}

// Runs the shell line in dir; the output, and the status in status.
std::string runIn(const std::string& dir, const std::string& line, int& status)
{
  // The redirection is opened after the cd, so dir must be an absolute path. The line is spliced
  // in unquoted, and callers quote their own paths.
  std::string out = dir + "/run.out";
  int rc = std::system(("cd " + shellQuoted(dir) + " && " + line + " > " + shellQuoted(out) + " 2>&1").c_str());
  status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return readFile(out);
}

class MinimizerSolver : public ::testing::Test {
protected:
  void SetUp() override
  {
    _dir = TestSupport::makeScratchFolder("zelmarn-minimizer-");
    ASSERT_FALSE(_dir.empty());
    std::ofstream(_dir + "/problem.p") << problem;
  }
  void TearDown() override { fs::remove_all(_dir); }
  std::string _dir;
};

TEST_F(MinimizerSolver, MissingStandInIsRefusedBeforeTheSearch)
{
  fs::create_directory(_dir + "/bin");
  // A copy, not a link: /proc/self/exe resolves links and would lead back to the build folder,
  // which has a yices.
  fs::copy_file(ZELMARN_BINARY_DIR "/zelmarn", _dir + "/bin/zelmarn");
  int status;
  std::string out = runIn(_dir, "bin/zelmarn --show_interpolant old_opt problem.p", status);
  EXPECT_EQ(4, status);
  // The program sees its own path with links resolved, hence canonical. Comparing the whole
  // output, standard error included, shows that nothing else was printed.
  EXPECT_EQ("User error: Executable " + fs::canonical(_dir).string() + "/bin/yices does not exist\n", out);
}

TEST_F(MinimizerSolver, CurrentFolderIsNeverSearched)
{
  std::string marker = _dir + "/ran";
  std::ofstream(_dir + "/yices") << "#!/bin/sh\ntouch " + shellQuoted(marker) + "\necho sat\n";
  // Without the execute permission the script could not run even if it were found, and the
  // marker's absence would prove nothing.
  fs::permissions(_dir + "/yices", fs::perms::owner_all);
  int status;
  // Found through PATH, the program gets a bare name as its argv[0], with no folder in it.
  std::string out = runIn(_dir,
                          "PATH=" + shellQuoted(std::string(ZELMARN_BINARY_DIR) + ":/usr/bin:/bin") +
                              " zelmarn --statistics none --show_interpolant old_opt problem.p",
                          status);
  EXPECT_EQ(0, status) << out;
  EXPECT_NE(std::string::npos, out.find("Minimized interpolant weight cost: 4.0\n")) << out;
  EXPECT_FALSE(fs::exists(marker)) << "the current folder's yices ran";
}

TEST_F(MinimizerSolver, FolderWithBlanksAndQuotes)
{
  std::string bin = _dir + "/a folder with 'quotes\" and $(blanks)";
  fs::create_directory(bin);
  fs::copy_file(ZELMARN_BINARY_DIR "/zelmarn", bin + "/zelmarn");
  fs::copy_file(ZELMARN_BINARY_DIR "/yices", bin + "/yices");
  int status;
  std::string out =
      runIn(_dir, shellQuoted(bin + "/zelmarn") + " --statistics none --show_interpolant old_opt problem.p", status);
  EXPECT_EQ(0, status) << out;
  EXPECT_NE(std::string::npos, out.find("Minimized interpolant weight cost: 4.0\n")) << out;
  EXPECT_NE(std::string::npos, out.find("Symbol-weight minimized interpolant: (?[X0] : (q(X0)))\n")) << out;
}

} // namespace
