/*
 * Checks MinisatInterfacing's interpolation and premise minimization against a second judge, the
 * minisat program called through TestSupport. Clauses live as vectors of signed integers, become
 * SATClause objects for the call under test and are turned back into integers for the checks.
 * Small fixed examples pin exact results, while the random tests check the properties that define
 * a right answer. The generators have fixed seeds, so the bounds on how many rounds are useful
 * hold from run to run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Runtime/Exception.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/SATClause.hpp"
#include "Support/RandomCnf.hpp"

using namespace SAT;
using TestSupport::Cnf;

namespace {

// The sign carries the polarity and the magnitude the variable, so -3 becomes SATLiteral(3,
// false). Zero has no sign to carry and must not be passed.
SATLiteral lit(int l) { return SATLiteral(l < 0 ? -l : l, l > 0); }
// Inverse of lit. The cast comes before the minus so that the negation is done on a signed number.
int num(SATLiteral l) { return l.isPositive() ? static_cast<int>(l.var()) : -static_cast<int>(l.var()); }

SATClause* clauseOf(const std::vector<int>& lits)
{
  Lib::Stack<SATLiteral> st;
  for (int l : lits) {
    st.push(lit(l));
  }
  return SATClause::fromStack(st);
}

std::vector<int> literalsOf(const SATClause* c)
{
  std::vector<int> out;
  for (unsigned i = 0; i < c->length(); i++) {
    out.push_back(num((*c)[i]));
  }
  return out;
}

Lib::Stack<SATClause*> clausesOf(const Cnf& cnf)
{
  Lib::Stack<SATClause*> st;
  for (const std::vector<int>& c : cnf) {
    st.push(clauseOf(c));
  }
  return st;
}

// Asks whether cnf together with the unit literals is contradictory. MiniSat answers 10 for
// satisfiable and 20 for unsatisfiable; anything else fails the expectation without stopping the
// test, and is then returned as "not refuted".
bool programRefutes(const Cnf& cnf, const std::vector<int>& units, int vars)
{
  int answer = TestSupport::minisatProgramAnswer(cnf, units, vars);
  EXPECT_TRUE(answer == 10 || answer == 20) << "the minisat program answered " << answer;
  return answer == 20;
}

std::set<int> variablesOf(const Cnf& cnf)
{
  std::set<int> vars;
  for (const std::vector<int>& c : cnf) {
    for (int l : c) {
      // The absolute value makes 3 and -3 count as one variable.
      vars.insert(std::abs(l));
    }
  }
  return vars;
}

// The clauses pushed onto a result that held one clause already.
std::vector<std::vector<int>> interpolant(unsigned maxVar, const Cnf& first, const Cnf& second)
{
  Lib::Stack<SATClause*> result;
  SATClause* before = clauseOf({7});
  result.push(before);
  MinisatInterfacing::interpolateViaAssumptions(maxVar, clausesOf(first), clausesOf(second), result);
  EXPECT_EQ(before, result[0]);
  std::vector<std::vector<int>> out;
  // Index 0 is the clause put there beforehand. If the call pushed nothing the outcome is an empty
  // vector, which differs from a vector holding one empty clause.
  for (size_t i = 1; i < result.size(); i++) {
    out.push_back(literalsOf(result[i]));
  }
  return out;
}

TEST(InterpolateViaAssumptions, Examples)
{
  // An interpolant here follows from second and contradicts first. In the first case second holds
  // 3 and so forces ~1, which clashes with the unit 1 in first; 2 and 3 each occur on one side and
  // may not appear. A first set that is contradictory alone needs no clause at all.
  struct Case {
    const char* name;
    Cnf first, second;
    unsigned maxVar;
    std::vector<std::vector<int>> expected;
  } cases[] = {
      {"one clause over the shared variable", {{1}, {2}}, {{-1, -3}, {3}}, 3, {{-1}}},
      {"first contradictory alone: nothing", {{1}, {-1}}, {{2}}, 2, {}},
      {"second contradictory alone: the empty clause", {{1}}, {{2}, {-2}}, 2, {{}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.expected, interpolant(c.maxVar, c.first, c.second));
  }
}

TEST(InterpolateViaAssumptions, JointlySatisfiableSetsAreRefused)
{
  // the interpolant would be false, which the second set does not imply
  Lib::Stack<SATClause*> result;
  // The sets used below, {1, 2} and {1}, both hold when x1 is true, so there is no contradiction
  // to interpolate.
  SATClause* before = clauseOf({7});
  result.push(before);
  // a model of first with x1 false is refuted by second first, and its
  // clause pushed; the call takes it back
  EXPECT_THROW(MinisatInterfacing::interpolateViaAssumptions(2, clausesOf({{1, 2}}), clausesOf({{1}}), result),
               Lib::InvalidOperationException);
  ASSERT_EQ(1u, result.size());
  EXPECT_EQ(before, result[0]);
}

TEST(InterpolateViaAssumptions, RandomJointlyUnsatisfiableSets)
{
  std::mt19937 rng(1227);
  int checked = 0, nonTrivial = 0;
  for (int round = 0; round < 400 && checked < 40; round++) {
    // first over 1..a, second over b..n, the two overlapping in between
    int n = 12 + round % 12;
    // Round 0 has n = 12, a = 8 and b = 5: first uses 1..8, second 5..12, and they share 5..8.
    int a = n * 2 / 3, b = n / 3 + 1;
    Cnf first = TestSupport::randomKSat(rng, a, 3.0);
    Cnf second = TestSupport::randomKSat(rng, n - b + 1, 3.0);
    for (std::vector<int>& c : second) {
      for (int& l : c) {
        // Moves the variable away from zero and keeps the sign: with b = 5, 2 becomes 6 and -2
        // becomes -6.
        l += l > 0 ? b - 1 : -(b - 1);
      }
    }
    Cnf both = first;
    both.insert(both.end(), second.begin(), second.end());
    // Jointly satisfiable pairs have no interpolant, so they are passed over and do not count
    // towards the 40.
    if (!programRefutes(both, {}, n)) {
      continue;
    }
    checked++;
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::vector<int>> result = interpolant(static_cast<unsigned>(n), first, second);
    std::set<int> inFirst = variablesOf(first), inSecond = variablesOf(second);
    for (const std::vector<int>& c : result) {
      for (int l : c) {
        EXPECT_TRUE(inFirst.count(std::abs(l)) && inSecond.count(std::abs(l))) << l << " is not shared";
      }
      // second implies c: second with c's negation is refuted
      std::vector<int> negation;
      // All literals of c are made false at once. For an empty c there are no units, and second
      // must be refuted by itself.
      for (int l : c) {
        negation.push_back(-l);
      }
      EXPECT_TRUE(programRefutes(second, negation, n));
    }
    // The other half of the definition: first contradicts the interpolant.
    Cnf withInterpolant = first;
    withInterpolant.insert(withInterpolant.end(), result.begin(), result.end());
    EXPECT_TRUE(programRefutes(withInterpolant, {}, n));
    // An empty result means first was contradictory alone, and a leading empty clause that second
    // was; neither says much about shared variables.
    if (!result.empty() && !result[0].empty()) {
      nonTrivial++;
    }
  }
  // Guards against a test that passes because it checked too little.
  EXPECT_EQ(40, checked);
  EXPECT_LE(10, nonTrivial);
}

TEST(MinimizePremiseList, RandomPremiseLists)
{
  std::mt19937 rng(426);
  int refuted = 0;
  for (int round = 0; round < 60; round++) {
    int vars = 10 + round % 30;
    Cnf cnf = TestSupport::randomKSat(rng, vars, 4.26);
    std::vector<int> assumed = TestSupport::randomLiterals(rng, vars, 4);
    SCOPED_TRACE("round " + std::to_string(round));

    std::vector<SATClause*> clauses;
    Lib::List<SATClause*>* premises = nullptr;
    for (const std::vector<int>& c : cnf) {
      clauses.push_back(clauseOf(c));
    }
    // push puts an element at the front, so going backwards leaves the list in the order of
    // clauses. The comparison of got with clauses below depends on it.
    for (auto it = clauses.rbegin(); it != clauses.rend(); ++it) {
      Lib::List<SATClause*>::push(*it, premises);
    }
    Lib::Stack<SATLiteral> ass;
    for (int l : assumed) {
      ass.push(lit(l));
    }
    Lib::List<SATClause*>* kept = MinisatInterfacing::minimizePremiseList(premises, ass);
    std::vector<SATClause*> got;
    for (auto* l = kept; l; l = l->tail()) {
      got.push_back(l->head());
    }
    // Both lists are destroyed, so the returned one must have cells of its own, even when it keeps
    // all the premises.
    Lib::List<SATClause*>::destroy(kept);
    Lib::List<SATClause*>::destroy(premises);

    if (!programRefutes(cnf, assumed, vars)) {
      // Without a refutation nothing may be dropped, and the order stays as given.
      EXPECT_EQ(clauses, got);
      continue;
    }
    refuted++;
    Cnf keptCnf;
    std::set<SATClause*> seen;
    for (SATClause* c : got) {
      // The lookup is by address: a kept premise must be one of the given objects, not an equal
      // copy.
      EXPECT_NE(clauses.end(), std::find(clauses.begin(), clauses.end(), c));
      EXPECT_TRUE(seen.insert(c).second) << "a premise twice";
      keptCnf.push_back(literalsOf(c));
    }
    EXPECT_TRUE(programRefutes(keptCnf, assumed, vars));
    // Strictly fewer: in each refuted round at least one premise must have been dropped.
    EXPECT_LT(got.size(), clauses.size());
  }
  EXPECT_LE(10, refuted);
}

} // namespace
