#include "Runtime/SemaphoreKeeper.hpp"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/sem.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <vector>

namespace Lib {
namespace Sys {

int SemaphoreKeeper::s_channel = -1;

namespace {

// One message on the socket: a set and its number of user semaphores; the
// holder count is at index n, the instance lock at n + 1.
struct KeptSet {
  int32_t id;
  int32_t n;
};

union semun {
  int val;
  struct semid_ds* buf;
  unsigned short* array;
};

bool lockOp(const KeptSet& s, short delta, short flags)
{
  struct sembuf op;
  op.sem_num = static_cast<unsigned short>(s.n + 1);
  op.sem_op = delta;
  op.sem_flg = static_cast<short>(flags | SEM_UNDO);
  return semop(s.id, &op, 1) == 0;
}

// Removes the set if no holder is left. True when the keeper is done with
// it: removed now or before, or its id now names another set (an id comes
// back only after many thousand sets, and then with another size or owner
// most of the time).
bool settle(const KeptSet& s)
{
  struct semid_ds ds;
  semun arg;
  arg.buf = &ds;
  if (semctl(s.id, 0, IPC_STAT, arg) == -1) {
    return true;
  }
  if (ds.sem_nsems != static_cast<unsigned long>(s.n) + 2 || ds.sem_perm.cuid != geteuid()) {
    return true;
  }
  int holders = semctl(s.id, s.n, GETVAL);
  if (holders != 0) {
    return holders == -1;
  }
  // The lock, taken as a leaving holder takes it, keeps this removal and a
  // holder's own apart; a holder inside it is the last one and removes the
  // set itself (a killed one gives the lock back).
  if (!lockOp(s, -1, IPC_NOWAIT)) {
    return errno == EINVAL || errno == EIDRM;
  }
  if (semctl(s.id, s.n, GETVAL) == 0) {
    semctl(s.id, 0, IPC_RMID);
    return true;
  }
  lockOp(s, 1, 0);
  return false;
}

void settleAll(std::vector<KeptSet>& kept)
{
  size_t left = 0;
  for (const KeptSet& s : kept) {
    if (!settle(s)) {
      kept[left++] = s;
    }
  }
  kept.resize(left);
}

long long monotonicMs()
{
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The keeper's process leaves the run: no signal of the run's group or
// terminal reaches it, no handler of the run runs in it, and it holds only
// the socket, at descriptor 0.
void leaveTheRun(int channel)
{
  setsid();
  prctl(PR_SET_NAME, "zelmarn-keeper");
  for (int sig = 1; sig < NSIG; sig++) {
    signal(sig, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (channel != 0) {
    dup2(channel, 0);
  }
  if (close_range(1, ~0U, 0) != 0) {
    for (int fd = 1; fd < 65536; fd++) {
      close(fd);
    }
  }
  (void)!chdir("/");
}

} // namespace

void SemaphoreKeeper::start()
{
  if (s_channel != -1) {
    return;
  }
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0) {
    return;
  }
  // Forked without the fork handlers: the keeper holds no set. The middle
  // process ends at once, so the keeper is no child of the run's and no
  // wait of the run reports it. The middle leaves the run's session before
  // it forks the keeper, so the keeper is out of reach of the run's group
  // from its first instant: a run that ends at once (its first write met a
  // closed pipe) and whose group is then killed whole must not take with it
  // a keeper that has not left yet, and the sets it was told of.
  pid_t middle = ::fork();
  if (middle == 0) {
    setsid();
    pid_t keeper = ::fork();
    if (keeper == 0) {
      leaveTheRun(ends[0]);
      serve();
    }
    _exit(keeper == -1 ? 1 : 0);
  }
  close(ends[0]);
  if (middle == -1) {
    close(ends[1]);
    return;
  }
  int status = 0;
  pid_t waited;
  while ((waited = waitpid(middle, &status, 0)) == -1 && errno == EINTR) {
  }
  if (waited == middle && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
    // no keeper was made
    close(ends[1]);
    return;
  }
  s_channel = ends[1];
}

void SemaphoreKeeper::keep(int setId, int n)
{
  if (send(setId, n)) {
    return;
  }
  // none yet, or the inherited one has gone
  if (s_channel != -1) {
    close(s_channel);
    s_channel = -1;
  }
  start();
  send(setId, n);
}

bool SemaphoreKeeper::send(int setId, int n)
{
  if (s_channel == -1) {
    return false;
  }
  KeptSet s{setId, n};
  for (;;) {
    if (::send(s_channel, &s, sizeof s, MSG_NOSIGNAL | MSG_DONTWAIT) == static_cast<ssize_t>(sizeof s)) {
      return true;
    }
    if (errno != EINTR) {
      // a keeper that is alive but behind (stopped, say) is not replaced:
      // the set is left to its holders
      return errno == EAGAIN;
    }
  }
}

void SemaphoreKeeper::serve()
{
  constexpr int ROUND_MS = 1000;
  std::vector<KeptSet> kept;
  bool runEnded = false;
  long long nextRound = monotonicMs() + ROUND_MS;
  while (!runEnded) {
    long long wait = nextRound - monotonicMs();
    pollfd p;
    p.fd = 0;
    p.events = POLLIN;
    p.revents = 0;
    int ready = poll(&p, 1, wait > 0 ? static_cast<int>(wait) : 0);
    if (ready > 0) {
      KeptSet s;
      ssize_t got = recv(0, &s, sizeof s, 0);
      if (got == static_cast<ssize_t>(sizeof s)) {
        kept.push_back(s);
      } else if (got == 0 || (got == -1 && errno != EINTR && errno != EAGAIN)) {
        // every process of the run has closed its end; their exits have
        // undone their holds before that
        runEnded = true;
      }
    }
    if (runEnded || monotonicMs() >= nextRound) {
      settleAll(kept);
      nextRound = monotonicMs() + ROUND_MS;
    }
  }
  // a program that the run started may hold a set a little longer
  while (!kept.empty()) {
    sleep(1);
    settleAll(kept);
  }
  _exit(0);
}

} // namespace Sys
} // namespace Lib
