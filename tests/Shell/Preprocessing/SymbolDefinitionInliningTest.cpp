// Inlining a let-bound symbol at its occurrences, with fresh variables for
// every copy after the first, and replacing a symbol by another over extra
// variables.
#include <gtest/gtest.h>

#include "Kernel/Formula.hpp"
#include "Shell/Preprocessing/SymbolDefinitionInlining.hpp"
#include "Shell/Preprocessing/SymbolOccurrenceReplacement.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;

namespace {

class SymbolDefinitionInliningTest : public TestSupport::ParsedUnits {
protected:
  Formula* P(const char* p, std::initializer_list<TermList> args) { return new LiteralFormula(lit(p, true, args)); }
  static Formula* And(Formula* a, Formula* b) { return new JunctionFormula(AND, new FormulaList(a, new FormulaList(b))); }
};

TEST_F(SymbolDefinitionInliningTest, LaterCopiesGetFreshBoundVariables)
{
  // f(X0) := ![X1]: p(X0, X1), inlined at f(a) and f(b)
  unsigned f = pred("f", 1);
  Formula* binding = new QuantifiedFormula(FORALL, new VList(1), nullptr, P("p", {X(0), X(1)}));
  // The binding is a formula, so it travels wrapped in a formula term. With 10 as the last
  // argument, the first fresh variable is X11.
  SymbolDefinitionInlining inlining(true, f, new VList(0), TermList(Term::createFormula(binding)), 10);
  Formula* body = And(P("f", {c("a")}), P("f", {c("b")}));
  Formula* res = inlining.process(body);
  // The copy for f(a) is the one that keeps X1, though the result lists the copy for f(b) first.
  EXPECT_EQ(text(res), "! [X11] : p(b,X11) & ! [X1] : p(a,X1)");
  auto* renamings = inlining.variableRenamings();
  ASSERT_NE(renamings, nullptr);
  // One bound variable in one later copy gives one pair, old number first. The parameter X0 is
  // replaced by the argument and leaves no entry.
  EXPECT_EQ(renamings->tail(), nullptr);
  EXPECT_EQ(renamings->head(), std::make_pair(1u, 11u));
  (void)f;
}

TEST_F(SymbolDefinitionInliningTest, SingleOccurrenceAndAbsentSymbol)
{
  unsigned g = fun("g", 1);
  SymbolDefinitionInlining inlining(false, g, new VList(0), f1("h", X(0)), 5);
  Formula* once = P("q", {f1("g", c("a"))});
  EXPECT_EQ(text(inlining.process(once)), "q(h(a))");
  // A single copy can keep the binding's own variables, so no renaming is recorded.
  EXPECT_EQ(inlining.variableRenamings(), nullptr);
  Formula* without = P("q", {c("a")});
  // Pointer equality is intended here: without an occurrence the input itself comes back.
  EXPECT_EQ(inlining.process(without), without);
}

TEST_F(SymbolDefinitionInliningTest, NegativeOccurrenceOfAnAtomicDefinition)
{
  unsigned f = pred("f", 1);
  Formula* binding = P("p", {X(0)});
  SymbolDefinitionInlining inlining(true, f, new VList(0), TermList(Term::createFormula(binding)), 3);
  Formula* negative = new LiteralFormula(lit("f", false, {c("a")}));
  Formula* res = inlining.process(negative);
  // The sign must end up in the literal: ~f(a) becomes the negative literal ~p(a), not a negation
  // around p(a).
  ASSERT_EQ(res->connective(), LITERAL);
  EXPECT_EQ(text(res), "~p(a)");
}

TEST_F(SymbolDefinitionInliningTest, ReplacementPutsTheExtraVariablesFirst)
{
  unsigned g = fun("g", 1);
  // The arity is the two extra variables plus the one argument of g.
  unsigned h = fun("h", 3);
  SymbolOccurrenceReplacement replacement(false, g, h, new VList(4, new VList(5)));
  Formula* f = P("q", {f1("g", f1("g", c("a")))});
  // Nested occurrences are both replaced: the inner g(a) becomes h(X4,X5,a), which is then the
  // last argument of the outer h.
  EXPECT_EQ(text(replacement.process(f)), "q(h(X4,X5,h(X4,X5,a)))");
  Formula* without = P("q", {c("a")});
  Formula* rebuilt = replacement.process(without);
  // Unlike inlining, replacement builds a new formula even when the symbol is absent, so a changed
  // pointer does not show that anything was replaced.
  EXPECT_NE(rebuilt, without);
  EXPECT_EQ(text(rebuilt), "q(a)");
}

} // namespace
