// What a run prints must reach its reader once and whole. A portfolio whose
// workers settle the problem at the same moment prints one answer, and no
// other worker writes after it; a run whose standard output cannot be
// written (a full device, a closed descriptor) says so on standard error
// and fails, in every mode, its workers' output included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::readFile;

const std::string outputTestProgram = ZELMARN_BINARY_DIR "/zelmarn";
const std::string outputTestExamples = ZELMARN_SOURCE_DIR "/examples/";

class PortfolioOutput : public ::testing::Test {
protected:
  void SetUp() override
  {
    _dir = TestSupport::makeScratchFolder("zelmarn-portfolio-output-");
    ASSERT_FALSE(_dir.empty());
    // the model builder and the saturation strategies of the satisfiable
    // schedule all settle it within milliseconds
    std::ofstream(_dir + "/sat.p") << "fof(a, axiom, p(a) | q(b)).\nfof(b, axiom, ~p(a) | ~q(b)).\n";
    // and several strategies of the main schedule prove it at once
    std::ofstream(_dir + "/thm.p") << "fof(a,axiom,p(a)).\nfof(b,axiom,![X]:(p(X)=>q(X))).\n"
                                      "fof(c,conjecture,q(a)).\n";
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  // A job running the shell command (zelmarn's path first), its output in
  // numbered files.
  TestSupport::ProcessJob job(const std::string& command, size_t n)
  {
    TestSupport::ProcessJob j;
    j.argv = {"sh", "-c", "cd '" + _dir + "' && exec '" + outputTestProgram + "' " + command};
    j.outFile = _dir + "/" + std::to_string(n) + ".out";
    j.errFile = _dir + "/" + std::to_string(n) + ".err";
    j.wallLimit = 60;
    return j;
  }

  std::string _dir;
};

TEST_F(PortfolioOutput, WorkersThatSettleTogetherPrintOneAnswer)
{
  struct Case {
    const char* args;
    const char* status;
  } cases[] = {
      {"--mode casc_sat --cores 4 -t 5 sat.p", "% SZS status Satisfiable for sat"},
      {"--mode casc --cores 4 -t 5 thm.p", "% SZS status Theorem for thm"},
  };
  const int runs = 30;
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Case& c : cases) {
    for (int i = 0; i < runs; i++) {
      jobs.push_back(job(c.args, jobs.size()));
    }
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 3);

  const std::regex workerLine("^% \\(([0-9]+)\\)(.*)$");
  const std::regex announcement("^% \\([0-9]+\\)[^ ]+ on (sat|thm)$");
  for (size_t i = 0; i < jobs.size(); i++) {
    const Case& c = cases[i / runs];
    std::string out = readFile(jobs[i].outFile);
    SCOPED_TRACE(std::string(c.args) + "\n" + out);
    ASSERT_TRUE(outcomes[i].exited);
    EXPECT_EQ(0, outcomes[i].status);

    std::istringstream in(out);
    std::string line;
    int answers = 0;
    int modelLines = 0;
    std::set<std::string> writersAfterAnswer;
    while (std::getline(in, line)) {
      answers += line.rfind("% SZS status ", 0) == 0;
      modelLines += line == "Finite Model Found!";
      std::smatch m;
      // after the answer only its worker writes, and the parent's summary
      if (answers > 0 && std::regex_match(line, m, workerLine) && m[2].str().rfind("Success in time ", 0) != 0) {
        writersAfterAnswer.insert(m[1].str());
        EXPECT_FALSE(std::regex_match(line, announcement)) << "a worker announced itself after the answer";
      }
    }
    EXPECT_EQ(1, answers);
    EXPECT_NE(std::string::npos, out.find(c.status + std::string("\n")));
    EXPECT_LE(modelLines, 1);
    EXPECT_LE(writersAfterAnswer.size(), 1u);
  }
}

TEST_F(PortfolioOutput, AnAnswerThatCannotBeWrittenFailsTheRun)
{
  const std::string socrates = outputTestExamples + "socrates.p";
  const std::string smt = outputTestExamples + "socrates.smt2";
  const char* targets[] = {">/dev/full", ">&-"};
  const std::vector<std::string> runs = {
      "'" + socrates + "'",
      "--mode casc -t 10 '" + socrates + "'",
      "--mode casc_sat --cores 2 -t 5 sat.p",
      "--mode portfolio --cores 2 -t 10 '" + socrates + "'",
      // the parent prints nothing here: only the worker's answer is lost
      "--mode smtcomp --input_syntax smtlib2 '" + smt + "'",
      "--mode casc_ltb --ltb_directory . '" + outputTestExamples + "ltb/batch.txt'",
      "--mode clausify '" + socrates + "'",
      "--version",
  };
  std::vector<TestSupport::ProcessJob> jobs;
  std::vector<std::string> what;
  for (const std::string& args : runs) {
    for (const char* target : targets) {
      jobs.push_back(job(args + " " + target, jobs.size()));
      what.push_back(args + " " + target);
    }
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 3);
  for (size_t i = 0; i < jobs.size(); i++) {
    std::string err = readFile(jobs[i].errFile);
    SCOPED_TRACE(what[i] + "\n" + err);
    ASSERT_TRUE(outcomes[i].exited);
    EXPECT_EQ(4, outcomes[i].status);
    EXPECT_EQ(0u, err.find("Cannot write the standard output"));
    // said once, by the process that lost the text
    EXPECT_EQ(err.find("Cannot write"), err.rfind("Cannot write"));
  }
}

} // namespace
