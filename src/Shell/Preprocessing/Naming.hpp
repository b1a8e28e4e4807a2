/*
 * Naming: keeps clausal forms small by giving large subformulas names.
 *
 * For every subformula the walk estimates how many clauses it (pos) and,
 * under an equivalence, its negation (neg) would give, each capped at the
 * threshold T = option naming + 1 as soon as it is formed. Where a
 * conjunction, disjunction, equivalence or exclusive or reaches T, an
 * operand is replaced by an atom sP<n>(x1, ..., xk) over its free
 * variables, and a new definition unit fixes the atom's meaning: an
 * equivalence under an equivalence, an implication elsewhere.
 *
 * Input: a flattened formula in ENNF, $true and $false only as the whole
 * formula. The walk keeps its own stacks, so deep formulas are safe.
 */
#ifndef SHELL_NAMING_HPP
#define SHELL_NAMING_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class FormulaUnit;
class Unit;
} // namespace Kernel

namespace Shell {

class Naming {
public:
  // Position of a subformula, which decides what may be named there.
  enum Where { TOP = 0, UNDER_IFF = 1, OTHER = 2 };

  Naming(int threshold, bool preserveEpr);

  // The unit itself (defs empty) or a new unit over the named formula; defs
  // receives the unit's definitions, newest first.
  Kernel::FormulaUnit* apply(Kernel::FormulaUnit* unit, Lib::List<Kernel::Unit*>*& defs);
  Kernel::Formula* apply_iter(Kernel::Formula* f);

private:
  Kernel::Formula* introduceDefinition(Kernel::Formula* f, bool iff);
  Kernel::Formula* getDefinitionLiteral(Kernel::Formula* f, Kernel::VList* freeVars);
  bool canBeInDefinition(Kernel::Formula* f, Where where);

  struct Result;
  Result nameJunction(Kernel::Formula* f, Where where, Result* args, unsigned n);
  Result nameBinary(Kernel::Formula* f, Where where, Result& l, Result& r);

  int _threshold;          // T
  bool _preserveEpr;       // restriction flag; false in the pipeline
  Lib::List<Kernel::Unit*>* _defs; // of the unit being named, newest first

  // ---- work areas of getDefinitionLiteral, kept between calls: the sorts
  // of the formula's variables, the name's argument sorts and arguments
  Lib::DHMap<unsigned, unsigned> _definitionVarSorts;
  Lib::Stack<unsigned> _definitionSorts;
  Lib::Stack<Kernel::TermList> _definitionArgs;
};

} // namespace Shell

#endif
