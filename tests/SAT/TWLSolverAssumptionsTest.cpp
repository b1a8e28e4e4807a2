/*
 * Exercises TWLSolver when assumptions are added, solved under and retracted, with and without
 * proof recording. A fixture keeps the solver, its clause objects and a plain copy of the clauses
 * together, so that models, failed assumptions, certificates and refutations can be checked
 * independently. The first tests fix single operations with small hand-made clause sets. The next
 * ones cover what has to survive a retraction or a later cleanup, and the last runs long random
 * sequences and compares the answers with MiniSat. Throughout, a contradiction that depends on
 * assumptions must not be mistaken for one of the clauses alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/TWLSolver.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/DimacsProblems.hpp"
#include "Support/RandomCnf.hpp"
#include "Support/SATClauseText.hpp"
#include "Support/SATSolverOracle.hpp"

using namespace SAT;
using TestSupport::Cnf;
using TestSupport::Lits;
using TestSupport::NO_CONFLICT_LIMIT;
using TestSupport::satLit;

namespace {

using S = SATSolver;

int num(SATLiteral l) { return l.isPositive() ? static_cast<int>(l.var()) : -static_cast<int>(l.var()); }

// The first literal goes to the bottom, so litsOf gives the numbers back in the order they were
// written.
Lib::Stack<SATLiteral> stackOf(const Lits& lits)
{
  Lib::Stack<SATLiteral> st;
  for (int l : lits) {
    st.push(satLit(l));
  }
  return st;
}

// This overload reads stacks of literals; the calls qualified with TestSupport read the literals
// of a clause.
Lits litsOf(const Lib::Stack<SATLiteral>& st)
{
  Lits out;
  for (size_t i = 0; i < st.size(); i++) {
    out.push_back(num(st[i]));
  }
  return out;
}

// Keeps three views of one problem: the numbers in cnf, the clause objects, and the solver that
// was given them. The checks compare the solver with cnf, so clauses have to be added through add
// to keep the views in step.
struct Fixture {
  Fixture(const Cnf& cnf, unsigned vars, bool recordProofs = false) : cnf(cnf), vars(vars)
  {
    solver = std::make_unique<TWLSolver>(opts, recordProofs);
    // The variables are declared before the clauses that mention them are added.
    solver->ensureVarCount(vars);
    clauses = TestSupport::addCnf(*solver, cnf);
  }
  // The solver works with pointers to the clauses, so it is destroyed first. Members are destroyed
  // after this body has run, so without the reset the solver would outlive its clauses.
  ~Fixture()
  {
    solver.reset();
    TestSupport::destroyAll(clauses);
  }
  void add(const Lits& lits)
  {
    cnf.push_back(lits);
    clauses.push_back(TestSupport::satClause(lits));
    solver->addClause(clauses.back());
  }
  // A variable counts as true when its assignment is TRUE, and any other value, DONT_CARE
  // included, counts as false. The extra clauses let a test demand assumptions of the model as
  // well.
  bool modelSatisfies(const Cnf& extra = {})
  {
    auto value = [&](int v) { return solver->getAssignment(v) == S::TRUE; };
    return TestSupport::satisfies(cnf, value) && TestSupport::satisfies(extra, value);
  }
  // The counter belongs to the shared environment and keeps growing across solvers, so tests
  // compare differences and not absolute values.
  unsigned calls() const { return Lib::env.statistics->twlsolverCallsForSatisfiability; }

  Shell::Options opts;
  Cnf cnf;
  unsigned vars;
  std::unique_ptr<TWLSolver> solver;
  std::vector<SATClause*> clauses;
};

} // namespace

// ---------------------------------------------------------------- single operations

TEST(TWLSolverAssumptions, AssumingATrueLiteralAddsNoTrailEntry)
{
  // The unit forces 1 and the second clause then forces 2, so 2 already holds when it is assumed.
  // The assumption still has to be remembered, which is why hasAssumptions is true although the
  // zero-implied literals are unchanged.
  Fixture f({{1}, {-1, 2}}, 2);
  f.solver->solve(0);
  Lib::Stack<SATLiteral> before;
  f.solver->collectZeroImplied(before);
  f.solver->addAssumption(satLit(2));
  EXPECT_TRUE(f.solver->hasAssumptions());
  Lib::Stack<SATLiteral> during;
  f.solver->collectZeroImplied(during);
  EXPECT_EQ(litsOf(before), litsOf(during));
  f.solver->retractAllAssumptions();
  EXPECT_FALSE(f.solver->hasAssumptions());
  // Variable 2 follows from the clauses themselves, so it stays implied when the assumption is
  // gone.
  EXPECT_TRUE(f.solver->isZeroImplied(2));
}

TEST(TWLSolverAssumptions, ContradictedAssumptionIsForgottenWithTheRetraction)
{
  for (bool proofs : {false, true}) {
    SCOPED_TRACE(proofs ? "proofs" : "no proofs");
    Fixture f({{1}, {-1, 2}}, 2, proofs);
    // The clauses force 2, so ~2 contradicts them, yet they are satisfiable on their own. The
    // solver must answer UNSATISFIABLE now and SATISFIABLE again after the retraction.
    f.solver->addAssumption(satLit(-2));
    EXPECT_EQ(S::UNSATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
    if (proofs) {
      ASSERT_NE(nullptr, f.solver->getRefutation());
      EXPECT_TRUE(TestSupport::leavesImply(f.solver->getRefutation(), 2));
    }
    f.solver->retractAllAssumptions();
    EXPECT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
    EXPECT_TRUE(f.modelSatisfies());
  }
}

TEST(TWLSolverAssumptions, SolveUnderAssumptions)
{
  struct Case {
    const char* name;
    Cnf cnf;
    Lits assumptions;
    bool onlyProperSubsets;
    S::Status expected;
    Lits failed;
    // Expected number of counted satisfiability calls; zero means that the number is not compared
    // in that row.
    unsigned calls;
  } cases[] = {
      {"one assumption, proper subsets only: one plain solve", {{1, 2}}, {-1}, true, S::UNKNOWN, {}, 1},
      {"one assumption, clauses contradictory", {{1}, {-1}}, {2}, true, S::UNSATISFIABLE, {}, 0},
      // pass 0 adds a1 and a2, solving after each
      {"a1 and a2 contradict", {{-2, -3}}, {1, 2, 3}, true, S::UNSATISFIABLE, {2, 3}, 0},
      {"no proper subset contradicts, whole set tried", {{-1, -2, -3}}, {1, 2, 3}, false, S::UNSATISFIABLE,
       {1, 2, 3}, 0},
      {"no proper subset contradicts, proper subsets only", {{-1, -2, -3}}, {1, 2, 3}, true, S::UNKNOWN, {1, 2}, 0},
      {"satisfiable", {{-1, 2}, {3, 4}}, {1, 4}, false, S::SATISFIABLE, {1, 4}, 0},
      {"no assumptions: the plain answer", {{-1, 2}}, {}, false, S::SATISFIABLE, {}, 1},
      {"no assumptions, unsatisfiable", {{1, 2}, {1, -2}, {-1, 2}, {-1, -2}}, {}, false, S::UNSATISFIABLE, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.cnf, 4);
    unsigned before = f.calls();
    // The two rows with (~1 | ~2 | ~3) show what the flag does. Any two of the three assumptions
    // are consistent, so with proper subsets alone the answer is UNKNOWN and the buffer holds 1
    // and 2. When the whole set may be tried, 3 is added too and the answer is UNSATISFIABLE.
    EXPECT_EQ(c.expected, f.solver->solveUnderAssumptions(stackOf(c.assumptions), NO_CONFLICT_LIMIT,
                                                          c.onlyProperSubsets));
    // The buffer is not read after a satisfiable solve without assumptions. Where it is read, its
    // contents are compared after UNSATISFIABLE or when proper subsets were asked for.
    if (c.expected != S::SATISFIABLE || !c.assumptions.empty()) {
      Lits failed = litsOf(f.solver->failedAssumptions());
      if (c.expected == S::UNSATISFIABLE || c.onlyProperSubsets) {
        EXPECT_EQ(c.failed, failed);
      }
    }
    if (c.calls) {
      EXPECT_EQ(before + c.calls, f.calls());
    }
    EXPECT_FALSE(f.solver->hasAssumptions());
    if (c.expected == S::SATISFIABLE && c.assumptions.empty()) {
      // nothing to retract: the model stays
      EXPECT_TRUE(f.modelSatisfies());
    }
  }
}

TEST(TWLSolverAssumptions, ZeroImpliedCertificates)
{
  // x 1 forced on level 1 by (x | ~a) with a 2 assumed; y 3 by the unit (y)
  for (bool proofs : {false, true}) {
    SCOPED_TRACE(proofs ? "proofs" : "no proofs");
    Fixture f({{1, -2}, {3}}, 3, proofs);
    // Assuming 2 leaves 1 as the last open literal of (1 | ~2), so that clause is the reason for
    // 1.
    f.solver->addAssumption(satLit(2));
    f.solver->solve(0);
    ASSERT_TRUE(f.solver->isZeroImplied(1));
    // The certificate holds the implied literal together with the negated assumption it rests on,
    // here (1 | ~2), so it follows from the clauses without any assumption. The caller destroys
    // it.
    SATClause* cert = f.solver->getZeroImpliedCertificate(1);
    ASSERT_NE(nullptr, cert);
    EXPECT_EQ(Lits({1, -2}), TestSupport::litsOf(cert));
    if (proofs) {
      EXPECT_TRUE(TestSupport::leavesImply(cert, 3));
    }
    cert->destroy();
    // Variable 2 was assumed and not derived, so no clause can certify it and the result is null.
    EXPECT_EQ(nullptr, f.solver->getZeroImpliedCertificate(2));
    SATClause* unit = f.solver->getZeroImpliedCertificate(3);
    ASSERT_NE(nullptr, unit);
    EXPECT_EQ(Lits({3}), TestSupport::litsOf(unit));
    unit->destroy();
    f.solver->retractAllAssumptions();
    // With the assumption gone, 1 is open again, while 3 rests on its unit clause and stays
    // implied.
    EXPECT_FALSE(f.solver->isZeroImplied(1));
    EXPECT_TRUE(f.solver->isZeroImplied(3));
  }
}

TEST(TWLSolverAssumptions, CollectZeroImpliedStopsAtTheFirstDecision)
{
  // Neither clause is a unit, so the first assignment must be a decision. What is propagated after
  // it depends on that choice and must not be reported as implied.
  Fixture f({{1, 2}, {-1, 3}}, 3);
  ASSERT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
  Lib::Stack<SATLiteral> acc;
  f.solver->collectZeroImplied(acc);
  EXPECT_TRUE(acc.isEmpty());
}

TEST(TWLSolverAssumptions, MinimisingAnEmptyBufferStillSolvesAndRetracts)
{
  Fixture f({{1, 2}}, 2);
  // Solving with no assumptions leaves the failed-assumption buffer empty, which the test needs.
  // The assumption added next gives the minimisation something to retract.
  f.solver->solveUnderAssumptions(stackOf({}), NO_CONFLICT_LIMIT, false);
  f.solver->addAssumption(satLit(1));
  unsigned before = f.calls();
  EXPECT_TRUE(f.solver->explicitlyMinimizedFailedAssumptions(NO_CONFLICT_LIMIT, false).isEmpty());
  // the closing solve
  EXPECT_EQ(before + 1, f.calls());
  EXPECT_FALSE(f.solver->hasAssumptions());
}

// ---------------------------------------------------------------- what a retraction must not lose

// A unit clause added while assumptions are in force is assigned after the
// lowest assumption; the retraction undoes it, and unit clauses are never
// watched. Every later model must still satisfy it.
TEST(TWLSolverAssumptions, UnitClauseAddedDuringAnEpisodeSurvivesTheRetraction)
{
  struct Case {
    const char* name;
    Lits assumptions;
  } cases[] = {
      {"unit literal open when added", {3}},
      {"unit literal already true under the assumptions", {-2}},
  };
  // With 3 assumed, variable 1 is not forced when the unit arrives. With ~2 assumed, (1 | 2) has
  // already made 1 true, so the unit changes no assignment at that moment and could easily be
  // lost.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f({{1, 2}}, 3);
    for (int a : c.assumptions) {
      f.solver->addAssumption(satLit(a));
    }
    ASSERT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
    f.add({1});
    f.solver->retractAllAssumptions();
    for (unsigned polarity : {0u, 1u}) {
      f.solver->suggestPolarity(1, polarity);
      // Preferring 2 true satisfies (1 | 2) without variable 1. The unit clause is then the one
      // thing that makes 1 true, even when polarity 0 is suggested for it.
      f.solver->suggestPolarity(2, 1);
      ASSERT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
      EXPECT_EQ(S::TRUE, f.solver->getAssignment(1));
      // Repeats the check inside a new episode, because a further retraction must not undo the
      // unit either.
      f.solver->addAssumption(satLit(2));
      ASSERT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
      EXPECT_EQ(S::TRUE, f.solver->getAssignment(1));
      f.solver->retractAllAssumptions();
    }
  }
}

// A clause that contradicts the assumptions in force is no refutation of
// the clauses: after the retraction it is there and the solver answers as a
// fresh one would.
TEST(TWLSolverAssumptions, ClauseContradictingTheAssumptionsIsKeptForAfterTheRetraction)
{
  struct Case {
    const char* name;
    Lits clause;
  } cases[] = {{"unit", {-1}}, {"binary", {-1, -2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f({{1, 3}}, 3);
    f.solver->addAssumption(satLit(1));
    f.solver->addAssumption(satLit(2));
    ASSERT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
    // Both clauses in the table are false under the assumptions 1 and 2, but each leaves the
    // clause set satisfiable once those are withdrawn.
    f.add(c.clause);
    EXPECT_EQ(S::UNSATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
    // Added while the solver is in its contradictory state, so the test also covers clauses that
    // arrive after the conflict.
    f.add({2, 3});
    f.solver->retractAllAssumptions();
    // The suggested values go against the clauses. In the binary case, 1 and 2 true break (~1 |
    // ~2), and with polarity 0, 2 and 3 both false break (2 | 3). A clause lost in the retraction
    // would therefore show up as a model that violates it.
    for (unsigned polarity : {0u, 1u}) {
      f.solver->suggestPolarity(1, 1);
      f.solver->suggestPolarity(2, polarity);
      f.solver->suggestPolarity(3, 0);
      ASSERT_EQ(S::SATISFIABLE, f.solver->solve(NO_CONFLICT_LIMIT));
      EXPECT_TRUE(f.modelSatisfies());
    }
  }
}

// The refutation of an episode sits on the learnt stack, longer than two
// literals and the premise of nothing; the cleanups of a later search must
// keep it while the solver still hands it out.
TEST(TWLSolverAssumptions, RefutationOutlivesLaterCleanups)
{
  // the last assumption contradicts what the others force: the refutation
  // is (~1 | ~2 | ~3)
  Fixture f({{-1, -2, -3, -4}}, 4, true);
  ASSERT_EQ(S::UNSATISFIABLE, f.solver->solveUnderAssumptions(stackOf({1, 2, 3, 4}), NO_CONFLICT_LIMIT, false));
  SATClause* ref = f.solver->getRefutation();
  ASSERT_NE(nullptr, ref);
  Lits refLits = TestSupport::litsOf(ref);
  ASSERT_EQ(3u, refLits.size());
  // a pigeonhole problem on fresh variables makes enough conflicts for many
  // cleanups
  Cnf php = TestSupport::pigeonhole(7);
  // Room for the shifted problem has to be made before its first clause is added.
  f.solver->ensureVarCount(4 + TestSupport::largestVariable(php));
  for (auto& c : php) {
    for (int& l : c) {
      // Moves each literal away from variables 1 to 4 and keeps its sign: 1 becomes 5 and -3
      // becomes -7. The new clauses then share no variable with the refutation.
      l += l > 0 ? 4 : -4;
    }
    f.add(c);
  }
  size_t learntBefore = Lib::env.statistics->twlSatSolverLearntClauses;
  // The conflict limit has to run out before the search is decided. An answer of UNKNOWN leaves
  // the refutation of the earlier episode as the one handed out.
  EXPECT_EQ(S::UNKNOWN, f.solver->solve(3000));
  // More clauses were learnt during the search than remain on the stack, so cleanups did take
  // place and the checks below are not empty.
  ASSERT_GT(Lib::env.statistics->twlSatSolverLearntClauses - learntBefore, f.solver->getLearntStack().size());
  EXPECT_EQ(ref, f.solver->getRefutation());
  // Comparing pointers alone would not show whether the clause still has its contents, so the
  // literals are compared with the copy taken earlier.
  EXPECT_EQ(refLits, TestSupport::litsOf(ref));
  auto& learnt = f.solver->getLearntStack();
  EXPECT_NE(learnt.end(), std::find(learnt.begin(), learnt.end(), ref));
}

// ---------------------------------------------------------------- long random episodes

// Many episodes on one solver, with clauses (units among them) added
// between episodes and, now and then, during one. Every answer is checked
// against MiniSat on the same clauses and assumptions.
TEST(TWLSolverAssumptions, RandomEpisodesAgreeWithMinisat)
{
  // Counted so that the end of the test can tell whether enough episodes, and enough contradictory
  // ones, were run.
  unsigned episodes = 0, unsatAnswers = 0;
  for (uint32_t seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // A fixed seed makes each run repeatable. The same generator serves every choice below, so
    // adding or moving one draw changes all the episodes after it.
    std::mt19937 rng(seed);
    const int vars = 50;
    bool proofs = seed % 2 == 0;
    Fixture f(TestSupport::randomKSat(rng, vars, 2.6), vars, proofs);
    for (int episode = 0; episode < 80; episode++) {
      SCOPED_TRACE("episode " + std::to_string(episode));
      episodes++;
      if (rng() % 3 == 0) {
        // One addition in eight consists of unit clauses; the others have two or three literals.
        int k = rng() % 8 == 0 ? 1 : 2 + static_cast<int>(rng() % 2);
        for (const auto& c : TestSupport::randomKSat(rng, vars, 0.04, k)) {
          f.add(c);
        }
      }
      Lits assumptions = TestSupport::randomLiterals(rng, vars, 5);
      // Computed after the additions above, so it describes the clauses the solver holds in this
      // episode.
      bool clausesSat = TestSupport::minisatSatisfiable(f.cnf, vars);
      // Kind 0 adds the assumptions by hand, kind 1 lets the solver try the whole set, and kind 2
      // restricts it to proper subsets.
      unsigned kind = rng() % 3;
      if (kind == 0) {
        // one at a time, solving at the end; a unit added mid-episode
        for (int a : assumptions) {
          f.solver->addAssumption(satLit(a));
        }
        if (rng() % 8 == 0 && clausesSat) {
          // The unit repeats the first assumption, so it agrees with what is in force, or is 1
          // when there are no assumptions. The expected answer below is computed after this, since
          // the unit belongs to the clauses by then.
          f.add({assumptions.empty() ? 1 : assumptions[0]});
          clausesSat = TestSupport::minisatSatisfiable(f.cnf, vars);
        }
        bool expected = TestSupport::minisatSatisfiable(f.cnf, vars, assumptions);
        S::Status got = f.solver->solve(NO_CONFLICT_LIMIT);
        ASSERT_EQ(expected ? S::SATISFIABLE : S::UNSATISFIABLE, got);
        if (expected) {
          // Turning the assumptions into unit clauses lets the same model check confirm that they
          // hold too.
          Cnf units;
          for (int a : assumptions) {
            units.push_back({a});
          }
          EXPECT_TRUE(f.modelSatisfies(units));
        } else if (proofs && f.solver->getRefutation()) {
          EXPECT_TRUE(TestSupport::leavesImply(f.solver->getRefutation(), vars));
        }
        // certificates of the zero-implied literals
        if (f.solver->solve(0) != S::UNSATISFIABLE) {
          Lib::Stack<SATLiteral> zero;
          f.solver->collectZeroImplied(zero);
          for (size_t i = 0; i < zero.size(); i++) {
            SATClause* cert = f.solver->getZeroImpliedCertificate(zero[i].var());
            // A null certificate is allowed here, as an assumed literal has none.
            if (!cert) {
              continue;
            }
            // A clause follows from others exactly when they are contradictory together with the
            // negation of each of its literals. For a certificate (1 | ~2) the oracle is therefore
            // asked about ~1 and 2.
            Lits negation;
            for (int l : TestSupport::litsOf(cert)) {
              negation.push_back(-l);
            }
            EXPECT_FALSE(TestSupport::minisatSatisfiable(f.cnf, vars, negation));
            cert->destroy();
          }
        }
        f.solver->retractAllAssumptions();
      } else {
        bool proper = kind == 2;
        S::Status got = f.solver->solveUnderAssumptions(stackOf(assumptions), NO_CONFLICT_LIMIT, proper);
        bool unsatExpected;
        // Contradictory clauses decide the answer in both modes, before any assumption matters.
        if (!clausesSat) {
          unsatExpected = true;
        } else if (!proper) {
          unsatExpected = !TestSupport::minisatSatisfiable(f.cnf, vars, assumptions);
        } else {
          unsatExpected = false;
          // Leaving out one assumption at a time covers all proper subsets: if a smaller subset
          // contradicts the clauses, so does each larger one that contains it.
          for (size_t k = 0; k < assumptions.size() && !unsatExpected; k++) {
            Lits rest = assumptions;
            rest.erase(rest.begin() + static_cast<long>(k));
            unsatExpected = !TestSupport::minisatSatisfiable(f.cnf, vars, rest);
          }
        }
        if (unsatExpected) {
          ASSERT_EQ(S::UNSATISFIABLE, got);
          unsatAnswers++;
          Lits failed = litsOf(f.solver->failedAssumptions());
          // The solver may report any contradictory subset, so the set is checked by meaning and
          // not compared with a fixed list.
          EXPECT_FALSE(TestSupport::minisatSatisfiable(f.cnf, vars, failed));
          if (clausesSat && rng() % 2) {
            Lits minimal = litsOf(f.solver->explicitlyMinimizedFailedAssumptions(NO_CONFLICT_LIMIT, rng() % 2));
            EXPECT_FALSE(TestSupport::minisatSatisfiable(f.cnf, vars, minimal));
            // Minimal means that the set contradicts the clauses but no longer does once any one
            // of its literals is left out. Both halves are checked, because the set found can
            // differ with the order of the tests.
            for (size_t k = 0; k < minimal.size(); k++) {
              Lits rest = minimal;
              rest.erase(rest.begin() + static_cast<long>(k));
              EXPECT_TRUE(TestSupport::minisatSatisfiable(f.cnf, vars, rest));
            }
          }
        } else {
          // When no proper subset fails, the restricted mode answers UNKNOWN, whether or not the
          // whole set would have been contradictory.
          ASSERT_EQ(proper ? S::UNKNOWN : S::SATISFIABLE, got);
        }
      }
      EXPECT_FALSE(f.solver->hasAssumptions());
      // after the retraction: as a fresh solver with the same clauses
      S::Status plain = f.solver->solve(NO_CONFLICT_LIMIT);
      bool sat = TestSupport::minisatSatisfiable(f.cnf, vars);
      ASSERT_EQ(sat ? S::SATISFIABLE : S::UNSATISFIABLE, plain);
      // Clauses are added and not removed, so a contradictory set stays contradictory. The seed is
      // finished here, which is why fewer than 80 episodes may run.
      if (!sat) {
        break;
      }
      EXPECT_TRUE(f.modelSatisfies());
    }
  }
  // the episodes are long, and contradictions under assumptions common
  EXPECT_GT(episodes, 150u);
  // At most 4 times 80, or 320, episodes are possible. The lower bounds guard against a change in
  // the random problems that would end the seeds early or leave the contradictory branch nearly
  // unused.
  EXPECT_GT(unsatAnswers, 20u);
}
