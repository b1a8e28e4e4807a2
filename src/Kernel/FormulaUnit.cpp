/*
 * Formula units: cached colour and weight, variable count, release.
 */
#include "Kernel/FormulaUnit.hpp"

namespace Kernel {

// Answers size and colour queries on the unit's formula and ends the unit's life. Colour and
// weight are computed on first request and then kept, while varCnt builds and frees both variable
// lists on each call.
unsigned FormulaUnit::varCnt() const
{
  VList* free = _formula->freeVariables();
  VList* bound = _formula->boundVariables();
  unsigned res = static_cast<unsigned>(VList::length(free) + VList::length(bound));
  VList::destroy(free);
  VList::destroy(bound);
  return res;
}

Color FormulaUnit::getColor()
{
  if (_cachedColor == COLOR_INVALID) {
    _cachedColor = _formula->getColor();
  }
  return _cachedColor;
}

unsigned FormulaUnit::weight()
{
  if (_cachedWeight == 0) {
    _cachedWeight = _formula->weight();
  }
  return _cachedWeight;
}

void FormulaUnit::destroy()
{
  // The record sits inside the unit, so its premise references must be given back before the
  // delete; afterwards the pointer is dead.
  _inference.destroy();
  delete this;
}

vstring FormulaUnit::toString() const
{
  return vstring(std::to_string(number()).c_str()) + ". " + _formula->toString() + " " + inferenceAsString();
}

} // namespace Kernel
