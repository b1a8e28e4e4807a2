/*
 * NameArray: a fixed array of names in strictly ascending strcmp order,
 * searched by binary search. The keyword tables of the SMT-LIB 2 reader are
 * such arrays; the creator sorts them, and the table neither sorts nor
 * copies them.
 */
#ifndef LIB_NAMEARRAY_HPP
#define LIB_NAMEARRAY_HPP

#include "Runtime/Allocator.hpp"

namespace Lib {

class NameArray {
public:
  USE_ALLOCATOR(NameArray)

  NameArray(const char* const* array, int length) : length(length), array(array) {}

  // The index of the name; ValueNotFoundException when absent.
  int find(const char* name) const;
  // The index of the name, or -1 when absent.
  int tryToFind(const char* name) const;

  int length;               // number of names
  const char* const* array; // not owned
};

} // namespace Lib

#endif
