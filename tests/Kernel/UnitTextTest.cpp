// The native text form of formulas, clauses, formula units and inferences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SharedSet.hpp"
#include "Support/ParsedUnits.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;

namespace {

// Short builders for formulas, plus str, which turns a formula or a whole unit into a std::string
// so that a mismatch prints readably.
class UnitTextTest : public TestSupport::UnitFixture {
protected:
  static Formula* L(Literal* l) { return new LiteralFormula(l); }
  // a c b as printed: members print last first, so the list is b, a
  static Formula* J(Connective c, Formula* a, Formula* b)
  {
    return new JunctionFormula(c, FormulaList::cons(b, FormulaList::singleton(a)));
  }
  static Formula* B(Connective c, Formula* a, Formula* b) { return new BinaryFormula(c, a, b); }
  static Formula* N(Formula* f) { return new NegatedFormula(f); }
  // A null ss leaves the sorts to be found from the body; a given list pairs with vs by position.
  static Formula* Q(Connective c, VList* vs, SList* ss, Formula* f) { return new QuantifiedFormula(c, vs, ss, f); }
  static std::string str(const Formula* f) { return std::string(Formula::toString(f).c_str()); }
  static std::string str(const Unit* u) { return std::string(u->toString().c_str()); }
  static const Lib::SharedSet<unsigned>* splits(std::initializer_list<unsigned> levels)
  {
    Lib::Stack<unsigned> st;
    for (unsigned l : levels) {
      st.push(l);
    }
    return Lib::SharedSet<unsigned>::create(st);
  }
};

TEST_F(UnitTextTest, ConnectiveNames)
{
  // The table is indexed by the numeric value of the connective, and the loop runs up to and
  // including NO_CONNECTIVE. A connective added or moved in the enumeration therefore needs the
  // same change here, or the later names shift. The empty strings stand at values that have no
  // symbol of their own.
  const char* names[] = {"", "&", "|", "=>", "<=>", "<~>", "~", "!", "?", "$var", "$false", "$true", "", ""};
  for (unsigned c = 0; c <= NO_CONNECTIVE; c++) {
    EXPECT_EQ(names[c], Formula::toString(static_cast<Connective>(c))) << c;
  }
}

TEST_F(UnitTextTest, FormulasWithQuantifiersAndConnectives)
{
  Formula* p = L(lit("p", true));
  Formula* q = L(lit("q", true));
  Formula* r = L(lit("r", true));
  VList* x01 = VList::cons(0, VList::singleton(1));
  struct Case {
    Formula* f;
    const char* text;
  } cases[] = {
      {Q(FORALL, x01, nullptr, B(IMP, p, q)), "! [X0,X1] : (p => q)"},
      {N(J(OR, p, q)), "~(p | q)"},
      {N(N(p)), "~~p"},
      {N(Q(FORALL, VList::singleton(0), nullptr, p)), "~! [X0] : p"},
      {B(IMP, J(AND, p, q), r), "(p & q) => r"},
      {Q(EXISTS, VList::singleton(2), SList::singleton(Sorts::SRT_INTEGER), N(r)), "? [X2 : $int] : ~r"},
      // the list A, B, C prints as C & B & A
      {new JunctionFormula(AND, FormulaList::cons(p, FormulaList::cons(q, FormulaList::singleton(r)))), "r & q & p"},
      {J(OR, J(AND, p, q), r), "(p & q) | r"},
      {J(AND, N(p), Q(FORALL, VList::singleton(0), nullptr, q)), "~p & ! [X0] : q"},
      {B(IFF, B(XOR, p, q), N(r)), "(p <~> q) <=> ~r"},
      {new Formula(true), "$true"},
      {N(new Formula(false)), "~$false"},
      {new NamedFormula("~7"), "~7"},
  };
  // Binary and junction formulas get parentheses as operands and as quantifier bodies, while
  // literals, negations and quantified formulas stay bare: ~(p | q), but ~! [X0] : p.
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, str(c.f));
  }
}

TEST_F(UnitTextTest, QuantifiedSortsFromTheListOrTheBody)
{
  unsigned pInt = pred("pint", 1);
  OperatorType* t = OperatorType::getPredicateType({Sorts::SRT_INTEGER});
  sig()->getPredicate(pInt)->setType(t);
  Formula* body = L(Literal::create(pInt, true, {X(3)}));
  // There is no sort list, so $int comes from the body, where X3 is the argument of pint, whose
  // type was set to $int above.
  EXPECT_EQ("! [X3 : $int] : pint(X3)", str(Q(FORALL, VList::singleton(3), nullptr, body)));
  // $i is never written
  Formula* pi = L(lit("p", true, {X(0)}));
  EXPECT_EQ("! [X0] : p(X0)", str(Q(FORALL, VList::singleton(0), SList::singleton(Sorts::SRT_DEFAULT), pi)));
  VList* vs = VList::cons(0, VList::singleton(1));
  SList* ss = SList::cons(Sorts::SRT_RATIONAL, SList::singleton(Sorts::SRT_DEFAULT));
  // Sorts go with variables by position: X0 takes $rat from the list, and X1 has the default sort
  // and so gets no annotation.
  EXPECT_EQ("? [X0 : $rat,X1] : p(X0)", str(Q(EXISTS, vs, ss, pi)));
}

TEST_F(UnitTextTest, BooleanTermsShowTheirWrapperUnderShowFool)
{
  Formula* bt = new BoolTermFormula(X(4));
  EXPECT_EQ("X4", str(bt));
  setOption("show_fool", "on", "off");
  // The same object prints differently once the option is on, so the wrapper is decided when
  // printing and not when the formula is built.
  EXPECT_EQ("$formula{X4}", str(bt));
}

TEST_F(UnitTextTest, ParenthesesDependOnlyOnTheInnerConnective)
{
  Formula* p = L(lit("p", true));
  Formula* conj = J(AND, p, p);
  // The loop passes every connective value, NO_CONNECTIVE included, to show that the outer one has
  // no influence: a conjunction always asks for parentheses and a negation never does.
  for (unsigned outer = 0; outer <= NO_CONNECTIVE; outer++) {
    EXPECT_TRUE(conj->parenthesesRequired(static_cast<Connective>(outer)));
    EXPECT_FALSE(N(p)->parenthesesRequired(static_cast<Connective>(outer)));
  }
  EXPECT_EQ("(p & p)", conj->toStringInScopeOf(NOT));
  EXPECT_EQ("p", p->toStringInScopeOf(AND));
}

// A negated equation or disequation prints as ~(s = t), ~(s != t): typed
// TPTP has no ~ s = t, it reads as (~s) = t. Literals read from typed text,
// so that the $o and $int equations have their sorts.
class NegatedEquationText : public TestSupport::ParsedUnits {
protected:
  static Formula* L(Literal* l) { return new LiteralFormula(l); }
  static Formula* N(Formula* f) { return new NegatedFormula(f); }
};

TEST_F(NegatedEquationText, EquationsUnderANegationAreEnclosed)
{
  // The axiom comes last in the text and is taken from the head of the unit list. The declarations
  // before it give p, q and g their $o types, without which p = q would not be an equation between
  // $o terms.
  Lib::List<Unit*>* units =
      parse("tff(t1,type,a: $i). tff(t2,type,b: $i). tff(t3,type,p: $o). tff(t4,type,q: $o)."
            "tff(t5,type,r: $i > $o). tff(t6,type,g: $o > $o)."
            "tff(f,axiom,![X: $int, Y: $i]: (r(a) | (p = q) | a != b | Y = a | $sum(X,1) = 0)).");
  Formula* closed = units->head()->asFormulaUnit()->formula();
  ASSERT_EQ(FORALL, closed->connective());
  ASSERT_EQ(OR, closed->qarg()->connective());
  std::vector<Literal*> ls;
  // The indexes below rely on the list holding the disjuncts in the order they are written. The
  // text check on a != b guards that order for the third one.
  for (FormulaList* m = closed->qarg()->args(); m; m = m->tail()) {
    ASSERT_EQ(LITERAL, m->head()->connective());
    ls.push_back(m->head()->literal());
  }
  ASSERT_EQ(5u, ls.size());
  Literal* ra = ls[0];
  Literal* pq = ls[1];
  Literal* ab = ls[2];
  Literal* ya = ls[3];
  Literal* sum = ls[4];
  ASSERT_EQ("a != b", std::string(ab->toString().c_str()));
  // The parsed literal is a != b, so its complement is the positive equation a = b over the same
  // terms.
  Literal* eq = Literal::complementaryLiteral(ab);
  // The variable number has to match the one in the parsed literal: X is X0 and Y is X1, so ya is
  // bound with 1 and sum with 0.
  auto forall = [](int v, unsigned sort, Formula* f) {
    return new QuantifiedFormula(FORALL, VList::singleton(v), SList::singleton(sort), f);
  };
  auto andOf = [](Formula* x, Formula* y) {
    return new JunctionFormula(AND, FormulaList::cons(y, FormulaList::singleton(x)));
  };
  // Wraps ~(a = b) as a term, so that it can stand as the $o argument of g. The parentheses have
  // to survive inside an argument too.
  TermList asTerm(Term::createFormula(N(L(eq))));
  unsigned g = sig()->getPredicateNumber("g", 1);
  struct Case {
    const char* shape;
    Formula* f;
    const char* text;
  } cases[] = {
      {"alone", N(L(eq)), "~(a = b)"},
      {"under a quantifier", forall(1, Sorts::SRT_DEFAULT, N(L(ya))), "! [X1] : ~(a = X1)"},
      {"negated quantifier", N(forall(1, Sorts::SRT_DEFAULT, L(ya))), "~! [X1] : a = X1"},
      {"in a conjunction", andOf(N(L(eq)), L(ra)), "~(a = b) & r(a)"},
      {"a disequation", N(L(ab)), "~(a != b)"},
      {"doubly negated", N(N(L(eq))), "~~(a = b)"},
      {"between $o terms", N(L(pq)), "~(p = q)"},
      {"arithmetic", forall(0, Sorts::SRT_INTEGER, N(L(sum))), "! [X0 : $int] : ~($sum(X0,1) = 0)"},
      {"a formula term as a formula", N(new BoolTermFormula(TermList(Term::createFormula(L(eq))))), "~(a = b)"},
      {"a formula as an argument", L(Literal::create1(g, true, asTerm)), "g(~(a = b))"},
      {"not an equation", N(L(ra)), "~r(a)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, text(c.f)) << c.shape;
  }
}

TEST_F(UnitTextTest, ClauseLines)
{
  // The parent numbers in the expected lines depend on this reset and the one below: c1 is 1, c2
  // is 7, the empty clause is 8 and the reordered clause is 9.
  Unit::resetNumberingForTesting(0, 0);
  Clause* c1 = input({lit("p", true), lit("q", false)});
  EXPECT_EQ("1. p | ~q [input]", str(c1));
  EXPECT_EQ("p | ~q", std::string(c1->literalsOnlyToString().c_str()));
  EXPECT_EQ(c1->literalsOnlyToString(), c1->toTPTPString());
  // A clause gives exactly one simple string, the same text as its literals alone.
  Lib::VirtualIterator<vstring> simple = c1->toSimpleClauseStrings();
  ASSERT_TRUE(simple.hasNext());
  EXPECT_EQ("p | ~q", simple.next());
  EXPECT_FALSE(simple.hasNext());

  Unit::resetNumberingForTesting(6, 0);
  Clause* c2 = input({lit("r", true)});
  Clause* empty = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, c1, c2));
  EXPECT_EQ("8. $false [resolution 1,7]", str(empty));
  EXPECT_EQ("9. p [literal reordering 1]", str(clause({lit("p", true)}, SimplifyingInference1(InferenceRule::REORDER_LITERALS, c1))));
}

TEST_F(UnitTextTest, SplitSetsBehindTheLiterals)
{
  Unit::resetNumberingForTesting(0, 0);
  Clause* cl = input({lit("p", true)});
  // The two forms show split levels differently. The full line prints level 2 as 2 and level 9 as
  // ~5, which fits level / 2 + 1 with odd levels negated (9 / 2 + 1 = 5), while toNiceString
  // prints the raw levels.
  cl->setSplits(splits({2, 9}));
  EXPECT_EQ("1. p <- (2, ~5) [input]", str(cl));
  EXPECT_EQ("p {2, 9}", std::string(cl->toNiceString().c_str()));
  // An empty set has to print like no set at all, without an arrow or braces.
  cl->setSplits(Lib::SharedSet<unsigned>::getEmpty());
  EXPECT_EQ("1. p [input]", str(cl));
  EXPECT_EQ("p", std::string(cl->toNiceString().c_str()));
}

TEST_F(UnitTextTest, FormulaUnitLine)
{
  Unit::resetNumberingForTesting(3, 0);
  FormulaUnit* u = new FormulaUnit(new NegatedFormula(L(lit("p", true))), FromInput(UnitInputType::CONJECTURE));
  EXPECT_EQ("4. ~p [input]", str(u));
  // A negative literal prints just like the negation of the positive one, so both units read ~p.
  // The inference names its parent by number, here 4.
  FormulaUnit* v = new FormulaUnit(L(lit("p", false)), FormulaTransformation(InferenceRule::NEGATED_CONJECTURE, u));
  EXPECT_EQ("5. ~p [negated conjecture 4]", str(v));
}

TEST_F(UnitTextTest, ExtrasBlockOnlyWithProofExtra)
{
  Unit::resetNumberingForTesting(0, 0);
  Clause* th = clause({lit("t", true, {c("a")})}, TheoryAxiom(InferenceRule::THEORY_AXIOM_COMMUTATIVITY));
  EXPECT_EQ(std::string::npos, str(th).find("{a:"));

  setOption("proof_extra", "free", "off");
  // weight 2, selection weight the same: no wCS; thDist = 8 * 1 - 1
  EXPECT_EQ("1. t(a) [theory axiom 103] {a:0,w:2,ptD:1,thAx:1,allAx:1,thDist:7}", str(th));

  // No theory axiom is involved, so thDist is 8 * 0 - 1 = -1. The fields nSel and goal appear
  // because a literal is selected and the clause comes from the goal.
  Clause* goal = input({lit("g", true), lit("h", false)}, UnitInputType::NEGATED_CONJECTURE);
  goal->setSelectedCount(1);
  EXPECT_EQ("2. g | ~h [input] {a:0,w:2,nSel:1,goal:1,thAx:0,allAx:1,thDist:-1}", str(goal));

  // The clause is untouched, yet inD now appears between goal and thAx, because that field depends
  // on the option.
  setOption("induction", "struct", "none");
  EXPECT_EQ("2. g | ~h [input] {a:0,w:2,nSel:1,goal:1,inD:0,thAx:0,allAx:1,thDist:-1}", str(goal));
}

TEST_F(UnitTextTest, ExtrasShowWhatDiffersOrIsInUse)
{
  Unit::resetNumberingForTesting(0, 0);
  setOption("proof_extra", "full", "off");
  // This has to be on for the selection weight to differ: p(a) weighs 2 and doubles to 4, which
  // brings in wCS.
  setOption("increased_numeral_weight", "on", "off");
  Clause* cl = input({lit("p", true, {c("a")})});
  // the selection weight doubles and so differs from the weight
  EXPECT_EQ("1. p(a) [input] {a:0,w:2,wCS:4,thAx:0,allAx:1,thDist:-1}", str(cl));

  // These are process-wide values, so they are saved and put back for the tests that run later.
  // The check between uses EXPECT_EQ, which goes on after a mismatch, so the restoring lines are
  // still reached.
  bool colorUsed = Lib::env.colorUsed;
  uint8_t maxSine = Lib::env.maxSineLevel;
  Lib::env.colorUsed = true;
  Lib::env.maxSineLevel = 2;
  // With the maximum raised to 2, the clause's own level 1 is printed as sine:1, and colorUsed
  // adds col:0.
  cl->inference().setSineLevel(1);
  EXPECT_EQ("1. p(a) [input] {a:0,w:2,wCS:4,col:0,sine:1,thAx:0,allAx:1,thDist:-1}", str(cl));
  Lib::env.colorUsed = colorUsed;
  Lib::env.maxSineLevel = maxSine;
}

} // namespace
