#include "SAT/VariableSelector.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SAT/ActiveVariableSelector.hpp"
#include "SAT/ArrayActiveVariableSelector.hpp"
#include "SAT/RLCVariableSelector.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/TWLSolver.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/SATClauseText.hpp"
#include "Support/TermText.hpp"

using namespace SAT;
using Niceness = Shell::Options::Niceness;
using TestSupport::satClause;

namespace {

// A solver whose assignment the selector under test reads; units added
// here are assigned at once. Owns the clauses.
struct SolverState {
  explicit SolverState(unsigned vars) : solver(opts, false) { solver.ensureVarCount(vars); }
  ~SolverState()
  {
    for (SATClause* c : input) {
      c->destroy();
    }
  }
  void assign(int lit)
  {
    input.push_back(satClause({lit}));
    solver.addClause(input.back());
  }
  // a learnt clause, owned by the solver from here on
  void learn(const TestSupport::Lits& lits) { solver.getLearntStack().push(satClause(lits)); }

  Shell::Options opts;
  TWLSolver solver;
  std::vector<SATClause*> input;
};

unsigned nicenessOf(const char* literal, Niceness option)
{
  SolverState st(1);
  ActiveVariableSelector sel(st.solver, option, true, 1.05);
  sel.ensureVarCount(1);
  sel.recordSource(1, TestSupport::TermText::literal(literal));
  return sel.getNiceness(1);
}

} // namespace

TEST(ActiveVariableSelector, Niceness)
{
  struct Case {
    const char* literal;
    Niceness option;
    unsigned expected;
  } cases[] = {
      // the first list holds g(X), neither variable nor ground; X starts the second
      {"p(g(X0))", Niceness::TOP, 2},
      {"p(a)", Niceness::TOP, 1},
      // f(a): 1, ground; g(X): its list second, X adds 2; f's third, a adds 3
      {"p(f(a),g(X0))", Niceness::SUM, 6},
      {"p(f(a),g(X0))", Niceness::AVERAGE, 3},
      // nothing ground below: the sum, or 1 for an empty one (0 is "not computed")
      {"p(X0,X1)", Niceness::AVERAGE, 2},
      {"p(f(X0))", Niceness::AVERAGE, 2},
      {"p", Niceness::AVERAGE, 1},
      {"p(X0)", Niceness::NONE, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, nicenessOf(c.literal, c.option)) << c.literal << " option " << static_cast<unsigned>(c.option);
  }
}

TEST(ActiveVariableSelector, NicenessIsOneAndUnusedWithTheActiveSelector)
{
  SolverState st(2);
  ActiveVariableSelector sel(st.solver, Niceness::NONE, false, 1.05);
  sel.ensureVarCount(2);
  sel.recordSource(1, TestSupport::TermText::literal("p(f(a),g(X0))"));
  SATClause* c = satClause({1, -2});
  sel.onInputClauseAdded(c);
  c->destroy();
  EXPECT_EQ(1u, sel.getStoredNiceness(1));
  EXPECT_EQ(ActiveVariableSelector::INITIAL_INCREMENT, sel.getActivity(1));
  EXPECT_EQ(sel.getActivity(2), sel.getActivity(1));
}

TEST(ActiveVariableSelector, FirstRecordedSourceStays)
{
  SolverState st(1);
  ActiveVariableSelector sel(st.solver, Niceness::TOP, true, 1.05);
  sel.ensureVarCount(1);
  sel.recordSource(1, TestSupport::TermText::literal("p(g(X0))"));
  sel.recordSource(1, TestSupport::TermText::literal("p(a)"));
  EXPECT_EQ(2u, sel.getNiceness(1));
}

TEST(ActiveVariableSelector, BumpRescaleResetsTheIncrementToOne)
{
  SolverState st(3);
  ActiveVariableSelector sel(st.solver, Niceness::NONE, false, 1e10);
  sel.ensureVarCount(3);
  sel.onVariableInConflict(1);
  sel.onConflict();
  sel.onVariableInConflict(2);
  double a1 = sel.getActivity(1), a2 = sel.getActivity(2);
  // 1e-30 * 1e10^k passes 1e30 at k = 7
  for (int k = 2; k <= 6; k++) {
    sel.onConflict();
  }
  ASSERT_LT(sel.getActivityIncrement(), ActiveVariableSelector::RESCALE_LIMIT);
  sel.onConflict();
  EXPECT_EQ(1.0, sel.getActivityIncrement());
  EXPECT_EQ(a1 / ActiveVariableSelector::RESCALE_LIMIT, sel.getActivity(1));
  EXPECT_EQ(a2 / ActiveVariableSelector::RESCALE_LIMIT, sel.getActivity(2));
  EXPECT_EQ(0.0, sel.getActivity(3));
}

TEST(ActiveVariableSelector, MostActiveUnassignedVariableFirst)
{
  SolverState st(4);
  ActiveVariableSelector sel(st.solver, Niceness::NONE, false, 1.05);
  sel.ensureVarCount(4);
  for (unsigned v : {3u, 3u, 3u, 2u, 2u, 4u}) {
    sel.onVariableInConflict(v);
  }
  st.assign(-3);
  unsigned v = 0;
  ASSERT_TRUE(sel.selectVariable(v));
  EXPECT_EQ(2u, v);
  // back in the heap once unassigned
  sel.onVariableUnassigned(2);
  ASSERT_TRUE(sel.selectVariable(v));
  EXPECT_EQ(2u, v);
}

TEST(ArrayActiveVariableSelector, GreatestCounterFirstLowestOnTies)
{
  SolverState st(4);
  ArrayActiveVariableSelector sel(st.solver);
  sel.ensureVarCount(4);
  unsigned v = 0;
  ASSERT_TRUE(sel.selectVariable(v));
  EXPECT_EQ(1u, v);
  sel.onVariableInConflict(3);
  sel.onVariableInConflict(4);
  ASSERT_TRUE(sel.selectVariable(v));
  EXPECT_EQ(3u, v);
  sel.onVariableInConflict(4);
  sel.onVariableInConflict(4);
  sel.onRestart();
  EXPECT_EQ(0u, sel.getActivity(3));
  EXPECT_EQ(1u, sel.getActivity(4));
  st.assign(4);
  ASSERT_TRUE(sel.selectVariable(v));
  EXPECT_EQ(1u, v);
}

TEST(RLCVariableSelector, PrefersTheNewestLearntClauseNotYetTrue)
{
  struct Case {
    const char* name;
    std::vector<unsigned> bumps;
    unsigned expected;
  } cases[] = {
      {"tie: c", {}, 3},
      {"d's counter greater", {4}, 4},
      {"a's counter no matter: its clause is true", {1, 1, 1, 4}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // a 1, b 2, c 3, d 4; C1 = (c | d), then C2 = (a | b) with a true
    SolverState st(5);
    RLCVariableSelector sel(st.solver);
    sel.ensureVarCount(5);
    st.learn({3, 4});
    st.learn({1, 2});
    st.assign(1);
    for (unsigned v : c.bumps) {
      sel.onVariableInConflict(v);
    }
    unsigned v = 0;
    ASSERT_TRUE(sel.selectVariable(v));
    EXPECT_EQ(c.expected, v);
  }
}

// The newest learnt clause not true may have every literal false (a
// conflict not analysed yet): the search must go on with another variable,
// and stop only when none is unassigned.
TEST(RLCVariableSelector, FalseLearntClauseDoesNotEndTheSearch)
{
  SolverState st(3);
  RLCVariableSelector sel(st.solver);
  sel.ensureVarCount(3);
  st.learn({1, 2});
  st.assign(-1);
  st.assign(-2);
  unsigned v = 0;
  ASSERT_TRUE(sel.selectVariable(v));
  EXPECT_EQ(3u, v);
  st.assign(3);
  EXPECT_FALSE(sel.selectVariable(v));
}
