/*
 * ClauseFlattening: brings a clause into the shallow form the finite-model
 * builder grounds. Negative equalities between two variables are resolved
 * away first; then every non-variable argument is named by a fresh variable
 * with a defining disequality, depth first, until every literal is shallow.
 * The result is equivalent to the input.
 */
#ifndef FINITEMODELS_CLAUSEFLATTENING_HPP
#define FINITEMODELS_CLAUSEFLATTENING_HPP

namespace Kernel {
class Clause;
class Literal;
} // namespace Kernel

namespace FMB {

class ClauseFlattening {
public:
  // The clause itself when nothing had to change, else a new clause.
  static Kernel::Clause* flatten(Kernel::Clause* cl);
  // The clause itself when it has no negative two-variable equality.
  static Kernel::Clause* resolveNegativeVariableEqualities(Kernel::Clause* cl);
  static bool isShallow(Kernel::Literal* lit);
};

} // namespace FMB

#endif
