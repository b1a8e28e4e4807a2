/*
 * Binary search by strcmp, done in tryToFind; find relies on it and turns its -1 into an
 * exception.
 */
#include "Runtime/NameArray.hpp"

#include <cstring>

#include "Runtime/Exception.hpp"

namespace Lib {

int NameArray::find(const char* name) const
{
  int index = tryToFind(name);
  if (index < 0) {
    throw ValueNotFoundException();
  }
  return index;
}

int NameArray::tryToFind(const char* name) const
{
  int lo = 0;
  int hi = length;
  if (lo >= hi) {
    return -1;
  }
  // The name, if present, lies in [lo, hi), never empty here, so array[mid] exists.
  for (;;) {
    int mid = (lo + hi) / 2;
    int cmp = std::strcmp(array[mid], name);
    if (cmp < 0) {
      lo = mid + 1;
      if (lo >= hi) {
        return -1;
      }
    } else if (cmp == 0) {
      return mid;
    } else {
      if (lo >= mid) {
        return -1;
      }
      hi = mid;
    }
  }
}

} // namespace Lib
