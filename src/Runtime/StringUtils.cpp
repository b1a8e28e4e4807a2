/*
 * Cuts text at separators, reads name=value lists, swaps characters and tests numerals. A list is
 * cut twice by the same splitter: readEqualities cuts it into items, and readEquality cuts an item
 * into its two sides. Both replacers hand a per-character function to mapChars. Scratch buffers
 * are local to a call, so calls share no state.
 */
#include "Runtime/StringUtils.hpp"

#include <cstring>

#include "Runtime/DArray.hpp"

namespace Lib {

void StringUtils::splitStr(const char* text, char separator, Stack<vstring>& parts)
{
  Stack<char> part(8);
  for (const char* p = text; *p; p++) {
    if (*p == separator) {
      parts.push(vstring(part.begin(), part.size()));
      part.reset();
    } else {
      part.push(*p);
    }
  }
  // Pushed even when empty: "a,,b" gives "a", "", "b", and an empty text gives one empty part, not
  // none.
  parts.push(vstring(part.begin(), part.size()));
}

bool StringUtils::readEquality(const char* text, char separator, vstring& left, vstring& right)
{
  Stack<vstring> parts;
  splitStr(text, separator, parts);
  // "a=b=c" gives three parts and "a" one, so both are refused; "a=" gives two and passes with an
  // empty right side.
  if (parts.size() != 2) {
    return false;
  }
  left = parts[0];
  right = parts[1];
  return true;
}

bool StringUtils::readEqualities(const char* text, char listSeparator, char equalitySeparator,
                                 DHMap<vstring, vstring, Hash, Hash>& map)
{
  Stack<vstring> items;
  splitStr(text, listSeparator, items);
  for (size_t i = items.size(); i > 0; i--) {
    vstring left, right;
    // An empty list text still yields one empty item, which has no separator, so the call returns
    // false.
    if (!readEquality(items[i - 1].c_str(), equalitySeparator, left, right)) {
      return false;
    }
    map.set(left, right);
  }
  return true;
}

namespace {
// Copies the text up to its first zero into the buffer, mapping each
// character, and returns the copy.
template <class F>
vstring mapChars(DArray<char>& buffer, const vstring& text, F map)
{
  size_t length = std::strlen(text.c_str());
  buffer.ensure(length);
  for (size_t i = 0; i < length; i++) {
    buffer[i] = map(text[i]);
  }
  // For an empty text the buffer may hold no element, so it is not indexed.
  return vstring(length ? &buffer[0] : "", length);
}
} // namespace

vstring StringUtils::replaceChar(vstring text, char from, char to)
{
  DArray<char> buffer;
  return mapChars(buffer, text, [from, to](char c) { return c == from ? to : c; });
}

vstring StringUtils::sanitizeSuffix(vstring text)
{
  DArray<char> buffer;
  return mapChars(buffer, text, [](char c) {
    switch (c) {
    case '"':
    case '$':
    case '%':
    case '\'':
    case '(':
    case ')':
    case ',':
    case '.':
      return '_';
    default:
      return c;
    }
  });
}

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

bool StringUtils::isPositiveInteger(vstring text)
{
  if (!text.empty() && text[0] == '0') {
    return text == "0";
  }
  for (char c : text) {
    if (!isDigit(c)) {
      return false;
    }
  }
  return true;
}

bool StringUtils::isPositiveDecimal(vstring text)
{
  if (text == "0") {
    return true;
  }
  size_t i = 0;
  if (!text.empty() && text[0] == '0') {
    if (text.size() < 2 || text[1] != '.') {
      return false;
    }
    // For "0.5" the scan starts at the point with i at 1, so the i == 0 test below refuses ".5"
    // but not this.
    i = 1;
  }
  bool seenPoint = false;
  for (; i < text.size(); i++) {
    if (text[i] == '.') {
      if (seenPoint || i == 0) {
        return false;
      }
      seenPoint = true;
    } else if (!isDigit(text[i])) {
      return false;
    }
  }
  return true;
}

} // namespace Lib
