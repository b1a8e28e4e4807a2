#include "Portfolio/WorkerOutput.hpp"

#include <fcntl.h>
#include <limits.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <iostream>

#include "Runtime/Exception.hpp"
#include "Runtime/RawText.hpp"
#include "Runtime/System.hpp"

namespace CASC {

namespace {

// A frame of the answer pipe: this header, then len bytes; len END closes
// the sender's answer. A frame is one write of at most PIPE_BUF bytes, so
// frames of different senders never mix.
struct FrameHeader {
  int32_t pid;
  int32_t len;
};
constexpr int32_t END = -1;
constexpr size_t FRAME_DATA = PIPE_BUF - sizeof(FrameHeader);

// All of [data, data + n) to fd; false with errno on a failed write.
bool writeAll(int fd, const char* data, size_t n)
{
  int err = Lib::writeFully(fd, data, n);
  if (err != 0) {
    errno = err;
  }
  return err == 0;
}

bool writeFrame(int fd, int32_t len, const char* data)
{
  char frame[PIPE_BUF];
  FrameHeader h{static_cast<int32_t>(getpid()), len};
  std::memcpy(frame, &h, sizeof h);
  size_t n = len > 0 ? static_cast<size_t>(len) : 0;
  if (n > 0) {
    std::memcpy(frame + sizeof h, data, n);
  }
  return writeAll(fd, frame, sizeof h + n);
}

// Text to fd, in frames when framed.
bool sendText(int fd, bool framed, const char* data, size_t n)
{
  if (!framed) {
    return writeAll(fd, data, n);
  }
  while (n > 0) {
    size_t k = n < FRAME_DATA ? n : FRAME_DATA;
    if (!writeFrame(fd, static_cast<int32_t>(k), data)) {
      return false;
    }
    data += k;
    n -= k;
  }
  return true;
}

} // namespace

WorkerOutput* WorkerOutput::s_active = nullptr;

WorkerOutput::HeldText::HeldText(WorkerOutput& owner) : _owner(owner) { setp(_buffer, _buffer + sizeof _buffer); }

WorkerOutput::HeldText::int_type WorkerOutput::HeldText::overflow(int_type c)
{
  sync();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int WorkerOutput::HeldText::sync()
{
  // what was written raw before this text stays before it
  _owner.takeRaw();
  text.append(pbase(), static_cast<size_t>(pptr() - pbase()));
  setp(_buffer, _buffer + sizeof _buffer);
  return 0;
}

WorkerOutput::WorkerOutput(Lib::Sys::Semaphore& semaphore, int lockSlot, int flagSlot)
    : _semaphore(semaphore), _lockSlot(lockSlot), _flagSlot(flagSlot), _realOut(-1), _raw(-1), _claimed(false),
      _text(nullptr), _coutBuffer(nullptr), _answerIn(-1), _answerOut(-1), _answerPid(0), _answerWhole(false)
{
}

WorkerOutput::~WorkerOutput()
{
  if (_text) {
    std::cout.flush();
    std::cout.rdbuf(_coutBuffer);
    delete _text;
  }
  for (int fd : {_answerIn, _answerOut}) {
    if (fd != -1) {
      close(fd);
    }
  }
}

void WorkerOutput::expectAnswers()
{
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) == -1) {
    throw Lib::SystemFailException("Call to pipe() function failed.", errno);
  }
  _answerIn = ends[0];
  _answerOut = ends[1];
  fcntl(_answerIn, F_SETFL, fcntl(_answerIn, F_GETFL) | O_NONBLOCK);
  // a large answer then passes with few waits for the parent; the
  // default size serves too
  fcntl(_answerIn, F_SETPIPE_SZ, 1 << 20);
}

void WorkerOutput::hold()
{
  std::cout.flush();
  if (_answerIn != -1) {
    close(_answerIn);
    _answerIn = -1;
  }
  int realOut = fcntl(1, F_DUPFD_CLOEXEC, 3);
  if (realOut == -1) {
    // nothing is held: the worker writes straight out, as it would alone
    return;
  }
  int raw = memfd_create("zelmarn-worker-output", MFD_CLOEXEC);
  if (raw != -1 && dup2(raw, 1) == -1) {
    close(raw);
    raw = -1;
  }
  // without the file, what handlers write goes straight out
  _raw = raw;
  _realOut = realOut;
  _text = new HeldText(*this);
  _coutBuffer = std::cout.rdbuf(_text);
  Lib::System::standardOutputReplaced();
  // The real standard output is the parent's too, and the parent, which
  // writes the answer, reports its failure once; a worker's own failed
  // writes (what it sends out unclaimed, what its handlers hold in a file
  // under the file-size limit) would only say it again.
  Lib::System::leaveOutputFailureToParent();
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
  // no one takes an answer once the parent has gone
  if (Lib::System::parentHasGone()) {
    return false;
  }
  sigset_t before = _semaphore.lock(_lockSlot);
  if (_semaphore.get(_flagSlot) != UNCLAIMED) {
    _semaphore.unlock(_lockSlot, before);
    return false;
  }
  _claimed = true;
  // kept for good: the flag is set once the parent has the whole answer
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return true;
}

bool WorkerOutput::deliver()
{
  std::cout.flush();
  bool ok;
  if (_answerOut == -1) {
    // no parent waits for it: straight out
    ok = _realOut == -1 ? !std::cout.bad() : copyHeld(_realOut, false);
  } else {
    // without a hold the answer is out already; the end frame says so
    ok = copyHeld(_answerOut, true) && writeFrame(_answerOut, END, nullptr);
  }
  if (ok) {
    _semaphore.set(_flagSlot, CLAIMED);
  }
  return ok;
}

bool WorkerOutput::answered(pid_t ended)
{
  char buffer[65536];
  while (!_answerWhole && _answerIn != -1) {
    ssize_t n = read(_answerIn, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    _incoming.append(buffer, static_cast<size_t>(n));
    size_t at = 0;
    FrameHeader h;
    while (!_answerWhole && _incoming.size() - at >= sizeof h) {
      std::memcpy(&h, _incoming.data() + at, sizeof h);
      size_t len = h.len == END ? 0 : static_cast<size_t>(h.len);
      if (_incoming.size() - at - sizeof h < len) {
        break;
      }
      if (h.pid != _answerPid) {
        // the claimer before died before its end: its part is dropped
        _answer.clear();
        _answerPid = h.pid;
      }
      _answer.append(_incoming, at + sizeof h, len);
      _answerWhole = h.len == END;
      at += sizeof h + len;
    }
    _incoming.erase(0, at);
  }
  if (!_answerWhole && ended != 0 && ended == _answerPid) {
    // all it wrote is read: it will not finish
    _answer.clear();
    _answerPid = 0;
  }
  return _answerWhole;
}

bool WorkerOutput::writeAnswer() { return writeOut(_answer); }

bool WorkerOutput::writeOut(const std::string& text)
{
  std::cout.flush();
  // straight to the descriptor: the stream would lose the reason of a
  // write that failed in the middle of the text
  if (writeAll(1, text.data(), text.size())) {
    return true;
  }
  Lib::System::noteOutputFailure(errno);
  return false;
}

void WorkerOutput::sendHeld()
{
  // a fault while this worker printed: the lock is its own, and the rest of
  // what it held is dropped
  if (_realOut == -1 || _claimed || _semaphore.lockedHere()) {
    return;
  }
  // the run is over: its output waits for no lock and no reader
  if (Lib::System::parentHasGone()) {
    discardHeld();
    return;
  }
  sigset_t before = _semaphore.lock(_lockSlot);
  if (_semaphore.get(_flagSlot) == UNCLAIMED) {
    // a failure here shows in the parent's own writes
    copyHeld(_realOut, false);
  } else {
    discardHeld();
  }
  _semaphore.unlock(_lockSlot, before);
}

void WorkerOutput::takeRaw()
{
  struct stat st;
  if (_raw == -1 || fstat(_raw, &st) != 0 || st.st_size == 0) {
    return;
  }
  // a handler that writes meanwhile must not lose its text in the truncation
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  sigprocmask(SIG_SETMASK, &all, &before);
  char buffer[65536];
  off_t at = 0;
  for (;;) {
    ssize_t n = pread(_raw, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    _text->text.append(buffer, static_cast<size_t>(n));
    at += n;
  }
  ftruncate(_raw, 0);
  lseek(_raw, 0, SEEK_SET);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void WorkerOutput::discardHeld()
{
  if (_text) {
    // no memory is given back: this may run in a handler
    _text->text.clear();
  }
  if (_raw != -1) {
    // descriptor 1 shares this offset: back to the start, or the next
    // write would leave a hole
    ftruncate(_raw, 0);
    lseek(_raw, 0, SEEK_SET);
  }
}

bool WorkerOutput::copyHeld(int fd, bool framed)
{
  // Possibly from a handler: nothing is allocated. The memory text holds
  // everything std::cout was given up to its last flush.
  bool ok = !_text || sendText(fd, framed, _text->text.data(), _text->text.size());
  char buffer[FRAME_DATA];
  off_t at = 0;
  while (ok && _raw != -1) {
    ssize_t n = pread(_raw, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    at += n;
    ok = sendText(fd, framed, buffer, static_cast<size_t>(n));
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
  // ends flush before), only descriptors and semaphores are touched. A
  // claimer sends nothing: the parent has its answer whole, or drops it.
  try {
    if (!output->_claimed) {
      output->sendHeld();
    }
  } catch (Lib::Exception&) {
    // the set is gone (the parent has ended): there is no one to write for
  }
}

} // namespace CASC
