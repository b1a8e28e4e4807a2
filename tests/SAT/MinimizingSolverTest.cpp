// The partial models of the minimizing solver over the MiniSat adapters.
#include "SAT/MinimizingSolver.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <random>
#include <vector>

#include "SAT/BufferedSolver.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/TWLSolver.hpp"
#include "Support/DecoratorStreams.hpp"
#include "Support/RandomCnf.hpp"
#include "Support/SATClauseText.hpp"

using namespace SAT;
using TestSupport::ClauseKeeper;
using TestSupport::Cnf;
using TestSupport::reads;

namespace {

using S = SATSolver;
constexpr unsigned NO_LIMIT = UINT_MAX;

template <class A>
class MinimizingSolverOver : public ::testing::Test {};
TYPED_TEST_SUITE(MinimizingSolverOver, TestSupport::InnerSolverTypes, TestSupport::InnerSolverNames);

// Each clause given to addClause has a literal that the partial model makes
// true (DONT_CARE makes nothing true).
void expectCovered(MinimizingSolver& m, const Cnf& recorded, const char* when)
{
  for (const std::vector<int>& cl : recorded) {
    bool covered = false;
    for (int l : cl) {
      covered = covered || reads(m, l);
    }
    EXPECT_TRUE(covered) << when << ": a recorded clause has no true literal";
  }
}

// Odd seeds put the buffered solver in between, as AVATAR may.
TYPED_TEST(MinimizingSolverOver, PartialModelsCoverEveryRecordedClauseOfAStream)
{
  unsigned dontCares = 0;
  for (unsigned seed = 1; seed <= 40; seed++) {
    std::mt19937 rng(seed);
    ClauseKeeper keep;
    SATSolver* inner = TestSupport::newIncrementalSolver<TypeParam>();
    MinimizingSolver m(seed % 2 ? new BufferedSolver(inner) : inner);
    Cnf recorded;
    int vars = 0;
    for (int round = 0; round < 12; round++) {
      // new variables come both ways
      if (round % 2) {
        m.ensureVarCount(static_cast<unsigned>(vars + 4));
        vars += 4;
      } else {
        for (int i = 0; i < 4; i++) {
          vars = static_cast<int>(m.newVar());
        }
      }
      for (const std::vector<int>& cl : TestSupport::randomKSat(rng, vars, 0.8)) {
        if (rng() % 4 == 0) {
          m.addClauseIgnoredInPartialModel(keep(cl));
        } else {
          m.addClause(keep(cl));
          recorded.push_back(cl);
        }
      }
      if (rng() % 3 == 0) {
        // propagation only: mostly no answer, and no model to read then
        if (m.solve(0) != S::SATISFIABLE) {
          for (int v = 1; v <= vars; v++) {
            EXPECT_EQ(S::DONT_CARE, m.getAssignment(static_cast<unsigned>(v)));
          }
        }
      }
      S::Status st = m.solve(NO_LIMIT);
      if (st == S::UNSATISFIABLE) {
        break;
      }
      ASSERT_EQ(S::SATISFIABLE, st);
      expectCovered(m, recorded, "after a solve");
      for (int v = 1; v <= vars; v++) {
        dontCares += m.getAssignment(static_cast<unsigned>(v)) == S::DONT_CARE;
      }
      // a different model of the same clauses is covered anew
      m.randomizeForNextAssignment(static_cast<unsigned>(vars));
      ASSERT_EQ(S::SATISFIABLE, m.solve(NO_LIMIT));
      expectCovered(m, recorded, "after a randomized solve");
    }
  }
  EXPECT_GT(dontCares, 0u);
}

// A clause that the model of the moment falsifies, read before the next
// model (after an answer without one, or before solving again): it must
// still be covered once a model is there.
TYPED_TEST(MinimizingSolverOver, AClauseTheModelFalsifiesIsCoveredByALaterModel)
{
  struct Case {
    const char* name;
    bool solveWithoutModel;
  } cases[] = {{"an answer without a model in between", true}, {"read before solving again", false}};
  for (const Case& c : cases) {
    ClauseKeeper keep;
    MinimizingSolver m(TestSupport::newIncrementalSolver<TypeParam>());
    m.ensureVarCount(2);
    for (unsigned v = 1; v <= 2; v++) {
      m.suggestPolarity(v, 0);
    }
    m.addClause(keep({-1, -2}));
    ASSERT_EQ(S::SATISFIABLE, m.solve(NO_LIMIT)) << c.name;
    expectCovered(m, {{-1, -2}}, c.name);
    m.addClause(keep({1, 2}));
    if (c.solveWithoutModel) {
      ASSERT_EQ(S::UNKNOWN, m.solve(0)) << c.name;
      EXPECT_EQ(S::DONT_CARE, m.getAssignment(1)) << c.name;
      EXPECT_EQ(S::DONT_CARE, m.getAssignment(2)) << c.name;
    } else {
      m.getAssignment(1);
    }
    ASSERT_EQ(S::SATISFIABLE, m.solve(NO_LIMIT)) << c.name;
    expectCovered(m, {{-1, -2}, {1, 2}}, c.name);
  }
}

// Over the plain adapter and the own solver, whose models are all true
// under the suggested polarities (the simplifying adapter's elimination
// would leave the pure variables open).
TEST(MinimizingSolver, TheGreedyCoverOfThreeClauses)
{
  for (bool own : {false, true}) {
    ClauseKeeper keep;
    MinimizingSolver m(own ? TestSupport::newSolver<TWLSolver>() : TestSupport::newSolver<MinisatInterfacing>());
    m.ensureVarCount(4);
    for (unsigned v = 1; v <= 4; v++) {
      m.suggestPolarity(v, 1);
    }
    m.addClause(keep({1, 2}));
    m.addClause(keep({1, 3}));
    m.addClause(keep({2, 4}));
    ASSERT_EQ(S::SATISFIABLE, m.solve(NO_LIMIT));
    for (unsigned v = 1; v <= 4; v++) {
      ASSERT_FALSE(m.isZeroImplied(v)) << own;
    }
    EXPECT_EQ(S::TRUE, m.getAssignment(1)) << own;
    EXPECT_EQ(S::TRUE, m.getAssignment(2)) << own;
    EXPECT_EQ(S::DONT_CARE, m.getAssignment(3)) << own;
    EXPECT_EQ(S::DONT_CARE, m.getAssignment(4)) << own;
  }
}

TYPED_TEST(MinimizingSolverOver, WhatThePartialModelLeavesOut)
{
  struct Case {
    const char* name;
    Cnf recorded;
    Cnf ignored;
    std::vector<S::VarAssignment> expected; // x1, x2, ...
  } cases[] = {
      {"ignored clauses choose nothing", {}, {{1, 2}}, {S::DONT_CARE, S::DONT_CARE}},
      {"a zero-implied variable reads its value", {}, {{-1}, {1, 2}}, {S::FALSE, S::TRUE}},
      {"the empty clause is only the inner solver's", Cnf{std::vector<int>{}}, {}, {}},
  };
  for (const Case& c : cases) {
    ClauseKeeper keep;
    MinimizingSolver m(TestSupport::newIncrementalSolver<TypeParam>());
    m.ensureVarCount(static_cast<unsigned>(c.expected.size()));
    for (const std::vector<int>& cl : c.recorded) {
      m.addClause(keep(cl));
    }
    for (const std::vector<int>& cl : c.ignored) {
      m.addClauseIgnoredInPartialModel(keep(cl));
    }
    S::Status st = m.solve(NO_LIMIT);
    EXPECT_EQ(c.expected.empty() ? S::UNSATISFIABLE : S::SATISFIABLE, st) << c.name;
    for (size_t v = 1; v <= c.expected.size(); v++) {
      EXPECT_EQ(c.expected[v - 1], m.getAssignment(static_cast<unsigned>(v))) << c.name << " x" << v;
    }
  }
}

} // namespace
