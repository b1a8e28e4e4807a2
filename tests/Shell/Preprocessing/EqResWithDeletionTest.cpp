// Equality resolution with deletion: which inequalities go, what replaces
// the variable, and that untouched clauses and problems stay as they were.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Shell/Preprocessing/EqResWithDeletion.hpp"
#include "Support/ClauseTexts.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::EqResWithDeletion;
using TestSupport::clauseText;

namespace {

// Runs equality resolution with deletion on clauses parsed from text and on whole problems. For
// single clauses, the result is compared as printed text, and its chain of first premises is
// walked back to the input to count inference steps. Where nothing can be resolved, pointer
// equality shows that the input object itself comes back. The problem-level test uses the cached
// property as a sign of whether the clause list was changed.
class EqResWithDeletionTest : public TestSupport::ParsedUnits {
protected:
  static Clause* parsedClause(const std::string& literals)
  {
    return parse("cnf(c, axiom, " + literals + ").")->head()->asClause();
  }
};

TEST_F(EqResWithDeletionTest, ResolvesEveryResolvableInequality)
{
  struct Case {
    const char* input;
    const char* expected;
    // Inference steps between input and result: X != a | Y != b | p(X,Y) needs two, one for each
    // variable bound.
    unsigned passes;
  } cases[] = {
      {"X != a", "[]", 1},
      {"X != a | Y != b | p(X,Y)", "p(a,b)", 2},
      {"p(X) | f(Y) != X", "p(f(X1))", 1},
      // the reader reverses the literals: Y goes first, and X != f(g(X)) stays
      {"X != f(Y) | Y != g(X)", "f(g(X0)) != X0", 1},
      {"X != Y | p(X,Y) | q(X)", "q(X1) | p(X1,X1)", 1},
  };
  for (const Case& c : cases) {
    Clause* in = parsedClause(c.input);
    Clause* out = EqResWithDeletion().apply(in);
    EXPECT_EQ(clauseText(out), c.expected) << c.input;
    unsigned passes = 0;
    // Follows the first premise from the result back to the input. An unchanged clause would end
    // the loop at once with a count of 0.
    for (Unit* u = out; u != in; passes++) {
      Inference::Iterator it = u->inference().iterator();
      ASSERT_TRUE(u->inference().hasNext(it)) << c.input;
      u = u->inference().next(it);
    }
    EXPECT_EQ(passes, c.passes) << c.input;
  }
}

TEST_F(EqResWithDeletionTest, LeavesUnresolvableClausesAlone)
{
  // The inequalities here have the same variable on both sides, a variable inside the other side,
  // or no bare variable side.
  const char* cases[] = {"X != X | p(X)", "X != f(X) | p(X)", "X = a | p(X)", "f(X) != g(Y) | p(X,Y)", "$false"};
  for (const char* c : cases) {
    Clause* in = parsedClause(c);
    EXPECT_EQ(EqResWithDeletion().apply(in), in) << c;
  }
}

TEST_F(EqResWithDeletionTest, ProblemWithoutResolvableLiteralIsNotTouched)
{
  Problem prb(parse("cnf(a, axiom, X = a | p(X)).\ncnf(b, axiom, f(X) != X).\n"));
  // Computes the property first, so that the later check can tell whether apply invalidated it.
  prb.getProperty();
  Unit* first = prb.units()->head();
  EqResWithDeletion().apply(prb);
  EXPECT_TRUE(prb.isPropertyUpToDate());
  EXPECT_EQ(prb.units()->head(), first);

  Problem changed(parse("cnf(a, axiom, X != a | p(X)).\ncnf(b, axiom, q).\n"));
  changed.getProperty();
  EqResWithDeletion().apply(changed);
  EXPECT_FALSE(changed.isPropertyUpToDate());
  EXPECT_EQ(TestSupport::clauseTexts(changed.units()), (std::vector<std::string>{"p(a)", "q"}));
}

} // namespace
