// The buffered solver against its inner solver used unbuffered.
#include "SAT/BufferedSolver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

#include "SAT/MinisatInterfacing.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/TWLSolver.hpp"
#include "Support/DecoratorStreams.hpp"
#include "Support/RandomCnf.hpp"

using namespace SAT;
using TestSupport::ClauseKeeper;
using TestSupport::Cnf;
using TestSupport::reads;

namespace {

using S = SATSolver;
constexpr unsigned NO_LIMIT = UINT_MAX;

template <class A>
class BufferedSolverOver : public ::testing::Test {};
TYPED_TEST_SUITE(BufferedSolverOver, TestSupport::InnerSolverTypes, TestSupport::InnerSolverNames);

void expectSatisfied(S& s, const Cnf& cnf)
{
  for (const std::vector<int>& cl : cnf) {
    bool sat = false;
    for (int l : cl) {
      sat = sat || reads(s, l);
    }
    EXPECT_TRUE(sat) << "a clause given to the buffered solver is not satisfied";
  }
}

// Streams that mostly touch new variables (which buffering can value) and
// sometimes old ones (which force flushes).
TYPED_TEST(BufferedSolverOver, AnswersAsTheUnbufferedSolverAndItsModelSatisfiesEveryClause)
{
  for (unsigned seed = 1; seed <= 40; seed++) {
    std::mt19937 rng(seed);
    ClauseKeeper keep;
    BufferedSolver buffered(TestSupport::newIncrementalSolver<TypeParam>());
    S* plain = TestSupport::newIncrementalSolver<TypeParam>();
    Cnf given;
    int vars = 0;
    for (int round = 0; round < 30; round++) {
      int fresh = static_cast<int>(rng() % 3);
      for (int i = 0; i < fresh; i++) {
        vars = static_cast<int>(buffered.newVar());
      }
      plain->ensureVarCount(static_cast<unsigned>(vars));
      if (vars == 0) {
        continue;
      }
      std::uniform_int_distribution<int> recent(vars > 3 ? vars - 3 : 1, vars);
      std::uniform_int_distribution<int> any(1, vars);
      int count = 1 + static_cast<int>(rng() % 3);
      for (int c = 0; c < count; c++) {
        // distinct variables, as the program's own solver requires
        std::vector<int> cl;
        int len = 1 + static_cast<int>(rng() % 3);
        for (int i = 0; i < len; i++) {
          int v = rng() % 4 ? recent(rng) : any(rng);
          if (std::find(cl.begin(), cl.end(), v) == cl.end() && std::find(cl.begin(), cl.end(), -v) == cl.end()) {
            cl.push_back(rng() & 1 ? v : -v);
          }
        }
        buffered.addClause(keep(cl));
        plain->addClause(keep(cl));
        given.push_back(cl);
      }
      S::Status st = buffered.solve(NO_LIMIT);
      ASSERT_EQ(plain->solve(NO_LIMIT), st) << "seed " << seed << " round " << round;
      if (st == S::UNSATISFIABLE) {
        break;
      }
      expectSatisfied(buffered, given);
    }
    delete plain;
  }
}

// Pigeons 1..n+1 in holes 1..n: variable (p - 1) * n + h says pigeon p sits in hole h.
Cnf pigeonholes(int n)
{
  Cnf cnf;
  for (int p = 0; p <= n; p++) {
    std::vector<int> some;
    for (int h = 1; h <= n; h++) {
      some.push_back(p * n + h);
    }
    cnf.push_back(some);
  }
  for (int h = 1; h <= n; h++) {
    for (int p = 0; p <= n; p++) {
      for (int q = p + 1; q <= n; q++) {
        cnf.push_back({-(p * n + h), -(q * n + h)});
      }
    }
  }
  return cnf;
}

// After an inner answer without a model, nothing vouches for the held
// clauses: the inner solver is asked again.
TYPED_TEST(BufferedSolverOver, NoAnswerIsNeverTurnedIntoSatisfiable)
{
  struct Case {
    const char* name;
    bool newClause; // a clause on a fresh variable, which buffering would value
  } cases[] = {{"with no new clause", false}, {"with a clause on a fresh variable", true}};
  for (const Case& c : cases) {
    ClauseKeeper keep;
    BufferedSolver buffered(TestSupport::newIncrementalSolver<TypeParam>());
    Cnf php = pigeonholes(5);
    buffered.ensureVarCount(30);
    for (const std::vector<int>& cl : php) {
      buffered.addClause(keep(cl));
    }
    ASSERT_EQ(S::UNKNOWN, buffered.solve(0)) << c.name;
    if (c.newClause) {
      buffered.newVar();
      buffered.addClause(keep({31}));
    }
    EXPECT_EQ(S::UNKNOWN, buffered.solve(0)) << c.name;
    EXPECT_EQ(S::UNSATISFIABLE, buffered.solve(NO_LIMIT)) << c.name;
  }
}

TYPED_TEST(BufferedSolverOver, FreshVariablesAreValuedUntilACheckFails)
{
  ClauseKeeper keep;
  BufferedSolver b(TestSupport::newIncrementalSolver<TypeParam>());
  EXPECT_EQ(1u, b.newVar());
  EXPECT_EQ(2u, b.newVar());
  b.addClause(keep({1, 2}));
  EXPECT_EQ(S::SATISFIABLE, b.solve(NO_LIMIT));
  // the last new literal of the clause is the one fixed
  EXPECT_EQ(S::TRUE, b.getAssignment(2));
  EXPECT_EQ(S::DONT_CARE, b.getAssignment(1));
  EXPECT_FALSE(b.isZeroImplied(2));

  b.addClause(keep({-2}));
  EXPECT_EQ(S::SATISFIABLE, b.solve(NO_LIMIT));
  EXPECT_EQ(S::FALSE, b.getAssignment(2));
  EXPECT_EQ(S::TRUE, b.getAssignment(1));

  // a variable beyond the inner model that no check fixed
  EXPECT_EQ(3u, b.newVar());
  EXPECT_EQ(S::DONT_CARE, b.getAssignment(3));

  // both values of x1 now contradict, and the answer stays
  b.addClause(keep({-1}));
  EXPECT_EQ(S::UNSATISFIABLE, b.solve(NO_LIMIT));
  b.addClause(keep({3}));
  EXPECT_EQ(S::UNSATISFIABLE, b.solve(NO_LIMIT));
}

TYPED_TEST(BufferedSolverOver, RandomizingFlushesAndSolves)
{
  ClauseKeeper keep;
  BufferedSolver b(TestSupport::newIncrementalSolver<TypeParam>());
  b.ensureVarCount(2);
  b.addClause(keep({1, 2}));
  b.randomizeForNextAssignment(2);
  // the inner model now speaks for both variables
  EXPECT_NE(S::DONT_CARE, b.getAssignment(1));
  EXPECT_NE(S::DONT_CARE, b.getAssignment(2));
  EXPECT_TRUE(reads(b, 1) || reads(b, 2));
}

} // namespace
