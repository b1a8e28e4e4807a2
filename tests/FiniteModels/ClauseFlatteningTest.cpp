// Flattening: the literal order and fresh-variable numbering that the
// work stack fixes, equality resolution of negative variable equalities,
// and the clauses that come back unchanged.
#include <gtest/gtest.h>

#include <string>

#include "FiniteModels/ClauseFlattening.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Support/ClauseTexts.hpp"
#include "Support/ProblemText.hpp"

namespace {

using FMB::ClauseFlattening;

class ClauseFlatteningTest : public TestSupport::ProblemText {
protected:
  // Wraps the text as a single cnf unit, so the head of the unit list is that clause and the cast
  // holds. An empty list gives null, which the tests rule out before they use the result.
  Kernel::Clause* clause(const std::string& text)
  {
    Lib::List<Kernel::Unit*>* us = units("cnf(c, axiom, " + text + ").");
    return us ? static_cast<Kernel::Clause*>(us->head()) : nullptr;
  }
};

TEST_F(ClauseFlatteningTest, FlattensDepthFirstWithFreshVariablesAfterTheLargest)
{
  // The strings fix order as well as content. For p(f(a), b), f(a) becomes X1 and b becomes X2;
  // the definition of b is written before that of f(a), whose own argument then takes X3. A ground
  // clause numbers from X1, while the variables X0 to X5 of the r case leave X6 for a.
  struct Case {
    const char* input;
    const char* flat;
  } cases[] = {
      {"p(f(a), b)", "p(X1,X2) | b != X2 | f(X3) != X1 | a != X3"},
      {"s = t", "X1 = X2 | t != X2 | s != X1"},
      {"s != t", "t != X1 | s != X1"},
      {"r(A, B, C, D, E, F, a)", "r(X0,X1,X2,X3,X4,X5,X6) | a != X6"},
      // the reader puts q(a) first
      {"p(X0) | q(a)", "q(X1) | a != X1 | p(X0)"},
      {"f(g(X)) = X", "f(X1) = X0 | g(X0) != X1"},
      {"p(f(X)) | p(f(X))", "p(X1) | f(X0) != X1 | p(X2) | f(X0) != X2"},
      {"p(X) | p(X) | q(a)", "q(X1) | a != X1 | p(X0)"},
  };
  for (const Case& c : cases) {
    Kernel::Clause* in = clause(c.input);
    ASSERT_NE(nullptr, in) << c.input;
    Kernel::Clause* out = ClauseFlattening::flatten(in);
    EXPECT_EQ(c.flat, TestSupport::clauseText(out)) << TestSupport::clauseText(in);
    ASSERT_NE(in, out) << c.input;
    EXPECT_EQ(Kernel::InferenceRule::FMB_FLATTENING, out->inference().rule()) << c.input;
  }
}

TEST_F(ClauseFlatteningTest, ShallowClausesComeBackThemselves)
{
  for (const char* text : {"p(X, Y) | X = Y", "f(X) != Y | p(Y)", "X = X", "p(X) | p(X)", "$false", "q"}) {
    Kernel::Clause* in = clause(text);
    ASSERT_NE(nullptr, in) << text;
    // Pointers are compared, not texts: a clause that is already shallow must not be copied, nor
    // lose its duplicate literal or its trivial X = X.
    EXPECT_EQ(in, ClauseFlattening::flatten(in)) << text;
  }
}

TEST_F(ClauseFlatteningTest, NegativeVariableEqualitiesAreResolvedFirst)
{
  // In the first case the two disequalities merge all three variables into X2. In the last, X and
  // Y become X1, so the fresh variables for a and f(X1) start at X2.
  struct Case {
    const char* input;
    const char* result;
  } cases[] = {
      {"X != Y | Y != Z | p(X, Y, Z)", "p(X2,X2,X2)"},
      {"X != X | p(X)", "p(X0)"},
      {"X != Y", "[]"},
      {"X != Y | f(X) = a", "X2 = X3 | f(X1) != X3 | a != X2"},
  };
  for (const Case& c : cases) {
    Kernel::Clause* in = clause(c.input);
    ASSERT_NE(nullptr, in) << c.input;
    Kernel::Clause* out = ClauseFlattening::flatten(in);
    EXPECT_EQ(c.result, TestSupport::clauseText(out)) << c.input;
  }
  // The resolving step is called alone here, so the result carries the rule of that step and not
  // the one of flattening.
  Kernel::Clause* reflexive = clause("X != X | p(X)");
  Kernel::Clause* resolved = ClauseFlattening::resolveNegativeVariableEqualities(reflexive);
  EXPECT_EQ(Kernel::InferenceRule::EQUALITY_RESOLUTION, resolved->inference().rule());
}

TEST_F(ClauseFlatteningTest, ShallowMeansVariablesUnderOneSymbolAtMost)
{
  // A constant counts as a symbol of its own: p(a) has two symbols and is not shallow, while a = X
  // has one and is. A negative equality between variables is not shallow either.
  struct Case {
    const char* literal;
    bool shallow;
  } cases[] = {
      {"X = Y", true},          {"X != Y", false},       {"f(X, Y) = Z", true}, {"f(X) != a", false},
      {"a = X", true},          {"f(g(X)) = Y", false},  {"p(X, Y)", true},     {"p(a)", false},
      {"q", true},              {"f(X) = g(X)", false},
  };
  for (const Case& c : cases) {
    Kernel::Clause* cl = clause(c.literal);
    ASSERT_NE(nullptr, cl) << c.literal;
    EXPECT_EQ(c.shallow, ClauseFlattening::isShallow((*cl)[0])) << c.literal;
  }
}

} // namespace
