/*
 * Checks how literals over integer, rational and real arithmetic are simplified or decided, with
 * tables of hand-written cases and with random ground literals. A table goes through check, which
 * parses each case, evaluates it and compares the outcome with the expected word or literal.
 * Random literals are built by term and literal from the signature's interpreted symbols, and run
 * holds each result against an exact reference. The option use_ac_eval changes which evaluator
 * handles sums and products, so the tests set it before building an evaluator, and some expected
 * results differ between the two settings.
 */
#include "Kernel/InterpretedLiteralEvaluator.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Stack.hpp"
#include "Support/ArithmeticLiterals.hpp"
#include "Support/ReferenceArithmetic.hpp"

namespace {

using namespace Kernel;
using TestSupport::ReferenceArithmetic;

class InterpretedLiteralEvaluatorTest : public TestSupport::ArithmeticLiterals {
protected:
  struct Outcome {
    bool changed;
    bool isConstant;
    bool value;
    Literal* result;
  };

  // The outcome starts as unchanged with a null result, so a field that evaluate does not write
  // still has a defined value when the caller reads it. The side stack must come back empty, which
  // means that evaluating these literals yields no side conditions. An exception from evaluate
  // passes through to the test.
  static Outcome run(InterpretedLiteralEvaluator& ev, Literal* l)
  {
    Outcome o{false, false, false, nullptr};
    Lib::Stack<Literal*> side;
    o.changed = ev.evaluate(l, o.isConstant, o.result, o.value, side);
    EXPECT_TRUE(side.isEmpty());
    return o;
  }

  // Called before an evaluator is built, so one evaluator lives under one setting.
  void useAcEval(bool on) { setOption("use_ac_eval", on ? "on" : "off", "on"); }

  // expected: "$true", "$false", "same", or the evaluated literal
  struct Case {
    const char* input;
    const char* expected;
  };
  void check(const std::vector<Case>& cases)
  {
    // One evaluator serves the whole table, while the literals of a case are parsed only when the
    // loop reaches it. Later cases can therefore bring symbols that were not in the signature when
    // the evaluator started work.
    InterpretedLiteralEvaluator ev(false);
    for (const Case& c : cases) {
      std::string exp = c.expected;
      // Whatever is not one of the three words is parsed as a literal, so a misspelt word goes to
      // the parser instead of being compared.
      bool literalExpected = exp != "$true" && exp != "$false" && exp != "same";
      std::vector<std::string> texts{c.input};
      if (literalExpected) {
        texts.push_back(exp);
      }
      std::vector<std::vector<Literal*>> ls = lits(texts);
      Literal* in = ls[0][0];
      Outcome o = run(ev, in);
      // For a decided literal only the truth value is compared; the result pointer is not looked
      // at. The value is that of the whole literal with its sign, so ~$less(2,3) expects $false.
      if (exp == "$true" || exp == "$false") {
        EXPECT_TRUE(o.changed) << c.input;
        EXPECT_TRUE(o.isConstant) << c.input;
        EXPECT_EQ(exp == "$true", o.value) << c.input;
      } else if (exp == "same") {
        EXPECT_FALSE(o.changed) << c.input;
        EXPECT_FALSE(o.isConstant) << c.input;
        // This compares pointers: an unchanged literal must come back as the very same object, not
        // just as an equal one.
        EXPECT_EQ(in, o.result) << c.input << " gave " << text(o.result);
      } else {
        EXPECT_TRUE(o.changed) << c.input;
        EXPECT_FALSE(o.isConstant) << c.input;
        EXPECT_EQ(text(ls[1][0]), text(o.result)) << c.input;
      }
    }
  }
};

// The three integer divisions differ in rounding, and quotient and remainder must fit together.
// For -7 and 2, the _e and _f forms give -4 and 1, since 2 * -4 + 1 = -7, while the _t forms give
// -3 and -1, since 2 * -3 - 1 = -7. For 7 and -2, $quotient_e gives -3, which leaves the remainder
// 1. $to_int rounds down, so -2.5 becomes -3.
TEST_F(InterpretedLiteralEvaluatorTest, FoldsNumeralsOfEverySort)
{
  for (bool ac : {true, false}) {
    SCOPED_TRACE(ac ? "use_ac_eval on" : "use_ac_eval off");
    useAcEval(ac);
    // Integers are 32 bits wide, so negating -2147483648 has no result and the term stays as it
    // is, while -2147483647 still folds. A failing subterm does not block its neighbours: beside
    // $quotient_e(7,0) the term $difference(1,2) still becomes -1.
    check({
        {"pi($sum(2,3))", "pi(5)"},
        {"pi($difference(2,3))", "pi(-1)"},
        {"pi($product(-4,3))", "pi(-12)"},
        {"pi($quotient_e(-7,2))", "pi(-4)"},
        {"pi($remainder_e(-7,2))", "pi(1)"},
        {"pi($quotient_t(-7,2))", "pi(-3)"},
        {"pi($remainder_t(-7,2))", "pi(-1)"},
        {"pi($quotient_f(-7,2))", "pi(-4)"},
        {"pi($remainder_f(-7,2))", "pi(1)"},
        {"pi($quotient_e(7,-2))", "pi(-3)"},
        {"pi($abs(-5))", "pi(5)"},
        {"pi($successor(4))", "pi(5)"},
        {"pi($floor(3))", "pi(3)"},
        {"pi($uminus(-2147483647))", "pi(2147483647)"},
        {"pq($floor(-7/2))", "pq(-4/1)"},
        {"pq($ceiling(-7/2))", "pq(-3/1)"},
        {"pq($truncate(-7/2))", "pq(-3/1)"},
        {"pq($quotient(1/2,3/4))", "pq(2/3)"},
        {"pq($sum(1/2,1/3))", "pq(5/6)"},
        {"pr($product(0.5,4.0))", "pr(2.0)"},
        {"pr($floor(-0.5))", "pr(-1.0)"},
        // conversions
        {"pi($to_int(-7/2))", "pi(-4)"},
        {"pi($to_int(2.5))", "pi(2)"},
        {"pi($to_int(-2.5))", "pi(-3)"},
        {"pq($to_rat(3))", "pq(3/1)"},
        {"pr($to_real(3))", "pr(3.0)"},
        {"pr($to_real(1/2))", "pr(0.5)"},
        {"pq($to_rat(0.5))", "pq(1/2)"},
        // claimed but never folded
        {"pq($round(7/2))", "same"},
        {"pq($quotient_e(7/2,1/2))", "same"},
        {"pr($remainder_t(2.5,1.0))", "same"},
        {"pi($to_int(3))", "same"},
        // errors leave just their own term
        {"pi($quotient_e(7,0))", "same"},
        {"pi($remainder_e(7,0))", "same"},
        {"pq($quotient(1/2,0/1))", "same"},
        {"pi($quotient_t(-2147483648,-1))", "same"},
        {"pi($uminus(-2147483648))", "same"},
        {"pi($abs(-2147483648))", "same"},
        {"pi($sum($quotient_e(7,0),$difference(1,2)))", "pi($sum($quotient_e(7,0),-1))"},
        {"pi(X)", "same"},
        {"pi(a)", "same"},
    });
  }
}

// Fractions are compared by value, so 1/2 equals 2/4, and 4/2 counts as an integer because it
// reduces to 2/1. Zero divides only itself: $divides(0,0) is true and $divides(0,5) is false. With
// a variable, a literal is decided only where its value cannot depend on it, as in X = X.
TEST_F(InterpretedLiteralEvaluatorTest, DecidesLiterals)
{
  for (bool ac : {true, false}) {
    SCOPED_TRACE(ac ? "use_ac_eval on" : "use_ac_eval off");
    useAcEval(ac);
    check({
        {"$less(2,3)", "$true"},
        {"~$less(2,3)", "$false"},
        {"$lesseq(3,3)", "$true"},
        {"$greater(3,3)", "$false"},
        {"$greatereq(-1,-2)", "$true"},
        {"$less(1/3,1/2)", "$true"},
        {"$lesseq(0.5,0.25)", "$false"},
        {"2 = 3", "$false"},
        {"2 != 3", "$true"},
        {"1/2 = 2/4", "$true"},
        {"X = X", "$true"},
        {"X != X", "$false"},
        {"$sum(1,1) = 2", "$true"},
        {"$divides(0,0)", "$true"},
        {"$divides(0,5)", "$false"},
        {"$divides(3,6)", "$true"},
        {"$divides(-3,6)", "$true"},
        {"$divides(3,7)", "$false"},
        {"$is_int(7/2)", "$false"},
        {"$is_int(4/2)", "$true"},
        {"$is_int(2.5)", "$false"},
        {"$is_rat(2.5)", "$true"},
        {"~$is_rat(2.5)", "$false"},
        // claimed but never decided
        {"$is_int(3)", "same"},
        {"$is_rat(1/2)", "same"},
        // an error inside leaves the comparison open
        {"$less($quotient_e(1,0),2)", "same"},
        {"$less(X,2)", "same"},
        {"X = 2", "same"},
        {"p", "same"},
    });
  }
}

// Neutral operands vanish on either side of a sum or product, and a factor of zero absorbs the
// other operand. Numerals fold only when they are the two operands of one call: $sum(1,2) inside a
// sum becomes 3, but in $sum(2147483647,$sum(1,X)) the numerals never meet, so nothing overflows.
TEST_F(InterpretedLiteralEvaluatorTest, IdentitiesWithoutAcFolding)
{
  useAcEval(false);
  check({
      {"pi($sum(X,0))", "pi(X)"},
      {"pi($sum(0,X))", "pi(X)"},
      {"pi($product(1,X))", "pi(X)"},
      {"pi($product(X,1))", "pi(X)"},
      {"pi($product(-1,X))", "pi($uminus(X))"},
      {"pi($product(X,0))", "pi(0)"},
      {"pq($product(Q,0/1))", "pq(0/1)"},
      {"pr($sum(0.0,R))", "pr(R)"},
      {"pi($difference(X,0))", "same"},
      {"pi($product(X,2))", "same"},
      {"pi($sum(X,$sum(1,2)))", "pi($sum(X,3))"},
      {"pi($sum(2147483647,1))", "same"},
      {"pi($sum(2147483647,$sum(1,X)))", "same"},
  });
}

// Here the numerals of nested sums or products are collected across the nesting, combined and put
// in front, so (X + 1) + (Y + 2) becomes 3 + (X + Y). A combined numeral that is neutral is
// dropped, as 2 and -2 leave X. A single numeral gives nothing to combine, so $sum(X,0) stays, and
// zero does not absorb: the product of X, 0 and 5 stays $product(0,X).
TEST_F(InterpretedLiteralEvaluatorTest, AcFolding)
{
  useAcEval(true);
  check({
      {"pi($sum(X,0))", "same"},
      {"pi($sum($sum(X,2),-2))", "pi(X)"},
      {"pi($sum(2,-2))", "pi(0)"},
      {"pi($product($product(X,2),3))", "pi($product(6,X))"},
      {"pi($product($product(X,0),5))", "pi($product(0,X))"},
      {"pi($sum($sum(X,1),$sum(Y,2)))", "pi($sum(3,$sum(X,Y)))"},
      {"pq($sum($sum(Q,1/2),1/2))", "pq($sum(1/1,Q))"},
      {"pr($product($product(2.0,R),0.5))", "pr(R)"},
      // the other identities are the typed evaluator's, which no longer
      // sees $sum and $product
      {"pi($product(X,1))", "same"},
      {"pi($quotient_e(X,1))", "pi(X)"},
  });
}

// Dropping the division needs a quotient equal to its dividend. For Q = 7/2, $quotient_e(Q,1/1) is
// 3 and not 7/2, so replacing it by Q would change the value. On integers, all three rounded
// quotients by 1 return X itself.
TEST_F(InterpretedLiteralEvaluatorTest, DivisionByOneOnlyWhereTheQuotientIsExact)
{
  for (bool ac : {true, false}) {
    useAcEval(ac);
    check({
        {"pi($quotient_t(X,1))", "pi(X)"},
        {"pi($quotient_f(X,1))", "pi(X)"},
        {"pi($quotient_e(X,1))", "pi(X)"},
        {"pi($quotient_t(1,X))", "same"},
        {"pi($quotient_t(X,-1))", "same"},
        {"pq($quotient(Q,1/1))", "pq(Q)"},
        {"pr($quotient(R,1.0))", "pr(R)"},
        // the rounded quotients of fractions are integral
        {"pq($quotient_e(Q,1/1))", "same"},
        {"pq($quotient_t(Q,1/1))", "same"},
        {"pq($quotient_f(Q,1/1))", "same"},
        {"pr($quotient_e(R,1.0))", "same"},
        {"pr($quotient_t(R,1.0))", "same"},
        {"pr($quotient_f(R,1.0))", "same"},
        {"pi($uminus($uminus(X)))", "pi(X)"},
        {"pq($uminus($uminus(Q)))", "pq(Q)"},
        {"pi($uminus(X))", "same"},
    });
  }
}

// Without this folding the same sum is left unchanged, but here 2147483647 and 1 are brought
// together and their sum does not fit in 32 bits. The exception leaves evaluate instead of being
// turned into an unchanged literal, so a caller using this option has to expect it.
TEST_F(InterpretedLiteralEvaluatorTest, AcOverflowReachesTheCaller)
{
  useAcEval(true);
  InterpretedLiteralEvaluator ev(false);
  Literal* l = lit("$sum(2147483647,$sum(1,X)) = Y");
  // These outputs are left uninitialised because the call is expected to throw and nothing reads
  // them afterwards.
  bool isConstant;
  bool value;
  Literal* res;
  Lib::Stack<Literal*> side;
  EXPECT_THROW(ev.evaluate(l, isConstant, res, value, side), MachineArithmeticException);
}

TEST_F(InterpretedLiteralEvaluatorTest, SymbolTablesTakeTheAcEvaluatorWhenOn)
{
  for (bool ac : {true, false}) {
    useAcEval(ac);
    Literal* l = lit("pi($sum($product(X,2),$successor(X)))");
    InterpretedLiteralEvaluator ev(false);
    Term* sum = (*l)[0].term();
    Term* product = (*sum)[0].term();
    Term* succ = (*sum)[1].term();
    InterpretedLiteralEvaluator::Evaluator* s = ev.getFuncEvaluator(sum->functor());
    ASSERT_NE(nullptr, s);
    // Evaluators are compared by address. With the option off, $sum, $product and $successor share
    // one evaluator; with it on, $sum and $product each have one that differs from the evaluator
    // of $successor.
    EXPECT_EQ(s == ev.getFuncEvaluator(succ->functor()), !ac);
    EXPECT_EQ(s == ev.getFuncEvaluator(product->functor()), !ac);
    EXPECT_EQ(nullptr, ev.getPredEvaluator(l->functor()));
    EXPECT_NE(nullptr, ev.getPredEvaluator(0));
    // a symbol added after the table was first filled is found too
    unsigned later = sig()->addFunction("later", 1);
    EXPECT_EQ(nullptr, ev.getFuncEvaluator(later));
  }
}

// ---------------------------------------------------------------- against exact arithmetic

// Random ground terms over every interpreted function and predicate the
// evaluator knows, each result judged by the reference.
class EvaluatorAgainstReference : public TestSupport::ArithmeticLiterals {
protected:
  typedef Theory::Interpretation Itp;

  // The declarations are parsed before the wrappers pi, pq and pr are looked up, so that each
  // number refers to a predicate declared with its argument sort.
  void SetUp() override
  {
    ArithmeticLiterals::SetUp();
    parse(declarations);
    for (unsigned s = 0; s < 3; s++) {
      wrap[s] = sig()->getPredicateNumber(s == 0 ? "pi" : s == 1 ? "pq" : "pr", 1);
    }
    // Both loops rely on the order of the Interpretation enum: every value from the first bound to
    // the last must be a non-polymorphic function here, and a predicate in the second loop. A
    // value added inside either range joins the random test by itself.
    for (unsigned i = Theory::INT_SUCCESSOR; i <= Theory::REAL_TO_REAL; i++) {
      Itp itp = static_cast<Itp>(i);
      OperatorType* type = theory->getNonpolymorphicOperatorType(itp);
      // Functions are filed by result sort, so term can pick any entry of functions[s] where a
      // term of sort s is needed. A conversion to integers is filed under 0 although its argument
      // has another sort.
      functions[sortIndex(type->result())].push_back(sig()->getInterpretingSymbol(itp, type));
    }
    for (unsigned i = Theory::INT_IS_INT; i <= Theory::REAL_LESSEQ; i++) {
      Itp itp = static_cast<Itp>(i);
      OperatorType* type = theory->getNonpolymorphicOperatorType(itp);
      // Predicates are filed by the sort of their first argument, and literal draws every argument
      // from that one sort.
      predicates[sortIndex(type->arg(0))].push_back(sig()->getInterpretingSymbol(itp, type));
    }
  }

  // Maps the three number sorts to 0, 1 and 2, which needs them to be numbered consecutively from
  // SRT_INTEGER. A lower sort would wrap to a huge index.
  static unsigned sortIndex(unsigned sort) { return sort - Sorts::SRT_INTEGER; }

  // Six draws in ten take a value from the table, three a number from -10 to 10, and one any
  // 32-bit pattern. The weight on limits and small values makes overflow, zero divisors and
  // neutral operands frequent enough to be tested.
  int drawInt()
  {
    // The smallest int is written as a difference because 2147483648 on its own does not fit in an
    // int.
    static const int special[] = {0, 1, -1, 2, -2, 2147483647, -2147483647 - 1, 7, -7, 3};
    unsigned k = rng() % 10;
    if (k < 6) {
      return special[rng() % 10];
    }
    if (k < 9) {
      return static_cast<int>(rng() % 21) - 10;
    }
    return static_cast<int>(rng());
  }

  TermList numeral(unsigned s)
  {
    if (s == 0) {
      return TermList(theory->representConstant(IntegerConstantType(drawInt())));
    }
    int num = drawInt();
    static const int dens[] = {1, 1, 2, 2, 3, 7};
    // One denominator in five comes from drawInt and may be negative or very large; the others are
    // small, so that many fractions can still be computed with. Zero is replaced by 1.
    int den = rng() % 5 == 0 ? drawInt() : dens[rng() % 6];
    if (den == 0) {
      den = 1;
    }
    try {
      RationalConstantType q(num, den);
      if (s == 1) {
        return TermList(theory->representConstant(q));
      }
      return TermList(theory->representConstant(RealConstantType(q)));
    } catch (const ArithmeticException&) {
      // A fraction that the constant type rejects is simply drawn again, so callers always receive
      // a numeral.
      return numeral(s);
    }
  }

  // The depth falls by one per level and a numeral is forced at zero, so the recursion ends; one
  // draw in four stops earlier. Argument sorts come from the function's type, so integer subterms
  // can occur inside a real term.
  TermList term(unsigned s, unsigned depth)
  {
    if (depth == 0 || rng() % 4 == 0) {
      return numeral(s);
    }
    unsigned f = functions[s][rng() % functions[s].size()];
    OperatorType* type = sig()->getFunction(f)->fnType();
    TermList args[2];
    for (unsigned i = 0; i < type->arity(); i++) {
      args[i] = term(sortIndex(type->arg(i)), depth - 1);
    }
    return TermList(Term::create(f, type->arity(), args));
  }

  Literal* literal(unsigned s, unsigned depth)
  {
    if (rng() % 4 == 0) {
      return Literal::createEquality(rng() % 2, term(s, depth), term(s, depth), s + Sorts::SRT_INTEGER);
    }
    unsigned p = predicates[s][rng() % predicates[s].size()];
    unsigned arity = sig()->getPredicate(p)->arity();
    TermList args[2];
    for (unsigned i = 0; i < arity; i++) {
      args[i] = term(s, depth);
    }
    return Literal::create(p, arity, rng() % 2, false, args);
  }

  // A term the evaluator returns must be the reference value when it is a
  // numeral, and otherwise must have met something that stops folding.
  void judgeTerm(TermList original, TermList evaluated, unsigned& folded)
  {
    ReferenceArithmetic::Value ref = ReferenceArithmetic().eval(original);
    std::optional<ReferenceArithmetic::Fraction> n = ReferenceArithmetic::numeral(evaluated);
    // A numeral is accepted only if the reference has an exact value and both agree. A failed
    // ASSERT here leaves just judgeTerm, and run goes on with its next argument.
    if (n) {
      folded++;
      ASSERT_TRUE(ref.exact()) << original.toString() << " folded to " << evaluated.toString();
      EXPECT_EQ(ref.q.toString(), n->toString()) << original.toString();
    } else {
      EXPECT_TRUE(ref.stops()) << original.toString() << " left as " << evaluated.toString() << ", reference "
                               << ref.q.toString();
    }
  }

  void run(bool ac)
  {
    setOption("use_ac_eval", ac ? "on" : "off", "on");
    // The evaluator is kept for all rounds, so anything it stores between calls is tested along
    // with the results.
    InterpretedLiteralEvaluator ev(false);
    unsigned folded = 0;
    unsigned decided = 0;
    unsigned thrown = 0;
    for (unsigned round = 0; round < 3000; round++) {
      unsigned s = rng() % 3;
      bool asTerm = rng() % 2;
      Literal* l;
      // About half the rounds wrap a term in an uninterpreted predicate, which cannot be decided
      // and so shows what became of the term. The others draw a literal that may be decided.
      if (asTerm) {
        TermList t = term(s, 1 + rng() % 4);
        l = Literal::create1(wrap[s], true, t);
      } else {
        l = literal(s, rng() % 4);
      }
      bool isConstant = false;
      bool value = false;
      Literal* res = nullptr;
      Lib::Stack<Literal*> side;
      try {
        ev.evaluate(l, isConstant, res, value, side);
      } catch (const MachineArithmeticException&) {
        // Only the setting with use_ac_eval on may throw, and then some argument must contain
        // something that stops the reference as well. There is no result to judge after a throw,
        // so the round ends here.
        ASSERT_TRUE(ac) << l->toString();
        thrown++;
        bool stops = false;
        for (unsigned i = 0; i < l->arity(); i++) {
          stops |= ReferenceArithmetic().eval((*l)[i]).stops();
        }
        EXPECT_TRUE(stops) << l->toString() << " overflowed";
        continue;
      }
      if (isConstant) {
        decided++;
        std::optional<bool> ref = ReferenceArithmetic().truth(l);
        ASSERT_TRUE(ref.has_value()) << l->toString() << " decided as " << value;
        EXPECT_EQ(*ref, value) << l->toString();
        continue;
      }
      ASSERT_EQ(l->functor(), res->functor());
      // each side on its own, as the argument of a wrapper: the sides of an
      // evaluated equality may come back in the other order
      for (unsigned i = 0; i < l->arity(); i++) {
        // Taking term() of an argument is possible because the drawn literals are ground.
        unsigned sort = SortHelper::getResultSort((*l)[i].term());
        Literal* w = Literal::create1(wrap[sortIndex(sort)], true, (*l)[i]);
        Literal* wres = w;
        bool wc;
        bool wv;
        ev.evaluate(w, wc, wres, wv, side);
        judgeTerm((*l)[i], (*wres)[0], folded);
      }
      if (l->isEquality() || l->functor() == wrap[s]) {
        bool numerals = ReferenceArithmetic::numeral((*res)[0]) && ReferenceArithmetic::numeral((*res)[1]);
        EXPECT_FALSE(l->isEquality() && numerals) << l->toString() << " left as " << res->toString();
        continue;
      }
      // a comparison of numerals stays open only on a 32-bit overflow of
      // its cross products, or when the table never decides it
      std::optional<ReferenceArithmetic::Fraction> a = ReferenceArithmetic::numeral((*res)[0]);
      // A predicate with one argument uses it for both sides, so that it passes through the same
      // test below.
      std::optional<ReferenceArithmetic::Fraction> b =
          res->arity() > 1 ? ReferenceArithmetic::numeral((*res)[1]) : a;
      Itp itp = theory->interpretPredicate(res->functor());
      bool neverDecided = itp == Theory::INT_IS_INT || itp == Theory::INT_IS_RAT || itp == Theory::INT_IS_REAL ||
                          itp == Theory::RAT_IS_RAT || itp == Theory::RAT_IS_REAL || itp == Theory::REAL_IS_REAL;
      if (a && b && !neverDecided) {
        // Fractions are compared by cross products. For 2147483647/2 and 1/3 the product
        // 2147483647 * 3 exceeds 32 bits, so the literal may stay open; for 1/2 and 1/3 the
        // products are 3 and 2, and it must have been decided.
        bool overflow =
            !ReferenceArithmetic::productFits32(a->num, b->den) || !ReferenceArithmetic::productFits32(b->num, a->den);
        EXPECT_TRUE(overflow) << l->toString() << " left as " << res->toString();
      }
    }
    // the draw must exercise all three outcomes
    EXPECT_GT(folded, 500u);
    EXPECT_GT(decided, 300u);
    if (ac) {
      EXPECT_GT(thrown, 0u);
    }
  }

  // The seed is fixed and every test gets a new fixture. Evaluation draws nothing from the
  // generator, so both settings of the option are tested on the same sequence of literals, and the
  // minimum counts in run do not depend on luck.
  std::mt19937 rng{20261227};
  // This array and the two below are indexed by sortIndex.
  unsigned wrap[3];
  std::vector<unsigned> functions[3];
  std::vector<unsigned> predicates[3];
};

TEST_F(EvaluatorAgainstReference, WithAcFolding) { run(true); }

TEST_F(EvaluatorAgainstReference, WithoutAcFolding) { run(false); }

} // namespace
