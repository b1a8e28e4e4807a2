/*
 * FunctionDefinition: function definitions f(X1,...,Xn) = t among the unit
 * equalities of a clausified problem, and their two uses: dropping the
 * definitions of symbols used nowhere else, and eliminating every
 * definition by unfolding it into the other clauses.
 *
 * A definition has pairwise distinct variables as arguments, a right side
 * without f and without other variables. Recognition and unused removal need
 * no object; unfolding does, for its map from functor to record.
 *
 * Unfolding first checks the definitions for cycles through their right
 * sides; in each cycle one definition is blocked and goes back into the
 * problem as an ordinary clause. Right sides are then unfolded into each
 * other once, in the order the check closed them, so that unfolding a
 * clause never re-unfolds a right side. An argument that the unfolded right
 * side drops is neither visited by the check nor unfolded, and an argument
 * used several times is unfolded once. Every walk keeps its own stack: terms
 * can be deeper than the native stack.
 */
#ifndef SHELL_FUNCTIONDEFINITION_HPP
#define SHELL_FUNCTIONDEFINITION_HPP

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {

class FunctionDefinition {
public:
  USE_ALLOCATOR(FunctionDefinition)

  enum DefState {
    Unchecked, // recognised, not yet checked for cycles
    Checked,   // passed the cycle check; argOccurs is known
    OnPath,    // the cycle check is inside its right side
    Blocked,   // left out of unfolding (a cycle, or its own clause is unfolded)
    Unfolded,  // right side unfolded, definition eliminated
    Removed    // dropped as unused
  };

  // One recognised definition; freed with deleteDef, which frees neither
  // the clause nor the terms.
  struct Def {
    USE_ALLOCATOR(Def)
    Kernel::Clause* definitionClause; // filled by the caller, not the recogniser
    int functor;
    Kernel::Term* lhs; // f(X1,...,Xn), shared
    Kernel::Term* rhs; // shared; replaced by its unfolded form
    DefState state;
    // per argument of f: whether its variable survives in the unfolded
    // right side; null until the check computes it, and for constants
    bool* argOccurs;
  };

  FunctionDefinition();
  ~FunctionDefinition();
  FunctionDefinition(const FunctionDefinition&) = delete;
  FunctionDefinition& operator=(const FunctionDefinition&) = delete;

  // ---- recognition: a new Unchecked record, or null
  static Def* defines(Kernel::Term* lhs, Kernel::Term* rhs);
  static Def* isFunctionDefinition(Kernel::Literal* lit);
  // the property scan's entry: goal units do not count under
  // ignore_conjecture_in_preprocessing
  static Def* isFunctionDefinition(Kernel::Unit& unit);
  static void deleteDef(Def* def);

  // ---- removal of definitions of otherwise unused symbols
  // Kept definitions come back at the front of the list; prb (may be null)
  // records the removed ones. Whether any was removed.
  static bool removeUnusedDefinitions(Lib::List<Kernel::Unit*>*& units, Kernel::Problem* prb);
  static void removeUnusedDefinitions(Kernel::Problem& prb);

  // ---- elimination of all definitions by unfolding
  void removeAllDefinitions(Kernel::Problem& prb);
  // Every unit must be a clause. Whether any definition was eliminated.
  bool removeAllDefinitions(Lib::List<Kernel::Unit*>*& units);
  void checkDefinitions(Def* d0);
  void assignArgOccursData(Def* d);
  // lit itself when nothing changed; every record unfolded is pushed on
  // used, once per unfolding
  Kernel::Literal* applyDefinitions(Kernel::Literal* lit, Lib::Stack<Def*>* used);
  // c itself when nothing changed
  Kernel::Clause* applyDefinitions(Kernel::Clause* c);

private:
  // the record of a functor that may be used now: none when absent or Blocked
  Def* usableDef(unsigned functor) const;

  Lib::DHMap<unsigned, Def*, Lib::IdentityHash, Lib::Hash> _definitions; // at most one per functor; owned
  Lib::Stack<Def*> _blockedDefs; // blocked by the check, given back to the problem
  Lib::Stack<Def*> _orderedDefs; // checked, each after the definitions its right side reaches
  Kernel::Problem* _currentProblem; // only during removeAllDefinitions(Problem&)
};

} // namespace Shell

#endif
