// Rectification: fresh numbers in walk order, dropped unused variables,
// the closure of free variables, and sharing of what does not change.
#include <gtest/gtest.h>

#include <iterator>

#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Shell/Preprocessing/Rectify.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::Rectify;

namespace {

class RectifyTest : public TestSupport::ParsedUnits {
protected:
  Formula* P(const char* p, std::initializer_list<TermList> args) { return new LiteralFormula(lit(p, true, args)); }
  static Formula* Q(Connective c, std::initializer_list<int> vars, Formula* body)
  {
    VList* vs = nullptr;
    for (auto it = std::rbegin(vars); it != std::rend(vars); ++it) {
      vs = new VList(*it, vs);
    }
    return new QuantifiedFormula(c, vs, nullptr, body);
  }
  static Formula* And(Formula* a, Formula* b) { return new JunctionFormula(AND, new FormulaList(a, new FormulaList(b))); }
  static FormulaUnit* unit(Formula* f) { return new FormulaUnit(f, FromInput(UnitInputType::AXIOM)); }
};

TEST_F(RectifyTest, RectifiedUnitIsReturnedItself)
{
  FormulaUnit* u = unit(Q(FORALL, {0}, Q(EXISTS, {1}, P("p", {X(0), X(1)}))));
  EXPECT_EQ(Rectify::rectify(u, true), u);
}

TEST_F(RectifyTest, FreeVariablesAreClosedInAUnitOfTheirOwn)
{
  // q(Y) is walked first, so Y gets 0 and X gets 1
  FormulaUnit* u = unit(And(P("p", {X(0)}), P("q", {X(1)})));
  FormulaUnit* v = Rectify::rectify(u, true);
  ASSERT_NE(v, u);
  EXPECT_EQ(v->inference().rule(), InferenceRule::CLOSURE);
  EXPECT_EQ(text(v), "! [X1,X0] : (q(X0) & p(X1))");
  auto it = v->inference().iterator();
  Unit* rectified = v->inference().next(it);
  EXPECT_EQ(rectified->inference().rule(), InferenceRule::RECTIFY);
  EXPECT_EQ(text(rectified->asFormulaUnit()), "q(X0) & p(X1)");
}

TEST_F(RectifyTest, UnusedAndRepeatedQuantifiedVariables)
{
  struct Case {
    Formula* input;
    const char* expected;
  } cases[] = {
      // Y does not occur: dropped, its number 1 skipped
      {Q(FORALL, {0, 1, 2}, P("p", {X(0), X(2)})), "! [X0,X2] : p(X0,X2)"},
      // no variable occurs: the quantifier goes
      {Q(EXISTS, {5}, P("p", {c("a")})), "p(a)"},
      // listed twice: one occurrence, the later binding's number
      {Q(FORALL, {3, 3}, P("p", {X(3)})), "! [X1] : p(X1)"},
      // an inner quantifier over the outer variable gets its own number
      {Q(FORALL, {0}, And(Q(EXISTS, {0}, P("q", {X(0)})), P("p", {X(0)}))), "! [X0] : (p(X0) & ? [X1] : q(X1))"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text(Rectify::rectify(unit(c.input), true)), c.expected);
  }
}

TEST_F(RectifyTest, LargeVariableNumbersGrowTheRenaming)
{
  FormulaUnit* u = unit(Q(FORALL, {40, 15}, P("p", {X(15), X(40)})));
  EXPECT_EQ(text(Rectify::rectify(u, true)), "! [X0,X1] : p(X1,X0)");
}

TEST_F(RectifyTest, VariableEqualityKeepsItsSort)
{
  Literal* eqVars = Literal::createEquality(true, X(4), X(7), 0);
  FormulaUnit* u = unit(Q(FORALL, {4, 7}, new LiteralFormula(eqVars)));
  FormulaUnit* v = Rectify::rectify(u, true);
  Literal* l = v->formula()->qarg()->literal();
  EXPECT_TRUE(l->shared());
  EXPECT_TRUE(l->isTwoVarEquality());
  EXPECT_EQ(l->getTwoVarEqSort(), 0u);
}

} // namespace
