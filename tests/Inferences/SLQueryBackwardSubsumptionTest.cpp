/*
 * Runs backward subsumption on small hand-written clause sets and compares the kept clauses it
 * reports with the expected ones. The order of calls matters: start creates the algorithm and
 * attaches the engine, kept then adds clauses to the simplifying container, and subsumed queries
 * them with a premise. Tests that loop over cases rebuild the fixture each time, so no clause or
 * count carries over.
 */
#include "Inferences/SLQueryBackwardSubsumption.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Support/GeneratingRuleFixture.hpp"

using namespace Kernel;
using Inferences::SLQueryBackwardSubsumption;

namespace {

class SLQueryBackwardSubsumptionTest : public TestSupport::GeneratingRuleFixture {
protected:
  void TearDown() override
  {
    // Null when a looping test calls TearDown before its first start. Otherwise the engine is
    // detached before the base class tears down the algorithm it is attached to.
    if (_bs) {
      _bs->detach();
      _bs.reset();
    }
    GeneratingRuleFixture::TearDown();
  }
  void start(bool unitsOnly)
  {
    algorithm();
    _bs = std::make_unique<SLQueryBackwardSubsumption>(unitsOnly);
    _bs->attach(_alg.get());
  }
  Clause* kept(const std::string& text)
  {
    Clause* c = cls(text, 0);
    _alg->simplifying.add(c);
    return c;
  }
  // The clauses reported, in the order given; none has a replacement.
  std::vector<Clause*> subsumed(Clause* premise)
  {
    std::vector<Clause*> res;
    Inferences::BwSimplificationRecordIterator it;
    _bs->perform(premise, it);
    while (it.hasNext()) {
      Inferences::BwSimplificationRecord r = it.next();
      EXPECT_EQ(nullptr, r.replacement);
      res.push_back(r.toRemove);
    }
    return res;
  }

  std::unique_ptr<SLQueryBackwardSubsumption> _bs;
};

TEST_F(SLQueryBackwardSubsumptionTest, ReportsTheKeptClausesThePremiseSubsumes)
{
  struct Case {
    const char* premise;
    std::vector<const char*> kept;
    // When true, a premise of two literals is expected to report nothing, even for an instance
    // such as p(a) | q(a).
    bool unitsOnly;
    std::set<unsigned> expected; // indices into kept
  } cases[] = {
      // each clause once, even with two instances of the literal
      {"p(X)", {"p(a) | p(b) | q", "q | r", "p(f(Y))", "~p(a)"}, false, {0, 2}},
      {"p(X)", {"p(a) | q"}, true, {0}},
      {"p(X) | q(X)", {"p(a) | q(a) | r(b)", "p(a) | q(b)"}, false, {0}},
      {"p(X) | q(X)", {"p(a) | q(a)"}, true, {}},
      {"p(X) | p(Y)", {"p(a) | p(b)", "p(a)"}, false, {0}},
      // two premise literals never share one literal of the instance
      {"p(X) | p(Y)", {"p(a) | q"}, false, {}},
      // polarity counts
      {"p(X) | q(Y)", {"p(a) | ~q(b)", "p(a) | q(b)"}, false, {1}},
      // an equality matches with its sides swapped
      {"f(X) = a | p(X)", {"a = f(b) | p(b) | q", "a = f(b) | p(c)"}, false, {0}},
      // one substitution for the whole premise
      {"p(X, Y) | q(Y, X)", {"p(a, b) | q(b, a)", "p(a, b) | q(a, b)"}, false, {0}},
      // the empty clause subsumes every kept clause
      {"$false", {"p(a)", "q | r"}, false, {0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.premise);
    TearDown();
    SetUp();
    start(c.unitsOnly);
    std::vector<Clause*> ks;
    for (const char* k : c.kept) {
      ks.push_back(kept(k));
    }
    std::vector<Clause*> got = subsumed(cls(c.premise, 0));
    std::set<Clause*> want;
    for (unsigned i : c.expected) {
      want.insert(ks[i]);
    }
    EXPECT_EQ(want, std::set<Clause*>(got.begin(), got.end()));
    // The set comparison above ignores order and would hide a duplicate, so the raw number of
    // records is compared too.
    EXPECT_EQ(c.expected.size(), got.size()) << "a clause reported twice";
    EXPECT_EQ(c.expected.size(), stats().backwardSubsumptions);
  }
}

TEST_F(SLQueryBackwardSubsumptionTest, NeverReportsThePremiseItself)
{
  for (const char* text : {"p(X)", "p(X) | q(X)", "$false"}) {
    SCOPED_TRACE(text);
    TearDown();
    SetUp();
    start(false);
    Clause* premise = kept(text);
    // An instance of all three premises, with X = a for the first two, so an empty result cannot
    // pass.
    Clause* other = kept("p(a) | q(a) | r");
    EXPECT_EQ(std::vector<Clause*>{other}, subsumed(premise));
  }
}

TEST_F(SLQueryBackwardSubsumptionTest, CountsAcrossCalls)
{
  start(false);
  kept("p(a) | q(a)");
  kept("p(b)");
  kept("q(c) | r");
  // X = a reaches p(a) | q(a) and X = b reaches p(b); the next premise matches only q(c) | r,
  // giving 2 + 1 = 3.
  EXPECT_EQ(2u, subsumed(cls("p(X)", 0)).size());
  EXPECT_EQ(1u, subsumed(cls("q(X) | r", 0)).size());
  EXPECT_EQ(3u, stats().backwardSubsumptions);
}

} // namespace
