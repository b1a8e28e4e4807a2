/*
 * ActiveVariableSelector: decides the unassigned variable of greatest
 * activity, kept in a binary max-heap. Every variable met in a conflict
 * analysis, and every occurrence in an input clause, bumps the variable's
 * activity; the bump grows geometrically with the conflicts instead of every
 * score decaying, and bump and scores are divided by about 1e30 when the
 * bump gets that large.
 *
 * With niceness on, each bump is multiplied by the variable's niceness, a
 * number computed once from the first-order literal the variable stands
 * for (recordSource): how deep its structure goes before a variable or a
 * ground term (top), or the depth-weighted count of its variable and
 * ground arguments (sum), or that count per ground argument (average).
 *
 * Assigned variables leave the heap lazily, when they come to the top;
 * unassigned ones come back when the solver unassigns them.
 */
#ifndef SAT_ACTIVEVARIABLESELECTOR_HPP
#define SAT_ACTIVEVARIABLESELECTOR_HPP

#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "SAT/VariableSelector.hpp"
#include "Shell/Options/Options.hpp"

namespace SAT {

class ActiveVariableSelector : public VariableSelector {
public:
  USE_ALLOCATOR(ActiveVariableSelector)

  // With option none the niceness of every variable is 1 and unused.
  ActiveVariableSelector(TWLSolver& solver, Shell::Options::Niceness nicenessOption, bool useNiceness,
                         double decayFactor);

  bool selectVariable(unsigned& var) override;
  void ensureVarCount(unsigned varCnt) override;
  void onVariableInConflict(unsigned var) override { bump(var); }
  void onVariableUnassigned(unsigned var) override;
  void onConflict() override;
  void onInputClauseAdded(SATClause* cl) override;
  // the first recording stays
  void recordSource(unsigned var, Kernel::Literal* lit) override;

  // ---- reading the scores
  double getActivity(unsigned var) const { return activity[var]; }
  double getActivityIncrement() const { return activityIncrement; }
  // 0 until computed at the variable's first input clause
  unsigned getStoredNiceness(unsigned var) const { return niceness[var]; }
  // computed from the recorded literal: 1 without one, or with option none
  unsigned getNiceness(unsigned var);

  // the single-precision values nearest 1e-30 and 1e30, widened
  static constexpr double INITIAL_INCREMENT = static_cast<double>(1e-30f);
  static constexpr double RESCALE_LIMIT = static_cast<double>(1e30f);

private:
  void bump(unsigned var);

  // ---- the heap: positions 1 to heapSize of heap; heapIndex[v] is v's
  // position while inHeap[v]
  void heapInsert(unsigned var);
  unsigned heapPopTop();
  void siftUp(unsigned pos);
  void siftDown(unsigned pos);

  Shell::Options::Niceness nicenessOption;
  Lib::DArray<unsigned> niceness; // per variable; 0 means not computed yet
  Lib::DHMap<unsigned, Kernel::Literal*> sources;
  bool useNiceness;
  double decayFactor;
  double activityIncrement;
  Lib::DArray<double> activity; // per variable
  Lib::DArray<unsigned> heap;
  Lib::DArray<unsigned> heapIndex;
  Lib::DArray<uint8_t> inHeap;
  unsigned heapSize;
};

} // namespace SAT

#endif
