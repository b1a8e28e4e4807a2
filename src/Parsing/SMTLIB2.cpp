/*
 * Translates an SMT-LIB 2 script into formula units, command by command in script order, since a
 * command relies on names entered by earlier ones. readBenchmark() dispatches on the command's
 * head: declarations fill the sort and function tables and the process-wide signature, while
 * assertions and definitions end up as units in _formulaUnits. Sorts and terms are translated by
 * loops over explicit stacks instead of recursion, so deep nesting does not use up the call stack.
 * Arguments are translated last to first, which leaves the first one on top of the result stack
 * for the step that applies the symbol.
 */
#include "Parsing/SMTLIB2.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iostream>

#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/NestingLimit.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/StringUtils.hpp"
#include "Shell/Input/LispLexer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"
#include "Kernel/TermAlgebra.hpp"

namespace Parse {

using namespace Lib;
using namespace Kernel;
using Shell::LispLexer;
using Shell::LispListReader;
using Shell::LispParser;

// ================================================================ name tables

const char* const SMTLIB2::s_smtlibLogicNameStrings[] = {
    "ALIA",      "ALL",       "AUFDTLIA", "AUFDTLIRA", "AUFDTNIRA", "AUFLIA",    "AUFLIRA",   "AUFNIA",
    "AUFNIRA",   "BV",        "LIA",      "LRA",       "NIA",       "NRA",       "QF_ABV",    "QF_ALIA",
    "QF_ANIA",   "QF_AUFBV",  "QF_AUFLIA", "QF_AUFNIA", "QF_AX",    "QF_BV",     "QF_IDL",    "QF_LIA",
    "QF_LIRA",   "QF_LRA",    "QF_NIA",   "QF_NIRA",   "QF_NRA",    "QF_RDL",    "QF_UF",     "QF_UFBV",
    "QF_UFIDL",  "QF_UFLIA",  "QF_UFLRA", "QF_UFNIA",  "QF_UFNRA",  "UF",        "UFBV",      "UFDT",
    "UFDTLIA",   "UFDTLIRA",  "UFDTNIA",  "UFDTNIRA",  "UFIDL",     "UFLIA",     "UFLRA",     "UFNIA"};
// An enumerator is a position in its table: the index found is cast to SmtlibLogic, and
// SMT_UNDEFINED must be one past the last name. The assertion catches a name added on one side
// alone, but not two entries in a different order, so a name and its enumerator have to be
// inserted at the same place.
static_assert(sizeof(SMTLIB2::s_smtlibLogicNameStrings) / sizeof(char*) == SMT_UNDEFINED);

const char* const SMTLIB2::s_builtInSortNameStrings[] = {"Array", "Bool", "Int", "Real"};
static_assert(sizeof(SMTLIB2::s_builtInSortNameStrings) / sizeof(char*) == SMTLIB2::BS_INVALID);

const char* const SMTLIB2::s_formulaSymbolNameStrings[] = {
    "<", "<=", "=", "=>", ">", ">=", "and", "distinct", "exists", "false", "forall", "is_int", "not", "or", "true", "xor"};
static_assert(sizeof(SMTLIB2::s_formulaSymbolNameStrings) / sizeof(char*) == SMTLIB2::FS_USER_PRED_SYMBOL);

const char* const SMTLIB2::s_termSymbolNameStrings[] = {"*",   "+",   "-",   "/",      "abs",   "div",    "ite",
                                                        "let", "mod", "select", "store", "to_int", "to_real"};
static_assert(sizeof(SMTLIB2::s_termSymbolNameStrings) / sizeof(char*) == SMTLIB2::TS_USER_FUNCTION);

namespace {
// The index of name in a table of n names, -1 when absent.
int lookUp(const NameArray& names, const vstring& name) { return names.tryToFind(name.c_str()); }

bool startsWith(const vstring& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// For an identifier that names nothing known: ": " and why, when it belongs
// to a theory the reader does not take, so that the refusal says so rather
// than only that the name is unknown. Empty for any other name.
vstring unsupportedTheory(const vstring& id)
{
  static const char* const bitVectorWords[] = {"BitVec", "concat", "extract", "repeat", "zero_extend",
                                               "sign_extend", "rotate_left", "rotate_right"};
  static const char* const floatWords[] = {"FloatingPoint", "Float16", "Float32", "Float64", "Float128",
                                           "RoundingMode", "fp", "to_fp", "to_fp_unsigned", "RNE", "RNA", "RTP",
                                           "RTN", "RTZ", "roundNearestTiesToEven", "roundNearestTiesToAway",
                                           "roundTowardPositive", "roundTowardNegative", "roundTowardZero",
                                           "+oo", "-oo", "+zero", "-zero", "NaN"};
  // Whole words are compared in the loop, and the prefixes after it take the open-ended families:
  // "bvadd" matches "bv" and "#xff" matches "#x". A script can still declare a symbol of its own
  // named bvfoo, because callers ask here once an identifier has already been refused.
  for (const char* w : bitVectorWords) {
    if (id == w) {
      return ": bit-vectors are not supported";
    }
  }
  if (startsWith(id, "#b") || startsWith(id, "#x") || startsWith(id, "bv")) {
    return ": bit-vectors are not supported";
  }
  for (const char* w : floatWords) {
    if (id == w) {
      return ": floating point is not supported";
    }
  }
  if (startsWith(id, "fp.")) {
    return ": floating point is not supported";
  }
  if (id == "String" || id == "RegLan" || id == "Unicode" || startsWith(id, "str.") || startsWith(id, "re.") ||
      startsWith(id, "\"")) {
    return ": strings are not supported";
  }
  if (id == "Seq" || startsWith(id, "seq.")) {
    return ": sequences are not supported";
  }
  return vstring();
}

// For a logic refused: ": " and the theory it needs that the reader does
// not take, by the letters that name it in logic names; empty otherwise.
vstring logicTheory(const vstring& logic)
{
  // The first match decides the wording: a name holding both BV and FP, such as QF_BVFP, is
  // reported as needing bit-vectors.
  if (logic.find("BV") != vstring::npos) {
    return ": bit-vectors are not supported";
  }
  if (logic.find("FP") != vstring::npos) {
    return ": floating point is not supported";
  }
  // QF_S, QF_SLIA, UFSLIA...: S stands for strings before the arithmetic
  size_t s = logic.find('S');
  // In QF_S the S is the last letter, so s + 1 equals the size and the comparisons are skipped. In
  // QF_SLIA the S is at index 3 and the two characters from index 4 are "LI". Testing the size
  // first also keeps s + 1 a valid position for compare().
  if (s != vstring::npos && (s + 1 == logic.size() || logic.compare(s + 1, 2, "LI") == 0 ||
                             logic.compare(s + 1, 2, "NI") == 0)) {
    return ": strings are not supported";
  }
  return vstring();
}

// Called before a unit is built from f, so the recursive stages after reading do not meet a
// formula beyond the limit. A depth of exactly MAX_SPECIAL_TERM_DEPTH passes and one level more is
// refused, with the source expression quoted.
void checkSpecialTermDepth(Formula* f, const SMTLIB2::Expression* exp)
{
  if (specialTermsTooDeep(f)) {
    throw UserErrorException(specialTermDepthMessage(), ": ", exp->excerpt());
  }
}

// A bar-quoted atom (the lexer keeps the bars) is the symbol of the text
// between them: |x| and x are one symbol, and |1| or |a b| are symbols
// that no numeral or keyword can be.
bool isQuoted(const vstring& text) { return text.size() >= 2 && text[0] == '|'; }

vstring symbolName(const vstring& text) { return isQuoted(text) ? text.substr(1, text.size() - 2) : text; }

// Whether an atom can stand for a symbol: quoted, or a simple symbol (its
// letters, digits and punctuation, not starting with a digit), so never a
// numeral, keyword or string. The lexer takes any run of other characters
// for one atom, so a character the language has no place for ("a#1", a
// non-ASCII letter) is refused here.
bool isSymbolAtom(const vstring& text)
{
  if (isQuoted(text)) {
    return true;
  }
  // The first character separates symbols from numerals: "x1" passes and "1x" does not. Keywords
  // and strings fail in the loop below, as neither the colon of ":named" nor a double quote is
  // among the listed punctuation.
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) {
    return false;
  }
  for (char c : text) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("~!@$%^&*_-+=<>.?/", c)) {
      return false;
    }
  }
  return true;
}

// The words of the language that are no symbols unless quoted.
bool isReservedWord(const vstring& text)
{
  return text == "forall" || text == "exists" || text == "let" || text == "!" || text == "_" || text == "par" ||
         text == "as" || text == "match";
}

// The name as the signature keeps it: as a TPTP quoted word's text, with
// ' and \ escaped, so that the printer's quotes make it read back.
vstring signatureName(const vstring& name)
{
  // Escaping the backslash as well as the quote keeps different names different: a' becomes a\'
  // while a\' becomes a\\\'. The reader's own tables are keyed by the unescaped name, so this form
  // is for the signature and the sort names alone.
  if (name.find_first_of("'\\") == vstring::npos) {
    return name;
  }
  vstring res;
  for (char c : name) {
    if (c == '\'' || c == '\\') {
      res += '\\';
    }
    res += c;
  }
  return res;
}

// The message for an identifier that names nothing known.
vstring unknownIdentifier(const char* kind, const vstring& id, int line)
{
  return vstring("Unrecognized ") + kind + " identifier " + id + " in line " + Int::toString(line) +
         unsupportedTheory(id);
}

// The message for an indexed identifier (_ name index ...), which no
// supported theory has in that position.
vstring indexedIdentifier(const char* where, const SMTLIB2::Expression* exp)
{
  // The tail starts after the underscore, so its head is the indexed name. For (_ BitVec 8) that
  // is BitVec, which yields the message about bit-vectors. For (_ foo 1), or a list with nothing
  // after the underscore, theory stays empty and the general message is used.
  const SMTLIB2::EList* rest = exp->list ? exp->list->tail() : nullptr;
  vstring theory = rest && rest->head()->isAtom() ? unsupportedTheory(rest->head()->str) : vstring();
  if (!theory.empty()) {
    return "Unsupported identifier " + exp->excerpt() + theory;
  }
  return vstring("Indexed identifiers ") + where + " are not supported: " + exp->excerpt();
}
} // namespace

SmtlibLogic SMTLIB2::getLogicFromString(const vstring& name)
{
  // Built on the first call and kept for the rest of the run. A miss is turned into the enumerator
  // past the last name, so callers compare with that and do not see the -1. The three lookups
  // below work the same way.
  static const NameArray names(s_smtlibLogicNameStrings, SMT_UNDEFINED);
  int i = lookUp(names, name);
  return i < 0 ? SMT_UNDEFINED : static_cast<SmtlibLogic>(i);
}

SMTLIB2::BuiltInSorts SMTLIB2::getBuiltInSortFromString(const vstring& name)
{
  static const NameArray names(s_builtInSortNameStrings, BS_INVALID);
  int i = lookUp(names, name);
  return i < 0 ? BS_INVALID : static_cast<BuiltInSorts>(i);
}

SMTLIB2::FormulaSymbol SMTLIB2::getBuiltInFormulaSymbol(const vstring& name)
{
  static const NameArray names(s_formulaSymbolNameStrings, FS_USER_PRED_SYMBOL);
  int i = lookUp(names, name);
  return i < 0 ? FS_USER_PRED_SYMBOL : static_cast<FormulaSymbol>(i);
}

SMTLIB2::TermSymbol SMTLIB2::getBuiltInTermSymbol(const vstring& name)
{
  static const NameArray names(s_termSymbolNameStrings, TS_USER_FUNCTION);
  int i = lookUp(names, name);
  return i < 0 ? TS_USER_FUNCTION : static_cast<TermSymbol>(i);
}

// ================================================================ the reader

SMTLIB2::SMTLIB2(const Shell::Options& opts)
    : _logicSeen(false), _logic(SMT_UNDEFINED), _realNumerals(false), _signatureMarked(false), _commandLine(0),
      _nextVarNumber(0), _formulaUnits(nullptr)
{
  (void)opts;
}

SMTLIB2::~SMTLIB2()
{
  // Scopes are left here when an error is thrown inside a quantifier, a let or a function body,
  // because the step that would have popped them did not run.
  while (_scopeStack.isNonEmpty()) {
    delete _scopeStack.pop();
  }
}

void SMTLIB2::parse(std::istream& in)
{
  LispLexer lexer(in);
  LispParser parser(lexer);
  Expression* root = parser.parse();
  // the tree is read only here: the definitions that point into it end with it
  try {
    readBenchmark(root->list);
  } catch (...) {
    LispParser::destroy(root);
    throw;
  }
  LispParser::destroy(root);
}

SMTLIB2::Expression* SMTLIB2::readRequired(LispListReader& rdr, const Expression* whole, const char* what)
{
  if (!rdr.hasNext()) {
    throw UserErrorException("Missing ", what, " in ", whole->excerpt());
  }
  return rdr.readNext();
}

void SMTLIB2::readBenchmark(EList* commands)
{
  // The branches that declare or assert share one shape: tryAcceptAtom() consumes the command name
  // on a match, the arguments are read, acceptEOL() refuses leftovers, and then the handler runs.
  // A command with surplus arguments is thus refused before its handler changes a table. A new
  // branch must end in continue or break, or control falls through to the tests after it and
  // finally to the throw.
  LispListReader bRdr(commands);
  while (bRdr.hasNext()) {
    Expression* command = bRdr.readNext();
    // Set before the dispatch because handlers far below append it to their messages through
    // commandLine(), without having the command at hand.
    _commandLine = command->line;
    if (!command->isList()) {
      LispListReader::lispError(command, "list expected");
    }
    LispListReader ibRdr(command);

    if (ibRdr.tryAcceptAtom("set-logic")) {
      if (_logicSeen) {
        throw UserErrorException("set-logic can appear only once in a problem" + commandLine());
      }
      vstring name = readSymbol(ibRdr);
      ibRdr.acceptEOL();
      readLogic(name);
      continue;
    }
    if (ibRdr.tryAcceptAtom("set-info")) {
      if (ibRdr.tryAcceptAtom(":status")) {
        _infoStatus = ibRdr.readAtom();
      } else if (ibRdr.tryAcceptAtom(":source")) {
        _infoSource = ibRdr.readAtom();
      } else {
        // any other attribute is a keyword (never a quoted symbol) and a value
        Expression* attribute = readRequired(ibRdr, command, "attribute");
        if (!attribute->isAtom() || attribute->str.empty() || attribute->str[0] != ':') {
          throw UserErrorException("set-info expects a keyword, not " + attribute->excerpt());
        }
        readRequired(ibRdr, command, "attribute value");
      }
      ibRdr.acceptEOL();
      continue;
    }
    if (ibRdr.tryAcceptAtom("declare-sort")) {
      vstring name = readSymbol(ibRdr);
      vstring arity;
      if (!ibRdr.tryReadAtom(arity)) {
        throw UserErrorException("Unspecified arity while declaring sort: " + name + commandLine());
      }
      ibRdr.acceptEOL();
      readDeclareSort(name, arity);
      continue;
    }
    if (ibRdr.tryAcceptAtom("define-sort")) {
      vstring name = readSymbol(ibRdr);
      EList* params = ibRdr.readList();
      Expression* body = readRequired(ibRdr, command, "sort expression");
      ibRdr.acceptEOL();
      readDefineSort(name, params, body);
      continue;
    }
    if (ibRdr.tryAcceptAtom("declare-fun")) {
      vstring name = readSymbol(ibRdr);
      EList* args = ibRdr.readList();
      Expression* result = readRequired(ibRdr, command, "result sort");
      ibRdr.acceptEOL();
      readDeclareFun(name, args, result);
      continue;
    }
    if (ibRdr.tryAcceptAtom("declare-datatypes")) {
      EList* declarations = ibRdr.readList();
      EList* definitions = ibRdr.readList();
      ibRdr.acceptEOL();
      readDeclareDatatypes(declarations, definitions, false);
      continue;
    }
    if (ibRdr.tryAcceptAtom("declare-codatatypes")) {
      EList* declarations = ibRdr.readList();
      EList* definitions = ibRdr.readList();
      ibRdr.acceptEOL();
      readDeclareDatatypes(declarations, definitions, true);
      continue;
    }
    if (ibRdr.tryAcceptAtom("declare-const")) {
      vstring name = readSymbol(ibRdr);
      Expression* sort = readRequired(ibRdr, command, "sort");
      ibRdr.acceptEOL();
      // A constant is a function with a null argument list: the loop over the argument sorts runs
      // zero times and the arity becomes 0.
      readDeclareFun(name, nullptr, sort);
      continue;
    }
    if (ibRdr.tryAcceptAtom("define-fun")) {
      vstring name = readSymbol(ibRdr);
      EList* params = ibRdr.readList();
      Expression* result = readRequired(ibRdr, command, "result sort");
      Expression* body = readRequired(ibRdr, command, "body");
      ibRdr.acceptEOL();
      readDefineFun(name, params, result, body);
      continue;
    }
    if (ibRdr.tryAcceptAtom("assert")) {
      Expression* e = readRequired(ibRdr, command, "expression");
      ibRdr.acceptEOL();
      readAssert(e);
      continue;
    }
    if (ibRdr.tryAcceptAtom("assert-not")) {
      Expression* e = readRequired(ibRdr, command, "expression");
      ibRdr.acceptEOL();
      readAssertNot(e);
      continue;
    }
    if (ibRdr.tryAcceptAtom("color-symbol")) {
      vstring name = readSymbol(ibRdr);
      unsigned colour;
      if (ibRdr.tryAcceptAtom(":left")) {
        colour = COLOR_LEFT;
      } else if (ibRdr.tryAcceptAtom(":right")) {
        colour = COLOR_RIGHT;
      } else {
        throw UserErrorException("'" + ibRdr.readAtom() + "' is not a color keyword" + commandLine());
      }
      ibRdr.acceptEOL();
      colorSymbol(name, colour);
      continue;
    }
    if (ibRdr.tryAcceptAtom("check-sat")) {
      // Reading stops at the first check-sat. Nothing is printed when the script ends there or
      // when exit comes next; another command in that place brings the warning that the rest is
      // skipped.
      if (!bRdr.hasNext()) {
        break;
      }
      LispListReader nextRdr(bRdr.readListExpr());
      if (nextRdr.tryAcceptAtom("exit")) {
        break;
      }
      warnSkippingRest("check-sat");
      break;
    }
    // the script ends here, as a solver stops reading at exit
    if (ibRdr.tryAcceptAtom("exit")) {
      ibRdr.acceptEOL();
      if (bRdr.hasNext()) {
        warnSkippingRest("exit");
      }
      break;
    }
    if (ibRdr.tryAcceptAtom("reset")) {
      readReset(command);
      continue;
    }
    if (ibRdr.tryAcceptAtom("set-option") || ibRdr.tryAcceptAtom("push") || ibRdr.tryAcceptAtom("get-info")) {
      continue;
    }
    throw UserErrorException("unrecognized entry " + ibRdr.readAtom() + " in line " + Int::toString(command->line));
  }
}

void SMTLIB2::warnSkippingRest(const char* command)
{
  // Only where ordinary text may be printed: in smtcomp output this line
  // would sit among the sat/unsat answers.
  if (Shell::outputAllowed() && !(env.options && env.options->mode() == Shell::Options::Mode::BRISEL)) {
    if (Shell::warningToStandardError(true)) {
      std::cerr << "% Warning: " << command << " is not the last entry. Skipping the rest!" << std::endl;
      return;
    }
    env.beginOutput();
    env.out() << "% Warning: " << command << " is not the last entry. Skipping the rest!" << std::endl;
    env.endOutput();
  }
}

vstring SMTLIB2::symbolOf(const Expression* atom)
{
  // The tests look at the raw text and the bars come off afterwards. That is why |let| is
  // accepted: with its bars on it differs from the reserved word, and it then becomes the symbol
  // let. The bare word let is refused.
  if (!atom->isAtom() || !isSymbolAtom(atom->str) || isReservedWord(atom->str)) {
    LispListReader::lispError(atom, "symbol expected");
  }
  return symbolName(atom->str);
}

vstring SMTLIB2::readSymbol(LispListReader& rdr)
{
  if (!rdr.hasNext() || !rdr.peekAtNext()->isAtom()) {
    rdr.readAtom(); // the reader's own "atom expected"
  }
  return symbolOf(rdr.readNext());
}

vstring SMTLIB2::commandLine() const { return _commandLine ? " in line " + Int::toString(_commandLine) : vstring(); }

void SMTLIB2::readLogic(const vstring& name)
{
  _logicSeen = true;
  _logic = getLogicFromString(name);
  switch (_logic) {
  case SMT_UNDEFINED:
    throw UserErrorException("unrecognized logic " + name + commandLine() + logicTheory(name));
  case SMT_BV:
  case SMT_QF_ABV:
  case SMT_QF_AUFBV:
  case SMT_QF_BV:
  case SMT_QF_UFBV:
  case SMT_UFBV:
    throw UserErrorException("unsupported logic " + name + commandLine() + logicTheory(name));
  case SMT_LRA:
  case SMT_NRA:
  case SMT_QF_LRA:
  case SMT_QF_NRA:
  case SMT_QF_RDL:
  case SMT_QF_UFLRA:
  case SMT_QF_UFNRA:
  case SMT_UFLRA:
    // Makes parseAsSpecConstant() read a plain numeral as a real. Under QF_LRA the numeral 3 is a
    // real constant, while under QF_LIRA, or without a set-logic, it is an integer. A logic that
    // mixes integers and reals must stay out of this group, or its integer numerals would get the
    // wrong sort.
    _realNumerals = true;
    break;
  default:
    break;
  }
}

// A reset starts the script afresh: nothing asserted or declared before it
// may reach the problem read after it. The signature is process-wide and
// keeps its symbols; a symbol declared again gets its new type, which is
// sound because no unit from before the reset survives. Datatype and
// colour marks on symbols cannot be taken back, so a reset after them is
// refused rather than letting stale datatype axioms constrain new symbols.
void SMTLIB2::readReset(const Expression* command)
{
  if (_signatureMarked) {
    throw UserErrorException("reset after declare-datatypes, declare-codatatypes or color-symbol is not supported: ",
                             command->excerpt());
  }
  // Without this, a set-logic after the reset would be refused as a second one.
  _logicSeen = false;
  _logic = SMT_UNDEFINED;
  _realNumerals = false;
  _infoStatus = "";
  _infoSource = "";
  _sortArities.reset();
  _sortDefs.reset();
  _funcDecls.reset();
  _formulaUnits = nullptr;
}

// ================================================================ sorts

bool SMTLIB2::isAlreadyKnownSortSymbol(const vstring& name)
{
  // Datatypes are covered too, since readDeclareDatatypes() enters them in _sortArities with arity
  // 0.
  return getBuiltInSortFromString(name) != BS_INVALID || _sortArities.find(name) || _sortDefs.find(name);
}

void SMTLIB2::readDeclareSort(const vstring& name, const vstring& arity)
{
  if (isAlreadyKnownSortSymbol(name)) {
    throw UserErrorException("Redeclaring built-in, declared or defined sort symbol: " + name + commandLine());
  }
  if (!StringUtils::isPositiveInteger(arity) || arity.empty()) {
    throw UserErrorException("Unrecognized declared sort arity: " + arity + commandLine());
  }
  unsigned val;
  // The text has already passed as a numeral, so what can still fail here is a value too large for
  // an unsigned. Arity 0 is accepted and is the case of a plain sort, as in (declare-sort U 0).
  if (!Int::stringToUnsignedInt(arity, val)) {
    throw UserErrorException("Couldn't convert sort arity: " + arity + commandLine());
  }
  _sortArities.insert(name, val);
}

void SMTLIB2::readDefineSort(const vstring& name, EList* params, Expression* body)
{
  if (isAlreadyKnownSortSymbol(name)) {
    throw UserErrorException("Redeclaring built-in, declared or defined sort symbol: " + name + commandLine());
  }
  // The body is kept as a tree and expanded by declareSort() at each use. An unknown or circular
  // name in it is therefore reported where the sort is first used, not here, and the body may
  // mention a sort that is declared later in the script.
  SortDefinition def;
  def.params = params;
  def.body = body;
  _sortDefs.insert(name, def);
}

// Evaluates a sort expression with a stack of steps and a stack of sort numbers, and returns the
// number of the resulting sort. The work areas are members reused from call to call, so a second
// call must not begin while one is running: a nested sort has to be pushed as a step instead.
unsigned SMTLIB2::declareSort(Expression* sExpr)
{
  typedef DHMap<vstring, unsigned> SortLookup;
  // The separator 0 opens a parenthesised sort on results; no SMT-LIB sort
  // denotes the default sort, so 0 is never a real result.
  static const unsigned SEPARATOR = 0;
  Stack<std::pair<SortParseOperation, Expression*>>& todo = _sortTodo;
  Stack<unsigned>& results = _sortResults;
  Stack<SortLookup*>& lookups = _sortLookups;
  Stack<vstring>& forbidden = _sortForbidden;
  // leaves the work areas empty however the call ends
  struct Cleanup {
    SMTLIB2* r;
    ~Cleanup()
    {
      r->_sortTodo.reset();
      r->_sortResults.reset();
      // The stack holds raw pointers that it is meant to own, so the tables are deleted one by
      // one; a reset() would lose them.
      while (r->_sortLookups.isNonEmpty()) {
        delete r->_sortLookups.pop();
      }
      r->_sortForbidden.reset();
    }
  } cleanup{this};

  auto malformed = [sExpr]() { throw UserErrorException("Malformed type expression " + sExpr->excerpt()); };
  auto popSort = [&]() {
    // Meeting the separator means that the current list has run out of arguments: (Array Int)
    // supplies the index sort, and the request for the value sort then fails here.
    if (results.isEmpty() || results.top() == SEPARATOR) {
      malformed();
    }
    return results.pop();
  };

  todo.push(std::make_pair(SORT_OP_PARSE, sExpr));
  while (todo.isNonEmpty()) {
    std::pair<SortParseOperation, Expression*> item = todo.pop();
    switch (item.first) {
    case SORT_OP_PARSE: {
      Expression* e = item.second;
      if (e->isList()) {
        if (e->list && e->list->head()->isAtom() && e->list->head()->str == "_") {
          throw UserErrorException(indexedIdentifier("as sorts", e));
        }
        // For (Array Int Real) the steps pushed are the arity check, Array, Int and Real, and they
        // run from the last to the first. The results become 0, Real, Int; Array then pops Int as
        // the index sort and Real as the value sort and pushes the array sort, and the check finds
        // that one sort above the 0.
        todo.push(std::make_pair(SORT_OP_CHECK_ARITY, nullptr));
        results.push(SEPARATOR);
        for (EList* l = e->list; l; l = l->tail()) {
          todo.push(std::make_pair(SORT_OP_PARSE, l->head()));
        }
        break;
      }
      vstring id = symbolName(e->str);
      unsigned found;
      // Just the innermost expansion is consulted: the parameters of an outer definition mean
      // nothing inside the body of another. Looking here first lets a parameter hide a declared
      // sort of the same name.
      if (lookups.isNonEmpty() && lookups.top()->find(id, found)) {
        results.push(found);
        break;
      }
      // Holds the definitions whose bodies are being expanded. With A defined as B and B as A,
      // expanding A enters A and then B, and meeting A again stops the loop. A nested use such as
      // (P (P Int)) is no circle: the inner one is finished and removed before the outer P is
      // reached.
      if (forbidden.find(id)) {
        throw UserErrorException("Expanding circular sort definition " + id + commandLine());
      }
      unsigned arity;
      if (_sortArities.find(id, arity)) {
        // An instance is named by the numbers of its argument sorts: U of arity 0 becomes "U()",
        // and Pair applied to sorts 2 and 5 becomes "Pair(2,5)". Equal applications thus build
        // equal names.
        vstring name = signatureName(id) + "(";
        for (unsigned i = 0; i < arity; i++) {
          if (i) {
            name += ",";
          }
          name += Int::toString(popSort());
        }
        name += ")";
        results.push(env.sorts->addSort(name, false));
        break;
      }
      SortDefinition def;
      if (_sortDefs.find(id, def)) {
        // The arguments were translated before the head, in the scope where the definition is
        // used, so they lie ready on the results and are bound by position, the first parameter to
        // the first argument. The table is pushed after they are taken and so affects the body
        // alone.
        SortLookup* lookup = new SortLookup();
        for (EList* p = def.params; p; p = p->tail()) {
          if (!p->head()->isAtom()) {
            delete lookup;
            LispListReader::lispError(p->head(), "atom expected");
          }
          if (results.isEmpty() || results.top() == SEPARATOR) {
            delete lookup;
            malformed();
          }
          lookup->set(symbolName(p->head()->str), results.pop());
        }
        lookups.push(lookup);
        forbidden.push(id);
        // Pushed below the body, so it runs once the body and everything nested in it has been
        // reduced to one sort. Swapping the two pushes would drop the parameters before the body
        // could look them up.
        todo.push(std::make_pair(SORT_OP_POP_PARAMS, nullptr));
        todo.push(std::make_pair(SORT_OP_PARSE, def.body));
        break;
      }
      switch (getBuiltInSortFromString(id)) {
      case BS_BOOL:
        results.push(Sorts::SRT_BOOL);
        break;
      case BS_INT:
        results.push(Sorts::SRT_INTEGER);
        break;
      case BS_REAL:
        results.push(Sorts::SRT_REAL);
        break;
      case BS_ARRAY: {
        unsigned indexSort = popSort();
        unsigned valueSort = popSort();
        results.push(env.sorts->addArraySort(indexSort, valueSort));
        break;
      }
      case BS_INVALID:
        throw UserErrorException(unknownIdentifier("sort", e->str, e->line));
      }
      break;
    }
    case SORT_OP_POP_PARAMS:
      delete lookups.pop();
      forbidden.pop();
      break;
    case SORT_OP_CHECK_ARITY: {
      // Exactly one sort must be left above the separator. (Int Real) leaves two, so the entry
      // below the top is not 0. An empty list inside another leaves its own separator on top, and
      // an empty list on its own leaves fewer than two entries.
      if (results.size() < 2) {
        malformed();
      }
      unsigned top = results.pop();
      unsigned below = results.pop();
      if (top == SEPARATOR || below != SEPARATOR) {
        malformed();
      }
      results.push(top);
      break;
    }
    }
  }
  if (results.size() != 1) {
    malformed();
  }
  return results.pop();
}

void SMTLIB2::readDeclareDatatypes(EList* declarations, EList* definitions, bool codatatype)
{
  if (EList::length(declarations) != EList::length(definitions)) {
    throw UserErrorException("declare-datatype(s) declaration mismatch between declared datatypes and definitions" +
                             commandLine());
  }
  // Set before the first sort is entered, so it holds for whatever part of the command takes
  // effect. A command with an empty declaration list marks nothing, and a reset after it is still
  // accepted.
  _signatureMarked = _signatureMarked || declarations != nullptr;

  // every sort of the command exists before any constructor is read, so
  // the datatypes may refer to each other and to themselves
  Stack<vstring> sortNames;
  Stack<unsigned> sorts;
  LispListReader declRdr(declarations);
  while (declRdr.hasNext()) {
    LispListReader dRdr(declRdr.readListExpr());
    vstring name = readSymbol(dRdr);
    vstring arityText = dRdr.readAtom();
    dRdr.acceptEOL();
    unsigned arity;
    if (!Int::stringToUnsignedInt(arityText, arity)) {
      throw UserErrorException("datatype arity not given" + commandLine());
    }
    if (arity != 0) {
      throw UserErrorException("unsupported parametric datatype declaration" + commandLine());
    }
    if (isAlreadyKnownSortSymbol(name)) {
      throw UserErrorException("Redeclaring built-in, declared or defined sort symbol as datatype: " + name +
                               commandLine());
    }
    // Entered while the list is still being read, so a datatype named twice in one command is
    // refused by the check above at its second appearance.
    _sortArities.insert(name, 0);
    // Has to be spelled as declareSort() spells a sort of arity 0. Otherwise a selector of sort
    // List would refer to a different sort from the datatype List itself.
    vstring sortName = signatureName(name) + "()";
    sortNames.push(sortName);
    sorts.push(env.sorts->addSort(sortName, false));
  }

  LispListReader defRdr(definitions);
  Stack<Shell::TermAlgebra*> algebras;
  Stack<Shell::TermAlgebraConstructor*> constructors;
  Stack<vstring> selectorNames;
  Stack<unsigned> selectorSorts;
  for (unsigned i = 0; defRdr.hasNext(); i++) {
    // In range because the two lists were checked to have the same length.
    unsigned sort = sorts[i];
    constructors.reset();
    LispListReader consRdr(defRdr.readList());
    while (consRdr.hasNext()) {
      Expression* cons = consRdr.readNext();
      selectorNames.reset();
      selectorSorts.reset();
      // a keyword, a numeral or a string is no symbol: ":named", "1.5" or
      // "\"s\"" in a constructor list is a mangled declaration
      LispListReader cRdr(cons->isList() ? cons->list : nullptr);
      // A constructor is a bare atom such as nil, or a list such as (cons (head Int) (tail List)).
      // For a list, readAtom() steps past the name and must come before cons->list->head() is
      // used, as it refuses a list that does not begin with an atom. For a bare atom cRdr is
      // empty, so the selector loop does not run and the arity is 0.
      if (cons->isList()) {
        cRdr.readAtom();
      }
      Expression* consAtom = cons->isAtom() ? cons : cons->list->head();
      if (!isSymbolAtom(consAtom->str) || isReservedWord(consAtom->str)) {
        LispListReader::lispError(cons, "constructor name expected");
      }
      vstring consName = symbolName(consAtom->str);
      while (cRdr.hasNext()) {
        Expression* selector = cRdr.readListExpr();
        LispListReader sRdr(selector);
        selectorNames.push(readSymbol(sRdr));
        Expression* sortExpr = readRequired(sRdr, selector, "selector sort");
        if (sRdr.hasNext()) {
          throw UserErrorException("Bad constructor argument:" + selector->excerpt());
        }
        selectorSorts.push(declareSort(sortExpr));
      }
      constructors.push(buildTermAlgebraConstructor(consName, sort, selectorNames, selectorSorts));
    }
    Shell::TermAlgebra* ta = new Shell::TermAlgebra(sort, static_cast<unsigned>(constructors.size()),
                                                    constructors.begin(), codatatype);
    if (ta->emptyDomain()) {
      throw UserErrorException("Datatype " + sortNames[i] + " defines an empty sort" + commandLine());
    }
    algebras.push(ta);
  }
  // Codatatypes skip this check because their values may be infinite terms: constructors that just
  // refer back to one another can still have a value there.
  if (!codatatype) {
    checkWellFounded(algebras, sorts, sortNames);
  }
  // Comes after the checks on the whole command, so no algebra is registered from a declaration in
  // which one datatype was refused.
  for (Shell::TermAlgebra* ta : algebras) {
    env.signature->addTermAlgebra(ta);
  }
}

// Datatypes of one declaration may need each other for a ground value, as
// in a = mk(b) and b = mk(a): a sort has a value when one of its
// constructors takes only sorts that have one. Sorts from outside the
// declaration always have values.
void SMTLIB2::checkWellFounded(const Stack<Shell::TermAlgebra*>& algebras, const Stack<unsigned>& sorts,
                               const Stack<vstring>& sortNames)
{
  Stack<bool> inhabited;
  for (size_t i = 0; i < algebras.size(); i++) {
    inhabited.push(false);
  }
  auto hasValue = [&](unsigned sort) {
    for (size_t i = 0; i < sorts.size(); i++) {
      if (sorts[i] == sort) {
        return inhabited[i];
      }
    }
    return true;
  };
  // Repeats until a pass adds nothing. Take a = mk(b) and b = wrap(a) | c: the first pass fails
  // for a, as b has no value yet, and marks b through c, whose arity 0 leaves ground true. The
  // second pass marks a and the third changes nothing. A pass that continues the loop marks at
  // least one datatype, so n datatypes need at most n + 1 passes.
  bool changed = true;
  while (changed) {
    changed = false;
    for (size_t i = 0; i < algebras.size(); i++) {
      if (inhabited[i]) {
        continue;
      }
      Shell::TermAlgebra* ta = algebras[i];
      for (unsigned c = 0; c < ta->constructorCount() && !inhabited[i]; c++) {
        Shell::TermAlgebraConstructor* cons = ta->constructor(c);
        bool ground = true;
        for (unsigned j = 0; j < cons->arity() && ground; j++) {
          ground = hasValue(cons->argSort(j));
        }
        if (ground) {
          inhabited[i] = true;
          changed = true;
        }
      }
    }
  }
  for (size_t i = 0; i < algebras.size(); i++) {
    if (!inhabited[i]) {
      throw UserErrorException("Datatype " + sortNames[i] + " defines an empty sort" + commandLine());
    }
  }
}

Shell::TermAlgebraConstructor* SMTLIB2::buildTermAlgebraConstructor(const vstring& name, unsigned sort,
                                                                    const Stack<vstring>& selectorNames,
                                                                    const Stack<unsigned>& selectorSorts)
{
  if (isAlreadyKnownFunctionSymbol(name)) {
    throw UserErrorException("Redeclaring function symbol: " + name + commandLine());
  }
  unsigned arity = static_cast<unsigned>(selectorSorts.size());
  unsigned functor = env.signature->addFunction(signatureName(name), arity);
  Signature::Symbol* sym = env.signature->getFunction(functor);
  sym->setType(OperatorType::getFunctionType(arity, selectorSorts.begin(), sort));
  sym->markTermAlgebraCons();
  // Entered before the selectors are examined, so a selector named like its own constructor is
  // refused below. Selectors are entered one by one for the same reason: two with one name clash.
  _funcDecls.insert(name, DeclaredFunction(functor, true));

  Array<unsigned> destructors(arity);
  for (unsigned j = 0; j < arity; j++) {
    const vstring& selName = selectorNames[j];
    if (isAlreadyKnownFunctionSymbol(selName)) {
      throw UserErrorException("Redeclaring function symbol: " + selName + commandLine());
    }
    unsigned selSort = selectorSorts[j];
    // A selector with a Bool result becomes a predicate. The entry in destructors is then a
    // predicate number and otherwise a function number, and the sort of the selector is what tells
    // the two apart.
    if (selSort == Sorts::SRT_BOOL) {
      unsigned pred = env.signature->addPredicate(signatureName(selName), 1);
      env.signature->getPredicate(pred)->setType(OperatorType::getPredicateType({sort}));
      _funcDecls.insert(selName, DeclaredFunction(pred, false));
      destructors[j] = pred;
    } else {
      unsigned fun = env.signature->addFunction(signatureName(selName), 1);
      env.signature->getFunction(fun)->setType(OperatorType::getFunctionType({sort}, selSort));
      _funcDecls.insert(selName, DeclaredFunction(fun, true));
      destructors[j] = fun;
    }
  }
  return new Shell::TermAlgebraConstructor(functor, destructors);
}

// ================================================================ declarations

bool SMTLIB2::isAlreadyKnownFunctionSymbol(const vstring& name)
{
  // a reserved word only comes here quoted, and is then an ordinary symbol
  bool builtIn = !isReservedWord(name) &&
                 (getBuiltInFormulaSymbol(name) != FS_USER_PRED_SYMBOL || getBuiltInTermSymbol(name) != TS_USER_FUNCTION);
  return builtIn || _funcDecls.find(name);
}

SMTLIB2::DeclaredFunction SMTLIB2::declareFunctionOrPredicate(const vstring& name, unsigned resultSort,
                                                              const Stack<unsigned>& argSorts)
{
  unsigned arity = static_cast<unsigned>(argSorts.size());
  DeclaredFunction res;
  // The flag in DeclaredFunction records which table the number belongs to: false for predicates,
  // true for functions. Whoever reads the number has to choose getPredicate() or getFunction() by
  // that flag, since the same number can occur in both.
  if (resultSort == Sorts::SRT_BOOL) {
    unsigned pred = env.signature->addPredicate(signatureName(name), arity);
    env.signature->getPredicate(pred)->setType(OperatorType::getPredicateType(arity, argSorts.begin()));
    res = DeclaredFunction(pred, false);
  } else {
    unsigned fun;
    if (arity == 0) {
      bool added;
      fun = TPTP::addUninterpretedConstant(signatureName(name), _overflowNames, added);
    } else {
      fun = env.signature->addFunction(signatureName(name), arity);
    }
    env.signature->getFunction(fun)->setType(OperatorType::getFunctionType(arity, argSorts.begin(), resultSort));
    res = DeclaredFunction(fun, true);
  }
  _funcDecls.insert(name, res);
  return res;
}

void SMTLIB2::readDeclareFun(const vstring& name, EList* argList, Expression* resultSort)
{
  if (isAlreadyKnownFunctionSymbol(name)) {
    throw UserErrorException("Redeclaring function symbol: " + name + commandLine());
  }
  unsigned rangeSort = declareSort(resultSort);
  Stack<unsigned> argSorts;
  for (EList* l = argList; l; l = l->tail()) {
    argSorts.push(declareSort(l->head()));
  }
  declareFunctionOrPredicate(name, rangeSort, argSorts);
}

void SMTLIB2::readDefineFun(const vstring& name, EList* params, Expression* resultSort, Expression* body)
{
  if (isAlreadyKnownFunctionSymbol(name)) {
    throw UserErrorException("Redeclaring function symbol: " + name + commandLine());
  }
  unsigned rangeSort = declareSort(resultSort);
  // Variable numbers are local to one unit and restart at 0. The parameters take 0 to n - 1, and
  // quantifiers inside the body go on from n, so they cannot clash with a parameter.
  _nextVarNumber = 0;

  // the call's own: the body's translation builds applications meanwhile
  Stack<unsigned> argSorts;
  Stack<TermList> args;
  TermLookup* lookup = new TermLookup();
  LispListReader pRdr(params);
  while (pRdr.hasNext()) {
    Expression* param = pRdr.readListExpr();
    LispListReader vRdr(param);
    vstring vName = readSymbol(vRdr);
    Expression* vSortExpr = readRequired(vRdr, param, "parameter sort");
    vRdr.acceptEOL();
    unsigned vSort = declareSort(vSortExpr);
    TermList var(_nextVarNumber++, false);
    if (!lookup->insert(vName, std::make_pair(var, vSort))) {
      delete lookup;
      throw UserErrorException("Multiple occurrence of variable ", vName, " in the definition of function ", name,
                               commandLine());
    }
    args.push(var);
    argSorts.push(vSort);
  }

  // From here the table belongs to _scopeStack, where the destructor finds it if the body throws.
  // The scope has to be closed right after the body, or the parameter names would stay visible to
  // the commands that follow.
  pushScope(lookup);
  ParseResult res = parseTermOrFormula(body);
  delete popScope();

  TermList rhs;
  if (res.asTerm(rhs) != rangeSort) {
    throw UserErrorException("Defined function body ", body->excerpt(), " has different sort than declared ",
                             resultSort->excerpt());
  }

  // declared only now: the body cannot mention the symbol it defines
  DeclaredFunction fun = declareFunctionOrPredicate(name, rangeSort, argSorts);
  unsigned arity = static_cast<unsigned>(args.size());
  TermList lhs;
  // The definition becomes one equation with the parameters as variables: (define-fun f ((x Int))
  // Int (+ x 1)) gives f(X0) = X0 + 1. For a predicate the atom is wrapped into a formula term, as
  // asTerm() did with the body, so that both sides are terms of sort Bool.
  if (fun.second) {
    lhs = TermList(Term::create(fun.first, arity, args.begin()));
  } else {
    Literal* atom = Literal::create(fun.first, arity, true, false, args.begin());
    lhs = TermList(Term::createFormula(new LiteralFormula(atom)));
  }
  addAssumption(new LiteralFormula(Literal::createEquality(true, lhs, rhs, rangeSort)), body);
}

void SMTLIB2::addAssumption(Formula* f, const Expression* source)
{
  // Checked first, so a refused formula uses up no unit number. The push goes to the front of the
  // list, which therefore runs from the newest unit to the oldest.
  checkSpecialTermDepth(f, source);
  FormulaUnit* unit = new FormulaUnit(f, Inference(FromInput(UnitInputType::HYPOTHESIS)));
  List<Unit*>::push(unit, _formulaUnits);
}

void SMTLIB2::readAssert(Expression* expression)
{
  _nextVarNumber = 0;
  ParseResult res = parseTermOrFormula(expression);
  Formula* f;
  if (!res.asFormula(f)) {
    throw UserErrorException("Asserted expression of non-boolean sort " + expression->excerpt());
  }
  addAssumption(f, expression);
}

void SMTLIB2::readAssertNot(Expression* expression)
{
  _nextVarNumber = 0;
  ParseResult res = parseTermOrFormula(expression);
  Formula* f;
  if (!res.asFormula(f)) {
    throw UserErrorException("Asserted expression of non-boolean sort " + expression->excerpt());
  }
  checkSpecialTermDepth(f, expression);
  // The conjecture is built first because the negated unit names it as its premise. It is not put
  // in the list itself: the reader hands on the negation, and the positive goal stays reachable
  // through the derivation.
  FormulaUnit* conjecture = new FormulaUnit(f, Inference(FromInput(UnitInputType::CONJECTURE)));
  FormulaUnit* negated = new FormulaUnit(new NegatedFormula(f),
                                         Inference(FormulaTransformation(InferenceRule::NEGATED_CONJECTURE, conjecture)));
  List<Unit*>::push(negated, _formulaUnits);
}

void SMTLIB2::colorSymbol(const vstring& name, unsigned colour)
{
  DeclaredFunction fun;
  // Built-in symbols are not in _funcDecls, so an attempt to colour + or = ends here as well as
  // one with an undeclared name.
  if (!_funcDecls.find(name, fun)) {
    throw UserErrorException("'" + name + "' is not a user symbol" + commandLine());
  }
  env.colorUsed = true;
  _signatureMarked = true;
  Signature::Symbol* sym = fun.second ? env.signature->getFunction(fun.first) : env.signature->getPredicate(fun.first);
  sym->addColor(static_cast<Color>(colour));
}

// ================================================================ terms and formulas

bool SMTLIB2::ParseResult::asFormula(Formula*& out) const
{
  if (formula) {
    out = frm;
    return true;
  }
  // Leaves out unset, so a caller has to test the result before it reads the formula.
  if (sort != Sorts::SRT_BOOL) {
    return false;
  }
  // Unwrapping here undoes what asTerm() does, so a formula that travelled as a term comes back as
  // the same formula instead of gaining another layer around it.
  if (trm.isTerm() && trm.term()->isFormula()) {
    out = trm.term()->getSpecialData()->getFormula();
  } else {
    out = new BoolTermFormula(trm);
  }
  return true;
}

unsigned SMTLIB2::ParseResult::asTerm(TermList& out) const
{
  if (formula) {
    out = TermList(Term::createFormula(frm));
    return Sorts::SRT_BOOL;
  }
  out = trm;
  return sort;
}

bool SMTLIB2::takeArgument(ParseResult& res)
{
  // The separator was pushed by the enclosing list, and stopping at it keeps an application from
  // using up results that belong to the list around it. False leaves res untouched: symbols with a
  // variable number of arguments take it as the end of their loop, the others as an error.
  if (_resultStack.isEmpty() || _resultStack.top().isSeparator()) {
    return false;
  }
  res = _resultStack.pop();
  return true;
}

void SMTLIB2::complainAboutArgShortageOrWrongSorts(const vstring& kind, const Expression* exp)
{
  throw UserErrorException("Not enough arguments or wrong sorts for " + kind + " application " + exp->excerpt());
}

// Evaluates body with a stack of steps and a stack of results. For (f a b) a separator goes on the
// results, then the steps check, apply, a and b are pushed. b is translated first, then a; apply
// takes a and b and pushes f(a,b); check finds that single result above the separator and removes
// the separator. Handlers push further steps instead of calling this method, because both stacks
// are shared and the loop runs until no step is left.
SMTLIB2::ParseResult SMTLIB2::parseTermOrFormula(Expression* body)
{
  _todoStack.push(std::make_pair(OP_PARSE, body));
  while (_todoStack.isNonEmpty()) {
    std::pair<ParseOperation, Expression*> item = _todoStack.pop();
    Expression* exp = item.second;
    switch (item.first) {
    case OP_PARSE:
      if (exp->isList()) {
        _resultStack.push(ParseResult());
        _todoStack.push(std::make_pair(OP_CHECK_ARITY, exp));
        LispListReader rdr(exp);
        Expression* head = readRequired(rdr, exp, "function symbol");
        if (head->isAtom()) {
          // Compared with its bars still on, so a list headed by |let| or |forall| passes these
          // tests and is treated as an ordinary application.
          const vstring& id = head->str;
          if (id == "forall" || id == "exists") {
            parseQuantBegin(exp);
            break;
          }
          if (id == "let") {
            parseLetBegin(exp);
            break;
          }
          if (id == "!") {
            parseAnnotatedTerm(exp);
            break;
          }
          if (id == "_") {
            throw UserErrorException(indexedIdentifier("in general term position", exp));
          }
        }
        _todoStack.push(std::make_pair(OP_APPLY, exp));
        while (rdr.hasNext()) {
          _todoStack.push(std::make_pair(OP_PARSE, rdr.readNext()));
        }
        break;
      }
      // An atom needs no further steps, so it is resolved at once by the code for applications,
      // which then takes the symbol from exp itself.
      [[fallthrough]];
    case OP_APPLY: {
      const vstring* id = &exp->str;
      int line = exp->line;
      if (exp->isList()) {
        Expression* head = exp->list->head();
        line = head->line;
        if (head->isList()) {
          parseRankedFunctionApplication(exp);
          break;
        }
        id = &head->str;
        // the list parseQuantBegin opened: its scope is on top, whatever
        // names the scopes bind
        if (*id == "forall" || *id == "exists") {
          applyQuantifier(*id == "forall", exp);
          break;
        }
      }
      // a numeral, keyword or string is never a symbol, nor is |1| a numeral
      vstring name = symbolName(*id);
      // The order is the order of shadowing: a variable or let name hides a declared symbol, and
      // that comes before the built-in ones. Evaluation stops at the first lookup that succeeds,
      // which has by then pushed its result. A lookup returning false must therefore leave the
      // result stack as it was.
      bool resolved = isSymbolAtom(*id) ? parseAsScopeLookup(name) || parseAsUserDefinedSymbol(name, exp) ||
                                              parseAsBuiltinFormulaSymbol(name, exp) ||
                                              parseAsBuiltinTermSymbol(name, exp)
                                        : parseAsSpecConstant(*id);
      if (resolved) {
        // an application takes at least one argument: "( c)" is not the
        // constant c, and reading it so would accept a mangled term
        if (exp->isList() && EList::length(exp->list) == 1) {
          LispListReader::lispError(exp, "function application without arguments");
        }
        break;
      }
      throw UserErrorException(unknownIdentifier("term", *id, line));
    }
    case OP_CHECK_ARITY: {
      ParseResult top = _resultStack.pop();
      // Arguments the symbol did not take lie between its result and the separator. For (not p q)
      // the stack is separator, q, not p: below the top is q and not the separator, so the surplus
      // is reported.
      if (top.isSeparator() || _resultStack.isEmpty() || !_resultStack.top().isSeparator()) {
        throw UserErrorException("Too many arguments in " + exp->excerpt());
      }
      _resultStack.pop();
      _resultStack.push(top);
      break;
    }
    case OP_LET_BIND:
      parseLetPrepareLookup(exp);
      break;
    case OP_LET_END:
      parseLetEnd(exp);
      break;
    case OP_ANNOTATION_END:
      parseAnnotationEnd(exp);
      break;
    }
  }
  if (_resultStack.size() != 1) {
    throw UserErrorException("Malformed term expression " + body->excerpt());
  }
  return _resultStack.pop();
}

void SMTLIB2::parseLetBegin(Expression* exp)
{
  LispListReader rdr(exp);
  rdr.acceptAtom("let");
  EList* bindings = rdr.readList();
  if (!bindings) {
    throw UserErrorException("A let binds no name: ", exp->excerpt());
  }
  if (!rdr.hasNext()) {
    complainAboutArgShortageOrWrongSorts("let", exp);
  }
  Expression* letBody = rdr.readNext();
  rdr.acceptEOL();

  // The steps run in the reverse order of these pushes: the values, then the binding, then the
  // body, then the end. Binding after the values makes the let parallel: in (let ((x 1) (y x)) y)
  // the x in the value of y is the one from outside the let, not 1.
  _todoStack.push(std::make_pair(OP_LET_END, exp));
  _todoStack.push(std::make_pair(OP_PARSE, letBody));
  _todoStack.push(std::make_pair(OP_LET_BIND, exp));
  // the values are translated in the scopes around the let, the first
  // binding's value ending on top of the result stack
  LispListReader bRdr(bindings);
  while (bRdr.hasNext()) {
    Expression* binding = bRdr.readListExpr();
    LispListReader pRdr(binding);
    readSymbol(pRdr);
    Expression* value = readRequired(pRdr, binding, "value");
    pRdr.acceptEOL();
    _todoStack.push(std::make_pair(OP_PARSE, value));
  }
}

void SMTLIB2::parseLetPrepareLookup(Expression* exp)
{
  LispListReader rdr(exp);
  rdr.acceptAtom("let");
  LispListReader bRdr(rdr.readList());
  TermLookup* lookup = new TermLookup();
  size_t i = 0;
  while (bRdr.hasNext()) {
    LispListReader pRdr(bRdr.readListExpr());
    vstring name = readSymbol(pRdr);
    // The value of binding i lies i places below the top: with two bindings the first is at size -
    // 1 and the second at size - 2. The values are read in place and stay on the stack, because
    // parseLetEnd() takes them off once the body is done.
    const ParseResult& value = _resultStack[_resultStack.size() - 1 - i];
    i++;
    unsigned sort = value.sort;
    std::pair<TermList, unsigned> entry;
    // Each name is bound to a fresh symbol instead of its value, so a value used many times in the
    // body is written once in the let term. A Bool name needs a predicate and is stored as a
    // formula term around its atom, the shape parseLetEnd() takes apart to recover the symbol.
    if (sort == Sorts::SRT_BOOL) {
      unsigned pred = env.signature->addFreshPredicate(0, "sLP");
      env.signature->getPredicate(pred)->setType(OperatorType::getPredicateType(0));
      Literal* atom = Literal::create(pred, 0, true, false, nullptr);
      entry = std::make_pair(TermList(Term::createFormula(new LiteralFormula(atom))), sort);
    } else {
      unsigned fun = env.signature->addFreshFunction(0, "sLF");
      env.signature->getFunction(fun)->setType(OperatorType::getConstantsType(sort));
      entry = std::make_pair(TermList(Term::createConstant(fun)), sort);
    }
    if (!lookup->insert(name, entry)) {
      delete lookup;
      throw UserErrorException("Multiple bindings of symbol ", name, " in let expression ", exp->excerpt());
    }
  }
  pushScope(lookup);
}

void SMTLIB2::parseLetEnd(Expression* exp)
{
  LispListReader rdr(exp);
  rdr.acceptAtom("let");
  LispListReader bRdr(rdr.readList());
  TermLookup* lookup = popScope();

  TermList letBody;
  unsigned sort = _resultStack.pop().asTerm(letBody);
  // The values come off in binding order, so the first binding ends up innermost: bindings a and b
  // give let b = v2 in (let a = v1 in body). The nesting leaves the meaning of a parallel let
  // intact, since the values were translated before the fresh symbols existed and cannot mention
  // them.
  while (bRdr.hasNext()) {
    LispListReader pRdr(bRdr.readListExpr());
    vstring name = symbolName(pRdr.readAtom());
    TermList value;
    _resultStack.pop().asTerm(value);
    const std::pair<TermList, unsigned>& bound = lookup->get(name);
    Term* boundTerm = bound.first.term();
    unsigned symbol = bound.second == Sorts::SRT_BOOL
                          ? boundTerm->getSpecialData()->getFormula()->literal()->functor()
                          : boundTerm->functor();
    if (bound.second == Sorts::SRT_BOOL) {
      value = Term::predicateLetBinding(value);
    }
    letBody = TermList(Term::createLet(symbol, nullptr, value, letBody, sort));
  }
  delete lookup;
  _resultStack.push(ParseResult(sort, letBody));
}

void SMTLIB2::parseQuantBegin(Expression* exp)
{
  LispListReader rdr(exp);
  vstring quantifier = rdr.readAtom();
  EList* vars = rdr.readList();
  if (!vars) {
    throw UserErrorException("A quantifier ", quantifier, " binds no variable: ", exp->excerpt());
  }
  LispListReader vRdr(vars);
  TermLookup* lookup = new TermLookup();
  while (vRdr.hasNext()) {
    Expression* pair = vRdr.readListExpr();
    LispListReader pRdr(pair);
    vstring name = readSymbol(pRdr);
    Expression* sortExpr = readRequired(pRdr, pair, "variable sort");
    pRdr.acceptEOL();
    unsigned sort = declareSort(sortExpr);
    // The counter runs on through the whole unit, so nested quantifiers over one name get
    // different variables. In (forall ((x Int)) (exists ((x Int)) (p x))), read at the start of an
    // assertion, the outer x is variable 0 and the inner one variable 1.
    if (!lookup->insert(name, std::make_pair(TermList(_nextVarNumber++, false), sort))) {
      delete lookup;
      throw UserErrorException("Multiple occurrence of variable ", name, " in quantification ", exp->excerpt());
    }
  }
  pushScope(lookup);
  // Pushed below the body, so it runs when the body's result is on top and the scope is still
  // open. OP_APPLY recognises the quantifier by its head and calls applyQuantifier(), which closes
  // the scope.
  _todoStack.push(std::make_pair(OP_APPLY, exp));
  _todoStack.push(std::make_pair(OP_PARSE, readRequired(rdr, exp, "body")));
  rdr.acceptEOL();
}

void SMTLIB2::applyQuantifier(bool universal, Expression* exp)
{
  ParseResult bodyRes;
  Formula* body;
  if (!takeArgument(bodyRes) || !bodyRes.asFormula(body)) {
    complainAboutArgShortageOrWrongSorts("built-in symbol", exp);
  }
  TermLookup* lookup = popScope();
  // the variables in the order the quantifier lists them
  VList* vars = nullptr;
  SList* sorts = nullptr;
  VList** varsEnd = &vars;
  SList** sortsEnd = &sorts;
  LispListReader rdr(exp);
  rdr.readAtom();
  for (EList* l = rdr.readList(); l; l = l->tail()) {
    // The walk follows the written list, and the table just supplies the number and sort of each
    // name. The heads can be read without checks because parseQuantBegin() has already required
    // pairs of a symbol and a sort.
    const std::pair<TermList, unsigned>& entry = lookup->get(symbolName(l->head()->list->head()->str));
    *varsEnd = new VList(static_cast<int>(entry.first.var()));
    varsEnd = (*varsEnd)->tailRef();
    *sortsEnd = new SList(entry.second);
    sortsEnd = (*sortsEnd)->tailRef();
  }
  delete lookup;
  // a quantifier over no variable is its body
  _resultStack.push(ParseResult(vars ? new QuantifiedFormula(universal ? FORALL : EXISTS, vars, sorts, body) : body));
}

// The term is translated first, then the terms of its patterns, which only
// need to be terms; a :named term defines its name after the term.
void SMTLIB2::parseAnnotatedTerm(Expression* exp)
{
  LispListReader rdr(exp);
  rdr.acceptAtom("!");
  Expression* term = readRequired(rdr, exp, "term");
  // without an attribute "(! c)" is no annotation: read as c, it would
  // quietly drop the application of a |!| the script declared
  if (!rdr.hasNext()) {
    throw UserErrorException("Missing attribute in ", exp->excerpt());
  }
  _todoStack.push(std::make_pair(OP_ANNOTATION_END, exp));
  while (rdr.hasNext()) {
    Expression* keyword = rdr.readNext();
    if (!keyword->isAtom() || keyword->str.empty() || keyword->str[0] != ':') {
      LispListReader::lispError(keyword, "attribute keyword expected");
    }
    // A following atom that starts with a colon is the next keyword, not a value: in (! t :foo
    // :named n) the attribute :foo has no value, and :named is read as an attribute of its own.
    bool hasValue = rdr.hasNext() && !(rdr.peekAtNext()->isAtom() && rdr.peekAtNext()->str.rfind(':', 0) == 0);
    if (keyword->str == ":named") {
      if (!hasValue) {
        LispListReader::lispError(keyword, "symbol expected after :named");
      }
      symbolOf(rdr.readNext());
    } else if (keyword->str == ":pattern") {
      if (!hasValue || !rdr.peekAtNext()->isList() || !rdr.peekAtNext()->list) {
        LispListReader::lispError(hasValue ? rdr.peekAtNext() : keyword, "list of pattern terms expected");
      }
      for (EList* p = rdr.readNext()->list; p; p = p->tail()) {
        _todoStack.push(std::make_pair(OP_PARSE, p->head()));
      }
    } else if (hasValue) {
      rdr.readNext(); // other attributes are dropped
    }
  }
  _todoStack.push(std::make_pair(OP_PARSE, term));
}

void SMTLIB2::parseAnnotationEnd(Expression* exp)
{
  size_t patterns = 0;
  const Expression* named = nullptr;
  // Repeats the walk over the attributes that parseAnnotatedTerm() has checked, so a value is
  // known to follow :pattern and :named. The count must equal the number of pattern terms pushed
  // there, since the position of the term is worked out from it.
  for (EList* l = exp->list->tail()->tail(); l; l = l->tail()) {
    if (l->head()->isAtom() && l->head()->str == ":pattern") {
      l = l->tail();
      patterns += EList::length(l->head()->list);
    } else if (l->head()->isAtom() && l->head()->str == ":named") {
      l = l->tail();
      named = l->head();
    }
  }
  // the term's result lies below its patterns' on the result stack, just
  // above the separator of the annotation's list
  size_t size = _resultStack.size();
  // With two patterns the stack ends in separator, term, pattern, pattern. At a size of 4 the
  // index is 4 - 2 - 2 = 0, the separator. Testing the size first keeps the unsigned subtraction
  // from wrapping.
  if (size < patterns + 2 || !_resultStack[size - patterns - 2].isSeparator()) {
    throw UserErrorException("Malformed annotated term ", exp->excerpt());
  }
  // The pattern terms were translated to check that they are terms; their results are dropped
  // here, which brings the annotated term back to the top.
  for (size_t i = 0; i < patterns; i++) {
    if (_resultStack.pop().isSeparator()) {
      throw UserErrorException("Malformed annotated term ", exp->excerpt());
    }
  }
  if (!named) {
    return;
  }
  vstring name = symbolOf(named);
  // a term under a binder would name what the binder binds, outside it
  if (_scopeStack.isNonEmpty()) {
    throw UserErrorException("A :named term under a quantifier, let or function parameters is not supported: ",
                             exp->excerpt());
  }
  if (isAlreadyKnownFunctionSymbol(name)) {
    throw UserErrorException("Redeclaring function symbol: ", name, " in line ", Int::toString(named->line));
  }
  // a formula is named by an equivalence, a term by an equation
  const ParseResult& res = _resultStack.top();
  // The name is declared after its term has been translated, so the term cannot refer to the name
  // it is given. Its sort is that of the term, which makes a Bool name a predicate.
  DeclaredFunction fun = declareFunctionOrPredicate(name, res.sort, Stack<unsigned>());
  Formula* definition;
  Formula* f;
  if (!fun.second && res.asFormula(f)) {
    definition = new BinaryFormula(IFF, new LiteralFormula(Literal::create(fun.first, 0, true, false, nullptr)), f);
  } else {
    TermList t;
    res.asTerm(t);
    definition =
        new LiteralFormula(Literal::createEquality(true, TermList(Term::createConstant(fun.first)), t, res.sort));
  }
  // The term's own result stays on the stack, so the surrounding expression goes on with the term
  // itself. The name gets its meaning from this separate unit.
  addAssumption(definition, exp);
}

void SMTLIB2::pushScope(TermLookup* lookup)
{
  // Two structures are kept in step: _scopeBindings answers lookups across the open scopes, and
  // _scopeStack keeps the table of each scope for the code that closes it. Entering a scope in one
  // alone would make popScope() hand back the wrong table for the bindings it removes.
  _scopeBindings.enter();
  TermLookup::ItemIterator names(*lookup);
  while (names.hasNext()) {
    std::pair<vstring, std::pair<TermList, unsigned>> binding = names.next();
    _scopeBindings.bind(binding.first, binding.second);
  }
  _scopeStack.push(lookup);
}

SMTLIB2::TermLookup* SMTLIB2::popScope()
{
  // The caller becomes the owner of the returned table and deletes it once it has read the
  // bindings.
  _scopeBindings.leave();
  return _scopeStack.pop();
}

bool SMTLIB2::parseAsScopeLookup(const vstring& id)
{
  std::pair<TermList, unsigned> entry;
  if (!_scopeBindings.find(id, entry)) {
    return false;
  }
  _resultStack.push(ParseResult(entry.second, entry.first));
  return true;
}

bool SMTLIB2::parseAsSpecConstant(const vstring& id)
{
  // Constants come without a sign: -3 does not start with a digit and counts as a symbol, so a
  // negative number is written (- 3). A plain numeral follows the logic through _realNumerals,
  // while a decimal such as 1.5 is a real in each logic.
  if (StringUtils::isPositiveInteger(id)) {
    if (_realNumerals) {
      unsigned fun = TPTP::addRealConstant(id, _overflowNames, false);
      _resultStack.push(ParseResult(Sorts::SRT_REAL, TermList(Term::createConstant(fun))));
    } else {
      unsigned fun = TPTP::addIntegerConstant(id, _overflowNames, false);
      _resultStack.push(ParseResult(Sorts::SRT_INTEGER, TermList(Term::createConstant(fun))));
    }
    return true;
  }
  if (StringUtils::isPositiveDecimal(id)) {
    unsigned fun = TPTP::addRealConstant(id, _overflowNames, false);
    _resultStack.push(ParseResult(Sorts::SRT_REAL, TermList(Term::createConstant(fun))));
    return true;
  }
  return false;
}

bool SMTLIB2::parseAsUserDefinedSymbol(const vstring& id, Expression* exp)
{
  DeclaredFunction fun;
  if (!_funcDecls.find(id, fun)) {
    return false;
  }
  Signature::Symbol* sym = fun.second ? env.signature->getFunction(fun.first) : env.signature->getPredicate(fun.first);
  OperatorType* type = fun.second ? sym->fnType() : sym->predType();
  unsigned arity = type->arity();

  Stack<TermList>& args = _termArgs;
  args.reset();
  // Takes exactly as many results as the symbol has arguments. Too few are noticed here; a surplus
  // stays on the stack and is reported by OP_CHECK_ARITY.
  for (unsigned i = 0; i < arity; i++) {
    ParseResult arg;
    if (!takeArgument(arg)) {
      complainAboutArgShortageOrWrongSorts("user defined symbol", exp);
    }
    TermList t;
    // The sorts must be identical, as nothing converts between integers and reals: a function
    // declared on Real does not accept the integer 1, which has to be written 1.0 or (to_real 1).
    if (arg.asTerm(t) != type->arg(i)) {
      complainAboutArgShortageOrWrongSorts("user defined symbol", exp);
    }
    args.push(t);
  }
  if (fun.second) {
    _resultStack.push(ParseResult(type->result(), TermList(Term::create(fun.first, arity, args.begin()))));
  } else {
    Literal* lit = Literal::create(fun.first, arity, true, false, args.begin());
    _resultStack.push(ParseResult(new LiteralFormula(lit)));
  }
  return true;
}

// ================================================================ built-in symbols

Theory::Interpretation SMTLIB2::getFormulaSymbolInterpretation(FormulaSymbol fs, unsigned sort)
{
  if (sort == Sorts::SRT_INTEGER || sort == Sorts::SRT_REAL) {
    bool isInt = sort == Sorts::SRT_INTEGER;
    switch (fs) {
    case FS_LESS:
      return isInt ? Theory::INT_LESS : Theory::REAL_LESS;
    case FS_LESS_EQ:
      return isInt ? Theory::INT_LESSEQ : Theory::REAL_LESSEQ;
    case FS_GREATER:
      return isInt ? Theory::INT_GREATER : Theory::REAL_GREATER;
    case FS_GREATER_EQ:
      return isInt ? Theory::INT_GREATEREQ : Theory::REAL_GREATEREQ;
    default:
      break;
    }
  }
  throw UserErrorException("invalid sort ", env.sorts->sortName(sort), " for interpretation ",
                           s_formulaSymbolNameStrings[fs]);
}

Theory::Interpretation SMTLIB2::getTermSymbolInterpretation(TermSymbol ts, unsigned sort)
{
  // Division is split by sort: div exists for integers and / for reals. Where numerals are read as
  // integers, (/ 1 2) reaches the throw below; it has to be written (/ 1.0 2.0).
  if (sort == Sorts::SRT_INTEGER) {
    switch (ts) {
    case TS_MULTIPLY:
      return Theory::INT_PRODUCT;
    case TS_PLUS:
      return Theory::INT_SUM;
    case TS_MINUS:
      return Theory::INT_DIFFERENCE;
    case TS_DIV:
      return Theory::INT_QUOTIENT_E;
    default:
      break;
    }
  } else if (sort == Sorts::SRT_REAL) {
    switch (ts) {
    case TS_MULTIPLY:
      return Theory::REAL_PRODUCT;
    case TS_PLUS:
      return Theory::REAL_SUM;
    case TS_MINUS:
      return Theory::REAL_DIFFERENCE;
    case TS_DIVIDE:
      return Theory::REAL_QUOTIENT;
    default:
      break;
    }
  }
  throw UserErrorException("invalid sort ", env.sorts->sortName(sort), " for interpretation ",
                           s_termSymbolNameStrings[ts]);
}

Theory::Interpretation SMTLIB2::getUnaryMinusInterpretation(unsigned sort)
{
  if (sort == Sorts::SRT_INTEGER) {
    return Theory::INT_UMINUS;
  }
  if (sort == Sorts::SRT_REAL) {
    return Theory::REAL_UMINUS;
  }
  throw UserErrorException("invalid sort ", env.sorts->sortName(sort), " for interpretation -");
}

namespace {
unsigned interpretingSymbol(Theory::Interpretation itp)
{
  // Comparisons and arithmetic go through the signature's interpreted symbols, with the type the
  // theory gives for the interpretation, so the same operation gets the same symbol wherever the
  // script uses it.
  return env.signature->getInterpretingSymbol(itp, theory->getNonpolymorphicOperatorType(itp));
}

// A conjunction of the pair formulas in reverse order, or the one formula.
Formula* conjunctionOf(FormulaList* reversed)
{
  return reversed->tail() ? new JunctionFormula(AND, reversed) : FormulaList::pop(reversed);
}
} // namespace

bool SMTLIB2::parseAsBuiltinFormulaSymbol(const vstring& id, Expression* exp)
{
  FormulaSymbol fs = getBuiltInFormulaSymbol(id);
  if (fs == FS_USER_PRED_SYMBOL) {
    return false;
  }
  // a callable the compiler knows does not return, so no path past it reads
  // a result it left unset
  struct {
    const Expression* exp;
    [[noreturn]] void operator()() const { complainAboutArgShortageOrWrongSorts("built-in symbol", exp); }
  } complain{exp};

  switch (fs) {
  case FS_TRUE:
    _resultStack.push(ParseResult(Formula::trueFormula()));
    return true;
  case FS_FALSE:
    _resultStack.push(ParseResult(Formula::falseFormula()));
    return true;
  case FS_NOT: {
    ParseResult arg;
    Formula* f;
    if (!takeArgument(arg) || !arg.asFormula(f)) {
      complain();
    }
    _resultStack.push(ParseResult(new NegatedFormula(f)));
    return true;
  }
  case FS_AND:
  case FS_OR: {
    FormulaList* args = nullptr; // last argument first
    ParseResult arg;
    while (takeArgument(arg)) {
      Formula* f;
      if (!arg.asFormula(f)) {
        complain();
      }
      FormulaList::push(f, args);
    }
    if (!args) {
      complain();
    }
    // A junction needs at least two members, so (and p) is simply p. The members stand in reverse
    // order, which does not change the meaning of a conjunction or disjunction.
    Formula* res = args->tail() ? new JunctionFormula(fs == FS_AND ? AND : OR, args) : FormulaList::pop(args);
    _resultStack.push(ParseResult(res));
    return true;
  }
  case FS_IMPLIES:
  case FS_XOR: {
    Stack<Formula*>& args = _formulaArgs;
    args.reset();
    ParseResult arg;
    while (takeArgument(arg)) {
      Formula* f;
      if (!arg.asFormula(f)) {
        complain();
      }
      args.push(f);
    }
    if (args.size() < 2) {
      complain();
    }
    // right-nested: a1 op (a2 op (... op an))
    Formula* res = args.pop();
    // For (=> a b c) the stack holds a, b, c with c on top. c starts the result, then b => c is
    // built, then a => (b => c). The order matters for implication: starting from a would give a
    // different formula.
    while (args.isNonEmpty()) {
      res = new BinaryFormula(fs == FS_IMPLIES ? IMP : XOR, args.pop(), res);
    }
    _resultStack.push(ParseResult(res));
    return true;
  }
  case FS_EQ:
  case FS_LESS:
  case FS_LESS_EQ:
  case FS_GREATER:
  case FS_GREATER_EQ: {
    Stack<ParseResult>& args = _chainArgs;
    args.reset();
    ParseResult arg;
    while (takeArgument(arg)) {
      // Compared with the first argument's sort as the arguments arrive, so the loop over pairs
      // below can use one sort and one predicate for the whole chain.
      if (args.isNonEmpty() && arg.sort != args[0].sort) {
        complain();
      }
      args.push(arg);
    }
    if (args.size() < 2) {
      complain();
    }
    unsigned sort = args[0].sort;
    unsigned pred = 0;
    if (fs != FS_EQ) {
      pred = interpretingSymbol(getFormulaSymbolInterpretation(fs, sort));
    }
    FormulaList* pairs = nullptr;
    // Neighbours are paired: (< a b c) becomes a < b and b < c, so n arguments give n - 1 pairs.
    // The size was checked to be at least 2, which means pairs cannot be empty when it reaches
    // conjunctionOf().
    for (size_t i = 0; i + 1 < args.size(); i++) {
      const ParseResult& a = args[i];
      const ParseResult& b = args[i + 1];
      Formula* f;
      // Two formulas are joined by an equivalence. If one side is a Bool term, for example a
      // variable, the other is wrapped by asTerm() and the pair becomes an equality of sort Bool.
      if (fs == FS_EQ && a.formula && b.formula) {
        f = new BinaryFormula(IFF, a.frm, b.frm);
      } else {
        TermList ta;
        TermList tb;
        a.asTerm(ta);
        b.asTerm(tb);
        f = new LiteralFormula(fs == FS_EQ ? Literal::createEquality(true, ta, tb, sort)
                                           : Literal::create2(pred, true, ta, tb));
      }
      FormulaList::push(f, pairs);
    }
    _resultStack.push(ParseResult(conjunctionOf(pairs)));
    return true;
  }
  case FS_DISTINCT: {
    Stack<TermList>& args = _termArgs;
    args.reset();
    unsigned sort = 0;
    ParseResult arg;
    while (takeArgument(arg)) {
      TermList t;
      unsigned s = arg.asTerm(t);
      if (args.isNonEmpty() && s != sort) {
        complain();
      }
      sort = s;
      args.push(t);
    }
    if (args.size() < 2) {
      complain();
    }
    if (args.size() == 2) {
      _resultStack.push(ParseResult(new LiteralFormula(Literal::createEquality(false, args[0], args[1], sort))));
      return true;
    }
    FormulaList* diseqs = nullptr;
    for (size_t j = 1; j < args.size(); j++) {
      // Unlike the chains above, distinct has to relate each argument to each earlier one: four
      // arguments give 1 + 2 + 3 = 6 disequalities, so the number grows with the square of the
      // arguments.
      for (size_t k = 0; k < j; k++) {
        FormulaList::push(new LiteralFormula(Literal::createEquality(false, args[j], args[k], sort)), diseqs);
      }
    }
    _resultStack.push(ParseResult(new JunctionFormula(AND, diseqs)));
    return true;
  }
  case FS_IS_INT: {
    ParseResult arg;
    TermList t;
    if (!takeArgument(arg) || arg.asTerm(t) != Sorts::SRT_REAL) {
      complain();
    }
    Literal* lit = Literal::create1(interpretingSymbol(Theory::REAL_IS_INT), true, t);
    _resultStack.push(ParseResult(new LiteralFormula(lit)));
    return true;
  }
  case FS_FORALL:
  case FS_EXISTS:
    // the quantified lists never come here; this is the bare atom
    throw UserErrorException("Quantifier ", id, " used outside the head of a quantified formula: ", exp->excerpt());
  case FS_USER_PRED_SYMBOL:
    break;
  }
  return false;
}

bool SMTLIB2::parseAsBuiltinTermSymbol(const vstring& id, Expression* exp)
{
  TermSymbol ts = getBuiltInTermSymbol(id);
  if (ts == TS_USER_FUNCTION || ts == TS_LET) {
    return false;
  }
  // a callable the compiler knows does not return, so no path past it reads
  // a result it left unset
  struct {
    const Expression* exp;
    [[noreturn]] void operator()() const { complainAboutArgShortageOrWrongSorts("built-in symbol", exp); }
  } complain{exp};
  // the next argument as a term, with its sort
  auto takeTerm = [&](TermList& t) -> unsigned {
    ParseResult arg;
    if (!takeArgument(arg)) {
      complain();
    }
    return arg.asTerm(t);
  };

  switch (ts) {
  case TS_MULTIPLY:
  case TS_PLUS:
  case TS_MINUS:
  case TS_DIVIDE:
  case TS_DIV: {
    TermList first;
    unsigned sort = takeTerm(first);
    ParseResult arg;
    // One argument alone is legal for minus and then means negation: (- x) takes the unary symbol,
    // while (+ x) is refused.
    if (!takeArgument(arg)) {
      if (ts != TS_MINUS) {
        complain();
      }
      unsigned fun = interpretingSymbol(getUnaryMinusInterpretation(sort));
      _resultStack.push(ParseResult(sort, TermList(Term::create1(fun, first))));
      return true;
    }
    Stack<TermList>& rest = _termArgs;
    rest.reset();
    do {
      TermList t;
      if (arg.asTerm(t) != sort) {
        complain();
      }
      rest.push(t);
    } while (takeArgument(arg));
    unsigned fun = interpretingSymbol(getTermSymbolInterpretation(ts, sort));
    TermList res = first;
    // Nests to the left, which matters for the operations that are not associative: (- 10 3 2)
    // becomes (10 - 3) - 2, which is 5, and not 10 - (3 - 2), which is 9.
    for (TermList t : rest) {
      res = TermList(Term::create2(fun, res, t));
    }
    _resultStack.push(ParseResult(sort, res));
    return true;
  }
  case TS_ABS: {
    TermList t;
    if (takeTerm(t) != Sorts::SRT_INTEGER) {
      complain();
    }
    _resultStack.push(ParseResult(Sorts::SRT_INTEGER, TermList(Term::create1(interpretingSymbol(Theory::INT_ABS), t))));
    return true;
  }
  case TS_MOD: {
    TermList a;
    TermList b;
    // The two calls take arguments off the stack, and || evaluates its left side first, so a is
    // the dividend and b the divisor. Reordering the tests would swap them.
    if (takeTerm(a) != Sorts::SRT_INTEGER || takeTerm(b) != Sorts::SRT_INTEGER) {
      complain();
    }
    unsigned fun = interpretingSymbol(Theory::INT_REMAINDER_E);
    _resultStack.push(ParseResult(Sorts::SRT_INTEGER, TermList(Term::create2(fun, a, b))));
    return true;
  }
  case TS_TO_REAL: {
    TermList t;
    if (takeTerm(t) != Sorts::SRT_INTEGER) {
      complain();
    }
    _resultStack.push(ParseResult(Sorts::SRT_REAL, TermList(Term::create1(interpretingSymbol(Theory::INT_TO_REAL), t))));
    return true;
  }
  case TS_TO_INT: {
    TermList t;
    if (takeTerm(t) != Sorts::SRT_REAL) {
      complain();
    }
    _resultStack.push(ParseResult(Sorts::SRT_INTEGER, TermList(Term::create1(interpretingSymbol(Theory::REAL_TO_INT), t))));
    return true;
  }
  case TS_ITE: {
    ParseResult cond;
    Formula* c;
    // The condition is needed as a formula and the branches as terms. A Bool if-then-else works as
    // well: its branches are wrapped into formula terms and the result has sort Bool.
    if (!takeArgument(cond) || !cond.asFormula(c)) {
      complain();
    }
    TermList thenBranch;
    TermList elseBranch;
    unsigned sort = takeTerm(thenBranch);
    if (takeTerm(elseBranch) != sort) {
      complain();
    }
    _resultStack.push(ParseResult(sort, TermList(Term::createITE(c, thenBranch, elseBranch, sort))));
    return true;
  }
  case TS_SELECT:
  case TS_STORE: {
    TermList array;
    unsigned arraySort = takeTerm(array);
    Sorts::SortInfo* info = env.sorts->getSortInfo(arraySort);
    // Checked before the cast below, which holds for array sorts alone. The array comes first
    // among the arguments, and its sort then says which sorts the index and the value must have.
    if (!info->isOfStructuredSort(Sorts::StructuredSort::ARRAY)) {
      complain();
    }
    Sorts::ArraySort* as = static_cast<Sorts::ArraySort*>(info);
    TermList index;
    if (takeTerm(index) != as->getIndexSort()) {
      complain();
    }
    if (ts == TS_SELECT) {
      // An array of Bool is read by a predicate, so the result is a formula, whereas other arrays
      // are read by a function. Storing uses one symbol for both, since a Bool value has been
      // wrapped into a term by takeTerm().
      if (as->getValueSort() == Sorts::SRT_BOOL) {
        unsigned pred = env.signature->getInterpretingSymbol(
            Theory::ARRAY_BOOL_SELECT, theory->getArrayOperatorType(arraySort, Theory::ARRAY_BOOL_SELECT));
        _resultStack.push(ParseResult(new LiteralFormula(Literal::create2(pred, true, array, index))));
      } else {
        unsigned fun = env.signature->getInterpretingSymbol(
            Theory::ARRAY_SELECT, theory->getArrayOperatorType(arraySort, Theory::ARRAY_SELECT));
        _resultStack.push(ParseResult(as->getValueSort(), TermList(Term::create2(fun, array, index))));
      }
      return true;
    }
    TermList value;
    if (takeTerm(value) != as->getValueSort()) {
      complain();
    }
    unsigned fun = env.signature->getInterpretingSymbol(
        Theory::ARRAY_STORE, theory->getArrayOperatorType(arraySort, Theory::ARRAY_STORE));
    _resultStack.push(ParseResult(arraySort, TermList(Term::create(fun, {array, index, value}))));
    return true;
  }
  case TS_LET:
  case TS_USER_FUNCTION:
    break;
  }
  return false;
}

void SMTLIB2::parseRankedFunctionApplication(Expression* exp)
{
  // Handles applications whose head is itself a list, such as ((_ divisible 3) x). The head's
  // parts are read here straight from the expression; what lies on the result stack is the outer
  // arguments, here x.
  Expression* head = exp->list->head();
  LispListReader hRdr(head);
  hRdr.acceptAtom("_");
  auto complain = [exp]() { complainAboutArgShortageOrWrongSorts("ranked function symbol", exp); };
  // the indexed symbol, quoted or not: (_ |is| c) is (_ is c)
  vstring name = hRdr.hasNext() && hRdr.peekAtNext()->isAtom() && isSymbolAtom(hRdr.peekAtNext()->str)
                     ? symbolName(hRdr.readNext()->str)
                     : hRdr.readAtom();

  if (name == "divisible") {
    vstring numeral = hRdr.readAtom();
    hRdr.acceptEOL();
    if (!StringUtils::isPositiveInteger(numeral)) {
      throw UserErrorException("Expected numeral as an argument of a ranked function in " + head->excerpt());
    }
    if (numeral == "0") {
      throw UserErrorException("The divisor of divisible must be at least 1: ", head->excerpt());
    }
    TermList divisor(Term::createConstant(TPTP::addIntegerConstant(numeral, _overflowNames, false)));
    ParseResult arg;
    TermList t;
    if (!takeArgument(arg) || arg.asTerm(t) != Sorts::SRT_INTEGER) {
      complain();
    }
    // the theory axioms add the divisibility axioms once for each divisor
    if (!env.signature->divisorNumerals().find(divisor)) {
      env.signature->addDivisorNumeral(divisor);
    }
    // The divisor is the first argument of the predicate: ((_ divisible 3) x) becomes "3 divides
    // x", the reverse of the order in which mod takes its arguments.
    Literal* lit = Literal::create2(interpretingSymbol(Theory::INT_DIVIDES), true, divisor, t);
    _resultStack.push(ParseResult(new LiteralFormula(lit)));
    return;
  }
  if (name == "is") {
    vstring consName = readSymbol(hRdr);
    hRdr.acceptEOL();
    DeclaredFunction fun;
    Shell::TermAlgebraConstructor* cons = nullptr;
    // The flag is tested before the number is used, because _funcDecls also gives the same lookup
    // for ordinary functions and selectors, and fun.second rules out predicates, whose numbers
    // belong to another table.
    if (_funcDecls.find(consName, fun) && fun.second && env.signature->getFunction(fun.first)->termAlgebraCons()) {
      cons = env.signature->getTermAlgebraConstructor(fun.first);
    }
    if (!cons) {
      throw UserErrorException("'" + consName + "' is not a datatype constructor" + commandLine());
    }
    // The predicate that tests for a constructor is made at its first use and remembered in the
    // constructor, so later tests share it. Its one argument has the sort of the datatype.
    if (!cons->hasDiscriminator()) {
      unsigned pred = env.signature->addPredicate(cons->discriminatorName(), 1);
      env.signature->getPredicate(pred)->setType(OperatorType::getPredicateType({cons->rangeSort()}));
      cons->setDiscriminator(pred);
    }
    ParseResult arg;
    TermList t;
    if (!takeArgument(arg) || arg.asTerm(t) != cons->rangeSort()) {
      complain();
    }
    _resultStack.push(ParseResult(new LiteralFormula(Literal::create1(cons->discriminator(), true, t))));
    return;
  }
  throw UserErrorException("Ranked function application " + name + " not known in line " +
                           Int::toString(head->line) + unsupportedTheory(name));
}

} // namespace Parse
