/*
 * Attributes elapsed milliseconds to named units of work and prints a table of the totals. Running
 * counters form a linked list from the innermost outwards, and three static arrays indexed by unit
 * hold the totals, the share spent in directly nested counters, and the current start times.
 * Starting a counter pushes it on the list and stopping it pops it, passing its time to the
 * counter outside it or to TC_OTHER. A report first charges the time of counters still running, so
 * it can be printed in the middle of measured work.
 */
#include "Runtime/TimeCounter.hpp"

#include "Runtime/Environment.hpp"
#include "Runtime/Hooks.hpp"
#include "Runtime/Timer.hpp"

namespace Lib {

bool TimeCounter::s_measuring = true;
bool TimeCounter::s_initialized = false;
TimeCounter* TimeCounter::s_currTop = nullptr;
// Milliseconds charged to each unit, time in nested counters included.
int TimeCounter::s_measuredTimes[TC_ELEMENT_COUNT];
int TimeCounter::s_measuredTimesChildren[TC_ELEMENT_COUNT];
// When the unit's uncharged stretch began, in timer milliseconds; -1 while it is not running.
int TimeCounter::s_measureInitTimes[TC_ELEMENT_COUNT];

namespace {
int now() { return env.timer->elapsedMilliseconds(); }

bool timeStatisticsOn() { return hooks->timeStatistics(); }
} // namespace

const char* TimeCounter::unitText(TimeCounterUnit unit)
{
  // Indexed by the enum value, so the texts must stay in the order of TimeCounterUnit; a unit
  // without a text would yield a null pointer.
  static const char* const texts[TC_ELEMENT_COUNT] = {
    "random option generation",
    "parsing",
    "property evaluation",
    "preprocessing",
    "blocked clause elimination",
    "sine selection",
    "BDD operations",
    "BDD clausification",
    "SAT solver time",
    "TWLSolver add clauses",
    "minimizing solver time",
    "sat proof minimization",
    "term sharing",
    "splitting model update",
    "congruence closure",
    "model from congruence closure",
    "unit clause index maintenance",
    "non unit clause index maintenance",
    "forward subsumption index maintenance",
    "forward subsumption demodulation index maintenance",
    "binary resolution index maintenance",
    "backward subsumption index maintenance",
    "backward superposition index maintenance",
    "forward superposition index maintenance",
    "backward demodulation index maintenance",
    "forward demodulation index maintenance",
    "splitting component index maintenance",
    "splitting component index usage",
    "literal rewrite rule index maintenance",
    "LRS limit maintenance",
    "condensation",
    "interpreted evaluation",
    "interpreted simplification",
    "forward subsumption",
    "forward subsumption resolution",
    "forward subsumption demodulation",
    "backward subsumption",
    "backward subsumption resolution",
    "backward subsumption demodulation",
    "forward demodulation",
    "backward demodulation",
    "forward literal rewriting",
    "resolution",
    "unit resulting resolution",
    "superposition",
    "literal order aftercheck",
    "hyper superposition",
    "BDD marking subsumption",
    "global subsumption",
    "inst gen simplifications",
    "inst gen variant detection",
    "inst gen SAT solving",
    "inst gen generating instances",
    "consequence finding",
    "trivial predicate removal",
    "Bound propagation solving",
    "Bound propagation",
    "handling conflicts",
    "variable selection",
    "dismatching",
    "fmb definition introduction",
    "fmb sort inference",
    "fmb flattening",
    "fmb splitting",
    "fmb sat solving",
    "fmb constraint creation",
    "hvci compute hash",
    "hvci insert",
    "hvci retrieve",
    "minisat eliminate var",
    "minisat bwd subsumption check",
    "smt search for next domain size assignment",
    "naming",
    "literal selection",
    "passive container maintenance",
    "theory instantiation and simplification",
    "other",
  };
  return texts[unit];
}

void TimeCounter::clearTables()
{
  for (int i = 0; i < TC_ELEMENT_COUNT; i++) {
    s_measuredTimes[i] = 0;
    s_measuredTimesChildren[i] = 0;
    s_measureInitTimes[i] = -1;
  }
  // TC_OTHER has no counter on the list: it runs from timer zero and covers the whole run.
  s_measureInitTimes[TC_OTHER] = 0;
}

void TimeCounter::initialize()
{
  s_initialized = true;
  if (!timeStatisticsOn()) {
    s_measuring = false;
    return;
  }
  clearTables();
}

void TimeCounter::reinitialize()
{
  s_initialized = true;
  if (!timeStatisticsOn()) {
    s_measuring = false;
  } else {
    clearTables();
  }
  int t = now();
  // Counters still running stay linked but restart at t, so their later stop does not charge time
  // from before the reset.
  for (TimeCounter* c = s_currTop; c; c = c->_previous) {
    s_measureInitTimes[c->_unit] = t;
  }
  s_measureInitTimes[TC_OTHER] = t;
}

// Counters must stop in the reverse order of their starts, since stopping makes _previous the top
// whatever the top was.
void TimeCounter::startMeasuring(TimeCounterUnit unit)
{
  if (!s_initialized) {
    initialize();
    if (!s_measuring) {
      return;
    }
  }
  _previous = s_currTop;
  s_currTop = this;
  _unit = unit;
  s_measureInitTimes[unit] = now();
}

void TimeCounter::stopMeasuring()
{
  if (_unit == TC_NONE) {
    return;
  }
  int d = now() - s_measureInitTimes[_unit];
  s_measureInitTimes[_unit] = -1;
  s_measuredTimes[_unit] += d;
  if (_previous) {
    s_measuredTimesChildren[_previous->_unit] += d;
  } else {
    s_measuredTimesChildren[TC_OTHER] += d;
  }
  s_currTop = _previous;
}

// Charges running units up to now and moves their starts to now, so a later stop adds only the
// remainder. With an outer unit started at 100, an inner one at 130 and a snapshot at 150, the
// inner gets 20, the outer gets 50 with 20 as its children's share, and TC_OTHER's children get
// 50.
void TimeCounter::snapShot()
{
  int t = now();
  int d = 0;
  bool any = false;
  for (TimeCounter* c = s_currTop; c; c = c->_previous) {
    TimeCounterUnit u = c->_unit;
    if (any) {
      // Here d is still the time of the counter one step further in.
      s_measuredTimesChildren[u] += d;
    }
    d = t - s_measureInitTimes[u];
    s_measuredTimes[u] += d;
    s_measureInitTimes[u] = t;
    any = true;
  }
  if (any) {
    s_measuredTimesChildren[TC_OTHER] += d;
  }
  s_measuredTimes[TC_OTHER] += t - s_measureInitTimes[TC_OTHER];
  s_measureInitTimes[TC_OTHER] = t;
}

void TimeCounter::printReport(std::ostream& out)
{
  if (!s_initialized) {
    initialize();
  }
  snapShot();
  hooks->addCommentSign(out) << "Time measurement results:" << std::endl;
  for (int i = 0; i < TC_ELEMENT_COUNT; i++) {
    outputSingleStat(static_cast<TimeCounterUnit>(i), out);
  }
  out << std::endl;
}

void TimeCounter::outputSingleStat(TimeCounterUnit unit, std::ostream& out)
{
  // After the snapshot a running unit has a start other than -1, so it is listed even at zero
  // milliseconds.
  if (s_measureInitTimes[unit] == -1 && s_measuredTimes[unit] == 0) {
    return;
  }
  hooks->addCommentSign(out) << unitText(unit) << ": ";
  Timer::printMSString(out, s_measuredTimes[unit]);
  if (s_measuredTimesChildren[unit] > 0) {
    out << " ( own ";
    // Own time excludes nested counters: 50 in total with 20 in children prints 30.
    Timer::printMSString(out, s_measuredTimes[unit] - s_measuredTimesChildren[unit]);
    out << " ) ";
  }
  out << std::endl;
}

} // namespace Lib
