#include "Runtime/Multiprocessing.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <iostream>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Timer.hpp"

namespace Lib {
namespace Sys {

namespace {
int endStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 256 + WTERMSIG(status); }
} // namespace

Multiprocessing* Multiprocessing::instance()
{
  static Multiprocessing obj;
  return &obj;
}

Multiprocessing::~Multiprocessing()
{
  List<VoidFunc>::destroy(_beforeFork);
  List<VoidFunc>::destroy(_afterForkParent);
  List<VoidFunc>::destroy(_afterForkChild);
}

void Multiprocessing::registerForkHandlers(VoidFunc before, VoidFunc parent, VoidFunc child)
{
  if (before) {
    List<VoidFunc>::push(before, _beforeFork);
  }
  if (parent) {
    List<VoidFunc>::push(parent, _afterForkParent);
  }
  if (child) {
    List<VoidFunc>::push(child, _afterForkChild);
  }
}

void Multiprocessing::executeFuncList(List<VoidFunc>* list)
{
  for (; list; list = list->tail()) {
    list->head()();
  }
}

pid_t Multiprocessing::fork()
{
  std::cout.flush();
  std::cerr.flush();
  if (env.getPriorityOutput()) {
    env.getPriorityOutput()->flush();
  }
  executeFuncList(_beforeFork);
  pid_t res = ::fork();
  if (res == -1) {
    throw SystemFailException("Call to fork() function failed.", errno);
  }
  if (res == 0) {
    executeFuncList(_afterForkChild);
  } else {
    executeFuncList(_afterForkParent);
  }
  return res;
}

namespace {
// Blocks until the child which (-1: any child) ended, going through the safe
// point on each interruption; stops are passed over.
pid_t waitBlocking(pid_t which, const char* failure, int& resValue)
{
  for (;;) {
    int status;
    pid_t pid = waitpid(which, &status, WUNTRACED);
    if (pid == -1 && errno == EINTR) {
      System::safePoint();
      continue;
    }
    if (pid == -1) {
      throw SystemFailException(failure, errno);
    }
    if (WIFSTOPPED(status)) {
      continue;
    }
    resValue = endStatus(status);
    return pid;
  }
}
} // namespace

pid_t Multiprocessing::waitForChildTermination(int& resValue)
{
  return waitBlocking(-1, "Call to wait() function failed.", resValue);
}

pid_t Multiprocessing::waitForParticularChildTermination(pid_t pid, int& resValue)
{
  return waitBlocking(pid, "Call to waitpid() function failed.", resValue);
}

namespace {
// Polls for the end of which (as waitpid takes it) until timeMs passed; a
// caller that waits for particular children is told by -1 that none is left.
pid_t waitOrTime(pid_t which, unsigned timeMs, int& resValue, bool noneLeftIsAnswer)
{
  int start = env.timer->elapsedMilliseconds();
  for (;;) {
    int status;
    pid_t pid = waitpid(which, &status, WNOHANG | WUNTRACED);
    if (pid == -1 && errno == EINTR) {
      continue;
    }
    if (pid == -1 && errno == ECHILD && noneLeftIsAnswer) {
      return -1;
    }
    if (pid == -1) {
      throw SystemFailException("Call to waitpid() function failed.", errno);
    }
    if (pid > 0) {
      if (WIFSTOPPED(status)) {
        continue;
      }
      resValue = endStatus(status);
      return pid;
    }
    if (env.timer->elapsedMilliseconds() >= start + static_cast<int>(timeMs)) {
      return 0;
    }
    Multiprocessing::instance()->sleep(50);
  }
}
} // namespace

pid_t Multiprocessing::waitForChildTerminationOrTime(unsigned timeMs, int& resValue)
{
  return waitOrTime(-1, timeMs, resValue, false);
}

pid_t Multiprocessing::waitForParticularChildTerminationOrTime(pid_t which, unsigned timeMs, int& resValue)
{
  return waitOrTime(which, timeMs, resValue, true);
}

pid_t Multiprocessing::poll_children(bool& stopped, bool& exited, bool& killed, int& code)
{
  for (;;) {
    int status;
    pid_t pid = waitpid(-1, &status, WUNTRACED);
    if (pid == -1 && errno == EINTR) {
      System::safePoint();
      continue;
    }
    if (pid == -1) {
      throw SystemFailException("Call to waitpid() function failed.", errno);
    }
    stopped = WIFSTOPPED(status);
    exited = WIFEXITED(status);
    killed = WIFSIGNALED(status);
    code = stopped ? WSTOPSIG(status) : exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return pid;
  }
}

pid_t Multiprocessing::poll_childrenOrTime(unsigned timeMs, bool& stopped, bool& exited, bool& killed, int& code)
{
  int start = env.timer->elapsedMilliseconds();
  for (;;) {
    int status;
    pid_t pid = waitpid(-1, &status, WNOHANG | WUNTRACED);
    if (pid == -1 && errno == EINTR) {
      System::safePoint();
      continue;
    }
    if (pid == -1) {
      throw SystemFailException("Call to waitpid() function failed.", errno);
    }
    if (pid > 0) {
      stopped = WIFSTOPPED(status);
      exited = WIFEXITED(status);
      killed = WIFSIGNALED(status);
      code = stopped ? WSTOPSIG(status) : exited ? WEXITSTATUS(status) : WTERMSIG(status);
      return pid;
    }
    if (env.timer->elapsedMilliseconds() >= start + static_cast<int>(timeMs)) {
      return 0;
    }
    sleep(2);
  }
}

void Multiprocessing::kill(pid_t pid, int signal)
{
  if (::kill(pid, signal) != 0) {
    throw SystemFailException("Call to kill() function failed.", errno);
  }
}

void Multiprocessing::killNoCheck(pid_t pid, int signal) { ::kill(pid, signal); }

void Multiprocessing::sleep(unsigned ms)
{
  struct timespec remaining;
  remaining.tv_sec = ms / 1000;
  remaining.tv_nsec = static_cast<long>(ms % 1000) * 1000000;
  // the clock's ticks interrupt the sleep once a millisecond
  while (nanosleep(&remaining, &remaining) != 0) {
    if (errno != EINTR) {
      throw SystemFailException("Call to nanosleep() function failed.", errno);
    }
    System::safePoint();
  }
}

} // namespace Sys
} // namespace Lib
