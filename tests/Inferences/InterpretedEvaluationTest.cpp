/*
 * Runs simplify on clauses written as text and checks which outcome it gives: the same pointer for
 * a clause left alone, null for a true one, or a new clause with the input as its sole premise.
 * The evaluations counter in the global statistics is checked alongside, so the fixture starts
 * each test on fresh statistics and puts the old ones back afterwards.
 */
#include "Inferences/InterpretedEvaluation.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/KBO.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ArithmeticLiterals.hpp"

namespace {

using namespace Kernel;
using Inferences::InterpretedEvaluation;

class InterpretedEvaluationTest : public TestSupport::ArithmeticLiterals {
protected:
  void SetUp() override
  {
    ArithmeticLiterals::SetUp();
    // Copied by value, because the reset below overwrites the object that env.statistics points
    // to; TearDown writes the copy back.
    _savedStats = *Lib::env.statistics;
    *Lib::env.statistics = Shell::Statistics();
  }
  void TearDown() override
  {
    *Lib::env.statistics = _savedStats;
    ArithmeticLiterals::TearDown();
  }

  static Clause* clauseOf(const std::vector<Literal*>& ls, const Inference& inf = FromInput(UnitInputType::AXIOM))
  {
    Lib::Stack<Literal*> st;
    for (Literal* l : ls) {
      st.push(l);
    }
    return Clause::fromStack(st, inf);
  }
  static std::string printed(const Clause* c) { return std::string(c->literalsOnlyToString().c_str()); }

  // The engine over an ordering of an empty problem; the ordering is never
  // read.
  std::unique_ptr<InterpretedEvaluation> engine()
  {
    // The problem comes first because the ordering is built from it. Both are members so that they
    // outlive this call. The next call replaces them, so an engine from an earlier call must not
    // be used after it.
    _prb = std::make_unique<Problem>(nullptr);
    _ord = std::make_unique<KBO>(*_prb, *Lib::env.options);
    return std::make_unique<InterpretedEvaluation>(false, *_ord);
  }

  // Declared before _ord, so that the ordering built from it is destroyed first.
  std::unique_ptr<Problem> _prb;
  std::unique_ptr<KBO> _ord;
  Shell::Statistics _savedStats;
};

TEST_F(InterpretedEvaluationTest, Clauses)
{
  // In the division rows, quotient times divisor plus remainder gives back the dividend when both
  // terms share their operands. For 7 and -2, the _e and _t forms give -3 and 1, as -3 * -2 + 1 =
  // 7, while _f gives -4 and -1, as -4 * -2 - 1 = 7.
  struct Case {
    const char* clause;
    const char* result; // "same", "deleted" or the clause
  } cases[] = {
      {"$less(2,3) | pi(X)", "deleted"},
      {"$less(3,2) | pi(X)", "pi(X)"},
      {"$less(3,2) | 2 = 3 | ~$less(1,2)", "$false"},
      {"pi(X) | pq(Q)", "same"},
      {"pi($sum(1,2)) | $lesseq(X,$product(2,3))", "pi(3) | $lesseq(X,6)"},
      {"p | pi($sum(1,1))", "p | pi(2)"},
      {"p", "same"},
      // left unchanged by an overflow in the AC folding
      {"$sum(2147483647,$sum(1,X)) = Y", "same"},
      {"$sum(2147483647,$sum(1,X)) = Y | $less(3,2)", "same"},
      // what would leave the 32 bits is left alone, never wrapped
      {"pi($sum(2147483647,1))", "same"},
      {"pi($difference(-2147483648,1))", "same"},
      {"pi($product(65536,65536))", "same"},
      {"pi($uminus(-2147483648))", "same"},
      {"pi($abs(-2147483648))", "same"},
      {"pi($quotient_e(-2147483648,-1))", "same"},
      {"pi($quotient_t(-2147483648,-1))", "same"},
      {"pi($quotient_f(-2147483648,-1))", "same"},
      {"pi($remainder_e(-2147483648,-1))", "pi(0)"},
      {"pi($sum(2147483646,1))", "pi(2147483647)"},
      {"pi($difference(-2147483647,1))", "pi(-2147483648)"},
      // a 0 divisor has no value to give
      {"pi($quotient_e(5,0))", "same"},
      {"pi($quotient_t(-5,0))", "same"},
      {"pi($quotient_f(0,0))", "same"},
      {"pi($remainder_e(5,0))", "same"},
      {"pi($remainder_t(-5,0))", "same"},
      {"pi($remainder_f(5,0))", "same"},
      {"pq($quotient(1/2,0/1))", "same"},
      {"pr($quotient(1.5,0.0))", "same"},
      // the three families on negative operands
      {"pi($quotient_e(-7,2)) | pi($remainder_e(-7,2))", "pi(-4) | pi(1)"},
      {"pi($quotient_t(-7,2)) | pi($remainder_t(-7,2))", "pi(-3) | pi(-1)"},
      {"pi($quotient_f(-7,2)) | pi($remainder_f(-7,2))", "pi(-4) | pi(1)"},
      {"pi($quotient_e(7,-2)) | pi($remainder_e(7,-2))", "pi(-3) | pi(1)"},
      {"pi($quotient_t(7,-2)) | pi($remainder_t(7,-2))", "pi(-3) | pi(1)"},
      {"pi($quotient_f(7,-2)) | pi($remainder_f(7,-2))", "pi(-4) | pi(-1)"},
      {"pi($quotient_e(-7,-2)) | pi($remainder_e(-7,-2))", "pi(4) | pi(1)"},
      {"pi($quotient_f(-2147483648,2)) | pi($remainder_f(-2147483645,2))", "pi(-1073741824) | pi(1)"},
  };
  for (const Case& c : cases) {
    std::string expected = c.result;
    bool clauseExpected = expected != "same" && expected != "deleted" && expected != "$false";
    // The result is parsed only when it is a clause, so ls[1] exists only then; the keywords would
    // not stand for literals to compare.
    std::vector<std::vector<Literal*>> ls =
        clauseExpected ? lits(std::vector<std::string>{c.clause, c.result}) : lits(std::vector<std::string>{c.clause});
    Clause* in = clauseOf(ls[0]);
    std::unique_ptr<InterpretedEvaluation> e = engine();
    // The counter runs on from case to case, so the difference is what counts.
    unsigned before = Lib::env.statistics->evaluations;
    Clause* out = e->simplify(in);
    unsigned counted = Lib::env.statistics->evaluations - before;
    if (expected == "same") {
      // Unchanged means the very same object. One overflow keeps the whole clause: with 2147483647
      // + 1 in the first literal, even the false $less(3,2) beside it is not dropped.
      EXPECT_EQ(in, out) << c.clause;
      EXPECT_EQ(0u, counted) << c.clause;
      continue;
    }
    // Counted once per changed clause, not per literal: three false literals that leave $false
    // still add 1.
    EXPECT_EQ(1u, counted) << c.clause;
    if (expected == "deleted") {
      EXPECT_EQ(nullptr, out) << c.clause;
      continue;
    }
    ASSERT_NE(nullptr, out) << c.clause;
    ASSERT_NE(in, out) << c.clause;
    EXPECT_EQ(InferenceRule::EVALUATION, out->inference().rule());
    Inference::Iterator it = out->inference().iterator();
    ASSERT_TRUE(out->inference().hasNext(it));
    EXPECT_EQ(in, out->inference().next(it));
    EXPECT_FALSE(out->inference().hasNext(it));
    if (expected == "$false") {
      // The empty clause stands for $false: 3 < 2, 2 = 3 and the negation of 1 < 2 are all false,
      // so no literal remains.
      EXPECT_EQ(0u, out->length()) << c.clause;
    } else {
      // The expected text is built into a clause and printed the same way, so its spelling in the
      // table need not match the printer's.
      EXPECT_EQ(printed(clauseOf(ls[1])), printed(out)) << c.clause;
    }
  }
}

TEST_F(InterpretedEvaluationTest, TheoryAxiomsAreNotEvaluated)
{
  std::unique_ptr<InterpretedEvaluation> e = engine();
  // The false $less(3,2) would be dropped from an input clause, as the table above shows, so
  // getting the same pointer back shows that the inference made the difference.
  Clause* axiom = clauseOf(lits("$sum(X,Y) = $sum(Y,X) | $less(3,2)"), TheoryAxiom(InferenceRule::THEORY_AXIOM_COMMUTATIVITY));
  EXPECT_EQ(axiom, e->simplify(axiom));
  // As an input clause this would be deleted, since 2 < 3 is true.
  Clause* external = clauseOf(lits("$less(2,3)"), TheoryAxiom(InferenceRule::EXTERNAL_THEORY_AXIOM));
  EXPECT_EQ(external, e->simplify(external));
  EXPECT_EQ(0u, Lib::env.statistics->evaluations);
}

} // namespace
