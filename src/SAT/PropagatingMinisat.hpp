/*
 * PropagatingMinisat: MiniSat's solver (Minisat::Solver or
 * Minisat::SimpSolver) as the adapters hold it, with what they need of its
 * protected part.
 *
 * The MiniSat 2.2 library checks its conflict budget before it asserts the
 * assumptions, so a budget of 0 stops after level-0 propagation and never
 * sees an assumption that propagation contradicts. The adapters promise
 * that a limit of 0 asserts and propagates every assumption first;
 * propagateAssumptions does that phase itself, with MiniSat's own
 * propagation, conflict analysis and final-conflict analysis, exactly as the
 * search would before its first free decision.
 *
 * A search can run far past the time limit; it passes no safe point of the
 * program, so a report posted by a signal or the clock stops it through
 * MiniSat's interrupt flag, and the report is printed before the search
 * goes on (or the process ends).
 */
#ifndef SAT_PROPAGATINGMINISAT_HPP
#define SAT_PROPAGATINGMINISAT_HPP

#include <cstdlib>

#include <minisat/core/Solver.h>

#include "Runtime/Exception.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/System.hpp"
#include "SAT/SATLiteral.hpp"
#include "SAT/SATSolver.hpp"

namespace SAT {

// MiniSat's l_True, l_False and l_Undef are macros naming lbool unqualified,
// for code inside namespace Minisat; this makes them usable here.
using Minisat::lbool;

template <class Base>
class PropagatingMinisat : public Base {
public:
  // ---- the search
  void setAssumptions(const Minisat::vec<Minisat::Lit>& assumps) { assumps.copyTo(this->assumptions); }
  // MiniSat's own search under the assumptions set, within the budget set.
  using Base::solve_;
  // search() (a call of solve_ or of an elimination) stopped by any report
  // posted while it runs; the report is printed and, when the run goes on,
  // the search is made again with what is left of the budget.
  template <class Search>
  Minisat::lbool interruptibly(Search search);

  // Asserts the assumptions set one decision level each, propagating after
  // each and learning from any conflict on the way, and stops before the
  // first free decision, back at level 0: l_False when the clauses or the
  // clauses with the assumptions are refuted so (the final conflict then in
  // `conflict`, empty when the clauses alone are), l_Undef otherwise. Never
  // l_True, and the model stays empty.
  Minisat::lbool propagateAssumptions();

  // Minisat::SimpSolver only: whether the next solve_ with simplification
  // asked for still runs variable elimination.
  bool eliminationPending() const { return this->use_simplification; }
  // Minisat::SimpSolver only: MiniSat's variable elimination, with
  // elimination then turned off as its first solve_ would, except that an
  // interrupt returns at once and keeps what is left for the next call:
  // MiniSat's own elimination, interrupted, still gathers the touched
  // clauses, rebuilds its order heap and collects its garbage, each a pass
  // over the whole clause set that can outlast the wait of a posted report.
  // l_True when done, l_False when the clauses are refuted, l_Undef when
  // interrupted.
  Minisat::lbool eliminateResumably();
  bool isFrozen(Minisat::Var v) const { return this->frozen[v]; }

private:
  // Read anew each time: a signal handler sets the flag, and the loops that
  // poll it may otherwise keep it in a register.
  bool interrupted() const { return *static_cast<const volatile bool*>(&this->asynch_interrupt); }

public:

  // ---- the saved phase
  // The polarity of the next decision on v; the search overwrites it.
  void setSavedPhase(Minisat::Var v, bool negative) { this->polarity[v] = negative; }

private:
  // the clause learnt from a conflict during propagateAssumptions
  Minisat::vec<Minisat::Lit> learnt;
};

template <class Base>
template <class Search>
Minisat::lbool PropagatingMinisat<Base>::interruptibly(Search search)
{
  for (;;) {
    this->clearInterrupt();
    Minisat::lbool res;
    {
      Lib::System::InterruptibleCall call([](void* s) { static_cast<Base*>(s)->interrupt(); }, this);
      res = search();
    }
    if (res != l_Undef || Lib::System::s_reportState != Lib::System::REPORT_POSTED) {
      this->clearInterrupt();
      return res;
    }
    Lib::System::safePoint();
  }
}

template <class Base>
Minisat::lbool PropagatingMinisat<Base>::eliminateResumably()
{
  if (!this->Minisat::Solver::simplify()) {
    return l_False;
  }
  if (!this->use_simplification) {
    return l_True;
  }
  while (this->n_touched > 0 || this->bwdsub_assigns < this->trail.size() || this->elim_heap.size() > 0) {
    this->gatherTouchedClauses();
    if ((this->subsumption_queue.size() > 0 || this->bwdsub_assigns < this->trail.size()) &&
        !this->backwardSubsumptionCheck(false)) {
      this->ok = false;
      return l_False;
    }
    while (!this->elim_heap.empty()) {
      if (interrupted()) {
        return l_Undef;
      }
      Minisat::Var v = this->elim_heap.removeMin();
      if (this->isEliminated(v) || this->value(v) != l_Undef) {
        continue;
      }
      if (this->use_asymm) {
        // frozen for the while, or it would go straight back on the heap
        char wasFrozen = this->frozen[v];
        this->frozen[v] = 1;
        if (!this->asymmVar(v)) {
          this->ok = false;
          return l_False;
        }
        this->frozen[v] = wasFrozen;
      }
      if (this->use_elim && this->value(v) == l_Undef && !this->frozen[v] && !this->eliminateVar(v)) {
        this->ok = false;
        return l_False;
      }
      this->checkGarbage(this->simp_garbage_frac);
    }
    if (interrupted()) {
      // stopped in the subsumption check, which gives up its queue
      return l_Undef;
    }
  }
  this->touched.clear(true);
  this->occurs.clear(true);
  this->n_occ.clear(true);
  this->elim_heap.clear(true);
  this->subsumption_queue.clear(true);
  this->use_simplification = false;
  this->remove_satisfied = true;
  this->ca.extra_clause_field = false;
  this->rebuildOrderHeap();
  this->garbageCollect();
  return l_True;
}

template <class Base>
Minisat::lbool PropagatingMinisat<Base>::propagateAssumptions()
{
  using Minisat::CRef;
  using Minisat::Lit;
  this->model.clear();
  this->conflict.clear();
  if (!this->ok) {
    return l_False;
  }
  for (;;) {
    CRef confl = this->propagate();
    if (confl != Minisat::CRef_Undef) {
      this->conflicts++;
      if (this->decisionLevel() == 0) {
        // refuted without any assumption: for good
        this->ok = false;
        return l_False;
      }
      int backtrackLevel;
      learnt.clear();
      this->analyze(confl, learnt, backtrackLevel);
      this->cancelUntil(backtrackLevel);
      if (learnt.size() == 1) {
        this->uncheckedEnqueue(learnt[0]);
      } else {
        CRef cr = this->ca.alloc(learnt, true);
        this->learnts.push(cr);
        this->attachClause(cr);
        this->claBumpActivity(this->ca[cr]);
        this->uncheckedEnqueue(learnt[0], cr);
      }
      this->varDecayActivity();
      this->claDecayActivity();
      continue;
    }
    if (this->decisionLevel() >= this->assumptions.size()) {
      break;
    }
    Lit p = this->assumptions[this->decisionLevel()];
    Minisat::lbool v = this->value(p);
    if (v == l_True) {
      // already true: an empty level keeps levels and assumptions in step
      this->newDecisionLevel();
    } else if (v == l_False) {
      this->analyzeFinal(~p, this->conflict);
      this->cancelUntil(0);
      return l_False;
    } else {
      this->newDecisionLevel();
      this->uncheckedEnqueue(p);
    }
  }
  this->cancelUntil(0);
  return l_Undef;
}

// What both adapters answer alike from their MiniSat object, whichever its
// kind (a SimpSolver is a Solver); SAT variable v is MiniSat's v - 1.
struct MinisatQueries {
  static SATSolver::VarAssignment assignment(const Minisat::Solver& solver, unsigned var)
  {
    unsigned v = var - 1;
    if (v >= static_cast<unsigned>(solver.model.size())) {
      return SATSolver::DONT_CARE;
    }
    return solver.model[v] == l_True ? SATSolver::TRUE : SATSolver::FALSE;
  }
  static bool isZeroImplied(const Minisat::Solver& solver, unsigned var)
  {
    if (var == 0 || var > static_cast<unsigned>(solver.nVars())) {
      return false;
    }
    return solver.value(static_cast<Minisat::Var>(var - 1)) != l_Undef;
  }
  static void collectZeroImplied(const Minisat::Solver& solver, Lib::Stack<SATLiteral>& acc)
  {
    for (Minisat::Var v = 0; v < solver.nVars(); v++) {
      Minisat::lbool val = solver.value(v);
      if (val != l_Undef) {
        acc.push(SATLiteral(static_cast<unsigned>(v) + 1, val == l_True ? 1 : 0));
      }
    }
  }

  // The SAT literal of the negation of a MiniSat literal: a final conflict
  // holds the negations of the failed assumptions.
  static SATLiteral negationFromMinisat(Minisat::Lit l)
  {
    return SATLiteral::fromContent(static_cast<unsigned>(Minisat::toInt(l)) + 2);
  }
  static void collectFailedAssumptions(const Minisat::Solver& solver, Lib::Stack<SATLiteral>& failed)
  {
    for (int i = 0; i < solver.conflict.size(); i++) {
      failed.push(negationFromMinisat(solver.conflict[i]));
    }
  }
  // The stack's literals after the pending assumptions, from its top down,
  // each through toMinisat, which may raise; then none of them stays.
  template <class ToMinisat>
  static void pushAssumptions(Minisat::vec<Minisat::Lit>& assumptions, const Lib::Stack<SATLiteral>& assumps,
                              ToMinisat toMinisat)
  {
    int pending = assumptions.size();
    try {
      for (size_t i = assumps.size(); i-- > 0;) {
        assumptions.push(toMinisat(assumps[i]));
      }
    } catch (Lib::InvalidOperationException&) {
      assumptions.shrink(assumptions.size() - pending);
      throw;
    }
  }

  // ---- variables; outOfMemory ends the process when MiniSat cannot grow.
  // Templates, since SimpSolver's newVar hides (does not override) Solver's
  // and must be the one called.
  template <class S>
  static void ensureVarCount(S& solver, unsigned newVarCnt, void (*outOfMemory)())
  {
    try {
      while (static_cast<unsigned>(solver.nVars()) < newVarCnt) {
        // millions of variables (a large model size) take long to make
        Lib::System::safePoint();
        solver.newVar();
      }
    } catch (Minisat::OutOfMemoryException&) {
      outOfMemory();
    }
  }
  template <class S>
  static unsigned newVar(S& solver, void (*outOfMemory)())
  {
    try {
      return static_cast<unsigned>(solver.newVar()) + 1;
    } catch (Minisat::OutOfMemoryException&) {
      outOfMemory();
      std::abort();
    }
  }
};

} // namespace SAT

#endif
