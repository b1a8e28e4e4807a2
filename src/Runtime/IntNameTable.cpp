/*
 * Looks a name up before numbering it, so repeats use up no number.
 */
#include "Runtime/IntNameTable.hpp"

namespace Lib {

int IntNameTable::insert(const vstring& name)
{
  int number;
  if (_map.find(name, number)) {
    return number;
  }
  number = _nextNumber++;
  _map.insert(name, number);
  return number;
}

} // namespace Lib
