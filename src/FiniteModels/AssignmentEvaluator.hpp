/*
 * AssignmentEvaluator: the truth of formulas and clauses in a finite model
 * under values for their variables, read straight from the model's tables.
 * A quantifier runs its variable over the domain of its sort and no
 * instance is built, so checking a found model against the problem, and
 * filling in the predicates that preprocessing eliminated, costs one table
 * look-up per symbol occurrence and assignment rather than a copied and
 * simplified formula per assignment.
 *
 * A value the model leaves undefined throws Lib::UserErrorException, as the
 * model's own evaluation does, so that callers can wait for it.
 */
#ifndef FINITEMODELS_ASSIGNMENTEVALUATOR_HPP
#define FINITEMODELS_ASSIGNMENTEVALUATOR_HPP

#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
class Formula;
class Literal;
} // namespace Kernel

namespace FMB {

class FiniteModelMultiSorted;

class AssignmentEvaluator {
public:
  explicit AssignmentEvaluator(const FiniteModelMultiSorted& model) : model(model) {}
  ~AssignmentEvaluator();
  AssignmentEvaluator(const AssignmentEvaluator&) = delete;
  AssignmentEvaluator& operator=(const AssignmentEvaluator&) = delete;

  // ---- the assignment: variable number to element
  void bind(unsigned var, unsigned element) { values.set(var, element); }
  void reset() { values.reset(); }

  // ---- evaluation; the free variables must be bound
  bool holds(Kernel::Formula* f);
  // Whether the clause holds for every value of its variables.
  bool holdsEverywhere(Kernel::Clause* cl);

private:
  unsigned value(Kernel::TermList t);
  bool holds(Kernel::Literal* l);
  // Steps the values of vars, each from 1 to its limit, the last fastest;
  // false after the last combination, with every value back at 1.
  bool nextValues(const Lib::Stack<unsigned>& vars, const Lib::Stack<unsigned>& limits);
  // The sort of a quantified variable, found once per quantifier.
  unsigned quantifiedSort(Kernel::Formula* f, unsigned position, unsigned var);

  const FiniteModelMultiSorted& model;
  Lib::DHMap<unsigned, unsigned> values;
  Lib::DHMap<std::pair<Kernel::Formula*, unsigned>, unsigned> quantifiedSorts;
  // argument scratch, one array per term depth
  Lib::Stack<Lib::DArray<unsigned>*> scratch;
  unsigned depth = 0;
};

} // namespace FMB

#endif
