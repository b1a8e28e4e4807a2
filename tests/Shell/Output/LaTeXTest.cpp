// LaTeX texts of symbols, terms, literals, clauses, formulas and proofs, and
// the problem documents with their row breaking.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/ScopedPtr.hpp"
#include "Runtime/SharedSet.hpp"
#include "Saturation/Splitter.hpp"
#include "Shell/Output/LaTeX.hpp"
#include "Shell/Output/LaTeXFile.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Shell::LaTeX;

namespace {

// Builds symbols, terms, literals, clauses, formulas and units, renders them as LaTeX and compares
// the text exactly. The base fixture holds the builders and short rendering helpers; the fixtures
// for proofs and for problem documents derive from it and add premises, display order and the
// document frame. Larger texts contain the smaller ones, so a change in how names are shaped shows
// up in the expectations for terms, clauses and proofs as well. The split prefix and the problem
// name are shared state, which the tests that change them set back. The last test stands apart
// from the fixtures and works on real files in a scratch folder.
std::string fileText(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LaTeXTest : public TestSupport::UnitFixture {
protected:
  static std::string str(const vstring& s) { return std::string(s.c_str()); }
  // Shapes the bare name without entering it in the signature, so no quotes are added on the way.
  static std::string fn(const std::string& name) { return str(LaTeX::shapeName(name.c_str())); }
  // The flag true renders this one term. With false the same method treats the pointer as the
  // start of an argument list and writes the parentheses around it.
  static std::string term(TermList t) { return str(LaTeX().toString(&t, true)); }
  static std::string text(Literal* l) { return str(LaTeX().toString(l)); }
  static std::string text(Clause* c) { return str(LaTeX().toString(c)); }
  static std::string text(Formula* f) { return str(LaTeX().toString(f)); }

  // Fits interpretations with two arguments and a fixed type. The unary minus needs Term::create1
  // and is built in its own test.
  static TermList op(Theory::Interpretation i, TermList a, TermList b)
  {
    unsigned f = sig()->getInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i));
    return TermList(Term::create2(f, a, b));
  }
  static Literal* interpretedLit(Theory::Interpretation i, bool positive, TermList a, TermList b)
  {
    unsigned p = sig()->getInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i));
    return Literal::create2(p, positive, a, b);
  }

  static Formula* L(Literal* l) { return new LiteralFormula(l); }
  static Formula* N(Formula* f) { return new NegatedFormula(f); }
  static Formula* B(Connective c, Formula* a, Formula* b) { return new BinaryFormula(c, a, b); }
  static Formula* J(Connective c, std::initializer_list<Formula*> members)
  {
    FormulaList* list = nullptr;
    // Prepending reverses the order, so the members are taken from the back: {p, q, r} adds r, q,
    // p and the list reads p, q, r.
    for (auto it = std::rbegin(members); it != std::rend(members); ++it) {
      list = FormulaList::cons(*it, list);
    }
    return new JunctionFormula(c, list);
  }
  static Formula* Q(Connective c, std::initializer_list<int> vars, Formula* f)
  {
    // An empty set of variables leaves this list null, which the "()" case in the formula test
    // relies on.
    VList* vs = nullptr;
    for (auto it = std::rbegin(vars); it != std::rend(vars); ++it) {
      vs = VList::cons(*it, vs);
    }
    return new QuantifiedFormula(c, vs, nullptr, f);
  }
  // Changes the clause it is given and returns the same pointer, so that the call can stand inside
  // text(). An empty list of levels still attaches a split set, an empty one.
  static Clause* withSplits(Clause* c, std::initializer_list<unsigned> levels)
  {
    Lib::Stack<unsigned> s;
    for (unsigned l : levels) {
      s.push(l);
    }
    c->setSplits(Lib::SharedSet<unsigned>::create(s));
    return c;
  }
};

TEST_F(LaTeXTest, HeaderAndFooter)
{
  const char* lines[] = {
      "\\documentclass[fleqn]{article}",
      "\\usepackage{fullpage,latexsym}",
      "\\newenvironment{ZelmarnProof}{%",
      "   \\section{Proof}}{}",
      "\\newenvironment{ZelmarnInference}{%",
      "   \\begin{array}{c}}{\\end{array}}",
      "\\newenvironment{ZelmarnInferencePremises}{}{}",
      "\\newenvironment{ZelmarnPremise}%",
      "   {\\begin{array}{l}}%",
      "   {\\end{array}}",
      "\\newenvironment{ZelmarnConclusion}%",
      "   {\\begin{array}{l}}%",
      "   {\\end{array}}",
      "\\newcommand{\\ZelmarnUnit}[3]{%",
      "   #1.~#2~[#3]}",
      "\\newcommand{\\ZPremiseSeparator}{\\\\}",
      "\\newcommand{\\ZConclusionSeparator}{\\\\ \\hline}",
      "\\newcommand{\\Zor}{\\vee}",
      "\\newcommand{\\Zand}{\\wedge}",
      "\\newcommand{\\Zimp}{\\rightarrow}",
      "\\newcommand{\\Ziff}{\\leftrightarrow}",
      "\\newcommand{\\Zxor}{\\not\\Ziff}",
      "\\newcommand{\\ZEmptyClause}{\\Box}",
      "\\begin{document}",
  };
  std::string expected;
  for (const char* l : lines) {
    expected += std::string(l) + "\n";
  }
  std::string header = str(LaTeX::header());
  EXPECT_EQ(expected, header);
  // The size is written out as a number, so an edit that changes the table and the header in the
  // same way is still noticed.
  EXPECT_EQ(709u, header.size());
  EXPECT_EQ("\\end{document}\n", str(LaTeX::footer()));
}

TEST_F(LaTeXTest, SymbolNames)
{
  // Digits and at most one dot make a numeral, which gets no \mathit: "3.14" stays, while "1.2.3"
  // is shaped as a name with subscript 3. Only digits at the very end are lowered, so "a1b2" gives
  // a1b with subscript 2, and "'p%q3'" keeps its 3 because the closing quote comes last.
  struct Case {
    std::string name;
    std::string text;
  } cases[] = {
      // numerals stay as they are
      {"0", "0"},
      {"42", "42"},
      {"3.14", "3.14"},
      {".5", ".5"},
      {"5.", "5."},
      {".", "."},
      // trailing digits become a subscript
      {"f", "\\mathit{f}"},
      {"sK12", "\\mathit{sK_{12}}"},
      {"a1b2", "\\mathit{a1b_{2}}"},
      {"x.12", "\\mathit{x._{12}}"},
      {"1.2.3", "\\mathit{1.2._{3}}"},
      {"-5", "\\mathit{-_{5}}"},
      {"1/2", "\\mathit{1/_{2}}"},
      {"my_fun", "\\mathit{my\\_fun}"},
      {"a_1", "\\mathit{a\\__{1}}"},
      {"$int", "\\mathit{\\$int}"},
      // every other special character of the problem's names prints as itself
      {"'a&b'", "\\mathit{'a\\&b'}"},
      {"'100%'", "\\mathit{'100\\%'}"},
      {"'#{x}'", "\\mathit{'\\#\\{x\\}'}"},
      {"'x^y~z'", "\\mathit{'x\\mbox{\\textasciicircum}y\\mbox{\\textasciitilde}z'}"},
      {"'\\input{secret.txt}'", "\\mathit{'\\mbox{\\textbackslash}input\\{secret.txt\\}'}"},
      {"'p%q3'", "\\mathit{'p\\%q3'}"},
      {"p%7", "\\mathit{p\\%_{7}}"},
      // a blank would be a place to cut a long row inside the braces
      {"'a b'", "\\mathit{'a~b'}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, fn(c.name)) << c.name;
  }
  // the names as the signature keeps them: quoted where TPTP needs it
  EXPECT_EQ("\\mathit{p_{3}}", str(LaTeX().symbolToString(pred("p3", 1), true)));
  // The name goes in without quotes and comes out with them, so the quotes stem from the signature
  // and not from the shaping.
  EXPECT_EQ("\\mathit{'a\\&b'}", str(LaTeX().symbolToString(fun("a&b", 1), false)));
  // The minus sign keeps this from counting as a numeral, so the 5 is taken for trailing digits
  // and lowered, unlike the 42 below.
  EXPECT_EQ("\\mathit{-_{5}}", str(LaTeX().symbolToString(sig()->addIntegerConstant("-5", true), false)));
  EXPECT_EQ("42", str(LaTeX().symbolToString(sig()->addIntegerConstant("42", true), false)));
}

TEST_F(LaTeXTest, LongNamesAreShapedFromTheirFirst8000Characters)
{
  std::string letters(9000, 'a');
  // The limit counts characters of the name; the \mathit{ and } around it come on top.
  EXPECT_EQ("\\mathit{" + letters.substr(0, 8000) + "}", fn(letters));
  // the digits past the cut are not looked at
  std::string tail = std::string(7998, 'b') + "12345";
  // 7998 letters leave room for two more characters, so of 12345 only 12 survives and becomes the
  // subscript.
  EXPECT_EQ("\\mathit{" + std::string(7998, 'b') + "_{12}}", fn(tail));
  // a numeral is returned whole
  std::string digits(9000, '7');
  // Cut like other names, this would be 8000 sevens inside \mathit.
  EXPECT_EQ(digits, fn(digits));
}

TEST_F(LaTeXTest, Terms)
{
  TermList cc = c("c");
  TermList t = f2("g2", X(0), cc);
  EXPECT_EQ("x_{0}", term(X(0)));
  EXPECT_EQ("x_{7}", term(S(7)));
  EXPECT_EQ("\\mathit{c}", term(cc));
  TermList f = TermList(Term::create(fun("f", 3), {X(0), f1("g", X(1)), cc}));
  EXPECT_EQ("\\mathit{f} (x_{0},\\mathit{g} (x_{1}),\\mathit{c})", term(f));
  // the argument list from the first argument, flag clear
  TermList fc = f1("f1", cc);
  // The list's text begins with a blank, which is where the blank between a function name and its
  // parenthesis comes from.
  EXPECT_EQ(" (\\mathit{c})", str(LaTeX().toString(fc.term()->args(), false)));
  // A constant has no arguments, so nothing is written, not even empty parentheses.
  EXPECT_EQ("", str(LaTeX().toString(cc.term()->args(), false)));
  // one term only, not the rest of the list
  EXPECT_EQ("x_{0}", str(LaTeX().toString(t.term()->args(), true)));
}

TEST_F(LaTeXTest, TemplatesOfInterpretedFunctions)
{
  TermList sum = op(Theory::INT_SUM, X(0), X(1));
  EXPECT_EQ("x_{0} + x_{1}", term(sum));
  unsigned minus = sig()->getInterpretingSymbol(Theory::INT_UMINUS,
                                                theory->getNonpolymorphicOperatorType(Theory::INT_UMINUS));
  EXPECT_EQ("-x_{0}", term(TermList(Term::create1(minus, X(0)))));
  // templates add no parentheses
  EXPECT_EQ("x_{0} + x_{1} \\cdot x_{2}", term(op(Theory::INT_PRODUCT, sum, X(2))));
  // This tree adds x_{0} to a product, the one above multiplies a sum by x_{2}, yet both give the
  // same text. The output therefore does not determine the term.
  EXPECT_EQ("x_{0} + x_{1} \\cdot x_{2}", term(op(Theory::INT_SUM, X(0), op(Theory::INT_PRODUCT, X(1), X(2)))));
  // a numeral is its name
  EXPECT_EQ("x_{0} + 3", term(op(Theory::INT_SUM, X(0), TermList(theory->representConstant(IntegerConstantType(3))))));
}

TEST_F(LaTeXTest, RegisteredTemplates)
{
  unsigned h = fun("h", 2);
  // A placeholder may occur more than once; a0 is filled in at both places.
  theory->registerLaTeXFuncName(h, "\\langle a0 ; a1 ; a0\\rangle");
  // an argument's text is not searched for placeholders again
  TermList a1b = c("a1b");
  // Were the result searched again, the a1 inside \mathit{a1b} would be replaced by x_{1}.
  EXPECT_EQ("\\langle \\mathit{a1b} ; x_{1} ; \\mathit{a1b}\\rangle",
            term(TermList(Term::create2(h, a1b, X(1)))));
  // templates stay raw; the arguments' names are escaped
  EXPECT_EQ("\\langle \\mathit{'a\\&b'} ; x_{0} ; \\mathit{'a\\&b'}\\rangle",
            term(TermList(Term::create2(h, c("a&b"), X(0)))));

  // "a10" of an eleven-argument symbol is its last argument, "a1" of it
  // followed by a digit is not
  unsigned k = fun("k", 11);
  // Placeholders count from 0, so the eleven arguments are a0 to a10. Matching a1 before a10 would
  // give x_{1}0 instead of x_{10}.
  theory->registerLaTeXFuncName(k, "K(a10|a1|a12)");
  std::vector<TermList> args;
  for (unsigned i = 0; i < 11; i++) {
    args.push_back(X(i));
  }
  TermList kt = TermList(Term::create(k, 11, args.data()));
  EXPECT_EQ("K(x_{10}|x_{1}|x_{1}2)", term(kt));
}

TEST_F(LaTeXTest, Literals)
{
  TermList fx1 = f1("f", X(1));
  struct Case {
    Literal* lit;
    const char* text;
  } cases[] = {
      {eq(true, fx1, X(0)), "\\mathit{f} (x_{1}) = x_{0}"},
      {eq(false, fx1, X(0)), "\\mathit{f} (x_{1}) \\neq x_{0}"},
      {lit("p", false, {X(0), c("a")}), "\\neg \\mathit{p} (x_{0},\\mathit{a})"},
      {lit("q", true), "\\mathit{q}"},
      {lit("q", false), "\\neg \\mathit{q}"},
      {interpretedLit(Theory::INT_LESS, true, X(0), X(1)), "x_{0} < x_{1}"},
      {interpretedLit(Theory::INT_LESS, false, X(0), X(1)), "x_{0}  \\not < x_{1}"},
  };
  // Negation takes three forms in the table: equality has its own sign \neq, an ordinary predicate
  // gets \neg in front, and the interpreted "less" puts \not inside its template.
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, text(c.lit));
  }
  unsigned r = pred("r", 1);
  // Only the positive polarity gets a template. The negative literal falls back on it and wraps it
  // in \neg ( ), so that the sign covers the whole template.
  theory->registerLaTeXPredName(r, true, "R(a0)");
  EXPECT_EQ("R(x_{0})", text(Literal::create1(r, true, X(0))));
  EXPECT_EQ("\\neg (R(x_{0}))", text(Literal::create1(r, false, X(0))));
}

TEST_F(LaTeXTest, Clauses)
{
  EXPECT_EQ("\\mathit{p} \\Zor \\neg \\mathit{q}", text(input({lit("p", true), lit("q", false)})));
  EXPECT_EQ("\\ZEmptyClause", text(input({})));
  // An empty split set prints like no split set. Once there is a level, the empty clause reads
  // \mathit{false} instead of \ZEmptyClause.
  EXPECT_EQ("\\ZEmptyClause", text(withSplits(input({}), {})));
  // an even level is shown negated
  EXPECT_EQ("\\mathit{false} \\Zor  \\neg 1", text(withSplits(input({}), {0})));
  EXPECT_EQ("\\mathit{false} \\Zor 1", text(withSplits(input({}), {1})));
  // The number shown is half the level, rounded down, plus one: level 1 gives 0 + 1 = 1, and level
  // 4 gives 2 + 1 = 3, negated because 4 is even. Levels 0 and 1 thus share the name 1 with
  // opposite signs.
  EXPECT_EQ("\\mathit{p} \\Zor 1 \\Zor  \\neg 3", text(withSplits(input({lit("p", true)}), {1, 4})));
  // the names carry the split prefix
  vstring saved = Saturation::Splitter::splPrefix;
  Saturation::Splitter::splPrefix = "spl0_";
  EXPECT_EQ("\\mathit{false} \\Zor  \\neg spl0_1", text(withSplits(input({}), {0})));
  // The prefix is static, so it would stay in the names of later clauses with splits. A failing
  // EXPECT does not leave the test, so this line is still reached.
  Saturation::Splitter::splPrefix = saved;
}

TEST_F(LaTeXTest, Formulas)
{
  Formula* p = L(lit("p", true));
  Formula* q = L(lit("q", true));
  Formula* r = L(lit("r", true));
  TermList fx1 = f1("f", X(1));
  struct Case {
    Formula* f;
    const char* text;
  } cases[] = {
      {J(AND, {p, q, r}), "\\mathit{p} \\Zand \\mathit{q} \\Zand \\mathit{r}"},
      {J(OR, {p, q}), "\\mathit{p} \\Zor \\mathit{q}"},
      {J(AND, {J(AND, {p, q}), r}), "(\\mathit{p} \\Zand \\mathit{q}) \\Zand \\mathit{r}"},
      {B(IFF, B(IMP, p, q), r), "(\\mathit{p} \\Zimp \\mathit{q}) \\Ziff \\mathit{r}"},
      {B(XOR, p, N(q)), "\\mathit{p} \\Zxor \\neg \\mathit{q}"},
      {N(J(AND, {p, q})), "\\neg (\\mathit{p} \\Zand \\mathit{q})"},
      {N(p), "\\neg \\mathit{p}"},
      {N(N(p)), "\\neg \\neg \\mathit{p}"},
      {N(L(eq(true, fx1, X(0)))), "\\mathit{f} (x_{1}) \\neq x_{0}"},
      {Q(FORALL, {0, 1}, L(lit("p2", true, {X(0), X(1)}))), "(\\forall x_{0} \\forall x_{1} )\\mathit{p_{2}} (x_{0},x_{1})"},
      {Q(EXISTS, {0}, B(IMP, L(lit("p1", true, {X(0)})), q)),
       "(\\exists x_{0} )(\\mathit{p_{1}} (x_{0}) \\Zimp \\mathit{q})"},
      {Q(FORALL, {}, p), "()\\mathit{p}"},
      {Formula::trueFormula(), "\\top"},
      {Formula::falseFormula(), "\\bot"},
      {new BoolTermFormula(f1("a&b", X(0))), "'a\\&b'(X0)"},
      {new NamedFormula("~sp3"), " \\neg sp3"},
      {new NamedFormula("n_1"), "n\\_1"},
  };
  // A junction or binary formula below another connective gets parentheses even if the connective
  // is the same, whereas literals and negations get none. Negating an equality literal changes its
  // sign to \neq instead of adding \neg. The Boolean term is printed in the plain syntax with
  // escapes only, so its variable reads X0 and not x_{0}.
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, text(c.f));
  }
  // as an operand
  EXPECT_EQ("(\\mathit{p} \\Zand \\mathit{q})", str(LaTeX().toString(J(AND, {p, q}), NOT)));
  // The second argument is the connective around the formula. A negation stands below it without
  // parentheses, while the conjunction above needs them.
  EXPECT_EQ("\\neg \\mathit{p}", str(LaTeX().toString(N(p), AND)));
}

TEST_F(LaTeXTest, DeepTermsAndFormulasNeedNoNativeStack)
{
  // in a process of its own: the deep terms stay allocated for the life of
  // the process and would crowd the executable's later cases
  TestSupport::inFreshProcess([&] {
    const unsigned depth = 200000;
    TermList t = c("c");
    Formula* f = L(lit("p", true));
    // Each pass wraps one more layer around both objects, so a renderer that called itself once
    // per layer would need 200000 nested calls.
    for (unsigned i = 0; i < depth; i++) {
      t = f1("g", t);
      f = N(f);
    }
    std::string s = term(t);
    // Each level adds 12 characters in front and one closing parenthesis at the end, which is the
    // last depth in the sum: 200000 * 13 + 10 = 2600010. Comparing sizes also keeps a failure
    // message from printing megabytes of text.
    EXPECT_EQ(depth * std::string("\\mathit{g} (").size() + std::string("\\mathit{c}").size() + depth, s.size());
    // through templates too
    TermList sum = X(0);
    for (unsigned i = 0; i < depth; i++) {
      // The sum grows on its left side, so the first argument is the deep one and each level
      // appends the 8 characters of " + x_{1}".
      sum = op(Theory::INT_SUM, sum, X(1));
    }
    EXPECT_EQ(std::string("x_{0}").size() + depth * std::string(" + x_{1}").size(), term(sum).size());
    EXPECT_EQ(depth * std::string("\\neg ").size() + std::string("\\mathit{p}").size(), text(f).size());
  });
}

TEST_F(LaTeXTest, ReplaceNegAndEscape)
{
  struct {
    const char* in;
    const char* out;
  } negs[] = {{"~sp3", " \\neg sp3"}, {"a~b~c", "a \\neg b~c"}, {"abc", "abc"}, {"", ""}};
  // Only the first tilde is replaced, with a blank on either side of \neg; the second one in
  // "a~b~c" stays.
  for (auto& c : negs) {
    EXPECT_EQ(c.out, str(Shell::replaceNeg(c.in)));
  }
  struct {
    const char* in;
    const char* out;
  } escapes[] = {
      {"plain text 12", "plain text 12"},
      {"\\{}$&#^_%~", "\\mbox{\\textbackslash}\\{\\}\\$\\&\\#\\mbox{\\textasciicircum}\\_\\%\\mbox{\\textasciitilde}"},
      {"fool $ite elimination", "fool \\$ite elimination"},
  };
  // Each input character is escaped once. The braces that come in with \mbox{\textbackslash} must
  // not be escaped in turn, as they would be if backslashes and braces were handled in separate
  // passes. Blanks stay blanks here, whereas the shaping of names turns them into ~.
  for (auto& c : escapes) {
    EXPECT_EQ(c.out, str(LaTeX::escape(c.in)));
  }
}

// ---------------------------------------------------------------- proofs

class LaTeXProofTest : public LaTeXTest {
protected:
  // The rule and the premises are only recorded. The literals need not follow from the premises,
  // and the display order test uses this to build small proof graphs freely.
  static Clause* derived(std::initializer_list<Literal*> lits, Unit* a, Unit* b)
  {
    return clause(lits, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
  }
  static Clause* derived(std::initializer_list<Literal*> lits, Unit* a)
  {
    return clause(lits, GeneratingInference1(InferenceRule::FACTORING, a));
  }
  // the unit numbers of the displays, in document order
  static std::string order(const std::string& doc)
  {
    std::string res;
    std::istringstream in(doc);
    std::string line;
    while (std::getline(in, line)) {
      // Matches at the start of the line only, so the lines with \[ that open the formula are
      // passed over.
      if (line.rfind("[$", 0) == 0) {
        size_t end = line.find('$', 2);
        std::string nums = line.substr(2, end - 2);
        // The text up to the next dollar sign is either "3" or "3,5\rightarrow 7". The arrow and
        // its blank are 12 characters, so skipping them leaves the conclusion's number 7.
        size_t arrow = nums.find("\\rightarrow ");
        res += (res.empty() ? "" : " ") + (arrow == std::string::npos ? nums : nums.substr(arrow + 12));
      }
    }
    return res;
  }
  static std::string num(Unit* u) { return std::to_string(u->number()); }
};

TEST_F(LaTeXProofTest, InferenceDisplay)
{
  // The digits in the variable names are labels only. The expected text takes the real unit
  // numbers from num().
  Clause* c3 = input({lit("p", true)});
  Clause* c5 = input({lit("p", false), lit("q", true)});
  Clause* c7 = derived({lit("q", true)}, c3, c5);
  std::string rule = str(ruleName(InferenceRule::RESOLUTION));
  std::string expected = "[$" + num(c3) + "," + num(c5) + "\\rightarrow " + num(c7) + "$, " + rule +
                         "]\\\\*[-2ex]\n"
                         "\\[\\begin{ZelmarnInference}\n"
                         "\\begin{ZelmarnPremise}%\n"
                         "~~\\mathit{p}\n"
                         "\\end{ZelmarnPremise}\n"
                         "\\ZPremiseSeparator\n"
                         "\\begin{ZelmarnPremise}%\n"
                         "~~\\neg \\mathit{p} \\Zor \\mathit{q}\n"
                         "\\end{ZelmarnPremise}\n"
                         "\\ZConclusionSeparator\n"
                         "\\begin{ZelmarnConclusion}\n"
                         "~~\\mathit{q}\n"
                         "\\end{ZelmarnConclusion}\n"
                         "\\end{ZelmarnInference}\n"
                         "\\]\n";
  EXPECT_EQ(expected, str(LaTeX().toStringAsInference(c7)));

  // an input unit: no premise lines, no separator
  std::string inputRule = str(ruleName(InferenceRule::INPUT));
  EXPECT_EQ("[$" + num(c3) + "$, " + inputRule +
                "]\\\\*[-2ex]\n\\[\\begin{ZelmarnInference}\n\\begin{ZelmarnConclusion}\n~~\\mathit{p}\n"
                "\\end{ZelmarnConclusion}\n\\end{ZelmarnInference}\n\\]\n",
            str(LaTeX().toStringAsInference(c3)));

  std::string doc = str(LaTeX().refutationToString(c3));
  // An input clause as the refutation gives the smallest complete document: header, one display
  // within the proof environment, footer.
  EXPECT_EQ(str(LaTeX::header()) + "\\begin{ZelmarnProof}\n" + str(LaTeX().toStringAsInference(c3)) +
                "\\end{ZelmarnProof}\n\\end{document}\n",
            doc);
}

TEST_F(LaTeXProofTest, DisplayOrder)
{
  // r from 3 and 5, 5 from 3: r, 5, 3, and 3 once
  Clause* c3 = input({lit("p", true)});
  Clause* c5 = derived({lit("p", true), lit("q", true)}, c3);
  Clause* r = derived({}, c3, c5);
  // c3 is a premise of both r and c5, yet it gets a single display, placed after both conclusions.
  EXPECT_EQ(num(r) + " " + num(c5) + " " + num(c3), order(str(LaTeX().refutationToString(r))));

  // the clauses first; a clause premise of a formula unit is shown again
  // among the formulas
  FormulaUnit* f1u = new FormulaUnit(L(lit("s", true)), FromInput(UnitInputType::AXIOM));
  FormulaUnit* f2u = new FormulaUnit(J(AND, {L(lit("s", true)), L(lit("p", true))}),
                                     FormulaTransformation(InferenceRule::RECTIFY, f1u));
  Clause* a = input({lit("p", true)});
  FormulaUnit* g = new FormulaUnit(L(lit("t", true)), GeneratingInference2(InferenceRule::RESOLUTION, f2u, a));
  // This clause has a formula unit as its premise, which links the clause part of the proof to the
  // formula part.
  Clause* b = derived({lit("t", true)}, g);
  Clause* e = derived({}, a, b);
  // The clauses e, b, a come first, then g, a, f2u, f1u. The clause a is a premise of e and also
  // of g, which makes seven displays for six units.
  EXPECT_EQ(num(e) + " " + num(b) + " " + num(a) + " " + num(g) + " " + num(a) + " " + num(f2u) + " " +
                num(f1u),
            order(str(LaTeX().refutationToString(e))));

  // a formula unit as the refutation: the clause phase is empty
  EXPECT_EQ(num(f2u) + " " + num(f1u), order(str(LaTeX().refutationToString(f2u))));
}

// ---------------------------------------------------------------- problem documents

class LaTeXDocumentTest : public LaTeXTest {
protected:
  void TearDown() override
  {
    // The name goes back before the base class takes its own set-up down.
    Lib::env.options->setProblemName(_savedName);
    LaTeXTest::TearDown();
  }
  static void setProblemName(const char* name) { Lib::env.options->setProblemName(name); }
  // The row number is passed in by the caller and has nothing to do with the unit's own number.
  static std::string row(Unit* u, unsigned number)
  {
    std::ostringstream out;
    Shell::outputUnitToLaTeX(LaTeX(), out, u, number);
    return out.str();
  }
  // The caller owns the returned Problem; the tests hold it in a ScopedPtr.
  static Problem* problem(std::initializer_list<Unit*> units)
  {
    UnitList* list = nullptr;
    for (auto it = std::rbegin(units); it != std::rend(units); ++it) {
      list = UnitList::cons(*it, list);
    }
    return new Problem(list);
  }
  // The closing \] and \end{document} share a line, and one more newline follows the footer's own.
  static std::string frame(const std::string& name, const std::string& rows)
  {
    return str(LaTeX::header()) + "\n\\section{Problem " + name + "}\n\\[\n\\begin{array}{ll}\n" + rows +
           "\\end{array}\n\\]\\end{document}\n\n";
  }

private:
  // Read while the fixture is being constructed, hence before a test body can change the name.
  vstring _savedName = Lib::env.options->problemName();
};

TEST_F(LaTeXDocumentTest, RowBreaking)
{
  // no blank: never cut, however long
  Clause* longName = input({lit(std::string(300, 'p').c_str(), true)});
  EXPECT_EQ("4 & \\mathit{" + std::string(300, 'p') + "}\\\\\n", row(longName, 4));

  // cut at the first blank after the 81st character of each piece
  Clause* many = input({});
  {
    Lib::Stack<Literal*> lits;
    for (unsigned i = 0; i < 12; i++) {
      lits.push(lit(("pred" + std::to_string(i)).c_str(), true));
    }
    many = Clause::fromStack(lits, FromInput(UnitInputType::AXIOM));
  }
  std::string rendering = str(LaTeX().toString(many));
  // The twelve names and eleven separators come to 10 * 17 + 2 * 18 + 11 * 6 = 272 characters,
  // enough for more than one cut. If the text were short, the loop below would have little to
  // check.
  ASSERT_GT(rendering.size(), 200u);
  std::string out = row(many, 0);
  ASSERT_EQ(0u, out.find("0 & "));
  ASSERT_EQ(out.size() - 3, out.rfind("\\\\\n"));
  // Takes off the 4 characters of "0 & " in front and the 3 of the row end, two backslashes and a
  // newline, which makes 7 in all.
  std::string body = out.substr(4, out.size() - 7);
  const std::string cut = "\\\\ \n & ~~~~~";
  std::string joined;
  size_t from = 0;
  unsigned pieces = 0;
  for (size_t at = body.find(cut); at != std::string::npos; at = body.find(cut, from)) {
    std::string piece = body.substr(from, at - from);
    EXPECT_GE(piece.size(), 81u) << piece;
    EXPECT_EQ(' ', piece.back());
    // Index 80 is the 81st character, so a blank in exactly that place already ends the piece,
    // which is then 81 long. The blank stays at the end of the piece and the break follows it.
    EXPECT_EQ(piece.size() - 1, piece.find(' ', 80)) << "the cut comes at the first blank after 80 characters";
    joined += piece;
    from = at + cut.size();
    pieces++;
  }
  joined += body.substr(from);
  EXPECT_GE(pieces, 2u);
  // With the breaks taken out the pieces must give the unbroken text again, so breaking a row
  // loses and adds no characters of the clause.
  EXPECT_EQ(rendering, joined);
}

TEST_F(LaTeXDocumentTest, EmptyProblemAndEscapedName)
{
  setProblemName("p&1_%");
  std::ostringstream out;
  Lib::ScopedPtr<Problem> prb(problem({}));
  Shell::outputProblemToLaTeX(out, *prb);
  // Without units the array is still written, just with no rows in it.
  EXPECT_EQ(frame("p\\&1\\_\\%", ""), out.str());
}

TEST_F(LaTeXDocumentTest, ProblemUnitsAndSimplifiedClauses)
{
  setProblemName("x");
  Clause* p = input({lit("p", true)});
  Clause* taut = input({lit("p", true), lit("p", false)});
  Clause* dup = input({lit("q", true), lit("q", true)});
  FormulaUnit* fu = new FormulaUnit(N(L(lit("r", true))), FromInput(UnitInputType::AXIOM));
  {
    // The inner block ends the life of the first Problem before p and taut go into the second one.
    std::ostringstream out;
    Lib::ScopedPtr<Problem> prb(problem({p, taut, fu}));
    Shell::outputProblemToLaTeX(out, *prb);
    // Rows are numbered from 0 by position. The tautology is printed as it stands, since this
    // function writes the units without simplifying them.
    EXPECT_EQ(frame("x", "0 & \\mathit{p}\\\\\n1 & \\mathit{p} \\Zor \\neg \\mathit{p}\\\\\n2 & \\neg \\mathit{r}\\\\\n"),
              out.str());
  }
  // the tautology leaves no gap; repeated literals go
  std::ostringstream out;
  Lib::ScopedPtr<Problem> prb(problem({p, taut, dup}));
  Shell::outputClausesToLaTeX(out, *prb);
  // The number counts printed rows: the tautology is left out before it takes one, so q gets 1 and
  // not 2.
  EXPECT_EQ(frame("x", "0 & \\mathit{p}\\\\\n1 & \\mathit{q}\\\\\n"), out.str());
}

TEST(LaTeXFile, UnwritablePathsAreUserErrors)
{
  namespace fs = std::filesystem;
  std::string dir = TestSupport::makeScratchFolder("zelmarn-latexfile-");
  // With an empty folder name the paths below would point into the root directory, so the test
  // must stop here.
  ASSERT_FALSE(dir.empty());
  std::string existing = dir + "/kept.tex";
  // The temporary stream is closed at the end of the statement, so the contents are on disk before
  // the check runs.
  std::ofstream(existing) << "old contents";
  std::string missing = dir + "/new.tex";

  // the check keeps what an existing file holds and leaves no new file
  EXPECT_NO_THROW(Shell::LaTeXFile::checkWritable(existing.c_str()));
  EXPECT_NO_THROW(Shell::LaTeXFile::checkWritable(missing.c_str()));
  EXPECT_EQ("old contents", fileText(existing));
  EXPECT_FALSE(fs::exists(missing));

  // Two different failures: a file in a folder that does not exist, and a path that is itself a
  // folder.
  for (std::string bad : {dir + "/no/such/folder.tex", dir}) {
    try {
      Shell::LaTeXFile::checkWritable(bad.c_str());
      // Reached only if nothing was thrown. The failure is recorded and the loop goes on to the
      // other path.
      ADD_FAILURE() << bad << " passed the check";
    } catch (Lib::UserErrorException& e) {
      // The message has to contain the path, so that the user can tell which file was meant.
      EXPECT_NE(std::string::npos, std::string(e.msg().c_str()).find(bad)) << e.msg();
    }
    // The constructor reports a bad path by itself and does not depend on an earlier call of
    // checkWritable.
    EXPECT_THROW(Shell::LaTeXFile file(bad.c_str()), Lib::UserErrorException) << bad;
  }

  // the file itself replaces the contents
  {
    Shell::LaTeXFile file(existing.c_str());
    file.stream() << "new";
    // Closes the file explicitly, so that the text has been written out before it is read back
    // below.
    file.close();
  }
  EXPECT_EQ("new", fileText(existing));
  fs::remove_all(dir);
}

} // namespace
