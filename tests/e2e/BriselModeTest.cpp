// The benchmark-runner mode end to end: each run prints exactly one status
// line "<status> <problem name> <deciseconds> <test id>", whose figure lies
// within the wall time the run took (and, after a time-out, not below the
// limit), and ends with the status's exit code. The SZS output mode prints
// no such line.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::readFile;

const std::string e2e = ZELMARN_SOURCE_DIR "/tests/e2e/";
const std::string zelmarn = ZELMARN_BINARY_DIR "/zelmarn";

struct BriselRun {
  std::string what;
  std::vector<std::string> args; // after the program; a "<FILE" element feeds FILE to standard input
  char status;         // 0: no status line at all
  std::string name;    // the problem name in the line
  std::string testId;
  int exitStatus;
  std::string after;   // the line that follows the status line, when not empty
  int minDeciseconds;
};

std::string regexQuoted(const std::string& text)
{
  std::string res;
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) {
      res += '\\';
    }
    res += c;
  }
  return res;
}

std::vector<std::string> lines(const std::string& text)
{
  std::vector<std::string> res;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    res.push_back(line);
  }
  return res;
}

TEST(BriselMode, OneStatusLinePerRun)
{
  // the runs take long enough to pass this process's own time limit when
  // the executable's earlier cases ran in it first
  TestSupport::NoTimeLimit noLimit;
  std::string root = TestSupport::libraryCopies();
  std::string hard = root + "/Problems/SET/SET763+4.p";
  std::string theorem = e2e + "proving_refutation/socrates.p";
  std::string satisfiable = e2e + "proving_satisfiable/sat.p";
  std::string broken = e2e + "mode_brisel_parse_error/bad.p";

  std::vector<BriselRun> runs = {
      {"theorem", {"--mode", "brisel", theorem}, '+', "socrates", "unspecified_test", 0, "", 0},
      {"satisfiable", {"--mode", "brisel", "--test_id", "t-7", satisfiable}, '-', "sat", "t-7", 0, "", 0},
      // discount: the default loop may give up incomplete just before the limit
      {"time limit",
       {"--mode", "brisel", "-t", "1", "--saturation_algorithm", "discount", hard},
       't',
       "SET763+4",
       "unspecified_test",
       1,
       "",
       10},
      {"memory limit",
       {"--mode", "brisel", "-t", "120", "--memory_limit", "10", hard},
       'm',
       "SET763+4",
       "unspecified_test",
       1,
       "Memory limit exceeded!",
       0},
      {"parse error",
       {"--mode", "brisel", broken},
       '!',
       "bad",
       "unspecified_test",
       4,
       "Parsing Error on line 1",
       0},
      // no file: no problem name, so two blanks in a row
      {"standard input", {"--mode", "brisel", "<" + theorem}, '+', "", "unspecified_test", 0, "", 0},
      {"szs output", {"--output_mode", "szs", theorem}, 0, "socrates", "unspecified_test", 0, "", 0},
  };

  std::string dir = TestSupport::makeScratchFolder("zelmarn-brisel-");
  ASSERT_FALSE(dir.empty());
  std::vector<TestSupport::ProcessJob> jobs;
  std::vector<const BriselRun*> ran;
  for (const BriselRun& r : runs) {
    TestSupport::ProcessJob job;
    std::string command = "exec '" + zelmarn + "'";
    for (const std::string& a : r.args) {
      command += a[0] == '<' ? " <'" + a.substr(1) + "'" : " '" + a + "'";
    }
    job.argv = {"sh", "-c", command};
    job.outFile = dir + "/" + std::to_string(jobs.size()) + ".out";
    job.env = {{"TPTP", root}};
    job.wallLimit = 300;
    jobs.push_back(job);
    ran.push_back(&r);
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 4);

  const std::regex statusLine("^[-+tmuni!] .* [0-9]+ [^ ]*$");
  for (size_t i = 0; i < ran.size(); i++) {
    const BriselRun& r = *ran[i];
    const TestSupport::ProcessOutcome& o = outcomes[i];
    std::string out = readFile(jobs[i].outFile);
    SCOPED_TRACE(r.what + "\n" + out);
    ASSERT_TRUE(o.exited);
    EXPECT_EQ(r.exitStatus, o.status);
    std::vector<std::string> ls = lines(out);
    std::regex exact("^[-+tmuni!] " + regexQuoted(r.name) + " ([0-9]+) " + regexQuoted(r.testId) + "$");
    size_t found = ls.size();
    unsigned matching = 0;
    for (size_t k = 0; k < ls.size(); k++) {
      if (std::regex_match(ls[k], statusLine)) {
        matching++;
      }
      std::smatch m;
      if (std::regex_match(ls[k], m, exact) && found == ls.size()) {
        found = k;
      }
    }
    if (!r.status) {
      EXPECT_EQ(0u, matching);
      continue;
    }
    EXPECT_EQ(1u, matching);
    ASSERT_LT(found, ls.size());
    EXPECT_EQ(r.status, ls[found][0]);
    int ds = std::stoi(ls[found].substr(2 + r.name.size() + 1));
    EXPECT_LE(ds / 10.0, o.wallSeconds);
    EXPECT_GE(ds, r.minDeciseconds);
    if (!r.after.empty()) {
      ASSERT_LT(found + 1, ls.size());
      EXPECT_EQ(r.after, ls[found + 1]);
    }
  }
  std::filesystem::remove_all(dir);
}

} // namespace
