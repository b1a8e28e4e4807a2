/*
 * Splits clauses into components that share no variables, names a component by a split level tied
 * to a SAT variable, and lets a SAT solver choose which components the saturation loop assumes.
 * onNewClause gives a clause the set of levels it rests on; doSplitting and handleEmptyClause turn
 * clauses into SAT clauses; onAllProcessed recomputes the model and removes or adds clauses in the
 * loop to match. The shared state is the split records, where a level and its complement differ in
 * the lowest bit. init must run first, as it creates the solver and the component index.
 */
#include "Saturation/Splitter.hpp"

#include <cmath>
#include <limits>

#include "Decision/ShortConflictMetaDP.hpp"
#include "Decision/SimpleCongruenceClosure.hpp"
#include "Indexing/ClauseVariantIndex.hpp"
#include "Indexing/HashingClauseVariantIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/IntUnionFind.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "SAT/BufferedSolver.hpp"
#include "SAT/MinimizingSolver.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/Preprocess.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "SAT/TWLSolver.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Saturation {

using Kernel::Clause;
using Kernel::Formula;
using Kernel::FormulaList;
using Kernel::FormulaUnit;
using Kernel::Literal;
using Kernel::Unit;
using UnitList = Lib::List<Kernel::Unit*>;
using Options = Shell::Options;
using SAT::SATClause;
using SAT::SATLiteral;
using SAT::SATSolver;

namespace {

// Uses the same text function as the definitions made in buildAndInsertComponentClause. The two
// must agree, or a name in a proof step could not be matched with the definition that introduced
// it.
Formula* nameFormula(SplitLevel level, bool negated)
{
  return new Kernel::NamedFormula(Splitter::getFormulaStringFromName(level, negated));
}

// The clause's reference goes; it is freed when nothing else needs it.
void release(Clause* cl) { cl->decRefCnt(); }

} // namespace

// ---- the branch selector

SplittingBranchSelector::SplittingBranchSelector(Splitter& parent) : _parent(parent) {}
SplittingBranchSelector::~SplittingBranchSelector() = default;

// Wraps the solver from the inside out: the base solver, then the optional buffer, then the
// optional minimizer, so the minimizer is the one the rest of the class talks to. The options are
// kept by address for replaceSolver and must outlive the selector.
void SplittingBranchSelector::init(const Options& opt)
{
  _eagerRemoval = opt.avatarEagerRemoval();
  _polarityAdvice = opt.avatarLiteralPolarityAdvice();
  _minimizeSatProofs = opt.minimizeSatProofs();

  SATSolver* s;
  if (opt.satSolver() == Options::SatSolver::ZELMARN) {
    s = new SAT::TWLSolver(opt, true);
  } else {
    s = new SAT::MinisatInterfacing(opt, true);
  }
  if (opt.avatarBufferedSolver()) {
    s = new SAT::BufferedSolver(s);
  }
  if (opt.avatarMinimizeModel() != Options::SplittingMinimizeModel::OFF) {
    s = new SAT::MinimizingSolver(s);
  }
  _minimizeModelSco = opt.avatarMinimizeModel() == Options::SplittingMinimizeModel::SCO;
  _options = &opt;
  // The procedures go before the solver, because ShortConflictMetaDP was given a pointer to it.
  // They are rebuilt only after _solver holds the new one, since buildDecisionProcedures reads it.
  _dpModel.reset();
  _dp.reset();
  _solver.reset(s);
  buildDecisionProcedures(opt);
}

// Needs _solver in place and the parent's loop pointer set, since the ordering comes from the
// loop. With congruence closure off, both procedures stay null, which is what processDPConflicts
// tests. _dpModel is a separate instance, so building a model does not disturb the state of the
// conflict search.
void SplittingBranchSelector::buildDecisionProcedures(const Options& opt)
{
  _dpModel.reset();
  _dp.reset();
  if (opt.avatarCongruenceClosure() != Options::SplittingCongruenceClosure::OFF) {
    Kernel::Ordering* ordering = &_parent.getOrdering();
    DP::DecisionProcedure* dp = new DP::SimpleCongruenceClosure(ordering);
    if (opt.ccUnsatCores() == Options::CCUnsatCores::SMALL_ONES) {
      dp = new DP::ShortConflictMetaDP(dp, _parent.satNaming(), _solver.get());
    }
    _dp.reset(dp);
    _multipleCores = opt.ccUnsatCores() != Options::CCUnsatCores::FIRST;
    _ccModel = opt.avatarCongruenceClosure() == Options::SplittingCongruenceClosure::MODEL;
    if (_ccModel) {
      _dpModel.reset(new DP::SimpleCongruenceClosure(ordering));
    }
  }
}

// Takes ownership of s. Clauses given to the former solver are not carried over here.
void SplittingBranchSelector::replaceSolver(SATSolver* s)
{
  // the short-conflict wrapper asks the outermost solver: built anew over s
  _dpModel.reset();
  _dp.reset();
  _solver.reset(s);
  buildDecisionProcedures(*_options);
}

// Takes ownership of dp and leaves _multipleCores, _ccModel and _dpModel as the last
// buildDecisionProcedures set them. A later replaceSolver discards this procedure and builds one
// from the options again.
void SplittingBranchSelector::replaceDecisionProcedure(DP::DecisionProcedure* dp) { _dp.reset(dp); }

// Brings the selection table, the congruence model set and the solver up to the present number of
// names. It reads the record count, so callers that have just made a SAT variable run
// ensureRecordSlots first.
void SplittingBranchSelector::updateVarCnt()
{
  unsigned highestVar = _parent.satNaming().maxSATVar();
  size_t need = _parent.splitRecordCount() + 1;
  if (_selected.size() < need) {
    // Doubling keeps repeated growth cheap: a table of 100 entries asked for 101 becomes 200, and
    // the next 99 names cost no resize.
    _selected.resize(std::max(need, 2 * _selected.size()), false);
  }
  // expand, not ensure: the model construction adds names while it fills
  // the set, and those entries must survive the growth
  if (_trueInCCModel.size() < static_cast<size_t>(highestVar) + 1) {
    _trueInCCModel.expand(static_cast<size_t>(highestVar) + 1);
  }
  if (_solver) {
    _solver->ensureVarCount(highestVar);
  }
}

// The advice is about the literal, while the solver is told about the variable, so the sign
// matters. Under FALSE a positive literal suggests 0 and a negative one suggests 1; either way the
// literal itself comes out false. TRUE is the mirror image.
void SplittingBranchSelector::considerPolarityAdvice(SATLiteral lit)
{
  if (!_solver) {
    return;
  }
  switch (_polarityAdvice) {
  case Options::SplittingLiteralPolarityAdvice::FALSE:
    _solver->suggestPolarity(lit.var(), lit.isPositive() ? 0 : 1);
    break;
  case Options::SplittingLiteralPolarityAdvice::TRUE:
    _solver->suggestPolarity(lit.var(), lit.isPositive() ? 1 : 0);
    break;
  case Options::SplittingLiteralPolarityAdvice::NONE:
    break;
  }
}

void SplittingBranchSelector::addSatClauseToSolver(SATClause* clause, bool conflict)
{
  clause = SAT::Preprocess::removeDuplicateLiterals(clause);
  // A null result leaves the solver untouched. Splitter::addSatClauseToSolver has set its flags by
  // then, so a recomputation still follows.
  if (!clause) {
    return;
  }
  // With SCO minimization a conflict clause goes in by the call that leaves it out of account for
  // the partial model; split clauses always take the ordinary call.
  if (conflict && _minimizeModelSco) {
    _solver->addClauseIgnoredInPartialModel(clause);
  } else {
    _solver->addClause(clause);
  }
}

SATSolver::Status SplittingBranchSelector::solveToTheEnd()
{
  // In slices of conflicts, so that a hard SAT problem cannot outlast the
  // time limit: the solver keeps what it learnt between slices. Only when
  // the whole budget of the largest unsigned count is spent is the answer
  // unknown.
  const unsigned slice = 10000;
  unsigned budget = std::numeric_limits<unsigned>::max();
  for (;;) {
    // The last slice may be short. A budget of 4294967295 gives 429496 slices of 10000 and one of
    // 7295, so the subtraction below reaches exactly 0 and cannot wrap.
    unsigned now = std::min(slice, budget);
    SATSolver::Status status = _solver->solve(now);
    budget -= now;
    if (status != SATSolver::UNKNOWN || budget == 0) {
      return status;
    }
    if (Lib::env.timeLimitReached()) {
      throw Lib::TimeLimitExceededException();
    }
  }
}

// Solves, lets the decision procedures object, and then reports only the differences from the
// previous selection in added and removed. An unsatisfiable or unknown answer leaves by an
// exception, so the selection is touched only when a model has been found. The caller passes both
// stacks empty.
void SplittingBranchSelector::recomputeModel(Lib::Stack<unsigned>& added, Lib::Stack<unsigned>& removed,
                                             bool randomize)
{
  unsigned highestVar = _parent.satNaming().maxSATVar();
  SATSolver::Status status;
  {
    Lib::TimeCounter tc(Lib::TC_SAT_SOLVER);
    if (randomize) {
      _solver->randomizeForNextAssignment(highestVar);
    }
    status = solveToTheEnd();
  }
  if (status == SATSolver::SATISFIABLE) {
    status = processDPConflicts();
  }
  // handleSatRefutation ends in a throw on each of its paths, so control does not come back to the
  // selection loop with an unsatisfiable status.
  if (status == SATSolver::UNSATISFIABLE) {
    handleSatRefutation();
  }
  if (status == SATSolver::UNKNOWN) {
    Lib::env.statistics->smtReturnedUnknown = true;
    throw Kernel::MainLoop::MainLoopFinishedException(
        Kernel::MainLoopResult(Shell::Statistics::REFUTATION_NOT_FOUND));
  }
  for (unsigned v = 1; v <= highestVar; v++) {
    updateSelection(v, getSolverAssimentConsideringCCModel(v), added, removed);
  }
}

// Alternates between solver and procedure: the ground literals of the assignment are checked, each
// core found becomes a SAT clause that rules the assignment out, and the solver runs again. It
// ends when the procedure no longer answers unsatisfiable or when the solver finds no further
// model. The second case is returned for recomputeModel to handle.
SATSolver::Status SplittingBranchSelector::processDPConflicts()
{
  if (!_dp) {
    return SATSolver::SATISFIABLE;
  }
  // Process-wide work areas, not reentrant: kept so that a call allocates
  // only the procedures' own data.
  static Lib::Stack<Literal*> gndAssignment;
  static Lib::Stack<Literal*> unsatCore;
  SAT::SAT2FO& naming = _parent.satNaming();
  {
    Lib::TimeCounter tc(Lib::TC_CONGRUENCE_CLOSURE);
    for (;;) {
      gndAssignment.reset();
      naming.collectAssignment(*_solver, gndAssignment);
      _dp->reset();
      _dp->addLiterals(Lib::pvi(Lib::ArrayishObjectIterator<Lib::Stack<Literal*>>(gndAssignment)), false);
      if (_dp->getStatus(_multipleCores) != DP::DecisionProcedure::UNSATISFIABLE) {
        break;
      }
      unsigned cores = _dp->getUnsatCoreCount();
      // with no conflict to exclude, the same assignment would come back
      // for ever
      if (cores == 0) {
        throw Lib::InvalidOperationException("decision procedure answered unsatisfiable without a conflict");
      }
      for (unsigned i = 0; i < cores; i++) {
        unsatCore.reset();
        _dp->getUnsatCore(unsatCore, i);
        SATClause* conflict =
            naming.createConflictClause(unsatCore, Kernel::InferenceRule::THEORY_TAUTOLOGY_SAT_CONFLICT);
        if (!conflict) {
          continue;
        }
        // Done before the clause enters the solver, so that a refutation using it already leads
        // back to a formula over split names.
        _parent.nameConflictClause(conflict);
        if (_minimizeModelSco) {
          _solver->addClauseIgnoredInPartialModel(conflict);
        } else {
          _solver->addClause(conflict);
        }
      }
      SATSolver::Status status;
      {
        Lib::TimeCounter sat(Lib::TC_SAT_SOLVER);
        status = solveToTheEnd();
      }
      // an unknown answer leaves an assignment that may be no model at all
      if (status != SATSolver::SATISFIABLE) {
        return status;
      }
    }
  }
  if (_ccModel) {
    // gndAssignment still holds the assignment that the procedure accepted in the last round,
    // because the loop is left before it is refilled.
    buildCCModel(gndAssignment);
  }
  return SATSolver::SATISFIABLE;
}

// Collects the literals of a congruence model of the assignment and records their variables in
// _trueInCCModel, naming literals that have no component yet. New names are made without a parent
// clause, so their age is the unset marker and has to be filled in here.
void SplittingBranchSelector::buildCCModel(const Lib::Stack<Literal*>& assignment)
{
  Lib::TimeCounter tc(Lib::TC_CCMODEL);
  // Process-wide work area, not reentrant, as those of processDPConflicts.
  static Lib::Stack<Literal*> model;
  model.reset();
  _dpModel->reset();
  _dpModel->addLiterals(Lib::pvi(Lib::ArrayishObjectIterator<const Lib::Stack<Literal*>>(assignment)), true);
  _dpModel->getStatus(false);
  _dpModel->getModel(model);

  _trueInCCModel.reset();
  bool haveMaxAge = false;
  unsigned maxAge = 0;
  const unsigned unset = std::numeric_limits<unsigned>::max();
  for (size_t i = model.size(); i > 0; i--) {
    Literal* lit = model[i - 1];
    Clause* comp;
    SplitLevel name = _parent.tryGetComponentNameOrAddNew(1, &lit, nullptr, comp);
    if (comp->age() == unset) {
      if (!haveMaxAge) {
        // Computed at most once a call, and only when some component lacks an age, because it
        // walks over all SAT variables.
        maxAge = assertedGroundPositiveEqualityCompomentMaxAge();
        haveMaxAge = true;
      }
      comp->inference().setAge(maxAge);
      // Building a ground component may also build its complement, again without a parent and so
      // without an age. Both get the same one.
      Clause* opposite = _parent.getComponentClause(name ^ 1);
      if (opposite && opposite->age() == unset) {
        opposite->inference().setAge(maxAge);
      }
    }
    _trueInCCModel.insert(Kernel::SplitNames::variable(name));
  }
}

// Gives the highest age among the positive ground unit equalities asserted by the solver, or 0 if
// there are none. Variables the solver does not care about are passed over.
unsigned SplittingBranchSelector::assertedGroundPositiveEqualityCompomentMaxAge()
{
  int res = 0;
  unsigned highestVar = _parent.satNaming().maxSATVar();
  for (unsigned v = 1; v <= highestVar; v++) {
    SATSolver::VarAssignment a = _solver->getAssignment(v);
    if (a == SATSolver::DONT_CARE) {
      continue;
    }
    Clause* comp = _parent.getComponentClause(Kernel::SplitNames::level(v, a == SATSolver::TRUE));
    if (comp && comp->length() == 1 && (*comp)[0]->isEquality() && (*comp)[0]->isPositive() &&
        (*comp)[0]->ground()) {
      // The signed comparison keeps the unset marker from winning: the largest unsigned value
      // converts to -1 and loses against the starting 0.
      res = std::max(res, static_cast<int>(comp->age()));
    }
  }
  return static_cast<unsigned>(res);
}

// The congruence model can only raise a ground equality to true. Whatever it does not contain, and
// anything that is not a ground equality, keeps the solver's own value.
SATSolver::VarAssignment SplittingBranchSelector::getSolverAssimentConsideringCCModel(unsigned var)
{
  if (_ccModel && trueInCCModel(var)) {
    Literal* lit = _parent.satNaming().toFO(SATLiteral(var, 1));
    if (lit && lit->isEquality() && lit->ground()) {
      return SATSolver::TRUE;
    }
  }
  return _solver->getAssignment(var);
}

// Records a change only when the selection really flips, so a level that stays selected is in
// neither stack and its clauses are left alone. A level without a record cannot be selected; if
// its component is built later, the next recomputation picks it up.
void SplittingBranchSelector::updateSelection(unsigned satVar, unsigned value, Lib::Stack<unsigned>& added,
                                              Lib::Stack<unsigned>& removed)
{
  unsigned pos = Kernel::SplitNames::level(satVar, true);
  unsigned neg = pos + 1;
  auto select = [&](unsigned x) {
    if (!isSelected(x) && _parent.splitRecord(x)) {
      if (_selected.size() <= x) {
        _selected.resize(x + 1, false);
      }
      _selected[x] = true;
      added.push(x);
    }
  };
  auto deselect = [&](unsigned x) {
    if (isSelected(x)) {
      _selected[x] = false;
      removed.push(x);
    }
  };
  if (value == SATSolver::FALSE) {
    select(neg);
    deselect(pos);
  } else if (value == SATSolver::DONT_CARE) {
    // Without eager removal, a variable that no longer matters keeps its former selection, which
    // spares taking clauses out and putting them back. With it, both levels are dropped.
    if (_eagerRemoval) {
      deselect(pos);
      deselect(neg);
    }
  } else {
    select(pos);
    deselect(neg);
  }
}

Formula* SplittingBranchSelector::literalFormula(SATLiteral lit)
{
  unsigned name = Splitter::getNameFromLiteral(lit);
  if (Clause* comp = _parent.getComponentClause(name)) {
    return Formula::fromClause(comp);
  }
  // Only one polarity may have a component. If level 5 has none, its literal is written as the
  // negation of the component of level 4, so at least one of the pair must exist.
  return new Kernel::NegatedFormula(Formula::fromClause(_parent.getComponentClause(name ^ 1)));
}

// Builds a conjunction of disjunctions over component formulas. The clauses are walked from the
// top because pushing onto a list reverses them, which leaves the conjuncts in stack order.
Formula* SplittingBranchSelector::interpolantFormula(const Lib::Stack<SATClause*>& clauses)
{
  FormulaList* conj = nullptr;
  for (size_t i = clauses.size(); i > 0; i--) {
    SATClause* cl = clauses[i - 1];
    FormulaList* disj = nullptr;
    for (unsigned j = 0; j < cl->length(); j++) {
      FormulaList::push(literalFormula((*cl)[j]), disj);
    }
    FormulaList::push(Kernel::JunctionFormula::generalJunction(Kernel::OR, disj), conj);
  }
  return Kernel::JunctionFormula::generalJunction(Kernel::AND, conj);
}

// Turns a propositional refutation into an empty first-order clause and throws it. Without colours
// the first-order premises are cited directly. With colours the premises are divided by colour,
// and one side is replaced by an interpolant, so that the last step does not cite the two coloured
// sides together.
void SplittingBranchSelector::handleSatRefutation()
{
  SATClause* ref = _solver->getRefutation();
  Lib::List<SATClause*>* premises = _minimizeSatProofs ? _solver->getRefutationPremiseList() : nullptr;

  if (!Lib::env.colorUsed) {
    UnitList* foPrems = SAT::SATInference::getFOPremises(ref);
    Lib::Stack<SATLiteral> noAssumptions;
    Clause* empty = Clause::fromStack(Lib::Stack<Literal*>(),
                                      SAT::fromSatRefutation(Kernel::InferenceRule::AVATAR_REFUTATION, foPrems,
                                                             premises, noAssumptions));
    throw Kernel::MainLoop::RefutationFoundException(empty);
  }

  Lib::Stack<SATClause*> prems;
  if (premises) {
    Lib::Stack<SATLiteral> assumptions;
    Lib::List<SATClause*>* kept = SAT::MinisatInterfacing::minimizePremiseList(premises, assumptions);
    while (kept) {
      prems.push(Lib::List<SATClause*>::pop(kept));
    }
  } else {
    SAT::SATInference::collectPropAxioms(ref, prems);
  }

  // A clause changed by a propositional step, such as the removal of duplicate literals, has no
  // first-order origin of its own, so that of its first premise is taken. Only one such step is
  // unwrapped.
  auto originOf = [](SATClause* s) -> Unit* {
    SAT::SATInference* inf = s->inference();
    if (inf->getType() != SAT::SATInference::FO_CONVERSION) {
      SATClause* first = static_cast<SAT::PropInference*>(inf)->premises()->head();
      inf = first->inference();
    }
    return static_cast<SAT::FOConversionInference*>(inf)->origin();
  };
  // The colour is read from the first premise of the origin. doSplitting, handleNonSplittable and
  // handleEmptyClause put the first-order clause there; an origin that starts with a formula or
  // has no premises counts as transparent.
  auto colorOf = [](Unit* origin) -> unsigned {
    Kernel::Inference::Iterator it = origin->inference().iterator();
    if (!origin->inference().hasNext(it)) {
      return Kernel::COLOR_TRANSPARENT;
    }
    Unit* side = origin->inference().next(it);
    if (!side->isClause()) {
      return Kernel::COLOR_TRANSPARENT;
    }
    Clause* sc = side->asClause();
    if (sc->color() == Kernel::COLOR_INVALID) {
      sc->computeColor();
    }
    return sc->color();
  };

  unsigned counts[4] = {0, 0, 0, 0};
  for (size_t i = prems.size(); i > 0; i--) {
    counts[colorOf(originOf(prems[i - 1]))]++;
  }
  // The smaller coloured side is chosen and a tie goes to the right. Counts of 2 left and 5 right
  // choose left; 3 and 3 choose right. Transparent premises always land among the others.
  unsigned chosenColor = counts[Kernel::COLOR_LEFT] < counts[Kernel::COLOR_RIGHT] ? Kernel::COLOR_LEFT
                                                                                   : Kernel::COLOR_RIGHT;
  Lib::Stack<SATClause*> chosen;
  Lib::Stack<SATClause*> others;
  UnitList* chosenUnits = nullptr;
  UnitList* otherUnits = nullptr;
  for (size_t i = prems.size(); i > 0; i--) {
    Unit* origin = originOf(prems[i - 1]);
    if (colorOf(origin) == chosenColor) {
      chosen.push(prems[i - 1]);
      UnitList::push(origin, chosenUnits);
    } else {
      others.push(prems[i - 1]);
      UnitList::push(origin, otherUnits);
    }
  }
  // If the smaller side is empty, at most one colour occurs, so the premises can be cited together
  // and no interpolant is needed.
  if (counts[chosenColor] == 0) {
    Clause* empty = Clause::fromStack(
        Lib::Stack<Literal*>(), Kernel::NonspecificInferenceMany(Kernel::InferenceRule::AVATAR_REFUTATION, otherUnits));
    throw Kernel::MainLoop::RefutationFoundException(empty);
  }
  Lib::Stack<SATClause*> result;
  SAT::MinisatInterfacing::interpolateViaAssumptions(_parent.satNaming().maxSATVar(), others, chosen, result);
  Formula* interpolant = interpolantFormula(result);
  // The interpolant is derived from the chosen side alone. The empty clause below then cites it
  // with the other units, so the chosen side enters the final step only through the interpolant.
  Unit* interpolantUnit = new FormulaUnit(
      interpolant, Kernel::NonspecificInferenceMany(Kernel::InferenceRule::SAT_COLOR_ELIMINATION, chosenUnits));
  UnitList::push(interpolantUnit, otherUnits);
  Clause* empty = Clause::fromStack(
      Lib::Stack<Literal*>(), Kernel::NonspecificInferenceMany(Kernel::InferenceRule::SAT_COLOR_ELIMINATION, otherUnits));
  throw Kernel::MainLoop::RefutationFoundException(empty);
}

// ---- records

Splitter::SplitRecord::SplitRecord(Clause* comp) : component(comp)
{
  // The record holds a reference of its own on the component, apart from the one held when the
  // component is also listed among the children.
  if (component) {
    component->incRefCnt();
  }
}

Splitter::SplitRecord::~SplitRecord()
{
  if (component) {
    release(component);
  }
  while (reduced.isNonEmpty()) {
    release(reduced.pop().clause);
  }
}

// Stores the clause with its present timestamp. The entry counts only while the clause still has
// that timestamp, so raising it cancels all earlier entries without searching for them;
// removeComponents makes the comparison.
void Splitter::SplitRecord::addReduced(Clause* cl)
{
  cl->incRefCnt();
  reduced.push(ReducedEntry{cl, cl->getReductionTimestamp()});
}

// ---- construction

Splitter::Splitter() : _branchSelector(*this) {}

Splitter::~Splitter()
{
  // The children's references go with the records' own: the loop that
  // owned the splitter is being torn down with them.
  for (size_t i = _records.size(); i > 0; i--) {
    SplitRecord* rec = _records[i - 1];
    if (!rec) {
      continue;
    }
    while (rec->children.isNonEmpty()) {
      release(rec->children.pop());
    }
    delete rec;
  }
  while (_postponedClauses.isNonEmpty()) {
    release(_postponedClauses.pop());
  }
}

// The loop pointer comes first, since the selector's init asks the parent for the ordering. The
// first flush is counted from the clauses generated so far, not from zero.
void Splitter::init(SaturationAlgorithm* sa)
{
  _saturation = sa;
  const Options& opt = sa->getOptions();
  if (opt.proof() == Options::Proof::TPTP) {
    unsigned fresh = Lib::env.signature->addFreshFunction(0, "spl");
    splPrefix = Lib::env.signature->functionName(fresh) + "_";
  }
  _branchSelector.init(opt);
  _showSplitting = opt.showSplitting() || opt.showEverything();
  _addComplementary = opt.avatarAddComplementary();
  _nonsplittableComponents = opt.avatarNonsplittableComponents();
  _flushQuotient = opt.avatarFlushQuotient();
  _flushPeriod = opt.avatarFlushPeriod();
  _congruenceClosure = opt.avatarCongruenceClosure();
  _fastRestart = opt.avatarFastRestart();
  _deleteDeactivated = opt.avatarDeleteDeactivated();
  _flushDeadline = saturatingAdd(_flushPeriod, Lib::env.statistics->generatedClauses);
  if (opt.useHashingClauseVariantIndex()) {
    _componentIndex.reset(new Indexing::HashingClauseVariantIndex());
  } else {
    _componentIndex.reset(new Indexing::SubstitutionTreeClauseVariantIndex());
  }
  // the input clauses may have named ground literals already
  ensureRecordSlots();
  _branchSelector.updateVarCnt();
}

const Options& Splitter::getOptions() const { return _saturation->getOptions(); }

void Splitter::collectAssertedLevels(Lib::Stack<unsigned>& levels) const
{
  unsigned count = splitRecordCount();
  for (unsigned level = 0; level < count; level++) {
    const SplitRecord* rec = splitRecord(level);
    if (rec && rec->active) {
      levels.push(level);
    }
  }
}
Kernel::Ordering& Splitter::getOrdering() const { return _saturation->getOrdering(); }

Clause* Splitter::getComponentClause(SplitLevel name) const
{
  return name < _records.size() && _records[name] ? _records[name]->component : nullptr;
}

// Both polarities share one definition, stored under the even level: 4 and 5 are both looked up as
// 4. Null means that no component of the pair was built.
Unit* Splitter::definitionOf(SplitLevel name) const
{
  Unit* def = nullptr;
  _definitions.find(name & ~1u, def);
  return def;
}

Unit* Splitter::getDefinitionFromName(SplitLevel name) const { return definitionOf(name); }

// Replaces the origin of a decision procedure conflict by a disjunction of split names, with the
// definitions and the former origin as premises. Clauses that did not come from a first-order
// conversion are left as they are.
void Splitter::nameConflictClause(SATClause* conflict)
{
  SAT::SATInference* conversion = conflict->inference();
  if (!conversion || conversion->getType() != SAT::SATInference::FO_CONVERSION) {
    return;
  }
  UnitList* premises = nullptr;
  FormulaList* disjuncts = nullptr;
  // Counting down makes the pushes leave the disjuncts in the order of the clause's literals. The
  // decrement sits in the test, so an unsigned index also copes with length 0.
  for (unsigned i = conflict->length(); i-- > 0;) {
    SplitLevel name = getNameFromLiteral((*conflict)[i]);
    if (Unit* def = definitionOf(name)) {
      UnitList::push(def, premises);
    }
    FormulaList::push(nameFormula(name, false), disjuncts);
  }
  UnitList::push(static_cast<SAT::FOConversionInference*>(conversion)->origin(), premises);
  Unit* named = new FormulaUnit(Kernel::JunctionFormula::generalJunction(Kernel::OR, disjuncts),
                                Kernel::NonspecificInferenceMany(Kernel::InferenceRule::AVATAR_SPLIT_CLAUSE, premises));
  conflict->setInference(new SAT::FOConversionInference(named));
  delete conversion;
}

bool Splitter::allSplitLevelsActive(const SplitSet* splits) const
{
  if (!splits) {
    return true;
  }
  for (unsigned level : *splits) {
    if (!isActive(level)) {
      return false;
    }
  }
  return true;
}

// Adds the negation of every assumption: for splits {4, 7} the literals of levels 5 and 6 are
// pushed. Together with further literals this reads as an implication from the assumptions.
void Splitter::collectDependenceLits(const SplitSet* splits, Lib::Stack<SATLiteral>& lits)
{
  if (!splits) {
    return;
  }
  for (unsigned level : *splits) {
    lits.push(getLiteralFromName(level).opposite());
  }
}

// The two flags steer onAllProcessed and the postponing in doSplitting, so clauses from the
// splitter should go through here and not straight to the selector.
void Splitter::addSatClauseToSolver(SATClause* clause, bool conflict)
{
  _satClausesAdded = true;
  if (conflict) {
    _conflictAdded = true;
  }
  _branchSelector.addSatClauseToSolver(clause, conflict);
}

// Registers the clause as a child of each level it rests on, with one reference per level, so that
// removing any of them can find it. The levels must have records already.
void Splitter::assignClauseSplitSet(Clause* cl, const SplitSet* splits)
{
  cl->setSplits(splits);
  unsigned weight = cl->getWeight();
  bool small = false;
  for (unsigned level : *splits) {
    SplitRecord* rec = _records[level];
    cl->incRefCnt();
    rec->children.push(cl);
    if (rec->component->getWeight() >= weight) {
      small = true;
    }
  }
  // The count decides what happens on removal, as removeComponents drops a child whose count falls
  // below 0. With splits {2, 4}, OFF starts at 2, so the clause survives losing both levels. LARGE
  // starts a clause heavier than all its components at 0, so the first loss gives -1 and drops it.
  switch (_deleteDeactivated) {
  case Options::SplittingDeleteDeactivated::OFF:
    cl->setNumActiveSplits(static_cast<int>(splits->size()));
    break;
  case Options::SplittingDeleteDeactivated::LARGE:
    cl->setNumActiveSplits(small ? static_cast<int>(splits->size()) : 0);
    break;
  case Options::SplittingDeleteDeactivated::ON:
    break;
  }
}

unsigned Splitter::nextFlushPeriod(unsigned period, float quotient)
{
  double product = static_cast<double>(period) * static_cast<double>(quotient);
  // Tested in double before the cast, which would be undefined for a product out of range. 1000
  // times 1.5 gives 1500; 4000000000 times 1.5 exceeds the range and gives the largest unsigned.
  // The negated comparison catches a NaN as well.
  if (!(product < 4294967296.0)) {
    return std::numeric_limits<unsigned>::max();
  }
  return static_cast<unsigned>(product);
}

unsigned Splitter::saturatingAdd(unsigned a, unsigned b)
{
  // Unsigned addition wraps, and a sum below an operand shows it: 4294967290 plus 10 gives 4, so
  // the largest value is returned instead.
  unsigned sum = a + b;
  return sum < a ? std::numeric_limits<unsigned>::max() : sum;
}

void Splitter::ensureRecordSlots()
{
  // Two slots per SAT variable, one for each polarity: three variables need six slots, levels 0 to
  // 5. A null slot is a level whose component has not been built.
  size_t need = 2 * static_cast<size_t>(_sat2fo.maxSATVar());
  while (_records.size() < need) {
    _records.push(nullptr);
  }
}

// ---- naming

bool Splitter::tryGetExistingComponentName(unsigned size, Literal* const* lits, SplitLevel& name, Clause*& comp)
{
  Lib::TimeCounter tc(Lib::TC_SPLITTING_COMPONENT_INDEX_USAGE);
  Lib::VirtualIterator<Clause*> variants = _componentIndex->retrieveVariants(lits, size);
  if (!variants.hasNext()) {
    return false;
  }
  // Variants differ only in variable names, so p(X) and p(Y) share one component and one level.
  // New components are made only when this lookup fails, so taking the first hit is enough.
  comp = variants.next();
  name = _componentNames.get(comp);
  return true;
}

// Passing no original clause is allowed and is what buildCCModel does; the component then starts
// with the unset age. Ground units go a separate way because their SAT variable is tied to the
// literal and shared with its complement.
SplitLevel Splitter::tryGetComponentNameOrAddNew(unsigned size, Literal* const* lits, Clause* orig, Clause*& comp)
{
  SplitLevel name;
  if (tryGetExistingComponentName(size, lits, name, comp)) {
    return name;
  }
  if (size == 1 && lits[0]->ground()) {
    return addGroundComponent(lits[0], orig, comp);
  }
  return addNonGroundComponent(size, lits, orig, comp);
}

// Takes a fresh SAT variable and always its positive level. The slots are made before
// updateVarCnt, which sizes the selection by the record count, and the solver must know the
// variable before a polarity is suggested.
SplitLevel Splitter::addNonGroundComponent(unsigned size, Literal* const* lits, Clause* orig, Clause*& comp)
{
  unsigned var = _sat2fo.createSpareSatVar();
  ensureRecordSlots();
  _branchSelector.updateVarCnt();
  _branchSelector.considerPolarityAdvice(SATLiteral(var, 1));
  SplitLevel name = Kernel::SplitNames::level(var, true);
  comp = buildAndInsertComponentClause(name, size, lits, orig);
  return name;
}

SplitLevel Splitter::addGroundComponent(Literal* lit, Clause* orig, Clause*& comp)
{
  SATLiteral satLit = _sat2fo.toSAT(lit);
  SplitLevel name = getNameFromLiteral(satLit);
  ensureRecordSlots();
  // The complement differs in the lowest bit, so it needs no new variable: if p is level 4, its
  // negation is level 5. The slots must exist before this test reads the table.
  if (_addComplementary != Options::SplittingAddComplementary::NONE && !_records[name ^ 1]) {
    Literal* opp = Literal::complementaryLiteral(lit);
    buildAndInsertComponentClause(name ^ 1, 1, &opp, orig);
  }
  comp = buildAndInsertComponentClause(name, 1, &lit, orig);
  _branchSelector.updateVarCnt();
  _branchSelector.considerPolarityAdvice(satLit);
  return name;
}

// Makes the definition if the pair of levels has none, then the component clause with its record,
// and enters it in the index and the name map. From then on a variant of the literals is found by
// tryGetExistingComponentName.
Clause* Splitter::buildAndInsertComponentClause(SplitLevel name, unsigned size, Literal* const* lits, Clause* orig)
{
  SplitLevel key = name & ~1u;
  Unit* def = nullptr;
  if (!_definitions.find(key, def)) {
    Lib::Stack<Literal*> defLits;
    // The definition belongs to the even level, which stands for the positive literal. Naming a
    // negative ground literal at level 5 therefore defines level 4 by the positive atom.
    if (size == 1 && lits[0]->ground() && !lits[0]->isPositive()) {
      defLits.push(Literal::complementaryLiteral(lits[0]));
    } else {
      for (unsigned i = 0; i < size; i++) {
        defLits.push(lits[i]);
      }
    }
    vstring text = getFormulaStringFromName(key, false);
    Kernel::UnitInputType inputType = orig ? orig->inputType() : Kernel::UnitInputType::AXIOM;
    Clause* defClause = Clause::fromStack(
        defLits, Kernel::NonspecificInference0(inputType, Kernel::InferenceRule::AVATAR_DEFINITION));
    Formula* closure = Formula::fromClause(defClause);
    // The clause served only to obtain the closed formula and never enters the loop.
    defClause->destroy();
    Formula* defFormula = new Kernel::BinaryFormula(Kernel::IFF, new Kernel::NamedFormula(text), closure);
    def = new FormulaUnit(defFormula,
                          Kernel::NonspecificInference0(inputType, Kernel::InferenceRule::AVATAR_DEFINITION));
    if (orig) {
      def->inference().setPureTheoryDescendant(orig->isPureTheoryDescendant());
      def->inference().setInductionDepth(orig->inference().inductionDepth());
    }
    Kernel::InferenceStore::instance()->recordIntroducedSplitName(def, text);
    _definitions.insert(key, def);
  }

  Lib::Stack<Literal*> compLits;
  for (unsigned i = 0; i < size; i++) {
    compLits.push(lits[i]);
  }
  Clause* comp =
      Clause::fromStack(compLits, Kernel::NonspecificInference1(Kernel::InferenceRule::AVATAR_COMPONENT, def));
  if (orig) {
    comp->inference().setAge(orig->age());
    comp->inference().setThAncestors(orig->inference().th_ancestors());
    comp->inference().setAllAncestors(orig->inference().all_ancestors());
  } else {
    // The largest unsigned value marks an age still to be set; buildCCModel looks for it and fills
    // it in.
    comp->inference().setAge(std::numeric_limits<unsigned>::max());
    comp->inference().setThAncestors(0.0f);
    comp->inference().setAllAncestors(1.0f);
  }

  ensureRecordSlots();
  while (_records.size() <= name) {
    _records.push(nullptr);
  }
  SplitRecord* rec = new SplitRecord(comp);
  _records[name] = rec;
  // A component rests on itself alone, so clauses derived from it inherit its level through
  // getNewClauseSplitSet.
  comp->setSplits(SplitSet::getFromArray(&name, 1));
  comp->setComponent(true);
  // Outside ON the component is listed as its own child, and addComponents hands it over like any
  // other child once its count reaches 1. Under ON, addComponents lists it anew at each
  // activation, because removeComponents empties the children.
  if (_deleteDeactivated != Options::SplittingDeleteDeactivated::ON) {
    comp->incRefCnt();
    rec->children.push(comp);
  }
  {
    Lib::TimeCounter tc(Lib::TC_SPLITTING_COMPONENT_INDEX_MAINTENANCE);
    _componentIndex->insert(comp);
  }
  _componentNames.insert(comp, name);
  return comp;
}

// ---- splitting

bool Splitter::getComponents(Clause* cl, Lib::Stack<Lib::Stack<Literal*>>& comps)
{
  unsigned len = cl->length();
  if (len <= 1) {
    return false;
  }
  // Process-wide work area, not reentrant: reused by every split.
  static Lib::DHMap<unsigned, unsigned> varMasters;
  varMasters.reset();
  // Literals are joined when they share a variable. For p(X) | q(X,Y) | r(Z) the map sends X to 0,
  // Y to 1 and Z to 2; X in the second literal joins 0 and 1, which gives the components {p, q}
  // and {r}. A ground literal joins nothing and stays alone.
  Lib::IntUnionFind uf(static_cast<int>(len));
  for (unsigned i = 0; i < len; i++) {
    Kernel::VariableIterator vit((*cl)[i]);
    while (vit.hasNext()) {
      unsigned var = vit.next().var();
      unsigned master;
      if (varMasters.find(var, master)) {
        if (master != i) {
          uf.doUnion(static_cast<int>(master), static_cast<int>(i));
        }
      } else {
        varMasters.insert(var, i);
      }
    }
  }
  uf.evalComponents();
  unsigned compCnt = static_cast<unsigned>(uf.getComponentCount());
  if (compCnt == 1) {
    return false;
  }
  Lib::env.statistics->splitClauses++;
  Lib::env.statistics->splitComponents += compCnt;

  // the union-find keeps its roots highest first
  for (int root : uf.components()) {
    Lib::IntUnionFind::ElementIterator eit(uf, root);
    comps.push(Lib::Stack<Literal*>());
    Lib::Stack<Literal*>& comp = comps.top();
    while (eit.hasNext()) {
      comp.push((*cl)[static_cast<unsigned>(eit.next())]);
    }
  }
  return true;
}

// Returns true when the clause has been taken over and the caller should not keep it as an
// ordinary new clause. onNewClause must have run, as the split set is read without a null test.
// Components are turned away at once, since they are what splitting produces.
bool Splitter::doSplitting(Clause* cl)
{
  if (cl->isComponent()) {
    return false;
  }
  // After a conflict the present model is about to change, so with fast restart the clause waits,
  // held by a reference, until onAllProcessed has followed the new model.
  if (_fastRestart && _conflictAdded) {
    cl->incRefCnt();
    _postponedClauses.push(cl);
    return true;
  }
  // Process-wide work areas, not reentrant: reused by every split.
  static Lib::Stack<Lib::Stack<Literal*>> comps;
  static Lib::Stack<SATLiteral> satClauseLits;
  comps.reset();
  if (!getComponents(cl, comps)) {
    return handleNonSplittable(cl);
  }
  satClauseLits.reset();
  // A clause resting on level 4 with components 8 and 10 gives the SAT clause: not 4, or 8, or 10.
  // Without the negated assumptions the components would be claimed unconditionally.
  collectDependenceLits(cl->splits(), satClauseLits);

  UnitList* premises = nullptr;
  FormulaList* disjuncts = nullptr;
  for (size_t i = 0; i < comps.size(); i++) {
    Clause* comp;
    SplitLevel name = tryGetComponentNameOrAddNew(comps[i], cl, comp);
    satClauseLits.push(getLiteralFromName(name));
    UnitList::push(definitionOf(name), premises);
    FormulaList::push(nameFormula(name, false), disjuncts);
  }
  SATClause* satClause = SATClause::fromStack(satClauseLits);

  if (_showSplitting) {
    Lib::env.beginOutput();
    Lib::env.out() << "[AVATAR] split a clause: " << cl->toString() << std::endl;
    Lib::env.endOutput();
  }
  for (unsigned level : *cl->splits()) {
    UnitList::push(definitionOf(level), premises);
    FormulaList::push(nameFormula(level, true), disjuncts);
  }
  // Pushed last, so the clause heads the premise list, where handleSatRefutation looks for the
  // colour.
  UnitList::push(cl, premises);
  Unit* proofUnit =
      new FormulaUnit(Kernel::JunctionFormula::generalJunction(Kernel::OR, disjuncts),
                      Kernel::NonspecificInferenceMany(Kernel::InferenceRule::AVATAR_SPLIT_CLAUSE, premises));
  satClause->setInference(new SAT::FOConversionInference(proofUnit));
  addSatClauseToSolver(satClause, false);
  Lib::env.statistics->satSplits++;
  return true;
}

// Decides whether an unsplittable clause gets a level; name and comp may be used only after true.
// Ground units always get one under congruence closure, which sees nothing but named literals.
// Otherwise KNOWN accepts only an existing component, and ALL_DEPENDENT makes a new one only for a
// clause with assumptions.
bool Splitter::shouldAddClauseForNonSplittable(Clause* cl, SplitLevel& name, Clause*& comp)
{
  if (_congruenceClosure != Options::SplittingCongruenceClosure::OFF && cl->length() == 1 && (*cl)[0]->ground()) {
    name = tryGetComponentNameOrAddNew(1, cl->literals(), cl, comp);
    return true;
  }
  if (_nonsplittableComponents == Options::SplittingNonsplittableComponents::NONE) {
    return false;
  }
  if (tryGetExistingComponentName(cl->length(), cl->literals(), name, comp)) {
    return true;
  }
  if (_nonsplittableComponents == Options::SplittingNonsplittableComponents::KNOWN) {
    return false;
  }
  if (_nonsplittableComponents == Options::SplittingNonsplittableComponents::ALL_DEPENDENT &&
      cl->splits()->isEmpty()) {
    return false;
  }
  name = tryGetComponentNameOrAddNew(cl->length(), cl->literals(), cl, comp);
  return true;
}

bool Splitter::handleNonSplittable(Clause* cl)
{
  SplitLevel name;
  Clause* comp;
  if (!shouldAddClauseForNonSplittable(cl, name, comp)) {
    return false;
  }
  // The component is assumed but no longer in the loop, for instance because it was reduced away.
  // It goes back in, and the raised timestamp cancels old reduction entries that could later add
  // it a second time.
  if (_records[name]->active && comp->store() == Clause::NONE) {
    comp->incReductionTimestamp();
    _saturation->addNewClause(comp);
  }
  // The SAT clause would contain both the level and its negation and so say nothing.
  if (cl->splits()->member(name)) {
    return true;
  }
  // Process-wide work area, not reentrant.
  static Lib::Stack<SATLiteral> satLits;
  satLits.reset();
  collectDependenceLits(cl->splits(), satLits);
  // With splits {4} and name 8 the clause reads: not 4, or 8. Whenever the solver keeps level 4,
  // it must also assert 8.
  satLits.push(getLiteralFromName(name));
  SATClause* satClause = SATClause::fromStack(satLits);

  UnitList* premises = nullptr;
  FormulaList* disjuncts = nullptr;
  UnitList::push(definitionOf(name), premises);
  FormulaList::push(nameFormula(name, false), disjuncts);
  for (unsigned level : *cl->splits()) {
    UnitList::push(definitionOf(level), premises);
    FormulaList::push(nameFormula(level, true), disjuncts);
  }
  UnitList::push(cl, premises);
  Unit* proofUnit =
      new FormulaUnit(Kernel::JunctionFormula::generalJunction(Kernel::OR, disjuncts),
                      Kernel::NonspecificInferenceMany(Kernel::InferenceRule::AVATAR_SPLIT_CLAUSE, premises));
  satClause->setInference(new SAT::FOConversionInference(proofUnit));

  if (_showSplitting) {
    Lib::env.beginOutput();
    Lib::env.out() << "[AVATAR] registering a non-splittable: " << cl->toString() << std::endl;
    Lib::env.endOutput();
  }
  addSatClauseToSolver(satClause, false);
  return true;
}

// ---- dependencies

const SplitSet* Splitter::getNewClauseSplitSet(Clause* cl)
{
  const SplitSet* res = SplitSet::getEmpty();
  Kernel::Inference& inf = cl->inference();
  Kernel::Inference::Iterator it = inf.iterator();
  bool first = true;
  // The result is the union of the levels of the clause premises; premises that are formulas carry
  // none. The first nonempty set is taken as it is, and the pointer comparison merely saves a
  // union with the same set.
  while (inf.hasNext(it)) {
    Unit* prem = inf.next(it);
    if (!prem->isClause()) {
      continue;
    }
    const SplitSet* ps = prem->asClause()->splits();
    if (!ps || ps->isEmpty() || ps == res) {
      continue;
    }
    res = first ? ps : res->getUnion(ps);
    first = false;
  }
  return res;
}

void Splitter::onNewClause(Clause* cl)
{
  // Components arrive with their own level already set, and that must not be overwritten by the
  // levels of their premises.
  if (!cl->splits()) {
    assignClauseSplitSet(cl, getNewClauseSplitSet(cl));
  }
  if (Lib::env.colorUsed) {
    if (cl->color() == Kernel::COLOR_INVALID) {
      cl->computeColor();
    }
    unsigned color = cl->color();
    for (unsigned level : *cl->splits()) {
      Clause* comp = _records[level]->component;
      if (comp->color() == Kernel::COLOR_INVALID) {
        comp->computeColor();
      }
      // The clause holds only under its components, so their colours are joined with its own.
      color |= comp->color();
    }
    cl->updateColor(static_cast<Kernel::Color>(color));
  }
}

// Notes under which extra assumptions a clause was reduced, so it can return when one of them
// falls. A clause on {2} reduced with a premise on {2, 6} is entered at level 6 only; losing level
// 2 takes the clause out anyway. A replacement must have its split set already, as that set is
// used in place of the union.
void Splitter::onClauseReduction(Clause* cl, Lib::VirtualIterator<Clause*> premises, Clause* replacement)
{
  if (!premises.hasNext()) {
    return;
  }
  const SplitSet* assumptions;
  if (replacement) {
    assumptions = replacement->splits();
  } else {
    assumptions = SplitSet::getEmpty();
    bool first = true;
    while (premises.hasNext()) {
      Clause* prem = premises.next();
      if (!prem) {
        continue;
      }
      const SplitSet* ps = prem->splits();
      if (!ps || ps->isEmpty() || ps == assumptions) {
        continue;
      }
      assumptions = first ? ps : assumptions->getUnion(ps);
      first = false;
    }
  }
  const SplitSet* own = cl->splits() ? cl->splits() : SplitSet::getEmpty();
  const SplitSet* extra = assumptions == own ? SplitSet::getEmpty() : assumptions->subtract(own);
  if (extra->isEmpty()) {
    if (_deleteDeactivated != Options::SplittingDeleteDeactivated::ON && !cl->isComponent()) {
      // The reduction holds wherever the clause itself does, so it need not return. With the count
      // at 0 the next removal of one of its levels makes it negative and drops the child.
      cl->setNumActiveSplits(0);
    }
    return;
  }
  // Raised before the entries are made: older entries become void, while the new ones record the
  // current value.
  cl->incReductionTimestamp();
  for (unsigned level : *extra) {
    _records[level]->addReduced(cl);
  }
}

// False means the clause rests on no assumption and is a refutation by itself, which is left to
// the caller. Otherwise its assumptions cannot hold together, and a SAT clause over their
// negations is added as a conflict: splits {4, 7} give the literals of levels 5 and 6.
bool Splitter::handleEmptyClause(Clause* cl)
{
  if (cl->splits()->isEmpty()) {
    return false;
  }
  // Process-wide work area, not reentrant.
  static Lib::Stack<SATLiteral> conflictLits;
  conflictLits.reset();
  collectDependenceLits(cl->splits(), conflictLits);
  SATClause* confl = SATClause::fromStack(conflictLits);

  FormulaList* disjuncts = nullptr;
  for (unsigned level : *cl->splits()) {
    FormulaList::push(nameFormula(level, true), disjuncts);
  }
  Unit* proofUnit =
      new FormulaUnit(Kernel::JunctionFormula::generalJunction(Kernel::OR, disjuncts),
                      Kernel::NonspecificInference1(Kernel::InferenceRule::AVATAR_CONTRADICTION_CLAUSE, cl));
  confl->setInference(new SAT::FOConversionInference(proofUnit));
  addSatClauseToSolver(confl, true);

  if (_showSplitting) {
    Lib::env.beginOutput();
    std::ostream& out = Lib::env.out();
    out << "[AVATAR] proved ";
    bool firstLevel = true;
    for (unsigned level : *cl->splits()) {
      out << (firstLevel ? "" : " | ") << _records[level]->component->toString();
      firstLevel = false;
    }
    out << std::endl;
    Lib::env.endOutput();
  }
  Lib::env.statistics->satSplittingRefutations++;
  return true;
}

// Rewrites each clause as a formula that states its assumptions: C under components A and B
// becomes not A, or not B, or C. Every unit passed must be a clause. Repeated clauses are written
// once, the result comes out in reverse order, and negated components are shared between formulas.
Lib::List<Unit*>* Splitter::explicateAssertionsForSaturatedClauseSet(Lib::List<Unit*>* units)
{
  Lib::DHMap<Clause*, bool> handled;
  Lib::DHMap<Clause*, Formula*> negatedComponents;
  UnitList* res = nullptr;
  for (UnitList* it = units; it; it = it->tail()) {
    Clause* cl = it->head()->asClause();
    if (handled.find(cl)) {
      continue;
    }
    Formula* f = Formula::fromClause(cl);
    const SplitSet* splits = cl->splits();
    if (splits && !splits->isEmpty()) {
      FormulaList* disj = nullptr;
      for (unsigned level : *splits) {
        Clause* comp = _records[level]->component;
        Formula* neg;
        if (!negatedComponents.find(comp, neg)) {
          neg = new Kernel::NegatedFormula(Formula::fromClause(comp));
          negatedComponents.insert(comp, neg);
        }
        FormulaList::push(neg, disj);
      }
      FormulaList::push(f, disj);
      f = Kernel::JunctionFormula::generalJunction(Kernel::OR, disj);
    }
    Unit* u = new FormulaUnit(f, Kernel::NonspecificInference1(Kernel::InferenceRule::FORMULIFY, cl));
    if (cl->inputType() == Kernel::UnitInputType::CONJECTURE) {
      u->inference().setInputType(Kernel::UnitInputType::NEGATED_CONJECTURE);
    }
    UnitList::push(u, res);
    handled.insert(cl, true);
  }
  return res;
}

// ---- model following

void Splitter::onAllProcessed()
{
  bool flushing = false;
  unsigned generated = Lib::env.statistics->generatedClauses;
  // A period of 0 turns flushing off. Flushing asks for a randomized model after a stretch without
  // conflicts. With period 1000 set at 5000 generated clauses the deadline is 6000; a conflict
  // before then moves it on from the count at that moment.
  if (_flushPeriod) {
    if (_conflictAdded) {
      _flushDeadline = saturatingAdd(generated, _flushPeriod);
    }
    _conflictAdded = false;
    if (generated >= _flushDeadline && !_satClausesAdded) {
      flushing = true;
      // The new deadline still uses the old period, and only afterwards is the period scaled. A
      // flush at 6000 with quotient 1.5 sets 7000, then makes the period 1500.
      _flushDeadline = saturatingAdd(generated, _flushPeriod);
      _flushPeriod = nextFlushPeriod(_flushPeriod, _flushQuotient);
    }
  } else {
    _conflictAdded = false;
  }
  // No postponed clause is stranded by this return: clauses are postponed only after a conflict,
  // and adding a conflict sets _satClausesAdded too.
  if (!_satClausesAdded && !flushing) {
    return;
  }
  _satClausesAdded = false;

  // Process-wide work areas, not reentrant: the model update hands clauses
  // back to the loop, which never calls onAllProcessed from there.
  static Lib::Stack<SplitLevel> toAdd;
  static Lib::Stack<SplitLevel> toRemove;
  toAdd.reset();
  toRemove.reset();
  _branchSelector.recomputeModel(toAdd, toRemove, flushing);

  if (_showSplitting) {
    Lib::env.beginOutput();
    std::ostream& out = Lib::env.out();
    out << "[AVATAR] recomputeModel: +";
    for (SplitLevel l : toAdd) {
      out << l << ",";
    }
    out << " -";
    for (SplitLevel l : toRemove) {
      out << l << ",";
    }
    out << std::endl;
    Lib::env.endOutput();
  }

  Lib::TimeCounter tc(Lib::TC_SPLITTING_MODEL_UPDATE);
  // Removal comes first. Otherwise a child resting on one added and one removed level would reach
  // its full count for a moment and be handed to the loop, only to be taken out again.
  if (toRemove.isNonEmpty()) {
    removeComponents(toRemove);
  }
  if (toAdd.isNonEmpty()) {
    addComponents(toAdd);
  }
  while (_postponedClauses.isNonEmpty()) {
    Clause* cl = _postponedClauses.pop();
    // Tested only after the model has been followed, so the levels are judged by the new
    // selection. The reference is given up after the hand-over, which keeps the clause alive
    // through the call.
    if (allSplitLevelsActive(cl->splits())) {
      _saturation->addNewClause(cl);
    }
    release(cl);
  }
#ifndef NDEBUG
  vstring broken = checkInvariants();
  if (!broken.empty()) {
    throw Lib::InvalidOperationException(broken.c_str());
  }
#endif
}

void Splitter::addComponents(const Lib::Stack<SplitLevel>& toAdd)
{
  for (size_t i = toAdd.size(); i > 0; i--) {
    SplitRecord* rec = _records[toAdd[i - 1]];
    rec->active = true;
    if (_deleteDeactivated == Options::SplittingDeleteDeactivated::ON) {
      rec->component->incRefCnt();
      rec->children.push(rec->component);
      _saturation->addNewClause(rec->component);
    } else {
      for (size_t j = rec->children.size(); j > 0; j--) {
        Clause* child = rec->children[j - 1];
        child->incNumActiveSplits();
        // A child returns only when all its levels are active. With splits {2, 4} and a count of
        // 0, activating level 2 gives 1 and nothing happens; activating level 4 gives 2 and the
        // clause goes in.
        if (child->numActiveSplits() == static_cast<int>(child->splits()->size())) {
          _saturation->addNewClause(child);
        }
      }
    }
  }
}

// Runs in two passes. The first takes the children of all removed levels out of the loop and
// raises their timestamps; the second restores reduced clauses. In a single pass a clause reduced
// under one removed level but resting on another could be put back before it was withdrawn.
void Splitter::removeComponents(const Lib::Stack<SplitLevel>& toRemove)
{
  const SplitSet* names = SplitSet::getFromArray(toRemove.begin(), toRemove.size());
  for (unsigned level : *names) {
    SplitRecord* rec = _records[level];
    Lib::Stack<Clause*>& children = rec->children;
    size_t j = children.size();
    while (j > 0) {
      j--;
      Clause* child = children[j];
      if (child->store() != Clause::NONE) {
        _saturation->removeActiveOrPassiveClause(child);
      }
      child->incReductionTimestamp();
      child->decNumActiveSplits();
      if (child->numActiveSplits() < 0) {
        // The last child fills the gap. Since the walk goes downwards, that child has been handled
        // already and is not skipped.
        children[j] = children.top();
        children.pop();
        release(child);
      }
    }
    if (_deleteDeactivated == Options::SplittingDeleteDeactivated::ON) {
      while (children.isNonEmpty()) {
        release(children.pop());
      }
    }
  }
  for (unsigned level : *names) {
    SplitRecord* rec = _records[level];
    while (rec->reduced.isNonEmpty()) {
      SplitRecord::ReducedEntry e = rec->reduced.pop();
      // A clause may be entered under several removed levels. With timestamp 3 at levels 4 and 6,
      // the entry at 4 matches, raises it to 4 and adds the clause; the entry at 6 no longer
      // matches and only gives up its reference.
      if (e.timestamp == e.clause->getReductionTimestamp()) {
        e.clause->incReductionTimestamp();
        _saturation->addNewClause(e.clause);
      }
      release(e.clause);
    }
    rec->active = false;
  }
}

// Returns an empty string when the checks hold, otherwise a line for each breach. Debug builds
// call it after each model update, when every child still in the loop must have all its levels
// active.
vstring Splitter::checkInvariants() const
{
  vstring res;
  if (_records.size() < 2 * static_cast<size_t>(_sat2fo.maxSATVar())) {
    res += "a SAT variable has no record slot\n";
  }
  for (size_t i = 0; i < _records.size(); i++) {
    SplitRecord* rec = _records[i];
    if (!rec) {
      continue;
    }
    for (Clause* child : rec->children) {
      if (child->store() != Clause::NONE && !allSplitLevelsActive(child->splits())) {
        res += "a clause in the loop depends on an inactive level: " + child->toString() + "\n";
      }
    }
  }
  return res;
}

} // namespace Saturation
