/*
 * Schedules: the built-in schedules of encoded strategies. A schedule
 * function only appends: entries already present stay in front.
 */
#ifndef CASC_SCHEDULES_HPP
#define CASC_SCHEDULES_HPP

#include <cstdint>

#include "Portfolio/ScheduleExecutor.hpp"

namespace Shell {
class Property;
}

namespace CASC {

class Schedules {
public:
  // The competition schedule of 2019, chosen by the problem's feature bits,
  // category and atom count.
  static void getCasc2019Schedule(const Shell::Property& property, Schedule& quick, Schedule& fallback);
  static void getCasc2019Schedule(uint64_t features, unsigned category, unsigned atoms, Schedule& quick,
                                  Schedule& fallback);
  // The leaf of its decision structure that a problem reaches, 1 to 41.
  static unsigned casc2019Leaf(uint64_t features, unsigned category, unsigned atoms);

  // The large-theory batch lists of 2017, one per division; each appends.
  static void getLtb2017Hh4Schedule(const Shell::Property& property, Schedule& schedule);
  static void getLtb2017IsaSchedule(const Shell::Property& property, Schedule& schedule);
  static void getLtb2017HllSchedule(const Shell::Property& property, Schedule& schedule);
  static void getLtb2017MzrSchedule(const Shell::Property& property, Schedule& schedule);
  static void getLtb2017DefaultSchedule(const Shell::Property& property, Schedule& schedule);
};

} // namespace CASC

#endif
