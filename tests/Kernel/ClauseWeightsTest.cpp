// The weight by which the passive queue selects clauses.
#include <gtest/gtest.h>

#include <unistd.h>

#include "Kernel/Clause.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SharedSet.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;

namespace {

// Builds clauses whose weights are known in advance, so that each expected selection weight can be
// worked out by hand from the options in force.
class ClauseWeightsTest : public TestSupport::UnitFixture {
protected:
  void SetUp() override
  {
    // In the threadsafe style the child runs the test again from its start, SetUp included, so
    // anything written before EXPECT_EXIT happens in both processes.
    UnitFixture::SetUp();
    // the coefficient is read once per process: tests that change it run in
    // a freshly started copy of this program
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }

  const Shell::Options& opt() { return *Lib::env.options; }

  // a predicate over the given sorts
  Literal* typed(const char* name, unsigned sort, std::initializer_list<TermList> args)
  {
    unsigned arity = static_cast<unsigned>(args.size());
    unsigned p = pred(name, arity);
    // The type belongs to the predicate symbol and not to the literal, so the numeral table below
    // uses different predicate names for integers, rationals and reals.
    sig()->getPredicate(p)->setType(OperatorType::getPredicateTypeUniformRange(arity, sort));
    return Literal::create(p, true, args);
  }
  static TermList intNum(int v) { return TermList(theory->representConstant(IntegerConstantType(v))); }
  static TermList ratNum(int n, int d) { return TermList(theory->representConstant(RationalConstantType(n, d))); }
  static TermList realNum(int n, int d)
  {
    // A real numeral is a wrapped rational, so realNum(-7, 8) stands for exactly -7/8.
    return TermList(theory->representConstant(RealConstantType(RationalConstantType(n, d))));
  }

  // a clause of weight w (w - 1 arguments)
  Clause* ofWeight(unsigned w, UnitInputType t)
  {
    // The predicate symbol counts 1 and each constant a counts 1, so w = 7 gives a predicate with
    // six arguments. w must be at least 1 because w - 1 is unsigned. The arity changes with w, so
    // clauses of different weights use different predicate symbols.
    Lib::Stack<TermList> args;
    for (unsigned i = 1; i < w; i++) {
      args.push(c("a"));
    }
    Literal* l = Literal::create(pred("w", w - 1), w - 1, true, false, args.begin());
    return input({l}, t);
  }
};

TEST_F(ClauseWeightsTest, WithDefaultOptionsTheSelectionWeightIsTheWeight)
{
  Clause* ax = ofWeight(7, UnitInputType::AXIOM);
  Clause* goal = ofWeight(7, UnitInputType::NEGATED_CONJECTURE);
  EXPECT_EQ(7u, ax->computeWeightForClauseSelection(opt()));
  // selectionWeight returns the same number as the member computeWeightForClauseSelection but also
  // stores it in the clause, which the next check reads back.
  EXPECT_EQ(7u, goal->selectionWeight(opt()));
  EXPECT_EQ(7u, goal->storedSelectionWeight());
  EXPECT_EQ(0u, ax->storedSelectionWeight()); // the member form stores nothing
}

TEST_F(ClauseWeightsTest, NumeralWeight)
{
  // The integer rows fit floor(log2 |v|) - 1, cut off at 0: 100 gives 6 - 1 = 5, 3 gives 1 - 1 =
  // 0, and INT_MIN, whose absolute value is 2^31, gives 30. A fraction adds the values of
  // numerator and denominator, so 7/8 gives 1 + 2 = 3. Repeated numerals count each time: three
  // times 100 gives 15. INT_MIN is written as a subtraction because 2147483648 does not fit an
  // int.
  struct Case {
    const char* what;
    Literal* lit;
    unsigned numeralWeight;
  } cases[] = {
      {"p(100)", typed("pi", Sorts::SRT_INTEGER, {intNum(100)}), 5},
      {"p(3)", typed("pi", Sorts::SRT_INTEGER, {intNum(3)}), 0},
      {"p(-4)", typed("pi", Sorts::SRT_INTEGER, {intNum(-4)}), 1},
      {"p(INT_MIN)", typed("pi", Sorts::SRT_INTEGER, {intNum(-2147483647 - 1)}), 30},
      {"r(100,100,100)", typed("ri", Sorts::SRT_INTEGER, {intNum(100), intNum(100), intNum(100)}), 15},
      {"q(7/8)", typed("pq", Sorts::SRT_RATIONAL, {ratNum(7, 8)}), 3},
      {"q(1/2)", typed("pq", Sorts::SRT_RATIONAL, {ratNum(1, 2)}), 0},
      {"x(-7/8) real", typed("px", Sorts::SRT_REAL, {realNum(-7, 8)}), 3},
      {"no numerals", lit("n", true, {c("a")}), 0},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.numeralWeight, input({k.lit})->getNumeralWeight()) << k.what;
  }
}

TEST_F(ClauseWeightsTest, IncreasedNumeralWeightDoublesTheBase)
{
  setOption("increased_numeral_weight", "on", "off");
  // The clause has weight 2, one for the predicate and one for the numeral, so the result is 2 * 2
  // + 5 = 9.
  Clause* big = input({typed("pi", Sorts::SRT_INTEGER, {intNum(100)})});
  EXPECT_EQ(9u, big->computeWeightForClauseSelection(opt()));
  // The numeral weight of 3 is 0, yet the base is still doubled: 2 * 2 + 0 = 4.
  Clause* small = input({typed("pi", Sorts::SRT_INTEGER, {intNum(3)})});
  EXPECT_EQ(4u, small->computeWeightForClauseSelection(opt()));
  // the numeral weight passed in counts only with the option on
  EXPECT_EQ(2u * 5 + 4, Clause::computeWeightForClauseSelection(5, 0, 4, false, opt()));
}

TEST_F(ClauseWeightsTest, SplitSetSizeWithNonliteralsInClauseWeight)
{
  Clause* cl = ofWeight(4, UnitInputType::AXIOM);
  Lib::Stack<unsigned> levels;
  for (unsigned l : {1u, 3u, 6u}) {
    levels.push(l);
  }
  // The number of levels is what counts, not their values: {1, 3, 6} adds 3.
  cl->setSplits(Lib::SharedSet<unsigned>::create(levels));
  EXPECT_EQ(4u, cl->computeWeightForClauseSelection(opt()));
  setOption("nonliterals_in_clause_weight", "on", "off");
  EXPECT_EQ(7u, cl->computeWeightForClauseSelection(opt()));
  // Both options are on from here. The split set size joins the weight before the doubling, so the
  // result is 2 * (4 + 3) = 14 and not 2 * 4 + 3 = 11.
  setOption("increased_numeral_weight", "on", "off");
  EXPECT_EQ(14u, cl->computeWeightForClauseSelection(opt()));
}

TEST_F(ClauseWeightsTest, NongoalCoefficientScalesNonGoalClauses)
{
  // Once the coefficient differs from 1, weights are counted in hundredths: a non-goal clause gets
  // 7 * 200 = 1400 and a conjecture 7 * 100 = 700, where the default options give 7. A hypothesis
  // is scaled like an axiom.
  EXPECT_EXIT(
      {
        setOption("nongoal_weight_coefficient", "2", "1");
        bool ok = ofWeight(7, UnitInputType::AXIOM)->computeWeightForClauseSelection(opt()) == 1400 &&
                  ofWeight(7, UnitInputType::HYPOTHESIS)->computeWeightForClauseSelection(opt()) == 1400 &&
                  ofWeight(7, UnitInputType::CONJECTURE)->computeWeightForClauseSelection(opt()) == 700;
        // read once: a later change has no effect
        setOption("nongoal_weight_coefficient", "3", "1");
        ok = ok && ofWeight(7, UnitInputType::AXIOM)->computeWeightForClauseSelection(opt()) == 1400;
        _exit(ok ? 0 : 1); // no exit handlers: the dropped test tables are not leaks
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ClauseWeightsTest, RestrictedGoalsNeedAGoalSymbol)
{
  // A negated conjecture counts as a goal clause here only if it contains a marked symbol. p(a)
  // has none and gets 2 * 200 = 400, while p(h(g)) has g below the unmarked h and gets 3 * 100 =
  // 300. The hypothesis p(g) stays at 2 * 200, so the symbol alone does not make a goal clause.
  // The empty clause has weight 0, which no factor changes.
  EXPECT_EXIT(
      {
        setOption("nongoal_weight_coefficient", "2", "1");
        setOption("restrict_nwc_to_goal_constants", "on", "off");
        Clause* plain = input({lit("p", false, {c("a")})}, UnitInputType::NEGATED_CONJECTURE);
        sig()->getFunction(fun("g", 0))->markInGoal();
        Clause* marked = input({lit("p", false, {f1("h", c("g"))})}, UnitInputType::NEGATED_CONJECTURE);
        Clause* hyp = input({lit("p", false, {c("g")})}, UnitInputType::HYPOTHESIS);
        // goal clauses are scaled by 100, the others by 200
        bool ok = plain->computeWeightForClauseSelection(opt()) == 400 &&
                  marked->computeWeightForClauseSelection(opt()) == 300 &&
                  hyp->computeWeightForClauseSelection(opt()) == 400 &&
                  input({}, UnitInputType::NEGATED_CONJECTURE)->computeWeightForClauseSelection(opt()) == 0;
        _exit(ok ? 0 : 1); // no exit handlers: the dropped test tables are not leaks
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(ClauseWeightsTest, TinyCoefficientMakesNonGoalClausesWeightless)
{
  // The coefficient becomes a whole number of hundredths before it is multiplied: 0.005 * 100 =
  // 0.5 turns into 0, and 7 * 0 = 0. Multiplying first would give 3.5 and leave a weight above
  // zero.
  EXPECT_EXIT(
      {
        setOption("nongoal_weight_coefficient", "0.005", "1");
        bool ok = ofWeight(7, UnitInputType::AXIOM)->selectionWeight(opt()) == 0 &&
                  ofWeight(7, UnitInputType::CONJECTURE)->selectionWeight(opt()) == 700;
        _exit(ok ? 0 : 1); // no exit handlers: the dropped test tables are not leaks
      },
      ::testing::ExitedWithCode(0), "");
}

} // namespace
