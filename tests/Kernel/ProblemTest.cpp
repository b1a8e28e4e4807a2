// The problem's cached facts: what is answered without a scan, and what a
// cache operation keeps or forgets.
#include <gtest/gtest.h>

#include "Kernel/Problem.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;

namespace {

class ProblemTest : public TestSupport::ParsedUnits {};

// A null unit list makes an empty problem, and building it scans nothing. The first question,
// hasFormulas, runs the scan, after which getProperty hands out the same object twice.
TEST_F(ProblemTest, EmptyProblemIsScannedOnce)
{
  Problem prb(nullptr);
  EXPECT_FALSE(prb.isPropertyUpToDate());
  EXPECT_FALSE(prb.hasFormulas());
  EXPECT_TRUE(prb.isPropertyUpToDate());
  Shell::Property* p = prb.getProperty();
  EXPECT_EQ(prb.getProperty(), p);
  EXPECT_EQ(p->category(), Shell::Property::UEQ);
}

TEST_F(ProblemTest, CacheOperationsAnswerWithoutAScan)
{
  Problem prb(parse("fof(a, axiom, ![X]: (p(X) | X = a)).\n"));
  EXPECT_TRUE(prb.hasFormulas());
  EXPECT_TRUE(prb.hasEquality());
  EXPECT_FALSE(prb.hasFOOL());

  // The note marks the property stale but stores a NO for equality. Both equality questions must
  // be answered from that NO: had either one scanned, isPropertyUpToDate would be true on the last
  // line of this group.
  prb.noteEqualityEliminated();
  EXPECT_FALSE(prb.isPropertyUpToDate());
  EXPECT_FALSE(prb.hasEquality());
  EXPECT_FALSE(prb.equalityPossible());
  EXPECT_FALSE(prb.isPropertyUpToDate());

  // removal keeps a NO, and a YES is found again by a scan
  prb.invalidateByRemoval();
  EXPECT_FALSE(prb.hasFOOL());
  EXPECT_FALSE(prb.isPropertyUpToDate());
  EXPECT_TRUE(prb.hasFormulas());
  EXPECT_TRUE(prb.isPropertyUpToDate());

  prb.noteFormulasEliminated();
  EXPECT_FALSE(prb.hasFormulas());
  EXPECT_FALSE(prb.formulasPossible());
}

TEST_F(ProblemTest, AddedUnitsKeepAnUpToDatePropertyUpToDate)
{
  Problem prb(parse("cnf(a, axiom, p(a)).\n"));
  EXPECT_FALSE(prb.hasFormulas());
  Shell::Property* p = prb.getProperty();
  UnitList* more = parse("fof(b, axiom, q(b) & b = c).\n");
  // The head is taken before addUnits receives the list, so the later check does not depend on
  // what joining does to more.
  Unit* added = more->head();
  prb.addUnits(more);
  EXPECT_TRUE(prb.isPropertyUpToDate());
  EXPECT_EQ(prb.getProperty(), p);
  EXPECT_TRUE(prb.hasFormulas());
  EXPECT_TRUE(prb.hasEquality());
  EXPECT_EQ(prb.units()->head(), added);
  // Read through the pointer fetched before the addition: the new formula and its equality were
  // entered into the existing property, not into a new one.
  EXPECT_EQ(p->category(), Shell::Property::FEQ);
}

TEST_F(ProblemTest, PropertyCategoriesOfClauses)
{
  // What moves a case is the shape of its clauses: a = b | c = d leaves UEQ because it is not a
  // unit, and p(f(a)) | q(a) has two positive literals, so it is not Horn.
  struct Case {
    const char* clauses;
    Shell::Property::Category category;
  } cases[] = {
      {"cnf(a, axiom, p(a)).\ncnf(b, axiom, ~p(X) | q(X)).\n", Shell::Property::EPR},
      {"cnf(a, axiom, a = b).\n", Shell::Property::UEQ},
      {"cnf(a, axiom, a = b | c = d).\n", Shell::Property::PEQ},
      {"cnf(a, axiom, f(X) = a).\n", Shell::Property::UEQ},
      {"cnf(a, axiom, p(f(a))).\ncnf(b, axiom, a = b).\n", Shell::Property::HEQ},
      {"cnf(a, axiom, p(f(a)) | q(a)).\n", Shell::Property::NNE},
  };
  for (const Case& c : cases) {
    Problem prb(parse(c.clauses));
    EXPECT_EQ(prb.getProperty()->category(), c.category) << c.clauses;
  }
}

TEST_F(ProblemTest, FeatureBitsForVariableEqualities)
{
  // Polarity and quantifier count together: negating ![X,Y]: X = Y turns it into an inequality, so
  // the first bit goes and the second comes. X != f(X) is not deletable because X occurs on the
  // other side.
  struct Case {
    const char* units;
    bool xEqualsY;
    bool deletable;
  } cases[] = {
      {"cnf(a, axiom, p(X) | X = Y).\n", true, false},
      {"cnf(a, axiom, p(X) | X = X).\n", false, false},
      {"fof(a, axiom, ![X,Y]: X = Y).\n", true, false},
      {"fof(a, axiom, ?[X,Y]: X = Y).\n", false, false},
      {"fof(a, axiom, ~![X,Y]: X = Y).\n", false, true},
      {"cnf(a, axiom, X != f(Y)).\n", false, true},
      {"cnf(a, axiom, X != f(X)).\n", false, false},
      {"cnf(a, axiom, X = f(Y)).\n", false, false},
  };
  for (const Case& c : cases) {
    Problem prb(parse(c.units));
    Shell::Property* p = prb.getProperty();
    EXPECT_EQ(p->hasFeature(Shell::Property::FEAT_X_EQUALS_Y), c.xEqualsY) << c.units;
    EXPECT_EQ(p->hasFeature(Shell::Property::FEAT_DELETABLE_INEQUALITY), c.deletable) << c.units;
    EXPECT_EQ(prb.variableEqualityPossible(), c.xEqualsY) << c.units;
  }
}

} // namespace
