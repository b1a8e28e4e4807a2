/*
 * The read fuzzer: problems (the answer fuzzer's generated ones and the
 * DEV library's) changed by one token, read by zelmarn (--mode output) and
 * by the peers (E for TPTP, z3 and cvc5 for SMT-LIB). A changed file that
 * every peer which read the unchanged one now rejects, and that zelmarn
 * reads, is a finding, unless it holds a construct zelmarn accepts on
 * purpose (the list `accepted` below, each with its reason). A changed
 * file that zelmarn and the peers all read is judged by its answers: a
 * refutation against the peers' model, or the reverse, is a finding, and
 * so is a crash of either zelmarn run.
 *
 * The changes: insert a token of the problem's own vocabulary or a
 * connective, delete a token, duplicate one, cut the file at a random
 * point, open a comment, and in SMT-LIB add or take off the bars around a
 * symbol. |x| is the symbol x where x is a simple symbol and no reserved
 * word, so such a change must leave zelmarn's reading as it was: a file
 * it then refuses, or reads otherwise (--mode output differs), is a
 * finding whatever the peers say. Bars that make a numeral, keyword or
 * reserved word a plain symbol, or the reverse, are judged as any change.
 * A finding is shrunk by dropping whole units (annotated formulas,
 * commands) other than the changed one while it still stands (zelmarn
 * reads it and the peers still reject it with the same message; or the
 * two readings still differ), and written as a regression case that
 * --replay runs.
 *
 * Batch files as well: a batch of the DEV library's problems (copied into
 * the slot) changed in one way a batch file goes wrong (cut anywhere,
 * emptied, CR LF line ends, an output equal to another, to a problem or to
 * the batch file, a problem line of one or three fields, a second batch
 * cut off), run in the batch mode. A bad batch file must end with exit 4
 * and a user error, a good one with 0; neither may create or change a file
 * it did not name as an output.
 *
 * And files that open and cannot be read (/proc/self/mem, a folder), named
 * as the problem of a mode, an include, a DIMACS file, a batch file, an
 * axiom file of a batch or a problem of a batch: the run must end with the
 * user error "Cannot read NAME: REASON" and exit 4, or, for a problem of a
 * batch, give that problem up and solve the other.
 *
 * usage: ReadFuzz [--seconds S] [--jobs N] [--seed N] [--zelmarn Z]
 *                 [--answer-fuzz A] [--work DIR] [--shrink-seconds S] [--save DIR]
 *                 [--known FILE]
 *        ReadFuzz --replay DIR [--zelmarn Z]
 *        ReadFuzz --accepted (the list, checked) | --check-accepted
 * The seed defaults to the start of the checkout's commit hash. Exit
 * status 1 on a finding, or, replaying, on a case zelmarn still gets wrong.
 */
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Support/FuzzCampaign.hpp"
#include "Support/FuzzVerdicts.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"

namespace {

using namespace TestSupport;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- tokens

// A token as a span of the text, so that a change can be made in place.
struct Span {
  size_t begin, end;
};

bool tptpWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Steps i over a blank, or over a line comment (from lineComment) up to
// its newline: whether there was one. Neither is a token, in either syntax.
bool skipBlank(const std::string& t, size_t& i, char lineComment)
{
  if (std::isspace(static_cast<unsigned char>(t[i]))) {
    i++;
    return true;
  }
  if (t[i] == lineComment) {
    while (i < t.size() && t[i] != '\n') {
      i++;
    }
    return true;
  }
  return false;
}

// TPTP tokens; comments and blanks are not tokens.
std::vector<Span> tptpTokens(const std::string& t)
{
  static const char* const ops[] = {"<=>", "<~>", "-->", "=>", "<=", "~|", "~&", "!=", ":=", "!!", "??"};
  std::vector<Span> out;
  size_t i = 0, n = t.size();
  while (i < n) {
    char c = t[i];
    if (skipBlank(t, i, '%')) {
      continue;
    }
    if (t.compare(i, 2, "/*") == 0) {
      size_t e = t.find("*/", i + 2);
      i = e == std::string::npos ? n : e + 2;
    } else {
      size_t b = i;
      if (tptpWordChar(c)) {
        while (i < n && (tptpWordChar(t[i]) ||
                         // a decimal or rational numeral is one token
                         ((t[i] == '.' || t[i] == '/') && std::isdigit(static_cast<unsigned char>(t[b])) &&
                          i + 1 < n && std::isdigit(static_cast<unsigned char>(t[i + 1]))))) {
          i++;
        }
      } else if (c == '\'' || c == '"') {
        i++;
        while (i < n && t[i] != c) {
          i += t[i] == '\\' ? 2 : 1;
        }
        i = std::min(i + 1, n);
      } else {
        i++;
        for (const char* op : ops) {
          size_t len = std::char_traits<char>::length(op);
          if (t.compare(b, len, op) == 0) {
            i = b + len;
            break;
          }
        }
      }
      out.push_back({b, i});
    }
  }
  return out;
}

// Whether a block comment runs to the end of the text unclosed.
bool unclosedComment(const std::string& t)
{
  for (size_t i = 0; i < t.size(); i++) {
    char c = t[i];
    if (c == '%') {
      i = t.find('\n', i);
      if (i == std::string::npos) {
        return false;
      }
    } else if (c == '\'' || c == '"') {
      for (i++; i < t.size() && t[i] != c; i += t[i] == '\\' ? 2 : 1) {
      }
    } else if (t.compare(i, 2, "/*") == 0) {
      i = t.find("*/", i + 2);
      if (i == std::string::npos) {
        return true;
      }
      i++;
    }
  }
  return false;
}

// SMT-LIB tokens: parentheses, |quoted| symbols, strings, and runs of
// anything else; ; comments are not tokens.
std::vector<Span> smtTokens(const std::string& t)
{
  std::vector<Span> out;
  size_t i = 0, n = t.size();
  while (i < n) {
    char c = t[i];
    if (skipBlank(t, i, ';')) {
      continue;
    }
    size_t b = i++;
    if (c == '|') {
      while (i < n && t[i] != '|') {
        i++;
      }
      i = std::min(i + 1, n);
    } else if (c == '"') {
      while (i < n && !(t[i] == '"' && (i + 1 >= n || t[i + 1] != '"'))) {
        i += t[i] == '"' ? 2 : 1;
      }
      i = std::min(i + 1, n);
    } else if (c != '(' && c != ')') {
      while (i < n && !std::isspace(static_cast<unsigned char>(t[i])) && t[i] != '(' && t[i] != ')' &&
             t[i] != ';' && t[i] != '"' && t[i] != '|') {
        i++;
      }
    }
    out.push_back({b, i});
  }
  return out;
}

std::vector<Span> tokensOf(const std::string& text, bool smt) { return smt ? smtTokens(text) : tptpTokens(text); }

// An SMT-LIB symbol that may stand without bars: letters, digits and
// ~!@$%^&*_-+=<>.?/, not starting with a digit.
bool simpleSymbol(const std::string& w)
{
  static const std::string others = "~!@$%^&*_-+=<>.?/";
  return !w.empty() && !std::isdigit(static_cast<unsigned char>(w[0])) &&
         std::all_of(w.begin(), w.end(), [](char c) {
           return std::isalnum(static_cast<unsigned char>(c)) || others.find(c) != std::string::npos;
         });
}

// SMT-LIB's reserved words, the command names among them: within bars
// each is a plain symbol.
bool smtReserved(const std::string& w)
{
  static const std::set<std::string> words = {
      "!", "_", "as", "BINARY", "DECIMAL", "exists", "HEXADECIMAL", "forall", "let", "match", "NUMERAL", "par",
      "STRING", "assert", "check-sat", "check-sat-assuming", "declare-const", "declare-datatype",
      "declare-datatypes", "declare-fun", "declare-sort", "define-fun", "define-fun-rec", "define-funs-rec",
      "define-sort", "echo", "exit", "get-assertions", "get-assignment", "get-info", "get-model", "get-option",
      "get-proof", "get-unsat-assumptions", "get-unsat-core", "get-value", "pop", "push", "reset",
      "reset-assertions", "set-info", "set-logic", "set-option"};
  return words.count(w) > 0;
}

// An SMT-LIB token with bars put around it or taken off; empty where that
// makes no single token: a parenthesis, a string, a quoted symbol whose
// name cannot stand bare.
std::string toggledBars(const std::string& tok)
{
  if (tok.empty() || tok == "(" || tok == ")" || tok[0] == '"' || tok.find('\\') != std::string::npos) {
    return "";
  }
  if (tok[0] != '|') {
    return "|" + tok + "|";
  }
  std::string name = tok.size() > 2 && tok.back() == '|' ? tok.substr(1, tok.size() - 2) : "";
  bool bare = std::none_of(name.begin(), name.end(), [](char c) {
    return std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == ';' || c == '"';
  });
  return bare ? name : "";
}

// Whether toggling the token's bars leaves the symbol as it was.
bool barsKeepMeaning(const std::string& tok)
{
  std::string name = tok[0] == '|' ? tok.substr(1, tok.size() - 2) : tok;
  return simpleSymbol(name) && !smtReserved(name);
}

// The SMT-LIB text with the bars toggled around the token that starts at
// offset; empty where no token there can have them toggled.
std::string withBarsToggled(const std::string& text, size_t offset)
{
  for (const Span& t : smtTokens(text)) {
    if (t.begin == offset) {
      std::string toggled = toggledBars(text.substr(t.begin, t.end - t.begin));
      return toggled.empty() ? "" : text.substr(0, t.begin) + toggled + text.substr(t.end);
    }
  }
  return "";
}

// The text cut into units: each unit runs from the end of the one before
// to the end of its closing token (a TPTP unit's full stop, an SMT-LIB
// command's parenthesis), blanks and comments before it included; what
// follows the last unit is one more.
std::vector<Span> unitsOf(const std::string& text, bool smt)
{
  std::vector<Span> units;
  size_t from = 0;
  int depth = 0;
  for (const Span& s : tokensOf(text, smt)) {
    char c = text[s.begin];
    bool single = s.end == s.begin + 1;
    if (single && (c == '(' || (!smt && c == '['))) {
      depth++;
    } else if (single && (c == ')' || (!smt && c == ']'))) {
      depth--;
      if (smt && depth == 0) {
        units.push_back({from, s.end});
        from = s.end;
      }
    } else if (!smt && single && c == '.' && depth == 0) {
      units.push_back({from, s.end});
      from = s.end;
    }
    depth = std::max(depth, 0);
  }
  if (from < text.size()) {
    units.push_back({from, text.size()});
  }
  return units;
}

// ---------------------------------------------------------------- changes

enum class Change { Insert, Delete, Duplicate, Cut, Comment, Bars };
const char* changeName(Change c)
{
  switch (c) {
  case Change::Insert: return "insert";
  case Change::Delete: return "delete";
  case Change::Duplicate: return "duplicate";
  case Change::Cut: return "cut";
  case Change::Comment: return "comment";
  case Change::Bars: return "bars";
  }
  return "?";
}

const std::vector<std::string> tptpConnectives = {
    "&",  "|",  "~",  "=>", "<=", "<=>", "<~>", "~|",     "~&",      "=",    "!=",    "!", "?", "[",  "]",
    "(",  ")",  ",",  ":",  ".",  "@",   "^",   "!!",     "??",      ">",    "*",     "$true", "$false",
    "$ite", "$let", ":=", "$o", "$i", "$int", "$tType", "$nosuchword", "include('x.ax')", "\"d\"", "'q r'", "X1", "1"};
const std::vector<std::string> smtConnectives = {
    "(",    ")",     "and",   "or",       "not",    "=>",   "=",          "ite",         "let",   "forall",
    "exists", "!",   ":named", "_",       "distinct", "xor", "assert",    "declare-fun", "Bool",  "Int",
    "Real", "true",  "false", "0",        "1.5",    "-",    "(_ BitVec 8)", "#b0101",    "|a b|", "\"s\""};

struct Mutant {
  std::string text;
  Change change = Change::Insert;
  size_t offset = 0;   // where the change is in the changed text: the token inserted or toggled, the cut
  std::string token;   // the token inserted, deleted or duplicated; for bars the token before
  bool keepsMeaning = false; // bars toggled around a simple symbol
  std::string describe() const
  {
    std::string t = token.size() > 24 ? token.substr(0, 24) + "..." : token;
    return std::string(changeName(change)) + (t.empty() ? "" : " '" + t + "'") + " at " + std::to_string(offset);
  }
};

class Mutator {
public:
  Mutator(uint64_t seed) : _rng(seed) {}

  // One change of the text; the text unchanged when it has no token.
  Mutant mutate(const std::string& text, bool smt)
  {
    Mutant m;
    m.text = text;
    std::vector<Span> toks = tokensOf(text, smt);
    if (toks.empty()) {
      return m;
    }
    size_t first = toks.front().begin;
    if (smt && chance(15) && toggleBars(text, toks, m)) {
      return m;
    }
    unsigned roll = below(100);
    m.change = roll < 35 ? Change::Insert : roll < 55 ? Change::Delete : roll < 70 ? Change::Duplicate
               : roll < 85 ? Change::Cut : Change::Comment;
    const Span& s = toks[below(toks.size())];
    switch (m.change) {
    case Change::Insert: {
      const std::vector<std::string>& own = smt ? smtConnectives : tptpConnectives;
      if (chance(50)) {
        const Span& w = toks[below(toks.size())];
        m.token = text.substr(w.begin, w.end - w.begin);
      } else {
        m.token = own[below(own.size())];
      }
      size_t at = chance(50) ? s.begin : s.end;
      m.offset = at + 1;
      m.text = text.substr(0, at) + " " + m.token + " " + text.substr(at);
      break;
    }
    case Change::Delete:
      m.token = text.substr(s.begin, s.end - s.begin);
      m.offset = s.begin;
      m.text = text.substr(0, s.begin) + text.substr(s.end);
      break;
    case Change::Duplicate:
      m.token = text.substr(s.begin, s.end - s.begin);
      m.offset = s.end + 1;
      m.text = text.substr(0, s.end) + " " + m.token + text.substr(s.end);
      break;
    case Change::Cut:
      m.offset = first + below(text.size() - first);
      m.text = text.substr(0, m.offset);
      break;
    case Change::Comment: {
      m.token = smt ? ";" : chance(70) ? "/*" : "%";
      size_t at = chance(50) ? s.begin : s.end;
      m.offset = at;
      m.text = text.substr(0, at) + m.token + text.substr(at);
      break;
    }
    case Change::Bars: break;
    }
    return m;
  }

private:
  // Bars toggled around one of the tokens that can have them.
  bool toggleBars(const std::string& text, const std::vector<Span>& toks, Mutant& m)
  {
    std::vector<const Span*> can;
    for (const Span& t : toks) {
      if (!toggledBars(text.substr(t.begin, t.end - t.begin)).empty()) {
        can.push_back(&t);
      }
    }
    if (can.empty()) {
      return false;
    }
    const Span& s = *can[below(can.size())];
    m.change = Change::Bars;
    m.token = text.substr(s.begin, s.end - s.begin);
    m.keepsMeaning = barsKeepMeaning(m.token);
    m.offset = s.begin;
    m.text = withBarsToggled(text, s.begin);
    return true;
  }

  std::mt19937_64 _rng;
  size_t below(size_t n) { return n ? static_cast<size_t>(_rng() % n) : 0; }
  bool chance(unsigned percent) { return below(100) < percent; }
};

// ---------------------------------------------------------------- accepted on purpose

// What a peer said of a file: rejected (with its message, its location cut
// off so that it survives shrinking), or its answer.
struct PeerSays {
  std::string name;
  bool rejected = false;
  std::string message;
  Verdict verdict = Verdict::None;
};

// A changed unit, as the accepted constructs look at it.
struct Suspect {
  std::string unit;    // the text of the changed unit
  size_t offset = 0;   // where the change is within it
  std::string whole;   // the whole changed file
  size_t wholeOffset = 0;
  std::vector<PeerSays> peers;
};

bool isBinaryConnective(const std::string& t)
{
  return t == "&" || t == "|" || t == "=>" || t == "<=" || t == "<=>" || t == "<~>" || t == "~|" || t == "~&";
}

// Two binary connectives at one level without parentheses between them,
// other than a chain of one associative connective.
bool mixedConnectives(const Suspect& s)
{
  std::vector<std::vector<std::string>> levels(1);
  auto mixed = [](const std::vector<std::string>& seen) {
    if (seen.size() < 2) {
      return false;
    }
    for (const std::string& c : seen) {
      if (c != seen[0] || (c != "&" && c != "|")) {
        return true;
      }
    }
    return false;
  };
  for (const Span& t : tptpTokens(s.unit)) {
    std::string tok = s.unit.substr(t.begin, t.end - t.begin);
    if (tok == "(" || tok == "[") {
      levels.emplace_back();
    } else if (tok == ")" || tok == "]" || tok == ",") {
      if (mixed(levels.back())) {
        return true;
      }
      levels.back().clear();
      if (tok != "," && levels.size() > 1) {
        levels.pop_back();
      }
    } else if (isBinaryConnective(tok)) {
      levels.back().push_back(tok);
    }
  }
  for (const auto& l : levels) {
    if (mixed(l)) {
      return true;
    }
  }
  return false;
}

// A parenthesis closed by a square bracket, or the reverse.
bool eitherBracket(const Suspect& s)
{
  std::vector<char> open;
  for (const Span& t : tptpTokens(s.unit)) {
    char c = s.unit[t.begin];
    if (t.end != t.begin + 1) {
      continue;
    }
    if (c == '(' || c == '[') {
      open.push_back(c);
    } else if ((c == ')' || c == ']') && !open.empty()) {
      if ((c == ')') != (open.back() == '(')) {
        return true;
      }
      open.pop_back();
    }
  }
  return false;
}

// The change is in the unit's annotations: after its formula's comma.
bool inAnnotations(const Suspect& s)
{
  int depth = 0, commas = 0;
  for (const Span& t : tptpTokens(s.unit)) {
    char c = s.unit[t.begin];
    bool single = t.end == t.begin + 1;
    if (single && (c == '(' || c == '[')) {
      depth++;
    } else if (single && (c == ')' || c == ']')) {
      depth--;
    } else if (single && c == ',' && depth == 1 && ++commas == 3) {
      return s.offset >= t.begin;
    }
  }
  return false;
}

// E's arity complaint about a symbol no type unit declares.
bool undeclaredArity(const Suspect& s)
{
  for (const PeerSays& p : s.peers) {
    size_t at = p.message.find(" used with arity");
    if (p.name != "E" || at == std::string::npos) {
      continue;
    }
    std::string symbol = p.message.substr(0, at);
    symbol = symbol.substr(symbol.rfind(' ') == std::string::npos ? 0 : symbol.rfind(' ') + 1);
    for (const Span& u : unitsOf(s.whole, false)) {
      std::string unit = s.whole.substr(u.begin, u.end - u.begin);
      std::vector<Span> toks = tptpTokens(unit);
      for (size_t i = 0; i + 1 < toks.size(); i++) {
        if (unit.substr(toks[i].begin, toks[i].end - toks[i].begin) == "type" &&
            unit.find(symbol) != std::string::npos) {
          return false;
        }
      }
    }
    return true;
  }
  return false;
}

// A tff type unit commented out that gave its symbol the type a symbol
// without a declaration takes ($i arguments, a $i or $o result): the file
// means what it meant. E guesses an undeclared symbol's type from where it
// first stands, and may then refuse the file ($ite(p, c, c) = d read as a
// formula).
bool defaultTypeUncommented(const Suspect& s)
{
  if (s.offset >= s.unit.size() || s.unit[s.offset] != '%') {
    return false;
  }
  size_t end = s.unit.find('\n', s.offset);
  std::string line = s.unit.substr(s.offset + 1, end == std::string::npos ? std::string::npos : end - s.offset - 1);
  static const std::regex declaration(
      R"(\s*tff\(\s*\w+\s*,\s*type\s*,\s*('([^'\\]|\\.)*'|[a-z]\w*)\s*:\s*)"
      R"(((\$i|\(\s*\$i(\s*\*\s*\$i)*\s*\))\s*>\s*)?\$[io]\s*\)\.\s*)");
  return std::regex_match(line, declaration);
}

// The change comes after the first check-sat, past which nothing is read.
bool afterCheckSat(const Suspect& s)
{
  std::vector<Span> toks = smtTokens(s.whole);
  for (size_t i = 0; i + 2 < toks.size(); i++) {
    if (s.whole.compare(toks[i].begin, 1, "(") == 0 &&
        s.whole.substr(toks[i + 1].begin, toks[i + 1].end - toks[i + 1].begin) == "check-sat" &&
        s.whole.compare(toks[i + 2].begin, 1, ")") == 0) {
      return s.wholeOffset >= toks[i + 2].end;
    }
  }
  return false;
}

// The change is in a command whose arguments are not read.
bool ignoredCommand(const Suspect& s)
{
  std::vector<Span> toks = smtTokens(s.unit);
  if (toks.size() < 2 || s.unit.compare(toks[0].begin, 1, "(") != 0) {
    return false;
  }
  std::string head = s.unit.substr(toks[1].begin, toks[1].end - toks[1].begin);
  return head == "set-option" || head == "push" || head == "get-info" || head == "reset" || head == "check-sat";
}

// E's complaint that a fof formula has a free variable.
bool freeVariables(const Suspect& s)
{
  for (const PeerSays& p : s.peers) {
    if (p.name == "E" && p.message.find("Formula has free variables") != std::string::npos) {
      return true;
    }
  }
  return false;
}

// A bare symbol in a datatypes declaration, where it is a constructor
// without selectors.
bool atomConstructor(const Suspect& s)
{
  if (s.unit.find("(declare-datatypes") != 0 && s.unit.find("(declare-codatatypes") != 0) {
    return false;
  }
  // the constructor lists follow the list of sort declarations
  size_t declarations = s.unit.find('(', 1), depth = 0, past = std::string::npos;
  for (size_t i = declarations; i < s.unit.size() && past == std::string::npos; i++) {
    depth += s.unit[i] == '(';
    if (s.unit[i] == ')' && --depth == 0) {
      past = i;
    }
  }
  for (const Span& t : smtTokens(s.unit)) {
    if (t.begin <= s.offset && s.offset < t.end && past != std::string::npos && t.begin > past) {
      char first = s.unit[t.begin];
      return t.begin > 0 && s.unit[t.begin - 1] != '(' && first != '(' && first != ')' && first != ':' && first != '"' &&
             !std::isdigit(static_cast<unsigned char>(first));
    }
  }
  return false;
}

// A function symbol standing as an argument, with arguments after it.
bool curriedAtom(const Suspect& s)
{
  static const std::set<std::string> builtins = {"+", "-", "*", "/", "div", "mod", "abs", "and", "or", "not", "=>",
                                                 "xor", "=", "distinct", "ite", "select", "store", "<", "<=", ">",
                                                 ">=", "to_real", "to_int", "is_int"};
  std::set<std::string> functions = builtins;
  std::vector<Span> all = smtTokens(s.whole);
  // a symbol by its name: |ite| is ite
  auto text = [&](const std::string& of, const Span& t) {
    bool quoted = t.end >= t.begin + 2 && of[t.begin] == '|' && of[t.end - 1] == '|';
    return quoted ? of.substr(t.begin + 1, t.end - t.begin - 2) : of.substr(t.begin, t.end - t.begin);
  };
  for (size_t i = 0; i + 4 < all.size(); i++) {
    std::string head = text(s.whole, all[i + 1]);
    if (text(s.whole, all[i]) == "(" && (head == "declare-fun" || head == "define-fun") &&
        text(s.whole, all[i + 3]) == "(" && text(s.whole, all[i + 4]) != ")") {
      functions.insert(text(s.whole, all[i + 2]));
    }
  }
  // a datatype's selectors, and its constructors that have fields, are
  // functions too: "(tl L)" and "(cons (hd Int) ...)" in a declaration
  size_t depth = 0;
  bool inDatatypes = false;
  for (size_t i = 0; i < all.size(); i++) {
    std::string t = text(s.whole, all[i]);
    if (t == "(" && depth == 0 && i + 1 < all.size() && text(s.whole, all[i + 1]).rfind("declare-", 0) == 0 &&
        text(s.whole, all[i + 1]).find("datatypes") != std::string::npos) {
      inDatatypes = true;
    }
    if (inDatatypes && t == "(" && i + 3 < all.size()) {
      std::string name = text(s.whole, all[i + 1]);
      std::string after = text(s.whole, all[i + 2]);
      if (name != "(" && name != ")" && (after == "(" || text(s.whole, all[i + 3]) == ")")) {
        functions.insert(name);
      }
    }
    depth += t == "(";
    if (t == ")" && depth > 0 && --depth == 0) {
      inDatatypes = false;
    }
  }
  // anywhere in the file: a change to a declaration ((declare-fun c () Bool)
  // to (declare-fun c (Bool) Bool)) makes the construct of a use elsewhere,
  // and the unchanged file, which the peers read, had none
  for (size_t i = 1; i + 1 < all.size(); i++) {
    std::string before = text(s.whole, all[i - 1]);
    // a declaration's own name is no argument
    bool declared = before == "declare-fun" || before == "define-fun";
    if (before != "(" && !declared && functions.count(text(s.whole, all[i])) && text(s.whole, all[i + 1]) != ")") {
      return true;
    }
  }
  return false;
}

// Negations stacked on a cnf literal.
bool cnfNegations(const Suspect& s)
{
  std::vector<Span> toks = tptpTokens(s.unit);
  auto text = [&](size_t i) { return s.unit.substr(toks[i].begin, toks[i].end - toks[i].begin); };
  if (toks.empty() || text(0) != "cnf") {
    return false;
  }
  for (size_t i = 0; i + 1 < toks.size(); i++) {
    if (text(i) == "~" && (text(i + 1) == "~" || text(i + 1) == "(")) {
      return true;
    }
  }
  return false;
}

// The tokens of a unit as texts.
std::vector<std::string> tptpWords(const std::string& unit)
{
  std::vector<std::string> out;
  for (const Span& t : tptpTokens(unit)) {
    out.push_back(unit.substr(t.begin, t.end - t.begin));
  }
  return out;
}

bool isWord(const std::string& t) { return !t.empty() && (tptpWordChar(t[0]) || t[0] == '\''); }

// A formula where a term stands: a connective, an equality, a quantifier
// or a parenthesised formula among a function's arguments; $true or
// $false, or a parenthesised formula, beside = or !=.
bool formulaTerms(const Suspect& s)
{
  std::vector<std::string> w = tptpWords(s.unit);
  std::vector<bool> application; // per open bracket: whether it opens arguments
  std::vector<bool> parenthesisedFormula;
  bool closedFormula = false; // the bracket just closed held a formula, not arguments
  for (size_t i = 0; i < w.size(); i++) {
    const std::string& t = w[i];
    bool inArguments = !application.empty() && application.back() && application.size() > 1;
    if (t == "(" || t == "[") {
      bool args = t == "(" && i > 0 && isWord(w[i - 1]) && w[i - 1][0] != '$';
      if (t == "(" && i > 0 && (w[i - 1] == "$ite" || w[i - 1] == "$let" || w[i - 1] == "$distinct")) {
        args = true;
      }
      if (inArguments && t == "(" && (w[i - 1] == "(" || w[i - 1] == ",")) {
        return true; // f((a))
      }
      application.push_back(args);
      parenthesisedFormula.push_back(t == "(" && !args);
      closedFormula = false;
      continue;
    }
    if (t == ")" || t == "]") {
      closedFormula = !parenthesisedFormula.empty() && parenthesisedFormula.back();
      if (!application.empty()) {
        application.pop_back();
        parenthesisedFormula.pop_back();
      }
      continue;
    }
    if ((t == "=" || t == "!=") &&
        ((i > 0 && (w[i - 1] == "$true" || w[i - 1] == "$false" || (w[i - 1] == ")" && closedFormula))) ||
         (i + 1 < w.size() && (w[i + 1] == "$true" || w[i + 1] == "$false" || w[i + 1] == "(")))) {
      return true;
    }
    if (inArguments && (isBinaryConnective(t) || t == "=" || t == "!=" || t == "~" || t == "!" || t == "?" ||
                        t == "$true" || t == "$false")) {
      return true;
    }
    closedFormula = false;
  }
  return false;
}

// A typed variable in a fof or cnf unit.
bool typedVariables(const Suspect& s)
{
  std::vector<std::string> w = tptpWords(s.unit);
  if (w.empty() || (w[0] != "fof" && w[0] != "cnf")) {
    return false;
  }
  int inList = 0;
  for (size_t i = 1; i < w.size(); i++) {
    if (w[i] == "[" && (w[i - 1] == "!" || w[i - 1] == "?")) {
      inList++;
    } else if (w[i] == "]" && inList) {
      inList--;
    } else if (w[i] == ":" && inList) {
      return true;
    }
  }
  return false;
}

// Words the reader knows that E does not: the old tff forms, its own $
// words, its directive, its extra roles; a file name or type name
// written as the reader takes it.
bool readersOwnWords(const Suspect& s)
{
  static const std::set<std::string> words = {
      "$ite_f", "$ite_t", "$let_tt", "$let_tf", "$let_ft", "$let_ff", "$oType", "$iType", "$select", "$store",
      "$array", "$tuple", "$modulo", "$abs", "$successor", "$divide", "$divides", "$equal", "$evaleq", "$cnf"};
  std::vector<std::string> w = tptpWords(s.unit);
  if (w.empty()) {
    return false;
  }
  if (w[0] == "zelmarn") {
    return true;
  }
  if (w[0] == "include" && w.size() > 2 && w[2][0] != '\'') {
    return true;
  }
  if (w.size() > 4 && (w[4] == "claim" || w[4] == "extensionality" || w[4] == "question")) {
    return true;
  }
  // parentheses around a declared name: tff(t, type, ((p: $o)))
  if (w.size() > 7 && w[4] == "type" && w[6] == "(" && w[7] == "(") {
    return true;
  }
  for (const std::string& t : w) {
    if (words.count(t)) {
      return true;
    }
    // a $ after a word's first character is part of the word
    if (isWord(t) && t[0] != '\'' && t.find('$', 1) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// z3's complaint that the problem leaves its logic's fragment.
bool outsideLogic(const Suspect& s)
{
  for (const PeerSays& p : s.peers) {
    if (p.name == "z3" && p.message.find("logic does not support") != std::string::npos) {
      return true;
    }
  }
  return false;
}

struct Accepted {
  const char* name;
  const char* reason;
  bool smt;
  std::function<bool(const Suspect&)> matches;
};

// Constructs zelmarn reads on purpose though a peer refuses them.
const std::vector<Accepted>& accepted()
{
  static const std::vector<Accepted> list = {
      {"mixed-connectives",
       "binary connectives of different kinds, or a chain of a non-associative one, without parentheses are read "
       "by precedence and grouped to the right",
       false, mixedConnectives},
      {"either-bracket", "either closing bracket, ) or ], ends either list", false, eitherBracket},
      {"annotations", "a unit's annotations are skipped whatever they hold while their brackets balance", false,
       inAnnotations},
      {"undeclared-arity",
       "a fof or cnf symbol without a type declaration may be used at several arities unless --arity_check is on",
       false, undeclaredArity},
      {"default-type", "a tff symbol without a type declaration has the type of a fof symbol: $i arguments, a $i "
       "or $o result",
       false, defaultTypeUncommented},
      {"formula-terms", "formulas stand where terms do, and terms where formulas do (FOOL): f((a)), p(q = r), $true = X",
       false, formulaTerms},
      {"typed-variables", "one set of formula states serves every language: fof and cnf variables may be typed", false,
       typedVariables},
      {"readers-words",
       "the old tff words, the reader's own $ words, its directive and roles, $ inside a word, an unquoted include "
       "name and parentheses around a declared name are read",
       false, readersOwnWords},
      {"cnf-negations", "a cnf literal may stand under any number of negations; an odd number complements it", false,
       cnfNegations},
      {"free-variables", "a variable no quantifier binds in a fof unit is bound to $i, as in a cnf clause", false,
       freeVariables},
      {"curried-atom",
       "a function symbol standing as an argument takes the arguments after it: (h g 3) is h(g(3))", true,
       curriedAtom},
      {"atom-constructor", "a symbol alone in a datatype's constructor list is a constructor without selectors",
       true, atomConstructor},
      {"outside-logic",
       "the logic chooses the numerals' sort and the schedule; the problem is not held to the logic's fragment",
       true, outsideLogic},
      {"after-check-sat", "reading ends at the first check-sat: what follows it is not read", true, afterCheckSat},
      {"ignored-command",
       "set-option, push, get-info, reset and check-sat are taken whatever follows their names", true,
       ignoredCommand},
  };
  return list;
}

// Faults found before and not mended yet, from a file of lines
// "tptp TEXT" or "smt TEXT" (# starts a comment): a finding whose peers
// say TEXT is counted, not reported, so that a short campaign meets only
// new ones.
struct Known {
  bool smt;
  std::string text;
};

std::vector<Known> readKnown(const std::string& file)
{
  std::vector<Known> out;
  std::istringstream in(readFile(file));
  std::string line;
  while (std::getline(in, line)) {
    line = line.substr(0, line.find('#'));
    while (!line.empty() && line.back() == ' ') {
      line.pop_back();
    }
    size_t space = line.find(' ');
    if (space != std::string::npos) {
      out.push_back({line.substr(0, space) == "smt", line.substr(space + 1)});
    }
  }
  return out;
}

const Known* knownFault(const std::vector<Known>& known, const std::vector<PeerSays>& peers, bool smt)
{
  for (const Known& k : known) {
    for (const PeerSays& p : peers) {
      if (k.smt == smt && p.rejected && p.message.find(k.text) != std::string::npos) {
        return &k;
      }
    }
  }
  return nullptr;
}

const Accepted* acceptedConstruct(const Suspect& s, bool smt)
{
  for (const Accepted& a : accepted()) {
    if (a.smt == smt && a.matches(s)) {
      return &a;
    }
  }
  return nullptr;
}

// The accepted constructs on changed units that hold them and that do
// not: a matcher that misses lets a construct read on purpose fail CI,
// one that matches too much hides a fault. Answers the number of cases
// judged wrongly.
int checkAccepted()
{
  struct Case {
    const char* construct;
    const char* whole; // the changed file; its last unit is the changed one
    const char* change; // where the change is: the first occurrence of this text in that unit
    const char* eSays;  // E's message, where the construct is told by it
    bool matches;
  };
  static const Case cases[] = {
      {"mixed-connectives", "fof(a, axiom, p & q | r).", "|", "", true},
      {"mixed-connectives", "fof(a, axiom, p => q => r).", "=>", "", true},
      {"mixed-connectives", "fof(a, axiom, p & q & r).", "&", "", false},
      {"mixed-connectives", "fof(a, axiom, (p & q) | r).", "|", "", false},
      {"mixed-connectives", "fof(a, axiom, f(p & q, r | s)).", "|", "", false},
      {"either-bracket", "fof(a, axiom, p(a]).", "]", "", true},
      {"either-bracket", "fof(a, axiom, ![X]: p(X)).", "]", "", false},
      {"annotations", "fof(a, axiom, p, file('x', y) z).", "z", "", true},
      {"annotations", "fof(a, axiom, p , ).", ",", "", true},
      {"annotations", "fof(a, axiom, p(a) garbage).", "garbage", "", false},
      {"undeclared-arity", "fof(a, axiom, p(a)).\nfof(b, axiom, p).", "p", "p used with arity 0, but registered with arity 1", true},
      {"undeclared-arity", "tff(t, type, p: $i > $o).\ntff(b, axiom, p).", "p", "p used with arity 0, but registered with arity 1", false},
      {"cnf-negations", "cnf(c, axiom, ~ ~ p | q).", "~", "", true},
      {"default-type", "fof(x, axiom, p).\n%tff(t_0, type, 'fmb_$i_1': $i).\ntff(a, axiom, $ite(q, 'fmb_$i_1', c) = c).",
       "%", "", true},
      {"default-type", "fof(x, axiom, p).\n%tff(t, type, f: ($i * $i) > $o).\ntff(a, axiom, f(c, c)).", "%", "", true},
      {"default-type", "fof(x, axiom, p).\n%tff(t, type, c: s0).\ntff(a, axiom, p(c)).", "%", "", false},
      {"default-type", "fof(x, axiom, p).\n%tff(t, type, f: $o > $i).\ntff(a, axiom, f($true) = c).", "%", "", false},
      {"default-type", "fof(x, axiom, p).\n%tff(a, axiom, c = d).\ntff(b, axiom, p(c)).", "%", "", false},
      {"formula-terms", "fof(a, axiom, p(f((a)))).", "(a)", "", true},
      {"formula-terms", "fof(a, axiom, p(q = r)).", "=", "", true},
      {"formula-terms", "tff(a, axiom, $true = X).", "=", "", true},
      {"formula-terms", "tff(a, axiom, (p) = X).", "=", "", true},
      {"formula-terms", "fof(a, axiom, p(f(a), b) & a = b).", "=", "", false},
      {"formula-terms", "fof(a, axiom, p(a) $true).", "$true", "", false},
      {"typed-variables", "fof(a, axiom, ![X:$int]: p(X)).", ":", "", true},
      {"typed-variables", "tff(a, axiom, ![X:$int]: p(X)).", ":", "", false},
      {"readers-words", "tff(c, conjecture, ![X2$o]: p(X2$o)).", "X2$o", "", true},
      {"readers-words", "fof(a, claim, p).", "claim", "", true},
      {"readers-words", "fof(a, axiom, p(a) $nosuchword).", "$nosuchword", "", false},
      {"cnf-negations", "fof(c, axiom, ~ ~ p).", "~", "", false},
      {"free-variables", "fof(a, axiom, p(X)).", "X", " Formula has free variables (check parentheses", true},
      {"curried-atom", "(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))\n(assert (= (tl tl nil) nil))",
       "tl nil", "", true},
      {"atom-constructor", "(declare-datatypes ((P 0)) (((mk (pf Bool)) nil)))", "nil", "", true},
      {"atom-constructor", "(declare-datatypes ((P 0)) (((mk (pf Bool)) 1.5)))", "1.5", "", false},
      {"atom-constructor", "(declare-datatypes ((P 0 Bool)) (((mk))))", "Bool", "", false},
      {"curried-atom", "(declare-fun f (Int) Int)\n(assert (= (f f 3) 2))", "f 3", "", true},
      {"curried-atom", "(declare-fun |f| (Int) Int)\n(assert (= (- |ite| true 1 2) (f |f| 3)))", "- |ite|", "", true},
      {"curried-atom", "(declare-fun c () Int)\n(assert (= (- |c| c) 2))", "|c| c", "", false},
      {"curried-atom", "(declare-fun c () Int)\n(assert (= (- c c) 2))", "c c", "", false},
      {"curried-atom", "(declare-fun f (Int) Int)", "f", "", false},
      {"curried-atom", "(declare-fun p () Bool)\n(assert (distinct true q p))\n(declare-fun q ( Bool ) Bool)", "Bool",
       "", true},
      {"curried-atom", "(declare-fun p () Bool)\n(assert (distinct true q p))\n(declare-fun q ( Bool ) Bool)", "q", "",
       true},
      {"curried-atom", "(declare-fun p () Bool)\n(assert (distinct true q p))\n(declare-fun q () Bool)", "q", "", false},
      {"after-check-sat", "(check-sat)\n(assert (and))", "and", "", true},
      {"after-check-sat", "(assert (and))\n(check-sat)", "and", "", false},
      {"ignored-command", "(set-option :x 1 2 3)", "2", "", true},
      {"ignored-command", "(assert (and p q r))", "r", "", false},
  };
  int wrong = 0;
  for (const Case& c : cases) {
    bool smt = c.whole[0] == '(';
    Suspect s;
    s.whole = c.whole;
    std::vector<Span> units = unitsOf(s.whole, smt);
    const Span& last = units.back();
    s.unit = s.whole.substr(last.begin, last.end - last.begin);
    size_t at = s.unit.find(c.change);
    // the change in the unit's text: for ", )" the comma inserted
    s.offset = std::string(c.change) == "," ? s.unit.rfind(',') : at;
    s.wholeOffset = last.begin + s.offset;
    if (*c.eSays) {
      s.peers.push_back({"E", true, c.eSays, Verdict::None});
    }
    const Accepted* a = acceptedConstruct(s, smt);
    bool matched = a && std::string(a->name) == c.construct;
    if (matched != c.matches) {
      wrong++;
      std::printf("accepted construct %s %s: %s\n", c.construct, c.matches ? "missed" : "matched wrongly", c.whole);
    }
  }
  std::printf("accepted constructs: %zu cases, %d judged wrongly\n", std::size(cases), wrong);
  return wrong;
}

// ---------------------------------------------------------------- runs

struct Tools {
  std::string zelmarn;
  std::string answerFuzz;
  std::string eprover = "eprover";
  std::string z3 = "z3";
  std::string cvc5 = "cvc5";
};

ProcessJob withLibrary(ProcessJob j)
{
  j.env = {{"TPTP", libraryRoot()}};
  return j;
}

// zelmarn on the file with the options, writing beside it to
// <file>.<what>.out and .err.
ProcessJob zelmarnJob(const Tools& t, std::initializer_list<std::string> options, const std::string& file, bool smt,
                      const std::string& what, double cpu)
{
  ProcessJob j;
  j.argv = {t.zelmarn};
  j.argv.insert(j.argv.end(), options);
  if (smt) {
    j.argv.insert(j.argv.end(), {"--input_syntax", "smtlib2"});
  }
  j.argv.push_back(file);
  j.outFile = file + "." + what + ".out";
  j.errFile = file + "." + what + ".err";
  j.cpuLimit = cpu;
  j.wallLimit = 15;
  return withLibrary(j);
}

ProcessJob readJob(const Tools& t, const std::string& file, bool smt)
{
  return zelmarnJob(t, {"--mode", "output"}, file, smt, "read", 5);
}

ProcessJob proofJob(const Tools& t, const std::string& file, bool smt)
{
  return zelmarnJob(t, {"-t", "2"}, file, smt, "proof", 6);
}

struct PeerJob {
  std::string name;
  ProcessJob job;
};

// E reports a syntax error before it searches: a second of search settles
// small problems too.
std::vector<PeerJob> peerJobs(const Tools& t, const std::string& file, bool smt)
{
  std::vector<PeerJob> peers;
  auto job = [&](const std::string& name, std::vector<std::string> argv) {
    ProcessJob j;
    j.argv = std::move(argv);
    j.outFile = file + "." + name + ".out";
    j.errFile = file + "." + name + ".err";
    j.cpuLimit = 4;
    j.wallLimit = 10;
    peers.push_back({name, withLibrary(j)});
  };
  if (smt) {
    job("z3", {t.z3, "-T:2", file});
    job("cvc5", {t.cvc5, "--tlimit=2000", file});
  } else {
    job("E", {t.eprover, "--auto", "-s", "--cpu-limit=2", file});
  }
  return peers;
}

// The message without the file name, line and column, so that it names
// the same fault after the units before it were dropped.
std::string withoutLocation(const std::string& line, const std::string& peer)
{
  std::string m = line;
  if (peer == "E") {
    size_t col = m.find("(Column ");
    if (col != std::string::npos) {
      m = m.substr(m.find("):", col) == std::string::npos ? col : m.find("):", col) + 2);
    } else if (m.rfind("eprover: ", 0) == 0) {
      m = m.substr(9);
    }
  } else {
    size_t at = m.find("line ");
    size_t colon = at == std::string::npos ? std::string::npos : m.find(": ", at);
    if (m.find("Parse Error: ") != std::string::npos) {
      at = m.find("Parse Error: ") + 13;
      colon = m.find(": ", at);
    }
    if (colon != std::string::npos) {
      m = m.substr(colon + 2);
    }
  }
  while (!m.empty() && (m.back() == ' ' || m.back() == '"' || m.back() == ')')) {
    m.pop_back();
  }
  return m.substr(0, 160);
}

PeerSays peerSays(const std::string& name, const ProcessOutcome& o, const std::string& out, const std::string& err)
{
  PeerSays p;
  p.name = name;
  if (name == "E") {
    // 3: a syntax or type error; 5: a file it cannot open (an include)
    if (o.exited && (o.status == 3 || o.status == 5)) {
      p.rejected = true;
      std::istringstream lines(err);
      std::string line;
      while (std::getline(lines, line)) {
        if (line.rfind("eprover: ", 0) == 0) {
          p.message = withoutLocation(line, name);
          break;
        }
      }
    }
  } else {
    size_t at = out.find("(error ");
    if (at != std::string::npos) {
      p.rejected = true;
      p.message = withoutLocation(out.substr(at, out.find('\n', at) - at), name);
    }
  }
  if (!p.rejected) {
    p.verdict = verdictOf(out);
  }
  return p;
}

// What E does not say of a TPTP text: that a block comment is not closed
// (it reads on until its time runs out).
void sayForE(std::vector<PeerSays>& peers, const std::string& text, bool smt)
{
  if (smt || !unclosedComment(text)) {
    return;
  }
  for (PeerSays& p : peers) {
    p.rejected = true;
    p.message = "block comment not closed (said for E)";
    p.verdict = Verdict::None;
  }
}

enum class Reading { Read, Rejected, Crashed, Other };

Reading readingOf(const ProcessOutcome& o, const std::string& out, const std::string& err, std::string& note)
{
  note = crashOf(o, out, err);
  if (!note.empty()) {
    return Reading::Crashed;
  }
  if (!o.started || !o.exited) {
    // a binary rebuilt under a running campaign cannot be run for a moment
    note = !o.started ? "could not be run" : o.wallKilled ? "wall limit" : "signal " + std::to_string(o.signal);
    return Reading::Other;
  }
  if (o.status == 0) {
    return Reading::Read;
  }
  note = userErrorOf(out, err);
  if (note.rfind("Parsing Error on line", 0) == 0) {
    // the line number says little; the message is on the next line
    for (const std::string* text : {&out, &err}) {
      size_t at = text->find("Parsing Error on line");
      if (at != std::string::npos && text->find('\n', at) != std::string::npos) {
        size_t next = text->find('\n', at) + 1;
        note = "Parsing Error: " + text->substr(next, text->find('\n', next) - next).substr(0, 120);
        break;
      }
    }
  }
  if (note.empty()) {
    std::string text = err.empty() ? out : err;
    note = text.substr(0, text.find('\n')).substr(0, 140);
  }
  return Reading::Rejected;
}

// zelmarn's reading of a file: whether it read it, and what it read.
struct ZelmarnRead {
  Reading reading = Reading::Other;
  std::string output; // what --mode output printed
  std::string note;
};

ZelmarnRead zelmarnRead(const ProcessJob& read, const ProcessOutcome& o)
{
  ZelmarnRead z;
  z.output = readFile(read.outFile);
  z.reading = readingOf(o, z.output, readFile(read.errFile), z.note);
  return z;
}

// How the reading of a file with bars toggled around a simple symbol
// differs from the reading of the file before: empty where they agree.
std::string readsOtherwise(const ZelmarnRead& before, const ZelmarnRead& after)
{
  if (before.reading == Reading::Read && after.reading == Reading::Rejected) {
    return "refused: " + after.note;
  }
  if (before.reading == Reading::Rejected && after.reading == Reading::Read) {
    return "read, refused before the change: " + before.note;
  }
  if (before.reading == Reading::Read && after.reading == Reading::Read && before.output != after.output) {
    // the first line that differs, as read after the change
    auto at = std::mismatch(before.output.begin(), before.output.end(), after.output.begin(), after.output.end());
    size_t differs = static_cast<size_t>(at.second - after.output.begin());
    size_t from = differs ? after.output.rfind('\n', differs - 1) : std::string::npos;
    from = from == std::string::npos ? 0 : from + 1;
    return "read otherwise than before the change: " + after.output.substr(from, after.output.find('\n', from) - from);
  }
  return "";
}

// ---------------------------------------------------------------- problems

struct Base {
  std::string text;
  bool smt = false;
  std::string source; // where it came from: a library path or a seed
  // whether the peers' answers count: E reads a generated problem's FOOL
  // form ($o variables, $ite) without its meaning, and answers wrongly
  bool peerAnswers = true;
};

// The DEV library's problems small enough to change token by token.
std::vector<std::string> devProblems()
{
  std::vector<std::string> out;
  for (const std::string& p : libraryProblems()) {
    if (fs::file_size(p) < 40000) {
      out.push_back(p);
    }
  }
  fs::path smt = fs::path(libraryRoot()).parent_path() / "smtlib";
  if (fs::is_directory(smt)) {
    std::vector<std::string> smts;
    for (const auto& e : fs::recursive_directory_iterator(smt)) {
      if (e.is_regular_file() && e.path().extension() == ".smt2" && e.file_size() < 40000) {
        smts.push_back(e.path().string());
      }
    }
    std::sort(smts.begin(), smts.end());
    out.insert(out.end(), smts.begin(), smts.end());
  }
  return out;
}

// A problem of the answer fuzzer's generator, in the TPTP form E reads
// where there is one, or in the SMT-LIB form.
bool generated(const Tools& t, uint64_t seed, const std::string& base, bool preferSmt, Base& out)
{
  ProcessJob j;
  j.argv = {t.answerFuzz, "--write", std::to_string(seed), base};
  j.outFile = base + ".family";
  j.wallLimit = 20;
  std::vector<ProcessOutcome> o = runBatch({j}, 1);
  if (!o[0].exited || o[0].status != 0) {
    return false;
  }
  std::string family = readFile(j.outFile);
  std::string tptp = fs::exists(base + ".e.p") ? base + ".e.p" : base + ".p";
  out.smt = preferSmt || family.rfind("smt", 0) == 0 || !fs::exists(tptp);
  out.peerAnswers = out.smt || fs::exists(base + ".e.p");
  out.text = readFile(out.smt ? base + ".smt2" : tptp);
  out.source = "generated, seed " + std::to_string(seed);
  return !out.text.empty();
}

// ---------------------------------------------------------------- findings

struct Finding {
  // "read" (zelmarn reads what the peers reject), "answer", "crash",
  // "quoting" (bars toggled around a simple symbol change zelmarn's
  // reading); "refused" (zelmarn alone rejects it) is kept to be looked
  // at, no finding
  std::string kind;
  std::string text;
  bool smt = false;
  std::string source;
  std::string change;
  size_t offset = 0;
  std::vector<PeerSays> peers;
  Verdict zelmarn = Verdict::None;
  Verdict truth = Verdict::None;
  std::string note;
};

std::string hex8(const std::string& text)
{
  char b[20];
  std::snprintf(b, sizeof b, "%08llx", static_cast<unsigned long long>(std::hash<std::string>{}(text) & 0xffffffffULL));
  return b;
}

const char* const barsExpected = "read as with the bars toggled at line %zu, column %zu";

// A regression case: the file, headed by what was found. A read finding
// expects zelmarn to reject it, a crash expects no crash, a quoting one
// the reading of the file with the bars toggled back; an answer finding
// is in the answer fuzzer's form ("run:" and "expected:"), which its
// --replay takes.
std::string saveCase(const Finding& f, const std::string& dir)
{
  fs::create_directories(dir);
  std::string c = f.smt ? "; " : "% ";
  bool run = f.kind == "batch" || f.kind == "unreadable"; // a run, not a file to read
  std::string name = run ? f.kind + "-" + hex8(f.text) + ".txt"
                                        : f.kind + "-" + (f.smt ? "smt" : "tptp") + "-" + hex8(f.text) +
                                              (f.smt ? ".smt2" : ".p");
  std::ostringstream out;
  out << c << "read fuzz finding (" << f.kind << "): " << f.change << ", from " << f.source << "\n";
  for (const PeerSays& p : f.peers) {
    if (p.rejected) {
      out << c << p.name << ": " << p.message << "\n";
    }
  }
  if (run) {
    // a comment before a batch file's header would change the file: what
    // was found goes beside it
    std::ofstream(dir + "/" + name + ".found")
        << out.str() << "% zelmarn" << (f.kind == "batch" ? " (--mode casc_ltb)" : "") << ": " << f.note << "\n";
    std::ofstream(dir + "/" + name) << f.text;
    return dir + "/" + name;
  }
  if (f.kind == "refused") {
    out << c << "zelmarn: " << f.note << "\n";
  } else if (f.kind == "read") {
    out << c << "expected: rejected\n";
  } else if (f.kind == "crash") {
    out << c << "crash: " << f.note << "\n" << c << "expected: no crash\n";
  } else if (f.kind == "quoting") {
    out << c << "zelmarn: " << f.note << "\n";
    std::string head = out.str() + "\n", before = f.text.substr(0, f.offset);
    size_t line = std::count(head.begin(), head.end(), '\n') + std::count(before.begin(), before.end(), '\n') + 1;
    char where[120];
    std::snprintf(where, sizeof where, barsExpected, line, f.offset - (before.rfind('\n') + 1) + 1);
    out << c << "expected: " << where << "\n";
  } else {
    std::vector<std::string> by;
    for (const PeerSays& p : f.peers) {
      if (p.verdict == f.truth) {
        by.push_back(p.name);
      }
    }
    std::string who;
    for (size_t i = 0; i < by.size(); i++) {
      who += (i ? ", " : "") + by[i];
    }
    out << c << "run: -t 5\n" << c << "expected: " << verdictName(f.truth) << " (" << who << ")\n";
  }
  std::ofstream(dir + "/" + name) << out.str() << f.text;
  return dir + "/" + name;
}

// Whether the finding's text still shows it: zelmarn reads it and every
// peer that rejected the changed file rejects it with the same message.
bool stillRead(const Tools& t, const Finding& f, const std::string& file)
{
  std::ofstream(file) << f.text;
  std::vector<ProcessJob> jobs = {readJob(t, file, f.smt)};
  std::vector<PeerJob> peers = peerJobs(t, file, f.smt);
  for (const PeerJob& p : peers) {
    jobs.push_back(p.job);
  }
  std::vector<ProcessOutcome> o = runBatch(jobs, static_cast<unsigned>(jobs.size()));
  std::string note;
  if (readingOf(o[0], readFile(jobs[0].outFile), readFile(jobs[0].errFile), note) != Reading::Read) {
    return false;
  }
  std::vector<PeerSays> said;
  for (size_t i = 0; i < peers.size(); i++) {
    said.push_back(peerSays(peers[i].name, o[i + 1], readFile(jobs[i + 1].outFile), readFile(jobs[i + 1].errFile)));
  }
  sayForE(said, f.text, f.smt);
  for (const PeerSays& now : said) {
    for (const PeerSays& before : f.peers) {
      if (before.name == now.name && before.rejected && (!now.rejected || now.message != before.message)) {
        return false;
      }
    }
  }
  return true;
}

// zelmarn's readings of the text, which has bars toggled at offset, and
// of the text before that change, written to file and beside it: how
// they differ, empty where they agree.
std::string barsReadOtherwise(const Tools& t, const std::string& text, size_t offset, const std::string& file)
{
  std::string before = withBarsToggled(text, offset);
  if (before.empty()) {
    return "";
  }
  std::ofstream(file) << text;
  std::ofstream(file + ".before.smt2") << before;
  std::vector<ProcessJob> jobs = {readJob(t, file + ".before.smt2", true), readJob(t, file, true)};
  std::vector<ProcessOutcome> o = runBatch(jobs, 2);
  return readsOtherwise(zelmarnRead(jobs[0], o[0]), zelmarnRead(jobs[1], o[1]));
}

// Whether the finding stands on its text: for a quoting one, that the two
// readings still differ; else that it is still read as stillRead says.
bool stillFound(const Tools& t, const Finding& f, const std::string& file)
{
  return f.kind == "quoting" ? !barsReadOtherwise(t, f.text, f.offset, file).empty() : stillRead(t, f, file);
}

// Drops runs of units other than the changed one while the finding
// stands: halves first, then ever shorter runs down to single units.
Finding shrink(const Tools& t, const Finding& f, const std::string& work, double seconds)
{
  auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  Finding best = f;
  unsigned tries = 0;
  size_t run = std::max<size_t>(1, unitsOf(best.text, best.smt).size() / 2);
  while (Clock::now() < deadline) {
    std::vector<Span> units = unitsOf(best.text, best.smt);
    size_t changed = units.size();
    for (size_t i = 0; i < units.size(); i++) {
      if (best.offset >= units[i].begin && best.offset <= units[i].end) {
        changed = i;
        break;
      }
    }
    bool progress = false;
    for (size_t from = 0; from < units.size() && Clock::now() < deadline; from += run) {
      size_t to = std::min(units.size(), from + run); // units [from, to)
      if (changed >= from && changed < to) {
        continue;
      }
      size_t b = units[from].begin, e = units[to - 1].end;
      Finding cand = best;
      cand.text = best.text.substr(0, b) + best.text.substr(e);
      cand.offset -= best.offset >= e ? e - b : 0;
      std::string file = work + "/shrink" + std::to_string(tries++) + (best.smt ? ".smt2" : ".p");
      if (stillFound(t, cand, file)) {
        best = cand;
        progress = true;
        break;
      }
    }
    if (!progress) {
      if (run == 1) {
        break;
      }
      run = std::max<size_t>(1, run / 2);
    }
  }
  return best;
}

// ---------------------------------------------------------------- batch files

// A batch file changed in one way, with what a run of it must do.
struct BatchCase {
  std::string text;
  std::string change;
  bool bad = false; // must be refused with exit 4
  std::set<std::string> outputs; // the files the run may write
};

const char* const BATCH_END = "% SZS end BatchProblems";

std::string batchText(const std::vector<std::pair<std::string, std::string>>& problems, bool header)
{
  std::string text = header ? "division.category LTB.ISA\ntraining_data Training\n" : "";
  text += "% SZS start BatchConfiguration\nlimit.time.problem.wc 1\n% SZS end BatchConfiguration\n"
          "% SZS start BatchIncludes\n% SZS end BatchIncludes\n% SZS start BatchProblems\n";
  for (const auto& p : problems) {
    text += p.first + (p.second.empty() ? "" : " " + p.second) + "\n";
  }
  return text + BATCH_END + "\n";
}

// The batch of problems p0.p and p1.p in dir, changed by one of the ways a
// batch file goes wrong. Output paths are absolute, so that where the run
// stands does not matter.
BatchCase batchCase(std::mt19937_64& rng, const std::string& dir)
{
  std::string p0 = dir + "/p0.p", p1 = dir + "/p1.p", o0 = dir + "/p0.out", o1 = dir + "/p1.out";
  std::vector<std::pair<std::string, std::string>> problems{{"p0.p", o0}, {"p1.p", o1}};
  BatchCase c;
  c.bad = true;
  bool fromProblems = true; // the text is the batch of the problems as changed
  // the ways that run the problems stay rare: they take a second each
  switch (rng() % 10) {
  case 0: {
    std::string whole = batchText(problems, true);
    size_t cut = rng() % (whole.size() + 1);
    c.text = whole.substr(0, cut);
    // whole once its end line is, its newline or not
    c.bad = cut < whole.size() - 1;
    c.change = "cut at offset " + std::to_string(cut);
    if (!c.bad) {
      c.outputs = {o0, o1};
    }
    fromProblems = false;
    break;
  }
  case 1:
    c.change = "emptied";
    fromProblems = false;
    break;
  case 2:
    for (char ch : batchText(problems, true)) {
      c.text += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    }
    c.change = "CR LF line ends";
    c.bad = false;
    c.outputs = {o0, o1};
    fromProblems = false;
    break;
  case 3:
    problems[1].second = o0;
    c.change = "an output equal to another";
    break;
  case 4:
    problems[rng() % 2].second = rng() % 2 ? p0 : p1;
    c.change = "an output equal to a problem";
    break;
  case 5:
    problems[rng() % 2].second = rng() % 2 ? dir + "/batch.txt" : dir + "/./batch.txt";
    c.change = "an output equal to the batch file";
    break;
  case 6:
    problems[rng() % 2].second = "";
    c.change = "a problem line of one field";
    break;
  case 7:
    problems[rng() % 2].second += rng() % 2 ? " extra" : " " + dir + "/extra.out";
    c.change = "a problem line of three fields";
    break;
  default: {
    // past its first "% SZS ", which a comment line after the last batch
    // might hold, and short of its end line
    std::string second = batchText({{"p1.p", o1}}, false);
    size_t cut = 6 + rng() % (second.size() - 7);
    c.text = batchText({{"p0.p", o0}}, true) + second.substr(0, cut);
    c.change = "a second batch cut at offset " + std::to_string(cut);
    // the first batch runs before the second is seen
    c.outputs = {o0};
    fromProblems = false;
    break;
  }
  }
  if (fromProblems) {
    c.text = batchText(problems, true);
  }
  return c;
}

// The regular files below dir with their contents.
std::map<std::string, std::string> filesBelow(const std::string& dir)
{
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) {
      files[e.path().string()] = readFile(e.path().string());
    }
  }
  return files;
}

// What is wrong with a run of the batch case, "" when nothing: before and
// after are the files of its folder.
std::string batchFault(const BatchCase& c, const ProcessOutcome& o, const std::string& out,
                       const std::map<std::string, std::string>& before,
                       const std::map<std::string, std::string>& after)
{
  if (!o.exited) {
    return o.wallKilled ? "did not end" : "ended by signal " + std::to_string(o.signal);
  }
  if (c.bad && (o.status != 4 || out.find("User error: ") == std::string::npos)) {
    return "a bad batch file ended with " + std::to_string(o.status) + " and no user error";
  }
  if (!c.bad && o.status != 0) {
    return "a good batch file ended with " + std::to_string(o.status);
  }
  for (const auto& [path, text] : after) {
    auto was = before.find(path);
    if ((was == before.end() || was->second != text) && !c.outputs.count(path)) {
      return "wrote " + fs::path(path).filename().string() + ", which it was not asked to";
    }
  }
  for (const auto& [path, text] : before) {
    if (!after.count(path)) {
      return "removed " + fs::path(path).filename().string();
    }
  }
  return "";
}

// ---------------------------------------------------------------- unreadable files

// A run that names a file that cannot be read, with what it must print.
struct UnreadableCase {
  std::vector<std::string> options; // zelmarn's arguments
  std::string change;
  std::string text;         // the file written for the run, if any
  std::string message;      // the end of standard output, exit 4
  std::string givenUp;      // a batch problem: given up, the other solved
  std::string solved;
};

UnreadableCase unreadableCase(std::mt19937_64& rng, const std::string& dir)
{
  static const std::vector<std::vector<std::string>> modes = {
      {},
      {"--mode", "output"},
      {"--mode", "casc", "-t", "5"},
      {"--mode", "casc_sat", "-t", "5"},
      {"--mode", "portfolio", "-t", "5"},
      {"--mode", "clausify"},
      {"--mode", "tclausify"},
      {"--mode", "profile"},
      {"--mode", "axiom_selection"},
      {"--mode", "preprocess"},
  };
  const std::string folder = dir + "/folder";
  fs::create_directories(folder);
  const bool mem = rng() % 2;
  const std::string name = mem ? "/proc/self/mem" : folder;
  const std::string theorem = "fof(a,axiom,p(a)).\nfof(c,conjecture,p(a)).\n";
  const std::string include = "include('" + name + "').\n";
  UnreadableCase c;
  c.message = "User error: Cannot read " + name + ": " + (mem ? "Input/output error" : "Is a directory") + "\n";
  const std::vector<std::string>& mode = modes[rng() % modes.size()];
  auto modeName = [&] { return mode.empty() ? std::string("the default mode") : mode[1]; };
  auto batch = [&](const std::string& includes, const std::string& first) {
    return "division.category LTB.ISA\ntraining_data Training\n% SZS start BatchConfiguration\n"
           "limit.time.problem.wc 5\n% SZS end BatchConfiguration\n% SZS start BatchIncludes\n" +
           includes + "% SZS end BatchIncludes\n% SZS start BatchProblems\n" + first + " " + dir + "/p0.out\n" +
           dir + "/p1.p " + dir + "/p1.out\n% SZS end BatchProblems\n";
  };
  std::vector<std::string> batchMode = {"--mode", "casc_ltb"};
  if (rng() % 4 == 0) {
    batchMode.insert(batchMode.end(), {"--ltb_learning", "on"});
  }
  std::string what = mem ? "/proc/self/mem" : "a folder";
  switch (rng() % 6) {
  case 0:
    c.options = mode;
    if (rng() % 3 == 0) {
      c.options.insert(c.options.end(), {"--input_syntax", "smtlib2"});
    }
    c.options.push_back(name);
    c.change = what + " as the problem in " + modeName();
    break;
  case 1:
    c.text = rng() % 2 ? include + theorem : theorem + include;
    c.options = mode;
    c.options.push_back(dir + "/problem.p");
    c.change = what + " included in " + modeName();
    break;
  case 2:
    c.options = {"--mode", "sat_solver", name};
    c.change = what + " as a DIMACS file";
    break;
  case 3:
    c.options = batchMode;
    c.options.push_back(name);
    c.change = what + " as a batch file";
    break;
  case 4:
    c.text = batch(include, dir + "/p1.p");
    c.options = batchMode;
    c.options.push_back(dir + "/batch.txt");
    c.change = what + " as an axiom file of a batch";
    break;
  default: {
    bool included = rng() % 2;
    c.givenUp = included ? dir + "/problem.p" : name;
    c.solved = dir + "/p1.p";
    c.text = batch("", c.givenUp);
    if (included) {
      std::ofstream(dir + "/problem.p") << theorem + include;
    }
    c.options = batchMode;
    c.options.push_back(dir + "/batch.txt");
    c.change = what + (included ? " included in" : " as") + " a problem of a batch";
    break;
  }
  }
  std::ofstream(dir + "/p1.p") << theorem;
  if (!c.text.empty()) {
    std::ofstream(dir + (c.text.find("% SZS") == std::string::npos ? "/problem.p" : "/batch.txt")) << c.text;
  }
  return c;
}

// What is wrong with the run of an unreadable case, "" when nothing.
std::string unreadableFault(const UnreadableCase& c, const ProcessOutcome& o, const std::string& out)
{
  if (!o.exited) {
    return o.wallKilled ? "did not end" : "ended by signal " + std::to_string(o.signal);
  }
  if (!c.givenUp.empty()) {
    if (o.status != 0) {
      return "the batch ended with " + std::to_string(o.status);
    }
    if (out.find(" SZS status GaveUp for " + c.givenUp + "\n") == std::string::npos) {
      return "the problem was not given up";
    }
    if (out.find(" SZS status Theorem for " + c.solved + "\n") == std::string::npos ||
        out.find(" Solved 1 out of 2\n") == std::string::npos) {
      return "the other problem was not solved";
    }
    return "";
  }
  if (o.status != 4) {
    return "ended with " + std::to_string(o.status);
  }
  if (out.size() < c.message.size() || out.compare(out.size() - c.message.size(), c.message.size(), c.message) != 0) {
    return "did not end with " + c.message.substr(0, c.message.size() - 1);
  }
  return "";
}

// ---------------------------------------------------------------- campaign

struct Tally {
  unsigned bases = 0, mutants = 0, zelmarnRuns = 0, peerRuns = 0, proofRuns = 0;
  std::map<std::string, unsigned> outcomes; // of the changed files: who read them
  std::map<std::string, unsigned> acceptedSeen;
  std::map<std::string, unsigned> knownSeen;
  std::map<std::string, unsigned> refusedByZelmarnAlone; // zelmarn's message, when every peer read the file
  std::map<std::string, unsigned> changes;
  std::map<std::string, unsigned> answers;
  std::map<std::string, unsigned> batchChanges; // the batch files run, by change
  std::map<std::string, unsigned> unreadable;   // the runs naming a file that cannot be read
};

// What the peers, and for SMT-LIB zelmarn, said of an unchanged file.
struct BaseSays {
  std::vector<PeerSays> peers;
  ZelmarnRead zelmarn;
};

struct Slot {
  Base base;
  std::string dir;
  BaseSays before;
  unsigned pending = 0;
};

class Campaign : public FuzzCampaignBase<Slot, Finding, Tally> {
public:
  Campaign(Tools t, std::string work, unsigned jobs, uint64_t seed, double seconds, std::vector<Known> known)
      : FuzzCampaignBase(std::move(work), jobs, seed, seconds), _t(std::move(t)), _dev(devProblems()), _rng(seed),
        _known(std::move(known))
  {
    for (const std::string& p : _dev) {
      if (fs::path(p).extension() == ".p") {
        _tptpDev.push_back(p);
      }
    }
  }

  std::vector<Finding> run() { return runFrom(std::max(1u, _jobs / 2)); }

  // Batch files over two of the library's problems, each run in the batch
  // mode and judged by batchFault; most are refused at once, so a slot
  // holds several.
  void batch(uint64_t id)
  {
    Slot& s = _slots[id];
    s.pending = BATCH_FILES_A_SLOT;
    for (unsigned k = 0; k < BATCH_FILES_A_SLOT; k++) {
      batchFile(id, s.dir + "/batch" + std::to_string(k));
    }
  }

  static constexpr unsigned BATCH_FILES_A_SLOT = 4;

  void batchFile(uint64_t id, const std::string& dir)
  {
    fs::create_directories(dir);
    for (const char* name : {"p0.p", "p1.p"}) {
      fs::copy_file(_tptpDev[_rng() % _tptpDev.size()], dir + "/" + name);
    }
    BatchCase c = batchCase(_rng, dir);
    std::ofstream(dir + "/batch.txt") << c.text;
    auto before = std::make_shared<std::map<std::string, std::string>>(filesBelow(dir));
    ProcessJob j;
    j.argv = {_t.zelmarn, "--mode", "casc_ltb", dir + "/batch.txt"};
    j.outFile = dir + ".out";
    j.errFile = dir + ".err";
    j.wallLimit = 30;
    j = withLibrary(j);
    _tally.bases++;
    _tally.batchChanges[c.change.substr(0, c.change.find(" at offset"))]++;
    _pool->add(j, 1, [this, id, j, c, before, dir](size_t job) {
      _tally.zelmarnRuns++;
      std::string fault = batchFault(c, _pool->outcome(job), readFile(j.outFile), *before, filesBelow(dir));
      if (!fault.empty()) {
        Finding f;
        f.kind = "batch";
        f.text = c.text;
        f.source = "batch file";
        f.change = c.change;
        f.note = fault;
        record(f, "batch " + fault.substr(0, fault.find(' ', 20)) + " " + c.change.substr(0, c.change.find(" at offset")));
      }
      release(id);
    });
  }

  // One run naming a file that cannot be read, judged by unreadableFault.
  void unreadable(uint64_t id)
  {
    Slot& s = _slots[id];
    s.pending = 1;
    UnreadableCase c = unreadableCase(_rng, s.dir);
    ProcessJob j;
    j.argv = {_t.zelmarn};
    j.argv.insert(j.argv.end(), c.options.begin(), c.options.end());
    j.outFile = s.dir + "/unreadable.out";
    j.errFile = s.dir + "/unreadable.err";
    j.wallLimit = 30;
    j = withLibrary(j);
    _tally.unreadable[c.change.substr(c.change.find(' ', 3) + 1)]++;
    _pool->add(j, 1, [this, id, j, c](size_t job) {
      _tally.zelmarnRuns++;
      std::string fault = unreadableFault(c, _pool->outcome(job), readFile(j.outFile));
      if (!fault.empty()) {
        Finding f;
        f.kind = "unreadable";
        std::string command = "zelmarn";
        for (const std::string& a : c.options) {
          command += " " + a;
        }
        f.text = command + "\n" + c.text;
        f.source = "a file that cannot be read";
        f.change = c.change;
        f.note = fault;
        record(f, "unreadable " + fault.substr(0, fault.find(' ', 12)) + ": " + c.change);
      }
      release(id);
    });
  }

private:
  Tools _t;
  std::vector<std::string> _dev;
  std::vector<std::string> _tptpDev; // the TPTP ones, for batch files
  std::mt19937_64 _rng;
  std::vector<Known> _known;
  std::map<std::string, BaseSays> _devSays; // on each unchanged library problem
  std::set<std::string> _keys;
  unsigned _generatorFailures = 0;

  void next() override
  {
    std::optional<uint64_t> slot = newSlot([this] {
      std::printf("read fuzz: %.0f s, %u problems, %u changed files, %zu findings\n", elapsed(), _tally.bases,
                  _tally.mutants, _seen);
    });
    if (!slot) {
      return;
    }
    uint64_t id = *slot;
    Slot& s = _slots[id];
    s.dir = _work + "/s" + std::to_string(id % 256);
    fs::remove_all(s.dir);
    fs::create_directories(s.dir);
    if (_rng() % 8 == 0) {
      unreadable(id);
      return;
    }
    if (!_tptpDev.empty() && _rng() % 3 == 0) {
      batch(id);
      return;
    }
    std::string devPath;
    if (!_dev.empty() && _rng() % 2 == 0) {
      devPath = _dev[_rng() % _dev.size()];
      s.base.text = readFile(devPath);
      s.base.smt = fs::path(devPath).extension() == ".smt2";
      s.base.source = devPath.substr(libraryRoot().size() - 4);
    } else if (_generatorFailures > 3 || !generated(_t, _seed * 1000003 + id, s.dir + "/gen", _rng() % 4 == 0, s.base)) {
      // without the generator the library alone serves
      _slots.erase(id);
      if (++_generatorFailures > 3 && _dev.empty()) {
        return;
      }
      return next();
    }
    _tally.bases++;
    std::string file = s.dir + "/base" + (s.base.smt ? ".smt2" : ".p");
    std::ofstream(file) << s.base.text;
    if (!devPath.empty() && _devSays.count(devPath)) {
      s.before = _devSays[devPath];
      s.pending = 1;
      mutate(id);
      return;
    }
    std::vector<PeerJob> peers = peerJobs(_t, file, s.base.smt);
    // zelmarn's reading, which bars around a simple symbol must keep
    bool read = s.base.smt;
    s.pending = static_cast<unsigned>(peers.size()) + read;
    auto said = std::make_shared<BaseSays>();
    said->peers.resize(peers.size());
    auto arrived = [this, id, said, devPath] {
      Slot& s = _slots[id];
      if (s.pending == 1) {
        s.before = *said;
        if (!devPath.empty()) {
          _devSays[devPath] = *said;
        }
        mutate(id);
      } else {
        s.pending--;
      }
    };
    if (read) {
      ProcessJob j = readJob(_t, file, true);
      _pool->add(j, 1, [this, j, said, arrived](size_t job) {
        _tally.zelmarnRuns++;
        said->zelmarn = zelmarnRead(j, _pool->outcome(job));
        arrived();
      });
    }
    for (size_t i = 0; i < peers.size(); i++) {
      std::string name = peers[i].name, out = peers[i].job.outFile, err = peers[i].job.errFile;
      _pool->add(peers[i].job, 1, [this, i, name, out, err, said, arrived](size_t job) {
        _tally.peerRuns++;
        said->peers[i] = peerSays(name, _pool->outcome(job), readFile(out), readFile(err));
        arrived();
      });
    }
  }

  // Called with one pending count held for the caller; adds the changed
  // files' runs and lets go of that count.
  void mutate(uint64_t id)
  {
    Slot& s = _slots[id];
    // a peer that answers a library problem against its known status
    // answers nothing of its changed forms
    Szs known = s.base.smt ? Szs::None : knownStatusOf(s.base.text);
    Verdict before = truthOf(s.before.peers);
    if ((before == Verdict::Refutation && isSatisfiable(known)) || (before == Verdict::Model && isRefutation(known))) {
      s.base.peerAnswers = false;
    }
    bool anyReads = false;
    for (const PeerSays& p : s.before.peers) {
      anyReads = anyReads || !p.rejected;
    }
    Mutator mutator(_seed ^ (id * 0x9e3779b97f4a7c15ULL));
    unsigned count = anyReads ? 8 : 2;
    for (unsigned k = 0; k < count; k++) {
      Mutant m = mutator.mutate(s.base.text, s.base.smt);
      if (m.text == s.base.text) {
        continue;
      }
      _tally.mutants++;
      _tally.changes[m.keepsMeaning ? "bars around a simple symbol" : changeName(m.change)]++;
      std::string file = s.dir + "/m" + std::to_string(k) + (s.base.smt ? ".smt2" : ".p");
      std::ofstream(file) << m.text;
      auto mutant = std::make_shared<Mutant>(m);
      std::vector<PeerJob> peers = peerJobs(_t, file, s.base.smt);
      auto left = std::make_shared<unsigned>(static_cast<unsigned>(peers.size() + 1));
      auto said = std::make_shared<std::vector<PeerSays>>(peers.size());
      s.pending++;
      ProcessJob read = readJob(_t, file, s.base.smt);
      auto readOutcome = std::make_shared<ProcessOutcome>();
      _pool->add(read, 0, [this, id, file, mutant, said, left, readOutcome](size_t job) {
        _tally.zelmarnRuns++;
        *readOutcome = _pool->outcome(job);
        if (--*left == 0) {
          judge(id, file, *mutant, *said, *readOutcome);
        }
      });
      for (size_t i = 0; i < peers.size(); i++) {
        std::string name = peers[i].name, out = peers[i].job.outFile, err = peers[i].job.errFile;
        _pool->add(peers[i].job, 0, [this, id, file, mutant, said, left, readOutcome, i, name, out, err](size_t job) {
          _tally.peerRuns++;
          (*said)[i] = peerSays(name, _pool->outcome(job), readFile(out), readFile(err));
          if (--*left == 0) {
            judge(id, file, *mutant, *said, *readOutcome);
          }
        });
      }
    }
    release(id);
  }

  void release(uint64_t id)
  {
    if (--_slots[id].pending == 0) {
      _slots.erase(id);
      next();
    }
  }

  Finding finding(const Slot& s, const std::string& kind, const Mutant& m, const std::vector<PeerSays>& peers)
  {
    Finding f;
    f.kind = kind;
    f.text = m.text;
    f.smt = s.base.smt;
    f.source = s.base.source;
    f.change = m.describe();
    f.offset = m.offset;
    f.peers = peers;
    return f;
  }

  // Judges one changed file once zelmarn and the peers have read it; holds
  // the slot's count for it until its own proof run, if any, has ended.
  void judge(uint64_t id, const std::string& file, const Mutant& m, const std::vector<PeerSays>& saidBefore,
             const ProcessOutcome& read)
  {
    Slot& s = _slots[id];
    ZelmarnRead now = zelmarnRead(readJob(_t, file, s.base.smt), read);
    Reading r = now.reading;
    const std::string& note = now.note;
    std::vector<PeerSays> said = saidBefore;
    sayForE(said, m.text, s.base.smt);
    // only the peers that read the unchanged file speak of the change
    std::vector<PeerSays> peers;
    bool allRejected = true, allRead = true;
    for (size_t i = 0; i < said.size(); i++) {
      if (i < s.before.peers.size() && !s.before.peers[i].rejected) {
        peers.push_back(said[i]);
        allRejected = allRejected && said[i].rejected;
        allRead = allRead && !said[i].rejected;
      }
    }
    if (peers.empty()) {
      allRejected = allRead = false;
    }
    std::string who = r == Reading::Read ? "zelmarn reads" : r == Reading::Rejected ? "zelmarn rejects"
                      : r == Reading::Crashed ? "zelmarn crashes" : "zelmarn ends otherwise";
    _tally.outcomes[who + (peers.empty() ? ", no peer read the problem" : allRejected ? ", peers reject"
                                                                       : allRead    ? ", peers read"
                                                                                    : ", peers differ")]++;
    if (r == Reading::Crashed) {
      Finding f = finding(s, "crash", m, peers);
      f.note = note;
      record(f, "crash " + note.substr(0, 60));
    } else if (std::string otherwise = m.keepsMeaning ? readsOtherwise(s.before.zelmarn, now) : "";
               !otherwise.empty()) {
      Finding f = finding(s, "quoting", m, peers);
      f.note = otherwise;
      // one kept per kind of message: its first five words
      std::istringstream words(otherwise);
      std::string key = "quoting smt", w;
      for (int i = 0; i < 5 && words >> w; i++) {
        key += " " + w;
      }
      record(f, key);
    } else if (r == Reading::Read && allRejected && !m.keepsMeaning) {
      // (bars around a simple symbol that leave zelmarn's reading as it
      // was leave it right, whatever the peers make of them)
      std::vector<Span> units = unitsOf(m.text, s.base.smt);
      Suspect suspect;
      suspect.whole = m.text;
      suspect.wholeOffset = m.offset;
      suspect.peers = peers;
      for (const Span& u : units) {
        if (m.offset >= u.begin && m.offset <= u.end) {
          suspect.unit = m.text.substr(u.begin, u.end - u.begin);
          suspect.offset = m.offset - u.begin;
          break;
        }
      }
      if (const Accepted* a = acceptedConstruct(suspect, s.base.smt)) {
        _tally.acceptedSeen[a->name]++;
      } else if (const Known* k = knownFault(_known, peers, s.base.smt)) {
        _tally.knownSeen[k->text]++;
      } else {
        record(finding(s, "read", m, peers), std::string("read ") + (s.base.smt ? "smt " : "tptp ") +
                                                 changeName(m.change) + " " + keyOf(peers));
      }
    } else if (r == Reading::Rejected && allRead) {
      // kept to be looked at: the peers may be lenient, or zelmarn wrong
      if (_tally.refusedByZelmarnAlone[note.substr(0, 70)]++ < 3) {
        Finding f = finding(s, "refused", m, peers);
        f.note = note;
        saveCase(f, _work + "/refused");
      }
    } else if (r == Reading::Read && allRead) {
      prove(id, file, m, peers);
      return;
    }
    release(id);
  }

  // The peers' answer when they give one and do not contradict each other.
  static Verdict truthOf(const std::vector<PeerSays>& peers)
  {
    Verdict truth = Verdict::None;
    for (const PeerSays& p : peers) {
      if (p.verdict == Verdict::None) {
        continue;
      }
      if (truth != Verdict::None && truth != p.verdict) {
        return Verdict::None;
      }
      truth = p.verdict;
    }
    return truth;
  }

  void prove(uint64_t id, const std::string& file, const Mutant& m, const std::vector<PeerSays>& peers)
  {
    Verdict truth = _slots[id].base.peerAnswers ? truthOf(peers) : Verdict::None;
    if (truth == Verdict::None) {
      release(id);
      return;
    }
    ProcessJob j = proofJob(_t, file, _slots[id].base.smt);
    _pool->add(j, 2, [this, id, j, m, peers, truth](size_t job) {
      _tally.proofRuns++;
      Slot& s = _slots[id];
      std::string out = readFile(j.outFile), err = readFile(j.errFile);
      Verdict v = verdictOf(out);
      _tally.answers[std::string(verdictName(v)) + " against the peers' " + verdictName(truth)]++;
      if (std::string crash = crashOf(_pool->outcome(job), out, err); !crash.empty()) {
        Finding f = finding(s, "crash", m, peers);
        f.note = crash + " (proving)";
        record(f, "crash proving " + crash.substr(0, 60));
      } else if (v != Verdict::None && v != truth) {
        Finding f = finding(s, "answer", m, peers);
        f.zelmarn = v;
        f.truth = truth;
        record(f, std::string("answer ") + verdictName(v) + (s.base.smt ? " smt" : " tptp"));
      }
      release(id);
    });
  }

  // One finding kept per peer message with its quoted parts and numbers
  // taken out, so that a hundred files showing one fault are shrunk once.
  static std::string keyOf(const std::vector<PeerSays>& peers)
  {
    std::string key;
    for (const PeerSays& p : peers) {
      std::string m;
      bool quoted = false;
      for (char c : p.message) {
        if (c == '\'' || c == '"') {
          quoted = !quoted;
        } else if (!quoted && !std::isdigit(static_cast<unsigned char>(c))) {
          m += c;
        }
      }
      key += p.name + ": " + m.substr(0, 60) + "; ";
    }
    return key;
  }

  void record(const Finding& f, const std::string& key)
  {
    _seen++;
    std::string file = saveCase(f, _work + "/found");
    if (_keys.insert(key).second) {
      std::printf("FINDING %s (%.0f s): %s, %s\n  %s\n", key.c_str(), elapsed(), f.source.c_str(), f.change.c_str(),
                  file.c_str());
      std::fflush(stdout);
      _findings.push_back(f);
    }
  }
};

// ---------------------------------------------------------------- replay

// The read regression cases of a folder: one expected "rejected" must end
// in a user error of zelmarn's reader, one expected "no crash" in anything
// but a crash, one expected "read as with the bars toggled at" a place
// as zelmarn reads the file with them toggled there.
int replay(const Tools& t, const std::string& dir, const std::string& work)
{
  std::vector<std::string> cases = fs::is_directory(dir) ? regressionCases(dir) : std::vector<std::string>{};
  std::vector<ProcessJob> jobs;
  std::vector<std::string> expected;
  for (const std::string& file : cases) {
    bool smt = fs::path(file).extension() == ".smt2";
    std::string copy = work + "/replay" + std::to_string(jobs.size()) + (smt ? ".smt2" : ".p");
    fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
    jobs.push_back(readJob(t, copy, smt));
    std::string text = readFile(file), key = smt ? "; expected: " : "% expected: ";
    size_t at = text.find(key);
    expected.push_back(at == std::string::npos ? "" : text.substr(at + key.size(), text.find('\n', at) - at - key.size()));
  }
  std::vector<ProcessOutcome> outcomes = runBatch(jobs, std::min(8u, availableCores()));
  unsigned passed = 0, failed = 0;
  for (size_t i = 0; i < cases.size(); i++) {
    std::string note;
    Reading r = readingOf(outcomes[i], readFile(jobs[i].outFile), readFile(jobs[i].errFile), note);
    bool ok = expected[i] == "rejected" ? r == Reading::Rejected : r != Reading::Crashed;
    size_t line = 0, column = 0;
    if (ok && std::sscanf(expected[i].c_str(), barsExpected, &line, &column) == 2) {
      std::string text = readFile(cases[i]);
      size_t at = 0;
      for (size_t l = 1; l < line && text.find('\n', at) != std::string::npos; l++) {
        at = text.find('\n', at) + 1;
      }
      note = barsReadOtherwise(t, text, at + column - 1, jobs[i].argv.back());
      ok = note.empty();
      r = Reading::Other;
    }
    std::string name = fs::path(cases[i]).filename().string();
    if (ok) {
      passed++;
    } else {
      failed++;
      std::printf("read regression %s FAILED: expected %s, zelmarn %s %s\n", name.c_str(), expected[i].c_str(),
                  r == Reading::Read ? "read it" : r == Reading::Crashed ? "crashed:" : "ended:", note.c_str());
    }
  }
  std::printf("read regressions: %u passed, %u failed\n", passed, failed);
  return failed ? 1 : 0;
}

} // namespace

int main(int argc, char** argv)
{
  std::string build = buildDirOf(argv[0]);
  FuzzOptions o;
  o.zelmarn = build + "/zelmarn";
  std::string answerFuzz = build + "/AnswerFuzz";
  std::string knownFile;
  auto own = [&](const std::string& a, const FuzzOptionValue& value) -> std::optional<int> {
    if (a == "--answer-fuzz") {
      answerFuzz = fs::absolute(value()).string();
      return std::nullopt;
    }
    if (a == "--known") {
      knownFile = value();
      return std::nullopt;
    }
    if (a == "--accepted") {
      for (const auto& c : accepted()) {
        std::printf("%s (%s): %s\n", c.name, c.smt ? "SMT-LIB" : "TPTP", c.reason);
      }
      return checkAccepted() ? 1 : 0;
    }
    if (a == "--check-accepted") {
      return checkAccepted() ? 1 : 0;
    }
    std::fprintf(stderr,
                 "usage: ReadFuzz [--seconds S] [--jobs N] [--seed N] [--zelmarn Z] [--answer-fuzz A]\n"
                 "                [--work DIR] [--shrink-seconds S] [--save DIR] [--known FILE]\n"
                 "       ReadFuzz --replay DIR [--zelmarn Z]\n"
                 "       ReadFuzz --accepted | --check-accepted\n");
    return 2;
  };
  if (std::optional<int> status = readFuzzOptions(argc, argv, "zelmarn-read", o, own)) {
    return *status;
  }
  Tools tools;
  tools.zelmarn = o.zelmarn;
  tools.answerFuzz = answerFuzz;
  if (!o.replayDir.empty()) {
    return replay(tools, o.replayDir, o.work);
  }
  startCampaign("read fuzz", o);
  Campaign campaign(tools, o.work, o.jobs, o.seed, o.seconds, readKnown(knownFile));
  std::vector<Finding> findings = campaign.run();
  const Tally& t = campaign.tally();
  std::printf("read fuzz: %u problems, %u changed files, %u zelmarn reads, %u peer runs, %u proof runs, "
              "%zu findings (%zu kinds)\n",
              t.bases, t.mutants, t.zelmarnRuns, t.peerRuns, t.proofRuns, campaign.seen(), findings.size());
  printCounts(t.changes, "changes ");
  printCounts(t.outcomes, "");
  printCounts(t.acceptedSeen, "accepted on purpose (", ")");
  printCounts(t.knownSeen, "known fault (", ")");
  printCounts(t.answers, "answers ");
  printCounts(t.refusedByZelmarnAlone, "zelmarn alone refuses (", ")");
  printCounts(t.batchChanges, "batch files ");
  printCounts(t.unreadable, "unreadable ");
  ShrinkBudget budget(o.shrinkSeconds);
  for (const Finding& f : findings) {
    double left = budget.left();
    bool shrinks = f.kind == "read" || f.kind == "quoting";
    Finding small = shrinks && left > 2 ? shrink(tools, f, o.work, std::min(left, 60.0)) : f;
    std::string file = saveCase(small, o.save);
    std::printf("finding %s: %s\n", f.kind.c_str(), file.c_str());
    std::string text = readFile(file);
    std::printf("%s%s", text.size() > 1500 ? (text.substr(0, 1500) + "\n...").c_str() : text.c_str(),
                text.empty() || text.back() == '\n' ? "" : "\n");
  }
  return findings.empty() ? 0 : 1;
}
