/*
 * Lexer: the character layer under the s-expression reader. It holds the
 * current character (the next one no token has consumed), a one-character
 * look-ahead slot and a line counter, collects the current token's
 * characters in one buffer that is reused for every token and only grows,
 * and reads unsigned numerals. A concrete lexer implements readToken.
 *
 * Line counting: a newline is counted when it becomes the current
 * character, never when it is only peeked, so every character is counted
 * exactly once whichever way it arrived.
 */
#ifndef SHELL_LEXER_HPP
#define SHELL_LEXER_HPP

#include <istream>
#include <ostream>

#include "Runtime/Array.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/VString.hpp"

namespace Shell {

enum TokenType : unsigned {
  TT_INTEGER = 0, // unsigned decimal numeral, digits as written (007 stays 007)
  TT_REAL = 1,    // digits, a point, digits
  TT_LPAR = 2,
  TT_RPAR = 3,
  TT_NAME = 24, // any other atom, quoted forms with their delimiters
  TT_EOF = 31,  // end of input, empty text
};

// Filled in place by readToken and reused from one token to the next.
struct Token {
  TokenType type = TT_EOF;
  vstring text;
  int line = 0; // where the token starts; an end-of-input token leaves it as it was
};

class Lexer {
public:
  explicit Lexer(std::istream& input);
  virtual ~Lexer();
  Lexer(const Lexer&) = delete;
  Lexer& operator=(const Lexer&) = delete;

  // Skips what separates tokens and fills token with the next one; at the
  // end of input, and on every call after it, a TT_EOF token.
  virtual void readToken(Token& token) = 0;

  // ---- position, for error messages
  int lineNumber() const { return _lineNumber; }
  bool atEnd() const { return _eof; }
  int lastCharacter() const { return _lastCharacter; }

protected:
  // ---- for the concrete lexer
  // Makes the next character current; false (and nothing changed) at the end.
  bool readNextChar();
  // Appends the current character to the token text.
  void saveLastChar();
  // Peeks at the character after the current one without making it current.
  int lookAhead();
  // The token's text becomes the characters saved for it.
  void saveTokenText(Token& token);
  // With a digit current: an integer or a real numeral.
  void readNumber(Token& token);
  // Saves the current digit and the digits after it; the first non-digit stays current.
  void readUnsignedInteger();

  int _lastCharacter;      // current character, -1 once the input is exhausted
  Lib::Array<char> _chars; // token text buffer, 512 cells at first, never shrunk
  int _charCursor;         // characters saved for the current token
  std::istream& _input;    // borrowed
  bool _eof;               // a read met the end of the input; never cleared
  int _lineNumber;         // starts at 1
  int _lookAheadChar;      // the peeked character (-1: a peeked end of input)
  bool _hasLookAhead;      // the slot is full; kept apart so that a peeked NUL byte is not lost

  friend class LexerException;
};

// A lexical error; its text ends with where the lexer stood.
class LexerException : public Lib::Exception {
public:
  LexerException(const vstring& message, const Lexer& lexer);
  void cry(std::ostream& out) const override;
  const vstring& text() const { return _text; }

private:
  vstring _text;
};

} // namespace Shell

#endif
