/*
 * The DIMACS reader and writers.
 *
 * The reader works on the stream buffer directly, one character at a time,
 * so that it knows the line of every token and treats any white space
 * alike, the end of the input included: a token that ends there counts
 * like any other.
 */
#include "SAT/DIMACS.hpp"

#include <cstdint>
#include <iostream>
#include <limits>
#include <streambuf>

#include "Runtime/Environment.hpp"
#include "Runtime/InputFile.hpp"
#include "Runtime/Stack.hpp"

namespace SAT {

using Lib::Stack;

void DIMACS::ParseErrorException::cry(std::ostream& out) const
{
  out << _message << std::endl;
  if (_line) {
    out << "Line " << _line << ": " << _detail << "." << std::endl;
  }
}

namespace {

const char* const INVALID_INPUT = "Invalid input.";

class Reader {
public:
  enum Read { NUMBER, END, BAD };

  explicit Reader(std::streambuf* buf) : _buf(buf), _line(1), _tokenLine(1) {}

  unsigned line() const { return _line; }
  // the line on which the last token read began
  unsigned tokenLine() const { return _tokenLine; }

  int get()
  {
    int c = _buf->sbumpc();
    if (c == '\n') {
      // The count moves on as the line feed is consumed, so line() tells the line of the next
      // unread character.
      _line++;
    }
    return c;
  }
  static bool isBlank(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
  void skipBlanks()
  {
    while (isBlank(_buf->sgetc())) {
      get();
    }
  }
  // the next non-blank character, EOF at the end
  int nextNonBlank()
  {
    skipBlanks();
    // Taken after the blanks and before the character is consumed, so that an error names the line
    // where the token stands and not the one where the search for it began.
    _tokenLine = _line;
    return get();
  }
  // up to and including the next line feed
  void skipLine()
  {
    int c;
    do {
      c = get();
    } while (c != EOF && c != '\n');
  }
  // A decimal number with an optional sign (a minus only when negative is
  // allowed) within [-limit, limit]; BAD for anything else, the detail said.
  Read readNumber(bool negativeAllowed, uint64_t limit, int64_t& value, const char*& problem)
  {
    skipBlanks();
    _tokenLine = _line;
    int c = _buf->sgetc();
    // The end counts as END only before a token starts. A lone sign at the end of the input falls
    // through to the digit test and is BAD.
    if (c == EOF) {
      return END;
    }
    bool negative = false;
    if (c == '+' || (c == '-' && negativeAllowed)) {
      negative = c == '-';
      get();
      c = _buf->sgetc();
    }
    if (c < '0' || c > '9') {
      problem = negativeAllowed ? "a literal or 0 was expected" : "a count was expected";
      return BAD;
    }
    uint64_t v = 0;
    bool tooLarge = false;
    while (c >= '0' && c <= '9') {
      // v is at most limit before each step, so with the limits used here the multiplication
      // cannot overflow. Once too large, v is left alone, but the remaining digits are still
      // consumed.
      if (!tooLarge) {
        v = v * 10 + static_cast<uint64_t>(c - '0');
        tooLarge = v > limit;
      }
      get();
      c = _buf->sgetc();
    }
    // Digits must be followed by a blank or the end, so "12x" is refused as a whole and not read
    // as 12. This test comes before the range test, so a malformed token is reported as such even
    // when its digits are also too many.
    if (c != EOF && !isBlank(c)) {
      problem = negativeAllowed ? "a literal or 0 was expected" : "a count was expected";
      return BAD;
    }
    if (tooLarge) {
      problem = "the number is out of range";
      return BAD;
    }
    value = negative ? -static_cast<int64_t>(v) : static_cast<int64_t>(v);
    return NUMBER;
  }

private:
  std::streambuf* _buf;
  unsigned _line;
  unsigned _tokenLine;
};

// The problem line, read whole before any clause: "p cnf", the declared
// variable count and the declared clause count, blanks apart, alone on their
// line. The counts are only compared with what is read, never used to size
// anything, so a huge declared count costs nothing.
void readProblemLine(const vstring& text, unsigned line, int64_t& vars, int64_t& clauses)
{
  Stack<vstring> words;
  size_t i = 0;
  while (i < text.size()) {
    // A carriage return counts as a blank, so a header line ending in CR LF splits into the same
    // words.
    while (i < text.size() && Reader::isBlank(text[i])) {
      i++;
    }
    size_t start = i;
    while (i < text.size() && !Reader::isBlank(text[i])) {
      i++;
    }
    if (i > start) {
      words.push(text.substr(start, i - start));
    }
  }
  // This always throws, so the code after each call can rely on the condition that was tested.
  auto fail = [line](const vstring& detail) { throw DIMACS::ParseErrorException(INVALID_INPUT, line, detail); };
  if (words.size() < 2 || words[0] != "p" || words[1] != "cnf") {
    static const size_t width = 40;
    vstring shown = text.size() > width ? text.substr(0, width) + "..." : text;
    // Cutting at 40 characters or a trailing carriage return can leave blanks at the end, which
    // would show up inside the quotes of the message.
    while (!shown.empty() && Reader::isBlank(shown.back())) {
      shown.pop_back();
    }
    fail("the problem line must begin with \"p cnf\", not \"" + shown + "\"");
  }
  if (words.size() != 4) {
    fail("the problem line must hold two counts after \"p cnf\"");
  }
  int64_t* counts[] = {&vars, &clauses};
  for (unsigned k = 0; k < 2; k++) {
    const vstring& w = words[2 + k];
    uint64_t v = 0;
    for (char d : w) {
      // Signs are refused here, unlike in readNumber: "+3" is no valid count in the problem line.
      if (d < '0' || d > '9') {
        fail("a count was expected in the problem line");
      }
      v = v * 10 + static_cast<uint64_t>(d - '0');
      // Tested after every digit, so v stays within 32 bits before the next multiplication and a
      // long run of digits cannot wrap around to a small count.
      if (v > std::numeric_limits<unsigned>::max()) {
        fail("the number is out of range in the problem line");
      }
    }
    *counts[k] = static_cast<int64_t>(v);
  }
}

void destroyClauses(SATClauseList* l)
{
  while (l) {
    // pop frees the list cell and hands back its clause, which is then destroyed separately. Only
    // the local pointer advances, so the caller's list pointer must not be used afterwards.
    SATClauseList::pop(l)->destroy();
  }
}

void writeProblemLine(std::ostream& out, unsigned maxVar, unsigned clauseCnt)
{
  out << "p cnf " << maxVar << "  " << clauseCnt << std::endl;
}

void account(const SATClause* c, unsigned& clauseCnt, unsigned& maxVar)
{
  // Adds to the caller's totals, so both must be set to 0 before the first clause. An empty clause
  // raises the count but not maxVar.
  clauseCnt++;
  for (unsigned i = 0; i < c->length(); i++) {
    if ((*c)[i].var() > maxVar) {
      maxVar = (*c)[i].var();
    }
  }
}

} // namespace

SATClauseList* DIMACS::parse(const char* fileName, unsigned& maxVar)
{
  if (!fileName) {
    return parse(std::cin, maxVar);
  }
  Lib::InputFile file(fileName);
  if (!file.isOpen()) {
    vstring name(fileName);
    // The name and the reason are put into the message itself, after a line feed, because cry
    // prints no detail when the line is 0.
    vstring why = vstring("Cannot open file.\n") + name + (name.empty() ? "" : ": ") + file.openFailure();
    throw ParseErrorException(why, 0, vstring());
  }
  return parse(file, maxVar);
}

SATClauseList* DIMACS::parse(std::istream& in, unsigned& maxVar)
{
  std::streambuf* buf = in.rdbuf();
  if (!buf) {
    throw ParseErrorException("Cannot open file.", 0, vstring());
  }
  Reader r(buf);

  int c = r.nextNonBlank();
  // Any line whose first non-blank character is c is skipped as a comment, but only before the
  // problem line. Later on, a c is a malformed literal.
  while (c == 'c') {
    r.skipLine();
    c = r.nextNonBlank();
  }
  if (c == EOF) {
    throw ParseErrorException(INVALID_INPUT, r.line(), "the problem line is missing");
  }
  // Kept now because reading the header consumes its line feed, after which the reader already
  // stands on the next line.
  unsigned problemLine = r.tokenLine();
  vstring header(1, static_cast<char>(c));
  for (c = r.get(); c != EOF && c != '\n'; c = r.get()) {
    header += static_cast<char>(c);
  }
  int64_t declaredVars = 0;
  int64_t declaredClauses = 0;
  readProblemLine(header, problemLine, declaredVars, declaredClauses);
  const char* problem = nullptr;

  // -2^31 is refused: its absolute value names no variable
  const uint64_t literalLimit = std::numeric_limits<int>::max();
  maxVar = 0;
  unsigned clauseCnt = 0;
  SATClauseList* clauses = nullptr;
  // the current clause's literals, reused for every clause
  Stack<SATLiteral> literals(64);

  // clauses is captured by reference, so whatever has been collected at the moment of failure is
  // freed before the exception leaves. The literals of an unfinished clause are in a local stack
  // and need no such care.
  auto fail = [&](unsigned line, const vstring& detail) {
    destroyClauses(clauses);
    throw ParseErrorException(INVALID_INPUT, line, detail);
  };

  int64_t lit = 0;
  Reader::Read read = r.readNumber(true, literalLimit, lit, problem);
  if (read == Reader::BAD) {
    fail(r.tokenLine(), problem);
  }
  while (read == Reader::NUMBER) {
    // Remembered for the case that the input ends inside the clause: the line where the clause
    // starts is reported, not the last line of the input.
    unsigned clauseLine = r.tokenLine();
    // A 0 met at once skips this loop and yields the empty clause.
    while (lit != 0) {
      unsigned var = static_cast<unsigned>(lit < 0 ? -lit : lit);
      if (var > maxVar) {
        maxVar = var;
      }
      literals.push(SATLiteral(var, lit > 0 ? 1 : 0));
      read = r.readNumber(true, literalLimit, lit, problem);
      if (read == Reader::END) {
        fail(clauseLine, "the clause that begins here does not end with 0");
      }
      if (read == Reader::BAD) {
        fail(r.tokenLine(), problem);
      }
    }
    // The token after the closing 0 is read first, and lit then already holds the start of the
    // next clause while literals still holds this one. At the end of the input read becomes END,
    // this last clause is still added, and the outer loop stops.
    read = r.readNumber(true, literalLimit, lit, problem);
    if (read == Reader::BAD) {
      fail(r.tokenLine(), problem);
    }
    clauseCnt++;
    // Pushing at the front reverses the input order: "1 -2 0 2 0" gives the clause of 2 first.
    SATClauseList::push(SATClause::fromStack(literals), clauses);
    literals.reset();
  }

  // Tested before the output is opened, so nothing is begun when both counts agree. For "p cnf 3
  // 2" followed by "1 -2 0 2 0" only the variables are warned about, 3 specified and 2 read.
  if (static_cast<uint64_t>(declaredVars) != maxVar || static_cast<uint64_t>(declaredClauses) != clauseCnt) {
    Lib::env.beginOutput();
    std::ostream& out = Lib::env.out();
    if (static_cast<uint64_t>(declaredVars) != maxVar) {
      out << "Warning: DIMACS input mis-specifies the number of variables (" << declaredVars << " specified and "
          << maxVar << " read)." << std::endl;
    }
    if (static_cast<uint64_t>(declaredClauses) != clauseCnt) {
      out << "Warning: DIMACS input mis-specifies the number of clauses (" << declaredClauses << " specified and "
          << clauseCnt << " read)." << std::endl;
    }
    Lib::env.endOutput();
  }
  return clauses;
}

void DIMACS::outputProblem(SATClauseList* clauses, std::ostream& out)
{
  unsigned clauseCnt = 0;
  unsigned maxVar = 0;
  // The header needs the totals before any clause is written, so the list is walked twice. A null
  // list gives zero for both counts.
  for (SATClauseList* l = clauses; l; l = l->tail()) {
    account(l->head(), clauseCnt, maxVar);
  }
  writeProblemLine(out, maxVar, clauseCnt);
  for (SATClauseList* l = clauses; l; l = l->tail()) {
    out << l->head()->toDIMACSString() << std::endl;
  }
}

void DIMACS::outputGroundedProblem(const GroundedClauses& clauses, SATClause::NamingContext&, std::ostream& out)
{
  unsigned clauseCnt = 0;
  unsigned maxVar = 0;
  // The map is walked with fresh iterators for counting and again for writing, and it must not
  // change in between or the header would not match the clauses.
  for (GroundedClauses::KeyIterator keys = clauses.keyIterator(); keys.hasNext();) {
    for (GroundedClauses::ValIterator it = clauses.keyIterator(keys.next()); it.hasNext();) {
      account(it.next(), clauseCnt, maxVar);
    }
  }
  writeProblemLine(out, maxVar, clauseCnt);
  for (GroundedClauses::KeyIterator keys = clauses.keyIterator(); keys.hasNext();) {
    for (GroundedClauses::ValIterator it = clauses.keyIterator(keys.next()); it.hasNext();) {
      out << it.next()->toDIMACSString() << std::endl;
    }
  }
}

void DIMACS::getStats(SATClauseIterator clauses, unsigned& clauseCnt, unsigned& maxVar)
{
  clauseCnt = 0;
  maxVar = 0;
  while (clauses.hasNext()) {
    account(clauses.next(), clauseCnt, maxVar);
  }
}

} // namespace SAT
