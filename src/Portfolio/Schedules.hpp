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

  // The satisfiability schedule of 2019, chosen by category and atom count
  // alone; its fallback is the same for every problem.
  static void getCascSat2019Schedule(const Shell::Property& property, Schedule& quick, Schedule& fallback);
  static void getCascSat2019Schedule(unsigned category, unsigned atoms, Schedule& quick, Schedule& fallback);
  // The leaf a problem reaches, 1 to 8 (8: a category outside the known ones).
  static unsigned cascSat2019Leaf(unsigned category, unsigned atoms);

  // The SMT-COMP schedule of 2018, chosen by the problem's logic (an index
  // into the SMT-LIB reader's logic table, or Shell::Property::NO_LOGIC).
  // Refuses bit-vector and quantifier-free logics and problems without a
  // logic with a user error, before anything is pushed.
  static void getSmtcomp2018Schedule(const Shell::Property& property, Schedule& quick, Schedule& fallback);
  static void getSmtcomp2018Schedule(unsigned logic, Schedule& quick, Schedule& fallback);

  // The large-theory lists of 2017: fixed, whatever the problem.
  static void getLtb2017Hh4Schedule(const Shell::Property& property, Schedule& sched);
  static void getLtb2017IsaSchedule(const Shell::Property& property, Schedule& sched);
  static void getLtb2017HllSchedule(const Shell::Property& property, Schedule& sched);
  static void getLtb2017MzrSchedule(const Shell::Property& property, Schedule& sched);
  static void getLtb2017DefaultSchedule(const Shell::Property& property, Schedule& sched);
  // The same lists without a problem.
  static void ltb2017Hh4(Schedule& sched);
  static void ltb2017Isa(Schedule& sched);
  static void ltb2017Hll(Schedule& sched);
  static void ltb2017Mzr(Schedule& sched);
  static void ltb2017Default(Schedule& sched);
};

} // namespace CASC

#endif
