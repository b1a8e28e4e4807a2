/*
 * Formats numbers through one snprintf helper and parses text with strtol, strtod or a plain digit
 * loop. The narrower parsers build on the wider ones: int and unsigned go through stringToLong,
 * float through stringToDouble, and each then deals with its own range. The C functions report
 * range errors through errno, so it is cleared before the call; a leftover value could make a
 * valid "0" fail.
 */
#include "Runtime/Int.hpp"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Lib {

namespace {
template <typename T>
vstring format(const char* fmt, T value)
{
  char buf[64];
  int n = std::snprintf(buf, sizeof(buf), fmt, value);
  return vstring(buf, n < 0 ? 0 : static_cast<size_t>(n));
}
} // namespace

vstring Int::toString(int i) { return format("%d", i); }
vstring Int::toString(long i) { return format("%ld", i); }
vstring Int::toString(unsigned int i) { return format("%u", i); }
vstring Int::toString(unsigned long i) { return format("%lu", i); }
vstring Int::toString(long long i) { return format("%lld", i); }
vstring Int::toString(unsigned long long i) { return format("%llu", i); }
vstring Int::toString(double d) { return format("%g", d); }
vstring Int::toHexString(unsigned long i) { return format("0x%zx", static_cast<size_t>(i)); }

bool Int::stringToLong(const char* str, long& result)
{
  if (!*str) {
    return false;
  }
  errno = 0;
  char* end;
  long value = std::strtol(str, &end, 10);
  result = value;
  if (*end) {
    return false;
  }
  // LONG_MAX and LONG_MIN are also legal inputs, so only ERANGE tells a clamped result from an
  // exact one.
  if ((value == LONG_MAX || value == LONG_MIN) && errno == ERANGE) {
    return false;
  }
  return !(value == 0 && errno != 0);
}

bool Int::stringToInt(const char* str, int& result)
{
  long value;
  if (!stringToLong(str, value) || value < INT_MIN || value > INT_MAX) {
    return false;
  }
  result = static_cast<int>(value);
  return true;
}

bool Int::stringToUnsignedInt(const char* str, unsigned& result)
{
  long value;
  if (!stringToLong(str, value) || value < 0 || value > INT_MAX) {
    return false;
  }
  result = static_cast<unsigned>(value);
  return true;
}

bool Int::stringToDouble(const char* str, double& result)
{
  errno = 0;
  char* end;
  result = std::strtod(str, &end);
  if (*end) {
    return false;
  }
  // Overflow also sets ERANGE but yields a nonzero infinity, so testing for zero rejects underflow
  // alone.
  return !(result == 0 && errno == ERANGE);
}

bool Int::stringToFloat(const char* str, float& result)
{
  double value;
  if (!stringToDouble(str, value)) {
    return false;
  }
  // out of float's range becomes infinity, as the hardware conversion gives
  if (std::isfinite(value) && std::fabs(value) > FLT_MAX) {
    result = value > 0 ? HUGE_VALF : -HUGE_VALF;
  } else {
    // Infinities and NaN come here too, since the cast keeps them.
    result = static_cast<float>(value);
  }
  return true;
}

bool Int::stringToUnsigned64(const char* str, unsigned long long& result)
{
  result = 0;
  if (!*str) {
    return false;
  }
  for (; *str; str++) {
    if (*str < '0' || *str > '9') {
      return false;
    }
    unsigned digit = static_cast<unsigned>(*str - '0');
    // Tests before multiplying, because unsigned arithmetic would wrap silently. With
    // 1844674407370955161 read so far, a next digit 5 gives exactly 2^64 - 1 and passes, while 6
    // lowers the bound to 1844674407370955160 and fails.
    if (result > (ULLONG_MAX - digit) / 10) {
      return false;
    }
    result = result * 10 + digit;
  }
  return true;
}

bool Int::isInteger(const char* str)
{
  if (*str == '-') {
    str++;
  }
  if (!*str) {
    return false;
  }
  for (; *str; str++) {
    if (*str < '0' || *str > '9') {
      return false;
    }
  }
  return true;
}

} // namespace Lib
