// A drawn strategy is one the prover accepts: over many draw seeds, the
// draws, the preprocessing and the proof attempt on a small problem never
// end in a user error.
#include <gtest/gtest.h>
#include <unistd.h>

#include <iostream>
#include <string>

#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/ProvingHelper.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/CaseClock.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/ProblemText.hpp"

namespace {

// Each attempt runs in a child of its own, as each run of the prover is a
// process of its own: the loop leaves process-wide state (the global
// ordering, the signature's new symbols, the statistics) behind it.
class RandomStrategyProving : public TestSupport::ProblemText {
protected:
  // The child's result for the strategy drawn from seed: exit status 0 when
  // the problem was proved, 2 with the message on standard error after a
  // user error.
  TestSupport::ChildResult attempt(int seed)
  {
    return TestSupport::runInChild([seed] {
      // the limit counts from this run's start, not from the case's
      TestSupport::restartRunClock();
      Shell::Options opts;
      opts.set("random_strategy", "on");
      // a strategy that does not prove the problem at once is stopped, not
      // waited for
      opts.set("time_limit", "20");
      Lib::env.options = &opts;
      Lib::Timer::s_timeLimitEnforcement = true;
      try {
        opts.randomizeStrategy(nullptr, seed);
        Kernel::Problem prb(units("fof(a, axiom, ![X]: (h(X) => m(X))). fof(b, axiom, h(s)). "
                                  "fof(c, conjecture, m(s))."));
        Shell::Preprocess(opts).preprocess(prb);
        opts.randomizeStrategy(prb.getProperty(), seed);
        Saturation::ProvingHelper::runZelmarnSaturation(prb, opts);
      } catch (Lib::UserErrorException& e) {
        std::cerr << e.msg() << std::endl;
        std::cout.flush();
        _exit(2);
      }
      std::cout.flush();
      _exit(Lib::env.statistics->terminationReason == Shell::Statistics::REFUTATION ? 0 : 3);
    });
  }
};

TEST_F(RandomStrategyProving, NoDrawnStrategyEndsInAUserError)
{
#ifdef NDEBUG
  const int seeds = 1000;
#else
  // the sanitizer build runs every attempt several times slower
  const int seeds = 200;
#endif
  for (int seed = 0; seed < seeds; seed++) {
    TestSupport::ChildResult r = attempt(seed);
    EXPECT_TRUE(r.exited && r.status != 2) << "draw seed " << seed << ": " << r.err << r.out;
    if (!r.exited || r.status == 2) {
      return;
    }
    EXPECT_NE(std::string::npos, r.out.find("Random strategy: "))
        << "draw seed " << seed << ", exit status " << r.status << ": " << r.err << r.out;
  }
}

} // namespace
