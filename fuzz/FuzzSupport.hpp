/*
 * FuzzSupport: what every harness shares. A harness defines
 * LLVMFuzzerTestOneInput; it is linked either with libFuzzer (the clang
 * build that fuzz/run makes) or with Replay.cpp, which feeds it the files of
 * the committed corpus.
 *
 * The process is set up once so that one input's run cannot depend on the
 * clock: the millisecond tick is stopped (libFuzzer owns SIGALRM for its own
 * timeout) and there is no time limit. The limit in force is the process
 * options', whatever options an input's directive sets (a negative time
 * limit ends a run at once, which the program does by design). An error the program reports for bad
 * input arrives as a Lib::Exception and is the expected outcome; anything
 * else escaping a harness is a finding.
 *
 * What the program prints through its output bracket (warnings that options
 * ask for) is discarded. A direct write to std::cout or std::cerr is a
 * reader printing on its own and ends the run as a finding, and so does the
 * program ending itself (its memory limit, for one): it would otherwise
 * leave through _exit, unseen by libFuzzer and with the input lost.
 */
#ifndef FUZZ_FUZZSUPPORT_HPP
#define FUZZ_FUZZSUPPORT_HPP

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <streambuf>

#include "Runtime/Environment.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"

namespace Fuzz {

// Swallows whatever is written to it.
class NullBuffer : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

class AbortingBuffer : public std::streambuf {
protected:
  int overflow(int) override { stop(); }
  std::streamsize xsputn(const char*, std::streamsize) override { stop(); }

private:
  [[noreturn]] static void stop()
  {
    std::fputs("fuzz: the code under test wrote to std::cout or std::cerr\n", stderr);
    std::abort();
  }
};

inline void endedItself()
{
  std::fputs("fuzz: the program ended itself (memory limit, time limit or a report)\n", stderr);
  std::abort();
}

inline void setUpProcess()
{
  Lib::System::addTerminationHandler(endedItself);
  Lib::Timer::s_timeLimitEnforcement = false;
  Lib::Timer::deinitializeTimer();
  Lib::env.options->setTimeLimitInDeciseconds(0);
  Lib::env.limitOptions = Lib::env.options;

  // Never destroyed: the standard streams are flushed after the statics of
  // this function are gone, and must still find their buffers.
  static NullBuffer* discardBuffer = new NullBuffer;
  static std::ostream* discard = new std::ostream(discardBuffer);
  Lib::env.setPriorityOutput(discard);
  static AbortingBuffer* aborting = new AbortingBuffer;
  std::cout.rdbuf(aborting);
  std::cerr.rdbuf(aborting);
}

} // namespace Fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

#endif
