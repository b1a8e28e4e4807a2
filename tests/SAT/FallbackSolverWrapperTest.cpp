// The fall-back wrapper over a primary that gives up within the limit and a
// fallback that decides within it: the program's own solver or the plain
// MiniSat adapter, whose budget runs out in the search, and the simplifying
// adapter, whose first solve simplifies the clauses before any conflict is
// counted.
#include "SAT/FallbackSolverWrapper.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/TWLSolver.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/DecoratorStreams.hpp"
#include "Support/RandomCnf.hpp"

using namespace SAT;
using TestSupport::ClauseKeeper;
using TestSupport::Cnf;
using TestSupport::reads;

namespace {

using S = SATSolver;
constexpr unsigned NO_LIMIT = UINT_MAX;

// blocks of two variables; each block forces both true, so that every
// decision on the default negative polarity ends in a conflict
Cnf forcedPairs(int blocks, bool refuteLast)
{
  Cnf cnf;
  for (int b = 0; b < blocks; b++) {
    int x = 2 * b + 1, y = 2 * b + 2;
    cnf.push_back({x, y});
    cnf.push_back({x, -y});
    cnf.push_back({-x, y});
  }
  if (refuteLast) {
    cnf.push_back({-(2 * blocks - 1), -(2 * blocks)});
  }
  return cnf;
}

enum Primary { PLAIN, OWN };
const char* nameOf(Primary p) { return p == PLAIN ? "plain adapter" : "own solver"; }

struct Wrapped {
  Wrapped(Primary p, const Cnf& cnf, int vars, ClauseKeeper& keep)
      : w(p == PLAIN ? TestSupport::newSolver<MinisatInterfacing>() : TestSupport::newSolver<TWLSolver>(),
          TestSupport::newSolver<MinisatInterfacingNewSimp>())
  {
    w.ensureVarCount(static_cast<unsigned>(vars));
    for (const std::vector<int>& cl : cnf) {
      w.addClause(keep(cl));
    }
  }
  FallbackSolverWrapper w;
};

TEST(FallbackSolverWrapper, TheFallbackAnswersWhenThePrimaryGivesUp)
{
  struct Case {
    Primary primary;
    bool unsatisfiable;
    unsigned limit;
  } cases[] = {{PLAIN, false, 2}, {PLAIN, true, 0}, {OWN, true, 0}};
  for (const Case& c : cases) {
    ClauseKeeper keep;
    Cnf cnf = forcedPairs(10, c.unsatisfiable);
    Wrapped wr(c.primary, cnf, 20, keep);
    unsigned before = Lib::env.statistics->smtFallbacks;
    S::Status st = wr.w.solve(c.limit);
    EXPECT_EQ(c.unsatisfiable ? S::UNSATISFIABLE : S::SATISFIABLE, st) << nameOf(c.primary);
    EXPECT_EQ(before + 1, Lib::env.statistics->smtFallbacks) << nameOf(c.primary);
    if (st == S::SATISFIABLE) {
      // the primary has no model after giving up: this is the fallback's
      EXPECT_TRUE(TestSupport::satisfies(cnf, [&](int v) { return reads(wr.w, v); })) << nameOf(c.primary);
    }
  }
}

TEST(FallbackSolverWrapper, ASolveThePrimaryAnswersSwitchesBack)
{
  for (Primary p : {PLAIN, OWN}) {
    ClauseKeeper keep;
    Cnf cnf = forcedPairs(10, true);
    Wrapped wr(p, cnf, 20, keep);
    ASSERT_EQ(S::UNSATISFIABLE, wr.w.solve(0)) << nameOf(p);
    unsigned before = Lib::env.statistics->smtFallbacks;
    // the simplifying adapter keeps no refutation and says so
    EXPECT_THROW(wr.w.getRefutation(), Lib::InvalidOperationException) << nameOf(p);

    EXPECT_EQ(S::UNSATISFIABLE, wr.w.solve(NO_LIMIT)) << nameOf(p);
    EXPECT_EQ(before, Lib::env.statistics->smtFallbacks) << nameOf(p);
    // the primary's refutation
    if (p == PLAIN) {
      EXPECT_NE(nullptr, wr.w.getRefutation());
    } else {
      EXPECT_NO_THROW(wr.w.getRefutation());
    }
  }
}

TEST(FallbackSolverWrapper, BothGivingUpLeavesTheFallbackAnswering)
{
  ClauseKeeper keep;
  std::mt19937 rng(7);
  Cnf cnf = TestSupport::randomKSat(rng, 150, 4.26);
  Wrapped wr(PLAIN, cnf, 150, keep);
  unsigned before = Lib::env.statistics->smtFallbacks;
  EXPECT_EQ(S::UNKNOWN, wr.w.solve(1));
  EXPECT_EQ(before + 1, Lib::env.statistics->smtFallbacks);
  // the simplifying adapter keeps no refutation and says so
  EXPECT_THROW(wr.w.getRefutation(), Lib::InvalidOperationException);
}

TEST(FallbackSolverWrapper, NewVariablesCountedByTheWrapper)
{
  FallbackSolverWrapper w(TestSupport::newSolver<MinisatInterfacing>(), TestSupport::newSolver<MinisatInterfacing>());
  w.ensureVarCount(3);
  EXPECT_EQ(4u, w.newVar());
  w.ensureVarCount(2);
  EXPECT_EQ(5u, w.newVar());
}

} // namespace
