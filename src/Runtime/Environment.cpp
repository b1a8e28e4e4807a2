#include "Runtime/Environment.hpp"

#include <cerrno>
#include <climits>
#include <iostream>

#include "Runtime/Hooks.hpp"
#include "Runtime/SyncPipe.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"

namespace Lib {

Environment::Environment()
    : options(nullptr), sorts(nullptr), signature(nullptr), sharing(nullptr), statistics(nullptr),
      property(nullptr), timer(nullptr), limitOptions(nullptr), maxSineLevel(1), predicateSineLevels(nullptr),
      proofAnnotations(nullptr), colorUsed(false), _outputDepth(0), _priorityOutput(nullptr), _pipe(nullptr)
{
  hooks->buildShared(*this);
  timer = Timer::instance();
  timer->start();
}

Environment::~Environment()
{
  Timer::s_timeLimitEnforcement = false;
  while (_outputDepth > 0) {
    endOutput();
  }
  hooks->freeShared(*this);
}

void Environment::beginOutput()
{
  _outputDepth++;
  if (_outputDepth == 1 && _pipe) {
    _pipe->acquireWrite();
  }
}

void Environment::endOutput()
{
  _outputDepth--;
  if (_outputDepth == 0) {
    std::cout.flush();
    if (std::cout.bad()) {
      // the reason is the one the failed write left
      System::noteOutputFailure(0);
    }
    if (_pipe) {
      _pipe->releaseWrite();
    }
  }
}

std::ostream& Environment::out()
{
  if (_priorityOutput) {
    return *_priorityOutput;
  }
  if (!_pipe) {
    return std::cout;
  }
  if (!_pipe->isWriting()) {
    throw InvalidOperationException("Unallowed write to pipe.");
  }
  return _pipe->out();
}

int Environment::handlerDescriptor() const
{
  if (_pipe && _pipe->isWriting()) {
    return _pipe->writeDescriptor();
  }
  return 1;
}

bool Environment::timeLimitReached() const
{
  // a report that a signal or the clock posted is printed before the main
  // flow acts on the limit itself
  System::safePoint();
  int limit = hooks->timeLimit();
  if (limit == 0) {
    return false;
  }
  int elapsed = timer ? timer->elapsedMilliseconds() : 0;
  if (elapsed / 100 > limit) {
    // the clock may have posted its report since the safe point above; it
    // comes first
    System::safePoint();
    Timer::s_timeLimitEnforcement = false;
    // Not the run's end (System::s_ending): the run's own limit ends it by
    // the clock's report, which sets that, and a limit met here alone may be
    // an inner search's (the sort-bound search's second), after which the
    // run goes on and an answer waits for its reader.
    hooks->limitReached(Hooks::Limit::TIME);
    return true;
  }
  return false;
}

int Environment::remainingTime() const
{
  int limit = hooks->timeLimit();
  if (limit == 0) {
    return 60000;
  }
  int elapsed = timer ? timer->elapsedMilliseconds() : 0;
  // a limit of more than 2147483 s has more milliseconds than an int holds:
  // what is left is then the most an int can say, never a wrapped number
  long long left = static_cast<long long>(limit) * 100 - elapsed;
  return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

} // namespace Lib
