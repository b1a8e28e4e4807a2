/*
 * The two-watched-literal solver: clause intake, propagation, conflict
 * analysis, the search loop, assumptions and the zero-implied queries.
 */
#include "SAT/TWLSolver.hpp"

#include <climits>
#include <cstdlib>
#include <iostream>
#include <utility>

#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "SAT/ActiveVariableSelector.hpp"
#include "SAT/ClauseDisposer.hpp"
#include "SAT/RLCVariableSelector.hpp"
#include "SAT/RestartStrategy.hpp"
#include "SAT/SATInference.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace SAT {

using Lib::List;
using Lib::Stack;
using Shell::Options;

namespace {

// Conflict-driven search over one assignment trail, which decisions divide into levels; level 1
// holds what needs no decision. The search loop propagates queued variables through the watch
// lists, decides when the queue is empty, and turns a conflict into a learnt clause that sends the
// trail back. A contradiction at level 1 travels as an UnsatException to the entry points, which
// record it in status and refutation. Assumptions sit on level 1 too, so a contradiction found
// while they are active is provisional until they are retracted. After a satisfiable answer the
// trail stays in place and is the model.
constexpr unsigned NO_LIMIT = UINT_MAX;
constexpr uint8_t UNASSIGNED = 2;

// May be null, so callers test the result before counting.
Shell::Statistics* stats() { return Lib::env.statistics; }

// Process-wide work area of conflict analysis, shared by every solver and
// not reentrant: its sets and stacks keep their capacity, so a conflict
// allocates nothing but the learnt clause and its premise list.
struct AnalysisScratch {
  // Variables met in the current analysis, including those resolved away. isRedundant reads it
  // while getLearntClause is still at work, so it must not be reset between the two.
  Lib::ArraySet seenVars;
  Stack<SATLiteral> resLits;
  Stack<SATClause*> toDo;
  // the redundancy test's own
  Lib::ArraySet varsSeenHere;
  Stack<unsigned> varToDo;
  // subsumption resolution's, by literal
  Lib::ArraySet litSet;
  // the premises of the clause being learnt, newest first
  List<SATClause*>* premises = nullptr;
};

AnalysisScratch& analysisScratch()
{
  static AnalysisScratch s;
  return s;
}

VariableSelector* createSelector(TWLSolver& solver, const Options& opt)
{
  double decay = static_cast<double>(opt.satVarActivityDecay());
  switch (opt.satVarSelector()) {
  case Options::SatVarSelector::ACTIVE:
    return new ActiveVariableSelector(solver, Options::Niceness::NONE, false, decay);
  case Options::SatVarSelector::NICENESS: {
    Options::Niceness n = opt.nicenessOption();
    // With the niceness option at NONE this passes the same arguments as the ACTIVE case.
    return new ActiveVariableSelector(solver, n, n != Options::Niceness::NONE, decay);
  }
  case Options::SatVarSelector::RECENTLY_LEARNT:
    break;
  }
  return new RLCVariableSelector(solver);
}

RestartStrategy* createRestartStrategy(const Options& opt)
{
  switch (opt.satRestartStrategy()) {
  case Options::SatRestartStrategy::FIXED:
    return new FixedRestartStrategy(static_cast<uint64_t>(opt.satRestartFixedCount()));
  case Options::SatRestartStrategy::GEOMETRIC:
    return new GeometricRestartStrategy(static_cast<uint64_t>(opt.satRestartGeometricInit()),
                                        opt.satRestartGeometricIncrease());
  case Options::SatRestartStrategy::MINISAT:
    return new MinisatRestartStrategy(static_cast<uint64_t>(opt.satRestartMinisatInit()),
                                      opt.satRestartMinisatIncrease());
  case Options::SatRestartStrategy::LUBY:
    break;
  }
  return new LubyRestartStrategy(static_cast<uint64_t>(opt.satRestartLubyFactor()));
}

ClauseDisposer* createDisposer(TWLSolver& solver, const Options& opt)
{
  double decay = static_cast<double>(opt.satVarActivityDecay());
  if (opt.satClauseDisposer() == Options::SatClauseDisposer::GROWING) {
    return new GrowingClauseDisposer(solver, decay);
  }
  return new MinisatClauseDisposer(solver, decay);
}

} // namespace

// ---------------------------------------------------------------- construction

TWLSolver::TWLSolver(const Options& opt, bool recordProofs)
    : recordProofs(recordProofs), refutation(nullptr), status(SATISFIABLE), assignment(1), assignmentLevel(1),
      assignmentPremise(1), watchedStackArray(2), varCnt(0), level(1), assumptionsActive(false), assumptionCnt(0),
      unsatisfiableUnderAssumptions(false), lastAssignment(1), propagationScheduled(1), propagationCnt(0),
      conflictCnt(0)
{
  // Variables start at 1; slot 0 is a filler that reads as unassigned, so getAssignment(0) answers
  // DONT_CARE.
  assignment[0] = UNASSIGNED;
  lastAssignment[0] = UNASSIGNED;
  variableSelector = createSelector(*this, opt);
  restartStrategy = createRestartStrategy(opt);
  clauseDisposer = createDisposer(*this, opt);
  doLearntMinimization = opt.satLearntMinimization();
  doLearntSubsumptionResolution = opt.satLearntSubsumptionResolution();
}

TWLSolver::~TWLSolver()
{
  // Clauses still on the learnt stack are the solver's to destroy; those handed to addClause are
  // not freed here.
  while (learntStack.isNonEmpty()) {
    learntStack.pop()->destroy();
  }
  delete clauseDisposer;
  delete restartStrategy;
  delete variableSelector;
}

// ---------------------------------------------------------------- variables

void TWLSolver::ensureVarCount(unsigned newVarCnt)
{
  // The count never shrinks, and a smaller or equal request changes nothing.
  if (newVarCnt <= varCnt) {
    return;
  }
  size_t n = newVarCnt + 1;
  assignment.expand(n);
  lastAssignment.expand(n);
  assignmentLevel.expand(n);
  assignmentPremise.expand(n);
  for (size_t v = varCnt + 1; v < n; v++) {
    assignment[v] = UNASSIGNED;
    lastAssignment[v] = UNASSIGNED;
    assignmentLevel[v] = 0;
    assignmentPremise[v] = nullptr;
  }
  // keeps the membership of the variables already queued
  propagationScheduled.expand(n);
  // Two lists per variable, indexed by literal word: with 3 variables n is 4, and the 8 slots
  // cover words 2 to 7.
  watchedStackArray.expand(2 * n);
  varCnt = newVarCnt;
  variableSelector->ensureVarCount(varCnt);
}

unsigned TWLSolver::newVar()
{
  ensureVarCount(varCnt + 1);
  return varCnt;
}

// Writes the slot that the next decision on the variable reads. Any assignment made before then
// overwrites the suggestion, and var must already be within varCnt.
void TWLSolver::suggestPolarity(unsigned var, unsigned polarity) { lastAssignment[var] = polarity ? 1 : 0; }

void TWLSolver::randomizeForNextAssignment(unsigned maxVar)
{
  // A later solve continues from the trail it finds. Without this step a complete model left there
  // would be returned again and the new polarities would have no effect.
  backtrack(1);
  SATSolver::randomizeForNextAssignment(maxVar);
}

void TWLSolver::recordSource(unsigned var, Kernel::Literal* lit) { variableSelector->recordSource(var, lit); }

bool TWLSolver::isTrue(const SATClause* c) const
{
  for (unsigned i = 0; i < c->length(); i++) {
    if (isTrue((*c)[i])) {
      return true;
    }
  }
  return false;
}

SATSolver::VarAssignment TWLSolver::getAssignment(unsigned var)
{
  if (var > varCnt) {
    return DONT_CARE;
  }
  switch (assignment[var]) {
  case 1:
    return TRUE;
  case 0:
    return FALSE;
  default:
    return DONT_CARE;
  }
}

// ---------------------------------------------------------------- assigning and backtracking

void TWLSolver::setAssignment(unsigned var, unsigned polarity)
{
  assignment[var] = static_cast<uint8_t>(polarity);
  // Kept when the variable is unassigned, so a later decision tries the same value again.
  lastAssignment[var] = static_cast<uint8_t>(polarity);
}

void TWLSolver::makeChoiceAssignment(unsigned var, unsigned polarity)
{
  // The level is raised first so that the decision belongs to the level it opens; the first
  // decision is therefore on level 2.
  level++;
  setAssignment(var, polarity);
  assignmentLevel[var] = level;
  assignmentPremise[var] = nullptr;
  assignmentStack.push(AssignmentStackEntry(var, true, false));
  schedulePropagation(var);
}

// Records the current level, not one computed from the premise. Callers must first backtrack to
// the level at which the premise became unit, or the assignment would be undone too early.
void TWLSolver::makeForcedAssignment(SATLiteral lit, SATClause* premise)
{
  unsigned var = lit.var();
  setAssignment(var, lit.polarity());
  assignmentLevel[var] = level;
  assignmentPremise[var] = premise;
  assignmentStack.push(AssignmentStackEntry(var, false, false));
  schedulePropagation(var);
}

void TWLSolver::makeAssumptionAssignment(SATLiteral lit)
{
  unsigned var = lit.var();
  assumptionCnt++;
  setAssignment(var, lit.polarity());
  assignmentLevel[var] = 1;
  // With no premise, conflict analysis keeps this variable's literal in the learnt clause instead
  // of resolving it away. That is why learnt clauses still hold once the assumption is retracted.
  assignmentPremise[var] = nullptr;
  assignmentStack.push(AssignmentStackEntry(var, false, true));
  schedulePropagation(var);
}

// Leaves assignmentLevel as it was, so a level may be read only for a variable known to be
// assigned.
void TWLSolver::unassign(unsigned var)
{
  assignment[var] = UNASSIGNED;
  assignmentPremise[var] = nullptr;
  variableSelector->onVariableUnassigned(var);
}

void TWLSolver::clearPropagationQueue()
{
  if (propagationQueue.isEmpty()) {
    return;
  }
  while (propagationQueue.isNonEmpty()) {
    propagationQueue.popFront();
  }
  propagationScheduled.reset();
}

// Undoes every level above toLevel and keeps toLevel itself, decision included. From level 4 to 2
// it pops through the decisions of levels 4 and 3 and stops. A target at or above the current
// level is a no-op.
void TWLSolver::backtrack(unsigned toLevel)
{
  if (level <= toLevel) {
    return;
  }
  // Decisions are made only on an empty queue, so whatever is still queued was assigned on the
  // level about to be undone and no pending work of a lower level is lost.
  clearPropagationQueue();
  for (;;) {
    AssignmentStackEntry e = assignmentStack.pop();
    if (!isUnassigned(e.var)) {
      unassign(e.var);
    }
    if (e.choicePoint) {
      level--;
      if (level == toLevel) {
        return;
      }
    }
  }
}

// The set mirrors the queue and keeps a variable from being queued twice; a variable taken out for
// propagation may be queued again.
void TWLSolver::schedulePropagation(unsigned var)
{
  if (propagationScheduled.contains(var)) {
    return;
  }
  propagationScheduled.insert(var);
  propagationQueue.pushBack(var);
}

unsigned TWLSolver::pickForPropagation()
{
  unsigned var = propagationQueue.popFront();
  propagationScheduled.remove(var);
  return var;
}

// ---------------------------------------------------------------- adding clauses

void TWLSolver::addClause(SATClause* cl)
{
  Lib::TimeCounter tc(Lib::TC_TWLSOLVER_ADD);
  if (status == UNSATISFIABLE) {
    // a contradiction under assumptions is provisional: the clause must
    // still be there once they are retracted
    if (unsatisfiableUnderAssumptions) {
      deferredClauses.push(cl);
    }
    return;
  }
  // A new clause invalidates an earlier SATISFIABLE answer.
  status = UNKNOWN;
  if (Shell::Statistics* st = stats()) {
    st->twlsolverClauses++;
  }
  cl->setKept(true);
  try {
    unsigned len = cl->length();
    if (len == 0) {
      // An empty clause is contradictory by itself, so unsatisfiableUnderAssumptions stays unset
      // and retraction does not lift this result.
      status = UNSATISFIABLE;
      refutation = cl;
    } else if (len == 1) {
      SATLiteral l = (*cl)[0];
      // A unit holds without any decision, so its assignment has to be entered on level 1 to
      // survive later backtracking.
      backtrack(1);
      if (isFalse(l)) {
        handleTopLevelConflict(cl);
      }
      // Remembered even when the variable is already assigned: if that assignment came after an
      // assumption, retraction removes it and reassignUndoneUnits needs the clause to restore it.
      unitClauses.push(cl);
      if (isUnassigned(l.var())) {
        makeForcedAssignment(l, cl);
      }
    } else {
      addNonunitClause(cl);
    }
  } catch (UnsatException& e) {
    status = UNSATISFIABLE;
    refutation = e.refutation;
    if (assumptionsActive) {
      // the assumptions may be to blame: retraction adds the clause again
      unsatisfiableUnderAssumptions = true;
      deferredClauses.push(cl);
    }
    return;
  }
  variableSelector->onInputClauseAdded(cl);
  clauseDisposer->onNewInputClause(cl);
}

// Meaningful only when every literal is assigned, since unassigned variables carry stale levels.
// Both results are at least 1. Levels 3, 5, 5 give 5 and 5, while 2, 5, 3 give 5 and 3.
void TWLSolver::getTopLevels(SATClause* cl, unsigned& highest, unsigned& secondHighest)
{
  highest = 1;
  secondHighest = 1;
  for (unsigned i = 0; i < cl->length(); i++) {
    unsigned lv = assignmentLevel[(*cl)[i].var()];
    if (lv > highest) {
      secondHighest = highest;
      highest = lv;
    } else if (lv > secondHighest) {
      secondHighest = lv;
    }
  }
}

// Attaches a clause of two or more literals to the current trail, undoing only as many levels as
// needed for it to be no longer false, and forces its remaining literal if it is then unit.
void TWLSolver::addNonunitClause(SATClause* cl)
{
  unsigned r = selectTwoNonFalseLiterals(cl);
  while (r == 0) {
    unsigned h, g;
    getTopLevels(cl, h, g);
    unsigned target = g;
    // With levels 5 and 3 on top, going back to 3 frees one literal and leaves the clause unit
    // there. With 5 and 5 it must go to 4, which frees both. If both are 1 no backtracking helps
    // and the clause contradicts level 1.
    if (g == h) {
      if (g == 1) {
        handleTopLevelConflict(cl);
      }
      target = g - 1;
    }
    backtrack(target);
    r = selectTwoNonFalseLiterals(cl);
  }
  if (r == 1) {
    // The one literal left follows from the others as soon as the last of them is false, and
    // selectTwoNonFalseLiterals put that one at position 1. Going back to its level records the
    // forced assignment as low as possible. This may also undo a value the first literal got
    // higher up, hence the test after it.
    backtrack(assignmentLevel[(*cl)[1].var()]);
    if (!isTrue((*cl)[0])) {
      makeForcedAssignment((*cl)[0], cl);
    }
  }
  insertIntoWatchIndex(cl);
}

// Reorders the clause so that positions 0 and 1 are fit to be watched, and returns how many
// non-false literals it found, counting no further than 2. The clause needs at least two literals.
unsigned TWLSolver::selectTwoNonFalseLiterals(SATClause* cl)
{
  SATClause& c = *cl;
  unsigned len = c.length();
  unsigned nonFalse = 0;
  for (unsigned i = 0; i < len; i++) {
    if (!isFalse(c[i])) {
      std::swap(c[i], c[nonFalse]);
      if (++nonFalse == 2) {
        return 2;
      }
    }
  }
  auto lv = [&](unsigned pos) { return assignmentLevel[c[pos].var()]; };
  if (nonFalse == 1) {
    // The false literal to watch is the one of the highest level, because backtracking frees it
    // before the other false ones. Watching a lower one could leave the clause with a false watch
    // while others are free again.
    unsigned best = 1;
    for (unsigned k = 2; k < len; k++) {
      if (lv(k) > lv(best)) {
        best = k;
      }
    }
    std::swap(c[1], c[best]);
    return 1;
  }
  // Keeps the two highest levels in front, highest first. Levels 2, 5, 3 become 5, 2, 3 by this
  // swap, and the loop then turns them into 5, 3, 2.
  if (lv(1) > lv(0)) {
    std::swap(c[0], c[1]);
  }
  for (unsigned k = 2; k < len; k++) {
    if (lv(k) > lv(1)) {
      std::swap(c[k], c[1]);
      if (lv(1) > lv(0)) {
        std::swap(c[0], c[1]);
      }
    }
  }
  return 0;
}

// Propagation relies on the watched literals being at positions 0 and 1. Each watch also carries
// the other watched literal as its blocker, so a satisfied clause can often be passed over without
// reading it.
void TWLSolver::insertIntoWatchIndex(SATClause* cl)
{
  SATClause& c = *cl;
  watchedStackArray[c[0].content()].push(Watch{c[1], cl});
  watchedStackArray[c[1].content()].push(Watch{c[0], cl});
}

// ---------------------------------------------------------------- propagation

SATClause* TWLSolver::propagate(unsigned var)
{
  propagationCnt++;
  // the literal of var that has just become false
  SATLiteral falseLit(var, assignment[var] ^ 1);
  // The begin and end pointers stay usable during the loop because a moved watch goes to the list
  // of an unassigned literal, which is never this one.
  Stack<Watch>& ws = watchedStackArray[falseLit.content()];
  Watch* const begin = ws.begin();
  Watch* const end = ws.end();
  Watch* kept = begin;
  for (Watch* w = begin; w != end; w++) {
    if (isTrue(w->blocker)) {
      *kept++ = *w;
      continue;
    }
    SATClause& c = *w->clause;
    unsigned lPos = c[0].var() == var ? 0 : 1;
    SATLiteral other = c[1 - lPos];
    if (other != w->blocker && isTrue(other)) {
      *kept++ = *w;
      continue;
    }
    unsigned len = c.length();
    // Zero can stand for none found, since the search starts at position 2.
    unsigned unassignedPos = 0;
    bool satisfied = false;
    for (unsigned k = 2; k < len; k++) {
      uint8_t val = assignment[c[k].var()];
      if (val == c[k].polarity()) {
        satisfied = true;
        break;
      }
      if (val == UNASSIGNED && !unassignedPos) {
        unassignedPos = k;
      }
    }
    if (satisfied) {
      *kept++ = *w;
      continue;
    }
    if (unassignedPos) {
      // The unassigned literal takes over the watched position. The watch is not copied to kept,
      // which is how it leaves this list.
      std::swap(c[unassignedPos], c[lPos]);
      watchedStackArray[c[lPos].content()].push(Watch{other, w->clause});
      continue;
    }
    if (isUnassigned(other.var())) {
      // The watch stays although its literal is false: backtracking that unassigns this literal
      // also unassigns the forced one, so both watches are free again.
      makeForcedAssignment(other, w->clause);
      *kept++ = *w;
      continue;
    }
    // every literal false: keep this watch and the ones not visited
    SATClause* conflict = w->clause;
    while (w != end) {
      *kept++ = *w++;
    }
    ws.truncate(kept - begin);
    return conflict;
  }
  ws.truncate(kept - begin);
  return nullptr;
}

// Must run on level 1. A conflict leaves the loop by the exception that handleTopLevelConflict
// throws.
void TWLSolver::propagateBaseLevel()
{
  while (propagationQueue.isNonEmpty()) {
    if (SATClause* conflict = propagate(pickForPropagation())) {
      handleTopLevelConflict(conflict);
    }
  }
}

// ---------------------------------------------------------------- conflicts

SATClause* TWLSolver::getLearntClause(SATClause* conflict)
{
  AnalysisScratch& s = analysisScratch();
  s.seenVars.expand(varCnt + 1);
  s.seenVars.reset();
  s.resLits.reset();
  s.toDo.reset();
  s.premises = nullptr;

  s.toDo.push(conflict);
  while (s.toDo.isNonEmpty()) {
    SATClause* d = s.toDo.pop();
    if (recordProofs) {
      List<SATClause*>::push(d, s.premises);
    }
    clauseDisposer->onClauseInConflict(d);
    for (unsigned i = 0; i < d->length(); i++) {
      SATLiteral l = (*d)[i];
      unsigned v = l.var();
      if (s.seenVars.contains(v)) {
        continue;
      }
      s.seenVars.insert(v);
      variableSelector->onVariableInConflict(v);
      SATClause* premise = assignmentPremise[v];
      // On level 1 no decision exists, so only assumptions remain as literals; without assumptions
      // the result is the empty clause.
      if (premise && assignmentLevel[v] == level) {
        s.toDo.push(premise);
      } else {
        s.resLits.push(l);
      }
    }
  }

  if (doLearntMinimization) {
    // Going down from the end means the literal moved into the gap has already been tested.
    for (size_t i = s.resLits.size(); i-- > 0;) {
      if (isRedundant(s.resLits[i])) {
        s.resLits[i] = s.resLits.top();
        s.resLits.pop();
      }
    }
  }
  if (doLearntSubsumptionResolution) {
    doSubsumptionResolution();
  }

  SATClause* learnt = SATClause::fromStack(s.resLits);
  if (recordProofs) {
    learnt->setInference(new PropInference(s.premises));
    // The list now belongs to the inference record, so the work area lets go of it.
    s.premises = nullptr;
  }
  learntStack.push(learnt);
  if (Shell::Statistics* st = stats()) {
    st->twlSatSolverLearntClauses++;
    st->twlSatSolverLearntLiterals += learnt->length();
  }
  clauseDisposer->onClauseInConflict(learnt);
  return learnt;
}

// Tells whether the literal follows from the rest of the learnt clause, by walking back through
// premises until each path ends at a variable the analysis has already met. With ~2 and ~3 in the
// clause and 3 forced by (~2, 3), the walk from 3 stops at 2 and ~3 can go.
bool TWLSolver::isRedundant(SATLiteral lit)
{
  AnalysisScratch& s = analysisScratch();
  s.varsSeenHere.expand(varCnt + 1);
  s.varsSeenHere.reset();
  s.varToDo.reset();
  List<SATClause*>* local = nullptr;

  s.varToDo.push(lit.var());
  while (s.varToDo.isNonEmpty()) {
    unsigned w = s.varToDo.pop();
    if (s.varsSeenHere.contains(w)) {
      continue;
    }
    s.varsSeenHere.insert(w);
    SATClause* premise = assignmentPremise[w];
    // A decision or assumption outside the analysis was reached, so the literal must stay. The
    // premises gathered on this walk are dropped, as they justify nothing.
    if (!premise) {
      List<SATClause*>::destroy(local);
      return false;
    }
    if (recordProofs) {
      List<SATClause*>::push(premise, local);
    }
    for (unsigned i = 0; i < premise->length(); i++) {
      unsigned u = (*premise)[i].var();
      if (u != w && !s.seenVars.contains(u)) {
        s.varToDo.push(u);
      }
    }
  }
  // the local premises go in front of the analysis's
  if (local) {
    List<SATClause*>* last = local;
    while (last->tail()) {
      last = last->tail();
    }
    last->setTail(s.premises);
    s.premises = local;
  }
  return true;
}

// Shortens the clause with binary clauses: (g, t, rest) and (~g, t) together give (t, rest). The
// watch list of ~g is enough to search, because both literals of a binary clause are watched.
void TWLSolver::doSubsumptionResolution()
{
  AnalysisScratch& s = analysisScratch();
  s.litSet.expand(2 * varCnt + 2);
  s.litSet.reset();
  for (SATLiteral l : s.resLits) {
    s.litSet.insert(l.content());
  }
  for (size_t i = s.resLits.size(); i-- > 0;) {
    SATLiteral g = s.resLits[i];
    SATLiteral neg = g.opposite();
    Stack<Watch>& ws = watchedStackArray[neg.content()];
    for (size_t k = ws.size(); k-- > 0;) {
      SATClause* b = ws[k].clause;
      if (b->length() != 2) {
        continue;
      }
      SATLiteral t = (*b)[0] == neg ? (*b)[1] : (*b)[0];
      if (!s.litSet.contains(t.content())) {
        continue;
      }
      // Once g is gone it may no longer justify dropping another literal; otherwise two literals
      // could each be removed on the strength of the other.
      s.litSet.remove(g.content());
      s.resLits[i] = s.resLits.top();
      s.resLits.pop();
      if (recordProofs) {
        List<SATClause*>::push(b, s.premises);
      }
      break;
    }
  }
}

void TWLSolver::handleTopLevelConflict(SATClause* cl)
{
  // Needed before the analysis, which resolves only variables of the current level. From level 1
  // it can trace all of them back to units and assumptions.
  backtrack(1);
  throw UnsatException(recordProofs ? getLearntClause(cl) : nullptr);
}

// Treats the refused assumption as a unit clause that is false on level 1, so that the recorded
// refutation includes it, marked by its own kind of inference.
void TWLSolver::handleConflictingAssumption(SATLiteral lit)
{
  if (!recordProofs) {
    throw UnsatException(nullptr);
  }
  // Process-wide work area, not reentrant: building the unit allocates only the clause.
  static Stack<SATLiteral> litStack;
  litStack.reset();
  litStack.push(lit);
  SATClause* unit = SATClause::fromStack(litStack);
  unit->setInference(new AssumptionInference());
  handleTopLevelConflict(unit);
}

// Learns from the conflict, goes back to where the learnt clause is unit, and propagates it at
// once. The result is the next conflict, or null when the search may go on.
SATClause* TWLSolver::learnAndPropagate(SATClause* conflict)
{
  SATClause* learnt = getLearntClause(conflict);
  unsigned len = learnt->length();
  // Happens for a conflict on level 1 that depends on no assumption.
  if (len == 0) {
    throw UnsatException(learnt);
  }
  if (len == 1) {
    SATLiteral l = (*learnt)[0];
    backtrack(1);
    if (isFalse(l)) {
      handleTopLevelConflict(learnt);
    }
    unitClauses.push(learnt);
    if (isUnassigned(l.var())) {
      makeForcedAssignment(l, learnt);
    }
    return propagate(l.var());
  }
  unsigned r = 0;
  do {
    unsigned h, g;
    getTopLevels(learnt, h, g);
    if (g == h) {
      if (g != 1) {
        // A learnt clause holds one literal of the conflict's level;
        // two can only come from a broken invariant, not from a refutation.
        throw Lib::InvalidOperationException("TWLSolver: learnt clause " + learnt->toString() +
                                             " has two literals of its highest level " + Lib::Int::toString(h));
      }
      handleTopLevelConflict(learnt);
    }
    backtrack(g);
    r = selectTwoNonFalseLiterals(learnt);
  } while (r == 0);
  insertIntoWatchIndex(learnt);
  // Position 1 holds the false literal of the highest level. Visiting its watch list again finds
  // the clause just inserted there, and that forces the literal at position 0.
  if (r == 1) {
    return propagate((*learnt)[1].var());
  }
  return nullptr;
}

// ---------------------------------------------------------------- the search

bool TWLSolver::runSatLoop(unsigned conflictCountLimit)
{
  restartStrategy->reset();
  uint64_t restartCountdown = restartStrategy->getNextConflictCount();
  const bool unlimited = conflictCountLimit == NO_LIMIT;
  unsigned budget = conflictCountLimit;
  bool restartFlag = false;

  for (;;) {
    if (restartFlag) {
      backtrack(1);
      variableSelector->onRestart();
      clauseDisposer->onRestart();
      restartCountdown = restartStrategy->getNextConflictCount();
    }

    SATClause* conflict = nullptr;
    while (!conflict) {
      if (propagationQueue.isEmpty()) {
        // No conflict or half-visited watch list is in hand at this point. The queue is tested
        // again afterwards, so anything put there by the call is propagated before a decision is
        // made.
        clauseDisposer->onSafeSpot();
        if (propagationQueue.isEmpty()) {
          // Tested only with nothing left to propagate, so conflicts that follow from the last one
          // are still worked off after the budget reaches 0.
          if (budget == 0) {
            return false;
          }
          unsigned var;
          if (!variableSelector->selectVariable(var)) {
            return true;
          }
          unsigned polarity = lastAssignment[var];
          if (polarity == UNASSIGNED) {
            // true when that literal is watched less: fewer clauses to visit
            polarity = watchedStackArray[SATLiteral(var, 1).content()].size() <
                               watchedStackArray[SATLiteral(var, 0).content()].size()
                           ? 1
                           : 0;
          }
          makeChoiceAssignment(var, polarity);
        }
      }
      unsigned var = pickForPropagation();
      // a report posted by a signal or the clock is printed within one
      // propagation: a flag read
      Lib::System::safePoint();
      Lib::env.checkTimeSometime<500>();
      conflict = propagate(var);
    }

    // a conflict found by propagation alone, then those that learning the
    // previous one finds at once
    restartFlag = false;
    while (conflict) {
      conflictCnt++;
      // With a count of 2 the first two conflicts bring it to 0 and the third asks for the
      // restart, which waits until the chain of conflicts is finished.
      if (restartCountdown == 0) {
        restartFlag = true;
      } else {
        restartCountdown--;
      }
      if (!unlimited && budget) {
        budget--;
      }
      variableSelector->onConflict();
      clauseDisposer->onConflict();
      conflict = learnAndPropagate(conflict);
    }
  }
}

void TWLSolver::doSolving(unsigned conflictCountLimit)
{
  if (conflictCountLimit != 0 && runSatLoop(conflictCountLimit)) {
    status = SATISFIABLE;
    return;
  }
  // Without a model the decisions are dropped, and what level 1 implies is completed so that the
  // fixed variables can be queried.
  backtrack(1);
  propagateBaseLevel();
  status = UNKNOWN;
}

SATSolver::Status TWLSolver::solve(unsigned conflictCountLimit)
{
  if (status == UNSATISFIABLE) {
    return status;
  }
  if (Shell::Statistics* st = stats()) {
    st->twlsolverCallsForSatisfiability++;
  }
  try {
    doSolving(conflictCountLimit);
  } catch (UnsatException& e) {
    status = UNSATISFIABLE;
    refutation = e.refutation;
    // The clauses alone might be satisfiable, so the answer is marked for retractAllAssumptions to
    // lift.
    if (assumptionsActive) {
      unsatisfiableUnderAssumptions = true;
    }
  }
  return status;
}

// ---------------------------------------------------------------- assumptions

void TWLSolver::addAssumption(SATLiteral lit)
{
  // Returns the trail to level 1 and propagates earlier assumptions, so a clash with their
  // consequences shows up in the test below. The new assumption's own consequences wait for the
  // next solve or addAssumption.
  solve(0);
  if (status == UNSATISFIABLE) {
    return;
  }
  assumptionsActive = true;
  try {
    if (isFalse(lit)) {
      handleConflictingAssumption(lit);
    }
    if (isUnassigned(lit.var())) {
      makeAssumptionAssignment(lit);
    }
  } catch (UnsatException& e) {
    unsatisfiableUnderAssumptions = true;
    status = UNSATISFIABLE;
    refutation = e.refutation;
  }
}

// Cuts level 1 back to just before the first assumption, then restores what did not depend on one:
// units first, then the deferred clauses.
void TWLSolver::retractAllAssumptions()
{
  assumptionsActive = false;
  if (unsatisfiableUnderAssumptions) {
    status = UNKNOWN;
    unsatisfiableUnderAssumptions = false;
  }
  if (assumptionCnt) {
    // The loop below pops without touching level, so the decisions have to be gone first.
    backtrack(1);
    // From a trail of a, assumption p, b, assumption q, c, it removes c, q, b and p and keeps a.
    // Units learnt or added in between go too.
    while (assumptionCnt) {
      AssignmentStackEntry e = assignmentStack.pop();
      if (!isUnassigned(e.var)) {
        unassign(e.var);
      }
      if (e.assumption) {
        assumptionCnt--;
      }
    }
    clearPropagationQueue();
    reassignUndoneUnits();
  }
  if (deferredClauses.isNonEmpty()) {
    // Process-wide work area, not reentrant: a retraction re-adds from a copy,
    // since adding may defer nothing now that no assumption is in force.
    static Stack<SATClause*> pending;
    pending.reset();
    std::swap(pending, deferredClauses);
    for (SATClause* cl : pending) {
      addClause(cl);
    }
  }
}

void TWLSolver::reassignUndoneUnits()
{
  if (status == UNSATISFIABLE) {
    return;
  }
  try {
    for (SATClause* unit : unitClauses) {
      SATLiteral l = (*unit)[0];
      if (isFalse(l)) {
        handleTopLevelConflict(unit);
      }
      if (isUnassigned(l.var())) {
        makeForcedAssignment(l, unit);
      }
    }
  } catch (UnsatException& e) {
    status = UNSATISFIABLE;
    refutation = e.refutation;
  }
}

// Looks for a contradiction among the assumptions with one left out before it tries them all. For
// three assumptions it goes through {1, 2}, {0, 2} and {0, 1}, solving after each addition and
// stopping at the first failure, so the failed set may be smaller still.
SATSolver::Status TWLSolver::solveUnderAssumptions(const Stack<SATLiteral>& assumps, unsigned conflictCountLimit,
                                                   bool onlyProperSubsets)
{
  failedAssumptionBuffer.reset();
  Status res = solve(conflictCountLimit);
  if (res == UNSATISFIABLE) {
    return res;
  }
  size_t n = assumps.size();
  if (n == 0) {
    // nothing to assume: the plain solve is the answer
    return onlyProperSubsets ? UNKNOWN : res;
  }
  for (size_t k = 0; k < n; k++) {
    failedAssumptionBuffer.reset();
    retractAllAssumptions();
    for (size_t j = 0; j < n; j++) {
      if (j == k) {
        continue;
      }
      addAssumption(assumps[j]);
      failedAssumptionBuffer.push(assumps[j]);
      if (solve(conflictCountLimit) == UNSATISFIABLE) {
        retractAllAssumptions();
        return UNSATISFIABLE;
      }
    }
  }
  if (onlyProperSubsets) {
    res = UNKNOWN;
  } else {
    // The last round left out only the last assumption and has not been retracted, so adding that
    // one completes the full set.
    addAssumption(assumps[n - 1]);
    failedAssumptionBuffer.push(assumps[n - 1]);
    res = solve(conflictCountLimit);
  }
  retractAllAssumptions();
  return res;
}

const Stack<SATLiteral>& TWLSolver::explicitlyMinimizedFailedAssumptions(unsigned conflictCountLimit, bool randomize)
{
  Stack<SATLiteral>& buf = failedAssumptionBuffer;
  size_t n = buf.size();
  if (n) {
    if (randomize) {
      for (size_t i = n - 1; i >= 1; i--) {
        std::swap(buf[i], buf[static_cast<size_t>(std::rand()) % (i + 1)]);
      }
    }
    size_t i = 0;
    while (i < n) {
      for (size_t k = 0; k < n; k++) {
        if (k != i) {
          addAssumption(buf[k]);
        }
      }
      if (status == UNSATISFIABLE || solve(conflictCountLimit) == UNSATISFIABLE) {
        // The index stays put, so the assumption moved here from the end is tested next: dropping
        // p from p, q, r leaves r, q.
        buf[i] = buf[n - 1];
        n--;
      } else {
        i++;
      }
      retractAllAssumptions();
    }
    buf.truncate(n);
    // The last test may have been one that did not fail. Solving once more with the survivors
    // makes the stored refutation belong to the minimised set.
    for (size_t k = 0; k < n; k++) {
      addAssumption(buf[k]);
    }
  }
  if (status != UNSATISFIABLE) {
    solve(conflictCountLimit);
  }
  retractAllAssumptions();
  return buf;
}

// ---------------------------------------------------------------- zero-implied literals

bool TWLSolver::isZeroImplied(unsigned var)
{
  // While assumptions are in force, they and their consequences count as fixed too.
  return var <= varCnt && !isUnassigned(var) && assignmentLevel[var] == 1;
}

void TWLSolver::collectZeroImplied(Stack<SATLiteral>& acc)
{
  for (const AssignmentStackEntry& e : assignmentStack) {
    // What follows the first decision on the trail depends on it, so the walk ends there.
    if (e.choicePoint) {
      return;
    }
    acc.push(SATLiteral(e.var, assignment[e.var]));
  }
}

// Builds a clause that states the variable's value, by following premises back to their origin.
// Variables without a premise, such as assumptions, stay as negated literals: if 4 follows from
// assumption 2, the result is (4, ~2). With none of these it is a unit. Null is returned for a
// variable that has no premise itself.
SATClause* TWLSolver::getZeroImpliedCertificate(unsigned var)
{
  if (!assignmentPremise[var]) {
    return nullptr;
  }
  // Process-wide work area, not reentrant: a certificate allocates only the
  // clause and its premise list.
  static Lib::ArraySet seen;
  static Stack<unsigned> toDo;
  static Stack<SATClause*> prems;
  static Stack<SATLiteral> resLits;
  seen.expand(varCnt + 1);
  seen.reset();
  toDo.reset();
  prems.reset();
  resLits.reset();

  seen.insert(var);
  resLits.push(SATLiteral(var, assignment[var]));
  SATClause* current = assignmentPremise[var];
  while (current) {
    prems.push(current);
    for (unsigned i = 0; i < current->length(); i++) {
      unsigned u = (*current)[i].var();
      if (!seen.contains(u)) {
        seen.insert(u);
        toDo.push(u);
      }
    }
    current = nullptr;
    while (toDo.isNonEmpty()) {
      unsigned u = toDo.pop();
      if (assignmentPremise[u]) {
        current = assignmentPremise[u];
        break;
      }
      // The variable's current value is turned round, so this literal is false and only the one
      // for var is true.
      resLits.push(SATLiteral(u, assignment[u] ^ 1));
    }
  }
  SATClause* cert = SATClause::fromStack(resLits);
  if (recordProofs) {
    List<SATClause*>* premises = nullptr;
    for (size_t i = prems.size(); i-- > 0;) {
      List<SATClause*>::push(prems[i], premises);
    }
    cert->setInference(new PropInference(premises));
  }
  return cert;
}

// ---------------------------------------------------------------- diagnosis

void TWLSolver::printAssignment()
{
  for (unsigned v = 1; v <= varCnt; v++) {
    std::cout << v << "\t" << static_cast<unsigned>(assignment[v]);
    if (!isUnassigned(v)) {
      std::cout << "\t" << assignmentLevel[v];
      if (SATClause* premise = assignmentPremise[v]) {
        std::cout << "\t" << premise->toString() << "\t" << premise;
      }
    }
    std::cout << "\n";
  }
}

void TWLSolver::doShallowMinimize() { throw Lib::NotImplementedException("SAT/TWLSolver", 577); }

} // namespace SAT
