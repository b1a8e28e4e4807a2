// Units, formulas and declarations written back in TPTP.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Output/TPTPPrinter.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Lib::env;
using Shell::TPTPPrinter;

namespace {

// The helpers build formula trees node by node, without a parser, so each test controls the exact
// shape that the printer walks. Text is compared in full, including blanks, line breaks and
// parentheses.
class TPTPPrinterTest : public TestSupport::UnitFixture {
protected:
  static Formula* L(Literal* l) { return new LiteralFormula(l); }
  static Formula* N(Formula* f) { return new NegatedFormula(f); }
  static Formula* B(Connective c, Formula* a, Formula* b) { return new BinaryFormula(c, a, b); }
  // members in list order
  static Formula* J(Connective c, std::initializer_list<Formula*> members)
  {
    FormulaList* list = nullptr;
    // cons puts its element in front, so the walk runs backwards: {p, q, r} is added as r, q, p
    // and the finished list reads p, q, r. The variable list in Q is built the same way.
    for (auto it = std::rbegin(members); it != std::rend(members); ++it) {
      list = FormulaList::cons(*it, list);
    }
    return new JunctionFormula(c, list);
  }
  // A null sorts argument is passed on as it is and leaves the quantifier without a sort list, so
  // the printer has to find the sorts elsewhere.
  static Formula* Q(Connective c, std::initializer_list<int> vars, SList* sorts, Formula* f)
  {
    VList* vs = nullptr;
    for (auto it = std::rbegin(vars); it != std::rend(vars); ++it) {
      vs = VList::cons(*it, vs);
    }
    return new QuantifiedFormula(c, vs, sorts, f);
  }
  // The std::string copies the characters, so the result does not point into the string that the
  // printer returned.
  static std::string str(const Formula* f) { return TPTPPrinter::toString(f).c_str(); }
  static std::string str(const Unit* u) { return TPTPPrinter::toString(u).c_str(); }
  static FormulaUnit* unit(Formula* f, UnitInputType t) { return new FormulaUnit(f, FromInput(t)); }
};

// Binary, junction, negated and quantified formulas bring their own parentheses, and so do
// equations, while other literals and the constants have none. A quantifier also wraps its body,
// which is why a quantified equation shows two pairs, as in ((X0 = X1)).
TEST_F(TPTPPrinterTest, FormulaText)
{
  Formula* p = L(lit("p", true));
  Formula* q = L(lit("q", true));
  Formula* r = L(lit("r", true));
  struct Case {
    Formula* f;
    const char* text;
  } cases[] = {
      // members come out last first
      {J(AND, {p, q, r}), "(r & q & p)"},
      {J(OR, {p, q}), "(q | p)"},
      {B(IMP, p, q), "(p => q)"},
      {B(IFF, p, q), "(p <=> q)"},
      {B(XOR, p, q), "(p <~> q)"},
      {N(p), "(~p)"},
      {N(N(p)), "(~(~p))"},
      {L(lit("p", false, {X(0)})), "~p(X0)"},
      {L(eq(true, X(0), X(1))), "(X0 = X1)"},
      {L(eq(false, X(0), X(1))), "(X0 != X1)"},
      {Formula::trueFormula(), "$true"},
      {Formula::falseFormula(), "$false"},
      {B(IMP, J(AND, {p, q}), N(r)), "((q & p) => (~r))"},
      {Q(FORALL, {0}, nullptr, L(lit("p", true, {X(0)}))), "(![X0] : (p(X0)))"},
      {Q(EXISTS, {0, 1}, nullptr, L(eq(true, X(0), X(1)))), "(?[X0, X1] : ((X0 = X1)))"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, str(c.f));
  }
}

TEST_F(TPTPPrinterTest, QuantifiedVariablesCarryTheirSorts)
{
  unsigned s = env.sorts->addSort("s", false);
  unsigned p = sig()->addPredicate("p", 2);
  // The second argument has sort s here but the default sort in the list below. The two
  // expectations therefore differ in X1 and show which source the printer used.
  sig()->getPredicate(p)->setType(OperatorType::getPredicateType({Sorts::SRT_INTEGER, s}));
  Formula* body = L(Literal::create(p, true, {X(0), X(1)}));
  // from the quantifier's own sort list
  SList* sorts = SList::cons(Sorts::SRT_INTEGER, SList::singleton(Sorts::SRT_DEFAULT));
  // The default sort is written as no annotation at all, so X1 stands bare beside X0 : $int.
  EXPECT_EQ("(![X0 : $int, X1] : (p(X0,X1)))", str(Q(FORALL, {0, 1}, sorts, body)));
  // found from where the variables occur
  EXPECT_EQ("(![X0 : $int, X1 : s] : (p(X0,X1)))", str(Q(FORALL, {0, 1}, nullptr, body)));
}

TEST_F(TPTPPrinterTest, DeepFormulasNeedNoCallStack)
{
  Formula* f = L(lit("p", true));
  // A printer that called itself once per level would need 200000 nested calls for this formula.
  for (int i = 0; i < 200000; i++) {
    f = N(f);
  }
  std::string text = str(f);
  // Each negation adds three characters, an opening parenthesis, the tilde and a closing
  // parenthesis, and the innermost p adds one: 200000 * 3 + 1 = 600001.
  EXPECT_EQ(200000u * 3 + 1, text.size());
  EXPECT_EQ("(~(~", text.substr(0, 4));
}

TEST_F(TPTPPrinterTest, UnitText)
{
  Unit* empty = input({});
  // A clause with the conjecture type is printed with the role negated_conjecture, because it is
  // already part of the negated goal and is not turned back as a formula would be.
  Unit* c = input({lit("p", true, {X(0)}), lit("q", false)}, UnitInputType::CONJECTURE);
  // toString writes a claim with the role axiom. The printer object keeps the role claim for the
  // same kind of unit, as PrinterObjectDeclaresOnceAndWrapsUnits shows.
  Unit* claim = unit(L(lit("p", true)), UnitInputType::CLAIM);
  Unit* hyp = unit(N(L(lit("q", true))), UnitInputType::HYPOTHESIS);
  // The number is read from the unit itself, so the expected names do not depend on how many units
  // were created before.
  auto num = [](Unit* u) { return std::to_string(u->number()); };
  EXPECT_EQ("cnf(u" + num(empty) + ",axiom,\n    $false).\n", str(empty));
  EXPECT_EQ("cnf(u" + num(c) + ",negated_conjecture,\n    p(X0) | ~q).\n", str(c));
  EXPECT_EQ("tff(u" + num(claim) + ",axiom,\n    p).\n", str(claim));
  EXPECT_EQ("tff(u" + num(hyp) + ",hypothesis,\n    (~q)).\n", str(hyp));
}

// A conjecture is held as its negation, and printing has to negate it once more to give back what
// was asked. A stored ~p is therefore printed as p, and a stored p as (~p). With free variables
// the outer negation cannot just be dropped: ~r(X0) stands for all X0, so the closure comes first
// and the new negation goes around it.
TEST_F(TPTPPrinterTest, ConjecturesAreNegatedBack)
{
  Formula* p = L(lit("p", true));
  struct Case {
    Formula* stored;
    const char* body;
  } cases[] = {
      {N(p), "p"},
      {p, "(~p)"},
      // a negative literal is turned over, with no parentheses
      {L(lit("q", false)), "q"},
      {L(eq(false, X(0), X(0))), "(~(![X0] : ((X0 != X0))))"},
      // the closure over the free variables is what is negated
      {L(lit("r", true, {X(0)})), "(~(![X0] : (r(X0))))"},
      {N(L(lit("r", true, {X(0)}))), "(~(![X0] : ((~r(X0)))))"},
  };
  for (const Case& c : cases) {
    Unit* u = unit(c.stored, UnitInputType::CONJECTURE);
    EXPECT_EQ("tff(u" + std::to_string(u->number()) + ",conjecture,\n    " + c.body + ").\n", str(u));
  }
}

TEST_F(TPTPPrinterTest, ClauseBodiesAreClosedOverSortedVariables)
{
  unsigned f = sig()->addFunction("f", 1);
  // The integer sort of f is what gives X1 its annotation in the expected prefix. X0 occurs only
  // under p, which is given no type here, and so it is printed without a sort.
  sig()->getFunction(f)->setType(OperatorType::getFunctionType({Sorts::SRT_INTEGER}, Sorts::SRT_INTEGER));
  Clause* ground = input({lit("p", true), lit("q", false)});
  // X1 occurs before X0 in this clause, yet the prefix lists X0 first: the order follows the
  // variable numbers, not the first occurrence.
  Clause* typed = input({eq(true, TermList(Term::create1(f, X(1))), X(1)), lit("p", false, {X(0)})});
  TPTPPrinter printer;
  // A ground clause gets no quantifier prefix, even with the flag set.
  EXPECT_EQ("p | ~q", std::string(printer.getBodyStr(ground, true).c_str()));
  EXPECT_EQ("$false", std::string(printer.getBodyStr(input({}), true).c_str()));
  EXPECT_EQ("![X0,X1 : $int]: (f(X1) = X1 | ~p(X0))", std::string(printer.getBodyStr(typed, true).c_str()));
}

TEST_F(TPTPPrinterTest, PrinterObjectDeclaresOnceAndWrapsUnits)
{
  unsigned s = env.sorts->addSort("s", false);
  unsigned c = sig()->addFunction("c", 0);
  sig()->getFunction(c)->setType(OperatorType::getConstantsType(Sorts::SRT_INTEGER));
  unsigned p = sig()->addPredicate("p", 2);
  sig()->getPredicate(p)->setType(OperatorType::getPredicateType({s, s}));
  // q is given no type here, and the expected output holds no declaration for it although the
  // claim uses it.
  unsigned q = sig()->addPredicate("q", 1);
  Unit* claim = unit(L(lit("q", true, {X(0)})), UnitInputType::CLAIM);
  std::ostringstream out;
  TPTPPrinter printer(&out);
  // The first unit printed brings out the declarations. The later calls on the same printer add
  // only their own lines, so each declaration appears once in the stream.
  printer.printAsClaim("c1", claim);
  printer.printAsClaim("c2", claim);
  printer.print(claim);
  std::string n = std::to_string(claim->number());
  // Sorts come before functions and functions before predicates, so s is declared by the time the
  // type of p mentions it. The number in each declaration's name is the number of the sort or
  // symbol.
  EXPECT_EQ("tff(sort_def_" + std::to_string(s) + ",type, s: $tType ).\n" +
                "tff(func_def_" + std::to_string(c) + ",type, c: $int ).\n" +
                "tff(pred_def_" + std::to_string(p) + ",type, p: (s * s) > $o ).\n" +
                "tff(c1, claim, q(X0)).\n" + "tff(c2, claim, q(X0)).\n" + "tff(u_" + n + ", claim, \n    q(X0) ).\n",
            out.str());
  (void)q;
}

TEST_F(TPTPPrinterTest, BuiltInSortsAloneAreNotDeclared)
{
  sig()->addPredicate("p", 1);
  std::ostringstream out;
  TPTPPrinter printer(&out);
  // The headers can be requested without a unit. Nothing is written here, since p was given no
  // type that needs declaring.
  printer.ensureHeadersPrinted(nullptr);
  EXPECT_EQ("", out.str());
}

} // namespace
