/*
 * The runtime's one write loop, and its bounded form for reports written on
 * the way out. A bounded write never blocks in write(2): a pipe gets a
 * descriptor of its own made non-blocking (the shared one's flags are also
 * the other writers' and the next program's), a socket a non-blocking send,
 * and anything else a write only once poll says it can go on.
 *
 * A handler that writes a report consults the note of the last byte
 * written; where a write cannot block, the stop signals wait while it and
 * its note happen, so that a handler never sees the note behind the pipe.
 */
#include "Runtime/RawText.hpp"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>

namespace Lib {

namespace {

volatile sig_atomic_t* stopRequest = nullptr;
// the monotonic time in milliseconds from which writes are bounded, 0 for none
long long writeDeadline = 0;
// the last byte this process wrote to standard output ended a line
volatile sig_atomic_t outputAtLineStart = 1;
// the descriptor a bounded write last gave up on, -1 for none: its reader
// took nothing while the process ended, and is not waited for again
volatile sig_atomic_t abandonedFd = -1;
void (*volatile afterWriteProbe)() = nullptr;

void noteWritten(int fd, const char* end)
{
  if (fd == 1) {
    outputAtLineStart = end[-1] == '\n';
  }
}

long long nowMs()
{
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// Whether fd was opened for writing: a descriptor of its own opened through
// /proc would be writable even where fd is a pipe's read end.
bool openedForWriting(int fd)
{
  int flags = fcntl(fd, F_GETFL);
  return flags != -1 && (flags & O_ACCMODE) != O_RDONLY;
}

// A non-blocking descriptor of its own on the pipe fd writes to; -1 when
// there is none.
int ownPipeDescriptor(int fd)
{
  char path[40] = "/proc/self/fd/";
  path[14 + decimalDigits(static_cast<unsigned>(fd), path + 14)] = 0;
  return open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

enum class Way {
  WRITE, // write(2) to the target
  SEND   // a non-blocking send on the socket
};

// One write of [p, p + n) and the note of what it took. Where the write
// cannot block (held), the stop signals wait for the note: a handler that
// runs between the two would see the note of the write before.
ssize_t writeOnce(int fd, int target, Way way, const char* p, size_t n, bool held)
{
  sigset_t before;
  if (held) {
    sigset_t stops;
    sigemptyset(&stops);
    for (int sig : {SIGTERM, SIGINT, SIGQUIT, SIGHUP, SIGXCPU, SIGALRM}) {
      sigaddset(&stops, sig);
    }
    pthread_sigmask(SIG_BLOCK, &stops, &before);
  }
  ssize_t w = way == Way::SEND ? ::send(target, p, n, MSG_DONTWAIT) : ::write(target, p, n);
  int err = errno;
  if (afterWriteProbe) {
    afterWriteProbe();
  }
  if (w > 0) {
    noteWritten(fd, p + w);
  }
  if (held) {
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }
  errno = err;
  return w;
}

// write(2) until all is written; held as in writeOnce.
int plainWrite(int fd, const char* p, size_t n, bool held)
{
  size_t done = 0;
  while (done < n) {
    ssize_t w = writeOnce(fd, fd, Way::WRITE, p + done, n - done, held);
    if (w < 0 && errno == EINTR) {
      continue;
    }
    if (w <= 0) {
      return w < 0 ? errno : EIO;
    }
    done += static_cast<size_t>(w);
  }
  return 0;
}

// Waits for the reader in short polls, so that a stop request is seen
// within one; once bounded (from the start, or from a stop request on)
// it gives up after STOP_WAIT_MS without progress.
int watchedWrite(int fd, const char* p, size_t n, bool bounded)
{
  if (!openedForWriting(fd)) {
    // closed or read-only: the write fails as write(2) fails it (EBADF)
    return plainWrite(fd, p, n, false);
  }
  struct stat st;
  bool known = fstat(fd, &st) == 0;
  if (known && S_ISREG(st.st_mode)) {
    // a file never waits for a reader
    return plainWrite(fd, p, n, true);
  }
  bool socket = known && S_ISSOCK(st.st_mode);
  bool pipe = known && S_ISFIFO(st.st_mode);
  int own = pipe ? ownPipeDescriptor(fd) : -1;
  if (pipe && own == -1 && errno == ENXIO) {
    // a pipe without a reader: the write meets SIGPIPE, as any would
    return plainWrite(fd, p, n, false);
  }
  // a terminal may block a write that poll let through (output stopped by
  // its user), and its stop signals must then come through
  bool polledHeld = !isatty(fd);
  int target = own != -1 ? own : fd;
  size_t done = 0;
  int err = 0;
  long long progress = nowMs();
  while (done < n) {
    size_t chunk = n - done;
    ssize_t w = -1;
    if (own != -1) {
      w = writeOnce(fd, own, Way::WRITE, p + done, chunk, true);
    } else if (socket) {
      w = writeOnce(fd, fd, Way::SEND, p + done, chunk, true);
    } else {
      pollfd q{fd, POLLOUT, 0};
      if (poll(&q, 1, 0) > 0) {
        w = writeOnce(fd, fd, Way::WRITE, p + done, chunk < PIPE_BUF ? chunk : PIPE_BUF, polledHeld);
      } else {
        errno = EAGAIN;
      }
    }
    if (w > 0) {
      done += static_cast<size_t>(w);
      progress = nowMs();
      continue;
    }
    if (w < 0 && errno == EINTR) {
      continue;
    }
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      bounded = bounded || (stopRequest && *stopRequest) || (writeDeadline != 0 && nowMs() >= writeDeadline);
      long long waited = nowMs() - progress;
      if (bounded && (waited >= STOP_WAIT_MS || abandonedFd == fd)) {
        abandonedFd = fd;
        err = EAGAIN;
        break;
      }
      pollfd q{target, POLLOUT, 0};
      poll(&q, 1, 10);
      continue;
    }
    err = w < 0 ? errno : EIO;
    break;
  }
  if (own != -1) {
    close(own);
  }
  return err;
}

} // namespace

int writeFully(int fd, const char* p, size_t n)
{
  return watchedWrite(fd, p, n, stopRequest && *stopRequest);
}

int writeBriefly(int fd, const char* p, size_t n) { return watchedWrite(fd, p, n, true); }

void setWriteStopRequest(volatile sig_atomic_t* request) { stopRequest = request; }

void setWriteDeadline(int ms) { writeDeadline = ms < 0 ? 0 : nowMs() + ms; }

bool standardOutputAtLineStart() { return outputAtLineStart; }

void setAfterWriteProbe(void (*probe)()) { afterWriteProbe = probe; }

} // namespace Lib
