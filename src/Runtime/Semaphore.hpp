/*
 * Semaphore: a System V semaphore set of n user semaphores shared by a
 * process and the children it forks. Two more semaphores follow the user's:
 * at index n the number of Semaphore objects, over all processes, that hold
 * the set, and at n+1 a lock taken while a holder leaves. Copies, forks and
 * the constructor add holders; destruction, assignment away and process
 * termination remove them; whoever brings the count to 0 removes the set.
 *
 * All decrements and the holder increments are undone by the kernel when a
 * process dies, so a killed lock holder gives its lock back; incp is the one
 * increment that outlives its process. A set whose last holders were killed
 * is removed by the run's keeper (SemaphoreKeeper).
 */
#ifndef LIB_SEMAPHORE_HPP
#define LIB_SEMAPHORE_HPP

#include <signal.h>

#include "Runtime/List.hpp"

namespace Lib {
namespace Sys {

class Semaphore {
public:
  // ---- holding a set
  explicit Semaphore(int n);
  Semaphore(const Semaphore& other);
  Semaphore& operator=(const Semaphore& other);
  ~Semaphore();
  void deregisterInstance();
  bool hasSemaphore() const { return _setId != -1; }
  // The system's id of the set held, -1 when none.
  int setId() const { return _setId; }
  // True when this is the only holder left.
  bool isLastInstance();

  // ---- the user's semaphores
  void inc(int i) { doInc(i); }
  // Waits while the value is 0; resumes when a signal interrupts the wait.
  void dec(int i) { doDec(i); }
  void incp(int i) { doIncPersistent(i); }
  void set(int i, int value) { doSet(i, value); }
  int get(int i) { return doGet(i); }

  // ---- a semaphore as a lock between processes (1 when free)
  // While this process holds the lock, the signals that end a process wait:
  // a way out that takes the lock itself (to send held output, to let go of
  // a set) never runs while the main flow holds it, and what is done under
  // the lock is done whole. The wait for the lock still lets them in.
  // Returns the signal mask to give back to unlock.
  sigset_t lock(int i);
  void unlock(int i, const sigset_t& before);
  // True while this process holds a lock of this set: only a fault can
  // reach a way out then, and that way must not wait for itself.
  bool lockedHere() const { return _lockedSlot != -1; }

  // ---- process events
  // In a fork child: joins the sets inherited; one that is gone by then is
  // not held.
  static void postForkInChild();
  // At a process's end: leaves every set held; one that cannot be left
  // (gone already) is given up, without an exception.
  static void releaseAllSemaphores();

private:
  void doInc(int num);
  void doIncPersistent(int num);
  void doDec(int num);
  void doSet(int num, int value);
  int doGet(int num);

  void acquireInstance();
  void registerInstance(bool add);
  void releaseInstance();
  static void ensureEventHandlersInstalled();

  int _setId;          // the system's id of the set; -1 when none is held
  int _semaphoreCount; // user semaphores; the holder count is at this index
  volatile sig_atomic_t _lockedSlot = -1; // the lock this process holds, -1 when none

  // this process's holders, newest first; inherited by children
  static List<Semaphore*>* s_instances;
};

} // namespace Sys
} // namespace Lib

#endif
