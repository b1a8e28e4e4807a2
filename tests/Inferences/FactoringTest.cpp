#include "Inferences/Factoring.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Ordering.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Inferences::Factoring;
using TestSupport::L;

namespace {

using Texts = std::vector<std::string>;

class FactoringTest : public TestSupport::GeneratingRuleFixture {
protected:
  Texts factor(const char* premise, unsigned selected, int selector = 0)
  {
    algorithm(selector);
    engine(new Factoring());
    return texts(generate(cls(premise, selected)));
  }
};

TEST_F(FactoringTest, ConclusionsInPairOrder)
{
  struct Case {
    const char* premise;
    unsigned selected;
    int selector;
    Texts expected;
  } cases[] = {
      {"p(X)", 1, 0, {}},
      {"$false", 0, 0, {}},
      {"p(X) | p(a)", 0, 0, {}},
      {"p(X) | p(a)", 1, 0, {"p(a)"}},
      {"p(X) | ~p(a)", 1, 0, {}},
      {"X = a | X = b", 2, 0, {}},
      // pairs (0,1), (0,2), (1,2); only the first unifies
      {"p(X) | p(a) | q(X)", 3, 0, {"p(a) | q(a)"}},
      // an unselected literal after a selected one
      {"p(X) | q | p(f(Y))", 1, 0, {"p(f(X0)) | q"}},
      // the single selected literal is not positive for selection
      {"~q | p(X) | p(a)", 1, 0, {}},
      // negative literals are not positive for selection, selected or not
      {"~p(X) | ~p(a) | q", 2, 0, {}},
      // under reversed polarity the negative ones are positive for selection
      {"~p(X) | ~p(a)", 1, -1, {"~p(a)"}},
      {"p(X) | p(a)", 1, -1, {}},
      // a literal twice: one copy goes, the other stays at its place
      {"p(X) | p(X) | q", 1, 0, {"p(X0) | q"}},
      // several unifiers from one selected literal, in position order
      {"p(X, Y) | p(a, Z) | p(W, b)", 1, 0, {"p(a,X0) | p(X1,b)", "p(X0,b) | p(a,X1)"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.premise);
    TearDown();
    SetUp();
    Texts got = factor(k.premise, k.selected, k.selector);
    EXPECT_EQ(k.expected, got);
    EXPECT_EQ(k.expected.size(), stats().factoring);
  }
}

TEST_F(FactoringTest, RecordNamesTheRuleAndThePremise)
{
  ASSERT_EQ(1u, factor("p(X) | p(a)", 1).size());
  Clause* c = _conclusions[0];
  EXPECT_EQ("factoring", ruleName(c));
  EXPECT_EQ(std::vector<Unit*>{_premises[0]}, premisesOf(c));
  EXPECT_EQ(_premises[0]->age() + 1, c->age());
}

TEST_F(FactoringTest, MaximalityAfterCheck)
{
  struct Case {
    bool afterCheck;
    int selector;
    unsigned selected;
    Ordering::Result otherVsMerged; // q(a) against p(a)
    bool blocked;
  } cases[] = {
      {true, 1, 3, Ordering::GREATER, true},
      // only GREATER blocks
      {true, 1, 3, Ordering::GREATER_EQ, false},
      {true, 1, 3, Ordering::INCOMPARABLE, false},
      // q(a) not selected: not compared
      {true, 1, 2, Ordering::GREATER, false},
      // one selected literal: nothing compared
      {true, 1, 1, Ordering::GREATER, false},
      {true, 0, 3, Ordering::GREATER, false},
      {false, 1, 3, Ordering::GREATER, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.selected) + " " + std::to_string(k.otherVsMerged));
    TearDown();
    SetUp();
    if (k.afterCheck) {
      setOption("literal_maximality_aftercheck", "on", "off");
    }
    algorithm(k.selector);
    _alg->chosenOrdering().setLiterals(L("q(a)"), L("p(a)"), k.otherVsMerged);
    engine(new Factoring());
    Texts got = texts(generate(cls("p(X) | p(a) | q(X)", k.selected)));
    EXPECT_EQ(k.blocked ? Texts{} : Texts{"p(a) | q(a)"}, got);
    EXPECT_EQ(k.blocked ? 1u : 0u, stats().inferencesBlockedDueToOrderingAftercheck);
    EXPECT_EQ(k.blocked ? 0u : 1u, stats().factoring);
  }
}

TEST_F(FactoringTest, NothingIsBuiltBeforeItIsPulled)
{
  algorithm();
  engine(new Factoring());
  Clause* premise = cls("p(X) | p(a) | p(b)", 1);
  unsigned refs = premise->refCnt();
  {
    Inferences::ClauseIterator it = _engine->generateClauses(premise);
    EXPECT_EQ(0u, stats().factoring);
    ASSERT_TRUE(it.hasNext());
    keep(it.next());
    EXPECT_EQ(1u, stats().factoring);
  }
  // the second conclusion was never built
  EXPECT_EQ(1u, stats().factoring);
  EXPECT_EQ(refs + 1, premise->refCnt());
}

} // namespace
