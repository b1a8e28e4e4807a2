/*
 * Grounding: every ground instance of a clause over the constants of the
 * signature, for the grounding mode's propositional output, and the
 * equality axioms that make such instances equality-aware.
 *
 * Only constants are substituted, so a problem with a function symbol of
 * arity 1 or more is refused: its instances would not cover its Herbrand
 * universe. Without any constant one fresh constant of $i is added, since
 * the Herbrand universe is never empty.
 */
#ifndef SHELL_GROUNDING_HPP
#define SHELL_GROUNDING_HPP

#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
}

namespace Shell {

class Grounding {
public:
  typedef Lib::List<Kernel::Clause*> ClauseList;

  // Enumerates the assignments of constants to the variables of one
  // clause, the last variable varying fastest.
  class GroundingApplicator {
  public:
    GroundingApplicator();

    void initForClause(Kernel::Clause* cl);
    // False when every assignment has been given.
    bool newAssignment();
    // The substitution's applicator: the constant the variable now gets.
    Kernel::TermList apply(unsigned var);

  private:
    // ---- the constants, in function-number order
    Lib::Stack<Kernel::TermList> _constants;
    unsigned _lastIndex; // _constants.size() - 1

    // ---- the current clause
    Lib::DHMap<unsigned, unsigned> _varSlots; // variable -> slot
    Lib::DArray<unsigned> _assignment;        // slot -> constant index
    unsigned _slots;
    bool _fresh; // no assignment given yet
  };

  // ---- instances: the last assignment's first
  ClauseList* ground(Kernel::Clause* cl);

  // ---- equality axioms; congruence only with the flag
  static ClauseList* getEqualityAxioms(bool otherThanReflexivity);
  static void getLocalEqualityAxioms(unsigned sort, bool otherThanReflexivity, ClauseList*& acc);

private:
  GroundingApplicator _applicator;
};

} // namespace Shell

#endif
