/*
 * Tests BackwardSubsumptionResolution, which takes a new premise and shortens kept clauses by the
 * literal that the premise resolves away. The fixture attaches the rule to an algorithm, adds
 * clauses to its simplifying container, and turns the rule's records into pairs of kept clause and
 * replacement text. Fixed cases cover the result, the order of records and the treatment of
 * colours. A last test works without that fixture and compares random runs with a naive
 * implementation, in both directions for unit premises and for confirmation only with longer ones.
 */
#include "Inferences/BackwardSubsumptionResolution.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/NaiveSubsumptionResolution.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/SubsumptionOracle.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;
using Inferences::BackwardSubsumptionResolution;

namespace {

// The call order is start(), then kept() for each clause, then simplify(), since kept() needs the
// algorithm and simplify() needs the attached rule.
class BackwardSubsumptionResolutionTest : public TestSupport::GeneratingRuleFixture {
protected:
  void TearDown() override
  {
    // The rule is attached to the algorithm, so it is detached before the base class takes its
    // part down. The test for null matters because the looping tests call TearDown() before any
    // start().
    if (_bw) {
      _bw->detach();
      _bw.reset();
    }
    GeneratingRuleFixture::TearDown();
  }
  // With unitsOnly set, a premise of two literals gives no records, while a unit premise behaves
  // as before.
  void start(bool unitsOnly)
  {
    algorithm();
    _bw = std::make_unique<BackwardSubsumptionResolution>(unitsOnly);
    _bw->attach(_alg.get());
  }
  Clause* kept(const std::string& text)
  {
    Clause* c = cls(text, 0);
    _alg->simplifying.add(c);
    return c;
  }
  // (kept clause, its replacement's text) per record, in the order given.
  std::vector<std::pair<Clause*, std::string>> simplify(Clause* p)
  {
    std::vector<std::pair<Clause*, std::string>> res;
    Inferences::BwSimplificationRecordIterator it;
    _bw->perform(p, it);
    while (it.hasNext()) {
      Inferences::BwSimplificationRecord r = it.next();
      // A replacement is used without a null check, since this rule shortens a clause and even
      // p(a) resolved by ~p(X) leaves a clause, the empty one.
      keep(r.replacement);
      EXPECT_EQ("subsumption resolution", ruleName(r.replacement));
      std::vector<Unit*> ps = premisesOf(r.replacement);
      // The parents are expected in a fixed order, the shortened clause before the premise.
      EXPECT_EQ((std::vector<Unit*>{r.toRemove, p}), ps);
      res.emplace_back(r.toRemove, renamed(r.replacement->literalsOnlyToString().c_str()));
    }
    return res;
  }

  std::unique_ptr<BackwardSubsumptionResolution> _bw;
};

// For p(X) | q(X) on ~p(a) | q(a) | r, X becomes a: p(a) resolves ~p(a), q(a) is already there,
// and q(a) | r remains. With q(b) in place of q(a), X would have to be both a and b, so nothing
// happens. In the direct case ~p(f(X)) | q(X), X again becomes a, ~q(a) is dropped and q(b) stays.
TEST_F(BackwardSubsumptionResolutionTest, ResolvesTheKeptClausesThePremiseAllows)
{
  struct Case {
    const char* premise;
    std::vector<const char*> kept;
    bool unitsOnly;
    // Several texts are listed where the rule may pick either literal: ~p(X) leaves p(c) or p(b)
    // of p(b) | p(c), depending on which instance it meets first.
    std::vector<std::pair<unsigned, std::vector<const char*>>> expected; // kept index, acceptable replacements
  } cases[] = {
      {"$false", {"p(a)"}, false, {}},
      // only the first complementary instance met in a clause is resolved
      {"~p(X)", {"p(a) | q", "p(b) | p(c)"}, false, {{0, {"q"}}, {1, {"p(b)", "p(c)"}}}},
      {"~p(X)", {"p(a) | q", "p(b) | p(c)"}, true, {{0, {"q"}}, {1, {"p(b)", "p(c)"}}}},
      {"~p(X)", {"p(a)"}, false, {{0, {"$false"}}}},
      {"p(X) | q(X)", {"~p(a) | q(a) | r"}, true, {}},
      // complementary candidate of the heaviest literal
      {"p(X) | q(X)", {"~p(a) | q(a) | r"}, false, {{0, {"q(a) | r"}}}},
      {"p(X) | q(X)", {"~p(a) | q(b) | r"}, false, {}},
      // a candidate shorter than the premise is never examined
      {"p(X) | q(X) | r(X)", {"~p(a) | q(a)"}, false, {}},
      // the header filter wants a positive p beside ~p(a)
      {"p(X) | p(Y)", {"~p(a) | r"}, false, {}},
      // direct candidates: the literal resolving R needs another instance too
      {"~p(X) | q(X)", {"~p(a) | ~q(a) | r"}, false, {}},
      {"~p(f(X)) | q(X)", {"~p(f(a)) | ~q(a) | q(b)"}, false, {{0, {"~p(f(a)) | q(b)"}}}},
      // a repeated resolved literal loses its first copy only
      {"~p(X)", {"p(a) | p(a) | q"}, false, {{0, {"p(a) | q"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.premise);
    // Rebuilding at the top of the loop gives each case an empty container and counters from zero;
    // the last case is left for gtest to take down.
    TearDown();
    SetUp();
    start(c.unitsOnly);
    std::vector<Clause*> ks;
    for (const char* k : c.kept) {
      ks.push_back(kept(k));
    }
    auto records = simplify(cls(c.premise, 0));
    // Equal sizes plus a match for each expected entry leave no room for extra records, while the
    // order stays free.
    ASSERT_EQ(c.expected.size(), records.size());
    for (const auto& [keptIndex, acceptable] : c.expected) {
      // A plain copy, because C++17 does not let a lambda capture a structured binding.
      size_t index = keptIndex;
      auto found = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.first == ks[index]; });
      ASSERT_NE(records.end(), found) << c.kept[index];
      EXPECT_NE(acceptable.end(), std::find(acceptable.begin(), acceptable.end(), found->second)) << found->second;
    }
    EXPECT_EQ(c.expected.size(), stats().bwSubsumptionResolutions);
  }
}

// Reads the order from the index at run time instead of writing it down, so the test ties the
// records to whatever order the index gives.
TEST_F(BackwardSubsumptionResolutionTest, RecordsComeOutInTheReverseOfTheIndexOrder)
{
  start(false);
  // The last clause has its matching literal in second place, so the premise must reach it through
  // a literal other than the first.
  for (const char* k : {"p(a) | q", "p(b) | r", "p(c) | s", "q | p(d)"}) {
    kept(k);
  }
  Clause* p = cls("~p(X)", 0);
  std::vector<Clause*> indexOrder;
  auto* index = static_cast<Indexing::LiteralIndex*>(
      _alg->getIndexManager()->request(Indexing::SIMPLIFYING_LITERAL_INDEX));
  // The first flag asks for complementary literals, so that ~p(X) finds p(a), p(b), p(c) and p(d).
  auto it = index->getInstances((*p)[0], true, false);
  while (it.hasNext()) {
    indexOrder.push_back(it.next().clause);
  }
  // Balances the request above; the clause pointers already collected stay valid, as the clauses
  // remain in the container.
  _alg->getIndexManager()->release(Indexing::SIMPLIFYING_LITERAL_INDEX);
  auto records = simplify(p);
  ASSERT_EQ(4u, indexOrder.size());
  ASSERT_EQ(4u, records.size());
  for (unsigned i = 0; i < 4; i++) {
    // With four entries, record 0 must be indexOrder[3] and record 3 must be indexOrder[0].
    EXPECT_EQ(indexOrder[3 - i], records[i].first);
  }
}

// Each case keeps three copies of one clause: one of the opposite colour, one of the premise's
// colour and one left uncoloured. Only the last two may be simplified, hence two records. The
// three premises repeat a unit case, a heaviest-literal case and a direct case from the table
// above, so the colour test is checked in each.
TEST_F(BackwardSubsumptionResolutionTest, ClashingColoursNeverMeet)
{
  struct Case {
    const char* premise;
    const char* d;
    const char* replacement;
  } cases[] = {
      {"~p(X)", "p(a) | q", "q"},
      {"p(X) | q(X)", "~p(a) | q(a) | r", "q(a) | r"},
      {"~p(f(X)) | q(X)", "~p(f(a)) | ~q(a) | q(b)", "~p(f(a)) | q(b)"},
  };
  for (Color pColor : {COLOR_LEFT, COLOR_RIGHT}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.d);
      TearDown();
      SetUp();
      start(false);
      Clause* clash = kept(c.d);
      // The colour is set after the clause has entered the container, so the rule has to look at
      // it when it runs.
      clash->updateColor(pColor == COLOR_LEFT ? COLOR_RIGHT : COLOR_LEFT);
      Clause* same = kept(c.d);
      same->updateColor(pColor);
      Clause* plain = kept(c.d);
      Clause* p = cls(c.premise, 0);
      p->updateColor(pColor);
      auto records = simplify(p);
      ASSERT_EQ(2u, records.size());
      for (const auto& r : records) {
        EXPECT_NE(clash, r.first);
        EXPECT_TRUE(r.first == same || r.first == plain);
        EXPECT_EQ(c.replacement, r.second);
      }
      EXPECT_EQ(2u, stats().bwSubsumptionResolutions);
    }
  }
}

class BackwardSubsumptionResolutionAgainstNaiveTest : public TestSupport::FreshSignature {};

// Whether replacement is d without its literal at pos.
bool dropsLiteral(Clause* d, unsigned pos, Clause* replacement)
{
  // Must come first: it keeps k within the replacement in the loop below.
  if (replacement->length() + 1 != d->length()) {
    return false;
  }
  for (unsigned i = 0, k = 0; i < d->length(); i++) {
    // At pos the test stops before k++, so k falls one behind i. For three literals and pos 1,
    // literal 0 is compared with 0 and literal 2 with 1. Literals are compared by pointer, and
    // their order must be unchanged.
    if (i != pos && (*replacement)[k++] != (*d)[i]) {
      return false;
    }
  }
  return true;
}

// Over random kept sets, many of them instances of the premises with a
// literal complemented: every record is one the naive test confirms, and
// for unit premises the records are exactly the naive set.
TEST_F(BackwardSubsumptionResolutionAgainstNaiveTest, EveryRecordIsConfirmed)
{
  // The counters are global, so they are saved, zeroed for the total checked at the end and then
  // put back. The checks in this test are EXPECT, which do not return early, so the restoring line
  // is reached.
  Shell::Statistics saved = *Lib::env.statistics;
  *Lib::env.statistics = Shell::Statistics();
  unsigned records = 0;
  unsigned nonUnitRecords = 0;
  for (uint32_t seed = 1; seed <= 6; seed++) {
    TestSupport::RandomTerms rt(seed, 2, 1);
    rt.shape().variablesPerSort = 2;
    rt.shape().equalityPercent = 35;
    TestSupport::TestSaturationAlgorithm alg;
    BackwardSubsumptionResolution bw(false);
    bw.attach(&alg);
    std::vector<Clause*> premises;
    for (unsigned i = 0; i < 6; i++) {
      // The first three premises are asked for a single literal, which feeds the exact comparison
      // for units; the others may be longer.
      premises.push_back(rt.clause(1 + rt.pick(i < 3 ? 1 : 3), 1, rt.chance(15)));
    }
    std::vector<Clause*> stored;
    for (unsigned i = 0; i < 80; i++) {
      // Purely random clauses would seldom match a premise, so the larger share is derived from
      // the premises themselves.
      Clause* c = rt.chance(40) ? rt.clause(1 + rt.pick(4), 1, rt.chance(15))
                                : TestSupport::SubsumptionOracle::randomQuery(rt, premises, rt.pick(2) ? 1 : 0);
      if (c->length() == 0) {
        continue;
      }
      alg.simplifying.add(c);
      stored.push_back(c);
    }
    for (Clause* p : premises) {
      std::string ctx = "seed " + std::to_string(seed) + " premise " + p->toString().c_str();
      Inferences::BwSimplificationRecordIterator it;
      bw.perform(p, it);
      std::set<Clause*> got;
      while (it.hasNext()) {
        Inferences::BwSimplificationRecord r = it.next();
        records++;
        nonUnitRecords += p->length() > 1 ? 1 : 0;
        EXPECT_TRUE(got.insert(r.toRemove).second) << ctx;
        bool confirmed = false;
        // A record does not say which literal was dropped, so every position is tried. Both
        // conditions must hold for the same position: the text fits and the naive test allows that
        // step.
        for (unsigned pos = 0; pos < r.toRemove->length() && !confirmed; pos++) {
          confirmed = dropsLiteral(r.toRemove, pos, r.replacement) && TestSupport::naiveResolves(p, r.toRemove, pos);
        }
        EXPECT_TRUE(confirmed) << ctx << " kept " << r.toRemove->toString().c_str() << " replaced by "
                               << r.replacement->toString().c_str();
        // Nothing here keeps replacements for later, so each is destroyed once the messages above
        // no longer need its text.
        r.replacement->destroy();
      }
      // Longer premises are checked for soundness only, as the rule may pass over a possible step:
      // the table expects nothing for ~p(X) | q(X) on ~p(a) | ~q(a) | r.
      if (p->length() != 1) {
        continue;
      }
      for (Clause* d : stored) {
        bool naive = false;
        for (unsigned pos = 0; pos < d->length() && !naive; pos++) {
          naive = TestSupport::naiveResolves(p, d, pos);
        }
        EXPECT_EQ(naive, got.count(d) == 1) << ctx << " kept " << d->toString().c_str();
      }
    }
    // Has to happen while alg still exists, as it goes out of scope at the end of the round.
    bw.detach();
  }
  // the stream reaches records of both paths, so the agreement is not vacuous
  EXPECT_GT(nonUnitRecords, 0u);
  // The rule's own counter must match the records pulled over all seeds, one for each.
  EXPECT_EQ(records, Lib::env.statistics->bwSubsumptionResolutions);
  *Lib::env.statistics = saved;
}

} // namespace
