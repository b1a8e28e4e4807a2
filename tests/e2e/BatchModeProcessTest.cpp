// The batch mode end to end as processes: whatever way a batch ends (all
// done, out of time, killed from outside), none of its problem or slice
// processes and none of its semaphore sets outlive it, its time limit holds,
// and an output file is whole or absent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <regex>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Support/ChainProblem.hpp"
#include "Support/NarrowedAffinity.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/SemaphoreSets.hpp"
#include "Support/SessionProcesses.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TerminalShell.hpp"
#include "Support/TextOccurrences.hpp"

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

// Whether an event of a watch on the output folder (IN_CREATE | IN_MODIFY)
// shows a slice's write of the result for output begun: its named temporary
// file made, or the first write to a file without a name, which the kernel
// reports as "#" and its inode number (no other file there has such a name).
bool writeBegun(const inotify_event& e, const std::string& output)
{
  std::string name = e.len > 0 ? e.name : "";
  return ((e.mask & IN_CREATE) && name.rfind("." + output + ".", 0) == 0) ||
         ((e.mask & IN_MODIFY) && name.rfind('#', 0) == 0);
}

// Reads the events waiting on the inotify descriptor watch and hands each to
// seen until it returns true; true when it did.
template <class Seen> bool readEvents(int watch, Seen seen)
{
  alignas(inotify_event) char events[4096];
  ssize_t n = read(watch, events, sizeof events);
  for (char* at = events; n > 0 && at < events + n;) {
    auto* e = reinterpret_cast<inotify_event*>(at);
    if (seen(*e)) {
      return true;
    }
    at += sizeof(inotify_event) + e->len;
  }
  return false;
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

  // A batch file over the problem lines, with the configuration lines and
  // the include lines.
  void writeBatch(const std::string& config, const std::vector<std::string>& problems,
                  const std::string& includes = "")
  {
    std::ofstream batch(_dir + "/batch.txt");
    batch << "division.category LTB.ISA\ntraining_data Training\n% SZS start BatchConfiguration\n" << config
          << "% SZS end BatchConfiguration\n% SZS start BatchIncludes\n" << includes << "% SZS end BatchIncludes\n"
          << "% SZS start BatchProblems\n";
    for (const std::string& p : problems) {
      batch << p << " " << _dir << "/" << p << ".out\n";
    }
    batch << "% SZS end BatchProblems\n";
  }

  // big.p: a chain whose proof has steps steps
  void writeChain(int steps) { TestSupport::writeChainProblem(_dir + "/big.p", steps); }

  // The written batch trains a learning run on the problems under folder.
  void trainFrom(const std::string& folder)
  {
    std::string text = readFile(_dir + "/batch.txt");
    text.replace(text.find("training_data Training"), 22, "training_directory " + folder);
    std::ofstream(_dir + "/batch.txt") << text;
  }

  // Starts the batch in a session of its own, output to the file "stdout".
  pid_t start(const char* learning = nullptr, std::string batch = "")
  {
    if (batch.empty()) {
      batch = _dir + "/batch.txt";
    }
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
    // an earlier run's output must not pass for this one's
    std::filesystem::remove(_dir + "/stdout");
    pid_t pid = fork();
    if (pid == 0) {
      setsid();
      int fd = open((_dir + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(fd, 1);
      dup2(fd, 2);
      if (_stderrApart) {
        dup2(open((_dir + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
      }
      if (_stdoutPipe >= 0) {
        // standard output to the test, standard error to its own file
        dup2(_stdoutPipe, 1);
        close(_stdoutPipe);
      }
      if (_fileSizeLimit > 0) {
        struct rlimit limit = {_fileSizeLimit, _fileSizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
      }
      if (_cpus > 0) {
        TestSupport::narrowAffinity(_cpus);
      }
      execv(zelmarn.c_str(), argv.data());
      _exit(127);
    }
    return pid;
  }

  // Waits for the batch's end, noting the semaphore sets its processes use;
  // a run still going after limitSeconds fails the test and is killed.
  int finish(pid_t pid, double limitSeconds = 120)
  {
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      _sets.watchFor(pid, 10);
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count() > limitSeconds) {
        ADD_FAILURE() << "still running after " << limitSeconds << " s: " << output();
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
        break;
      }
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

  // Waits at most 20 s until the process has path open: it is then where a
  // read of it may block.
  static void awaitOpen(pid_t pid, const std::string& path)
  {
    std::string proc = "/proc/" + std::to_string(pid) + "/fd";
    for (int i = 0; i < 200; i++) {
      std::error_code ec;
      for (const auto& fd : std::filesystem::directory_iterator(proc, ec)) {
        if (std::filesystem::read_symlink(fd.path(), ec) == path) {
          return;
        }
      }
      usleep(100000);
    }
  }

  // The files of the folder whose name starts with prefix.
  std::vector<std::string> filesStartingWith(const std::string& prefix)
  {
    std::vector<std::string> found;
    for (const auto& f : std::filesystem::directory_iterator(_dir)) {
      if (f.path().filename().string().rfind(prefix, 0) == 0) {
        found.push_back(f.path().filename().string());
      }
    }
    return found;
  }

  std::string _dir;
  int _stdoutPipe = -1;    // the run's standard output when not -1
  bool _stderrApart = false; // standard error to the file "stderr"
  rlim_t _fileSizeLimit = 0; // bytes, 0 for none
  int _cpus = 0;             // the CPUs the run may use, 0 for all the test has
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

// The batch process alone killed at any moment, as a harness that knows
// only its pid does: its problem process and their slices end with it, a
// slice perhaps in the middle of writing its result, and the batch is not
// there to clear up after them. The output folder then holds nothing but
// output files, each whole: a result or this run's status line. The example
// batch's two problems three times over give six quick problems, so that
// the moments fall on every step of the batch.
TEST_F(BatchProcesses, ABatchKilledAloneAtAnyMomentLeavesOnlyWholeOutputFiles)
{
  const std::string examples = ZELMARN_SOURCE_DIR "/examples/ltb";
  std::filesystem::create_directories(_dir + "/ltb");
  for (const char* part : {"Axioms", "Problems"}) {
    std::filesystem::copy(examples + "/" + part, _dir + "/ltb/" + part, std::filesystem::copy_options::recursive);
  }
  std::string batch = readFile(examples + "/batch.txt");
  const std::string problems = "Problems/chain.p chain.out\nProblems/cycle.p cycle.out\n";
  ASSERT_NE(batch.find(problems), std::string::npos) << batch;
  std::string six;
  for (int copy = 0; copy < 3; copy++) {
    for (const char* name : {"chain", "cycle"}) {
      six += "Problems/" + std::string(name) + ".p " + name + std::to_string(copy) + ".out\n";
    }
  }
  std::ofstream(_dir + "/ltb/batch.txt") << batch.replace(batch.find(problems), problems.size(), six);

  const std::regex statusLine("% SZS status [A-Za-z]+ for " + _dir + "/ltb/Problems/(chain|cycle)\\.p\n");
  const unsigned seed = 20250123;
  std::mt19937 rng(seed);
  struct Run {
    int index;
    int moment; // ms after the start, -1 for the first write of a result
    std::string out;
    pid_t pid;
  };
  auto start = [&](Run& r) {
    std::filesystem::create_directories(r.out);
    r.pid = fork();
    if (r.pid == 0) {
      setsid();
      int devNull = open("/dev/null", O_WRONLY);
      dup2(devNull, 1);
      dup2(devNull, 2);
      execl(zelmarn.c_str(), zelmarn.c_str(), "--mode", "casc_ltb", "--ltb_directory", r.out.c_str(),
            (_dir + "/ltb/batch.txt").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  };
  // after the kill: the run gone, and only whole output files left
  auto check = [&](const Run& r) {
    int status;
    waitpid(r.pid, &status, 0);
    for (int i = 0; i < 100 && processesInSession(r.pid) > 0; i++) {
      usleep(50000);
    }
    std::string where = "seed " + std::to_string(seed) + ", run " + std::to_string(r.index) + ", killed at " +
                        (r.moment < 0 ? std::string("the first write") : std::to_string(r.moment) + " ms");
    EXPECT_EQ(0, processesInSession(r.pid)) << where << "\n" << sessionProcesses(r.pid);
    kill(-r.pid, SIGKILL);
    std::string listing;
    for (const auto& f : std::filesystem::directory_iterator(r.out)) {
      listing += " " + f.path().filename().string();
    }
    for (const auto& f : std::filesystem::directory_iterator(r.out)) {
      std::string name = f.path().filename().string();
      bool outputFile = name[0] != '.' && name.size() > 4 && name.compare(name.size() - 4, 4, ".out") == 0;
      EXPECT_TRUE(outputFile) << where << ": " << name << " left, the folder holds" << listing;
      if (!outputFile) {
        continue;
      }
      std::string text = readFile(f.path());
      EXPECT_TRUE(text.find("% SZS output end Proof for ") != std::string::npos || std::regex_match(text, statusLine))
          << where << ": " << name << " holds\n" << text;
    }
    std::filesystem::remove_all(r.out);
  };

  constexpr int RUNS = 80;
  // side by side, so that 80 runs take seconds; the moments still spread
  // over the batch's whole course
  constexpr int AT_ONCE = 4;
  for (int first = 0; first < RUNS; first += AT_ONCE) {
    std::vector<Run> runs;
    auto started = std::chrono::steady_clock::now();
    for (int i = first; i < first + AT_ONCE && i < RUNS; i++) {
      runs.push_back(Run{i, std::uniform_int_distribution<int>(50, 600)(rng), _dir + "/out" + std::to_string(i), 0});
      start(runs.back());
    }
    std::vector<Run> byMoment = runs;
    std::sort(byMoment.begin(), byMoment.end(), [](const Run& a, const Run& b) { return a.moment < b.moment; });
    for (const Run& r : byMoment) {
      std::this_thread::sleep_until(started + std::chrono::milliseconds(r.moment));
      kill(r.pid, SIGKILL);
    }
    for (const Run& r : runs) {
      check(r);
    }
  }

  // A random moment falls in a write now and then; these fall in one each:
  // the batch process is killed as the first result's write begins.
  for (int i = RUNS; i < RUNS + 6; i++) {
    Run r{i, -1, _dir + "/out" + std::to_string(i), 0};
    std::filesystem::create_directories(r.out);
    int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, r.out.c_str(), IN_CREATE | IN_MODIFY), 0);
    start(r);
    bool struck = false;
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!struck && std::chrono::steady_clock::now() < until) {
      pollfd p{watch, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0) {
        continue;
      }
      struck = readEvents(watch, [&](const inotify_event& e) {
        for (const char* problem : {"chain", "cycle"}) {
          for (int copy = 0; copy < 3; copy++) {
            if (writeBegun(e, problem + std::to_string(copy) + ".out")) {
              return kill(r.pid, SIGKILL) == 0;
            }
          }
        }
        return false;
      });
    }
    close(watch);
    EXPECT_TRUE(struck) << "run " << i << ": no write began";
    kill(r.pid, SIGKILL);
    check(r);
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

// A FIFO no one writes, as an axiom file, as a problem or as a problem's
// include, in either batch mode: the problem's limit, or the batch's overall
// limit, ends the wait as closely as it ends a problem that runs to it, its
// problems are Timeout (their output files say so) and the batch file runs
// to its end. (An axiom file's read has no problem limit: the batch reads it
// before any problem starts.)
TEST_F(BatchProcesses, AFifoWithoutWriterEndsAtTheProblemOrOverallLimit)
{
  ASSERT_EQ(0, mkfifo((_dir + "/fifo.ax").c_str(), 0644));
  ASSERT_EQ(0, mkfifo((_dir + "/fifo.p").c_str(), 0644));
  // the include is found beside the problem
  std::ofstream(_dir + "/include.p") << "include('fifo.ax').\nfof(c,conjecture,q).\n";
  const char* const OVERALL = "limit.time.overall.wc 2\n";
  const char* const PROBLEM = "limit.time.problem.wc 2\n";
  struct Case {
    const char* learning;
    const char* limit;
    const char* includes;
    const char* problem;
  } cases[] = {
      {nullptr, OVERALL, "include('fifo.ax').\n", "theorem.p"},
      {"on", OVERALL, "include('fifo.ax').\n", "theorem.p"},
      {nullptr, OVERALL, "", "fifo.p"},
      {"on", OVERALL, "", "fifo.p"},
      {nullptr, PROBLEM, "", "fifo.p"},
      {"on", PROBLEM, "", "fifo.p"},
      {nullptr, OVERALL, "", "include.p"},
      {"on", OVERALL, "", "include.p"},
      {nullptr, PROBLEM, "", "include.p"},
      {"on", PROBLEM, "", "include.p"},
  };
  // the batch's own clock: the problem's end and the status line's time
  const std::regex ends("problem termination time (-?[0-9]+)\n(?:.*\n)*?% \\([0-9]+,([0-9.]+)\\) SZS status Timeout for ");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.learning ? c.learning : "off") + " " + c.limit + c.includes + c.problem);
    std::filesystem::create_directories(_dir + "/Training/Problems");
    writeBatch(c.limit, {c.problem}, c.includes);
    if (c.learning) {
      trainFrom(_dir + "/Training");
    }
    // the axiom file is found beside the batch file
    pid_t pid = start(c.learning);
    int status = finish(pid, 30);
    ASSERT_TRUE(WIFEXITED(status)) << output();
    EXPECT_EQ(0, WEXITSTATUS(status)) << output();
    EXPECT_LT(_seconds, 2.0 + 3.0);
    std::string path = _dir + "/" + c.problem;
    std::string out = output();
    EXPECT_NE(out.find("SZS status Timeout for " + path + "\n"), std::string::npos) << out;
    // a problem that runs to its limit is decided 0.1 to 0.3 s past it; a
    // read that waits was ended only by the kill a second later
    std::smatch end;
    ASSERT_TRUE(std::regex_search(out, end, ends)) << out;
    EXPECT_LT(std::stod(end[2]) - std::stod(end[1]) / 1000, 0.5) << out;
    EXPECT_TRUE(std::regex_search(out, std::regex("\\) Solved 0 out of 1\n$"))) << out;
    EXPECT_EQ("% SZS status Timeout for " + path + "\n", readFile(_dir + "/" + c.problem + ".out"));
    expectNothingLeft(pid);
    std::filesystem::remove(_dir + "/" + c.problem + ".out");
  }
}

// Another process puts a file at a problem's output name while the problem
// runs to its limit, once the batch has removed what stood there (a rename
// over the name, or a write into it, of "Theorem for something else"), in
// either batch mode: no slice of the problem proved it, so the batch reports
// it not solved and its status line takes the name back. So with two batch
// runs that share an output name, one of a problem that runs to its limit,
// the other of one it proves meanwhile: each reports what it proved, and
// the file holds the outcome of the one that ends last.
TEST_F(BatchProcesses, AFileAnotherProcessPutsAtTheOutputIsNoResult)
{
  const std::string problem = _dir + "/hard.p";
  const std::string path = problem + ".out";
  const std::string forged = "% SZS status Theorem for something else\n";
  // the second batch: theorem.p, its result to hard.p.out
  writeBatch("limit.time.problem.wc 30\n", {"theorem.p"});
  std::string other = readFile(_dir + "/batch.txt");
  other.replace(other.find("theorem.p.out"), 13, "hard.p.out");
  std::ofstream(_dir + "/other.txt") << other;

  enum Writer { RENAME, WRITE, BATCH };
  struct Case {
    const char* learning;
    Writer writer;
  } cases[] = {{nullptr, RENAME}, {nullptr, WRITE}, {"on", RENAME}, {"on", WRITE}, {nullptr, BATCH}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.learning ? c.learning : "off") + " " + std::to_string(c.writer));
    std::filesystem::create_directories(_dir + "/Training/Problems");
    // long enough for the other batch to prove its problem meanwhile
    writeBatch(c.writer == BATCH ? "limit.time.problem.wc 8\n" : "limit.time.problem.wc 3\n", {"hard.p"});
    trainFrom(_dir + "/Training");
    int fds[2];
    ASSERT_EQ(0, pipe(fds));
    _stdoutPipe = fds[1];
    pid_t pid = start(c.learning);
    close(fds[1]);
    _stdoutPipe = -1;
    // The line after the forked problem process's: the batch has removed
    // the earlier file by then (it does so after its "Started" line).
    std::string piped;
    bool written = false;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
      piped.append(buffer, static_cast<size_t>(n));
      if (written || piped.find(") solver pid ") == std::string::npos) {
        continue;
      }
      written = true;
      if (c.writer == RENAME) {
        std::ofstream(_dir + "/forged") << forged;
        ASSERT_EQ(0, rename((_dir + "/forged").c_str(), path.c_str()));
      } else if (c.writer == WRITE) {
        std::ofstream(path) << forged;
      } else {
        std::string command = zelmarn + " --mode casc_ltb " + _dir + "/other.txt > " + _dir + "/other.out 2>&1";
        ASSERT_EQ(0, std::system(command.c_str()));
        std::string said = readFile(_dir + "/other.out");
        EXPECT_NE(said.find("SZS status Theorem for " + _dir + "/theorem.p\n"), std::string::npos) << said;
        EXPECT_TRUE(std::regex_search(said, std::regex("\\) Solved 1 out of 1\n$"))) << said;
        // proved while the first batch still runs
        EXPECT_EQ(std::string::npos, piped.find("SZS status Timeout")) << piped;
        EXPECT_NE(std::string::npos, readFile(path).find("% SZS output end Proof for ")) << readFile(path);
      }
    }
    close(fds[0]);
    int status = finish(pid);
    ASSERT_TRUE(WIFEXITED(status)) << output();
    EXPECT_EQ(0, WEXITSTATUS(status)) << output();
    EXPECT_TRUE(written) << piped;
    EXPECT_NE(piped.find(") SZS status Timeout for " + problem + "\n"), std::string::npos) << piped;
    EXPECT_TRUE(std::regex_search(piped, std::regex("\\) Solved 0 out of 1\n$"))) << piped;
    EXPECT_EQ("% SZS status Timeout for " + problem + "\n", readFile(path));
    expectNothingLeft(pid);
    std::filesystem::remove(path);
  }
}

// The first SIGTERM or SIGINT ends a batch blocked on a FIFO without a
// writer, as the batch file, as an axiom file or as a problem, in either
// batch mode, with the run's status for that signal.
TEST_F(BatchProcesses, AStopSignalEndsABatchBlockedOnAFifo)
{
  std::string fifo = _dir + "/fifo.txt";
  ASSERT_EQ(0, mkfifo(fifo.c_str(), 0644));
  std::filesystem::create_directories(_dir + "/Training/Problems");
  enum Where { BATCH_FILE, INCLUDE, PROBLEM };
  struct Case {
    const char* learning;
    Where fifo;
    int signal;
    int status;
  } cases[] = {
      {nullptr, BATCH_FILE, SIGTERM, 2}, {nullptr, BATCH_FILE, SIGINT, 3}, {"on", BATCH_FILE, SIGTERM, 2},
      {nullptr, INCLUDE, SIGTERM, 2},    {nullptr, INCLUDE, SIGINT, 3},    {"on", INCLUDE, SIGINT, 3},
      {nullptr, PROBLEM, SIGTERM, 2},    {"on", PROBLEM, SIGINT, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.learning ? c.learning : "off") + " " + std::to_string(c.fifo) + " " +
                 strsignal(c.signal));
    if (c.fifo == PROBLEM) {
      writeBatch("limit.time.overall.wc 60\n", {"fifo.txt"});
    } else {
      writeBatch("limit.time.overall.wc 60\n", {"theorem.p"}, "include('" + fifo + "').\n");
    }
    trainFrom(_dir + "/Training");
    pid_t pid = start(c.learning, c.fifo == BATCH_FILE ? fifo : "");
    if (c.fifo == PROBLEM) {
      // the problem process opens it
      for (int i = 0; i < 200 && output().find("solver pid") == std::string::npos; i++) {
        usleep(100000);
      }
      usleep(300000);
    } else {
      awaitOpen(pid, fifo);
    }
    auto sent = std::chrono::steady_clock::now();
    kill(pid, c.signal);
    int status = finish(pid, 30);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
    EXPECT_LT(took, 10.0);
    ASSERT_TRUE(WIFEXITED(status)) << output();
    EXPECT_EQ(c.status, WEXITSTATUS(status)) << output();
    std::string out = output();
    EXPECT_NE(out.find(std::string("Aborted by signal ") + (c.signal == SIGINT ? "SIGINT" : "SIGTERM") + " on "),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("Solved"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(_dir + "/theorem.p.out"));
    EXPECT_FALSE(std::filesystem::exists(_dir + "/fifo.txt.out"));
    expectNothingLeft(pid);
  }
}

// Under a file-size limit a result too big for it is the problem's Error,
// with the reason, and leaves no file; the batch goes on and writes the
// small result of the next problem. So in either batch mode. With the batch's own standard output
// in a file as well, that output fails at the limit: said once, with the
// reason, and the batch still writes the small result.
TEST_F(BatchProcesses, AFileSizeLimitFailsTheResultsItCannotHold)
{
  // its learning runs take seconds each: a few hundred slices fail first
  TestSupport::NoTimeLimit noLimit;
  // a proof of 300 steps, far above the limit
  writeChain(300);
  // The small problem's proof is one resolution whatever slice finds it;
  // the usual theorem's is over 1.5 KB where an AVATAR slice answers first,
  // so that now and then it met the limit below.
  std::ofstream(_dir + "/theorem.p") << "fof(a,axiom,p).\nfof(c,conjecture,p).\n";
  std::filesystem::create_directories(_dir + "/Training/Problems");
  // Above the small proof's file (under 1 KB) and below what the batch
  // itself prints even on one core (2.4 KB; on 15 cores 13 KB, on 8 cores
  // 7 KB, which 8 KB, once the limit here, let pass now and then).
  _fileSizeLimit = 1536;
  _stderrApart = true;
  const std::string tooBig = "Cannot write the output file " + _dir + "/big.p.out: File too large\n";
  const std::string stdoutFailed = "Cannot write the standard output: File too large\n";
  for (int run = 0; run < 4; run++) {
    const char* learning = run < 2 ? nullptr : "on";
    bool stdoutInFile = run % 2 == 1;
    SCOPED_TRACE(std::string(learning ? "learning, " : "") +
                 (stdoutInFile ? "standard output in a file" : "standard output a pipe"));
    writeBatch("limit.time.problem.wc 20\n", {"big.p", "theorem.p"});
    trainFrom(_dir + "/Training");
    std::filesystem::remove(_dir + "/theorem.p.out");
    int fds[2] = {-1, -1};
    if (!stdoutInFile) {
      ASSERT_EQ(0, pipe(fds));
      _stdoutPipe = fds[1];
    }
    pid_t pid = start(learning);
    std::string piped;
    if (!stdoutInFile) {
      close(fds[1]);
      _stdoutPipe = -1;
      char buffer[4096];
      ssize_t n;
      while ((n = read(fds[0], buffer, sizeof buffer)) > 0) {
        piped.append(buffer, static_cast<size_t>(n));
      }
      close(fds[0]);
    }
    int status = finish(pid, 60);
    ASSERT_TRUE(WIFEXITED(status));
    // a result lost, or the batch's own output: the status of output that
    // could not be written
    EXPECT_EQ(4, WEXITSTATUS(status)) << output() << piped;
    std::string errors = readFile(_dir + "/stderr");
    EXPECT_NE(errors.find(tooBig), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(_dir + "/big.p.out"));
    EXPECT_TRUE(filesStartingWith(".big.p.out").empty());
    EXPECT_TRUE(filesStartingWith(".theorem.p.out").empty());
    std::string proof = readFile(_dir + "/theorem.p.out");
    EXPECT_NE(proof.find("% SZS status Theorem for " + _dir + "/theorem.p\n"), std::string::npos) << proof;
    EXPECT_NE(proof.find("% SZS output end Proof for "), std::string::npos) << proof;
    if (stdoutInFile) {
      // the output stopped at the limit, said once with its reason
      ASSERT_EQ(_fileSizeLimit, std::filesystem::file_size(_dir + "/stdout"));
      // each once, in either order
      EXPECT_NE(errors.find(stdoutFailed), std::string::npos) << errors;
      EXPECT_EQ(tooBig.size() + stdoutFailed.size(), errors.size()) << errors;
    } else {
      EXPECT_NE(piped.find("SZS status Error for " + _dir + "/big.p\n"), std::string::npos) << piped;
      EXPECT_NE(piped.find("SZS status Theorem for " + _dir + "/theorem.p\n"), std::string::npos) << piped;
      EXPECT_TRUE(std::regex_search(piped, std::regex("\\) Solved 1 out of 2\n$"))) << piped;
      EXPECT_EQ(errors, tooBig);
    }
    expectNothingLeft(pid);
  }
}

// A slice killed (SIGKILL, as the out-of-memory killer does) or crashed
// (SIGSEGV) as it writes its result, in either batch mode: the problem is
// solved only with one whole result in its file, and otherwise has its
// status there; no temporary file is left. The slices are struck the moment
// the first of them begins to write its file: in the middle of its write,
// or once its result is out but before it could say so.
TEST_F(BatchProcesses, ASliceKilledAsItWritesItsResultLeavesItWholeOrAbsent)
{
  // the learning runs outlast this process's own limit on a loaded machine
  TestSupport::NoTimeLimit noLimit;
  // a proof of 2000 steps: its file takes a while to write
  writeChain(2000);
  std::filesystem::create_directories(_dir + "/Training/Problems");
  const std::string problem = _dir + "/big.p";
  const std::string path = problem + ".out";
  for (const char* learning : {static_cast<const char*>(nullptr), "on"}) {
    for (int sig : {SIGKILL, SIGSEGV}) {
      // A learning run takes seconds: a few hundred slices that drop most
      // axioms fail before one proves the problem, and its surplus is
      // trained on. Those failing slices are what shows a result taken for
      // lost in that mode (a later slice's proof would count as the one
      // written), and the strike at the rename is what meets it there.
      for (int attempt = 0; attempt < (learning ? 2 : 6); attempt++) {
        SCOPED_TRACE(std::string(learning ? "learning" : "plain") + " signal " + std::to_string(sig) + " attempt " +
                     std::to_string(attempt));
        writeBatch("limit.time.problem.wc 30\n", {"big.p"});
        trainFrom(_dir + "/Training");
        int watch = inotify_init1(IN_NONBLOCK);
        ASSERT_GE(watch, 0);
        ASSERT_GE(inotify_add_watch(watch, _dir.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);
        pid_t pid = start(learning);
        // every other time the slices are struck as the result gets its
        // name (a link or a rename) rather than as its write begins; the slices are looked
        // up all the while, for a write is over before a look-up ends
        bool atRename = attempt % 2 == 1;
        bool struck = false;
        std::vector<pid_t> slices;
        auto lookUpSlices = [&] {
          slices.clear();
          for (pid_t problemProcess : TestSupport::childPids(pid)) {
            for (pid_t slice : TestSupport::childPids(problemProcess)) {
              // not the semaphore keeper, which leaves the session
              if (getsid(slice) == pid) {
                slices.push_back(slice);
              }
            }
          }
        };
        auto running = [pid] {
          siginfo_t info{};
          return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
        };
        bool writing = false;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // what the folder saw is read out even after the run's end
        while (!struck && std::chrono::steady_clock::now() < until) {
          // a millisecond between look-ups leaves the cores to the run; an
          // event ends the wait at once
          pollfd p{watch, POLLIN, 0};
          if (poll(&p, 1, 1) <= 0) {
            if (!running()) {
              break;
            }
            if (!writing) {
              lookUpSlices();
            }
            continue;
          }
          struck = readEvents(watch, [&](const inotify_event& e) {
            std::string name = e.len > 0 ? e.name : "";
            writing = writing || writeBegun(e, "big.p.out");
            if (!writing || (atRename && !((e.mask & (IN_CREATE | IN_MOVED_TO)) && name == "big.p.out"))) {
              return false;
            }
            for (pid_t slice : slices) {
              kill(slice, sig);
            }
            return true;
          });
        }
        close(watch);
        int status = finish(pid);
        EXPECT_TRUE(struck);
        ASSERT_TRUE(WIFEXITED(status)) << output();
        EXPECT_EQ(0, WEXITSTATUS(status)) << output();
        std::string out = output();
        std::string result = readFile(path);
        std::smatch said;
        ASSERT_TRUE(std::regex_search(out, said, std::regex("\\) SZS status ((?!Started)[A-Za-z]+) for " + problem + "\n")))
            << out;
        if (said[1] == "Theorem") {
          EXPECT_NE(out.find(") Solved 1 out of 1\n"), std::string::npos) << out;
          const std::string line = "\n% SZS status Theorem for " + problem + "\n";
          EXPECT_NE(std::string::npos, result.find(line)) << result.substr(0, 500);
          EXPECT_EQ(result.find("SZS status"), result.rfind("SZS status"));
          EXPECT_EQ(result.find("% SZS output start Proof for "), result.rfind("% SZS output start Proof for "));
          size_t end = result.find("% SZS output end Proof for ");
          ASSERT_NE(end, std::string::npos) << result.substr(0, 500);
          EXPECT_EQ(std::string::npos, result.find('\n', result.find('\n', end) + 1));
        } else {
          EXPECT_NE(out.find(") Solved 0 out of 1\n"), std::string::npos) << out;
          EXPECT_EQ("% SZS status " + said[1].str() + " for " + problem + "\n", result);
        }
        for (const std::string& left : filesStartingWith(".big.p.out")) {
          ADD_FAILURE() << "left: " << left;
          std::filesystem::remove(_dir + "/" + left);
        }
        expectNothingLeft(pid);
        std::filesystem::remove(path);
      }
    }
  }
}

} // namespace

namespace {

// A process's state letter and its CPU time in seconds, from /proc; state 0
// once it has gone.
struct ProcessSample {
  char state = 0;
  double cpu = 0;
  long long started = 0; // clock ticks after boot
};

// Now, in the clock ticks of a process's start time.
long long ticksSinceBoot()
{
  std::ifstream uptime("/proc/uptime");
  double seconds = 0;
  uptime >> seconds;
  return static_cast<long long>(seconds * static_cast<double>(sysconf(_SC_CLK_TCK)));
}

ProcessSample sampleOf(pid_t pid)
{
  std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
  size_t close = stat.rfind(')');
  ProcessSample s;
  if (close == std::string::npos) {
    return s;
  }
  // after the name: state, then utime and stime as the 12th and 13th fields
  std::istringstream rest(stat.substr(close + 2));
  std::string field;
  std::vector<std::string> fields;
  while (rest >> field) {
    fields.push_back(field);
  }
  if (fields.size() > 19) {
    s.state = fields[0][0];
    s.cpu = static_cast<double>(std::stol(fields[11]) + std::stol(fields[12])) / static_cast<double>(sysconf(_SC_CLK_TCK));
    s.started = std::stoll(fields[19]);
  }
  return s;
}

// A problem process stopped with SIGSTOP and its slices held by this test as
// their tracer: a slice whose parent dies is resumed by the SIGCONT it then
// gets, which does not resume a traced process, so a held writer stays in
// the middle of its write until it is killed or let go. The tracer must
// collect a held slice's end before its parent can.
class HeldProcesses {
public:
  ~HeldProcesses() { release(); }

  void hold(pid_t problem)
  {
    kill(problem, SIGSTOP);
    _stopped.push_back(problem);
    for (pid_t slice : TestSupport::childPids(problem)) {
      if (ptrace(PTRACE_SEIZE, slice, nullptr, nullptr) != 0 || ptrace(PTRACE_INTERRUPT, slice, nullptr, nullptr) != 0) {
        // (a slice that has just ended cannot be traced)
        int err = errno;
        char state = sampleOf(slice).state;
        if (state != 'Z' && state != 0) {
          ADD_FAILURE() << "slice " << slice << " (state " << state << ") cannot be traced: " << std::strerror(err);
        }
        continue;
      }
      int status;
      // held once it reports the stop (or gone)
      while (waitpid(slice, &status, __WALL) == -1 && errno == EINTR) {
      }
      if (WIFSTOPPED(status)) {
        _traced.push_back(slice);
      }
    }
  }

  // Collects the ends of the held slices that have ended.
  void collectEnds()
  {
    for (size_t i = 0; i < _traced.size();) {
      int status;
      pid_t got = waitpid(_traced[i], &status, __WALL | WNOHANG);
      bool ended = got == _traced[i] ? WIFEXITED(status) || WIFSIGNALED(status) : got == -1 && errno == ECHILD;
      if (ended) {
        _traced.erase(_traced.begin() + static_cast<long>(i));
      } else {
        i++;
      }
    }
  }

  void release()
  {
    collectEnds();
    for (pid_t p : _traced) {
      ptrace(PTRACE_DETACH, p, nullptr, nullptr);
    }
    _traced.clear();
    for (pid_t p : _stopped) {
      kill(p, SIGCONT);
    }
    _stopped.clear();
  }

private:
  std::vector<pid_t> _stopped;
  std::vector<pid_t> _traced;
};

// Strikes the problem process of the batch run pid (the driver's child) with
// sig the moment a slice of it begins to write the result for output in
// dir. With held, the problem process and its slices are held first (it
// before them, so that it forks none that is missed), and midWrite tells
// whether the writer was held in the middle of its write (the output not
// yet there under its name: the problem removed any earlier one). Returns the problem process, 0 when no
// such file appeared in 60 s or the run ended first.
pid_t strikeProblemProcessAsItsSliceWrites(pid_t pid, const std::string& dir, const std::string& output, int sig,
                                          HeldProcesses* held = nullptr, bool* midWrite = nullptr)
{
  int watch = inotify_init1(IN_NONBLOCK);
  if (watch < 0 || inotify_add_watch(watch, dir.c_str(), IN_CREATE | IN_MODIFY) < 0) {
    return 0;
  }
  // The driver names the problem's process in its output, after the line
  // that starts the problem (training problems may come before it).
  const std::string started = "SZS status Started for " + dir + "/" + output.substr(0, output.rfind('.')) + "\n";
  auto problemProcess = [&]() -> pid_t {
    std::string said = readFile(dir + "/stdout");
    size_t at = said.find(started);
    size_t named = at == std::string::npos ? at : said.find("solver pid ", at);
    return named == std::string::npos ? 0 : static_cast<pid_t>(std::atol(said.c_str() + named + 11));
  };
  pid_t problem = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool struck = false;
  while (!struck && std::chrono::steady_clock::now() < until) {
    pollfd p{watch, POLLIN, 0};
    if (poll(&p, 1, 20) <= 0) {
      siginfo_t info{};
      if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0) {
        break;
      }
      if (problem == 0) {
        problem = problemProcess();
      }
      continue;
    }
    // the file may come before a wait found the problem named: it is by now
    if (problem == 0) {
      problem = problemProcess();
    }
    struck = readEvents(watch, [&](const inotify_event& e) {
      if (!writeBegun(e, output) || problem <= 0) {
        return false;
      }
      if (held) {
        held->hold(problem);
      }
      return kill(problem, sig) == 0;
    });
  }
  close(watch);
  if (midWrite) {
    *midWrite = !std::filesystem::exists(dir + "/" + output);
  }
  return struck ? problem : 0;
}

} // namespace

// The problem process dies (SIGKILL, as the out-of-memory killer may send
// it) or stops (SIGSTOP, so that the driver kills it at its limit) while a
// slice of it writes its result, in either batch mode; the writing slice
// goes on, or is held until the batch has printed the problem's status line
// (a slow write). The batch decides the problem only once no
// slice of it is left, from its file: the status line printed, the Solved
// count and the file agree, no slice writes after it, and no process and no
// temporary file is left.
TEST_F(BatchProcesses, AProblemProcessThatDiesAsItsSliceWritesIsTheOutcomeInItsFile)
{
  TestSupport::NoTimeLimit noLimit;
  // a proof of 8000 steps, 3 MB: its write takes long enough to be caught
  writeChain(8000);
  std::filesystem::create_directories(_dir + "/Training/Problems");
  _cpus = 2;
  const std::string problem = _dir + "/big.p";
  const std::string path = problem + ".out";
  const std::regex statusLine("\\) SZS status ((?!Started)[A-Za-z]+) for " + problem + "\n");
  for (const char* learning : {static_cast<const char*>(nullptr), "on"}) {
    for (int sig : {SIGKILL, SIGSTOP}) {
      for (bool hold : {false, true}) {
        // a held write is tried again until a slice is stopped in its middle
        bool caught = !hold;
        // A stopped problem process, and a held writer's, is killed a second
        // after the problem's limit, which must be well above the time the
        // chain's proof takes: the learning schedule begins with many slices
        // that select too few axioms for it, and on two cores a sanitizer
        // build takes 4 s to prove it, beside 1.6 busy processes a core 8 s.
        // A run whose proof came too late for a write to be struck is tried
        // again with twice the limit. The plain schedule's second slice
        // proves it, and its other slices share the run's cores with it:
        // beside that load it took 2 s on two cores, 16 s on 15.
        int limit = 8;
        for (int attempt = 0; attempt < (hold ? 5 : 1) && !(hold && caught); attempt++) {
          SCOPED_TRACE(std::string(learning ? "learning" : "plain") + " signal " + std::to_string(sig) +
                       (hold ? " writer held, attempt " + std::to_string(attempt) : "") + ", limit " +
                       std::to_string(limit));
          // With learning the small problem is left out, for the time it
          // leaves would go to training.
          std::vector<std::string> problems = {"big.p"};
          if (!learning) {
            problems.push_back("theorem.p");
          }
          writeBatch("limit.time.problem.wc " + std::to_string(limit) + "\n", problems);
          const std::string total = learning ? " out of 1\n" : " out of 2\n";
          trainFrom(_dir + "/Training");
          pid_t pid = start(learning);
          bool midWrite = false;
          HeldProcesses held;
          pid_t struck = strikeProblemProcessAsItsSliceWrites(pid, _dir, "big.p.out", sig, hold ? &held : nullptr,
                                                              &midWrite);
          if (struck == 0 && limit < 32) {
            finish(pid);
            expectNothingLeft(pid);
            std::filesystem::remove(path);
            limit *= 2;
            attempt--;
            continue;
          }
          if (struck == 0) {
            // (the slices' ends tell why no write came)
            std::string said = output();
            ADD_FAILURE() << "no write struck\n"
                          << said.substr(0, 1000) << "\n[...]\n"
                          << said.substr(said.size() > 4000 ? said.size() - 4000 : 0);
          }
          caught = caught || midWrite;
          if (hold) {
            // the slices go on once the problem is decided; they must be
            // gone by then
            // (the clock's ticks cut every sleep short)
            auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(limit + 30);
            while (!std::regex_search(output(), statusLine) && std::chrono::steady_clock::now() < giveUp) {
              held.collectEnds();
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            held.release();
          }
          int status = finish(pid);
          std::string out = output();
          ASSERT_TRUE(WIFEXITED(status)) << out;
          EXPECT_EQ(0, WEXITSTATUS(status)) << out;
          std::string result = readFile(path);
          std::smatch said;
          ASSERT_TRUE(std::regex_search(out, said, statusLine)) << out;
          // a write not held had begun well before the limit: it is whole by
          // then; one held in its middle is cut there
          if (!hold) {
            EXPECT_EQ("Theorem", said[1].str()) << out;
          } else if (midWrite) {
            EXPECT_EQ("Timeout", said[1].str()) << out;
          }
          if (said[1] == "Theorem") {
            EXPECT_NE(out.find(std::string(") Solved ") + (learning ? "1" : "2") + total), std::string::npos) << out;
            EXPECT_EQ(0u, result.find("% Refutation found.")) << result.substr(0, 500);
            EXPECT_NE(std::string::npos, result.find("\n% SZS status Theorem for " + problem + "\n"));
            EXPECT_EQ(result.find("SZS status"), result.rfind("SZS status"));
            size_t end = result.find("% SZS output end Proof for ");
            ASSERT_NE(end, std::string::npos) << result.substr(0, 500);
            EXPECT_EQ(std::string::npos, result.find('\n', result.find('\n', end) + 1));
          } else {
            EXPECT_NE(out.find(std::string(") Solved ") + (learning ? "0" : "1") + total), std::string::npos) << out;
            // (what a longer file begins with tells enough)
            EXPECT_EQ("% SZS status " + said[1].str() + " for " + problem + "\n", result.substr(0, 500));
          }
          EXPECT_EQ(out.find("Cannot write the output file"), std::string::npos) << out;
          for (const std::string& left : filesStartingWith(".big.p.out")) {
            ADD_FAILURE() << "left: " << left;
            std::filesystem::remove(_dir + "/" + left);
          }
          expectNothingLeft(pid);
          std::filesystem::remove(path);
        }
        EXPECT_TRUE(caught) << "no slice was stopped in the middle of its write";
      }
    }
  }
}

// ---------------------------------------------------------------- job control

namespace {

// The batch process pid and its descendants in its session (not the
// semaphore keeper, which leaves it), as the kernel's child lists show them.
std::vector<pid_t> processesOfBatch(pid_t pid)
{
  std::vector<pid_t> found{pid};
  for (size_t next = 0; next < found.size(); next++) {
    for (pid_t child : TestSupport::childPids(found[next])) {
      if (getsid(child) == getsid(pid)) {
        found.push_back(child);
      }
    }
  }
  return found;
}

// The processes of the terminal's session but its shell, after up to five
// seconds for those that are ending.
std::string leftBesideTheShell(const TestSupport::TerminalShell& term)
{
  std::string left;
  for (int i = 0; i < 50; i++) {
    left.clear();
    for (const TestSupport::SessionProcess& p : TestSupport::processesOfSession(term.shell())) {
      if (p.pid != std::to_string(term.shell())) {
        left += p.stat + "\n";
      }
    }
    if (left.empty()) {
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return left;
}

} // namespace

// A stop of the batch's process group, from a harness (SIGSTOP to the group,
// SIGCONT after) or at a terminal whose shell runs the batch as its
// foreground job (Ctrl-Z, `fg` after), in either batch mode, while the
// slices of a problem run: as long as it lasts every process of the batch is
// stopped, none uses CPU time and no slice starts; resumed, the batch ends
// as it would have without the stop, and leaves nothing behind.
TEST_F(BatchProcesses, AStopOfTheBatchPausesEveryProcessOfIt)
{
  TestSupport::NoTimeLimit noLimit;
  std::filesystem::create_directories(_dir + "/Training/Problems");
  struct Case {
    const char* learning;
    bool terminal;
  } cases[] = {{nullptr, false}, {"on", false}, {nullptr, true}, {"on", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.learning ? "learning" : "plain") + (c.terminal ? ", Ctrl-Z at a terminal" : ", SIGSTOP"));
    writeBatch("limit.time.problem.wc 6\n", {"hard.p", "theorem.p"});
    trainFrom(_dir + "/Training");
    std::unique_ptr<TestSupport::TerminalShell> term;
    pid_t pid;
    if (c.terminal) {
      term = std::make_unique<TestSupport::TerminalShell>();
      ASSERT_TRUE(term->started());
      ASSERT_EQ(0, term->run("stty -echo"));
      std::filesystem::remove(_dir + "/stdout");
      term->type(zelmarn + " --mode casc_ltb" + (c.learning ? std::string(" --ltb_learning ") + c.learning : "") +
                 " " + _dir + "/batch.txt >" + _dir + "/stdout 2>&1\n");
      pid = term->job();
      ASSERT_GT(pid, 0) << term->shown();
    } else {
      pid = start(c.learning);
    }
    // once the slices of hard.p run
    const std::string started = "SZS status Started for " + _dir + "/hard.p\n";
    auto sliceRuns = [&] {
      std::string out = output();
      size_t at = out.find(started);
      return at != std::string::npos && out.find("slice pid ", at) != std::string::npos;
    };
    for (int i = 0; i < 300 && !sliceRuns(); i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(sliceRuns()) << output();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (c.terminal) {
      term->type("\x1a");
      ASSERT_TRUE(term->waitFor("Stopped", 10000)) << term->shown();
    } else {
      kill(-pid, SIGSTOP);
    }
    // each process takes the stop when it is next scheduled (the clock's
    // ticks cut every sleep short: sleep_for goes on)
    std::vector<pid_t> batch;
    auto allStopped = [&] {
      batch = processesOfBatch(pid);
      for (pid_t p : batch) {
        char state = sampleOf(p).state;
        // (a slice that ended just before)
        if (state != 'T' && state != 'Z') {
          return false;
        }
      }
      return true;
    };
    for (int i = 0; i < 100 && !allStopped(); i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::map<pid_t, ProcessSample> first;
    for (pid_t p : batch) {
      first[p] = sampleOf(p);
    }
    // A walk of the /proc children lists is no snapshot: it can miss a
    // process that the next walk sees. One that started before the stop is
    // watched from when it is seen; only one that started after it is new.
    const long long stoppedAt = ticksSinceBoot();
    std::set<std::string> running;
    std::set<std::string> born;
    double cpu = 0;
    for (int i = 0; i < 30; i++) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      for (pid_t p : processesOfBatch(pid)) {
        ProcessSample now = sampleOf(p);
        if (!first.count(p)) {
          if (now.started > stoppedAt) {
            born.insert(std::to_string(p) + " " + now.state + ", started " +
                        std::to_string(now.started - stoppedAt) + " ticks after the stop");
            continue;
          }
          first[p] = now;
        }
        if (now.state != 'T' && now.state != 'Z' && now.state != 0) {
          running.insert(std::to_string(p) + " " + now.state);
        }
      }
    }
    for (const auto& [p, was] : first) {
      ProcessSample now = sampleOf(p);
      cpu += now.state != 0 ? now.cpu - was.cpu : 0;
    }
    EXPECT_TRUE(running.empty()) << running.size() << " of " << first.size() << " processes ran, such as "
                                 << *running.begin();
    EXPECT_TRUE(born.empty()) << born.size() << " processes began while the batch was stopped, such as "
                              << (born.empty() ? "" : *born.begin());
    EXPECT_LT(cpu, 0.3) << "s of CPU time used while the batch was stopped";

    int status;
    if (c.terminal) {
      term->type("fg\n");
      for (int i = 0; i < 1200 && sampleOf(pid).state != 0 && sampleOf(pid).state != 'Z'; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
      status = term->lastStatus();
    } else {
      kill(-pid, SIGCONT);
      int wait = finish(pid);
      status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    }
    std::string out = output();
    EXPECT_EQ(0, status) << out;
    EXPECT_NE(out.find("SZS status Timeout for " + _dir + "/hard.p\n"), std::string::npos) << out;
    EXPECT_NE(out.find("SZS status Theorem for " + _dir + "/theorem.p\n"), std::string::npos) << out;
    EXPECT_NE(out.find(") Solved 1 out of 2\n"), std::string::npos) << out;
    EXPECT_EQ("% SZS status Timeout for " + _dir + "/hard.p\n", readFile(_dir + "/hard.p.out"));
    EXPECT_NE(readFile(_dir + "/theorem.p.out").find("% SZS output end Proof for "), std::string::npos);
    if (c.terminal) {
      EXPECT_EQ("", leftBesideTheShell(*term));
    } else {
      expectNothingLeft(pid);
    }
    std::filesystem::remove(_dir + "/hard.p.out");
    std::filesystem::remove(_dir + "/theorem.p.out");
  }
}

// At a terminal with `stty tostop`, where a process outside the foreground
// job stops at its first write, the batch's processes write as the job they
// are part of: the example batch solves both its problems. Ctrl-C, there
// while the slices of a problem write, ends the batch within a moment, with
// the status of SIGINT, its line said and no "Solved" line, and leaves
// none of its processes. Though Ctrl-C reaches every process of the job, it
// ends the batch as a SIGINT to the batch process alone does: the batch's
// line is the only one to name SIGINT (its problem process, ended by the
// driver, names SIGHUP; a slice's warnings at the terminal may cut that
// line).
TEST_F(BatchProcesses, AtATerminalWithTostopTheBatchRunsAndCtrlCEndsIt)
{
  TestSupport::TerminalShell term;
  ASSERT_TRUE(term.started());
  ASSERT_EQ(0, term.run("stty -echo tostop"));
  size_t from = term.shown().size();
  EXPECT_EQ(0, term.run("cd " ZELMARN_SOURCE_DIR "/examples/ltb && " + zelmarn + " --mode casc_ltb --ltb_directory " +
                        _dir + " batch.txt"));
  std::string shown = term.shown().substr(from);
  for (const char* problem : {"chain", "cycle"}) {
    EXPECT_NE(shown.find(std::string(") SZS status Theorem for ./Problems/") + problem + ".p\r\n"), std::string::npos)
        << shown;
    EXPECT_NE(readFile(_dir + "/" + problem + ".out").find("% SZS output end Proof for "), std::string::npos);
  }
  EXPECT_NE(shown.find(") Solved 2 out of 2\r\n"), std::string::npos) << shown;
  EXPECT_EQ("", leftBesideTheShell(term));

  writeBatch("limit.time.problem.wc 60\n", {"hard.p"});
  from = term.shown().size();
  term.type(zelmarn + " --mode casc_ltb " + _dir + "/batch.txt\n");
  ASSERT_TRUE(term.waitFor(") slice pid ", 30000, from)) << term.shown().substr(from);
  ASSERT_TRUE(term.waitFor(" on " + _dir + "/hard.p\r\n", 30000, term.shown().find(") slice pid ", from)))
      << term.shown().substr(from);
  auto sent = std::chrono::steady_clock::now();
  term.type("\x03");
  int status = term.lastStatus(60000);
  double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - sent).count();
  EXPECT_LT(took, 10.0);
  EXPECT_EQ(3, status);
  shown = term.shown().substr(from);
  EXPECT_NE(shown.find("Aborted by signal SIGINT on " + _dir + "/batch.txt\r\n"), std::string::npos) << shown;
  EXPECT_EQ(1u, TestSupport::occurrences(shown, "Aborted by signal SIGINT")) << shown;
  EXPECT_EQ(shown.find("Solved"), std::string::npos) << shown;
  EXPECT_EQ("", leftBesideTheShell(term));
}
