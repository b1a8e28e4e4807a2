/*
 * SAT2FO: the two-way dictionary between ground first-order literals and
 * the SAT variables that AVATAR numbers itself, from 1. A literal and its
 * complement share the variable of the positive literal, the SAT literal's
 * polarity being the literal's sign; spare variables take numbers from the
 * same counter and stand for no literal. It never talks to a solver when it
 * hands out a number: the caller raises its solver's variable count.
 *
 * Only positive shared literals are stored, compared by identity; the
 * negative form of a literal is found through its shared complement.
 */
#ifndef SAT_SAT2FO_HPP
#define SAT_SAT2FO_HPP

#include "Kernel/InferenceRule.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"
#include "SAT/SATLiteral.hpp"

namespace Kernel {
class Clause;
class Literal;
} // namespace Kernel

namespace SAT {

class SATClause;
class SATSolver;

class SAT2FO {
public:
  USE_ALLOCATOR(SAT2FO)

  SAT2FO() : _nextVar(1) {}

  // ---- first-order to SAT
  // The literal's variable is created when the literal is new; the literal
  // is taken to be ground and shared.
  SATLiteral toSAT(Kernel::Literal* lit);
  // A new clause, sorted, without repeated literals, carrying the clause as
  // its conversion record; null when it would hold a literal and its
  // complement.
  SATClause* toSAT(Kernel::Clause* cl);
  // A new variable that stands for no literal.
  unsigned createSpareSatVar() { return _nextVar++; }

  // ---- SAT to first-order
  // null for a spare variable or a number never handed out
  Kernel::Literal* toFO(SATLiteral lit) const;
  // Appends, for every literal variable that the solver's model fixes, in
  // increasing variable order, the first-order literal the model makes true.
  void collectAssignment(SATSolver& solver, Lib::Stack<Kernel::Literal*>& acc) const;
  // The SAT form of the new first-order clause that holds the complements
  // of the core's literals, its top first, a premise-less axiom of the rule;
  // null as toSAT of a clause gives it.
  SATClause* createConflictClause(const Lib::Stack<Kernel::Literal*>& core, Kernel::InferenceRule rule);

  // ---- reading the state
  // the largest number handed out; 0 before any
  unsigned maxSATVar() const { return _nextVar - 1; }

private:
  // positive literal -> its variable
  Lib::DHMap<Kernel::Literal*, unsigned> _posMap;
  // variable -> its positive literal; spare variables have no entry
  Lib::DHMap<unsigned, Kernel::Literal*> _varsToLits;
  // every number from 1 to _nextVar - 1 was handed out once
  unsigned _nextVar;
};

} // namespace SAT

#endif
