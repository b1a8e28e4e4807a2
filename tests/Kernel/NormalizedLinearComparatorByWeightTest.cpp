/*
 * Checks the literal comparator in two instances, one that ignores polarity and one that lets it
 * decide, first against a table of pairs with known results and then on random literals. TermText
 * turns the table's texts into literals. For the random ones, renamed makes variants with other
 * variable numbers, and checkProperties demands that variants are EQUAL, that swapped arguments
 * reverse the result and that results carry over from pair to pair. Both instances see the same
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/LiteralComparators.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Comparison.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"

namespace {

using namespace Kernel;
using Kernel::LiteralComparators::NormalizedLinearComparatorByWeight;
using TestSupport::TermText;

class NormalizedLinearComparatorByWeightTest : public TestSupport::FreshSignature {
protected:
  NormalizedLinearComparatorByWeight<true> _ignoring;
  NormalizedLinearComparatorByWeight<false> _polar;
};

TEST_F(NormalizedLinearComparatorByWeightTest, TableOfPairs)
{
  // a is declared before b, so its function number is the smaller
  TermText::literal("p(a)");
  TermText::literal("p(b)");
  // Each row gives two literals and the result expected from each instance. p(X0,X1) against
  // p(X1,X0) is EQUAL, so a variable's number does not count by itself, while p(X0,X0) and
  // p(X0,X1) differ because one repeats its variable.
  struct Case {
    const char* l1;
    const char* l2;
    Lib::Comparison ignoring;
    Lib::Comparison polar;
  } cases[] = {
      {"p(a)", "p(b)", Lib::LESS, Lib::LESS},
      {"p(b)", "p(a)", Lib::GREATER, Lib::GREATER},
      {"p(X0)", "p(a)", Lib::LESS, Lib::LESS},
      {"p(f(X0))", "p(a)", Lib::GREATER, Lib::GREATER},
      {"p(X0,X1)", "p(X1,X0)", Lib::EQUAL, Lib::EQUAL},
      {"p(X0,X0)", "p(X0,X1)", Lib::GREATER, Lib::GREATER},
      {"p(X0,X1)", "p(X0,X0)", Lib::LESS, Lib::LESS},
      {"p(X0)", "~p(X0)", Lib::EQUAL, Lib::GREATER},
      {"~p(X3)", "p(X0)", Lib::EQUAL, Lib::LESS},
      {"X0 = X1", "X1 = X0", Lib::EQUAL, Lib::EQUAL},
      {"f(X0) = X1", "X2 = f(X3)", Lib::EQUAL, Lib::EQUAL},
      {"r", "r", Lib::EQUAL, Lib::EQUAL},
      {"r", "~r", Lib::EQUAL, Lib::GREATER},
      // identical non-ground subterms still hand on their variables
      {"p(f(X0),X0)", "p(f(X0),X1)", Lib::GREATER, Lib::GREATER},
      {"q(g(X0,a),X1)", "q(g(X1,a),X1)", Lib::LESS, Lib::LESS},
  };
  for (const Case& k : cases) {
    Literal* l1 = TermText::literal(k.l1);
    Literal* l2 = TermText::literal(k.l2);
    // The fixture's comparators serve all rows, and each pair is compared twice, so a result that
    // hung on variable numbering left over from an earlier call would show here.
    for (unsigned twice = 0; twice < 2; twice++) {
      EXPECT_EQ(k.ignoring, _ignoring.compare(l1, l2)) << k.l1 << " vs " << k.l2;
      EXPECT_EQ(k.polar, _polar.compare(l1, l2)) << k.l1 << " vs " << k.l2;
    }
  }
  // different predicates: by predicate number, before any walk
  Literal* p = TermText::literal("p(X0)");
  Literal* q = TermText::literal("q2(X0)");
  EXPECT_EQ(p->functor() < q->functor() ? Lib::LESS : Lib::GREATER, _polar.compare(p, q));
}

Literal* renamed(Literal* l, unsigned shift)
{
  // an even shift keeps every variable's sort; reversing the order changes
  // which variable is met first
  Substitution s;
  for (unsigned v = 0; v < 12; v++) {
    // Maps X0 to shift + 10, X1 to shift + 11 and X11 to shift + 1: pairs of numbers change
    // places, parity stays, and no two variables share a target.
    s.bind(static_cast<int>(v), TermList(shift + v % 2 + 2 * (5 - v / 2), false));
  }
  return SubstHelper::apply(l, s);
}

template <class Cmp>
void checkProperties(Cmp& cmp, std::vector<Literal*>& lits, bool polar)
{
  for (Literal* a : lits) {
    Literal* a2 = renamed(a, 20);
    EXPECT_EQ(Lib::EQUAL, cmp.compare(a, a2)) << a->toString() << " vs " << a2->toString();
    if (!polar) {
      EXPECT_EQ(Lib::EQUAL, cmp.compare(a, Literal::complementaryLiteral(a2))) << a->toString();
    }
  }
  for (size_t i = 0; i + 2 < lits.size(); i++) {
    Literal* a = lits[i];
    Literal* b = lits[i + 1];
    Literal* c = lits[i + 2];
    Lib::Comparison ab = cmp.compare(a, b);
    EXPECT_EQ(Lib::reverse(ab), cmp.compare(b, a)) << a->toString() << " vs " << b->toString();
    EXPECT_EQ(ab, cmp.compare(renamed(a, 20), b)) << a->toString() << " vs " << b->toString();
    EXPECT_EQ(ab, cmp.compare(a, renamed(b, 40))) << a->toString() << " vs " << b->toString();
    Lib::Comparison bc = cmp.compare(b, c);
    if (ab == bc && ab != Lib::EQUAL) {
      EXPECT_EQ(ab, cmp.compare(a, c)) << a->toString() << ", " << b->toString() << ", " << c->toString();
    }
    // The transitivity check above leaves out EQUAL; here a must stand to c just as its equal b
    // does, EQUAL included.
    if (ab == Lib::EQUAL) {
      EXPECT_EQ(bc, cmp.compare(a, c)) << a->toString() << ", " << b->toString() << ", " << c->toString();
    }
  }
}

TEST_F(NormalizedLinearComparatorByWeightTest, VariantsEqualRenamingInvariantAntisymmetricTransitive)
{
  TestSupport::RandomTerms rnd(77, 2, 1);
  rnd.shape().variablePercent = 50;
  std::vector<Literal*> lits;
  for (unsigned i = 0; i < 3000; i++) {
    lits.push_back(rnd.literal(rnd.pick(3)));
  }
  checkProperties(_ignoring, lits, false);
  checkProperties(_polar, lits, true);
}

} // namespace
