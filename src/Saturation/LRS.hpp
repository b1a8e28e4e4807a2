/*
 * LRS: the limited-resource strategy, Otter with passive limits. From time
 * to time it estimates how many more clauses can be activated before the
 * time runs out, from the activation rate so far, and has the passive
 * container turn that estimate into age and weight limits; clauses outside
 * them are dropped. Once limits were in force the run is incomplete: an
 * empty passive set then means "not found", never "satisfiable".
 */
#ifndef SATURATION_LRS_HPP
#define SATURATION_LRS_HPP

#include "Saturation/Otter.hpp"

namespace Saturation {

class LRS : public Otter {
public:
  LRS(Kernel::Problem& prb, const Shell::Options& opt) : Otter(prb, opt), _limitsEverActive(false) {}

  // Activations still reachable in the time left, or -1 for no estimate:
  // too early (before the first-check share of the time limit), no time
  // left, no time limit, or ten activations or fewer so far.
  long long estimatedReachableCount() const;

protected:
  bool isComplete() override;
  void onUnprocessedSelected(Kernel::Clause* cl) override;

private:
  bool shouldUpdateLimits();

  bool _limitsEverActive; // false to true at most once
};

} // namespace Saturation

#endif
