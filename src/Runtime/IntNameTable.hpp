/*
 * IntNameTable: numbers distinct names 0, 1, 2, ... in order of first
 * appearance (the TPTP reader numbers a formula's variables with it).
 */
#ifndef LIB_INTNAMETABLE_HPP
#define LIB_INTNAMETABLE_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Map.hpp"
#include "Runtime/VString.hpp"

namespace Lib {

class IntNameTable {
public:
  USE_ALLOCATOR(IntNameTable)

  IntNameTable() : _nextNumber(0) {}

  // The number of the name, the next free one if the name is new.
  int insert(const vstring& name);
  // cells of the name map
  int capacity() const { return _map.capacity(); }

private:
  Map<vstring, int, Hash> _map; // name to number; the numbers are 0 .. _nextNumber - 1
  int _nextNumber;              // what the next new name receives
};

} // namespace Lib

#endif
