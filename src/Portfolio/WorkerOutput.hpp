/*
 * WorkerOutput: one worker's standard output in a run whose workers share
 * the terminal. What the worker prints through std::cout is held in its
 * memory, and what is written raw to descriptor 1 (from signal handlers) in
 * a file of its own; neither goes out before it knows whether it may. The
 * held text goes out whole, under the run's print lock, only while no
 * answer is out.
 *
 * The answer itself never goes out from a worker. The worker that claims
 * it (it takes the lock for good) passes its whole held text to the parent
 * over a pipe and only then sets the flag; the parent writes it out once
 * it has all of it. A claimer that dies before that leaves the flag clear,
 * the parent drops what it had of that answer, and the next worker that
 * succeeds may claim. Nothing of an answer reaches the standard output
 * unless all of it is known, and only the parent writes it, so only the
 * parent can see the output fail and say so.
 *
 * The memory hold and the pipe are not files: the user's file-size limit
 * bounds only what finally reaches a file.
 */
#ifndef CASC_WORKEROUTPUT_HPP
#define CASC_WORKEROUTPUT_HPP

#include <sys/types.h>

#include <cstddef>
#include <streambuf>
#include <string>

#include "Runtime/Semaphore.hpp"

namespace CASC {

class WorkerOutput {
public:
  // values of the flag slot
  static constexpr int UNCLAIMED = 0;
  static constexpr int CLAIMED = 1;
  static constexpr int WRITE_FAILED = 2;

  // The set and its two slots: the lock (1 when free) and the flag.
  WorkerOutput(Lib::Sys::Semaphore& semaphore, int lockSlot, int flagSlot);
  ~WorkerOutput();
  WorkerOutput(const WorkerOutput&) = delete;
  WorkerOutput& operator=(const WorkerOutput&) = delete;

  // ---- in the parent, before the first worker starts
  // Opens the pipe over which a claimer passes its answer.
  void expectAnswers();

  // ---- in the worker, right after the fork
  // From now on standard output is held; every end of the process sends
  // out what is held unless an answer is out.
  void hold();
  // Sends out what is held now (an announcement), unless an answer is out.
  void release();

  // ---- the answer, in the worker
  // Takes the lock for good: false when another worker's answer is out,
  // and then this one must stay silent.
  bool claim();
  // After claim: passes what is held to the parent, then sets the flag;
  // false when the parent could not be given all of it.
  bool deliver();

  // ---- the answer, in the parent
  // Reads what claimers have passed so far; ended is a worker that has
  // ended (0 for none): an answer of its that is not whole is dropped.
  // True once a whole answer is here.
  bool answered(pid_t ended);
  // Writes the whole answer to standard output; false, reported on
  // standard error, when it could not be written.
  bool writeAnswer();
  // The parent's own text, written as the answer is: false, reported on
  // standard error with its reason, when it could not be written.
  static bool writeOut(const std::string& text);
  const std::string& answer() const { return _answer; }

private:
  // std::cout's buffer in a worker: what it is given, in memory, after
  // what was written raw before it
  class HeldText : public std::streambuf {
  public:
    explicit HeldText(WorkerOutput& owner);
    std::string text; // what is held, in order
  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    WorkerOutput& _owner;
    char _buffer[8192];
  };

  // Under the lock: out unless claimed, else dropped.
  void sendHeld();
  // Moves what was written raw so far behind the held text.
  void takeRaw();
  // Writes what is held to fd (the memory text, then the raw rest) and
  // empties the hold; false with errno when a write failed. For the
  // answer pipe in frames of this worker.
  bool copyHeld(int fd, bool framed);
  void discardHeld();
  static void releaseAtEnd();

  Lib::Sys::Semaphore& _semaphore; // not owned; the portfolio's
  int _lockSlot;
  int _flagSlot;
  int _realOut;    // the standard output the worker was started with; -1 before hold
  int _raw;        // the file descriptor 1 goes to in a worker
  bool _claimed;   // this worker holds the lock for good
  HeldText* _text; // std::cout's buffer in a worker; owned
  std::streambuf* _coutBuffer; // std::cout's own, given back when this goes

  int _answerIn;  // the parent's end of the answer pipe; -1 when none
  int _answerOut; // the workers' end
  std::string _incoming; // frames read but not yet whole
  std::string _answer;   // the answer that comes, or came, whole
  pid_t _answerPid;      // whose it is; 0 before any
  bool _answerWhole;

  // the worker's own, for the end of the process
  static WorkerOutput* s_active;
};

} // namespace CASC

#endif
