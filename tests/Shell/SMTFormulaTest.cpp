// The exact texts of SMT-LIB 1 formulas and benchmarks.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Shell/SMTFormula.hpp"

namespace {

using Shell::SMTBenchmark;
using Shell::SMTFormula;

// Compares the whole text of formulas and benchmarks with string literals, so spaces, line breaks
// and the order of sections all count. Formulas are turned into strings directly, while benchmarks
// are first written to a string stream.
std::string text(const SMTFormula& f) { return f.toString().c_str(); }

std::string printed(const SMTBenchmark& b)
{
  std::ostringstream out;
  b.output(out);
  return out.str();
}

// An operand that is itself true or false gets folded, so conjunction(t, a) gives a, but
// conjunction(!f, a) keeps (not false). Rows after those with -- and -= still print a as a, so
// these operators must leave their operand unchanged.
TEST(SMTFormula, Texts)
{
  SMTFormula a = SMTFormula::name("a");
  SMTFormula b = SMTFormula::name("b");
  SMTFormula t = SMTFormula::getTrue();
  SMTFormula f = SMTFormula::getFalse();
  struct Case {
    SMTFormula formula;
    const char* expected;
  } cases[] = {
      {SMTFormula::conjunction(t, a), "a"},
      {SMTFormula::conjunction(a, t), "a"},
      {SMTFormula::conjunction(a, f), "false"},
      {SMTFormula::conjunction(t, f), "false"},
      {SMTFormula::conjunction(f, t), "false"},
      {SMTFormula::conjunction(a, b), "(and a b)"},
      {SMTFormula::disjunction(f, a), "a"},
      {SMTFormula::disjunction(a, t), "true"},
      {SMTFormula::disjunction(f, t), "true"},
      {SMTFormula::disjunction(t, f), "true"},
      {SMTFormula::disjunction(a, b), "(or a b)"},
      {SMTFormula::conjunction(!f, a), "(and (not false) a)"},
      {a-- > b, "(implies a b)"},
      {a -= -b, "(= a b)"},
      {a + b, "(+ a b)"},
      {a == b, "(= a b)"},
      {SMTFormula::name("r", "u5"), "r_u5"},
      {SMTFormula::unsignedValue(0), "0.0"},
      {SMTFormula::unsignedValue(4294967295u), "4294967295.0"},
      {SMTFormula::condNumber(SMTFormula::name("v", "c0"), 3), "(ite v_c0 3.0 0.0)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, text(c.formula));
  }
}

TEST(SMTBenchmark, EmptyBenchmark)
{
  // With no formula added, the conjunction holds a lone true, so that "and" still has an argument.
  EXPECT_EQ("(benchmark ZelmarnGeneratedBenchmark\n:formula ( (and \n  true\n) )\n)\n", printed(SMTBenchmark()));
}

// Predicates declared as b, a_1, a, b come out sorted and once each: a, a_1, b. The real constant
// precedes them although it was declared later. Formulas keep the order in which they were added,
// and the semicolon appears only where a comment was given.
TEST(SMTBenchmark, DeclarationsAndComments)
{
  SMTBenchmark b;
  b.declarePropositionalConstant(SMTFormula::name("b"));
  b.declarePropositionalConstant(SMTFormula::name("a", "1"));
  b.declarePropositionalConstant(SMTFormula::name("a"));
  b.declarePropositionalConstant(SMTFormula::name("b"));
  b.declareRealConstant(SMTFormula::name("cost"));
  b.declareRealConstant(SMTFormula::name("cost"));
  b.addFormula(SMTFormula::name("a"), "why a");
  b.addFormula(SMTFormula::name("b"));
  EXPECT_EQ("(benchmark ZelmarnGeneratedBenchmark\n"
            ":extrafuns ((cost Real))\n"
            ":extrapreds ((a))\n:extrapreds ((a_1))\n:extrapreds ((b))\n"
            ":formula ( (and \n  a ; why a\n  b\n) )\n)\n",
            printed(b));
}

TEST(SMTBenchmark, PopFormulaRestoresTheText)
{
  SMTBenchmark b;
  b.addFormula(SMTFormula::name("a"), "first");
  std::string before = printed(b);
  b.addFormula(SMTFormula::name("b"), "second");
  b.popFormula();
  EXPECT_EQ(before, printed(b));
  // The second printing shows that output itself leaves the benchmark unchanged.
  EXPECT_EQ(before, printed(b));
}

} // namespace
