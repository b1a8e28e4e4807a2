// The s-expression lexer, the tree builder and the checking list reader.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Runtime/Exception.hpp"
#include "Shell/Input/LispLexer.hpp"
#include "Shell/Input/LispParser.hpp"

using namespace Shell;
using Expression = LispParser::Expression;

namespace {

// The stream, the lexer and the parser are gone when this returns, so the tree must stand on its
// own. Errors from parse() pass to the caller.
Expression* parse(const std::string& text)
{
  std::istringstream in(text);
  LispLexer lexer(in);
  LispParser parser(lexer);
  return parser.parse();
}

// The printed root, or the error with its prefix as the program prints it.
std::string read(const std::string& text)
{
  try {
    return parse(text)->toString().c_str();
  } catch (const Lib::Exception& e) {
    std::ostringstream out;
    e.cry(out);
    return out.str();
  }
}

// The atoms of the root, one per line.
std::string atoms(const std::string& text)
{
  std::string res;
  for (LispParser::EList* l = parse(text)->list; l; l = l->tail()) {
    res += l->head()->isAtom() ? l->head()->str.c_str() : "<list>";
    res += "\n";
  }
  return res;
}

// Runs f on a reader over the items of the root and returns the bare message of the user error.
// Parsing and building the reader stand outside the try block, so only an error raised by f itself
// is caught. f is a plain function pointer, so the lambdas passed in cannot capture anything.
std::string userError(void (*f)(LispListReader&), const std::string& text)
{
  LispListReader rdr(parse(text));
  try {
    f(rdr);
  } catch (const Lib::UserErrorException& e) {
    return e.msg().c_str();
  }
  return "no error";
}

} // namespace

TEST(LispParserTest, Trees)
{
  // The parser wraps the top-level items in a list of its own, so "(a)(b)" prints with one more
  // pair of parentheses and blank input prints as "()". A brace quote ends at the first closing
  // brace: "{a{b}c}" gives the three atoms "{a{b}", "c" and "}". A vertical tab does not separate,
  // so the last input is a single atom.
  struct Case {
    const char* input;
    const char* printed;
  } cases[] = {
      {"", "()"},
      {"  ; only a comment\n\t\r\f ", "()"},
      {"(a ; comment to the end\n b)", "((a b))"},
      {"(f (g x) () y) z", "((f (g x) () y) z)"},
      {"12abc", "(12 abc)"},
      {"-5 :named a|b #b0101", "(-5 :named a|b #b0101)"},
      {"(a)(b)", "((a) (b))"},
      {"(\"s\"|t|)", "((\"s\" |t|))"},
      {"{a{b}c}", "({a{b} c })"},
      {"x\x0By", "(x\x0By)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.printed, read(c.input)) << c.input;
  }
}

TEST(LispParserTest, QuotedForms)
{
  // The stored atom keeps its outer quotes but has its escapes resolved. Bars and braces escape
  // with a backslash. Double quotes escape by doubling and treat a backslash as an ordinary
  // character, so four quotes in a row are stored as three: the opening one, one of content and
  // the closing one.
  struct Case {
    const char* input;
    const char* atoms;
  } cases[] = {
      {"|a b|", "|a b|\n"},
      {"|a\\|b|", "|a|b|\n"},
      {"|a\\\\b|", "|a\\b|\n"},
      {"|multi\nline|x", "|multi\nline|\nx\n"},
      {"\"a\"\"b\"", "\"a\"b\"\n"},
      {"\"a\\b\"", "\"a\\b\"\n"},
      {"\"\"\"\"", "\"\"\"\n"},
      {"{x\\}y}", "{x}y}\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.atoms, atoms(c.input)) << c.input;
  }
}

TEST(LispParserTest, LexicalAndParenthesisErrors)
{
  struct Case {
    const char* input;
    const char* message;
  } cases[] = {
      {"|a\\nb|", "Lexer exception: invalid escape sequence in quoted string  in line 1\n"},
      {"(a\n|open", "Lexer exception: file ended while reading the quoted string begun in line 2 at end of input\n"},
      {"\"open", "Lexer exception: file ended while reading the quoted string begun in line 1 at end of input\n"},
      {"(x 3.)", "Lexer exception: incorrect number format in 3. in line 1\n"},
      {")", "Parser exception: unmatched right parenthesis in line 1 at )\n"},
      {"(a)\n\n(b))", "Parser exception: unmatched right parenthesis in line 3 at )\n"},
      // the innermost list left open is named, with its head when that is an atom
      {"(\n(a", "Parser exception: unmatched left parenthesis in line 2 at (a\n"},
      {"(assert (and p\n  (or q r)\n", "Parser exception: unmatched left parenthesis in line 1 at (and\n"},
      {"(f\n ((g)", "Parser exception: unmatched left parenthesis in line 2 at (\n"},
      // an error after well-formed commands still stops everything
      {"(assert true)\n(check-sat) (", "Parser exception: unmatched left parenthesis in line 2 at (\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.message, read(c.input)) << c.input;
  }
}

TEST(LispParserTest, DeepNestingNeedsNoCallStack)
{
  const int depth = 200000;
  std::string text(depth, '(');
  text += "x";
  text += std::string(depth, ')');
  Expression* root = parse(text);
  // The root is the parser's own wrapper, so the count starts at its only item.
  Expression* e = root->list->head();
  int seen = 0;
  while (e->isList()) {
    e = e->list->head();
    seen++;
  }
  EXPECT_EQ(depth, seen);
  EXPECT_EQ("x", e->str);
  // The text has 200000 + 1 + 200000 = 400001 characters and the wrapper adds two, 400003 in all.
  // No blanks are printed, since each list has a single item.
  EXPECT_EQ(text.size() + 2, root->toString().size());
}

TEST(LispParserTest, ListReaderReads)
{
  LispListReader rdr(parse("a (b c) 7"));
  vstring s = "unchanged";
  // A try call that fails leaves the reader where it was: "a" can still be accepted after "b" was
  // refused.
  EXPECT_FALSE(rdr.tryAcceptAtom("b"));
  EXPECT_TRUE(rdr.tryAcceptAtom("a"));
  EXPECT_FALSE(rdr.tryReadAtom(s));
  EXPECT_EQ("unchanged", s);
  // Peeking does not consume the list, which readList below takes as the same item.
  EXPECT_TRUE(rdr.peekAtNext()->isList());
  LispListReader inner(rdr.readList());
  EXPECT_EQ("b", inner.readAtom());
  inner.acceptAtom("c");
  inner.acceptEOL();
  EXPECT_TRUE(rdr.tryReadAtom(s));
  EXPECT_EQ("7", s);
  EXPECT_FALSE(rdr.hasNext());
  // At the end of the list the try calls return false, where readAtom and acceptAtom raise an
  // error.
  EXPECT_FALSE(rdr.tryReadAtom(s));
  EXPECT_FALSE(rdr.tryAcceptAtom("7"));
}

TEST(LispParserTest, ListReaderErrors)
{
  // The message says what was expected and then quotes the item found with its line. At the end
  // there is no item to quote, so "<eol>" stands without a line. Atoms are compared with their
  // case, so "A" does not accept a.
  EXPECT_EQ("atom expected: (a b) in line 1", userError([](LispListReader& r) { r.readAtom(); }, "(a b)"));
  EXPECT_EQ("atom expected: <eol>", userError([](LispListReader& r) { r.readAtom(); }, ""));
  EXPECT_EQ("atom \"b\" expected: a in line 2", userError([](LispListReader& r) { r.acceptAtom("b"); }, "\na"));
  EXPECT_EQ("atom \"A\" expected: a in line 1", userError([](LispListReader& r) { r.acceptAtom("A"); }, "a"));
  EXPECT_EQ("list expected: x in line 1", userError([](LispListReader& r) { r.readList(); }, "x"));
  EXPECT_EQ("list expected: <eol>", userError([](LispListReader& r) { r.readListExpr(); }, ""));
  EXPECT_EQ("<eol> expected: x in line 1", userError([](LispListReader& r) { r.acceptEOL(); }, "x y"));
  EXPECT_EQ("expression expected: <eol>", userError([](LispListReader& r) { r.readNext(); }, ""));
  // Here the error comes from building a reader on an atom, not from reading.
  EXPECT_EQ("list expected: a in line 1", userError([](LispListReader& r) { LispListReader(r.readNext()); }, "a"));
}

TEST(LispParserTest, ExcerptsStayOnOneLine)
{
  // The newline between items is lost because the excerpt is taken from the printed form. In the
  // long case "(g " has 3 characters and 77 letters fill it up to 80 before the dots. A newline
  // inside a quoted atom survives printing, so the excerpt stops there.
  struct Case {
    const char* name;
    std::string input;
    std::string excerpt;
  } cases[] = {
      {"short", "(f a\n b)", "(f a b) in line 1"},
      {"long cut at 80", "\n\n(g " + std::string(200, 'a') + ")", "(g " + std::string(77, 'a') + "... in line 3"},
      {"a quoted newline ends the line", "(|x\ny| z)", "(|x... in line 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.excerpt, parse(c.input)->list->head()->excerpt().c_str()) << c.name;
  }
}
