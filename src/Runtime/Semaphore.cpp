#include "Runtime/Semaphore.hpp"

#include <sys/ipc.h>
#include <sys/sem.h>

#include <cerrno>

#include "Runtime/Exception.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/SemaphoreKeeper.hpp"
#include "Runtime/System.hpp"

namespace Lib {
namespace Sys {

List<Semaphore*>* Semaphore::s_instances = nullptr;

namespace {
// semctl's fourth argument, which the caller declares
union semun {
  int val;
  struct semid_ds* buf;
  unsigned short* array;
};

// One operation on one semaphore, waiting at most `wait` when one is given;
// false with errno set on failure (EAGAIN when the wait ran out).
bool operate(int setId, int num, short delta, bool undo, const struct timespec* wait = nullptr)
{
  struct sembuf op;
  op.sem_num = static_cast<unsigned short>(num);
  op.sem_op = delta;
  op.sem_flg = undo ? SEM_UNDO : 0;
  return semtimedop(setId, &op, 1, wait) == 0;
}

// The signals that end a process from outside, and the clock whose tick may
// end it at its limit.
constexpr int ENDING_SIGNALS[] = {SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGXCPU, SIGALRM};

sigset_t endingSignals()
{
  sigset_t set;
  sigemptyset(&set);
  for (int sig : ENDING_SIGNALS) {
    sigaddset(&set, sig);
  }
  return set;
}

// True when one of the signals the caller had let in waits now.
bool endingSignalWaits(const sigset_t& before)
{
  sigset_t pending;
  if (sigpending(&pending) != 0) {
    return false;
  }
  for (int sig : ENDING_SIGNALS) {
    if (sigismember(&pending, sig) == 1 && sigismember(&before, sig) != 1) {
      return true;
    }
  }
  return false;
}
} // namespace

Semaphore::Semaphore(int n) : _setId(-1), _semaphoreCount(n)
{
  ensureEventHandlersInstalled();
  // the keeper first: a process killed between making the set and handing
  // it over leaves it behind, so that stretch holds no fork
  SemaphoreKeeper::start();
  _setId = semget(IPC_PRIVATE, n + 2, IPC_CREAT | 0600);
  if (_setId == -1) {
    throw SystemFailException("Cannot create semaphore.", errno);
  }
  // user semaphores and the holder count 0, the instance lock free
  unsigned short* values = static_cast<unsigned short*>(Allocator::current->allocateKnown((n + 2) * sizeof(unsigned short)));
  for (int i = 0; i < n + 1; i++) {
    values[i] = 0;
  }
  values[n + 1] = 1;
  semun arg;
  arg.array = values;
  int res = semctl(_setId, 0, SETALL, arg);
  int err = errno;
  Allocator::current->deallocateKnown(values, (n + 2) * sizeof(unsigned short));
  if (res == -1) {
    throw SystemFailException("Cannot set initial semaphore values.", err);
  }
  registerInstance(true);
  // held now, so the keeper never sees it without a holder before its end
  SemaphoreKeeper::keep(_setId, n);
}

Semaphore::Semaphore(const Semaphore& other) : _setId(other._setId), _semaphoreCount(other._semaphoreCount)
{
  registerInstance(true);
}

Semaphore& Semaphore::operator=(const Semaphore& other)
{
  if (this == &other) {
    return *this;
  }
  if (_setId != -1) {
    deregisterInstance();
  } else {
    s_instances = List<Semaphore*>::remove(this, s_instances);
  }
  _setId = other._setId;
  _semaphoreCount = other._semaphoreCount;
  registerInstance(true);
  return *this;
}

Semaphore::~Semaphore()
{
  if (_setId != -1) {
    deregisterInstance();
  } else {
    // given up at termination: the set is left alone, but the entry must
    // not outlive the object, or the next fork's handler would touch it
    s_instances = List<Semaphore*>::remove(this, s_instances);
  }
}

void Semaphore::deregisterInstance()
{
  s_instances = List<Semaphore*>::remove(this, s_instances);
  releaseInstance();
}

bool Semaphore::isLastInstance() { return doGet(_semaphoreCount) == 1; }

void Semaphore::registerInstance(bool add)
{
  if (_setId == -1) {
    return;
  }
  acquireInstance();
  if (add) {
    List<Semaphore*>::push(this, s_instances);
  }
}

void Semaphore::acquireInstance() { doInc(_semaphoreCount); }

void Semaphore::releaseInstance()
{
  sigset_t before = lock(_semaphoreCount + 1);
  doDec(_semaphoreCount);
  if (doGet(_semaphoreCount) != 0) {
    unlock(_semaphoreCount + 1, before);
    return;
  }
  // the last holder: the set goes, its lock with it
  int removed = semctl(_setId, 0, IPC_RMID);
  int err = errno;
  _lockedSlot = -1;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (removed == -1) {
    throw SystemFailException("Cannot destroy semaphore.", err);
  }
}

void Semaphore::ensureEventHandlersInstalled()
{
  static bool installed = false;
  if (installed) {
    return;
  }
  Multiprocessing::instance()->registerForkHandlers(nullptr, nullptr, postForkInChild);
  System::addTerminationHandler(releaseAllSemaphores, 1);
  installed = true;
}

void Semaphore::postForkInChild()
{
  // A set is the child's only once its own raise of the count has gone
  // through. Its last other holder may have removed it since the fork (a
  // parent ending at once), and the child may end before it has joined
  // every set: either way its end must not lower a count it never raised,
  // or the set goes while others still hold it.
  for (List<Semaphore*>* l = s_instances; l; l = l->tail()) {
    Semaphore* s = l->head();
    int id = s->_setId;
    if (id == -1) {
      continue;
    }
    s->_setId = -1;
    if (operate(id, s->_semaphoreCount, 1, true)) {
      s->_setId = id;
    }
  }
}

void Semaphore::releaseAllSemaphores()
{
  for (List<Semaphore*>* l = s_instances; l; l = l->tail()) {
    Semaphore* s = l->head();
    if (s->_setId != -1) {
      // the process ends: a set that cannot be let go (removed already) is
      // given up, never an exception out of the end
      try {
        s->releaseInstance();
      } catch (SystemFailException&) {
      }
      s->_setId = -1;
    }
  }
}

void Semaphore::doInc(int num)
{
  if (!operate(_setId, num, 1, true)) {
    throw SystemFailException("Cannot increase semaphore.", errno);
  }
}

void Semaphore::doIncPersistent(int num)
{
  if (!operate(_setId, num, 1, false)) {
    throw SystemFailException("Cannot increase semaphore.", errno);
  }
}

void Semaphore::doDec(int num)
{
  while (!operate(_setId, num, -1, true)) {
    if (errno != EINTR) {
      throw SystemFailException("Cannot decrease semaphore.", errno);
    }
  }
}

sigset_t Semaphore::lock(int num)
{
  sigset_t ending = endingSignals();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &ending, &before);
  // The wait is taken in long steps, so that this process keeps its place in
  // the lock's queue; between steps a signal that came is let in, and may end
  // the process, which holds nothing yet.
  const struct timespec step = {0, 200 * 1000 * 1000};
  while (!operate(_setId, num, -1, true, &step)) {
    if (errno != EAGAIN && errno != EINTR) {
      int err = errno;
      sigprocmask(SIG_SETMASK, &before, nullptr);
      throw SystemFailException("Cannot decrease semaphore.", err);
    }
    if (endingSignalWaits(before)) {
      sigprocmask(SIG_SETMASK, &before, nullptr);
      sigprocmask(SIG_BLOCK, &ending, nullptr);
    }
  }
  _lockedSlot = num;
  return before;
}

void Semaphore::unlock(int num, const sigset_t& before)
{
  _lockedSlot = -1;
  bool done = operate(_setId, num, 1, true);
  int err = errno;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (!done) {
    throw SystemFailException("Cannot increase semaphore.", err);
  }
}

void Semaphore::doSet(int num, int value)
{
  semun arg;
  arg.val = value;
  if (semctl(_setId, num, SETVAL, arg) == -1) {
    throw SystemFailException("Cannot set the semaphore value.", errno);
  }
}

int Semaphore::doGet(int num)
{
  int res = semctl(_setId, num, GETVAL);
  if (res == -1) {
    throw SystemFailException("Cannot get the semaphore value.", errno);
  }
  return res;
}

} // namespace Sys
} // namespace Lib
