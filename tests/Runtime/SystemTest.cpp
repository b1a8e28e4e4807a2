/*
 * Drives the process-level services of System and compares what comes out: signal reports, exit
 * statuses, handler lists, path splitting, directory listing, shell commands and CPU limits. Work
 * that ends a process or installs handlers runs in a child, and the parent then checks the child's
 * output and status. Where a signal comes from the parent, the child first finishes its set-up and
 * calls ready(), and the parent sends nothing before waitReady() returns. Tests that change
 * globals of the test process itself, such as System::s_argv0 or TMPDIR, save the old value and
 * put it back, because later tests share them.
 */
#include "Runtime/System.hpp"

#include <gtest/gtest.h>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Environment.hpp"
#include "Runtime/RawText.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/ControlledChild.hpp"
#include "Support/NarrowedAffinity.hpp"
#include "Support/TemporaryFolder.hpp"

using namespace Lib;
using TestSupport::ControlledChild;
using TestSupport::runInChild;

namespace {

// A child as the program runs it: handlers installed, no time limit, a
// problem file name, and its own stopwatch.
void setUpRun()
{
  System::setSignalHandlers();
  env.options->setTimeLimitInDeciseconds(0);
  // The "on problem.p" in the expected abort lines comes from this name, so the two must change
  // together.
  env.options->setInputFile("problem.p");
  env.timer->reset();
  env.timer->start();
}

// A proof loop: passes a safe point on every 64th step.
[[noreturn]] void proofLoop()
{
  for (;;) {
    env.checkTimeSometime<64>();
  }
}

// Computation that never reaches a safe point.
[[noreturn]] void spin()
{
  // Volatile accesses count as side effects, so the compiler can neither drop the endless loop nor
  // assume that it ends.
  static volatile unsigned long steps = 0;
  for (;;) {
    steps = steps + 1;
  }
}

// Gives the exact first line of a report, for example "4711 Aborted by signal SIGINT on problem.p"
// with its newline, so that callers can compare whole outputs.
std::string abortLine(pid_t pid, const char* sig, bool withFile = true)
{
  return std::to_string(pid) + " Aborted by signal " + sig + (withFile ? " on problem.p" : "") + "\n";
}

// One row of ReportsAndExitStatuses: what the child changes, what it is sent and what it must
// leave behind.
struct SignalCase {
  const char* name;
  std::function<void()> setUp; // in the child, after setUpRun
  std::vector<int> signals;    // sent one after another; before each further signal the
                               // child's output must hold waitFor
  const char* waitFor;
  // Not a function of the last signal alone: SIGINT followed by SIGABRT gives 3, while SIGINT
  // followed by SIGXCPU gives 2.
  int status;
  // the expected output; "@" stands for the child's process id
  const char* out;
  // When true, out is only the beginning of the output and "Time elapsed: " must come later; when
  // false, out is the whole output.
  bool statistics; // the statistics follow the output
};

// The process id is known only once the child exists, so the table holds a pattern: for child
// 4711, "@ Aborted" becomes "4711 Aborted".
std::string expand(const char* pattern, pid_t pid)
{
  std::string s(pattern), result;
  for (char c : s) {
    if (c == '@') {
      result += std::to_string(pid);
    } else {
      result += c;
    }
  }
  return result;
}

TEST(SystemSignals, ReportsAndExitStatuses)
{
  // Rows whose text has no "@" expect a line without the process id, as for the SIGTERM and
  // SIGQUIT warnings and for SIGXCPU.
  const SignalCase cases[] = {
      {"SIGINT is fatal with status 3", [] {}, {SIGINT}, "", 3, "@ Aborted by signal SIGINT on problem.p\n", true},
      {"SIGHUP is fatal with status 2", [] {}, {SIGHUP}, "", 2, "@ Aborted by signal SIGHUP on problem.p\n", true},
      {"a fault signal sent from outside", [] {}, {SIGSEGV}, "", 2, "@ Aborted by signal SIGSEGV on problem.p\n",
       true},
      {"first SIGTERM warns, the second ends silently", [] {}, {SIGTERM, SIGTERM}, "SIGTERM on", 2,
       "Aborted by signal SIGTERM on problem.p\n", false},
      {"a fault after SIGQUIT ends at once", [] {}, {SIGQUIT, SIGBUS}, "SIGQUIT on", 2,
       "Aborted by signal SIGQUIT on problem.p\n", false},
      {"an ignored SIGINT leaves no trace", [] { System::s_shouldIgnoreSIGINT = true; }, {SIGINT, SIGHUP}, "", 2,
       "@ Aborted by signal SIGHUP on problem.p\n", true},
      // The fatal signal is one the kernel does not hand out ahead of a
      // pending SIGINT (it does so for SIGSEGV, SIGBUS, SIGILL, SIGTRAP, SIGFPE).
      {"SIGINT ignored with SIGHUP still counts", [] { System::s_shouldIgnoreSIGHUP = true; }, {SIGINT, SIGABRT}, "",
       3, "@ Aborted by signal SIGABRT on problem.p\n", true},
      {"SIGXCPU after a SIGINT exits with 2", [] { System::s_shouldIgnoreSIGHUP = true; }, {SIGINT, SIGXCPU}, "",
       2, "External time out (SIGXCPU) on problem.p\n", false},
      {"SMT-COMP output prints no abort line",
       [] { env.options->setOutputMode(Shell::Options::Output::SMTCOMP); }, {SIGINT}, "", 3, "", false},
      {"benchmark-runner output prints its status line",
       [] {
         env.options->setOutputMode(Shell::Options::Output::BRISEL);
         env.options->setProblemName("prob");
         env.options->setTestId("tid");
       },
       {SIGHUP}, "", 2, "! prob 0 tid\n", false},
      {"before the options exist the short form", [] { env.options = nullptr; }, {SIGINT}, "", 3,
       "@ Aborted by signal SIGINT\n", false},
  };
  for (const SignalCase& c : cases) {
    SCOPED_TRACE(c.name);
    ControlledChild child([&] {
      setUpRun();
      // Runs after setUpRun so that a row can override its defaults. The last row even clears
      // env.options, which setUpRun itself still dereferences.
      c.setUp();
      // Announced only now: a signal sent earlier could arrive before the handlers or the row's
      // flags are in place.
      ControlledChild::ready();
      // Never returns, so the child can end only through the signals it is sent.
      proofLoop();
    });
    ASSERT_TRUE(child.waitReady());
    for (size_t i = 0; i < c.signals.size(); i++) {
      // Seeing the warning proves that the first signal has been handled, so the next one really
      // is the second. Rows with an empty waitFor send their signals back to back.
      if (i > 0 && *c.waitFor) {
        ASSERT_TRUE(child.waitForOutput(c.waitFor));
        EXPECT_TRUE(child.running()) << "the warning ended the run";
      }
      child.signal(c.signals[i]);
    }
    auto r = child.finish();
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(c.status, r.status);
    std::string expected = expand(c.out, child.pid());
    if (c.statistics) {
      // Position 0 makes this a prefix check; the search for the statistics then starts behind the
      // prefix.
      EXPECT_EQ(0u, r.out.find(expected)) << r.out;
      EXPECT_NE(std::string::npos, r.out.find("Time elapsed: ", expected.size())) << r.out;
    } else {
      EXPECT_EQ(expected, r.out);
    }
  }
}

// Here the child faults by itself, so there is no ready() and no signal from the parent. The fault
// must give the same report as a SIGSEGV sent from outside.
TEST(SystemSignals, FaultInTheProgramIsReportedWithStatistics)
{
  ControlledChild child([] {
    setUpRun();
    // Both the pointer and what it points to are volatile, so the compiler has to load the null
    // pointer and carry out the store instead of reasoning the undefined write away.
    volatile int* volatile target = nullptr;
    *target = 1;
  });
  auto r = child.finish();
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(0u, r.out.find(abortLine(child.pid(), "SIGSEGV"))) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("Time elapsed: ")) << r.out;
}

TEST(SystemSignals, FaultWhilePrintingTheReportStillEndsWithTheStatus)
{
  ControlledChild child([] {
    setUpRun();
    // the statistics printer of the report faults in its turn
    env.statistics = reinterpret_cast<Shell::Statistics*>(8);
    // The abort line is out before the statistics are reached, and printing those through the
    // bogus pointer faults inside the report. The second fault must neither add text nor change
    // status 2.
    raise(SIGABRT);
  });
  auto r = child.finish();
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(2, r.status);
  EXPECT_EQ(abortLine(child.pid(), "SIGABRT"), r.out);
}

// The main flow never asks for the time here, so a report that waited for a safe point would never
// appear and the child would spin on. The status stays 3, as for a SIGINT taken at a safe point.
TEST(SystemSignals, MainFlowWithoutSafePointsGetsTheReportFromTheClock)
{
  ControlledChild child([] {
    setUpRun();
    ControlledChild::ready();
    spin();
  });
  ASSERT_TRUE(child.waitReady());
  child.signal(SIGINT);
  auto r = child.finish();
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(3, r.status);
  // written without the statistics, which cannot be printed safely there
  EXPECT_EQ(abortLine(child.pid(), "SIGINT"), r.out);
}

// A flow blocked in a read uses no CPU past the ticks' handlers: it gets the
// 20 ticks; a flow that runs gets 40 ms of CPU, within 130 ticks at most.
TEST(SystemSignals, APostedReportWaitsForARunningFlowNotForABlockedOne)
{
  // The rows sit on both sides of each bound. At 20 ticks, 1999 us of CPU still counts as blocked
  // and is due, while 2000 us counts as running and is not. A running flow becomes due at 40000
  // us, or at 130 ticks however little CPU it used: 2500 us is not due at 129 ticks but is at 130.
  struct {
    int ticks;
    long long cpuUs;
    bool due;
  } cases[] = {
      {19, 0, false},    {20, 300, true},      {20, 1999, true},     {20, 2000, false},   {21, 19000, false},
      {90, 39999, false}, {90, 40000, true},   {129, 2500, false},   {130, 2500, true},   {130, 0, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.due, System::postedReportIsDue(c.ticks, c.cpuUs)) << c.ticks << " ticks, " << c.cpuUs << " us";
  }
}

// A stop signal that comes right after a write returns, before the write is
// noted, must find the note current: the abort line goes on a line of its
// own, a cut line ended first and a whole one not followed by an empty
// one. The probe raises the signal in that very place.
TEST(SystemSignals, AStopRightAfterAWriteFindsTheLineEndNoted)
{
  // In the second row "a cut li" and "ne, now whole\n" join into one finished line, so the abort
  // line follows directly. In the first row the output stops inside a line, so a newline has to
  // come before the abort line.
  struct Case {
    const char* before; // written in full first
    const char* last;   // the write after which the signal comes
    const char* out;
  } cases[] = {
      {"a whole line\n", "a cut li", "a whole line\na cut li\nAborted by signal SIGTERM on problem.p\n"},
      {"a cut li", "ne, now whole\n", "a cut line, now whole\nAborted by signal SIGTERM on problem.p\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.last);
    auto r = runInChild([&] {
      setUpRun();
      // as in a portfolio run: the first SIGTERM ends the run
      System::s_endOnFirstTerminatingSignal = true;
      writeFully(1, c.before, strlen(c.before));
      // Set only after the first write, so that the signal falls behind the second one.
      setAfterWriteProbe([] {
        // Cleared before the raise; otherwise the writes of the report itself could set off the
        // probe again.
        setAfterWriteProbe(nullptr);
        raise(SIGTERM);
      });
      writeFully(1, c.last, strlen(c.last));
      // the signal is taken at the latest here
      for (int i = 0; i < 100; i++) {
        // A handled signal can cut a sleep short, hence many short sleeps, at most about 1 s in
        // total, instead of a single one.
        usleep(10000);
      }
    });
    ASSERT_TRUE(r.exited);
    EXPECT_EQ(2, r.status);
    EXPECT_EQ(c.out, r.out);
  }
}

// SIGUSR1 stands for the signals without a name of their own, which must still give a printable
// text and not a null pointer.
TEST(SystemSignals, SignalNames)
{
  const std::pair<int, const char*> names[] = {
      {SIGHUP, "SIGHUP"},   {SIGINT, "SIGINT"}, {SIGQUIT, "SIGQUIT"}, {SIGILL, "SIGILL"},
      {SIGTRAP, "SIGTRAP"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"},
      {SIGSEGV, "SIGSEGV"}, {SIGTERM, "SIGTERM"}, {SIGXCPU, "SIGXCPU"}, {SIGUSR1, "UNKNOWN SIGNAL"},
  };
  for (auto& [sig, name] : names) {
    EXPECT_STREQ(name, signalToString(sig));
  }
}

// ---------------------------------------------------------------- handler lists

void writeA() { (void)!write(1, "a", 1); }
// Calls write directly, as its neighbours do: the letter is out at once, so the order of the
// letters is the order of the calls even if the process ends without flushing its streams.
void writeB() { (void)!write(1, "b", 1); }
void writeC() { (void)!write(1, "c", 1); }

// Lower numbers run first, and among equal ones the handler added last. Thus b (0) comes before c
// and a (both 1), and c before a. The second onTermination() must add nothing, and neither may
// terminateImmediately(5).
TEST(SystemHandlers, TerminationHandlersRunByPriorityOnce)
{
  auto r = runInChild([] {
    System::addTerminationHandler(writeA, 1);
    System::addTerminationHandler(writeB, 0);
    System::addTerminationHandler(writeC, 1);
    System::onTermination();
    System::onTermination();
    System::terminateImmediately(5);
  });
  EXPECT_EQ(5, r.status);
  EXPECT_EQ("bca", r.out);
}

// Nothing here calls onTermination(); the handler has to run as a consequence of the plain
// exit(0).
TEST(SystemHandlers, NormalExitRunsTerminationHandlers)
{
  auto r = runInChild([] {
    System::setSignalHandlers();
    System::addTerminationHandler(writeA, 3);
    exit(0);
  });
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("a", r.out);
}

TEST(SystemHandlers, InitializationHandlersRunAtOnceAfterStartUp)
{
  // The child starts with this state, which is why the handler it adds runs during the call and is
  // not kept for a later start-up.
  EXPECT_TRUE(System::s_initialized);
  auto r = runInChild([] { System::addInitializationHandler(writeB, 4); });
  EXPECT_EQ("b", r.out);
}

// ---------------------------------------------------------------- files and paths

TEST(SystemPaths, FileAndDirectoryParts)
{
  // Both slash and backslash separate. Without a separator extractDirNameFromPath returns false
  // and leaves its argument alone; with only a leading one, as in "/name", it returns true and
  // gives an empty directory.
  struct Case {
    const char* path;
    const char* file;
    bool hasDir;
    const char* dir;
  } cases[] = {
      {"/name", "name", true, ""},
      {"name", "name", false, "untouched"},
      {"", "", false, "untouched"},
      {"a/b/c.p", "c.p", true, "a/b"},
      {"a\\b.p", "b.p", true, "a"},
      {"dir/", "", true, "dir"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(c.file, System::extractFileNameFromPath(c.path));
    // Preset to a value that no path here yields, so that a write in the false case would show.
    vstring dir = "untouched";
    EXPECT_EQ(c.hasDir, System::extractDirNameFromPath(c.path, dir));
    EXPECT_EQ(c.dir, dir);
  }
}

TEST(SystemPaths, ExecutableNameAndDirectory)
{
  const char* saved = System::s_argv0;
  System::s_argv0 = nullptr;
  EXPECT_EQ("./zelmarn", System::guessExecutableName());
  EXPECT_EQ(".", System::guessExecutableDirectory());
  System::s_argv0 = "zelmarn";
  // A bare name has no directory part, so the answer falls back to "." just as it does for a null
  // s_argv0.
  EXPECT_EQ(".", System::guessExecutableDirectory());
  System::s_argv0 = "/opt/bin/zelmarn";
  EXPECT_EQ("/opt/bin", System::guessExecutableDirectory());
  EXPECT_EQ("/opt/bin/zelmarn", System::guessExecutableName());
  System::s_argv0 = saved;
}

// The program name goes to s_argv0 and not onto the stack, so three arguments leave two entries.
TEST(SystemPaths, ReadCmdArgsKeepsTheArgumentsInOrder)
{
  const char* saved = System::s_argv0;
  char a0[] = "prog", a1[] = "-t", a2[] = "10";
  char* argv[] = {a0, a1, a2};
  Stack<vstring> args;
  System::readCmdArgs(3, argv, args);
  ASSERT_EQ(2u, args.size());
  EXPECT_EQ("-t", args[0]);
  EXPECT_EQ("10", args[1]);
  EXPECT_STREQ("prog", System::s_argv0);
  System::s_argv0 = saved;
}

// Gives each test a fresh folder and removes it with all its contents; file() and dir() take paths
// relative to it.
class TempDir : public ::testing::Test {
protected:
  void SetUp() override
  {
    _dir = TestSupport::makeScratchFolder("zelmarn_readdir_");
    // A fatal failure in SetUp makes gtest skip the test body. With an empty _dir, file("a.p")
    // would otherwise aim at "/a.p".
    ASSERT_FALSE(_dir.empty());
  }
  void TearDown() override { (void)!system(("rm -rf " + _dir).c_str()); }
  // The temporary stream closes at the end of the statement, so the content is written before the
  // next call.
  void file(const std::string& rel) { std::ofstream(_dir + "/" + rel) << "x"; }
  // mkdir makes one level only, so a parent has to be created before what lies below it.
  void dir(const std::string& rel) { mkdir((_dir + "/" + rel).c_str(), 0700); }
  std::string _dir;
};

TEST_F(TempDir, ReadDirListsRegularFilesBelowAndSkipsHiddenOnes)
{
  Stack<vstring> files;
  // An entry already on the stack shows that readDir appends and does not clear.
  files.push("kept");
  System::readDir(_dir.c_str(), files);
  ASSERT_EQ(1u, files.size()) << "an empty directory adds nothing";

  file("a.p");
  file(".hidden");
  dir("sub");
  file("sub/b.p");
  dir("sub/deeper");
  file("sub/deeper/c.p");
  dir(".hiddendir");
  file(".hiddendir/d.p");
  // The link leads to a regular file but is not listed itself, so a.p appears once.
  symlink("a.p", (_dir + "/link").c_str());
  System::readDir(_dir.c_str(), files);

  std::vector<std::string> got;
  for (size_t i = 1; i < files.size(); i++) {
    got.push_back(files[i].c_str());
  }
  // The order of directory entries is unspecified, so the result is sorted before it is compared.
  std::sort(got.begin(), got.end());
  std::vector<std::string> expected = {_dir + "/a.p", _dir + "/sub/b.p", _dir + "/sub/deeper/c.p"};
  EXPECT_EQ(expected, got);
  EXPECT_EQ("kept", files[0]);
}

TEST_F(TempDir, FileExistsWhenItCanBeRead)
{
  file("there");
  EXPECT_TRUE(System::fileExists((_dir + "/there").c_str()));
  EXPECT_FALSE(System::fileExists((_dir + "/missing").c_str()));
}

// ---------------------------------------------------------------- external commands

std::vector<std::string> ourTemporaryFiles()
{
  std::vector<std::string> found;
  // With the process id in the prefix, files of other test processes running at the same time are
  // not counted.
  std::string prefix = "zelmarn_executeCommand_" + std::to_string(getpid()) + "_";
  DIR* d = opendir(TestSupport::temporaryFolder().c_str());
  // If the folder cannot be opened the condition is null at once and the result stays empty.
  while (struct dirent* e = d ? readdir(d) : nullptr) {
    if (std::string(e->d_name).rfind(prefix, 0) == 0) {
      found.push_back(e->d_name);
    }
  }
  if (d) {
    closedir(d);
  }
  return found;
}

TEST(SystemCommands, ExecuteCommandPassesInputAndOutputAndStatus)
{
  struct Case {
    const char* command;
    const char* input;
    // The exit status, or the negated signal number if a signal ended the command: "kill -9 $$"
    // gives -9.
    int result;
    // Lines come without their newline, and a last line that lacks one still counts.
    std::vector<std::string> lines;
  } cases[] = {
      {"cat", "first\nsecond\n", 0, {"first", "second"}},
      {"cat", "no newline", 0, {"no newline"}},
      {"cat; exit 3", "", 3, {}},
      {"kill -9 $$", "", -9, {}},
      // the input file is private to the owner
      {"stat -L -c %a /dev/stdin", "", 0, {"600"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Stack<vstring> lines;
    // Must be gone afterwards: executeCommand replaces the contents of the stack, unlike readDir.
    lines.push("stale");
    EXPECT_EQ(c.result, System::executeCommand(c.command, c.input, lines));
    std::vector<std::string> got;
    for (size_t i = 0; i < lines.size(); i++) {
      got.push_back(lines[i].c_str());
    }
    EXPECT_EQ(c.lines, got);
    // Checked after each row, so the files must also go when the command fails or is killed.
    EXPECT_TRUE(ourTemporaryFiles().empty());
  }
}

// The command's files go where TMPDIR says, and are gone afterwards.
TEST(SystemCommands, ExecuteCommandKeepsItsFilesUnderTMPDIR)
{
  std::string dir = TestSupport::makeScratchFolder("zelmarn_tmpdir_");
  ASSERT_FALSE(dir.empty());
  const char* saved = std::getenv("TMPDIR");
  // Copied because the setenv below may invalidate the pointer that getenv returned.
  std::string savedValue = saved ? saved : "";
  setenv("TMPDIR", dir.c_str(), 1);
  Stack<vstring> lines;
  // The command prints the resolved path of its own standard input, which reveals where the input
  // file was put.
  int result = System::executeCommand("readlink -f /dev/stdin", "", lines);
  // Restored before the checks, since a failing ASSERT leaves the test at once.
  if (saved) {
    setenv("TMPDIR", savedValue.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
  EXPECT_EQ(0, result);
  ASSERT_EQ(1u, lines.size());
  // readlink -f resolves symbolic links, so the expected folder has to be resolved too.
  std::string prefix = std::filesystem::canonical(dir).string() + "/zelmarn_executeCommand_";
  EXPECT_EQ(0u, std::string(lines[0].c_str()).rfind(prefix, 0)) << lines[0];
  // rmdir refuses a folder that is not empty, so this both cleans up and proves that nothing was
  // left.
  EXPECT_EQ(0, rmdir(dir.c_str())) << "a file of the command is left in " << dir;
}

// The amounts depend on the machine, so only loose lower bounds can be checked.
TEST(SystemQueries, MemoryCoresAndProcess)
{
  EXPECT_GT(System::getSystemMemory(), 1LL << 20);
  EXPECT_GE(System::getNumberOfCores(), 1u);
  EXPECT_EQ(getpid(), System::getPID());
}

TEST(SystemCores, CountsTheAffinityMaskNotTheMachine)
{
  // Read from the live system, because a quota can also bound the core count; the helper gets it
  // together with the mask sizes.
  unsigned quota = System::cgroupCpuQuota("/proc/self/cgroup", "/sys/fs/cgroup");
  TestSupport::underEachNarrowing({1, 2, 3}, quota, [](unsigned want) { EXPECT_EQ(want, System::getNumberOfCores()); });
}

// Each row builds a small cgroup tree in a scratch folder, so the result does not depend on the
// machine's own limits.
TEST(SystemCores, CgroupQuotaOfTheProcessAndItsAncestors)
{
  struct Case {
    const char* name;
    const char* cgroupFile;                                    // as /proc/self/cgroup
    std::vector<std::pair<const char*, const char*>> files;   // below the root
    // Quota divided by period, rounded up: 150000 / 100000 gives 2. Among a group and its
    // ancestors the smallest wins: 2 for the parent and 4 for the child give 2. Zero means that no
    // limit was found, as for "max", a quota of -1 or unreadable text.
    unsigned cpus;
  } cases[] = {
      {"v2 without a limit", "0::/job\n", {{"job/cpu.max", "max 100000\n"}}, 0},
      {"v2 quota rounded up", "0::/job\n", {{"job/cpu.max", "150000 100000\n"}}, 2},
      {"v2 parent tighter than the child", "0::/batch/job\n",
       {{"batch/cpu.max", "200000 100000\n"}, {"batch/job/cpu.max", "400000 100000\n"}}, 2},
      {"v2 in a hybrid layout", "0::/job\n", {{"unified/job/cpu.max", "300000 100000\n"}}, 3},
      {"v2 inside a container, its path not mounted", "0::/../outer\n", {{"cpu.max", "100000 100000\n"}}, 1},
      {"v1 cpu,cpuacct", "4:memory:/x\n2:cpu,cpuacct:/job\n",
       {{"cpu,cpuacct/job/cpu.cfs_quota_us", "300000\n"}, {"cpu,cpuacct/job/cpu.cfs_period_us", "100000\n"}}, 3},
      {"v1 without a limit", "1:cpu:/job\n",
       {{"cpu/job/cpu.cfs_quota_us", "-1\n"}, {"cpu/job/cpu.cfs_period_us", "100000\n"}}, 0},
      {"v1 controller other than cpu", "3:cpuset:/job\n",
       {{"cpuset/job/cpu.cfs_quota_us", "100000\n"}, {"cpuset/job/cpu.cfs_period_us", "100000\n"}}, 0},
      {"no cgroup file", nullptr, {}, 0},
      {"garbage", "not a cgroup line\n0::\n", {{"cpu.max", "lots\n"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string root = TestSupport::makeScratchFolder("zelmarn_cgroup_");
    ASSERT_FALSE(root.empty());
    for (const auto& [path, text] : c.files) {
      std::filesystem::path file = std::filesystem::path(root) / path;
      // Opening a stream does not create folders, so they have to exist first.
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file) << text;
    }
    std::string cgroupFile = root + "/self-cgroup";
    // A null text leaves the file out altogether, which differs from an empty file.
    if (c.cgroupFile) {
      std::ofstream(cgroupFile) << c.cgroupFile;
    }
    EXPECT_EQ(c.cpus, System::cgroupCpuQuota(cgroupFile.c_str(), root.c_str()));
    std::filesystem::remove_all(root);
  }
}

} // namespace
