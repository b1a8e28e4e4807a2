/*
 * InferenceEngine: the base of every inference rule, its four kinds
 * (generating, immediate, forward and backward simplifying) and the two
 * composites through which the saturation algorithm treats a list of
 * generating engines, or of immediate simplifiers, as one engine.
 *
 * An engine is built detached, attached once to one saturation algorithm
 * (where it requests its indices), used, detached (where it releases
 * exactly those indices) and deleted. Engines reach the algorithm only
 * through the EngineHost pointer attach stores.
 */
#ifndef INFERENCES_INFERENCEENGINE_HPP
#define INFERENCES_INFERENCEENGINE_HPP

#include "Inferences/EngineHost.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Clause;
}

namespace Inferences {

using ClauseIterator = Lib::VirtualIterator<Kernel::Clause*>;

class InferenceEngine {
public:
  USE_ALLOCATOR(InferenceEngine)

  InferenceEngine() : _salg(nullptr), _options(nullptr) {}
  InferenceEngine(const InferenceEngine&) = delete;
  InferenceEngine& operator=(const InferenceEngine&) = delete;
  virtual ~InferenceEngine() {}

  // An override stores the algorithm as this does, then requests its
  // indices and reads the option values it keeps for the run.
  virtual void attach(EngineHost* salg)
  {
    _salg = salg;
    _options = salg ? &salg->getOptions() : nullptr;
  }
  // An override first releases what its attach requested, then does this.
  virtual void detach()
  {
    _salg = nullptr;
    _options = nullptr;
  }
  // The attached algorithm's options; only while attached. Kept from
  // attach, as rules read them in every inference.
  const Shell::Options& getOptions() const { return *_options; }

  EngineHost* getSaturationAlgorithm() const { return _salg; }

protected:
  EngineHost* _salg; // null while detached

private:
  const Shell::Options* _options; // the attached algorithm's
};

class GeneratingInferenceEngine : public InferenceEngine {
public:
  // The conclusions from premise and the active clauses; never null, and
  // possibly lazy: work happens as the caller pulls.
  virtual ClauseIterator generateClauses(Kernel::Clause* premise) = 0;
};

class ImmediateSimplificationEngine : public InferenceEngine {
public:
  // cl itself when it stays, null when it is redundant, or its replacement.
  virtual Kernel::Clause* simplify(Kernel::Clause* cl) = 0;
};

class ForwardSimplificationEngine : public InferenceEngine {
public:
  // True when cl is redundant given kept clauses; replacement (null for a
  // plain deletion) and premises are then set. The caller resets both
  // before each call and ignores them on false.
  virtual bool perform(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises) = 0;
};

// A kept clause that a backward simplification makes redundant, with the
// clause that takes its place (null for a plain deletion).
struct BwSimplificationRecord {
  explicit BwSimplificationRecord(Kernel::Clause* toRemove) : toRemove(toRemove), replacement(nullptr) {}
  BwSimplificationRecord(Kernel::Clause* toRemove, Kernel::Clause* replacement)
      : toRemove(toRemove), replacement(replacement)
  {
  }

  Kernel::Clause* toRemove;
  Kernel::Clause* replacement;
};
using BwSimplificationRecordIterator = Lib::VirtualIterator<BwSimplificationRecord>;

class BackwardSimplificationEngine : public InferenceEngine {
public:
  // Always assigns simplifications (the empty iterator when there is
  // nothing to report).
  virtual void perform(Kernel::Clause* premise, BwSimplificationRecordIterator& simplifications) = 0;
};

// Maps a member engine to its conclusions from one premise; the composite
// flattens these, so a member is asked only when the one before it is done.
class GeneratingFunctor {
public:
  explicit GeneratingFunctor(Kernel::Clause* premise) : _premise(premise) {}
  ClauseIterator operator()(GeneratingInferenceEngine* engine) const { return engine->generateClauses(_premise); }

private:
  Kernel::Clause* _premise;
};

// Members run in list order; the one added last runs first. The composite
// owns its members.
class CompositeGIE : public GeneratingInferenceEngine {
public:
  CompositeGIE() : _inners(nullptr) {}
  ~CompositeGIE() override;

  void addFront(GeneratingInferenceEngine* engine);

  void attach(EngineHost* salg) override;
  void detach() override;
  ClauseIterator generateClauses(Kernel::Clause* premise) override;

private:
  using EngineList = Lib::List<GeneratingInferenceEngine*>;
  EngineList* _inners; // front runs first
};

// The first member that changes the clause ends the chain; its result is
// not shown to the later members. Needs no saturation algorithm for
// members that use none, so modes without a loop can run it standalone.
class CompositeISE : public ImmediateSimplificationEngine {
public:
  CompositeISE() : _inners(nullptr) {}
  ~CompositeISE() override;

  void addFront(ImmediateSimplificationEngine* engine);

  void attach(EngineHost* salg) override;
  void detach() override;
  Kernel::Clause* simplify(Kernel::Clause* cl) override;

private:
  using EngineList = Lib::List<ImmediateSimplificationEngine*>;
  EngineList* _inners; // front runs first
};

} // namespace Inferences

#endif
