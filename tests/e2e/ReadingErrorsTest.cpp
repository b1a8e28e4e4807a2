// A problem that cannot be read ends the same way in every mode that reads
// one: its message, exactly as the default mode prints it, on standard
// output, nothing on standard error, and exit status 4. The portfolio modes
// read before any worker starts, so such a run leaves no process and no
// semaphore set behind. The batch mode keeps its own rule: a bad problem of
// the batch is given up and the batch goes on.
#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Sanitizers.hpp"
#include "Support/AdoptedProcesses.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/SemaphoreSets.hpp"
#include "Support/SessionProcesses.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::readFile;

const std::string readingErrorsProgram = ZELMARN_BINARY_DIR "/zelmarn";

struct UnreadableInput {
  const char* file; // written into the scratch folder, unless missing
  const char* text; // nullptr: the file does not exist
  const char* message;
};

const std::vector<UnreadableInput> unreadableTptp = {
    {"syntax.p", "fof(a, axiom, p(a)).\nfof(b, axiom, (p(a)).\n",
     "Parsing Error on line 2\n, or ) expected after the formula at position 41 (text: .)\n"},
    {"character.p", "fof(a, axiom, p(a)).\nfof(b, axiom, p#a).\n", "Parsing Error on line 2\nBad character at position 36\n"},
    {"sort.p", "tff(t, type, p: $i > $o).\ntff(a, axiom, p(1)).\n",
     "Parsing Error on line 2\nArgument 0 of predicate p expected something of sort $i but got something of sort $int "
     "(p is declared with the type $i > $o)\n"},
    {"conjectures.p", "fof(a, conjecture, p).\nfof(b, conjecture, q).\n",
     "Parsing Error on line 2\nZelmarn only supports a single conjecture in a problem\n"},
    {"missing_include.p", "include('nowhere.ax').\nfof(a, axiom, p).\n",
     "Parsing Error on line 1\ncannot open file ./nowhere.ax: No such file or directory\n"},
    {"bad_include.p", "include('bad.ax').\nfof(a, axiom, p).\n",
     "Parsing Error on line 1 of bad.ax\n, or ) expected after the formula at position 18 (text: .)\n"},
    {"missing.p", nullptr, "User error: Cannot open problem file: missing.p: No such file or directory\n"},
    // files that open and cannot be read
    {"/proc/self/mem", nullptr, "User error: Cannot read /proc/self/mem: Input/output error\n"},
    {"folder", nullptr, "User error: Cannot read folder: Is a directory\n"},
    {"mem_include.p", "fof(a, axiom, p).\ninclude('/proc/self/mem').\n",
     "User error: Cannot read /proc/self/mem: Input/output error\n"},
    {"folder_include.p", "include('folder').\nfof(a, axiom, p).\n", "User error: Cannot read folder: Is a directory\n"},
};

const std::vector<UnreadableInput> unreadableSmtlib = {
    {"number.smt2", "(set-logic UF)\n(declare-fun p () Int)\n(assert (= p 1.))\n(check-sat)\n",
     "Lexer exception: incorrect number format in 1. in line 3\n"},
    {"open_bar.smt2", "(set-logic UF)\n(declare-fun |p () Bool)\n(assert p)\n(check-sat)\n",
     "Lexer exception: file ended while reading the quoted string begun in line 2 at end of input\n"},
    {"open_string.smt2", "(set-logic UF)\n(set-info :source \"open\n(check-sat)\n",
     "Lexer exception: file ended while reading the quoted string begun in line 2 at end of input\n"},
    {"parenthesis.smt2", "(set-logic UF)\n(declare-fun p () Bool)\n(assert (and p)\n(check-sat)\n",
     "Parser exception: unmatched left parenthesis in line 3 at (assert\n"},
    {"unknown.smt2", "(set-logic UF)\n(declare-fun p () Bool)\n(assert (and p q))\n(check-sat)\n",
     "User error: Unrecognized term identifier q in line 3\n"},
    {"sort.smt2", "(set-logic UF)\n(declare-fun p () Bool)\n(assert (= p 1))\n(check-sat)\n",
     "User error: Not enough arguments or wrong sorts for built-in symbol application (= p 1) in line 3\n"},
    {"logic.smt2", "(set-logic QF_BV)\n(declare-fun p () Bool)\n(assert p)\n(check-sat)\n",
     "User error: unsupported logic QF_BV in line 1: bit-vectors are not supported\n"},
    {"missing.smt2", nullptr, "User error: Cannot open problem file: missing.smt2: No such file or directory\n"},
    {"/proc/self/mem", nullptr, "User error: Cannot read /proc/self/mem: Input/output error\n"},
    {"folder", nullptr, "User error: Cannot read folder: Is a directory\n"},
};

// Every mode that reads a TPTP or SMT-LIB problem. The benchmark-runner
// mode puts its status line first; smtcomp reads SMT-LIB only.
struct ReadingMode {
  std::vector<std::string> args;
  bool portfolio;
  bool smtlibOnly;
};

const std::vector<ReadingMode> readingModes = {
    {{}, false, false},
    {{"--mode", "casc", "-t", "10"}, true, false},
    {{"--mode", "casc_sat", "-t", "10"}, true, false},
    {{"--mode", "portfolio", "-t", "10"}, true, false},
    {{"--mode", "portfolio", "--schedule", "smtcomp", "-t", "10"}, true, false},
    {{"--mode", "portfolio", "--schedule", "ltb_isa_2017", "-t", "10"}, true, false},
    {{"--mode", "smtcomp"}, true, true},
    {{"--mode", "clausify"}, false, false},
    {{"--mode", "tclausify"}, false, false},
    {{"--mode", "output"}, false, false},
    {{"--mode", "preprocess"}, false, false},
    {{"--mode", "preprocess2"}, false, false},
    {{"--mode", "tpreprocess"}, false, false},
    {{"--mode", "model_check"}, false, false},
    {{"--mode", "profile"}, false, false},
    {{"--mode", "axiom_selection"}, false, false},
    {{"--mode", "grounding"}, false, false},
    {{"--mode", "random_strategy"}, false, false},
    {{"--mode", "consequence_elimination", "--avatar", "off"}, false, false},
    {{"--mode", "brisel"}, false, false},
};

bool isBriselMode(const ReadingMode& m) { return m.args.size() > 1 && m.args[1] == "brisel"; }

class ReadingErrors : public ::testing::Test {
protected:
  void SetUp() override
  {
    _dir = TestSupport::makeScratchFolder("zelmarn-reading-errors-");
    ASSERT_FALSE(_dir.empty());
    std::ofstream(_dir + "/bad.ax") << "fof(x, axiom, q(a).\n";
    std::filesystem::create_directory(_dir + "/folder");
    for (const auto* inputs : {&unreadableTptp, &unreadableSmtlib}) {
      for (const UnreadableInput& in : *inputs) {
        if (in.text) {
          std::ofstream(_dir + "/" + in.file) << in.text;
        }
      }
    }
  }
  void TearDown() override { std::filesystem::remove_all(_dir); }

  // before: shell commands run first (a limit the run is to have)
  TestSupport::ProcessJob job(const std::vector<std::string>& args, size_t n, const std::string& before = "") const
  {
    TestSupport::ProcessJob j;
    std::string command = "cd '" + _dir + "' && " + before + "exec '" + readingErrorsProgram + "'";
    for (const std::string& a : args) {
      command += " '" + a + "'";
    }
    j.argv = {"sh", "-c", command};
    j.outFile = _dir + "/" + std::to_string(n) + ".out";
    j.errFile = _dir + "/" + std::to_string(n) + ".err";
    j.wallLimit = 60;
    return j;
  }

  std::string _dir;
};

TEST_F(ReadingErrors, EveryModeReportsBadInputOnStandardOutputWithStatusFour)
{
  // its many runs may take this process past its own time limit on a
  // loaded machine
  TestSupport::NoTimeLimit noLimit;
  TestSupport::RunSemaphoreSets sets;
  TestSupport::AdoptedProcesses adopted;

  struct Run {
    std::string what;
    std::string message;
    bool brisel;
  };
  std::vector<Run> runs;
  std::vector<TestSupport::ProcessJob> jobs;
  for (const ReadingMode& m : readingModes) {
    for (bool smtlib : {false, true}) {
      if (m.smtlibOnly && !smtlib) {
        continue;
      }
      for (const UnreadableInput& in : smtlib ? unreadableSmtlib : unreadableTptp) {
        std::vector<std::string> args = m.args;
        if (smtlib) {
          args.insert(args.end(), {"--input_syntax", "smtlib2"});
        }
        args.push_back(in.file);
        std::string what;
        for (const std::string& a : args) {
          what += a + " ";
        }
        runs.push_back({what, in.message, isBriselMode(m)});
        jobs.push_back(job(args, jobs.size()));
      }
    }
  }
  std::vector<TestSupport::ProcessOutcome> outcomes =
      TestSupport::runBatch(jobs, std::max(1u, TestSupport::availableCores() / 2));

  for (size_t i = 0; i < jobs.size(); i++) {
    std::string out = readFile(jobs[i].outFile);
    SCOPED_TRACE(runs[i].what + "\n" + out);
    ASSERT_TRUE(outcomes[i].exited);
    EXPECT_EQ(4, outcomes[i].status);
    EXPECT_EQ("", readFile(jobs[i].errFile));
    if (runs[i].brisel) {
      // its own status line first, then the same message
      size_t lineEnd = out.find('\n');
      ASSERT_NE(std::string::npos, lineEnd);
      EXPECT_EQ(0u, out.find("! "));
      out.erase(0, lineEnd + 1);
    }
    EXPECT_EQ(runs[i].message, out);
  }

  std::string processes;
  for (const std::string& p : adopted.left()) {
    processes += p + "\n";
  }
  EXPECT_EQ("", processes) << "processes left";
  if (sets.isolated()) {
    std::set<int> left = sets.left();
    EXPECT_TRUE(left.empty()) << left.size() << " semaphore sets left";
  }
}

// A bad problem of a batch is given up, and the batch solves the others and
// ends with 0, with learning or without.
TEST_F(ReadingErrors, TheBatchModeGivesUpABadProblemAndGoesOn)
{
  std::ofstream(_dir + "/theorem.p") << "fof(a,axiom,p(a)).\nfof(c,conjecture,p(a)).\n";
  std::ofstream batch(_dir + "/batch.txt");
  batch << "division.category LTB.ISA\ntraining_data Training\n% SZS start BatchConfiguration\n"
        << "limit.time.problem.wc 10\n% SZS end BatchConfiguration\n% SZS start BatchIncludes\n"
        << "% SZS end BatchIncludes\n% SZS start BatchProblems\n";
  const char* problems[][2] = {{"syntax.p", "syntax.out"},       {"bad_include.p", "bad_include.out"},
                               {"/proc/self/mem", "mem.out"},      {"folder", "folder.out"},
                               {"mem_include.p", "mem_include.out"}, {"theorem.p", "theorem.out"}};
  for (const auto& p : problems) {
    batch << p[0] << " " << p[1] << "\n";
  }
  batch << "% SZS end BatchProblems\n";
  batch.close();

  std::vector<TestSupport::ProcessJob> jobs = {
      job({"--mode", "casc_ltb", "batch.txt"}, 0),
      job({"--mode", "casc_ltb", "--ltb_learning", "on", "batch.txt"}, 1),
  };
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 1);
  for (size_t i = 0; i < jobs.size(); i++) {
    std::string out = readFile(jobs[i].outFile);
    std::string err = readFile(jobs[i].errFile);
    SCOPED_TRACE(out + err);
    ASSERT_TRUE(outcomes[i].exited);
    EXPECT_EQ(0, outcomes[i].status);
    EXPECT_NE(std::string::npos, out.find(" SZS status GaveUp for ./syntax.p\n"));
    EXPECT_NE(std::string::npos, out.find(" SZS status GaveUp for ./bad_include.p\n"));
    EXPECT_NE(std::string::npos, out.find(" SZS status GaveUp for /proc/self/mem\n"));
    EXPECT_NE(std::string::npos, out.find(" SZS status GaveUp for ./folder\n"));
    EXPECT_NE(std::string::npos, out.find(" SZS status GaveUp for ./mem_include.p\n"));
    EXPECT_NE(std::string::npos, out.find(" SZS status Theorem for ./theorem.p\n"));
    EXPECT_NE(std::string::npos, out.find(" Solved 1 out of 6\n"));
    EXPECT_EQ("% SZS status GaveUp for /proc/self/mem\n", readFile(_dir + "/mem.out"));
    // the problem's message goes to standard error, as the batch's report
    // of a problem process that failed
    EXPECT_NE(std::string::npos, err.find(unreadableTptp[0].message));
    EXPECT_NE(std::string::npos, err.find("User error: Cannot read /proc/self/mem: Input/output error\n"));
    EXPECT_NE(std::string::npos, err.find("User error: Cannot read ./folder: Is a directory\n"));
  }
}

// The readers beside the problem's: a DIMACS file, a batch file and an axiom
// file of a batch that cannot be read end the run with the user error.
TEST_F(ReadingErrors, EveryOtherReaderReportsAFileThatCannotBeRead)
{
  std::ofstream(_dir + "/axioms.txt") << "division.category LTB.ISA\ntraining_data Training\n"
                                      << "% SZS start BatchConfiguration\nlimit.time.problem.wc 10\n"
                                      << "% SZS end BatchConfiguration\n% SZS start BatchIncludes\n"
                                      << "include('/proc/self/mem').\n% SZS end BatchIncludes\n"
                                      << "% SZS start BatchProblems\nsyntax.p syntax.out\n% SZS end BatchProblems\n";
  const std::string mem = "User error: Cannot read /proc/self/mem: Input/output error\n";
  const std::string folder = "User error: Cannot read folder: Is a directory\n";
  struct Case {
    std::vector<std::string> args;
    std::string message; // the end of standard output
  } cases[] = {
      {{"--mode", "sat_solver", "/proc/self/mem"}, mem},
      {{"--mode", "sat_solver", "folder"}, folder},
      {{"--mode", "casc_ltb", "/proc/self/mem"}, mem},
      {{"--mode", "casc_ltb", "folder"}, folder},
      {{"--mode", "casc_ltb", "--ltb_learning", "on", "/proc/self/mem"}, mem},
      {{"--mode", "casc_ltb", "axioms.txt"}, mem},
      {{"--mode", "casc_ltb", "--ltb_learning", "on", "axioms.txt"}, mem},
  };
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Case& c : cases) {
    jobs.push_back(job(c.args, jobs.size()));
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 4);
  for (size_t i = 0; i < jobs.size(); i++) {
    std::string out = readFile(jobs[i].outFile);
    SCOPED_TRACE(cases[i].args.back() + " " + cases[i].args[1] + "\n" + out);
    ASSERT_TRUE(outcomes[i].exited);
    EXPECT_EQ(4, outcomes[i].status);
    ASSERT_GE(out.size(), cases[i].message.size());
    EXPECT_EQ(cases[i].message, out.substr(out.size() - cases[i].message.size()));
    EXPECT_EQ(std::string::npos, out.find("SZS status")) << "a problem ran";
  }
}

// A file that does not open says why, in the system's words, after the
// message that names it: no descriptor left, a path through a file, a
// symbolic link loop, a name too long, a file that is not there.
TEST_F(ReadingErrors, AFileThatDoesNotOpenSaysWhy)
{
  std::ofstream(_dir + "/top.p") << "include('middle.ax').\nfof(c, conjecture, p).\n";
  std::ofstream(_dir + "/middle.ax") << "include('bottom.ax').\n";
  std::ofstream(_dir + "/bottom.ax") << "fof(a, axiom, p).\n";
  std::ofstream(_dir + "/plain.p") << "fof(a, axiom, p).\n";
  std::filesystem::create_symlink("loop.p", _dir + "/loop.p");
  const std::string longName(300, 'n');
  const std::string noFiles = "Too many open files";
  // descriptors the run would inherit go first: a new one takes the lowest
  // number free, and the limit bounds the numbers
  auto fds = [](int n) { return "exec 3<&- 4<&- 5<&- 6<&- 7<&- 8<&- 9<&- && ulimit -n " + std::to_string(n) + " && "; };
  struct Case {
    std::string before; // the run's limits
    std::vector<std::string> args;
    std::string message; // all of standard output
  } cases[] = {
      // 0, 1, 2, the problem and the first include: none for the second
      {fds(5), {"top.p"}, "Parsing Error on line 1 of middle.ax\ncannot open file bottom.ax: " + noFiles + "\n"},
      // the portfolio modes hold three more while they read: their lock
      // and the two ends of the pipe that answers come through
      {fds(8), {"--mode", "casc", "-t", "10", "top.p"},
       "Parsing Error on line 1 of middle.ax\ncannot open file bottom.ax: " + noFiles + "\n"},
      {fds(3), {"plain.p"}, "User error: Cannot open problem file: plain.p: " + noFiles + "\n"},
      {"", {"plain.p/x.p"}, "User error: Cannot open problem file: plain.p/x.p: Not a directory\n"},
      {"", {"--mode", "clausify", "loop.p"}, "User error: Cannot open problem file: loop.p: Too many levels of symbolic links\n"},
      {"", {longName}, "User error: Cannot open problem file: " + longName + ": File name too long\n"},
      {"", {"--mode", "sat_solver", "none.cnf"}, "Cannot open file.\nnone.cnf: No such file or directory\n"},
      {"", {"--mode", "casc_ltb", "none.txt"}, "User error: Cannot open input file: none.txt: No such file or directory\n"},
      {"", {"--latex_output", "plain.p/x.tex", "plain.p"},
       "User error: Cannot open the LaTeX output file: plain.p/x.tex: Not a directory\n"},
  };
  std::vector<TestSupport::ProcessJob> jobs;
  std::vector<const Case*> run;
  for (const Case& c : cases) {
#ifdef ZELMARN_ADDRESS_SANITIZER
    // the sanitizers' runtime opens files of its own as it checks, and
    // takes a failed open there for a fault of the program
    if (!c.before.empty()) {
      continue;
    }
#endif
    jobs.push_back(job(c.args, jobs.size(), c.before));
    run.push_back(&c);
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 4);
  for (size_t i = 0; i < jobs.size(); i++) {
    const Case& c = *run[i];
    SCOPED_TRACE(c.before + c.args.back());
    ASSERT_TRUE(outcomes[i].exited);
    EXPECT_EQ(4, outcomes[i].status);
    EXPECT_EQ(c.message, readFile(jobs[i].outFile));
    EXPECT_EQ("", readFile(jobs[i].errFile));
  }
}

} // namespace
