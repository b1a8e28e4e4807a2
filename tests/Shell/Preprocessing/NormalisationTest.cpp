// Symbol counting and the canonical order of literals, clauses and units.
#include <gtest/gtest.h>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Shell/Preprocessing/Normalisation.hpp"
#include "Shell/Preprocessing/SymCounter.hpp"
#include "Support/ParsedUnits.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Shell::Normalisation;
using Shell::SymCounter;
using TestSupport::TermText;

namespace {

// Parses small problems and checks how often each symbol is counted, how two literals compare, and
// in what order a whole problem comes out. Symbols are looked up by name and arity in the
// signature that parsing fills, so each lookup follows a parse. Orders are compared as printed
// text, which shows the order of units and of the literals inside a clause together.
class NormalisationTest : public TestSupport::ParsedUnits {};

TEST_F(NormalisationTest, CountsOccurrencesByPolarity)
{
  Lib::List<Unit*>* units = parse("fof(a, axiom, p => q).\n"
                                  "fof(b, axiom, r <=> s).\n"
                                  "fof(c, axiom, ~(t & ~u)).\n"
                                  "cnf(d, axiom, ~v(f(f(a))) | X = f(Y)).\n");
  SymCounter counter(*sig());
  counter.count(units, 1);
  // Polarity follows the connectives: p is negative as the left side of an implication, u is
  // positive again under two negations, and the sides of an equivalence count only under both.
  struct Expect {
    const char* pred;
    int pos, neg, both;
  } expected[] = {{"p", 0, 1, 0}, {"q", 1, 0, 0}, {"r", 0, 0, 1}, {"s", 0, 0, 1},
                  {"t", 0, 1, 0}, {"u", 1, 0, 0}, {"v", 0, 1, 0}};
  for (const Expect& e : expected) {
    unsigned p;
    // Only v takes an argument; a lookup with the wrong arity would not find the symbol.
    ASSERT_TRUE(sig()->tryGetPredicateNumber(e.pred, e.pred[0] == 'v' ? 1 : 0, p)) << e.pred;
    EXPECT_EQ(counter.getPred(p).positive, e.pos) << e.pred;
    EXPECT_EQ(counter.getPred(p).negative, e.neg) << e.pred;
    EXPECT_EQ(counter.getPred(p).both, e.both) << e.pred;
  }
  EXPECT_EQ(counter.getPred(0).positive, 1); // the equality
  unsigned f, a;
  ASSERT_TRUE(sig()->tryGetFunctionNumber("f", 1, f));
  ASSERT_TRUE(sig()->tryGetFunctionNumber("a", 0, a));
  // Function counts carry no sign: two nested f in the negative literal and one in f(Y) make 3.
  EXPECT_EQ(counter.getFun(f), 3);
  EXPECT_EQ(counter.getFun(a), 1);

  // Counting the same units with -1 takes back what the first pass added, so f goes from 3 to 0.
  counter.count(units, -1);
  EXPECT_EQ(counter.getFun(f), 0);
  EXPECT_EQ(counter.getPred(0).positive, 0);
}

TEST_F(NormalisationTest, LiteralOrder)
{
  struct Case {
    const char* less;
    const char* greater; // empty: the two compare equal
  } cases[] = {
      {"p(X0)", ""},           // with p(X1): numbers are ignored
      {"p(X0)", "p(a)"},       // a variable is less than a term
      {"~p(a)", "p(a)"},       // same weight: negative first
      {"p(a)", "~p(f(a))"},    // weight before polarity
      {"a = b", "q(a,b)"},     // equality first at equal weight and polarity
  };
  Normalisation norm;
  for (const Case& c : cases) {
    Literal* l1 = TermText::literal(c.less);
    if (!*c.greater) {
      Literal* l2 = TermText::literal("p(X1)");
      EXPECT_EQ(norm.compare(l1, l2), Lib::EQUAL) << c.less;
      continue;
    }
    Literal* l2 = TermText::literal(c.greater);
    EXPECT_EQ(norm.compare(l1, l2), Lib::LESS) << c.less << " < " << c.greater;
    // Swapping the arguments must swap the result, or sorting would depend on the input order.
    EXPECT_EQ(norm.compare(l2, l1), Lib::GREATER) << c.greater << " > " << c.less;
  }
}

TEST_F(NormalisationTest, UnitOrderAndLiteralOrderOfAProblem)
{
  Lib::List<Unit*>* units = parse("cnf(long, axiom, p(f(X)) | ~q(a) | X = a).\n"
                                  "fof(formula, axiom, r(b)).\n"
                                  "cnf(goal, negated_conjecture, ~p(a)).\n"
                                  "cnf(short, axiom, q(a)).\n");
  Problem prb(units);
  // Computed beforehand, so that the check after normalising shows that reordering keeps it valid.
  prb.getProperty();
  Normalisation().normalise(prb);
  EXPECT_TRUE(prb.isPropertyUpToDate());
  std::vector<std::string> order;
  for (UnitList* c = prb.units(); c; c = c->tail()) {
    Unit* u = c->head();
    order.push_back(u->isClause() ? std::string(u->asClause()->literalsOnlyToString().c_str())
                                  : text(u->asFormulaUnit()));
  }
  // Units come out as input numbers 3, 4, 1, 2. Within the long clause p(f(X)) moves from first to
  // last.
  std::vector<std::string> expected = {"~p(a)", "q(a)", "~q(a) | a = X0 | p(f(X0))", "r(b)"};
  EXPECT_EQ(order, expected);
}

TEST_F(NormalisationTest, OneUnitGetsANewCell)
{
  Lib::List<Unit*>* units = parse("cnf(only, axiom, p(a)).\n");
  Unit* u = units->head();
  Lib::List<Unit*>* res = Normalisation().normalise(units);
  ASSERT_EQ(Lib::List<Unit*>::length(res), 1u);
  // Compared by pointer: the list must hold the same unit, not an equal copy.
  EXPECT_EQ(res->head(), u);
}

} // namespace
