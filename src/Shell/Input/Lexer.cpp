/*
 * Feeds characters one at a time to a concrete lexer, tracks the line, and gathers numerals and
 * token text. The constructor already makes the first character current, so a reader starts by
 * examining _lastCharacter and calls readNextChar to move on. A peeked character waits in a
 * one-cell slot, which readNextChar empties before it touches the stream again.
 */
#include "Shell/Input/Lexer.hpp"

#include "Runtime/Int.hpp"

namespace Shell {

namespace {
bool isDigit(int c) { return c >= '0' && c <= '9'; }
} // namespace

Lexer::Lexer(std::istream& input)
    : _lastCharacter(0), _chars(512), _charCursor(0), _input(input), _eof(false), _lineNumber(1),
      _lookAheadChar(0), _hasLookAhead(false)
{
  _lastCharacter = _input.get();
  if (_lastCharacter == std::char_traits<char>::eof()) {
    _lastCharacter = -1;
    _eof = true;
  } else if (_lastCharacter == '\n') {
    // The first character does not pass through readNextChar, so a leading newline is counted
    // here.
    _lineNumber++;
  }
}

Lexer::~Lexer() {}

bool Lexer::readNextChar()
{
  if (_hasLookAhead) {
    _lastCharacter = _lookAheadChar;
    _hasLookAhead = false;
    _lookAheadChar = 0;
  } else {
    if (_eof) {
      return false;
    }
    _lastCharacter = _input.get();
    if (_lastCharacter == std::char_traits<char>::eof()) {
      _lastCharacter = -1;
    }
  }
  // Both paths meet here: a peeked end of input sets _eof only now, when it becomes current.
  if (_lastCharacter == -1) {
    _eof = true;
    return false;
  }
  if (_lastCharacter == '\n') {
    _lineNumber++;
  }
  return true;
}

// The slot holds one character, so a second peek before readNextChar would overwrite the first.
int Lexer::lookAhead()
{
  int c = _input.get();
  if (c == std::char_traits<char>::eof()) {
    c = -1;
  }
  _lookAheadChar = c;
  _hasLookAhead = true;
  return c;
}

void Lexer::saveLastChar()
{
  _chars[_charCursor] = static_cast<char>(_lastCharacter);
  _charCursor++;
}

void Lexer::saveTokenText(Token& token) { token.text.assign(&_chars[0], static_cast<size_t>(_charCursor)); }

void Lexer::readUnsignedInteger()
{
  saveLastChar();
  while (readNextChar() && isDigit(_lastCharacter)) {
    saveLastChar();
  }
}

void Lexer::readNumber(Token& token)
{
  readUnsignedInteger();
  if (_lastCharacter == '.') {
    saveLastChar();
    // A point needs a digit after it: 12.5 is a real, while 12.x is an error that quotes "12." as
    // the text read.
    if (!readNextChar() || !isDigit(_lastCharacter)) {
      saveTokenText(token);
      throw LexerException("incorrect number format in " + token.text, *this);
    }
    readUnsignedInteger();
    token.type = TT_REAL;
  } else {
    token.type = TT_INTEGER;
  }
  saveTokenText(token);
}

LexerException::LexerException(const vstring& message, const Lexer& lexer) : _text(message)
{
  if (lexer._eof) {
    _text += " at end of input";
  } else {
    // an error met on a newline belongs to the line the newline ends
    int line = lexer._lineNumber - (lexer._lastCharacter == '\n' ? 1 : 0);
    _text += " in line " + Lib::Int::toString(line);
  }
}

void LexerException::cry(std::ostream& out) const { out << "Lexer exception: " << _text << "\n"; }

} // namespace Shell
