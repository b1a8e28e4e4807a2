/*
 * The counters and the linear scan of the array selectors.
 */
#include "SAT/ArrayActiveVariableSelector.hpp"

#include "SAT/SATClause.hpp"

namespace SAT {

void ArrayActiveVariableSelector::ensureVarCount(unsigned n)
{
  varCnt = n;
  // Variables are numbered from 1, so n of them need n + 1 entries.
  activity.expand(n + 1);
}

void ArrayActiveVariableSelector::onInputClauseAdded(SATClause* cl)
{
  for (unsigned i = 0; i < cl->length(); i++) {
    activity[(*cl)[i].var()]++;
  }
}

void ArrayActiveVariableSelector::onRestart()
{
  for (unsigned v = 1; v <= varCnt; v++) {
    activity[v] >>= 1;
  }
}

bool ArrayActiveVariableSelector::selectVariable(unsigned& var)
{
  bool found = false;
  uint64_t best = 0;
  for (unsigned v = 1; v <= varCnt; v++) {
    // best starts at 0, so without found a variable whose counter is 0 could not be chosen. With
    // counters 0, 4, 4 for unassigned variables 1 to 3, variable 2 wins.
    if (isUndefined(v) && (!found || activity[v] > best)) {
      found = true;
      best = activity[v];
      var = v;
    }
  }
  return found;
}

} // namespace SAT
