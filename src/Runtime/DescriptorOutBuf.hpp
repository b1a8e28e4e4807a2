/*
 * DescriptorOutBuf: a stream buffer that writes to a file descriptor with
 * write(2) when its buffer is full or flushed, and at once when it has no
 * room (standard output on a terminal). It keeps the errno of the first
 * write that failed, which is the reason its writer reports, and tells the
 * failure to an optional function as it happens (the one for standard
 * output is callable from a signal handler). A failed write makes the
 * stream bad; one given up on the way out (EAGAIN) does not. The buffer
 * and the descriptor are the caller's.
 */
#ifndef LIB_DESCRIPTOROUTBUF_HPP
#define LIB_DESCRIPTOROUTBUF_HPP

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <streambuf>

#include "Runtime/RawText.hpp"

namespace Lib {

class DescriptorOutBuf : public std::streambuf {
public:
  typedef void (*FailureFunc)(int fd, int err);

  DescriptorOutBuf(char* buf, size_t size, int fd, FailureFunc onFailure = nullptr)
      : fd(fd), _buf(buf), _size(size), _error(0), _onFailure(onFailure)
  {
    setp(_buf, _buf + _size);
  }
  int fd;
  // Its writes wait for the reader only briefly (writeBriefly): a report
  // written on the way out.
  bool brief = false;
  // Every put goes straight to the descriptor.
  void setUnbuffered() { setp(_buf, _buf); }
  // The errno of the first write that failed, 0 for none.
  int error() const { return _error; }

protected:
  int overflow(int c) override
  {
    if (!drain()) {
      return EOF;
    }
    if (c == EOF) {
      return 0;
    }
    char ch = static_cast<char>(c);
    if (pptr() < epptr()) {
      *pptr() = ch;
      pbump(1);
      return c;
    }
    return put(&ch, 1) ? c : EOF;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override
  {
    if (n > epptr() - pptr() && !drain()) {
      return 0;
    }
    if (n <= epptr() - pptr()) {
      std::memcpy(pptr(), s, static_cast<size_t>(n));
      pbump(static_cast<int>(n));
      return n;
    }
    return put(s, static_cast<size_t>(n)) ? n : 0;
  }
  int sync() override { return drain() ? 0 : -1; }

private:
  bool drain()
  {
    bool ok = put(pbase(), static_cast<size_t>(pptr() - pbase()));
    setp(_buf, epptr());
    return ok;
  }
  bool put(const char* p, size_t n)
  {
    int err = brief ? writeBriefly(fd, p, n) : writeFully(fd, p, n);
    if (err == 0) {
      return true;
    }
    // EAGAIN: given up on the way out (the function hears of it too); the
    // rest is dropped, and the stream stays good
    if (_error == 0 && err != EAGAIN) {
      _error = err;
    }
    if (_onFailure) {
      _onFailure(fd, err);
    }
    return err == EAGAIN;
  }

  char* _buf;
  size_t _size;
  int _error;
  FailureFunc _onFailure;
};

} // namespace Lib

#endif
