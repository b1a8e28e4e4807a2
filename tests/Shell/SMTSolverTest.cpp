// Cost minimisation against a scripted solver, and the reading of the
// external solver's answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Runtime/Exception.hpp"
#include "Shell/SMTSolver.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using Shell::SMTBenchmark;
using Shell::SMTFormula;
using Shell::SMTSolver;
using Shell::SMTSolverResult;
using Shell::YicesSolver;

// Answers each bound call by a rule on the bound, read off the formula it
// was given, and records the bounds asked.
using Answer = SMTSolverResult::Status (*)(unsigned call, unsigned bound);

// Tests minimisation without an external process: run() recovers the bound from the printed
// benchmark, asks the rule for a status and logs the bound, so that a test can compare the
// sequence of bounds tried. The rule is a plain function pointer, so the lambdas passed in cannot
// capture. Output reading and the check for the executable are tested on YicesSolver itself.
class ScriptedSolver : public SMTSolver {
public:
  explicit ScriptedSolver(Answer answer) : _answer(answer)
  {
  }
  void run(SMTBenchmark& problem, SMTSolverResult& res, unsigned timeout) override
  {
    EXPECT_EQ(2u, timeout);
    std::ostringstream text;
    problem.output(text);
    std::string s = text.str();
    // The last match is the bound formula added most recently. Skipping the 8 characters of the
    // pattern leaves the number, and stoul stops at the decimal point: "(< cost 6.0)" gives 6.
    size_t at = s.rfind("(< cost ");
    unsigned bound = static_cast<unsigned>(std::stoul(s.substr(at + 8)));
    res.assignment.reset();
    // The size is taken before the push below, so calls are numbered from 0.
    res.status = _answer(static_cast<unsigned>(bounds.size()), bound);
    bounds.push_back(bound);
  }
  std::vector<unsigned> bounds;

private:
  Answer _answer;
};

// Here least is the smallest bound answered SAT, not the smallest cost, since the formula asks for
// a cost strictly below the bound.
SMTSolverResult::Status satFrom(unsigned least, unsigned bound)
{
  return bound >= least ? SMTSolverResult::SAT : SMTSolverResult::UNSAT;
}

// For "least 5" the bound doubles through 1, 2, 4 to 8, the first SAT; bisection then tries 6, 5
// and 4, and a last call repeats 5. Call 4 is thus the first bisection step, where UNKNOWN costs
// only exactness, and call 7 is the final one, where anything but SAT means FAIL even though 5 was
// satisfiable before.
TEST(SMTSolver, Minimize)
{
  struct Case {
    const char* name;
    Answer answer;
    std::vector<unsigned> bounds; // empty: not compared
    SMTSolver::MinimizationResult result;
  } cases[] = {
      {"least 5", [](unsigned, unsigned b) { return satFrom(5, b); }, {1, 2, 4, 8, 6, 5, 4, 5}, SMTSolver::EXACT},
      {"least 1", [](unsigned, unsigned b) { return satFrom(1, b); }, {1, 1}, SMTSolver::EXACT},
      {"unknown in bisection",
       [](unsigned call, unsigned b) { return call == 4 ? SMTSolverResult::UNKNOWN : satFrom(5, b); },
       {},
       SMTSolver::APPROXIMATE},
      {"final unknown",
       [](unsigned call, unsigned b) { return call == 7 ? SMTSolverResult::UNKNOWN : satFrom(5, b); },
       {1, 2, 4, 8, 6, 5, 4, 5},
       SMTSolver::FAIL},
      {"final unsat",
       [](unsigned call, unsigned b) { return call == 7 ? SMTSolverResult::UNSAT : satFrom(5, b); },
       {1, 2, 4, 8, 6, 5, 4, 5},
       SMTSolver::FAIL},
  };
  for (const Case& c : cases) {
    // Each case needs a new solver, because the call number is the length of its log.
    ScriptedSolver solver(c.answer);
    SMTBenchmark b;
    b.addFormula(SMTFormula::name("x"));
    std::ostringstream before;
    b.output(before);
    SMTSolverResult res;
    EXPECT_EQ(c.result, solver.minimize(b, SMTFormula::name("cost"), res)) << c.name;
    if (!c.bounds.empty()) {
      EXPECT_EQ(c.bounds, solver.bounds) << c.name;
    }
    std::ostringstream after;
    b.output(after);
    EXPECT_EQ(before.str(), after.str()) << c.name << ": the bound formulas are popped";
  }
}

// UNKNOWN keeps the bound doubling just as UNSAT does. Starting from 1, the 32nd call asks
// 2147483648, and doubling that no longer fits in 32 bits, so the search gives up.
TEST(SMTSolver, AllUnknownOverflows)
{
  ScriptedSolver solver([](unsigned, unsigned) { return SMTSolverResult::UNKNOWN; });
  SMTBenchmark b;
  SMTSolverResult res;
  testing::internal::CaptureStderr();
  EXPECT_EQ(SMTSolver::FAIL, solver.minimize(b, SMTFormula::name("cost"), res));
  std::string err = testing::internal::GetCapturedStderr();
  ASSERT_EQ(32u, solver.bounds.size());
  EXPECT_EQ(2147483648u, solver.bounds.back());
  EXPECT_NE(std::string::npos, err.find("SMT solver gave \"unknown\" for cost value 1(possibly due to time limit)\n"));
  EXPECT_NE(std::string::npos, err.find("cost overflow durint SMT minimization\n"));
}

// The first line settles the status, so a later "sat" does not override "unsat", yet assignments
// after it are still read. A repeated name keeps its last value, a lone name becomes its own
// value, and a line without its closing parenthesis is ignored.
TEST(YicesSolver, ReadOutput)
{
  struct Case {
    std::vector<const char*> lines;
    SMTSolverResult::Status status;
    std::vector<std::pair<const char*, const char*>> model;
  } cases[] = {
      {{"unsat", "sat", "(= a true)"}, SMTSolverResult::UNSAT, {{"a", "true"}}},
      {{"sat", "(= cost 3.0)", "", "(= cost 4.0)"}, SMTSolverResult::SAT, {{"cost", "4.0"}}},
      {{"sat", "(= lonely)"}, SMTSolverResult::SAT, {{"lonely", "lonely"}}},
      {{"sat", "(= a true"}, SMTSolverResult::SAT, {}},
      {{"garbage"}, SMTSolverResult::UNKNOWN, {}},
      {{}, SMTSolverResult::UNKNOWN, {}},
  };
  for (const Case& c : cases) {
    Lib::Stack<vstring> lines;
    for (const char* l : c.lines) {
      lines.push(l);
    }
    SMTSolverResult res;
    // This entry must be gone afterwards, even when there are no lines to read; the size check
    // below would count it.
    res.assignment.insert("stale", "1");
    YicesSolver::readOutput(lines, res);
    EXPECT_EQ(c.status, res.status);
    EXPECT_EQ(static_cast<int>(c.model.size()), res.assignment.size());
    for (auto [name, value] : c.model) {
      vstring got;
      EXPECT_TRUE(res.assignment.find(name, got)) << name;
      EXPECT_EQ(value, got) << name;
    }
  }
}

TEST(YicesSolver, MissingExecutableIsAUserError)
{
  std::string dir = TestSupport::makeScratchFolder("zelmarn-noyices-");
  ASSERT_FALSE(dir.empty());
  // The new scratch folder holds no yices file, so run() has to throw before it can start
  // anything.
  YicesSolver solver(dir.c_str());
  SMTBenchmark b;
  SMTSolverResult res;
  try {
    solver.run(b, res, 2);
    ADD_FAILURE() << "no error";
  } catch (const Lib::UserErrorException& e) {
    EXPECT_EQ("Executable " + dir + "/yices does not exist", std::string(e.msg().c_str()));
  }
  std::filesystem::remove_all(dir);
}

} // namespace
