/*
 * GeneralSplitting: cuts a clause at a variable X that does not meet every
 * other variable. The literals holding X, with a fresh name atom N(Y...)
 * over X's neighbours, form the component; the rest, with ~N(Y...), the
 * remainder, which is split again until every variable meets all others.
 */
#ifndef SHELL_GENERALSPLITTING_HPP
#define SHELL_GENERALSPLITTING_HPP

#include "Kernel/Unit.hpp"
#include "Runtime/List.hpp"

namespace Kernel {
class Unit;
typedef Lib::List<Unit*> UnitList;
class Clause;
class Problem;
typedef Lib::List<Clause*> ClauseList;
} // namespace Kernel

namespace Shell {

class GeneralSplitting {
public:
  // ---- transforming; each returns (or the problem notes) whether it split
  void apply(Kernel::Problem& prb);
  bool apply(Kernel::UnitList*& units);
  // For the finite-model builder: the new clauses in the order made.
  bool apply(Kernel::ClauseList*& clauses);
  // One split: the component goes to the front of newUnits, cl becomes the
  // remainder.
  bool apply(Kernel::Clause*& cl, Kernel::UnitList*& newUnits);

private:
  // Splits cl to exhaustion; the final remainder and the components go to
  // the front of newUnits. True when it split.
  bool splitToExhaustion(Kernel::Clause* cl, Kernel::UnitList*& newUnits);
};

} // namespace Shell

#endif
