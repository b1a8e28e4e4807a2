/*
 * Drives two term transformers with small hooks and checks the results, pointer identity and the
 * order in which subterms are offered. TopDown offers a subterm before its arguments and does not
 * enter a replacement, while BottomUp offers it once its arguments have been transformed. Both
 * pass what they are offered to the stored hook and log its text in a string that is never
 * cleared, so order checks come before further transforms on the same object. When nothing
 * changes, the original pointer is expected back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Kernel/Formula.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermTransformer.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;

namespace {

using Hook = std::function<TermList(TermList)>;

// Both transformers over one hook, each recording what it was offered.
class TopDown : public TermTransformer {
public:
  explicit TopDown(Hook hook) : _hook(std::move(hook)) {}
  TermList transformSubterm(TermList t) override
  {
    // Logged before the hook runs, so the text shows the input and not the replacement. The
    // emptiness check avoids a leading blank.
    offered += (offered.empty() ? "" : " ") + std::string(t.toString().c_str());
    return _hook(t);
  }
  std::string offered;

private:
  Hook _hook;
};

class BottomUp : public TermTransformerTransformTransformed {
public:
  explicit BottomUp(Hook hook) : _hook(std::move(hook)) {}
  TermList transformSubterm(TermList t) override
  {
    // At this point the arguments have already been replaced, so the text may show a term that
    // does not occur in the input.
    offered += (offered.empty() ? "" : " ") + std::string(t.toString().c_str());
    return _hook(t);
  }
  std::string offered;

private:
  Hook _hook;
};

class TermTransformers : public TestSupport::UnitFixture {
protected:
  static Hook replace(TermList from, TermList to)
  {
    // The handles are captured by value because the hook outlives this call. Comparing with == is
    // enough for shared terms, where equal structure means equal pointer.
    return [from, to](TermList t) { return t == from ? to : t; };
  }
  static Hook identity()
  {
    return [](TermList t) { return t; };
  }
  static std::string text(TermList t) { return t.toString().c_str(); }
  static std::string text(Term* t) { return t->toString().c_str(); }
};

TEST_F(TermTransformers, TopDownReplacesAndSharesTheResult)
{
  TermList a = c("a");
  TermList b = c("b");
  TopDown aToB(replace(a, b));
  Term* t = f2("f", a, f1("g", a)).term();
  Term* r = aToB.transform(t);
  EXPECT_EQ("f(b,g(b))", text(r));
  // The rebuilt term is the shared one, the same pointer as f(b,g(b)) built directly.
  EXPECT_EQ(f2("f", b, f1("g", b)).term(), r);
  EXPECT_EQ("a g(a) a", aToB.offered);

  Literal* pa = lit("p", true, {a});
  EXPECT_EQ(lit("p", true, {b}), aToB.transform(pa));
  Literal* eqa = eq(false, a, X(0));
  EXPECT_EQ("b != X0", std::string(aToB.transform(eqa)->toString().c_str()));

  // the top is never offered
  EXPECT_EQ(a.term(), aToB.transform(a.term()));
  EXPECT_EQ(a, aToB.transform(a));
}

TEST_F(TermTransformers, ReplacementIsNotWalkedAgain)
{
  TermList a = c("a");
  // The replacement h(a) contains a again. Walking into it would wrap a without end.
  TopDown wrap(replace(a, f1("h", a)));
  EXPECT_EQ("g(h(a))", text(wrap.transform(f1("g", a).term())));
}

TEST_F(TermTransformers, NothingChangedGivesTheSamePointer)
{
  TopDown id(identity());
  Term* t = f2("f", c("a"), f1("g", X(0))).term();
  EXPECT_EQ(t, id.transform(t));
  EXPECT_EQ("a g(X0) X0", id.offered); // pre-order, left to right
  Literal* l = lit("p", false, {TermList(t), X(1)});
  EXPECT_EQ(l, id.transform(l));
  // The formula binds X1, and as nothing beneath it changes, the quantified formula object itself
  // is returned.
  Formula* f = new QuantifiedFormula(FORALL, new VList(1), nullptr, new LiteralFormula(l));
  EXPECT_EQ(f, id.transform(f));
}

TEST_F(TermTransformers, TopDownAgainstBottomUp)
{
  unsigned fSym = fun("f", 1);
  // Removes one f from the top of an offered term. isTerm() is tested first because a variable has
  // no functor to read.
  Hook dropF = [fSym](TermList t) { return t.isTerm() && t.term()->functor() == fSym ? *t.term()->nthArgument(0) : t; };
  Term* t = f1("g", f1("f", f1("f", X(1)))).term();

  TopDown down(dropF);
  // The hook turns f(f(X1)) into f(X1), which is not entered again, so one f survives.
  EXPECT_EQ("g(f(X1))", text(down.transform(t)));

  BottomUp up(dropF);
  // X1 is offered first, then the inner f(X1) becomes X1. The outer f is rebuilt over that as
  // f(X1) and offered too, so both disappear and f(X1) is logged twice.
  EXPECT_EQ("g(X1)", text(up.transform(t)));
  // every proper subterm once, after its own subterms, arguments done first
  EXPECT_EQ("X1 f(X1) f(X1)", up.offered);
}

TEST_F(TermTransformers, VariablesAreOffered)
{
  TopDown down(replace(X(0), c("a")));
  EXPECT_EQ("f(a,X1)", text(down.transform(f2("f", X(0), X(1)).term())));
  // A bare variable passed as a TermList is itself offered, whereas the constant a in the first
  // test came back unreplaced.
  EXPECT_EQ(c("a"), down.transform(X(0)));

  BottomUp up(replace(X(0), c("a")));
  EXPECT_EQ("f(a,X1)", text(up.transform(f2("f", X(0), X(1)).term())));
  EXPECT_EQ("X0 X1", up.offered);
}

TEST_F(TermTransformers, BottomUpSharesUnchangedResults)
{
  BottomUp up(identity());
  Term* t = f2("f", f1("g", c("a")), c("b")).term();
  // Even though the walk offers rebuilt terms, identical arguments lead back to the same shared
  // pointer.
  EXPECT_EQ(t, up.transform(t));
  EXPECT_EQ("a g(a) b", up.offered);
  Literal* l = lit("p", true, {TermList(t)});
  EXPECT_EQ(l, up.transform(l));
}

TEST_F(TermTransformers, IfThenElse)
{
  TermList a = c("a");
  Formula* cond = new LiteralFormula(lit("q", true, {X(0)}));
  Term* ite = Term::createITE(cond, a, X(0), Sorts::SRT_DEFAULT);

  TopDown id(identity());
  EXPECT_EQ(ite, id.transform(ite));
  // the constant branch is not offered as a whole; the condition's
  // argument and the variable branch are
  EXPECT_EQ("X0 X0", id.offered);

  TopDown varToB(replace(X(0), c("b")));
  Term* r = varToB.transform(ite);
  // These checks are assertions because the lines after them read arguments and special data that
  // only an ite has.
  ASSERT_NE(ite, r);
  ASSERT_TRUE(r->isITE());
  EXPECT_EQ(a, *r->nthArgument(0));
  EXPECT_EQ(c("b"), *r->nthArgument(1));
  // The replacement reaches into the condition as well: q(X0) becomes q(b) along with the variable
  // branch.
  EXPECT_EQ("q(b)", std::string(r->getSpecialData()->getCondition()->literal()->toString().c_str()));

  // inside an ordinary term the special subterm is rebuilt, the rest shared
  Term* around = Term::create1(fun("k", 1), TermList(ite));
  Term* r2 = varToB.transform(around);
  EXPECT_NE(around, r2);
  EXPECT_TRUE(r2->nthArgument(0)->term()->isITE());
  // Although around is unshared, an unchanged walk returns it and does not build a copy.
  EXPECT_EQ(around, id.transform(around));
}

} // namespace
