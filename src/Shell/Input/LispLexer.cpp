/*
 * Cuts the input into tokens by the current character: parentheses stand alone, three quoting
 * styles share one reader, a digit starts a numeral and anything else a name. readToken expects
 * the current character to be the first one not yet consumed, and its branches leave it so for the
 * next call.
 */
#include "Shell/Input/LispLexer.hpp"

#include "Runtime/Int.hpp"

namespace Shell {

void LispLexer::readToken(Token& token)
{
  if (_eof || !skipWhiteSpacesAndComments()) {
    _charCursor = 0;
    token.type = TT_EOF;
    token.text.clear();
    return;
  }
  _charCursor = 0;
  token.line = _lineNumber;
  switch (_lastCharacter) {
  case '(':
  case ')':
    saveLastChar();
    saveTokenText(token);
    // Decided before readNextChar replaces the character being tested.
    token.type = _lastCharacter == '(' ? TT_LPAR : TT_RPAR;
    readNextChar();
    return;
  case '"':
    readQuotedString(token, '"', '"', '"');
    return;
  case '|':
    readQuotedString(token, '|', '|', '\\');
    return;
  case '{':
    readQuotedString(token, '{', '}', '\\');
    return;
  default:
    if (_lastCharacter >= '0' && _lastCharacter <= '9') {
      // A numeral ends at the first character that cannot continue it, so 12ab becomes the integer
      // 12 and then the name ab.
      readNumber(token);
    } else {
      readName(token);
    }
  }
}

bool LispLexer::skipWhiteSpacesAndComments()
{
  bool inComment = false;
  for (;;) {
    int c = _lastCharacter;
    // Tested before inComment, since a newline is what ends a comment.
    if (c == '\n') {
      inComment = false;
    } else if (inComment || c == '\t' || c == '\f' || c == '\r' || c == ' ') {
      // skipped
    } else if (c == ';') {
      inComment = true;
    } else {
      return true;
    }
    if (!readNextChar()) {
      return false;
    }
  }
}

void LispLexer::readName(Token& token)
{
  saveLastChar();
  while (readNextChar()) {
    int c = _lastCharacter;
    // Quotes and bars are not in this list, so inside a name they are ordinary characters.
    if (c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ' || c == '(' || c == ')' || c == ';' ||
        c == '{' || c == '}') {
      break;
    }
    saveLastChar();
  }
  token.type = TT_NAME;
  saveTokenText(token);
}

void LispLexer::readQuotedString(Token& token, char opening, char closing, char escape)
{
  (void)opening;
  // the end of input names no place: name where the string began
  auto unclosed = [&]() {
    return LexerException("file ended while reading the quoted string begun in line " + Lib::Int::toString(token.line),
                          *this);
  };
  saveLastChar();
  for (;;) {
    if (!readNextChar()) {
      throw unclosed();
    }
    int c = _lastCharacter;
    if (escape == closing) {
      // a doubled closing character stands for one of it
      if (c == closing) {
        // The peek tells a doubled quote from the closing one: "a""b" is saved as "a"b".
        if (lookAhead() == closing) {
          readNextChar();
          saveLastChar();
          continue;
        }
        saveLastChar();
        break;
      }
    } else if (c == escape) {
      if (!readNextChar()) {
        throw unclosed();
      }
      // The escape character itself is not saved, so |a\|b| yields the text |a|b|.
      if (_lastCharacter != closing && _lastCharacter != escape) {
        throw LexerException("invalid escape sequence in quoted string ", *this);
      }
    } else if (c == closing) {
      saveLastChar();
      break;
    }
    saveLastChar();
  }
  saveTokenText(token);
  // The result can be ignored: the string is complete even when the input ends right after it.
  readNextChar();
  token.type = TT_NAME;
}

} // namespace Shell
