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
class Inference;
} // namespace Kernel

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

// The container of clauses waiting to be selected. The generating rules ask
// its limits before and while building a conclusion, so that one that could
// never be selected is not built. Without limits every clause fulfils them.
class PassiveClauseContainer : public ClauseContainer {
public:
  // Whether a clause with this record (its age) meets the age limit.
  virtual bool fulfilsAgeLimit(unsigned weight, unsigned numPositiveLiterals, const Kernel::Inference& inference) const;
  // Whether a weight limit is in force.
  virtual bool weightLimited() const;
  // Whether a clause of at least this weight and at least this many positive
  // literals, with this record, can still meet the weight limit.
  virtual bool fulfilsWeightLimit(unsigned weight, unsigned numPositiveLiterals,
                                  const Kernel::Inference& inference) const;
};

} // namespace Saturation

#endif
