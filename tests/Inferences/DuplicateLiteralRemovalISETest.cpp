#include "Inferences/DuplicateLiteralRemovalISE.hpp"

#include <gtest/gtest.h>

#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Runtime/Stack.hpp"
#include "Support/ImmediateSimplificationFixture.hpp"

namespace {

using namespace Kernel;
using Inferences::DuplicateLiteralRemovalISE;

class DuplicateLiteralRemovalISETest : public TestSupport::ImmediateSimplificationFixture {
protected:
  Clause* run(Clause* c) { return simplify(_engine, c, InferenceRule::REMOVE_DUPLICATE_LITERALS); }

  DuplicateLiteralRemovalISE _engine;
};

TEST_F(DuplicateLiteralRemovalISETest, FirstOccurrencesStayInOrder)
{
  struct Case {
    const char* clause;
    const char* result; // null: the clause itself comes back
    unsigned removed;
  } cases[] = {
      {"$false", nullptr, 0},
      {"p(a)", nullptr, 0},
      {"X = Y", nullptr, 0},
      // two literals
      {"p(a) | p(a)", "p(a)", 1},
      {"p(a) | p(b)", nullptr, 0},
      {"p(a) | ~p(a)", nullptr, 0},
      // the mirror of an equality is the same shared literal
      {"a = b | b = a", "a = b", 1},
      // three literals: every place of the repeat
      {"p(a) | p(a) | p(a)", "p(a)", 2},
      {"p(a) | q(X) | p(a)", "p(a) | q(X)", 1},
      {"p(a) | p(a) | q(X)", "p(a) | q(X)", 1},
      {"q(X) | p(a) | p(a)", "q(X) | p(a)", 1},
      {"p(a) | q(X) | r", nullptr, 0},
      // four and more, through the set
      {"p(a) | q(X) | p(a) | q(X)", "p(a) | q(X)", 2},
      {"p(a) | q(X) | q(X) | p(a)", "p(a) | q(X)", 2},
      {"p(a) | q(X) | r | ~p(a)", nullptr, 0},
      // the same literals again: what the set saw last time is gone
      {"p(a) | q(X) | r | ~p(a)", nullptr, 0},
      {"r | p(a) | s | p(a) | q(X) | p(a) | s", "r | p(a) | s | q(X)", 3},
      {"p(X) | p(Y) | e(X,Y) | e(Y,X)", nullptr, 0},
  };
  for (const Case& k : cases) {
    Clause* c = cls(k.clause);
    unsigned before = stats().duplicateLiterals;
    Clause* res = run(c);
    if (!k.result) {
      EXPECT_EQ(c, res) << k.clause;
    } else {
      ASSERT_NE(c, res) << k.clause;
      EXPECT_EQ(printedAs(k.result), printed(res)) << k.clause;
    }
    EXPECT_EQ(before + k.removed, stats().duplicateLiterals) << k.clause;
  }
}

TEST_F(DuplicateLiteralRemovalISETest, LongClauseKeepsFirstOccurrences)
{
  // 60 literals over 20 distinct ones: each new literal, then a repeat of
  // an earlier one
  Clause* pool = cls("p(a) | p(b) | p(c) | p(d) | p(e) | q(a) | q(b) | q(c) | q(d) | q(e) | "
                     "~p(a) | ~p(b) | ~p(c) | ~p(d) | ~p(e) | ~q(a) | ~q(b) | ~q(c) | ~q(d) | ~q(e)");
  Lib::Stack<Literal*> lits;
  for (unsigned i = 0; i < 20; i++) {
    lits.push((*pool)[i]);
    lits.push((*pool)[i / 2]);
    lits.push((*pool)[(i * 7) % (i + 1)]);
  }
  Clause* res = run(cls(lits));
  ASSERT_EQ(20u, res->length());
  for (unsigned i = 0; i < 20; i++) {
    EXPECT_EQ((*pool)[i], (*res)[i]) << i;
  }
  EXPECT_EQ(40u, stats().duplicateLiterals);
}

} // namespace
