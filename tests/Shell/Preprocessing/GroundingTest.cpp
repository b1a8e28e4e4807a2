// Grounding: the instances of a clause and their order, the refusals, the
// fresh constant of an empty Herbrand universe, and the equality axioms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Preprocessing/Grounding.hpp"
#include "Support/ClauseTexts.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::Grounding;
using TestSupport::clauseTexts;

namespace {

typedef std::vector<std::string> V;

class GroundingTest : public TestSupport::ParsedUnits {
protected:
  static Clause* parsedClause(const std::string& literals)
  {
    return parse("cnf(c, axiom, " + literals + ").")->head()->asClause();
  }
  static std::string refusal(const std::string& problem)
  {
    UnitList* units = parse(problem);
    try {
      Grounding g;
      for (; units; units = units->tail()) {
        g.ground(units->head()->asClause());
      }
    } catch (Lib::UserErrorException& e) {
      return std::string(e.msg().c_str());
    }
    return "";
  }
};

TEST_F(GroundingTest, InstancesInOdometerOrderLastFirst)
{
  fun("a", 0);
  fun("b", 0);
  struct Case {
    const char* clause;
    V instances;
  } cases[] = {
      {"p(X,Y)", {"p(b,b)", "p(b,a)", "p(a,b)", "p(a,a)"}},
      {"p(X,X)", {"p(b,b)", "p(a,a)"}},
            // read as ~p(Y,X) | q(X): Y takes the first slot
      {"q(X) | ~p(Y,X)", {"~p(b,b) | q(b)", "~p(b,a) | q(a)", "~p(a,b) | q(b)", "~p(a,a) | q(a)"}},
      // each literal's instances follow its own variables, in any order
      {"r(X,Y) | s(Y,X) | t(a)",
       {"t(a) | s(b,b) | r(b,b)", "t(a) | s(b,a) | r(a,b)", "t(a) | s(a,b) | r(b,a)", "t(a) | s(a,a) | r(a,a)"}},
      {"p(a,b)", {"p(a,b)"}},
      {"$false", {"[]"}},
  };
  for (const Case& c : cases) {
    Clause* cl = parsedClause(c.clause);
    Grounding::ClauseList* res = Grounding().ground(cl);
    EXPECT_EQ(clauseTexts(res), c.instances) << c.clause;
    for (Grounding::ClauseList* l = res; l; l = l->tail()) {
      EXPECT_EQ(l->head()->inference().rule(), InferenceRule::GROUNDING);
    }
  }
}

// {p(X), ~p(Y)} is unsatisfiable: with no constant in the signature one is
// made, so its instances are too.
TEST_F(GroundingTest, NoConstantsGivesOneFreshConstant)
{
  UnitList* units = parse("cnf(a, axiom, p(X)).\ncnf(b, axiom, ~p(Y)).\n");
  Grounding g;
  V pos = clauseTexts(g.ground(units->head()->asClause()));
  V neg = clauseTexts(g.ground(units->tail()->head()->asClause()));
  ASSERT_EQ(pos.size(), 1u);
  ASSERT_EQ(neg.size(), 1u);
  EXPECT_EQ("~" + pos[0], neg[0]);
}

TEST_F(GroundingTest, Refusals)
{
  EXPECT_EQ(refusal("cnf(a, axiom, p(X, a)).\n"), "");
  EXPECT_EQ(refusal("cnf(a, axiom, p(X)).\ncnf(b, axiom, q(f(a)) | p(b)).\n"),
            "grounding mode can (currently) only be used on problems without function symbols, problem with f");
  // last: the constant stays in the signature
  EXPECT_EQ(refusal("tff(c, type, c: $int).\ncnf(a, axiom, p(X)).\n"),
            "grounding mode can (currently) only be used on unsorted problems, problem with c");
}

TEST_F(GroundingTest, EqualityAxioms)
{
  EXPECT_EQ(clauseTexts(Grounding::getEqualityAxioms(false)), (V{"X0 = X0"}));
  EXPECT_EQ(clauseTexts(Grounding::getEqualityAxioms(true)), (V{"X0 != X1 | X0 != X2 | X1 = X2", "X0 = X0"}));
  pred("p", 2);
  pred("q", 0);
  EXPECT_EQ(clauseTexts(Grounding::getEqualityAxioms(true)),
            (V{"X0 != X1 | ~p(X2,X0) | p(X2,X1)", "X0 != X1 | ~p(X0,X3) | p(X1,X3)", "X0 != X1 | X0 != X2 | X1 = X2",
               "X0 = X0"}));
}

} // namespace
