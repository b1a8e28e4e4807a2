/*
 * Runs a proof loop so that a returned result and the throwables that end a run both become one
 * result value, which can then be copied into the process-wide statistics record.
 */
#include "Kernel/MainLoop.hpp"

#include "Kernel/Clause.hpp"
#include "Runtime/Environment.hpp"

namespace Kernel {

void MainLoopResult::updateStatistics() const
{
  Shell::Statistics& stats = *Lib::env.statistics;
  stats.terminationReason = terminationReason;
  stats.refutation = refutation;
  stats.saturatedSet = saturatedSet;
  // Without a refutation the recorded depth keeps its earlier value.
  if (refutation) {
    stats.maxInductionDepth = refutation->inference().inductionDepth();
  }
}

MainLoopResult MainLoop::run()
{
  try {
    // Inside the try, so a run that ends during preparation also gives a result.
    init();
    return runImpl();
  } catch (const RefutationFoundException& rs) {
    return MainLoopResult(Shell::Statistics::REFUTATION, rs.refutation);
  } catch (const Lib::TimeLimitExceededException&) {
    return MainLoopResult(Shell::Statistics::TIME_LIMIT);
  } catch (const Lib::ActivationLimitExceededException&) {
    return MainLoopResult(Shell::Statistics::ACTIVATION_LIMIT);
  } catch (const MainLoopFinishedException& e) {
    return e.result;
  }
}

bool MainLoop::isRefutation(Clause* cl)
{
  return cl->isEmpty() && cl->noSplits();
}

} // namespace Kernel
