/*
 * RawText: text assembled in a fixed buffer without allocation or stdio and
 * written with write(2), for reports from signal handlers. What does not fit
 * in the buffer is dropped, and so is what a reader that does not read
 * leaves unwritten for a moment: a report must not keep its process alive.
 * The runtime's one write loop lives here too.
 */
#ifndef LIB_RAWTEXT_HPP
#define LIB_RAWTEXT_HPP

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>

#include "Runtime/VString.hpp"

namespace Lib {

// Writes all n bytes to fd with write(2), resuming after a signal; returns
// the errno of the write that failed (EIO for one that wrote nothing), 0
// when all was written. Callable from a signal handler.
// A reader that does not read holds the writer for as long as it waits,
// except where a stop request has been registered (setWriteStopRequest):
// once that is set, the writer gives the reader STOP_WAIT_MS without
// progress and then gives up with EAGAIN, so that a process asked to stop
// is not held by its own output; a descriptor given up on once is not
// waited for again. A descriptor closed or opened read-only fails with
// EBADF, as write(2) would.
int writeFully(int fd, const char* p, size_t n);

// The same with the wait for the reader bounded from the start: for
// reports written on the way out, which must not keep the process from
// ending. Callable from a signal handler.
int writeBriefly(int fd, const char* p, size_t n);

// How long a bounded write waits for a reader that takes nothing.
constexpr int STOP_WAIT_MS = 250;

// From now on a nonzero *request stops waits for the reader of every
// writeFully of this process (a batch's stop signal sets it).
void setWriteStopRequest(volatile sig_atomic_t* request);

// From ms milliseconds from now on (never again for ms < 0), every
// writeFully of this process waits for its reader as a stopped one does:
// a process whose own end falls then (a batch at its overall limit) is not
// held past it by a reader that does not read.
void setWriteDeadline(int ms);

// Whether the last byte this process wrote to standard output through these
// loops ended a line (an answer cut by a full pipe does not).
bool standardOutputAtLineStart();

// For tests: probe is called after every write(2) of these loops returns
// and before what it wrote is noted (null: none).
void setAfterWriteProbe(void (*probe)());

// Writes the decimal digits of u at out (room for 20), most significant
// first, without a terminating zero; returns how many. Callable from a
// signal handler.
inline size_t decimalDigits(unsigned long long u, char* out)
{
  char reversed[20];
  size_t k = 0;
  do {
    reversed[k++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u);
  for (size_t i = 0; i < k; i++) {
    out[i] = reversed[k - 1 - i];
  }
  return k;
}

class RawText {
public:
  void add(const char* s)
  {
    while (*s && _len < sizeof(_buf)) {
      _buf[_len++] = *s++;
    }
  }
  void add(const vstring& s)
  {
    for (size_t i = 0; i < s.size() && _len < sizeof(_buf); i++) {
      _buf[_len++] = s[i];
    }
  }
  void add(long long n)
  {
    char digits[20];
    unsigned long long u = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    size_t k = decimalDigits(u, digits);
    if (n < 0) {
      add("-");
    }
    for (size_t i = 0; i < k && _len < sizeof(_buf); i++) {
      _buf[_len++] = digits[i];
    }
  }
  // As Timer::printMSString prints it.
  void addDuration(int ms)
  {
    long long a = ms;
    if (a < 0) {
      add("-");
      a = -a;
    }
    add(a / 1000);
    add(".");
    int frac = static_cast<int>(a % 1000);
    char d[4] = {static_cast<char>('0' + frac / 100), static_cast<char>('0' + frac / 10 % 10),
                 static_cast<char>('0' + frac % 10), 0};
    add(d);
    add(" s");
  }
  // Writes the text and empties the buffer; returns the errno of a write
  // that failed, 0 when all of it was written.
  int writeTo(int fd)
  {
    int err = writeBriefly(fd, _buf, _len);
    _len = 0;
    return err;
  }

private:
  char _buf[2048];
  size_t _len = 0;
};

} // namespace Lib

#endif
