// How often a piece of text occurs in a longer one (overlapping occurrences
// count each), as output checks ask: one status line, one report.
#ifndef TESTS_SUPPORT_TEXTOCCURRENCES_HPP
#define TESTS_SUPPORT_TEXTOCCURRENCES_HPP

#include <cstddef>
#include <string>

namespace TestSupport {

inline size_t occurrences(const std::string& text, const std::string& piece)
{
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
    n++;
  }
  return n;
}

} // namespace TestSupport

#endif
