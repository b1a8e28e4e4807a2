/*
 * Checks two condensation engines, which drop one literal when an instance of the clause lies
 * within the clause itself. A table gives the expected result for each engine, compared up to
 * variable renaming, and the change in the statistics counter. Random clauses then set the full
 * engine against a naive search and evaluate inputs and results in finite structures. The random
 * test calls the engines directly and destroys its clauses itself, while the table goes through
 * the fixture's simplify.
 */
#include "Inferences/Condensation.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Inferences/FastCondensation.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/MLVariant.hpp"
#include "Kernel/Term.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/ImmediateSimplificationFixture.hpp"
#include "Support/NaiveCondensation.hpp"
#include "Support/RandomTerms.hpp"

namespace {

using namespace Kernel;
using Inferences::Condensation;
using Inferences::FastCondensation;

class CondensationTest : public TestSupport::ImmediateSimplificationFixture {
protected:
  Clause* full(Clause* c) { return simplify(_full, c, InferenceRule::CONDENSATION); }
  Clause* fast(Clause* c) { return simplify(_fast, c, InferenceRule::CONDENSATION); }

  // whether res is the clause of text up to renaming, literals in order
  bool sameUpToRenaming(Clause* res, const std::string& text)
  {
    Clause* want = cls(text);
    if (want->length() != res->length()) {
      return false;
    }
    for (unsigned i = 0; i < res->length(); i++) {
      if (!MatchingUtils::isVariant((*want)[i], (*res)[i], false)) {
        return false;
      }
    }
    // The loop fixes the order of the literals; this asks for one renaming over the whole clause.
    // For example p(X) | q(Y) against p(X) | q(X) passes literal by literal, yet no single
    // renaming makes them equal.
    return MLVariant::isVariant(want->literals(), res, false);
  }

  Condensation _full;
  FastCondensation _fast;
};

struct Case {
  const char* clause;
  const char* full; // null: the clause itself comes back
  const char* fast;
};

TEST_F(CondensationTest, TableOfClauses)
{
  const Case cases[] = {
      {"$false", nullptr, nullptr},
      {"p(X)", nullptr, nullptr},
      {"p(X) | p(a)", "p(a)", "p(a)"},
      // identifying x and y leaves p(x, x), which has no instance in C
      {"p(X, Y) | p(Y, X)", nullptr, nullptr},
      {"p(X) | ~p(a)", nullptr, nullptr},
      {"f(X) = a | a = f(b)", "f(b) = a", "a = f(b)"},
      // x is shared: neither engine may instantiate it
      {"p(X) | p(a) | q(X)", nullptr, nullptr},
      // fast drops the general literal and keeps the others in place
      {"p(X, Y) | p(Y, Y)", "p(Y, Y)", "p(Y, Y)"},
      {"p(a) | p(a)", "p(a)", nullptr},
      {"X = f(Y) | f(a) = b | r(Y)", nullptr, nullptr},
      {"p(X) | p(Y)", "p(X)", "p(Y)"},
      // full keeps sigma(L0) first; fast removes the base literal q(X)
      {"r(c) | q(X) | q(b)", "q(b) | r(c)", "r(c) | q(b)"},
      // only one literal per call
      {"p(X) | p(Y) | p(Z)", "p(X) | p(Z)", "p(Y) | p(Z)"},
  };
  for (const Case& k : cases) {
    for (bool isFast : {false, true}) {
      const char* want = isFast ? k.fast : k.full;
      Clause* c = cls(k.clause);
      // The counter runs on over the cases and both engines, so only its change, 0 or 1, tells
      // about this call.
      unsigned before = stats().condensations;
      Clause* res = isFast ? fast(c) : full(c);
      ASSERT_NE(nullptr, res);
      if (!want) {
        EXPECT_EQ(c, res) << k.clause << (isFast ? " fast" : " full");
        EXPECT_EQ(before, stats().condensations) << k.clause;
      } else {
        ASSERT_NE(c, res) << k.clause << (isFast ? " fast" : " full");
        EXPECT_TRUE(sameUpToRenaming(res, want)) << k.clause << " gave " << printed(res);
        EXPECT_EQ(before + 1, stats().condensations) << k.clause;
      }
    }
  }
}

// ---------------------------------------------------------------- naive

TEST_F(CondensationTest, FullAgreesWithNaiveSearchAndBothAreEquivalences)
{
  TestSupport::RandomTerms rnd(31);
  rnd.shape().variablesPerSort = 2;
  unsigned condensed = 0;
  unsigned fastCondensed = 0;
  for (unsigned round = 0; round < 1500; round++) {
    std::vector<Literal*> lits = rnd.literals(2 + rnd.pick(3), rnd.pick(3));
    // repeat predicates often, so that pairs unify
    if (rnd.chance(50)) {
      // A copy of the first literal gives the full engine something to condense, while the fast
      // one may return the clause as it is, as for p(a) | p(a) in the table.
      lits.push_back(lits[0]);
    }
    Clause* c = TestSupport::RandomTerms::clause(lits);
    std::vector<Literal*> want = TestSupport::naiveCondense(c);
    Clause* res = _full.simplify(c);
    // Empty can only mean that no condensation was found, since a condensed clause keeps at least
    // one literal.
    if (want.empty()) {
      EXPECT_EQ(c, res) << c->toString();
    } else {
      ASSERT_NE(c, res) << c->toString();
      condensed++;
      std::vector<Literal*> got(res->literals(), res->literals() + res->length());
      // Literals are compared by pointer, so order and variables must agree exactly, not just up
      // to renaming as in the table.
      EXPECT_EQ(want, got) << c->toString() << " gave " << res->toString();
    }
    Clause* fres = _fast.simplify(c);
    // a fast condensation is always a condensation
    EXPECT_TRUE(fres == c || !want.empty()) << c->toString();
    for (Clause* r : {res, fres}) {
      if (r == c) {
        continue;
      }
      fastCondensed += r == fres ? 1 : 0;
      for (uint32_t s = 0; s < 6; s++) {
        // No seed repeats between rounds because s stays below 8: round 2 uses 16 to 21.
        TestSupport::FiniteStructure m(round * 8 + s);
        EXPECT_EQ(m.holds(c), m.holds(r)) << c->toString() << " gave " << r->toString();
      }
    }
    // A result that is c itself is skipped, or c would be destroyed twice.
    if (fres != c) {
      fres->destroy();
    }
    if (res != c) {
      res->destroy();
    }
    c->destroy();
  }
  // Without these bounds the test could pass on clauses that hardly ever condense.
  EXPECT_GT(condensed, 100u);
  EXPECT_GT(fastCondensed, 50u);
}

} // namespace
