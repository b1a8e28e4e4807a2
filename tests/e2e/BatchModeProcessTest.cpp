// The batch mode end to end as processes: whatever way a batch ends (all
// done, out of time, killed from outside), none of its problem or slice
// processes and none of its semaphore sets outlive it, its time limit holds,
// and an output file is whole or absent.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Support/SemaphoreSets.hpp"
#include "Support/SessionProcesses.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

const std::string zelmarn = ZELMARN_BINARY_DIR "/zelmarn";

const char* const THEOREM = "fof(a,axiom,p(a)).\nfof(b,axiom,![X]:(p(X)=>q(X))).\nfof(c,conjecture,q(a)).\n";
// no finite model (f climbs a strict order) and a saturation without end
const char* const HARD = "fof(a,axiom,![X]:p(X,f(X))).\n"
                         "fof(b,axiom,![X,Y,Z]:((p(X,Y)&p(Y,Z))=>p(X,Z))).\n"
                         "fof(i,axiom,![X]:~p(X,X)).\n"
                         "fof(c,conjecture,q).\n";

using TestSupport::processesInSession;
using TestSupport::sessionProcesses;

std::string readFile(const std::string& path)
{
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class BatchProcesses : public ::testing::Test {
protected:
  void SetUp() override
  {
    _dir = TestSupport::makeScratchFolder("zelmarn_batchrun_");
    ASSERT_FALSE(_dir.empty());
    std::ofstream(_dir + "/theorem.p") << THEOREM;
    std::ofstream(_dir + "/hard.p") << HARD;
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  // A batch file over the problem lines, with the configuration lines.
  void writeBatch(const std::string& config, const std::vector<std::string>& problems)
  {
    std::ofstream batch(_dir + "/batch.txt");
    batch << "division.category LTB.ISA\ntraining_data Training\n% SZS start BatchConfiguration\n" << config
          << "% SZS end BatchConfiguration\n% SZS start BatchIncludes\n% SZS end BatchIncludes\n"
          << "% SZS start BatchProblems\n";
    for (const std::string& p : problems) {
      batch << p << " " << _dir << "/" << p << ".out\n";
    }
    batch << "% SZS end BatchProblems\n";
  }

  // The written batch trains a learning run on the problems under folder.
  void trainFrom(const std::string& folder)
  {
    std::string text = readFile(_dir + "/batch.txt");
    text.replace(text.find("training_data Training"), 22, "training_directory " + folder);
    std::ofstream(_dir + "/batch.txt") << text;
  }

  // Starts the batch in a session of its own, output to the file "stdout".
  pid_t start(const char* learning = nullptr)
  {
    std::string batch = _dir + "/batch.txt";
    if (learning) {
      return run({"--mode", "casc_ltb", "--ltb_learning", learning, batch});
    }
    return run({"--mode", "casc_ltb", batch});
  }

  // Starts zelmarn with the arguments in a session of its own, output to
  // the file "stdout".
  pid_t run(const std::vector<std::string>& arguments)
  {
    std::vector<char*> argv{const_cast<char*>(zelmarn.c_str())};
    for (const std::string& a : arguments) {
      argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    _start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
      setsid();
      int fd = open((_dir + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      dup2(fd, 2);
      execv(zelmarn.c_str(), argv.data());
      _exit(127);
    }
    return pid;
  }

  // Waits for the batch's end, noting the semaphore sets its processes use.
  int finish(pid_t pid)
  {
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      _sets.watchFor(pid, 10);
    }
    _seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    return status;
  }

  // Nothing of the run is left: a process still finishing its exit gets a
  // moment.
  void expectNothingLeft(pid_t sid)
  {
    for (int i = 0; i < 50 && processesInSession(sid) > 0; i++) {
      usleep(100000);
    }
    EXPECT_EQ(0, processesInSession(sid)) << sessionProcesses(sid);
    if (processesInSession(sid) > 0) {
      kill(-sid, SIGKILL);
    }
    std::set<int> left = _sets.left();
    EXPECT_TRUE(left.empty()) << left.size() << " semaphore sets left";
  }

  std::string output() { return readFile(_dir + "/stdout"); }

  std::string _dir;
  TestSupport::RunSemaphoreSets _sets;
  std::chrono::steady_clock::time_point _start;
  double _seconds = 0;
};

TEST_F(BatchProcesses, ASolvedBatchLeavesNothingBehind)
{
  writeBatch("limit.time.problem.wc 10\n", {"theorem.p"});
  pid_t pid = start();
  int status = finish(pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
  std::string out = output();
  EXPECT_NE(out.find("SZS status Theorem for " + _dir + "/theorem.p"), std::string::npos) << out;
  std::string proof = readFile(_dir + "/theorem.p.out");
  EXPECT_NE(proof.find("% SZS status Theorem for "), std::string::npos) << proof;
  EXPECT_NE(proof.find("% SZS output start Proof for "), std::string::npos) << proof;
  EXPECT_NE(proof.find("% SZS output end Proof for "), std::string::npos) << proof;
  expectNothingLeft(pid);
}

TEST_F(BatchProcesses, ATimedOutProblemLeavesNothingBehind)
{
  writeBatch("limit.time.problem.wc 2\n", {"hard.p"});
  pid_t pid = start();
  int status = finish(pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
  std::string out = output();
  EXPECT_NE(out.find("SZS status Timeout for " + _dir + "/hard.p"), std::string::npos) << out;
  EXPECT_EQ(out.find("SZS status GaveUp"), std::string::npos) << out;
  // the output file holds this run's outcome, not a proof
  EXPECT_EQ("% SZS status Timeout for " + _dir + "/hard.p\n", readFile(_dir + "/hard.p.out"));
  expectNothingLeft(pid);
}

// Either batch mode, the learning one while it trains on a hard problem.
TEST_F(BatchProcesses, ABatchKilledWithSigtermLeavesNothingBehind)
{
  for (const char* learning : {static_cast<const char*>(nullptr), "on"}) {
    SCOPED_TRACE(learning ? learning : "off");
    writeBatch("limit.time.problem.wc 30\n", {"hard.p"});
    if (learning) {
      std::filesystem::create_directories(_dir + "/Training/Problems");
      std::ofstream(_dir + "/Training/Problems/hard.p") << HARD;
      trainFrom(_dir + "/Training");
    }
    pid_t pid = start(learning);
    _sets.watchFor(pid, 1500);
    kill(pid, SIGTERM);
    finish(pid);
    EXPECT_LT(_seconds, 10.0);
    // the problem process and its slices go with the batch, not at their
    // own deadline
    for (int i = 0; i < 30 && processesInSession(pid) > 0; i++) {
      usleep(100000);
    }
    EXPECT_EQ(0, processesInSession(pid)) << output();
    expectNothingLeft(pid);
  }
}

TEST_F(BatchProcesses, TheBatchLimitHoldsAndEachProblemGetsItsShare)
{
  writeBatch("limit.time.overall.wc 4\n", {"hard.p", "theorem.p", "hard.p", "hard.p"});
  // three problems share one output name otherwise
  std::string text = readFile(_dir + "/batch.txt");
  int n = 0;
  for (size_t at = text.find("hard.p.out"); at != std::string::npos; at = text.find("hard.p.out", at + 1)) {
    text.replace(at, 10, "hard" + std::to_string(n++) + ".out");
  }
  std::ofstream(_dir + "/batch.txt") << text;

  pid_t pid = start();
  int status = finish(pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
  EXPECT_LT(_seconds, 4.0 + 2.0);
  std::string out = output();
  // per problem: D - T, (D - T) / R and T + B, with one deadline D
  std::regex remaining("time remaining for this batch (-?[0-9]+)\n.*remaining batch time for this problem (-?[0-9]+)\n"
                       ".*problem termination time (-?[0-9]+)\n");
  int left = 4;
  long deadline = -1;
  for (auto it = std::sregex_iterator(out.begin(), out.end(), remaining); it != std::sregex_iterator(); ++it) {
    long rest = std::stol((*it)[1]);
    long budget = std::stol((*it)[2]);
    long end = std::stol((*it)[3]);
    EXPECT_EQ(rest / left, budget);
    long d = rest + end - budget;
    if (deadline == -1) {
      deadline = d;
      EXPECT_GE(deadline, 4000);
      EXPECT_LT(deadline, 4500);
    }
    EXPECT_EQ(deadline, d);
    left--;
  }
  EXPECT_EQ(0, left) << out;
  EXPECT_NE(out.find("Solved 1 out of 4"), std::string::npos) << out;
  expectNothingLeft(pid);
}

TEST_F(BatchProcesses, AKilledRunLeavesTheOutputWholeOrAbsent)
{
  writeBatch("limit.time.problem.wc 10\n", {"theorem.p"});
  std::string path = _dir + "/theorem.p.out";
  for (int delay = 20000; delay <= 400000; delay += 40000) {
    SCOPED_TRACE(delay);
    pid_t pid = start();
    _sets.watchFor(pid, delay / 1000);
    // the whole run at once, slices too: each ends where it stands
    kill(-pid, SIGTERM);
    finish(pid);
    expectNothingLeft(pid);
    if (std::filesystem::exists(path)) {
      std::string proof = readFile(path);
      EXPECT_NE(proof.find("% SZS output end Proof for "), std::string::npos) << proof;
      std::filesystem::remove(path);
    }
  }
}

// A harness that holds a run to its wall limit kills its whole process group
// with SIGKILL: no process of the run can remove its semaphore sets, and the
// run's keeper does.
TEST_F(BatchProcesses, ARunKilledAsAWholeWithSigkillLeavesNoSemaphoreSet)
{
  writeBatch("limit.time.problem.wc 30\n", {"hard.p"});
  std::filesystem::create_directories(_dir + "/Training/Problems");
  std::ofstream(_dir + "/Training/Problems/hard.p") << HARD;
  std::string batch = _dir + "/batch.txt";
  const std::vector<std::string> runs[] = {
      {"--mode", "casc", "-t", "30", _dir + "/hard.p"},
      {"--mode", "casc_ltb", batch},
      {"--mode", "casc_ltb", "--ltb_learning", "on", batch},
  };
  for (const auto& arguments : runs) {
    SCOPED_TRACE(arguments[1] + " " + arguments[2]);
    if (arguments.size() == 5 && arguments[2] == "--ltb_learning") {
      trainFrom(_dir + "/Training");
    }
    pid_t pid = run(arguments);
    _sets.watchFor(pid, 1500);
    kill(-pid, SIGKILL);
    finish(pid);
    expectNothingLeft(pid);
  }
}

// A learning batch trains on its pool (one problem unreadable), proves its
// problem, writes its output and leaves no process and no semaphore set.
TEST_F(BatchProcesses, ALearningBatchTrainsSolvesAndLeavesNothingBehind)
{
  for (const char* learning : {"on", "biased"}) {
    SCOPED_TRACE(learning);
    std::filesystem::create_directories(_dir + "/Training/Problems/sub");
    std::ofstream(_dir + "/Training/Problems/sub/t1.p") << THEOREM;
    std::ofstream(_dir + "/Training/Problems/broken.p") << "fof(a,axiom,(\n";
    // start-up training gets twice the problem limit and starts a problem
    // only with 5 s left; a training problem is stopped after 6 s at most,
    // so 14 s leaves room for the second pool problem however slowly the
    // first one's slices run (a loaded sanitizer build may use all 6 s)
    writeBatch("limit.time.problem.wc 7\n", {"theorem.p"});
    trainFrom(_dir + "/Training");
    std::filesystem::remove(_dir + "/theorem.p.out");

    pid_t pid = start(learning);
    int status = finish(pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    std::string out = output();
    EXPECT_NE(out.find("Training on " + _dir + "/Training/Problems/sub/t1.p\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Training on " + _dir + "/Training/Problems/broken.p\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Collect feedback\n"), std::string::npos) << out;
    EXPECT_NE(out.find(" on " + _dir + "/Training/Problems/sub/t1.p with 0\n"), std::string::npos) << out;
    EXPECT_EQ(out.find(" on " + _dir + "/Training/Problems/broken.p with"), std::string::npos) << out;
    EXPECT_NE(out.find("SZS status Theorem for " + _dir + "/theorem.p"), std::string::npos) << out;
    EXPECT_NE(out.find("Solved 1 out of 1"), std::string::npos) << out;
    std::string proof = readFile(_dir + "/theorem.p.out");
    EXPECT_NE(proof.find("% SZS output end Proof for "), std::string::npos) << proof;
    expectNothingLeft(pid);
  }
}

// Training never takes time the batch does not have: a start-up training
// problem gets 5 s, and with a 2 s overall limit it is cut at the batch's
// end, whose last line is still printed.
TEST_F(BatchProcesses, TheLearningBatchEndsWithinItsOverallLimit)
{
  std::filesystem::create_directories(_dir + "/Training/Problems");
  std::ofstream(_dir + "/Training/Problems/hard.p") << HARD;
  writeBatch("limit.time.overall.wc 2\n", {"theorem.p"});
  trainFrom(_dir + "/Training");
  pid_t pid = start("on");
  int status = finish(pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
  // a training child stuck past the end is stopped 1 s after it
  EXPECT_LT(_seconds, 2.0 + 1.5);
  std::string out = output();
  EXPECT_NE(out.find("Training on " + _dir + "/Training/Problems/hard.p\n"), std::string::npos) << out;
  EXPECT_TRUE(std::regex_search(out, std::regex("\\) Solved [01] out of 1\n$"))) << out;
  expectNothingLeft(pid);
}

} // namespace
