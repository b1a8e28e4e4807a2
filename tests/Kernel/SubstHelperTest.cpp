/*
 * Checks how SubstHelper applies a substitution to terms, literals, formulas and formula lists.
 * Most tests compare pointers, because the result's identity matters as much as its shape:
 * unchanged input generally comes back as the same object, and rebuilt terms are shared when their
 * arguments allow it. Any type with a suitable apply() can serve as the substitution, so two small
 * recording applicators reveal which variables are asked for and in what order. Special terms and
 * boolean term formulas are the exceptions that get rebuilt or replaced even under an empty
 * substitution.
 */
#include "Kernel/SubstHelper.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Kernel/Formula.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using TestSupport::L;
using TestSupport::T;

namespace {

// A substitution that records every variable it is asked for, in order.
struct Recording {
  // Supplies the answers for ordinary variables. While it is empty, a variable is answered with
  // itself.
  Substitution subst;
  std::vector<unsigned> asked;
  std::vector<unsigned> askedSpecial;
  TermList apply(unsigned v)
  {
    asked.push_back(v);
    return subst.apply(v);
  }
  // Shifts the index by 10 and keeps the variable special, so S(3) becomes S(13) and a mapped
  // variable can be told from a kept one.
  TermList applySpecial(unsigned v)
  {
    askedSpecial.push_back(v);
    return TermList(v + 10, true);
  }
};

// Numbers variables 0, 1, 2, ... in the order they are first asked for.
struct Numbering {
  // Position i holds the variable that was given number i, so this is also the visiting order
  // without repeats.
  std::vector<unsigned> order;
  TermList apply(unsigned v)
  {
    // A variable met before gets its old number back. Asked for 5, 8, 5, the answers are X0, X1,
    // X0.
    for (unsigned i = 0; i < order.size(); i++) {
      if (order[i] == v) {
        return TermList(i, false);
      }
    }
    order.push_back(v);
    return TermList(static_cast<unsigned>(order.size() - 1), false);
  }
};

class SubstHelperTest : public TestSupport::FreshSignature {
protected:
  static Formula* atom(const char* text) { return new LiteralFormula(L(text)); }
  static TermList ite(Formula* c, TermList thenBranch, TermList elseBranch)
  {
    return TermList(Term::createITE(c, thenBranch, elseBranch, Sorts::SRT_DEFAULT));
  }
};

TEST_F(SubstHelperTest, UnchangedObjectsComeBackThemselves)
{
  Recording r;
  Term* t = T("f(X0,g(a))").term();
  // X0 is asked for but unbound, so nothing changes and the very same term must return.
  EXPECT_EQ(t, SubstHelper::apply(t, r));
  EXPECT_EQ(std::vector<unsigned>{0}, r.asked);

  // a shared ground term or literal is not entered at all
  r.asked.clear();
  Term* ground = T("f(a,g(b))").term();
  Literal* groundLit = L("p(f(a),b)");
  EXPECT_EQ(ground, SubstHelper::apply(ground, r));
  EXPECT_EQ(groundLit, SubstHelper::apply(groundLit, r));
  EXPECT_EQ(TermList(ground), SubstHelper::apply(TermList(ground), r));
  EXPECT_TRUE(r.asked.empty());

  // every occurrence is asked for
  r.subst.bind(0, T("a"));
  SubstHelper::apply(T("f(X0,X0)").term(), r);
  EXPECT_EQ((std::vector<unsigned>{0, 0}), r.asked);
}

TEST_F(SubstHelperTest, RebuiltTermsAreSharedWhenTheirArgumentsAllow)
{
  Substitution s;
  s.bind(0, T("a"));
  // The parsed term on the left is shared, so pointer equality proves both the right structure and
  // that the result is shared too.
  EXPECT_EQ(T("f(a,g(X1))").term(), SubstHelper::apply(T("f(X0,g(X1))").term(), s));
  EXPECT_EQ(T("a"), SubstHelper::apply(X(0), s));

  // an unshared input whose arguments become shared comes back shared
  TermList x0 = X(0);
  // The parsed term only lends its function symbol; its X5 is replaced by the given argument,
  // which makes this an unshared h(X0).
  Term* unshared = Term::createNonShared(T("h(X5)").term(), &x0);
  Term* r = SubstHelper::apply(unshared, s);
  EXPECT_TRUE(r->shared());
  EXPECT_EQ(T("h(a)").term(), r);

  // an unchanged unshared subterm stays the same object inside its new parent
  TermList x1 = X(1);
  Term* inner = Term::createNonShared(T("g(X7)").term(), &x1);
  TermList outerArgs[2] = {X(0), TermList(inner)};
  // This is f(X0,g(X1)), with the unshared inner term as second argument. X8 and X9 are
  // placeholders that do not survive.
  Term* outer = Term::createNonShared(T("f(X8,X9)").term(), outerArgs);
  Term* rebuilt = SubstHelper::apply(outer, s);
  EXPECT_NE(outer, rebuilt);
  // Binding X0 forces a new parent, but its second argument is still the unshared inner term, so
  // the parent cannot be shared either.
  EXPECT_FALSE(rebuilt->shared());
  EXPECT_EQ(T("a"), *rebuilt->nthArgument(0));
  EXPECT_EQ(TermList(inner), *rebuilt->nthArgument(1));
}

TEST_F(SubstHelperTest, SpecialVariables)
{
  Recording r;
  r.subst.bind(0, T("a"));
  TermList args[2] = {S(3), X(0)};
  // The term and the literal below have the same arguments, S(3) and X0, so any difference in
  // sharing comes from being a term or a literal.
  Term* f = Term::create(fun("f", 2), 2, args);
  Literal* p = Literal::create(pred("p", 2), 2, true, false, args);

  // kept: a term over a special variable stays unshared, a literal is shared
  Term* fa = SubstHelper::apply(f, r);
  EXPECT_FALSE(fa->shared());
  EXPECT_EQ(S(3), *fa->nthArgument(0));
  EXPECT_EQ(T("a"), *fa->nthArgument(1));
  Literal* pa = SubstHelper::apply(p, r);
  EXPECT_TRUE(pa->shared());
  EXPECT_EQ(S(3), *pa->nthArgument(0));
  // Plain apply() keeps special variables without consulting the applicator, even one that has
  // applySpecial().
  EXPECT_TRUE(r.askedSpecial.empty());

  // nothing changes: both come back as themselves
  Substitution empty;
  EXPECT_EQ(f, SubstHelper::apply(f, empty));
  EXPECT_EQ(p, SubstHelper::apply(p, empty));

  // mapped: the applicator answers for them too
  Term* mapped = SubstHelper::applySpecial(f, r);
  EXPECT_EQ(std::vector<unsigned>{3}, r.askedSpecial);
  EXPECT_EQ(S(13), *mapped->nthArgument(0));
  EXPECT_EQ(S(13), SubstHelper::applySpecial(S(3), r));
  // The same applicator leaves S(3) alone here: the method called on SubstHelper decides, not the
  // applicator's abilities.
  EXPECT_EQ(S(3), SubstHelper::apply(S(3), r));
}

TEST_F(SubstHelperTest, TwoVariableEqualityKeepsItsSort)
{
  Literal* eq = Literal::createEquality(true, X(0), X(1), Sorts::SRT_INTEGER);
  Substitution s;
  s.bind(0, X(2));
  Literal* r = SubstHelper::apply(eq, s);
  EXPECT_TRUE(r->shared());
  // With a variable on both sides, no argument's symbol reveals the sort, so the rebuilt X2 = X1
  // has to take $int from the original literal.
  EXPECT_EQ(Literal::createEquality(true, X(2), X(1), Sorts::SRT_INTEGER), r);
  EXPECT_EQ(Sorts::SRT_INTEGER, SortHelper::getEqualityArgumentSort(r));
}

TEST_F(SubstHelperTest, SpecialTermsAreAlwaysRebuilt)
{
  Substitution empty;
  TermList cond = ite(atom("q(X0)"), T("b"), T("c"));
  Term* special = cond.term();
  Term* again = SubstHelper::apply(special, empty);
  EXPECT_NE(special, again);
  EXPECT_TRUE(again->isITE());
  // Only the special term itself is new. Its condition is an unchanged formula and comes back as
  // the same object.
  EXPECT_EQ(special->getSpecialData()->getCondition(), again->getSpecialData()->getCondition());
  EXPECT_EQ(T("b"), *again->nthArgument(0));
  EXPECT_EQ(T("c"), *again->nthArgument(1));

  // a term above one is rebuilt unshared, even when nothing changes
  TermList args[2] = {T("a"), cond};
  Term* f = Term::create(fun("f", 2), 2, args);
  Term* f2 = SubstHelper::apply(f, empty);
  EXPECT_NE(f, f2);
  EXPECT_FALSE(f2->shared());

  // {X0 -> a} reaches the condition; the literal above stays unshared
  Substitution s;
  s.bind(0, T("a"));
  Literal* p = Literal::create(pred("p", 1), 1, true, false, &cond);
  // The literal's sole argument is the if-then-else with condition q(X0), so the change has to
  // pass from the literal through the term into a formula.
  Literal* pa = SubstHelper::apply(p, s);
  EXPECT_FALSE(pa->shared());
  Term* newIte = pa->nthArgument(0)->term();
  ASSERT_TRUE(newIte->isITE());
  EXPECT_EQ(L("q(a)"), newIte->getSpecialData()->getCondition()->literal());
}

TEST_F(SubstHelperTest, VisitingOrder)
{
  // else branch before then branch before condition
  Numbering n;
  TermList args[2] = {X(5), ite(atom("p(X6)"), T("g(X7)"), X(8))};
  SubstHelper::apply(Term::create(fun("f", 2), 2, args), n);
  // The plain argument X5 comes first, then the special term's parts: X8 from the else branch, X7
  // from the then branch and X6 from the condition.
  EXPECT_EQ((std::vector<unsigned>{5, 8, 7, 6}), n.order);

  // junction members from the last to the first, a binary formula's left
  // side first, a let's body before its binding
  Numbering m;
  FormulaList* members = FormulaList::cons(atom("p(X1)"), FormulaList::cons(atom("p(X2)"), nullptr));
  Formula* conj = new JunctionFormula(AND, members);
  Formula* imp = new BinaryFormula(IMP, atom("p(X3)"), conj);
  SubstHelper::apply(imp, m);
  // X3 is the left side of the implication. The conjunction on the right then gives X2 before X1.
  EXPECT_EQ((std::vector<unsigned>{3, 2, 1}), m.order);

  Numbering k;
  unsigned h = fun("h", 1);
  Term* let = Term::createLet(h, Lib::List<int>::singleton(1), T("g(X1,X2)"), T("k(X3)"), Sorts::SRT_DEFAULT);
  SubstHelper::apply(let, k);
  // X3 is in the body, X1 and X2 in the binding. X1 is asked for although it is the let's own
  // variable.
  EXPECT_EQ((std::vector<unsigned>{3, 1, 2}), k.order);
}

TEST_F(SubstHelperTest, LetKeepsItsVariableListObject)
{
  unsigned h = fun("h", 1);
  Lib::List<int>* vars = Lib::List<int>::singleton(1);
  Term* let = Term::createLet(h, vars, T("g(X1,X2)"), T("h(a)"), Sorts::SRT_DEFAULT);
  Substitution s;
  s.bind(2, T("b"));
  Term* r = SubstHelper::apply(let, s);
  ASSERT_TRUE(r->isLet());
  EXPECT_NE(let, r);
  // The new let points to the same list object as the old one, so the list must not be freed or
  // altered through either.
  EXPECT_EQ(vars, r->getSpecialData()->getVariables());
  EXPECT_EQ(T("g(X1,b)"), r->getSpecialData()->getBinding());
  EXPECT_EQ(T("h(a)"), *r->nthArgument(0));
  EXPECT_EQ(h, r->getSpecialData()->getFunctor());
}

TEST_F(SubstHelperTest, FormulaListsShareTheirLongestUnchangedTail)
{
  Formula* a = atom("p(a)");
  Formula* b = atom("p(X0)");
  Formula* c = atom("p(c)");
  // Kept in a variable so that the last cell of the result can be compared with it by pointer.
  FormulaList* third = FormulaList::cons(c, nullptr);
  FormulaList* list = FormulaList::cons(a, FormulaList::cons(b, third));
  Formula* conj = new JunctionFormula(AND, list);
  Substitution s;
  s.bind(0, T("b"));
  Formula* r = SubstHelper::apply(conj, s);
  ASSERT_NE(conj, r);
  ASSERT_EQ(AND, r->connective());
  FormulaList* rl = r->args();
  EXPECT_NE(list, rl);
  EXPECT_EQ(a, rl->head());
  // Only the middle element changes. Its cell and the one before it are new, while the element
  // p(a) and the cell after the change are reused.
  EXPECT_NE(list->tail(), rl->tail());
  EXPECT_EQ(L("p(b)"), rl->tail()->head()->literal());
  EXPECT_EQ(third, rl->tail()->tail());

  Substitution empty;
  EXPECT_EQ(conj, SubstHelper::apply(conj, empty));
  // A null list is the empty list and comes back null. The cast picks the overload for lists.
  EXPECT_EQ(nullptr, SubstHelper::apply(static_cast<FormulaList*>(nullptr), s));
}

TEST_F(SubstHelperTest, QuantifiersGetTheirListReversed)
{
  Lib::List<int>* vars = Lib::List<int>::cons(0, Lib::List<int>::singleton(1));
  Lib::List<unsigned>* sorts = Lib::List<unsigned>::cons(0, Lib::List<unsigned>::singleton(0));
  Formula* body = atom("p(X0,X1,X2)");
  Formula* all = new QuantifiedFormula(FORALL, vars, sorts, body);

  Substitution s;
  s.bind(2, T("a"));
  // X2 is free in the body, so binding it forces a new quantifier. The variables 0, 1 come back as
  // 1, 0.
  Formula* r = SubstHelper::apply(all, s);
  ASSERT_NE(all, r);
  EXPECT_EQ(FORALL, r->connective());
  ASSERT_EQ(2u, Lib::List<int>::length(r->vars()));
  EXPECT_EQ(1, r->vars()->head());
  EXPECT_EQ(0, r->vars()->tail()->head());
  // The original had a sort list but the rebuilt formula has none, so code that reads sorts()
  // after a substitution must accept null.
  EXPECT_EQ(nullptr, r->sorts());
  EXPECT_EQ(L("p(X0,X1,a)"), r->qarg()->literal());

  Substitution other;
  other.bind(3, T("a"));
  // X3 does not occur, so the body is unchanged and the quantifier itself returns, with its
  // variable order and sorts intact.
  EXPECT_EQ(all, SubstHelper::apply(all, other));
}

TEST_F(SubstHelperTest, BooleanTermFormulas)
{
  Formula* overX0 = new BoolTermFormula(X(0));
  Formula* f = atom("p(a)");
  // Binding the variable to a boolean constant must give the matching constant formula, not a
  // boolean term formula around it.
  struct Case {
    TermList binding;
    Connective expected;
  };
  const Case cases[] = {
      {TermList(Term::foolTrue()), TRUE},
      {TermList(Term::foolFalse()), FALSE},
  };
  for (const Case& c : cases) {
    Substitution s;
    s.bind(0, c.binding);
    EXPECT_EQ(c.expected, SubstHelper::apply(overX0, s)->connective());
  }

  Substitution toFormula;
  toFormula.bind(0, TermList(Term::createFormula(f)));
  // The formula inside the bound term is returned directly, with both wrappers gone.
  EXPECT_EQ(f, SubstHelper::apply(overX0, toFormula));

  // never itself: an unbound variable still gives a new node
  Substitution empty;
  Formula* fresh = SubstHelper::apply(overX0, empty);
  EXPECT_NE(overX0, fresh);
  EXPECT_EQ(BOOL_TERM, fresh->connective());
  EXPECT_EQ(X(0), fresh->getBooleanTerm());

  // over a formula term: the instance of its formula
  Formula* overTerm = new BoolTermFormula(TermList(Term::createFormula(atom("p(X1)"))));
  Substitution s;
  s.bind(1, T("b"));
  EXPECT_EQ(L("p(b)"), SubstHelper::apply(overTerm, s)->literal());
  Formula* unchanged = new BoolTermFormula(TermList(Term::createFormula(f)));
  // The unwrapping happens without any binding: the result is the inner formula, not the formula
  // that was passed in.
  EXPECT_EQ(f, SubstHelper::apply(unchanged, empty));
}

TEST_F(SubstHelperTest, OtherConnectives)
{
  Substitution s;
  s.bind(0, T("a"));
  Formula* neg = new NegatedFormula(atom("p(X0)"));
  Formula* r = SubstHelper::apply(neg, s);
  EXPECT_EQ(NOT, r->connective());
  EXPECT_EQ(L("p(a)"), r->uarg()->literal());
  Formula* iff = new BinaryFormula(IFF, atom("p(X1)"), atom("p(b)"));
  // Neither side mentions X0, so the equivalence is not rebuilt.
  EXPECT_EQ(iff, SubstHelper::apply(iff, s));
  EXPECT_EQ(Formula::trueFormula(), SubstHelper::apply(Formula::trueFormula(), s));
}

} // namespace
