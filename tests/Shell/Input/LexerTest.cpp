// The generic lexer through a minimal concrete lexer that reads one numeral
// per call, and the lexer's position after construction and reads.
#include <gtest/gtest.h>

#include <sstream>

#include "Shell/Input/Lexer.hpp"

using namespace Shell;

namespace {

// Reads a numeral when a digit is current, otherwise consumes one character
// as a one-character name; blanks and newlines separate.
class NumeralLexer : public Lexer {
public:
  explicit NumeralLexer(std::istream& in) : Lexer(in) {}
  // Relies on a current character being there already, which the constructor provides, and leaves
  // the first character after the token current for the next call.
  void readToken(Token& token) override
  {
    // Separators are skipped before the end is tested, so blanks after the last token lead to
    // TT_EOF: "007 " gives 007 and then the end.
    while (!_eof && (_lastCharacter == ' ' || _lastCharacter == '\n')) {
      readNextChar();
    }
    _charCursor = 0;
    if (_eof) {
      token.type = TT_EOF;
      token.text.clear();
      return;
    }
    // Taken after the separators and before the token is consumed, so it is the line on which the
    // token starts.
    token.line = _lineNumber;
    if (_lastCharacter >= '0' && _lastCharacter <= '9') {
      readNumber(token);
      return;
    }
    saveLastChar();
    saveTokenText(token);
    token.type = TT_NAME;
    // Without this step the next call would find the same character again and return the same
    // name.
    readNextChar();
  }
  using Lexer::lookAhead;
  using Lexer::readNextChar;
};

// Returns the text of the first lexer error within ten reads. Ten is enough for the short inputs
// used here, and reads past the end just give TT_EOF again.
vstring lexerError(const char* text)
{
  std::istringstream in(text);
  NumeralLexer lexer(in);
  Token t;
  try {
    for (int i = 0; i < 10; i++) {
      lexer.readToken(t);
    }
  } catch (const LexerException& e) {
    return e.text();
  }
  return "no error";
}

} // namespace

TEST(LexerTest, ConstructionPrimesTheFirstCharacter)
{
  std::istringstream empty("");
  NumeralLexer e(empty);
  EXPECT_TRUE(e.atEnd());
  EXPECT_EQ(-1, e.lastCharacter());
  Token t;
  t.line = 77;
  e.readToken(t);
  EXPECT_EQ(TT_EOF, t.type);
  EXPECT_EQ("", t.text);
  EXPECT_EQ(77, t.line) << "the end-of-input token keeps the previous line";
  e.readToken(t);
  EXPECT_EQ(TT_EOF, t.type);

  std::istringstream nl("\nx");
  NumeralLexer n(nl);
  EXPECT_FALSE(n.atEnd());
  EXPECT_EQ(2, n.lineNumber());
}

TEST(LexerTest, Numerals)
{
  // The second token shows where the numeral stopped. There is no exponent form, so "1e5" gives 1
  // and then the name "e"; a second point is not taken either, so "1.5.3" gives 1.5 and then ".".
  struct Case {
    const char* input;
    TokenType type;
    const char* text;
    const char* next; // text of the following token, "" for the end
  } cases[] = {
      {"42)", TT_INTEGER, "42", ")"},
      {"007 ", TT_INTEGER, "007", ""},
      {"0.5", TT_REAL, "0.5", ""},
      {"1e5", TT_INTEGER, "1", "e"},
      {"1.5.3", TT_REAL, "1.5", "."},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.input);
    NumeralLexer lexer(in);
    Token t;
    lexer.readToken(t);
    EXPECT_EQ(c.type, t.type) << c.input;
    EXPECT_EQ(c.text, t.text) << c.input;
    lexer.readToken(t);
    EXPECT_EQ(c.next, t.text) << c.input;
  }
}

TEST(LexerTest, PointWithoutFractionIsAnError)
{
  // The place in the message depends on what is current when the missing digit is noticed: a
  // character gives a line, while "12." has already run into the end.
  EXPECT_EQ("incorrect number format in 12. in line 3", lexerError("\n\n12. x"));
  EXPECT_EQ("incorrect number format in 12. in line 1", lexerError("12.x"));
  EXPECT_EQ("incorrect number format in 12. at end of input", lexerError("12."));
  // found on the newline that ends line 4, while the counter reads 5
  EXPECT_EQ("incorrect number format in 7. in line 4", lexerError("\n\n\n7.\n"));
}

TEST(LexerTest, LongTokenGrowsTheBuffer)
{
  vstring digits;
  for (int i = 0; i < 1500; i++) {
    digits += static_cast<char>('0' + i % 10);
  }
  std::istringstream in(std::string(digits.c_str()) + " 5");
  NumeralLexer lexer(in);
  Token t;
  lexer.readToken(t);
  EXPECT_EQ(digits, t.text);
  // The second token must be "5" alone, with nothing carried over from the 1500 digits in the
  // grown buffer.
  lexer.readToken(t);
  EXPECT_EQ("5", t.text);
}

TEST(LexerTest, PeekedNewlineCountsOnceWhenItBecomesCurrent)
{
  std::istringstream in("a\nb");
  NumeralLexer lexer(in);
  // Peeking leaves the line counter alone. The newline counts when it becomes current, taking 1 to
  // 2, and moving on to b does not count it again.
  EXPECT_EQ('\n', lexer.lookAhead());
  EXPECT_EQ(1, lexer.lineNumber());
  EXPECT_TRUE(lexer.readNextChar());
  EXPECT_EQ('\n', lexer.lastCharacter());
  EXPECT_EQ(2, lexer.lineNumber());
  EXPECT_TRUE(lexer.readNextChar());
  EXPECT_EQ('b', lexer.lastCharacter());
  EXPECT_EQ(2, lexer.lineNumber());
  EXPECT_FALSE(lexer.readNextChar());
  EXPECT_TRUE(lexer.atEnd());
  EXPECT_FALSE(lexer.readNextChar());
}

TEST(LexerTest, PeekedNulByteIsKept)
{
  // The length is given because a plain C string would end at the NUL. If a peeked 0 were taken to
  // mean that nothing was peeked, the next read would skip to b.
  std::istringstream in(std::string("a\0b", 3));
  NumeralLexer lexer(in);
  EXPECT_EQ(0, lexer.lookAhead());
  EXPECT_TRUE(lexer.readNextChar());
  EXPECT_EQ(0, lexer.lastCharacter());
  EXPECT_TRUE(lexer.readNextChar());
  EXPECT_EQ('b', lexer.lastCharacter());
}

TEST(LexerTest, ExceptionPrintsWithItsPrefix)
{
  // Empty input puts the lexer at its end at once, so the message names the end and no line.
  std::istringstream in("");
  NumeralLexer lexer(in);
  std::ostringstream out;
  LexerException("bad", lexer).cry(out);
  EXPECT_EQ("Lexer exception: bad at end of input\n", out.str());
}
