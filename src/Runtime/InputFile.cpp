#include "Runtime/InputFile.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Lib {

void (*InputFile::s_watch)() = nullptr;

InputFile::Buffer::Buffer(const vstring& name) : _fd(-1), _name(name), _watched(false), _chars(nullptr)
{
  if (!s_watch) {
    _fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    _openErrno = _fd < 0 ? errno : 0;
  } else {
    // without waiting: opening a FIFO for reading would wait for a writer
    do {
      _fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (_fd < 0 && errno == EINTR);
    _openErrno = _fd < 0 ? errno : 0;
    struct stat st;
    if (_fd >= 0 && ::fstat(_fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))) {
      ::fcntl(_fd, F_SETFL, ::fcntl(_fd, F_GETFL) & ~O_NONBLOCK);
    } else {
      _watched = _fd >= 0;
    }
  }
  if (_fd >= 0) {
    _chars = new char[SIZE];
  }
}

InputFile::Buffer::~Buffer()
{
  if (_fd >= 0) {
    ::close(_fd);
  }
  delete[] _chars;
}

InputFile::Buffer::int_type InputFile::Buffer::underflow()
{
  if (_fd < 0) {
    return traits_type::eof();
  }
  ssize_t n;
  for (;;) {
    if (_watched) {
      // a FIFO no writer has opened yet reads as its end: data or a hang-up
      // must come first
      struct pollfd p = {_fd, POLLIN, 0};
      int ready = ::poll(&p, 1, WATCH_MS);
      if (ready <= 0) {
        if (ready < 0 && errno != EINTR) {
          throw FileReadException(_name, std::strerror(errno));
        }
        if (s_watch) {
          s_watch();
        }
        continue;
      }
    }
    n = ::read(_fd, _chars, SIZE);
    if (n < 0 && (errno == EINTR || (_watched && errno == EAGAIN))) {
      continue;
    }
    break;
  }
  if (n < 0) {
    throw FileReadException(_name, std::strerror(errno));
  }
  if (n == 0) {
    return traits_type::eof();
  }
  setg(_chars, _chars, _chars + n);
  return traits_type::to_int_type(_chars[0]);
}

// A stream's own operations catch what its buffer throws and only set badbit,
// unless badbit is among its exceptions: then they throw the buffer's error on.
InputFile::InputFile(const vstring& name) : std::istream(nullptr), _buffer(name)
{
  rdbuf(&_buffer);
  if (!isOpen()) {
    setstate(std::ios::failbit);
  }
  exceptions(std::ios::badbit);
}

InputFile::~InputFile() {}

const char* InputFile::openFailure() const { return std::strerror(_buffer._openErrno); }

} // namespace Lib
