/*
 * PredicateSplitPassiveClauseContainer: the passive clauses divided by one
 * numeric feature into sub-queues, one per cutoff, taken from by weighted
 * round robin. Its four subclasses only supply the feature: the theory share
 * of the derivation (ThSQ), the size of the split set (AvSQ), the SInE level
 * (SLSQ) and the number of positive literals (PLSQ).
 *
 * Layered, a clause sits in the queue its feature picks and in every queue
 * after it, so the last queue holds every clause; otherwise it sits in that
 * one queue. makeLevel4 builds the whole tree from the options: PLSQ above
 * SLSQ above AvSQ above ThSQ above the age/weight leaves, each level present
 * only when its option is on.
 *
 * The leaves keep their own limits; a leaf that drops a clause by them
 * tells nobody (it is not outermost), so such a clause stays passive for
 * the loop, and a later removal of it from this container must find every
 * queue as it left it.
 */
#ifndef SATURATION_PREDICATESPLITPASSIVECLAUSECONTAINER_HPP
#define SATURATION_PREDICATESPLITPASSIVECLAUSECONTAINER_HPP

#include <cstdint>
#include <memory>
#include <vector>

#include "Runtime/Allocator.hpp"
#include "Runtime/STLAllocator.hpp"
#include "Runtime/VString.hpp"
#include "Saturation/ClauseContainer.hpp"

namespace Saturation {

class PredicateSplitPassiveClauseContainer : public PassiveClauseContainer {
public:
  using Queues = std::vector<std::unique_ptr<PassiveClauseContainer>,
                             Lib::STLAllocator<std::unique_ptr<PassiveClauseContainer>>>;
  using Cutoffs = std::vector<float, Lib::STLAllocator<float>>;
  using Ratios = std::vector<int, Lib::STLAllocator<int>>;

  // Takes the queues over. A ratio list that does not match the queues, a
  // ratio that is not positive or ratios whose least common multiple does
  // not fit in 32 bits are user errors naming the queue.
  PredicateSplitPassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name, Queues queues,
                                       Cutoffs cutoffs, const Ratios& ratios, bool layered);
  // The outermost container releases every clause still held, each once.
  ~PredicateSplitPassiveClauseContainer() override;

  // ---- the feature
  virtual float evaluateFeature(Kernel::Clause* cl) const = 0;
  // Of a clause about to be built, with this many positive literals.
  virtual float evaluateFeatureEstimate(unsigned numPositiveLiterals, const Kernel::Inference& inf) const = 0;
  // The first queue whose cutoff is at least f (the last for a value beyond
  // every cutoff).
  unsigned bestQueue(float f) const;

  // ---- the queues
  void add(Kernel::Clause* cl) override;
  void remove(Kernel::Clause* cl) override;
  Kernel::Clause* popSelected() override;
  bool isEmpty() const override;
  unsigned sizeEstimate() const override;

  // ---- the dry run and the setting of limits
  void simulationInit() override;
  bool simulationHasNext() override;
  void simulationPopSelected() override;
  bool setLimitsToMax() override;
  bool setLimitsFromSimulation() override;
  void onLimitsUpdated() override;

  // ---- the limits
  bool ageLimited() const override;
  bool weightLimited() const override;
  bool fulfilsAgeLimit(Kernel::Clause* cl) const override;
  bool fulfilsAgeLimit(unsigned w, unsigned numPositiveLiterals, const Kernel::Inference& inf) const override;
  bool fulfilsWeightLimit(Kernel::Clause* cl) const override;
  bool fulfilsWeightLimit(unsigned w, unsigned numPositiveLiterals, const Kernel::Inference& inf) const override;
  bool childrenPotentiallyFulfilLimits(Kernel::Clause* cl, unsigned upperBoundNumSelLits) const override;

  // ---- reading the state
  unsigned queueCount() const { return static_cast<unsigned>(_queues.size()); }
  PassiveClauseContainer& queue(unsigned i) const { return *_queues[i]; }
  uint32_t queueRatio(unsigned i) const { return _ratios[i]; }
  bool layered() const { return _layered; }
  // Appends every clause some leaf below holds, once per leaf holding it.
  void collectHeld(std::vector<Kernel::Clause*, Lib::STLAllocator<Kernel::Clause*>>& out) const;

private:
  // The queue that round robin charges next, with its balance charged, on
  // these balances.
  unsigned chargeNext(std::vector<uint32_t, Lib::STLAllocator<uint32_t>>& balances) const;

  // ---- queues and selection
  Queues _queues;
  Cutoffs _cutoffs; // strictly increasing, the last the largest float
  std::vector<uint32_t, Lib::STLAllocator<uint32_t>> _ratios;   // L / r per queue, L the ratios' multiple
  std::vector<uint32_t, Lib::STLAllocator<uint32_t>> _balances; // the smallest is 0 after each selection
  bool _layered;

  // ---- the dry run
  std::vector<uint32_t, Lib::STLAllocator<uint32_t>> _simulationBalances;
};

// d * (theory-ancestor sum) - (all-ancestor sum), d the expected ratio
// denominator.
class TheoryMultiSplitPassiveClauseContainer : public PredicateSplitPassiveClauseContainer {
public:
  USE_ALLOCATOR(TheoryMultiSplitPassiveClauseContainer)
  TheoryMultiSplitPassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name, Queues queues);
  float evaluateFeature(Kernel::Clause* cl) const override;
  float evaluateFeatureEstimate(unsigned numPositiveLiterals, const Kernel::Inference& inf) const override;
};

// The number of elements of the split set.
class AvatarMultiSplitPassiveClauseContainer : public PredicateSplitPassiveClauseContainer {
public:
  USE_ALLOCATOR(AvatarMultiSplitPassiveClauseContainer)
  AvatarMultiSplitPassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name, Queues queues);
  float evaluateFeature(Kernel::Clause* cl) const override;
  float evaluateFeatureEstimate(unsigned numPositiveLiterals, const Kernel::Inference& inf) const override;
};

// The SInE level of the inference record, 255 when SInE gave none.
class SineLevelMultiSplitPassiveClauseContainer : public PredicateSplitPassiveClauseContainer {
public:
  USE_ALLOCATOR(SineLevelMultiSplitPassiveClauseContainer)
  SineLevelMultiSplitPassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name,
                                            Queues queues);
  float evaluateFeature(Kernel::Clause* cl) const override;
  float evaluateFeatureEstimate(unsigned numPositiveLiterals, const Kernel::Inference& inf) const override;
};

// The number of positive literals.
class PositiveLiteralMultiSplitPassiveClauseContainer : public PredicateSplitPassiveClauseContainer {
public:
  USE_ALLOCATOR(PositiveLiteralMultiSplitPassiveClauseContainer)
  PositiveLiteralMultiSplitPassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name,
                                                  Queues queues);
  float evaluateFeature(Kernel::Clause* cl) const override;
  float evaluateFeatureEstimate(unsigned numPositiveLiterals, const Kernel::Inference& inf) const override;
};

// The tree below and including each level, by the options; level 0 is one
// age/weight container named name + "AWQ".
std::unique_ptr<PassiveClauseContainer> makeLevel0(bool isOutermost, const Shell::Options& opt, const vstring& name);
std::unique_ptr<PassiveClauseContainer> makeLevel1(bool isOutermost, const Shell::Options& opt, const vstring& name);
std::unique_ptr<PassiveClauseContainer> makeLevel2(bool isOutermost, const Shell::Options& opt, const vstring& name);
std::unique_ptr<PassiveClauseContainer> makeLevel3(bool isOutermost, const Shell::Options& opt, const vstring& name);
std::unique_ptr<PassiveClauseContainer> makeLevel4(bool isOutermost, const Shell::Options& opt, const vstring& name);

} // namespace Saturation

#endif
