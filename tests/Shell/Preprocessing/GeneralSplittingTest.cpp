// General splitting: which clauses are cut, into what, until every
// remainder is connected, and the order of the resulting lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DHSet.hpp"
#include "Shell/Preprocessing/GeneralSplitting.hpp"
#include "Support/ClauseTexts.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::GeneralSplitting;
using TestSupport::clauseTexts;

namespace {

typedef std::vector<std::string> V;

class GeneralSplittingTest : public TestSupport::ParsedUnits {
protected:
  static V split(const std::string& problem)
  {
    UnitList* units = parse(problem);
    GeneralSplitting().apply(units);
    return clauseTexts(units);
  }
  // Every two variables of the clause meet in some literal.
  static bool connected(Clause* cl)
  {
    Lib::DHSet<unsigned> all;
    cl->collectVars(all);
    Lib::DHSet<unsigned>::Iterator a(all);
    while (a.hasNext()) {
      unsigned x = a.next();
      Lib::DHSet<unsigned>::Iterator b(all);
      while (b.hasNext()) {
        unsigned y = b.next();
        bool meet = x == y;
        for (unsigned i = 0; i < cl->length() && !meet; i++) {
          meet = (*cl)[i]->containsSubterm(TermList(x, false)) && (*cl)[i]->containsSubterm(TermList(y, false));
        }
        if (!meet) {
          return false;
        }
      }
    }
    return true;
  }
};

TEST_F(GeneralSplittingTest, ClausesThatStayWhole)
{
  const char* cases[] = {"p(X,Y)", "$false", "p(X) | q(X) | r(a)", "p(X,Y,Z) | q(X)", "p(X,Y) | q(Y,X) | r"};
  for (const char* c : cases) {
    std::string text = "cnf(c, axiom, " + std::string(c) + ").";
    UnitList* units = parse(text);
    Unit* u = units->head();
    EXPECT_FALSE(GeneralSplitting().apply(units)) << c;
    EXPECT_EQ(units->head(), u) << c;
  }
}

TEST_F(GeneralSplittingTest, CutsAtAVariableThatMissesAnother)
{
  // X and Z never meet, both have degree 1; the set's order picks Z, whose
  // neighbour Y is the name's argument. The remainder comes first.
  EXPECT_EQ(split("cnf(c, axiom, p(X,Y) | q(Y,Z))."), (V{"p(X0,X1) | ~sP0(X1)", "q(X1,X2) | sP0(X1)"}));
  // degree 0: a propositional name; the ground literal stays in the remainder
  EXPECT_EQ(split("cnf(c, axiom, p(X) | q(Y) | r(a))."), (V{"r(a) | q(X1) | ~sP1", "p(X0) | sP1"}));
}

TEST_F(GeneralSplittingTest, AChainIsCutUntilEveryPartIsConnected)
{
  UnitList* units = parse("cnf(c, axiom, p(X,Y) | q(Y,Z) | r(Z,W) | s(W,V)).");
  EXPECT_TRUE(GeneralSplitting().apply(units));
  EXPECT_EQ(UnitList::length(units), 4u);
  for (UnitList* l = units; l; l = l->tail()) {
    EXPECT_TRUE(connected(l->head()->asClause())) << clauseTexts(units)[0];
  }
}

TEST_F(GeneralSplittingTest, NewClausesPrecedeTheUntouchedOnes)
{
  EXPECT_EQ(split("cnf(a, axiom, p(X,Y)).\ncnf(c, axiom, p(X,Y) | q(Y,Z)).\ncnf(b, axiom, q(X,a)).\n"),
            (V{"p(X0,X1) | ~sP0(X1)", "q(X1,X2) | sP0(X1)", "p(X0,X1)", "q(X0,a)"}));

  // the clause-list form puts the components first, in the order made
  UnitList* units = parse("cnf(a, axiom, p(X,Y)).\ncnf(c, axiom, p(X,Y) | q(Y,Z)).\n");
  ClauseList* clauses = nullptr;
  ClauseList::push(units->tail()->head()->asClause(), clauses);
  ClauseList::push(units->head()->asClause(), clauses);
  EXPECT_TRUE(GeneralSplitting().apply(clauses));
  EXPECT_EQ(clauseTexts(clauses), (V{"q(X1,X2) | sP1(X1)", "p(X0,X1) | ~sP1(X1)", "p(X0,X1)"}));
}

TEST_F(GeneralSplittingTest, ProblemKeepsItsPropertyWhenNothingIsSplit)
{
  Problem whole(parse("cnf(c, axiom, p(X,Y) | q(X,Y)).\n"));
  whole.getProperty();
  GeneralSplitting().apply(whole);
  EXPECT_TRUE(whole.isPropertyUpToDate());

  Problem cut(parse("cnf(c, axiom, p(X) | q(Y)).\n"));
  cut.getProperty();
  GeneralSplitting().apply(cut);
  EXPECT_FALSE(cut.isPropertyUpToDate());
  EXPECT_EQ(UnitList::length(cut.units()), 2u);
}

} // namespace
