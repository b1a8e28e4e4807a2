/*
 * Problem: the units of one proof attempt, carried from the input reader
 * through preprocessing to the modes, with the SMT-LIB logic of the input.
 *
 * The problem owns the cells of its unit list, not the units: every clause
 * that enters through addUnits gains one reference, which the destructor
 * leaves in place, so units outlive the problem they came in (proofs and
 * printers hold on to them).
 *
 * Around the list it caches what preprocessing asks about the units: the
 * property (a full scan, made only on request and extended incrementally
 * while units are added), five three-valued facts and five possibility
 * flags. A false flag means the feature certainly does not occur, so the
 * pipeline can skip a step without a scan; a transformation that knows what
 * it did adjusts the facts itself through the cache operations instead of
 * forcing a rescan. Invariants: a fact is UNKNOWN only while the property is
 * stale; for formulas and equality the flag is false exactly when the fact
 * is NO.
 *
 * It also records the symbols preprocessing eliminated, which the
 * finite-model builder needs to print values for symbols that no longer
 * occur; the records hold plain pointers and only grow.
 */
#ifndef KERNEL_PROBLEM_HPP
#define KERNEL_PROBLEM_HPP

#include <utility>

#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Shell {
class Property;
}

namespace Kernel {

class Unit;
class Clause;
class Literal;

typedef Lib::List<Unit*> UnitList;

class Problem {
public:
  USE_ALLOCATOR(Problem)

  enum ThreeValued : unsigned { NO = 0, YES = 1, UNKNOWN = 2 };

  // The logic number that means the input set none (all TPTP input).
  static constexpr unsigned NO_LOGIC = 48;

  // ---- construction
  // Adopts the cells of units (null for an empty problem).
  explicit Problem(UnitList* units);
  // The clauses (or, with copy, their copies) in the reverse of the
  // iteration order.
  Problem(Lib::VirtualIterator<Clause*> clauses, bool copy);
  ~Problem();
  Problem(const Problem&) = delete;
  Problem& operator=(const Problem&) = delete;
  // A new problem with the same units (clauses copied when asked), input
  // logic, completeness flag and, when up to date, a copy of the property.
  Problem* copy(bool copyClauses = false);
  // The same into a new target that holds no property yet.
  void copyInto(Problem& target, bool copyClauses = false);

  // ---- the unit list, in order; steps may rewrite it in place
  UnitList*& unitList() { return _unitList; }
  UnitList* units() const { return _unitList; }
  // New units come first; each clause among them gains a reference.
  void addUnits(UnitList* units);
  // The units seen as clauses without a check: only after clausification.
  Lib::VirtualIterator<Clause*> clauseIterator() const;
  // Predicate numbers of every unit in list order, with repetitions.
  void collectPredicates(Lib::Stack<unsigned>& acc) const;
  void assertValid() const;

  // ---- the property and the facts (may scan the units)
  Shell::Property* getProperty() const;
  void refreshProperty() const;
  void readDetailsFromProperty() const;
  bool hasFormulas() const;
  bool hasEquality() const;
  bool hasInterpretedOperations() const;
  bool hasFOOL() const;
  bool hasInterpretedEquality() const;
  bool isPropertyUpToDate() const { return _propertyUpToDate; }

  // ---- the possibility flags, read without a scan
  bool equalityPossible() const { return _equalityPossible; }
  bool formulasPossible() const { return _formulasPossible; }
  bool functionDefinitionsPossible() const { return _functionDefinitionsPossible; }
  bool deletableInequalityPossible() const { return _deletableInequalityPossible; }
  bool variableEqualityPossible() const { return _variableEqualityPossible; }

  // ---- cache operations of the transformations
  void invalidateEverything();
  // Removal keeps every NO; a YES may have gone.
  void invalidateByRemoval();
  void markPropertyStale() { _propertyUpToDate = false; }
  void noteFormulasEliminated();
  void noteFOOLEliminated();
  void noteEqualityEliminated();
  void noteFormulasIntroduced();
  void noteEqualityIntroduced();
  void noteFOOLIntroduced();
  // The transformed problem may be satisfiable where the input is not.
  void noteIncompleteTransformation() { _completenessLost = true; }
  bool completenessLost() const { return _completenessLost; }

  // ---- records of eliminated symbols; the first record of a symbol stays
  void addEliminatedFunction(unsigned functor, Literal* definition);
  void addEliminatedPredicate(unsigned predicate, Unit* definition);
  void addPartiallyEliminatedPredicate(unsigned predicate, Unit* definition);
  void addTrivialPredicate(unsigned predicate, bool value);
  void addBDDVarMeaning(unsigned variable, std::pair<Literal*, Clause*> meaning);
  const Lib::DHMap<unsigned, Literal*>& functionDefinitionRecords() const { return _functionDefinitionRecords; }
  const Lib::DHMap<unsigned, Unit*>& predicateDefinitionRecords() const { return _predicateDefinitionRecords; }
  const Lib::DHMap<unsigned, Unit*>& partialPredicateDefinitionRecords() const
  {
    return _partialPredicateDefinitionRecords;
  }
  const Lib::DHMap<unsigned, bool>& trivialPredicateValues() const { return _trivialPredicateValues; }
  const Lib::DHMap<unsigned, std::pair<Literal*, Clause*>>& bddVariableMeanings() const
  {
    return _bddVariableMeanings;
  }

  // ---- the input's SMT-LIB logic
  unsigned inputLogic() const { return _inputLogic; }
  void setInputLogic(unsigned logic) { _inputLogic = logic; }

private:
  void resetFacts() const;

  UnitList* _unitList; // cells owned, units shared

  // ---- records; pointers not owned, no references taken
  Lib::DHMap<unsigned, Literal*> _functionDefinitionRecords;    // function to its defining equation
  Lib::DHMap<unsigned, Unit*> _predicateDefinitionRecords;      // removed with its predicate
  Lib::DHMap<unsigned, Unit*> _partialPredicateDefinitionRecords; // replaced by an implication
  bool _completenessLost;                                       // never cleared
  Lib::DHMap<unsigned, bool> _trivialPredicateValues;
  Lib::DHMap<unsigned, std::pair<Literal*, Clause*>> _bddVariableMeanings;

  // ---- possibility flags: false only when the feature certainly is absent
  mutable bool _equalityPossible;
  mutable bool _formulasPossible;
  mutable bool _functionDefinitionsPossible;
  mutable bool _deletableInequalityPossible;
  mutable bool _variableEqualityPossible;

  // ---- facts: UNKNOWN only while the property is stale
  mutable ThreeValued _hasFormulas;
  mutable ThreeValued _hasEquality;
  mutable ThreeValued _hasInterpretedOperations;
  mutable ThreeValued _hasFOOL;
  mutable ThreeValued _hasInterpretedEquality;

  unsigned _inputLogic;
  mutable bool _propertyUpToDate;
  mutable Shell::Property* _property; // owned; stale unless _propertyUpToDate
};

} // namespace Kernel

#endif
