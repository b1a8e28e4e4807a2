/*
 * Small hand-worked cases for MinisatInterfacing::minimizePremiseList, which keeps the clauses
 * that take part in a refutation under given assumptions, followed by checks of SATClause text,
 * literal words and creation counters. The helper minimized builds the linked list, makes the call
 * and frees both lists, so the tests compare plain vectors of clause pointers. Where no refutation
 * exists the whole list is expected back.
 */
#include "SAT/MinisatInterfacing.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Runtime/Environment.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Options/Statistics.hpp"
#include "SAT/SATLiteral.hpp"

using namespace SAT;

namespace {

// literals as signed numbers: 3 is x3, -3 is ~x3
SATClause* cl(std::initializer_list<int> lits)
{
  Lib::Stack<SATLiteral> st;
  for (int l : lits) {
    st.push(SATLiteral(l < 0 ? -l : l, l > 0));
  }
  return SATClause::fromStack(st);
}

// The list is filled from the back because push adds at the front. The result names the same
// SATClause objects as prems, so callers can compare addresses.
std::vector<SATClause*> minimized(std::vector<SATClause*> prems, std::initializer_list<int> assumptions = {})
{
  Lib::List<SATClause*>* l = nullptr;
  for (auto it = prems.rbegin(); it != prems.rend(); ++it) {
    Lib::List<SATClause*>::push(*it, l);
  }
  Lib::Stack<SATLiteral> ass;
  for (int a : assumptions) {
    ass.push(SATLiteral(a < 0 ? -a : a, a > 0));
  }
  Lib::List<SATClause*>* res = MinisatInterfacing::minimizePremiseList(l, ass);
  std::vector<SATClause*> out;
  for (Lib::List<SATClause*>* c = res; c; c = c->tail()) {
    out.push_back(c->head());
  }
  Lib::List<SATClause*>::destroy(res);
  Lib::List<SATClause*>::destroy(l);
  return out;
}

TEST(MinisatInterfacing, KeepsThePremisesOfTheConflict)
{
  SATClause* x1 = cl({1});
  SATClause* nx1 = cl({-1});
  SATClause* x2 = cl({2});
  std::vector<SATClause*> got = minimized({x1, nx1, x2});
  ASSERT_EQ(2u, got.size());
  // The order of the two is left open, so this line and the loop together say that both x1 and nx1
  // are there, and neither twice.
  EXPECT_NE(got[0], got[1]);
  for (SATClause* c : got) {
    EXPECT_TRUE(c == x1 || c == nx1);
  }
}

TEST(MinisatInterfacing, AssumptionsTakePartInTheRefutation)
{
  SATClause* x1x2 = cl({1, 2});
  SATClause* nx2 = cl({-2});
  // With x1 false, x1 | x2 forces x2, which clashes with ~x2. Without the assumption, x1 true and
  // x2 false would satisfy both clauses.
  EXPECT_EQ(2u, minimized({x1x2, nx2}, {-1}).size());
}

TEST(MinisatInterfacing, PremisesNotRefutedAreAllKept)
{
  // MiniSat's final conflict is then empty: it would claim that no premise
  // is needed
  std::vector<SATClause*> prems = {cl({1}), cl({-2}), cl({1, 2})};
  // x1 true and x2 false satisfies all three clauses, and the assumptions 1 and 5 on the next line
  // agree with that.
  EXPECT_EQ(prems, minimized(prems));
  EXPECT_EQ(prems, minimized(prems, {1, 5}));
  EXPECT_TRUE(minimized({}).empty());
}

TEST(MinisatInterfacing, AssumptionOnAVariableNoPremiseHas)
{
  SATClause* x1 = cl({1});
  SATClause* x1x2 = cl({-1, 2});
  // The premises are x1 and ~x1 | x2, which give x2 and clash with the assumption ~x2. Variable 9
  // occurs in neither and must do no harm.
  EXPECT_EQ(2u, minimized({x1, x1x2}, {9, -2}).size());
  // the assumptions alone are contradictory: no premise is needed
  EXPECT_TRUE(minimized({x1, x1x2}, {9, -9}).empty());
}

TEST(MinisatInterfacing, EmptyPremiseAlone)
{
  SATClause* empty = cl({});
  std::vector<SATClause*> got = minimized({cl({1}), empty, cl({2})});
  // An empty clause is a refutation by itself, so the two unit clauses around it are dropped.
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ(empty, got[0]);
}

TEST(SATClause, TextAndLiterals)
{
  EXPECT_EQ("#", cl({})->toString());
  EXPECT_EQ("3 | ~5", cl({3, -5})->toString());
  SATLiteral l(12, 0);
  // The word of a literal is twice its variable, plus one when positive: ~12 is 24 and 12 is 25.
  EXPECT_EQ(24u, l.content());
  EXPECT_EQ("~12", l.toString());
  EXPECT_EQ(25u, l.opposite().content());
}

TEST(SATClause, CreationIsCountedByLength)
{
  Shell::Statistics& st = *Lib::env.statistics;
  struct Case {
    std::initializer_list<int> lits;
    unsigned all, unit, binary;
  } cases[] = {{{}, 1, 0, 0}, {{4}, 1, 1, 0}, {{4, -5}, 1, 0, 1}, {{1, 2, 3}, 1, 0, 0}};
  for (const Case& c : cases) {
    // The counters are shared by the whole program, so differences are checked instead of totals.
    unsigned all = st.satSolverClauses, unit = st.satSolverUnitClauses, binary = st.satSolverBinaryClauses;
    // The clause is gone before the counters are read: destroying it must not lower them.
    cl(c.lits)->destroy();
    EXPECT_EQ(c.all, st.satSolverClauses - all);
    EXPECT_EQ(c.unit, st.satSolverUnitClauses - unit);
    EXPECT_EQ(c.binary, st.satSolverBinaryClauses - binary);
  }
}

} // namespace
