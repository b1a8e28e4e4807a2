/*
 * Runs the given-clause loop and owns most of what it uses. runImpl repeats doOneAlgorithmStep,
 * which first empties the new-clause stack and the unprocessed container, then takes one clause
 * from passive and activates it; conclusions go back on the stack for the next step. Results and
 * limits both leave the loop as exceptions. A clause's store value (NONE, UNPROCESSED, PASSIVE,
 * SELECTED, ACTIVE) records where it stands, and draining and removal both decide by it, so
 * container events and store changes must stay in step. Engines, splitter and index manager are
 * set after construction and before init.
 */
#include "Saturation/SaturationAlgorithm.hpp"

#include <algorithm>
#include <iostream>
#include <memory>
#include <utility>

#include "Indexing/LiteralIndexingStructure.hpp"
#include "Inferences/Instantiation.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Saturation/ConsequenceFinder.hpp"
#include "Saturation/ExtensionalityClauseContainer.hpp"
#include "Saturation/LabelFinder.hpp"
#include "Saturation/ManCSPassiveClauseContainer.hpp"
#include "Saturation/PredicateSplitPassiveClauseContainer.hpp"
#include "Saturation/Splitter.hpp"
#include "Saturation/SymElOutput.hpp"
#include "Shell/Preprocessing/AnswerExtractor.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Saturation {

using Kernel::Clause;
using Kernel::MainLoopResult;
using Shell::Options;
using Shell::Statistics;

SaturationAlgorithm* SaturationAlgorithm::s_instance = nullptr;

namespace {

// A negative option value means no practical limit.
unsigned activationLimitFrom(const Options& opt)
{
  // Two values end up meaning no limit: -1 becomes the largest unsigned number, which a run does
  // not reach in practice, and 0 passes through unchanged and is skipped by the check in runImpl.
  int limit = opt.activationLimit();
  return limit < 0 ? static_cast<unsigned>(-1) : static_cast<unsigned>(limit);
}

// Process-wide: the problem of every light-form algorithm, which never
// reads it; made once and never freed.
Kernel::Problem& noProblem()
{
  static Kernel::Problem* problem = new Kernel::Problem(static_cast<Kernel::UnitList*>(nullptr));
  return *problem;
}

} // namespace

// Builds in dependency order: the ordering before the literal selector that is made from it, the
// containers before the subscriptions to their events. The engines stay null here. s_instance is
// assigned last, so it does not point to an algorithm whose construction failed.
SaturationAlgorithm::SaturationAlgorithm(Kernel::Problem& prb, const Options& opt)
    : MainLoop(prb, opt), _completeSettings(false), _activationLimit(activationLimitFrom(opt)), _startTime(0),
      _activationInProgress(false), _unprocessed(nullptr), _passive(nullptr), _active(nullptr),
      _extensionality(nullptr), _generatingContainer(nullptr), _passiveContainer(nullptr), _generator(nullptr),
      _immediateSimplifier(nullptr), _fwSimplifiers(nullptr), _bwSimplifiers(nullptr), _sosSelector(nullptr),
      _splitter(nullptr), _consFinder(nullptr), _labelFinder(nullptr), _symEl(nullptr),
      _answerLiteralManager(nullptr)
{
  // First, so that bad queue options are refused before anything else is
  // built; held here until the rest is built too.
  std::unique_ptr<PassiveClauseContainer> passive;
  if (opt.manualCs()) {
    passive = std::make_unique<ManCSPassiveClauseContainer>(true, opt);
  } else {
    passive = makeLevel4(true, opt, "");
  }
  _ordering = Lib::SmartPtr<Kernel::Ordering>(Kernel::Ordering::create(prb, opt));
  // A refusal is reported and construction goes on: this algorithm uses its own _ordering through
  // getOrdering, whatever the global one is.
  if (!Kernel::Ordering::trySetGlobalOrdering(_ordering)) {
    std::cerr << "SaturationAlgorithm cannot set its ordering as global" << std::endl;
  }
  _selector = Lib::SmartPtr<Kernel::LiteralSelector>(
      Kernel::LiteralSelector::getSelector(*_ordering, opt, opt.selection()));
  _completeSettings = opt.complete(prb);

  _unprocessed = new UnprocessedClauseContainer();
  // Ownership moves from the local pointer to the member here; from now on the destructor deletes
  // the container.
  _passive = passive.release();
  _passiveContainer = _passive;
  _active = new ActiveClauseContainer();
  _generatingContainer = _active;
  _active->attach(this);
  _passive->attach(this);
  if (opt.extensionalityResolution() != Options::ExtensionalityResolution::OFF) {
    _extensionality = new ExtensionalityClauseContainer(opt);
    _ownsExtensionality = true;
  }

  // These events drive the bookkeeping: _activeSet follows the active container through them, and
  // the removal handlers reset a clause's store to NONE. Clauses added before the subscriptions
  // would be missed.
  _active->addedEvent.subscribe(this, &SaturationAlgorithm::onActiveAdded);
  _active->removedEvent.subscribe(this, &SaturationAlgorithm::onActiveRemovedEvent);
  _passive->addedEvent.subscribe(this, &SaturationAlgorithm::onPassiveAddedEvent);
  _passive->removedEvent.subscribe(this, &SaturationAlgorithm::onPassiveRemovedEvent);
  _unprocessed->selectedEvent.subscribe(this, &SaturationAlgorithm::onUnprocessedSelectedEvent);

  s_instance = this;
}

// Leaves the unprocessed, passive and active members null, so the clause flow must not be run on
// this form. The null checks in the destructor let it be destroyed all the same, and generating is
// not deleted there.
SaturationAlgorithm::SaturationAlgorithm(const Options& opt, Lib::SmartPtr<Kernel::Ordering> ordering,
                                         ClauseContainer* generating)
    : MainLoop(noProblem(), opt), _ordering(std::move(ordering)), _completeSettings(false),
      _activationLimit(activationLimitFrom(opt)), _startTime(0), _activationInProgress(false),
      _unprocessed(nullptr), _passive(nullptr), _active(nullptr), _extensionality(nullptr),
      _generatingContainer(generating), _passiveContainer(nullptr), _generator(nullptr),
      _immediateSimplifier(nullptr), _fwSimplifiers(nullptr), _bwSimplifiers(nullptr), _sosSelector(nullptr),
      _splitter(nullptr), _consFinder(nullptr), _labelFinder(nullptr), _symEl(nullptr),
      _answerLiteralManager(nullptr)
{
}

SaturationAlgorithm::~SaturationAlgorithm()
{
  // A later algorithm may have taken the pointer over. If A is built, then B, destroying A leaves
  // s_instance at B.
  if (s_instance == this) {
    s_instance = nullptr;
  }
  delete _splitter;
  delete _consFinder;
  delete _symEl;

  // Everything attached is detached while the containers still exist, and the engines in the two
  // lists are deleted before them. Keep the container deletions below the detaching.
  if (_active) {
    _active->detach();
  }
  if (_passive) {
    _passive->detach();
  }
  if (_generator) {
    _generator->detach();
  }
  if (_immediateSimplifier) {
    _immediateSimplifier->detach();
  }
  while (_fwSimplifiers) {
    Inferences::ForwardSimplificationEngine* fse =
        Lib::List<Inferences::ForwardSimplificationEngine*>::pop(_fwSimplifiers);
    fse->detach();
    delete fse;
  }
  while (_bwSimplifiers) {
    Inferences::BackwardSimplificationEngine* bse =
        Lib::List<Inferences::BackwardSimplificationEngine*>::pop(_bwSimplifiers);
    bse->detach();
    delete bse;
  }

  // The new-clauses stack holds a reference on each of its clauses.
  while (_newClauses.isNonEmpty()) {
    Clause* cl = _newClauses.pop();
    cl->decRefCnt();
  }

  delete _unprocessed;
  delete _passive;
  delete _active;
  // The light form may hold a caller's container in the same member, so the flag decides, not the
  // pointer.
  if (_ownsExtensionality) {
    delete _extensionality;
  }
  delete _sosSelector;
  delete _generator;
  delete _immediateSimplifier;
}

void SaturationAlgorithm::initIndexManager(Indexing::IndexManager* provided)
{
  if (provided == nullptr) {
    _imgr = Lib::SmartPtr<Indexing::IndexManager>(new Indexing::IndexManager(this));
    return;
  }
  // The non-owning pointer lets the rest of the class use one member for both cases while the
  // caller's manager outlives this algorithm. A provided manager was made without this algorithm,
  // so it has to be bound explicitly; a new one gets it in its constructor.
  _imgr = Lib::SmartPtr<Indexing::IndexManager>(provided, Lib::SmartPtr<Indexing::IndexManager>::NonOwning());
  provided->setSaturationAlgorithm(this);
}

// ---- assembly

void SaturationAlgorithm::setGeneratingInferenceEngine(Inferences::GeneratingInferenceEngine* generator)
{
  // The old engine is detached before it is deleted. The new one must be non-null, since it is
  // attached at once, and must not be the engine already set, which is deleted here.
  if (_generator) {
    _generator->detach();
    delete _generator;
  }
  _generator = generator;
  _generator->attach(this);
}

void SaturationAlgorithm::setImmediateSimplificationEngine(
    Inferences::ImmediateSimplificationEngine* immediateSimplifier)
{
  if (_immediateSimplifier) {
    _immediateSimplifier->detach();
    delete _immediateSimplifier;
  }
  _immediateSimplifier = immediateSimplifier;
  _immediateSimplifier->attach(this);
}

void SaturationAlgorithm::addForwardSimplifierToFront(Inferences::ForwardSimplificationEngine* fwSimplifier)
{
  // Pushing at the head reverses the order of the calls: adding A, B, then C makes forwardSimplify
  // try C, B, A. Add the engine that should run first last.
  Lib::List<Inferences::ForwardSimplificationEngine*>::push(fwSimplifier, _fwSimplifiers);
  fwSimplifier->attach(this);
}

void SaturationAlgorithm::addBackwardSimplifierToFront(Inferences::BackwardSimplificationEngine* bwSimplifier)
{
  Lib::List<Inferences::BackwardSimplificationEngine*>::push(bwSimplifier, _bwSimplifiers);
  bwSimplifier->attach(this);
}

Kernel::LiteralSelector& SaturationAlgorithm::getSosLiteralSelector()
{
  // ON shares the ordinary selector with OFF, although init does put axioms straight into active
  // under ON. The total selector is kept for the life of the algorithm, so the returned reference
  // stays valid until then.
  Options::Sos sos = getOptions().sos();
  if (sos == Options::Sos::ALL || sos == Options::Sos::THEORY) {
    if (!_sosSelector) {
      _sosSelector = new Kernel::TotalLiteralSelector(*_ordering, getOptions());
    }
    return *_sosSelector;
  }
  return *_selector;
}

// ---- intake

void SaturationAlgorithm::init()
{
  // Sorts the input into set-of-support clauses, which go straight to active, and the rest, which
  // wait on the new-clause stack until the first step. Nothing on the stack is simplified here.
  const Options& opt = getOptions();
  Lib::VirtualIterator<Clause*> clauses = getProblem().clauseIterator();
  while (clauses.hasNext()) {
    Clause* cl = clauses.next();
    if (_symEl) {
      _symEl->onInputClause(cl);
    }

    bool sosClause = false;
    // ALL and ON choose the same clauses, those of input type axiom; they differ in the selector
    // used later. THEORY takes theory axioms, and only with a limit of 0: with a limit of 2 they
    // enter as ordinary clauses and their descendants are cut by age in doImmediateSimplification.
    switch (opt.sos()) {
    case Options::Sos::ALL:
    case Options::Sos::ON:
      sosClause = cl->inputType() == Kernel::UnitInputType::AXIOM;
      break;
    case Options::Sos::THEORY:
      sosClause = opt.sosTheoryLimit() == 0 && Kernel::isTheoryAxiomRule(cl->inference().rule());
      break;
    case Options::Sos::OFF:
      break;
    }

    // Set before the clause is added, because the age is read further on, by the theory age limit
    // among others.
    if (opt.sineToAge()) {
      cl->inference().setAge(cl->inference().getSineLevel());
    }

    if (sosClause) {
      addInputSOSClause(cl);
    } else {
      addNewClause(cl);
    }
    if (_instantiation) {
      _instantiation->registerClause(cl);
    }
    Lib::env.statistics->initialClauses++;
  }

  // By now the splitter has had onNewClause for the input clauses and the symbol output has had
  // onInputClause; both must accept those calls before their init.
  if (_splitter) {
    _splitter->init(this);
  }
  if (_consFinder) {
    _consFinder->init(this);
  }
  if (_symEl) {
    _symEl->init(this);
  }

  _startTime = Lib::env.timer->elapsedMilliseconds();
}

// Simplifies until the engine returns the clause itself, then places the result in active without
// a stay in passive. activate is not called on it, so it generates nothing as a given clause; it
// can still serve as a partner for later ones. One local reference is held on the current cl
// throughout.
void SaturationAlgorithm::addInputSOSClause(Clause* cl)
{
  cl->incRefCnt();
  onNewClause(cl);

  for (;;) {
    Clause* simplified = _immediateSimplifier ? _immediateSimplifier->simplify(cl) : cl;
    if (simplified == cl) {
      break;
    }
    if (simplified == nullptr) {
      onClauseReduction(cl, nullptr, static_cast<Clause*>(nullptr));
      cl->decRefCnt();
      return;
    }
    // The successor gets its reference before the predecessor loses its own, so both are alive
    // while the reduction is reported.
    simplified->incRefCnt();
    onNewClause(simplified);
    onClauseReduction(cl, simplified, static_cast<Clause*>(nullptr));
    // Released once reported, so the report never sees a freed clause.
    cl->decRefCnt();
    cl = simplified;
  }

  // An empty clause must not sit in active. Through the stack it reaches addUnprocessedClause,
  // which tells a refutation from a clause for the splitter.
  if (cl->isEmpty()) {
    addNewClause(cl);
  } else {
    // Literals are selected before the clause enters active, as in activate, because the literal
    // index attached there lists a clause by its selected literals.
    getSosLiteralSelector().select(cl);
    cl->setStore(Clause::ACTIVE);
    Lib::env.statistics->activeClauses++;
    _active->add(cl);
    onSOSClauseAdded(cl);
  }
  cl->decRefCnt();
}

void SaturationAlgorithm::addNewClause(Clause* cl)
{
  // The stack's reference, taken before the hooks run, keeps a clause that
  // nobody holds yet alive through them.
  cl->incRefCnt();
  onNewClause(cl);
  _newClauses.push(cl);
}

void SaturationAlgorithm::drainNewClauses()
{
  // Last in, first out; handling a clause may push more, and the loop runs until none are left. A
  // clause with store NONE enters the flow, one already in passive is only reported as
  // non-redundant, and any other store just loses the stack's reference.
  while (_newClauses.isNonEmpty()) {
    Clause* cl = _newClauses.pop();
    if (cl->store() == Clause::PASSIVE) {
      onNonRedundantClause(cl);
    } else if (cl->store() == Clause::NONE) {
      addUnprocessedClause(cl);
    }
    // Given up after the handling, so cl is valid throughout. If a refutation is thrown from
    // addUnprocessedClause this line is skipped, and the clause carried by the exception keeps its
    // reference.
    cl->decRefCnt();
  }
}

void SaturationAlgorithm::addUnprocessedClause(Clause* cl)
{
  Lib::env.statistics->generatedClauses++;
  Lib::env.checkTimeSometime<64>();

  // A null result means the clause was dropped or replaced; the replacement is already on the
  // stack and comes back here on its own.
  cl = doImmediateSimplification(cl);
  if (!cl) {
    return;
  }
  if (!cl->isEmpty()) {
    cl->setStore(Clause::UNPROCESSED);
    _unprocessed->add(cl);
    return;
  }
  // handleEmptyClause does not return, so the splitter below sees only empty clauses that
  // isRefutation turned down. No empty clause enters the unprocessed container.
  if (isRefutation(cl)) {
    handleEmptyClause(cl);
  }
  if (_splitter) {
    _splitter->handleEmptyClause(cl);
  }
}

Clause* SaturationAlgorithm::doImmediateSimplification(Clause* cl)
{
  // Read from the first algorithm of the process, as the set-of-support
  // rule for theory descendants was meant for one run per process.
  static bool sosTheory = getOptions().sos() == Options::Sos::THEORY;
  static unsigned sosTheoryLimit = getOptions().sosTheoryLimit();

  // The comparison is strict: with a limit of 2, a pure theory descendant of age 2 is kept and one
  // of age 3 is dropped. The drop is not reported as a reduction.
  if (sosTheory && cl->isPureTheoryDescendant() && cl->age() > sosTheoryLimit) {
    return nullptr;
  }
  Clause* simplified = _immediateSimplifier ? _immediateSimplifier->simplify(cl) : cl;
  if (simplified == cl) {
    return cl;
  }
  // Makes one simplification step per call. If A becomes B and B becomes C, B is pushed, drained
  // and simplified in turn. Pushing comes before the report, so the replacement holds a reference
  // while the hooks see it.
  if (simplified) {
    addNewClause(simplified);
  }
  onClauseReduction(cl, simplified, static_cast<Clause*>(nullptr));
  return nullptr;
}

[[noreturn]] void SaturationAlgorithm::handleEmptyClause(Clause* cl)
{
  if (_symEl) {
    _symEl->onNonRedundantClause(cl);
  }
  // The flag is cleared only when the problem has a conjecture and this refutation does not
  // descend from it, meaning the other units alone are contradictory.
  if (Shell::OutputFlags::s_haveConjecture && !cl->derivedFromGoalCheck()) {
    Shell::OutputFlags::s_proofHasConjecture = false;
  }
  throw RefutationFoundException(cl);
}

void SaturationAlgorithm::setSplitter(Splitter* splitter)
{
  delete _splitter;
  _splitter = splitter;
}

// ---- the unprocessed loop

void SaturationAlgorithm::doUnprocessedLoop()
{
  // Repeats because the onAllProcessed calls may add clauses. When it ends normally, the stack and
  // the unprocessed container are both empty, which doOneAlgorithmStep needs before it can read an
  // empty passive container as saturation.
  do {
    drainNewClauses();
    while (!_unprocessed->isEmpty()) {
      Clause* cl = _unprocessed->pop();
      if (forwardSimplify(cl)) {
        onClauseRetained(cl);
        addToPassive(cl);
      } else {
        // Covers each way forwardSimplify can refuse: over the limits, reduced, or split into
        // other clauses.
        cl->setStore(Clause::NONE);
      }
      // Drained after each clause, so replacements and split results join the container before the
      // next one is chosen.
      drainNewClauses();
      if (Lib::env.timeLimitReached()) {
        throw Lib::TimeLimitExceededException();
      }
    }

    if (_symEl) {
      _symEl->onAllProcessed();
    }
    if (_splitter) {
      _splitter->onAllProcessed();
    }
    if (_consFinder) {
      _consFinder->onAllProcessed();
    }
  } while (!_unprocessed->isEmpty() || _newClauses.isNonEmpty());
}

bool SaturationAlgorithm::forwardSimplify(Clause* cl)
{
  // Both limits must fail for the clause to be discarded: one that is too old but light enough
  // goes on, and so does one that is too heavy but young enough.
  if (!_passive->fulfilsAgeLimit(cl) && !_passive->fulfilsWeightLimit(cl)) {
    Lib::env.statistics->discardedNonRedundantClauses++;
    return false;
  }

  for (Lib::List<Inferences::ForwardSimplificationEngine*>* fse = _fwSimplifiers; fse; fse = fse->tail()) {
    Clause* replacement = nullptr;
    Lib::VirtualIterator<Clause*> premises = Lib::VirtualIterator<Clause*>::getEmpty();
    // The first engine that succeeds ends the search. A null replacement means the clause is
    // simply redundant; otherwise the replacement starts again from the new-clause stack and meets
    // all engines itself.
    if (fse->head()->perform(cl, replacement, premises)) {
      if (replacement) {
        addNewClause(replacement);
      }
      onClauseReduction(cl, replacement, premises, true);
      return false;
    }
  }

  // Never released: a clause that passed forward simplification lives to
  // the end of the run.
  cl->incRefCnt();

  // doSplitting returns true when it has taken the clause over, so the result is negated: true
  // from this method means the clause goes to passive. With splitting at activation, activate asks
  // instead.
  if (_splitter && !getOptions().splitAtActivation()) {
    return !_splitter->doSplitting(cl);
  }
  return true;
}

// Uses cl to simplify clauses already in the containers. Each record names a clause to remove and
// perhaps its replacement; the reduction is reported while the old clause is still in its
// container.
void SaturationAlgorithm::backwardSimplify(Clause* cl)
{
  for (Lib::List<Inferences::BackwardSimplificationEngine*>* bse = _bwSimplifiers; bse; bse = bse->tail()) {
    Inferences::BwSimplificationRecordIterator simplifications;
    bse->head()->perform(cl, simplifications);
    while (simplifications.hasNext()) {
      Inferences::BwSimplificationRecord rec = simplifications.next();
      Clause* redundant = rec.toRemove;
      if (rec.replacement) {
        addNewClause(rec.replacement);
      }
      onClauseReduction(redundant, rec.replacement, cl, false);
      // Removal may drop the container's hold on the clause, so this reference keeps it alive
      // until the call has returned.
      redundant->incRefCnt();
      removeActiveOrPassiveClause(redundant);
      redundant->decRefCnt();
    }
  }
}

void SaturationAlgorithm::removeActiveOrPassiveClause(Clause* cl)
{
  if (_activationInProgress) {
    _postponedRemovals.push(cl);
    return;
  }
  // With the removal handlers here, a removed clause has store NONE, so a second request for it
  // falls to the default case and does nothing.
  switch (cl->store()) {
  case Clause::PASSIVE: {
    Lib::TimeCounter tc(Lib::TC_PASSIVE_CONTAINER_MAINTENANCE);
    _passive->remove(cl);
    break;
  }
  case Clause::ACTIVE:
    _active->remove(cl);
    break;
  default:
    break;
  }
}

void SaturationAlgorithm::addToPassive(Clause* cl)
{
  cl->setStore(Clause::PASSIVE);
  Lib::env.statistics->passiveClauses++;
  Lib::TimeCounter tc(Lib::TC_PASSIVE_CONTAINER_MAINTENANCE);
  _passive->add(cl);
}

// ---- steps

void SaturationAlgorithm::doOneAlgorithmStep()
{
  doUnprocessedLoop();

  if (_passive->isEmpty()) {
    // No clause is left to activate. That proves satisfiability only if the strategy is complete
    // and nothing was skipped; otherwise the result is merely that no refutation was found. The
    // saturated set is collected only when proof output is on.
    if (isComplete()) {
      Lib::List<Kernel::Unit*>* saturated = nullptr;
      if (getOptions().proof() != Options::Proof::OFF) {
        saturated = collectSaturatedSet();
        if (_splitter) {
          saturated = _splitter->explicateAssertionsForSaturatedClauseSet(saturated);
        }
      }
      throw MainLoopFinishedException(MainLoopResult(Statistics::SATISFIABLE, nullptr, saturated));
    }
    throw MainLoopFinishedException(MainLoopResult(Statistics::REFUTATION_NOT_FOUND));
  }

  Clause* given;
  {
    Lib::TimeCounter tc(Lib::TC_PASSIVE_CONTAINER_MAINTENANCE);
    given = _passive->popSelected();
  }
  given->setStore(Clause::SELECTED);

  // If the hook returns false, neither activate nor handleUnsuccessfulActivation runs and the
  // store is still SELECTED, so an override that refuses a clause must settle its store itself.
  if (handleClauseBeforeActivation(given) && !activate(given)) {
    handleUnsuccessfulActivation(given);
  }
}

bool SaturationAlgorithm::activate(Clause* cl)
{
  // Both refusals come before the flag is set and before the clause enters active, so the caller
  // has only the store to reset.
  if (_consFinder && _consFinder->isRedundant(cl)) {
    return false;
  }
  if (_splitter && getOptions().splitAtActivation() && _splitter->doSplitting(cl)) {
    return false;
  }

  // Until the conclusions are all drawn, removals are queued, so the containers do not lose
  // clauses while the generator's iterator is still in use.
  _activationInProgress = true;

  // A clause that already has selected literals keeps them. The selection has to be in place
  // before the clause is added to active, where the indices pick it up.
  if (cl->numSelected() == 0) {
    Lib::TimeCounter tc(Lib::TC_LITERAL_SELECTION);
    _selector->select(cl);
  }

  cl->setStore(Clause::ACTIVE);
  Lib::env.statistics->activeClauses++;
  _active->add(cl);

  Lib::VirtualIterator<Clause*> conclusions = _generator->generateClauses(cl);
  while (conclusions.hasNext()) {
    Clause* conclusion = conclusions.next();
    addNewClause(conclusion);
    if (_symEl) {
      Kernel::Inference& inf = conclusion->inference();
      Kernel::Inference::Iterator it = inf.iterator();
      while (inf.hasNext(it)) {
        Kernel::Unit* premise = inf.next(it);
        if (premise->isClause()) {
          _symEl->onParenthood(conclusion, premise->asClause());
        }
      }
    }
  }

  _activationInProgress = false;
  // The flag is cleared first, or removeActiveOrPassiveClause would push each clause back on this
  // stack. A clause queued twice has store NONE the second time and is skipped.
  while (_postponedRemovals.isNonEmpty()) {
    Clause* postponed = _postponedRemovals.pop();
    if (postponed->store() == Clause::PASSIVE || postponed->store() == Clause::ACTIVE) {
      removeActiveOrPassiveClause(postponed);
    }
  }
  return true;
}

MainLoopResult SaturationAlgorithm::runImpl()
{
  try {
    unsigned steps = 0;
    for (;;) {
      doOneAlgorithmStep();
      Lib::Timer::syncClock();
      if (Lib::env.timeLimitReached()) {
        throw Lib::TimeLimitExceededException();
      }
      steps++;
      // Checked after the step and strictly: with a limit of 5 the exception comes once the sixth
      // step is done. 0 disables the check.
      if (_activationLimit != 0 && _activationLimit < steps) {
        throw Lib::ActivationLimitExceededException();
      }
    }
  } catch (const Lib::ThrowableBase&) {
    // The container sizes are recorded while the algorithm is still alive, then the same exception
    // goes on to the caller.
    tryUpdateFinalClauseCount();
    throw;
  }
}

// ---- the variants' hooks

void SaturationAlgorithm::handleUnsuccessfulActivation(Clause* cl)
{
  cl->setStore(Clause::NONE);
}

bool SaturationAlgorithm::handleClauseBeforeActivation(Clause*)
{
  return true;
}

void SaturationAlgorithm::onSOSClauseAdded(Clause*) {}

// An override must also leave the store at something other than ACTIVE, because later removal
// requests rely on it. The same holds for onPassiveRemoved and PASSIVE.
void SaturationAlgorithm::onActiveRemoved(Clause* cl)
{
  cl->setStore(Clause::NONE);
}

void SaturationAlgorithm::onPassiveAdded(Clause* cl)
{
  if (getOptions().showPassive() || getOptions().showEverything()) {
    printTrace("[SA] passive: ", cl);
  }
  if (_symEl) {
    _symEl->onNonRedundantClause(cl);
  }
}

void SaturationAlgorithm::onPassiveRemoved(Clause* cl)
{
  cl->setStore(Clause::NONE);
}

void SaturationAlgorithm::onUnprocessedSelected(Clause*) {}

void SaturationAlgorithm::onClauseRetained(Clause*) {}

bool SaturationAlgorithm::isComplete()
{
  // The second condition changes during the run: a single inference skipped because of colors
  // makes an otherwise complete strategy incomplete.
  return _completeSettings && Lib::env.statistics->inferencesSkippedDueToColors == 0;
}

// ---- active bookkeeping

void SaturationAlgorithm::onActiveAdded(Clause* cl)
{
  _activeSet.insert(cl);
  if (getOptions().showActive() || getOptions().showEverything()) {
    printTrace("[SA] active: ", cl);
  }
}

// The set is updated before the virtual handler, which may free the clause.
void SaturationAlgorithm::onActiveRemovedEvent(Clause* cl)
{
  _activeSet.remove(cl);
  onActiveRemoved(cl);
}

// ---- reporting hooks

void SaturationAlgorithm::printTrace(const char* prefix, Clause* cl)
{
  Lib::env.beginOutput();
  Lib::env.out() << prefix << cl->toString() << std::endl;
  Lib::env.endOutput();
}

void SaturationAlgorithm::onNewClause(Clause* cl)
{
  // The splitter sees the clause before it is traced or passed to the other collaborators.
  if (_splitter) {
    _splitter->onNewClause(cl);
  }
  if (getOptions().showNew() || getOptions().showEverything()) {
    printTrace("[SA] new: ", cl);
  }
  if (cl->isPropositional()) {
    onNewUsefulPropositionalClause(cl);
  }
  if (_answerLiteralManager) {
    _answerLiteralManager->onNewClause(cl);
  }
}

void SaturationAlgorithm::onNewUsefulPropositionalClause(Clause* cl)
{
  if (getOptions().showNewPropositional() || getOptions().showEverything()) {
    printTrace("[SA] new propositional: ", cl);
  }
  if (_consFinder) {
    _consFinder->onNewPropositionalClause(cl);
  }
  if (_labelFinder) {
    _labelFinder->onNewPropositionalClause(cl);
  }
}

void SaturationAlgorithm::onClauseReduction(Clause* cl, Clause* replacement, Clause* premise, bool forward)
{
  // Callers with no premise pass a cast null, which picks this overload; it becomes an empty
  // iterator here, not a null premise.
  if (premise) {
    onClauseReduction(cl, replacement, pvi(Lib::getSingletonIterator(premise)), forward);
  } else {
    onClauseReduction(cl, replacement, Lib::VirtualIterator<Clause*>::getEmpty(), forward);
  }
}

void SaturationAlgorithm::onClauseReduction(Clause* cl, Clause* replacement,
                                            Lib::VirtualIterator<Clause*> premises, bool forward)
{
  // Process-wide, emptied at each call: reductions without premises then
  // allocate nothing.
  static Lib::Stack<Clause*> collected;
  // The iterator can be walked once, but the premises are needed for the trace, the splitter and
  // the symbol output. Since the stack is shared, a hook called below must not report another
  // reduction before it has finished reading them.
  collected.reset();
  while (premises.hasNext()) {
    collected.push(premises.next());
  }

  if (getOptions().showReductions() || getOptions().showEverything()) {
    Lib::env.beginOutput();
    std::ostream& out = Lib::env.out();
    out << "[SA] " << (forward ? "forward" : "backward") << " reduce: " << cl->toString() << "\n";
    if (replacement) {
      out << "     replaced by " << replacement->toString() << "\n";
    }
    for (size_t i = collected.size(); i > 0; i--) {
      if (collected[i - 1]) {
        out << "     using " << collected[i - 1]->toString() << "\n";
      }
    }
    out.flush();
    Lib::env.endOutput();
  }

  if (_splitter) {
    _splitter->onClauseReduction(cl, pvi(Lib::getArrayishObjectIterator(collected)), replacement);
  }

  if (replacement && _symEl) {
    _symEl->onParenthood(replacement, cl);
    for (size_t i = collected.size(); i > 0; i--) {
      _symEl->onParenthood(replacement, collected[i - 1]);
    }
  }
}

void SaturationAlgorithm::onNonRedundantClause(Clause* cl)
{
  if (_symEl) {
    _symEl->onNonRedundantClause(cl);
  }
}

void SaturationAlgorithm::onParenthood(Clause* child, Clause* parent)
{
  if (_symEl) {
    _symEl->onParenthood(child, parent);
  }
}

// ---- reading the clause sets

const Inferences::AssertedSplitLevels* SaturationAlgorithm::getAssertedSplitLevels() const { return _splitter; }

Lib::VirtualIterator<Clause*> SaturationAlgorithm::activeClauses()
{
  // Without an index manager or a generating literal index the result is empty even if there are
  // active clauses.
  Indexing::LiteralIndexingStructure* gis = _imgr ? _imgr->generatingLiteralStructure : nullptr;
  if (!gis) {
    return Lib::VirtualIterator<Clause*>::getEmpty();
  }
  return pvi(Lib::getMappingIterator(gis->getAll(), Indexing::SLQueryResult::ClauseExtractFn()));
}

// From the algorithm's own record of the active set rather than an index,
// which may be absent or list a clause once per selected literal.
Lib::List<Kernel::Unit*>* SaturationAlgorithm::collectSaturatedSet()
{
  Lib::Stack<Clause*> active;
  Lib::VirtualIterator<Clause*> it = _activeSet.iterator();
  while (it.hasNext()) {
    active.push(it.next());
  }
  std::sort(active.begin(), active.end(), [](Clause* a, Clause* b) { return a->number() < b->number(); });

  Lib::List<Kernel::Unit*>* result = nullptr;
  // Pushing prepends, so the sorted clauses are walked backwards: 3, 7, 9 are pushed as 9, 7, 3
  // and the list reads 3, 7, 9.
  for (size_t i = active.size(); i > 0; i--) {
    Clause* cl = active[i - 1];
    cl->incRefCnt();
    Lib::List<Kernel::Unit*>::push(cl, result);
  }
  return result;
}

void SaturationAlgorithm::tryUpdateFinalClauseCount()
{
  SaturationAlgorithm* sa = s_instance;
  // With no algorithm alive, the statistics keep their earlier values.
  if (!sa || !sa->_active) {
    return;
  }
  Lib::env.statistics->finalActiveClauses = sa->_active->sizeEstimate();
  Lib::env.statistics->finalPassiveClauses = sa->_passive->sizeEstimate();
  if (sa->_extensionality) {
    Lib::env.statistics->finalExtensionalityClauses = sa->_extensionality->size();
  }
}

} // namespace Saturation
