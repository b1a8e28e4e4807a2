/*
 * The TPTP reader's object, its driver loop, the character buffer and the
 * tokenizer, the unit level (units, roles, conjectures, claims), include
 * directives, the zelmarn directive and the annotations after a formula.
 *
 * Characters are taken from the stream one at a time and only as far as a
 * token needs; the grammar looks one token ahead.
 */
#include "Parsing/TPTP.hpp"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "Kernel/AxiomNames.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/NestingLimit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Hooks.hpp"
#include "Runtime/InputFile.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/Options/OutputConventions.hpp"

namespace Parse {

using namespace Kernel;
using Lib::env;

namespace {

// Characters of names, variables and $ words.
struct WordChars {
  // Indexed by a character value from 0 to 255. readChars returns its characters through unsigned
  // char, so bytes above 127 stay positive and land on false entries, and the end mark 0 is false
  // too, which is what stops the loop in readName.
  bool table[256];
  WordChars()
  {
    for (int c = 0; c < 256; c++) {
      // Plain range tests are used, so the answer does not depend on the locale as isalnum would.
      table[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
    }
  }
};
const WordChars wordChars;

// The argument must lie between 0 and 255, because there is no range check before the table is
// read.
inline bool isWordChar(int c) { return wordChars.table[c]; }
inline bool isDigit(int c) { return c >= '0' && c <= '9'; }

} // namespace

// ---------------------------------------------------------------- errors

TPTP::ParseErrorException::ParseErrorException(const vstring& message, unsigned line, const vstring& file)
    : Lib::Exception(), _message2(message), _line(line), _file(file)
{
}

TPTP::ParseErrorException::ParseErrorException(const vstring& message, int position, unsigned line,
                                               const vstring& file)
    : Lib::Exception(), _message2(message + " at position " + Lib::Int::toString(position)), _line(line), _file(file)
{
}

// The text shown comes from Token::toString, so punctuation appears in its fixed spelling although
// such tokens carry an empty content.
TPTP::ParseErrorException::ParseErrorException(const vstring& message, const Token& token, unsigned line,
                                               const vstring& file)
    : Lib::Exception(),
      _message2(message + " at position " + Lib::Int::toString(token.start) + " (text: " + token.toString() + ")"),
      _line(line), _file(file)
{
}

void TPTP::ParseErrorException::cry(std::ostream& out) const
{
  out << "Parsing Error on line " << _line;
  if (!_file.empty()) {
    out << " of " << _file;
  }
  out << "\n" << _message2 << "\n";
}

void TPTP::userError(const vstring& message) { throw Lib::UserErrorException(message); }

// A warning on the output, as a comment, where ordinary output is allowed;
// on standard error where standard output carries a problem that the line
// is no comment of, or an answer alone.
void TPTP::warn(const vstring& message)
{
  if (!Lib::hooks->outputAllowed()) {
    return;
  }
  // the comment sign is "%" in SZS output only
  if (Shell::warningToStandardError(Shell::szsOutputMode())) {
    Lib::hooks->addCommentSign(std::cerr) << "WARNING: " << message << std::endl;
    return;
  }
  env.beginOutput();
  Lib::hooks->addCommentSign(env.out()) << "WARNING: " << message << std::endl;
  env.endOutput();
}

void TPTP::refuseHigherOrder(const Token& t)
{
  // Tags fall into three groups: ">" and "*" are accepted while a thf unit may still turn out to
  // be a type declaration, the purely higher-order signs are refused whatever the mode, and every
  // other tag returns without an error.
  switch (t.tag) {
  case TAG_ARROW:
  // HO_TYPE is set by the driver for a thf unit. tff() changes it to HO_FORMULA once the role is
  // seen not to be "type", so from then on these two signs are refused as well.
  case TAG_STAR:
    // first-order types of a type declaration are written with them
    if (_higherOrder == HO_TYPE) {
      return;
    }
    break;
  case TAG_AT:
  case TAG_CARET:
  case TAG_DOUBLE_BANG:
  case TAG_DOUBLE_QUESTION:
  case TAG_BANG_GREATER:
  case TAG_QUESTION_STAR:
  case TAG_AT_PLUS:
  case TAG_AT_MINUS:
  case TAG_DOUBLE_LESS:
  case TAG_SEQUENT: break;
  default: return;
  }
  errorAtToken("higher-order logic is not supported", t);
}

// ---------------------------------------------------------------- object

TPTP::TPTP(std::istream& in)
    : _containsConjecture(false), _allowedNames(nullptr), _in(&in), _topInput(&in), _charBuffer(31),
      _consumedChars(0), _charStart(0), _charCount(0), _nulAhead(false), _higherOrder(HO_NONE), _tokenBuffer(31), _tokenCount(0), _line(1), _units(nullptr),
      _unitsTail(&_units), _lastInputType(UnitInputType::AXIOM), _isQuestion(false), _isFof(true),
      _currentColor(COLOR_TRANSPARENT), _modelDefinition(false), _insideEqualityArgument(0), _unitSources(nullptr),
      _dollarWordsAsNames(false), _seenConjecture(false), _knownNameTable(256),
      _knownNameCapacity(256)
{
  for (size_t i = 0; i < _knownNameCapacity; i++) {
    _knownNameTable[i] = -1;
  }
}

TPTP::~TPTP()
{
  // streams of included files still open after an error
  if (_in != _topInput) {
    delete _in;
  }
  for (std::istream* s : _inputs) {
    if (s != _topInput) {
      delete s;
    }
  }
  delete _allowedNames;
  // Entries may be null, since include() also pushes the state "no selection"; deleting null does
  // nothing.
  for (StringSet* s : _allowedNamesStack) {
    delete s;
  }
  // These records are left over only when an error ends the reading inside an include;
  // endOfInclude frees both sets itself after popping the record.
  for (ReadAhead& r : _aheadOfInclude) {
    delete r.selected;
    delete r.matched;
  }
  // Types still on the stack belong to the reader. endTff pops a type before converting it and
  // from then on frees it itself, so no type is destroyed twice.
  for (Type* t : _types) {
    destroyType(t);
  }
  for (auto it = _variableSorts.items(); it.hasNext();) {
    SList::destroy(it.next().second);
  }
  for (KnownName& k : _knownNames) {
    delete k.others;
  }
}

vstring TPTP::toString(Tag tag)
{
  switch (tag) {
  case TAG_EOF: return "<eof>";
  case TAG_LPAREN: return "(";
  case TAG_RPAREN: return ")";
  case TAG_LBRACKET: return "[";
  case TAG_RBRACKET: return "]";
  case TAG_COMMA: return ",";
  case TAG_COLON: return ":";
  case TAG_NOT: return "~";
  case TAG_AND: return "&";
  case TAG_EQUAL: return "=";
  case TAG_NOT_EQUAL: return "!=";
  case TAG_FORALL: return "!";
  case TAG_EXISTS: return "?";
  case TAG_DOUBLE_QUESTION: return "??";
  case TAG_DOUBLE_BANG: return "!!";
  case TAG_IMPLY: return "=>";
  case TAG_XOR: return "<~>";
  case TAG_IFF: return "<=>";
  case TAG_REVERSE_IMPLY: return "<=";
  case TAG_DOT: return ".";
  case TAG_OR: return "|";
  case TAG_ASSIGN: return ":=";
  case TAG_CARET: return "^";
  case TAG_AT: return "@";
  case TAG_STAR: return "*";
  case TAG_PLUS: return "+";
  case TAG_ARROW: return ">";
  case TAG_DOUBLE_LESS: return "<<";
  case TAG_NOR: return "~|";
  case TAG_NAND: return "~&";
  case TAG_SEQUENT: return "-->";
  case TAG_BANG_GREATER: return "!>";
  case TAG_QUESTION_STAR: return "?*";
  case TAG_AT_PLUS: return "@+";
  case TAG_AT_MINUS: return "@-";
  case TAG_TRUE: return "$true";
  case TAG_FALSE: return "$false";
  case TAG_TTYPE: return "$tType";
  case TAG_BOOL_TYPE: return "$o";
  case TAG_INDIVIDUAL_TYPE: return "$i";
  case TAG_INTEGER_TYPE: return "$int";
  case TAG_RATIONAL_TYPE: return "$rat";
  case TAG_REAL_TYPE: return "$real";
  case TAG_TUPLE: return "$tuple";
  case TAG_FOT: return "$fot";
  case TAG_FOF: return "$fof";
  case TAG_TFF: return "$tff";
  case TAG_THF: return "$thf";
  case TAG_ITE: return "$ite";
  case TAG_LET: return "$let";
  // The empty string stands for tags whose text varies, such as names, variables and numbers.
  // Token::toString relies on this to fall back to the content, so a tag added with fixed text
  // needs its own case above.
  default: return "";
  }
}

vstring TPTP::Token::toString() const
{
  vstring printed = TPTP::toString(tag);
  return printed.empty() ? content : printed;
}

// ---------------------------------------------------------------- driver

void TPTP::parse()
{
  _consumedChars = 0;
  _charStart = 0;
  _charCount = 0;
  _nulAhead = false;
  _tokenCount = 0;
  _line = 1;
  _fileName.clear();
  // The top file goes on the stack of open files so that an include of it is recognised as a
  // cycle. Its resolved path is used for comparing and the name as given for messages; where
  // realpath fails, the given name serves for both.
  if (!_inputFileName.empty()) {
    char resolved[PATH_MAX];
    vstring canonical = realpath(_inputFileName.c_str(), resolved) ? vstring(resolved) : _inputFileName;
    _openFiles.push(std::make_pair(canonical, _inputFileName));
  }
  _states.push(UNIT_LIST);
  // The grammar runs on an explicit stack of states instead of recursive calls, so deep nesting
  // does not use up the call stack. What is pushed last runs first: FORMULA pushes END_FORMULA and
  // then SIMPLE_FORMULA, so the simple formula is read before its end is handled. Reading is
  // finished when the stack is empty.
  while (_states.isNonEmpty()) {
    State s = _states.pop();
    switch (s) {
    case UNIT_LIST: unitList(); break;
    case CNF:
      _isFof = true;
      _higherOrder = HO_NONE;
      fof(false);
      break;
    case FOF:
      _isFof = true;
      _higherOrder = HO_NONE;
      fof(true);
      break;
    case ZELMARN: zelmarn(); break;
    case FORMULA:
      _connectives.push(-1);
      _states.push(END_FORMULA);
      _states.push(SIMPLE_FORMULA);
      break;
    case END_FOF: endFof(); break;
    case SIMPLE_FORMULA: simpleFormula(); break;
    case END_FORMULA: endFormula(); break;
    case FORMULA_INSIDE_TERM:
      // The closing state goes below FORMULA, so it runs when the whole nested formula, with all
      // the states that FORMULA pushes, is done.
      _states.push(END_FORMULA_INSIDE_TERM);
      _states.push(FORMULA);
      break;
    case TERM_INFIX: termInfix(); break;
    case END_FORMULA_INSIDE_TERM: endFormulaInsideTerm(); break;
    case END_TERM_AS_FORMULA: endTermAsFormula(); break;
    case VAR_LIST: varList(); break;
    case FUN_APP: funApp(); break;
    case FORMULA_INFIX: formulaInfix(); break;
    case ARGS:
      _states.push(END_ARGS);
      _states.push(TERM);
      break;
    case TERM: term(); break;
    case END_TERM: endTerm(); break;
    // Each TAG state has a matching entry on _tags, so whoever pushes the state must push the
    // expected tag too.
    case TAG: consumeToken(_tags.pop()); break;
    case INCLUDE: include(); break;
    case END_EQUALITY: endEquality(); break;
    case TFF:
    case THF:
      _isFof = false;
      // The mode must be set before tff() reads the role, as tff() moves it on from HO_TYPE for
      // units that are not type declarations. endTff and endFof set it back to HO_NONE.
      _higherOrder = s == THF ? HO_TYPE : HO_NONE;
      tff();
      break;
    case TYPE: type(); break;
    case END_TFF: endTff(); break;
    case END_TYPE: endType(); break;
    case SIMPLE_TYPE: simpleType(); break;
    case UNBIND_VARIABLES: unbindVariables(); break;
    case END_ITE: endIte(); break;
    case END_TUPLE:
      if (!env.options->newcnf()) {
        userError("Set --newcnf on if using tuples");
      }
      endTuple();
      break;
    case END_ARGS: endArgs(); break;
    case MID_EQUALITY: midEquality(); break;
    case END_LET: endLet(); break;
    case LET_TYPE: letType(); break;
    case END_LET_TYPES: endLetTypes(); break;
    case DEFINITION: definition(); break;
    case MID_DEFINITION: midDefinition(); break;
    case END_DEFINITION: endDefinition(); break;
    case SYMBOL_DEFINITION: symbolDefinition(); break;
    case TUPLE_DEFINITION:
      if (!env.options->newcnf()) {
        userError("Set --newcnf on if using tuples");
      }
      tupleDefinition();
      break;
    case END_THEORY_FUNCTION: endTheoryFunction(); break;
    case END_UNITARY_FORMULA: endUnitaryFormula(); break;
    default: throw ParseErrorException("Don't know how to process state ", _line);
    }
  }
}

// ---------------------------------------------------------------- characters

// Makes characters up to index pos available, reading the stream a block
// at a time. The end of the stream reads as the character 0, as often as
// asked. A NUL byte would read as the end and cut the problem short, so it
// is an error, reported when the reader reaches it.
int TPTP::readChars(int pos)
{
  static constexpr int BLOCK = 65536;
  // The unread characters are moved to the front before more are read, so the buffer does not grow
  // with the length of the input. The two ranges may overlap, hence memmove. Pointers obtained
  // from chars() earlier do not survive this call.
  if (_charStart > 0) {
    char* buf = &_charBuffer[0];
    std::memmove(buf, buf + _charStart, static_cast<size_t>(_charCount));
    _charStart = 0;
  }
  while (_charCount <= pos) {
    // The characters before a NUL are served normally and the error comes only when one beyond
    // them is wanted. At that moment _charCount characters are unread, so the sum is the position
    // of the NUL itself.
    if (_nulAhead) {
      errorAt("Bad character", _consumedChars + _charCount);
    }
    size_t room = static_cast<size_t>(_charCount) + BLOCK;
    if (_charBuffer.capacity() < room) {
      // The argument is an index, not a size: room for 65536 characters needs the last index
      // 65535.
      _charBuffer.expandToFit(room - 1);
    }
    char* to = &_charBuffer[static_cast<size_t>(_charCount)];
    std::streamsize got = _in->rdbuf()->sgetn(to, BLOCK);
    // The marks are stored and counted like characters, so a later request for the same position
    // finds them in the buffer without reading the stream again.
    if (got <= 0) {
      // at the end: as many end marks as asked for
      while (_charCount <= pos) {
        _charBuffer[static_cast<size_t>(_charCount)] = 0;
        _charCount++;
      }
      break;
    }
    // Only the part before the NUL is counted. If 100 characters arrive and the NUL is at offset
    // 40, got becomes 40 and the flag is set. With the NUL at offset 0 nothing is added, and the
    // next round of the loop reports it.
    if (const void* nul = std::memchr(to, 0, static_cast<size_t>(got))) {
      got = static_cast<const char*>(nul) - to;
      _nulAhead = true;
    }
    _charCount += static_cast<int>(got);
  }
  // Without the cast a byte above 127 could come out negative where char is signed, and would then
  // index outside the table behind isWordChar.
  return static_cast<unsigned char>(_charBuffer.get(static_cast<size_t>(pos)));
}

// ---------------------------------------------------------------- tokens

void TPTP::skipWhiteSpacesAndComments()
{
  for (;;) {
    switch (getChar(0)) {
    case 9:
    case 12:
    case 32: shiftChars(1); break;
    case 10:
    case 13:
      _line++;
      shiftChars(1);
      break;
    case '%':
      // a line comment: carriage returns inside it are not counted
      shiftChars(1);
      for (;;) {
        int c = getChar(0);
        // The end mark is left unread, so readToken finds it and produces the end token.
        if (c == 0) {
          return;
        }
        shiftChars(1);
        if (c == 10) {
          _line++;
          break;
        }
      }
      break;
    case '/': {
      // A slash that opens no comment is left in place, and readToken then rejects it as a bad
      // character.
      if (getChar(1) != '*') {
        return;
      }
      // a comment left open would hide the rest of the problem
      unsigned openLine = _line;
      // Line and position are kept from the opening, because by the time the end of the input is
      // found both counters have moved far past the place to report.
      int openPosition = _consumedChars;
      shiftChars(2);
      for (;;) {
        int c = getChar(0);
        if (c == 0) {
          throw ParseErrorException("non-terminated comment", openPosition, openLine, _fileName);
        }
        if (c == 10 || c == 13) {
          _line++;
        } else if (c == '*' && getChar(1) == '/') {
          shiftChars(2);
          break;
        }
        shiftChars(1);
      }
      break;
    }
    default: return;
    }
  }
}

void TPTP::readToken(Token& t)
{
  skipWhiteSpacesAndComments();
  // The start is taken after blanks and comments are skipped, so error positions point at the
  // token itself.
  t.start = _consumedChars;
  int c = getChar(0);
  // The content is cleared because the token object may still hold the text of an earlier token,
  // which Token::toString or a caller could otherwise pick up.
  auto symbol = [&](Tag tag, int length) {
    t.tag = tag;
    t.content.clear();
    shiftChars(length);
  };
  switch (c) {
  // Nothing is shifted at the end of the input, so asking again gives the end token again.
  case 0:
    t.tag = TAG_EOF;
    t.content.clear();
    return;
  case '(': return symbol(TAG_LPAREN, 1);
  case ')': return symbol(TAG_RPAREN, 1);
  case '[': return symbol(TAG_LBRACKET, 1);
  case ']': return symbol(TAG_RBRACKET, 1);
  case ',': return symbol(TAG_COMMA, 1);
  case '.': return symbol(TAG_DOT, 1);
  case '&': return symbol(TAG_AND, 1);
  case '|': return symbol(TAG_OR, 1);
  case '*': return symbol(TAG_STAR, 1);
  case '^': return symbol(TAG_CARET, 1);
  case '>': return symbol(TAG_ARROW, 1);
  // Here and below the longer symbol is tried first: ":=" is one token and not ":" followed by
  // "=".
  case ':': return getChar(1) == '=' ? symbol(TAG_ASSIGN, 2) : symbol(TAG_COLON, 1);
  case '~':
    switch (getChar(1)) {
    case '&': return symbol(TAG_NAND, 2);
    case '|': return symbol(TAG_NOR, 2);
    default: return symbol(TAG_NOT, 1);
    }
  case '=': return getChar(1) == '>' ? symbol(TAG_IMPLY, 2) : symbol(TAG_EQUAL, 1);
  case '!':
    switch (getChar(1)) {
    case '=': return symbol(TAG_NOT_EQUAL, 2);
    case '>': return symbol(TAG_BANG_GREATER, 2);
    case '!': return symbol(TAG_DOUBLE_BANG, 2);
    default: return symbol(TAG_FORALL, 1);
    }
  case '?':
    switch (getChar(1)) {
    case '?': return symbol(TAG_DOUBLE_QUESTION, 2);
    case '*': return symbol(TAG_QUESTION_STAR, 2);
    default: return symbol(TAG_EXISTS, 1);
    }
  case '@':
    switch (getChar(1)) {
    case '+': return symbol(TAG_AT_PLUS, 2);
    case '-': return symbol(TAG_AT_MINUS, 2);
    default: return symbol(TAG_AT, 1);
    }
  case '<':
    switch (getChar(1)) {
    case '<': return symbol(TAG_DOUBLE_LESS, 2);
    case '~':
      // The third character decides: "<~>" is a token, while "<~" followed by anything else leaves
      // the switch and ends in the error below, as does a "<" alone.
      if (getChar(2) == '>') {
        return symbol(TAG_XOR, 3);
      }
      break;
    case '=': return getChar(2) == '>' ? symbol(TAG_IFF, 3) : symbol(TAG_REVERSE_IMPLY, 2);
    default: break;
    }
    errorAt("unrecognized symbol", _consumedChars);
  case '+':
    // A plus sign directly before a digit belongs to the number, so "+3" is one integer token
    // while "+ 3" is a plus and an integer.
    if (!isDigit(getChar(1))) {
      return symbol(TAG_PLUS, 1);
    }
    t.tag = readNumber(t);
    return;
  case '-':
    // There is no token for a single minus. Unless "-->" follows, the sign must start a number,
    // and readNumber reports "wrong number format" if no digit comes after it.
    if (getChar(1) == '-' && getChar(2) == '>') {
      return symbol(TAG_SEQUENT, 3);
    }
    t.tag = readNumber(t);
    return;
  case '"':
    t.tag = TAG_STRING;
    readQuoted(t, '"', "non-terminated string");
    return;
  case '\'':
    // A quoted atom gets the same tag as a lower-case word and its content lacks the quotes, so
    // 'abc' and abc are the same name to the grammar.
    t.tag = TAG_NAME;
    readQuoted(t, '\'', "non-terminated quoted atom");
    return;
  case '$': readReserved(t); return;
  default: break;
  }
  if (isDigit(c)) {
    t.tag = readNumber(t);
  } else if ((c >= 'A' && c <= 'Z') || c == '_') {
    t.tag = TAG_VARIABLE;
    readName(t);
  } else if (c >= 'a' && c <= 'z') {
    t.tag = TAG_NAME;
    readName(t);
  } else {
    errorAt("Bad character", _consumedChars);
  }
}

void TPTP::readName(Token& t)
{
  // The scan starts at 1 because the callers have already looked at the first character, a letter,
  // an underscore or "$".
  int i = 1;
  while (isWordChar(getChar(i))) {
    i++;
  }
  // chars() is called only after the loop, since each getChar may refill and move the buffer, and
  // before shiftChars, which passes over these characters.
  t.content.assign(chars(), static_cast<size_t>(i));
  shiftChars(i);
}

void TPTP::readReserved(Token& t)
{
  readName(t);
  struct Reserved {
    const char* word;
    Tag tag;
  };
  // Several spellings share a tag, so the grammar sees one form of a type, a conditional or a let.
  // The table is searched before _dollarWordsAsNames is looked at, so these words keep their
  // meaning in that mode too.
  static const Reserved words[] = {
      {"$true", TAG_TRUE},      {"$false", TAG_FALSE},         {"$tType", TAG_TTYPE},
      {"$o", TAG_BOOL_TYPE},    {"$oType", TAG_BOOL_TYPE},     {"$i", TAG_INDIVIDUAL_TYPE},
      {"$iType", TAG_INDIVIDUAL_TYPE}, {"$int", TAG_INTEGER_TYPE}, {"$rat", TAG_RATIONAL_TYPE},
      {"$real", TAG_REAL_TYPE}, {"$tuple", TAG_TUPLE},         {"$fot", TAG_FOT},
      {"$fof", TAG_FOF},        {"$tff", TAG_TFF},             {"$thf", TAG_THF},
      {"$ite", TAG_ITE},        {"$ite_f", TAG_ITE},           {"$ite_t", TAG_ITE},
      {"$let", TAG_LET},        {"$let_tt", TAG_LET},          {"$let_tf", TAG_LET},
      {"$let_ft", TAG_LET},     {"$let_ff", TAG_LET},          {"$select", TAG_THEORY_FUNCTION},
      {"$store", TAG_THEORY_FUNCTION}, {"$array", TAG_THEORY_SORT},
  };
  for (const Reserved& r : words) {
    if (t.content == r.word) {
      t.tag = r.tag;
      // The variants are rewritten to one spelling, so that the content no longer tells "$ite_t"
      // from "$ite" or "$let_tf" from "$let".
      if (r.tag == TAG_ITE) {
        t.content = "$ite";
      } else if (r.tag == TAG_LET) {
        t.content = "$let";
      }
      return;
    }
  }
  if (_dollarWordsAsNames) {
    t.tag = TAG_NAME;
    // All leading dollar signs go: "$$abc" becomes the name abc. A word of dollar signs alone
    // becomes an empty name, which is the npos case.
    size_t dollars = t.content.find_first_not_of('$');
    t.content.erase(0, dollars == vstring::npos ? t.content.size() : dollars);
    return;
  }
  // Words that start with two dollar signs get their own tag and keep their spelling, and they
  // skip the check against the defined words below.
  if (t.content.size() > 1 && t.content[1] == '$') {
    t.tag = TAG_DOUBLE_DOLLAR_WORD;
    return;
  }
  // the language keeps $ words for its defined symbols: an unknown one is
  // no ordinary name
  if (!isDefinedWord(t.content)) {
    errorAt("unknown $ word " + t.content, t.start);
  }
  t.tag = TAG_NAME;
}

// The text between the opening quote (already at position 0) and the next
// unescaped closing quote; a backslash keeps the character after it.
void TPTP::readQuoted(Token& t, char quote, const char* unterminated)
{
  int i = 1;
  for (;;) {
    int c = getChar(i);
    if (c == 0) {
      // Nothing has been shifted yet, so this is the position of the opening quote and not of the
      // end of the input.
      errorAt(unterminated, _consumedChars);
    }
    // Backslash and following character are stepped over together, so an escaped quote does not
    // end the text. For 'a\'b' the scan goes 1, 2, 4, 5 and stops at the last quote. The backslash
    // stays in the content, which here has four characters: a, backslash, quote, b.
    if (c == '\\') {
      if (getChar(i + 1) == 0) {
        errorAt(unterminated, _consumedChars);
      }
      i += 2;
      continue;
    }
    if (c == quote) {
      break;
    }
    i++;
  }
  // The two quotes are left out of the content, but both are shifted over.
  t.content.assign(chars() + 1, static_cast<size_t>(i - 1));
  shiftChars(i + 1);
}

TPTP::Tag TPTP::readNumber(Token& t)
{
  // The number is only measured and copied as text; no value is computed, so a numeral of any
  // length passes here. For -12.5e+3 the position p moves 1, 3 (at the dot), 4, 5 (at the e) and
  // 8, and the token is a real with all eight characters, sign included.
  int c0 = getChar(0);
  int p = decimal(c0 == '+' || c0 == '-' ? 1 : 0);
  Tag tag = TAG_INTEGER;
  auto exponent = [&](int at) {
    // The argument is the position of the "e"; a sign after it is optional, but a digit must
    // follow.
    int sign = getChar(at + 1);
    return decimal(sign == '+' || sign == '-' ? at + 2 : at + 1);
  };
  int c = getChar(p);
  if (c == '/') {
    // The denominator must begin with 1 to 9, so 3/0 and 1/02 are format errors and a rational
    // token has no zero denominator.
    p = positiveDecimal(p + 1);
    tag = TAG_RATIONAL;
  } else if (c == '.') {
    p++;
    // A dot directly after a numeral is taken as a decimal point, so at least one digit is
    // required behind it.
    if (!isDigit(getChar(p))) {
      errorAt("wrong number format", _consumedChars);
    }
    while (isDigit(getChar(p))) {
      p++;
    }
    int e = getChar(p);
    if (e == 'e' || e == 'E') {
      p = exponent(p);
    }
    tag = TAG_REAL;
  } else if (c == 'e' || c == 'E') {
    p = exponent(p);
    tag = TAG_REAL;
  }
  t.content.assign(chars(), static_cast<size_t>(p));
  shiftChars(p);
  return tag;
}

int TPTP::decimal(int pos)
{
  int c = getChar(pos);
  if (c == '0') {
    // no leading zeros: 007 is three numerals
    return pos + 1;
  }
  return positiveDecimal(pos);
}

int TPTP::positiveDecimal(int pos)
{
  int c = getChar(pos);
  if (c < '1' || c > '9') {
    errorAt("wrong number format", _consumedChars);
  }
  // The first digit has been checked, so the loop takes it unseen and then any digits from 0 to 9;
  // the result is the position after the last one.
  do {
    pos++;
  } while (isDigit(getChar(pos)));
  return pos;
}

// Used where the grammar allows exactly one token. On a mismatch the token is left in place for
// the error message; on a match it is dropped and its text is not needed.
void TPTP::consumeToken(Tag t)
{
  Token& tok = getTok(0);
  if (tok.tag != t) {
    errorAtToken(toString(t) + " expected", tok);
  }
  resetToks();
}

vstring TPTP::name()
{
  Token& tok = getTok(0);
  if (tok.tag != TAG_NAME) {
    errorAtToken("name expected", tok);
  }
  resetToks();
  // The content is read after resetToks, so that call must leave the token's text untouched until
  // the next token is read.
  return tok.content;
}

// ---------------------------------------------------------------- units

void TPTP::unitList()
{
  if (env.timeLimitReached()) {
    // The units read so far are not the problem: the run ends as the clock
    // would end it, never with a truncated problem taken for the whole.
    ::timeLimitReached();
    Lib::System::safePoint();
    throw Lib::TimeLimitExceededException();
  }
  Token& tok = getTok(0);
  // The end of the characters is either the end of an included file or of the whole problem. In
  // the first case the outer file is restored and reading goes on; in the second no state is
  // pushed, so the loop in parse() runs dry and stops.
  if (tok.tag == TAG_EOF) {
    // The end token must be dropped before the outer file is restored, or it would be taken for
    // the end of that file as well.
    resetToks();
    if (_inputs.isNonEmpty()) {
      endOfInclude();
      _states.push(UNIT_LIST);
    }
    return;
  }
  if (tok.tag != TAG_NAME) {
    errorAtToken("cnf(), fof(), zelmarn() or include() expected", tok);
  }
  State next;
  const vstring& word = tok.content;
  if (word == "fof") {
    next = FOF;
  } else if (word == "cnf") {
    next = CNF;
  } else if (word == "tff") {
    next = TFF;
  } else if (word == "thf") {
    next = THF;
  } else if (word == "include") {
    next = INCLUDE;
  } else if (word == "zelmarn") {
    next = ZELMARN;
  } else {
    errorAtToken("cnf(), fof(), zelmarn() or include() expected", tok);
  }
  // UNIT_LIST goes below the unit's own state, so control comes back here after the unit.
  _states.push(UNIT_LIST);
  _states.push(next);
  // The token is released only now because word refers to its content.
  resetToks();
}

// Reads "(", the unit name (pushed on _strings), "," and the role, which
// gives the input type. A tff unit's role "type" is answered with true and
// sets nothing.
bool TPTP::readRole(bool fofUnit)
{
  consumeToken(TAG_LPAREN);
  Token& tok = getTok(0);
  if (tok.tag != TAG_NAME && tok.tag != TAG_INTEGER) {
    errorAtToken("Unit name expected", tok);
  }
  // The name stays on _strings while the formula is read; endFof pops it, and tff() pops it at
  // once for a type unit. The text is moved out before the token is released.
  _strings.push(std::move(tok.content));
  resetToks();
  consumeToken(TAG_COMMA);
  // name() consumes the role, so its position is kept for the two errors below.
  int rolePosition = getTok(0).start;
  vstring role = name();
  if (!fofUnit && role == "type") {
    return true;
  }
  // This is cleared for each unit, or a question would make a later plain conjecture count as a
  // question too.
  _isQuestion = false;
  // Between model_start and model_end the role of a fof or cnf unit is read but not looked at, so
  // even one that is refused elsewhere passes. Units of tff and thf still go by their role.
  if (fofUnit && _modelDefinition) {
    _lastInputType = UnitInputType::MODEL_DEFINITION;
  } else if (role == "axiom" || role == "plain" || role == "definition") {
    _lastInputType = UnitInputType::AXIOM;
  } else if (role == "hypothesis" || role == "theorem" || role == "lemma") {
    _lastInputType = UnitInputType::HYPOTHESIS;
  } else if (role == "conjecture") {
    _lastInputType = UnitInputType::CONJECTURE;
    _containsConjecture = true;
  } else if (role == "question") {
    _lastInputType = UnitInputType::CONJECTURE;
    _containsConjecture = true;
    _isQuestion = true;
  } else if (role == "negated_conjecture") {
    _lastInputType = UnitInputType::NEGATED_CONJECTURE;
  } else if (role == "claim") {
    _lastInputType = UnitInputType::CLAIM;
  } else if (role == "extensionality") {
    _lastInputType = UnitInputType::EXTENSIONALITY;
  } else if (role == "assumption" || role == "unknown") {
    errorAt("Unsupported unit type '" + role + "' found", rolePosition);
  } else {
    errorAt("unit type, such as axiom or definition expected but " + role + " found", rolePosition);
  }
  return false;
}

void TPTP::fof(bool fo)
{
  // The flag tells endFof whether to build a formula (fof) or a clause (cnf). It waits on a stack
  // while the formula is read.
  _bools.push(fo);
  readRole(true);
  consumeToken(TAG_COMMA);
  // These collections describe one unit only. endFof decides by the newest pending entry, so
  // nothing may be left from the unit before.
  _pendingDistincts.reset();
  _pendingDistinctConstants.reset();
  _junctionEnds.reset();
  // END_FOF is pushed first and therefore runs after FORMULA, when the finished formula lies on
  // _formulas.
  _states.push(END_FOF);
  _states.push(FORMULA);
}

void TPTP::tff()
{
  if (!readRole(false)) {
    _bools.push(true);
    if (_higherOrder == HO_TYPE) {
      _higherOrder = HO_FORMULA;
    }
    consumeToken(TAG_COMMA);
    _pendingDistincts.reset();
    _pendingDistinctConstants.reset();
    _junctionEnds.reset();
    _states.push(END_FOF);
    _states.push(FORMULA);
    return;
  }
  // the name of a type unit is not used
  _strings.pop();
  consumeToken(TAG_COMMA);
  int parentheses = 0;
  // A declaration may be wrapped in parentheses, as in ((c: $i)). They are counted here, two in
  // this case, and the same number must be closed after the type.
  while (getTok(0).tag == TAG_LPAREN) {
    resetToks();
    parentheses++;
  }
  vstring declared = name();
  consumeToken(TAG_COLON);
  if (getTok(0).tag == TAG_TTYPE) {
    bool added;
    env.sorts->addSort(declared, added, false);
    resetToks();
    // The loop runs once more than the count, because it also closes the parenthesis of the unit.
    // With two wrapping parentheses it takes three. endTff closes only the counted ones, as
    // annotations() takes the last.
    for (int i = 0; i <= parentheses; i++) {
      consumeToken(TAG_RPAREN);
    }
    consumeToken(TAG_DOT);
    return;
  }
  // The count and the symbol's name wait on the stacks until endTff pops them, after the states
  // pushed here have read the type.
  _ints.push(parentheses);
  _strings.push(declared);
  _states.push(END_TFF);
  _states.push(TYPE);
}

void TPTP::endTff()
{
  _higherOrder = HO_NONE;
  int parentheses = _ints.pop();
  for (int i = 0; i < parentheses; i++) {
    consumeToken(TAG_RPAREN);
  }
  annotations(nullptr, "type");
  consumeToken(TAG_DOT);

  Type* t = _types.pop();
  OperatorType* type;
  // The type has left _types, so the destructor no longer knows of it; if the conversion throws,
  // it has to be freed here.
  try {
    type = constructOperatorType(t);
  } catch (...) {
    destroyType(t);
    throw;
  }
  destroyType(t);
  vstring symbolName = _strings.pop();
  unsigned arity = type->arity();
  DeclaredSymbol declared{type->isPredicateType(), arity, type};
  DeclaredSymbol before;
  // Declaring a symbol again with the same type is accepted. Types are compared by address, here
  // and below, so this depends on equal types being represented by one object.
  if (_declaredSymbols.find(symbolName, before)) {
    if (before.type != type) {
      userError("Type error: " + symbolName + " is declared with the type " + typeText(before.type) +
                " and again with the type " + typeText(type));
    }
  } else {
    // A result of zero or more is the number of arguments with which the name was already used as
    // a different symbol; a negative result means there is no such use.
    int usedArity = usedOtherwise(symbolName, arity, declared.predicate);
    if (usedArity >= 0) {
      userError("Type error: " + symbolName + " is declared with the type " + typeText(type) +
                " after its use as another symbol with " + Lib::Int::toString(usedArity) + " argument(s)");
    }
    _declaredSymbols.insert(symbolName, declared);
  }
  bool added;
  if (type->isPredicateType()) {
    unsigned p = env.signature->addPredicate(symbolName, arity, added);
    Signature::Symbol* symbol = env.signature->getPredicate(p);
    // The symbol was there before this unit, through an earlier use or declaration. Its type is
    // then fixed and must be the declared one, since terms built so far rely on it.
    if (!added) {
      if (symbol->predType() != type) {
        userError("Predicate symbol type is declared after its use: " + symbolName);
      }
    } else if (arity > 0) {
      // A predicate without arguments has no argument sorts, so no type is set for it.
      symbol->setType(type);
    }
    return;
  }
  // Constants take a separate path that is also given the record of overflowed numerals; symbols
  // with arguments go straight to the signature.
  unsigned f = arity == 0 ? addUninterpretedConstant(symbolName, _overflowedNumerals, added)
                          : env.signature->addFunction(symbolName, arity, added);
  Signature::Symbol* symbol = env.signature->getFunction(f);
  if (added) {
    symbol->setType(type);
  } else if (symbol->fnType() != type) {
    userError("Function symbol type is declared after its use: " + symbolName);
  }
}

Formula* TPTP::closeUniversally(Formula* f)
{
  VList* vars = f->freeVariables();
  // A closed formula is returned as it is, without an empty quantifier around it.
  if (!vars) {
    return f;
  }
  // the sorts the variables were read with
  Lib::Stack<unsigned> sorts;
  for (VList* v = vars; v; v = v->tail()) {
    sorts.push(sortOf(Kernel::TermList(static_cast<unsigned>(v->head()), false)));
  }
  SList* sortList = nullptr;
  // The stack reverses the order and building the list from its end reverses it back. For
  // variables X, Y, Z the sorts are popped as Z, Y, X and each is put in front, so the list reads
  // X, Y, Z and matches vars position by position.
  while (sorts.isNonEmpty()) {
    sortList = new SList(sorts.pop(), sortList);
  }
  return new QuantifiedFormula(FORALL, vars, sortList, f);
}

void TPTP::endFof()
{
  _higherOrder = HO_NONE;
  std::unique_ptr<SourceRecord> source;
  // This also takes the closing parenthesis of the unit. The source is kept only if the caller
  // asked for sources; otherwise it is checked and dropped.
  annotations(_unitSources ? &source : nullptr, "formula");
  consumeToken(TAG_DOT);

  // All three stacks are popped before any early return below, so a unit that is dropped leaves
  // nothing behind for the next one.
  bool fo = _bools.pop();
  Formula* f = _formulas.pop();
  vstring unitName = _strings.pop();
  // The depth is checked before the formula is turned into a unit, so the later steps do not meet
  // a term nested beyond the limit.
  if (specialTermsTooDeep(f)) {
    throw ParseErrorException(specialTermDepthMessage() + " (in " + unitName + ")", _line, _fileName);
  }

  // A selection on the include keeps only the named units, so a unit not selected is still fully
  // parsed and then dropped. _allowedNames is set only inside an included file, so the top record
  // belongs to that file; endOfInclude uses its matches to warn about names that were not found.
  if (_allowedNames) {
    if (!_allowedNames->contains(unitName)) {
      return;
    }
    _aheadOfInclude.top().matched->insert(unitName);
  }
  // A repeated name is only worth a warning; the unit is added all the same.
  if (_unitNames.contains(unitName)) {
    warn("the formula name " + unitName + " is used more than once" +
         (_fileName.empty() ? vstring() : " (again in " + _fileName + ")"));
  } else {
    _unitNames.insert(unitName);
  }
  UnitInputType inputType = _lastInputType;

  // A $distinct of many different constants that is a whole axiom becomes
  // a distinct group; anywhere else (negated, in a conjecture, under a
  // connective) it is the conjunction of its disequalities, which is sound.
  bool whole = _pendingDistincts.isNonEmpty() && _pendingDistincts.top().formula == f;
  // Only in an axiom or a hypothesis may the statement be replaced by a group, because there it is
  // simply assumed. A $distinct with repeated constants is not turned into a group either and goes
  // to the expansion below.
  bool distinctGroup = whole && !_pendingDistincts.top().repeats &&
                       (inputType == UnitInputType::AXIOM || inputType == UnitInputType::HYPOTHESIS);
  Lib::Stack<unsigned>& groupConstants = _endFofGroup;
  groupConstants.reset();
  if (distinctGroup) {
    // The constants of this $distinct start at index first and run to the end of the stack. They
    // are copied now because both pending collections are emptied a few lines below, before the
    // group is recorded.
    for (size_t i = _pendingDistincts.top().first; i < _pendingDistinctConstants.size(); i++) {
      groupConstants.push(_pendingDistinctConstants[i].term()->functor());
    }
    // The group carries the meaning from here on, so the formula itself becomes $true.
    f->destroy();
    f = Formula::trueFormula();
  } else if (whole) {
    // f is used further on without being read again, so the expansion has to change the formula in
    // place.
    expandLastDistinct();
  }
  _pendingDistincts.reset();
  _pendingDistinctConstants.reset();
  // The premise is the unit that justifies the group. It is null in the cnf case, where a clause
  // that is $true is dropped and no unit exists.
  auto recordDistinctGroup = [&](Unit* premise) {
    unsigned group = env.signature->createDistinctGroup(premise);
    for (unsigned c : groupConstants) {
      env.signature->addToDistinctGroup(c, group);
    }
  };

  Unit* unit;
  if (!fo) {
    env.statistics->inputClauses++;
    Lib::Stack<Literal*>& literals = _endFofLiterals;
    Lib::Stack<Formula*>& work = _endFofWork;
    literals.reset();
    work.reset();
    // The disjunction is taken apart with a work list instead of recursion. The last disjunct
    // pushed is popped first, so p | q | r gives the literals in the order r, q, p.
    work.push(f);
    while (work.isNonEmpty()) {
      Formula* g = work.pop();
      switch (g->connective()) {
      case LITERAL: literals.push(g->literal()); break;
      case NOT: {
        // Stacked negations are counted and only the parity matters: ~~p has two and gives p, ~~~p
        // has three and gives the complement of p. A negation over anything but a literal, as in
        // ~(p | q), is no clause.
        unsigned negations = 0;
        while (g->connective() == NOT) {
          negations++;
          g = g->uarg();
        }
        if (g->connective() != LITERAL) {
          userError("input formula not in CNF: " + f->toString());
        }
        literals.push(negations % 2 ? Literal::complementaryLiteral(g->literal()) : g->literal());
        break;
      }
      case OR:
        for (FormulaList* l = g->args(); l; l = l->tail()) {
          work.push(l->head());
        }
        break;
      // $false adds no literal, so a clause that consists of it alone becomes the empty clause.
      case FALSE: break;
      // One true disjunct makes the whole clause true, so no unit is made. A $distinct group in
      // cnf also arrives here, its formula having been replaced by $true, and must be recorded
      // before returning.
      case TRUE:
        if (distinctGroup) {
          recordDistinctGroup(nullptr);
        }
        return;
      default: userError("input formula not in CNF: " + f->toString());
      }
    }
    unit = Clause::fromStack(literals, FromInput(inputType));
  } else {
    env.statistics->inputFormulas++;
    unit = new FormulaUnit(f, FromInput(inputType));
  }

  // The colour is the one set by the last left_formula, right_formula or end_formula directive, so
  // it depends on where the unit stands in the input.
  unit->setInheritedColor(_currentColor);
  // Ownership of the record passes to the map. A source of a kind that getSource does not record
  // leaves the pointer null, and the unit gets no entry.
  if (source) {
    _unitSources->insert(unit, source.release());
  }
  if (env.options->outputAxiomNames()) {
    assignAxiomName(unit, unitName);
  }
  // _inputs holds the outer streams, so it is non-empty exactly while an included file is being
  // read.
  if (_inputs.isNonEmpty()) {
    unit->inference().markIncluded();
  }
  if (distinctGroup) {
    recordDistinctGroup(unit);
  }

  if (inputType == UnitInputType::CONJECTURE) {
    if (!fo) {
      userError("conjecture is not allowed in cnf");
    }
    if (_seenConjecture) {
      userError("Zelmarn only supports a single conjecture in a problem");
    }
    _seenConjecture = true;
    Shell::Options::Mode mode = env.options->mode();
    // This form is used only when clausifying and only if the outermost connective is an
    // existential quantifier. Every other question is negated below like a conjecture. As an
    // example, ? [X,Y] : p(X,Y) becomes ! [X,Y] : (p(X,Y) => $$answer(X,Y)).
    if (_isQuestion && f->connective() == EXISTS &&
        (mode == Shell::Options::Mode::CLAUSIFY || mode == Shell::Options::Mode::TCLAUSIFY)) {
      // the question becomes: whenever its body holds, so does the answer
      unsigned arity = static_cast<unsigned>(VList::length(f->vars()));
      bool added;
      unsigned p = env.signature->addPredicate("$$answer", arity, added);
      Signature::Symbol* answer = env.signature->getPredicate(p);
      answer->markProtected();
      answer->markAnswerPredicate();
      Lib::Stack<Kernel::TermList> args;
      Lib::Stack<unsigned> argSorts;
      SList* s = f->sorts();
      for (VList* v = f->vars(); v; v = v->tail()) {
        args.push(Kernel::TermList(static_cast<unsigned>(v->head()), false));
        // A quantifier may come without a sort list; its variables then count as having the
        // default sort.
        argSorts.push(s ? s->head() : static_cast<unsigned>(Sorts::SRT_DEFAULT));
        s = s ? s->tail() : nullptr;
      }
      if (added && arity > 0) {
        answer->setType(OperatorType::getPredicateType(arity, argSorts.begin()));
      }
      Literal* lit = Literal::create(p, arity, true, false, args.begin());
      Formula* body = new BinaryFormula(IMP, f->qarg(), new LiteralFormula(lit));
      // The variable and sort lists are copied because f still belongs to the input unit, which
      // stays on as the premise of the new one.
      Formula* g = new QuantifiedFormula(FORALL, VList::copy(f->vars()), SList::copy(f->sorts()), body);
      unit = new FormulaUnit(g, FormulaTransformation(InferenceRule::ANSWER_LITERAL, unit));
    } else {
      // Free variables are bound before negating. For p(X) the result is ~ ! [X] : p(X); negating
      // first and closing afterwards would give ! [X] : ~p(X), which is a different statement.
      Formula* g = new NegatedFormula(closeUniversally(f));
      unit = new FormulaUnit(g, FormulaTransformation(InferenceRule::NEGATED_CONJECTURE, unit));
    }
  } else if (inputType == UnitInputType::CLAIM) {
    // A claim named c with formula F becomes c <=> F, where c is a new predicate without
    // arguments. A predicate of that name and arity that already exists would be redefined by
    // this, so it is an error.
    bool added;
    unsigned p = env.signature->addPredicate(unitName, 0, added);
    if (!added) {
      userError("Names of claims must be unique: " + unitName);
    }
    Signature::Symbol* label = env.signature->getPredicate(p);
    label->markProtected();
    label->markLabel();
    Formula* name = new LiteralFormula(Literal::create(p, 0, true, false, nullptr));
    Formula* g = new BinaryFormula(IFF, name, closeUniversally(f));
    unit = new FormulaUnit(g, FormulaTransformation(InferenceRule::CLAIM_DEFINITION, unit));
    // the definition of the claim's name only keeps satisfiability
    InferenceStore::instance()->recordIntroducedSymbol(unit, false, p);
  }

  *_unitsTail = new Lib::List<Unit*>(unit);
  // The tail refers to the end of the last list cell, so each unit is appended in constant time
  // and the units keep the order of the input.
  _unitsTail = (*_unitsTail)->tailRef();
}

// ---------------------------------------------------------------- includes

void TPTP::include()
{
  consumeToken(TAG_LPAREN);
  Token& tok = getTok(0);
  if (tok.tag != TAG_NAME) {
    errorAtToken("file name expected", tok);
  }
  vstring fileName = tok.content;
  resetToks();
  // A forbidden include is still read up to its dot, so its syntax is checked and the next unit
  // starts in the right place; only the file is not opened.
  bool forbidden = _forbiddenIncludes.contains(fileName);

  // The set answers endFof's question whether a name is selected, and the stack keeps the order in
  // which the names were written, for the warnings in endOfInclude.
  std::unique_ptr<StringSet> selection;
  std::unique_ptr<Lib::Stack<vstring>> selectionOrder;
  if (getTok(0).tag == TAG_COMMA) {
    if (!forbidden) {
      selection.reset(new StringSet());
      selectionOrder.reset(new Lib::Stack<vstring>());
    }
    resetToks();
    consumeToken(TAG_LBRACKET);
    for (;;) {
      Token& n = getTok(0);
      // A name is required before a closing bracket is looked for, so an empty selection [] is an
      // error.
      if (n.tag != TAG_NAME) {
        errorAtToken("formula name expected", n);
      }
      if (selection) {
        selection->insert(n.content);
        selectionOrder->push(n.content);
      }
      resetToks();
      if (getTok(0).tag == TAG_RBRACKET) {
        resetToks();
        break;
      }
      consumeToken(TAG_COMMA);
    }
  }
  consumeToken(TAG_RPAREN);
  consumeToken(TAG_DOT);
  if (forbidden) {
    return;
  }

  vstring path = env.options->includeFileName(fileName);
  // The stream is held by a smart pointer until it becomes _in, so the errors below do not leak
  // it.
  std::unique_ptr<Lib::InputFile> stream(new Lib::InputFile(path));
  if (!stream->isOpen()) {
    userError("cannot open file " + path + ": " + stream->openFailure());
  }
  // A file that includes itself, directly or through others, would be read
  // without end.
  char resolved[PATH_MAX];
  vstring canonical = realpath(path.c_str(), resolved) ? vstring(resolved) : path;
  // Every file being read is on the stack, outermost first. If a.p includes b.p and that includes
  // a.p again, the match is at index 0 and the message shows a.p -> b.p -> a.p. Resolved paths are
  // compared, so two spellings of one file still match.
  for (size_t i = 0; i < _openFiles.size(); i++) {
    if (_openFiles[i].first == canonical) {
      vstring chain;
      for (size_t j = i; j < _openFiles.size(); j++) {
        chain += _openFiles[j].second + " -> ";
      }
      userError("include cycle: " + chain + fileName);
    }
  }
  // The outer selection is pushed even if it is null, so each endOfInclude has one entry to pop.
  // The new selection replaces it: a file included without a selection is read whole, even from
  // within a file that has one.
  _allowedNamesStack.push(_allowedNames);
  _allowedNames = selection.release();
  _inputs.push(_in);
  _in = stream.release();
  _openFiles.push(std::make_pair(canonical, fileName));
  // what was read ahead of this file is read after it, and the file counts
  // its own lines and positions
  StringSet* matched = selectionOrder ? new StringSet() : nullptr;
  // Because the stream is read in large blocks, the buffer usually holds much of the outer file
  // already, and it is saved as text. The final dot has been consumed and no further token looked
  // at, so only characters need saving. The string is built with an explicit length since it may
  // contain end marks.
  _aheadOfInclude.push(ReadAhead{vstring(chars(), static_cast<size_t>(_charCount)), _nulAhead, _line,
                                 _consumedChars, _fileName, selectionOrder.release(), matched});
  // The saved characters count as used up in the buffer, so the first getChar for the new file
  // reads from the new stream.
  _charStart += _charCount;
  _charCount = 0;
  _nulAhead = false;
  _line = 1;
  _consumedChars = 0;
  _fileName = fileName;
}

void TPTP::endOfInclude()
{
  // This throws away the end marks of the included file; otherwise they would stand before the
  // rest of the outer file.
  _charStart = 0;
  _charCount = 0;
  ReadAhead ahead = _aheadOfInclude.pop();
  // The record has both sets or neither, so one test is enough. The warnings must come before
  // _fileName is restored, as they name the included file.
  if (ahead.selected) {
    for (const vstring& n : *ahead.selected) {
      if (!ahead.matched->contains(n)) {
        warn("include('" + _fileName + "') selects " + n + ", a formula the file does not have");
      }
    }
    delete ahead.selected;
    delete ahead.matched;
  }
  _line = ahead.line;
  _consumedChars = ahead.consumedChars;
  _fileName = ahead.fileName;
  if (!ahead.chars.empty()) {
    // The buffer may be too small or may hold other text by now, so it is enlarged if necessary
    // and then overwritten from index 0, where _charStart points.
    if (_charBuffer.capacity() < ahead.chars.size()) {
      _charBuffer.expandToFit(ahead.chars.size() - 1);
    }
    std::memcpy(&_charBuffer[0], ahead.chars.data(), ahead.chars.size());
  }
  _charCount = static_cast<int>(ahead.chars.size());
  _nulAhead = ahead.nulAhead;
  // This is a stream made by include(). The caller calls this method only when _inputs is
  // non-empty, so the outermost stream is not the one deleted.
  delete _in;
  _in = _inputs.pop();
  _openFiles.pop();
  delete _allowedNames;
  _allowedNames = _allowedNamesStack.pop();
}

// ---------------------------------------------------------------- the zelmarn directive

// The problem file is outside input: it may not make the run write files
// or start programs.
void TPTP::checkDirectiveOption(const vstring& optionName, const vstring& value)
{
  static const char* const writesFiles[] = {"latex_output", "log_file", "xml_output", "ltb_directory"};
  // The names are compared exactly, and the check runs before the option is set, so a refused
  // directive changes nothing.
  for (const char* o : writesFiles) {
    if (optionName == o) {
      userError("option " + optionName + " names a file to write and cannot be set by a zelmarn directive");
    }
  }
  // These two would bring in further options inside their value, which the checks on single names
  // here do not look into.
  if (optionName == "decode" || optionName == "forced_options") {
    userError("option " + optionName + " sets other options and cannot be set by a zelmarn directive");
  }
  if (optionName == "show_interpolant" && (value == "old_opt" || value == "new_opt")) {
    userError("option show_interpolant = " + value +
              " runs an external program and cannot be set by a zelmarn directive");
  }
}

void TPTP::zelmarn()
{
  consumeToken(TAG_LPAREN);
  vstring command = name();

  // predicate or function, name and arity: the symbol of a latex or symbol command
  auto readSymbol = [&](bool& isPredicate, vstring& symbolName, unsigned& arity) {
    consumeToken(TAG_COMMA);
    vstring kind = name();
    if (kind != "predicate" && kind != "function") {
      errorAtToken("either 'predicate' or 'function' expected", getTok(0));
    }
    isPredicate = kind == "predicate";
    consumeToken(TAG_COMMA);
    symbolName = name();
    consumeToken(TAG_COMMA);
    Token& a = getTok(0);
    if (a.tag != TAG_INTEGER) {
      errorAtToken("a non-negative integer (denoting arity) expected", a);
    }
    // The token may carry a sign or have any number of digits, so the conversion can fail and its
    // result has to be tested.
    if (!Lib::Int::stringToUnsignedInt(a.content, arity)) {
      errorAtToken("a number denoting arity expected", a);
    }
    resetToks();
  };

  if (command == "option") {
    consumeToken(TAG_COMMA);
    vstring optionName = name();
    consumeToken(TAG_COMMA);
    Token& value = getTok(0);
    if (value.tag != TAG_NAME && value.tag != TAG_INTEGER && value.tag != TAG_REAL) {
      errorAtToken("either atom or number expected as a value of a Zelmarn option", value);
    }
    // The text is copied out of the token, and the option is checked before it is set.
    vstring text = value.content;
    checkDirectiveOption(optionName, text);
    env.options->set(optionName, text);
    resetToks();
  } else if (command == "latex") {
    bool isPredicate;
    vstring symbolName;
    unsigned arity;
    readSymbol(isPredicate, symbolName, arity);
    consumeToken(TAG_COMMA);
    Token& s = getTok(0);
    if (s.tag != TAG_STRING) {
      errorAtToken("a template string expected", s);
    }
    vstring latexTemplate = s.content;
    resetToks();
    // A predicate has a template for each polarity, so a further argument says whether this one is
    // for the positive or the negated form; a function has just one.
    if (isPredicate) {
      consumeToken(TAG_COMMA);
      vstring polarity = name();
      if (polarity != "true" && polarity != "false") {
        errorAtToken("polarity expected (true/false)", getTok(0));
      }
      unsigned p = env.signature->addPredicate(symbolName, arity);
      theory->registerLaTeXPredName(p, polarity == "true", latexTemplate);
    } else {
      unsigned f = env.signature->addFunction(symbolName, arity);
      theory->registerLaTeXFuncName(f, latexTemplate);
    }
  } else if (command == "symbol") {
    bool isPredicate;
    vstring symbolName;
    unsigned arity;
    readSymbol(isPredicate, symbolName, arity);
    consumeToken(TAG_COMMA);
    vstring side = name();
    if (side != "left" && side != "right" && side != "skip") {
      errorAtToken("'left', 'right' or 'skip' expected", getTok(0));
    }
    // This tells the rest of the program that colours are in use. It is set for "skip" as well as
    // for the two sides.
    env.colorUsed = true;
    Signature::Symbol* symbol = isPredicate ? env.signature->getPredicate(env.signature->addPredicate(symbolName, arity))
                                            : env.signature->getFunction(env.signature->addFunction(symbolName, arity));
    if (side == "skip") {
      symbol->markSkip();
    } else {
      symbol->addColor(side == "left" ? COLOR_LEFT : COLOR_RIGHT);
    }
  } else if (command == "left_formula") {
    // The colour holds for the units that follow until another of these directives changes it, and
    // endFof puts it on each unit. It is not reset at the end of an included file.
    _currentColor = COLOR_LEFT;
  } else if (command == "right_formula") {
    _currentColor = COLOR_RIGHT;
  } else if (command == "end_formula") {
    _currentColor = COLOR_TRANSPARENT;
  } else if (command == "model_check") {
    consumeToken(TAG_COMMA);
    vstring sub = name();
    if (sub == "formulas_start") {
      _modelDefinition = false;
    } else if (sub == "formulas_end") {
    } else if (sub == "model_start") {
      // From here on readRole gives fof and cnf units the model definition type, until model_end
      // or formulas_start clears the flag.
      _modelDefinition = true;
    } else if (sub == "model_end") {
      _modelDefinition = false;
    } else {
      userError("Unknown model_check command");
    }
  } else {
    userError("Unknown zelmarn directive: " + command);
  }
  consumeToken(TAG_RPAREN);
  consumeToken(TAG_DOT);
}

// ---------------------------------------------------------------- annotations

// What follows a unit's formula or type: ")" alone, or "," and a source,
// then optionally "," and a list of useful information, then ")". A unit
// ends there and nowhere else, so no text after it is dropped unread. With
// source set, the source is read into a record where it is of a kind
// recorded.
void TPTP::annotations(std::unique_ptr<SourceRecord>* source, const char* after)
{
  Token& t = getTok(0);
  if (t.tag == TAG_COMMA) {
    resetToks();
    if (source) {
      // The result may be null, for a source that was well formed but is of a kind that is not
      // recorded.
      source->reset(getSource());
    } else {
      skipGeneralTerm();
    }
    if (getTok(0).tag == TAG_COMMA) {
      resetToks();
      if (getTok(0).tag != TAG_LBRACKET) {
        errorAtToken("[ expected: useful information is a list", getTok(0));
      }
      skipGeneralTerm();
    }
    consumeToken(TAG_RPAREN);
    return;
  }
  if (t.tag != TAG_RPAREN) {
    errorAtToken(vstring(", or ) expected after the ") + after, t);
  }
  resetToks();
}

// Checks and drops one general term of an annotation: a word or word(terms),
// a variable, a number, a distinct object, a list [terms], a formula quoted
// by $fof(...) and the like, and data:term. Nesting is kept on an explicit
// stack.
void TPTP::skipGeneralTerm()
{
  // The outer loop reads the start of a term and the inner one what follows a finished term. For
  // f(a,[b]) the stack gets ")" and then "]"; after b the "]" is popped, then the ")", and with
  // the stack empty the method returns. The token after the term is looked at but left for the
  // caller.
  Lib::Stack<Tag> open; // the closing bracket of each argument list or list begun
  for (;;) {
    Token& t = getTok(0);
    bool data = true; // may be followed by ":" and a term
    switch (t.tag) {
    case TAG_NAME: {
      // $cnf has no tag of its own, unlike $fof and the others below, so it is recognised by its
      // text. What it quotes is a formula and not annotation terms, so it is skipped by counting
      // parentheses.
      bool quoted = t.content == "$cnf";
      resetToks();
      if (getTok(0).tag == TAG_LPAREN) {
        resetToks();
        if (quoted) {
          skipToRPAR();
          break;
        }
        open.push(TAG_RPAREN);
        continue;
      }
      break;
    }
    case TAG_VARIABLE:
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_REAL:
    case TAG_STRING: resetToks(); break;
    case TAG_FOF:
    case TAG_TFF:
    case TAG_THF:
    case TAG_FOT:
      resetToks();
      consumeToken(TAG_LPAREN);
      skipToRPAR();
      break;
    case TAG_LBRACKET:
      resetToks();
      if (getTok(0).tag == TAG_RBRACKET) {
        resetToks();
        // A list may not be followed by ":" and a term, so the flag is cleared for an empty list
        // here and for a non-empty one where its bracket is closed.
        data = false;
        break;
      }
      open.push(TAG_RBRACKET);
      continue;
    default: errorAtToken("annotation term expected", t);
    }
    // a term is complete: go on after it, closing what it completes
    for (;;) {
      Token& n = getTok(0);
      if (data && n.tag == TAG_COLON) {
        resetToks();
        break;
      }
      if (open.isEmpty()) {
        return;
      }
      if (n.tag == TAG_COMMA) {
        resetToks();
        break;
      }
      if (n.tag != open.top()) {
        errorAtToken(", or " + toString(open.top()) + " expected in an annotation", n);
      }
      resetToks();
      // Closing a parenthesis completes a term such as f(a), which may take a ":"; closing a
      // bracket completes a list, which may not.
      data = open.pop() == TAG_RPAREN;
    }
  }
}

// Reads the source after the comma that introduces it.
TPTP::SourceRecord* TPTP::getSource()
{
  Token& k = getTok(0);
  // A source that does not begin with a word, such as a list, is checked and dropped. Null tells
  // the caller that there is nothing to record.
  if (k.tag != TAG_NAME) {
    skipGeneralTerm();
    return nullptr;
  }
  vstring kind = k.content;
  resetToks();
  // A bare word is a complete source without arguments. The token after it stays unread, because
  // annotations() decides on it.
  if (getTok(0).tag != TAG_LPAREN) {
    return nullptr;
  }
  resetToks();

  if (kind == "file") {
    vstring file = getTok(0).content;
    resetToks();
    consumeToken(TAG_COMMA);
    vstring nameInFile = getTok(0).content;
    resetToks();
    consumeToken(TAG_RPAREN);
    return new FileSourceRecord(file, nameInFile);
  }
  if (kind != "inference" && kind != "introduced") {
    skipToRPAR();
    return nullptr;
  }
  // The record is held by a smart pointer because the reading below can throw; it is released only
  // on the returns that hand it to the caller.
  std::unique_ptr<InferenceSourceRecord> record(new InferenceSourceRecord(getTok(0).content));
  resetToks();
  if (kind == "introduced") {
    skipToRPAR();
    return record.release();
  }
  consumeToken(TAG_COMMA);
  consumeToken(TAG_LBRACKET);
  // The opening bracket has been consumed already, as skipToRBRA expects: it stops after the
  // bracket that closes this list, passing over nested ones.
  skipToRBRA();
  consumeToken(TAG_COMMA);
  consumeToken(TAG_LBRACKET);
  for (;;) {
    Token& t = getTok(0);
    switch (t.tag) {
    case TAG_NAME:
    case TAG_INTEGER: {
      vstring parent = t.content;
      resetToks();
      // The token after the name tells a parent from a nested term. In [a,inference(r,[],[b])] the
      // name a is followed by a comma and recorded, while inference is followed by a parenthesis
      // and skipped as a whole, so b is not recorded.
      Tag after = getTok(0).tag;
      if (after == TAG_RBRACKET || after == TAG_COMMA) {
        record->premises.push(parent);
      } else {
        // a nested inference term: its name is not a parent's
        resetToks();
        skipToRPAR();
      }
      break;
    }
    case TAG_COMMA: resetToks(); break;
    case TAG_RBRACKET:
      resetToks();
      consumeToken(TAG_RPAREN);
      return record.release();
    default:
      // through the output bracket, so that a caller that redirects the
      // program's output gets this line too
      Lib::env.beginOutput();
      Lib::env.out() << "read token " << t.tag << " with content " << t.content << std::endl;
      Lib::env.endOutput();
      errorAtToken("Source unit name expected", t);
    }
  }
}

void TPTP::skipToRPAR() { skipPastClosing(TAG_LPAREN, TAG_RPAREN, ") not found"); }

void TPTP::skipToRBRA() { skipPastClosing(TAG_LBRACKET, TAG_RBRACKET, "] not found"); }

// Drops tokens up to and including the close that matches no open among
// them.
void TPTP::skipPastClosing(Tag open, Tag close, const char* missing)
{
  // The caller has consumed the opening bracket, so a close at depth 0 is the one wanted. After
  // the opening one, "a ( b ) c )" goes to depth 1 and back to 0 and ends at the last parenthesis.
  // Only the one kind of bracket is counted; the other kind is dropped like any token.
  int depth = 0;
  for (;;) {
    Token& t = getTok(0);
    // The end token comes again however often it is dropped, so without this test an unclosed
    // bracket would loop for ever.
    if (t.tag == TAG_EOF) {
      errorAtToken(missing, t);
    }
    if (t.tag == open) {
      depth++;
    } else if (t.tag == close) {
      if (depth == 0) {
        resetToks();
        return;
      }
      depth--;
    }
    resetToks();
  }
}

bool TPTP::findAxiomName(const Unit* unit, vstring& name) { return AxiomNames::find(unit, name); }

void TPTP::assignAxiomName(const Unit* unit, vstring& name) { AxiomNames::assign(unit, name); }

} // namespace Parse
