/*
 * basic_fdbuf and basic_fdstream: a stream buffer straight over a file
 * descriptor and the input-output stream that owns one. The buffer has no
 * get or put area: every operation is a system call on the descriptor, and
 * at most one character read ahead by underflow() is held (_lookahead), so
 * a reader can hand exactly that one character on when it gives the
 * descriptor up (the synchronised pipe does). The descriptor is never
 * closed here.
 */
#ifndef LIB_FDSTREAM_HPP
#define LIB_FDSTREAM_HPP

#include <iostream>
#include <streambuf>

#include "Runtime/Allocator.hpp"

namespace Lib {

class basic_fdbuf : public std::streambuf {
public:
  USE_ALLOCATOR(basic_fdbuf)

  explicit basic_fdbuf(int fd) : _fd(fd), _lookahead(-1) {}

  // The character read ahead and not delivered (0..255), -1 for none.
  int lookahead() const { return _lookahead; }
  void setLookahead(int c) { _lookahead = c; }
  int fd() const { return _fd; }

protected:
  int sync() override;
  std::streamsize xsgetn(char* s, std::streamsize n) override;
  int_type underflow() override;
  int_type uflow() override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int_type overflow(int_type c) override;

private:
  int _fd;        // not owned
  int _lookahead; // -1 for none
};

class basic_fdstream : public std::iostream {
public:
  USE_ALLOCATOR(basic_fdstream)

  explicit basic_fdstream(int fd) : std::iostream(nullptr), _buf(new basic_fdbuf(fd)) { rdbuf(_buf); }
  ~basic_fdstream() { delete _buf; }
  basic_fdstream(const basic_fdstream&) = delete;
  basic_fdstream& operator=(const basic_fdstream&) = delete;

  basic_fdbuf* buffer() const { return _buf; }

private:
  basic_fdbuf* _buf; // owned
};

} // namespace Lib

#endif
