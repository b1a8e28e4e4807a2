/*
 * The odometer over domain tuples that the finite-model builder and the
 * model printer walk: position i runs over 1..limits[i], the last position
 * fastest, so tuples come in the order in which models are encoded and
 * printed.
 */
#ifndef FINITEMODELS_TUPLEODOMETER_HPP
#define FINITEMODELS_TUPLEODOMETER_HPP

#include <cstddef>

#include "Runtime/DArray.hpp"

namespace FMB {

// The first tuple, all ones; false when some range is empty, since an
// empty range has no tuple at all.
inline bool startTuple(Lib::DArray<unsigned>& tuple, const Lib::DArray<unsigned>& limits, size_t n)
{
  tuple.ensure(n);
  for (size_t i = 0; i < n; i++) {
    if (limits[i] == 0) {
      return false;
    }
    tuple[i] = 1;
  }
  return true;
}

// The next tuple; false once every tuple was visited.
inline bool nextTuple(Lib::DArray<unsigned>& tuple, const Lib::DArray<unsigned>& limits, size_t n)
{
  for (size_t i = n; i > 0; i--) {
    if (tuple[i - 1] < limits[i - 1]) {
      tuple[i - 1]++;
      return true;
    }
    tuple[i - 1] = 1;
  }
  return false;
}

} // namespace FMB

#endif
