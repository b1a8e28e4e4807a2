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
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

// One cell, in a process of its own: "" when it holds, else what differs.
std::string runCell(const Mode& mode, State state, End end)
{
  std::string dir = TestSupport::makeScratchFolder("zelmarn_runend_");
  std::vector<std::string> args = mode.arguments(dir, end == End::TIME_LIMIT ? LIMIT : 30);
  std::vector<char*> argv{const_cast<char*>(zelmarn.c_str())};
  for (std::string& a : args) {
    argv.push_back(a.data());
  }
  argv.push_back(nullptr);

  int ends[2];
  if (pipe(ends) != 0) {
    return "no pipe";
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
  auto started = Clock::now();
  pid_t leader = fork();
  if (leader == 0) {
    setsid();
    dup2(ends[1], 1);
    int err = open((dir + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(err, 2);
    close(ends[0]);
    close(ends[1]);
    if (chdir(dir.c_str()) != 0) {
      _exit(127);
    }
    execv(zelmarn.c_str(), argv.data());
    _exit(127);
  }
  close(ends[1]);
  int out = ends[0];
  bool drain = state != State::BLOCKED;
  std::string failure;
  auto fail = [&](const std::string& what) {
    if (failure.empty()) {
      failure = what;
    }
  };
  int status = 0;
  bool reaped = false;
  auto leaderEnded = [&] {
    reaped = reaped || waitpid(leader, &status, WNOHANG) == leader;
    return reaped;
  };

  // the run well under way: its other processes started (a batch's slices
  // of the first problem, the learning batch's training)
  bool alone = std::string(mode.name) == "default";
  passTime(out, drain, 8000, [&] { return alone || others(leader).size() >= (mode.batch ? 2u : 1u); });
  passTime(out, drain, 700);
  if (state == State::BLOCKED && end != End::TIME_LIMIT && !alone) {
    // until one of them waits on the pipe or on its output lock (a worker
    // whose slice has ended and that holds its text, at the latest)
    passTime(out, false, 6000, [&] {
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
  if (end != End::TIME_LIMIT && leaderEnded()) {
    fail("the leader ended before the cell began");
  }
  if (state == State::STOPPED) {
    for (const TestSupport::SessionProcess& p : others(leader)) {
      kill(std::stoi(p.pid), SIGSTOP);
    }
    passTime(out, drain, 100);
  }

  Clock::time_point ended;
  switch (end) {
  case End::KILLED:
    kill(leader, SIGKILL);
    waitpid(leader, &status, 0);
    reaped = true;
    break;
  case End::TIME_LIMIT:
    passTime(out, drain, (LIMIT + 4) * 1000 - static_cast<int>(since(started) * 1000), leaderEnded);
    if (!leaderEnded()) {
      fail("the leader still runs " + std::to_string(since(started)) + " s after its start, limit " +
           std::to_string(LIMIT) + " s");
    }
    break;
  case End::OUTPUT_CLOSED: {
    close(out);
    out = -1;
    auto closed = Clock::now();
    passTime(out, false, 2500, leaderEnded);
    if (!leaderEnded()) {
      fail("the leader still runs " + std::to_string(since(closed)) + " s after its output closed");
    } else if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGPIPE) {
      fail("the leader did not end by SIGPIPE: status " + std::to_string(status));
    }
    break;
  }
  }
  ended = Clock::now();
  if (!reaped) {
    kill(leader, SIGKILL);
    waitpid(leader, &status, 0);
  }

  // the rest within a moment, the semaphore sets with them
  passTime(out, drain, 2500, [&] { return TestSupport::processesInSession(leader) == 0; });
  if (TestSupport::processesInSession(leader) != 0) {
    fail("left " + std::to_string(since(ended)) + " s after the leader's end:\n" +
         TestSupport::sessionProcesses(leader));
    for (const TestSupport::SessionProcess& p : TestSupport::processesOfSession(leader)) {
      kill(std::stoi(p.pid), SIGKILL);
    }
  }
  passTime(out, drain, 2500, [] { return TestSupport::semaphoreSets().empty(); });
  if (!TestSupport::semaphoreSets().empty()) {
    fail(std::to_string(TestSupport::semaphoreSets().size()) + " semaphore sets left " +
         std::to_string(since(ended)) + " s after the leader's end");
  }
  if (mode.batch) {
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
      std::string file = f.path().filename();
      if (file[0] == '.') {
        fail("a temporary file left: " + file);
      } else if (file.size() > 4 && file.compare(file.size() - 4, 4, ".out") == 0) {
        std::ifstream in(f.path());
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bool whole = text.find("% SZS output end Proof for ") != std::string::npos ||
                     (text.rfind("% SZS status ", 0) == 0 && text.find('\n') == text.size() - 1);
        if (!whole) {
          fail(file + " is neither a whole result nor a status line:\n" + text);
        }
      }
    }
  }
  if (out >= 0) {
    close(out);
  }
  std::filesystem::remove_all(dir);
  return failure;
}

class RunEnds : public ::testing::TestWithParam<Mode> {};

// The cells of one mode, a few side by side, each in a child process of its
// own that reports what differed.
TEST_P(RunEnds, NothingOfTheRunOutlivesItsLeader)
{
  TestSupport::NoTimeLimit noLimit;
  const Mode& mode = GetParam();
  struct Cell {
    State state;
    End end;
    pid_t pid = -1;
    int report = -1;
    std::string text;
  };
  std::vector<Cell> cells;
  for (State s : {State::RUNNING, State::STOPPED, State::BLOCKED}) {
    for (End e : {End::KILLED, End::TIME_LIMIT, End::OUTPUT_CLOSED}) {
      // smtcomp ignores -t: an outer limit is its harness's
      if (e == End::TIME_LIMIT && std::string(mode.name) == "smtcomp") {
        continue;
      }
      cells.push_back({s, e, -1, -1, ""});
    }
  }
  const size_t together = 3;
  size_t next = 0;
  size_t done = 0;
  std::vector<Cell*> running;
  while (done < cells.size()) {
    while (running.size() < together && next < cells.size()) {
      Cell& c = cells[next++];
      int ends[2];
      ASSERT_EQ(0, pipe(ends));
      c.pid = fork();
      if (c.pid == 0) {
        close(ends[0]);
        std::string report = TestSupport::enterOwnIpcNamespace() ? runCell(mode, c.state, c.end)
                                                                  : std::string("no IPC namespace of its own");
        (void)!write(ends[1], report.data(), report.size());
        _exit(0);
      }
      close(ends[1]);
      c.report = ends[0];
      running.push_back(&c);
    }
    for (size_t i = 0; i < running.size();) {
      Cell& c = *running[i];
      pollfd q{c.report, POLLIN, 0};
      char buffer[4096];
      ssize_t n = poll(&q, 1, 20) > 0 ? read(c.report, buffer, sizeof buffer) : -1;
      if (n > 0) {
        c.text.append(buffer, static_cast<size_t>(n));
      }
      if (n == 0) {
        close(c.report);
        int status;
        waitpid(c.pid, &status, 0);
        EXPECT_EQ("", c.text) << mode.name << ", the others " << name(c.state) << ", the leader's end: " << name(c.end);
        running.erase(running.begin() + static_cast<long>(i));
        done++;
      } else {
        i++;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryMode, RunEnds, ::testing::ValuesIn(MODES),
                         [](const ::testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

} // namespace
