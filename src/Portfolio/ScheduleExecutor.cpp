#include "Portfolio/ScheduleExecutor.hpp"

#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <iostream>
#include <utility>

#include "Runtime/Environment.hpp"
#include "Runtime/Multiprocessing.hpp"
#include "Runtime/PriorityPair.hpp"
#include "Runtime/ScopeGuard.hpp"
#include "Runtime/SkipList.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"

namespace CASC {

using Lib::env;
using Lib::vstring;
using Lib::Sys::Multiprocessing;

namespace {

constexpr int ANSWER_WATCH_MS = 20;

struct Item {
  Item() : started(false), pid(-1) {}
  Item(bool s, pid_t p, vstring c) : started(s), pid(p), code(std::move(c)) {}

  bool started; // a stopped worker waiting to be resumed
  pid_t pid;    // -1 before the slice has a process
  vstring code; // empty for a stopped worker
};

typedef Lib::PriorityPair<Item> QueueEntry;
typedef Lib::SkipList<QueueEntry, Lib::PriorityPairComparator> Queue;

// The workers of the run in progress, running or stopped, so that a parent
// ended by a signal takes them with it. Process-wide: one run at a time, and
// a worker starts with none.
Lib::Stack<pid_t>* s_liveWorkers = nullptr;

void killLiveWorkers()
{
  if (!s_liveWorkers) {
    return;
  }
  for (pid_t pid : *s_liveWorkers) {
    Multiprocessing::instance()->killNoCheck(pid, SIGKILL);
  }
  // the semaphore set goes only once no worker holds it: wait for their ends
  for (pid_t pid : *s_liveWorkers) {
    int status;
    while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
    }
  }
}

// Kills a worker and waits for its end, so that it is gone, not a zombie.
void killAndReap(pid_t pid)
{
  Multiprocessing::instance()->killNoCheck(pid, SIGKILL);
  int status;
  while (waitpid(pid, &status, 0) == -1 && errno == EINTR) {
  }
  if (s_liveWorkers) {
    s_liveWorkers->remove(pid);
  }
}

} // namespace

ScheduleExecutor::ScheduleExecutor(ProcessPriorityPolicy* policy, SliceExecutor* executor)
    : _policy(policy), _executor(executor),
      _numWorkers(numWorkers(env.options->cores(), Lib::System::getNumberOfCores()))
{
}

unsigned ScheduleExecutor::numWorkers(unsigned cores, unsigned machineCores)
{
  unsigned n = machineCores == 0 ? 1 : machineCores;
  if (cores == 0) {
    return n >= 8 ? n - 2 : n;
  }
  return cores < n ? cores : n;
}

pid_t ScheduleExecutor::spawn(vstring code, int remainingTime)
{
  // A signal that ends the parent between the fork and the push would miss
  // the new worker, which would then outlive it and keep the semaphore set:
  // the signals from outside wait until the worker is on the list.
  sigset_t outside;
  sigset_t old;
  sigemptyset(&outside);
  for (int sig : {SIGTERM, SIGQUIT, SIGINT, SIGHUP, SIGXCPU}) {
    sigaddset(&outside, sig);
  }
  sigprocmask(SIG_BLOCK, &outside, &old);
  Lib::ScopeGuard restore([&] { sigprocmask(SIG_SETMASK, &old, nullptr); });
  pid_t pid = Multiprocessing::instance()->fork();
  if (pid == 0) {
    sigprocmask(SIG_SETMASK, &old, nullptr);
    s_liveWorkers = nullptr;
    Shell::OutputFlags::portfolioWorker = true;
    _executor->runSlice(std::move(code), remainingTime);
  }
  s_liveWorkers->push(pid);
  return pid;
}

bool ScheduleExecutor::run(const Schedule& schedule)
{
  Queue queue;
  for (const vstring& code : schedule) {
    queue.insert(QueueEntry(_policy->staticPriority(code), Item(false, -1, code)));
  }
  Lib::Stack<pid_t> running;
  Lib::Stack<pid_t> live;
  static bool handlerInstalled = false; // once per process
  if (!handlerInstalled) {
    Lib::System::addTerminationHandler(killLiveWorkers);
    handlerInstalled = true;
  }
  s_liveWorkers = &live;
  // Whatever ends the run (a success, the time, an error), the workers it
  // started go with it, stopped ones included.
  Lib::ScopeGuard cleanup([&] {
    while (live.isNonEmpty()) {
      killAndReap(live.pop());
    }
    s_liveWorkers = nullptr;
  });

  Multiprocessing& mp = *Multiprocessing::instance();
  for (;;) {
    Lib::Timer::syncClock();
    int remaining = env.remainingTime();
    if (remaining < 100) {
      return false;
    }
    while (running.size() < _numWorkers && queue.isNonEmpty()) {
      QueueEntry e = queue.popFirst();
      if (e.item.started) {
        mp.kill(e.item.pid, SIGCONT);
        running.push(e.item.pid);
      } else {
        running.push(spawn(e.item.code, remaining / 100));
      }
    }
    if (running.isEmpty()) {
      return false;
    }

    // a worker that overruns its own limit must not hold the run past its end
    bool stopped = false;
    bool exited = false;
    bool killed = false;
    int code = 0;
    // short waits: an answer on its way is read while it comes
    unsigned wait = remaining - 99 < ANSWER_WATCH_MS ? static_cast<unsigned>(remaining - 99) : ANSWER_WATCH_MS;
    pid_t pid = mp.poll_childrenOrTime(wait, stopped, exited, killed, code);
    if (pid == 0) {
      if (_executor->answered(0, false)) {
        return true;
      }
      continue;
    }
    if (!running.remove(pid)) {
      continue;
    }
    if (!stopped) {
      live.remove(pid);
      if (_executor->answered(pid, exited && code == 0)) {
        return true;
      }
    }
    if (stopped) {
      queue.insert(QueueEntry(_policy->dynamicPriority(pid), Item(true, pid, vstring())));
    } else if (killed && Shell::smtcompOutputMode()) {
      // standard output holds the answer alone; a worker killed from
      // outside, or crashed, is still worth a line for whoever looks
      std::cerr << "Child killed by signal " << code << std::endl;
    } else if (killed) {
      env.beginOutput();
      Shell::addCommentSignForSZS(env.out()) << "Child killed by signal " << code << std::endl;
      env.endOutput();
    }
  }
}

} // namespace CASC
