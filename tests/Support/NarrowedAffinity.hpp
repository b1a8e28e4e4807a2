/*
 * NarrowedAffinity: the calling thread's CPU affinity narrowed to the first
 * n CPUs it has, as taskset narrows a process's, and given back when the
 * object goes. A process forked meanwhile keeps the narrow mask;
 * narrowAffinity narrows a forked child for good before it runs a program.
 */
#ifndef TESTS_SUPPORT_NARROWEDAFFINITY_HPP
#define TESTS_SUPPORT_NARROWEDAFFINITY_HPP

#include <sched.h>

#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

namespace TestSupport {

// The first n CPUs of the set.
inline cpu_set_t firstCpus(const cpu_set_t& set, int n)
{
  cpu_set_t narrow;
  CPU_ZERO(&narrow);
  for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < n; cpu++) {
    if (CPU_ISSET(cpu, &set)) {
      CPU_SET(cpu, &narrow);
      taken++;
    }
  }
  return narrow;
}

// Narrows the calling thread to the first n CPUs it has; false when it
// cannot.
inline bool narrowAffinity(int n)
{
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) {
    return false;
  }
  cpu_set_t narrow = firstCpus(set, n);
  return sched_setaffinity(0, sizeof narrow, &narrow) == 0;
}

class NarrowedAffinity {
public:
  explicit NarrowedAffinity(int n)
  {
    CPU_ZERO(&_saved);
    sched_getaffinity(0, sizeof _saved, &_saved);
    cpu_set_t narrow = firstCpus(_saved, n);
    _count = CPU_COUNT(&narrow);
    _ok = sched_setaffinity(0, sizeof narrow, &narrow) == 0;
  }
  ~NarrowedAffinity() { sched_setaffinity(0, sizeof _saved, &_saved); }
  bool ok() const { return _ok; }
  int count() const { return _count; }

private:
  cpu_set_t _saved;
  int _count = 0;
  bool _ok = false;
};

// Calls check(want) with the calling thread narrowed to each count of CPUs
// in turn, want being what the process may then use: the count, or a
// smaller CPU quota (0: none). Stops at a count the machine lacks.
template <class Check>
void underEachNarrowing(std::initializer_list<int> counts, unsigned quota, Check check)
{
  for (int n : counts) {
    SCOPED_TRACE(n);
    NarrowedAffinity narrowed(n);
    ASSERT_TRUE(narrowed.ok());
    if (narrowed.count() < n) {
      return;
    }
    check(quota != 0 && quota < static_cast<unsigned>(n) ? quota : static_cast<unsigned>(n));
  }
}

} // namespace TestSupport

#endif
