/*
 * Runs the equational tautology simplifier on hand-written clauses and on random ones; a null
 * result from simplify() means the clause was deleted. The table test fixes single verdicts and
 * ties each deletion to one step of a statistics counter. The random test compares the verdict
 * with a separate naive closure over the complements of the clause's literals. It also recomputes
 * the engine's entry condition from the literal kinds, because a clause stopped there must be
 * kept.
 */
#include "Inferences/EquationalTautologyRemoval.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Support/ImmediateSimplificationFixture.hpp"
#include "Support/NaiveCongruenceClosure.hpp"

namespace {

using namespace Kernel;
using Inferences::EquationalTautologyRemoval;
using TestSupport::NaiveCongruenceClosure;

class EquationalTautologyRemovalTest : public TestSupport::ImmediateSimplificationFixture {
protected:
  EquationalTautologyRemoval _engine;
};

TEST_F(EquationalTautologyRemovalTest, DeletesWhatEqualityMakesValid)
{
  // Third row, traced: the complements of a != b | ~p(a) | p(b) are a = b, p(a) and ~p(b); merging
  // a with b makes the last two clash, so the clause is valid. In X != Y | f(X) = f(Z), merging X
  // with Y says nothing about Z.
  struct Case {
    const char* clause;
    bool deleted;
  } cases[] = {
      {"a != b | b != c | a = c", true},
      {"X != Y | f(X) = f(Y)", true},
      {"a != b | ~p(a) | p(b)", true},
      {"a != b | g(a, c) != d | g(b, c) = d", true},
      // the gate: no positive equality and no complementary pair, or no
      // negative equality at all
      {"a != b | p(a)", false},
      {"a = b | c = d", false},
      {"p(a) | ~p(a)", false},
      // the closure runs and finds nothing
      {"a != b | c = d", false},
      {"a != b | ~p(a) | p(c)", false},
      {"X != Y | f(X) = f(Z)", false},
      {"$false", false},
  };
  for (const Case& k : cases) {
    Clause* c = cls(k.clause);
    unsigned before = stats().deepEquationalTautologies;
    Clause* res = _engine.simplify(c);
    // A kept clause has to come back as the same pointer, not as an equal copy.
    EXPECT_EQ(k.deleted ? nullptr : c, res) << k.clause;
    EXPECT_EQ(before + (k.deleted ? 1 : 0), stats().deepEquationalTautologies) << k.clause;
  }
}

// Deleted only when the complements are contradictory, variables read as
// constants; past the gate, whenever the literals the engine adds are.
TEST_F(EquationalTautologyRemovalTest, AgreesWithTheNaiveClosure)
{
  std::mt19937 rng(7);
  const char* terms[] = {"a", "b", "c", "X", "Y", "f(a)", "f(X)", "f(b)", "g(a,X)", "g(b,Y)", "f(f(a))"};
  auto term = [&]() { return std::string(terms[rng() % 11]); };
  unsigned deleted = 0;
  for (int round = 0; round < 1500; round++) {
    std::string text;
    unsigned n = 1 + rng() % 5;
    for (unsigned i = 0; i < n; i++) {
      text += i ? " | " : "";
      switch (rng() % 4) {
      case 0: text += term() + " != " + term(); break;
      case 1: text += term() + " = " + term(); break;
      case 2: text += "p(" + term() + ")"; break;
      default: text += "~p(" + term() + ")"; break;
      }
    }
    Clause* c = cls(text);
    std::vector<Literal*> all, added;
    bool negEq = false, posEq = false, pos = false, neg = false;
    for (unsigned i = 0; i < c->length(); i++) {
      Literal* l = (*c)[i];
      all.push_back(Literal::complementaryLiteral(l));
      (l->isEquality() ? (l->isPositive() ? posEq : negEq) : (l->isPositive() ? pos : neg)) = true;
    }
    // a != b | p(a) sets only negEq and pos and stops here; adding ~p(b) lets it pass.
    bool gatePassed = negEq && (posEq || (pos && neg));
    for (unsigned i = 0; i < c->length(); i++) {
      Literal* l = (*c)[i];
      // a non-equality literal counts only when p occurs with both signs
      if (l->isEquality() || (pos && neg)) {
        added.push_back(Literal::complementaryLiteral(l));
      }
    }
    bool result = _engine.simplify(c) == nullptr;
    deleted += result;
    if (result) {
      EXPECT_TRUE(NaiveCongruenceClosure(all).contradictory()) << text;
    }
    if (gatePassed) {
      // Past the gate the verdict must match both ways, so a missed tautology fails just like a
      // wrong deletion.
      EXPECT_EQ(NaiveCongruenceClosure(added).contradictory(), result) << text;
    } else {
      EXPECT_FALSE(result) << text;
    }
  }
  // Without any deletion the one-way check above would never have run.
  EXPECT_GT(deleted, 0u);
}

} // namespace
