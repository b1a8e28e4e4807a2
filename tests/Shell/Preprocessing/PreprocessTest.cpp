// The pipeline's list surgery and its stops: where clauses land, the empty
// clause, formulas that vanish, the preprocess modes and refused options.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/OptionValues.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::Preprocess;

namespace {

class PreprocessTest : public TestSupport::ParsedUnits {
protected:
  // the list surgery is seen best with every unit kept
  void SetUp() override
  {
    ParsedUnits::SetUp();
    setOption("unused_predicate_definition_removal", "off", "on");
  }

  static std::vector<std::string> clausified(const std::string& problem)
  {
    Problem prb(parse(problem));
    Preprocess(*Lib::env.options).preprocess(prb);
    std::vector<std::string> res;
    for (UnitList* c = prb.units(); c; c = c->tail()) {
      EXPECT_TRUE(c->head()->isClause());
      Clause* cl = c->head()->asClause();
      res.push_back(cl->isEmpty() ? "[]" : std::string(cl->literalsOnlyToString().c_str()));
    }
    EXPECT_FALSE(prb.hasFormulas());
    return res;
  }
};

typedef std::vector<std::string> V;

TEST_F(PreprocessTest, ClausesTakeTheirFormulasPlaceInReverse)
{
  EXPECT_EQ(clausified("cnf(first, axiom, p(a)).\n"
                       "fof(f, axiom, (r & s) | t).\n"
                       "cnf(last, axiom, q(a)).\n"),
            (V{"p(a)", "t | s", "t | r", "q(a)"}));
}

TEST_F(PreprocessTest, FormulaWithoutClausesDisappears)
{
  EXPECT_EQ(clausified("fof(t, axiom, p | $true).\nfof(q, axiom, q).\n"), (V{"q"}));
}

TEST_F(PreprocessTest, EmptyClauseIsAllThatIsLeft)
{
  EXPECT_EQ(clausified("fof(a, axiom, p).\nfof(f, axiom, $false).\nfof(b, axiom, q).\n"), (V{"[]"}));
  EXPECT_EQ(clausified("cnf(a, axiom, p(a)).\ncnf(e, axiom, $false).\nfof(b, axiom, q).\n"), (V{"[]"}));
}

TEST_F(PreprocessTest, WithoutFormulasAnEmptyClauseStaysAmongTheOthers)
{
  Problem prb(parse("cnf(a, axiom, p(a)).\ncnf(e, axiom, $false).\ncnf(b, axiom, q(a)).\n"));
  Preprocess(*Lib::env.options).preprocess(prb);
  EXPECT_EQ(UnitList::length(prb.units()), 3u);
}

TEST_F(PreprocessTest, PreprocessModesStopBeforeClausification)
{
  const char* problem = "fof(a, axiom, ![X,Y]: (p(X) & $true)).\n";
  Problem untouched(parse(problem));
  Unit* u = untouched.units()->head();
  Preprocess(*Lib::env.options, false, false).preprocess(untouched);
  EXPECT_EQ(untouched.units()->head(), u);

  Problem simplified(parse(problem));
  Preprocess(*Lib::env.options, false, true).preprocess(simplified);
  Unit* v = simplified.units()->head();
  ASSERT_FALSE(v->isClause());
  EXPECT_EQ(text(v->asFormulaUnit()), textOf("![X]: p(X)"));
}

TEST_F(PreprocessTest, NamingOffMeansNoNames)
{
  setOption("naming", "0", "8");
  EXPECT_EQ(clausified("fof(f, axiom, (a1 & a2 & a3) | (b1 & b2 & b3) | (c1 & c2 & c3)).\n").size(), 27u);
}

TEST_F(PreprocessTest, FunctionDefinitionEliminationRunsByItsValue)
{
  const char* problem = "fof(d, axiom, ![X]: f(X) = g(X)).\nfof(u, axiom, p(f(a))).\nfof(e, axiom, q(h(a))).\n";
  EXPECT_EQ(clausified(problem), (V{"p(g(a))", "q(h(a))"}));
  setOption("function_definition_elimination", "unused", "all");
  EXPECT_EQ(clausified(problem), (V{"f(X0) = g(X0)", "p(f(a))", "q(h(a))"}));
  EXPECT_EQ(clausified("cnf(d, axiom, h(X) = k(X)).\ncnf(u, axiom, p(a)).\n"), (V{"p(a)"}));
  setOption("function_definition_elimination", "none", "all");
  EXPECT_EQ(clausified(problem), (V{"f(X0) = g(X0)", "p(f(a))", "q(h(a))"}));
}

// Each clause-level step sets its phase when it runs, so the last phase
// tells which step ran last; the default erd runs only when there is an
// inequality it can resolve.
TEST_F(PreprocessTest, ClauseLevelStepsRunUnderTheirPhases)
{
  struct Case {
    const char* option;
    const char* value;
    const char* defaultValue;
    const char* problem;
    Shell::Statistics::ExecutionPhase phase;
  } cases[] = {
      {"inequality_splitting", "1", "0", "cnf(c, axiom, f(a) != b | p).\n", Shell::Statistics::INEQUALITY_SPLITTING},
      {"equality_resolution_with_deletion", "input_only", "input_only", "cnf(c, axiom, X != a | p(X)).\n",
       Shell::Statistics::EQUALITY_RESOLUTION_WITH_DELETION},
      {"general_splitting", "on", "off", "cnf(c, axiom, p(X) | q(Y)).\n", Shell::Statistics::GENERAL_SPLITTING},
      {"equality_proxy", "RST", "off", "cnf(c, axiom, a = b | p).\n", Shell::Statistics::EQUALITY_PROXY},
      {"blocked_clause_elimination", "on", "off", "cnf(c, axiom, p | q).\n",
       Shell::Statistics::BLOCKED_CLAUSE_ELIMINATION},
      // without a resolvable inequality nothing after clausification runs
      {"equality_resolution_with_deletion", "input_only", "input_only", "fof(c, axiom, ![X]: (X = a | p(X))).\n",
       Shell::Statistics::CLAUSIFICATION},
  };
  for (const Case& c : cases) {
    setOption(c.option, c.value, c.defaultValue);
    Problem prb(parse(c.problem));
    Lib::env.statistics->phase = Shell::Statistics::INITIALIZATION;
    Preprocess(*Lib::env.options).preprocess(prb);
    EXPECT_EQ(Lib::env.statistics->phase, c.phase) << c.option << " " << c.problem;
    Lib::env.options->set(c.option, c.defaultValue);
  }
}

// Theory flattening runs late, on the clauses, recursively and without
// sharing; with it off the clauses keep their mixed terms.
TEST_F(PreprocessTest, TheoryFlatteningRunsOnTheClauses)
{
  const char* problem = "tff(tp, type, p: $int > $o).\ntff(tf, type, f: $int > $int).\n"
                        "tff(a, axiom, ![X: $int]: (p($sum(X, 1)) | p($sum(X, 1)))).\n"
                        "tff(b, axiom, ~p(f(3))).\n";
  setOption("theory_axioms", "off", "on");
  EXPECT_EQ(clausified(problem), (V{"p($sum(X0,1)) | p($sum(X0,1))", "~p(f(3))"}));
  setOption("theory_flattening", "on", "off");
  // one fresh variable per occurrence, each disequality before its literal
  EXPECT_EQ(clausified(problem), (V{"$sum(X0,1) != X1 | p(X1) | $sum(X0,1) != X2 | p(X2)", "~p(f(3))"}));
  Lib::env.options->set("theory_flattening", "off");
  Lib::env.options->set("theory_axioms", "on");
}

// SInE selection and levels run after distinct-group expansion, goal
// guessing right after normalisation: what each leaves in the clauses.
TEST_F(PreprocessTest, SineAndGoalGuessingSteps)
{
  const char* problem =
      "fof(a, axiom, p => q).\nfof(f, axiom, p).\nfof(b, axiom, r => s).\nfof(g, conjecture, q).\n";
  struct Case {
    const char* option;
    const char* value;
    const char* text;
    // per clause: its input type and SInE level, "type/level"; the goal
    // is negated by the reader but keeps the conjecture's type
    std::vector<std::string> clauses;
    bool incomplete;
  } cases[] = {
      {"sine_selection", "axioms", problem, {"2/255", "0/255", "0/255"}, true},
      {"sine_to_age", "on", problem, {"0/1", "0/2", "0/255", "2/0"}, false},
      {"guess_the_goal", "exists_top", "fof(h, hypothesis, ?[X]: p(X)).\nfof(a, axiom, ~p(c)).\n", {"3/255", "0/255"},
       false},
  };
  for (const Case& k : cases) {
    Lib::vstring old = Lib::env.options->findOptionByAnyName(k.option)->getStringOfActual();
    uint8_t counter = Lib::env.maxSineLevel;
    Lib::env.maxSineLevel = 1;
    Lib::env.options->set(k.option, k.value);
    Problem prb(parse(k.text));
    Preprocess(*Lib::env.options).preprocess(prb);
    Lib::env.options->set(k.option, old);
    Lib::env.maxSineLevel = counter;
    std::vector<std::string> got;
    for (UnitList* c = prb.units(); c; c = c->tail()) {
      got.push_back(std::to_string(static_cast<unsigned>(c->head()->inputType())) + "/" +
                    std::to_string(c->head()->inference().getSineLevel()));
    }
    EXPECT_EQ(got, k.clauses) << k.option;
    EXPECT_EQ(prb.completenessLost(), k.incomplete) << k.option;
  }
}

} // namespace

// The FOOL axioms are not added yet, so a saturated set of a problem with
// booleans as terms proves nothing: such a problem must never end
// satisfiable, whichever clausifier ran.
// The boolean axioms make a saturated set of such a problem a real model,
// so nothing is marked incomplete; the new clausifier splits boolean
// variables itself and gets no axioms.
TEST_F(PreprocessTest, ProblemsWithBooleanTermsGetTheFoolAxioms)
{
  struct Case {
    const char* problem;
    bool fool;
  } cases[] = {
      {"fof(a, axiom, r(c) & ~r(d)).\n", false},
      {"tff(p, type, p: $o > $o).\ntff(a, axiom, p($true) & p($false)).\ntff(b, axiom, ?[X: $o]: ~p(X)).\n", true},
      {"tff(q, type, q: $o > $o).\ntff(b, axiom, ?[X: $o]: ~q(X)).\n", true},
  };
  // the shared $true and $false are kept per process
  TestSupport::inFreshProcess([&] {
    for (const char* newcnf : {"off", "on"}) {
      setOption("newcnf", newcnf, "off");
      for (const Case& c : cases) {
        Problem prb(parse(c.problem));
        Preprocess(*Lib::env.options).preprocess(prb);
        EXPECT_FALSE(prb.completenessLost()) << "newcnf " << newcnf << ": " << c.problem;
        unsigned axioms = 0;
        for (UnitList* u = prb.units(); u; u = u->tail()) {
          InferenceRule r = u->head()->inference().rule();
          axioms += r == InferenceRule::FOOL_AXIOM_TRUE_NEQ_FALSE || r == InferenceRule::FOOL_AXIOM_ALL_TRUE_OR_FALSE;
        }
        EXPECT_EQ(c.fool && std::string(newcnf) == "off" ? 2u : 0u, axioms)
            << "newcnf " << newcnf << ": " << c.problem;
      }
    }
  });
}
