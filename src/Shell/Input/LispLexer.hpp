/*
 * LispLexer: cuts s-expression text into parentheses, numerals and names.
 * Blanks and ';' comments separate tokens; quoted forms ("...", |...|,
 * {...}) keep their delimiters in the token text, so that a later reader
 * can still tell a string or a quoted symbol from a bare name.
 */
#ifndef SHELL_LISPLEXER_HPP
#define SHELL_LISPLEXER_HPP

#include <istream>

#include "Shell/Input/Lexer.hpp"

namespace Shell {

class LispLexer : public Lexer {
public:
  explicit LispLexer(std::istream& input) : Lexer(input) {}
  void readToken(Token& token) override;

private:
  // False when the input ended while skipping.
  bool skipWhiteSpacesAndComments();
  // Entered with the opening character current; text keeps both delimiters.
  void readQuotedString(Token& token, char opening, char closing, char escape);
  void readName(Token& token);
};

} // namespace Shell

#endif
