#include "Inferences/ForwardSubsumptionAndResolution.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/FreshTables.hpp"
#include "Support/HeldClockSignal.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/NaiveSubsumptionResolution.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/SubsumptionOracle.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

using namespace Kernel;
using Inferences::ForwardSubsumptionAndResolution;

namespace {

class ForwardSubsumptionAndResolutionTest : public TestSupport::GeneratingRuleFixture {
protected:
  void TearDown() override
  {
    if (_fw) {
      _fw->detach();
      _fw.reset();
    }
    GeneratingRuleFixture::TearDown();
  }
  ForwardSubsumptionAndResolution& start(bool resolution)
  {
    algorithm();
    _fw = std::make_unique<ForwardSubsumptionAndResolution>(resolution);
    _fw->attach(_alg.get());
    return *_fw;
  }
  Clause* kept(const std::string& text)
  {
    Clause* c = cls(text, 0);
    _alg->simplifying.add(c);
    return c;
  }

  struct Outcome {
    bool result = false;
    std::string replacement; // "" when none
    std::vector<Clause*> premises;
  };
  Outcome simplify(Clause* d)
  {
    Outcome o;
    Clause* replacement = nullptr;
    Inferences::ClauseIterator premises;
    o.result = _fw->perform(d, replacement, premises);
    if (replacement) {
      keep(replacement);
      o.replacement = renamed(replacement->literalsOnlyToString().c_str());
      EXPECT_EQ("subsumption resolution", ruleName(replacement));
      std::vector<Unit*> ps = premisesOf(replacement);
      EXPECT_EQ(2u, ps.size());
      if (ps.size() == 2) {
        EXPECT_EQ(d, ps[0]);
      }
    }
    if (o.result) {
      while (premises.hasNext()) {
        o.premises.push_back(premises.next());
      }
    }
    return o;
  }

  std::unique_ptr<ForwardSubsumptionAndResolution> _fw;
};

TEST_F(ForwardSubsumptionAndResolutionTest, EmptyClauseIsLeftAloneWithoutATimestamp)
{
  start(true);
  kept("~p(X)");
  uint64_t before = Clause::auxCurrentTimestamp();
  EXPECT_FALSE(simplify(cls("$false", 0)).result);
  EXPECT_EQ(before, Clause::auxCurrentTimestamp());
}

TEST_F(ForwardSubsumptionAndResolutionTest, SubsumesOrResolvesAsTheKeptClausesAllow)
{
  struct Case {
    std::vector<const char*> kept;
    const char* d;
    bool resolution;
    int premise;             // index into kept of the single premise, -1 for none
    const char* replacement; // null when D is deleted or left alone
  } cases[] = {
      {{"p(X)"}, "p(a) | q(b)", true, 0, nullptr},
      {{"~p(X)"}, "p(a) | q(b)", true, 0, "q(b)"},
      {{"~p(X)"}, "p(a) | q(b)", false, -1, nullptr},
      {{"~p(X)"}, "p(a)", true, 0, "$false"},
      // two literals of C need two distinct literals of D
      {{"p(X) | p(Y)"}, "p(a) | q", true, -1, nullptr},
      // the table built for subsumption serves resolution on p(c)
      {{"~p(X) | q(a,b)"}, "p(c) | q(a,b)", true, 0, "q(a,b)"},
      {{"~p(X) | q(a,b)"}, "p(c) | q(a,b)", false, -1, nullptr},
      // every literal has an instance, but no single substitution fits
      {{"p(X) | q(X)"}, "p(a) | q(b) | r", true, -1, nullptr},
      {{"p(X) | q(X)"}, "p(a) | q(a) | r", true, 0, nullptr},
      // an equality matches in either argument order
      {{"a = b | p"}, "b = a | p | r", false, 0, nullptr},
      // resolution through the matcher, candidate found complemented only
      {{"~p(X) | q(X)"}, "p(a) | q(a) | r", true, 0, "q(a) | r"},
      {{"~p(X) | q(X)"}, "p(a) | q(b) | r", true, -1, nullptr},
      // subsumption is tried in full before any resolution
      {{"~p(X)", "q(Y) | r"}, "p(a) | q(b) | r", true, 1, nullptr},
      {{"~q(a) | ~r", "q(X) | r"}, "q(a) | r | s", true, 1, nullptr},
      // a literal of C without an instance, its header in D or not: resolution
      // only onto a complement that it matches
      {{"q(X) | p(a)"}, "q(b) | ~p(a) | p(c)", true, 0, "q(b) | p(c)"},
      {{"q(X) | p(a)"}, "q(b) | ~p(c) | p(c)", true, -1, nullptr},
      {{"q(X) | r(a)"}, "q(b) | ~r(a)", true, 0, "q(b)"},
      {{"q(X) | r(a)"}, "q(b) | ~r(b)", true, -1, nullptr},
      // two literals of C without an instance: both must go onto the complement
      {{"p(a) | p(b) | q(X)"}, "~p(a) | q(b) | s", true, -1, nullptr},
      {{"p(a) | p(X) | q(X)"}, "~p(a) | q(a) | s", true, 0, "q(a) | s"},
      // a repeated resolved literal loses its first copy only
      {{"~p(X)"}, "p(a) | p(a) | q", true, 0, "p(a) | q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    TearDown();
    SetUp();
    start(c.resolution);
    std::vector<Clause*> ks;
    for (const char* k : c.kept) {
      ks.push_back(kept(k));
    }
    Outcome o = simplify(cls(c.d, 0));
    EXPECT_EQ(c.premise >= 0, o.result);
    if (c.premise >= 0) {
      ASSERT_EQ(1u, o.premises.size());
      EXPECT_EQ(ks[c.premise], o.premises[0]);
    }
    EXPECT_EQ(c.replacement ? c.replacement : "", o.replacement);
    bool deleted = c.premise >= 0 && !c.replacement;
    bool resolved = c.premise >= 0 && c.replacement;
    EXPECT_EQ(deleted ? 1u : 0u, stats().forwardSubsumptions);
    EXPECT_EQ(resolved ? 1u : 0u, stats().fwSubsumptionResolutions);
  }
}

TEST_F(ForwardSubsumptionAndResolutionTest, ClashingColoursAreSkipped)
{
  struct Case {
    const char* other;
    const char* same;
    const char* d;
    const char* replacement;
  } cases[] = {
      {"p(X)", "p(a)", "p(a) | q", nullptr},               // unit subsumption
      {"p(X) | q", "p(a) | q", "p(a) | q | r", nullptr},   // non-unit subsumption
      {"~p(X)", "~p(a)", "p(a) | q", "q"},                 // unit resolution
      {"~p(X) | q", "~p(a) | q", "p(a) | q | r", "q | r"}, // non-unit resolution
  };
  for (Color dColor : {COLOR_LEFT, COLOR_RIGHT}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.d);
      TearDown();
      SetUp();
      start(true);
      Clause* other = kept(c.other);
      other->updateColor(dColor == COLOR_LEFT ? COLOR_RIGHT : COLOR_LEFT);
      Clause* d = cls(c.d, 0);
      d->updateColor(dColor);
      EXPECT_FALSE(simplify(d).result);
      // a clause of D's colour, or none, still gets through
      Clause* same = kept(c.same);
      same->updateColor(dColor);
      Outcome o = simplify(d);
      EXPECT_TRUE(o.result);
      ASSERT_EQ(1u, o.premises.size());
      EXPECT_EQ(same, o.premises[0]);
      EXPECT_EQ(c.replacement ? c.replacement : "", o.replacement);
    }
  }
}

class ForwardSubsumptionAgainstNaiveTest : public TestSupport::FreshSignature {};

// Over random kept sets and new clauses: D is deleted exactly when a kept
// clause subsumes it, and otherwise, with resolution on, replaced exactly
// when a kept clause resolves it, by D minus a literal the named premise
// resolves.
TEST_F(ForwardSubsumptionAgainstNaiveTest, AgreesWithTheNaiveTests)
{
  Shell::Statistics saved = *Lib::env.statistics;
  *Lib::env.statistics = Shell::Statistics();
  for (uint32_t seed = 1; seed <= 4; seed++) {
    TestSupport::RandomTerms rt(seed, 2, 1);
    rt.shape().variablesPerSort = 2;
    rt.shape().equalityPercent = 35;
    for (bool resolution : {false, true}) {
      TestSupport::TestSaturationAlgorithm alg;
      ForwardSubsumptionAndResolution fw(resolution);
      fw.attach(&alg);
      std::vector<Clause*> stored;
      for (unsigned step = 0; step < 200; step++) {
        if (step % 2 == 0) {
          Clause* c = rt.clause(1 + rt.pick(rt.chance(50) ? 2 : 4), 1, rt.chance(15));
          alg.simplifying.add(c);
          stored.push_back(c);
          continue;
        }
        for (unsigned kind = 0; kind < 3; kind++) {
          Clause* d = TestSupport::SubsumptionOracle::randomQuery(rt, stored, kind);
          if (d->length() == 0) {
            continue;
          }
          bool sub = false;
          bool res = false;
          for (Clause* c : stored) {
            sub = sub || TestSupport::SubsumptionOracle::subsumes(c, d);
            for (unsigned pos = 0; pos < d->length() && !res; pos++) {
              res = TestSupport::naiveResolves(c, d, pos);
            }
          }
          std::string ctx = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " clause " +
                            d->toString().c_str() + (resolution ? " with resolution" : "");
          Clause* replacement = nullptr;
          Inferences::ClauseIterator premises;
          bool got = fw.perform(d, replacement, premises);
          ASSERT_EQ(sub || (resolution && res), got) << ctx;
          if (!got) {
            continue;
          }
          ASSERT_TRUE(premises.hasNext()) << ctx;
          Clause* premise = premises.next();
          EXPECT_FALSE(premises.hasNext()) << ctx;
          if (!replacement) {
            EXPECT_TRUE(TestSupport::SubsumptionOracle::subsumes(premise, d)) << ctx;
            continue;
          }
          EXPECT_FALSE(sub) << ctx;
          bool confirmed = false;
          for (unsigned pos = 0; pos < d->length() && !confirmed; pos++) {
            if (replacement->length() + 1 != d->length() || !TestSupport::naiveResolves(premise, d, pos)) {
              continue;
            }
            bool same = true;
            for (unsigned i = 0, k = 0; i < d->length(); i++) {
              if (i != pos) {
                same = same && (*replacement)[k++] == (*d)[i];
              }
            }
            confirmed = same;
          }
          EXPECT_TRUE(confirmed) << ctx << " replaced by " << replacement->toString().c_str();
          replacement->destroy();
        }
      }
      fw.detach();
    }
  }
  // the stream reaches both outcomes, so the agreement is not vacuous
  EXPECT_GT(Lib::env.statistics->forwardSubsumptions, 0u);
  EXPECT_GT(Lib::env.statistics->fwSubsumptionResolutions, 0u);
  *Lib::env.statistics = saved;
}

// The stopwatch put at a chosen time with the clock signal held back, as
// the matcher's own tests do.
class ForwardSubsumptionTimeLimitTest : public TestSupport::HeldClockSignal {
protected:
  void SetUp() override
  {
    HeldClockSignal::SetUp();
    _tables.emplace();
    _savedStats = *Lib::env.statistics;
    _savedCounter = Lib::timer_sigalrm_counter;
    _savedLimit = Lib::env.options->timeLimit();
    Lib::env.timer->reset();
    Lib::timer_sigalrm_counter = 0;
    Lib::env.timer->start();
  }
  void TearDown() override
  {
    Lib::env.options->setTimeLimitInDeciseconds(_savedLimit);
    Lib::timer_sigalrm_counter = _savedCounter;
    Lib::env.timer->reset();
    Lib::env.timer->start();
    Lib::Timer::s_timeLimitEnforcement = true;
    *Lib::env.statistics = _savedStats;
    _tables.reset();
    HeldClockSignal::TearDown();
  }

  std::optional<TestSupport::FreshTables> _tables;
  Shell::Statistics _savedStats;
  int _savedCounter = 0;
  int _savedLimit = 0;
};

// Ten literals p(Xi) against nine p(ci): every literal has instances, but
// the multiset match is a pigeonhole search far past the matcher's polling
// interval. The limit passes out of perform, and the next calls, on the
// work storage left by it, answer as ever.
TEST_F(ForwardSubsumptionTimeLimitTest, NextCallAfterTheLimitStartsAfresh)
{
  unsigned p = Lib::env.signature->addPredicate("p", 1);
  unsigned q = Lib::env.signature->addPredicate("q", 0);
  std::vector<Literal*> base;
  std::vector<Literal*> inst;
  for (unsigned i = 0; i < 10; i++) {
    base.push_back(Literal::create1(p, true, TermList(i, false)));
  }
  for (unsigned i = 0; i < 9; i++) {
    vstring name = "c" + Lib::Int::toString(static_cast<int>(i));
    inst.push_back(Literal::create1(p, true, TermList(Term::createConstant(name))));
  }
  inst.push_back(Literal::create(q, 0, true, false, nullptr));
  Clause* pigeons = TestSupport::RandomTerms::clause(base);
  Clause* d = TestSupport::RandomTerms::clause(inst);

  TestSupport::TestSaturationAlgorithm alg;
  ForwardSubsumptionAndResolution fw(true);
  fw.attach(&alg);
  alg.simplifying.add(pigeons);

  Lib::env.options->setTimeLimitInDeciseconds(10);
  Lib::timer_sigalrm_counter = 5000;
  Clause* replacement = nullptr;
  Inferences::ClauseIterator premises;
  EXPECT_THROW(fw.perform(d, replacement, premises), Lib::TimeLimitExceededException);
  EXPECT_EQ(nullptr, replacement);

  Lib::env.options->setTimeLimitInDeciseconds(0);
  EXPECT_FALSE(fw.perform(d, replacement, premises));
  Clause* qUnit = TestSupport::RandomTerms::clause({inst.back()});
  alg.simplifying.add(qUnit);
  EXPECT_TRUE(fw.perform(d, replacement, premises));
  ASSERT_TRUE(premises.hasNext());
  EXPECT_EQ(qUnit, premises.next());
  EXPECT_EQ(nullptr, replacement);
  fw.detach();
}

} // namespace
