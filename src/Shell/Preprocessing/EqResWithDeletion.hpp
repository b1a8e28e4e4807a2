/*
 * EqResWithDeletion: equality resolution with deletion on input clauses.
 * C | X != t, with X not in t, is equivalent to C{X -> t}: the literal goes
 * and t replaces X in the rest. One literal is removed per pass, each pass
 * a new clause, until no resolvable literal is left.
 */
#ifndef SHELL_EQRESWITHDELETION_HPP
#define SHELL_EQRESWITHDELETION_HPP

#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"

namespace Kernel {
class Clause;
class Problem;
} // namespace Kernel

namespace Shell {

class EqResWithDeletion {
public:
  // ---- transforming
  // Every unit (all clauses) in place; the problem's facts go undecided
  // when a unit changed.
  void apply(Kernel::Problem& prb);
  // The clause itself when nothing is resolvable, else the last clause of
  // the chain of passes.
  Kernel::Clause* apply(Kernel::Clause* cl);

  // ---- the pieces of one pass
  // Whether lit is a resolvable inequality; binds its variable when it is.
  bool scan(Kernel::Literal* lit);
  // The applicator of the substitution: the bound term, or the variable.
  Kernel::TermList apply(unsigned var);

private:
  // at most one entry: the binding of the current pass
  Lib::DHMap<unsigned, Kernel::TermList> _subst;
};

} // namespace Shell

#endif
