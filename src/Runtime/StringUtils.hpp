/*
 * StringUtils: splitting text at a separator, reading name=value lists,
 * replacing characters, and the numeral tests of the SMT-LIB 2 reader.
 *
 * Each function that needs scratch space keeps a buffer of its own for the
 * life of the process, so repeated calls do not allocate; they are not
 * reentrant. Texts are read up to their first zero character.
 */
#ifndef LIB_STRINGUTILS_HPP
#define LIB_STRINGUTILS_HPP

#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Lib {

class StringUtils {
public:
  // ---- splitting and reading equalities
  // Appends the n + 1 parts of a text with n separators (possibly empty
  // parts) to `parts`, which is not cleared.
  static void splitStr(const char* text, char separator, Stack<vstring>& parts);
  // For exactly two parts, sets left and right and returns true; otherwise
  // leaves them as they were.
  static bool readEquality(const char* text, char separator, vstring& left, vstring& right);
  // Stores every item of the list as key and value. Items are handled from
  // the last to the first, so the first occurrence of a key decides its
  // value. Fails at the first item that is no equality, keeping what was
  // stored before it.
  static bool readEqualities(const char* text, char listSeparator, char equalitySeparator,
                             DHMap<vstring, vstring, Hash, Hash>& map);

  // ---- character replacement
  static vstring replaceChar(vstring text, char from, char to);
  // Each of " $ % ' ( ) , . becomes an underscore.
  static vstring sanitizeSuffix(vstring text);

  // ---- numeral syntax
  // "0", or digits not starting with 0 (the empty text passes).
  static bool isPositiveInteger(vstring text);
  // "0", or digits with at most one point that does not come first; a
  // leading 0 must be followed by the point (the empty text passes).
  static bool isPositiveDecimal(vstring text);
};

} // namespace Lib

#endif
