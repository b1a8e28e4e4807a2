/*
 * Pins the numbers of conflicts that the restart strategies hand out, one per call of
 * getNextConflictCount, and checks that reset brings a strategy back to its beginning. The
 * rounding step and the Luby numbers are also tested on their own.
 */
#include "SAT/RestartStrategy.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace SAT;

namespace {

// Drawing the counts advances the strategy, so a second call continues the schedule unless reset
// comes between.
std::vector<uint64_t> firstCounts(RestartStrategy& s, size_t n)
{
  std::vector<uint64_t> out;
  for (size_t i = 0; i < n; i++) {
    out.push_back(s.getNextConflictCount());
  }
  return out;
}

} // namespace

TEST(RestartStrategy, SchedulesHandOutTheirSequences)
{
  // In the minisat schedule each run starts again at 100 and is one step longer than the last:
  // 100, 110, then 100, 110, 121. Steps round up, as in 121 * 1.1 = 133.1, which gives 134.
  struct Case {
    const char* name;
    std::shared_ptr<RestartStrategy> strategy;
    std::vector<uint64_t> counts;
  } cases[] = {
      {"geometric 32, 1.1", std::make_shared<GeometricRestartStrategy>(32, 1.1f),
       {32, 36, 40, 44, 49, 54, 60, 66, 73, 81}},
      {"minisat 100, 1.1", std::make_shared<MinisatRestartStrategy>(100, 1.1f),
       {100, 110, 100, 110, 121, 100, 110, 121, 134, 100, 110, 121, 134, 148, 100}},
      {"luby 100", std::make_shared<LubyRestartStrategy>(100),
       {100, 100, 200, 100, 100, 200, 400, 100, 100, 200, 100, 100, 200, 400, 800}},
      {"fixed 16000", std::make_shared<FixedRestartStrategy>(16000), {16000, 16000, 16000}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.counts, firstCounts(*c.strategy, c.counts.size()));
    // every search starts the schedule again
    c.strategy->reset();
    EXPECT_EQ(c.counts, firstCounts(*c.strategy, c.counts.size()));
  }
}

TEST(RestartStrategy, IncreaseRoundsTheSinglePrecisionProductUp)
{
  // Rounding goes up, so 35.2 gives 36, but an exact product such as 150 stays as it is.
  struct Case {
    uint64_t value;
    float factor;
    uint64_t expected;
  } cases[] = {
      {32, 1.1f, 36}, // 35.2000...
      {40, 1.1f, 44}, // 44.000001 in double, exactly 44 in single precision
      {100, 1.5f, 150},
      {0, 1.1f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, RestartStrategy::increase(c.value, c.factor)) << c.value << " * " << c.factor;
  }
}

TEST(RestartStrategy, LubyNumbers)
{
  std::vector<uint64_t> luby;
  for (uint64_t i = 1; i <= 15; i++) {
    // Positions count from 1. Position 2^k - 1 holds 2^(k-1), so 7 holds 4 and 15 holds 8; in
    // between the sequence repeats from its start.
    luby.push_back(LubyRestartStrategy::getLubyNumber(i));
  }
  EXPECT_EQ(std::vector<uint64_t>({1, 1, 2, 1, 1, 2, 4, 1, 1, 2, 1, 1, 2, 4, 8}), luby);
}
