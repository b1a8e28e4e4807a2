/*
 * Checks the order and polarity in which SubformulaIterator yields subformulas. Each test builds a
 * small formula, collects the whole iteration as pairs through walk(), and compares it with a list
 * of the same formula pointers. A parent comes before its parts, and polarity is 1, -1 or 0 for
 * positive, negative or both.
 */
#include "Kernel/SubformulaIterator.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Kernel/Formula.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;

namespace {

class SubformulaIteratorTest : public TestSupport::FreshSignature {
protected:
  typedef std::vector<std::pair<Formula*, int>> Walk;

  static Formula* atom(const char* name) { return new LiteralFormula(Literal::create(pred(name, 0), true, {})); }

  // A template, so that a single formula and a formula list each reach the iterator's own
  // constructor for them.
  template <class Source>
  static Walk walk(Source source)
  {
    Walk out;
    SubformulaIterator it(source);
    while (it.hasNext()) {
      int polarity;
      Formula* f = it.next(polarity);
      out.emplace_back(f, polarity);
    }
    return out;
  }
};

TEST_F(SubformulaIteratorTest, PolaritiesFollowTheConnectives)
{
  Formula* p = atom("p");
  Formula* q = atom("q");
  EXPECT_EQ((Walk{{p, 1}}), walk(p));

  Formula* imp = new BinaryFormula(IMP, p, q);
  Formula* neg = new NegatedFormula(imp);
  // The negation turns 1 into -1 for the implication. Its left side flips again, giving p 1, and
  // its right side keeps -1 for q.
  EXPECT_EQ((Walk{{neg, 1}, {imp, -1}, {p, 1}, {q, -1}}), walk(neg));

  Formula* iff = new BinaryFormula(IFF, p, q);
  // Each side of an equivalence counts both ways, hence 0.
  EXPECT_EQ((Walk{{iff, 1}, {p, 0}, {q, 0}}), walk(iff));

  Formula* r = atom("r");
  Formula* qr = new JunctionFormula(AND, FormulaList::cons(q, FormulaList::cons(r, nullptr)));
  FormulaList* list = FormulaList::cons(p, FormulaList::cons(qr, nullptr));
  EXPECT_EQ((Walk{{p, 1}, {qr, 1}, {q, 1}, {r, 1}}), walk(list));
}

TEST_F(SubformulaIteratorTest, FormulasInsideTerms)
{
  Formula* cond = atom("c");
  Term* ite = Term::createITE(cond, c("a"), c("b"), 0);
  Literal* lit = Literal::create(pred("p", 2), false, {X(0), TermList(Term::create1(fun("f", 1), TermList(ite)))});
  Formula* lf = new LiteralFormula(lit);
  // The condition is found two terms deep, below f, and gets 1 although the literal is negative.
  EXPECT_EQ((Walk{{lf, 1}, {cond, 1}}), walk(lf));

  // a let's binding is searched before its body
  Formula* inBinding = atom("inBinding");
  Formula* inBody = atom("inBody");
  Term* let = Term::createLet(fun("k", 0), nullptr, TermList(Term::createFormula(inBinding)),
                              TermList(Term::createFormula(inBody)), 1);
  Formula* bt = new BoolTermFormula(TermList(let));
  EXPECT_EQ((Walk{{bt, 1}, {inBinding, 1}, {inBody, 1}}), walk(bt));

  Formula* v = new BoolTermFormula(X(3));
  EXPECT_EQ((Walk{{v, 1}}), walk(v));
}

} // namespace
