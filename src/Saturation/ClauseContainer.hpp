/*
 * ClauseContainer: the saturation loop's clause containers.
 * Whoever must follow the clauses of a container (the indices, the loop
 * itself) subscribes to its events instead of asking the container.
 *
 * Three kinds: the unprocessed container (a stack of new clauses), the
 * active container (only a count; the active clauses live in the indices
 * that listen to it) and the passive container, whose queues decide the
 * next given clause and carry the age and weight limits of the
 * limited-resource run. The containers that are attached to a saturation
 * algorithm hear when its passive container tightens the limits.
 *
 * The operations that reach the attached algorithm (attach and the active
 * container's limit update) are in ClauseContainerAttachment.cpp, since the
 * algorithm and its index manager sit in layers above this one.
 */
#ifndef SATURATION_CLAUSECONTAINER_HPP
#define SATURATION_CLAUSECONTAINER_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/Deque.hpp"
#include "Runtime/Event.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Clause;
class Inference;
} // namespace Kernel

namespace Shell {
class Options;
}

namespace Saturation {

class SaturationAlgorithm;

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

// A container whose clauses can be removed one by one, bound to the
// saturation algorithm that owns it so that it hears the passive
// container's limit changes.
class RandomAccessClauseContainer : public ClauseContainer {
public:
  // Cancels the limit subscription, if any.
  ~RandomAccessClauseContainer() override;

  // ---- binding to the algorithm
  // Subscribes onLimitsUpdated to the changed event of the algorithm's
  // passive container (when it has one), replacing an earlier subscription.
  virtual void attach(SaturationAlgorithm* salg);
  virtual void detach();

  // ---- the clauses
  virtual unsigned sizeEstimate() const = 0;
  virtual void remove(Kernel::Clause* c) = 0;

  // ---- limits
  // Called when the passive container's limits became stricter.
  virtual void onLimitsUpdated() {}

protected:
  // Null before attach and after detach.
  SaturationAlgorithm* getSaturationAlgorithm() const { return _salg; }

private:
  SaturationAlgorithm* _salg = nullptr;
  Lib::SubscriptionData _limitChangeSData; // onLimitsUpdated on the passive container's changed event
};

// The container of clauses waiting to be selected. The generating rules ask
// its limits before and while building a conclusion, so that one that could
// never be selected is not built. Without limits every clause fulfils them;
// the limit queries answer so unless a subclass keeps limits.
class PassiveClauseContainer : public RandomAccessClauseContainer {
public:
  // isOutermost: this is the loop's own passive container, not a queue
  // inside another; only the outermost one fires the clause events.
  // name: shown in error messages only.
  PassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name = vstring());
  // Unsubscribes every handler of the changed event.
  ~PassiveClauseContainer() override;

  // ---- selection
  virtual bool isEmpty() const = 0;
  // The next given clause; the container must not be empty.
  virtual Kernel::Clause* popSelected() = 0;

  // ---- recomputing the limits
  // Limits under which about estReachableCnt further selections stay
  // possible, by a dry run of those selections; fires changedEvent when
  // they became stricter. Throws InvalidOperationException when the
  // clauses' auxiliary timestamp would wrap.
  void updateLimits(long long estReachableCnt);

  // The dry run, in the order updateLimits calls them.
  virtual void simulationInit() {}
  virtual bool simulationHasNext() { return false; }
  virtual void simulationPopSelected() {}
  // simulationHasNext and, while it finds one, simulationPopSelected, at
  // most count times; then simulationHasNext once more, which moves the
  // positions past the clauses just marked. A container may override it to
  // run the same steps without the virtual calls.
  virtual void simulationRun(long long count);
  // Both report whether a limit became stricter.
  virtual bool setLimitsToMax() { return false; }
  virtual bool setLimitsFromSimulation() { return false; }

  // ---- the limits
  virtual bool ageLimited() const { return false; }
  // Whether a weight limit is in force.
  virtual bool weightLimited() const;
  virtual bool fulfilsAgeLimit(Kernel::Clause*) const { return true; }
  // Whether a clause with this record (its age) meets the age limit.
  virtual bool fulfilsAgeLimit(unsigned weight, unsigned numPositiveLiterals, const Kernel::Inference& inference) const;
  virtual bool fulfilsWeightLimit(Kernel::Clause*) const { return true; }
  // Whether a clause of at least this weight and at least this many positive
  // literals, with this record, can still meet the weight limit.
  virtual bool fulfilsWeightLimit(unsigned weight, unsigned numPositiveLiterals,
                                  const Kernel::Inference& inference) const;
  // Whether some child of c could still meet the limits, when at most
  // upperBoundNumSelLits of c's literals can be selected.
  virtual bool childrenPotentiallyFulfilLimits(Kernel::Clause*, unsigned upperBoundNumSelLits) const;

  Lib::PlainEvent changedEvent; // the limits became stricter

protected:
  bool _isOutermost;
  const Shell::Options& _opt;
  vstring _name;
};

// New clauses waiting for forward simplification, taken last in, first out.
class UnprocessedClauseContainer : public ClauseContainer {
public:
  USE_ALLOCATOR(UnprocessedClauseContainer)

  UnprocessedClauseContainer();
  // Remaining clauses are released (store NONE).
  ~UnprocessedClauseContainer() override;

  void add(Kernel::Clause* c) override;
  // The most recently added clause; the container must not be empty.
  Kernel::Clause* pop();
  bool isEmpty() const { return _data.isEmpty(); }

private:
  Lib::Deque<Kernel::Clause*> _data; // used at its back only
};

// The active clauses, known only by their number: the clauses themselves
// live in the indices that listen to the events. Each clause is added once
// on activation and removed once; nothing here checks it.
class ActiveClauseContainer : public RandomAccessClauseContainer {
public:
  USE_ALLOCATOR(ActiveClauseContainer)

  ActiveClauseContainer() = default;

  void add(Kernel::Clause* c) override;
  void remove(Kernel::Clause* c) override;
  unsigned sizeEstimate() const override { return _size; }

  // Removes the active clauses none of whose children can meet both limits
  // of the passive container any more, each once.
  void onLimitsUpdated() override;

private:
  unsigned _size = 0; // added and not removed
};

} // namespace Saturation

#endif
