/*
 * ClauseContainer: the base of the saturation loop's clause containers.
 * Whoever must follow the clauses of a container (the indices, the loop
 * itself) subscribes to its events instead of asking the container.
 */
#ifndef SATURATION_CLAUSECONTAINER_HPP
#define SATURATION_CLAUSECONTAINER_HPP

#include "Runtime/Event.hpp"

namespace Kernel {
class Clause;
}

namespace Saturation {

class ClauseContainer {
public:
  ClauseContainer() = default;
  ClauseContainer(const ClauseContainer&) = delete;
  ClauseContainer& operator=(const ClauseContainer&) = delete;
  // Every handler of the three events is unsubscribed, so a subscriber that
  // outlives the container finds its subscriptions already cut.
  virtual ~ClauseContainer();

  virtual void add(Kernel::Clause* c) = 0;

  Lib::SingleParamEvent<Kernel::Clause*> addedEvent;    // a clause entered
  Lib::SingleParamEvent<Kernel::Clause*> removedEvent;  // a clause left
  Lib::SingleParamEvent<Kernel::Clause*> selectedEvent; // a clause was taken out to be processed
};

} // namespace Saturation

#endif
