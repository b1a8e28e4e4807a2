/*
 * Checks formulas as a data structure: how the factories simplify, quantify and wrap their
 * arguments, how variables, atoms and predicates are collected, and how weight, colour and the
 * units around a formula behave. The fixture's helpers turn initializer lists into linked lists
 * and formulas, and turn variable lists and iterators back into vectors, so that a test can
 * compare order as well as content. Many checks compare pointers, because identity tells whether a
 * node was reused or newly made. Where only the kind of node matters, the connective is compared
 * instead.
 */
#include "Kernel/Formula.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/FormulaVarIterator.hpp"
#include "Kernel/Sorts.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;

namespace {

class FormulaTest : public TestSupport::UnitFixture {
protected:
  static Formula* L(Literal* l) { return new LiteralFormula(l); }
  // Pushing adds at the front, so the elements are walked from the back to keep the written order:
  // for {a, b} it pushes b, then a, and the list reads a, b. No elements give the null list.
  static FormulaList* list(std::initializer_list<Formula*> fs)
  {
    FormulaList* res = nullptr;
    for (auto it = std::rbegin(fs); it != std::rend(fs); ++it) {
      FormulaList::push(*it, res);
    }
    return res;
  }
  static Formula* And(std::initializer_list<Formula*> fs) { return new JunctionFormula(AND, list(fs)); }
  static Formula* Or(std::initializer_list<Formula*> fs) { return new JunctionFormula(OR, list(fs)); }
  static VList* vars(std::initializer_list<int> vs)
  {
    VList* res = nullptr;
    for (auto it = std::rbegin(vs); it != std::rend(vs); ++it) {
      VList::push(*it, res);
    }
    return res;
  }
  static Formula* Forall(std::initializer_list<int> vs, Formula* f) { return new QuantifiedFormula(FORALL, vars(vs), nullptr, f); }
  // Takes over the list and destroys it after copying, so pass a list that nothing else holds, or
  // a copy. A null list gives an empty vector.
  static std::vector<int> toVector(VList* l)
  {
    std::vector<int> res;
    for (VList* c = l; c; c = c->tail()) {
      res.push_back(c->head());
    }
    VList::destroy(l);
    return res;
  }
  // Takes the iterator by value and calls hasNext exactly once before each next. The test that
  // calls hasNext twice therefore drives its iterator by hand.
  template <class It>
  static std::vector<int> drain(It it)
  {
    std::vector<int> res;
    while (it.hasNext()) {
      res.push_back(it.next());
    }
    return res;
  }
};

// ---- construction

TEST_F(FormulaTest, JunctionsOfNoneAndOneMember)
{
  // A conjunction of nothing holds and a disjunction of nothing does not, so null arguments give a
  // true node for AND and a false node for OR.
  Formula* t = JunctionFormula::generalJunction(AND, nullptr);
  EXPECT_EQ(TRUE, t->connective());
  // The node is a fresh one, not the shared constant that trueFormula hands out at each call. Code
  // that asks whether a formula is true has to look at the connective, not compare pointers.
  EXPECT_NE(Formula::trueFormula(), t);
  EXPECT_EQ(FALSE, JunctionFormula::generalJunction(OR, nullptr)->connective());
  Formula* p = L(lit("p", true));
  // A single member comes back itself, without a junction node around it.
  EXPECT_EQ(p, JunctionFormula::generalJunction(OR, list({p})));
  // Members are counted, not compared: p given twice still makes a conjunction of two.
  Formula* two = JunctionFormula::generalJunction(AND, list({p, p}));
  EXPECT_EQ(AND, two->connective());
  EXPECT_EQ(Formula::trueFormula(), Formula::trueFormula());
  EXPECT_EQ(FALSE, Formula::falseFormula()->connective());
}

TEST_F(FormulaTest, QuantifyBindsEachFreeVariableOnce)
{
  // With no free variable there is nothing to bind, so the same pointer comes back instead of a
  // quantifier over an empty list.
  Formula* closed = Forall({0}, L(lit("p", true, {X(0)})));
  EXPECT_EQ(closed, Formula::quantify(closed));

  // X0 occurs three times in two literals but is bound once. The body becomes the child as it is,
  // without a copy, and no sort list is made.
  Formula* body = And({L(lit("p", true, {X(0)})), L(lit("q", true, {X(0), X(0)}))});
  Formula* q = Formula::quantify(body);
  ASSERT_EQ(FORALL, q->connective());
  EXPECT_EQ(body, q->qarg());
  EXPECT_EQ(nullptr, q->sorts());
  // The quantifier still holds its list and toVector destroys what it is given, hence the copy.
  EXPECT_EQ((std::vector<int>{0}), toVector(VList::copy(q->vars())));
}

TEST_F(FormulaTest, FromClause)
{
  Clause* empty = input({});
  Formula* f = Formula::fromClause(empty);
  EXPECT_EQ(FALSE, f->connective());
  EXPECT_NE(Formula::falseFormula(), f);

  // One ground literal needs neither a disjunction nor a quantifier, so the result is a bare
  // literal formula around the clause's own literal.
  Literal* pa = lit("p", true, {c("a")});
  Formula* g = Formula::fromClause(input({pa}));
  ASSERT_EQ(LITERAL, g->connective());
  EXPECT_EQ(pa, g->literal());

  Literal* p0 = lit("p", true, {X(0)});
  Literal* q1 = lit("q", true, {X(1)});
  Formula* h = Formula::fromClause(input({p0, q1}));
  ASSERT_EQ(FORALL, h->connective());
  Formula* body = h->qarg();
  ASSERT_EQ(OR, body->connective());
  EXPECT_EQ(q1, body->args()->head()->literal()); // reverse clause order
  EXPECT_EQ(p0, body->args()->tail()->head()->literal());
  // Just the number of bound variables is fixed here, not their order.
  EXPECT_EQ(2u, VList::length(h->vars()));
}

TEST_F(FormulaTest, IfThenElseAndLetFormulasAreBooleanTerms)
{
  Formula* cond = L(lit("c", true, {X(2)}));
  Formula* thenF = L(lit("t", true, {X(0)}));
  Formula* elseF = L(lit("e", true));
  Formula* ite = Formula::createITE(cond, thenF, elseF);
  ASSERT_EQ(BOOL_TERM, ite->connective());
  Term* t = ite->getBooleanTerm().term();
  ASSERT_TRUE(t->isITE());
  // The condition sits in the term's special data, while the two branches are its arguments, each
  // a term that wraps a formula. A walk over the arguments alone would miss the condition.
  EXPECT_EQ(cond, t->getSpecialData()->getCondition());
  EXPECT_EQ(Sorts::SRT_BOOL, t->getSpecialData()->getSort());
  EXPECT_EQ(thenF, (*t)[0].term()->getSpecialData()->getFormula());
  EXPECT_EQ(elseF, (*t)[1].term()->getSpecialData()->getFormula());
  // the condition's variable comes first
  EXPECT_EQ((std::vector<int>{2, 0}), toVector(ite->freeVariables()));

  unsigned p = pred("pl", 1);
  Formula* let = Formula::createLet(p, vars({0}), L(lit("q", true, {X(0), X(1)})), L(lit("r", true, {X(0)})));
  Term* lt = let->getBooleanTerm().term();
  ASSERT_TRUE(lt->isLet());
  EXPECT_EQ(p, lt->getSpecialData()->getFunctor());
  EXPECT_TRUE(lt->getSpecialData()->getBinding().term()->isFormula());
  // X0 is bound in the binding, free in the body
  EXPECT_EQ((std::vector<int>{1, 0}), toVector(let->freeVariables()));
}

// ---- variables

TEST_F(FormulaTest, FreeVariableOrder)
{
  Literal* p01 = lit("p", true, {X(0), X(1)});
  // Reading goes from the right: p(X0,X1) gives 1 and then 0, and in q(X0) => p(X1) the right side
  // reports first, again 1 and then 0. A variable is reported once however often it occurs, and
  // one free occurrence is enough even if the same variable is bound elsewhere. A special variable
  // such as S2 is reported by its number.
  struct Case {
    const char* what;
    Formula* f;
    std::vector<int> expected;
  } cases[] = {
      {"p(X0,X1)", L(p01), {1, 0}},
      {"p(X0,X0)", L(lit("p", true, {X(0), X(0)})), {0}},
      {"! [X0] : p(X0,X1)", Forall({0}, L(p01)), {1}},
      {"p(X0) & ! [X0] : q(X0)", And({L(lit("p", true, {X(0)})), Forall({0}, L(lit("q", true, {X(0)})))}), {0}},
      {"q(X0) => p(X1)", new BinaryFormula(IMP, L(lit("q", true, {X(0)})), L(lit("p", true, {X(1)}))), {1, 0}},
      {"ground", L(lit("p", true, {c("a")})), {}},
      {"$true", new Formula(true), {}},
      {"~ p(S2)", new NegatedFormula(L(lit("p", true, {S(2)}))), {2}},
  };
  for (const Case& k : cases) {
    // The iterator and the list built by freeVariables have to agree on the order too, so both are
    // held against the same row.
    EXPECT_EQ(k.expected, drain(FormulaVarIterator(k.f))) << k.what;
    EXPECT_EQ(k.expected, toVector(k.f->freeVariables())) << k.what;
  }
}

TEST_F(FormulaTest, FreeVariablesOfSpecialTerms)
{
  // $ite(c(X2), t(X0), e(X1)) reports the condition first, then from the
  // last argument
  unsigned s = 0;
  Formula* cond = L(lit("c", true, {X(2)}));
  Term* ite = Term::createITE(cond, f1("t", X(0)), f1("e", X(1)), s);
  EXPECT_EQ((std::vector<int>{2, 1, 0}), drain(FormulaVarIterator(ite)));

  // let f(X0) := g(X0, X1) in h(X0): X0 is bound in the binding only
  unsigned fsym = fun("fl", 1);
  Term* let = Term::createLet(fsym, vars({0}), f2("g", X(0), X(1)), f1("h", X(0)), s);
  EXPECT_EQ((std::vector<int>{1, 0}), drain(FormulaVarIterator(let)));

  // The iterator takes the address of a term here, so the term needs a name and has to outlive the
  // iteration.
  TermList x5 = X(5);
  EXPECT_EQ((std::vector<int>{5}), drain(FormulaVarIterator(&x5)));
  TermList s5 = S(5);
  EXPECT_EQ((std::vector<int>{5}), drain(FormulaVarIterator(&s5)));
}

TEST_F(FormulaTest, HasNextTwiceReportsOnce)
{
  FormulaVarIterator it(L(lit("p", true, {X(3)})));
  // Finding out whether there is a next variable means searching ahead. A second call has to keep
  // the variable already found, or X3 would be lost.
  EXPECT_TRUE(it.hasNext());
  EXPECT_TRUE(it.hasNext());
  EXPECT_EQ(3, it.next());
  EXPECT_FALSE(it.hasNext());
}

TEST_F(FormulaTest, BoundVariablesAndUnitVariableCount)
{
  // Bound variables are listed per quantifier, so X0 bound twice gives {0, 0}. The unit's count
  // adds free and bound entries without merging equal numbers: 0 + 2 here, and 1 + 1 for the mixed
  // formula below.
  Formula* twice = And({Forall({0}, L(lit("p", true, {X(0)}))), Forall({0}, L(lit("q", true, {X(0)})))});
  EXPECT_EQ((std::vector<int>{0, 0}), toVector(twice->boundVariables()));
  EXPECT_EQ(std::vector<int>{}, toVector(twice->freeVariables()));
  EXPECT_EQ(2u, FormulaUnit(twice, FromInput(UnitInputType::AXIOM)).varCnt());

  Formula* mixed = And({L(lit("p", true, {X(0)})), Forall({0}, L(lit("q", true, {X(0)})))});
  EXPECT_EQ((std::vector<int>{0}), toVector(mixed->freeVariables()));
  EXPECT_EQ(2u, FormulaUnit(mixed, FromInput(UnitInputType::AXIOM)).varCnt());
}

// ---- atoms, predicates, measures

TEST_F(FormulaTest, CollectAtomsPushesPositiveAtoms)
{
  Literal* pa = lit("p", true, {c("a")});
  Literal* npa = lit("p", false, {c("a")});
  // The negative literal is pushed as its positive counterpart, which is the very object pa, and
  // the repeat is not removed. The stack therefore holds pa twice, and the predicate stack below
  // has two entries likewise.
  Formula* f = Or({L(npa), L(pa)});
  Lib::Stack<Literal*> atoms;
  f->collectAtoms(atoms);
  ASSERT_EQ(2u, atoms.size());
  EXPECT_EQ(pa, atoms[0]);
  EXPECT_EQ(pa, atoms[1]);

  Lib::Stack<unsigned> preds;
  f->collectPredicates(preds);
  EXPECT_EQ(2u, preds.size());
  EXPECT_EQ(pa->functor(), preds[0]);
}

TEST_F(FormulaTest, PredicatesWithPolarity)
{
  Formula* p = L(lit("p", true));
  Formula* q = L(lit("q", true));
  unsigned pn = p->literal()->functor();
  unsigned qn = q->literal()->functor();
  using Pairs = std::vector<std::pair<unsigned, int>>;
  // Reads the stack from the bottom, so the pairs come out in the order in which they were pushed.
  auto run = [](Formula* f, int pol) {
    Lib::Stack<std::pair<unsigned, int>> st;
    f->collectPredicatesWithPolarity(st, pol);
    Pairs res;
    for (size_t i = 0; i < st.size(); i++) {
      res.push_back(st[i]);
    }
    return res;
  };
  // The left side of an implication flips the polarity and the right side keeps it.
  EXPECT_EQ((Pairs{{pn, -1}, {qn, 1}}), run(new BinaryFormula(IMP, p, q), 1));
  // Under an equivalence both sides count both ways, which is polarity 0 whatever the start was.
  EXPECT_EQ((Pairs{{pn, 0}, {qn, 0}}), run(new BinaryFormula(IFF, p, q), 1));
  // From 1 the outer negation gives -1 and the disjunction keeps it: q stays at -1, while the
  // inner negation brings p back to 1.
  EXPECT_EQ((Pairs{{pn, 1}, {qn, -1}}), run(new NegatedFormula(Or({new NegatedFormula(p), q})), 1));
  // A boolean term that is just a variable names no predicate and adds no pair.
  EXPECT_EQ((Pairs{{pn, 1}}), run(And({p, new BoolTermFormula(X(0))}), 1));
  // The sign of a literal counts like a negation: 1 becomes -1 under the connective and 1 again at
  // the negative literal.
  EXPECT_EQ((Pairs{{qn, 1}}), run(new NegatedFormula(L(lit("q", false))), 1));
}

TEST_F(FormulaTest, WeightCountsNodesAndLiteralWeights)
{
  // Expectations are stated relative to the literal's own weight; a negation adds one to it.
  Literal* pa = lit("p", true, {c("a")});
  EXPECT_EQ(pa->weight(), L(pa)->weight());
  EXPECT_EQ(pa->weight() + 1, (new NegatedFormula(L(pa)))->weight());
  FormulaUnit u(new NegatedFormula(L(pa)), FromInput(UnitInputType::AXIOM));
  EXPECT_EQ(pa->weight() + 1, u.weight());
  EXPECT_EQ(pa->weight() + 1, u.getWeight());
}

TEST_F(FormulaTest, ColourIsThatOfTheFirstColouredLiteral)
{
  unsigned lp = pred("lp", 0);
  unsigned rp = pred("rp", 0);
  sig()->getPredicate(lp)->addColor(COLOR_LEFT);
  sig()->getPredicate(rp)->addColor(COLOR_RIGHT);
  // The flag is global and outlives the test, so its old value is put back at the end. The checks
  // in between are EXPECTs, which carry on after a failure, so the restoring line is still
  // reached.
  bool colorUsed = Lib::env.colorUsed;
  Lib::env.colorUsed = true;
  Formula* f = And({L(lit("n", true)), L(Literal::create(lp, true, {})), L(Literal::create(rp, true, {}))});
  // The uncoloured n is passed over, and the left-coloured literal decides before the
  // right-coloured one is considered.
  EXPECT_EQ(COLOR_LEFT, f->getColor());
  EXPECT_EQ(COLOR_TRANSPARENT, L(lit("n", true))->getColor());
  FormulaUnit u(f, FromInput(UnitInputType::AXIOM));
  EXPECT_EQ(COLOR_LEFT, u.getColor());
  Lib::env.colorUsed = colorUsed;
}

TEST_F(FormulaTest, SkipOfAFormulaWithoutLiterals)
{
  EXPECT_TRUE((new Formula(true))->getSkip());
  EXPECT_FALSE(L(lit("p", true))->getSkip());
}

// ---- formula units

TEST_F(FormulaTest, FormulaUnitsAreNotCounted)
{
  FormulaUnit* u = new FormulaUnit(L(lit("p", true)), FromInput(UnitInputType::AXIOM));
  // Going up to one and back to zero must not free the unit: it is still used below and ends with
  // an explicit destroy.
  u->incRefCnt();
  u->decRefCnt();
  EXPECT_FALSE(u->isClause());
  Clause* premise = input({lit("q", true)});
  FormulaUnit* derived = new FormulaUnit(L(lit("q", true)), FormulaTransformation(InferenceRule::RECTIFY, premise));
  // The inference record holds a reference to its premise for as long as the derived unit lives.
  EXPECT_EQ(1u, premise->refCnt());
  derived->destroy(); // releases its record
  EXPECT_EQ(0u, premise->refCnt());
  u->destroy();
}

TEST_F(FormulaTest, UnitFormulaIsClosed)
{
  Formula* open = L(lit("p", true, {X(0)}));
  FormulaUnit* u = new FormulaUnit(open, FromInput(UnitInputType::AXIOM));
  // The unit stores the open formula, and getFormula puts the quantifier around that same node.
  // For a clause the same call first has to build a formula, and it comes back closed as well.
  Formula* f = u->getFormula();
  ASSERT_EQ(FORALL, f->connective());
  EXPECT_EQ(open, f->qarg());
  Clause* cl = input({lit("q", true, {X(1)})});
  EXPECT_EQ(FORALL, cl->getFormula()->connective());
}

TEST_F(FormulaTest, DestroyFreesOneNodeOfEachKind)
{
  Literal* p = lit("p", true);
  Formula* leaf = L(p);
  // The other nodes that need a child share the one leaf, so the leaf has to go last. With eight
  // nodes the loop below runs from index 7 down to 1 and leaves index 0.
  std::vector<Formula*> nodes = {
      leaf,
      And({leaf, leaf}),
      new BinaryFormula(XOR, leaf, leaf),
      new NegatedFormula(leaf),
      Forall({0}, leaf),
      new BoolTermFormula(X(0)),
      new Formula(false),
      new NamedFormula("a rather long component name that needs its own storage"),
  };
  // the sanitizers check the sizes; children and lists are left alone
  for (size_t i = nodes.size(); i-- > 1;) {
    // Destroying a node does not free its argument list, so the list is released first, while the
    // node can still be asked for it. The same goes for the variable list of the quantifier.
    if (nodes[i]->connective() == AND) {
      FormulaList::destroy(nodes[i]->args());
    }
    if (nodes[i]->connective() == FORALL) {
      VList::destroy(nodes[i]->vars());
    }
    nodes[i]->destroy();
  }
  // The leaf is still readable after its parents are gone, which shows that destroy does not
  // descend into children.
  EXPECT_EQ(p, leaf->literal());
  leaf->destroy();
}

} // namespace
