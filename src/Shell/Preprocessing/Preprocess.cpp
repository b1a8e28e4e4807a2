/*
 * Takes a problem through its preprocessing passes one after another, changing the unit list in
 * place. The passes talk to each other through the Problem itself: its cached facts decide whether
 * a later stage still has work, so a stage that changes units must mark those facts stale or
 * report what it removed. The stage methods share one pattern, in which they walk the list cells,
 * skip clauses, rewrite formula units and swap the new unit into the cell. Both clausifiers run
 * through one template that splices clauses in where the formula stood. The current phase is kept
 * in env.statistics, and trace lines go to env.out().
 */
#include "Shell/Preprocessing/Preprocess.hpp"

#include <iostream>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Preprocessing/AnswerExtractor.hpp"
#include "Shell/Preprocessing/BlockedClauseElimination.hpp"
#include "Shell/Preprocessing/CNF.hpp"
#include "Shell/Preprocessing/DistinctGroupExpansion.hpp"
#include "Shell/Preprocessing/EqResWithDeletion.hpp"
#include "Shell/Preprocessing/EqualityProxy.hpp"
#include "Shell/Preprocessing/FOOLElimination.hpp"
#include "Shell/Preprocessing/Flattening.hpp"
#include "Shell/Preprocessing/FunctionDefinition.hpp"
#include "Shell/Preprocessing/GeneralSplitting.hpp"
#include "Shell/Preprocessing/GoalGuessing.hpp"
#include "Shell/Preprocessing/InequalitySplitting.hpp"
#include "Shell/Preprocessing/InterpretedNormalizer.hpp"
#include "Shell/Preprocessing/NNF.hpp"
#include "Shell/Preprocessing/Naming.hpp"
#include "Shell/Preprocessing/NewCNF.hpp"
#include "Shell/Preprocessing/Normalisation.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/PredicateDefinition.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Preprocessing/Rectify.hpp"
#include "Shell/Preprocessing/SimplifyFalseTrue.hpp"
#include "Shell/Preprocessing/SineSelector.hpp"
#include "Shell/Preprocessing/Skolem.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/Preprocessing/TheoryAxioms.hpp"
#include "Shell/Preprocessing/TheoryFlattening.hpp"


using namespace Kernel;
using Lib::env;

namespace Shell {

namespace {

// Tests the tracing options itself, so callers need no guard around it.
void log(const char* line)
{
  if (tracingPreprocessing()) {
    env.beginOutput();
    env.out() << line << std::endl;
    env.endOutput();
  }
}

// Prints unconditionally: callers test the trace flag first, which also spares the cost of turning
// units into text when nobody reads it.
void logUnit(const char* prefix, Unit* u)
{
  env.beginOutput();
  env.out() << prefix << u->toString() << std::endl;
  env.endOutput();
}

// A phase lasts until the next call, so a step that sets none is booked under the phase of the
// step before it.
void setPhase(Statistics::ExecutionPhase phase) { env.statistics->phase = phase; }

} // namespace

void Preprocess::preprocess(Problem& prb)
{
  bool trace = tracingPreprocessing();
  if (trace) {
    // This output block stays open for the whole run, with the begin/end pairs of log and logUnit
    // nested inside it. Both returns of the method close it, so a new early return needs its own
    // endOutput.
    env.beginOutput();
    env.out() << "preprocessing started" << std::endl;
    for (UnitList* c = prb.units(); c; c = c->tail()) {
      logUnit("[PP] input: ", c->head());
    }
  }

  prb.getProperty();

  if (_options.normalize()) {
    setPhase(Statistics::NORMALIZATION);
    log("normalization");
    Normalisation().normalise(prb);
  }

  if (_options.guessTheGoal() != Options::GoalGuess::OFF) {
    // the symbol test reads unit counts of the units as they are now
    prb.markPropertyStale();
    prb.getProperty();
    GoalGuessing().apply(prb);
  }

  // Array sorts count here as well, though the later normaliser test does not ask for them. The
  // normaliser is called again after the theory axioms and FOOL elimination, so that units put in
  // by those steps are covered too.
  if (prb.hasInterpretedOperations() || env.signature->hasTermAlgebras() ||
      env.sorts->getStructuredSorts(Sorts::StructuredSort::ARRAY).hasNext()) {
    InterpretedNormalizer().apply(prb);
    if (_options.theoryAxioms() != Options::TheoryAxiomLevel::OFF) {
      setPhase(Statistics::INCLUDING_THEORY_AXIOMS);
      log("adding theory axioms");
      TheoryAxioms(prb).apply();
    }
  }

  // the numerals' values are no option's to drop: without them two
  // different numerals could be equal
  if (env.signature->hasOverflownConstants()) {
    log("adding the values of overflown numerals");
    TheoryAxioms(prb).applyOverflownNumerals();
  }

  // With newcnf on, boolean terms stay in the formulas until newCnf, as no other step of this
  // sequence runs FOOLElimination.
  if (prb.hasFOOL() && !_options.newcnf()) {
    log("FOOL elimination");
    TheoryAxioms(prb).applyFOOL();
    FOOLElimination().apply(prb);
  }

  if (prb.hasInterpretedOperations() || env.signature->hasTermAlgebras()) {
    InterpretedNormalizer().apply(prb);
  }

  if (env.signature->hasDistinctGroups()) {
    log("distinct group expansion");
    DistinctGroupExpansion().apply(prb);
  }

  if (_options.sineToAge() || _options.sineLevelSplitQueue() ||
      _options.sineToPredLevels() != Options::PredicateSineLevels::OFF) {
    setPhase(Statistics::SINE_SELECTION);
    if (_options.sineToPredLevels() != Options::PredicateSineLevels::OFF) {
      // Levels left by an earlier run are dropped, so that the new map starts empty. On a first
      // run the pointer may be null, which delete accepts.
      delete env.predicateSineLevels;
      env.predicateSineLevels = new Lib::DHMap<unsigned, unsigned>();
    }
    SineSelector(false, _options.sineToAgeTolerance(), 0, _options.sineToAgeGeneralityThreshold(), true)
        .perform(prb);
  }

  if (_options.sineSelection() != Options::SineSelection::OFF) {
    setPhase(Statistics::SINE_SELECTION);
    log("sine selection");
    SineSelector(_options).perform(prb);
  }

  if (_options.questionAnswering() == Options::QuestionAnsweringMode::ANSWER_LITERAL) {
    // Clears the phase of the step that ran last, so that this work is not booked as, say, sine
    // selection.
    setPhase(Statistics::UNKNOWN_PHASE);
    log("answer literal addition");
    AnswerLiteralManager::getInstance()->addAnswerLiterals(prb);
  }

  // Steps above this point serve both modes. Those below, from definition removal to blocked
  // clause elimination, are reached only when clausifying.
  if (!_clausify) {
    if (_stillSimplify && prb.formulasPossible()) {
      log("preprocess1 (rectify, simplify false true, flatten)");
      preprocess1(prb);
    }
    if (trace) {
      env.endOutput();
    }
    return;
  }

  if (prb.formulasPossible()) {
    log("preprocess1 (rectify, simplify false true, flatten)");
    preprocess1(prb);
  }

  // Unlike the stages around it, this one does not ask whether formulas remain, so it also runs on
  // a problem made of clauses alone.
  if (_options.unusedPredicateDefinitionRemoval()) {
    setPhase(Statistics::UNUSED_PREDICATE_DEFINITION_REMOVAL);
    log("unused predicate definition removal");
    PredicateDefinition().removeUnusedDefinitionsAndPurePredicates(prb);
  }

  // The question is put again before each formula stage, because a step in between may have
  // removed the last formula.
  if (prb.formulasPossible()) {
    log("preprocess 2 (ennf,flatten)");
    preprocess2(prb);
  }

  if (prb.formulasPossible() && _options.newcnf()) {
    log("newCnf");
    newCnf(prb);
  }
  // A naming value of 0 switches this pass off. Under newcnf the value goes to the NewCNF
  // constructor instead, and the next three stages are skipped.
  if (prb.formulasPossible() && !_options.newcnf() && _options.naming()) {
    log("naming");
    naming(prb);
  }
  if (!_options.newcnf() && prb.formulasPossible()) {
    log("preprocess3 (nnf, flatten, skolemize)");
    preprocess3(prb);
  }
  if (!_options.newcnf() && prb.formulasPossible()) {
    log("clausify");
    clausify(prb);
  }

  if (prb.functionDefinitionsPossible()) {
    setPhase(Statistics::FUNCTION_DEFINITION_ELIMINATION);
    log("function definition elimination");
    // NONE still sets the phase and prints the log line, but leaves the problem as it is.
    switch (_options.functionDefinitionElimination()) {
    case Options::FunctionDefinitionElimination::ALL:
      FunctionDefinition().removeAllDefinitions(prb);
      break;
    case Options::FunctionDefinitionElimination::UNUSED:
      FunctionDefinition::removeUnusedDefinitions(prb);
      break;
    case Options::FunctionDefinitionElimination::NONE:
      break;
    }
  }

  if (prb.equalityPossible() && _options.inequalitySplitting() != 0) {
    setPhase(Statistics::INEQUALITY_SPLITTING);
    log("inequality splitting");
    InequalitySplitting(_options).perform(prb);
  }

  if (_options.equalityResolutionWithDeletion() != Options::RuleActivity::OFF && prb.deletableInequalityPossible()) {
    setPhase(Statistics::EQUALITY_RESOLUTION_WITH_DELETION);
    log("equality resolution with deletion");
    EqResWithDeletion().apply(prb);
  }

  if (_options.generalSplitting() != Options::RuleActivity::OFF) {
    setPhase(Statistics::GENERAL_SPLITTING);
    log("general splitting");
    GeneralSplitting().apply(prb);
  }

  if (_options.equalityProxy() != Options::EqualityProxy::OFF && prb.equalityPossible()) {
    setPhase(Statistics::EQUALITY_PROXY);
    log("equality proxy");
    EqualityProxy(_options.equalityProxy()).apply(prb);
  }

  if (_options.theoryFlattening()) {
    log("theory flattening");
    TheoryFlattening(true, false).apply(prb);
  }

  if (_options.blockedClauseElimination()) {
    setPhase(Statistics::BLOCKED_CLAUSE_ELIMINATION);
    log("blocked clause elimination");
    BlockedClauseElimination().apply(prb);
  }

  if (trace) {
    for (UnitList* c = prb.units(); c; c = c->tail()) {
      logUnit("[PP] final: ", c->head());
    }
  }
  // Independent of tracing, and written to stderr rather than to env.out().
  if (_options.printClausifierPremises()) {
    InferenceStore::instance()->outputProof(std::cerr, prb.units());
  }
  if (trace) {
    env.out() << "preprocessing finished" << std::endl;
    env.endOutput();
  }
}

void Preprocess::preprocess1(Problem& prb)
{
  // The caller's phase is put back on both ways out, normal return and exception. The other stages
  // leave their own phase set.
  Statistics::ExecutionPhase saved = env.statistics->phase;
  setPhase(Statistics::PREPROCESSING_1);
  bool simplified = false;
  try {
    for (UnitList* cell = prb.unitList(); cell; cell = cell->tail()) {
      Unit* u = cell->head();
      if (u->isClause()) {
        continue;
      }
      FormulaUnit* v = Rectify::rectify(u->asFormulaUnit(), true);
      // With newcnf on, the unit goes from rectification straight to flattening, and $true and
      // $false stay in.
      if (!_options.newcnf()) {
        FormulaUnit* w = SimplifyFalseTrue::simplify(v);
        // A pass signals "no change" by handing back the same pointer, so comparing pointers is
        // enough to detect one.
        simplified |= w != v;
        v = w;
      }
      FormulaUnit* x = Flattening::flatten(v);
      // Compared with the unit first read, not with v, so a change by any of the passes reaches
      // the list.
      if (x != u) {
        cell->setHead(x);
      }
    }
  } catch (...) {
    setPhase(saved);
    throw;
  }
  // Simplification can make atoms vanish, which may outdate cached facts. Rectifying and
  // flattening alone do not lead here.
  if (simplified) {
    prb.invalidateByRemoval();
  }
  setPhase(saved);
}

void Preprocess::preprocess2(Problem& prb)
{
  setPhase(Statistics::PREPROCESSING_2);
  for (UnitList* cell = prb.unitList(); cell; cell = cell->tail()) {
    // Lets a posted report be printed between units, as in clausifyUnits.
    Lib::System::safePoint();
    Unit* u = cell->head();
    if (u->isClause()) {
      continue;
    }
    FormulaUnit* x = Flattening::flatten(NNF::ennf(u->asFormulaUnit()));
    if (x != u) {
      cell->setHead(x);
    }
  }
}

// Walks the list with a trailing cell, because definitions must be linked in before the unit they
// came from.
void Preprocess::naming(Problem& prb)
{
  setPhase(Statistics::NAMING);
  Naming naming(_options.naming(), false);
  // A reference, so that definitions made for the first unit can become the new start of the
  // problem's list.
  UnitList*& head = prb.unitList();
  UnitList* prev = nullptr;
  for (UnitList* cell = head; cell; prev = cell, cell = cell->tail()) {
    Lib::System::safePoint();
    Unit* u = cell->head();
    if (u->isClause()) {
      continue;
    }
    // Has no starting value, so it may be read only once the test below has shown that the unit
    // was rewritten.
    UnitList* defs;
    FormulaUnit* v = naming.apply(u->asFormulaUnit(), defs);
    if (v == u) {
      continue;
    }
    if (defs) {
      // the definitions go in front of their unit, which is not named again
      defs->lastCell()->setTail(cell);
      // With the list A, B and definitions D1, D2 made for B, A is linked to D1 and the result is
      // A, D1, D2, B. If A itself yields them, prev is null and D1 becomes the head.
      if (prev) {
        prev->setTail(defs);
      } else {
        head = defs;
      }
    }
    cell->setHead(v);
  }
  prb.markPropertyStale();
}

Unit* Preprocess::preprocess3(Unit* u)
{
  if (u->isClause()) {
    return u;
  }
  // Skolemisation comes last because it needs negations pushed down to the atoms; only then does a
  // quantifier's written kind agree with its effect.
  return Skolem::skolemise(Flattening::flatten(NNF::nnf(u->asFormulaUnit())));
}

void Preprocess::preprocess3(Problem& prb)
{
  setPhase(Statistics::PREPROCESSING_3);
  bool changed = false;
  for (UnitList* cell = prb.unitList(); cell; cell = cell->tail()) {
    Lib::System::safePoint();
    Unit* u = cell->head();
    Unit* x = preprocess3(u);
    if (x != u) {
      cell->setHead(x);
      changed = true;
    }
  }
  // Skolemising can bring in new function symbols, so facts gathered earlier no longer hold once a
  // unit was replaced.
  if (changed) {
    prb.markPropertyStale();
  }
}

namespace {

// Replaces every formula unit by its clauses, in the reverse of the order
// the clausifier pushed them; an empty clause met or made is all that is
// left of the problem.
template <class Clausifier>
void clausifyUnits(Problem& prb, Clausifier& clausifier)
{
  bool trace = tracingPreprocessing();
  // Shared by all units to save allocations. It is empty whenever a new unit is begun, since the
  // inner loop drains it.
  Lib::Stack<Clause*> clauses(32);
  UnitList*& head = prb.unitList();
  UnitList* prev = nullptr;
  UnitList* cell = head;
  // Frees the whole list, including the cells that prev and cell point to. Callers must leave the
  // loop at once and touch neither.
  auto onlyUnit = [&head](Clause* empty) {
    UnitList::destroy(head);
    head = new UnitList(empty);
  };
  while (cell) {
    // a large input takes long to clausify: a posted report is printed
    // between units (a flag read)
    Lib::System::safePoint();
    Unit* u = cell->head();
    if (trace) {
      logUnit("[PP] clausify: ", u);
    }
    if (u->isClause()) {
      if (u->asClause()->isEmpty()) {
        onlyUnit(u->asClause());
        break;
      }
      prev = cell;
      cell = cell->tail();
      continue;
    }
    clausifier.clausify(u->asFormulaUnit(), clauses);
    bool stop = false;
    // If C1, C2, C3 were pushed, C3 is popped first and the list becomes prev, C3, C2, C1, cell.
    // Each new cell points to the formula's cell, so the list is whole after every step.
    while (clauses.isNonEmpty()) {
      Clause* c = clauses.pop();
      if (c->isEmpty()) {
        onlyUnit(c);
        // Clauses still on the stack are not needed once the empty clause is found.
        clauses.reset();
        stop = true;
        break;
      }
      UnitList* fresh = new UnitList(c, cell);
      if (prev) {
        prev->setTail(fresh);
      } else {
        head = fresh;
      }
      prev = fresh;
    }
    if (stop) {
      break;
    }
    // The formula's own cell is unlinked last. A formula that yielded no clauses just disappears;
    // if it was also first in the list, prev is null and the head moves on.
    UnitList* next = cell->tail();
    if (prev) {
      prev->setTail(next);
    } else {
      head = next;
    }
    delete cell;
    cell = next;
  }
  // True on both ways out of the loop: either each formula was replaced, or only the empty clause
  // remains.
  prb.noteFormulasEliminated();
}

} // namespace

// Expects units already in negation normal form and Skolemised, which preprocess sees to by
// running preprocess3 just before.
void Preprocess::clausify(Problem& prb)
{
  setPhase(Statistics::CLAUSIFICATION);
  CNF cnf;
  clausifyUnits(prb, cnf);
}

void Preprocess::newCnf(Problem& prb)
{
  setPhase(Statistics::NEW_CNF);
  NewCNF cnf(static_cast<unsigned>(env.options->naming()));
  clausifyUnits(prb, cnf);
}

} // namespace Shell
