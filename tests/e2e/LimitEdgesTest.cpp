// Time limits and status lines at their edges. A limit past what the clock
// can count in milliseconds is the longest it can count, in every mode, and
// a Timeout means the time ran out; the status line of a portfolio mode
// carries no process id on any number of cores; a limit met while the
// problem is still being clausified prints the statistics, as one met in
// the search does. A memory limit met anywhere (the allocator, MiniSat, the
// program's own SAT solver, the finite-model builder, a portfolio worker, a
// child of the size search, inside another output bracket) prints its
// report once and exits with 1, and no process of the run grows
// far past the limit, the SAT solvers' memory included.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Runtime/Sanitizers.hpp"
#include "Support/BfntTraceLines.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using TestSupport::readFile;

const std::string limitsProgram = ZELMARN_BINARY_DIR "/zelmarn";
const std::string peakProgram = ZELMARN_BINARY_DIR "/peakrun";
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

  // A job whose peak resident memory peakKiB() reads: through peakrun, as
  // this process's wait4 would count the test process's own memory too.
  TestSupport::ProcessJob measuredJob(const std::vector<std::string>& arguments)
  {
    TestSupport::ProcessJob j = job(arguments);
    j.argv.insert(j.argv.begin(), {peakProgram, j.outFile + ".peak"});
    return j;
  }
  static long peakKiB(const TestSupport::ProcessJob& j)
  {
    std::ifstream in(j.argv[1]);
    long kib = LONG_MAX;
    in >> kib;
    return kib;
  }

  // The largest peak resident memory of a trivial run in the modes whose
  // memory the tests bound: the code and libraries each mode touches.
  long trivialPeakKiB()
  {
    std::ofstream(_dir + "/one.cnf") << "p cnf 1 1\n1 0\n";
    std::ofstream(_dir + "/true.p") << "fof(a,axiom,p).\n";
    std::vector<TestSupport::ProcessJob> jobs = {
        measuredJob({socrates}),
        measuredJob({"-sa", "fmb", _dir + "/true.p"}),
        measuredJob({"--mode", "sat_solver", _dir + "/one.cnf"}),
        measuredJob({"--mode", "casc_sat", "--cores", "2", socrates}),
    };
    std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 4);
    long peak = 0;
    for (size_t i = 0; i < jobs.size(); i++) {
      EXPECT_TRUE(outcomes[i].exited && outcomes[i].status == 0);
      peak = std::max(peak, peakKiB(jobs[i]));
    }
    return peak;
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

// The memory limit's report: its line once, then the statistics block.
void expectMemoryLimitReport(const std::string& out)
{
  size_t at = out.find("% Memory limit exceeded!\n");
  ASSERT_NE(std::string::npos, at) << out;
  EXPECT_EQ(at + 2, out.rfind("Memory limit exceeded!")) << out;
  EXPECT_TRUE(std::regex_match(out.substr(at), std::regex("% Memory limit exceeded!\n"
                                                          "% -{30}\n"
                                                          "% Version: Zelmarn [^\n]*\n"
                                                          "% Termination reason: Memory limit\n"
                                                          "(% Termination phase: [^\n]*\n)?"
                                                          "\n"
                                                          "% Memory used \\[KB\\]: [0-9]+\n"
                                                          "% Time elapsed: [0-9.]+ s\n"
                                                          "% -{30}\n"
                                                          "% -{30}\n")))
      << out;
}

// What a process may hold at a limit of mb megabytes: the limit and the
// allocator's tolerance of a tenth, on top of what a trivial run holds (the
// program's code, its libraries and its stack). Under AddressSanitizer its
// shadow memory, redzones and quarantine of freed blocks come on top, which
// the limit does not count: no bound there.
long residentBoundKiB(int mb, long trivialKiB)
{
#ifdef ZELMARN_ADDRESS_SANITIZER
  (void)mb;
  (void)trivialKiB;
  return LONG_MAX;
#else
  return mb * 1024L + mb * 1024L / 10 + trivialKiB;
#endif
}

// Unsatisfiable, and MiniSat's memory for its million variables is far
// beyond the limits here (minisat answers it in a second).
void writeChainCnf(const std::string& path)
{
  const int n = 1000000;
  std::ofstream cnf(path);
  cnf << "p cnf " << n << " " << n + 1 << "\n1 0\n";
  for (int i = 1; i < n; i++) {
    cnf << -i << " " << i + 1 << " 0\n";
  }
  cnf << -n << " 0\n";
}

TEST_F(LimitEdges, AMemoryLimitMetAnywhereIsReportedOnceAndBoundsTheProcess)
{
  // the library cases may take most of their jobs' minute on a loaded machine
  TestSupport::NoTimeLimit noLimit;
  writeChainCnf(_dir + "/chain.cnf");
  // a million variables in two clauses: MiniSat's memory grows, the
  // program's own stays small
  std::ofstream(_dir + "/wide.cnf") << "p cnf 1000000 2\n1 -1000000 0\n-1 0\n";
  // twelve distinct elements under an associative operation: no model
  // below twelve, and the instances at twelve take more than the limit
  {
    std::ofstream p(_dir + "/elements.p");
    p << "cnf(assoc,axiom,m(m(X,Y),Z)=m(X,m(Y,Z))).\n";
    for (int i = 1; i <= 12; i++) {
      for (int j = i + 1; j <= 12; j++) {
        p << "cnf(d" << i << "_" << j << ",axiom,a" << i << "!=a" << j << ").\n";
      }
    }
    p << "cnf(c,axiom,m(X,m(Y,Z))!=m(Z,m(Y,X)) | p(X)).\ncnf(n,axiom,~p(m(X,X))).\n";
  }
  // unsatisfiable (z3 and cvc5 agree); instance generation refutes it
  // within 6 MB, and MiniSat, minimising the refutation's premises as the
  // proof prints, meets the limit inside the answer's output bracket
  std::ofstream(_dir + "/pairs.smt2")
      << "(set-logic UFDT)\n"
         "(declare-datatypes ((E 0) (P 0)) (((e0) (e1)) ((mk (pf Bool) (ps Bool)))))\n"
         "(declare-fun k0 () E)\n(declare-fun k1 () E)\n(declare-fun k2 () P)\n"
         "(declare-fun k3 () P)\n(declare-fun q4 () Bool)\n"
         "(assert (and (= (mk false ((_ is e1) e0)) (mk (= k2 (let ((l2 k1)) k2)) ((_ is e1) e0)))"
         " (not (= false (= k2 (let ((l2 k1)) k2))))))\n"
         "(assert (ite (ps k3) (pf k3) (= k0 (ite ((_ is e0) e1) k0 k0))))\n"
         "(assert (or ((_ is e1) e1) q4))\n"
         "(assert (= (mk q4 false) (mk (= (ite q4 k2 k3) (let ((l0 true)) k2)) (= (let ((l1 k2)) k2) k3))))\n"
         "(check-sat)\n";
  struct Case {
    const char* name;
    int mb;
    std::vector<std::string> arguments;
    // an answer that may end the run instead of the report, exit status 0
    const char* answer = nullptr;
  };
  std::vector<Case> cases = {
      // the report stayed in the buffer of the bracket it was printed in
      {"MiniSat under instance generation, as the proof prints",
       6,
       {"-sa", "inst_gen", "-av", "off", "-t", "3", "--input_syntax", "smtlib2", _dir + "/pairs.smt2"}},
      // each size's child reported the limit and the next size was tried
      {"a child of the model-size search", 5, {"--bfnt", "on", "-t", "4", _dir + "/endless.p"}},
      {"MiniSat in the SAT-solver mode", 20, {"--mode", "sat_solver", _dir + "/chain.cnf"}},
      {"MiniSat in the SAT-solver mode, at the smallest limits", 5, {"--mode", "sat_solver", _dir + "/chain.cnf"}},
      // MiniSat's vectors, grown past a few hundred KB, once moved inside the
      // C heap's arena and left their old copies there
      {"MiniSat in the SAT-solver mode, with room to answer",
       200,
       {"--mode", "sat_solver", _dir + "/chain.cnf"},
       "UNSATISFIABLE\n"},
      {"MiniSat's memory alone", 20, {"--mode", "sat_solver", _dir + "/wide.cnf"}},
      // the report once built the version text here, and so entered itself
      {"MiniSat with room for the report's first line", 50, {"--mode", "sat_solver", _dir + "/chain.cnf"}},
      {"the program's own SAT solver", 20, {"--mode", "sat_solver", "-sas", "zelmarn", _dir + "/chain.cnf"}},
      {"the finite-model builder", 40, {"-sa", "fmb", _dir + "/elements.p"}},
      {"the finite-model builder, symmetry ratio 1.4", 20, {"-sa", "fmb", "-fmbsr", "1.4", _dir + "/elements.p"}},
  };
  // The builder's sizes, one after another, each with a new MiniSat: the C
  // heap once kept what the sizes before had freed, half as much again as
  // the limit. Cases of the resident bound alone: the sanitizer build,
  // whose resident memory is not bounded, counts only the C heap's live
  // bytes and is slower by far, so that its builder ran into the time limit
  // and its search discarded clauses before either met the limit.
#ifndef ZELMARN_ADDRESS_SANITIZER
  const std::string builderProblem = TestSupport::libraryCopies() + "/Problems/SET/SET047+1.p";
  const std::string searchProblem = TestSupport::libraryCopies() + "/Problems/CSR/CSR002+1.p";
  // at 100 MB the builder meets the limit in about 5 s; the time limit,
  // which a run meets only where that goes wrong, leaves a loaded machine
  // ten times as long, within the job's minute
  for (int mb : {5, 20, 100}) {
    cases.push_back({"the finite-model builder on a library problem",
                     mb,
                     {"-sa", "fmb", "--fmb_adjust_sorts", "function", "-updr", "off", "-t", "50", builderProblem}});
  }
  cases.push_back({"the search of the default mode on a library problem", 20, {"-t", "50", searchProblem}});
#endif
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Case& c : cases) {
    std::vector<std::string> arguments = {"-m", std::to_string(c.mb)};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    jobs.push_back(measuredJob(arguments));
    jobs.back().errFile = jobs.back().outFile + ".err";
    jobs.back().env = {{"TPTP", TestSupport::libraryCopies()}};
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 4);
  const long trivialKiB = trivialPeakKiB();
  for (size_t i = 0; i < jobs.size(); i++) {
    // a size search that goes on past a child's report writes its trace
    // lines until the time limit
    std::string out = TestSupport::withoutBfntTraceLines(jobs[i].outFile);
    SCOPED_TRACE(std::string(cases[i].name) + " at " + std::to_string(cases[i].mb) + " MB");
    ASSERT_TRUE(outcomes[i].exited) << out;
    if (cases[i].answer && out.rfind(cases[i].answer, 0) == 0) {
      EXPECT_EQ(0, outcomes[i].status);
      EXPECT_EQ(std::string::npos, out.find("Memory limit exceeded!")) << out;
    } else {
      EXPECT_EQ(1, outcomes[i].status);
      expectMemoryLimitReport(out);
    }
    EXPECT_EQ("", readFile(jobs[i].errFile));
    EXPECT_LE(peakKiB(jobs[i]), residentBoundKiB(cases[i].mb, trivialKiB))
        << "a trivial run holds " << trivialKiB << " KiB";
  }
}

TEST_F(LimitEdges, PortfolioWorkersMeetTheMemoryLimitWithTheReport)
{
  // The sanitizer build is slower by far: at 20 MB a loaded machine ended
  // every slice by its time before any met the limit, and at 12 MB in 3 s a
  // busy host still did (here its slices meet it in under a second; in
  // Release at 20 MB, in a quarter of one). Each run takes its whole time.
#ifdef ZELMARN_ADDRESS_SANITIZER
  const int small = 12;
  const char* smallSeconds = "10";
#else
  const int small = 20;
  const char* smallSeconds = "5";
#endif
  struct Case {
    const char* problem;
    const char* name; // as the status line names it, regex-quoted
    int mb;
    const char* seconds;
  };
  std::vector<Case> cases = {
      // an fmb slice of casc_sat ran out inside MiniSat on it
      {"SWC/SWC107+1.p", "SWC107\\+1", small, smallSeconds},
  };
#ifndef ZELMARN_ADDRESS_SANITIZER
  // The builder's slices once held a third more than the limit here, some
  // seconds into the schedule. The sanitizer build, whose resident memory
  // is not bounded, ended its slices by their time before they met it. The
  // first slices meet it in about a second, but each slice's own time runs
  // by the clock: a loaded machine ended the first four by their time, so
  // the run has room for a dozen more.
  cases.push_back({"SET/SET763+4.p", "SET763\\+4", 50, "20"});
#endif
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Case& c : cases) {
    std::string problem = TestSupport::libraryCopies() + "/Problems/" + c.problem;
    jobs.push_back(measuredJob({"--mode", "portfolio", "--schedule", "casc_sat", "--cores", "2", "-m", std::to_string(c.mb),
                        "-t", c.seconds, problem}));
    jobs.back().env = {{"TPTP", TestSupport::libraryCopies()}};
    jobs.back().errFile = jobs.back().outFile + ".err";
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 2);
  const long trivialKiB = trivialPeakKiB();
  for (size_t i = 0; i < jobs.size(); i++) {
    std::string out = readFile(jobs[i].outFile);
    SCOPED_TRACE(cases[i].problem);
    ASSERT_TRUE(outcomes[i].exited) << out;
    EXPECT_NE(out.find("Memory limit exceeded!\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("Aborted by signal"), std::string::npos) << out;
    EXPECT_EQ("", readFile(jobs[i].errFile));
    // Theorems in the library; the workers' limits may leave them unproved
    EXPECT_TRUE(std::regex_search(out, std::regex(std::string("\n% SZS status (Timeout|Theorem) for ") +
                                                  cases[i].name + "\n")))
        << out;
    // the largest of the run's processes, each of which has the whole limit
    EXPECT_LE(peakKiB(jobs[i]), residentBoundKiB(cases[i].mb, trivialKiB))
        << "a trivial run holds " << trivialKiB << " KiB";
  }
}

// A limit set from outside (a harness's `ulimit -v`, no -m) is met where the
// system refuses memory, in the C heap or in the allocator's pages: the
// report is the same one, printed with what is left, and says why the run
// ended. AddressSanitizer reserves far more address space than any such
// limit, so its build cannot run under one.
TEST_F(LimitEdges, AMemoryLimitSetFromOutsideIsReportedOnce)
{
#ifdef ZELMARN_ADDRESS_SANITIZER
  GTEST_SKIP() << "the sanitizer build does not run under an address-space limit";
#endif
  writeChainCnf(_dir + "/chain.cnf");
  struct Case {
    const char* name;
    int kib; // address space
    std::vector<std::string> arguments;
  } cases[] = {
      {"MiniSat", 40000, {"--mode", "sat_solver", _dir + "/chain.cnf"}},
      {"MiniSat, with little beyond the program", 25000, {"--mode", "sat_solver", _dir + "/chain.cnf"}},
      {"the program's own SAT solver", 40000, {"--mode", "sat_solver", "-sas", "zelmarn", _dir + "/chain.cnf"}},
  };
  std::vector<TestSupport::ProcessJob> jobs;
  for (const Case& c : cases) {
    std::string command = "ulimit -v " + std::to_string(c.kib) + " && exec \"$0\"";
    for (size_t i = 0; i < c.arguments.size(); i++) {
      command += " \"$" + std::to_string(i + 1) + "\"";
    }
    std::vector<std::string> arguments = {"-c", command, limitsProgram};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    jobs.push_back(job(arguments));
    jobs.back().argv[0] = "/bin/sh";
    jobs.back().errFile = jobs.back().outFile + ".err";
  }
  std::vector<TestSupport::ProcessOutcome> outcomes = TestSupport::runBatch(jobs, 3);
  for (size_t i = 0; i < jobs.size(); i++) {
    std::string out = readFile(jobs[i].outFile);
    SCOPED_TRACE(cases[i].name);
    ASSERT_TRUE(outcomes[i].exited) << out;
    EXPECT_EQ(1, outcomes[i].status);
    expectMemoryLimitReport(out);
    EXPECT_EQ("", readFile(jobs[i].errFile));
  }
}

} // namespace
