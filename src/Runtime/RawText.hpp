/*
 * RawText: text assembled in a fixed buffer without allocation or stdio and
 * written with write(2), for reports from signal handlers. What does not fit
 * in the buffer is dropped.
 */
#ifndef LIB_RAWTEXT_HPP
#define LIB_RAWTEXT_HPP

#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "Runtime/VString.hpp"

namespace Lib {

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
    char digits[24];
    int k = 0;
    unsigned long long u = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    do {
      digits[k++] = static_cast<char>('0' + u % 10);
      u /= 10;
    } while (u);
    if (n < 0) {
      add("-");
    }
    while (k > 0 && _len < sizeof(_buf)) {
      _buf[_len++] = digits[--k];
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
  // Writes the text and empties the buffer.
  void writeTo(int fd)
  {
    size_t done = 0;
    while (done < _len) {
      ssize_t n = ::write(fd, _buf + done, _len - done);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n <= 0) {
        break;
      }
      done += static_cast<size_t>(n);
    }
    _len = 0;
  }

private:
  char _buf[2048];
  size_t _len = 0;
};

} // namespace Lib

#endif
