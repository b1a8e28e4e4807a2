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
#include "Runtime/List.hpp"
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
  // A term whose arguments are being evaluated; their values so far are the
  // top ones of argumentValues.
  struct OpenTerm {
    Kernel::Term* term;
    unsigned next; // the argument to evaluate next
  };
  // A formula whose members, sides or instances are being evaluated.
  struct OpenFormula {
    Kernel::Formula* formula;
    Lib::List<Kernel::Formula*>* rest; // a junction's members after the one at hand
    bool rightSide;            // a binary formula's right side is at hand
    bool leftTruth;            // then its left side's truth
  };

  unsigned value(Kernel::TermList t);
  unsigned variableValue(Kernel::TermList var);
  // term, when it is no special term
  Kernel::Term* evaluable(Kernel::Term* term);
  bool holds(Kernel::Literal* l);
  bool enterQuantifier(Kernel::Formula* f);
  // Gives the innermost quantifier's count variables their old values back.
  void leaveQuantifier(size_t count);
  // Steps the values of vars, each from 1 to its limit, the last fastest;
  // false after the last combination, with every value back at 1.
  bool nextValues(const unsigned* vars, const unsigned* limits, size_t count);
  // The sort of a quantified variable, found once per quantifier.
  unsigned quantifiedSort(Kernel::Formula* f, unsigned position, unsigned var);

  const FiniteModelMultiSorted& model;
  Lib::DHMap<unsigned, unsigned> values;
  Lib::DHMap<std::pair<Kernel::Formula*, unsigned>, unsigned> quantifiedSorts;

  // ---- work areas of the walks, emptied by each
  // value: the open terms, innermost on top, and their arguments' values
  Lib::Stack<OpenTerm> openTerms;
  Lib::Stack<unsigned> argumentValues;
  Lib::DArray<unsigned> argumentScratch;
  // holds: the open formulas, innermost on top, and the open quantifiers'
  // variables, their domain sizes and their values before, innermost last
  Lib::Stack<OpenFormula> openFormulas;
  Lib::Stack<unsigned> quantifiedVars;
  Lib::Stack<unsigned> quantifiedLimits;
  Lib::Stack<std::pair<unsigned, bool>> savedValues;
};

} // namespace FMB

#endif
