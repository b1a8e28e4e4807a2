/*
 * SaturationAlgorithm: the given-clause proof loop. New clauses wait on a
 * stack, are simplified immediately and enter the unprocessed container;
 * clauses taken from there are forward-simplified against the simplifying
 * set and enter the passive container; the passive container chooses the
 * given clause, which is activated: its literals are selected, it enters
 * the active container and the generating engine derives new clauses from
 * it. Discount, Otter and LRS derive from it and choose the simplifying set
 * and when backward simplification runs.
 *
 * The algorithm is also what the indices, the literal selectors and the
 * engines see of the loop: ordering, options, selector, index manager, the
 * containers and the passive limits; the engines and the index manager see
 * it as their own layer's interface (Inferences::EngineHost, which extends
 * Indexing::IndexHost). The index manager is built after the
 * containers exist (it attaches its first index at once), by
 * initIndexManager: either a new one owned here, or one the caller keeps,
 * bound to this algorithm.
 *
 * Clause ownership: a clause that once passed forward simplification keeps
 * one reference that is never released, so it and its derivation stay
 * allocated for the rest of the run.
 */
#ifndef SATURATION_SATURATIONALGORITHM_HPP
#define SATURATION_SATURATIONALGORITHM_HPP

#include <utility>

#include "Indexing/IndexManager.hpp"
#include "Inferences/EngineHost.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/Ordering.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Saturation/ExtensionalityClauseContainer.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {
class Clause;
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {
class AnswerLiteralManager;
}

namespace InstGen {
class IGAlgorithm;
}

namespace Inferences {
class Instantiation;
}

namespace Saturation {

class ConsequenceFinder;
class LabelFinder;
class Splitter;
class SymElOutput;

class SaturationAlgorithm : public Kernel::MainLoop, public Inferences::EngineHost {
public:
  USE_ALLOCATOR(SaturationAlgorithm)
  // The instance-generation loop steps an inner algorithm itself.
  friend class InstGen::IGAlgorithm;

  // Builds ordering, literal selector and the three containers; the engines
  // and the index manager come afterwards (createFromOptions).
  SaturationAlgorithm(Kernel::Problem& prb, const Shell::Options& opt);
  SaturationAlgorithm(const SaturationAlgorithm&) = delete;
  SaturationAlgorithm& operator=(const SaturationAlgorithm&) = delete;
  // Detaches and deletes the engines, then the containers; the index
  // manager goes last, so the indices it still holds find their
  // subscriptions cut.
  ~SaturationAlgorithm() override;

  // Process-wide: the algorithm most recently built (null once it is
  // destroyed), for the statistics printer and the literal selectors built
  // before it.
  static SaturationAlgorithm* s_instance;

  // ---- assembly
  // The variant the options choose, with every engine attached; indexMgr,
  // when given, stays the caller's and is bound to the new algorithm.
  static SaturationAlgorithm* createFromOptions(Kernel::Problem& prb, const Shell::Options& opt,
                                                Indexing::IndexManager* indexMgr = nullptr);
  // The immediate simplifications the options ask for, as one composite.
  static Inferences::ImmediateSimplificationEngine* createISE(Kernel::Problem& prb, const Shell::Options& opt,
                                                              Kernel::Ordering& ordering);
  // Each replaces (and deletes) the engine set before and attaches the new one.
  void setGeneratingInferenceEngine(Inferences::GeneratingInferenceEngine* generator);
  void setImmediateSimplificationEngine(Inferences::ImmediateSimplificationEngine* immediateSimplifier);
  // The engine added last is applied first; each is attached as it comes.
  void addForwardSimplifierToFront(Inferences::ForwardSimplificationEngine* fwSimplifier);
  void addBackwardSimplifierToFront(Inferences::BackwardSimplificationEngine* bwSimplifier);
  // Set by whoever owns the algorithm after assembly; not owned.
  void setLabelFinder(LabelFinder* labelFinder) { _labelFinder = labelFinder; }
  // Takes the splitter over; set before init, which hands it the input.
  void setSplitter(Splitter* splitter);

  // ---- what the indices are built with (Indexing::IndexHost)
  // Final, so that the loop's own calls need no virtual dispatch.
  Kernel::Ordering& getOrdering() const final { return *_ordering; }
  const Shell::Options& getOptions() const final { return MainLoop::getOptions(); }
  Indexing::IndexManager* getIndexManager() const final { return _imgr.ptr(); }

  // ---- what the inference engines read while attached (Inferences::EngineHost)
  // Only once a selector exists (built by the constructor, or setLiteralSelector).
  Kernel::LiteralSelector& getLiteralSelector() const final { return *_selector; }
  // Null when the loop has no passive container.
  PassiveClauseContainer* getPassiveClauseContainer() const final { return _passiveContainer; }
  ActiveClauseContainer* getActiveClauseContainer() const { return _active; }
  ExtensionalityClauseContainer* getExtensionalityClauseContainer() const final { return _extensionality; }
  Splitter* getSplitter() const { return _splitter; }
  // The splitter, seen as global subsumption asks it.
  const Inferences::AssertedSplitLevels* getAssertedSplitLevels() const final;
  // Under instantiation, the engine that takes the input clauses' candidates.
  Inferences::Instantiation* getInstantiation() const { return _instantiation; }
  Shell::AnswerLiteralManager* getAnswerLiteralManager() const { return _answerLiteralManager; }
  // The selector of set-of-support clauses: the ordinary one, or under sos
  // all and theory one that selects every literal (made on first use).
  Kernel::LiteralSelector& getSosLiteralSelector();

  // ---- the containers the indices attach to
  ClauseContainer* getGeneratingClauseContainer() override { return _generatingContainer; }
  ClauseContainer* getSimplifyingClauseContainer() override = 0;

  // ---- clauses entering the loop
  // The clause enters through the new-clauses stack; engines and the
  // splitter add their conclusions here.
  void addNewClause(Kernel::Clause* cl) final;
  // Removes cl from passive or active, or, during an activation, once the
  // activation's conclusions are all added.
  void removeActiveOrPassiveClause(Kernel::Clause* cl);

  // ---- reporting hooks
  void onNewClause(Kernel::Clause* cl);
  void onNewUsefulPropositionalClause(Kernel::Clause* cl);
  // premise may be null: a reduction without premises.
  void onClauseReduction(Kernel::Clause* cl, Kernel::Clause* replacement, Kernel::Clause* premise,
                         bool forward = true);
  void onClauseReduction(Kernel::Clause* cl, Kernel::Clause* replacement,
                         Lib::VirtualIterator<Kernel::Clause*> premises, bool forward = true);
  void onNonRedundantClause(Kernel::Clause* cl);
  void onParenthood(Kernel::Clause* child, Kernel::Clause* parent);

  // ---- reading the clause sets
  // One item per literal of the generating literal index: a clause with k
  // selected literals comes k times.
  Lib::VirtualIterator<Kernel::Clause*> activeClauses() final;
  // Every active clause exactly once, by ascending clause number, each
  // entry holding a reference; a new list the caller owns.
  Lib::List<Kernel::Unit*>* collectSaturatedSet();
  // Writes the final container sizes of s_instance into the statistics.
  static void tryUpdateFinalClauseCount();

protected:
  // ---- the loop (Kernel::MainLoop)
  void init() override;
  Kernel::MainLoopResult runImpl() override;

  // ---- the variants' hooks
  virtual void handleUnsuccessfulActivation(Kernel::Clause* cl);
  // False when the clause is not to be activated (the step then ends).
  virtual bool handleClauseBeforeActivation(Kernel::Clause* cl);
  virtual void onSOSClauseAdded(Kernel::Clause* cl);
  virtual void onActiveRemoved(Kernel::Clause* cl);
  virtual void onPassiveAdded(Kernel::Clause* cl);
  virtual void onPassiveRemoved(Kernel::Clause* cl);
  virtual void onUnprocessedSelected(Kernel::Clause* cl);
  virtual void onClauseRetained(Kernel::Clause* cl);
  virtual bool isComplete();

  // ---- the clause flow, for the variants
  bool forwardSimplify(Kernel::Clause* cl);
  void backwardSimplify(Kernel::Clause* cl);
  bool activate(Kernel::Clause* cl);
  void addToPassive(Kernel::Clause* cl);
  void doOneAlgorithmStep();
  void doUnprocessedLoop();
  // Elapsed process milliseconds at the end of init.
  int startTime() const { return _startTime; }

  // ---- a light form for the tests and benchmarks of indices and engines
  // No containers of its own: generating is the subclass's and stays alive
  // as long as the algorithm; the passive container is the subclass's too
  // (setPassiveClauseContainer). Its problem is an empty one: it is never
  // run. The algorithm does not become s_instance.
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
  // The light form's extensionality container; stays the caller's.
  void setExtensionalityClauseContainer(ExtensionalityClauseContainer* container) { _extensionality = container; }

private:
  // ---- clause flow
  void addInputSOSClause(Kernel::Clause* cl);
  void drainNewClauses();
  void addUnprocessedClause(Kernel::Clause* cl);
  Kernel::Clause* doImmediateSimplification(Kernel::Clause* cl);
  [[noreturn]] void handleEmptyClause(Kernel::Clause* cl);
  // Handlers of the active container's events.
  void onActiveAdded(Kernel::Clause* cl);
  void onActiveRemovedEvent(Kernel::Clause* cl);
  void onPassiveAddedEvent(Kernel::Clause* cl) { onPassiveAdded(cl); }
  void onPassiveRemovedEvent(Kernel::Clause* cl) { onPassiveRemoved(cl); }
  void onUnprocessedSelectedEvent(Kernel::Clause* cl) { onUnprocessedSelected(cl); }
  void printTrace(const char* prefix, Kernel::Clause* cl);

  // ---- settings taken at construction
  Lib::SmartPtr<Kernel::Ordering> _ordering;
  Lib::SmartPtr<Indexing::IndexManager> _imgr; // counted when owned, uncounted when provided
  bool _completeSettings; // Options::complete for the problem
  unsigned _activationLimit; // 0: none
  int _startTime; // elapsed ms at the end of init

  // ---- clause flow state
  bool _activationInProgress; // removals are postponed meanwhile
  Lib::Stack<Kernel::Clause*> _newClauses; // each entry holds one reference
  Lib::Stack<Kernel::Clause*> _postponedRemovals; // no references
  Lib::DHSet<Kernel::Clause*> _activeSet; // the active clauses, for the saturated set

  // ---- containers (owned by the full form)
  UnprocessedClauseContainer* _unprocessed;
  PassiveClauseContainer* _passive;
  ActiveClauseContainer* _active;
  ExtensionalityClauseContainer* _extensionality; // null: extensionality resolution off
  bool _ownsExtensionality = false; // only the full form makes its own
  ClauseContainer* _generatingContainer; // the active container, or the light form's
  PassiveClauseContainer* _passiveContainer; // the passive container, or the light form's (maybe null)

  // ---- engines (owned)
  Inferences::GeneratingInferenceEngine* _generator;
  Inferences::ImmediateSimplificationEngine* _immediateSimplifier;
  Lib::List<Inferences::ForwardSimplificationEngine*>* _fwSimplifiers; // applied from the head
  Lib::List<Inferences::BackwardSimplificationEngine*>* _bwSimplifiers; // applied from the head
  Lib::SmartPtr<Kernel::LiteralSelector> _selector;
  Kernel::LiteralSelector* _sosSelector; // owned; made on first use

  // ---- collaborators that later components supply; null until then
  Splitter* _splitter;                              // owned
  ConsequenceFinder* _consFinder;                   // owned
  LabelFinder* _labelFinder;                        // not owned
  SymElOutput* _symEl;                              // owned
  Shell::AnswerLiteralManager* _answerLiteralManager; // not owned
  // not owned: a member of _generator; takes the candidates of input clauses
  Inferences::Instantiation* _instantiation = nullptr;
};

} // namespace Saturation

#endif
