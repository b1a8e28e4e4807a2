/*
 * These tests call the rule's perform() directly on one clause, with a few unit clauses kept in
 * the algorithm's simplifying container, and check whether it is refuted. Each case rebuilds the
 * fixture, attaches a new rule to the new algorithm, adds its units and only then performs. The
 * first test also compares the empty clause's age and premises; the second varies the colours of
 * the three clauses that one refutation needs.
 */
#include "Inferences/HyperSuperposition.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Support/GeneratingRuleFixture.hpp"

using namespace Kernel;
using Inferences::HyperSuperposition;

namespace {

class HyperSuperpositionTest : public TestSupport::GeneratingRuleFixture {
protected:
  // The rule is detached before the base class tears down the algorithm it was attached to. The
  // null check matters because the tests also call this before start() has created a rule.
  void TearDown() override
  {
    if (_hs) {
      _hs->detach();
      _hs.reset();
    }
    Lib::env.colorUsed = _savedColorUsed;
    GeneratingRuleFixture::TearDown();
  }
  void start()
  {
    // Read before the case makes its clauses, so TearDown restores the value from before them.
    _savedColorUsed = Lib::env.colorUsed;
    algorithm();
    _hs = std::make_unique<HyperSuperposition>();
    _hs->attach(_alg.get());
  }
  // Needs start() first, since it adds to the container of _alg.
  Clause* kept(const std::string& text)
  {
    Clause* c = cls(text, 0);
    _alg->simplifying.add(c);
    return c;
  }

  std::unique_ptr<HyperSuperposition> _hs;
  bool _savedColorUsed = false;
};

TEST_F(HyperSuperpositionTest, RefutesUnitsByChainingKeptEqualities)
{
  struct Case {
    const char* clause;
    std::vector<const char*> kept;
    bool refuted;
    // An index may repeat: {0, 0} expects the clause followed by the same kept unit twice.
    std::vector<unsigned> premises; // indices into kept, after the clause
  } cases[] = {
      {"f(a) != f(b)", {"a = b"}, true, {0}},
      // either orientation of the kept equality
      {"f(a) != f(b)", {"b = a"}, true, {0}},
      {"f(a, c) != f(b, d)", {"a = b", "c = d"}, true, {0, 1}},
      // the tops are never rewritten
      {"a != b", {"a = b"}, false, {}},
      {"f(X) != f(a)", {}, true, {}},
      {"p(f(a))", {"~p(f(b))", "a = b"}, true, {0, 1}},
      // the kept unit's variables are apart from the clause's
      {"p(X, a)", {"~p(b, X)"}, true, {0}},
      {"p(f(a))", {"p(f(b))", "a = b"}, false, {}},
      // the occurs check stops X = f(X)
      {"g(X) != g(f(X))", {}, false, {}},
      // a kept equality used twice takes part as two copies
      {"f(g(a), g(b)) != f(h(a), h(b))", {"g(X) = h(X)"}, true, {0, 0}},
      // greedy: g(X) against g(a) binds X to a at once, and a against b then
      // has no rewriter, though X = b with g(b) = g(a) would do
      {"f(g(X), X) != f(g(a), b)", {"g(b) = g(a)"}, false, {}},
      {"f(a) != f(b) | q", {"a = b"}, false, {}},
      {"f(a) = f(b)", {"a != b"}, false, {}},
      {"f(a) != f(b)", {"a = c"}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clause);
    // Ends the set-up made by the framework or the previous case; the framework's own TearDown
    // ends the last one. Without the reset, a = b from an early case would still be kept when f(a)
    // != f(b) is tried with only a = c.
    TearDown();
    SetUp();
    start();
    std::vector<Clause*> ks;
    for (const char* k : c.kept) {
      ks.push_back(kept(k));
    }
    Clause* cl = cls(c.clause, 0);
    // A distinctive age, so the check below shows that the refutation takes it from this clause.
    cl->inference().setAge(7);
    Clause* replacement = nullptr;
    Inferences::ClauseIterator premises = Inferences::ClauseIterator::getEmpty();
    bool done = _hs->perform(cl, replacement, premises);
    ASSERT_EQ(c.refuted, done);
    if (!done) {
      EXPECT_EQ(nullptr, replacement);
      continue;
    }
    keep(replacement);
    std::vector<Clause*> handed;
    while (premises.hasNext()) {
      handed.push_back(premises.next());
    }
    ASSERT_TRUE(replacement->isEmpty());
    EXPECT_EQ("hyper superposition", ruleName(replacement));
    EXPECT_EQ(7u, replacement->age());
    std::vector<Unit*> want{cl};
    std::vector<Clause*> wantHanded;
    for (unsigned i : c.premises) {
      want.push_back(ks[i]);
      // Inserting at the front reverses the order: for {0, 1}, want is cl, ks[0], ks[1] while
      // wantHanded is ks[1], ks[0].
      wantHanded.insert(wantHanded.begin(), ks[i]);
    }
    EXPECT_EQ(want, premisesOf(replacement));
    EXPECT_EQ(wantHanded, handed) << "the premises come from the top of the stack down";
  }
}

TEST_F(HyperSuperpositionTest, NeverMixesLeftAndRight)
{
  // Refuting p(f(a)) takes both ~p(f(b)) and a = b, so all three colours meet. In the last row the
  // clause is transparent and the two kept units alone clash.
  struct Case {
    Color clause, complementary, equality;
    bool refuted;
  } cases[] = {
      {COLOR_LEFT, COLOR_TRANSPARENT, COLOR_TRANSPARENT, true},
      {COLOR_LEFT, COLOR_LEFT, COLOR_LEFT, true},
      {COLOR_LEFT, COLOR_TRANSPARENT, COLOR_RIGHT, false},
      {COLOR_LEFT, COLOR_RIGHT, COLOR_TRANSPARENT, false},
      {COLOR_TRANSPARENT, COLOR_LEFT, COLOR_RIGHT, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clause << c.complementary << c.equality);
    TearDown();
    SetUp();
    start();
    // The colour is set after the unit was added, so the expected results depend on it being read
    // at perform() time.
    kept("~p(f(b))")->updateColor(c.complementary);
    kept("a = b")->updateColor(c.equality);
    Clause* cl = cls("p(f(a))", 0);
    cl->updateColor(c.clause);
    Clause* replacement = nullptr;
    Inferences::ClauseIterator premises = Inferences::ClauseIterator::getEmpty();
    EXPECT_EQ(c.refuted, _hs->perform(cl, replacement, premises));
    if (replacement) {
      keep(replacement);
    }
  }
}

} // namespace
