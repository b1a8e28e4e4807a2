/*
 * TimeCounter: an optional breakdown of the run time over 77 numbered units
 * of work. A counter placed on the stack books the time until it goes out of
 * scope to its unit; counters nest through _previous, and the time of a
 * counter running directly inside another is that outer unit's children's
 * time too, so the report shows each unit's total and its own share. The
 * root unit "other" is never started by a counter: it measures the whole
 * run, the outermost counters being its children.
 *
 * Whether counters measure is decided once, from option time_statistics at
 * the first measurement; once off, a counter costs one flag test.
 */
#ifndef LIB_TIMECOUNTER_HPP
#define LIB_TIMECOUNTER_HPP

#include <ostream>
#include <utility>

namespace Lib {

// Callers name units by these numbers; their printed texts are fixed.
enum TimeCounterUnit {
  TC_RANDOM_OPTION_GENERATION = 0,
  TC_PARSING = 1,
  TC_PROPERTY_EVALUATION = 2,
  TC_PREPROCESSING = 3,
  TC_BLOCKED_CLAUSE_ELIMINATION = 4,
  TC_SINE_SELECTION = 5,
  TC_BDD = 6,
  TC_BDD_CLAUSIFICATION = 7,
  TC_SAT_SOLVER = 8,
  TC_TWLSOLVER_ADD = 9,
  TC_MINIMIZING_SOLVER = 10,
  TC_SAT_PROOF_MINIMIZATION = 11,
  TC_TERM_SHARING = 12,
  TC_SPLITTING_MODEL_UPDATE = 13,
  TC_CONGRUENCE_CLOSURE = 14,
  TC_CCMODEL = 15,
  TC_UNIT_CLAUSE_INDEX_MAINTENANCE = 16,
  TC_NON_UNIT_CLAUSE_INDEX_MAINTENANCE = 17,
  TC_FORWARD_SUBSUMPTION_INDEX_MAINTENANCE = 18,
  TC_FSD_INDEX_MAINTENANCE = 19,
  TC_BINARY_RESOLUTION_INDEX_MAINTENANCE = 20,
  TC_BACKWARD_SUBSUMPTION_INDEX_MAINTENANCE = 21,
  TC_BACKWARD_SUPERPOSITION_INDEX_MAINTENANCE = 22,
  TC_FORWARD_SUPERPOSITION_INDEX_MAINTENANCE = 23,
  TC_BACKWARD_DEMODULATION_INDEX_MAINTENANCE = 24,
  TC_FORWARD_DEMODULATION_INDEX_MAINTENANCE = 25,
  TC_SPLITTING_COMPONENT_INDEX_MAINTENANCE = 26,
  TC_SPLITTING_COMPONENT_INDEX_USAGE = 27,
  TC_LITERAL_REWRITE_RULE_INDEX_MAINTENANCE = 28,
  TC_LRS_LIMIT_MAINTENANCE = 29,
  TC_CONDENSATION = 30,
  TC_INTERPRETED_EVALUATION = 31,
  TC_INTERPRETED_SIMPLIFICATION = 32,
  TC_FORWARD_SUBSUMPTION = 33,
  TC_FORWARD_SUBSUMPTION_RESOLUTION = 34,
  TC_FORWARD_SUBSUMPTION_DEMODULATION = 35,
  TC_BACKWARD_SUBSUMPTION = 36,
  TC_BACKWARD_SUBSUMPTION_RESOLUTION = 37,
  TC_BACKWARD_SUBSUMPTION_DEMODULATION = 38,
  TC_FORWARD_DEMODULATION = 39,
  TC_BACKWARD_DEMODULATION = 40,
  TC_FORWARD_LITERAL_REWRITING = 41,
  TC_RESOLUTION = 42,
  TC_UR_RESOLUTION = 43,
  TC_SUPERPOSITION = 44,
  TC_LITERAL_ORDER_AFTERCHECK = 45,
  TC_HYPER_SUPERPOSITION = 46,
  TC_BDD_MARKING_SUBSUMPTION = 47,
  TC_GLOBAL_SUBSUMPTION = 48,
  TC_INST_GEN_SIMPLIFICATIONS = 49,
  TC_INST_GEN_VARIANT_DETECTION = 50,
  TC_INST_GEN_SAT_SOLVING = 51,
  TC_INST_GEN_GEN_INST = 52,
  TC_CONSEQUENCE_FINDING = 53,
  TC_TRIVIAL_PREDICATE_REMOVAL = 54,
  TC_BOUND_PROPAGATION_SOLVING = 55,
  TC_BOUND_PROPAGATION = 56,
  TC_HANDLING_CONFLICTS = 57,
  TC_VARIABLE_SELECTION = 58,
  TC_DISMATCHING = 59,
  TC_FMB_DEFINITION_INTRODUCTION = 60,
  TC_FMB_SORT_INFERENCE = 61,
  TC_FMB_FLATTENING = 62,
  TC_FMB_SPLITTING = 63,
  TC_FMB_SAT_SOLVING = 64,
  TC_FMB_CONSTRAINT_CREATION = 65,
  TC_HVCI_COMPUTE_HASH = 66,
  TC_HVCI_INSERT = 67,
  TC_HVCI_RETRIEVE = 68,
  TC_MINISAT_ELIMINATE_VAR = 69,
  TC_MINISAT_BWD_SUBSUMPTION_CHECK = 70,
  TC_SMT_DOMAIN_SIZE_SEARCH = 71,
  TC_NAMING = 72,
  TC_LITERAL_SELECTION = 73,
  TC_PASSIVE_CONTAINER_MAINTENANCE = 74,
  TC_THEORY_INST_SIMP = 75,
  TC_OTHER = 76,
  TC_ELEMENT_COUNT = 77,
  TC_NONE = 78
};

class TimeCounter {
public:
  explicit TimeCounter(TimeCounterUnit unit) : _unit(TC_NONE), _previous(nullptr)
  {
    if (s_measuring) {
      startMeasuring(unit);
    }
  }
  ~TimeCounter()
  {
    if (s_measuring) {
      stopMeasuring();
    }
  }
  TimeCounter(const TimeCounter&) = delete;
  TimeCounter& operator=(const TimeCounter&) = delete;

  // Ends the measurement now; the destructor then books nothing.
  void stop()
  {
    if (s_measuring) {
      stopMeasuring();
    }
    _unit = TC_NONE;
  }

  // ---- process-wide measurement
  static void initialize();
  // For a freshly forked worker whose stopwatch was just reset.
  static void reinitialize();
  // Brings every running counter's totals up to now; they go on running.
  static void snapShot();
  static void printReport(std::ostream& out);
  static void outputSingleStat(TimeCounterUnit unit, std::ostream& out);
  static const char* unitText(TimeCounterUnit unit);

  static bool s_measuring;
  static bool s_initialized;
  static TimeCounter* s_currTop;
  static int s_measuredTimes[TC_ELEMENT_COUNT];         // per unit, nested units included
  static int s_measuredTimesChildren[TC_ELEMENT_COUNT]; // per unit, in counters directly inside
  static int s_measureInitTimes[TC_ELEMENT_COUNT];      // start of the running counter, -1 for none

private:
  void startMeasuring(TimeCounterUnit unit);
  void stopMeasuring();
  static void clearTables();

  TimeCounterUnit _unit;  // TC_NONE once it no longer measures
  TimeCounter* _previous; // the counter innermost when this one started
};

// Runs the hasNext and next of an inner iterator under a counter of a unit.
template <class Inner>
class TimeCountedIterator {
public:
  TimeCountedIterator(Inner inner, TimeCounterUnit unit) : _inner(std::move(inner)), _unit(unit) {}
  bool hasNext()
  {
    TimeCounter tc(_unit);
    return _inner.hasNext();
  }
  auto next()
  {
    TimeCounter tc(_unit);
    return _inner.next();
  }

private:
  Inner _inner;
  TimeCounterUnit _unit;
};

} // namespace Lib

#endif
