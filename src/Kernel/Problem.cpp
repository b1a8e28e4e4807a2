#include "Kernel/Problem.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Metaiterators.hpp"

namespace Kernel {

Problem::Problem(UnitList* units) : _unitList(nullptr), _inputLogic(NO_LOGIC) { addUnits(units); }

Problem::~Problem() { UnitList::destroy(_unitList); }

void Problem::addUnits(UnitList* units)
{
  if (!units) {
    return;
  }
  for (UnitList* cell = units; cell; cell = cell->tail()) {
    cell->head()->incRefCnt();
  }
  units->lastCell()->setTail(_unitList);
  _unitList = units;
}

Lib::VirtualIterator<Clause*> Problem::clauseIterator() const
{
  return Lib::pvi(Lib::StaticCastIterator<Clause*, UnitList::Iterator>(UnitList::Iterator(_unitList)));
}

} // namespace Kernel
