/*
 * LabelFinder: collects the label predicates of the new unit clauses of a
 * saturation run, in the order they arrive (a label again each time a
 * unit clause with it comes), for whoever hands it to the run and reads
 * the labels afterwards.
 */
#ifndef SATURATION_LABELFINDER_HPP
#define SATURATION_LABELFINDER_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
}

namespace Saturation {

class LabelFinder {
public:
  USE_ALLOCATOR(LabelFinder)

  // Records cl's label when cl is a unit clause of one, without splits.
  void onNewPropositionalClause(Kernel::Clause* cl);
  const Lib::Stack<unsigned>& getFoundLabels() const { return _foundLabels; }

private:
  Lib::Stack<unsigned> _foundLabels; // predicate numbers
};

} // namespace Saturation

#endif
