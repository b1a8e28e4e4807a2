/*
 * Tests the rule that resolves all but at most one literal of a clause against unit clauses,
 * leaving a unit or the empty clause. Hand-written cases fix the conclusions, their order, their
 * premises and the handling of colours; random clause sets are compared with a naive search and
 * checked in finite structures. start() has to come first, then the clauses are activated, and
 * only then does generate() get the given clause, so that its partners are already there.
 */
#include "Inferences/URResolution.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/NaiveURResolution.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using Lib::env;
using Inferences::URResolution;

namespace {

using Texts = std::vector<std::string>;

class URResolutionTest : public TestSupport::GeneratingRuleFixture {
protected:
  // With "on" a conclusion may be a unit or empty, with "ec_only" just the empty clause. The
  // option is set before the algorithm and the engine are created.
  URResolution& start(const char* mode = "on")
  {
    setOption("unit_resulting_resolution", mode, "off");
    algorithm();
    return engine(new URResolution());
  }
  // The given clause is activated last, as the loop does.
  std::vector<Clause*> run(const std::vector<const char*>& active, const char* given)
  {
    for (const char* a : active) {
      activate(cls(a, 1));
    }
    Clause* g = activate(cls(given, 1));
    return generate(g);
  }
  static Texts sorted(Texts t)
  {
    std::sort(t.begin(), t.end());
    return t;
  }
  // The set sorts the texts as well as dropping repeats, so a comparison asks which conclusions
  // exist, not how often or in what order they were found.
  static Texts distinct(Texts t)
  {
    std::set<std::string> s(t.begin(), t.end());
    return Texts(s.begin(), s.end());
  }
};

TEST_F(URResolutionTest, ConclusionsInOrder)
{
  struct Case {
    const char* mode;
    std::vector<const char*> active;
    const char* given;
    Texts expected; // newest first
  } cases[] = {
      // leaving ~p(X) or ~q(X) would need a unit against r(a)
      {"on", {"p(a)", "q(a)"}, "~p(X) | ~q(X) | r(X)", {"r(a)"}},
      {"ec_only", {"p(a)", "q(a)"}, "~p(X) | ~q(X) | r(X)", {}},
      {"ec_only", {"p(a)", "q(a)", "~r(a)"}, "~p(X) | ~q(X) | r(X)", {"$false"}},
      {"ec_only", {"p(a)", "q(a)", "~r(Y)"}, "~p(X) | ~q(X) | r(X)", {"$false"}},
      // every literal may be the one left, in the reverse of the item order
      {"on", {"p(a)", "q(a)", "~r(a)"}, "~p(X) | ~q(X) | r(X)", {"$false", "r(a)", "~q(a)", "~p(a)"}},
      // the unit's own variables reach the conclusion, renamed apart
      {"on", {"p(a, Z)"}, "~p(X, Y) | r(X, Y)", {"r(a,X0)"}},
      {"on", {"p(Z, Z)", "q(b)"}, "~p(X, Y) | r(X, Y) | ~q(Y)", {"r(b,b)"}},
      // backward: the given unit with an active clause
      {"on", {"~p(X) | q(X)"}, "p(a)", {"q(a)"}},
      {"on", {"~p(X) | q(X)", "~q(a)"}, "p(a)", {"$false", "q(a)"}},
      // a unit meets a complementary unit, never itself
      {"on", {"~p(a)"}, "p(a)", {"$false"}},
      {"on", {}, "p(a)", {}},
      // one non-ground literal: the first unit at a position is enough
      {"on", {"~p(a)", "~p(b)"}, "p(X)", {"$false"}},
      {"on", {"p(a)", "p(b)"}, "~p(X) | r", {"r"}},
      // with two non-ground literals each unit counts
      {"on", {"p(a)", "p(b)"}, "~p(X) | r(X)", {"r(b)", "r(a)"}},
      // equalities unify in both argument orders
      {"on", {"b = a"}, "X != b | r(X)", {"r(a)"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.mode) + " " + k.given);
    // Clauses activated for one case would be partners in the next, so the fixture is rebuilt
    // before start().
    TearDown();
    SetUp();
    start(k.mode);
    std::vector<Clause*> got = run(k.active, k.given);
    EXPECT_EQ(k.expected, texts(got));
    EXPECT_EQ(k.expected.size(), stats().unitResultingResolution);
    for (Clause* c : got) {
      EXPECT_GE(1u, c->length());
      EXPECT_EQ("unit resulting resolution", ruleName(c));
    }
  }
}

TEST_F(URResolutionTest, PremisesFromTheHighestResolvedPositionDownThenTheBaseClause)
{
  start();
  Clause* p = activate(cls("p(a)", 1));
  Clause* q = activate(cls("q(a)", 1));
  // The differing ages show that a conclusion takes the largest premise age plus one: 7 + 1 = 8.
  p->inference().setAge(3);
  q->inference().setAge(7);
  Clause* given = activate(cls("~p(X) | ~q(X) | r(X)", 1));
  std::vector<Clause*> got = generate(given);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ((std::vector<Unit*>{q, p, given}), premisesOf(got[0]));
  EXPECT_EQ(8u, got[0]->age());

  // the heaviest literal for its variables goes first: ~q(f(Y)) before ~p(Y)
  Clause* pb = activate(cls("p(b)", 1));
  Clause* qfb = activate(cls("q(f(b))", 1));
  Clause* heavy = activate(cls("~p(Y) | ~q(f(Y)) | r(Y)", 1));
  // p(a) is still active, but there is no unit q(f(a)), so Y = b is the only way through.
  got = generate(heavy);
  ASSERT_EQ(Texts{"r(b)"}, texts(got));
  EXPECT_EQ((std::vector<Unit*>{pb, qfb, heavy}), premisesOf(got[0]));

  // backward: the given unit resolved first, at position 0
  Clause* unit = activate(cls("s(b)", 1));
  Clause* d = activate(cls("t(Y) | ~s(Y)", 1));
  Clause* t = activate(cls("~t(b)", 1));
  // s(b) turns t(Y) | ~s(Y) into t(b), a conclusion by itself; resolved further with ~t(b) it also
  // gives $false, whose premise list is longer by that one unit.
  got = generate(unit);
  ASSERT_EQ((Texts{"$false", "t(b)"}), texts(got));
  EXPECT_EQ((std::vector<Unit*>{t, unit, d}), premisesOf(got[0]));
  EXPECT_EQ((std::vector<Unit*>{unit, d}), premisesOf(got[1]));
}

TEST_F(URResolutionTest, EmptyGivenClauseYieldsNothing)
{
  start();
  // With a unit active, the empty result below comes from the given clause and not from a lack of
  // clauses to work with.
  activate(cls("p(a)", 1));
  Lib::Stack<Literal*> none;
  Clause* empty = Clause::fromStack(none, Inference(FromInput(UnitInputType::AXIOM)));
  _premises.push_back(empty);
  EXPECT_TRUE(generate(empty).empty());
  EXPECT_EQ(0u, stats().unitResultingResolution);
}

TEST_F(URResolutionTest, OppositeColoursNeverMeet)
{
  start();
  env.signature->getFunction(env.signature->addFunction("l", 0))->addColor(COLOR_LEFT);
  env.signature->getFunction(env.signature->addFunction("r", 0))->addColor(COLOR_RIGHT);
  // The flag lives in the shared environment, so its old value is saved here and put back after
  // the last case.
  bool colorUsed = env.colorUsed;
  env.colorUsed = true;
  // l is left and r is right, so p(l) may not resolve ~p(X) | q(r), while the uncoloured p(a) may.
  // In the third case p(l) and q(r) may not be used together, which rules out the conclusion s;
  // each may be used with the uncoloured ~s, which leaves ~q(Y) or ~p(X).
  struct Case {
    std::vector<const char*> active;
    const char* given;
    Texts expected;
  } cases[] = {
      {{"p(l)"}, "~p(X) | q(r)", {}},
      {{"p(l)", "p(a)"}, "~p(X) | q(r)", {"q(r)"}},
      // the colour collected on the way counts, not only the base clause's
      {{"p(l)", "q(r)", "~s"}, "~p(X) | ~q(Y) | s", {"~q(X0)", "~p(X0)"}},
      // backward, the given unit against the active clause
      {{"~p(X) | q(r)"}, "p(l)", {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.given);
    // The fixture is not rebuilt here, since the colours set above have to last through all cases.
    // The engine is detached while its algorithm still exists.
    _engine->detach();
    _engine.reset();
    _alg.reset();
    start();
    EXPECT_EQ(k.expected, texts(run(k.active, k.given)));
  }
  env.colorUsed = colorUsed;
}

class URResolutionRandomTest : public URResolutionTest {
protected:
  // Ground and non-ground unit clauses and longer clauses of distinct
  // literals, all active; every literal is "selected" (the rule ignores it).
  std::vector<Clause*> activeSet(TestSupport::RandomTerms& rt, unsigned units, unsigned longer)
  {
    rt.shape().equalityPercent = 10;
    std::vector<Clause*> set;
    for (unsigned i = 0; i < units + longer; i++) {
      std::vector<Literal*> lits;
      unsigned len = i < units ? 1 : 2 + rt.pick(3);
      for (unsigned k = 0; k < len; k++) {
        Literal* l = rt.literal(rt.pick(3), i < units && rt.chance(50));
        // Repeats are dropped, so a longer clause can end up shorter than drawn: the same literal
        // twice with len 2 leaves a unit.
        if (std::find(lits.begin(), lits.end(), l) == lits.end()) {
          lits.push_back(l);
        }
      }
      Clause* c = TestSupport::RandomTerms::clause(lits);
      c->setSelectedCount(c->length());
      _premises.push_back(c);
      set.push_back(activate(c));
    }
    return set;
  }
};

TEST_F(URResolutionRandomTest, DistinctConclusionsAreThoseOfTheNaiveSearch)
{
  unsigned total = 0;
  for (const char* mode : {"on", "ec_only"}) {
    for (uint32_t seed = 1; seed <= 40; seed++) {
      SCOPED_TRACE(std::string(mode) + " seed " + std::to_string(seed));
      TearDown();
      SetUp();
      TestSupport::RandomTerms rt(seed);
      start(mode);
      std::vector<Clause*> active = activeSet(rt, 14, 8);
      TestSupport::NaiveURResolution naive(std::string(mode) == "ec_only");
      for (Clause* given : active) {
        Texts got = distinct(texts(generate(given)));
        // The naive search gets the same active clauses, the given one among them, so both sides
        // have the same partners to choose from.
        std::vector<Clause*> expected = naive.conclusions(given, active);
        for (Clause* c : expected) {
          keep(c);
        }
        EXPECT_EQ(distinct(texts(expected)), got) << given->toString();
        total += static_cast<unsigned>(got.size());
      }
    }
  }
  // Two empty sides would agree as well, so 2 modes, 40 seeds and 22 clauses have to yield more
  // than 200 conclusions between them.
  EXPECT_LT(200u, total);
}

TEST_F(URResolutionRandomTest, ConclusionsHoldWhereverThePremisesHold)
{
  unsigned conclusions = 0;
  unsigned premisesHeld = 0;
  std::ostringstream failures;
  for (uint32_t seed = 1; seed <= 30; seed++) {
    TearDown();
    SetUp();
    TestSupport::RandomTerms rt(seed);
    start();
    std::vector<Clause*> active = activeSet(rt, 12, 6);
    for (Clause* given : active) {
      for (Clause* c : generate(given)) {
        conclusions++;
        std::vector<Clause*> premises;
        for (Unit* u : premisesOf(c)) {
          premises.push_back(u->asClause());
        }
        for (uint32_t s = 0; s < 40; s++) {
          // As s stays below 40, rounds do not share structures' seeds: round 1 uses 100 to 139,
          // round 2 uses 200 to 239.
          TestSupport::FiniteStructure structure(seed * 100 + s);
          // A structure that falsifies a premise says nothing about the inference; one that
          // satisfies them all must satisfy the conclusion too.
          if (!structure.holdsAll(premises)) {
            continue;
          }
          premisesHeld++;
          if (!structure.holds(c)) {
            failures << c->toString() << " from " << c->inference().toString() << "\n";
          }
        }
      }
    }
  }
  EXPECT_EQ("", failures.str());
  EXPECT_LT(100u, conclusions);
  // On average more than one of the 40 structures tried per conclusion has to satisfy its
  // premises, or the check would show little.
  EXPECT_LT(conclusions, premisesHeld) << "too few structures satisfy the premises";
}

} // namespace
