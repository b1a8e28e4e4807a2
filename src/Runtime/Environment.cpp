#include "Runtime/Environment.hpp"

#include <iostream>
#include <new>

#include "Indexing/TermSharing.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/SyncPipe.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options.hpp"
#include "Shell/Statistics.hpp"

namespace Lib {

namespace {
// Builds one owned object in memory of its exact size; gives the memory back
// when the constructor throws.
template <class T>
T* create()
{
  void* mem = Allocator::current->allocateKnown(sizeof(T));
  try {
    return ::new (mem) T();
  } catch (...) {
    Allocator::current->deallocateKnown(mem, sizeof(T));
    throw;
  }
}

template <class T>
void destroy(T* obj)
{
  if (obj) {
    obj->~T();
    Allocator::current->deallocateKnown(obj, sizeof(T));
  }
}
} // namespace

Environment::Environment()
    : options(nullptr), sorts(nullptr), signature(nullptr), sharing(nullptr), statistics(nullptr),
      property(nullptr), timer(nullptr), limitOptions(nullptr), maxSineLevel(1), predicateSineLevels(nullptr),
      proofAnnotations(nullptr), colorUsed(false), _outputDepth(0), _priorityOutput(nullptr), _pipe(nullptr)
{
  options = create<Shell::Options>();
  statistics = create<Shell::Statistics>();
  sorts = create<Kernel::Sorts>();
  signature = create<Kernel::Signature>();
  sharing = create<Indexing::TermSharing>();
  timer = Timer::instance();
  timer->start();
}

Environment::~Environment()
{
  Timer::s_timeLimitEnforcement = false;
  while (_outputDepth > 0) {
    endOutput();
  }
  destroy(sharing);
  sharing = nullptr;
  destroy(signature);
  signature = nullptr;
  destroy(sorts);
  sorts = nullptr;
  destroy(statistics);
  statistics = nullptr;
  delete predicateSineLevels;
  predicateSineLevels = nullptr;
  destroy(options);
  options = nullptr;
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

bool Environment::timeLimitReached() const
{
  // a report that a signal or the clock posted is printed before the main
  // flow acts on the limit itself
  System::safePoint();
  const Shell::Options* limits = limitOptions ? limitOptions : options;
  if (!limits || limits->timeLimit() == 0) {
    return false;
  }
  int elapsed = timer ? timer->elapsedMilliseconds() : 0;
  if (elapsed / 100 > limits->timeLimit()) {
    // the clock may have posted its report since the safe point above; it
    // comes first
    System::safePoint();
    Timer::s_timeLimitEnforcement = false;
    if (statistics) {
      statistics->terminationReason = Shell::Statistics::TIME_LIMIT;
    }
    return true;
  }
  return false;
}

int Environment::remainingTime() const
{
  const Shell::Options* limits = limitOptions ? limitOptions : options;
  if (!limits || limits->timeLimit() == 0) {
    return 60000;
  }
  int elapsed = timer ? timer->elapsedMilliseconds() : 0;
  return limits->timeLimit() * 100 - elapsed;
}

} // namespace Lib
