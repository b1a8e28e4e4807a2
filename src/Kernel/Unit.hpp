/*
 * Unit: the common head of clauses and formula units, anything that can
 * stand in a problem or a proof.
 *
 * A unit holds the number that names it in all output (one process-wide
 * sequence for both kinds, starting at 1, never reused), its kind, its
 * inherited colour and its inference record by value. There are no virtual
 * operations: whatever differs between the kinds tests the kind bit and
 * calls the clause's or the formula unit's own operation.
 *
 * A second process-wide number marks where preprocessing ended: clauses
 * numbered before it live to the end of the run, clauses numbered from it on
 * are freed once they are in no store and unreferenced (Clause.hpp).
 */
#ifndef KERNEL_UNIT_HPP
#define KERNEL_UNIT_HPP

#include <cstdint>
#include <ostream>

#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {

class Clause;
class FormulaUnit;
class Formula;
class Literal;

class Unit {
public:
  enum Kind : uint8_t {
    CLAUSE = 0,
    FORMULA = 1,
  };

  // ---- identity and kind
  unsigned number() const { return _number; }
  Kind kind() const { return static_cast<Kind>(_kind); }
  bool isClause() const { return _kind == CLAUSE; }
  // No check: callers test the kind first.
  Clause* asClause() { return reinterpret_cast<Clause*>(this); }
  const Clause* asClause() const { return reinterpret_cast<const Clause*>(this); }
  FormulaUnit* asFormulaUnit() { return reinterpret_cast<FormulaUnit*>(this); }

  // ---- the inference record and what it holds
  Inference& inference() { return _inference; }
  const Inference& inference() const { return _inference; }
  UnitInputType inputType() const { return _inference.inputType(); }
  void setInputType(UnitInputType t) { _inference.setInputType(t); }
  bool isPureTheoryDescendant() const { return _inference.isPureTheoryDescendant(); }
  unsigned age() const { return _inference.age(); }
  // 3 means that the unit has no inherited colour
  Color inheritedColor() const { return static_cast<Color>(_inheritedColor); }
  void setInheritedColor(Color c) { _inheritedColor = static_cast<uint8_t>(c); }

  // ---- numbering and the preprocessing boundary
  static unsigned getLastNumber() { return _lastNumber; }
  static unsigned getFirstNonPreprocessingNumber() { return _firstNonPreprocessingNumber; }
  static void onPreprocessingEnd() { _firstNonPreprocessingNumber = _lastNumber + 1; }
  // the last number given when an SMT-LIB 2 reader finished; 0 for other input
  static unsigned _lastParsingNumber;

  // ---- reference counting (clauses only; a formula unit ignores both)
  void incRefCnt();
  void decRefCnt();

  // ---- operations forwarded to the kind
  Color getColor();
  unsigned getWeight();
  unsigned varCnt();
  // A closed formula, built anew on each call.
  Formula* getFormula();
  // Positive atoms: negative literals contribute their complement.
  void collectAtoms(Lib::Stack<Literal*>& acc);
  void collectPredicates(Lib::Stack<unsigned>& acc);
  void destroy();

  // ---- walks over the derivation
  // Whether the unit or an ancestor is an input unit (rule 0).
  bool derivedFromInput() const;
  // Whether the unit or an ancestor has an input type above HYPOTHESIS.
  bool derivedFromGoalCheck() const;

  void assertValid() {}

  // ---- text form
  vstring toString() const;
  // "[rule premise,premise,...]"
  vstring inferenceAsString() const;

  // The process-wide counters, as they stand; for tests and forked workers.
  static void resetNumberingForTesting(unsigned last, unsigned firstNonPreprocessing)
  {
    _lastNumber = last;
    _firstNonPreprocessingNumber = firstNonPreprocessing;
  }

protected:
  // Takes the next number and copies the record bit for bit; the copy owns
  // the premise references the record's constructor took.
  Unit(Kind kind, const Inference& inf);
  Unit(const Unit&) = delete;
  Unit& operator=(const Unit&) = delete;

  unsigned _number;
  uint8_t _kind : 1;
  uint8_t _inheritedColor : 2;
  Inference _inference;

  // the last number given; 0 at program start
  static unsigned _lastNumber;
  // 0 until preprocessing has ended, then the first number given after it
  static unsigned _firstNonPreprocessingNumber;
};

std::ostream& operator<<(std::ostream& out, const Unit& u);

} // namespace Kernel

namespace Lib {

// Units hash by their number, not their address, so that containers keyed by
// units visit them in the same order on every run.
template <>
struct KeyHash<Kernel::Unit*> {
  static constexpr bool defined = true;
  static unsigned hash(const Kernel::Unit* u)
  {
    return u ? Hash::unitNumberHash(u->number()) : Hash::NULL_UNIT_HASH;
  }
};
template <>
struct KeyHash<const Kernel::Unit*> : KeyHash<Kernel::Unit*> {};

} // namespace Lib

#endif
