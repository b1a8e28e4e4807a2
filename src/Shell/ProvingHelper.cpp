#include "Shell/ProvingHelper.hpp"

#include <memory>

#include "Kernel/MainLoop.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Random.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/UIHelper.hpp"

namespace Saturation {

using Lib::env;
using Shell::Statistics;

namespace {

// A limit reached outside the loop's own run (preprocessing, building the
// loop) ends the attempt without a refutation.
void recordLimit(Statistics::TerminationReason reason)
{
  env.statistics->terminationReason = reason;
  env.statistics->refutation = nullptr;
}

} // namespace

void ProvingHelper::runZelmarnSaturation(Kernel::Problem& prb, const Shell::Options& opt)
{
  try {
    runZelmarnSaturationImpl(prb, opt);
  } catch (Lib::TimeLimitExceededException&) {
    recordLimit(Statistics::TIME_LIMIT);
  } catch (Lib::ActivationLimitExceededException&) {
    recordLimit(Statistics::ACTIVATION_LIMIT);
  }
}

void ProvingHelper::runZelmarn(Kernel::Problem& prb, const Shell::Options& opt)
{
  try {
    {
      Lib::TimeCounter tc(Lib::TC_PREPROCESSING);
      Shell::Preprocess(opt).preprocess(prb);
    }
    runZelmarnSaturationImpl(prb, opt);
  } catch (Lib::TimeLimitExceededException&) {
    recordLimit(Statistics::TIME_LIMIT);
  } catch (Lib::ActivationLimitExceededException&) {
    recordLimit(Statistics::ACTIVATION_LIMIT);
  }
}

void ProvingHelper::runZelmarnSaturationImpl(Kernel::Problem& prb, const Shell::Options& opt)
{
  // clauses numbered from here on are the loop's own and may be freed
  Kernel::Unit::onPreprocessingEnd();
  if (opt.showEverything() || opt.showPreprocessing()) {
    env.beginOutput();
    env.out() << "[PP] onPreprocessingEnd(), Proving Helper" << std::endl;
    Shell::UIHelper::outputAllPremises(env.out(), prb.units(), "New: ");
    env.endOutput();
  }
  // the loop starts from the same random state whatever preprocessing drew
  Lib::Random::setSeed(opt.randomSeed());
  env.statistics->phase = Statistics::SATURATION;

  std::unique_ptr<Kernel::MainLoop> loop(Kernel::MainLoop::createFromOptions(prb, opt));
  Kernel::MainLoopResult result = loop->run();
  // recording and printing the result must not be cut short
  Lib::Timer::s_timeLimitEnforcement = false;
  Lib::System::withdrawTimeLimitReport(Statistics::answered(result.terminationReason));
  env.statistics->phase = Statistics::FINALIZATION;
  result.updateStatistics();
}

} // namespace Saturation
