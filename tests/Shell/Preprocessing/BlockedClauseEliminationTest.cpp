// Blocked clause elimination: both blocking tests on small pairs of
// clauses, and the whole step's cascade, its protected literals and its
// trace line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/BlockedClauseElimination.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ClauseTexts.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::BlockedClauseElimination;
using TestSupport::clauseTexts;

namespace {

typedef std::vector<std::string> V;

class BlockedClauseEliminationTest : public TestSupport::ParsedUnits {
protected:
  static Clause* parsedClause(const std::string& literals)
  {
    return parse("cnf(c, axiom, " + literals + ").")->head()->asClause();
  }
  // The literal of cl with the given predicate name and polarity.
  static Literal* literal(Clause* cl, const char* name, bool positive)
  {
    for (unsigned i = 0; i < cl->length(); i++) {
      if ((*cl)[i]->predicateName() == name && (*cl)[i]->isPositive() == positive) {
        return (*cl)[i];
      }
    }
    ADD_FAILURE() << name;
    return nullptr;
  }
  static V eliminate(const std::string& problem)
  {
    Problem prb(parse(problem));
    BlockedClauseElimination().apply(prb);
    return clauseTexts(prb.units());
  }
};

TEST_F(BlockedClauseEliminationTest, BothTests)
{
  struct Case {
    const char* clause;
    const char* partner;
    bool unification;
    bool equational;
  } cases[] = {
      // no unifier: no resolvent; but a = b is only assumed, and q | a != b
      // is no tautology
      {"p(a) | q", "~p(b)", true, false},
      // after y = x the partner's rest is the complement of q(x)
      {"p(X) | q(X)", "~p(Y) | ~q(Y)", true, true},
      // a complementary pair stays complementary under any unifier
      {"p(X) | r(X) | ~r(X)", "~p(a) | s", true, true},
      {"p(X) | q(X)", "~p(a) | s", false, false},
      // complementary equations written the other way round
      {"p(X) | a = f(X)", "~p(Y) | f(Y) != a", true, true},
      // the partner's Y is not the clause's Y
      {"p(X) | q(X, Y)", "~p(Z) | ~q(Z, Y)", false, false},
      // with Z = X and W = X the partner's equation is trivial
      {"p(X, X) | r", "~p(Z, W) | Z = W", false, true},
  };
  for (const Case& c : cases) {
    Clause* cl = parsedClause(c.clause);
    Clause* pcl = parsedClause(c.partner);
    Literal* lit = literal(cl, "p", true);
    Literal* plit = literal(pcl, "p", false);
    BlockedClauseElimination bce;
    EXPECT_EQ(bce.resolvesToTautologyUn(cl, lit, pcl, plit), c.unification) << c.clause << " / " << c.partner;
    EXPECT_EQ(bce.resolvesToTautologyEq(cl, lit, pcl, plit), c.equational) << c.clause << " / " << c.partner;
  }
}

// Clauses with many literals of one predicate in both polarities: only one
// pair is complementary, found among the others or not at all.
TEST_F(BlockedClauseEliminationTest, ManyComparedLiterals)
{
  for (unsigned n : {3u, 20u, 40u}) {
    for (bool matching : {false, true}) {
      std::string clause = "p(X)";
      std::string partner = "~p(Y)";
      for (unsigned i = 0; i < n; i++) {
        clause += " | r(c" + std::to_string(i) + ", X)";
        partner += " | ~r(d" + std::to_string(i) + ", Y)";
      }
      partner += matching ? " | ~r(c" + std::to_string(n - 1) + ", Y)" : " | ~r(e, Y)";
      Clause* cl = parsedClause(clause);
      Clause* pcl = parsedClause(partner);
      BlockedClauseElimination bce;
      EXPECT_EQ(bce.resolvesToTautologyEq(cl, literal(cl, "p", true), pcl, literal(pcl, "p", false)), matching)
          << n;
      EXPECT_EQ(bce.resolvesToTautologyUn(cl, literal(cl, "p", true), pcl, literal(pcl, "p", false)), matching)
          << n;
    }
  }
}

TEST_F(BlockedClauseEliminationTest, RemovalCascades)
{
  // ~p(b) goes first; then p(a) is pure, and so on down the chain
  EXPECT_EQ(eliminate("cnf(c1, axiom, p(a) | q).\ncnf(c2, axiom, ~p(b)).\ncnf(c3, axiom, ~q | r(X)).\n"
                      "cnf(c4, axiom, ~r(a)).\ncnf(c5, axiom, s(c)).\ncnf(c6, axiom, ~s(c)).\n"),
            (V{"s(c)", "~s(c)"}));
  // a clause is not its own partner
  EXPECT_EQ(eliminate("cnf(c, axiom, p(X) | ~p(f(X))).\n"), V{});
  EXPECT_EQ(eliminate(""), V{});
}

// With a positive equation the whole step runs the equational test, whose
// cheap part works on copies of the literals: each case turns on that part
// finding, or rightly missing, the pair or equation that makes a resolvent
// a tautology.
TEST_F(BlockedClauseEliminationTest, EquationalCascades)
{
  std::string manyArguments = "p(X1, X2, X3, X4, X5, X6, X7, X8, X9)";
  struct Case {
    std::string problem;
    V kept;
  } cases[] = {
      // complementary equations once Y is X: both go
      {"cnf(c1, axiom, p(X) | a = f(X)).\ncnf(c2, axiom, ~p(Y) | f(Y) != a).\n", V{}},
      // a is not b: both stay
      {"cnf(c1, axiom, p(X) | a = f(X)).\ncnf(c2, axiom, ~p(Y) | f(Y) != b).\n",
       V{"a = f(X0) | p(X0)", "f(X1) != b | ~p(X1)"}},
      // the partner's f(Y) is another term than the clause's f(X) only
      // until Y is X; the clause's g(X) never meets it
      {"cnf(c1, axiom, p(X) | a = g(X)).\ncnf(c2, axiom, ~p(Y) | f(Y) != a).\n",
       V{"a = g(X0) | p(X0)", "a != f(X1) | ~p(X1)"}},
      // a ground argument of the partner stands for the clause's argument
      {"cnf(c1, axiom, p(X) | q(X)).\ncnf(c2, axiom, ~p(c) | ~q(c)).\ncnf(c3, axiom, a = b).\n", V{"a = b"}},
      // a resolved literal with many arguments
      {"cnf(c1, axiom, " + manyArguments + " | q(X1)).\ncnf(c2, axiom, ~" + manyArguments +
           " | ~q(X1)).\ncnf(c3, axiom, a = b).\n",
       V{"a = b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(eliminate(c.problem), c.kept) << c.problem;
  }
}

TEST_F(BlockedClauseEliminationTest, EqualityAndInterpretedLiteralsDoNotBlock)
{
  V kept = eliminate("cnf(c1, axiom, a = b).\ncnf(c2, axiom, a != b).\n");
  EXPECT_EQ(kept, (V{"a = b", "a != b"}));
  // typed input comes as formulas: through the pipeline, the step last
  setOption("blocked_clause_elimination", "on", "off");
  setOption("theory_axioms", "off", "on");
  Problem prb(parse("tff(c1, axiom, $less(1, 2)).\ntff(c2, axiom, ~$less(1, 2)).\n"));
  Shell::Preprocess(*Lib::env.options).preprocess(prb);
  EXPECT_EQ(UnitList::length(prb.units()), 2u);
}

TEST_F(BlockedClauseEliminationTest, NothingBlockedKeepsTheProperty)
{
  Problem prb(parse("cnf(c1, axiom, p(X)).\ncnf(c2, axiom, ~p(a)).\n"));
  prb.getProperty();
  BlockedClauseElimination().apply(prb);
  EXPECT_TRUE(prb.isPropertyUpToDate());
  EXPECT_EQ(UnitList::length(prb.units()), 2u);
}

TEST_F(BlockedClauseEliminationTest, TraceLineAndCounter)
{
  setOption("show_preprocessing", "on", "off");
  unsigned before = Lib::env.statistics->blockedClauses;
  testing::internal::CaptureStdout();
  Problem prb(parse("cnf(c1, axiom, p(a) | q).\ncnf(c2, axiom, p(b)).\n"));
  std::string first(prb.units()->head()->toString().c_str());
  std::string second(prb.units()->tail()->head()->toString().c_str());
  BlockedClauseElimination().apply(prb);
  std::string out = testing::internal::GetCapturedStdout();
  // literal 1 of the first clause (as read, q | p(a)) is p(a)
  EXPECT_EQ(out, "[PP] Blocked clause[1]: " + first + "\n[PP] Blocked clause[0]: " + second + "\n");
  EXPECT_EQ(Lib::env.statistics->blockedClauses, before + 2);
}

} // namespace
