/*
 * RestartStrategy: the restart schedules of the two-watched-literal solver.
 * A schedule hands out, one after another, how many conflicts the search
 * runs before its next restart (a count R means a restart after R + 1
 * conflicts); reset starts it again with every search. Growing schedules
 * compute in single precision and round up.
 */
#ifndef SAT_RESTARTSTRATEGY_HPP
#define SAT_RESTARTSTRATEGY_HPP

#include <cstdint>

#include "Runtime/Allocator.hpp"

namespace SAT {

class RestartStrategy {
public:
  virtual ~RestartStrategy() {}
  virtual uint64_t getNextConflictCount() = 0;
  virtual void reset() = 0;

  // value * factor in single precision, rounded up
  static uint64_t increase(uint64_t value, float factor);
};

class FixedRestartStrategy : public RestartStrategy {
public:
  USE_ALLOCATOR(FixedRestartStrategy)
  explicit FixedRestartStrategy(uint64_t conflictCount) : conflictCount(conflictCount) {}
  uint64_t getNextConflictCount() override { return conflictCount; }
  void reset() override {}

private:
  uint64_t conflictCount;
};

class GeometricRestartStrategy : public RestartStrategy {
public:
  USE_ALLOCATOR(GeometricRestartStrategy)
  GeometricRestartStrategy(uint64_t initialConflictCount, float increaseFactor)
      : initialConflictCount(initialConflictCount), conflictCount(initialConflictCount),
        increaseFactor(increaseFactor)
  {
  }
  uint64_t getNextConflictCount() override;
  void reset() override { conflictCount = initialConflictCount; }

private:
  uint64_t initialConflictCount;
  uint64_t conflictCount; // handed out next
  float increaseFactor;
};

// factor times the Luby sequence 1, 1, 2, 1, 1, 2, 4, 1, ...
class LubyRestartStrategy : public RestartStrategy {
public:
  USE_ALLOCATOR(LubyRestartStrategy)
  explicit LubyRestartStrategy(uint64_t factor) : index(1), factor(factor) {}
  uint64_t getNextConflictCount() override;
  void reset() override { index = 1; }

  // i from 1
  static uint64_t getLubyNumber(uint64_t i);

private:
  uint64_t index; // of the next Luby number, from 1
  uint64_t factor;
};

// MiniSat's nested schedule: an inner count growing from the initial one
// until it reaches the outer count, which then grows and starts the inner
// one again.
class MinisatRestartStrategy : public RestartStrategy {
public:
  USE_ALLOCATOR(MinisatRestartStrategy)
  MinisatRestartStrategy(uint64_t initialConflictCount, float increaseFactor)
      : initialConflictCount(initialConflictCount), innerConflictCount(initialConflictCount),
        outerConflictCount(initialConflictCount), increaseFactor(increaseFactor)
  {
  }
  uint64_t getNextConflictCount() override;
  void reset() override { innerConflictCount = outerConflictCount = initialConflictCount; }

private:
  uint64_t initialConflictCount;
  uint64_t innerConflictCount;
  uint64_t outerConflictCount;
  float increaseFactor;
};

} // namespace SAT

#endif
