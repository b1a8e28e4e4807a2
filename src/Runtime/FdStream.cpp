/*
 * Moves bytes between a stream and a descriptor by unbuffered system calls, repeated when a signal
 * interrupts them. Reads serve the one held character first: underflow fills it through uflow, and
 * uflow or xsgetn hands it out. A failed read throws, while a failed write shows in the return
 * value.
 */
#include "Runtime/FdStream.hpp"

#include <unistd.h>

#include <cerrno>

#include "Runtime/Exception.hpp"

namespace Lib {

int basic_fdbuf::sync()
{
  _lookahead = -1;
  return 0;
}

basic_fdbuf::int_type basic_fdbuf::uflow()
{
  if (_lookahead != -1) {
    int c = _lookahead;
    _lookahead = -1;
    return c;
  }
  // Unsigned, so that byte 0xFF is returned as 255 and not as -1, the end-of-file value.
  unsigned char c;
  ssize_t n;
  do {
    n = ::read(_fd, &c, 1);
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    throw SystemFailException("read in uflow", errno);
  }
  if (n == 0) {
    return traits_type::eof();
  }
  return c;
}

basic_fdbuf::int_type basic_fdbuf::underflow()
{
  if (_lookahead != -1) {
    return _lookahead;
  }
  int c = uflow();
  if (c != traits_type::eof()) {
    _lookahead = c;
  }
  return c;
}

std::streamsize basic_fdbuf::xsgetn(char* s, std::streamsize n)
{
  if (n == 0) {
    return 0;
  }
  std::streamsize got = 0;
  if (_lookahead != -1) {
    s[0] = static_cast<char>(_lookahead);
    _lookahead = -1;
    if (n == 1) {
      return 1;
    }
    // With n = 5 and a character held, the read below asks for 4 bytes at s + 1.
    got = 1;
  }
  ssize_t r;
  do {
    r = ::read(_fd, s + got, static_cast<size_t>(n - got));
  } while (r < 0 && errno == EINTR);
  if (r < 0) {
    throw SystemFailException("read in xsgetn", errno);
  }
  return got + r;
}

basic_fdbuf::int_type basic_fdbuf::overflow(int_type c)
{
  if (c == traits_type::eof()) {
    return 0;
  }
  char ch = static_cast<char>(c);
  ssize_t n;
  do {
    n = ::write(_fd, &ch, 1);
  } while (n < 0 && errno == EINTR);
  return n == 1 ? 0 : traits_type::eof();
}

std::streamsize basic_fdbuf::xsputn(const char* s, std::streamsize n)
{
  ssize_t r;
  do {
    r = ::write(_fd, s, static_cast<size_t>(n));
  } while (r < 0 && errno == EINTR);
  return r < 0 ? 0 : r;
}

} // namespace Lib
