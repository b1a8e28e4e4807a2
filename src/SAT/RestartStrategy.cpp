/*
 * The arithmetic of the restart schedules.
 */
#include "SAT/RestartStrategy.hpp"

#include <cmath>
#include <cstdint>

namespace SAT {

uint64_t RestartStrategy::increase(uint64_t value, float factor)
{
  float product = std::ceil(static_cast<float>(value) * factor);
  // counts out of range saturate instead of wrapping (a cast would be undefined)
  if (!(product > 0.0f)) {
    // The negated test also takes a NaN product, which "product <= 0" would let through to the
    // cast.
    return 0;
  }
  // The bound is 2^64, since UINT64_MAX itself has no exact single-precision form.
  if (product >= 18446744073709551616.0f) {
    return UINT64_MAX;
  }
  return static_cast<uint64_t>(product);
}

uint64_t GeometricRestartStrategy::getNextConflictCount()
{
  uint64_t res = conflictCount;
  conflictCount = increase(conflictCount, increaseFactor);
  return res;
}

uint64_t LubyRestartStrategy::getLubyNumber(uint64_t i)
{
  // For i = 5, j starts at 6, b stops at 8, j becomes 6 + 1 - 4 = 3, then 2, giving 1.
  uint64_t j = i + 1;
  for (;;) {
    if (j == 2) {
      return 1;
    }
    uint64_t b = 4;
    while (b < j) {
      b *= 2;
    }
    if (j == b) {
      return b / 2;
    }
    j = j + 1 - b / 2;
  }
}

uint64_t LubyRestartStrategy::getNextConflictCount() { return factor * getLubyNumber(index++); }

uint64_t MinisatRestartStrategy::getNextConflictCount()
{
  // From 100 with factor 1.5 the counts run 100, 100 to 150, then 100, 150, 225: each round
  // restarts at the initial count.
  if (innerConflictCount < outerConflictCount) {
    innerConflictCount = increase(innerConflictCount, increaseFactor);
    return innerConflictCount;
  }
  outerConflictCount = increase(outerConflictCount, increaseFactor);
  innerConflictCount = initialConflictCount;
  return initialConflictCount;
}

} // namespace SAT
