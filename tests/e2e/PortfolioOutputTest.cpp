// What a run prints must reach its reader once and whole. A portfolio whose
// workers settle the problem at the same moment prints one answer, and no
// other worker writes after it; a run whose standard output cannot be
// written (a full device, a closed descriptor) says so on standard error
// and fails, in every mode, its workers' output included. In SMT-COMP
// output standard output holds the answer word alone, whatever the workers
// meet.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Support/ChainProblem.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/SemaphoreSets.hpp"
#include "Support/SessionProcesses.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TextOccurrences.hpp"

namespace {

using TestSupport::readFile;

const std::string outputTestProgram = ZELMARN_BINARY_DIR "/zelmarn";
const std::string outputTestExamples = ZELMARN_SOURCE_DIR "/examples/";
const std::string outputTestLibrary = TestSupport::libraryCopies();

struct SlowlyRead {
  bool exited = false;
  int status = -1;
  std::string out;
  bool struck = false; // the workers were signalled
};

// In a child about to run zelmarn whose workers a test kills: the leak
// check at the sanitizer build's exit runs in a child task of its own,
// which such a kill takes for a worker, and the process then waits for it
// for good.
void withoutLeakCheck()
{
  const char* asan = getenv("ASAN_OPTIONS");
  setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
}

// In a forked child: the program on args in dir, its standard output the
// pipe's writing end, its standard error errFile.
[[noreturn]] void runInChild(const std::vector<std::string>& args, const std::string& dir, const int ends[2],
                             const std::string& errFile)
{
  dup2(ends[1], 1);
  int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(err, 2);
  close(ends[0]);
  close(ends[1]);
  withoutLeakCheck();
  std::vector<char*> argv{const_cast<char*>(outputTestProgram.c_str())};
  for (const std::string& a : args) {
    argv.push_back(const_cast<char*>(a.c_str()));
  }
  argv.push_back(nullptr);
  if (chdir(dir.c_str()) == 0) {
    execv(argv[0], argv.data());
  }
  _exit(127);
}

// A run being read slowly: its process, the read end of its output, and
// what has come of it.
struct SlowRun {
  pid_t pid = -1;
  int in = -1;
  int sig = 0;
  std::chrono::steady_clock::time_point deadline;
  SlowlyRead r;
};

// Starts the program on args in dir, its standard error to dir/<name>.err.
SlowRun startSlowly(const std::vector<std::string>& args, const std::string& dir, int sig, const std::string& name)
{
  SlowRun run;
  run.sig = sig;
  int ends[2];
  if (pipe(ends) != 0) {
    return run;
  }
  fcntl(ends[1], F_SETPIPE_SZ, 4096);
  std::string errFile = dir + "/" + name + ".err";
  pid_t pid = fork();
  if (pid == 0) {
    setpgid(0, 0);
    setenv("TPTP", outputTestLibrary.c_str(), 1);
    runInChild(args, dir, ends, errFile);
  }
  close(ends[1]);
  run.pid = pid;
  run.in = ends[0];
  // far past the run's own limit: a loaded sanitizer build ends slowly
  run.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  return run;
}

// One read of what the run wrote, its workers struck at the first status
// line; false once its output has ended.
bool readSome(SlowRun& run)
{
  char buffer[256];
  ssize_t n = read(run.in, buffer, sizeof buffer);
  if (n <= 0) {
    return false;
  }
  run.r.out.append(buffer, static_cast<size_t>(n));
  if (!run.r.struck && run.r.out.find("SZS status") != std::string::npos) {
    run.r.struck = true;
    for (const TestSupport::SessionProcess& worker : TestSupport::childrenOf(run.pid)) {
      kill(std::stoi(worker.pid), run.sig);
    }
  }
  return true;
}

void finishSlowly(SlowRun& run)
{
  if (run.in == -1) {
    return;
  }
  close(run.in);
  int status = 0;
  waitpid(run.pid, &status, 0);
  run.r.exited = WIFEXITED(status);
  run.r.status = run.r.exited ? WEXITSTATUS(status) : WTERMSIG(status);
}

// Runs the program on each run's arguments in dir with its standard output
// a small pipe read a little at a time, so that whoever writes an answer is
// still at it when the reader sees its first line. Then every worker the
// run has is sent the run's signal: the claimer dies in the middle of its
// answer, wherever that answer is on its way. At most `together` runs go
// at a time, each read a little every 2 ms; in one thread, as the
// program's allocator that this process shares is for one.
std::vector<SlowlyRead> readSlowly(const std::vector<std::pair<std::vector<std::string>, int>>& runs,
                                   const std::string& dir, size_t together)
{
  std::vector<SlowRun> going(runs.size());
  std::vector<size_t> active;
  size_t next = 0;
  while (next < runs.size() || !active.empty()) {
    for (; active.size() < together && next < runs.size(); next++) {
      going[next] = startSlowly(runs[next].first, dir, runs[next].second, "slow" + std::to_string(next));
      if (going[next].in != -1) {
        active.push_back(next);
      }
    }
    std::vector<pollfd> ready;
    for (size_t i : active) {
      ready.push_back({going[i].in, POLLIN, 0});
    }
    if (poll(ready.data(), ready.size(), 100) < 0) {
      ready.assign(ready.size(), pollfd{-1, 0, 0});
    }
    std::vector<size_t> still;
    for (size_t k = 0; k < active.size(); k++) {
      SlowRun& run = going[active[k]];
      bool late = std::chrono::steady_clock::now() > run.deadline;
      if (late) {
        kill(-run.pid, SIGKILL);
      }
      if (late || (ready[k].revents != 0 && !readSome(run))) {
        finishSlowly(run);
      } else {
        still.push_back(active[k]);
      }
    }
    active = still;
    usleep(2000);
  }
  std::vector<SlowlyRead> res;
  for (SlowRun& run : going) {
    res.push_back(run.r);
  }
  return res;
}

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
    // a group that is not commutative: satisfiable (the symmetric group of
    // three letters; cvc5 --finite-model-find says sat too); under -m 20
    // dozens of workers meet the limit before the model builder answers
    std::ofstream(_dir + "/group.smt2")
        << "(set-logic UF)\n(declare-sort U 0)\n(declare-fun f (U U) U)\n(declare-fun e () U)\n"
           "(declare-fun p (U) Bool)\n(declare-fun a () U)\n(declare-fun b () U)\n"
           "(assert (forall ((x U) (y U) (z U)) (= (f (f x y) z) (f x (f y z)))))\n"
           "(assert (forall ((x U)) (= (f e x) x)))\n"
           "(assert (forall ((x U)) (exists ((y U)) (= (f y x) e))))\n"
           "(assert (forall ((x U) (y U)) (=> (p x) (p (f x y)))))\n"
           "(assert (not (= (f a b) (f b a))))\n(check-sat)\n";
    // eight pigeons in seven holes: unsat (z3 agrees); its first
    // answer takes half a second or more however many workers run
    std::ofstream pigeons(_dir + "/pigeons.smt2");
    pigeons << "(set-logic UF)\n(declare-sort P 0)\n(declare-sort H 0)\n(declare-fun h (P) H)\n";
    std::string distinct, holes;
    for (int i = 0; i < 8; i++) {
      pigeons << "(declare-fun p" << i << " () P)\n";
      distinct += " p" + std::to_string(i);
    }
    for (int j = 0; j < 7; j++) {
      pigeons << "(declare-fun g" << j << " () H)\n";
      holes += " (= (h x) g" + std::to_string(j) + ")";
    }
    pigeons << "(assert (distinct" << distinct << "))\n(assert (forall ((x P)) (or" << holes << ")))\n"
            << "(assert (forall ((x P) (y P)) (=> (= (h x) (h y)) (= x y))))\n(check-sat)\n";
    // too big to be read within 4 MB
    std::ofstream big(_dir + "/big.smt2");
    big << "(set-logic UF)\n(declare-sort U 0)\n(declare-fun p (U) Bool)\n";
    for (int i = 0; i < 20000; i++) {
      big << "(declare-fun c" << i << " () U)\n(assert (p c" << i << "))\n";
    }
    big << "(assert (forall ((x U)) (not (p x))))\n(check-sat)\n";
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
      // each batch its own output folder ({} below): two runs at once in
      // one folder clear each other's temporary files
      "--mode casc_ltb --ltb_directory {} '" + outputTestExamples + "ltb/batch.txt'",
      "--mode clausify '" + socrates + "'",
      "--version",
  };
  std::vector<TestSupport::ProcessJob> jobs;
  std::vector<std::string> what;
  for (const std::string& run : runs) {
    for (const char* target : targets) {
      std::string args = run;
      if (size_t at = args.find("{}"); at != std::string::npos) {
        std::string folder = "batch" + std::to_string(jobs.size());
        std::filesystem::create_directory(_dir + "/" + folder);
        args.replace(at, 2, folder);
      }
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

// A worker killed (SIGKILL, as the out-of-memory killer does) or crashed
// (SIGSEGV) while its answer is on its way must not leave the run with a
// broken answer, a second one or none at all: the run ends with one whole
// answer, the problem's known status, and exit 0, or without an answer
// (Timeout, exit 1). The problems' answers are longer than the pipe.
TEST_F(PortfolioOutput, AnAnswerWhoseWriterDiesOnTheWayComesWholeOrNotAtAll)
{
  TestSupport::NoTimeLimit noLimit;
  struct Case {
    const char* args;
    const char* problem;
  } cases[] = {
      {"--mode casc -t 30", "Problems/SWC/SWC065+1.p"},
      {"--mode casc_sat -t 30", "Problems/MGT/MGT037+2.p"},
      {"--mode portfolio --schedule casc --cores 1 -t 30", "Problems/SWC/SWC093+1.p"},
      {"--mode portfolio --schedule casc --cores 2 -t 30", "Problems/SWC/SWC107+1.p"},
      {"--mode portfolio --schedule casc_sat --cores 3 -t 30", "Problems/NLP/NLP083+1.p"},
  };
  std::vector<std::pair<std::vector<std::string>, int>> runs;
  for (const Case& c : cases) {
    std::string problem = outputTestLibrary + "/" + c.problem;
    for (int sig : {SIGKILL, SIGSEGV}) {
      std::vector<std::string> args;
      std::istringstream words(c.args);
      for (std::string w; words >> w;) {
        args.push_back(w);
      }
      args.push_back(problem);
      runs.push_back({args, sig});
    }
  }
  // A run whose every worker was struck may search on to its limit
  // without an answer, the more often the more loaded the machine: five at
  // a time spend those 30 s twice at most rather than ten times.
  std::vector<SlowlyRead> read = readSlowly(runs, _dir, 5);
  for (size_t i = 0; i < runs.size(); i++) {
    const Case& c = cases[i / 2];
    int sig = runs[i].second;
    const SlowlyRead& r = read[i];
    std::string problem = runs[i].first.back();
    TestSupport::Szs known = TestSupport::knownStatusOf(readFile(problem));
    std::string name = std::filesystem::path(problem).stem().string();
    SCOPED_TRACE(std::string(c.args) + " " + c.problem + " signal " + std::to_string(sig) + "\n" +
                 r.out.substr(0, 2000));
    ASSERT_TRUE(r.exited) << "signal " << r.status;
    EXPECT_TRUE(r.struck);
    EXPECT_EQ(1u, TestSupport::occurrences(r.out, "SZS status "));
    if (r.status == 0) {
      EXPECT_EQ(1u, TestSupport::occurrences(r.out, "% SZS status " + std::string(TestSupport::szsName(known)) + " for " + name + "\n"));
      EXPECT_EQ(1u, TestSupport::occurrences(r.out, "SZS output start"));
      EXPECT_EQ(1u, TestSupport::occurrences(r.out, "SZS output end"));
      EXPECT_LT(r.out.find("SZS output start"), r.out.find("SZS output end"));
      EXPECT_EQ(1u, TestSupport::occurrences(r.out, "Success in time "));
    } else {
      EXPECT_EQ(1, r.status);
      EXPECT_EQ(0u, TestSupport::occurrences(r.out, "SZS output start"));
      EXPECT_EQ(1u, TestSupport::occurrences(r.out, "% SZS status Timeout for " + name + "\n"));
    }
  }
}

// Under a file-size limit (batch systems set one) only what reaches a file
// is bounded. A standard output that is a file fails at the limit, said
// once, with exit 4; a pipe takes the whole answer, larger than the limit,
// however many workers held text before it.
TEST_F(PortfolioOutput, AFileSizeLimitBoundsOnlyTheFileTheAnswerGoesTo)
{
  TestSupport::NoTimeLimit noLimit;
  // A run that finds no answer in its time (the last) fails at the limit
  // with its summary; under a loaded sanitizer build any of them may.
  struct Case {
    const char* args;
    const char* problem;
  } cases[] = {
      {"--mode casc -t 30", "Problems/SWC/SWC065+1.p"},
      {"--mode casc_sat -t 30", "Problems/MGT/MGT037+2.p"},
      {"--mode portfolio --schedule casc_sat --cores 1 -t 30", "Problems/NLP/NLP083+1.p"},
      {"--mode portfolio --schedule casc --cores 3 -t 30", "Problems/SWC/SWC107+1.p"},
      {"--mode casc -t 2", "Problems/SWC/SWC280+1.p"},
  };
  struct Limit {
    const char* blocks;
    bool pipe;
  } limits[] = {{"0", false}, {"8", false}, {"0", true}, {"8", true}};
  std::vector<TestSupport::ProcessJob> jobs;
  std::vector<std::string> what;
  for (const Case& c : cases) {
    std::string problem = outputTestLibrary + "/" + c.problem;
    for (const Limit& l : limits) {
      // Only the run is limited: its readers (of standard error too, which
      // is a file here) are not.
      std::string run = "(ulimit -f " + std::string(l.blocks) + "; exec '" + outputTestProgram + "' " + c.args + " '" +
                        problem + "' 2>&4" + (l.pipe ? ")| cat" : " >" + std::to_string(jobs.size()) + ".lim)");
      TestSupport::ProcessJob j;
      j.argv = {"bash", "-c",
                "set -o pipefail; cd '" + _dir + "' && exec 4> >(cat >&2); " + run +
                    "; s=$?; exec 4>&-; wait $!; exit $s"};
      j.outFile = _dir + "/" + std::to_string(jobs.size()) + ".out";
      j.errFile = _dir + "/" + std::to_string(jobs.size()) + ".err";
      j.env = {{"TPTP", outputTestLibrary}};
      j.wallLimit = 120;
      jobs.push_back(j);
      what.push_back(run);
    }
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 3);
  int answered = 0;
  for (size_t i = 0; i < jobs.size(); i++) {
    const Case& c = cases[i / 4];
    const Limit& l = limits[i % 4];
    std::string problem = outputTestLibrary + "/" + c.problem;
    std::string name = std::filesystem::path(problem).stem().string();
    std::string out = readFile(jobs[i].outFile);
    std::string err = readFile(jobs[i].errFile);
    SCOPED_TRACE(what[i] + "\n" + err.substr(0, 2000));
    ASSERT_TRUE(outcomes[i].exited);
    if (l.pipe) {
      TestSupport::Szs known = TestSupport::knownStatusOf(readFile(problem));
      EXPECT_EQ("", err);
      EXPECT_EQ(1u, TestSupport::occurrences(out, "SZS status "));
      if (outcomes[i].status == 0) {
        answered++;
        EXPECT_GT(out.size(), 8192u);
        EXPECT_EQ(1u, TestSupport::occurrences(out, "% SZS status " + std::string(TestSupport::szsName(known)) + " for " + name + "\n"));
        EXPECT_EQ(1u, TestSupport::occurrences(out, "SZS output end"));
      } else {
        EXPECT_EQ(1, outcomes[i].status);
        EXPECT_EQ(1u, TestSupport::occurrences(out, "% SZS status Timeout for " + name + "\n"));
        EXPECT_EQ(0u, TestSupport::occurrences(out, "SZS output start"));
      }
    } else if (std::string(l.blocks) == "0" || readFile(_dir + "/" + std::to_string(i) + ".lim").size() >= 8192) {
      EXPECT_EQ(4, outcomes[i].status);
      EXPECT_EQ("Cannot write the standard output: File too large\n", err);
    } else {
      // all of it fitted
      EXPECT_EQ(1, outcomes[i].status);
      EXPECT_EQ("", err);
    }
  }
  EXPECT_GT(answered, 0);
}

// How a run of zelmarn ended, with its output, after sig was sent to the
// first worker seen (0: none sent).
struct KilledRun {
  bool exited = false;
  int status = -1;
  bool sent = false;
  std::string out, err;
};

KilledRun runKillingAWorker(const std::string& dir, const std::vector<std::string>& args, int sig)
{
  KilledRun r;
  std::string outFile = dir + "/killed.out";
  std::string errFile = dir + "/killed.err";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) {
      _exit(127);
    }
    dup2(open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
    dup2(open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
    withoutLeakCheck();
    std::vector<char*> argv{const_cast<char*>(outputTestProgram.c_str())};
    for (const std::string& a : args) {
      argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // dozens of slices meet the memory limit before one answers, and a loaded
  // machine can take their schedule past two minutes
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  std::set<std::string> seen;
  int st = 0;
  for (;;) {
    if (waitpid(pid, &st, WNOHANG) == pid) {
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &st, 0);
      break;
    }
    if (sig != 0 && !r.sent) {
      // a worker: a child seen on two looks 20 ms apart, since the process
      // that starts the semaphore keeper is a child too for a moment
      std::set<std::string> now;
      for (const TestSupport::SessionProcess& p : TestSupport::childrenOf(pid)) {
        if (p.stat.find("(zelmarn)") != std::string::npos) {
          now.insert(p.pid);
        }
      }
      for (const std::string& p : now) {
        if (seen.count(p)) {
          r.sent = kill(std::stoi(p), sig) == 0;
          break;
        }
      }
      seen = now;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  r.exited = WIFEXITED(st);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  r.out = readFile(outFile);
  r.err = readFile(errFile);
  return r;
}

TEST_F(PortfolioOutput, SmtcompPrintsTheAnswerAloneWhateverItsWorkersMeet)
{
  // on a loaded machine the runs may outlast this process's own limit
  TestSupport::NoTimeLimit noLimit;
  struct Case {
    std::vector<std::string> args;
    int sig;             // sent to a worker as it runs
    const char* out;     // the whole of standard output
    int status;
    const char* errHas;  // on standard error, or nullptr
  } cases[] = {
      // the workers' memory reports are their own failures, silent like the others
      {{"--mode", "smtcomp", "-m", "20", "group.smt2"}, 0, "sat\n", 0, nullptr},
      // a worker killed from outside is noted beside the answer, not in it
      {{"--mode", "smtcomp", "pigeons.smt2"}, SIGKILL, "unsat\n", 0, "Child killed by signal 9\n"},
      {{"--mode", "smtcomp", "pigeons.smt2"}, SIGSEGV, "unsat\n", 0, nullptr},
      // the run itself at its limit: no answer, and the competition reads one
      {{"--mode", "smtcomp", "-m", "4", "big.smt2"}, 0, "unknown\n", 1, "Memory limit exceeded!\n"},
  };
  for (const Case& c : cases) {
    std::string what;
    for (const std::string& a : c.args) {
      what += a + " ";
    }
    SCOPED_TRACE(what + "signal " + std::to_string(c.sig));
    KilledRun r;
    // a run may answer before a worker is seen, and a worker may end by
    // itself as it is sent SIGKILL (its parent then has no kill to report,
    // on either stream): try again
    for (int attempt = 0; attempt < 5; attempt++) {
      r = runKillingAWorker(_dir, c.args, c.sig);
      bool reported = (r.out + r.err).find("Child killed by signal") != std::string::npos;
      if (c.sig == 0 || (r.sent && (c.sig != SIGKILL || reported))) {
        break;
      }
    }
    ASSERT_TRUE(c.sig == 0 || r.sent) << "no worker was seen to be sent the signal";
    SCOPED_TRACE("standard error:\n" + r.err);
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(c.status, r.status);
    EXPECT_EQ(c.out, r.out);
    if (c.errHas) {
      EXPECT_NE(std::string::npos, r.err.find(c.errHas));
    }
    // a fault is a signal the worker takes itself: it ends with a status,
    // which the schedule drops as any failed strategy
    if (c.sig == SIGSEGV) {
      EXPECT_EQ(std::string::npos, r.err.find("Child killed by signal"));
    }
    // the workers' memory reports go nowhere; the run's own says why it has no answer
    EXPECT_EQ(c.status == 1 ? 1u : 0u, TestSupport::occurrences(r.err, "Memory limit exceeded!"));
  }
}


// Whether sig waits to be taken by process pid.
bool signalPending(pid_t pid, int sig)
{
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  unsigned long long bit = 1ULL << (sig - 1);
  while (std::getline(status, line)) {
    if (line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0) {
      if (std::stoull(line.substr(7), nullptr, 16) & bit) {
        return true;
      }
    }
  }
  return false;
}

// How a run whose standard output no one reads ended after sig.
struct UnreadRun {
  bool ended = false; // within the bound
  int status = -1;
  double seconds = 0;
  std::string out;  // what the pipe took, the test's own filling left out
  std::string left; // the run's processes still there after its end
  bool outlivedFirst = false; // still running half a second after a first signal
};

// Runs the program in dir in a session of its own, its standard output a
// one-page pipe whose reader holds it open and never reads, filled before
// the run starts but for room bytes (-1: empty). Once the run has filled it
// (its writers blocked: nothing more comes for half a second), or has had
// two seconds to start where it has no room at all, the run's first
// process is sent sig (twice: once, then again half a second later). With
// sig 0 nothing is sent: the run ends by itself (at a limit), and is given
// 15 s from its start.
UnreadRun runUnread(const std::vector<std::string>& args, const std::string& dir, int room, int sig, bool twice,
                    TestSupport::RunSemaphoreSets& sets)
{
  UnreadRun r;
  int ends[2];
  if (pipe(ends) != 0) {
    return r;
  }
  fcntl(ends[1], F_SETPIPE_SZ, 4096);
  size_t filled = 0;
  if (room >= 0) {
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    const std::string block(256, '#');
    for (ssize_t n = 1; n > 0 && (room == 0 || filled + room < 4096);) {
      n = write(ends[1], block.data(), room == 0 ? block.size() : std::min(block.size(), 4096 - room - filled));
      filled += n > 0 ? static_cast<size_t>(n) : 0;
    }
    fcntl(ends[1], F_SETFL, 0);
  }
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    runInChild(args, dir, ends, dir + "/unread.err");
  }
  close(ends[1]);
  auto now = [] { return std::chrono::steady_clock::now(); };
  auto giveUp = sig == 0 ? now() : now() + std::chrono::seconds(120);
  int held = -1;
  auto still = now();
  // a run in a full pipe from the start is given time to start up and block
  auto steady = std::chrono::milliseconds(room == 0 ? 2000 : 500);
  while (now() < giveUp && now() - still < steady) {
    int n = 0;
    ioctl(ends[0], FIONREAD, &n);
    if (n != held || (room != 0 && n == static_cast<int>(filled))) {
      held = n;
      still = now();
    }
    sets.watchFor(pid, 20);
  }
  int status = 0;
  if (twice) {
    kill(pid, sig);
    // on a loaded machine the run may not have taken the first before the
    // second comes, and the two would be one
    for (int i = 0; i < 500 && signalPending(pid, sig); i++) {
      usleep(10000);
    }
    usleep(500000);
    r.outlivedFirst = waitpid(pid, &status, WNOHANG) == 0;
  }
  auto sent = now();
  if (sig != 0) {
    kill(pid, sig);
  }
  // far more than the second a run may take, for a loaded sanitizer build
  auto bound = sent + std::chrono::seconds(sig != 0 ? 5 : 15);
  while (waitpid(pid, &status, WNOHANG) == 0 && now() < bound) {
    sets.watch(pid);
    usleep(5000);
  }
  r.seconds = std::chrono::duration<double>(now() - sent).count();
  r.ended = now() < bound;
  if (!r.ended) {
    r.left = TestSupport::sessionProcesses(pid);
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
  } else {
    usleep(100000);
    r.left = TestSupport::sessionProcesses(pid);
  }
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  fcntl(ends[0], F_SETFL, O_NONBLOCK);
  char buffer[8192];
  for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) {
    r.out.append(buffer, static_cast<size_t>(n));
  }
  close(ends[0]);
  r.out.erase(0, filled);
  for (const TestSupport::SessionProcess& p : TestSupport::processesOfSession(pid)) {
    kill(std::stoi(p.pid), SIGKILL);
  }
  return r;
}

// dir/chain.p: a chain to p300(a), whose proof (some 60 KB) is far longer
// than a one-page pipe.
void writeChain(const std::string& dir) { TestSupport::writeChainProblem(dir + "/chain.p", 300); }

// A portfolio or batch run ends at the first SIGTERM or SIGINT, with 2 or
// 3, and a run of one process at the second SIGTERM, however its own
// writes are held by a reader that does not read: its answer on the way (a
// proof longer than the pipe), its workers' lines, or its very first line.
// Nothing of the run is left (no process, no semaphore set), and what the
// pipe took is as the run wrote it, no line of the end glued to a cut proof.
TEST_F(PortfolioOutput, AStopEndsARunWhoseOutputNoOneReads)
{
  TestSupport::NoTimeLimit noLimit;
  writeChain(_dir);
  {
    std::ofstream(_dir + "/batch.txt") << "division.category LTB.MZR\ntraining_directory Training\n"
                                          "% SZS start BatchConfiguration\n"
                                          "limit.time.problem.wc 10\n% SZS end BatchConfiguration\n"
                                          "% SZS start BatchIncludes\n% SZS end BatchIncludes\n"
                                          "% SZS start BatchProblems\nchain.p chain.out\n% SZS end BatchProblems\n";
  }
  const std::vector<std::string> casc{"--mode", "casc", "--cores", "2", "-t", "30", "chain.p"};
  const std::vector<std::string> portfolio{"--mode", "portfolio", "--schedule", "casc", "--cores", "2",
                                           "-t",     "30",        "chain.p"};
  const std::vector<std::string> single{"-t", "30", "chain.p"};
  const std::vector<std::string> batch{"--mode", "casc_ltb", "--ltb_directory", _dir, "batch.txt"};
  std::vector<std::string> learning = batch;
  learning.insert(learning.end() - 1, {"--ltb_learning", "on"});
  const struct {
    const char* name;
    const std::vector<std::string>& args;
    int room; // in the pipe at the start, -1 for all
    int sig;
    int status;
    bool twice;
  } cases[] = {
      {"casc", casc, -1, SIGTERM, 2, false},
      {"casc", casc, -1, SIGINT, 3, false},
      {"portfolio", portfolio, -1, SIGTERM, 2, false},
      {"portfolio", portfolio, -1, SIGINT, 3, false},
      {"casc, full from the start", casc, 0, SIGTERM, 2, false},
      {"casc, full from the start", casc, 0, SIGINT, 3, false},
      {"portfolio, full from the start", portfolio, 0, SIGTERM, 2, false},
      {"batch, full from the start", batch, 0, SIGTERM, 2, false},
      {"learning batch, full from the start", learning, 0, SIGINT, 3, false},
      // the problem process and its slices blocked in their lines too
      {"batch", batch, 1500, SIGTERM, 2, false},
      {"batch", batch, 1500, SIGINT, 3, false},
      {"learning batch", learning, 1500, SIGTERM, 2, false},
      {"learning batch", learning, 1500, SIGINT, 3, false},
      // a single process only reports the first SIGTERM; the second ends it
      {"the default mode", single, -1, SIGTERM, 2, true},
      {"the default mode", single, -1, SIGINT, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + ", " + (c.sig == SIGINT ? "SIGINT" : "SIGTERM"));
    TestSupport::RunSemaphoreSets sets;
    UnreadRun r = runUnread(c.args, _dir, c.room, c.sig, c.twice, sets);
    EXPECT_EQ(c.twice, r.outlivedFirst);
    EXPECT_TRUE(r.ended) << "still running 5 s after the signal:\n" << r.left;
    EXPECT_EQ(c.status, r.status);
    EXPECT_EQ("", r.left);
    EXPECT_TRUE(sets.left().empty()) << "semaphore sets left";
    // well under a second where the run ends at once, with room for load;
    // a report waiting for its clock took two
    EXPECT_LT(r.seconds, 1.8);
    if (c.room < 0) {
      // the answer was on its way and is cut where the pipe was full
      EXPECT_NE(std::string::npos, r.out.find("\n% SZS status Theorem for chain\n")) << r.out.substr(0, 600);
      EXPECT_NE(std::string::npos, r.out.find("% SZS output start Proof for chain\n"));
    }
    // the line of the end, where the pipe took it, is a line of its own; a
    // batch's problem process, ended by its driver's death, names its file
    // as the batch does (./chain.p)
    std::smatch m;
    EXPECT_TRUE(r.out.find("Aborted by signal") == std::string::npos ||
                std::regex_search(r.out, m, std::regex("(^|\n)([0-9]+ )?Aborted by signal SIG[A-Z]+ on [a-z./]+\n$")))
        << r.out.substr(r.out.size() > 300 ? r.out.size() - 300 : 0);
  }
}

// A limit ends the run within a second or two however its reader reads, and
// so does an end without an answer long before the limit: a pipe that is
// full from the start and never read holds neither the report nor the
// statistics after it, and the run ends with 1, not 4 (a report its reader
// did not take is no failure of the output).
TEST_F(PortfolioOutput, ALimitEndsARunWhoseOutputNoOneReads)
{
  TestSupport::NoTimeLimit noLimit;
  // no finite model and a saturation without end: every mode meets -t 2
  std::ofstream(_dir + "/endless.p") << "fof(a,axiom,![X]:p(X,f(X))).\n"
                                        "fof(b,axiom,![X,Y,Z]:((p(X,Y)&p(Y,Z))=>p(X,Z))).\n"
                                        "fof(i,axiom,![X]:~p(X,X)).\n"
                                        "fof(c,conjecture,q).\n";
  // five-place atoms that grow at every step: 20 MB within a second or so
  std::ofstream(_dir + "/grow.p") << "fof(a,axiom,![X,Y,Z]:p(X,Y,Z,f(X,Y),g(Y,Z))).\n"
                                     "fof(b,axiom,![X,Y,Z,U,V]:(p(X,Y,Z,U,V)=>p(f(X,U),g(Y,V),Z,X,Y))).\n"
                                     "fof(t,axiom,![X,Y,Z,U,V]:(p(X,Y,Z,U,V)=>(q(X,U)|q(Y,V)))).\n"
                                     "fof(s,axiom,![X,Y]:(q(X,Y)=>q(f(Y,X),g(X,Y)))).\n"
                                     "fof(c,conjecture,r).\n";
  // the axioms of the conjecture's symbols saturate at once: "Refutation
  // not found, incomplete strategy" under -ss axioms, 30 s before its limit
  std::ofstream(_dir + "/selected.p") << "fof(a,axiom,p(a)).\n"
                                         "fof(b,axiom,![X]:(p(X)=>q(X))).\n"
                                         "fof(c,conjecture,r(a)).\n";
  const struct {
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"casc", {"--mode", "casc", "--cores", "2", "-t", "2", "endless.p"}},
      {"portfolio", {"--mode", "portfolio", "--cores", "2", "-t", "2", "endless.p"}},
      {"casc_sat", {"--mode", "casc_sat", "--cores", "2", "-t", "2", "endless.p"}},
      {"the default mode's time limit", {"-t", "2", "endless.p"}},
      {"the default mode's memory limit", {"-m", "20", "-t", "60", "grow.p"}},
      {"the default mode's end without an answer", {"-ss", "axioms", "-t", "30", "selected.p"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::RunSemaphoreSets sets;
    UnreadRun r = runUnread(c.args, _dir, 0, 0, false, sets);
    // at most 2 s of search, then well under a second; 15 s leave room for load
    EXPECT_TRUE(r.ended) << "still running 15 s after its start:\n" << r.left;
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("", readFile(_dir + "/unread.err"));
    EXPECT_EQ("", r.left);
    EXPECT_TRUE(sets.left().empty()) << "semaphore sets left";
  }
}

// An answer found in time is written whole however slowly it is read, the
// limit passing while it is on its way: a proof of 300 steps, some 60 KB,
// through a one-page pipe read 256 bytes every 10 ms, with a pause of
// 400 ms every 16 KB (longer than a write on the way out waits), under -t 1.
// So is a finite model found after the search for sort bounds met its own
// limit, which is no end of the run.
TEST_F(PortfolioOutput, AnAnswerFoundInTimeIsWrittenWholeToASlowReader)
{
  TestSupport::NoTimeLimit noLimit;
  writeChain(_dir);
  {
    // transitive chains the sort-bound search never saturates, so that it
    // runs to its limit of a second; a model of size 1, and a line or two
    // of it for each of the 500 constants
    std::ofstream bounds(_dir + "/bounds.p");
    bounds << "tff(s,type,s:$tType).\ntff(t,type,t:$tType).\n"
              "tff(f,type,f:s>t).\ntff(h,type,h:t>s).\ntff(p,type,p:(s*s)>$o).\n"
              "tff(a,axiom,![X:s]:p(X,h(f(X)))).\n"
              "tff(b,axiom,![X:s,Y:s,Z:s]:((p(X,Y)&p(Y,Z))=>p(X,Z))).\n"
              "tff(q,conjecture,?[X:s]:~p(X,X)).\n";
    for (int i = 0; i < 500; i++) {
      bounds << "tff(d" << i << ",type,c" << i << ":s).\ntff(u" << i << ",axiom,p(c" << i << ",c" << i << ")).\n";
    }
  }
  const struct {
    std::vector<std::string> args;
    const char* status; // the answer's SZS status
    const char* kind;   // the output's SZS kind
    const char* name;   // the problem's name
    const char* last;   // in the output's last part
    size_t size;
    double quiet;   // seconds at least before its first output
  } cases[] = {
      {{"-t", "1", "chain.p"}, "Theorem", "Proof", "chain", "p300(a)", 50000, 0},
      {{"--mode", "casc", "--cores", "2", "-t", "1", "chain.p"}, "Theorem", "Proof", "chain", "p300(a)", 50000, 0},
      {{"--mode", "portfolio", "--cores", "2", "-t", "1", "chain.p"}, "Theorem", "Proof", "chain", "p300(a)", 50000, 0},
      {{"-sa", "fmb", "--fmb_detect_sort_bounds", "on", "-t", "30", "bounds.p"},
       "CounterSatisfiable",
       "FiniteModel",
       "bounds",
       "c499 = ",
       30000,
       1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1] + " " + c.args.back());
    auto started = std::chrono::steady_clock::now();
    SlowRun run = startSlowly(c.args, _dir, 0, "answer");
    ASSERT_NE(-1, run.in);
    double quiet = 0;
    for (int reads = 1; std::chrono::steady_clock::now() < run.deadline && readSome(run); reads++) {
      if (reads == 1) {
        quiet = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
      }
      // whole: a signal in this process (a clock's tick) cuts usleep short
      std::this_thread::sleep_for(std::chrono::milliseconds(reads % 64 == 0 ? 400 : 10));
    }
    finishSlowly(run);
    // the sort-bound search, silent, ran to its limit before the model was
    // found
    EXPECT_GE(quiet, c.quiet);
    const std::string& out = run.r.out;
    ASSERT_TRUE(run.r.exited);
    EXPECT_EQ(0, run.r.status);
    EXPECT_EQ("", readFile(_dir + "/answer.err"));
    const std::string name = c.name;
    EXPECT_EQ(1u, TestSupport::occurrences(out, "% SZS status " + std::string(c.status) + " for " + name + "\n"));
    EXPECT_EQ(1u, TestSupport::occurrences(out, "% SZS output start " + std::string(c.kind) + " for " + name + "\n"));
    EXPECT_EQ(1u, TestSupport::occurrences(out, "% SZS output end " + std::string(c.kind) + " for " + name + "\n"))
        << out.substr(out.size() > 300 ? out.size() - 300 : 0);
    EXPECT_NE(std::string::npos, out.find(c.last));
    EXPECT_GT(out.size(), c.size) << out.substr(0, 2000);
  }
}

} // namespace
