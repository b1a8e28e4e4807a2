/*
 * BFNT: the transformation behind the search for finite models by domain
 * size. Once per run every clause is flattened into a function-free one:
 * negative equalities between variables are resolved away, non-variable
 * arguments become fresh variables, each function becomes a predicate of
 * its graph and each positive equality an atom of "equalish". Then, for
 * each domain size n, the flattened clauses get n domain constants kept
 * apart under equalish, and totality clauses that give every function a
 * value among them.
 *
 * The trace lines "Flat: ", "EqRes: ", "EqProxy: " and "Tot: " go straight
 * to standard output in every output mode.
 */
#ifndef SHELL_BFNT_HPP
#define SHELL_BFNT_HPP

#include "Kernel/Problem.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Map.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
class Unit;
} // namespace Kernel

namespace Shell {

class Property;

class BFNT {
public:
  USE_ALLOCATOR(BFNT)

  // The property is not consulted.
  explicit BFNT(Property* property);
  BFNT(const BFNT&) = delete;
  BFNT& operator=(const BFNT&) = delete;

  // Flattens every unit of the list (all clauses), in order.
  void apply(Lib::List<Kernel::Unit*>* units);
  // The flattened form of one clause; the clause itself when nothing changed.
  Kernel::Clause* apply(Kernel::Clause* c);
  // c without its negative equalities between two variables; c itself when
  // it has none.
  static Kernel::Clause* resolveNegativeVariableEqualities(Kernel::Clause* c);

  // The clauses of domain size n: the flattened ones, then the totality and
  // the distinctness clauses.
  Lib::List<Kernel::Unit*>* create(unsigned n);
  // A new problem over create(n); the caller owns it.
  Kernel::Problem* createProblem(unsigned n);

  // ---- reading the state
  unsigned equalityPredicate() const { return _eqPredicate; }
  // function symbol -> the predicate of its graph
  const Lib::Map<unsigned, unsigned>& functionPredicates() const { return _functionPredicates; }

private:
  unsigned _eqPredicate;
  Lib::Map<unsigned, unsigned> _functionPredicates; // function -> graph predicate
  Lib::Stack<Kernel::Clause*> _flattened;
  Lib::Stack<Kernel::TermList> _domain;
};

} // namespace Shell

#endif
