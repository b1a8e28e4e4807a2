// Inequality splitting: which sides are named, where the name clauses go in
// the list, and what the split clause records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/InequalitySplitting.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ClauseTexts.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::InequalitySplitting;
using TestSupport::clauseTexts;

namespace {

typedef std::vector<std::string> V;

class InequalitySplittingTest : public TestSupport::ParsedUnits {
protected:
  V split(const char* threshold, const std::string& problem)
  {
    setOption("inequality_splitting", threshold, "0");
    UnitList* units = parse(problem);
    InequalitySplitting(*Lib::env.options).perform(units);
    return clauseTexts(units);
  }
};

TEST_F(InequalitySplittingTest, NamesHeavyGroundSides)
{
  struct Case {
    const char* threshold;
    const char* clause;
    V expected;
  } cases[] = {
      // one signature for all rows: the name predicates count up
      {"1", "f(a) != X | q(X)", {"~sP0(f(a))", "q(X0) | sP0(X0)"}},
      // both sides qualify: the first argument (f(a), as stored) is named
      {"1", "f(a) != g(b)", {"~sP1(f(a))", "sP1(g(b))"}},
      // weight 2 reaches threshold 2, weight 1 does not
      {"2", "f(a) != b", {"~sP2(f(a))", "sP2(b)"}},
      {"3", "f(a) != b", {"f(a) != b"}},
      {"1", "X != Y | f(X) != g(Y) | a = b | p(a)", {"p(a) | a = b | f(X0) != g(X1) | X0 != X1"}},
      // a negative threshold is reached by no term
      {"-1", "f(a) != b", {"f(a) != b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(split(c.threshold, "cnf(c, axiom, " + std::string(c.clause) + ")."), c.expected) << c.clause;
  }
}

TEST_F(InequalitySplittingTest, NameClausesGoBeforeTheLastUnitNewestFirst)
{
  EXPECT_EQ(split("1", "cnf(c1, axiom, f(a) != X | p(X)).\ncnf(c2, axiom, g(a) != X | q(X)).\n"
                       "cnf(c3, axiom, r).\n"),
            (V{"p(X0) | sP0(X0)", "q(X0) | sP1(X0)", "~sP1(g(a))", "~sP0(f(a))", "r"}));
}

TEST_F(InequalitySplittingTest, TwoLiteralsOfOneClause)
{
  setOption("inequality_splitting", "1", "0");
  unsigned before = Lib::env.statistics->splitInequalities;
  UnitList* units = parse("cnf(c, axiom, f(a) != X | g(b) != Y | p(X,Y)).");
  Clause* in = units->head()->asClause();
  InequalitySplitting(*Lib::env.options).perform(units);
  EXPECT_EQ(Lib::env.statistics->splitInequalities, before + 2);
  ASSERT_EQ(clauseTexts(units), (V{"~sP1(f(a))", "~sP0(g(b))", "p(X0,X1) | sP0(X1) | sP1(X0)"}));
  Clause* out = units->tail()->tail()->head()->asClause();
  std::vector<Unit*> premises;
  Inference::Iterator it = out->inference().iterator();
  while (out->inference().hasNext(it)) {
    premises.push_back(out->inference().next(it));
  }
  EXPECT_EQ(premises, (std::vector<Unit*>{in, units->head(), units->tail()->head()}));
  // each name clause brings its own name, the one step that introduces it;
  // the split clause, whose premises they are, brings none (its proof step
  // says status(esa) by its rule)
  auto brought = [](Unit* u) {
    V names;
    Lib::Stack<std::pair<bool, unsigned>>* symbols;
    if (InferenceStore::instance()->findIntroducedSymbols(u->number(), symbols)) {
      for (size_t i = symbols->size(); i-- > 0;) {
        names.push_back(Lib::env.signature->getPredicate((*symbols)[i].second)->name().c_str());
      }
    }
    return names;
  };
  EXPECT_EQ(brought(out), V{});
  EXPECT_EQ(brought(units->head()), (V{"sP1"}));
  EXPECT_EQ(brought(units->tail()->head()), (V{"sP0"}));
}

TEST_F(InequalitySplittingTest, NothingSplitLeavesTheProblemAlone)
{
  setOption("inequality_splitting", "5", "0");
  Problem prb(parse("cnf(c, axiom, f(a) != b | p).\n"));
  prb.getProperty();
  Unit* u = prb.units()->head();
  InequalitySplitting(*Lib::env.options).perform(prb);
  EXPECT_TRUE(prb.isPropertyUpToDate());
  EXPECT_EQ(prb.units()->head(), u);
}

} // namespace
