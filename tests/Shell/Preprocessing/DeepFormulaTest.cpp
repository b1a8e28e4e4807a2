// Formulas and terms nested far deeper than the native stack would allow a
// recursive walk: the whole pipeline gets through them, with either
// clausifier.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Kernel/Problem.hpp"
#include "Kernel/SubformulaIterator.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/NNF.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Shell/Preprocessing/Rectify.hpp"
#include "Shell/Preprocessing/SimplifyFalseTrue.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;

namespace {

class DeepFormulaTest : public TestSupport::ParsedUnits {
protected:
  // every predicate of these problems is pure: removal is tried on its own
  void SetUp() override
  {
    ParsedUnits::SetUp();
    setOption("unused_predicate_definition_removal", "off", "on");
  }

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

// Each case runs in a process of its own: the deep terms and formulas stay
// allocated for the life of the process, and left in the executable's one
// process they would crowd its later cases under the memory ceiling.
const unsigned depth = 50000;

TEST_F(DeepFormulaTest, ClassicClausifierGetsThrough)
{
  TestSupport::inFreshProcess([&] {
    // naming cuts the conjunctions into definitions
    EXPECT_EQ(clauseCount(deepProblem(depth)), 57143u);
  });
}

TEST_F(DeepFormulaTest, NewClausifierGetsThrough)
{
  TestSupport::inFreshProcess([&] {
    setOption("newcnf", "on", "off");
    EXPECT_EQ(clauseCount(deepProblem(depth)), 50001u);
  });
}

TEST_F(DeepFormulaTest, PurePredicateRemovalGetsThrough)
{
  TestSupport::inFreshProcess([&] {
    setOption("unused_predicate_definition_removal", "on", "on");
    EXPECT_EQ(clauseCount(deepProblem(depth)), 0u);
  });
}

// a non-ground term: variables are renamed all the way down
TEST_F(DeepFormulaTest, DeepTermGetsThrough)
{
  TestSupport::inFreshProcess([&] {
    const unsigned termDepth = 300000;
    std::string problem = "fof(a, axiom, ! [X] : (p(";
    for (unsigned i = 0; i < termDepth; i++) {
      problem += "f(";
    }
    problem += "X" + std::string(termDepth, ')') + ") | q)).\n";
    EXPECT_EQ(clauseCount(problem), 1u);
    setOption("newcnf", "on", "off");
    EXPECT_EQ(clauseCount(problem), 1u);
  });
}

// Each formula pass on its own, over 200 000 levels of every connective a
// pass may meet before naming (no equivalences: NNF would double them).
TEST_F(DeepFormulaTest, EveryFormulaPassGetsThrough)
{
  TestSupport::inFreshProcess([&] {
    const unsigned passDepth = 200000;
    Formula* p = new LiteralFormula(lit("p", true, {X(0)}));
    Formula* q = new LiteralFormula(lit("q", true));
    Formula* f = Formula::falseFormula();
    for (unsigned i = 0; i < passDepth; i++) {
      switch (i % 6) {
      case 0: f = new NegatedFormula(f); break;
      case 1: f = new JunctionFormula(AND, new FormulaList(p, new FormulaList(f))); break;
      case 2: f = new BinaryFormula(IMP, f, q); break;
      case 3: f = new QuantifiedFormula(EXISTS, new VList(0), nullptr, f); break;
      case 4: f = new JunctionFormula(OR, new FormulaList(f, new FormulaList(q))); break;
      default: f = new QuantifiedFormula(FORALL, new VList(0), nullptr, f); break;
      }
    }
    FormulaUnit* unit = new FormulaUnit(f, FromInput(UnitInputType::AXIOM));

    auto count = [](Formula* g, Connective c) {
      size_t n = 0;
      Kernel::SubformulaIterator it(g);
      while (it.hasNext()) {
        n += it.next()->connective() == c;
      }
      return n;
    };
    struct Pass {
      const char* name;
      std::function<Formula*()> run;
      Connective gone; // none is left in the result
      size_t junctions; // in the result, all the way down
    };
    Pass passes[] = {
        {"rectify", [&] { return Shell::Rectify::rectify(unit)->formula(); }, NO_CONNECTIVE, 66667},
        // the innermost $false takes the conjunction above it away
        {"simplify", [&] { return Shell::SimplifyFalseTrue::simplify(f); }, FALSE, 66666},
        {"flatten", [&] { return Shell::Flattening::flatten(f); }, NO_CONNECTIVE, 66667},
        // implications become disjunctions or conjunctions
        {"nnf", [&] { return Shell::NNF::nnf(f, true); }, NOT, 100000},
        {"ennf", [&] { return Shell::NNF::ennf(f, false); }, IMP, 100000},
    };
    for (const Pass& pass : passes) {
      Formula* g = pass.run();
      ASSERT_TRUE(g) << pass.name;
      EXPECT_EQ(0u, count(g, pass.gone)) << pass.name;
      EXPECT_EQ(pass.junctions, count(g, AND) + count(g, OR)) << pass.name;
    }
  });
}

} // namespace
