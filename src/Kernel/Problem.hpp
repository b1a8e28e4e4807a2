/*
 * Problem: the units of one proof attempt, carried from the input reader to
 * the modes, with the SMT-LIB logic of the input.
 *
 * The problem owns the cells of its unit list, not the units: every clause
 * that enters through addUnits gains one reference, which the destructor
 * leaves in place, so units outlive the problem they came in (proofs and
 * printers hold on to them). Only the part the reading and printing modes
 * need is here; the property scan and the records of eliminated symbols
 * come with preprocessing.
 */
#ifndef KERNEL_PROBLEM_HPP
#define KERNEL_PROBLEM_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {

class Unit;
class Clause;

typedef Lib::List<Unit*> UnitList;

class Problem {
public:
  USE_ALLOCATOR(Problem)

  // The logic number that means the input set none (all TPTP input).
  static constexpr unsigned NO_LOGIC = 48;

  // Adopts the cells of units.
  explicit Problem(UnitList* units);
  ~Problem();
  Problem(const Problem&) = delete;
  Problem& operator=(const Problem&) = delete;

  // ---- the unit list, in order; steps may rewrite it in place
  UnitList*& unitList() { return _unitList; }
  UnitList* units() const { return _unitList; }
  // New units come first; each clause among them gains a reference.
  void addUnits(UnitList* units);
  // The units seen as clauses without a check: only after clausification.
  Lib::VirtualIterator<Clause*> clauseIterator() const;

  // ---- the input's SMT-LIB logic
  unsigned inputLogic() const { return _inputLogic; }
  void setInputLogic(unsigned logic) { _inputLogic = logic; }

private:
  UnitList* _unitList; // cells owned, units shared
  unsigned _inputLogic;
};

} // namespace Kernel

#endif
