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

    // ---- the current assignment as numbers, for instances kept by it
    unsigned constantCount() const { return _lastIndex + 1; }
    Kernel::TermList constant(unsigned index) const { return _constants[index]; }
    unsigned slotOf(unsigned var) { return _varSlots.get(var); }
    unsigned valueOf(unsigned slot) const { return _assignment[slot]; }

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
  // Where a literal's instance under the current assignment is kept: a
  // literal's instance depends only on the constants of its own variables,
  // so each is built (looked up in the term-sharing table) once per clause
  // and value combination instead of once per assignment.
  unsigned instanceSlot(unsigned lit);
  void prefetchInstances(Kernel::Clause* cl);

  GroundingApplicator _applicator;

  // ---- work areas of ground, refilled for each clause
  Lib::Stack<unsigned> _litSlots;      // the slots of each literal's variables, literal after literal
  Lib::Stack<unsigned> _litSlotsStart; // per literal, where its slots begin; one entry more at the end
  Lib::Stack<unsigned> _instancesStart; // per literal, where its kept instances begin, or NO_MEMO
  Lib::Stack<Kernel::Literal*> _instances; // null until built
  // prefetchInstances: one instance's arguments, the combination counter
  // over the literal's variables, and the hashes of the instances ahead
  Lib::DArray<Kernel::TermList> _prefetchArgs;
  Lib::DArray<unsigned> _prefetchDigits;
  Lib::Stack<unsigned> _prefetchHashes;
};

} // namespace Shell

#endif
