/*
 * ArrayActiveVariableSelector: decides the unassigned variable with the
 * greatest integer counter, found by a linear scan (the lowest-numbered of
 * equal counters). A counter grows by one with each occurrence in an input
 * clause and each meeting in a conflict analysis, and all counters halve at
 * a restart. It is the base of RLCVariableSelector.
 */
#ifndef SAT_ARRAYACTIVEVARIABLESELECTOR_HPP
#define SAT_ARRAYACTIVEVARIABLESELECTOR_HPP

#include <cstdint>

#include "Runtime/DArray.hpp"
#include "SAT/VariableSelector.hpp"

namespace SAT {

class ArrayActiveVariableSelector : public VariableSelector {
public:
  USE_ALLOCATOR(ArrayActiveVariableSelector)

  explicit ArrayActiveVariableSelector(TWLSolver& solver) : VariableSelector(solver), activity(1) {}

  bool selectVariable(unsigned& var) override;
  void ensureVarCount(unsigned varCnt) override;
  void onVariableInConflict(unsigned var) override { activity[var]++; }
  void onInputClauseAdded(SATClause* cl) override;
  void onRestart() override;

  uint64_t getActivity(unsigned var) const { return activity[var]; }

protected:
  Lib::DArray<uint64_t> activity; // per variable; entry 0 is no variable
};

} // namespace SAT

#endif
