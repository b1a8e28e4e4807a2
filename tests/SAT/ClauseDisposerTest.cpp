/*
 * Checks the policies that decide when learnt clauses are thrown away and which of them go. Most
 * tests drive a disposer by hand, calling its event methods as a search would, and then read its
 * budget, its activity increment or the solver's learnt stack. The last test runs real searches
 * and attaches a disposer to the finished state, comparing later answers with an independent
 * solver.
 */
#include "SAT/ClauseDisposer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <vector>

#include "SAT/SATClause.hpp"
#include "SAT/TWLSolver.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/RandomCnf.hpp"
#include "Support/SATClauseText.hpp"
#include "Support/SATSolverOracle.hpp"

using namespace SAT;
using TestSupport::Cnf;
using TestSupport::satClause;

namespace {

using S = SATSolver;

// Members are built in declaration order, so the options exist before the solver that is
// constructed from them. The destructor body runs before the members are torn down, so the input
// clauses are destroyed while the solver is still alive.
struct SolverState {
  explicit SolverState(unsigned vars) : solver(opts, false) { solver.ensureVarCount(vars); }
  ~SolverState() { TestSupport::destroyAll(input); }

  Shell::Options opts;
  TWLSolver solver;
  std::vector<SATClause*> input;
};

// Reports one clause object count times and then destroys it, so a disposer used with this helper
// must not keep the pointer.
template <class D>
void feedInput(D& d, unsigned count, unsigned length)
{
  TestSupport::Lits lits;
  for (unsigned i = 1; i <= length; i++) {
    lits.push_back(static_cast<int>(i));
  }
  SATClause* c = satClause(lits);
  for (unsigned i = 0; i < count; i++) {
    d.onNewInputClause(c);
  }
  c->destroy();
}

} // namespace

// The budget is a quarter of the counted input clauses, rounded down: 40 give 10 and 3 give 0. The
// growing policy leaves binary clauses out of the count, so 40 of them give 0.
TEST(ClauseDisposer, BudgetFromInputClauses)
{
  SolverState st(3);
  struct Case {
    const char* name;
    bool growing;
    unsigned count, length;
    uint64_t budget;
  } cases[] = {
      {"minisat policy, 40 clauses", false, 40, 3, 10},
      {"minisat policy, 40 binary clauses", false, 40, 2, 10},
      {"minisat policy, 3 clauses", false, 3, 3, 0},
      {"growing policy, 40 binary clauses", true, 40, 2, 0},
      {"growing policy, 40 clauses of 3", true, 40, 3, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MinisatClauseDisposer m(st.solver, 1.05);
    GrowingClauseDisposer g(st.solver, 1.05);
    // The cast gives both branches of the conditional the common base type.
    BudgetedClauseDisposer& d = c.growing ? static_cast<BudgetedClauseDisposer&>(g) : m;
    feedInput(d, c.count, c.length);
    EXPECT_EQ(c.budget, d.getClauseBudget());
  }
}

TEST(ClauseDisposer, BudgetGrowsWithConflictsAtGrowingIntervals)
{
  SolverState st(3);
  MinisatClauseDisposer d(st.solver, 1.05);
  std::vector<uint64_t> intervals{d.getGrowthInterval()};
  std::vector<uint64_t> budgets;
  for (int i = 0; i < 4; i++) {
    // Runs exactly one interval of conflicts, so each pass ends on a growth step. Intervals grow
    // by half and are cut to whole numbers: 225 gives 337, and 337 gives 505.
    for (uint64_t k = 0; k < intervals.back(); k++) {
      d.onConflict();
    }
    intervals.push_back(d.getGrowthInterval());
    budgets.push_back(d.getClauseBudget());
  }
  EXPECT_EQ(std::vector<uint64_t>({100, 150, 225, 337, 505}), intervals);
  EXPECT_EQ(std::vector<uint64_t>({1, 2, 3, 4}), budgets);

  struct Case {
    unsigned inputClauses;
    uint64_t after;
  } cases[] = {{36, 10}, {100, 27}};
  // One hundred conflicts complete the first interval. A budget of 36 / 4 = 9 rises by one to 10,
  // and 100 / 4 = 25 rises by two to 27, so the step depends on the budget.
  for (const Case& c : cases) {
    MinisatClauseDisposer e(st.solver, 1.05);
    feedInput(e, c.inputClauses, 3);
    for (int k = 0; k < 100; k++) {
      e.onConflict();
    }
    EXPECT_EQ(c.after, e.getClauseBudget()) << c.inputClauses / 4 << " before";
  }
}

// 100 learnt clauses at level 1: a cleanup at a safe spot when the excess
// over the level (99) passes the budget.
TEST(ClauseDisposer, MinisatPolicyCleansUpWhenLearntClausesPassTheBudget)
{
  // 392 input clauses give a budget of 98, which the excess of 99 passes, so the cleanup runs. 396
  // give 99, which is reached but not passed, and everything stays.
  struct Case {
    unsigned inputClauses;
    size_t learntAfter;
  } cases[] = {{392, 0}, {396, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inputClauses / 4);
    SolverState st(3);
    for (int i = 0; i < 100; i++) {
      st.solver.getLearntStack().push(satClause({1, 2, 3}));
    }
    MinisatClauseDisposer d(st.solver, 1.05);
    feedInput(d, c.inputClauses, 3);
    d.onSafeSpot();
    EXPECT_EQ(c.learntAfter, st.solver.getLearntStack().size());
  }
}

TEST(ClauseDisposer, BumpRescaleDividesAtTheThreshold)
{
  SolverState st(3);
  const double limit = DecayingClauseDisposer::RESCALE_LIMIT;
  // a factor that takes 1e-30 exactly to the threshold
  double factor = limit / 1e-30;
  // The division rounds, so the product may miss the threshold slightly. Each step moves the
  // factor to the neighbouring double on the side that corrects the miss, and the assertion below
  // stops the test if no exact hit was found.
  for (int k = 0; k < 16 && 1e-30 * factor != limit; k++) {
    factor = std::nextafter(factor, 1e-30 * factor < limit ? 2 * factor : 0.0);
  }
  ASSERT_EQ(limit, 1e-30 * factor);
  MinisatClauseDisposer d(st.solver, factor);
  SATClause* learnt = satClause({1, 2, 3});
  st.solver.getLearntStack().push(learnt);
  SATClause* input = satClause({1, 2});
  st.input.push_back(input);
  d.onClauseInConflict(learnt);
  d.onClauseInConflict(input);
  // Multiplies the increment from 1e-30 up to the threshold, which triggers the division: the
  // increment becomes 1.0 and the learnt clause's activity shrinks by the same factor. The input
  // clause is not on the learnt stack and keeps its value.
  d.onConflict();
  EXPECT_EQ(1.0, d.getActivityIncrement());
  EXPECT_EQ(1e-30 / limit, learnt->activity());
  EXPECT_EQ(1e-30, input->activity());
}

// A growing-policy cleanup with budget 0 in the middle of a model keeps the
// clauses that justify assignments and the short ones and drops all other
// learnt clauses; the search goes on soundly with what is left.
TEST(ClauseDisposer, CleanupKeepsPremisesAndShortClauses)
{
  std::mt19937 rng(5);
  unsigned checked = 0;
  for (int round = 0; round < 20; round++) {
    int vars = 60;
    Cnf cnf = TestSupport::randomKSat(rng, vars, 4.0);
    Shell::Options opts;
    TWLSolver solver(opts, false);
    solver.ensureVarCount(vars);
    std::vector<SATClause*> input = TestSupport::addCnf(solver, cnf);
    S::Status res = solver.solve(TestSupport::NO_CONFLICT_LIMIT);
    if (res == S::SATISFIABLE && solver.getLearntStack().size() > 10) {
      std::set<SATClause*> learntBefore(solver.getLearntStack().begin(), solver.getLearntStack().end());
      std::set<SATClause*> learntPremises;
      for (unsigned v = 1; v <= solver.varCount(); v++) {
        SATClause* p = solver.getAssignmentPremise(v);
        // A premise may also be an input clause, which is not the disposer's to drop, so only
        // learnt ones are collected.
        if (p && learntBefore.count(p)) {
          learntPremises.insert(p);
        }
      }
      std::set<SATClause*> toKeep;
      for (SATClause* c : learntBefore) {
        if (c->length() <= 2 || learntPremises.count(c)) {
          toKeep.insert(c);
        }
      }
      size_t removable = learntBefore.size() - toKeep.size();
      // This disposer has seen no input clauses, so its budget is 0 and the restart is enough to
      // set off a cleanup.
      GrowingClauseDisposer d(solver, 1.05);
      d.onRestart();
      std::set<SATClause*> left(solver.getLearntStack().begin(), solver.getLearntStack().end());
      // The sets compare addresses only, so no dropped clause is read here.
      EXPECT_EQ(toKeep, left);
      EXPECT_GT(removable, 0u);
      checked++;
      // the watches stay consistent: more clauses, another model
      Cnf more = TestSupport::randomKSat(rng, vars, 0.3);
      std::vector<SATClause*> added = TestSupport::addCnf(solver, more);
      cnf.insert(cnf.end(), more.begin(), more.end());
      bool expected = TestSupport::minisatSatisfiable(cnf, vars);
      EXPECT_EQ(expected ? S::SATISFIABLE : S::UNSATISFIABLE, solver.solve(TestSupport::NO_CONFLICT_LIMIT));
      if (expected) {
        EXPECT_TRUE(TestSupport::satisfies(cnf, [&](int v) { return solver.getAssignment(v) == S::TRUE; }));
      }
      input.insert(input.end(), added.begin(), added.end());
    }
    TestSupport::destroyAll(input);
  }
  // Rounds that are unsatisfiable or learn too little are skipped. This makes sure that enough
  // rounds reached the checks.
  EXPECT_GT(checked, 3u);
}
