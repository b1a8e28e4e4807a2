#include "SAT/TWLSolver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/DimacsProblems.hpp"
#include "Support/RandomCnf.hpp"
#include "Support/SATClauseText.hpp"
#include "Support/SATSolverOracle.hpp"
#include "Support/TermText.hpp"

using namespace SAT;
using TestSupport::Cnf;
using TestSupport::Lits;
using TestSupport::NO_CONFLICT_LIMIT;

namespace {

using S = SATSolver;

// Options from name/value pairs.
std::unique_ptr<Shell::Options> optionsWith(const std::vector<std::pair<std::string, std::string>>& settings)
{
  auto opts = std::make_unique<Shell::Options>();
  for (const auto& [name, value] : settings) {
    opts->set(name.c_str(), value.c_str(), true);
  }
  return opts;
}

// A solver over vars variables with the clauses added; owns them.
struct Fixture {
  explicit Fixture(const Cnf& cnf, unsigned vars, const std::vector<std::pair<std::string, std::string>>& settings = {},
                   bool recordProofs = false)
      : opts(optionsWith(settings)), solver(std::make_unique<TWLSolver>(*opts, recordProofs))
  {
    solver->ensureVarCount(vars);
    clauses = TestSupport::addCnf(*solver, cnf);
  }
  ~Fixture()
  {
    solver.reset();
    TestSupport::destroyAll(clauses);
  }
  SATClause* add(const Lits& lits)
  {
    clauses.push_back(TestSupport::satClause(lits));
    solver->addClause(clauses.back());
    return clauses.back();
  }
  int value(unsigned v)
  {
    S::VarAssignment a = solver->getAssignment(v);
    return a == S::TRUE ? 1 : a == S::FALSE ? -1 : 0;
  }
  bool modelSatisfies(const Cnf& cnf)
  {
    return TestSupport::satisfies(cnf, [&](int v) { return solver->getAssignment(v) == S::TRUE; });
  }

  std::unique_ptr<Shell::Options> opts;
  std::unique_ptr<TWLSolver> solver;
  std::vector<SATClause*> clauses;
};

Lits sortedLits(const SATClause* c)
{
  Lits l = TestSupport::litsOf(c);
  std::sort(l.begin(), l.end());
  return l;
}

Shell::Statistics& stats() { return *Lib::env.statistics; }

const std::vector<std::pair<std::string, std::string>> SCAN_ORDER = {{"sat_var_selector", "recently_learnt"}};

} // namespace

// ---------------------------------------------------------------- clause intake

TEST(TWLSolver, NewSolverIsSatisfiableAndCountsOneCall)
{
  Fixture f({}, 0);
  unsigned before = stats().twlsolverCallsForSatisfiability;
  EXPECT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
  EXPECT_EQ(before + 1, stats().twlsolverCallsForSatisfiability);
  EXPECT_EQ(S::UNKNOWN, f.solver->solve(0));
  // a variable the solver does not have is open, not read out of bounds
  EXPECT_EQ(S::DONT_CARE, f.solver->getAssignment(5));
  EXPECT_FALSE(f.solver->isZeroImplied(5));
}

TEST(TWLSolver, EmptyClauseRefutesAndLaterClausesAreIgnored)
{
  Fixture f({{1, 2}}, 2);
  SATClause* empty = f.add({});
  EXPECT_EQ(empty, f.solver->getRefutation());
  unsigned clausesBefore = stats().twlsolverClauses;
  f.add({1});
  EXPECT_EQ(clausesBefore, stats().twlsolverClauses);
  EXPECT_EQ(S::UNSATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
}

TEST(TWLSolver, ComplementaryUnitsRefuteDuringTheSecondAddition)
{
  Fixture f({{1}, {-1}}, 1);
  unsigned callsBefore = stats().twlsolverCallsForSatisfiability;
  // answered without a search: nothing counted
  EXPECT_EQ(S::UNSATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
  EXPECT_EQ(callsBefore, stats().twlsolverCallsForSatisfiability);
}

TEST(TWLSolver, PropagationOnlySolveNeverDecides)
{
  struct Case {
    const char* name;
    Cnf cnf;
    S::Status expected;
  } cases[] = {
      {"open", {{1, 2}, {-1, 3}}, S::UNKNOWN},
      {"units propagate to a conflict", {{1}, {-1, 2}, {-2, -1}}, S::UNSATISFIABLE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.cnf, 3);
    EXPECT_EQ(c.expected, f.solver->solve(0));
    EXPECT_EQ(1u, f.solver->decisionLevel());
  }
}

// x is decided first (its activity and suggested polarity), then a, b, c
// follow and (~b | ~c) conflicts. Every implied literal of the level is
// resolved away: the learnt clause is (~x), not the first unique
// implication point (~a). Limit 1: no decision after that conflict.
TEST(TWLSolver, LearntClauseKeepsTheDecisionAndLimitOneGivesUpAtLevelOne)
{
  // x 1, a 2, b 3, c 4; 5 to 10 pad x's activity above a's
  Cnf cnf = {{-1, 2}, {-2, 3}, {-2, 4}, {-3, -4}, {1, 5, 6}, {1, 7, 8}, {1, 9, 10}};
  Fixture f(cnf, 10);
  f.solver->suggestPolarity(1, 1);
  unsigned learntBefore = stats().twlSatSolverLearntClauses;
  EXPECT_EQ(S::UNKNOWN, f.solver->solve(1));
  EXPECT_EQ(learntBefore + 1, stats().twlSatSolverLearntClauses);
  ASSERT_EQ(1u, f.solver->getLearntStack().size());
  EXPECT_EQ(Lits({-1}), TestSupport::litsOf(f.solver->getLearntStack().top()));
  EXPECT_EQ(1u, f.solver->decisionLevel());
  EXPECT_EQ(-1, f.value(1));
  EXPECT_TRUE(f.solver->isZeroImplied(1));
  EXPECT_EQ(0, f.value(2));
}

// y (1) decided true at level 2 forces z (3) by (z | ~y); w (2) decided at
// level 3 forces p (4) and (~w | ~y | ~p) conflicts. ~z is learnt but
// redundant: z rests on y, which the analysis met.
TEST(TWLSolver, MinimisationDropsLiteralsImpliedByOthersOfTheClause)
{
  Cnf cnf = {{3, -1}, {-2, -3, 4}, {-2, -1, -4}};
  struct Case {
    const char* minimization;
    Lits learnt;
  } cases[] = {{"on", {-2, -1}}, {"off", {-3, -2, -1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minimization);
    Fixture f(cnf, 4,
              {{"sat_var_selector", "recently_learnt"},
               {"sat_learnt_minimization", c.minimization},
               {"sat_learnt_subsumption_resolution", "off"}});
    f.solver->suggestPolarity(1, 1);
    f.solver->suggestPolarity(2, 1);
    f.solver->solve(1);
    ASSERT_FALSE(f.solver->getLearntStack().isEmpty());
    EXPECT_EQ(c.learnt, sortedLits(f.solver->getLearntStack()[0]));
  }
}

// a (1) false at level 2, b (2) false at level 3, x (3) true at level 4
// forces p (4); the learnt (~x | b | a) resolves with (~a | b) to (~x | b).
TEST(TWLSolver, SubsumptionResolutionWithBinaryClauses)
{
  Cnf cnf = {{-1, 2}, {-3, 1, 4}, {-3, 2, -4}};
  struct Case {
    const char* resolution;
    Lits learnt;
  } cases[] = {{"on", {-3, 2}}, {"off", {-3, 1, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resolution);
    Fixture f(cnf, 4, {{"sat_var_selector", "recently_learnt"}, {"sat_learnt_subsumption_resolution", c.resolution}});
    f.solver->suggestPolarity(1, 0);
    f.solver->suggestPolarity(2, 0);
    f.solver->suggestPolarity(3, 1);
    f.solver->solve(1);
    ASSERT_FALSE(f.solver->getLearntStack().isEmpty());
    EXPECT_EQ(c.learnt, sortedLits(f.solver->getLearntStack()[0]));
  }
}

// A never-assigned variable is decided true exactly when its positive
// literal has strictly fewer watches than its negative one.
TEST(TWLSolver, DecisionPolarityFollowsWatchCounts)
{
  struct Case {
    const char* name;
    Cnf cnf;
    int value;
  } cases[] = {
      {"two positive watches, none negative", {{1, 2}, {1, 3}}, -1},
      {"none positive, one negative", {{-1, 2}}, 1},
      {"one each", {{1, 2}, {-1, 3}}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.cnf, 3, SCAN_ORDER);
    ASSERT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
    EXPECT_EQ(c.value, f.value(1));
    EXPECT_TRUE(f.modelSatisfies(c.cnf));
  }
}

// In a model with 1, 2, 3 true at levels 2, 3, 4, 4 false at level 5 and 5
// forced false there by (4 | ~5), an added clause of false literals
// backtracks as far as its two highest levels say.
TEST(TWLSolver, AllFalseClauseAddedInAModel)
{
  Cnf model = {{1, 2, 3}, {1, 2, 3}, {4, -5}};
  auto modelSolver = [&](Fixture& f) {
    for (unsigned v = 1; v <= 3; v++) {
      f.solver->suggestPolarity(v, 1);
    }
    f.solver->suggestPolarity(4, 0);
    ASSERT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
    ASSERT_EQ(6u, f.solver->decisionLevel());
    ASSERT_EQ(5u, f.solver->getAssignmentLevel(5));
    ASSERT_EQ(-1, f.value(5));
  };
  {
    SCOPED_TRACE("levels 5 and 3: back to 3, the level-5 literal forced");
    Fixture f(model, 6, SCAN_ORDER);
    modelSolver(f);
    SATClause* c = f.add({-2, 4});
    EXPECT_EQ(3u, f.solver->decisionLevel());
    EXPECT_EQ(1, f.value(4));
    EXPECT_EQ(c, f.solver->getAssignmentPremise(4));
    EXPECT_EQ(1, f.value(2));
    EXPECT_EQ(0, f.value(3));
  }
  {
    SCOPED_TRACE("levels 5 and 5: back to 4, nothing forced");
    Fixture f(model, 6, SCAN_ORDER);
    modelSolver(f);
    f.add({4, 5});
    EXPECT_EQ(4u, f.solver->decisionLevel());
    EXPECT_EQ(0, f.value(4));
    EXPECT_EQ(0, f.value(5));
    EXPECT_EQ(1, f.value(3));
  }
  {
    SCOPED_TRACE("levels 1 and 1: unsatisfiable");
    Fixture f({{-1}, {-2}}, 2);
    ASSERT_EQ(S::UNKNOWN, f.solver->solve(0));
    f.add({1, 2});
    EXPECT_EQ(S::UNSATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
  }
}

// With countdown R the restart follows conflict R + 1. The growing
// disposer, whose budget is 0 here, drops every long learnt clause that is
// no premise at a restart, which shows whether one happened. A search whose
// budget is spent still analyses the conflicts that propagation finds
// before the next decision would be due, so it may count one more.
TEST(TWLSolver, RestartComesAfterCountdownPlusOneConflicts)
{
  Cnf php = TestSupport::pigeonhole(5);
  struct Case {
    unsigned countdown;
    unsigned limit;
  } cases[] = {{3, 3}, {3, 4}, {5, 4}, {1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("countdown " + std::to_string(c.countdown) + ", limit " + std::to_string(c.limit));
    Fixture f(php, TestSupport::largestVariable(php),
              {{"sat_restart_strategy", "fixed"},
               {"sat_restart_fixed_count", std::to_string(c.countdown)},
               {"sat_clause_disposer", "growing"}});
    unsigned before = stats().twlSatSolverLearntClauses;
    ASSERT_EQ(S::UNKNOWN, f.solver->solve(c.limit));
    unsigned learnt = stats().twlSatSolverLearntClauses - before;
    ASSERT_GE(learnt, c.limit);
    bool restarted = f.solver->getLearntStack().size() < learnt;
    EXPECT_EQ(learnt >= c.countdown + 1, restarted) << learnt << " conflicts";
  }
  // the case of the rule: the fourth conflict restarts, the third does not
  for (unsigned limit : {3u, 4u}) {
    Fixture f(php, TestSupport::largestVariable(php),
              {{"sat_restart_strategy", "fixed"}, {"sat_restart_fixed_count", "3"}, {"sat_clause_disposer", "growing"}});
    unsigned before = stats().twlSatSolverLearntClauses;
    f.solver->solve(limit);
    EXPECT_EQ(limit, stats().twlSatSolverLearntClauses - before);
    EXPECT_EQ(limit == 4, f.solver->getLearntStack().size() < limit);
  }
}

// A learnt clause with two literals of one level above the base level
// cannot come from a sound state; a watch pointing a clause that the index
// lost at a literal propagated later makes one. It is an internal error,
// not a refutation.
TEST(TWLSolver, EqualTopLevelsAboveBaseAreAnInternalError)
{
  // a 1 false at level 2 forces b 2 false by (a | ~b); d 3 true at level 3
  Fixture f({{1, -2}}, 3,
            {{"sat_var_selector", "recently_learnt"},
             {"sat_learnt_minimization", "off"},
             {"sat_learnt_subsumption_resolution", "off"}});
  SATClause* lost = TestSupport::satClause({1, 2});
  f.solver->getWatchedStackArray()[SATLiteral(3, 0).content()].push(Watch{SATLiteral(1, 1), lost});
  f.solver->suggestPolarity(1, 0);
  f.solver->suggestPolarity(3, 1);
  EXPECT_THROW(f.solver->solve(NO_CONFLICT_LIMIT), Lib::InvalidOperationException);
  f.solver.reset();
  lost->destroy();
}

// ---------------------------------------------------------------- agreement with MiniSat

namespace {

// The solver's verdict agrees with MiniSat's, a model satisfies every
// clause, and with proofs recorded the leaves below a refutation are
// contradictory on their own.
void expectAgreement(const Cnf& cnf, unsigned vars, const std::vector<std::pair<std::string, std::string>>& settings,
                     bool recordProofs)
{
  Fixture f(cnf, vars, settings, recordProofs);
  bool expected = TestSupport::minisatSatisfiable(cnf, vars);
  S::Status got = f.solver->solve(NO_CONFLICT_LIMIT);
  ASSERT_EQ(expected ? S::SATISFIABLE : S::UNSATISFIABLE, got);
  if (expected) {
    EXPECT_TRUE(f.modelSatisfies(cnf));
  } else if (recordProofs) {
    SATClause* ref = f.solver->getRefutation();
    ASSERT_NE(nullptr, ref);
    EXPECT_EQ(0u, ref->length());
    EXPECT_TRUE(TestSupport::leavesImply(ref, vars));
  }
}

std::vector<std::pair<Cnf, unsigned>> agreementSet(uint32_t seed, unsigned count, int minVars, int maxVars)
{
  std::mt19937 rng(seed);
  std::vector<std::pair<Cnf, unsigned>> set;
  std::uniform_int_distribution<int> vars(minVars, maxVars);
  for (unsigned i = 0; i < count; i++) {
    int n = vars(rng);
    set.emplace_back(TestSupport::randomKSat(rng, n, 4.26), n);
  }
  for (unsigned holes = 3; holes <= 5; holes++) {
    Cnf php = TestSupport::pigeonhole(holes);
    set.emplace_back(php, TestSupport::largestVariable(php));
  }
  Cnf planted = TestSupport::planted(80, 340, 3, seed);
  set.emplace_back(planted, 80);
  return set;
}

} // namespace

TEST(TWLSolver, VerdictsAgreeWithMinisatOnRandomThreeSatAndPigeonholes)
{
  for (auto& [cnf, vars] : agreementSet(29, 24, 50, 150)) {
    SCOPED_TRACE(std::to_string(vars) + " variables, " + std::to_string(cnf.size()) + " clauses");
    expectAgreement(cnf, vars, {}, false);
  }
  Cnf php6 = TestSupport::pigeonhole(6);
  expectAgreement(php6, TestSupport::largestVariable(php6), {}, false);
}

TEST(TWLSolver, RefutationLeavesAreContradictoryOnTheirOwn)
{
  for (auto& [cnf, vars] : agreementSet(7, 16, 40, 90)) {
    SCOPED_TRACE(std::to_string(vars) + " variables, " + std::to_string(cnf.size()) + " clauses");
    expectAgreement(cnf, vars, {}, true);
  }
}

// A seeded sample of strategy combinations: every selector (the niceness
// one with each way of computing niceness, over recorded literals some of
// which have no ground argument), every restart schedule, both disposers,
// minimisation and subsumption resolution on and off.
TEST(TWLSolver, StrategyCombinationsAgreeWithMinisat)
{
  const char* selectors[][2] = {{"active", "none"},    {"niceness", "average"}, {"niceness", "none"},
                                {"niceness", "sum"},   {"niceness", "top"},     {"recently_learnt", "none"}};
  const char* restarts[][3] = {{"fixed", "sat_restart_fixed_count", "20"},
                               {"geometric", "sat_restart_geometric_init", "32"},
                               {"luby", "sat_restart_luby_factor", "10"},
                               {"minisat", "sat_restart_minisat_init", "100"}};
  const char* disposers[] = {"minisat", "growing"};
  const char* onOff[] = {"on", "off"};
  // p(X0), q(f(X1)), r, s(a), t(g(X0, b)): average has nothing to divide by
  // in the first three
  const char* sourceTexts[] = {"p(X0)", "q(f(X1))", "r", "s(a)", "t(g(X0,b))"};

  std::mt19937 rng(2026);
  std::vector<std::vector<std::pair<std::string, std::string>>> sample;
  // every selector with every schedule once, the rest drawn
  for (auto& sel : selectors) {
    for (auto& rs : restarts) {
      sample.push_back({{"sat_var_selector", sel[0]},
                        {"niceness_option", sel[1]},
                        {"sat_restart_strategy", rs[0]},
                        {rs[1], rs[2]},
                        {"sat_clause_disposer", disposers[rng() % 2]},
                        {"sat_learnt_minimization", onOff[rng() % 2]},
                        {"sat_learnt_subsumption_resolution", onOff[rng() % 2]}});
    }
  }
  for (const auto& settings : sample) {
    std::string name;
    for (const auto& [k, v] : settings) {
      name += k + "=" + v + " ";
    }
    SCOPED_TRACE(name);
    std::mt19937 probRng(static_cast<uint32_t>(rng()));
    std::vector<std::pair<Cnf, unsigned>> probs;
    for (int i = 0; i < 3; i++) {
      int n = 30 + static_cast<int>(probRng() % 30);
      probs.emplace_back(TestSupport::randomKSat(probRng, n, 4.26), n);
    }
    Cnf php = TestSupport::pigeonhole(4);
    probs.emplace_back(php, TestSupport::largestVariable(php));
    for (auto& [cnf, vars] : probs) {
      Fixture f({}, vars, settings);
      for (unsigned v = 1; v <= vars; v++) {
        f.solver->recordSource(v, TestSupport::TermText::literal(sourceTexts[v % 5]));
      }
      for (const auto& c : cnf) {
        f.add(c);
      }
      bool expected = TestSupport::minisatSatisfiable(cnf, vars);
      ASSERT_EQ(expected ? S::SATISFIABLE : S::UNSATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
      if (expected) {
        EXPECT_TRUE(f.modelSatisfies(cnf));
      }
    }
  }
}

// Clauses added between searches, at whatever level the last model left:
// each answer agrees with MiniSat on the clauses so far.
TEST(TWLSolver, IncrementalClausesAgreeWithMinisat)
{
  std::mt19937 rng(11);
  for (int round = 0; round < 6; round++) {
    int vars = 40;
    Cnf all = TestSupport::randomKSat(rng, vars, 2.5);
    Fixture f(all, vars, {}, round % 2 == 0);
    for (int step = 0; step < 30; step++) {
      Cnf more = TestSupport::randomKSat(rng, vars, 0.1, 1 + static_cast<int>(rng() % 3));
      for (const auto& c : more) {
        all.push_back(c);
        f.add(c);
      }
      bool expected = TestSupport::minisatSatisfiable(all, vars);
      S::Status got = f.solver->solve(NO_CONFLICT_LIMIT);
      ASSERT_EQ(expected ? S::SATISFIABLE : S::UNSATISFIABLE, got) << "round " << round << " step " << step;
      if (!expected) {
        break;
      }
      EXPECT_TRUE(f.modelSatisfies(all));
    }
  }
}

TEST(TWLSolver, ShallowMinimisationIsNotOffered)
{
  Fixture f({}, 0);
  EXPECT_THROW(f.solver->doShallowMinimize(), Lib::NotImplementedException);
}
