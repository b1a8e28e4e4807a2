/*
 * Skolem: removes the existential quantifiers of a formula unit in negation
 * normal form. Each existentially bound variable becomes a term of a fresh
 * function "sK<n>" over the universal variables its quantifier depends on,
 * and each quantifier gets a choice axiom (?[X]: F) => F[X := sK(Y...)],
 * reachable only as a premise of the Skolemised unit.
 *
 * Before the replacement walk, preskolemise finds for every existential
 * quantifier the variables bound outside it that occur free in its scope,
 * universal and existential apart; the argument set is the universal ones
 * plus, transitively, the argument sets of the enclosing existential
 * quantifiers whose variables occur there. A universal variable in scope
 * that does not occur is no argument.
 *
 * One object serves all units (not reentrant); its tables are emptied per
 * unit. Quantifiers below =>, <=>, <~> or ~ are neither analysed nor
 * replaced.
 */
#ifndef SHELL_SKOLEM_HPP
#define SHELL_SKOLEM_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Substitution.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SharedSet.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class FormulaUnit;
class Unit;
} // namespace Kernel

namespace Shell {

class Skolem {
public:
  // The Skolemised unit, the rectified unit when nothing was replaced, or
  // the unit itself when rectification changed nothing either.
  static Kernel::FormulaUnit* skolemise(Kernel::FormulaUnit* unit);

  // ---- fresh Skolem symbols (domainSorts null: every argument $i)
  static unsigned addSkolemFunction(unsigned arity, unsigned* domainSorts, unsigned rangeSort, unsigned var);
  static unsigned addSkolemFunction(unsigned arity, unsigned* domainSorts, unsigned rangeSort, const char* suffix);
  static unsigned addSkolemPredicate(unsigned arity, unsigned* domainSorts, unsigned var);
  // The side a Skolem symbol made for u belongs to: u's own colour, else
  // the inherited colour of u or of the first unit it derives from that has
  // one; transparent when no symbol is coloured.
  static Kernel::Color sideOf(Kernel::Unit* u);

private:
  typedef Lib::SharedSet<unsigned> VarSet;

  struct VarOccInfo {
    bool isExistential;
    // one flag per existential quantifier entered inside the variable's
    // scope and not yet left, innermost first: the variable occurred below it
    Lib::List<bool>* belowFlags;
  };
  struct PreskolemiseWalk;
  struct SkolemiseWalk;
  struct ExVarDepInfo {
    const VarSet* universalDeps;   // the argument set once the walk has reached it
    const VarSet* existentialDeps;
  };

  Skolem() : _currentUnit(nullptr), _choiceAxiomUnits(nullptr) {}

  Kernel::FormulaUnit* skolemiseImpl(Kernel::FormulaUnit* unit);
  void preskolemise(Kernel::Formula* f);
  void enterQuantifier(Kernel::Formula* quantifier);
  void leaveQuantifier(Kernel::Formula* quantifier);
  Kernel::Formula* skolemise(Kernel::Formula* f);
  void skolemiseBlock(Kernel::Formula* block);
  const VarSet* argumentSet(Kernel::Formula* block);
  void ensureHavingVarSorts();

  // ---- per unit
  Kernel::Substitution _bindings; // existential variable -> its Skolem term
  Lib::DHMap<unsigned, VarOccInfo> _occurrences;
  Lib::Stack<unsigned> _inScope; // the keys of _occurrences
  Lib::DHMap<Kernel::Formula*, ExVarDepInfo> _blockDependencies;
  Lib::DHMap<unsigned, Kernel::Formula*> _blockOfVariable;
  Lib::DHMap<unsigned, unsigned> _sortOfVariable;
  Lib::Stack<unsigned> _newSymbols; // oldest at the bottom
  Kernel::FormulaUnit* _currentUnit;
  Lib::List<Kernel::Unit*>* _choiceAxiomUnits; // newest first

  // ---- work areas, kept between calls; each user empties its own first
  // preskolemise, per existential block: the variables it depends on
  Lib::Stack<unsigned> _universalDeps;
  Lib::Stack<unsigned> _existentialDeps;
  // skolemiseBlock: the argument sorts and arguments of the Skolem terms
  Lib::Stack<unsigned> _blockSorts;
  Lib::Stack<Kernel::TermList> _blockArgs;
};

} // namespace Shell

#endif
