/*
 * SimplifyFalseTrue: evaluates the connectives around $true and $false, and
 * around the FOOL constants where they stand in an equality, a boolean-term
 * formula or a branch of an if-then-else, until none is left below the top.
 *
 * Inside terms it reaches the formulas of formula terms and if-then-else
 * conditions. Shared literals and terms are never entered: they cannot hold
 * special terms. Every operation returns its argument itself when nothing
 * below it changed.
 */
#ifndef SHELL_SIMPLIFYFALSETRUE_HPP
#define SHELL_SIMPLIFYFALSETRUE_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"

namespace Kernel {
class FormulaUnit;
}

namespace Shell {

class SimplifyFalseTrue {
public:
  static Kernel::FormulaUnit* simplify(Kernel::FormulaUnit* unit);
  static Kernel::Formula* simplify(Kernel::Formula* f);
  static Kernel::TermList simplify(Kernel::TermList t);

private:
  class FormulaWalk;

  static Kernel::Formula* simplifyLiteral(Kernel::Formula* f);
  static Kernel::TermList simplifyITE(Kernel::Term* t);
};

} // namespace Shell

#endif
