#include "Portfolio/PortfolioMode.hpp"

#include <unistd.h>

#include <iostream>
#include <new>
#include <sstream>

#include "Kernel/Problem.hpp"
#include "Portfolio/Schedules.hpp"
#include "Portfolio/WorkerOutput.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/System.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/ProvingHelper.hpp"
#include "Shell/Interpolants.hpp"
#include "Shell/Preprocessing/Normalisation.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/Preprocessing/TheoryFinder.hpp"
#include "Shell/UIHelper.hpp"

namespace CASC {

using Lib::env;
using Lib::Stack;
using Lib::vstring;
using Shell::Options;
using Shell::Statistics;
using Shell::UIHelper;

namespace {

// the semaphore slots the workers share
constexpr int PRINT_LOCK = 0;
constexpr int PRINTED_FLAG = 1;

constexpr uint64_t ARITHMETIC_SORTS = 0x80000 | 0x100000 | 0x200000;
constexpr uint64_t TERM_ALGEBRA_SORTS = 0x10000000000ULL | 0x20000000000ULL;

// Everything a worker printed goes out before the process ends at once.
[[noreturn]] void endWorker(int status)
{
  std::cout.flush();
  std::cerr.flush();
  Lib::System::terminateImmediately(status);
}

} // namespace

// ---------------------------------------------------------------- policy and slices

float PortfolioProcessPriorityPolicy::staticPriority(vstring)
{
  // one counter for the whole process: priorities never repeat across runs
  static float s_counter = 0;
  s_counter += 1.0f;
  return s_counter;
}

void PortfolioSliceExecutor::runSlice(vstring code, int remainingTime)
{
  _mode->holdWorkerOutput();
  int sliceTime = static_cast<int>(_mode->getSliceTime(code));
  try {
    _mode->runSlice(code, static_cast<unsigned>(sliceTime < remainingTime ? sliceTime : remainingTime));
  } catch (Lib::Exception& e) {
    if (Shell::outputAllowed()) {
      std::cerr << "% Exception at run slice level" << std::endl;
      e.cry(std::cerr);
    }
  } catch (std::bad_alloc&) {
    if (Shell::outputAllowed()) {
      std::cerr << "% Exception at run slice level" << std::endl << "Insufficient system memory" << std::endl;
    }
  }
  endWorker(1);
}

bool PortfolioSliceExecutor::answered(pid_t ended, bool) { return _mode->output().answered(ended); }

// ---------------------------------------------------------------- the object

PortfolioMode::PortfolioMode()
    : slowness(1.0f), _inputProblem(nullptr), _resultSemaphore(2), _output(_resultSemaphore, PRINT_LOCK, PRINTED_FLAG),
      _parentPid(getpid())
{
  _resultSemaphore.set(PRINT_LOCK, 1);
  _resultSemaphore.set(PRINTED_FLAG, 0);
  _output.expectAnswers();
}

PortfolioMode::~PortfolioMode() { delete _inputProblem; }

bool PortfolioMode::perform(float slowness)
{
  // the smtcomp preset's limit is all but endless, so an outer limit's
  // SIGTERM must end the run, workers and semaphore set included
  Lib::System::s_endOnFirstTerminatingSignal = true;
  bool result;
  {
    PortfolioMode portfolio;
    portfolio.slowness = slowness;
    // Bad input ends the run as in every other mode: whatever reading and
    // preparing the problem raise reaches main, which prints it on standard
    // output and exits with 4. No worker has started yet, and the semaphore
    // set goes with the object.
    Shell::Property* property = portfolio.readProblem();
    try {
      {
        // the workers' wait writes nothing: a reader gone meanwhile ends it
        Lib::System::ReaderWatch watch;
        result = portfolio.performStrategy(property);
      }
      if (result) {
        // the workers are gone: the answer goes out whole or the run fails
        portfolio._output.writeAnswer();
      }
    } catch (Lib::UserErrorException&) {
      // a schedule that refuses the problem (smtcomp and a QF_ logic) is the
      // user's error as in every other mode
      throw;
    } catch (Lib::Exception& e) {
      std::cerr << "% Exception at proof search level" << std::endl;
      e.cry(std::cerr);
      std::cerr.flush();
      std::cout.flush();
      Lib::System::terminateImmediately(1);
    }
  }
  if (Shell::outputAllowed()) {
    std::ostringstream out;
    int elapsed = env.timer->elapsedMilliseconds();
    if (result) {
      Shell::addCommentSignForSZS(out) << "Success in time " << Lib::Timer::msToSecondsString(elapsed) << std::endl;
    } else {
      // the run ends here, and its report waits for no reader
      Lib::System::s_ending = 1;
      Shell::addCommentSignForSZS(out) << "Proof not found in time " << Lib::Timer::msToSecondsString(elapsed)
                                       << std::endl;
      // a status line carries no process id, on any number of cores
      out << (Shell::szsOutputMode() ? "% " : "") << "SZS status Timeout for " << env.options->problemName()
          << std::endl;
    }
    if (env.options->timeStatistics()) {
      Lib::TimeCounter::printReport(out);
    }
    WorkerOutput::writeOut(out.str());
  }
  return result;
}

Shell::Property* PortfolioMode::readProblem()
{
  Lib::TimeCounter::reinitialize();
  Kernel::Problem* problem = UIHelper::getInputProblem(*env.options);
  delete _inputProblem;
  _inputProblem = problem;
  if (env.options->showInterpolant() != Options::InterpolantMode::OFF) {
    UIHelper::checkResultOutputAvailable(*env.options);
    Shell::Interpolants::checkSections(_inputProblem->units());
  }
  // the schedules read the property of the input, before normalisation
  Shell::Property* property = _inputProblem->getProperty();
  {
    Lib::TimeCounter tc(Lib::TC_PREPROCESSING);
    Statistics::ExecutionPhase oldPhase = env.statistics->phase;
    env.statistics->phase = Statistics::NORMALIZATION;
    Shell::Normalisation().normalise(*_inputProblem);
    Shell::TheoryFinder(_inputProblem->units(), property).search();
    env.statistics->phase = oldPhase;
  }
  // the parent watches the time itself; each worker enforces its own
  Lib::Timer::s_timeLimitEnforcement = false;
  return property;
}

bool PortfolioMode::performStrategy(Shell::Property* property)
{
  Schedule main;
  Schedule fallback;
  getSchedules(*property, main, fallback);
  Schedule extraMain;
  Schedule extraFallback;
  getExtraSchedules(*property, main, extraMain, true, 3);
  getExtraSchedules(*property, fallback, extraFallback, true, 3);

  Stack<Schedule> pass = firstPass(main, fallback, extraMain, extraFallback, env.options->schedule());
  return runPasses(
      pass, [this](Schedule& s) { return runSchedule(s); },
      [property](const Schedule& s, Schedule& derived, int cap) {
        getExtraSchedules(*property, s, derived, false, 2, cap);
      },
      [] { return env.remainingTime(); });
}

Stack<Schedule> PortfolioMode::firstPass(const Schedule& main, const Schedule& fallback, const Schedule& extraMain,
                                         const Schedule& extraFallback, Options::Schedule schedule)
{
  Stack<Schedule> pass;
  pass.push(main);
  if (schedule == Options::Schedule::SMTCOMP) {
    pass.push(extraMain);
    pass.push(fallback);
  } else {
    pass.push(fallback);
    pass.push(extraMain);
  }
  pass.push(extraFallback);
  return pass;
}

bool PortfolioMode::runPasses(Stack<Schedule> pass, const std::function<bool(Schedule&)>& run,
                              const std::function<void(const Schedule&, Schedule&, int)>& derive,
                              const std::function<int()>& remainingMs)
{
  if (remainingMs() / 100 <= 0) {
    return false;
  }
  for (;;) {
    bool anyEntry = false;
    Stack<Schedule> next;
    for (const Schedule& schedule : pass) {
      anyEntry = anyEntry || schedule.isNonEmpty();
      Schedule copy(schedule);
      if (run(copy)) {
        return true;
      }
      Schedule derived;
      derive(schedule, derived, remainingMs() / 100);
      next.push(derived);
      if (remainingMs() / 100 <= 0) {
        return false;
      }
    }
    if (!anyEntry) {
      // nothing would ever run; a run without a time limit would spin
      return false;
    }
    pass.reset();
    while (next.isNonEmpty()) {
      pass.push(next.pop());
    }
  }
}

bool PortfolioMode::runSchedule(Schedule& schedule)
{
  UIHelper::portfolioParent = true;
  PortfolioProcessPriorityPolicy policy;
  PortfolioSliceExecutor executor(this);
  ScheduleExecutor sched(&policy, &executor);
  return sched.run(schedule);
}

// ---------------------------------------------------------------- schedules

void PortfolioMode::getSchedules(Shell::Property& property, Schedule& quick, Schedule& fallback)
{
  switch (env.options->schedule()) {
  case Options::Schedule::CASC:
  case Options::Schedule::CASC_2019:
    Schedules::getCasc2019Schedule(property, quick, fallback);
    break;
  case Options::Schedule::CASC_SAT:
  case Options::Schedule::CASC_SAT_2019:
    Schedules::getCascSat2019Schedule(property, quick, fallback);
    break;
  case Options::Schedule::SMTCOMP:
  case Options::Schedule::SMTCOMP_2018:
    Schedules::getSmtcomp2018Schedule(property, quick, fallback);
    break;
  // the large-theory lists fill the main schedule only
  case Options::Schedule::LTB_HH4_2017:
    Schedules::getLtb2017Hh4Schedule(property, quick);
    break;
  case Options::Schedule::LTB_ISA_2017:
    Schedules::getLtb2017IsaSchedule(property, quick);
    break;
  case Options::Schedule::LTB_HLL_2017:
    Schedules::getLtb2017HllSchedule(property, quick);
    break;
  case Options::Schedule::LTB_MZR_2017:
    Schedules::getLtb2017MzrSchedule(property, quick);
    break;
  case Options::Schedule::LTB_DEFAULT_2017:
    Schedules::getLtb2017DefaultSchedule(property, quick);
    break;
  }
}

Stack<vstring> PortfolioMode::extraOptionStrings(uint64_t features, Options::Schedule schedule)
{
  Stack<vstring> strings;
  strings.push("sp=frequency");
  strings.push("avsq=on");
  strings.push("plsq=on");
  strings.push("bsd=on:fsd=on");
  if (features & ARITHMETIC_SORTS) {
    strings.push("gve=on");
    strings.push("sos=theory:sstl=5");
    strings.push("thsq=on");
    strings.push("thsq=on:thsqd=16");
  }
  strings.push(schedule == Options::Schedule::SMTCOMP ? "gtg=exists_all" : "slsq=on");
  if (features & TERM_ALGEBRA_SORTS) {
    strings.push("ind=struct");
    strings.push("gtg=exists_all:ind=struct");
    strings.push("ind=struct:sik=all");
    strings.push("ind=struct:sik=all:indmd=1");
    strings.push("ind=struct:indgen=on");
    strings.push("ind=struct:indgen=on:indoct=on");
  }
  return strings;
}

void PortfolioMode::getExtraSchedules(const Shell::Property& property, const Schedule& old, Schedule& extra,
                                      bool addOptions, int multiplier, int cap)
{
  getExtraSchedules(property.features(), env.options->schedule(), old, extra, addOptions, multiplier, cap);
}

void PortfolioMode::getExtraSchedules(uint64_t features, Options::Schedule schedule, const Schedule& old,
                                      Schedule& extra, bool addOptions, int multiplier, int cap)
{
  Stack<vstring> extras;
  if (addOptions) {
    extras = extraOptionStrings(features, schedule);
  }
  for (const vstring& entry : old) {
    size_t split = entry.find_last_of('_');
    vstring strategy = split == vstring::npos ? entry : entry.substr(0, split);
    vstring timeText = split == vstring::npos ? entry : entry.substr(split + 1);
    int time = 0;
    Lib::Int::stringToInt(timeText, time);

    // the times of later passes grow without end; they stop at the cap and
    // never wrap, and never fall below the entry's own time
    long long product = static_cast<long long>(time) * multiplier;
    long long bound = cap > time ? cap : time;
    if (product > bound) {
      product = bound;
    }
    extra.push(strategy + "_" + Lib::Int::toString(static_cast<int>(product)));

    // the ratio holds no "_", so a second one starts the option part
    size_t first = strategy.find('_');
    bool hasOptions = first != vstring::npos && strategy.find('_', first + 1) != vstring::npos;
    for (size_t i = extras.size(); i-- > 0;) {
      extra.push(strategy + (hasOptions ? ":" : "_") + extras[i] + "_" + timeText);
    }
  }
}

// ---------------------------------------------------------------- slices

unsigned PortfolioMode::getSliceTime(const vstring& entry) const
{
  size_t split = entry.find_last_of('_');
  vstring timeText = split == vstring::npos ? entry : entry.substr(split + 1);
  unsigned time = 0;
  Lib::Int::stringToUnsignedInt(timeText, time);
  // in single precision, so that 3000 under 1.3 gives 3900
  float scaled = static_cast<float>(time) * slowness;
  scaled = scaled + 1.0f;
  unsigned sliceTime = static_cast<unsigned>(scaled);
  if (sliceTime < 10) {
    sliceTime++;
  }
  return sliceTime;
}

void PortfolioMode::runSlice(vstring entry, unsigned time)
{
  // After the fork the options object is this worker's own. Decoding into
  // it in place leaves every option the entry does not name unset, as a
  // --decode run has it; a copy would mark them all set, and a set default
  // reads as a request for machinery that this build may refuse.
  Options& options = *env.options;
  options.readFromEncodedOptions(entry);
  options.setTimeLimitInDeciseconds(static_cast<int>(time));
  if (options.simulatedTimeLimit() != 0) {
    float scaled = static_cast<float>(options.simulatedTimeLimit()) * slowness;
    options.setSimulatedTimeLimit(static_cast<int>(scaled));
  }
  runSlice(options);
}

void PortfolioMode::startSliceClockAndOptions(Options& options)
{
  // a clock behind the real time would jump at its next sync and eat the slice
  Lib::Timer::syncClock();
  env.timer->reset();
  env.timer->start();
  Lib::TimeCounter::reinitialize();
  Lib::Timer::s_timeLimitEnforcement = true;

  options.setNormalize(false);
  options.setForcedOptionValues();
  options.checkGlobalOptionConstraints();
  if (&options != env.options) {
    *env.options = options;
  }
}

void PortfolioMode::runSlice(Options& options)
{
  if (!Lib::System::registerForSIGHUPOnParentDeath(_parentPid)) {
    endWorker(1);
  }
  UIHelper::portfolioParent = false;
  Lib::System::s_endOnFirstTerminatingSignal = false;
  startSliceClockAndOptions(options);

  if (Shell::outputAllowed()) {
    env.beginOutput();
    Shell::addCommentSignForSZS(env.out()) << env.options->testId() << " on " << env.options->problemName()
                                           << std::endl;
    env.endOutput();
  }
  // the announcement, and the decoder's warnings before it, go out now
  _output.release();

  // a slice's strategy must not bring back what interpolants cannot use
  if (env.options->showInterpolant() != Options::InterpolantMode::OFF) {
    Shell::Interpolants::switchOffSatCombinedSteps(*env.options);
  }
  Saturation::ProvingHelper::runZelmarn(*_inputProblem, *env.options);

  // finishing the output must not be cut short by the parent's death
  Lib::System::s_shouldIgnoreSIGHUP = true;
  bool success = Statistics::answered(env.statistics->terminationReason);

  if (success) {
    // the first answer is the run's; a later one is dropped whole, with
    // what its search printed
    if (!_output.claim()) {
      endWorker(0);
    }
    env.beginOutput();
    UIHelper::outputResult(env.out());
    env.endOutput();
    // the answer wins only once the parent has all of it
    endWorker(_output.deliver() ? 0 : 1);
  }
  if (Shell::outputAllowed()) {
    env.beginOutput();
    UIHelper::outputResult(env.out());
    env.endOutput();
  }
  // what is held goes out at the end, unless an answer is out by then
  endWorker(1);
}

} // namespace CASC
