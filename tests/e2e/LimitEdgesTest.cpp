// Time limits and status lines at their edges. A limit past what the clock
// can count in milliseconds is the longest it can count, in every mode, and
// a Timeout means the time ran out; the status line of a portfolio mode
// carries no process id on any number of cores; a limit met while the
// problem is still being clausified prints the statistics, as one met in
// the search does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::readFile;

const std::string limitsProgram = ZELMARN_BINARY_DIR "/zelmarn";
const std::string socrates = ZELMARN_SOURCE_DIR "/examples/socrates.p";

// no finite model (f climbs a strict order) and a saturation without end
const char* const ENDLESS = "fof(a,axiom,![X]:p(X,f(X))).\n"
                            "fof(b,axiom,![X,Y,Z]:((p(X,Y)&p(Y,Z))=>p(X,Z))).\n"
                            "fof(i,axiom,![X]:~p(X,X)).\n"
                            "fof(c,conjecture,q).\n";

class LimitEdges : public ::testing::Test {
protected:
  void SetUp() override
  {
    _dir = TestSupport::makeScratchFolder("zelmarn-limit-edges-");
    ASSERT_FALSE(_dir.empty());
    std::ofstream(_dir + "/endless.p") << ENDLESS;
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  TestSupport::ProcessJob job(const std::vector<std::string>& arguments)
  {
    TestSupport::ProcessJob j;
    j.argv = {limitsProgram};
    j.argv.insert(j.argv.end(), arguments.begin(), arguments.end());
    j.outFile = _dir + "/" + std::to_string(_jobs++) + ".out";
    j.wallLimit = 60;
    return j;
  }

  std::string _dir;
  int _jobs = 0;
};

TEST_F(LimitEdges, ALimitPastTheLargestCountableIsTheLargestInEveryMode)
{
  // 2147483 s is the largest limit whose milliseconds an int holds
  const char* const limits[] = {"2147483", "2147484", "3000000", "1e12", "30D", "1000h"};
  const char* const modes[] = {"zelmarn", "casc", "casc_sat", "portfolio"};
  std::vector<TestSupport::ProcessJob> jobs;
  std::vector<std::string> names;
  for (const char* mode : modes) {
    for (const char* limit : limits) {
      jobs.push_back(job({"--mode", mode, "-t", limit, socrates}));
      names.push_back(std::string(mode) + " -t " + limit);
    }
  }
  // what E says of the problem, the answer the runs must give
  TestSupport::ProcessJob e = job({});
  e.argv = {"eprover", "--auto", "-s", "--cpu-limit=10", socrates};
  jobs.push_back(e);
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 4);
  EXPECT_NE(readFile(jobs.back().outFile).find("SZS status Theorem"), std::string::npos);
  for (size_t i = 0; i < names.size(); i++) {
    std::string out = readFile(jobs[i].outFile);
    SCOPED_TRACE(names[i] + "\n" + out);
    ASSERT_TRUE(outcomes[i].exited);
    EXPECT_EQ(0, outcomes[i].status);
    EXPECT_NE(out.find("\n% SZS status Theorem for socrates\n"), std::string::npos);
    EXPECT_EQ(out.find("Timeout"), std::string::npos);
  }
}

TEST_F(LimitEdges, PortfolioStatusLinesCarryNoProcessIdOnAnyNumberOfCores)
{
  struct Case {
    const char* problem;
    const char* status;
  } cases[] = {
      {"endless.p", "% SZS status Timeout for endless"},
      {"socrates.p", "% SZS status Theorem for socrates"},
  };
  std::filesystem::copy_file(socrates, _dir + "/socrates.p");
  const char* const modes[] = {"casc", "casc_sat", "portfolio"};
  const char* const cores[] = {"1", "2", "4"};
  std::vector<TestSupport::ProcessJob> jobs;
  std::vector<std::string> names;
  std::vector<const Case*> expected;
  for (const Case& c : cases) {
    for (const char* mode : modes) {
      for (const char* n : cores) {
        jobs.push_back(job({"--mode", mode, "--cores", n, "-t", "1", _dir + "/" + c.problem}));
        names.push_back(std::string(mode) + " --cores " + n + " " + c.problem);
        expected.push_back(&c);
      }
    }
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 4);
  const std::regex anyStatus("SZS status [A-Za-z]+ for ");
  for (size_t i = 0; i < jobs.size(); i++) {
    std::string out = readFile(jobs[i].outFile);
    SCOPED_TRACE(names[i] + "\n" + out);
    ASSERT_TRUE(outcomes[i].exited);
    // every status line is exactly the one answer
    std::istringstream lines(out);
    std::string line;
    int statusLines = 0;
    while (std::getline(lines, line)) {
      if (std::regex_search(line, anyStatus)) {
        EXPECT_EQ(expected[i]->status, line);
        statusLines++;
      }
    }
    EXPECT_EQ(1, statusLines);
  }
}

// The one statistics block of a run that met its limit: the report line,
// then the block, its termination reason the time limit.
void expectTimeLimitReport(const std::string& out)
{
  EXPECT_EQ(0u, out.find("% Time limit reached!\n% ------------------------------\n% Version: Zelmarn ")) << out;
  EXPECT_NE(out.find("\n% Termination reason: Time limit\n"), std::string::npos) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("\n% Time elapsed: [0-9.]+ s\n"
                                                "% ------------------------------\n"
                                                "% ------------------------------\n$")))
      << out;
}

TEST_F(LimitEdges, ALimitMetDuringClausificationPrintsTheStatisticsAsInTheSearch)
{
  // nested equivalences that, without naming, clausify into 2^19 clauses:
  // far longer than the limit
  std::string formula = "f1(X)=X";
  for (int i = 2; i <= 20; i++) {
    formula = "(f" + std::to_string(i) + "(X)=X <=> " + formula + ")";
  }
  std::ofstream(_dir + "/equivalences.p") << "fof(a,axiom,![X]:" << formula << ").\n"
                                          << "fof(c,conjecture,?[X]:f1(X)=f2(X)).\n";
  std::vector<TestSupport::ProcessJob> jobs = {
      job({"-p", "off", "-t", "0.2", "--naming", "0", _dir + "/equivalences.p"}),
      job({"-p", "off", "-t", "0.3", "-sa", "discount", _dir + "/endless.p"}),
  };
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 2);
  for (size_t i = 0; i < jobs.size(); i++) {
    std::string out = readFile(jobs[i].outFile);
    SCOPED_TRACE(i == 0 ? "clausification" : "search");
    ASSERT_TRUE(outcomes[i].exited) << out;
    EXPECT_EQ(1, outcomes[i].status);
    expectTimeLimitReport(out);
  }
  EXPECT_EQ(std::string::npos, readFile(jobs[0].outFile).find("Termination phase: Saturation"));
}

} // namespace
