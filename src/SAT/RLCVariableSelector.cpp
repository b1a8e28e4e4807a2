/*
 * The recently-learnt preference. A first non-true learnt clause without an
 * unassigned literal (all its literals false) must not end the search: the
 * scan over all variables answers then, false only when none is unassigned.
 */
#include "SAT/RLCVariableSelector.hpp"

#include "SAT/SATClause.hpp"

namespace SAT {

bool RLCVariableSelector::selectVariable(unsigned& var)
{
  Lib::Stack<SATClause*>& learnt = solver.getLearntStack();
  for (size_t i = learnt.size(); i-- > 0;) {
    SATClause* cl = learnt[i];
    if (solver.isTrue(cl)) {
      continue;
    }
    bool found = false;
    uint64_t best = 0;
    for (unsigned j = 0; j < cl->length(); j++) {
      unsigned v = (*cl)[j].var();
      if (isUndefined(v) && (!found || activity[v] > best)) {
        found = true;
        best = activity[v];
        var = v;
      }
    }
    if (found) {
      return true;
    }
    break;
  }
  return ArrayActiveVariableSelector::selectVariable(var);
}

} // namespace SAT
