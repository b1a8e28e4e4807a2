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

// One operation on one semaphore; false with errno set on failure.
bool operate(int setId, int num, short delta, bool undo)
{
  struct sembuf op;
  op.sem_num = static_cast<unsigned short>(num);
  op.sem_op = delta;
  op.sem_flg = undo ? SEM_UNDO : 0;
  return semop(setId, &op, 1) == 0;
}
} // namespace

Semaphore::Semaphore(int n) : _setId(-1), _semaphoreCount(n)
{
  ensureEventHandlersInstalled();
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
  doDec(_semaphoreCount + 1);
  doDec(_semaphoreCount);
  if (doGet(_semaphoreCount) != 0) {
    doInc(_semaphoreCount + 1);
    return;
  }
  if (semctl(_setId, 0, IPC_RMID) == -1) {
    throw SystemFailException("Cannot destroy semaphore.", errno);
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
  for (List<Semaphore*>* l = s_instances; l; l = l->tail()) {
    if (l->head()->_setId != -1) {
      l->head()->acquireInstance();
    }
  }
}

void Semaphore::releaseAllSemaphores()
{
  for (List<Semaphore*>* l = s_instances; l; l = l->tail()) {
    Semaphore* s = l->head();
    if (s->_setId != -1) {
      s->releaseInstance();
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
