#include <gtest/gtest.h>

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/MainLoop.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Timer.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Saturation/LRS.hpp"
#include "Saturation/Otter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ForkedChild.hpp"
#include "Support/SaturationLoopFixture.hpp"

namespace {

using Kernel::MainLoopResult;
using Saturation::LRS;
using Saturation::Otter;
using Shell::Statistics;
using TestSupport::HeldClock;

class LRSTest : public TestSupport::SaturationLoopFixture {
protected:
  void SetUp() override
  {
    SaturationLoopFixture::SetUp();
    _savedTimeLimit = Lib::env.options->timeLimit();
  }
  void TearDown() override
  {
    Lib::env.options->setTimeLimitInDeciseconds(_savedTimeLimit);
    SaturationLoopFixture::TearDown();
  }

private:
  int _savedTimeLimit;
};

struct EstimateCase {
  const char* name;
  int timeLimit; // deciseconds
  const char* firstCheck;
  const char* simulated;
  unsigned active;
  int sinceStart; // ms after the end of init, which ends at 1000 ms
  long long expected;
};

TEST_F(LRSTest, TheEstimateWaitsForTheFirstCheckAndEnoughActivations)
{
  const EstimateCase cases[] = {
      {"defaults, before 3000 ms", 600, "5", "0", 20, 2999, -1},
      // 20 activations in 3000 ms, 56000 ms left
      {"defaults, at 3000 ms", 600, "5", "0", 20, 3000, 373},
      // simulated_time_limit is read in seconds: 10 s
      {"simulated limit for the time left", 600, "5", "10", 20, 3000, 40},
      {"the real limit for the first check", 600, "5", "10", 20, 2999, -1},
      {"ten activations", 600, "5", "0", 10, 3000, -1},
      {"eleven activations", 600, "5", "0", 11, 3000, 205},
      {"no time limit", 0, "5", "0", 20, 3000, -1},
      {"no time left", 40, "5", "0", 20, 3000, -1},
      {"no first-check delay, no time passed", 600, "0", "0", 20, 0, -1},
      {"no first-check delay", 600, "0", "0", 20, 1, 20 * 58999},
      // the threshold, 3e9 ms, and the time left pass 32 bits
      {"far first check", 30000000, "100", "0", 20, 100000, -1},
      {"far time limit", 30000000, "1", "0", 20, 30000000, 1979},
  };
  HeldClock clock;
  for (const EstimateCase& c : cases) {
    SCOPED_TRACE(c.name);
    Lib::env.options->setTimeLimitInDeciseconds(c.timeLimit);
    setOption("lrs_first_time_check", c.firstCheck, "5");
    setOption("simulated_time_limit", c.simulated, "0");
    TestSupport::LoopProbe<LRS>& alg = loop<LRS>("");
    HeldClock::setElapsed(1000);
    alg.init();
    ASSERT_EQ(1000, alg.startTime());
    HeldClock::setElapsed(1000 + c.sinceStart);
    stats().activeClauses = c.active;
    EXPECT_EQ(c.expected, alg.estimatedReachableCount());
  }
}

struct Ending {
  bool limitsActive;
  bool complete;
  Statistics::TerminationReason reason;
};

class LRSCompletenessTest : public LRSTest {
protected:
  // Three unit clauses, one activated; then 11 activations in 58990 ms with
  // 10 ms left, so that no further activation can be expected; then the
  // run to its end.
  template <class Alg>
  Ending endAfterHopelessEstimate()
  {
    *Lib::env.statistics = Statistics();
    TestSupport::LoopProbe<Alg>& alg = loop<Alg>("cnf(a, axiom, p(a)). cnf(b, axiom, q(a)). cnf(c, axiom, r(a)).");
    HeldClock::setElapsed(1000);
    alg.init();
    alg.doOneAlgorithmStep();
    EXPECT_EQ(2u, alg.getPassiveClauseContainer()->sizeEstimate());
    stats().activeClauses = 11;
    HeldClock::setElapsed(59990);
    // the selection counter is shared with every earlier run: 500 calls
    // reach the revision from wherever it stands
    for (int i = 0; i < 500; i++) {
      alg.onUnprocessedSelected(nullptr);
    }
    Saturation::PassiveClauseContainer* passive = alg.getPassiveClauseContainer();
    Ending res{passive->weightLimited() || passive->ageLimited(), alg.isComplete(), Statistics::UNKNOWN};
    try {
      for (int step = 0; step < 5; step++) {
        alg.doOneAlgorithmStep();
      }
      ADD_FAILURE() << "the run did not end";
    } catch (const Kernel::MainLoop::MainLoopFinishedException& e) {
      res.reason = e.result.terminationReason;
    }
    return res;
  }
};

// Once limits were in force a run that empties its passive set has only
// missed the refutation; Otter in the same state is saturated.
TEST_F(LRSCompletenessTest, LimitsOnceActiveMakeTheRunIncomplete)
{
  HeldClock clock;
  Lib::env.options->setTimeLimitInDeciseconds(600);

  Ending lrs = endAfterHopelessEstimate<LRS>();
  EXPECT_TRUE(lrs.limitsActive);
  EXPECT_FALSE(lrs.complete);
  EXPECT_EQ(Statistics::REFUTATION_NOT_FOUND, lrs.reason);

  Ending otter = endAfterHopelessEstimate<Otter>();
  EXPECT_FALSE(otter.limitsActive);
  EXPECT_TRUE(otter.complete);
  EXPECT_EQ(Statistics::SATISFIABLE, otter.reason);
}

// An immediate simplification that looks at the clock as it works, as
// long-running engines do.
class ClockWatchingISE : public Inferences::ImmediateSimplificationEngine {
public:
  Kernel::Clause* simplify(Kernel::Clause* cl) override
  {
    if (Lib::env.timeLimitReached()) {
      throw Lib::TimeLimitExceededException();
    }
    return cl;
  }
};

// Set-of-support clauses are simplified while init takes them in; the
// limit found there is the run's result. In a child: the limit check
// records its reason and switches the limit's enforcement off for good.
TEST_F(LRSTest, ATimeLimitReachedInInitIsTheResult)
{
  pid_t pid = TestSupport::forkChild([this]() {
    HeldClock clock;
    Lib::Timer::s_timeLimitEnforcement = false;
    setOption("sos", "on", "off");
    Lib::env.options->setTimeLimitInDeciseconds(10);
    Saturation::SaturationAlgorithm& alg = loop<LRS>("cnf(a, axiom, p(a)). cnf(b, axiom, q(a)).");
    alg.setImmediateSimplificationEngine(new ClockWatchingISE());
    HeldClock::setElapsed(5000);
    MainLoopResult res = run();
    bool ok = res.terminationReason == Statistics::TIME_LIMIT && stats().activeClauses == 0 &&
              stats().terminationReason == Statistics::TIME_LIMIT;
    Lib::System::terminateImmediately(ok ? 0 : 1);
  });
  ASSERT_GT(pid, 0);
  EXPECT_EQ(0, TestSupport::waitChild());
}

} // namespace
