#include "Portfolio/WorkerOutput.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iostream>

#include "Runtime/Exception.hpp"
#include "Runtime/System.hpp"

namespace CASC {

WorkerOutput* WorkerOutput::s_active = nullptr;

WorkerOutput::WorkerOutput(Lib::Sys::Semaphore& semaphore, int lockSlot, int flagSlot)
    : _semaphore(semaphore), _lockSlot(lockSlot), _flagSlot(flagSlot), _realOut(-1), _held(-1), _claimed(false)
{
}

void WorkerOutput::hold()
{
  std::cout.flush();
  int held = memfd_create("zelmarn-worker-output", MFD_CLOEXEC);
  int realOut = held == -1 ? -1 : fcntl(1, F_DUPFD_CLOEXEC, 3);
  if (realOut == -1 || dup2(held, 1) == -1) {
    // nothing is held: the worker writes straight out, as it would alone
    if (held != -1) {
      close(held);
    }
    if (realOut != -1) {
      close(realOut);
    }
    return;
  }
  _held = held;
  _realOut = realOut;
  Lib::System::standardOutputReplaced();
  static bool handlerAdded = false; // once per process
  if (!handlerAdded) {
    // before the semaphores are let go (priority 1)
    Lib::System::addTerminationHandler(releaseAtEnd, 0);
    handlerAdded = true;
  }
  s_active = this;
}

void WorkerOutput::release()
{
  std::cout.flush();
  sendHeld();
}

bool WorkerOutput::claim()
{
  sigset_t before = _semaphore.lock(_lockSlot);
  if (_semaphore.get(_flagSlot) != UNCLAIMED) {
    _semaphore.unlock(_lockSlot, before);
    return false;
  }
  _semaphore.set(_flagSlot, CLAIMED);
  _claimed = true;
  // kept for good: from now on this worker's way out sends without the lock
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return true;
}

bool WorkerOutput::deliver()
{
  std::cout.flush();
  if (_realOut == -1) {
    return !std::cout.bad();
  }
  return sendClaimed();
}

void WorkerOutput::sendHeld()
{
  // a fault while this worker printed: the lock is its own, and the rest of
  // what it held is dropped
  if (_realOut == -1 || _claimed || _semaphore.lockedHere()) {
    return;
  }
  sigset_t before = _semaphore.lock(_lockSlot);
  if (_semaphore.get(_flagSlot) == UNCLAIMED) {
    // a failure here shows in the parent's own writes
    copyHeld();
  } else {
    discardHeld();
  }
  _semaphore.unlock(_lockSlot, before);
}

bool WorkerOutput::sendClaimed()
{
  if (copyHeld()) {
    return true;
  }
  Lib::System::reportOutputFailure(errno);
  _semaphore.set(_flagSlot, WRITE_FAILED);
  return false;
}

void WorkerOutput::discardHeld()
{
  // the worker's descriptor 1 shares this offset: back to the start, or
  // the next write would leave a hole
  ftruncate(_held, 0);
  lseek(_held, 0, SEEK_SET);
}

bool WorkerOutput::copyHeld()
{
  char buffer[65536];
  off_t at = 0;
  bool ok = true;
  for (;;) {
    ssize_t n = pread(_held, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    at += n;
    for (ssize_t done = 0; ok && done < n;) {
      ssize_t w = write(_realOut, buffer + done, static_cast<size_t>(n - done));
      if (w < 0 && errno == EINTR) {
        continue;
      }
      if (w <= 0) {
        if (w == 0) {
          errno = EIO;
        }
        ok = false;
        break;
      }
      done += w;
    }
    if (!ok) {
      break;
    }
  }
  int err = errno;
  discardHeld();
  errno = err;
  return ok;
}

void WorkerOutput::releaseAtEnd()
{
  WorkerOutput* output = s_active;
  s_active = nullptr;
  if (!output) {
    return;
  }
  // Possibly from a signal handler: no stream is flushed here (the normal
  // ends flush before), only descriptors and semaphores are touched.
  try {
    if (output->_claimed) {
      output->sendClaimed();
    } else {
      output->sendHeld();
    }
  } catch (Lib::Exception&) {
    // the set is gone (the parent has ended): there is no one to write for
  }
}

} // namespace CASC
