/*
 * The instance-generation loop: construction, the iterations with their
 * restarts and reactivation, activation with literal selection and
 * instance generation, the inner resolution steps and the two results.
 */
#include "InstanceGeneration/IGAlgorithm.hpp"

#include <climits>
#include <cmath>

#include "Indexing/ClauseVariantIndex.hpp"
#include "Indexing/GroundingIndex.hpp"
#include "Indexing/HashingClauseVariantIndex.hpp"
#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralSubstitutionTree.hpp"
#include "Indexing/ResultSubstitution.hpp"
#include "Inferences/GlobalSubsumption.hpp"
#include "InstanceGeneration/ModelPrinter.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Grounder.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Runtime/VString.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/Preprocess.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "SAT/TWLSolver.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Preprocessing/EqualityProxy.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Shell/Options/Statistics.hpp"

namespace InstGen {

using Kernel::Clause;
using Kernel::Literal;
using Lib::env;
using Shell::Options;

namespace {

// conflicts per slice of a full SAT search
constexpr unsigned SOLVE_SLICE = 20000;

// The restart settings are read as the loop runs; values it cannot use are
// refused here, before anything is grounded.
void checkOptions(const Options& opt)
{
  // Zero passes, and runImpl takes it to mean that there are no periodic restarts.
  if (opt.instGenRestartPeriod() < 0) {
    throw Lib::UserErrorException("inst_gen_restart_period must not be negative");
  }
  if (!std::isfinite(opt.instGenRestartPeriodQuotient())) {
    throw Lib::UserErrorException("inst_gen_restart_period_quotient must be a finite number");
  }
}

void printTrace(const char* prefix, Clause* cl)
{
  env.beginOutput();
  env.out() << prefix << cl->toString() << std::endl;
  env.endOutput();
}

// Restores the process-wide options pointer however the inner step ends.
class OptionsSwap {
public:
  explicit OptionsSwap(Options* replacement) : _saved(env.options) { env.options = replacement; }
  ~OptionsSwap() { env.options = _saved; }
  // Copying is barred because each copy would restore the pointer on its own.
  OptionsSwap(const OptionsSwap&) = delete;
  OptionsSwap& operator=(const OptionsSwap&) = delete;

private:
  Options* _saved;
};

} // namespace

// ---- schedule

unsigned IGAlgorithm::batchSize(unsigned passiveCount)
{
  // The two cases meet at 40, where a quarter is 10 as well; 100 waiting clauses give a batch of
  // 25.
  return passiveCount < 40 ? 10 : passiveCount / 4;
}

int IGAlgorithm::grownRestartPeriod(int period, float quotient)
{
  // Rounding up keeps fractions from being lost: a period of 3 with quotient 1.5 gives 4.5 and so
  // becomes 5.
  float grown = std::ceil(static_cast<float>(static_cast<unsigned>(period)) * quotient);
  // INT_MAX is not a float; anything at or above 2^31 does not fit an int
  if (!(grown < 2147483648.0f)) {
    // An infinite product fails the comparison too, so the cast below does not meet a value
    // outside the range of int.
    return INT_MAX;
  }
  return static_cast<int>(grown);
}

bool IGAlgorithm::Balance::activationDue() const
{
  // Strictly inside the window the kind of the last step is kept, so steps of one kind come in
  // runs. At the edges the sign decides: WINDOW calls for an activation, -WINDOW for resolution.
  if (_balance > -WINDOW && _balance < WINDOW) {
    return _lastWasActivation;
  }
  return _balance >= 0;
}

// ---- construction

IGAlgorithm::IGAlgorithm(Kernel::Problem& prb, const Options& opt)
    : MainLoop(prb, opt),
      _balance(opt.instGenResolutionRatioInstGen(), opt.instGenResolutionRatioResolution()),
      _passive(opt),
      _tautologyDeletion(false)
{
  checkOptions(opt);
  _ordering = Lib::SmartPtr<Kernel::Ordering>(Kernel::Ordering::create(prb, opt));
  // With lookahead no selector is created, and selectAndAddToIndex must not touch _selector in
  // that mode. The ordering is built first because a selector is made from it.
  _useLookahead = opt.instGenSelection() == 1011;
  if (!_useLookahead) {
    _selector = Kernel::LiteralSelector::getSelector(*_ordering, opt, opt.instGenSelection());
  }
  _use_niceness = opt.satVarSelector() == Options::SatVarSelector::NICENESS;
  _passive.setAgeWeightRatio(opt.ageRatio(), opt.weightRatio());

  if (opt.satSolver() == Options::SatSolver::ZELMARN) {
    _satSolver = new SAT::TWLSolver(opt, true);
  } else {
    _satSolver = new SAT::MinisatInterfacing(opt, true);
  }
  // The grounder is built on the solver, so the solver has to exist by now.
  _gnd = new Kernel::IGGrounder(_satSolver.ptr());

  // Without the option both pointers stay unset; addClause and init test them before use.
  if (opt.globalSubsumption()) {
    _groundingIndex = new Indexing::GroundingIndex(opt);
    _globalSubsumption = new Inferences::GlobalSubsumption(opt, _groundingIndex.ptr());
  }

  _useHashingVariantIndex = opt.useHashingClauseVariantIndex();
  createIndexes();
}

IGAlgorithm::~IGAlgorithm()
{
  // the inner algorithm reads the options pointer while it tears down
  if (_saturationAlgorithm) {
    OptionsSwap swap(&_saturationOptions);
    _saturationAlgorithm = nullptr;
  }
  // Gives back the references taken in init.
  for (Clause* cl : _inputClauses) {
    cl->decRefCnt();
  }
}

void IGAlgorithm::createIndexes()
{
  if (_useHashingVariantIndex) {
    _variantIdx = new Indexing::HashingClauseVariantIndex();
  } else {
    _variantIdx = new Indexing::SubstitutionTreeClauseVariantIndex();
  }
  _selected = new Indexing::LiteralSubstitutionTree(false);
}

void IGAlgorithm::init()
{
  const Options& opt = getOptions();
  if (opt.instGenWithResolution()) {
    _saturationIndexManager = new Indexing::IndexManager(nullptr);
    // The inner algorithm is to share the grounding index that global subsumption uses here, so
    // the index is provided before the algorithm is created from this manager.
    if (_groundingIndex) {
      _saturationIndexManager->provideIndex(Indexing::GROUNDING_INDEX, _groundingIndex.ptr());
    }
    // The copy is taken before the equality proxy is applied to the problem below, so the inner
    // algorithm works on the problem with its own equality.
    _saturationProblem = getProblem().copy(true);
    _saturationOptions = opt;
    // Copying marks every option as given; keep what the user actually
    // gave, so the inner assembly refuses only what was asked for.
    Options::LookupWrapper::Iterator copied = _saturationOptions.lookup().allOptions();
    while (copied.hasNext()) {
      Shell::AbstractOptionValue* option = copied.next();
      option->isSet = opt.lookup().findLong(option->longName)->isSet;
    }
    // The inner run uses these three settings whatever the user chose. Only the copy is changed;
    // the outer loop keeps its own options.
    _saturationOptions.setSaturationAlgorithm(Options::SaturationAlgorithm::DISCOUNT);
    _saturationOptions.set(vstring("age_weight_ratio"), vstring("7:1"));
    _saturationOptions.set(vstring("selection"), vstring("11"));
    {
      OptionsSwap swap(&_saturationOptions);
      _saturationAlgorithm = Saturation::SaturationAlgorithm::createFromOptions(
          *_saturationProblem, _saturationOptions, _saturationIndexManager.ptr());
      _saturationAlgorithm->getSimplifyingClauseContainer()->addedEvent.subscribe(
          this, &IGAlgorithm::onResolutionClauseDerived);
      _saturationAlgorithm->init();
    }
  } else {
    _balance.switchOff();
  }

  // Instances are made here by unifying complementary literals, with no rule for equality, so
  // equality is handed to the proxy before the clauses are collected.
  if (getProblem().hasEquality()) {
    _equalityProxy = new Shell::EqualityProxy(Options::EqualityProxy::RSTC);
    _equalityProxy->apply(getProblem());
  }

  Lib::VirtualIterator<Clause*> it = getProblem().clauseIterator();
  while (it.hasNext()) {
    Clause* cl = it.next();
    // This reference lasts until the destructor, so restartFromBeginning can add the input again
    // after the clause sets have given up theirs.
    cl->incRefCnt();
    _inputClauses.push(cl);
  }
}

// ---- the iterations

Kernel::MainLoopResult IGAlgorithm::runImpl()
{
  Shell::Statistics& stats = *env.statistics;
  // Clauses are added from the last to the first because _unprocessed is a stack: the first input
  // clause ends on top and is processed first.
  for (size_t i = _inputClauses.size(); i-- > 0;) {
    Clause* cl = _inputClauses[i];
    if (isRefutation(cl)) {
      throw RefutationFoundException(cl);
    }
    addClause(cl);
  }

  const Options& opt = getOptions();
  // The share decides how often a restart goes back to the input. With a ratio of 0.25 it is 25
  // and the balance runs 0, 25, -50, -25, 0, 25, -50: the restart made at 25 starts from the
  // beginning and the others keep the current clauses, which is one in four.
  int bigRestartShare = static_cast<int>(100.0f * opt.instGenBigRestartRatio());
  int restartPeriod = opt.instGenRestartPeriod();
  int restartBalance = 0;
  int activationsSinceRestart = 0;

  for (;;) {
    while (!_unprocessed.isEmpty() || !_passive.isEmpty()) {
      stats.instGenIterations++;
      processUnprocessed();

      unsigned batch = batchSize(_passive.size());
      bool restarted = false;
      // The batch ends early when the passive set runs dry or when the balance hands the turn to
      // resolution.
      for (unsigned i = 0; i < batch && !_passive.isEmpty() && _balance.activationDue(); i++) {
        activate(_passive.popSelected(), false);
        _balance.onActivation();
        // The restart comes with the activation after the period is used up, so a period of 3
        // restarts on the fourth activation. With period 0 the counter is not even advanced.
        if (restartPeriod != 0 && ++activationsSinceRestart > restartPeriod) {
          if (restartBalance <= 0) {
            restartWithCurrentClauses();
            restartBalance += bigRestartShare;
          } else {
            restartFromBeginning();
            restartBalance += bigRestartShare - 100;
          }
          restartPeriod = grownRestartPeriod(restartPeriod, opt.instGenRestartPeriodQuotient());
          activationsSinceRestart = 0;
          restarted = true;
          break;
        }
      }
      // After a restart the clauses are back in _unprocessed and the deactivated ones are
      // forgotten. They must be grounded and solved again before more is activated, so the rest of
      // the iteration is skipped.
      if (restarted) {
        continue;
      }

      if (opt.instGenPassiveReactivation()) {
        doPassiveReactivation();
      } else {
        doImmediateReactivation();
      }

      while (_balance.resolutionDue()) {
        _balance.onResolutionStep();
        doResolutionStep();
      }

      // every iteration: one can take long (a large SAT call, many
      // instances), and the report must come within a few milliseconds
      if (env.timeLimitReached()) {
        throw Lib::TimeLimitExceededException();
      }
    }

    // The final check: a pass over everything kept under a fresh model.
    restartWithCurrentClauses();
    processUnprocessed();
    // A clause in _unprocessed shows that the set was not saturated, so the pass stops and the
    // main loop takes over again. If the passive set runs empty without one, all kept clauses were
    // activated and none gave anything new, which is what onModelFound relies on.
    while (!_passive.isEmpty() && _unprocessed.isEmpty()) {
      activate(_passive.popSelected(), false);
    }
    if (_unprocessed.isEmpty()) {
      return onModelFound();
    }
    activationsSinceRestart = 0;
  }
}

void IGAlgorithm::releaseSetReference(Clause* cl)
{
  // giving back the last reference also frees a clause nothing else needs
  cl->decRefCnt();
}

bool IGAlgorithm::addClause(Clause* cl)
{
  Lib::TimeCounter tc(Lib::TC_INST_GEN_SIMPLIFICATIONS);
  // Duplicate literals must go first, because tautology deletion sorts the literals and needs them
  // distinct. A simplifier may return null for a clause that can be dropped, so the result is
  // tested before the next one runs.
  cl = _duplicateLiteralRemoval.simplify(cl);
  if (cl) {
    cl = _tautologyDeletion.simplify(cl);
  }
  if (cl) {
    cl = _trivialInequalityRemoval.simplify(cl);
  }
  if (cl) {
    cl = _distinctEqualitySimplifier.simplify(cl);
  }
  if (!cl) {
    return false;
  }

  const Options& opt = getOptions();
  Shell::Statistics& stats = *env.statistics;
  // The variant test is repeated after each shortening, since the shorter clause may be a variant
  // of one already kept. The loop ends when global subsumption is off or hands the clause back
  // unchanged.
  for (;;) {
    {
      Lib::TimeCounter tcv(Lib::TC_INST_GEN_VARIANT_DETECTION);
      if (_variantIdx->retrieveVariants(cl->literals(), cl->length()).hasNext()) {
        cl->destroyIfUnnecessary();
        stats.instGenRedundantClauses++;
        return false;
      }
    }
    if (opt.showEverything() || opt.showNew()) {
      printTrace("[IG] new: ", cl);
    }
    if (!_globalSubsumption) {
      break;
    }
    // process-wide: the premises of a shortening are not needed here
    static Lib::Stack<Kernel::Unit*> prems_dummy;
    prems_dummy.reset();
    Clause* shortened = _globalSubsumption->perform(cl, prems_dummy);
    if (shortened == cl) {
      break;
    }
    if (shortened->isEmpty()) {
      throw RefutationFoundException(shortened);
    }
    cl = shortened;
  }

  // The clause is counted twice: once for the variant index and once for the set that holds it.
  // The second reference stays with the clause on its way from unprocessed to passive to active,
  // until releaseSetReference gives it back.
  cl->incRefCnt();
  _variantIdx->insert(cl);
  cl->incRefCnt();
  _unprocessed.push(cl);
  stats.instGenKeptClauses++;
  return true;
}

void IGAlgorithm::addToSolver(Clause* cl)
{
  // Different literals of a clause can fall together once they are grounded, so duplicates are
  // removed again at the SAT level. A null result means there is no clause to add.
  SAT::SATClause* scl = SAT::Preprocess::removeDuplicateLiterals(_gnd->ground(cl, _use_niceness));
  if (scl) {
    _satSolver->addClause(scl);
  }
}

void IGAlgorithm::processUnprocessed()
{
  Lib::TimeCounter tc(Lib::TC_INST_GEN_SAT_SOLVING);
  const Options& opt = getOptions();
  while (!_unprocessed.isEmpty()) {
    // grounding many new instances takes long enough to pass the limit
    Lib::System::safePoint();
    Clause* cl = _unprocessed.pop();
    _passive.add(cl);
    if (opt.showEverything() || opt.showPassive()) {
      printTrace("[IG] passive: ", cl);
    }
    addToSolver(cl);
  }
  // A full search can outlast the time limit by far (pigeonhole clauses):
  // it runs in slices of conflicts with the time tested between them, which
  // keeps the solver's state and so finds the same answer.
  SAT::SATSolver::Status status;
  while ((status = _satSolver->solve(SOLVE_SLICE)) == SAT::SATSolver::UNKNOWN) {
    if (env.timeLimitReached()) {
      throw Lib::TimeLimitExceededException();
    }
  }
  // If the clauses are satisfiable, the assignment left in the solver is the model that isSelected
  // reads until the next solving call.
  if (status == SAT::SATSolver::UNSATISFIABLE) {
    Lib::List<SAT::SATClause*>* premises = _satSolver->getRefutationPremiseList();
    throw RefutationFoundException(getFORefutation(_satSolver->getRefutation(), premises));
  }
}

// ---- restarts

void IGAlgorithm::restartWithCurrentClauses()
{
  // process-wide: reused by every restart of the run
  static Lib::Stack<Clause*> allClauses;
  // The stack outlives a call, so clauses can remain on it when an exception ended an earlier
  // restart. They still carry their set references, which are given back here.
  while (!allClauses.isEmpty()) {
    releaseSetReference(allClauses.pop());
  }
  while (!_active.isEmpty()) {
    allClauses.push(_active.pop());
  }
  while (!_passive.isEmpty()) {
    allClauses.push(_passive.popSelected());
  }
  while (!_unprocessed.isEmpty()) {
    allClauses.push(_unprocessed.pop());
  }
  // The variant index has to be empty before the clauses are added again, or each would be found
  // as a variant of itself and dropped.
  wipeIndexes();
  while (!allClauses.isEmpty()) {
    // a restart over many clauses takes long enough to pass the limit
    Lib::System::safePoint();
    Clause* cl = allClauses.pop();
    addClause(cl);
    // The old reference is released only after addClause had its chance to take new ones; the
    // other way round, the clause could be freed while still in use.
    releaseSetReference(cl);
  }
}

// Forgets the generated instances and starts again from the input clauses. The SAT solver is left
// alone, so the ground clauses it was given earlier still constrain the models to come.
void IGAlgorithm::restartFromBeginning()
{
  while (!_active.isEmpty()) {
    releaseSetReference(_active.pop());
  }
  while (!_passive.isEmpty()) {
    releaseSetReference(_passive.popSelected());
  }
  while (!_unprocessed.isEmpty()) {
    releaseSetReference(_unprocessed.pop());
  }
  wipeIndexes();
  for (size_t i = _inputClauses.size(); i-- > 0;) {
    addClause(_inputClauses[i]);
  }
}

void IGAlgorithm::wipeIndexes()
{
  // The deactivated clauses are known by pointer only. After a restart they are no longer active
  // and may have been freed, so both records must be cleared with the indexes.
  _deactivated.reset();
  _deactivatedSet.reset();
  createIndexes();
}

// ---- reactivation

void IGAlgorithm::doImmediateReactivation()
{
  // process-wide: reused by every iteration of the run
  static Lib::Stack<Clause*> toActivate;
  toActivate.reset();
  while (!_deactivated.isEmpty()) {
    Clause* cl = _deactivated.pop();
    // A clause leaves the index while its selected literals are still those it was inserted with,
    // because activating it reorders them. All are taken out before the first is activated, so
    // none of them is met under its old selection.
    removeFromIndex(cl);
    toActivate.push(cl);
  }
  // Cleared before the activations, which may deactivate clauses again; those are then recorded
  // afresh for the next round.
  _deactivatedSet.reset();
  while (!toActivate.isEmpty()) {
    activate(toActivate.pop(), true);
  }
}

void IGAlgorithm::doPassiveReactivation()
{
  // Going from the top down allows removal by moving the top clause into the gap, since that
  // clause has been looked at already. With A, B, C, D and only B deactivated, D moves to the
  // place of B and A, D, C remain.
  for (size_t i = _active.size(); i-- > 0;) {
    Clause* cl = _active[i];
    if (!_deactivatedSet.contains(cl)) {
      continue;
    }
    removeFromIndex(cl);
    _passive.add(cl);
    _active[i] = _active.top();
    _active.pop();
    cl->destroyIfUnnecessary();
  }
  _deactivated.reset();
  _deactivatedSet.reset();
}

// ---- activation

bool IGAlgorithm::isSelected(Literal* lit)
{
  // Selected means here that the grounded literal is true in the current model; it is not the
  // selected count stored in the clause. A variable the solver left open makes neither polarity
  // true.
  SAT::SATLiteral slit = _gnd->groundLiteral(lit, _use_niceness);
  SAT::SATSolver::VarAssignment asgn = _satSolver->getAssignment(slit.var());
  if (asgn == SAT::SATSolver::DONT_CARE) {
    return false;
  }
  return slit.polarity() ? asgn == SAT::SATSolver::TRUE : asgn == SAT::SATSolver::FALSE;
}

void IGAlgorithm::activate(Clause* cl, bool reactivation)
{
  Lib::System::safePoint();
  // The clause enters the index before it looks for partners, so it can also meet itself.
  selectAndAddToIndex(cl);
  const Options& opt = getOptions();
  if (opt.showEverything() || opt.showActive()) {
    printTrace("[IG] active: ", cl);
  }
  // The query side runs over all literals true in the model, while the index holds only those
  // picked by the selection.
  for (unsigned p = 0; p < cl->length(); p++) {
    if (isSelected((*cl)[p])) {
      tryGeneratingInstances(cl, p);
    }
  }
  // A reactivated clause never left _active, so pushing it again would list it twice.
  if (!reactivation) {
    _active.push(cl);
    cl->destroyIfUnnecessary();
  }
}

void IGAlgorithm::selectAndAddToIndex(Clause* cl)
{
  unsigned len = cl->length();
  unsigned trueCnt = 0;
  bool swapped = false;
  for (unsigned k = 0; k < len; k++) {
    if (!isSelected((*cl)[k])) {
      continue;
    }
    // True literals are gathered at the front. With a, b, c, d and b and d true, b changes places
    // with a, then d with a, which gives b, d, c, a and a count of 2.
    if (k != trueCnt) {
      std::swap((*cl)[k], (*cl)[trueCnt]);
      swapped = true;
    }
    trueCnt++;
  }
  if (swapped) {
    cl->notifyLiteralReorder();
  }

  if (_useLookahead) {
    // With a single true literal there is nothing to choose. Lookahead needs at least one
    // candidate, as its loop ends only when a literal runs out of partners.
    cl->setSelectedCount(trueCnt > 1 ? lookaheadSelection(cl, trueCnt) : 1);
    cl->notifyLiteralReorder();
  } else {
    _selector->select(cl, trueCnt);
  }

  // The selected literals are the leading ones, and removeFromIndex walks the same range. Their
  // order must therefore stay as it is while the clause is indexed.
  for (unsigned i = 0; i < cl->numSelected(); i++) {
    _selected->insert((*cl)[i], cl);
  }
}

unsigned IGAlgorithm::lookaheadSelection(Clause* cl, unsigned n)
{
  using ResultIterator = Indexing::LiteralIndexingStructure::ResultIterator;
  // process-wide: one query per candidate literal, reused by every call
  static Lib::Stack<ResultIterator> iters;
  static Lib::Stack<unsigned> candidates;
  iters.reset();
  for (unsigned i = 0; i < n; i++) {
    iters.push(_selected->getUnifications((*cl)[i], true, false));
  }
  // A result counts only while its literal is true in the model.
  auto advance = [this](ResultIterator& it) {
    while (it.hasNext()) {
      if (isSelected(it.next().literal)) {
        return true;
      }
    }
    return false;
  };
  candidates.reset();
  // Each round moves every query on by one partner, and the literals that run out first are those
  // with the fewest. With 5, 2 and 2 partners, the second and third literal run out in round three
  // and both become candidates, at the cost of three steps per query and not of counting all
  // partners.
  while (candidates.isEmpty()) {
    for (unsigned i = 0; i < n; i++) {
      if (!advance(iters[i])) {
        candidates.push(i);
      }
    }
  }
  iters.reset();

  bool swapped = false;
  for (unsigned k = 0; k < candidates.size(); k++) {
    // Candidates are in ascending order, so c is at least k, and the literal swapped away lands on
    // a position whose candidate has already been handled.
    unsigned c = candidates[k];
    if (c != k) {
      std::swap((*cl)[k], (*cl)[c]);
      swapped = true;
    }
  }
  if (swapped) {
    cl->notifyLiteralReorder();
  }
  return static_cast<unsigned>(candidates.size());
}

void IGAlgorithm::tryGeneratingInstances(Clause* cl, unsigned pos)
{
  Lib::TimeCounter tc(Lib::TC_INST_GEN_GEN_INST);
  // process-wide: the two instances under construction
  static Lib::Stack<Literal*> genLits1;
  static Lib::Stack<Literal*> genLits2;

  Literal* lit = (*cl)[pos];
  // The results are read while new clauses are being added. That works because addClause touches
  // the variant index and _unprocessed but not _selected.
  Indexing::LiteralIndexingStructure::ResultIterator unifs = _selected->getUnifications(lit, true, true);
  while (unifs.hasNext()) {
    // one activation can meet many partners: a posted report is printed
    // between them (a flag read)
    Lib::System::safePoint();
    Indexing::SLQueryResult unif = unifs.next();
    Clause* other = unif.clause;
    if (!isSelected(unif.literal)) {
      // The partner was indexed under an older model and its literal is no longer true. It is only
      // noted here, because removing it would change the index under the running query;
      // reactivation takes it out later.
      deactivate(other);
      continue;
    }
    Indexing::ResultSubstitution& subst = *unif.substitution;
    genLits1.reset();
    for (unsigned i = 0; i < cl->length(); i++) {
      genLits1.push(subst.applyToQuery((*cl)[i]));
    }
    genLits2.reset();
    for (unsigned i = 0; i < other->length(); i++) {
      genLits2.push(subst.applyToResult((*other)[i]));
    }
    Literal* litImage = subst.applyToQuery(lit);
    Literal* otherImage = subst.applyToResult(unif.literal);
    // An instance is worth adding only if the grounding of its literal changes, as it otherwise
    // tells the solver nothing new about that literal. Both literals are true in the model while
    // their images are complementary, so at least one of the two groundings has to change.
    bool clDiffers = !(_gnd->groundLiteral(lit, _use_niceness) == _gnd->groundLiteral(litImage, _use_niceness));
    bool otherDiffers =
        !(_gnd->groundLiteral(unif.literal, _use_niceness) == _gnd->groundLiteral(otherImage, _use_niceness));

    // If the partner is a unit, its instance is offered to addClause before that of cl.
    if (other->length() == 1) {
      if (otherDiffers) {
        finishGeneratingClause(other, cl, genLits2);
      }
      if (clDiffers) {
        finishGeneratingClause(cl, other, genLits1);
      }
    } else {
      if (clDiffers) {
        finishGeneratingClause(cl, other, genLits1);
      }
      if (otherDiffers) {
        finishGeneratingClause(other, cl, genLits2);
      }
    }
  }
}

void IGAlgorithm::finishGeneratingClause(Clause* cl, Clause* other, Lib::Stack<Literal*>& lits)
{
  Clause* res = Clause::fromStack(lits, Kernel::Inference(Kernel::GeneratingInference1(
                                            Kernel::InferenceRule::INSTANCE_GENERATION, cl)));
  // The instance follows from cl alone, so only cl is its premise. The age also takes in the
  // partner that led to it: with ages 2 and 5 the instance gets 6.
  res->inference().setAge(std::max(cl->inference().age(), other->inference().age()) + 1);
  env.statistics->instGenGeneratedClauses++;
  // held across addClause, which frees a dropped variant itself but not an
  // instance the simplifications dropped
  res->incRefCnt();
  addClause(res);
  releaseSetReference(res);
}

void IGAlgorithm::removeFromIndex(Clause* cl)
{
  // This must run before any reordering or new selection, while the leading literals are the ones
  // that were inserted.
  for (unsigned i = 0; i < cl->numSelected(); i++) {
    _selected->remove((*cl)[i], cl);
  }
}

void IGAlgorithm::deactivate(Clause* cl)
{
  // A clause can be met through several literals or by several queries, and the set keeps it from
  // being listed twice. It stays in the index until a reactivation removes it.
  if (_deactivatedSet.insert(cl)) {
    _deactivated.push(cl);
  }
}

Lib::VirtualIterator<Clause*> IGAlgorithm::getActive()
{
  return Lib::pvi(Lib::Stack<Clause*>::Iterator(_active));
}

// ---- the inner saturation algorithm

void IGAlgorithm::switchResolutionOff()
{
  if (_saturationAlgorithm) {
    // The inner algorithm is torn down under its own options, as in the destructor.
    OptionsSwap swap(&_saturationOptions);
    _saturationAlgorithm = nullptr;
  }
  _balance.switchOff();
}

void IGAlgorithm::doResolutionStep()
{
  if (!_saturationAlgorithm) {
    return;
  }
  try {
    // The swap lives inside the try block, so the outer options are back in place before a handler
    // runs.
    OptionsSwap swap(&_saturationOptions);
    _saturationAlgorithm->doOneAlgorithmStep();
  } catch (const MainLoopFinishedException& e) {
    // The comparisons depend on the order of the termination reasons. Those up to
    // SAT_UNSATISFIABLE end the whole run, since the inner algorithm works on a copy of the same
    // problem.
    if (e.result.terminationReason <= Shell::Statistics::SAT_UNSATISFIABLE) {
      throw;
    }
    // The later reasons up to ACTIVATION_LIMIT concern only the inner search, so it is dropped and
    // instance generation goes on alone.
    if (e.result.terminationReason <= Shell::Statistics::ACTIVATION_LIMIT) {
      switchResolutionOff();
    }
  }
}

void IGAlgorithm::onResolutionClauseDerived(Clause* cl)
{
  // A clause that depends on splits holds only under their assumptions, so it must not reach the
  // solver as a fact.
  if (!cl->noSplits()) {
    return;
  }
  if (_equalityProxy) {
    cl = _equalityProxy->apply(cl);
  }
  // The clause goes to the solver only. It strengthens the models but is not kept for generating
  // instances.
  addToSolver(cl);
  // A conflict limit of 0 makes this a cheap test that may end without an answer; the full search
  // is left to processUnprocessed.
  if (_satSolver->solve(0) == SAT::SATSolver::UNSATISFIABLE) {
    Lib::List<SAT::SATClause*>* premises = _satSolver->getRefutationPremiseList();
    throw RefutationFoundException(getFORefutation(_satSolver->getRefutation(), premises));
  }
}

// ---- results

Clause* IGAlgorithm::getFORefutation(SAT::SATClause* refutation, Lib::List<SAT::SATClause*>* satPremises)
{
  Lib::List<Kernel::Unit*>* prems = SAT::SATInference::getFOPremises(refutation);
  // The options in force may be the inner copy when a resolution step led here, but this setting
  // is the same in both. Without minimising, the SAT premises are left out of the inference.
  if (!env.options->minimizeSatProofs()) {
    satPremises = nullptr;
  }
  Lib::Stack<SAT::SATLiteral> noAssumptions;
  Kernel::Inference inf(
      SAT::fromSatRefutation(Kernel::InferenceRule::SAT_INSTGEN_REFUTATION, prems, satPremises, noAssumptions));
  return Clause::fromStack(Lib::Stack<Literal*>(), inf);
}

Kernel::MainLoopResult IGAlgorithm::onModelFound()
{
  const Options& opt = getOptions();
  // With options that give up completeness, a saturated set does not prove satisfiability, so only
  // the failure to find a refutation is reported.
  if (!opt.complete(getProblem())) {
    return Kernel::MainLoopResult(Shell::Statistics::REFUTATION_NOT_FOUND);
  }
  if (opt.proof() == Options::Proof::OFF) {
    return Kernel::MainLoopResult(Shell::Statistics::SATISFIABLE);
  }
  Shell::reportBriselStatus('-');
  if (Shell::szsOutputMode()) {
    env.beginOutput();
    env.out() << "% SZS status " << (Shell::OutputFlags::s_haveConjecture ? "CounterSatisfiable" : "Satisfiable")
              << " for " << opt.problemName() << std::endl;
    env.endOutput();
    // Records that the status line is out, so that later output can tell.
    Shell::OutputFlags::satisfiableStatusWasAlreadyOutput = true;
  }
  // The answer is settled by now, and building the model text can take long, so the time limit
  // must not cut it off.
  Lib::Timer::s_timeLimitEnforcement = false;

  Lib::vostringstream modelText;
  bool printed;
  {
    ModelPrinter printer(*this);
    printed = printer.tryOutput(modelText);
  }
  if (printed) {
    env.statistics->model = modelText.str();
    return Kernel::MainLoopResult(Shell::Statistics::SATISFIABLE);
  }
  // Without a printed model the active clauses are returned as the saturated set. Each gets a
  // reference of its own, so that it outlives the sets of this object.
  Lib::List<Kernel::Unit*>* saturated = nullptr;
  for (Clause* cl : _active) {
    cl->incRefCnt();
    Lib::List<Kernel::Unit*>::push(cl, saturated);
  }
  // pushing onto a list reverses: the bottom of the active set comes first
  return Kernel::MainLoopResult(Shell::Statistics::SATISFIABLE, nullptr, Lib::List<Kernel::Unit*>::reverse(saturated));
}

} // namespace InstGen
