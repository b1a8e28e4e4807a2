/*
 * Checks that literals of the form t != t, which can never hold, are dropped from a clause and
 * that other literals stay. The first test runs a table of small clauses, the second a clause of
 * 70 literals, and both go through run(), which hands the engine and the expected rule to the
 * fixture's simplify(). An unchanged clause has to come back as the same pointer.
 */
#include "Inferences/TrivialInequalitiesRemovalISE.hpp"

#include <gtest/gtest.h>

#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Stack.hpp"
#include "Support/ImmediateSimplificationFixture.hpp"

namespace {

using namespace Kernel;
using Inferences::TrivialInequalitiesRemovalISE;

class TrivialInequalitiesRemovalISETest : public TestSupport::ImmediateSimplificationFixture {
protected:
  Clause* run(Clause* c) { return simplify(_engine, c, InferenceRule::TRIVIAL_INEQUALITY_REMOVAL); }

  TrivialInequalitiesRemovalISE _engine;
};

TEST_F(TrivialInequalitiesRemovalISETest, OnlyNegativeEqualitiesOfEqualSidesGo)
{
  struct Case {
    const char* clause;
    const char* result; // null: the clause itself comes back
    unsigned removed;
  } cases[] = {
      {"$false", nullptr, 0},
      {"X != X", "$false", 1},
      {"X != X | a != a", "$false", 2},
      {"f(a) != f(a) | p(X)", "p(X)", 1},
      // the kept literals stay in their order
      {"p(a) | f(X) != f(X) | q | a != a | ~r(X)", "p(a) | q | ~r(X)", 2},
      {"s | t | u | X != X", "s | t | u", 1},
      // positive equalities, negative predicates and unequal sides stay
      {"X = X | s", nullptr, 0},
      {"~p(a) | ~p(a)", nullptr, 0},
      {"f(X) != f(Y) | a != b | X != Y", nullptr, 0},
      {"X != f(X)", nullptr, 0},
  };
  for (const Case& k : cases) {
    Clause* c = cls(k.clause);
    // The counter is read first because only its growth is compared: X != X | a != a has to add 2
    // to whatever stands there.
    unsigned before = stats().trivialInequalities;
    Clause* res = run(c);
    if (!k.result) {
      EXPECT_EQ(c, res) << k.clause;
    } else {
      ASSERT_NE(c, res) << k.clause;
      EXPECT_EQ(printedAs(k.result), printed(res)) << k.clause;
    }
    EXPECT_EQ(before + k.removed, stats().trivialInequalities) << k.clause;
  }
}

TEST_F(TrivialInequalitiesRemovalISETest, ClauseLongerThanTheFirstBuffer)
{
  // a trivial inequality at either end and in the middle of 70 literals
  Literal* trivial = eq(false, X(0), X(0));
  Lib::Stack<Literal*> lits;
  Lib::Stack<Literal*> kept;
  for (unsigned i = 0; i < 70; i++) {
    // Neighbouring variables differ, so X1 != X2 stays; with 3 of 70 literals trivial, 67 are left
    // to be compared in order.
    Literal* l = i == 0 || i == 35 || i == 69 ? trivial : eq(false, X(i), X(i + 1));
    lits.push(l);
    if (l != trivial) {
      kept.push(l);
    }
  }
  Clause* res = run(cls(lits));
  ASSERT_EQ(kept.size(), res->length());
  for (unsigned i = 0; i < kept.size(); i++) {
    EXPECT_EQ(kept[i], (*res)[i]) << i;
  }
  EXPECT_EQ(3u, stats().trivialInequalities);
}

} // namespace
