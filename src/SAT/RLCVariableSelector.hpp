/*
 * RLCVariableSelector: prefers the variables of the most recent learnt
 * clause that is not yet true, the one of greatest counter among its
 * unassigned literals; with every learnt clause true, or when that clause
 * has no unassigned literal left, it scans all variables as its base does.
 */
#ifndef SAT_RLCVARIABLESELECTOR_HPP
#define SAT_RLCVARIABLESELECTOR_HPP

#include "SAT/ArrayActiveVariableSelector.hpp"

namespace SAT {

class RLCVariableSelector : public ArrayActiveVariableSelector {
public:
  USE_ALLOCATOR(RLCVariableSelector)

  explicit RLCVariableSelector(TWLSolver& solver) : ArrayActiveVariableSelector(solver) {}

  bool selectVariable(unsigned& var) override;
};

} // namespace SAT

#endif
