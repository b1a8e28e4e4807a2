#include "Runtime/InputFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Lib {

InputFile::Buffer::Buffer(const vstring& name) : _fd(-1), _name(name), _chars(nullptr)
{
  _fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  _openErrno = _fd < 0 ? errno : 0;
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
  do {
    n = ::read(_fd, _chars, SIZE);
  } while (n < 0 && errno == EINTR);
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
