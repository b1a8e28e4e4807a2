/*
 * CNF: the classic clausifier. A Skolemised, flattened formula in negation
 * normal form becomes the clauses of its conjunctive normal form by
 * distributing disjunction over conjunction; no names, no new symbols, so a
 * disjunction gives the product of its members' clause counts.
 *
 * Each clause is one literal path through the formula: the walk descends
 * into the last member of a disjunction and keeps the others owed on a
 * stack. So the literals of l1 | ... | ln stand as [ln, ..., l1], and the
 * clauses come in depth-first order, conjunction members in list order.
 * Literals are not deduplicated and tautologies are kept.
 *
 * The walk keeps its own stack of steps still to take, since a recursive
 * one would go a level deeper for every literal of the clause it builds.
 */
#ifndef SHELL_CNF_HPP
#define SHELL_CNF_HPP

#include "Kernel/Formula.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Unit;
class Clause;
class Literal;
} // namespace Kernel

namespace Shell {

class CNF {
public:
  CNF();

  // Pushes the clauses of the unit's formula onto result.
  void clausify(Kernel::Unit* unit, Lib::Stack<Kernel::Clause*>& result);

private:
  // A step of the walk. Every step leaves _literals and _formulas as it
  // found them once the steps it schedules are done.
  struct Step {
    enum Kind {
      CLAUSIFY,   // formula: make its clauses, with _literals and _formulas
      CONJUNCTS,  // members: clausify each in turn, the first now
      RESUME,     // formula: give it back to _formulas, then drop the top literal
      TRUNCATE,   // owed: drop what a disjunction left on _formulas above it
    } kind;
    union {
      Kernel::Formula* formula;
      Kernel::FormulaList* members;
      size_t owed;
    };
  };

  void clausify(Kernel::Formula* f);
  void step(Step s);
  void makeClause();

  Kernel::Unit* _unit;                     // premise of every clause made
  Lib::Stack<Kernel::Clause*>* _result;    // the caller's stack
  Lib::Stack<Kernel::Literal*> _literals;  // the clause being built, bottom first
  Lib::Stack<Kernel::Formula*> _formulas;  // still owed to the open disjunctions
  Lib::Stack<Step> _steps;                 // still to take, the next on top
};

} // namespace Shell

#endif
