/*
 * WorkerOutput: one worker's standard output in a run whose workers share
 * the terminal. What the worker writes is held in a file of its own (the
 * descriptor itself is redirected, so raw writes from signal handlers are
 * held too) and goes out whole, under the run's print lock, only while no
 * worker has claimed the output. The worker that claims it keeps the lock
 * until it ends or is killed (the system gives a dead holder's lock back),
 * and the flag stays set: after an answer no other worker writes a byte.
 *
 * The flag reads CLAIMED once an answer is out and WRITE_FAILED when the
 * answer could not be written; the parent turns the latter into its own
 * failure, since it printed nothing wrong itself.
 */
#ifndef CASC_WORKEROUTPUT_HPP
#define CASC_WORKEROUTPUT_HPP

#include <cstddef>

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
  WorkerOutput(const WorkerOutput&) = delete;
  WorkerOutput& operator=(const WorkerOutput&) = delete;

  // ---- in the worker, right after the fork
  // From now on standard output is held; every end of the process sends
  // out what is held unless the output is claimed by another worker.
  void hold();
  // Sends out what is held now (an announcement), unless claimed.
  void release();

  // ---- the answer
  // Takes the lock for good and the output with it: false when another
  // worker had claimed it, and then this one must stay silent.
  bool claim();
  // After claim: sends out what is held; false (reported on standard
  // error, the flag set to WRITE_FAILED) when it could not be written.
  bool deliver();

private:
  // Under the lock: out unless claimed, else dropped.
  void sendHeld();
  // For the claimer: false, reported and flagged, when it failed.
  bool sendClaimed();
  // Copies what is held to the real standard output and empties the hold;
  // false with errno when a write failed.
  bool copyHeld();
  void discardHeld();
  static void releaseAtEnd();

  Lib::Sys::Semaphore& _semaphore; // not owned; the portfolio's
  int _lockSlot;
  int _flagSlot;
  int _realOut;    // the standard output the worker was started with; -1 before hold
  int _held;       // the file the worker's standard output goes to
  bool _claimed;   // this worker holds the lock for good

  // the worker's own, for the end of the process
  static WorkerOutput* s_active;
};

} // namespace CASC

#endif
