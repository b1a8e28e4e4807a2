/*
 * Int: conversions between numbers and text.
 *
 * Number to text follows the C library's printf conversions. Text to number
 * reports a bad text by a false result only: these functions never throw
 * and print nothing, and their callers decide what a bad text means.
 */
#ifndef LIB_INT_HPP
#define LIB_INT_HPP

#include "Runtime/VString.hpp"

namespace Lib {

class Int {
public:
  // ---- number to text
  static vstring toString(int i);           // "%d"
  static vstring toString(long i);          // "%ld"
  static vstring toString(unsigned int i);  // "%u"
  static vstring toString(unsigned long i); // "%lu"
  static vstring toString(long long i);          // "%lld"
  static vstring toString(unsigned long long i); // "%llu"
  static vstring toString(double d);        // "%g"
  static vstring toHexString(unsigned long i); // "0x%zx"

  // ---- text to number (base 10, the whole text must be used)
  // Accepts what strtol does: leading white space, a sign, digits. The
  // result is written whenever the text is not empty, also on failure.
  static bool stringToLong(const char* str, long& result);
  // Within the int range; written only on success.
  static bool stringToInt(const char* str, int& result);
  static bool stringToInt(const vstring& str, int& result) { return stringToInt(str.c_str(), result); }
  // 0 to 2147483647 only; written only on success.
  static bool stringToUnsignedInt(const char* str, unsigned& result);
  static bool stringToUnsignedInt(const vstring& str, unsigned& result)
  {
    return stringToUnsignedInt(str.c_str(), result);
  }
  // Accepts what strtod does; fails on underflow to zero, not on overflow to
  // infinity. The empty text gives 0. The result is always written.
  static bool stringToDouble(const char* str, double& result);
  // As stringToDouble; written, narrowed to float, only on success.
  static bool stringToFloat(const char* str, float& result);
  // Decimal digits only (no sign, no white space), up to 2^64 - 1. The
  // result holds the value of the digits read so far, also on failure.
  static bool stringToUnsigned64(const char* str, unsigned long long& result);
  static bool stringToUnsigned64(const vstring& str, unsigned long long& result)
  {
    return stringToUnsigned64(str.c_str(), result);
  }
  // An optional "-" followed by at least one decimal digit.
  static bool isInteger(const char* str);
};

} // namespace Lib

#endif
