#include "Saturation/LRS.hpp"

#include "Runtime/Environment.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Saturation {

bool LRS::isComplete()
{
  return !_limitsEverActive && SaturationAlgorithm::isComplete();
}

// Process-wide, shared by every LRS of the process: the limits are revised
// every 500 selections, or every 51 while they are in force.
bool LRS::shouldUpdateLimits()
{
  static unsigned cnt = 0;
  cnt++;
  PassiveClauseContainer* passive = getPassiveClauseContainer();
  if (cnt >= 500 || (cnt > 50 && (passive->weightLimited() || passive->ageLimited()))) {
    cnt = 0;
    return true;
  }
  return false;
}

void LRS::onUnprocessedSelected(Kernel::Clause*)
{
  if (!shouldUpdateLimits()) {
    return;
  }
  Lib::TimeCounter tc(Lib::TC_LRS_LIMIT_MAINTENANCE);
  long long estimate = estimatedReachableCount();
  if (estimate < 0) {
    return;
  }
  PassiveClauseContainer* passive = getPassiveClauseContainer();
  passive->updateLimits(estimate);
  if (!_limitsEverActive) {
    _limitsEverActive = passive->weightLimited() || passive->ageLimited();
  }
}

long long LRS::estimatedReachableCount() const
{
  const Shell::Options& opt = getOptions();
  long long activations = Lib::env.statistics->activeClauses;
  int now = Lib::env.timer->elapsedMilliseconds();
  int sinceStart = now - startTime();

  // In 64 bits: deciseconds times a percentage overflows 32 bits long
  // before a time limit is unreasonable.
  long long firstCheck = static_cast<long long>(opt.timeLimit()) * opt.lrsFirstTimeCheck();
  if (sinceStart < firstCheck) {
    return -1;
  }
  // With no first-check delay the loop may not have run for a millisecond
  // yet; there is no rate to extrapolate then.
  if (sinceStart <= 0) {
    return -1;
  }

  long long limit = opt.simulatedTimeLimit() != 0 ? opt.simulatedTimeLimit() : opt.timeLimit();
  long long remaining = limit * 100 - now;
  if (remaining <= 0 || activations <= 10) {
    return -1;
  }
  return activations * remaining / sinceStart;
}

} // namespace Saturation
