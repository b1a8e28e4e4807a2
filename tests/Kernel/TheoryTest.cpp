/*
 * Tests the theory's numerals, its table of interpretations and the symbols it makes. The numeral
 * tests run integer, rational and real constants up to their 32-bit limits, with outcomeOf turning
 * exceptions into an Outcome so that a table row can name either a value or a kind of failure. The
 * table test asks static questions about each interpretation. The remaining tests use a fixture
 * with a signature to see how numerals, tuples, templates and equalities become terms and symbols.
 */
#include "Kernel/Theory.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;

namespace {

typedef IntegerConstantType I;
typedef RationalConstantType Q;

// OVERFLOW stands for any MachineArithmeticException, which covers more than results out of range:
// unreadable text and some zero divisors end there too.
enum Outcome { VALUE, OVERFLOW, DIV_BY_ZERO };

// Runs op and reports how it ended. An exception of another type is not caught and fails the test.
// op returns nothing, so callers store the result in a captured variable and may read it only
// after VALUE.
Outcome outcomeOf(const std::function<void()>& op)
{
  try {
    op();
    return VALUE;
  } catch (const MachineArithmeticException&) {
    return OVERFLOW;
  } catch (const DivByZeroException&) {
    return DIV_BY_ZERO;
  }
}

// The three quotients differ in rounding. quotientE leaves a remainder that is never negative: -7
// = -4 * 2 + 1 and -7 = 4 * -2 + 1. quotientT drops the fraction, so -7 by 2 gives -3, and
// quotientF rounds down to -4. INT_MIN by -1 would be 2147483648, one past INT_MAX, so the
// quotient raises, but the remainder is 0 and is returned.
TEST(IntegerConstantType, OverflowAndDivisionAtTheLimits)
{
  // The kind of exception for a zero divisor depends on the operation: quotientE and quotientT
  // report DIV_BY_ZERO, remainderE and intDivide report OVERFLOW. The rows with 2^27 + 3 need
  // exact integer division: a float has 24 significant bits and would round that number to 2^27,
  // giving 2^26 instead of 2^26 + 1.
  struct Case {
    const char* what;
    std::function<I()> op;
    Outcome outcome;
    int value;
  } cases[] = {
      {"INT_MAX + 1", [] { return I(INT_MAX) + I(1); }, OVERFLOW, 0},
      {"INT_MIN - 1", [] { return I(INT_MIN) - I(1); }, OVERFLOW, 0},
      {"-INT_MIN", [] { return -I(INT_MIN); }, OVERFLOW, 0},
      {"INT_MIN * -1", [] { return I(INT_MIN) * I(-1); }, OVERFLOW, 0},
      {"65536 * 65536", [] { return I(65536) * I(65536); }, OVERFLOW, 0},
      {"-2 * 1073741824", [] { return I(-2) * I(1073741824); }, OVERFLOW, 0},
      {"INT_MIN * 1", [] { return I(INT_MIN) * I(1); }, VALUE, INT_MIN},
      {"46340 * -46340", [] { return I(46340) * I(-46340); }, VALUE, -2147395600},
      {"quotientE(INT_MIN, -1)", [] { return I(INT_MIN).quotientE(I(-1)); }, OVERFLOW, 0},
      {"quotientE(5, 0)", [] { return I(5).quotientE(I(0)); }, DIV_BY_ZERO, 0},
      {"remainderE(5, 0)", [] { return I(5).remainderE(I(0)); }, OVERFLOW, 0},
      {"remainderE(INT_MIN, -1)", [] { return I(INT_MIN).remainderE(I(-1)); }, VALUE, 0},
      {"quotientE(-7, 2)", [] { return I(-7).quotientE(I(2)); }, VALUE, -4},
      {"remainderE(-7, 2)", [] { return I(-7).remainderE(I(2)); }, VALUE, 1},
      {"quotientE(-7, -2)", [] { return I(-7).quotientE(I(-2)); }, VALUE, 4},
      {"remainderE(-7, -2)", [] { return I(-7).remainderE(I(-2)); }, VALUE, 1},
      {"quotientE(7, -2)", [] { return I(7).quotientE(I(-2)); }, VALUE, -3},
      {"quotientT(-7, 2)", [] { return I(-7).quotientT(I(2)); }, VALUE, -3},
      {"quotientF(-7, 2)", [] { return I(-7).quotientF(I(2)); }, VALUE, -4},
      {"quotientT(2^27+3, 2)", [] { return I((1 << 27) + 3).quotientT(I(2)); }, VALUE, (1 << 26) + 1},
      {"quotientF(-(2^27+3), 2)", [] { return I(-((1 << 27) + 3)).quotientF(I(2)); }, VALUE, -((1 << 26) + 2)},
      {"quotientT(x, 0)", [] { return I(3).quotientT(I(0)); }, DIV_BY_ZERO, 0},
      {"intDivide(x, 0)", [] { return I(3).intDivide(I(0)); }, OVERFLOW, 0},
      {"INT_MIN % -1", [] { return I(INT_MIN) % I(-1); }, VALUE, 0},
      {"-7 % 2", [] { return I(-7) % I(2); }, VALUE, -1},
      {"abs(INT_MIN)", [] { return I(INT_MIN).abs(); }, OVERFLOW, 0},
  };
  for (const Case& c : cases) {
    I result;
    EXPECT_EQ(c.outcome, outcomeOf([&] { result = c.op(); })) << c.what;
    // After a raise, result still holds its default value, so there is nothing to compare.
    if (c.outcome == VALUE) {
      EXPECT_EQ(c.value, result.toInner()) << c.what;
    }
  }
  // holds tells whether a divides b. The pair -1 and INT_MIN matters because INT_MIN % -1 is
  // undefined for plain ints, yet the answer has to be true.
  struct Divides {
    int a, b;
    bool holds;
  } divides[] = {
      {3, -9, true}, {-3, 6, true}, {3, 7, false}, {-1, INT_MIN, true}, {INT_MIN, INT_MIN, true},
      // 0 divides 0 and nothing else
      {0, 0, true}, {0, 5, false}, {5, 0, true},
  };
  for (const Divides& d : divides) {
    EXPECT_EQ(d.holds, I(d.a).divides(I(d.b))) << d.a << " | " << d.b;
  }
}

// Every operation on the values around the limits and signs, against 64-bit
// arithmetic: a result past the 32 bits, or a 0 divisor, raises; any other
// result is exact.
TEST(IntegerConstantType, NeverWrapsAgainstWideArithmetic)
{
  // The largest product of two ints is 2^62, which fits in 64 bits, so the expected values
  // themselves cannot wrap.
  typedef long long W;
  // 46341 is the smallest int whose square, 2147488281, passes INT_MAX. 65536 squared is 2^32,
  // which would wrap to 0 in 32 bits and look like a harmless result.
  const int values[] = {INT_MIN, INT_MIN + 1, -1073741824, -65536, -7, -2, -1, 0, 1, 2, 7, 46341, 65536,
                        1073741824, INT_MAX - 1, INT_MAX};
  // C++ division drops the fraction, so the quotient is one too high when there is a remainder and
  // the signs differ: -7 / 2 is -3 with remainder -1, and becomes -4.
  auto floorDiv = [](W a, W b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); };
  // A negative remainder is lifted by moving the quotient one step away from zero. For -7 and -2,
  // q is 3 with remainder -1; b is negative, so q becomes 4 and the remainder 1.
  auto euclidDiv = [](W a, W b) {
    W q = a / b;
    return a % b < 0 ? (b > 0 ? q - 1 : q + 1) : q;
  };
  // Pairs each operation with its 64-bit model. The remainderE entry holds euclidDiv by reference,
  // so the table must not outlive that lambda.
  struct Op {
    const char* name;
    std::function<I(I, I)> op;
    std::function<W(W, W)> wide; // called with a nonzero divisor only
    // Marks the operations whose second operand is a divisor. A new dividing operation needs true
    // here, or its model would divide by zero in the loop.
    bool divides;
  } ops[] = {
      {"+", [](I a, I b) { return a + b; }, [](W a, W b) { return a + b; }, false},
      {"-", [](I a, I b) { return a - b; }, [](W a, W b) { return a - b; }, false},
      {"*", [](I a, I b) { return a * b; }, [](W a, W b) { return a * b; }, false},
      {"quotientE", [](I a, I b) { return a.quotientE(b); }, euclidDiv, true},
      {"remainderE", [](I a, I b) { return a.remainderE(b); }, [&](W a, W b) { return a - euclidDiv(a, b) * b; },
       true},
      {"quotientT", [](I a, I b) { return a.quotientT(b); }, [](W a, W b) { return a / b; }, true},
      {"quotientF", [](I a, I b) { return a.quotientF(b); }, floorDiv, true},
      {"%", [](I a, I b) { return a % b; }, [](W a, W b) { return a % b; }, true},
      {"intDivide", [](I a, I b) { return a.intDivide(b); }, [](W a, W b) { return a / b; }, true},
  };
  for (const Op& o : ops) {
    for (int a : values) {
      for (int b : values) {
        I result;
        Outcome got = outcomeOf([&] { result = o.op(I(a), I(b)); });
        std::string what = std::string(o.name) + "(" + std::to_string(a) + ", " + std::to_string(b) + ")";
        if (o.divides && b == 0) {
          // Either exception will do, because the operations do not agree on which one they raise
          // for 0.
          EXPECT_NE(VALUE, got) << what;
          // Has to come before the call to wide, whose division by 0 would be undefined.
          continue;
        }
        W expected = o.wide(a, b);
        // The range is tested first: INT_MIN by -1 gives 2147483648 in W and must raise. In the
        // branches below the value fits, so it must come back exactly.
        if (expected < INT_MIN || expected > INT_MAX) {
          EXPECT_EQ(OVERFLOW, got) << what;
        } else if (got == VALUE) {
          EXPECT_EQ(expected, result.toInner()) << what;
        } else if (std::string(o.name) == "*" && expected == INT_MIN) {
          // the product refuses INT_MIN by design (see the case above)
        } else {
          // Raising too early counts as a failure as well; otherwise an operation that refused
          // everything would pass.
          ADD_FAILURE() << what << " raised; its value " << expected << " fits";
        }
      }
    }
  }
  for (int a : values) {
    I result;
    Outcome got = outcomeOf([&] { result = -I(a); });
    // INT_MIN is the one int without a positive counterpart, so negation and abs raise for it and
    // for no other value.
    EXPECT_EQ(a == INT_MIN ? OVERFLOW : VALUE, got) << "-" << a;
    got = outcomeOf([&] { result = I(a).abs(); });
    EXPECT_EQ(a == INT_MIN ? OVERFLOW : VALUE, got) << "abs " << a;
    if (got == VALUE) {
      EXPECT_EQ(std::llabs(a), result.toInner()) << "abs " << a;
    }
  }
}

TEST(IntegerConstantType, Text)
{
  // The sign has to be read together with the digits, as 2147483648 on its own does not fit.
  EXPECT_EQ("-2147483648", I("-2147483648").toString());
  EXPECT_EQ(2147483647, I("2147483647").toInner());
  // The first two are one past each limit, and the last is too big even for 64 bits. "12a" shows
  // that leftover characters make the whole text invalid.
  for (const char* bad : {"2147483648", "-2147483649", "", "12a", "99999999999999999999"}) {
    EXPECT_THROW(I(vstring(bad)), MachineArithmeticException) << bad;
  }
}

// Rationals are kept in lowest terms with a positive denominator, and zero is 0/1. So 4/-6 is
// divided by 2 and the sign moves to the top, giving -2/3. toString prints the denominator even
// when it is 1.
TEST(RationalConstantType, CanonicalFormAndArithmetic)
{
  EXPECT_EQ("-2/3", Q(4, -6).toString());
  EXPECT_EQ("0/1", Q(0, -5).toString());
  EXPECT_EQ("5/1", Q(5, 1).toString());
  EXPECT_EQ("-1073741824/1", Q(INT_MIN, 2).toString());
  EXPECT_EQ(DIV_BY_ZERO, outcomeOf([] { Q(1, 0); }));
  // Making the denominator positive means negating both parts, and -INT_MIN does not fit.
  EXPECT_EQ(OVERFLOW, outcomeOf([] { Q(INT_MIN, -1); }));
  // The same rule would turn this into -1/2147483648, whose denominator is one too large.
  EXPECT_EQ(OVERFLOW, outcomeOf([] { Q(1, INT_MIN); }));
  EXPECT_EQ("5/6", (Q(1, 2) + Q(1, 3)).toString());
  EXPECT_EQ("0/1", (Q(1, 2) - Q(1, 2)).toString());
  EXPECT_EQ(DIV_BY_ZERO, outcomeOf([] { Q(1, 2) / Q(0, 1); }));
  // The sum is 5 * INT_MAX over 6. INT_MAX is not divisible by 2 or 3, so the fraction cannot be
  // reduced to bring the numerator back in range.
  EXPECT_EQ(OVERFLOW, outcomeOf([] { Q(INT_MAX, 2) + Q(INT_MAX, 3); }));
  EXPECT_TRUE(Q(1, 2) > Q(1, 3));
  EXPECT_EQ("1/2", Q("2", "4").toString());
  EXPECT_EQ(OVERFLOW, outcomeOf([] { Q("1", "2147483648"); }));
}

TEST(RealConstantType, ReadingAndNiceText)
{
  struct Case {
    const char* text;
    // The answer expected from parseDouble. False does not mean bad text: "1e3", "+1" and
    // "2.5000000000000" get false here, yet the constructor reads them as 1000/1, 1/1 and 5/2.
    bool plainDecimal;
    // The outcome of the constructor. Values are held as fractions of ints, so "0.000000001" works
    // with the denominator 10^9, while "0.0000000001" would need 10^10 and raises. Malformed text
    // such as "1e" gives OVERFLOW as well.
    Outcome outcome;
    const char* rational;
  } cases[] = {
      {"2.50", true, VALUE, "5/2"},       {"-0.05", true, VALUE, "-1/20"},   {"007", true, VALUE, "7/1"},
      {"1e3", false, VALUE, "1000/1"},    {"1.5e-1", false, VALUE, "3/20"},  {"+1", false, VALUE, "1/1"},
      {"1.2.3", false, OVERFLOW, ""},     {"1e", false, OVERFLOW, ""},       {"abc", false, OVERFLOW, ""},
      {"0.0000000001", false, OVERFLOW, ""}, {"0.000000001", true, VALUE, "1/1000000000"},
      {"3000000000", false, OVERFLOW, ""}, {"1.23e-4", false, VALUE, "123/1000000"},
      {"1.00000000000000001", false, OVERFLOW, ""}, {"2.5000000000000", false, VALUE, "5/2"},
      {"-12.5E+2", false, VALUE, "-1250/1"}, {"0.00e7", false, VALUE, "0/1"}, {"1.5E-20", false, OVERFLOW, ""},
  };
  for (const Case& c : cases) {
    Q parsed;
    EXPECT_EQ(c.plainDecimal, RealConstantType::parseDouble(c.text, parsed)) << c.text;
    RealConstantType value;
    EXPECT_EQ(c.outcome, outcomeOf([&] { value = RealConstantType(vstring(c.text)); })) << c.text;
    if (c.outcome == VALUE) {
      EXPECT_EQ(c.rational, value.toString()) << c.text;
    }
  }
  // the nice text reads back as the same real: every digit, or the rational
  EXPECT_EQ("5.0", RealConstantType(Q(5, 1)).toNiceString());
  EXPECT_EQ("-3.0", RealConstantType(Q(-3, 1)).toNiceString());
  // A reduced fraction has a finite decimal only if its denominator has no prime factors besides 2
  // and 5. 3 and 7 do, so these are written as a conversion of the rational.
  EXPECT_EQ("$to_real(1/3)", RealConstantType(Q(1, 3)).toNiceString());
  EXPECT_EQ("$to_real(-2/7)", RealConstantType(Q(-2, 7)).toNiceString());
  EXPECT_EQ("-2.5", RealConstantType(Q(-5, 2)).toNiceString());
  EXPECT_EQ("0.1234567", RealConstantType(vstring("0.1234567")).toNiceString());
  EXPECT_EQ("123456.7", RealConstantType(vstring("123456.7")).toNiceString());
  // Small values are written out in full, without an exponent.
  EXPECT_EQ("-0.000000001", RealConstantType(Q(-1, 1000000000)).toNiceString());
  // 1024 is 2^10, so ten decimals write the value exactly.
  EXPECT_EQ("0.0009765625", RealConstantType(Q(1, 1024)).toNiceString());
  EXPECT_EQ("-2147483648.0", RealConstantType(Q(INT_MIN, 1)).toNiceString());
}

// Integers are ordered by magnitude, and at equal magnitude the positive one comes first: 5 before
// -5, and -1 before 2.
TEST(NumeralPrecedence, SmallMagnitudesFirst)
{
  EXPECT_EQ(Lib::LESS, I::comparePrecedence(I(5), I(-5)));
  EXPECT_EQ(Lib::GREATER, I::comparePrecedence(I(INT_MIN), I(7)));
  // The magnitude of INT_MIN does not fit in an int, but it must still rank after that of
  // -2147483647.
  EXPECT_EQ(Lib::LESS, I::comparePrecedence(I(-2147483647), I(INT_MIN)));
  EXPECT_EQ(Lib::EQUAL, I::comparePrecedence(I(0), I(0)));
  EXPECT_EQ(Lib::LESS, I::comparePrecedence(I(-1), I(2)));
  EXPECT_EQ(Lib::LESS, Q::comparePrecedence(Q(1, 2), Q(2, 1)));
  // Rationals settle this tie the other way round from integers: -1/2 comes before 1/2.
  EXPECT_EQ(Lib::LESS, Q::comparePrecedence(Q(-1, 2), Q(1, 2)));
  // Comparing by cross products would involve 3 * INT_MAX, which is past 32 bits; the larger value
  // must still come out as GREATER.
  EXPECT_EQ(Lib::GREATER, Q::comparePrecedence(Q(INT_MAX, 2), Q(1000, 3)));
}

TEST(TheoryTable, Interpretations)
{
  for (unsigned i = 0; i < Theory::interpretationCount; i++) {
    Theory::Interpretation itp = static_cast<Theory::Interpretation>(i);
    // Two arguments are the rule and three belong to ARRAY_STORE. The unary operations are picked
    // out by name, since the integer, rational and real versions share one, as $round shows below.
    unsigned expectedArity = itp == Theory::ARRAY_STORE ? 3 : 2;
    vstring name = Theory::getInterpretationName(itp);
    if (name == "$is_int" || name == "$is_rat" || name == "$is_real" || name == "$successor" || name == "$uminus" ||
        name == "$floor" || name == "$ceiling" || name == "$truncate" || name == "$round" || name == "$abs" ||
        name == "$to_int" || name == "$to_rat" || name == "$to_real") {
      expectedArity = 1;
    }
    EXPECT_EQ(expectedArity, Theory::getArity(itp)) << i;
    // The predicates are the numbers 0 to 22 and 79. A change to the enum that shifts these
    // numbers has to be carried over here.
    EXPECT_EQ(!(i <= 22 || i == 79), Theory::isFunction(itp)) << i;
  }
  for (Theory::Interpretation r : {Theory::INT_ROUND, Theory::RAT_ROUND, Theory::REAL_ROUND}) {
    EXPECT_EQ("$round", Theory::getInterpretationName(r));
  }
  EXPECT_EQ("$store", Theory::getInterpretationName(Theory::ARRAY_STORE));
  // INT_TO_INT stays within one sort, so it does not count as a conversion, and getOperationSort
  // can name its sort.
  EXPECT_FALSE(Theory::isConversionOperation(Theory::INT_TO_INT));
  EXPECT_TRUE(Theory::isConversionOperation(Theory::REAL_TO_RAT));
  EXPECT_TRUE(Theory::hasSingleSort(Theory::REAL_TO_REAL));
  EXPECT_FALSE(Theory::hasSingleSort(Theory::INT_TO_REAL));
  EXPECT_EQ(Sorts::SRT_INTEGER, Theory::getOperationSort(Theory::INT_TO_INT));
  EXPECT_EQ(Sorts::SRT_REAL, Theory::getOperationSort(Theory::REAL_TO_REAL));
  EXPECT_FALSE(Theory::isInequality(Theory::INT_DIVIDES));
  EXPECT_TRUE(Theory::isInequality(Theory::REAL_LESSEQ));
  EXPECT_FALSE(Theory::isLinearOperation(Theory::INT_SUCCESSOR));
  EXPECT_FALSE(Theory::isLinearOperation(Theory::INT_ABS));
  // Division by zero has no value, which makes these quotients partial, while the product is
  // defined everywhere.
  EXPECT_TRUE(Theory::isPartialFunction(Theory::RAT_QUOTIENT));
  EXPECT_TRUE(Theory::isPartialFunction(Theory::REAL_QUOTIENT));
  EXPECT_FALSE(Theory::isPartialFunction(Theory::INT_PRODUCT));
  EXPECT_TRUE(Theory::isPolymorphic(Theory::ARRAY_BOOL_SELECT));
  EXPECT_EQ("($rat) > $real", theory->getNonpolymorphicOperatorType(Theory::RAT_TO_REAL)->toString());
  EXPECT_EQ("($int * $int) > $o", theory->getNonpolymorphicOperatorType(Theory::INT_LESS)->toString());
}

// Adds nothing of its own: sig(), fun(), pred(), X() and c() come from the base class.
class TheorySymbols : public TestSupport::FreshSignature {};

TEST_F(TheorySymbols, NumeralTerms)
{
  Term* zero = theory->representConstant(I(0));
  // Equal numerals share one term, so comparing pointers is enough. The next check shows that the
  // integer 0 and the real 0 are still different terms.
  EXPECT_EQ(zero, theory->representConstant(I(0)));
  EXPECT_NE(TermList(zero), TermList(theory->representConstant(RealConstantType(Q(0, 1)))));
  EXPECT_TRUE(theory->isZero(TermList(zero)));
  EXPECT_TRUE(theory->isZero(TermList(theory->representConstant(Q(0, 1)))));
  // isZero also takes variables and ordinary constants, and answers false for them.
  EXPECT_FALSE(theory->isZero(X(0)));
  EXPECT_FALSE(theory->isZero(c("a")));
  EXPECT_TRUE(theory->isInterpretedConstant(zero));
  EXPECT_FALSE(theory->isInterpretedFunction(zero));
  I value;
  EXPECT_TRUE(theory->tryInterpretConstant(theory->representIntegerConstant("-2147483648"), value));
  EXPECT_EQ(INT_MIN, value.toInner());
  EXPECT_THROW(theory->representIntegerConstant("2147483648"), Lib::NotImplementedException);
  EXPECT_THROW(theory->representIntegerConstant(""), Lib::NotImplementedException);

  unsigned sum = sig()->getInterpretingSymbol(Theory::INT_SUM, theory->getNonpolymorphicOperatorType(Theory::INT_SUM));
  TermList plus(Term::create2(sum, X(0), X(1)));
  EXPECT_TRUE(theory->isInterpretedFunction(plus));
  EXPECT_TRUE(theory->isInterpretedFunction(plus, Theory::INT_SUM));
  EXPECT_FALSE(theory->isInterpretedConstant(plus));
}

TEST_F(TheorySymbols, TuplesAndProjections)
{
  unsigned comps[] = {Sorts::SRT_INTEGER, Sorts::SRT_BOOL};
  unsigned before = sig()->functions();
  unsigned tuple = Theory::tuples()->getFunctor(2, comps);
  EXPECT_EQ(tuple, Theory::tuples()->getFunctor(2, comps));
  // The Boolean component has a predicate as its projection, which functions() does not count.
  EXPECT_EQ(before + 2, sig()->functions()); // the tuple symbol and one function projection
  EXPECT_TRUE(Theory::tuples()->isFunctor(tuple));
  unsigned tupleSort = sig()->getFunction(tuple)->fnType()->result();
  unsigned proj1 = Theory::tuples()->getProjectionFunctor(1, tupleSort);
  unsigned index = 99;
  // proj1 numbers a predicate, so the flag has to be true. Functions and predicates are numbered
  // separately, and the number alone does not tell which is meant.
  EXPECT_TRUE(Theory::tuples()->findProjection(proj1, true, index));
  EXPECT_EQ(1u, index);
  unsigned proj0 = Theory::tuples()->getProjectionFunctor(0, tupleSort);
  EXPECT_TRUE(Theory::tuples()->findProjection(proj0, false, index));
  EXPECT_EQ(0u, index);
  EXPECT_FALSE(Theory::tuples()->isFunctor(proj0));
  EXPECT_FALSE(Theory::tuples()->findProjection(fun("g", 2), false, index));
}

TEST_F(TheorySymbols, LaTeXTemplates)
{
  unsigned f = fun("f", 1);
  theory->registerLaTeXFuncName(f, "first(a0)");
  theory->registerLaTeXFuncName(f, "second(a0)");
  EXPECT_EQ("first(a0)", theory->tryGetInterpretedLaTeXName(f, false));
  EXPECT_EQ("", theory->tryGetInterpretedLaTeXName(fun("g", 1), false));
  unsigned p = pred("p", 1);
  theory->registerLaTeXPredName(p, true, "P(a0)");
  // Only the positive form is registered, so the negative one is built by wrapping it: "P(a0)"
  // becomes "\neg (P(a0))".
  EXPECT_EQ("\\neg (P(a0))", theory->tryGetInterpretedLaTeXName(p, true, false));
  unsigned le = sig()->getInterpretingSymbol(Theory::REAL_LESSEQ,
                                             theory->getNonpolymorphicOperatorType(Theory::REAL_LESSEQ));
  EXPECT_EQ("a0 \\leq a1", theory->tryGetInterpretedLaTeXName(le, true, true));
  EXPECT_EQ("a0  \\not \\leq a1", theory->tryGetInterpretedLaTeXName(le, true, false));
}

TEST_F(TheorySymbols, EqualitiesAreInterpretedOverNumberSorts)
{
  Literal* overI = Literal::createEquality(true, c("a"), c("b"), Sorts::SRT_DEFAULT);
  // Over the default sort an equality does not count as interpreted in general, though it still
  // matches when asked about EQUALITY by name.
  EXPECT_FALSE(theory->isInterpretedPredicate(overI));
  EXPECT_TRUE(theory->isInterpretedPredicate(overI, Theory::EQUALITY));
  Literal* overInt = Literal::createEquality(true, TermList(theory->representConstant(I(1))),
                                             TermList(theory->representConstant(I(2))), Sorts::SRT_INTEGER);
  EXPECT_TRUE(theory->isInterpretedPredicate(overInt));
  // Variables carry no sort of their own, so the answer has to rest on the sort given to the
  // equality.
  Literal* varsInt = Literal::createEquality(false, X(0), X(1), Sorts::SRT_INTEGER);
  EXPECT_TRUE(theory->isInterpretedPredicate(varsInt));
}

TEST_F(TheorySymbols, RealNumeralsFromText)
{
  Term* half = theory->representRealConstant("2.5");
  RealConstantType value;
  ASSERT_TRUE(theory->tryInterpretConstant(half, value));
  EXPECT_EQ("5/2", value.toString());
  I asInt;
  // A real numeral is not read as an integer; the call returns false instead of raising.
  EXPECT_FALSE(theory->tryInterpretConstant(half, asInt));
  // Both texts reduce to 5/2, so they lead to the same shared term.
  EXPECT_EQ(half, theory->representRealConstant("2.50"));
  EXPECT_THROW(theory->representRealConstant("abc"), Lib::NotImplementedException);
}

} // namespace
