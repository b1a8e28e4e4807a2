/*
 * Renders terms, literals, clauses, formulas and whole refutations as LaTeX source. The toString()
 * overloads build on one another from proof down to term, and all of them rely on macros and
 * environments that header() defines, so their results need that preamble. Terms and formulas are
 * written from explicit stacks of pending pieces, which keeps deeply nested input off the native
 * stack. Names pass through shapeName() or escape(), while symbols with a LaTeX template have
 * their arguments put into it. refutationToString() joins everything, walking from the refutation
 * back to its premises.
 */
#include "Shell/Output/LaTeX.hpp"

#include <algorithm>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/SharedSet.hpp"
#include "Runtime/Stack.hpp"
#include "Saturation/Splitter.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

namespace {

// Shaping looks at this much of a name; longer names are cut for it.
const size_t NAME_PREFIX = 8000;

// Unlike std::isdigit, this does not depend on the locale and is defined for negative char values,
// which bytes outside ASCII can have.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Tests the half-open range [from, to), where to must not exceed the size of s. An empty range
// counts as all digits, and shapeName() needs that to recognise ".5" as a numeral.
bool allDigits(const vstring& s, size_t from, size_t to)
{
  for (size_t i = from; i < to; i++) {
    if (!isDigit(s[i])) {
      return false;
    }
  }
  return true;
}

// Works on one character at a time, so the backslashes and braces it adds are never escaped again,
// as they would be by successive replacements over a whole string.
void appendEscaped(char c, vstring& out)
{
  switch (c) {
  // These three are text-mode commands. The \mbox lets them stand in math, where names are set, as
  // well as in plain text.
  case '\\': out += "\\mbox{\\textbackslash}"; break;
  case '^': out += "\\mbox{\\textasciicircum}"; break;
  case '~': out += "\\mbox{\\textasciitilde}"; break;
  case '{':
  case '}':
  case '$':
  case '&':
  case '#':
  case '_':
  case '%':
    out += '\\';
    out += c;
    break;
  default: out += c;
  }
}

} // namespace

// ---------------------------------------------------------------- the frame

vstring LaTeX::header()
{
  // The names defined here are written out literally by connectiveText(), the clause printer and
  // the proof printers, so a macro or environment must be renamed in both places or the document
  // will not compile.
  return "\\documentclass[fleqn]{article}\n"
         "\\usepackage{fullpage,latexsym}\n"
         "\\newenvironment{ZelmarnProof}{%\n"
         "   \\section{Proof}}{}\n"
         "\\newenvironment{ZelmarnInference}{%\n"
         "   \\begin{array}{c}}{\\end{array}}\n"
         "\\newenvironment{ZelmarnInferencePremises}{}{}\n"
         "\\newenvironment{ZelmarnPremise}%\n"
         "   {\\begin{array}{l}}%\n"
         "   {\\end{array}}\n"
         "\\newenvironment{ZelmarnConclusion}%\n"
         "   {\\begin{array}{l}}%\n"
         "   {\\end{array}}\n"
         "\\newcommand{\\ZelmarnUnit}[3]{%\n"
         "   #1.~#2~[#3]}\n"
         "\\newcommand{\\ZPremiseSeparator}{\\\\}\n"
         "\\newcommand{\\ZConclusionSeparator}{\\\\ \\hline}\n"
         "\\newcommand{\\Zor}{\\vee}\n"
         "\\newcommand{\\Zand}{\\wedge}\n"
         "\\newcommand{\\Zimp}{\\rightarrow}\n"
         "\\newcommand{\\Ziff}{\\leftrightarrow}\n"
         "\\newcommand{\\Zxor}{\\not\\Ziff}\n"
         "\\newcommand{\\ZEmptyClause}{\\Box}\n"
         "\\begin{document}\n";
}

vstring LaTeX::footer() { return "\\end{document}\n"; }

// ---------------------------------------------------------------- problem text

vstring LaTeX::escape(const vstring& text)
{
  vstring out;
  // A lower bound only, since escaped characters take more room than one byte.
  out.reserve(text.size());
  for (char c : text) {
    appendEscaped(c, out);
  }
  return out;
}

// Turns the first "~" into a negation sign and leaves any later one alone. The clause printer uses
// it on the names of split components.
vstring replaceNeg(vstring text)
{
  size_t pos = text.find('~');
  if (pos != vstring::npos) {
    text.replace(pos, 1, " \\neg ");
  }
  return text;
}

// ---------------------------------------------------------------- symbols

vstring LaTeX::varToString(unsigned num) const { return "x_{" + Lib::Int::toString(num) + "}"; }

// Predicates and functions are numbered separately, so the same num can mean two symbols and pred
// must say which table to read.
vstring LaTeX::symbolToString(unsigned num, bool pred) const
{
  return shapeName(pred ? env.signature->predicateName(num) : env.signature->functionName(num));
}

// Sets a name in math italics with its trailing digits as a subscript: "sk12" becomes
// "\mathit{sk_{12}}". Empty names and plain numerals come back unchanged.
vstring LaTeX::shapeName(const vstring& name)
{
  size_t len = std::min(name.size(), NAME_PREFIX);
  if (len == 0 || allDigits(name, 0, len)) {
    return name;
  }
  // Ends as the index of the first trailing digit, or len when there is none. For "sk12" it goes
  // from 4 to 2. It cannot reach 0, because a prefix made up of digits has already been returned.
  size_t digits = len;
  while (digits > 0 && isDigit(name[digits - 1])) {
    digits--;
  }
  // numerals with a decimal point (2.5, .5, 5.) stay as they are
  if (digits > 0 && name[digits - 1] == '.' && allDigits(name, 0, digits - 1)) {
    return name;
  }
  vstring res = "\\mathit{";
  for (size_t i = 0; i < digits; i++) {
    // a blank inside the braces would be a place where a long row is cut
    if (name[i] == ' ') {
      res += '~';
    } else {
      appendEscaped(name[i], res);
    }
  }
  // The suffix holds digits only, so it is appended without escaping.
  if (digits < len) {
    res += "_{";
    res.append(name, digits, len - digits);
    res += "}";
  }
  res += "}";
  return res;
}

// ---------------------------------------------------------------- terms

vstring LaTeX::toString(const TermList* ts, bool single) const
{
  vstring out;
  appendTerms(ts, single, out);
  return out;
}

namespace {

// Writes terms in reading order from an explicit stack of pending pieces,
// so that term depth costs heap, not native stack; a symbol's template is
// unfolded into pieces on the same stack.
class TermWriter {
public:
  TermWriter(const LaTeX& latex, vstring& out) : _latex(latex), _out(out) {}

  // Writes the opening parenthesis itself; the matching one is written by run() when the LIST
  // piece reaches the end of the arguments.
  void list(const TermList* ts)
  {
    _out += " (";
    _todo.push({Piece::LIST, ts, true, 0, 0, 0});
    run();
  }
  void single(const TermList* ts)
  {
    _todo.push({Piece::TERM, ts, false, 0, 0, 0});
    run();
  }
  void templateOf(const vstring& temp, const Term* t)
  {
    unfold(temp, t);
    run();
  }

private:
  // A text is held as a position in _templates plus a range, not as a pointer, because that stack
  // can move its strings when another template is pushed.
  struct Piece {
    enum Kind { TERM, LIST, TEXT } kind;
    // TERM: the term; LIST: the next argument, or the list's end
    const TermList* word;
    // LIST: nothing written yet
    bool first;
    // TEXT: a part of one of _templates
    size_t temp;
    size_t from;
    size_t length;
  };

  // Takes pieces until none are left. Whatever start() pushes lies above the rest, so a nested
  // term is finished before its parent's next argument begins.
  void run()
  {
    while (_todo.isNonEmpty()) {
      // This reference is good only until the stack changes. Each branch therefore copies or
      // updates what it needs before it pops or calls start(), which may push and move the pieces.
      Piece& top = _todo.top();
      if (top.kind == Piece::TEXT) {
        _out.append(_templates[top.temp], top.from, top.length);
        _todo.pop();
        continue;
      }
      if (top.kind == Piece::TERM) {
        const TermList* word = top.word;
        _todo.pop();
        start(*word);
        continue;
      }
      if (top.word->isEmpty()) {
        _out += ")";
        _todo.pop();
        continue;
      }
      if (!top.first) {
        _out += ",";
      }
      top.first = false;
      const TermList* word = top.word;
      // The LIST piece stays on the stack and is moved on to the next argument first, so that it
      // resumes correctly once the current one is written.
      top.word = word->next();
      start(*word);
    }
  }

  // Writes what it can of t now and leaves the rest on the stack.
  void start(TermList t)
  {
    if (t.isVar()) {
      _out += _latex.varToString(t.var());
      return;
    }
    Term* term = t.term();
    if (term->isSpecial()) {
      // if-then-else, let, formula and tuple terms have no LaTeX form
      _out += LaTeX::escape(t.toString());
      return;
    }
    // A template decides the whole layout of the term, arguments included, so the usual name and
    // argument list are written only when there is none.
    vstring temp = theory->tryGetInterpretedLaTeXName(term->functor(), false);
    if (!temp.empty()) {
      unfold(temp, term);
      return;
    }
    _out += _latex.symbolToString(term->functor(), false);
    // Constants get no parentheses.
    if (term->arity()) {
      _out += " (";
      _todo.push({Piece::LIST, term->args(), true, 0, 0, 0});
    }
  }

  // "a0", "a1", ... stand for the arguments. The template is cut once into
  // texts and arguments, so that an argument's text is never searched for
  // placeholders itself; the longest placeholder that names an argument
  // wins ("a10" of an 11-ary symbol is its last argument).
  void unfold(const vstring& temp, const Term* t)
  {
    // The pieces are gathered in reading order on a local stack and then moved over to _todo. That
    // reverses them, so the first piece of the template ends up on top.
    unsigned arity = t->arity();
    size_t index = _templates.size();
    _templates.push(temp);
    Lib::Stack<Piece> pieces;
    size_t textFrom = 0;
    size_t k = 0;
    while (k < temp.size()) {
      if (temp[k] != 'a' || k + 1 >= temp.size() || !isDigit(temp[k + 1])) {
        k++;
        continue;
      }
      size_t run = 0;
      // At most nine digits are read, so the value stays below 10^9 and cannot overflow unsigned.
      while (k + 1 + run < temp.size() && isDigit(temp[k + 1 + run]) && run < 9) {
        run++;
      }
      // a placeholder has no leading zero
      if (temp[k + 1] == '0') {
        // Only the "0" belongs to the placeholder here: "a01" is argument 0 followed by the text
        // "1".
        run = 1;
      }
      size_t len = run;
      unsigned arg = 0;
      // Drops digits from the right until the number names an argument. For "a12" and arity 2, 12
      // is too large and 1 fits, so argument 1 is written and "2" remains as text. The break
      // leaves arg and len matching each other.
      for (; len > 0; len--) {
        arg = 0;
        for (size_t i = 0; i < len; i++) {
          arg = arg * 10 + static_cast<unsigned>(temp[k + 1 + i] - '0');
        }
        if (arg < arity) {
          break;
        }
      }
      // No prefix of the digits names an argument, so the "a" is ordinary text and stays in the
      // range that began at textFrom.
      if (!len) {
        k++;
        continue;
      }
      if (k > textFrom) {
        pieces.push({Piece::TEXT, nullptr, false, index, textFrom, k - textFrom});
      }
      pieces.push({Piece::TERM, t->nthArgument(arg), false, 0, 0, 0});
      // Skips the "a" and the digits used; digits that were dropped start the next text.
      k += 1 + len;
      textFrom = k;
    }
    if (temp.size() > textFrom) {
      pieces.push({Piece::TEXT, nullptr, false, index, textFrom, temp.size() - textFrom});
    }
    while (pieces.isNonEmpty()) {
      _todo.push(pieces.pop());
    }
  }

  const LaTeX& _latex;
  vstring& _out;
  Lib::Stack<Piece> _todo;
  // the templates being written, referred to by position
  Lib::Stack<vstring> _templates;
};

} // namespace

void LaTeX::appendTerms(const TermList* ts, bool single, vstring& out) const
{
  // A symbol without arguments is written bare, without an empty pair of parentheses.
  if (ts->isEmpty()) {
    return;
  }
  TermWriter writer(*this, out);
  if (single) {
    writer.single(ts);
  } else {
    writer.list(ts);
  }
}

void LaTeX::appendTemplate(const vstring& temp, const Term* t, vstring& out) const
{
  TermWriter(*this, out).templateOf(temp, t);
}

// ---------------------------------------------------------------- literals and clauses

vstring LaTeX::toString(Literal* l) const
{
  // Equality is handled before templates are looked up. Its sign goes into the relation symbol, so
  // no "\neg" is put in front.
  if (l->isEquality()) {
    vstring res = toString(l->nthArgument(0), true);
    res += l->isPositive() ? " = " : " \\neq ";
    res += toString(l->nthArgument(1), true);
    return res;
  }
  // The polarity is part of the lookup, so a template found here already accounts for the sign,
  // and the "\neg" below is only for literals without one.
  vstring temp = theory->tryGetInterpretedLaTeXName(l->functor(), true, l->isPositive());
  vstring res;
  if (!temp.empty()) {
    appendTemplate(temp, l, res);
    return res;
  }
  if (l->isNegative()) {
    res = "\\neg ";
  }
  res += symbolToString(l->functor(), true);
  appendTerms(l->args(), false, res);
  return res;
}

vstring LaTeX::toString(Clause* c) const
{
  vstring res;
  unsigned len = c->length();
  for (unsigned i = 0; i < len; i++) {
    if (i) {
      res += " \\Zor ";
    }
    res += toString((*c)[i]);
  }
  const Lib::SharedSet<unsigned>* splits = c->splits();
  bool hasSplits = splits && splits->size();
  // An empty clause is the box only if it depends on no splits. Otherwise it reads as false in a
  // disjunction with the split names, which the loop below adds with a leading \Zor and which thus
  // need something to their left.
  if (len == 0) {
    if (!hasSplits) {
      return "\\ZEmptyClause";
    }
    res = "\\mathit{false}";
  }
  if (hasSplits) {
    for (size_t i = 0; i < splits->size(); i++) {
      res += " \\Zor ";
      res += replaceNeg(Saturation::Splitter::getFormulaStringFromName((*splits)[i], true));
    }
  }
  return res;
}

// ---------------------------------------------------------------- formulas

const char* LaTeX::connectiveText(Connective c)
{
  // by connective number; boolean terms (9) and names (12) render without it
  static const char* const texts[] = {"",          " \\Zand ",   " \\Zor ",    " \\Zimp ", " \\Ziff ",
                                      " \\Zxor ",  "\\neg ",     "\\forall ",  "\\exists ", "",
                                      "\\bot",     "\\top",      ""};
  // The table position must equal the connective's number, so a change to that enum has to be
  // repeated here. Numbers past the end, including negative ones after the cast, give an empty
  // text.
  unsigned n = static_cast<unsigned>(c);
  return n < sizeof texts / sizeof texts[0] ? texts[n] : "";
}

vstring LaTeX::toString(Formula* f) const
{
  vstring out;
  appendFormula(f, false, out);
  return out;
}

// The formula is treated as an operand whichever connective is passed, so it is put in parentheses
// when it asks for them.
vstring LaTeX::toString(Formula* f, Connective) const
{
  vstring out;
  appendFormula(f, true, out);
  return out;
}

// The formula's pieces are pushed in reverse, so that they come off the
// stack in reading order: a piece is either a text or a subformula.
void LaTeX::appendFormula(Formula* root, bool rootAsOperand, vstring& out) const
{
  struct Piece {
    Formula* f;       // null for a text
    const char* text; // a table text or a parenthesis
    bool asOperand;
  };
  Lib::Stack<Piece> todo;
  todo.push({root, nullptr, rootAsOperand});
  while (todo.isNonEmpty()) {
    Piece p = todo.pop();
    if (!p.f) {
      out += p.text;
      continue;
    }
    Formula* f = p.f;
    Connective c = f->connective();
    // The formula goes back with asOperand false, or this test would succeed on it again and the
    // loop would never end. The closing parenthesis lies beneath it and comes off once all its
    // parts are written.
    if (p.asOperand && f->parenthesesRequired(c)) {
      todo.push({nullptr, ")", false});
      todo.push({f, nullptr, false});
      out += "(";
      continue;
    }
    switch (c) {
    case LITERAL: out += toString(f->literal()); break;
    case AND:
    case OR: {
      // The list can only be walked forwards, but the pieces must be pushed last to first, so the
      // members are collected before that. For A, B, C the pushes are C, separator, B, separator,
      // A.
      Lib::Stack<Formula*> members;
      for (FormulaList* l = f->args(); l; l = l->tail()) {
        members.push(l->head());
      }
      const char* sepText = connectiveText(c);
      for (size_t i = members.size(); i > 0; i--) {
        todo.push({members[i - 1], nullptr, true});
        if (i > 1) {
          todo.push({nullptr, sepText, false});
        }
      }
      break;
    }
    case IMP:
    case IFF:
    case XOR: {
      const char* text = connectiveText(c);
      todo.push({f->right(), nullptr, true});
      todo.push({nullptr, text, false});
      todo.push({f->left(), nullptr, true});
      break;
    }
    case NOT: {
      Formula* g = f->uarg();
      if (g->connective() == LITERAL && g->literal()->isEquality()) {
        Literal* eq = g->literal();
        out += toString(eq->nthArgument(0), true);
        out += " \\neq ";
        out += toString(eq->nthArgument(1), true);
        break;
      }
      out += "\\neg ";
      todo.push({g, nullptr, true});
      break;
    }
    case FORALL:
    case EXISTS: {
      out += "(";
      // The quantifier is repeated for each variable, as in "(\forall x_{0} \forall x_{1} )".
      for (VList* v = f->vars(); v; v = v->tail()) {
        out += connectiveText(c);
        out += varToString(static_cast<unsigned>(v->head()));
        out += " ";
      }
      out += ")";
      todo.push({f->qarg(), nullptr, true});
      break;
    }
    case BOOL_TERM: out += escape(f->getBooleanTerm().toString()); break;
    case FALSE:
    case TRUE: out += connectiveText(c); break;
    case NAME: {
      // the leading "~" of a name is its negation, not text
      const vstring& name = f->name();
      size_t pos = name.find('~');
      if (pos == vstring::npos) {
        out += escape(name);
      } else {
        out += escape(name.substr(0, pos));
        out += " \\neg ";
        out += escape(name.substr(pos + 1));
      }
      break;
    }
    case NO_CONNECTIVE: break;
    }
  }
}

vstring LaTeX::toString(Unit* u) const
{
  if (u->isClause()) {
    return toString(u->asClause());
  }
  return toString(u->asFormulaUnit()->formula());
}

// ---------------------------------------------------------------- proofs

vstring LaTeX::toStringAsInference(Unit* u) const
{
  const Inference& inf = u->inference();
  // Collected first because the premises are gone through twice, once for their numbers and once
  // for their texts.
  Lib::Stack<Unit*> premises;
  for (Inference::Iterator it = inf.iterator(); inf.hasNext(it);) {
    premises.push(inf.next(it));
  }
  // Unit 7 derived from 3 and 5 starts with "[$3,5\rightarrow 7$, " and its rule name. A unit
  // without premises shows just its own number, and the part above the line is left out below.
  vstring res = "[$";
  for (size_t i = 0; i < premises.size(); i++) {
    if (i) {
      res += ",";
    }
    res += Lib::Int::toString(premises[i]->number());
  }
  if (premises.size()) {
    res += "\\rightarrow ";
  }
  // rule names hold "$" ("fool $ite elimination") and this line is text
  res += Lib::Int::toString(u->number()) + "$, " + escape(ruleName(inf.rule())) + "]\\\\*[-2ex]\n";
  res += "\\[\\begin{ZelmarnInference}\n";
  if (premises.size()) {
    for (size_t i = 0; i < premises.size(); i++) {
      if (i) {
        res += "\\ZPremiseSeparator\n";
      }
      res += "\\begin{ZelmarnPremise}%\n~~" + toString(premises[i]) + "\n\\end{ZelmarnPremise}\n";
    }
    res += "\\ZConclusionSeparator\n";
  }
  res += "\\begin{ZelmarnConclusion}\n~~" + toString(u) +
         "\n\\end{ZelmarnConclusion}\n\\end{ZelmarnInference}\n\\]\n";
  return res;
}

vstring LaTeX::refutationToString(Unit* refutation) const
{
  vstring res = header() + "\\begin{ZelmarnProof}\n";
  // Clauses and formulas have separate stacks and seen sets, so all clause steps are written
  // before the first formula step. The conclusion comes first and its premises follow.
  Lib::Stack<Unit*> clauses;
  Lib::Stack<Unit*> formulas;
  Lib::Set<Unit*> clauseSeen;
  Lib::Set<Unit*> formulaSeen;
  if (refutation->isClause()) {
    clauses.push(refutation);
    clauseSeen.insert(refutation);
  } else {
    formulas.push(refutation);
    formulaSeen.insert(refutation);
  }
  while (clauses.isNonEmpty()) {
    Unit* u = clauses.pop();
    res += toStringAsInference(u);
    const Inference& inf = u->inference();
    for (Inference::Iterator it = inf.iterator(); inf.hasNext(it);) {
      Unit* p = inf.next(it);
      Lib::Stack<Unit*>& stack = p->isClause() ? clauses : formulas;
      Lib::Set<Unit*>& seen = p->isClause() ? clauseSeen : formulaSeen;
      // Units are marked when pushed, not when written, so a premise shared by several clauses is
      // on the stack only once and its step is written once in this loop.
      if (!seen.contains(p)) {
        seen.insert(p);
        stack.push(p);
      }
    }
  }
  // a clause premise of a formula unit is shown here again, in its place
  // among the formulas
  while (formulas.isNonEmpty()) {
    Unit* u = formulas.pop();
    res += toStringAsInference(u);
    const Inference& inf = u->inference();
    for (Inference::Iterator it = inf.iterator(); inf.hasNext(it);) {
      Unit* p = inf.next(it);
      // Here every premise, clause or not, goes on the one stack and is checked against
      // formulaSeen alone.
      if (!formulaSeen.contains(p)) {
        formulaSeen.insert(p);
        formulas.push(p);
      }
    }
  }
  res += "\\end{ZelmarnProof}\n" + footer();
  return res;
}

} // namespace Shell
