/*
 * Checks the TPTP reader from the outside: the tokens it cuts a text into, the formulas and
 * clauses it builds, the message and line it reports for bad input, and what it leaves in the
 * shared tables. Token tests drive the parser step by step through a small access struct; the
 * others hand a whole text to fixture helpers and compare the printed units or the error text.
 * Symbols, sorts, options and statistics live in global state behind Lib::env, so a test that
 * counts something compares it before and after reading. Many tests are tables of input and
 * expected text run in one loop, with the input streamed into the failure message to show which
 * row broke.
 */
#include "Parsing/TPTP.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Parsing/TPTPSupport.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Statistics.hpp"

using namespace Kernel;
using Parse::TPTP;

namespace Parse {
// Reads the tokens of a text one by one.
struct TPTPTestAccess {
  // Writes each token as its numeric tag, a colon and its content, the same form tok() builds for
  // the expected side, so that whole vectors can be compared. The end-of-file token stops the loop
  // and is not part of the result.
  static std::vector<std::string> tokens(const std::string& input, bool dollarWordsAsNames = false)
  {
    // Declared before the parser that reads from it, so it is also destroyed after it.
    std::istringstream in(input);
    TPTP p(in);
    // The switch is set before the first token is asked for, so it holds for the whole text.
    if (dollarWordsAsNames) {
      p.setDollarWordsAsNames();
    }
    std::vector<std::string> res;
    for (;;) {
      // This is a reference to a token held by the parser. Its content has to be copied into the
      // result before resetToks() drops it and lets the next round look at a new token.
      TPTP::Token& t = p.getTok(0);
      if (t.tag == TPTP::TAG_EOF) {
        return res;
      }
      res.push_back(std::to_string(static_cast<int>(t.tag)) + ":" + t.content.c_str());
      p.resetToks();
    }
  }
  // Gives the line the parser stands on once the whole text has been read. Lines count from 1, so
  // a text without any line end gives 1.
  static unsigned lineAfter(const std::string& input)
  {
    std::istringstream in(input);
    TPTP p(in);
    // The tokens themselves are thrown away; reading them is what moves the line counter.
    while (p.getTok(0).tag != TPTP::TAG_EOF) {
      p.resetToks();
    }
    return p.lineNumber();
  }
};
} // namespace Parse

namespace {

using Parse::TPTPTestAccess;

// Builds the expected form of one token, to match what TPTPTestAccess::tokens() returns. The two
// must change together. The content may be left out, as the operator rows do.
std::string tok(TPTP::Tag tag, const char* content = "") { return std::to_string(static_cast<int>(tag)) + ":" + content; }

// Adds nothing to the fixture; TEST_F takes the suite name from a class, and this one passes on
// the inherited parsing helpers.
class TPTPTest : public TestSupport::TPTPFixture {};

// ---- tokens

TEST_F(TPTPTest, TokensOfNumeralsWordsAndQuotes)
{
  // A numeral ends at the first character that cannot continue it: 12abc is 12 and then abc, and
  // since a leading 0 stands alone, 007 is the three integers 0, 0 and 7. A sign joins the numeral
  // only when a digit follows, so +5 is one token but +x is a plus and a name. Operators take the
  // longest match, so <~> is one token.
  struct Case {
    const char* input;
    // Expected tokens in reading order. Quotes are not part of the content, but a backslash inside
    // a double-quoted string is kept. The suffixes of $ite_t and $let_ff are cut off, leaving $ite
    // and $let.
    std::vector<std::string> tokens;
  } cases[] = {
      {"007", {tok(TPTP::TAG_INTEGER, "0"), tok(TPTP::TAG_INTEGER, "0"), tok(TPTP::TAG_INTEGER, "7")}},
      {"2.5E-3", {tok(TPTP::TAG_REAL, "2.5E-3")}},
      {"1e5 1/3", {tok(TPTP::TAG_REAL, "1e5"), tok(TPTP::TAG_RATIONAL, "1/3")}},
      {"12abc", {tok(TPTP::TAG_INTEGER, "12"), tok(TPTP::TAG_NAME, "abc")}},
      {"-5 +5", {tok(TPTP::TAG_INTEGER, "-5"), tok(TPTP::TAG_INTEGER, "+5")}},
      {"+x", {tok(TPTP::TAG_PLUS), tok(TPTP::TAG_NAME, "x")}},
      {"$ite_t $let_ff", {tok(TPTP::TAG_ITE, "$ite"), tok(TPTP::TAG_LET, "$let")}},
      {"$sum $$foo $oType", {tok(TPTP::TAG_NAME, "$sum"), tok(TPTP::TAG_DOUBLE_DOLLAR_WORD, "$$foo"),
                              tok(TPTP::TAG_BOOL_TYPE, "$oType")}},
      {"'A b' \"a\\\"b\"", {tok(TPTP::TAG_NAME, "A b"), tok(TPTP::TAG_STRING, "a\\\"b")}},
      {"X_1 _y a$b", {tok(TPTP::TAG_VARIABLE, "X_1"), tok(TPTP::TAG_VARIABLE, "_y"), tok(TPTP::TAG_NAME, "a$b")}},
      {"/* x **/ w % c\n v", {tok(TPTP::TAG_NAME, "w"), tok(TPTP::TAG_NAME, "v")}},
      {"<=> <= <~> << => ~| ~& != !> ?* ?? !! := --> @+ @-",
       {tok(TPTP::TAG_IFF), tok(TPTP::TAG_REVERSE_IMPLY), tok(TPTP::TAG_XOR), tok(TPTP::TAG_DOUBLE_LESS),
        tok(TPTP::TAG_IMPLY), tok(TPTP::TAG_NOR), tok(TPTP::TAG_NAND), tok(TPTP::TAG_NOT_EQUAL),
        tok(TPTP::TAG_BANG_GREATER), tok(TPTP::TAG_QUESTION_STAR), tok(TPTP::TAG_DOUBLE_QUESTION),
        tok(TPTP::TAG_DOUBLE_BANG), tok(TPTP::TAG_ASSIGN), tok(TPTP::TAG_SEQUENT), tok(TPTP::TAG_AT_PLUS),
        tok(TPTP::TAG_AT_MINUS)}},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after one has failed.
  for (const Case& c : cases) {
    EXPECT_EQ(c.tokens, TPTPTestAccess::tokens(c.input)) << c.input;
  }
  // With the switch on, $foo and $$foo both lose their dollars and become the plain name foo,
  // while a word with a tag of its own, such as $true, stays what it is.
  EXPECT_EQ((std::vector<std::string>{tok(TPTP::TAG_NAME, "foo"), tok(TPTP::TAG_NAME, "foo"),
                                      tok(TPTP::TAG_TRUE, "$true")}),
            TPTPTestAccess::tokens("$foo $$foo $true", true));
}

// The line number ends up in the error messages, so this test pins down which characters move it
// on.
TEST_F(TPTPTest, LinesCountEveryLineFeedAndCarriageReturn)
{
  // A carriage return and a line feed count separately, so the pair \r\n is two lines: 1 at the
  // start, plus \r, \n and \n makes 4.
  EXPECT_EQ(4u, TPTPTestAccess::lineAfter("a\r\nb\nc"));
  // inside a line comment only the line feed ends the line
  EXPECT_EQ(2u, TPTPTestAccess::lineAfter("% a\r comment\nb"));
  // A block comment counts both characters, unlike a line comment: 1 plus \r plus \n gives 3.
  EXPECT_EQ(3u, TPTPTestAccess::lineAfter("/* a\r\n */ b"));
  // line ends inside quotes are not counted
  EXPECT_EQ(1u, TPTPTestAccess::lineAfter("'a\nb' \"c\nd\""));
}

// ---- errors: the message and the line the user is shown

TEST_F(TPTPTest, ErrorsGiveTheirMessageAndLine)
{
  struct Case {
    const char* input;
    // The complete text, compared exactly. Syntax errors mostly add a position and the text of the
    // token; errors about sorts, arities or roles found later name only the line, or the symbols
    // involved.
    const char* expected;
  } cases[] = {
      // tokens
      {"fof(a, axiom, p(1/0)).", "Parsing Error on line 1\nwrong number format at position 16\n"},
      {"fof(a, axiom, p(1.e5)).", "Parsing Error on line 1\nwrong number format at position 16\n"},
      {"fof(a, axiom, p(-x)).", "Parsing Error on line 1\nwrong number format at position 16\n"},
      {"fof(a, axiom,\n p <- q).", "Parsing Error on line 2\nunrecognized symbol at position 17\n"},
      {"fof(a, axiom, #p).", "Parsing Error on line 1\nBad character at position 14\n"},
      {"fof(a, axiom, {p}).", "Parsing Error on line 1\nBad character at position 14\n"},
      {"fof(a, axiom, p(\"abc)).", "Parsing Error on line 1\nnon-terminated string at position 16\n"},
      {"fof(a, axiom, 'p).", "Parsing Error on line 1\nnon-terminated quoted atom at position 14\n"},
      // units and roles
      {"foo(a, axiom, p).", "Parsing Error on line 1\ncnf(), fof(), zelmarn() or include() expected at position 0 (text: foo)\n"},
      {"(a).", "Parsing Error on line 1\ncnf(), fof(), zelmarn() or include() expected at position 0 (text: ()\n"},
      {"fof(X, axiom, p).", "Parsing Error on line 1\nUnit name expected at position 4 (text: X)\n"},
      {"fof(a, assumption, p).", "Parsing Error on line 1\nUnsupported unit type 'assumption' found at position 7\n"},
      {"fof(a, fact, p).", "Parsing Error on line 1\nunit type, such as axiom or definition expected but fact found at position 7\n"},
      {"fof(a, type, p).", "Parsing Error on line 1\nunit type, such as axiom or definition expected but type found at position 7\n"},
      {"fof(a, axiom, p)", "Parsing Error on line 1\n. expected at position 16 (text: <eof>)\n"},
      {"fof(a, axiom, p, f(x)", "Parsing Error on line 1\n) expected at position 21 (text: <eof>)\n"},
      {"fof(a, axiom, p).\n/* open\ncomment", "Parsing Error on line 2\nnon-terminated comment at position 18\n"},
      // formulas and terms
      {"fof(a, axiom, ! X : p(X)).", "Parsing Error on line 1\n[ expected at position 16 (text: X)\n"},
      {"fof(a, axiom, ! [] : p).", "Parsing Error on line 1\nvariable expected at position 17 (text: ])\n"},
      {"tff(a, axiom, ! [X : $int : $int] : p(X)).",
       "Parsing Error on line 1\ntwo declarations of variable sort at position 26 (text: :)\n"},
      {"fof(a, axiom, f()).", "Parsing Error on line 1\nformula or term expected at position 16 (text: ))\n"},
      {"fof(a, axiom, ?? p).", "Parsing Error on line 1\nformula or term expected at position 14 (text: ?" "?)\n"},
      {"fof(a, axiom, p(a b)).", "Parsing Error on line 1\nterm or formula expected at position 18 (text: b)\n"},
      {"fof(a, axiom, p(a & b c)).", "Parsing Error on line 1\n, ) or ] expected after an end of a term at position 22 (text: c)\n"},
      {"fof(a, axiom, X = f(g(a) & p)).",
       "Parsing Error on line 1\n, ) or ] expected after an end of a term at position 25 (text: &)\n"},
      {"fof(a, axiom, 1).", "Parsing Error on line 1\neither = or != expected at position 15 (text: ))\n"},
      {"fof(a, axiom, p(a : b)).", "Parsing Error on line 1\nterm or formula expected at position 18 (text: :)\n"},
      {"cnf(a, axiom, p & q).", "Parsing Error on line 1\ninput formula not in CNF: q & p\n"},
      {"cnf(a, conjecture, p).", "Parsing Error on line 1\nconjecture is not allowed in cnf\n"},
      {"fof(a, conjecture, p).\nfof(b, conjecture, q).",
       "Parsing Error on line 2\nZelmarn only supports a single conjecture in a problem\n"},
      {"fof(p, axiom, p).\nfof(p, claim, q).", "Parsing Error on line 2\nNames of claims must be unique: p\n"},
      // $equal of other than two arguments leaves no terms behind
      {"fof(a, axiom, $equal(a, b, c)).",
       "Parsing Error on line 1\n$equal is used with 3 argument(s) but takes two\n"},
      {"fof(a, axiom, p($evaleq(a))).", "Parsing Error on line 1\n$evaleq is used with 1 argument(s) but takes two\n"},
      {"fof(a, axiom, $distinct(a, X)).", "Parsing Error on line 1\n$distinct can only be used with constants\n"},
      {"fof(a, axiom, $distinct(a, b, c, d, f(e))).",
       "Parsing Error on line 1\n$distinct should only be used positively with constants\n"},
      // types and symbols in tff
      {"tff(a, axiom, ! [X : s] : p(X)).", "Parsing Error on line 1\nundeclared sort at position 21 (text: s)\n"},
      {"tff(a, axiom, ! [X : $tType] : p(X)).", "Parsing Error on line 1\nsort expected at position 21 (text: $tType)\n"},
      {"tff(a, type, f : $i > ($i > $i)).", "Parsing Error on line 1\ncomplex return types are not supported\n"},
      {"tff(a, type, f : ($i > $i) > $i).", "Parsing Error on line 1\nhigher-order types are not supported\n"},
      {"tff(a, type, f : $i * $i).", "Parsing Error on line 1\nproduct types are not supported\n"},
      {"tff(a, type, f : $i > $i * $i).", "Parsing Error on line 1\nproduct types are not supported\n"},
      {"tff(a, type, h : [$int] > $o).", "Parsing Error on line 1\nTuple sort with less than two arguments\n"},
      {"tff(s, type, s : $tType, [x]).", "Parsing Error on line 1\n) expected at position 23 (text: ,)\n"},
      {"tff(a, axiom, p(f(a))).\ntff(t, type, f : $int > $i).",
       "Parsing Error on line 2\nFunction symbol type is declared after its use: f\n"},
      {"tff(a, axiom, p(a)).\ntff(t, type, p : $int > $o).",
       "Parsing Error on line 2\nPredicate symbol type is declared after its use: p\n"},
      {"tff(t, type, f : $int > $int).\ntff(a, axiom, p(f(a))).",
       "Parsing Error on line 2\nThe sort $i of function argument a does not match the expected sort $int (f is declared with the type $int > $int)\n"},
      {"tff(t, type, p : $int > $o).\ntff(a, axiom, ! [X] : p(X)).",
       "Parsing Error on line 2\nArgument 0 of predicate p expected something of sort $int but got something of sort $i (p is declared with the type $int > $o)\n"},
      {"tff(a, axiom, 1 = a).", "Parsing Error on line 1\nCannot create equality between terms of different types.\na is $i\n1 is $int\n"},
      {"tff(a, axiom, X = 1).", "Parsing Error on line 1\nCannot create equality between terms of different types.\n1 is $int\nX0 is $i\n"},
      {"fof(a, axiom, ! [X] : X).", "Parsing Error on line 1\nNon-boolean term X0 of sort $i is used in a formula context\n"},
      {"tff(a, axiom, p($ite(q, 1, a))).",
       "Parsing Error on line 1\nsort mismatch in the if-then-else expression: 1 has the sort $int, whereas a has the sort $i\n"},
      {"tff(a, axiom, $ite(q, 1, 2)).", "Parsing Error on line 1\nNon-boolean term $ite(q, 1,2) of sort $int is used in a formula context\n"},
      // arithmetic names
      {"tff(a, axiom, p($sum(1, 2.0))).", "Parsing Error on line 1\nThe symbol $sum is not used with a single sort\n"},
      {"tff(a, axiom, p($sum(a, b))).", "Parsing Error on line 1\nThe symbol $sum is used with a non-numeric type\n"},
      {"tff(a, axiom, p($sum(1, 2, 3))).", "Parsing Error on line 1\n$sum is used with 3 argument(s)\n"},
      {"tff(a, axiom, p($quotient(1, 2))).", "Parsing Error on line 1\n$quotient cannot be used with integer type\n"},
      {"tff(a, axiom, p($modulo(7.0, 2.0))).", "Parsing Error on line 1\n$modulo can only be used with integer type\n"},
      {"tff(a, axiom, p($successor(1.0))).", "Parsing Error on line 1\n$succ can only be used with integer type\n"},
      {"fof(a, axiom, p('2147483648')).\nfof(b, axiom, p(2147483648)).",
       "Parsing Error on line 2\nCannot use name '2147483648' as an atom name since it collides with an integer number\n"},
      {"fof(a, axiom, p(2147483648)).\nfof(b, axiom, p('2147483648')).",
       "Parsing Error on line 2\nCannot use name '2147483648' as an atom name since it collides with an integer number\n"},
      // arrays
      {"tff(a, axiom, p($select(a, 1))).",
       "Parsing Error on line 1\n$select is being incorrectly used on a type of array $i that has not be defined\n"},
      {"tff(t, type, a : $array($int, $int)).\ntff(a, axiom, $store(a, 1, 2)).",
       "Parsing Error on line 2\n$store expression cannot be used as formula\n"},
      {"tff(t, type, a : $array($int, $int)).\ntff(a, axiom, p($store(a, 1, b))).",
       "Parsing Error on line 2\nsort of value is not the same as the value sort of the array\n"},
      // tuples need newcnf
      {"tff(a, axiom, p([a, b])).", "Parsing Error on line 1\nSet --newcnf on if using tuples\n"},
      // let
      {"tff(a, axiom, $let([c : $i, c : $i], c := a, p(c))).",
       "Parsing Error on line 1\nThe symbol c of arity 0 is defined twice in a $let-expression.\n"},
      {"tff(a, axiom, $let(c : $i, d := a, p(c))).",
       "Parsing Error on line 1\nSymbol d with arity 0 is used in a let definition without a declared type\n"},
      {"tff(a, axiom, $let(f : $i > $i, f := a, p(f(a)))).",
       "Parsing Error on line 1\nSymbol f with arity 0 is used in a let definition without a declared type\n"},
      {"tff(a, axiom, $let(c : $int, c := a, p(c))).",
       "Parsing Error on line 1\nThe term a of the sort $i is used as definition of the symbol c0 of the type $int\n"},
      {"tff(a, axiom, $let([a : $i, b : $i], [a, b] := t, p(a))).",
       "Parsing Error on line 1\nSet --newcnf on if using tuples\n"},
      {"tff(a, axiom, $let(c : $i, c a, p(c))).",
       "Parsing Error on line 1\n:= expected at position 29 (text: a)\n"},
      {"tff(a, axiom, $let(f : $i > $i, f(a) := a, p(f(a)))).",
       "Parsing Error on line 1\nvariable expected at position 34 (text: a)\n"},
      // the directive
      {"zelmarn(option, time_limit, \"1\").",
       "Parsing Error on line 1\neither atom or number expected as a value of a Zelmarn option at position 28 (text: 1)\n"},
      {"zelmarn(latex, predicate, p, 1, \"x\").", "Parsing Error on line 1\n, expected at position 35 (text: ))\n"},
      {"zelmarn(latex, function, f, -1, \"x\").",
       "Parsing Error on line 1\na number denoting arity expected at position 28 (text: -1)\n"},
      {"zelmarn(latex, function, f, one, \"x\").",
       "Parsing Error on line 1\na non-negative integer (denoting arity) expected at position 28 (text: one)\n"},
      {"zelmarn(symbol, predicate, p, 1, up).",
       "Parsing Error on line 1\n'left', 'right' or 'skip' expected at position 35 (text: ))\n"},
      {"zelmarn(frobnicate).", "Parsing Error on line 1\nUnknown zelmarn directive: frobnicate\n"},
      {"zelmarn(Option).", "Parsing Error on line 1\nname expected at position 8 (text: Option)\n"},
      {"zelmarn(model_check, middle).", "Parsing Error on line 1\nUnknown model_check command\n"},
      // includes
      {"include(\"Axioms/A.ax\").", "Parsing Error on line 1\nfile name expected at position 8 (text: Axioms/A.ax)\n"},
      {"include('A.ax', []).", "Parsing Error on line 1\nformula name expected at position 17 (text: ])\n"},
  };
  // Rows use the same names with clashing types, f as $int > $i in one and as $int > $int in
  // another, so a row must not see the symbols of the row before it.
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, error(c.input)) << c.input;
  }
  // a NUL byte would otherwise end the input there, as if it were complete
  EXPECT_EQ("Parsing Error on line 2\nBad character at position 34\n",
            error(std::string("fof(a, axiom, p).\nfof(b, axiom, q)\0.", 36)));
}

// ---- formulas

TEST_F(TPTPTest, ConnectivesGroupByPrecedenceAndToTheRight)
{
  // From tightest to loosest the rows show &, then |, then =>, and <~> tighter than <=>. Equal
  // operators group to the right, so a => b <= c is read as a => (c => b). A negation or a
  // quantifier reaches only over the next unit: in ! [X] : p(X) & q the q stays outside the
  // quantifier.
  struct Case {
    const char* formula;
    // The printed form of what was built. Reversed and negated connectives are rewritten, so <=
    // becomes => with its sides swapped and ~& becomes a negated conjunction. Nested conjunctions
    // are flattened into one, and a double negation disappears.
    const char* expected;
  } cases[] = {
      {"a & b | c", "(a & b) | c"},
      {"a | b & c", "a | (b & c)"},
      {"a => b | c", "a => (b | c)"},
      {"a <=> b <~> c", "a <=> (b <~> c)"},
      {"a <~> b <=> c", "(a <~> b) <=> c"},
      {"a & b & c", "a & b & c"},
      {"(a & b) & (c & d)", "a & b & c & d"},
      {"((a & b) & c) & d", "a & b & c & d"},
      {"a ~& b", "~(a & b)"},
      {"a <= b", "b => a"},
      {"a => b => c", "a => (b => c)"},
      {"a | b ~| c", "a | ~(b | c)"},
      {"a => b <= c", "a => (c => b)"},
      {"~p(X)", "~p(X0)"},
      {"~~p(X)", "p(X0)"},
      {"~(p & q)", "~(p & q)"},
      {"! [X] : p(X) & q", "(! [X0] : p(X0)) & q"},
      {"~ p & q", "~p & q"},
      {"p(a) = b", "p(a) = b"},
      {"! [X : $o] : ($true = X & p)", "! [X0 : $o] : (($true = X0) & p)"},
      {"! [X : $o] : (p & ($true) = X)", "! [X0 : $o] : (p & ($true = X0))"},
      {"! [X : $o] : X", "! [X0 : $o] : X0"},
      // the equality ends before the connective (the literal puts the variable last)
      {"X = f(a) & p", "f(a) = X0 & p"},
      {"f(a) != g(b)", "f(a) != g(b)"},
      {"$false | $true", "$false | $true"},
  };
  for (const Case& c : cases) {
    // One name plays different parts in different rows: p is a predicate in ~p(X) but a function
    // in p(a) = b. Separate tables for each row keep one use from deciding how the next is read.
    TestSupport::FreshTables tables;
    EXPECT_EQ(c.expected, one(std::string("fof(f, axiom, ") + c.formula + ").")) << c.formula;
  }
}

// A sort written in a quantifier belongs to that variable there and no further. In [X, Y : $int]
// only Y is an $int; X has no sort of its own and falls back to $i, which is what the declared
// type of p asks for.
TEST_F(TPTPTest, QuantifiedVariablesGetTheirSortsAndLoseThemAfterwards)
{
  std::istringstream in("tff(p, type, p : ($i * $int) > $o).\n"
                        "tff(q, type, q : $int > $o).\n"
                        "tff(a, axiom, ! [X, Y : $int] : p(X, Y)).\n"
                        "tff(b, axiom, (! [X : $int] : q(X)) & r(X)).");
  TPTP p(in);
  parse(p);
  // Type declarations fill the symbol table but give no unit, so four inputs leave two units.
  std::vector<Unit*> units = unitsOf(p);
  ASSERT_EQ(2u, units.size());
  Formula* f = units[0]->asFormulaUnit()->formula();
  ASSERT_EQ(FORALL, f->connective());
  EXPECT_EQ(2u, VList::length(f->vars()));
  // The sort list runs parallel to the variable list, in written order: the head belongs to X and
  // the next entry to Y.
  EXPECT_EQ(Sorts::SRT_DEFAULT, f->sorts()->head());
  EXPECT_EQ(Sorts::SRT_INTEGER, f->sorts()->tail()->head());
  // the free X of r is of sort $i again, so r takes an $i
  unsigned r = Lib::env.signature->getPredicateNumber("r", 1);
  // The symbol r has no declaration, so its argument sort is taken from its first use. Had the
  // $int of the quantified X outlived its quantifier, it would show up here.
  EXPECT_EQ(Sorts::SRT_DEFAULT, Lib::env.signature->getPredicate(r)->predType()->arg(0));
  // one name is one variable in every unit
  EXPECT_EQ("(! [X0 : $int] : q(X0)) & r(X0)", text(units[1]));
}

// Each disjunct is put in front of those already collected, which turns the written order around.
// On the way $false is left out and double negations cancel, so p(X) | ~q(X, Y) | ~~r | $false
// becomes r | ~q(X0,X1) | p(X0).
TEST_F(TPTPTest, ClausesCollectTheirDisjunctsLastFirst)
{
  // The counter is global and may already hold clauses from elsewhere, so only its growth is
  // compared.
  unsigned before = Lib::env.statistics->inputClauses;
  std::vector<std::string> units = read("cnf(a, axiom, p(X) | ~q(X, Y) | ~~r | $false).\n"
                                        "cnf(b, axiom, p | $true).\n"
                                        "cnf(c, axiom, $false).\n"
                                        "cnf(d, negated_conjecture, (p | (q | ~s))).");
  // Three clauses come back from four inputs. A clause of nothing but $false is the empty clause,
  // which prints as $false, and a nested disjunction is flattened before its literals are
  // reversed.
  EXPECT_EQ((std::vector<std::string>{"r | ~q(X0,X1) | p(X0)", "$false", "~s | q | p"}), units);
  // the unit with $true is dropped, but counted
  EXPECT_EQ(before + 4, Lib::env.statistics->inputClauses);
}

// Covers what the role does to a formula: a conjecture is negated, a claim becomes the definition
// of a new name, and a lemma is taken over as a hypothesis.
TEST_F(TPTPTest, ConjecturesAreNegatedAndClaimsDefined)
{
  std::istringstream in("fof(c, conjecture, ! [X] : (p(X) => q(X, Y))).\n"
                        "fof(cl, claim, r(Z)).\n"
                        "fof(l, lemma, s).");
  TPTP p(in);
  parse(p);
  EXPECT_TRUE(p.containsConjecture());
  std::vector<Unit*> units = unitsOf(p);
  ASSERT_EQ(3u, units.size());
  // The free Y is bound by a universal quantifier inside the negation, not around it. Closing
  // after negating would give a different statement, one that denies the conjecture for every Y.
  EXPECT_EQ("~(! [X1] : (! [X0] : (p(X0) => q(X0,X1))))", text(units[0]));
  EXPECT_EQ(UnitInputType::CONJECTURE, units[0]->inputType());
  EXPECT_EQ(InferenceRule::NEGATED_CONJECTURE, units[0]->inference().rule());
  // The unit name cl turns into a predicate without arguments that is equivalent to the claim. Z
  // is X2 because X and Y of the first unit already took X0 and X1 in this parser.
  EXPECT_EQ("cl <=> (! [X2] : r(X2))", text(units[1]));
  EXPECT_EQ(InferenceRule::CLAIM_DEFINITION, units[1]->inference().rule());
  unsigned name = Lib::env.signature->getPredicateNumber("cl", 0);
  // The label mark tells the name of a claim from an ordinary predicate.
  EXPECT_TRUE(Lib::env.signature->getPredicate(name)->label());
  // the definition brings the name
  Lib::Stack<std::pair<bool, unsigned>>* brought;
  // ASSERT is needed here, as the pointer has no value until the search succeeds and the next
  // lines read through it.
  ASSERT_TRUE(InferenceStore::instance()->findIntroducedSymbols(units[1]->number(), brought));
  EXPECT_EQ(1u, brought->size());
  // The first part of the pair is false for a predicate; the second is its number in the
  // signature.
  EXPECT_EQ(std::make_pair(false, name), (*brought)[0]);
  EXPECT_EQ(UnitInputType::HYPOTHESIS, units[2]->inputType());
}

TEST_F(TPTPTest, QuestionsBecomeAnswerImplicationsOnlyWhenClausifying)
{
  // Outside clausify mode a question is treated like a conjecture and simply negated. This has to
  // be checked before the option is changed below.
  EXPECT_EQ("~(? [X0] : p(X0))", one("fof(q, question, ? [X] : p(X))."));
  setOption("mode", "clausify", "zelmarn");
  // The variables of the question become the arguments of the answer predicate, so that a proof
  // can carry the values found for them. The existential quantifier turns into a universal one
  // over the implication.
  EXPECT_EQ("! [X0] : (p(X0) => $$answer(X0))", one("fof(q, question, ? [Y] : p(Y))."));
  // The arity follows the number of variables asked for, here one.
  unsigned answer = Lib::env.signature->getPredicateNumber("$$answer", 1);
  EXPECT_TRUE(Lib::env.signature->getPredicate(answer)->answerPredicate());
}

// A $distinct group is only a fact when the $distinct is asserted as a
// whole axiom; as a conjecture, negated or under a connective it must keep
// its meaning, or "$distinct(...)" as a conjecture would be proved from
// nothing.
TEST_F(TPTPTest, DistinctBecomesAGroupOnlyAsAWholeAxiom)
{
  // Five constants are enough for a group. The rows with two and three constants are written out
  // as disequalities even where the $distinct is the whole axiom.
  const char* five = "$distinct(a, b, c, d, e)";
  // Every pair once, in written order: five constants give 5 * 4 / 2 = 10 disequalities.
  const std::string conj = "a != b & a != c & a != d & a != e & b != c & b != d & b != e & c != d & c != e & d != e";
  struct Case {
    std::string input;
    // Where a group is made, the unit itself shrinks to $true, because the fact now lives in the
    // signature.
    std::string expected;
    // Whether reading this row must add a group to the signature.
    bool group;
  } cases[] = {
      {std::string("fof(x, axiom, ") + five + ").", "$true", true},
      {std::string("fof(x, hypothesis, (") + five + ")).", "$true", true},
      {std::string("fof(x, conjecture, ") + five + ").", "~(" + conj + ")", false},
      {std::string("fof(x, axiom, ~") + five + ").", "~(" + conj + ")", false},
      {std::string("fof(x, axiom, p | ") + five + ").", "p | (" + conj + ")", false},
      {std::string("fof(x, axiom, ") + five + " & p).", conj + " & p", false},
      {std::string("fof(x, negated_conjecture, ") + five + ").", conj, false},
      {std::string("fof(x, axiom, ! [X] : ") + five + ").", "! [X0] : (" + conj + ")", false},
      {std::string("fof(x, axiom, ~") + five + " | ~$distinct(a, b, c, d, f)).",
       "~(" + conj + ") | ~(a != b & a != c & a != d & a != f & b != c & b != d & b != f & c != d & c != f & d != f)",
       false},
      // a constant twice: false, which a group would lose
      {"fof(x, axiom, $distinct(a, a, b, c, d)).",
       "a != a & a != b & a != c & a != d & a != b & a != c & a != d & b != c & b != d & c != d", false},
      {"fof(x, axiom, $distinct(a, b, c)).", "a != b & a != c & b != c", false},
      {"fof(x, axiom, ~$distinct(a, b)).", "a = b", false},
  };
  for (const Case& c : cases) {
    // Groups from earlier rows stay in the signature, so each row is measured from the count just
    // before it.
    unsigned groups = Lib::env.signature->distinctGroupCount();
    EXPECT_EQ(c.expected, one(c.input)) << c.input;
    // Checked for the other rows as well: a group left behind by a negated or conjectured
    // $distinct would be an extra axiom, even if the printed formula looked right.
    EXPECT_EQ(groups + (c.group ? 1 : 0), Lib::env.signature->distinctGroupCount()) << c.input;
  }
  // a clause of it is dropped, the group kept
  unsigned groups = Lib::env.signature->distinctGroupCount();
  EXPECT_TRUE(read(std::string("cnf(x, axiom, ") + five + ").").empty());
  ASSERT_EQ(groups + 1, Lib::env.signature->distinctGroupCount());
  // Groups are numbered from 0 in the order they are made, so the count taken before reading is
  // the index of the new group.
  EXPECT_EQ(5u, Lib::env.signature->distinctGroupMembers(groups).size());
}

// Inside a term it is the formula of its disequalities, also in the text of
// an error about that term.
TEST_F(TPTPTest, DistinctInsideATermIsItsDisequalities)
{
  // The same ten disequalities as in the test before, but listed last pair first, as they come out
  // when the formula is built inside a term.
  const std::string conj = "d != e & c != e & c != d & b != e & b != d & b != c & a != e & a != d & a != c & a != b";
  // The left side has the sort $o and p, which is read as a term here, has the sort $i, so the
  // equality is refused. The message has to print the formula, which is why its full text is
  // expected.
  EXPECT_EQ("Parsing Error on line 1\nCannot create equality between terms of different types.\np is $i\n" + conj +
                " is $o\n",
            error("fof(x, axiom, $distinct(a,b,c,d,e) = p)."));
  // The same formula as a function argument: f is declared to take an $i and is given an $o.
  EXPECT_EQ("Parsing Error on line 1\nThe sort $o of function argument " + conj + " does not match the expected sort $i (f is declared with the type $i > $i)\n",
            error("tff(f, type, f: $i > $i). tff(x, axiom, f($distinct(a,b,c,d,e)) = a)."));
}

// As a group, thousands of constants cost memory in their number, not the
// millions of disequalities their expansion would be.
TEST_F(TPTPTest, LargeDistinctGroupIsNotExpanded)
{
  std::string input = "fof(x, axiom, $distinct(";
  for (int i = 0; i < 3000; i++) {
    // The comma goes before every constant except the first.
    input += (i ? ", k" : "k") + std::to_string(i);
  }
  input += ")).";
  unsigned groups = Lib::env.signature->distinctGroupCount();
  // Taken after the input text is complete, so that building it is not counted as memory of the
  // reading.
  size_t before = Lib::Allocator::getUsedMemory();
  EXPECT_EQ("$true", one(input));
  // The bound is 8 * 1048576 bytes. Writing out 3000 constants would take 3000 * 2999 / 2 =
  // 4498500 disequalities, which leaves less than two bytes for each, so an expansion cannot pass
  // unnoticed.
  EXPECT_LT(Lib::Allocator::getUsedMemory() - before, size_t(8) << 20);
  ASSERT_EQ(groups + 1, Lib::env.signature->distinctGroupCount());
  unsigned last = Lib::env.signature->getFunctionNumber("k2999", 0);
  // Membership is also recorded at the constant. Looking at the last one shows that the group
  // reaches to the end of the list and was not cut short.
  EXPECT_TRUE(Lib::List<unsigned>::member(groups, Lib::env.signature->getFunction(last)->distinctGroups()));
}

// ---- terms, types and symbols

// Where a term is expected, a known predicate, a parenthesis or an equality
// begins a formula, which stands there as a formula term.
TEST_F(TPTPTest, FormulasStandAsTermsWhereATermIsExpected)
{
  std::istringstream in("tff(p, type, p : $i > $o).\n"
                        "tff(f, type, f : $o > $i).\n"
                        "tff(a1, axiom, f(p(a)) = c).\n"
                        "tff(a2, axiom, f((b)) = c).\n"
                        "tff(a3, axiom, f(g(a) = d) = c).\n"
                        "tff(a4, axiom, f((q(a) & p(a))) = c).\n"
                        "tff(a5, axiom, k(r(e)) = k(e]).");
  TPTP p(in);
  parse(p);
  std::vector<Unit*> units = unitsOf(p);
  ASSERT_EQ(5u, units.size());
  // The first four units all have the shape f(...) = c, and f is declared to take an $o.
  for (size_t i = 0; i < 4; i++) {
    Formula* eq = units[i]->asFormulaUnit()->formula();
    ASSERT_EQ(LITERAL, eq->connective()) << i;
    // Goes down two steps: argument 0 of the equality is the application of f, and argument 0 of
    // that is the formula under test.
    TermList fArg = *eq->literal()->nthArgument(0)->term()->nthArgument(0);
    ASSERT_TRUE(fArg.isTerm()) << i;
    // Without the wrapping as a formula term, the argument would be an ordinary function
    // application.
    EXPECT_TRUE(fArg.term()->isFormula()) << i;
  }
  // r is not known as a predicate, so r(b) is a function application
  EXPECT_TRUE(Lib::env.signature->functionExists("r", 1));
  EXPECT_FALSE(Lib::env.signature->predicateExists("r", 1));
  EXPECT_EQ("k(r(e)) = k(e)", text(units[4]));
}

// Walks through the accepted ways to write a type: parentheses around the whole declaration,
// product types with and without them, constants and predicates without arguments, tuples, and
// arrays whose values are arrays. A sort has to be declared before a type can name it, so s comes
// before c.
TEST_F(TPTPTest, TypeDeclarations)
{
  std::istringstream in("tff(s, type, s : $tType).\n"
                        "tff(s2, type, ((s : $tType))).\n"
                        "tff(p, type, p : $int * $int > $o).\n"
                        "tff(f, type, f : ($int * $rat) > $real).\n"
                        "tff(f2, type, f : $int * $rat > $real).\n"
                        "tff(c, type, (c : s)).\n"
                        "tff(q, type, q : $o).\n"
                        "tff(g, type, g : [$int, $rat] > $o, [note]).\n"
                        "tff(a, type, a : $array($int, $array($int, $real))).\n"
                        "tff(ax, axiom, p(1, 2) & q & g([1, 1/2])).");
  // The type of g and its argument in the last unit are tuples, which the reader refuses unless
  // this option is on. It must be set before parsing.
  setOption("newcnf", "on", "off");
  TPTP p(in);
  parse(p);
  Signature* s = Lib::env.signature;
  // The printed type puts the argument product in parentheses, although the declaration was
  // written without them.
  EXPECT_EQ("($int * $int) > $o", s->getPredicate(s->getPredicateNumber("p", 2))->predType()->toString());
  Signature::Symbol* f = s->getFunction(s->getFunctionNumber("f", 2));
  EXPECT_EQ("($int * $rat) > $real", f->fnType()->toString());
  unsigned sortS;
  ASSERT_TRUE(Lib::env.sorts->findSort("s", sortS));
  // The result of c must be the very sort that the first declaration made, not a second one with
  // the same name.
  EXPECT_EQ(sortS, s->getFunction(s->getFunctionNumber("c", 0))->fnType()->result());
  EXPECT_TRUE(s->predicateExists("q", 0));
  Signature::Symbol* a = s->getFunction(s->getFunctionNumber("a", 0));
  Sorts::SortInfo* array = Lib::env.sorts->getSortInfo(a->fnType()->result());
  // This must hold before the casts to ArraySort below mean anything.
  ASSERT_TRUE(array->isOfStructuredSort(Sorts::StructuredSort::ARRAY));
  EXPECT_EQ(Sorts::SRT_INTEGER, static_cast<Sorts::ArraySort*>(array)->getIndexSort());
  // The value sort of the outer array is itself an array, so the nested declaration was not
  // flattened.
  EXPECT_TRUE(Lib::env.sorts->getSortInfo(static_cast<Sorts::ArraySort*>(array)->getValueSort())
                  ->isOfStructuredSort(Sorts::StructuredSort::ARRAY));
  // Nine declarations give no unit; only the axiom does.
  EXPECT_EQ(1u, unitsOf(p).size());
}

// One written name stands for several operations, and the sort of the arguments picks one: $sum(1,
// 2) is the integer sum and $sum(1.5, 2.0) the real one. The declared argument sorts of p check
// the result sorts along the way.
TEST_F(TPTPTest, ArithmeticNamesAreInterpretedByTheirArgumentSort)
{
  read("tff(p, type, p : ($int * $real * $int * $rat * $int) > $o).\n"
       "tff(q, type, q : $o > $o).\n"
       "tff(a, axiom, p($sum(1, 2), $sum(1.5, 2.0), $divide(7, 2), $quotient(1/2, 1/3), $modulo(7, 2))).\n"
       "tff(b, axiom, $less(1, 2) & q($less(1, 2)) & $sum(a, b)).");
  Signature* s = Lib::env.signature;
  // Indexed by interpretation number, and all false at the start.
  std::vector<bool> functions(Theory::interpretationCount);
  std::vector<bool> predicates(Theory::interpretationCount);
  for (unsigned f = 0; f < s->functions(); f++) {
    // Numerals are interpreted symbols too, so they are filtered out before the cast to
    // InterpretedSymbol.
    if (s->getFunction(f)->interpreted() && !s->getFunction(f)->numericConstant()) {
      functions[static_cast<Signature::InterpretedSymbol*>(s->getFunction(f))->getInterpretation()] = true;
    }
  }
  for (unsigned q = 1; q < s->predicates(); q++) {
    if (s->getPredicate(q)->interpreted()) {
      predicates[static_cast<Signature::InterpretedSymbol*>(s->getPredicate(q))->getInterpretation()] = true;
    }
  }
  EXPECT_TRUE(functions[Theory::INT_SUM]);
  EXPECT_TRUE(functions[Theory::REAL_SUM]);
  // On integers $divide(7, 2) becomes integer division, and its result fits the $int that p takes
  // in third place.
  EXPECT_TRUE(functions[Theory::INT_QUOTIENT_E]);
  // The same kind of operation on rationals, from $quotient(1/2, 1/3), is exact division.
  EXPECT_TRUE(functions[Theory::RAT_QUOTIENT]);
  EXPECT_TRUE(functions[Theory::INT_REMAINDER_E]);
  // Found once although $less(1, 2) is written twice, as a formula and as the argument of q; both
  // must come out as the interpreted predicate.
  EXPECT_TRUE(predicates[Theory::INT_LESS]);
  // $sum used as a formula is an ordinary predicate
  EXPECT_TRUE(s->predicateExists("$sum", 2));
}

// Numerals are compared by value, not by spelling: +1 and 1 are the same constant, and 2/4 is
// reduced to 1/2.
TEST_F(TPTPTest, NumeralsOfOneValueAreOneSymbol)
{
  std::vector<std::string> units = read("fof(a, axiom, p(1) & p(+1) & p(2147483648)).\n"
                                        "tff(q, type, q : $int > $o).\n"
                                        "tff(r, type, r : $rat > $o).\n"
                                        "tff(b, axiom, q(+7) & q(7) & r(2/4) & r(1/2)).");
  // The printed units show the common form chosen for each value. The large numeral keeps its
  // digits.
  EXPECT_EQ((std::vector<std::string>{"p(1) & p(1) & p(2147483648)", "q(7) & q(7) & r(1/2) & r(1/2)"}), units);
  Signature* s = Lib::env.signature;
  // in fof the numerals are constants of $i, the overflowed one too
  EXPECT_EQ(Sorts::SRT_DEFAULT, s->getPredicate(s->getPredicateNumber("p", 1))->predType()->arg(0));
  // The constant is looked up by its text: 2147483648 is one more than a signed 32-bit integer can
  // hold, so it is kept as a name with the overflow mark.
  unsigned big = s->getFunctionNumber("2147483648", 0);
  EXPECT_TRUE(s->getFunction(big)->overflownConstant());
  EXPECT_EQ(Sorts::SRT_DEFAULT, s->getFunction(big)->fnType()->result());
}

// Several definitions in one $let become single lets, one inside the other, with the first written
// on the outside.
TEST_F(TPTPTest, LetDefinitionsNestInWrittenOrder)
{
  std::istringstream in("tff(p, type, p : $i > $o).\n"
                        "tff(a, axiom, $let(c : $i, c := a, p(c))).\n"
                        "tff(b, axiom, $let([f : $i > $i, g : $i > $i], [f(X) := g(X), g(Y) := h(Y)], p(f(g(b))))).");
  TPTP p(in);
  parse(p);
  std::vector<Unit*> units = unitsOf(p);
  ASSERT_EQ(2u, units.size());
  Formula* f = units[0]->asFormulaUnit()->formula();
  // A $let standing as a formula is a term of sort $o, wrapped so that it can take the place of a
  // formula.
  ASSERT_EQ(BOOL_TERM, f->connective());
  Term* let = f->getBooleanTerm().term();
  ASSERT_TRUE(let->isLet());
  // a fresh constant bound to a, around p of that constant
  unsigned c = let->getSpecialData()->getFunctor();
  // Guards against the bound symbol being mixed up with the symbol that defines it.
  EXPECT_NE(Lib::env.signature->getFunctionNumber("a", 0), c);
  EXPECT_EQ("a", let->getSpecialData()->getBinding().toString());
  // the let for f encloses the let for g; the g in f's definition is the
  // global g, not the one being defined
  Term* outer = units[1]->asFormulaUnit()->formula()->getBooleanTerm().term();
  ASSERT_TRUE(outer->isLet());
  // X became X0 and, in the inner let, Y became X1, since one parser numbers its variables across
  // all definitions.
  EXPECT_EQ("g(X0)", outer->getSpecialData()->getBinding().toString());
  // Argument 0 of a let is its body, which for the outer let is the let for g.
  TermList inner = *outer->nthArgument(0);
  // The order of the two checks matters: term() is only asked for once isTerm() has shown that
  // this is not a variable.
  ASSERT_TRUE(inner.isTerm() && inner.term()->isLet());
  EXPECT_EQ("h(X1)", inner.term()->getSpecialData()->getBinding().toString());
  // The defined symbol lives under a fresh name, so the written name f must not appear in the
  // signature as a function of its own.
  EXPECT_FALSE(Lib::env.signature->functionExists("f", 1));
}

// An inner $let hides an outer symbol of the same name and arity for its
// body only; another arity is another symbol and hides nothing.
TEST_F(TPTPTest, InnerLetsHideOuterSymbolsForTheirBodyOnly)
{
  // Three arguments let a row place c before, inside and after an inner $let in a single formula.
  const std::string decls = "tff(p, type, p : ($i * $i * $i) > $o).\n";
  struct Case {
    const char* formula;
    // Bound symbols are printed as c0, c1 and so on, in the order they are made, which shows which
    // $let each c refers to. In the third row the arity decides: c(c) becomes c1(c0), because the
    // inner c takes an argument and the outer one does not.
    const char* expected;
  } cases[] = {
      // the outer c, then the inner, then the outer again
      {"$let(c : $i, c := a, p(c, $let(c : $i, c := b, c), c))", "$let(c0: $i, c0 := a, p(c0,$let(c1: $i, c1 := b, c1),c0))"},
      // in the inner definition's right-hand side the outer c is in force
      {"$let(c : $i, c := a, $let(c : $i, c := f(c), p(c, c, c)))", "$let(c0: $i, c0 := a, $let(c1: $i, c1 := f(c0), p(c1,c1,c1)))"},
      {"$let(c : $i, c := a, $let(c : $i > $i, c(X) := X, p(c(c), c, c)))",
       "$let(c0: $i, c0 := a, $let(c1: ($i) > $i, c1(X0) := X0, p(c1(c0),c0,c0)))"},
      // a global c past the outermost $let
      {"p(c, $let(c : $i, c := a, c), c)", "p(c,$let(c0: $i, c0 := a, c0),c)"},
  };
  for (const Case& c : cases) {
    // The numbering starts again with new tables, so every row can expect its outermost symbol to
    // be c0.
    TestSupport::FreshTables tables;
    EXPECT_EQ(c.expected, one(decls + "tff(a, axiom, " + c.formula + ").")) << c.formula;
  }
}

// The stages after reading recurse on $ite, $let and formula terms, so their
// nesting is refused past 2000 levels, with the unit's name and line;
// ordinary terms and formulas nest to any depth.
TEST_F(TPTPTest, SpecialTermNestingPastTheLimitIsRefused)
{
  // Returns n copies of s one after the other. Calling it once for the openings and once for the
  // endings builds nesting n levels deep without writing it out.
  auto repeat = [](const std::string& s, int n) {
    std::string res;
    for (int i = 0; i < n; i++) {
      res += s;
    }
    return res;
  };
  // n copies of item joined by commas, # standing for each copy's number
  auto list = [](const std::string& item, int n) {
    // For example, the item c#: $i with n = 3 gives c0: $i, c1: $i, c2: $i. Only the first # of an
    // item is replaced.
    std::string res;
    for (int i = 0; i < n; i++) {
      // Each round works on its own copy, so the # is still there for the next number.
      std::string one = item;
      size_t at = one.find('#');
      if (at != std::string::npos) {
        one.replace(at, 1, std::to_string(i));
      }
      res += (i ? ", " : "") + one;
    }
    return res;
  };
  const std::string decls = "tff(p, type, p : $o).\ntff(q, type, q : $o).\ntff(f, type, f : $o > $o).\n";
  struct Case {
    const char* name;
    std::function<std::string(int)> formula;
    // Rows whose innermost p is itself a formula term use up one level for it, so they reach the
    // limit of 2000 with 1999 written levels. In f(f(p)) the levels are the arguments f(p) and p,
    // so there 2000 can be written.
    int deepestRead; // levels written at the limit
  } cases[] = {
      {"term $ite", [&](int n) { return "a = " + repeat("$ite(p, ", n) + "a" + repeat(", a)", n); }, 2000},
      {"term $let", [&](int n) { return "a = " + repeat("$let(c : $i, c := a, ", n) + "c" + repeat(")", n); },
       2000},
      // the definitions of one $let are lets nested one in the other
      {"definitions of one $let", [&](int n) { return "a = $let([" + list("c#: $i", n) + "], [" +
                                                      list("c# := a", n) + "], c0)"; },
       2000},
      // the innermost formula is a formula term too
      {"formula $ite", [&](int n) { return repeat("$ite(p, ", n) + "p" + repeat(", q)", n); }, 1999},
      {"condition", [&](int n) { return repeat("$ite(", n) + "p" + repeat(", p, q)", n); }, 1999},
      {"formula arguments", [&](int n) { return repeat("f(", n) + "p" + repeat(")", n); }, 2000},
  };
  for (const Case& c : cases) {
    // Both sides of the limit are tried: this depth must still be read, and one level more must be
    // refused.
    EXPECT_EQ("", error(decls + "tff(a, axiom, " + c.formula(c.deepestRead) + ").")) << c.name;
    EXPECT_EQ("Parsing Error on line 5\nif-then-else, let and formula terms nested more than 2000 levels deep are "
              "not supported (in a)\n",
              error(decls + "tff(a, axiom,\n" + c.formula(c.deepestRead + 1) + ").")) << c.name;
  }
  // Well past 2000 levels, but made only of negations and ordinary applications, which the limit
  // leaves alone. The extra closing parenthesis, 5001 against 5000, belongs to p.
  EXPECT_EQ("", error("fof(a, axiom, " + repeat("~", 5000) + "p(" + repeat("f(", 5000) + "a" +
                      repeat(")", 5001) + ")."));
  // a tuple $let is one level, whatever its components
  setOption("newcnf", "on", "off");
  // With separate definitions 3000 would be too many, as the table row for one $let shows; a
  // single tuple definition binds all its components at once.
  EXPECT_EQ("", error(decls + "tff(a, axiom, $let([" + list("c#: $i", 3000) + "], [" + list("c#", 3000) + "] := [" +
                      list("a", 3000) + "], p))."));
}

// ---- units and roles

TEST_F(TPTPTest, EmptyInputHasNoUnits)
{
  // A problem without units is accepted, not reported as an error.
  EXPECT_TRUE(read("").empty());
  // Comments give no tokens, so this text is as empty as the one above.
  EXPECT_TRUE(read("  % only a comment\n/* and a block */\n").empty());
  EXPECT_FALSE(conjecture);
}

TEST_F(TPTPTest, ThfReadsAsTff)
{
  // The type declaration is read but gives no unit, so a single formula is left to print. The
  // numeral is an $int here because p is declared to take one.
  EXPECT_EQ("p(1)", one("thf(t, type, p : $int > $o).\nthf(a, axiom, p(1))."));
  // Uses another predicate than the text above, so its declaration with $i does not meet that of p
  // with $int.
  EXPECT_EQ("! [X0] : q(X0)", one("thf(t, type, q : $i > $o).\nthf(a, axiom, ![X : $i] : q(X))."));
}

// A unit ends after its formula (or type) and its annotations; what else
// stands before its closing parenthesis is an error, not dropped text.
TEST_F(TPTPTest, NothingAfterAFormulaIsDropped)
{
  // The error points at the first token after the complete formula. In p(a) garbage the formula
  // ends at position 17 and the stray word starts at 19.
  struct Case {
    const char* input;
    const char* expected;
  } cases[] = {
      {"fof(a, axiom, p(a) garbage).",
       "Parsing Error on line 1\n, or ) expected after the formula at position 19 (text: garbage)\n"},
      {"fof(a, axiom, (r) foo).", "Parsing Error on line 1\n, or ) expected after the formula at position 18 (text: foo)\n"},
      {"fof(a, axiom, p(a) q(b)).", "Parsing Error on line 1\n, or ) expected after the formula at position 19 (text: q)\n"},
      {"cnf(a, axiom, p | q r).", "Parsing Error on line 1\n, or ) expected after the formula at position 20 (text: r)\n"},
      {"tff(a, axiom, p & q r).", "Parsing Error on line 1\n, or ) expected after the formula at position 20 (text: r)\n"},
      {"thf(a, axiom, p r).", "Parsing Error on line 1\n, or ) expected after the formula at position 16 (text: r)\n"},
      {"tff(t, type, p: $i > $o garbage).",
       "Parsing Error on line 1\n, or ) expected after the type at position 24 (text: garbage)\n"},
      {"tff(a, axiom, p @ q).", "Parsing Error on line 1\n, or ) expected after the formula at position 16 (text: @)\n"},
      // annotations: a source, then at most a list of useful information
      {"fof(a, axiom, p, file('x', y) z).", "Parsing Error on line 1\n) expected at position 30 (text: z)\n"},
      {"fof(a, axiom, p, file('x' y)).",
       "Parsing Error on line 1\n, or ) expected in an annotation at position 26 (text: y)\n"},
      {"fof(a, axiom, p, file('x', y), foo).",
       "Parsing Error on line 1\n[ expected: useful information is a list at position 31 (text: foo)\n"},
      {"fof(a, axiom, p, file('x', y), [a] b).", "Parsing Error on line 1\n) expected at position 35 (text: b)\n"},
      {"fof(a, axiom, p, file('x', y), [a], [b]).", "Parsing Error on line 1\n) expected at position 34 (text: ,)\n"},
      {"fof(a, axiom, p, ).", "Parsing Error on line 1\nannotation term expected at position 17 (text: ))\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, error(c.input)) << c.input;
  }
  // well-formed annotations of every kind are read past
  EXPECT_EQ(6u, read("fof(a, axiom, p, file('x', y)).\n"
                     "fof(b, axiom, p, file('x', y), [a, b(c), [d], e:f]).\n"
                     "fof(c, plain, p, inference(r, [status(thm)], [a, $fof(p & q), $cnf(p | q), X, 1, \"s\"])).\n"
                     "fof(d, axiom, p, theory).\n"
                     "tff(t, type, q: $i > $o, file('x', t)).\n"
                     "tff(e, axiom, ![X : $i] : q(X), [], []).\n"
                     "fof(f, axiom, p, introduced(definition), []).")
                    .size());
}

// thf is read as tff; what only higher-order logic writes is refused, in
// formulas and in types alike.
TEST_F(TPTPTest, HigherOrderThfIsRefused)
{
  const char* inputs[] = {
      "thf(a, axiom, p @ a).",
      "thf(a, axiom, ^ [X : $i] : X = X).",
      "thf(a, axiom, !! p).",
      "thf(a, axiom, ?? p).",
      "thf(a, axiom, ! [F : $i > $o] : (F = F)).",
      "thf(t, type, f: !> [A : $tType] : A > A).",
      "thf(a, axiom, p @+ q).",
  };
  for (const char* input : inputs) {
    std::string e = error(input);
    // Only the common phrase is looked for, since line, position and token differ between the
    // inputs. The whole message is printed if the phrase is missing.
    EXPECT_NE(std::string::npos, e.find("higher-order logic is not supported")) << input << ": " << e;
  }
  // the same arrow is a first-order type in a declaration
  EXPECT_EQ("p(a)", one("thf(t, type, p : $i > $o).\nthf(a, axiom, p(a))."));
}

// A symbol with a declared type keeps its arity and kind: any other use is
// an error, not a second symbol of the same name.
TEST_F(TPTPTest, DeclaredSymbolsAreUsedAsDeclared)
{
  // The error belongs to the line where the conflict shows, be it a use after the declaration or a
  // declaration after a use. Declarations from tff bind fof units too, as both work on the same
  // symbols.
  struct Case {
    const char* input;
    const char* expected;
  } cases[] = {
      {"tff(t, type, p: $i > $o).\ntff(c, conjecture, p).",
       "Parsing Error on line 2\nType error: p is declared with the type $i > $o but used with 0 argument(s)\n"},
      {"tff(t, type, p: $i > $o).\ntff(c, axiom, p(a, b)).",
       "Parsing Error on line 2\nType error: p is declared with the type $i > $o but used with 2 argument(s)\n"},
      {"tff(t, type, f: $i > $i).\ntff(a, axiom, f(a)).",
       "Parsing Error on line 2\nType error: f is declared with the type $i > $i but used as a formula\n"},
      {"tff(t, type, c: $i).\ntff(a, axiom, c).",
       "Parsing Error on line 2\nType error: c is declared with the type $i but used as a formula\n"},
      {"tff(t, type, c: $i).\ntff(a, axiom, q(c(a))).",
       "Parsing Error on line 2\nType error: c is declared with the type $i but used with 1 argument(s)\n"},
      {"tff(t, type, p: $i > $o).\nfof(a, axiom, p).",
       "Parsing Error on line 2\nType error: p is declared with the type $i > $o but used with 0 argument(s)\n"},
      {"tff(t, type, p: $i > $o).\ntff(u, type, p: $o).",
       "Parsing Error on line 2\nType error: p is declared with the type $i > $o and again with the type $o\n"},
      // a declaration after a use of the name as another symbol
      {"fof(a, axiom, p).\ntff(t, type, p: $i > $o).",
       "Parsing Error on line 2\nType error: p is declared with the type $i > $o after its use as another symbol with 0 "
       "argument(s)\n"},
      {"fof(a, axiom, p(f(a))).\ntff(t, type, f: ($i * $i) > $o).",
       "Parsing Error on line 2\nType error: f is declared with the type ($i * $i) > $o after its use as another symbol "
       "with 1 argument(s)\n"},
      {"fof(a, axiom, q(c)).\ntff(t, type, c: $o).",
       "Parsing Error on line 2\nType error: c is declared with the type $o after its use as another symbol with 0 "
       "argument(s)\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, error(c.input)) << c.input;
  }
  // undeclared symbols of fof keep taking several arities
  EXPECT_EQ(1u, read("fof(a, axiom, p(a) & p).").size());
}

// The language keeps $ words for its defined symbols.
TEST_F(TPTPTest, UnknownDollarWordsAreRefused)
{
  // A misspelled defined symbol would otherwise become a new symbol with no meaning, and the
  // problem would be read differently from what was written.
  EXPECT_EQ("Parsing Error on line 1\nunknown $ word $nosuchword at position 14\n",
            error("fof(a, axiom, $nosuchword(a))."));
  // The check goes by the words the reader knows: this one looks like a type test but is refused
  // like any other unknown word.
  EXPECT_EQ("Parsing Error on line 1\nunknown $ word $is_real at position 14\n", error("tff(a, axiom, $is_real(1.0))."));
  EXPECT_EQ("Parsing Error on line 1\nunknown $ word $foo at position 4\n", error("fof($foo, axiom, p)."));
  // $$ words stay as they were read
  EXPECT_EQ("Parsing Error on line 1\nformula or term expected at position 14 (text: $$foo)\n",
            error("fof(a, axiom, $$foo(a))."));
}

TEST_F(TPTPTest, SourcesAreRecordedWhenAsked)
{
  // One unit for each kind of source: a file, an inference, an introduced symbol, a theory, and
  // none at all.
  std::istringstream in("fof(a, axiom, p, file('Axioms/X.ax', ax1)).\n"
                        "fof(b, plain, q, inference(res, [status(thm)], [a, 7, inference(x, [], [c])])).\n"
                        "fof(c, plain, r, introduced(definition, [new_symbols(naming, [s])])).\n"
                        "fof(d, axiom, s, theory(equality)).\n"
                        "fof(e, axiom, t).");
  TPTP p(in);
  TPTP::SourceMap sources;
  // Has to be set before parsing, since the records are made while the annotations are read.
  p.setUnitSourceMap(&sources);
  parse(p);
  std::vector<Unit*> units = unitsOf(p);
  ASSERT_EQ(5u, units.size());
  TPTP::SourceRecord* r;
  // Records are found by the unit they belong to.
  ASSERT_TRUE(sources.find(units[0], r));
  // Decides which of the two record types the cast below may use, so it is an ASSERT.
  ASSERT_TRUE(r->isFile());
  EXPECT_EQ("Axioms/X.ax", static_cast<TPTP::FileSourceRecord*>(r)->fileName);
  EXPECT_EQ("ax1", static_cast<TPTP::FileSourceRecord*>(r)->nameInFile);
  ASSERT_TRUE(sources.find(units[1], r));
  ASSERT_FALSE(r->isFile());
  auto* inf = static_cast<TPTP::InferenceSourceRecord*>(r);
  EXPECT_EQ("res", inf->ruleName);
  // The premise list holds only names and numbers given directly. The nested inference(x, [], [c])
  // is read past and adds neither x nor c.
  ASSERT_EQ(2u, inf->premises.size());
  EXPECT_EQ("a", inf->premises[0]);
  // A numeric parent is kept as text, like a named one.
  EXPECT_EQ("7", inf->premises[1]);
  ASSERT_TRUE(sources.find(units[2], r));
  // An introduced source is stored as an inference without premises, with its first argument as
  // the rule name.
  EXPECT_EQ("definition", static_cast<TPTP::InferenceSourceRecord*>(r)->ruleName);
  EXPECT_TRUE(static_cast<TPTP::InferenceSourceRecord*>(r)->premises.isEmpty());
  // A theory source leaves no record, so it looks the same as a unit without annotations.
  EXPECT_FALSE(sources.find(units[3], r));
  EXPECT_FALSE(sources.find(units[4], r));

  // While sources are recorded, a file source must also name the formula in that file.
  std::istringstream bad("fof(a, axiom, p, file('X.ax')).");
  TPTP q(bad);
  q.setUnitSourceMap(&sources);
  EXPECT_THROW(q.parse(), TPTP::ParseErrorException);
}

TEST_F(TPTPTest, ABadParentOfAnInferenceSourceIsShownBeforeItsError)
{
  std::istringstream in("fof(a, plain, p, inference(r, [], [a, \"b\"])).");
  TPTP p(in);
  TPTP::SourceMap sources;
  p.setUnitSourceMap(&sources);
  // Keeps this value if nothing is thrown, and the check below then fails with a readable text.
  std::string error = "none";
  // The exception is caught inside the capture, so that GetCapturedStdout() below is reached and
  // output returns to normal.
  testing::internal::CaptureStdout();
  try {
    p.parse();
  } catch (TPTP::ParseErrorException& e) {
    error = e.message().c_str();
  }
  std::string printed = testing::internal::GetCapturedStdout();
  // Position 0 means that the message starts with this text; the rest is left open.
  EXPECT_EQ(0u, error.find("Source unit name expected")) << error;
  // The token is printed with its tag number and its content without the quotes, which tells the
  // user what stood in place of a name.
  EXPECT_EQ("read token " + std::to_string(TPTP::TAG_STRING) + " with content b\n", printed);
}

// Names cost memory for every axiom, so they are kept only while output_axiom_names is on.
TEST_F(TPTPTest, AxiomNamesAreKeptWhileAsked)
{
  std::istringstream off("fof(ax_off, axiom, p).");
  TPTP p(off);
  parse(p);
  vstring name;
  // The lookup is static and goes by the unit, so it does not need the parser that read it.
  EXPECT_FALSE(TPTP::findAxiomName(p.units()->head(), name));
  // Changed between the two parsers, so the second one reads its unit with the option already on.
  setOption("output_axiom_names", "on", "off");
  std::istringstream on("fof(ax_on, axiom, p).");
  TPTP q(on);
  q.parse();
  // The name is only filled in when the lookup succeeds, hence the ASSERT before it is compared.
  ASSERT_TRUE(TPTP::findAxiomName(q.units()->head(), name));
  EXPECT_EQ("ax_on", name);
}

} // namespace
