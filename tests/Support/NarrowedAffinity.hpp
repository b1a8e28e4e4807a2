/*
 * NarrowedAffinity: the calling thread's CPU affinity narrowed to the first
 * n CPUs it has, as taskset narrows a process's, and given back when the
 * object goes. A process forked meanwhile keeps the narrow mask.
 */
#ifndef TESTS_SUPPORT_NARROWEDAFFINITY_HPP
#define TESTS_SUPPORT_NARROWEDAFFINITY_HPP

#include <sched.h>

namespace TestSupport {

class NarrowedAffinity {
public:
  explicit NarrowedAffinity(int n)
  {
    CPU_ZERO(&_saved);
    sched_getaffinity(0, sizeof _saved, &_saved);
    cpu_set_t narrow;
    CPU_ZERO(&narrow);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < n; cpu++) {
      if (CPU_ISSET(cpu, &_saved)) {
        CPU_SET(cpu, &narrow);
        taken++;
      }
    }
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

} // namespace TestSupport

#endif
