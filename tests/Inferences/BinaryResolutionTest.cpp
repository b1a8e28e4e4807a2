#include "Inferences/BinaryResolution.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Signature.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/TermText.hpp"
#include "Support/GeneratingRuleFixture.hpp"

using namespace Kernel;
using Lib::env;
using Inferences::BinaryResolution;

namespace {

using Texts = std::vector<std::string>;

class BinaryResolutionTest : public TestSupport::GeneratingRuleFixture {
protected:
  BinaryResolution& start(int selector = 0)
  {
    algorithm(selector);
    return engine(new BinaryResolution());
  }
  // The premise (activated first, as the loop does) against the partners.
  Texts resolve(Clause* premise, const std::vector<Clause*>& partners = {})
  {
    for (Clause* p : partners) {
      activate(p);
    }
    activate(premise);
    return texts(generate(premise));
  }
};

TEST_F(BinaryResolutionTest, ResolventsFromTheSelectedLiterals)
{
  struct Case {
    const char* premise;
    unsigned selected;
    std::vector<std::pair<const char*, unsigned>> partners;
    Texts expected; // in the index's order for one selected literal
  } cases[] = {
      // a selected equality yields nothing whatever the index holds
      {"a = b | p(a)", 1, {{"a != b", 1}, {"~p(a)", 1}}, {}},
      {"p(X)", 1, {{"~p(a) | q", 1}}, {"q"}},
      {"p(X)", 1, {{"~p(a)", 1}}, {"$false"}},
      // the rest of the premise first, then the partner's, both instantiated
      {"p(X) | r(X)", 1, {{"~p(f(Y)) | s(Y)", 1}}, {"r(f(X0)) | s(X0)"}},
      // an unselected partner literal is not in the index
      {"p(X)", 1, {{"q | ~p(a)", 1}}, {}},
      // same polarity: no complement
      {"p(X)", 1, {{"p(a)", 1}}, {}},
      // the premise meets itself, in two variable banks
      {"p(X) | ~p(f(X))", 2, {}, {"~p(f(f(X0))) | p(X0)", "p(X0) | ~p(f(f(X0)))"}},
      // a literal twice in a premise: both copies go, on either side
      {"p(X) | p(X) | q", 1, {{"~p(a)", 1}}, {"q"}},
      {"p(X)", 1, {{"~p(a) | ~p(a) | r", 1}}, {"r"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.premise);
    TearDown();
    SetUp();
    start();
    std::vector<Clause*> partners;
    for (auto& p : k.partners) {
      partners.push_back(cls(p.first, p.second));
    }
    Texts got = resolve(cls(k.premise, k.selected), partners);
    EXPECT_EQ(k.expected, got);
    EXPECT_EQ(k.expected.size(), stats().binaryResolution);
    for (Clause* c : _conclusions) {
      for (unsigned i = 0; i < c->length(); i++) {
        EXPECT_NE(nullptr, (*c)[i]);
      }
    }
  }
}

TEST_F(BinaryResolutionTest, RecordNamesTheRulePremisesInOrderAndTheAge)
{
  start();
  Clause* partner = cls("~p(a) | q", 1);
  Clause* premise = cls("p(X)", 1);
  partner->inference().setAge(4);
  premise->inference().setAge(2);
  ASSERT_EQ(1u, resolve(premise, {partner}).size());
  Clause* c = _conclusions[0];
  EXPECT_EQ("resolution", ruleName(c));
  EXPECT_EQ((std::vector<Unit*>{premise, partner}), premisesOf(c));
  EXPECT_EQ(5u, c->age());
}

TEST_F(BinaryResolutionTest, OppositeColoursAreSkippedAndShownOnlyWhenAsked)
{
  for (const char* show : {"", "show_blocked", "show_everything"}) {
    SCOPED_TRACE(show);
    TearDown();
    SetUp();
    if (*show) {
      setOption(show, "on", "off");
    }
    start();
    // symbols coloured before any term holds them, since terms keep their colour
    env.signature->getFunction(env.signature->addFunction("l", 0))->addColor(COLOR_LEFT);
    env.signature->getFunction(env.signature->addFunction("r", 0))->addColor(COLOR_RIGHT);
    bool colorUsed = env.colorUsed;
    env.colorUsed = true;
    Clause* partner = cls("~p(l)", 1);
    Clause* premise = cls("p(X) | s(r)", 1);
    std::ostringstream out;
    env.setPriorityOutput(&out);
    Texts got = resolve(premise, {partner});
    env.setPriorityOutput(nullptr);
    env.colorUsed = colorUsed;
    EXPECT_EQ(Texts{}, got);
    EXPECT_EQ(1u, stats().inferencesSkippedDueToColors);
    EXPECT_EQ(0u, stats().binaryResolution);
    std::string expected =
        *show ? "Blocked resolution of " + std::string(premise->toString().c_str()) + " and " +
                    partner->toString().c_str() + "\n"
              : "";
    EXPECT_EQ(expected, out.str());
  }
}

TEST_F(BinaryResolutionTest, PassiveLimits)
{
  struct Case {
    unsigned maxAge;
    unsigned maxWeight;
    bool withPassive;
    size_t conclusions;
    unsigned discarded;
  } cases[] = {
      {10, 0, true, 1, 0},       // the age limit holds: no weight test
      {0, 100, true, 1, 0},      // the weight limit holds throughout
      {0, 3, true, 0, 1},        // the uninstantiated rest already weighs 4 (q(X) r(X))
      {0, 5, true, 0, 1},        // fails only once X becomes f(f(a)): weight 8
      {0, UINT_MAX, true, 1, 0}, // no weight limit in force
      {0, 3, false, 1, 0},       // no passive container: nothing tested
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.maxWeight);
    TearDown();
    SetUp();
    start();
    if (k.withPassive) {
      limitPassive(k.maxAge, k.maxWeight);
    }
    Texts got = resolve(cls("p(X) | q(X) | r(X)", 1), {cls("~p(f(f(a)))", 1)});
    EXPECT_EQ(k.conclusions, got.size());
    EXPECT_EQ(k.discarded, stats().discardedNonRedundantClauses);
  }
}

TEST_F(BinaryResolutionTest, MaximalityAfterCheck)
{
  struct Case {
    int selector;
    bool afterCheck;
    unsigned premiseSelected;
    const char* side;           // the premise's other literal
    Ordering::Result sideVsResolved; // side(a) against p(a)
    bool blocked;
  } cases[] = {
      {1, true, 2, "q(X)", Ordering::GREATER, true},
      {1, true, 2, "q(X)", Ordering::LESS, false},
      {1, true, 2, "q(X)", Ordering::INCOMPARABLE, false},
      // at least as great blocks a literal positive for selection only
      {1, true, 2, "q(X)", Ordering::GREATER_EQ, true},
      {1, true, 2, "~q(X)", Ordering::GREATER_EQ, false},
      {1, true, 2, "~q(X)", Ordering::GREATER, true},
      // one selected literal: that side is never checked
      {1, true, 1, "q(X)", Ordering::GREATER, false},
      // the total selector is not complete; the option off checks nothing
      {0, true, 2, "q(X)", Ordering::GREATER, false},
      {1, false, 2, "q(X)", Ordering::GREATER, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.side) + " " + std::to_string(k.sideVsResolved) + " sel " +
                 std::to_string(k.premiseSelected) + " selector " + std::to_string(k.selector));
    TearDown();
    SetUp();
    if (k.afterCheck) {
      setOption("literal_maximality_aftercheck", "on", "off");
    }
    start(k.selector);
    Clause* premise = cls(std::string("p(X) | ") + k.side, k.premiseSelected);
    Clause* partner = cls("~p(a)", 1);
    Literal* side = TestSupport::TermText::literal(k.side[0] == '~' ? "~q(a)" : "q(a)");
    _alg->chosenOrdering().setLiterals(side, TestSupport::TermText::literal("p(a)"), k.sideVsResolved);
    Texts got = resolve(premise, {partner});
    EXPECT_EQ(k.blocked ? 0u : 1u, got.size());
    EXPECT_EQ(k.blocked ? 1u : 0u, stats().inferencesBlockedDueToOrderingAftercheck);
  }
}

TEST_F(BinaryResolutionTest, ConstraintsComeFirstUnderAbstraction)
{
  struct Case {
    const char* mode;
    const char* premise;
    std::string expected; // the resolvents, then the plain and the abstraction counters
  } cases[] = {
      {"all", "p(f(X)) | q(X)", "g(a) != f(X0) | q(X0) | r; 0 1\n"},
      {"all", "p(g(X)) | q(X)", "q(a) | r; 1 0\n"},
      // ground: a non-ground constraint between uninterpreted terms gives nothing, uncounted
      {"ground", "p(f(X)) | q(X)", "; 0 0\n"},
      {"ground", "p(f(b)) | q(b)", "g(a) != f(b) | q(b) | r; 0 1\n"},
  };
  // The index manager and the rule read the mode once per process: a fresh
  // process, and in it a child for each mode.
  TestSupport::inFreshProcess([&] {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(k.mode) + " " + k.premise);
      TestSupport::ChildResult r = TestSupport::runInChild([&] {
        setOption("unification_with_abstraction", k.mode, "off");
        // the literal index abstracts only terms of sorts other than $i; its
        // constraints name the index side first
        parse("tff(f, type, f: $i > $int). tff(g, type, g: $i > $int). tff(p, type, p: $int > $o).");
        start();
        // the partner first: term numbers decide which side of the
        // constraint is printed first
        Clause* partner = cls("~p(g(a)) | r", 1);
        Texts got = resolve(cls(k.premise, 1), {partner});
        for (const std::string& t : got) {
          std::cout << t;
          if (_conclusions.size() == 1 && t.find("!=") != std::string::npos) {
            std::cout << (ruleName(_conclusions[0]) == "constrained resolution" ? "" : " (wrong rule)");
          }
        }
        std::cout << "; " << stats().binaryResolution << " " << stats().binaryResolutionWithAbstraction << "\n";
      });
      ASSERT_TRUE(r.exited) << r.err;
      EXPECT_EQ(k.expected, r.out);
    }
  });
}

TEST_F(BinaryResolutionTest, NothingIsBuiltBeforeItIsPulled)
{
  start();
  Clause* a = activate(cls("~p(a) | q", 1));
  Clause* b = activate(cls("~p(b) | q", 1));
  Clause* premise = activate(cls("p(X)", 1));
  unsigned refs = a->refCnt() + b->refCnt() + premise->refCnt();
  {
    Inferences::ClauseIterator it = _engine->generateClauses(premise);
    EXPECT_EQ(0u, stats().binaryResolution);
    ASSERT_TRUE(it.hasNext());
    keep(it.next());
  }
  // the second resolvent was never built: one conclusion holds two references
  EXPECT_EQ(1u, stats().binaryResolution);
  EXPECT_EQ(refs + 2, a->refCnt() + b->refCnt() + premise->refCnt());
  // one that hasNext built and nobody took goes with the iterator
  {
    Inferences::ClauseIterator it = _engine->generateClauses(premise);
    keep(it.next());
    ASSERT_TRUE(it.hasNext());
  }
  EXPECT_EQ(3u, stats().binaryResolution);
  EXPECT_EQ(refs + 4, a->refCnt() + b->refCnt() + premise->refCnt());
}

TEST_F(BinaryResolutionTest, StaticResolventWithoutLoopPartsTestsNoLimits)
{
  start(1);
  setOption("literal_maximality_aftercheck", "on", "off");
  Clause* premise = activate(cls("p(X) | q(X)", 2));
  Clause* partner = activate(cls("~p(f(f(a))) | r", 1));
  Indexing::LiteralIndex* index =
      static_cast<Indexing::LiteralIndex*>(_alg->getIndexManager()->request(Indexing::GENERATING_LITERAL_INDEX));
  Indexing::LiteralIndex::ResultIterator rs = index->getUnifications((*premise)[0], true, true);
  ASSERT_TRUE(rs.hasNext());
  Indexing::SLQueryResult qr = rs.next();
  EXPECT_EQ(partner, qr.clause);
  Clause* c = keep(BinaryResolution::generateClause(premise, (*premise)[0], qr, *env.options, nullptr, nullptr,
                                                    nullptr));
  ASSERT_NE(nullptr, c);
  EXPECT_EQ("q(f(f(a))) | r", renamed(c->literalsOnlyToString().c_str()));
  EXPECT_EQ(0u, stats().discardedNonRedundantClauses);
  EXPECT_EQ(0u, stats().inferencesBlockedDueToOrderingAftercheck);
  _alg->getIndexManager()->release(Indexing::GENERATING_LITERAL_INDEX);
}

} // namespace
