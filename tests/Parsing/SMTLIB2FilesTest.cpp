// Whole SMT-LIB 2 files: z3 accepts every valid end-to-end fixture (so the
// fixtures are real SMT-LIB 2), every shared benchmark is read and printed
// back by the program without error, and so is a very deeply nested term.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "Support/TextOccurrences.hpp"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status;
  std::string output; // standard output and standard error
};

Outcome run(const std::string& command)
{
  Outcome res{-1, ""};
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) {
    return res;
  }
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) {
    res.output.append(buf, n);
  }
  int st = pclose(p);
  res.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return res;
}

std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string slurp(const fs::path& p)
{
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The .smt2 files of the end-to-end cases that read an SMT-LIB 2 file and
// succeed, except those of cases that say (in a file not-smtlib) why their
// input is not standard SMT-LIB 2.
std::vector<fs::path> validFixtures()
{
  std::vector<fs::path> res;
  for (const fs::directory_entry& d : fs::directory_iterator(fs::path(ZELMARN_SOURCE_DIR) / "tests" / "e2e")) {
    fs::path dir = d.path();
    if (!fs::exists(dir / "cmd") || slurp(dir / "cmd").find("smtlib2") == std::string::npos ||
        fs::exists(dir / "not-smtlib")) {
      continue;
    }
    if (fs::exists(dir / "status") && slurp(dir / "status") != "0\n") {
      continue;
    }
    for (const fs::directory_entry& f : fs::directory_iterator(dir)) {
      if (f.path().extension() == ".smt2") {
        res.push_back(f.path());
      }
    }
  }
  return res;
}

} // namespace

TEST(SMTLIB2FilesTest, Z3AcceptsTheValidFixtures)
{
  if (run("command -v z3").status != 0) {
    // scripts/setup installs it, so in CI its absence is a fault
    if (std::getenv("CI")) {
      FAIL() << "z3 is not installed";
    }
    GTEST_SKIP() << "z3 is not installed (scripts/setup installs it)";
  }
  std::vector<fs::path> files = validFixtures();
  ASSERT_FALSE(files.empty());
  for (const fs::path& f : files) {
    // Only whether z3 reads each command matters: a query it cannot settle
    // (an induction problem) is given up after a second, and z3 reads on.
    Outcome r = run("z3 -t:1000 -T:20 " + quoted(f));
    EXPECT_EQ(0, r.status) << f << "\n" << r.output;
    EXPECT_EQ(std::string::npos, r.output.find("(error")) << f << "\n" << r.output;
  }
}

TEST(SMTLIB2FilesTest, SharedBenchmarksAreReadAndPrinted)
{
  const char* shared = std::getenv("ZELMARN_SHARED");
  fs::path root = shared ? fs::path(shared) : fs::path(ZELMARN_SOURCE_DIR) / ".." / "shared";
  root /= fs::path("problems") / "smtlib";
  if (!fs::is_directory(root)) {
    GTEST_SKIP() << root << " is absent";
  }
  fs::path zelmarn = fs::path(ZELMARN_BINARY_DIR) / "zelmarn";
  ASSERT_TRUE(fs::exists(zelmarn)) << zelmarn;
  unsigned files = 0;
  for (const fs::directory_entry& f : fs::recursive_directory_iterator(root)) {
    if (f.path().extension() != ".smt2") {
      continue;
    }
    files++;
    Outcome r = run(quoted(zelmarn) + " --input_syntax smtlib2 --mode output " + quoted(f.path()));
    EXPECT_EQ(0, r.status) << f.path() << "\n" << r.output.substr(0, 2000);
    EXPECT_NE(std::string::npos, r.output.find("tff(")) << f.path() << "\n" << r.output.substr(0, 2000);
  }
  EXPECT_GT(files, 0u);
}

TEST(SMTLIB2FilesTest, DeeplyNestedTermIsReadAndPrinted)
{
  const int depth = 100000;
  fs::path file = fs::temp_directory_path() / ("zelmarn-deep-" + std::to_string(getpid()) + ".smt2");
  {
    std::ofstream out(file);
    out << "(set-logic QF_LIA)\n(declare-fun x () Int)\n(assert (= x ";
    for (int i = 0; i < depth; i++) {
      out << "(- ";
    }
    out << "x" << std::string(depth, ')') << "))\n(check-sat)\n";
  }
  Outcome r = run(quoted(fs::path(ZELMARN_BINARY_DIR) / "zelmarn") + " --input_syntax smtlib2 --mode output " +
                  quoted(file));
  fs::remove(file);
  EXPECT_EQ(0, r.status) << r.output.substr(0, 2000);
  EXPECT_EQ(static_cast<size_t>(depth), TestSupport::occurrences(r.output, "$uminus("));
}
