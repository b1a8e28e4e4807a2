/*
 * Property: the syntactic profile of a problem, made by one pass over its
 * units. It counts clauses, literals, atoms, terms and variables by kind,
 * records which sorts, interpreted operations and special constructs occur,
 * keeps the 64-bit feature set and decides the category, one of nine
 * three-letter classes. Strategy schedules compare the feature set with
 * constants, so the feature bit numbers never change.
 *
 * The scan also keeps per-symbol counters and marks in the signature (usage
 * count, unit count, in-goal and in-unit marks); a whole-list scan restarts
 * the counters, an incremental add accumulates them.
 *
 * A unit counts as a goal when its input type is not AXIOM. Only clauses of
 * type CONJECTURE or NEGATED_CONJECTURE mark their symbols as in the goal.
 *
 * Every new property becomes Lib::env.property, which the finite-model
 * builder reads; a copy does not.
 */
#ifndef SHELL_PROPERTY_HPP
#define SHELL_PROPERTY_HPP

#include <cstdint>
#include <utility>

#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Array.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Unit;
class Clause;
class FormulaUnit;
class Formula;
class Literal;
class OperatorType;
} // namespace Kernel

namespace Shell {

class Property {
public:
  USE_ALLOCATOR(Property)

  // Bit numbers of features(); bits not listed are never set.
  enum Feature : unsigned {
    FEAT_X_EQUALS_Y = 0,
    FEAT_FUNCTION_DEFINITIONS = 1,
    FEAT_SUBSET = 2,
    FEAT_EXTENSIONALITY = 3,
    FEAT_COMBINATOR_B = 11,
    FEAT_COMBINATORS = 12,
    FEAT_CONDENSED_DETACHMENT_1 = 13,
    FEAT_CONDENSED_DETACHMENT_2 = 14,
    FEAT_FLD1 = 15,
    FEAT_FLD2 = 16,
    FEAT_DELETABLE_INEQUALITY = 17,
    FEAT_STRINGS = 18,
    FEAT_INTEGERS = 19,
    FEAT_RATIONALS = 20,
    FEAT_REALS = 21,
    FEAT_DECLARED_SORTS = 22,
    FEAT_INTEGER_COMPARISON = 23,
    FEAT_RATIONAL_COMPARISON = 24,
    FEAT_REAL_COMPARISON = 25,
    FEAT_INTEGER_LINEAR = 26,
    FEAT_RATIONAL_LINEAR = 27,
    FEAT_REAL_LINEAR = 28,
    FEAT_INTEGER_NONLINEAR = 29,
    FEAT_RATIONAL_NONLINEAR = 30,
    FEAT_REAL_NONLINEAR = 31,
    FEAT_NUMBER_CONVERSION = 32,
    FEAT_GROUND = 33,
    FEAT_LIST_CONSTRUCTORS = 34,
    FEAT_BOOLEAN_TERMS = 35,
    FEAT_ARRAYS = 36,
    FEAT_IF_THEN_ELSE = 38,
    FEAT_LET = 39,
    FEAT_TERM_ALGEBRAS = 40,
    FEAT_CYCLIC_TERM_ALGEBRAS = 41,
  };

  enum Category : unsigned { NEQ = 0, HEQ = 1, PEQ = 2, HNE = 3, NNE = 4, FEQ = 5, FNE = 6, EPR = 7, UEQ = 8 };

  // The logic number that stands for none.
  static constexpr unsigned NO_LOGIC = 48;

  // ---- making and extending
  // A new property of all units of the list; the caller owns it. Restarts
  // the symbol counters of the signature.
  static Property* scan(Lib::List<Kernel::Unit*>* units);
  // Scans further units into this property and finishes it again.
  void add(Lib::List<Kernel::Unit*>* units);
  ~Property();
  // A deep copy sharing no storage with the original.
  Property(const Property& other);
  Property& operator=(const Property&) = delete;

  // ---- counts
  int goalClauseCount() const { return _goalClauseCount; }
  int axiomClauseCount() const { return _axiomClauseCount; }
  int positiveEqualityAtomCount() const { return _positiveEqualityAtomCount; }
  int equalityAtomCount() const { return _equalityAtomCount; }
  int atomCount() const { return _atomCount; }
  int goalFormulaCount() const { return _goalFormulaCount; }
  int axiomFormulaCount() const { return _axiomFormulaCount; }
  int subformulaCount() const { return _subformulaCount; }
  int termCount() const { return _termCount; }
  int unitGoalCount() const { return _unitGoalCount; }
  int unitAxiomCount() const { return _unitAxiomCount; }
  int hornGoalCount() const { return _hornGoalCount; }
  int hornAxiomCount() const { return _hornAxiomCount; }
  int equationalClauseCount() const { return _equationalClauseCount; }
  int pureEqualityClauseCount() const { return _pureEqualityClauseCount; }
  int groundUnitAxiomCount() const { return _groundUnitAxiomCount; }
  int positiveAxiomCount() const { return _positiveAxiomCount; }
  int groundPositiveAxiomCount() const { return _groundPositiveAxiomCount; }
  int groundGoalCount() const { return _groundGoalCount; }
  int maxFunctionArity() const { return _maxFunctionArity; }
  int maxPredicateArity() const { return _maxPredicateArity; }
  int variableCount() const { return _variableCount; }
  int maxClauseVariables() const { return _maxClauseVariables; }
  int clauses() const { return _goalClauseCount + _axiomClauseCount; }
  int formulas() const { return _goalFormulaCount + _axiomFormulaCount; }
  int equalityAtoms() const { return _equalityAtomCount; }

  // ---- features and category
  uint64_t features() const { return _features; }
  bool hasFeature(Feature f) const { return (_features >> f) & 1; }
  // Whether every bit of the mask is set.
  bool hasFeatures(uint64_t mask) const { return (_features & mask) == mask; }
  void addFeature(Feature f) { _features |= uint64_t(1) << f; }
  void addFeatures(uint64_t mask) { _features |= mask; }
  Category category() const { return _category; }

  // ---- flags and tables
  bool hasInterpretedOperations() const { return _hasInterpretedOperations; }
  bool hasInterpretedEquality() const { return _hasInterpretedEquality; }
  bool usesNonDefaultSorts() const { return _usesNonDefaultSorts; }
  unsigned sortsUsedCount() const { return _sortsUsedCount; }
  bool sortUsed(unsigned sort) const { return sort < _sortUsed.capacity() && _sortUsed.get(sort); }
  bool interpretationUsed(unsigned i) const { return i < _interpretationUsed.size() && _interpretationUsed[i]; }
  typedef std::pair<unsigned, Kernel::OperatorType*> PolymorphicOperation;
  const Lib::DHSet<PolymorphicOperation>& polymorphicOperations() const { return _polymorphicOperations; }
  bool hasFOOL() const { return _hasFOOL; }
  bool allTermAlgebrasFinite() const { return _allTermAlgebrasFinite; }
  bool someTermAlgebraInfinite() const { return _someTermAlgebraInfinite; }
  bool allClausesGround() const { return _allClausesGround; }
  bool nonGroundClausesAllTheoryAxioms() const { return _nonGroundClausesAllTheoryAxioms; }
  bool noUniversalQuantifiers() const { return _noUniversalQuantifiers; }
  unsigned smtlibLogic() const { return _smtlibLogic; }
  void setSmtlibLogic(unsigned logic) { _smtlibLogic = logic; }

  // ---- text forms
  static vstring categoryToString(Category c);
  vstring categoryString() const { return categoryToString(_category); }
  // A few lines of counts, each ending with a line feed.
  vstring toString() const;
  // One SQL statement that records features and category for a problem.
  vstring toBrisel(const vstring& problemName) const;

  // ---- tests used by the scan and by others
  // A positive equality between two different variables.
  static bool hasXEqualsY(const Kernel::Clause* c);
  // The same, in effect universally quantified, somewhere in the formula.
  static bool hasXEqualsY(const Kernel::Formula* f);

private:
  Property();

  // ---- the steps of the scan
  void scan(Kernel::Unit* unit);
  void scan(Kernel::Clause* clause);
  void scan(Kernel::FormulaUnit* unit);
  void scan(Kernel::Formula* f, int polarity);
  void scan(Kernel::Literal* lit, int polarity, unsigned clauseLength, bool goal);
  void scan(Kernel::TermList ts, bool unit, bool goal);
  void addUnitSymbol(int symbol)
  {
    if (_unitSymbols->insert(symbol)) {
      _unitSymbolList.push(symbol);
    }
  }
  void scanSort(unsigned sort);
  void scanForInterpreted(Kernel::Term* t);
  void finish();
  void decideCategory();

  // ---- counts, in scan order of meaning
  int _goalClauseCount;
  int _axiomClauseCount;
  int _positiveEqualityAtomCount;
  int _equalityAtomCount;
  int _atomCount; // clause literals and literal subformulas
  int _goalFormulaCount;
  int _axiomFormulaCount;
  int _subformulaCount; // each root included
  int _termCount;       // occurrences below atoms, variables included
  int _unitGoalCount;
  int _unitAxiomCount;
  int _hornGoalCount;  // at most one positive literal
  int _hornAxiomCount;
  int _equationalClauseCount;
  int _pureEqualityClauseCount; // the empty clause counts
  int _groundUnitAxiomCount;
  int _positiveAxiomCount;
  int _groundPositiveAxiomCount;
  int _groundGoalCount;
  int _maxFunctionArity;
  int _maxPredicateArity; // equality not counted
  int _clauseVariableCount; // working field: the clause being scanned
  int _variableCount;
  int _maxClauseVariables;
  // working field: symbols of the unit being scanned, function f as f,
  // predicate p as -p
  Lib::DHSet<int>* _unitSymbols;
  // _unitSymbols' keys as they came in: the set keeps the capacity of the
  // largest unit, so walking its cells for every unit would cost that size
  Lib::Stack<int> _unitSymbolList;

  // ---- features, category, flags and tables
  uint64_t _features;
  Category _category;
  bool _hasInterpretedOperations;
  bool _hasInterpretedEquality; // an equality of sort $int, $rat or $real
  bool _usesNonDefaultSorts;
  unsigned _sortsUsedCount;
  Lib::ZIArray<bool> _sortUsed; // grows on demand
  Lib::DArray<bool> _interpretationUsed; // one per interpretation number
  Lib::DHSet<PolymorphicOperation> _polymorphicOperations;
  bool _hasFOOL;
  bool _allTermAlgebrasFinite;
  bool _someTermAlgebraInfinite;
  bool _allClausesGround;
  bool _nonGroundClausesAllTheoryAxioms;
  bool _noUniversalQuantifiers;
  unsigned _smtlibLogic; // written by the problem, never by the scan
};

} // namespace Shell

#endif
