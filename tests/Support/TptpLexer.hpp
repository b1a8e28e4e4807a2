/*
 * TptpLexer: the tokens of TPTP text for the test-side readers, which share
 * no code with the prover's parser. A token is a word (letters, digits, _
 * and $), a quoted name or distinct object with its quotes, a connective
 * (<=>, <~>, =>, <=, ~|, ~&, !=) or a single character; blanks and %
 * comments are skipped, and so are block comments, which library files
 * carry in their headers.
 */
#ifndef TESTS_SUPPORT_TPTPLEXER_HPP
#define TESTS_SUPPORT_TPTPLEXER_HPP

#include <cctype>
#include <string>

namespace TestSupport {

class TptpLexer {
public:
  explicit TptpLexer(const std::string& text) : _text(text) { skip(); }
  bool atEnd() const { return _pos >= _text.size(); }
  std::string peek()
  {
    size_t saved = _pos;
    std::string t = next();
    _pos = saved;
    return t;
  }
  bool expect(const std::string& token) { return next() == token; }
  std::string next()
  {
    if (atEnd()) {
      return "";
    }
    size_t start = _pos;
    char c = _text[_pos];
    if (isWordChar(c)) {
      while (_pos < _text.size() && isWordChar(_text[_pos])) {
        _pos++;
      }
    } else if (c == '\'' || c == '"') {
      _pos++;
      while (_pos < _text.size() && _text[_pos] != c) {
        _pos += _text[_pos] == '\\' ? 2 : 1;
      }
      _pos++;
    } else {
      static const char* const ops[] = {"<=>", "<~>", "=>", "<=", "~|", "~&", "!="};
      _pos++;
      for (const char* op : ops) {
        if (_text.compare(start, std::char_traits<char>::length(op), op) == 0) {
          _pos = start + std::char_traits<char>::length(op);
          break;
        }
      }
    }
    std::string t = _text.substr(start, std::min(_pos, _text.size()) - start);
    skip();
    return t;
  }

private:
  static bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }
  void skip()
  {
    for (;;) {
      while (_pos < _text.size() && std::isspace(static_cast<unsigned char>(_text[_pos]))) {
        _pos++;
      }
      if (_pos < _text.size() && _text[_pos] == '%') {
        while (_pos < _text.size() && _text[_pos] != '\n') {
          _pos++;
        }
        continue;
      }
      if (_text.compare(_pos, 2, "/*") == 0) {
        size_t end = _text.find("*/", _pos + 2);
        _pos = end == std::string::npos ? _text.size() : end + 2;
        continue;
      }
      return;
    }
  }
  const std::string& _text;
  size_t _pos = 0;
};

// The name a single-quoted token stands for, its escapes undone; any other
// token as it is.
inline std::string unquotedName(const std::string& token)
{
  if (token.size() < 2 || token[0] != '\'') {
    return token;
  }
  std::string out;
  for (size_t i = 1; i + 1 < token.size(); i++) {
    if (token[i] == '\\' && i + 2 < token.size()) {
      i++;
    }
    out += token[i];
  }
  return out;
}

} // namespace TestSupport

#endif
