/*
 * Two questions about TPTP text that checking answers with E asks: the
 * problem with its conjectures removed (to see whether the axioms alone are
 * unsatisfiable), and whether a text uses arithmetic, which E does not
 * reason about. Both scan the text as TPTP lexes it, so that a '%' comment,
 * a block comment or a quoted name never passes for syntax.
 */
#ifndef TESTS_SUPPORT_TPTPTEXT_HPP
#define TESTS_SUPPORT_TPTPTEXT_HPP

#include <cctype>
#include <regex>
#include <string>

namespace TestSupport {

namespace detail {

// Where the comment or quoted token starting at i ends (one past it), or i
// when none starts there.
inline size_t skipCommentOrQuote(const std::string& t, size_t i)
{
  size_t n = t.size();
  if (t[i] == '%') {
    size_t e = t.find('\n', i);
    return e == std::string::npos ? n : e + 1;
  }
  if (t[i] == '/' && i + 1 < n && t[i + 1] == '*') {
    size_t e = t.find("*/", i + 2);
    return e == std::string::npos ? n : e + 2;
  }
  if (t[i] == '\'' || t[i] == '"') {
    char q = t[i];
    for (size_t j = i + 1; j < n; j++) {
      if (t[j] == '\\') {
        j++;
      } else if (t[j] == q) {
        return j + 1;
      }
    }
    return n;
  }
  return i;
}

// One past the '.' that ends the annotated formula (or include) starting at i.
inline size_t unitEnd(const std::string& t, size_t i)
{
  int depth = 0;
  size_t n = t.size();
  while (i < n) {
    size_t skip = skipCommentOrQuote(t, i);
    if (skip != i) {
      i = skip;
      continue;
    }
    char c = t[i++];
    if (c == '(' || c == '[') {
      depth++;
    } else if (c == ')' || c == ']') {
      depth--;
    } else if (c == '.' && depth == 0) {
      return i;
    }
  }
  return n;
}

// The role of an annotated formula: the word after its first top-level comma.
inline std::string roleOf(const std::string& unit)
{
  int depth = 0;
  for (size_t i = 0; i < unit.size();) {
    size_t skip = skipCommentOrQuote(unit, i);
    if (skip != i) {
      i = skip;
      continue;
    }
    char c = unit[i++];
    if (c == '(' || c == '[') {
      depth++;
    } else if (c == ')' || c == ']') {
      depth--;
    } else if (c == ',' && depth == 1) {
      while (i < unit.size() && std::isspace(static_cast<unsigned char>(unit[i]))) {
        i++;
      }
      size_t start = i;
      while (i < unit.size() && (std::isalnum(static_cast<unsigned char>(unit[i])) || unit[i] == '_')) {
        i++;
      }
      return unit.substr(start, i - start);
    }
  }
  return "";
}

} // namespace detail

// The text with every annotated formula of role conjecture taken out;
// comments, includes and the other formulas stay as they were.
inline std::string withoutConjectures(const std::string& text)
{
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t skip = detail::skipCommentOrQuote(text, i);
    if (skip != i) {
      out.append(text, i, skip - i);
      i = skip;
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(text[i]))) {
      size_t end = detail::unitEnd(text, i);
      std::string unit = text.substr(i, end - i);
      if (detail::roleOf(unit) != "conjecture") {
        out += unit;
      }
      i = end;
      continue;
    }
    out += text[i++];
  }
  return out;
}

// Whether the text names an arithmetic type or function, or writes a
// number, outside comments and quotes.
inline bool hasArithmetic(const std::string& text)
{
  std::string code;
  for (size_t i = 0; i < text.size();) {
    size_t skip = detail::skipCommentOrQuote(text, i);
    if (skip != i) {
      code += ' ';
      i = skip;
      continue;
    }
    code += text[i++];
  }
  static const std::regex arithmetic(
      "\\$(int|rat|real|sum|difference|product|quotient|quotient_[etf]|remainder_[etf]|uminus|less|lesseq|"
      "greater|greatereq|floor|ceiling|truncate|round|is_int|is_rat|to_int|to_rat|to_real)(?![A-Za-z0-9_])"
      "|(^|[^A-Za-z0-9_$])[0-9]+([./][0-9]+)?([Ee][-+]?[0-9]+)?(?![A-Za-z0-9_])");
  return std::regex_search(code, arithmetic);
}

} // namespace TestSupport

#endif
