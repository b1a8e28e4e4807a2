/*
 * Turns the question whether a clause can be shortened into one SAT call under assumptions and
 * builds the shorter clause from the answer. The two-argument perform grounds the clause, adds it
 * to the solver of the grounding index, assumes each of its literals false and maps the failed
 * assumptions back to first-order literals. The other perform wraps this for the forward
 * simplification loop and tells success by a pointer different from cl. Solver clauses and the two
 * split level maps build up from call to call, while the static stacks and maps hold one call's
 * data.
 */
#include "Inferences/GlobalSubsumption.hpp"

#include <climits>

#include "Indexing/GroundingIndex.hpp"
#include "Indexing/IndexManager.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Grounder.hpp"
#include "Kernel/Inference.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/SharedSet.hpp"
#include "Runtime/TimeCounter.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "SAT/SATSolver.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Unit;
using SAT::SATLiteral;
using Shell::Options;

GlobalSubsumption::GlobalSubsumption(const Options& opt, Indexing::GroundingIndex* index,
                                     const AssertedSplitLevels* model)
    : _index(index),
      _propagationOnly(opt.globalSubsumptionSatSolverPower() ==
                       Options::GlobalSubsumptionSatSolverPower::PROPAGATION_ONLY),
      _explicitMinimization(opt.globalSubsumptionExplicitMinim() != Options::GlobalSubsumptionExplicitMinim::OFF),
      _randomizedMinimization(opt.globalSubsumptionExplicitMinim() ==
                              Options::GlobalSubsumptionExplicitMinim::RANDOMIZED),
      _useSplitAssumptions(opt.globalSubsumptionAvatarAssumptions() !=
                           Options::GlobalSubsumptionAvatarAssumptions::OFF),
      _model(model)
{
}

void GlobalSubsumption::attach(EngineHost* salg)
{
  ForwardSimplificationEngine::attach(salg);
  _index = static_cast<Indexing::GroundingIndex*>(salg->getIndexManager()->request(Indexing::GROUNDING_INDEX));
  _model = salg->getOptions().globalSubsumptionAvatarAssumptions() ==
                   Options::GlobalSubsumptionAvatarAssumptions::FULL_MODEL
               ? salg->getAssertedSplitLevels()
               : nullptr;
}

void GlobalSubsumption::detach()
{
  _index = nullptr;
  // The release goes through _salg, so it comes before the base class detaches.
  _salg->getIndexManager()->release(Indexing::GROUNDING_INDEX);
  ForwardSimplificationEngine::detach();
}

// Gives a split level its SAT variable, made at the first request. Both maps are filled together,
// as the premise filter in perform relies on the way back.
unsigned GlobalSubsumption::splitLevelVar(unsigned level)
{
  unsigned var;
  if (!_splitLevelToVar.find(level, var)) {
    var = _index->getSolver()->newVar();
    _splitLevelToVar.insert(level, var);
    _varToSplitLevel.insert(var, level);
  }
  return var;
}

Clause* GlobalSubsumption::perform(Clause* cl, Lib::Stack<Unit*>& prems)
{
  Lib::TimeCounter tc(Lib::TC_GLOBAL_SUBSUMPTION);

  // Process-wide work area, not reentrant: reset by every call so that a
  // call allocates only when a stack or map must grow.
  static Lib::Stack<SATLiteral> plits;
  static Lib::Stack<SATLiteral> assumps;
  static Lib::DHMap<unsigned, Literal*> lookup; // SAT literal content -> literal of cl
  static Lib::Stack<Literal*> survivors;
  static Lib::DHSet<unsigned> splitAssumps; // contents of negated split assumptions used

  if (cl->color() == Kernel::COLOR_INVALID) {
    cl->computeColor();
  }
  if (cl->color() == Kernel::COLOR_LEFT) {
    return cl;
  }
  // The literals of such a clause hold only under its split levels, which the solver would not be
  // told of.
  if (!_useSplitAssumptions && !cl->noSplits()) {
    return cl;
  }

  SAT::SATSolverWithAssumptions* solver = _index->getSolver();
  unsigned n = cl->length();
  plits.reset();
  assumps.reset();
  lookup.reset();
  _index->getGrounder()->groundNonProp(cl, plits, false, nullptr);
  for (unsigned j = 0; j < n; j++) {
    // plits holds one SAT literal for each literal of cl, in clause order, so index j serves both.
    lookup.insert(plits[j].content(), (*cl)[j]);
    assumps.push(plits[j].opposite());
  }

  if (!cl->noSplits()) {
    // A level s enters the clause negated: C under s becomes not s | C, and assuming s true makes
    // that literal false.
    for (unsigned level : *cl->splits()) {
      unsigned var = splitLevelVar(level);
      plits.push(SATLiteral(var, 0));
      if (!_model) {
        assumps.push(SATLiteral(var, 1));
      }
    }
  }
  if (_model) {
    _assertedLevels.reset();
    _model->collectAssertedLevels(_assertedLevels);
    for (unsigned level : _assertedLevels) {
      assumps.push(SATLiteral(splitLevelVar(level), 1));
    }
  }

  // The clause itself goes in first, so without a model the assumptions contradict it in any case;
  // what counts is whether fewer of them suffice.
  SAT::SATClause* scl = SAT::SATClause::fromStack(plits);
  scl->setInference(new SAT::FOConversionInference(cl));
  solver->addClause(scl);

  unsigned budget = _propagationOnly ? 0 : UINT_MAX;
  if (solver->solveUnderAssumptions(assumps, budget, true) != SAT::SATSolver::UNSATISFIABLE) {
    return cl;
  }
  const Lib::Stack<SATLiteral>* failed = &solver->failedAssumptions();
  // With as many failed assumptions as were made nothing can go; 3 assumptions with 2 failed ones
  // leave something to drop.
  if (assumps.size() <= failed->size()) {
    return cl;
  }
  if (_explicitMinimization) {
    failed = &solver->explicitlyMinimizedFailedAssumptions(budget, _randomizedMinimization);
  }

  survivors.reset();
  splitAssumps.reset();
  // The opposite of a failed assumption is either a literal found in lookup, which stays in the
  // result, or a negated split level.
  for (SATLiteral a : *failed) {
    SATLiteral l = a.opposite();
    Literal* lit;
    if (lookup.find(l.content(), lit)) {
      survivors.push(lit);
    } else {
      splitAssumps.insert(l.content());
    }
  }
  // The failed set can shrink by split levels alone: 2 literals and 1 level make 3 assumptions,
  // and if just the 2 for the literals fail, no literal goes.
  if (survivors.size() >= n) {
    return cl;
  }

  SAT::SATClause* refutation = solver->getRefutation();
  // prems is written only from here on, so a call that returns cl leaves it as it was.
  prems.reset();
  prems.push(cl);
  const Lib::DHMap<unsigned, unsigned>& varToLevel = _varToSplitLevel;
  // A SAT clause that rests on a split level the refutation did not assume
  // is kept out, with everything below it.
  SAT::SATInference::collectFilteredFOPremises(refutation, prems, [&varToLevel](SAT::SATClause* k) {
    for (unsigned i = 0; i < k->length(); i++) {
      SATLiteral l = (*k)[i];
      if (varToLevel.find(l.var()) && !splitAssumps.find(l.content())) {
        return false;
      }
    }
    return true;
  });

  Lib::List<Unit*>* premList = nullptr;
  // Pushing from the top down leaves cl at the head of the list.
  for (unsigned i = prems.size(); i-- > 0;) {
    Lib::List<Unit*>::push(prems[i], premList);
  }
  Lib::List<SAT::SATClause*>* satPremises =
      Lib::env.options->minimizeSatProofs() ? solver->getRefutationPremiseList() : nullptr;
  Kernel::Inference inf(SAT::fromSatRefutation(Kernel::InferenceRule::GLOBAL_SUBSUMPTION, premList, satPremises, *failed));
  inf.setInputType(cl->inputType());
  inf.setAge(cl->age());
  Clause* res = Clause::fromStack(survivors, inf);
  Lib::env.statistics->globalSubsumptions++;
  return res;
}

bool GlobalSubsumption::perform(Clause* cl, Clause*& replacement, ClauseIterator& premises)
{
  // Process-wide: the premise iterator handed out reads it after the call.
  static Lib::Stack<Unit*> prems;
  Clause* res = perform(cl, prems);
  if (res == cl) {
    return false;
  }
  replacement = res;
  premises = Lib::pvi(Lib::getMappingIterator(Lib::Stack<Unit*>::BottomFirstIterator(prems),
                                              [](Unit* u) { return u->asClause(); }));
  return true;
}

} // namespace Inferences
