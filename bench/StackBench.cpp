/*
 * Lib::Stack against std::vector on the patterns the prover uses: filling
 * a stack from empty, reusing it after reset, and a work-list of pushes and
 * pops. The same sequence runs through both in one process; prints both
 * times and the ratio (Stack / vector; below 1 is faster).
 */
#include <chrono>
#include <cstdio>
#include <vector>

#include "Runtime/Stack.hpp"

namespace {

constexpr int ELEMENTS = 4000000;
constexpr int ROUNDS = 10;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Fresh container per round: growth from nothing, then pop everything.
template <class S, class Push, class Pop>
double fillAndDrain(Push push, Pop pop, unsigned long& checksum)
{
  auto t0 = Clock::now();
  for (int r = 0; r < ROUNDS; r++) {
    S s;
    for (int i = 0; i < ELEMENTS; i++) {
      push(s, i ^ r);
    }
    while (!s.empty()) {
      checksum += pop(s);
    }
  }
  return seconds(t0);
}

// One container kept for all rounds: a work-list that pushes two and pops
// one, as a term traversal does, and is emptied between rounds.
template <class S, class Push, class Pop>
double workList(Push push, Pop pop, unsigned long& checksum)
{
  S s;
  auto t0 = Clock::now();
  for (int r = 0; r < ROUNDS; r++) {
    push(s, r);
    for (int i = 0; i < ELEMENTS / 2 && !s.empty(); i++) {
      int x = pop(s);
      checksum += x;
      push(s, x + 1);
      if (i % 3) {
        push(s, x + 2);
      }
    }
    while (!s.empty()) {
      checksum += pop(s);
    }
  }
  return seconds(t0);
}

// Lib::Stack with the names the templates above use.
struct LibStack : Lib::Stack<int> {
  bool empty() const { return isEmpty(); }
};

void report(const char* pattern, double lib, double std)
{
  std::printf("%-14s Lib::Stack %.3f s  std::vector %.3f s  ratio %.2f\n", pattern, lib, std, lib / std);
}

} // namespace

int main()
{
  unsigned long libSum = 0;
  unsigned long stdSum = 0;
  auto libPush = [](LibStack& s, int x) { s.push(x); };
  auto libPop = [](LibStack& s) { return s.pop(); };
  auto stdPush = [](std::vector<int>& v, int x) { v.push_back(x); };
  auto stdPop = [](std::vector<int>& v) {
    int x = v.back();
    v.pop_back();
    return x;
  };

  std::printf("push/pop of %d ints, %d rounds\n", ELEMENTS, ROUNDS);
  // one untimed pass each, so that neither side pays for first touching
  // its memory from the system
  unsigned long warm = 0;
  fillAndDrain<LibStack>(libPush, libPop, warm);
  fillAndDrain<std::vector<int>>(stdPush, stdPop, warm);
  double lib = fillAndDrain<LibStack>(libPush, libPop, libSum);
  double std = fillAndDrain<std::vector<int>>(stdPush, stdPop, stdSum);
  report("fill and drain", lib, std);
  lib = workList<LibStack>(libPush, libPop, libSum);
  std = workList<std::vector<int>>(stdPush, stdPop, stdSum);
  report("work-list", lib, std);
  if (libSum != stdSum) {
    std::printf("checksums differ: %lu %lu\n", libSum, stdSum);
    return 1;
  }
  return 0;
}
