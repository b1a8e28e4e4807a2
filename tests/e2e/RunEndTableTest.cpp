// A run's end from every state its processes are in. For each mode, the
// processes beside the leader (a portfolio's workers, a batch's problem
// process and slices, the size search's child) are left running, stopped,
// or blocked in a write to a full pipe that no one reads, and the leader
// then ends in one of three ways: killed alone with SIGKILL, at its own time
// limit, or by its reader closing standard output. Whichever, no process of
// the run's session and no semaphore set is left a moment later; a closed
// output ends the run by SIGPIPE within a moment too; a batch leaves only
// whole output files.
//
// Each cell runs in a process of its own with an IPC namespace of its own,
// so that the semaphore sets it finds are its run's alone and cells can run
// side by side.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Support/NoTimeLimit.hpp"
#include "Support/SemaphoreSets.hpp"
#include "Support/SessionProcesses.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

const std::string zelmarn = ZELMARN_BINARY_DIR "/zelmarn";

// no finite model (f climbs a strict order) and a saturation without end
const char* const HARD = "fof(a,axiom,![X]:p(X,f(X))).\n"
                         "fof(b,axiom,![X,Y,Z]:((p(X,Y)&p(Y,Z))=>p(X,Z))).\n"
                         "fof(i,axiom,![X]:~p(X,X)).\n"
                         "fof(c,conjecture,q).\n";
const char* const HARD_SMT = "(set-logic UF)(declare-sort U 0)(declare-fun f (U) U)(declare-fun p (U U) Bool)\n"
                             "(assert (forall ((x U)) (p x (f x))))\n"
                             "(assert (forall ((x U) (y U) (z U)) (=> (and (p x y) (p y z)) (p x z))))\n"
                             "(assert (forall ((x U)) (not (p x x))))\n(check-sat)\n";
// no finite model either (f is an injection that misses c), and each size
// the size search tries is a pigeonhole refutation, long and silent, so
// that the search's child writes nothing for seconds
const char* const PIGEONS = "fof(inj,axiom,![X,Y]:(f(X)=f(Y)=>X=Y)).\n"
                            "fof(nr,axiom,![X]:f(X)!=c).\n";
const char* const THEOREM = "fof(a,axiom,p(a)).\nfof(b,axiom,![X]:(p(X)=>q(X))).\nfof(c,conjecture,q(a)).\n";

// the time limit of the cells that end at it, in seconds
constexpr int LIMIT = 3;
// the bytes a blocked batch's pipe takes before it is full, so that its
// first lines, written before it has read its limits, go in: one page, as
// a pipe reuses only a page that was read whole
constexpr size_t BATCH_ROOM = 4096;

enum class State { RUNNING, STOPPED, BLOCKED };
enum class End { KILLED, TIME_LIMIT, OUTPUT_CLOSED };

const char* name(State s) { return s == State::RUNNING ? "running" : s == State::STOPPED ? "stopped" : "blocked"; }
const char* name(End e) { return e == End::KILLED ? "SIGKILL" : e == End::TIME_LIMIT ? "limit" : "closed"; }

struct Mode {
  const char* name;
  // the arguments, given the folder and the time limit of the run
  std::function<std::vector<std::string>(const std::string& dir, int seconds)> arguments;
  bool batch;
};

// gtest names a failed case's parameter
void PrintTo(const Mode& mode, std::ostream* out) { *out << mode.name; }

// A batch of a theorem and a hard problem (the learning one trains on a
// hard one first), limitLine its time line.
void writeBatch(const std::string& dir, const std::string& limitLine, bool learning)
{
  std::ofstream(dir + "/hard.p") << HARD;
  std::ofstream(dir + "/theorem.p") << THEOREM;
  std::filesystem::create_directories(dir + "/Training/Problems");
  std::ofstream(dir + "/Training/Problems/hard.p") << HARD;
  std::ofstream batch(dir + "/batch.txt");
  batch << "division.category LTB.ISA\n"
        << (learning ? "training_directory " + dir + "/Training" : std::string("training_data Training")) << "\n"
        << "% SZS start BatchConfiguration\n"
        << limitLine << "\n% SZS end BatchConfiguration\n% SZS start BatchIncludes\n% SZS end BatchIncludes\n"
        << "% SZS start BatchProblems\n"
        << "theorem.p " << dir << "/theorem.p.out\nhard.p " << dir << "/hard.p.out\n"
        << "% SZS end BatchProblems\n";
}

std::vector<std::string> batchRun(const std::string& dir, int seconds, bool learning)
{
  writeBatch(dir,
             seconds == LIMIT ? "limit.time.overall.wc " + std::to_string(seconds)
                              : "limit.time.problem.wc " + std::to_string(seconds),
             learning);
  std::vector<std::string> args{"--mode", "casc_ltb"};
  if (learning) {
    args.insert(args.end(), {"--ltb_learning", "on"});
  }
  args.push_back(dir + "/batch.txt");
  return args;
}

std::vector<std::string> portfolio(const char* mode, const std::string& dir, int seconds)
{
  std::ofstream(dir + "/hard.p") << HARD;
  return {"--mode", mode, "--cores", "2", "-t", std::to_string(seconds), dir + "/hard.p"};
}

const Mode MODES[] = {
    {"default",
     [](const std::string& dir, int s) {
       std::ofstream(dir + "/hard.p") << HARD;
       return std::vector<std::string>{"-t", std::to_string(s), dir + "/hard.p"};
     },
     false},
    {"bfnt",
     [](const std::string& dir, int s) {
       std::ofstream(dir + "/pigeons.p") << PIGEONS;
       return std::vector<std::string>{"--bfnt", "on", "-t", std::to_string(s), dir + "/pigeons.p"};
     },
     false},
    {"casc", [](const std::string& dir, int s) { return portfolio("casc", dir, s); }, false},
    {"portfolio", [](const std::string& dir, int s) { return portfolio("portfolio", dir, s); }, false},
    {"casc_sat", [](const std::string& dir, int s) { return portfolio("casc_sat", dir, s); }, false},
    {"smtcomp",
     [](const std::string& dir, int) {
       std::ofstream(dir + "/hard.smt2") << HARD_SMT;
       return std::vector<std::string>{"--mode", "smtcomp", "--cores", "2", dir + "/hard.smt2"};
     },
     false},
    {"batch", [](const std::string& dir, int s) { return batchRun(dir, s, false); }, true},
    {"batch_learning", [](const std::string& dir, int s) { return batchRun(dir, s, true); }, true},
};

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

// Reads what the run writes for ms milliseconds (nothing when drain is
// false), or until done says so.
void passTime(int fd, bool drain, int ms, const std::function<bool()>& done = nullptr)
{
  auto end = Clock::now() + std::chrono::milliseconds(ms);
  char buffer[65536];
  while (Clock::now() < end && !(done && done())) {
    if (fd < 0 || !drain) {
      usleep(10000);
      continue;
    }
    pollfd q{fd, POLLIN, 0};
    if (poll(&q, 1, 10) > 0 && read(fd, buffer, sizeof buffer) <= 0) {
      usleep(10000);
    }
  }
}

// The processes of the session but its leader.
std::vector<TestSupport::SessionProcess> others(pid_t leader)
{
  std::vector<TestSupport::SessionProcess> found;
  for (const TestSupport::SessionProcess& p : TestSupport::processesOfSession(leader)) {
    if (p.pid != std::to_string(leader)) {
      found.push_back(p);
    }
  }
  return found;
}

// A run started with its output on a pipe that the test holds.
struct RunUnderTest {
  std::string dir;
  pid_t leader = -1;
  int out = -1;
  Clock::time_point started;
  int status = 0;
  bool reaped = false;
  // what differed first; "" while all holds
  std::string failure;

  void fail(const std::string& what)
  {
    if (failure.empty()) {
      failure = what;
    }
  }
  bool leaderEnded()
  {
    reaped = reaped || waitpid(leader, &status, WNOHANG) == leader;
    return reaped;
  }
};

// Starts mode in a session of its own, its output a full pipe when blocked.
// The leader stops itself before it runs zelmarn when traced, for its
// tracer to take it there.
RunUnderTest startRun(const Mode& mode, State state, End end, bool traced = false)
{
  RunUnderTest run;
  run.dir = TestSupport::makeScratchFolder("zelmarn_runend_");
  std::vector<std::string> args = mode.arguments(run.dir, end == End::TIME_LIMIT ? LIMIT : 30);
  std::vector<char*> argv{const_cast<char*>(zelmarn.c_str())};
  for (std::string& a : args) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);

  int ends[2];
  if (pipe(ends) != 0) {
    run.fail("no pipe");
    return run;
  }
  if (state == State::BLOCKED) {
    // full before the run starts (a batch's but for its first lines): every
    // write waits
    int flags = fcntl(ends[1], F_GETFL);
    fcntl(ends[1], F_SETFL, flags | O_NONBLOCK);
    std::string page(4096, 'x');
    while (write(ends[1], page.data(), page.size()) > 0) {
    }
    fcntl(ends[1], F_SETFL, flags);
    if (mode.batch) {
      char room[BATCH_ROOM];
      (void)!read(ends[0], room, sizeof room);
    }
  }
  run.started = Clock::now();
  run.leader = fork();
  if (run.leader == 0) {
    setsid();
    dup2(ends[1], 1);
    int err = open((run.dir + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    close(ends[0]);
    close(ends[1]);
    if (chdir(run.dir.c_str()) != 0) {
      _exit(127);
    }
    if (traced) {
      raise(SIGSTOP);
    }
    execv(zelmarn.c_str(), argv.data());
    _exit(127);
  }
  close(ends[1]);
  run.out = ends[0];
  return run;
}

// Ends the run's leader as end says, and checks that nothing of the run is
// left a moment later: "" when all holds, else what differed.
std::string endRun(RunUnderTest& run, const Mode& mode, End end, bool drain)
{
  pid_t leader = run.leader;
  Clock::time_point ended;
  switch (end) {
  case End::KILLED:
    kill(leader, SIGKILL);
    waitpid(leader, &run.status, 0);
    run.reaped = true;
    break;
  case End::TIME_LIMIT:
    passTime(run.out, drain, (LIMIT + 4) * 1000 - static_cast<int>(since(run.started) * 1000),
             [&] { return run.leaderEnded(); });
    if (!run.leaderEnded()) {
      run.fail("the leader still runs " + std::to_string(since(run.started)) + " s after its start, limit " +
               std::to_string(LIMIT) + " s");
    }
    break;
  case End::OUTPUT_CLOSED: {
    close(run.out);
    run.out = -1;
    auto closed = Clock::now();
    passTime(run.out, false, 2500, [&] { return run.leaderEnded(); });
    if (!run.leaderEnded()) {
      run.fail("the leader still runs " + std::to_string(since(closed)) + " s after its output closed");
    } else if (!WIFSIGNALED(run.status) || WTERMSIG(run.status) != SIGPIPE) {
      run.fail("the leader did not end by SIGPIPE: status " + std::to_string(run.status));
    }
    break;
  }
  }
  ended = Clock::now();
  if (!run.reaped) {
    kill(leader, SIGKILL);
    waitpid(leader, &run.status, 0);
  }

  // the rest within a moment, the semaphore sets with them
  passTime(run.out, drain, 2500, [&] { return TestSupport::processesInSession(leader) == 0; });
  if (TestSupport::processesInSession(leader) != 0) {
    run.fail("left " + std::to_string(since(ended)) + " s after the leader's end:\n" +
             TestSupport::sessionProcesses(leader));
    for (const TestSupport::SessionProcess& p : TestSupport::processesOfSession(leader)) {
      kill(std::stoi(p.pid), SIGKILL);
    }
  }
  passTime(run.out, drain, 2500, [] { return TestSupport::semaphoreSets().empty(); });
  if (!TestSupport::semaphoreSets().empty()) {
    run.fail(std::to_string(TestSupport::semaphoreSets().size()) + " semaphore sets left " +
             std::to_string(since(ended)) + " s after the leader's end");
  }
  if (mode.batch) {
    for (const auto& f : std::filesystem::directory_iterator(run.dir)) {
      std::string file = f.path().filename();
      if (file[0] == '.') {
        run.fail("a temporary file left: " + file);
      } else if (file.size() > 4 && file.compare(file.size() - 4, 4, ".out") == 0) {
        std::ifstream in(f.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bool whole = text.find("% SZS output end Proof for ") != std::string::npos ||
                     (text.rfind("% SZS status ", 0) == 0 && text.find('\n') == text.size() - 1);
        if (!whole) {
          run.fail(file + " is neither a whole result nor a status line:\n" + text);
        }
      }
    }
  }
  if (run.out >= 0) {
    close(run.out);
  }
  std::filesystem::remove_all(run.dir);
  return run.failure;
}

// One cell, in a process of its own: "" when it holds, else what differs.
std::string runCell(const Mode& mode, State state, End end)
{
  RunUnderTest run = startRun(mode, state, end);
  if (!run.failure.empty()) {
    return run.failure;
  }
  pid_t leader = run.leader;
  bool drain = state != State::BLOCKED;

  // the run well under way: its other processes started (a batch's slices
  // of the first problem, the learning batch's training)
  bool alone = std::string(mode.name) == "default";
  passTime(run.out, drain, 8000, [&] { return alone || others(leader).size() >= (mode.batch ? 2u : 1u); });
  passTime(run.out, drain, 700);
  if (state == State::BLOCKED && end != End::TIME_LIMIT && !alone) {
    // until one of them waits on the pipe or on its output lock (a worker
    // whose slice has ended and that holds its text, at the latest)
    passTime(run.out, false, 6000, [&] {
      for (const TestSupport::SessionProcess& p : others(leader)) {
        std::ifstream wchan("/proc/" + p.pid + "/wchan");
        std::string waits;
        std::getline(wchan, waits);
        if (waits == "do_sys_poll" || waits == "pipe_write" || waits.find("do_semtimedop") != std::string::npos) {
          return true;
        }
      }
      return false;
    });
  }
  if (end != End::TIME_LIMIT && run.leaderEnded()) {
    run.fail("the leader ended before the cell began");
  }
  if (state == State::STOPPED) {
    for (const TestSupport::SessionProcess& p : others(leader)) {
      kill(std::stoi(p.pid), SIGSTOP);
    }
    passTime(run.out, drain, 100);
  }
  return endRun(run, mode, end, drain);
}

// Runs cell(i) for each i below count, a few side by side, each in a child
// process with an IPC namespace of its own, and gives back what each found.
std::vector<std::string> runSideBySide(size_t count, const std::function<std::string(size_t)>& cell)
{
  std::vector<std::string> texts(count);
  std::vector<pid_t> pids(count, -1);
  std::vector<int> reports(count, -1);
  const size_t together = 3;
  size_t next = 0;
  size_t done = 0;
  std::vector<size_t> running;
  while (done < count) {
    while (running.size() < together && next < count) {
      size_t i = next++;
      int ends[2];
      if (pipe(ends) != 0) {
        texts[i] = "no pipe";
        done++;
        continue;
      }
      pids[i] = fork();
      if (pids[i] == 0) {
        close(ends[0]);
        std::string report =
            TestSupport::enterOwnIpcNamespace() ? cell(i) : std::string("no IPC namespace of its own");
        (void)!write(ends[1], report.data(), report.size());
        _exit(0);
      }
      close(ends[1]);
      reports[i] = ends[0];
      running.push_back(i);
    }
    for (size_t k = 0; k < running.size();) {
      size_t i = running[k];
      pollfd q{reports[i], POLLIN, 0};
      char buffer[4096];
      ssize_t n = poll(&q, 1, 20) > 0 ? read(reports[i], buffer, sizeof buffer) : -1;
      if (n > 0) {
        texts[i].append(buffer, static_cast<size_t>(n));
      }
      if (n == 0) {
        close(reports[i]);
        int status;
        waitpid(pids[i], &status, 0);
        running.erase(running.begin() + static_cast<long>(k));
        done++;
      } else {
        k++;
      }
    }
  }
  return texts;
}

class RunEnds : public ::testing::TestWithParam<Mode> {};

// The cells of one mode.
TEST_P(RunEnds, NothingOfTheRunOutlivesItsLeader)
{
  TestSupport::NoTimeLimit noLimit;
  const Mode& mode = GetParam();
  std::vector<std::pair<State, End>> cells;
  for (State s : {State::RUNNING, State::STOPPED, State::BLOCKED}) {
    for (End e : {End::KILLED, End::TIME_LIMIT, End::OUTPUT_CLOSED}) {
      // smtcomp ignores -t: an outer limit is its harness's
      if (e == End::TIME_LIMIT && std::string(mode.name) == "smtcomp") {
        continue;
      }
      cells.emplace_back(s, e);
    }
  }
  std::vector<std::string> found =
      runSideBySide(cells.size(), [&](size_t i) { return runCell(mode, cells[i].first, cells[i].second); });
  for (size_t i = 0; i < cells.size(); i++) {
    EXPECT_EQ("", found[i]) << mode.name << ", the others " << name(cells[i].first)
                            << ", the leader's end: " << name(cells[i].second);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, RunEnds, ::testing::ValuesIn(MODES),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- a kill that reaches the keeper too

// The processes of this one's IPC namespace but itself and its zombies,
// with their states, in pid order.
std::vector<std::pair<pid_t, char>> namespaceProcesses()
{
  std::vector<std::pair<pid_t, char>> found;
  auto namespaceOf = [](const std::string& pid) {
    char ns[64] = {0};
    return readlink(("/proc/" + pid + "/ns/ipc").c_str(), ns, sizeof ns - 1) > 0 ? std::string(ns) : std::string();
  };
  const std::string self = std::to_string(getpid());
  const std::string own = namespaceOf(self);
  if (own.empty()) {
    return found;
  }
  for (const TestSupport::SessionProcess& p : TestSupport::livingProcesses(
           [&](const TestSupport::SessionProcess& q) { return q.pid != self && namespaceOf(q.pid) == own; })) {
    found.push_back({std::stoi(p.pid), p.state[0]});
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Kills every process of this one's IPC namespace but itself at one moment,
// as a whole container's end does, until none is left; false when some are.
// One signal at a time is no such moment: the keeper, still running while
// the holders of a set die, would remove the set. So every process is
// stopped first, and then killed, children before their parents, so that no
// parent's death resumes a child (its parent-death signal is SIGCONT).
bool killTheNamespace()
{
  for (int sweep = 0;; sweep++) {
    bool running = false;
    for (auto [pid, state] : namespaceProcesses()) {
      if (state != 'T' && state != 't') {
        running = true;
        kill(pid, SIGSTOP);
      }
    }
    if (!running) {
      break;
    }
    if (sweep == 100) {
      return false;
    }
    usleep(20000);
  }
  for (int sweep = 0; sweep < 100; sweep++) {
    std::vector<std::pair<pid_t, char>> found = namespaceProcesses();
    if (found.empty()) {
      return true;
    }
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
      kill(it->first, SIGKILL);
    }
    usleep(20000);
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
  }
  return false;
}

// The sizes of the semaphore sets in use while a problem is being solved,
// which a kill of every process of the run, the keeper with them, leaves:
// a portfolio's workers share their output lock and printed flag (2 + 2,
// the holder count and its lock), a batch's problem its result write (3 +
// 2), and the learning batch's feedback pipe adds its lock set (3 + 2) and
// its record count (1 + 2). The default mode and the size search hold none.
TEST(RunEnds, AKillThatReachesTheKeeperLeavesTheSetsInUse)
{
  TestSupport::NoTimeLimit noLimit;
  const std::map<std::string, std::multiset<int>> expected = {
      {"default", {}},   {"bfnt", {}},          {"casc", {4}},        {"portfolio", {4}},
      {"casc_sat", {4}}, {"smtcomp", {4}},      {"batch", {5}},       {"batch_learning", {3, 5, 5}},
  };
  std::vector<std::string> found = runSideBySide(std::size(MODES), [&](size_t i) -> std::string {
    const Mode& mode = MODES[i];
    RunUnderTest run = startRun(mode, State::RUNNING, End::KILLED);
    if (!run.failure.empty()) {
      return run.failure;
    }
    bool alone = std::string(mode.name) == "default";
    // under way: a worker, a batch's problem process and a slice started
    passTime(run.out, true, 8000, [&] { return alone || others(run.leader).size() >= (mode.batch ? 2u : 1u); });
    passTime(run.out, true, 700);
    if (run.leaderEnded()) {
      return "the leader ended before the kill";
    }
    if (!killTheNamespace()) {
      return "processes of the run outlive SIGKILL";
    }
    waitpid(run.leader, nullptr, 0);
    // no keeper is left to remove them: what is there now stays
    usleep(1500000);
    std::multiset<int> sizes;
    for (const auto& [id, size] : TestSupport::semaphoreSets()) {
      sizes.insert(size);
      semctl(id, 0, IPC_RMID);
    }
    close(run.out);
    std::filesystem::remove_all(run.dir);
    std::string text;
    for (int n : sizes) {
      text += std::to_string(n) + " ";
    }
    return sizes == expected.at(mode.name) ? "" : "sets of " + (text.empty() ? "none " : text) + "left";
  });
  for (size_t i = 0; i < std::size(MODES); i++) {
    EXPECT_EQ("", found[i]) << MODES[i].name;
  }
}


// ---------------------------------------------------------------- stopped at its birth

// Which process is stopped at its birth, before its first instruction and
// so before it could ask for a signal at its parent's death.
enum class Birth {
  // a child of the leader
  CHILD,
  // a child of the leader as its first system call of its own returns (past
  // the C library's own at a process's start): the earliest moment a
  // request of its own can be in place
  CHILD_AT_FIRST_CALL,
  // the first child of a child of the leader, its parent stopped where its
  // fork returns, before it can list the new process among those its end
  // takes along
  GRANDCHILD
};

const char* name(Birth b)
{
  return b == Birth::CHILD                 ? "a child stopped at its birth"
         : b == Birth::CHILD_AT_FIRST_CALL ? "a child stopped as its first call returns"
                                           : "a grandchild stopped at its birth, its parent before it lists it";
}

bool stoppedNow(pid_t pid)
{
  for (const TestSupport::SessionProcess& p : TestSupport::livingProcesses(
           [pid](const TestSupport::SessionProcess& q) { return q.pid == std::to_string(pid); })) {
    return p.state == "T";
  }
  return false;
}

// Traces the leader, stopped before it runs zelmarn, up to its fork after
// the first skip ones (the semaphore keeper's), and stops the process born
// of it (or, for a grandchild, that one's first child) as Birth says. Then
// no process of the run is traced any more. "" when so, else why not.
std::string stopAtBirth(RunUnderTest& run, int skip, Birth birth, std::string& which)
{
  pid_t leader = run.leader;
  int status;
  if (waitpid(leader, &status, WUNTRACED) != leader || !WIFSTOPPED(status)) {
    return "the leader did not stop before it ran zelmarn";
  }
  if (ptrace(PTRACE_SEIZE, leader, 0, PTRACE_O_TRACEFORK | PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) != 0) {
    return std::string("cannot trace the leader: ") + std::strerror(errno);
  }
  kill(leader, SIGCONT);
  enum Role { LET_GO, RUN_TRACED, TO_STOP };
  std::map<pid_t, Role> roles;
  // born, their first stop come before their fork's report
  std::set<pid_t> early;
  // forks of the leader seen; the leader's child that runs traced; the one
  // to stop; whether its first stop came
  int forks = 0;
  pid_t middle = 0;
  pid_t target = 0;
  bool targetStopped = false;
  size_t lettingGo = 0;
  // while the target runs to the end of its first call of its own: whether
  // the call it is in is one
  bool stepping = false;
  bool ownCall = false;
  // a newborn's first stop, once its role is known
  auto act = [&](pid_t p) {
    switch (roles[p]) {
    case LET_GO:
      ptrace(PTRACE_DETACH, p, 0, 0);
      lettingGo--;
      break;
    case RUN_TRACED:
      ptrace(PTRACE_CONT, p, 0, 0);
      break;
    case TO_STOP:
      if (birth == Birth::CHILD_AT_FIRST_CALL) {
        stepping = true;
        ptrace(PTRACE_SYSCALL, p, 0, 0);
      } else {
        targetStopped = true;
      }
      break;
    }
  };
  auto deadline = Clock::now() + std::chrono::seconds(20);
  char buffer[65536];
  while (!targetStopped || lettingGo > 0) {
    pollfd q{run.out, POLLIN, 0};
    if (poll(&q, 1, 0) > 0) {
      (void)!read(run.out, buffer, sizeof buffer);
    }
    pid_t p = waitpid(-1, &status, __WALL | WNOHANG);
    if (p == 0) {
      if (Clock::now() > deadline) {
        return "no such birth within 20 s";
      }
      usleep(200);
      continue;
    }
    if (p < 0) {
      return std::string("wait: ") + std::strerror(errno);
    }
    if (!WIFSTOPPED(status)) {
      if (p == leader) {
        run.status = status;
        run.reaped = true;
        return "the leader ended first";
      }
      if (p == middle || p == target) {
        return "a process ended before the birth was caught";
      }
      continue;
    }
    int event = status >> 16;
    if (p == target && stepping && WSTOPSIG(status) == (SIGTRAP | 0x80)) {
      __ptrace_syscall_info info{};
      ptrace(PTRACE_GET_SYSCALL_INFO, p, sizeof info, &info);
      if (info.op == PTRACE_SYSCALL_INFO_ENTRY) {
        ownCall = info.entry.nr != SYS_set_robust_list && info.entry.nr != SYS_rseq;
      } else if (info.op == PTRACE_SYSCALL_INFO_EXIT && ownCall) {
        stepping = false;
        targetStopped = true;
        continue;
      }
      ptrace(PTRACE_SYSCALL, p, 0, 0);
    } else if (event == PTRACE_EVENT_FORK) {
      unsigned long message = 0;
      ptrace(PTRACE_GETEVENTMSG, p, 0, &message);
      pid_t born = static_cast<pid_t>(message);
      bool hold = false;
      if (p == leader && middle == 0 && target == 0 && forks++ >= skip) {
        roles[born] = birth == Birth::GRANDCHILD ? RUN_TRACED : TO_STOP;
        (birth == Birth::GRANDCHILD ? middle : target) = born;
        hold = true;
      } else if (p == middle && target == 0) {
        roles[born] = TO_STOP;
        target = born;
        hold = true;
      } else {
        roles[born] = LET_GO;
        lettingGo++;
      }
      // the forker waits where its fork returns when it is one of the run's
      // ends: the leader while its child is traced, the middle one for good
      if (!hold) {
        ptrace(PTRACE_CONT, p, 0, 0);
      }
      if (early.erase(born) > 0) {
        act(born);
      }
    } else if (event == PTRACE_EVENT_STOP) {
      if (roles.count(p) > 0) {
        act(p);
      } else if (p == leader) {
        ptrace(PTRACE_CONT, p, 0, 0);
      } else {
        early.insert(p);
      }
    } else {
      // a signal on its way: it goes on
      ptrace(p == target && stepping ? PTRACE_SYSCALL : PTRACE_CONT, p, 0, event == 0 ? WSTOPSIG(status) : 0);
    }
  }
  // stops sent while they wait in the tracer's hands are taken once they
  // go on untraced: the newborn before its first instruction, the middle
  // one before its fork returns to it
  which = "the newborn " + std::to_string(target) + (middle != 0 ? ", its parent " + std::to_string(middle) : "");
  kill(target, SIGSTOP);
  ptrace(PTRACE_DETACH, target, 0, 0);
  if (middle != 0) {
    kill(middle, SIGSTOP);
    ptrace(PTRACE_DETACH, middle, 0, 0);
  }
  ptrace(PTRACE_DETACH, leader, 0, 0);
  passTime(run.out, true, 2000, [&] { return stoppedNow(target) && (middle == 0 || stoppedNow(middle)); });
  if (!stoppedNow(target) || (middle != 0 && !stoppedNow(middle))) {
    return "not stopped at the birth";
  }
  return "";
}

// A process stopped at its birth has not asked for a signal at its
// parent's death, and its parent stopped where the fork returns has not
// listed it: whichever way the leader ends, neither outlives the run. Only
// a child of the leader stopped before its first instruction while the
// leader alone is killed stays: no process of the run is left to act, so
// that cell is not here; from its first call's return on, its request holds.
TEST(RunEnds, NoProcessStoppedAtItsBirthOutlivesTheRun)
{
  TestSupport::NoTimeLimit noLimit;
  {
    pid_t probe = fork();
    if (probe == 0) {
      raise(SIGSTOP);
      _exit(0);
    }
    int status;
    waitpid(probe, &status, WUNTRACED);
    bool traced = ptrace(PTRACE_SEIZE, probe, 0, 0) == 0;
    int why = errno;
    kill(probe, SIGKILL);
    waitpid(probe, &status, 0);
    if (!traced) {
      GTEST_SKIP() << "no process can be traced here: " << std::strerror(why);
    }
  }
  auto mode = [](const char* named) {
    for (const Mode& m : MODES) {
      if (std::string(m.name) == named) {
        return &m;
      }
    }
    return static_cast<const Mode*>(nullptr);
  };
  struct Cell {
    const Mode* mode;
    // the leader's forks before the one that counts: the semaphore keeper's
    int skip;
    Birth birth;
    End end;
  };
  const std::vector<Cell> cells{
      {mode("batch"), 1, Birth::CHILD, End::OUTPUT_CLOSED},
      {mode("batch"), 1, Birth::CHILD, End::TIME_LIMIT},
      {mode("batch"), 1, Birth::GRANDCHILD, End::KILLED},
      {mode("batch"), 1, Birth::GRANDCHILD, End::OUTPUT_CLOSED},
      {mode("batch_learning"), 1, Birth::CHILD, End::OUTPUT_CLOSED},
      {mode("batch_learning"), 1, Birth::GRANDCHILD, End::KILLED},
      {mode("batch"), 1, Birth::CHILD_AT_FIRST_CALL, End::KILLED},
      {mode("batch_learning"), 1, Birth::CHILD_AT_FIRST_CALL, End::KILLED},
      {mode("bfnt"), 0, Birth::CHILD_AT_FIRST_CALL, End::KILLED},
      {mode("bfnt"), 0, Birth::CHILD, End::OUTPUT_CLOSED},
      {mode("bfnt"), 0, Birth::CHILD, End::TIME_LIMIT},
  };
  std::vector<std::string> found = runSideBySide(cells.size(), [&](size_t i) {
    const Cell& c = cells[i];
    RunUnderTest run = startRun(*c.mode, State::RUNNING, c.end, true);
    if (!run.failure.empty()) {
      return run.failure;
    }
    std::string which;
    std::string made = stopAtBirth(run, c.skip, c.birth, which);
    if (!made.empty()) {
      run.fail(made);
    }
    std::string found = endRun(run, *c.mode, c.end, true);
    return found.empty() ? found : found + "(" + which + ")";
  });
  for (size_t i = 0; i < cells.size(); i++) {
    EXPECT_EQ("", found[i]) << cells[i].mode->name << ", " << name(cells[i].birth)
                            << ", the leader's end: " << name(cells[i].end);
  }
}
} // namespace
