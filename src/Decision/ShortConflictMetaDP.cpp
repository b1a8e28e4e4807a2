/*
 * When inner reports several conflicts, all are copied out and measured before any is chosen,
 * since the limit depends on the shortest. The kept copies get numbers of their own, which need
 * not match inner's: popping the work area turns their order round.
 */
#include "Decision/ShortConflictMetaDP.hpp"

#include <utility>

namespace DP {

unsigned ShortConflictMetaDP::getCoreSize(const Lib::Stack<Kernel::Literal*>& core)
{
  unsigned size = 0;
  for (size_t i = core.size(); i-- > 0;) {
    if (!solver->isZeroImplied(sat2fo.toSAT(core[i]).var())) {
      size++;
    }
  }
  return size;
}

DecisionProcedure::Status ShortConflictMetaDP::getStatus(bool retrieveMultipleCores)
{
  Status status = inner->getStatus(retrieveMultipleCores);
  // Done before the status is looked at, so that an answer without conflicts also leaves
  // getUnsatCoreCount() at 0.
  unsatCores.reset();
  if (status != UNSATISFIABLE) {
    return status;
  }
  unsigned n = inner->getUnsatCoreCount();
  if (n == 1) {
    unsatCores.push(Lib::Stack<Kernel::Literal*>());
    inner->getUnsatCore(unsatCores.top(), 0);
    return UNSATISFIABLE;
  }
  // process-wide: the candidates of one call, empty between calls
  static Lib::Stack<std::pair<Lib::Stack<Kernel::Literal*>, unsigned>> cores;
  unsigned min = 4294967295u;
  for (unsigned j = 0; j < n; j++) {
    cores.push({Lib::Stack<Kernel::Literal*>(), 0});
    inner->getUnsatCore(cores.top().first, j);
    cores.top().second = getCoreSize(cores.top().first);
    if (cores.top().second < min) {
      min = cores.top().second;
    }
  }
  while (cores.isNonEmpty()) {
    std::pair<Lib::Stack<Kernel::Literal*>, unsigned> candidate = cores.pop();
    // Sizes 3, 4 and 6 give min 3: the first two are kept, the 6 is dropped.
    if (candidate.second <= min + 1) {
      unsatCores.push(std::move(candidate.first));
    }
  }
  return UNSATISFIABLE;
}

} // namespace DP
