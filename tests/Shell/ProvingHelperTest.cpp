// The proving helper leaves every outcome in the statistics record, starts
// the loop from the seed of the options, and deletes the loop however the
// run ends.
#include "Shell/ProvingHelper.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/Timer.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ProblemText.hpp"

using Saturation::ProvingHelper;
using Shell::Statistics;

namespace {

class ProvingHelperTest : public TestSupport::ProblemText {
protected:
  void SetUp() override
  {
    ProblemText::SetUp();
    _savedStats = *Lib::env.statistics;
    *Lib::env.statistics = Statistics();
    _savedEnforcement = Lib::Timer::s_timeLimitEnforcement;
    _savedSeed = Lib::Random::seed();
  }
  void TearDown() override
  {
    // a run sets the process's seed from its options, and a later Options
    // takes the process's seed as its default
    Lib::Random::setSeed(_savedSeed);
    Lib::Timer::s_timeLimitEnforcement = _savedEnforcement;
    *Lib::env.statistics = _savedStats;
    ProblemText::TearDown();
  }

  static Statistics& stats() { return *Lib::env.statistics; }

private:
  Statistics _savedStats;
  bool _savedEnforcement;
  int _savedSeed;
};

TEST_F(ProvingHelperTest, TheOutcomeIsLeftInTheStatistics)
{
  struct Case {
    const char* problem;
    bool preprocess; // runZelmarn on the raw problem
    Statistics::TerminationReason reason;
  } cases[] = {
      {"cnf(a, axiom, p(a) | q). cnf(b, axiom, ~p(X)). cnf(c, axiom, ~q).", false, Statistics::REFUTATION},
      {"cnf(a, axiom, p(a)). cnf(b, axiom, ~p(X) | q(X)). cnf(c, axiom, ~q(b)).", false, Statistics::SATISFIABLE},
      {"fof(a, axiom, ![X]: (h(X) => m(X))). fof(b, axiom, h(s)). fof(c, conjecture, m(s)).", true,
       Statistics::REFUTATION},
  };
  for (const Case& c : cases) {
    Shell::Options opt;
    opt.set(vstring("random_seed"), vstring("77"));
    Kernel::Problem prb(units(c.problem));
    Lib::Timer::s_timeLimitEnforcement = true;
    if (c.preprocess) {
      ProvingHelper::runZelmarn(prb, opt);
    } else {
      ProvingHelper::runZelmarnSaturation(prb, opt);
    }
    EXPECT_EQ(c.reason, stats().terminationReason) << c.problem;
    EXPECT_EQ(c.reason == Statistics::REFUTATION, stats().refutation != nullptr) << c.problem;
    EXPECT_EQ(c.reason == Statistics::SATISFIABLE, stats().saturatedSet != nullptr) << c.problem;
    EXPECT_EQ(Statistics::FINALIZATION, stats().phase) << c.problem;
    EXPECT_FALSE(Lib::Timer::s_timeLimitEnforcement) << "recording the result is not cut short";
    EXPECT_EQ(nullptr, Saturation::SaturationAlgorithm::s_instance) << "the loop is gone";
  }
}

// Whatever preprocessing drew, the loop starts from the options' seed: on a
// problem whose loop draws nothing, the next draw is the seed's first.
TEST_F(ProvingHelperTest, TheLoopStartsFromTheSeedOfTheOptions)
{
  Lib::Random::setSeed(77);
  int first = Lib::Random::getInteger(1 << 30);
  for (int history : {1, 2, 3}) {
    Shell::Options opt;
    opt.set(vstring("random_seed"), vstring("77"));
    Kernel::Problem prb(units(""));
    Lib::Random::setSeed(history);
    for (int i = 0; i < history; i++) {
      Lib::Random::getBit();
    }
    ProvingHelper::runZelmarnSaturation(prb, opt);
    EXPECT_EQ(Statistics::SATISFIABLE, stats().terminationReason);
    EXPECT_EQ(first, Lib::Random::getInteger(1 << 30)) << history;
  }
}

// An error while the loop is built passes through unchanged, with nothing
// recorded and no loop left behind.
TEST_F(ProvingHelperTest, ErrorsPassThrough)
{
  Shell::Options opt;
  opt.set(vstring("manual_cs"), vstring("on"));
  Kernel::Problem prb(units("cnf(a, axiom, p(a))."));
  stats().terminationReason = Statistics::UNKNOWN;
  EXPECT_THROW(ProvingHelper::runZelmarnSaturation(prb, opt), Lib::UserErrorException);
  EXPECT_EQ(Statistics::UNKNOWN, stats().terminationReason);
  EXPECT_EQ(nullptr, Saturation::SaturationAlgorithm::s_instance);
}

} // namespace
