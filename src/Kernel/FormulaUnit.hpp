/*
 * FormulaUnit: a unit whose content is one formula. It caches the formula's
 * colour (3: not computed) and weight (0: not computed); the formula never
 * changes, so neither cache is ever cleared.
 *
 * A formula unit does not own its formula and is not reference counted: it
 * lives until it is destroyed explicitly, which releases its inference record
 * (and with it the references on its premise clauses).
 */
#ifndef KERNEL_FORMULAUNIT_HPP
#define KERNEL_FORMULAUNIT_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {

class FormulaUnit : public Unit {
public:
  USE_ALLOCATOR(FormulaUnit)

  FormulaUnit(Formula* f, const Inference& inf)
      : Unit(FORMULA, inf), _formula(f), _cachedColor(COLOR_INVALID), _cachedWeight(0)
  {
  }

  Formula* formula() const { return _formula; }

  // the free plus the bound variables of the formula, with repetitions
  unsigned varCnt() const;
  Color getColor();
  unsigned weight();
  // Releases the inference record and frees the unit, not the formula.
  void destroy();

  vstring toString() const;

private:
  Formula* _formula;
  Color _cachedColor;
  unsigned _cachedWeight;
};

} // namespace Kernel

#endif
