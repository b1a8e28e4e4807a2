/*
 * SaturationAlgorithm: the saturation loop as the index manager, the
 * literal selectors and the inference engines see it: the ordering,
 * options and literal selector of the run, the index manager, the two
 * clause containers the indices listen to, and the passive container whose
 * limits the generating rules ask. The loop variants derive from it and
 * provide the containers.
 *
 * The index manager is built after the containers exist (it attaches its
 * first index at once), by initIndexManager: either a new one owned here,
 * or one the caller keeps, bound to this algorithm.
 */
#ifndef SATURATION_SATURATIONALGORITHM_HPP
#define SATURATION_SATURATIONALGORITHM_HPP

#include <utility>

#include "Indexing/IndexManager.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/Ordering.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Shell/Options.hpp"

namespace Saturation {

class SaturationAlgorithm {
public:
  USE_ALLOCATOR(SaturationAlgorithm)

  SaturationAlgorithm(const SaturationAlgorithm&) = delete;
  SaturationAlgorithm& operator=(const SaturationAlgorithm&) = delete;
  // The subclass's containers are gone by now, so the indices the manager
  // still holds find their subscriptions cut.
  virtual ~SaturationAlgorithm();

  // Process-wide: the running algorithm or null, for the literal selectors built before it.
  static SaturationAlgorithm* s_instance;

  // ---- what the indices are built with
  Kernel::Ordering& getOrdering() const { return *_ordering; }
  const Shell::Options& getOptions() const { return _opt; }
  Indexing::IndexManager* getIndexManager() const { return _imgr.ptr(); }

  // ---- what the inference engines read while attached
  // Only once a selector was given (setLiteralSelector).
  Kernel::LiteralSelector& getLiteralSelector() const { return *_selector; }
  // Null when the loop has no passive container.
  PassiveClauseContainer* getPassiveClauseContainer() const { return _passiveContainer; }

  // ---- the containers the indices attach to
  virtual ClauseContainer* getGeneratingClauseContainer() { return _generatingContainer; }
  virtual ClauseContainer* getSimplifyingClauseContainer() = 0;

protected:
  // generating: the subclass's container, which it keeps alive as long as
  // the algorithm.
  SaturationAlgorithm(const Shell::Options& opt, Lib::SmartPtr<Kernel::Ordering> ordering,
                      ClauseContainer* generating);

  // Gives the algorithm its index manager once the containers exist: a new
  // one owned here when provided is null, else provided, which stays its
  // owner's and is bound to this algorithm.
  void initIndexManager(Indexing::IndexManager* provided);

  // The selector is shared with whoever else holds it; the passive
  // container stays the subclass's.
  void setLiteralSelector(Lib::SmartPtr<Kernel::LiteralSelector> selector) { _selector = std::move(selector); }
  void setPassiveClauseContainer(PassiveClauseContainer* passive) { _passiveContainer = passive; }

private:
  const Shell::Options& _opt;
  Lib::SmartPtr<Kernel::Ordering> _ordering;
  Lib::SmartPtr<Indexing::IndexManager> _imgr; // counted when owned, uncounted when provided
  ClauseContainer* _generatingContainer;       // the subclass's
  Lib::SmartPtr<Kernel::LiteralSelector> _selector;
  PassiveClauseContainer* _passiveContainer; // the subclass's, or null
};

} // namespace Saturation

#endif
