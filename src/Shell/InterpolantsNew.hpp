/*
 * InterpolantsNew: the splitting-function interpolant of a prepared
 * refutation.
 *
 * Theory premises are pruned first, then every unit is coloured left or
 * right (its own colour, else its first coloured premise's, else a vote of
 * its premises weighted by size), the units on the border of the left part
 * are found, and the interpolant is read off from the refutation downwards
 * as nested conjunctions and implications over the border units' formulas.
 */
#ifndef SHELL_INTERPOLANTSNEW_HPP
#define SHELL_INTERPOLANTSNEW_HPP

#include <utility>

#include "Kernel/Formula.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Deque.hpp"
#include "Runtime/Stack.hpp"

namespace Shell {

// Every unit of a proof once, each after all of its premises.
class ProofIteratorPostOrder {
public:
  explicit ProofIteratorPostOrder(Kernel::Unit* root) { _todo.push(root); }
  bool hasNext() const { return _todo.isNonEmpty(); }
  Kernel::Unit* next();

private:
  Lib::Stack<Kernel::Unit*> _todo;
  Lib::DHSet<Kernel::Unit*> _visited;
};

// Every unit of a proof once, breadth first from the root.
class ProofIteratorBFSPreOrder {
public:
  explicit ProofIteratorBFSPreOrder(Kernel::Unit* root) { _todo.pushBack(root); }
  bool hasNext();
  Kernel::Unit* next();

private:
  Lib::Deque<Kernel::Unit*> _todo;
  Lib::DHSet<Kernel::Unit*> _visited;
};

class InterpolantsNew {
public:
  // how the vote of the splitting function weighs a premise
  enum class UnitWeight { WEIGHT = 0, VARIABLE_COUNT = 1 };

  using SplittingFunction = Lib::DHMap<Kernel::Unit*, Kernel::Color>;
  // incoming: non-left premises of left units; outgoing: left premises of
  // non-left units, and a left refutation
  using Boundary = std::pair<Lib::DHSet<Kernel::Unit*>, Lib::DHSet<Kernel::Unit*>>;

  virtual ~InterpolantsNew() {}

  void removeTheoryInferences(Kernel::Unit* refutation);
  Kernel::Formula* getInterpolant(Kernel::Unit* refutation, UnitWeight weight);

  virtual void computeSplittingFunction(Kernel::Unit* refutation, UnitWeight weight, SplittingFunction& result);
  void computeBoundary(Kernel::Unit* refutation, SplittingFunction& splitting, Boundary& result);
  Kernel::Formula* generateInterpolant(Kernel::Unit* refutation, Boundary& boundary);
  static double weightForUnit(Kernel::Unit* u, UnitWeight weight);
};

} // namespace Shell

#endif
