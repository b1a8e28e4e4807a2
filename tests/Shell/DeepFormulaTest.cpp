// Formulas and terms nested far deeper than the native stack would allow a
// recursive walk: the whole pipeline gets through them, with either
// clausifier.
#include <gtest/gtest.h>

#include <string>

#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options.hpp"
#include "Shell/Preprocess.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;

namespace {

class DeepFormulaTest : public TestSupport::ParsedUnits {
protected:
  // ((...((p | q0) & r0) | q1) & r1 ...), n conjunctions deep, the
  // disjunctions between them
  static std::string deepProblem(unsigned n)
  {
    std::string s = "fof(a, axiom, " + std::string(2 * n, '(') + "p";
    for (unsigned i = 0; i < n; i++) {
      std::string k = std::to_string(i % 5);
      s += " | q" + k + ") & r" + k + ")";
    }
    return s + ").\n";
  }

  static size_t clauseCount(const std::string& problem)
  {
    Problem prb(parse(problem));
    Shell::Preprocess(*Lib::env.options).preprocess(prb);
    size_t n = 0;
    for (UnitList* c = prb.units(); c; c = c->tail()) {
      EXPECT_TRUE(c->head()->isClause());
      n++;
    }
    return n;
  }
};

const unsigned depth = 50000;

TEST_F(DeepFormulaTest, ClassicClausifierGetsThrough)
{
  // naming cuts the conjunctions into definitions
  EXPECT_EQ(clauseCount(deepProblem(depth)), 57143u);
}

TEST_F(DeepFormulaTest, NewClausifierGetsThrough)
{
  setOption("newcnf", "on", "off");
  EXPECT_EQ(clauseCount(deepProblem(depth)), 50001u);
}

// a non-ground term: variables are renamed all the way down
TEST_F(DeepFormulaTest, DeepTermGetsThrough)
{
  const unsigned termDepth = 300000;
  std::string problem = "fof(a, axiom, ! [X] : (p(";
  for (unsigned i = 0; i < termDepth; i++) {
    problem += "f(";
  }
  problem += "X" + std::string(termDepth, ')') + ") | q)).\n";
  EXPECT_EQ(clauseCount(problem), 1u);
  setOption("newcnf", "on", "off");
  EXPECT_EQ(clauseCount(problem), 1u);
}

} // namespace
