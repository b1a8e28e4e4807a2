/*
 * Checks in which order, and at which polarity, SubexpressionIterator reaches the parts of
 * formulas, literals and terms. The helper walk drains one iterator and flattens each step to
 * text@polarity, so a single string comparison covers content, order and polarity together. In the
 * expected strings a parent comes before its parts and the parts come last one first, so p(a,b)
 * gives b before a.
 */
#include <gtest/gtest.h>

#include <string>

#include "Kernel/Formula.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Shell/Preprocessing/SubexpressionIterator.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Shell::SubexpressionIterator;

namespace {

class SubexpressionWalk : public TestSupport::UnitFixture {
protected:
  // Each expression as its text (a formula by its connective, a literal or
  // term in full) and polarity, in walk order.
  template <class Root>
  static std::string walk(Root root)
  {
    // The constructor follows the static type of root, so walk(let) and walk(TermList(let)) enter
    // differently and must still agree.
    SubexpressionIterator it(root);
    std::string res;
    while (it.hasNext()) {
      SubexpressionIterator::Expression e = it.next();
      std::string text;
      if (e.isTerm()) {
        // The variable test comes first, as term() is asked for only on a non-variable.
        text = e.getTerm().isVar() ? Term::variableToString(e.getTerm()).c_str()
                                   : e.getTerm().term()->isSpecial() ? "special"
                                                                     : e.getTerm().toString().c_str();
      } else if (e.getFormula()->connective() == LITERAL) {
        text = e.getFormula()->literal()->toString().c_str();
      } else {
        text = Formula::toString(e.getFormula()->connective()).c_str();
      }
      res += (res.empty() ? "" : " ") + text + "@" + std::to_string(e.getPolarity());
    }
    return res;
  }

  static Formula* atom(const char* p) { return new LiteralFormula(lit(p, true)); }
};

TEST_F(SubexpressionWalk, FormulasWithTheirPolarity)
{
  Formula* pab = new LiteralFormula(lit("p", true, {c("a"), c("b")}));
  EXPECT_EQ("p(a,b)@1 b@1 a@1", walk(pab));

  Formula* notImp = new NegatedFormula(new BinaryFormula(IMP, atom("p0"), atom("q0")));
  // The negation turns 1 into -1; q0 keeps that, while p0, left of the implication, is flipped
  // back to 1.
  EXPECT_EQ("~@1 =>@-1 q0@-1 p0@1", walk(notImp));

  EXPECT_EQ("<=>@1 q0@0 p0@0", walk(new BinaryFormula(IFF, atom("p0"), atom("q0"))));
  // Both sides of an equivalence or exclusive or count both ways, so they get 0 even below a
  // negation.
  EXPECT_EQ("~@1 <~>@-1 q0@0 p0@0", walk(new NegatedFormula(new BinaryFormula(XOR, atom("p0"), atom("q0")))));

  FormulaList* members = new FormulaList(atom("p0"), new FormulaList(new NegatedFormula(atom("q0"))));
  Formula* all = new QuantifiedFormula(FORALL, new VList(0), nullptr, new JunctionFormula(OR, members));
  EXPECT_EQ("!@1 |@1 ~@1 q0@-1 p0@1", walk(all));

  EXPECT_EQ("$true@1", walk(Formula::trueFormula()));
  EXPECT_EQ("$false@1", walk(Formula::falseFormula()));
}

TEST_F(SubexpressionWalk, ArgumentsAreAlwaysPositive)
{
  // a formula term under a negated literal is still walked at polarity 1
  Term* ft = Term::createFormula(new NegatedFormula(atom("q0")));
  // Neither the outer negation nor the literal's own sign reaches the argument; only the negation
  // inside the formula term takes q0 to -1.
  Formula* f = new NegatedFormula(new LiteralFormula(lit("p", false, {TermList(ft)})));
  EXPECT_EQ("~@1 ~p(~q0)@-1 special@1 ~@1 q0@-1", walk(f));
}

TEST_F(SubexpressionWalk, IfThenElseAndLet)
{
  Formula* cond = atom("c0");
  Term* ite = Term::createITE(cond, X(1), X(2), Sorts::SRT_BOOL);
  Formula* f = new NegatedFormula(new BoolTermFormula(TermList(ite)));
  // Unlike literal arguments, the branches inherit the -1 around them, while the condition gets 0.
  EXPECT_EQ("~@1 $var@-1 special@-1 X2@-1 X1@-1 c0@0", walk(f));

  Term* let = Term::createLet(fun("g", 0), nullptr, c("a"), f1("h", c("g")), Sorts::SRT_DEFAULT);
  // The body h(g) keeps the polarity of the let; the bound term a gets 0.
  EXPECT_EQ("special@1 h(g)@1 g@1 a@0", walk(TermList(let)));
  EXPECT_EQ("special@1 h(g)@1 g@1 a@0", walk(let));

  Term* tuple = Term::createTuple(Term::create2(fun("pair", 2), X(0), c("b")));
  EXPECT_EQ("special@1 pair(X0,b)@1 b@1 X0@1", walk(TermList(tuple)));
}

TEST_F(SubexpressionWalk, LeavesAndLists)
{
  EXPECT_EQ("X3@1", walk(X(3)));
  EXPECT_EQ(std::string(Term::variableToString(S(3)).c_str()) + "@1", walk(S(3)));

  FormulaList* fs = new FormulaList(atom("p0"), new FormulaList(new NegatedFormula(atom("q0"))));
  // Every member of a list starts at 1.
  EXPECT_EQ("~@1 q0@-1 p0@1", walk(fs));
}

} // namespace
