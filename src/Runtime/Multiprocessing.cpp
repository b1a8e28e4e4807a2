#include "Runtime/Multiprocessing.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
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
    // A child stopped from outside before it asks for a signal at its
    // parent's death would stay stopped for good once the parent died: asked
    // at once, the parent's death continues it, and the child's own request
    // and check of its parent then end it.
    prctl(PR_SET_PDEATHSIG, SIGCONT);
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

namespace {

// The whole text of a small file under /proc; false when it cannot be
// opened (the process it describes has gone, or the kernel lacks it).
bool readProcFile(const vstring& path, vstring& text)
{
  text.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd == -1) {
    return false;
  }
  char buffer[4096];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == -1 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

// The pids of a child list: decimal numbers apart by spaces.
void appendPids(const vstring& text, Stack<pid_t>& pids)
{
  long pid = -1;
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      pid = (pid < 0 ? 0 : pid * 10) + (c - '0');
      continue;
    }
    if (pid > 0) {
      pids.push(static_cast<pid_t>(pid));
    }
    pid = -1;
  }
  if (pid > 0) {
    pids.push(static_cast<pid_t>(pid));
  }
}

// The children of pid as the kernel lists them for each of its threads; one
// that has ended has none.
void kernelChildren(pid_t pid, Stack<pid_t>& children)
{
  vstring folder = "/proc/" + Int::toString(pid) + "/task";
  DIR* tasks = ::opendir(folder.c_str());
  if (!tasks) {
    return;
  }
  vstring text;
  while (struct dirent* task = ::readdir(tasks)) {
    if (task->d_name[0] != '.' && readProcFile(folder + "/" + task->d_name + "/children", text)) {
      appendPids(text, children);
    }
  }
  ::closedir(tasks);
}

// The state and the parent of the process whose /proc folder is named
// entry, read from its stat file, where they follow the name (which may
// hold spaces and parentheses); false when it cannot be read.
bool stateAndParent(const char* entry, char& state, long& parent)
{
  vstring text;
  if (!readProcFile(vstring("/proc/") + entry + "/stat", text)) {
    return false;
  }
  size_t close = text.rfind(')');
  return close != vstring::npos && std::sscanf(text.c_str() + close + 1, " %c %ld", &state, &parent) == 2;
}

// Every process under /proc with its parent; false when /proc cannot be
// read.
bool parentTable(Stack<pid_t>& pids, Stack<pid_t>& parents)
{
  DIR* proc = ::opendir("/proc");
  if (!proc) {
    return false;
  }
  while (struct dirent* entry = ::readdir(proc)) {
    char state;
    long parent;
    if (entry->d_name[0] >= '1' && entry->d_name[0] <= '9' && stateAndParent(entry->d_name, state, parent)) {
      pids.push(static_cast<pid_t>(std::atol(entry->d_name)));
      parents.push(static_cast<pid_t>(parent));
    }
  }
  ::closedir(proc);
  return true;
}

} // namespace

bool Multiprocessing::isStopped(pid_t pid)
{
  char state;
  long parent;
  return stateAndParent(Int::toString(pid).c_str(), state, parent) && (state == 'T' || state == 't');
}

bool Multiprocessing::descendants(Stack<pid_t>& found)
{
  found.reset();
  const pid_t session = getsid(0);
  // whether the kernel keeps child lists: the same for every process, and
  // for every child this one forks
  static int kernelLists = -1;
  if (kernelLists == -1) {
    kernelLists = ::access(("/proc/self/task/" + Int::toString(getpid()) + "/children").c_str(), R_OK) == 0;
  }
  Stack<pid_t> pids, parents;
  if (!kernelLists && !parentTable(pids, parents)) {
    return false;
  }
  // breadth first from this process; found grows behind the walk
  Stack<pid_t> children;
  for (size_t next = 0;; next++) {
    pid_t parent = next == 0 ? getpid() : found[next - 1];
    children.reset();
    if (kernelLists) {
      kernelChildren(parent, children);
    } else {
      for (size_t i = 0; i < pids.size(); i++) {
        if (parents[i] == parent) {
          children.push(pids[i]);
        }
      }
    }
    for (pid_t child : children) {
      // one gone since (getsid fails) has no descendants to look for
      if (getsid(child) == session) {
        found.push(child);
      }
    }
    if (next == found.size()) {
      return true;
    }
  }
}

bool Multiprocessing::killDescendants(int signal)
{
  // all read first: a process killed before its children were read would
  // leave them to the next look
  Stack<pid_t> found;
  if (!descendants(found)) {
    return false;
  }
  for (pid_t pid : found) {
    ::kill(pid, signal);
  }
  return true;
}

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
