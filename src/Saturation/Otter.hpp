/*
 * Otter: the given-clause loop whose simplifying set is the passive and the
 * active clauses together. Every clause that survives forward
 * simplification at once backward-simplifies both sets, then enters
 * passive.
 *
 * The simplification indices follow the events of the simplifying
 * container, so a container that stores nothing stands for the union: the
 * loop fires its added event when a clause enters passive (or a
 * set-of-support clause enters active) and its removed event when a clause
 * leaves passive or active, or its activation is refused. Selection fires
 * nothing, so the given clause keeps simplifying on its way to active.
 */
#ifndef SATURATION_OTTER_HPP
#define SATURATION_OTTER_HPP

#include "Saturation/ClauseContainer.hpp"
#include "Saturation/SaturationAlgorithm.hpp"

namespace Saturation {

class Otter : public SaturationAlgorithm {
public:
  Otter(Kernel::Problem& prb, const Shell::Options& opt) : SaturationAlgorithm(prb, opt) {}

  ClauseContainer* getSimplifyingClauseContainer() override { return &_simplCont; }

protected:
  void handleUnsuccessfulActivation(Kernel::Clause* cl) override;
  void onSOSClauseAdded(Kernel::Clause* cl) override;
  void onActiveRemoved(Kernel::Clause* cl) override;
  void onPassiveAdded(Kernel::Clause* cl) override;
  void onPassiveRemoved(Kernel::Clause* cl) override;
  void onClauseRetained(Kernel::Clause* cl) override;

private:
  // Only fires its events; holds no clause.
  class FakeContainer : public ClauseContainer {
  public:
    void add(Kernel::Clause* c) override { addedEvent.fire(c); }
    void remove(Kernel::Clause* c) { removedEvent.fire(c); }
  };

  // Destroyed before the base, which unsubscribes every handler of its
  // events: the indices attached to it find their subscriptions cut when
  // the base's engines release them.
  FakeContainer _simplCont;
};

} // namespace Saturation

#endif
