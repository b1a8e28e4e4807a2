// Flattening, NNF and ENNF on formulas read as text, compared in the
// printer's form with the expected formula read the same way.
#include <gtest/gtest.h>

#include <iterator>

#include "Kernel/FormulaUnit.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/NNF.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::Flattening;
using Shell::NNF;

namespace {

// The reader flattens what it reads, so unflattened input is built here.
class FlatteningTest : public TestSupport::ParsedUnits {
protected:
  // Positive literal of a predicate without arguments.
  Formula* A(const char* p) { return new LiteralFormula(lit(p, true)); }
  static Formula* N(Formula* f) { return new NegatedFormula(f); }
  // Builds a junction exactly as nested by the caller. New cells go on the front of the list, so
  // the members are walked backwards to keep their order: J(AND, {a, b}) stores a, then b.
  static Formula* J(Connective c, std::initializer_list<Formula*> members)
  {
    FormulaList* list = nullptr;
    for (auto it = std::rbegin(members); it != std::rend(members); ++it) {
      list = new FormulaList(*it, list);
    }
    return new JunctionFormula(c, list);
  }
  // Binds one variable and passes no sort list, so nested quantifiers stay separate until
  // flattening merges them.
  static Formula* Q(Connective c, int var, Formula* body) { return new QuantifiedFormula(c, new VList(var), nullptr, body); }
  Formula* P(const char* p, std::initializer_list<TermList> args) { return new LiteralFormula(lit(p, true, args)); }
};

// Input and expected result as text, for the normal form tables, whose inputs may go through the
// reader.
struct Case {
  const char* input;
  const char* expected;
};

TEST_F(FlatteningTest, MergesJunctionsNegationsAndQuantifiers)
{
  // The input is a ready-made formula because parsing it would already remove the nesting under
  // test.
  struct Built {
    Formula* input;
    const char* expected;
  } cases[] = {
      {J(AND, {A("a"), J(AND, {A("b"), J(AND, {A("c"), A("d")})}), A("e")}), "a & b & c & d & e"},
      {J(OR, {A("a"), J(OR, {A("b"), J(OR, {A("c"), A("d")})}), A("e")}), "a | b | c | d | e"},
      {J(AND, {A("a"), J(OR, {A("b"), A("c")})}), "a & (b | c)"},
      {N(N(A("p"))), "p"},
      {N(A("p")), "~p"},
      {N(N(N(A("p")))), "~p"},
      {N(J(AND, {A("a"), N(N(A("b")))})), "~(a & b)"},
      {Q(FORALL, 0, Q(FORALL, 1, Q(EXISTS, 2, P("r", {X(0), X(1), X(2)})))), "![X,Y]: ?[Z]: r(X,Y,Z)"},
      {new BinaryFormula(IFF, N(N(A("a"))), J(AND, {A("c"), J(AND, {A("d"), A("e")})})), "a <=> (c & d & e)"},
  };
  for (const Built& c : cases) {
    // Both sides are compared as printed text, so this checks structure and member order but not
    // object identity.
    EXPECT_EQ(text(Flattening::flatten(c.input)), textOf(c.expected)) << c.expected;
  }
}

TEST_F(FlatteningTest, UnchangedFormulaAndUnitAreTheSameObjects)
{
  FormulaUnit* u = fof("![X]: (p(X) | (q(X) & r(X)))");
  // Pointer equality: a formula with nothing to merge is returned itself, not as an equal copy,
  // and so is its unit.
  EXPECT_EQ(Flattening::flatten(u->formula()), u->formula());
  EXPECT_EQ(Flattening::flatten(u), u);
  FormulaUnit* v = new FormulaUnit(J(AND, {A("a"), J(AND, {A("b"), A("c")})}), FromInput(UnitInputType::AXIOM));
  FormulaUnit* w = Flattening::flatten(v);
  // Must stop the test on failure, since the rule checked next belongs to the new unit that
  // records the flattening step.
  ASSERT_NE(w, v);
  EXPECT_EQ(w->inference().rule(), InferenceRule::FLATTEN);
}

TEST_F(FlatteningTest, MergedQuantifierKeepsSortsOnlyWhenBothHaveThem)
{
  VList* xs = new VList(0);
  VList* ys = new VList(1);
  Formula* body = new LiteralFormula(lit("p", true, {X(0), X(1)}));
  // Only the inner quantifier has a sort list. The merged one binds both variables, but a list
  // with one sort could not cover them, so its sorts are null. The body is reused as it is.
  Formula* inner = new QuantifiedFormula(FORALL, ys, new SList(0u), body);
  Formula* f = Flattening::flatten(new QuantifiedFormula(FORALL, xs, nullptr, inner));
  ASSERT_EQ(f->connective(), FORALL);
  EXPECT_EQ(VList::length(f->vars()), 2u);
  EXPECT_EQ(f->sorts(), nullptr);
  EXPECT_EQ(f->qarg(), body);
}

TEST_F(FlatteningTest, NegatedConstantIsFoldedOnlyByTheNegationHelper)
{
  Formula* notTrue = new NegatedFormula(Formula::trueFormula());
  // Plain flattening keeps ~$true as the same object, whereas the helper below folds the constant
  // to $false.
  EXPECT_EQ(Flattening::flatten(notTrue), notTrue);
  EXPECT_EQ(Flattening::getFlattennedNegation(Formula::trueFormula())->connective(), FALSE);
  // Negating ~$true strips the existing negation and gives back the shared $true.
  EXPECT_EQ(Flattening::getFlattennedNegation(notTrue), Formula::trueFormula());
}

TEST_F(FlatteningTest, NegationNormalForms)
{
  // Negations are pushed down to the literals and equivalences are split into two disjunctions. In
  // the last row, negating the quantified conjunction turns ! into ? and & into |, and ~~q(X)
  // becomes q(X).
  const Case nnf[] = {
      {"~(a => b)", "a & ~b"},
      {"a <=> b", "(~a | b) & (~b | a)"},
      {"a <~> b", "(a | b) & (~a | ~b)"},
      {"~(a <~> b)", "(~a | b) & (~b | a)"},
      {"~![X]: (p(X) & ~q(X))", "?[X]: (~p(X) | q(X))"},
  };
  for (const Case& c : nnf) {
    // The second argument is the wanted polarity: true asks for the formula itself, false for its
    // negation.
    EXPECT_EQ(text(NNF::nnf(fof(c.input)->formula(), true)), textOf(c.expected)) << c.input;
  }
  // Here equivalences survive, and a negation above one switches <=> and <~>. For ~(a <~> ~b) the
  // outer negation is absorbed by the connective, while the one on b stays at its literal.
  // Implications are still expanded.
  const Case ennf[] = {
      {"~(a => b)", "a & ~b"},
      {"a <=> b", "a <=> b"},
      {"~(a <=> b)", "a <~> b"},
      {"~(a <~> ~b)", "a <=> ~b"},
      {"(a => b) & c", "(~a | b) & c"},
  };
  for (const Case& c : ennf) {
    EXPECT_EQ(text(NNF::ennf(fof(c.input)->formula(), true)), textOf(c.expected)) << c.input;
  }
}

TEST_F(FlatteningTest, NormalFormsReturnUnchangedUnits)
{
  FormulaUnit* u = fof("![X]: (~p(X) | (q(X) & r(X)))");
  // The input already has negation only on literals and no implication or equivalence, so both
  // passes hand back the same unit.
  EXPECT_EQ(NNF::nnf(u), u);
  EXPECT_EQ(NNF::ennf(u), u);
  FormulaUnit* v = fof("a => b");
  EXPECT_EQ(NNF::nnf(v)->inference().rule(), InferenceRule::NNF);
  EXPECT_EQ(NNF::ennf(v)->inference().rule(), InferenceRule::ENNF);
}

TEST_F(FlatteningTest, EnnfOfNegatedConstantIsTheSharedOpposite)
{
  // With polarity false each constant becomes the other one, and the result is the shared object,
  // not a new negation around it.
  EXPECT_EQ(NNF::ennf(Formula::trueFormula(), false), Formula::falseFormula());
  EXPECT_EQ(NNF::ennf(Formula::falseFormula(), false), Formula::trueFormula());
}

} // namespace
