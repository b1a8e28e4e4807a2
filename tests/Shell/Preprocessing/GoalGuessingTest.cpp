// Goal guessing: which units each guess_the_goal value marks as goals, on
// TPTP and SMT-LIB input, and which symbols get the in-goal mark.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/SMTLIB2.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/GoalGuessing.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ProblemText.hpp"

using namespace Kernel;
using Shell::GoalGuessing;

namespace {

class GoalGuessingTest : public TestSupport::ProblemText {
protected:
  void SetUp() override
  {
    ProblemText::SetUp();
    _lastParsing = Unit::_lastParsingNumber;
    Unit::_lastParsingNumber = 0;
  }
  void TearDown() override
  {
    Unit::_lastParsingNumber = _lastParsing;
    ProblemText::TearDown();
  }

  // The indices (in list order) of the units marked under the value.
  std::string marked(UnitList* units, const char* value)
  {
    setOption("guess_the_goal", value, "off");
    Problem prb(units);
    prb.getProperty();
    GoalGuessing().apply(prb);
    std::string res;
    unsigned i = 0;
    for (UnitList* l = prb.units(); l; l = l->tail(), i++) {
      if (l->head()->inputType() == UnitInputType::NEGATED_CONJECTURE) {
        res += std::to_string(i);
      }
    }
    return res;
  }

  static bool inGoal(const char* name) { return sig()->getFunction(sig()->addFunction(name, 0))->inGoal(); }

private:
  unsigned _lastParsing;
};

// 0: ?[X]: p(X); 1: ~![X]: p(X); 2: q(c), c nowhere else; 3: q(d) & p(d),
// d twice in one unit; 4 and 5: e in two units; 6: a clause with k only.
const char* const fofProblem = "fof(u0, axiom, ?[X]: p(X)).\n"
                               "fof(u1, axiom, ~![X]: p(X)).\n"
                               "fof(u2, axiom, q(c)).\n"
                               "fof(u3, axiom, q(d) & p(d)).\n"
                               "fof(u4, axiom, p(e)).\n"
                               "fof(u5, hypothesis, ?[X]: (q(e) & p(X))).\n"
                               "cnf(u6, axiom, p(k) | q(X)).\n";

TEST_F(GoalGuessingTest, EachValueOnTptp)
{
  struct Case {
    const char* value;
    const char* marked;
    bool symbolsMarked;
  } cases[] = {
      // the position test marks nothing on TPTP input
      {"all", "236", true},
      {"exists_top", "015", false},
      {"exists_all", "012356", true},
      {"exists_sym", "236", true},
      {"position", "", false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(marked(units(fofProblem), k.value), k.marked) << k.value;
    EXPECT_EQ(inGoal("c"), k.symbolsMarked) << k.value;
    EXPECT_EQ(inGoal("d"), k.symbolsMarked) << k.value;
    EXPECT_EQ(inGoal("k"), k.symbolsMarked) << k.value;
    EXPECT_FALSE(inGoal("e")) << k.value;
    // a fresh signature for the next value's marks
    TearDown();
    SetUp();
  }
}

TEST_F(GoalGuessingTest, TheoryClausesAreNotExamined)
{
  UnitList* us = units("cnf(t, axiom, p(c)).\n");
  us->head()->inference().setPureTheoryDescendant(true);
  EXPECT_EQ(marked(us, "exists_sym"), "");
  EXPECT_FALSE(inGoal("c"));
}

TEST_F(GoalGuessingTest, ALimitOfOneCountsUnitsNotOccurrences)
{
  // f occurs twice in one unit and nowhere else
  EXPECT_EQ(marked(units("fof(a, axiom, p(f(f(b)))).\nfof(b, axiom, p(b)).\n"), "exists_sym"), "0");
}

TEST_F(GoalGuessingTest, SpecialTermsAreNoSymbols)
{
  // goal guessing runs before FOOL elimination: the if-then-else is still
  // there, its branches are looked at, its own code is no function symbol
  UnitList* us = units("tff(s, type, s: $tType). tff(c1, type, c1: s). tff(c2, type, c2: s).\n"
                       "tff(pr, type, pr: s > $o). tff(cond, type, cond: $o).\n"
                       "tff(u0, axiom, pr($ite(cond, c1, c2))).\ntff(u1, axiom, pr(c2)).\n");
  EXPECT_EQ(marked(us, "exists_sym"), "0");
  EXPECT_TRUE(inGoal("c1"));
  EXPECT_FALSE(inGoal("c2"));
}

// The reader lists the units newest first: 0 is the last assertion.
const char* const smtProblem = "(set-logic UF)\n"
                               "(declare-sort U 0)\n"
                               "(declare-fun a () U)\n"
                               "(declare-fun b () U)\n"
                               "(declare-fun c () U)\n"
                               "(declare-fun p (U) Bool)\n"
                               "(assert (p a))\n"
                               "(assert (exists ((x U)) (and (p x) (p b))))\n"
                               "(assert (not (forall ((x U)) (p x))))\n"
                               "(assert (and (p a) (p c)))\n"
                               "(check-sat)\n";

TEST_F(GoalGuessingTest, EachValueOnSmtlib)
{
  struct Case {
    const char* value;
    const char* marked;
  } cases[] = {
      {"all", "02"},
      {"exists_top", "12"},
      {"exists_all", "012"},
      {"exists_sym", "02"},
      {"position", "0"},
  };
  for (const Case& k : cases) {
    Parse::SMTLIB2 reader(*Lib::env.options);
    std::istringstream in(smtProblem);
    reader.parse(in);
    Unit::_lastParsingNumber = Unit::getLastNumber();
    EXPECT_EQ(marked(reader.getFormulas(), k.value), k.marked) << k.value;
    TearDown();
    SetUp();
  }
}

} // namespace
