/*
 * Tests the behaviour that solver classes inherit when they do not override it: solving under
 * assumptions, minimising failed assumptions, randomising polarities and recording a primitive
 * refutation. No real search takes place. A scripted solver answers from a fixed set of
 * contradictory cores and logs each request, so the tests compare the exact sequence of additions,
 * solves and retractions along with the results. A second stub leaves clause recording and the
 * refutation to its base class, which is then examined through the premise list.
 */
#include "SAT/SATSolver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Runtime/Random.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"

using namespace SAT;

namespace {

// literals as signed numbers: 3 is x3, -3 is ~x3
SATLiteral lit(int l) { return SATLiteral(l < 0 ? -l : l, l > 0); }
// Undoes lit for any nonzero number. Zero has no sign to carry the polarity, so the tests number
// variables from 1.
int num(SATLiteral l) { return l.isPositive() ? static_cast<int>(l.var()) : -static_cast<int>(l.var()); }

// The last number ends up on top of the stack, which matters because solveUnderAssumptions takes
// assumptions from the top.
Lib::Stack<SATLiteral> stackOf(std::vector<int> lits)
{
  Lib::Stack<SATLiteral> st;
  for (int l : lits) {
    st.push(lit(l));
  }
  return st;
}

std::vector<int> numbers(const Lib::Stack<SATLiteral>& st)
{
  std::vector<int> out;
  for (size_t i = 0; i < st.size(); i++) {
    out.push_back(num(st[i]));
  }
  return out;
}

// A solver that inherits every default and answers from the assumptions in
// force, logging what the defaults ask of it: "+3" adds x3, "?" solves,
// "-" retracts, "p1:0" suggests polarity 0 for x1.
class ScriptedSolver : public SATSolverWithAssumptions {
public:
  explicit ScriptedSolver(std::function<Status(const std::vector<int>&)> answer) : _answer(std::move(answer)) {}

  void addClause(SATClause*) override {}
  // The conflict limit is ignored, and the answer depends on nothing but the assumptions in force.
  // The request is logged before the answer is computed.
  Status solve(unsigned) override
  {
    log.push_back("?");
    return _answer(_assumed);
  }
  VarAssignment getAssignment(unsigned) override { return DONT_CARE; }
  bool isZeroImplied(unsigned) override { return false; }
  void collectZeroImplied(Lib::Stack<SATLiteral>&) override {}
  SATClause* getZeroImpliedCertificate(unsigned) override { return nullptr; }
  unsigned newVar() override { return 0; }
  void suggestPolarity(unsigned var, unsigned polarity) override
  {
    log.push_back("p" + std::to_string(var) + ":" + std::to_string(polarity));
  }
  SATClause* getRefutation() override { return nullptr; }
  void recordSource(unsigned, Kernel::Literal*) override {}

  // The sign of the literal follows the plus, so assuming ~x2 is logged as "+-2".
  void addAssumption(SATLiteral l) override
  {
    log.push_back("+" + std::to_string(num(l)));
    _assumed.push_back(num(l));
  }
  void retractAllAssumptions() override
  {
    log.push_back("-");
    _assumed.clear();
  }
  bool hasAssumptions() const override { return !_assumed.empty(); }

  // Fills the inherited buffer directly, so minimisation can be tested without a solve before it,
  // and stale contents can be planted.
  void setBuffer(std::vector<int> lits) { failedAssumptionBuffer = stackOf(std::move(lits)); }

  std::vector<std::string> log;

private:
  std::function<Status(const std::vector<int>&)> _answer;
  std::vector<int> _assumed;
};

bool has(const std::vector<int>& in, int l) { return std::find(in.begin(), in.end(), l) != in.end(); }

// UNSATISFIABLE exactly when every literal of one of the cores is assumed;
// an empty core makes the clauses alone contradictory.
std::function<SATSolver::Status(const std::vector<int>&)> refutedBy(std::vector<std::vector<int>> cores,
                                                                     SATSolver::Status otherwise = SATSolver::SATISFIABLE)
{
  // Captures by value because the returned function outlives the parameters. For an empty core
  // all_of is true, so that core refutes whatever is assumed.
  return [=](const std::vector<int>& assumed) {
    for (const std::vector<int>& core : cores) {
      if (std::all_of(core.begin(), core.end(), [&](int l) { return has(assumed, l); })) {
        return SATSolver::UNSATISFIABLE;
      }
    }
    return otherwise;
  };
}

// In the second case the plain solve succeeds, x3 is added and solved, then x2 is added and the
// core {3, 2} is complete. The failed assumptions are those added so far, in the order of adding,
// and x1 at the bottom is not reached.
TEST(SATSolverDefaults, SolveUnderAssumptionsAddsFromTheTopDown)
{
  using S = SATSolver;
  struct Case {
    const char* name;
    std::vector<std::vector<int>> cores;
    std::vector<int> assumptions; // bottom first
    S::Status answer;
    std::vector<std::string> log;
    std::vector<int> failed;
  } cases[] = {
      {"no assumptions: one plain solve", {}, {}, S::SATISFIABLE, {"?", "-"}, {}},
      {"a3 and a2 contradictory: a1 never added",
       {{3, 2}},
       {1, 2, 3},
       S::UNSATISFIABLE,
       {"?", "+3", "?", "+2", "?", "-"},
       {3, 2}},
      {"all satisfiable: one solve per assumption", {}, {1, -2, 3}, S::SATISFIABLE,
       {"?", "+3", "?", "+-2", "?", "+1", "?", "-"}, {1, -2, 3}},
      {"clauses alone contradictory: no assumption, nothing retracted", {{}}, {1, 2}, S::UNSATISFIABLE, {"?"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSolver s(refutedBy(c.cores));
    s.setBuffer({7, 8}); // left over from an earlier call
    EXPECT_EQ(c.answer, s.solveUnderAssumptions(stackOf(c.assumptions), UINT_MAX, true));
    EXPECT_EQ(c.log, s.log);
    // Compared after UNSATISFIABLE alone; the failed column of the satisfiable rows is not read.
    if (c.answer == S::UNSATISFIABLE) {
      EXPECT_EQ(c.failed, numbers(s.failedAssumptions()));
    }
    EXPECT_FALSE(s.hasAssumptions());
  }
}

// Each round assumes the whole buffer except one element and drops that element if the answer is
// still UNSATISFIABLE. In the first case dropping 1 succeeds, and the log shows that 3 is tested
// before 2 next, because the last element takes the place of the removed one. Dropping 3 also
// succeeds, and the final solve without 2 is satisfiable, so 2 stays.
TEST(SATSolverDefaults, MinimisationDropsOneAssumptionAtATime)
{
  using S = SATSolver;
  struct Case {
    const char* name;
    std::vector<std::vector<int>> cores;
    S::Status otherwise;
    std::vector<int> buffer;
    std::vector<int> minimised;
    std::vector<std::string> log;
  } cases[] = {
      // x 1, y 2, z 3: y alone is refuted
      {"x, y, z with y alone refuted",
       {{2}},
       S::SATISFIABLE,
       {1, 2, 3},
       {2},
       {"+2", "+3", "?", "-", "+2", "?", "-", "?", "-"}},
      {"an empty buffer: no solve", {{2}}, S::SATISFIABLE, {}, {}, {}},
      {"clauses alone refuted: even one assumption goes", {{}}, S::SATISFIABLE, {5}, {}, {"?", "-"}},
      {"UNKNOWN keeps the assumption tested", {}, S::UNKNOWN, {1, 2}, {1, 2}, {"+2", "?", "-", "+1", "?", "-"}},
      {"two cores: the one of the later elements stays",
       {{1, 2}, {3}},
       S::SATISFIABLE,
       {1, 2, 3},
       {3},
       {"+2", "+3", "?", "-", "+2", "?", "-", "+3", "?", "-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedSolver s(refutedBy(c.cores, c.otherwise));
    s.setBuffer(c.buffer);
    EXPECT_EQ(c.minimised, numbers(s.explicitlyMinimizedFailedAssumptions(UINT_MAX, false)));
    EXPECT_EQ(c.log, s.log);
  }
}

TEST(SATSolverDefaults, RandomisedMinimisationShufflesWithTheSystemGenerator)
{
  // the cores {1, 4} and {2, 3}: which one is found depends on the order
  std::vector<int> buffer = {1, 2, 3, 4, 5, 6};
  for (int seed = 1; seed <= 20; seed++) {
    // The generator is seeded twice with the same value, once for the reference shuffle and once
    // for the solver. Both must draw the same numbers in the same order for the buffers to match.
    std::srand(seed);
    std::vector<int> expected = buffer;
    // Runs from the last index down to 1 and swaps with a place at or below the current one. Six
    // elements take five draws, and another loop direction would give a different permutation from
    // the same seed.
    for (size_t i = expected.size() - 1; i >= 1; i--) {
      std::swap(expected[i], expected[static_cast<size_t>(std::rand()) % (i + 1)]);
    }
    std::srand(seed);
    ScriptedSolver s(refutedBy({{1, 4}, {2, 3}}));
    s.setBuffer(buffer);
    std::vector<int> got = numbers(s.explicitlyMinimizedFailedAssumptions(UINT_MAX, true));
    // the first test assumes all but the first element of the shuffled buffer
    ASSERT_LE(2u, s.log.size());
    EXPECT_EQ("+" + std::to_string(expected[1]), s.log[0]);
    // Sorting removes the effect of the shuffle. Both cores are minimal and the other buffer
    // elements belong to neither, so the result has to be exactly one of the two.
    std::sort(got.begin(), got.end());
    EXPECT_TRUE(got == std::vector<int>({1, 4}) || got == std::vector<int>({2, 3}));
  }
}

TEST(SATSolverDefaults, RandomPolaritiesOneBitPerVariableInOrder)
{
  // The expected log is built by drawing one bit per variable from the same seed. An extra draw,
  // or variables visited in another order, would change the suggestions.
  Lib::Random::setSeed(7);
  std::vector<std::string> expected;
  for (unsigned v = 1; v <= 3; v++) {
    expected.push_back("p" + std::to_string(v) + ":" + (Lib::Random::getBit() ? "1" : "0"));
  }
  Lib::Random::setSeed(7);
  ScriptedSolver s(refutedBy({}));
  s.randomizeForNextAssignment(3);
  EXPECT_EQ(expected, s.log);
  s.log.clear();
  s.randomizeForNextAssignment(0);
  EXPECT_TRUE(s.log.empty());
}

// Gives the remaining pure interface trivial bodies and leaves addClause and getRefutation
// inherited, so the test exercises the base class's own recording.
class Recording : public PrimitiveProofRecordingSATSolver {
public:
  Status solve(unsigned) override { return UNSATISFIABLE; }
  VarAssignment getAssignment(unsigned) override { return DONT_CARE; }
  bool isZeroImplied(unsigned) override { return false; }
  void collectZeroImplied(Lib::Stack<SATLiteral>&) override {}
  SATClause* getZeroImpliedCertificate(unsigned) override { return nullptr; }
  unsigned newVar() override { return 0; }
  void suggestPolarity(unsigned, unsigned) override {}
  void recordSource(unsigned, Kernel::Literal*) override {}
  void addAssumption(SATLiteral) override {}
  void retractAllAssumptions() override {}
  bool hasAssumptions() const override { return false; }
};

// The record's type is checked first because the cast to PropInference holds for propositional
// records alone. The result keeps the order of the list.
std::vector<SATClause*> premisesOf(SATClause* refutation)
{
  EXPECT_EQ(SATInference::PROPOSITIONAL, refutation->inference()->getType());
  std::vector<SATClause*> out;
  for (auto* l = static_cast<PropInference*>(refutation->inference())->premises(); l; l = l->tail()) {
    out.push_back(l->head());
  }
  return out;
}

TEST(PrimitiveProofRecordingSATSolver, RefutationClaimsEveryClauseNewestFirst)
{
  Recording s;
  // Asked for before any clause is added, the refutation is an empty clause with no premises. The
  // same object is handed out later, so the test can keep using this pointer.
  SATClause* ref = s.getRefutation();
  EXPECT_EQ(0u, ref->length());
  EXPECT_TRUE(premisesOf(ref).empty());

  SATClause* c1 = SATClause::fromStack(stackOf({1}));
  SATClause* c2 = SATClause::fromStack(stackOf({-1, 2}));
  s.addClause(c1);
  s.addClause(c2);
  // This second request comes before the premises are read again. The list now starts with c2, the
  // clause added last.
  EXPECT_EQ(ref, s.getRefutation());
  EXPECT_EQ(std::vector<SATClause*>({c2, c1}), premisesOf(ref));
  // Compares pointers: the refutation's record holds the very list the solver returns, not a copy
  // of it.
  EXPECT_EQ(s.getRefutationPremiseList(), static_cast<PropInference*>(ref->inference())->premises());
}

} // namespace
