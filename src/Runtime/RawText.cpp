/*
 * The runtime's one write loop, and its bounded form for reports written on
 * the way out. A bounded write never blocks in write(2): a pipe gets a
 * descriptor of its own made non-blocking (the shared one's flags are also
 * the other writers' and the next program's), a socket a non-blocking send,
 * and anything else a write only once poll says it can go on.
 */
#include "Runtime/RawText.hpp"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <time.h>

namespace Lib {

namespace {

volatile sig_atomic_t* stopRequest = nullptr;
// the last byte this process wrote to standard output ended a line
volatile sig_atomic_t outputAtLineStart = 1;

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

// A non-blocking descriptor of its own on the pipe fd writes to; -1 when
// there is none.
int ownPipeDescriptor(int fd)
{
  char path[40] = "/proc/self/fd/";
  path[14 + decimalDigits(static_cast<unsigned>(fd), path + 14)] = 0;
  return open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
}

int plainWrite(int fd, const char* p, size_t n)
{
  size_t done = 0;
  while (done < n) {
    ssize_t w = ::write(fd, p + done, n - done);
    if (w < 0 && errno == EINTR) {
      continue;
    }
    if (w <= 0) {
      return w < 0 ? errno : EIO;
    }
    done += static_cast<size_t>(w);
    noteWritten(fd, p + done);
  }
  return 0;
}

// Waits for the reader in short polls, so that a stop request is seen
// within one; once bounded (from the start, or from a stop request on)
// it gives up after STOP_WAIT_MS without progress.
int watchedWrite(int fd, const char* p, size_t n, bool bounded)
{
  struct stat st;
  bool known = fstat(fd, &st) == 0;
  if (known && S_ISREG(st.st_mode)) {
    // a file never waits for a reader
    return plainWrite(fd, p, n);
  }
  bool socket = known && S_ISSOCK(st.st_mode);
  bool pipe = known && S_ISFIFO(st.st_mode);
  int own = pipe ? ownPipeDescriptor(fd) : -1;
  if (pipe && own == -1 && errno == ENXIO) {
    // a pipe without a reader: the write meets SIGPIPE, as any would
    return plainWrite(fd, p, n);
  }
  int target = own != -1 ? own : fd;
  size_t done = 0;
  int err = 0;
  long long progress = nowMs();
  while (done < n) {
    size_t chunk = n - done;
    ssize_t w = -1;
    if (own != -1) {
      w = ::write(own, p + done, chunk);
    } else if (socket) {
      w = ::send(fd, p + done, chunk, MSG_DONTWAIT);
    } else {
      pollfd q{fd, POLLOUT, 0};
      if (poll(&q, 1, 0) > 0) {
        w = ::write(fd, p + done, chunk < PIPE_BUF ? chunk : PIPE_BUF);
      } else {
        errno = EAGAIN;
      }
    }
    if (w > 0) {
      done += static_cast<size_t>(w);
      noteWritten(fd, p + done);
      progress = nowMs();
      continue;
    }
    if (w < 0 && errno == EINTR) {
      continue;
    }
    if (w < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      bounded = bounded || (stopRequest && *stopRequest);
      long long waited = nowMs() - progress;
      if (bounded && waited >= STOP_WAIT_MS) {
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
  if (!stopRequest) {
    return plainWrite(fd, p, n);
  }
  return watchedWrite(fd, p, n, *stopRequest != 0);
}

int writeBriefly(int fd, const char* p, size_t n) { return watchedWrite(fd, p, n, true); }

void setWriteStopRequest(volatile sig_atomic_t* request) { stopRequest = request; }

bool standardOutputAtLineStart() { return outputAtLineStart; }

} // namespace Lib
