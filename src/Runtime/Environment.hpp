/*
 * Environment: the one process-wide object Lib::env. It owns what the whole
 * run shares (options, statistics, sorts, signature, term sharing), holds the
 * process timer, answers the time-limit questions of long computations, and
 * keeps the output bracket through which all user-visible output is written.
 * The shared objects belong to higher layers: Lib::hooks builds them when env
 * is built and frees them when it goes, and answers for the options.
 *
 * env lives in static storage and is built last among the global objects but
 * the entry file's; before its constructor has run every field reads as
 * null, 0 or false, and the output operations still work on that state.
 */
#ifndef LIB_ENVIRONMENT_HPP
#define LIB_ENVIRONMENT_HPP

#include <cstdint>
#include <ostream>

#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/VString.hpp"

namespace Shell {
class Options;
class Statistics;
class Property;
} // namespace Shell
namespace Kernel {
class Sorts;
class Signature;
class Unit;
} // namespace Kernel
namespace Indexing {
class TermSharing;
}

namespace Lib {

class Timer;
namespace Sys {
class SyncPipe;
}

class Environment {
public:
  Environment();
  ~Environment();

  // ---- the objects the whole run shares
  Shell::Options* options;       // owned
  Kernel::Sorts* sorts;          // owned
  Kernel::Signature* signature;  // owned
  Indexing::TermSharing* sharing; // owned
  Shell::Statistics* statistics; // owned
  Shell::Property* property;     // not owned: the property most recently created
  Timer* timer;                  // not owned
  // Whose time limit is in force: options when null. A fuzzing harness names
  // options of its own here, so that an input's directive, which may set any
  // option, cannot end the process that reads it.
  const Shell::Options* limitOptions; // not owned

  // ---- state that preprocessing and printing share
  uint8_t maxSineLevel;          // highest SInE level handed out, 1..255
  DHMap<unsigned, unsigned>* predicateSineLevels; // owned, null at first; predicate number to SInE level
  void* proofAnnotations;        // null at first; created by its first user, never freed here
  bool colorUsed;

  // ---- output bracket
  void beginOutput();
  void endOutput();
  bool haveOutput() const { return _outputDepth != 0; }
  std::ostream& out();
  void setPriorityOutput(std::ostream* stream) { _priorityOutput = stream; }
  std::ostream* getPriorityOutput() const { return _priorityOutput; }
  void setPipeOutput(Sys::SyncPipe* pipe) { _pipe = pipe; }
  Sys::SyncPipe* getOutputPipe() const { return _pipe; }
  int outputDepth() const { return _outputDepth; }
  // Where a signal handler writes: the pipe's write end while this process
  // holds it, standard output otherwise (a handler never waits for the
  // pipe's lock).
  int handlerDescriptor() const;

  // ---- time-limit questions
  bool timeLimitReached() const;
  // ms left of the time limit (60000 when there is none), at most INT_MAX
  int remainingTime() const;
  // Looks at the timer on every N-th call only; throws
  // TimeLimitExceededException when the limit has passed.
  template <unsigned N>
  void checkTimeSometime() const;

private:
  int _outputDepth;
  std::ostream* _priorityOutput; // not owned; replaces every other stream
  Sys::SyncPipe* _pipe;          // not owned
};

extern Environment env;

} // namespace Lib

#include "Runtime/Exception.hpp"

namespace Lib {

template <unsigned N>
void Environment::checkTimeSometime() const
{
  static unsigned counter = 0;
  if (counter == N - 1) {
    counter = 0;
    if (timeLimitReached()) {
      throw TimeLimitExceededException();
    }
  } else {
    counter++;
  }
}

} // namespace Lib

#endif
