/*
 * Finds the names in top-level TPTP include directives by running a character automaton over the
 * raw text, then follows them from file to file without building a term or symbol. The scanner
 * keeps its lexical state, bracket depth and progress through the directive in fields, so the text
 * may be cut at any byte between two feed() calls. scanIncludes() sends one regular file through a
 * fresh scanner. IncludeFinder walks the files reached from a problem and remembers their names by
 * device and inode for later walks.
 */
#include "Parsing/IncludeScan.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"

namespace Parse {

using Lib::Stack;
using Lib::vstring;

namespace {

bool isWordChar(char c)
{
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

} // namespace

void IncludeScanner::feed(const char* text, size_t length)
{
  for (size_t i = 0; i < length; i++) {
    character(text[i]);
  }
}

void IncludeScanner::character(char c)
{
  switch (_lex) {
  case Lex::LINE_COMMENT:
    if (c == '\n') {
      _lex = Lex::CODE;
    }
    return;
  case Lex::BLOCK_COMMENT:
    if (c == '*') {
      _lex = Lex::BLOCK_STAR;
    }
    return;
  case Lex::BLOCK_STAR:
    _lex = c == '/' ? Lex::CODE : c == '*' ? Lex::BLOCK_STAR : Lex::BLOCK_COMMENT;
    return;
  case Lex::QUOTED_ESCAPE:
  case Lex::DISTINCT_ESCAPE:
    if (_keepWord) {
      _word += c;
    }
    _lex = _lex == Lex::QUOTED_ESCAPE ? Lex::QUOTED : Lex::DISTINCT;
    return;
  case Lex::QUOTED:
  case Lex::DISTINCT:
    if (c == '\\') {
      if (_keepWord) {
        _word += c;
      }
      _lex = _lex == Lex::QUOTED ? Lex::QUOTED_ESCAPE : Lex::DISTINCT_ESCAPE;
    } else if (c == (_lex == Lex::QUOTED ? '\'' : '"')) {
      if (_keepWord) {
        _names.push(_word);
        _word.clear();
        _keepWord = false;
      }
      _directive = Directive::NONE;
      _lex = Lex::CODE;
    } else if (_keepWord) {
      _word += c;
    }
    return;
  case Lex::WORD:
    if (isWordChar(c)) {
      // only "include" or a name after "include(" is ever wanted
      if (_keepWord || _word.size() < 8) {
        // Eight characters are enough to decide: "includes" is stored whole and so differs from
        // "include", while the tail of a longer word is dropped.
        _word += c;
      }
      return;
    }
    // The character that ended the word still has to be handled: endWord() returns to CODE and the
    // break leads to the second switch, which sees the "(" of "include(".
    endWord();
    break;
  case Lex::SLASH:
    if (c == '*') {
      _lex = Lex::BLOCK_COMMENT;
      return;
    }
    _lex = Lex::CODE;
    // The slash began no comment, so it counts as a symbol and cancels a directive in progress; c
    // is then handled below.
    symbol('/');
    break;
  case Lex::CODE: break;
  }

  // a character of code, no token begun
  switch (c) {
  case ' ':
  case '\t':
  case '\n':
  case '\r':
  case '\f': return;
  case '%': _lex = Lex::LINE_COMMENT; return;
  case '/': _lex = Lex::SLASH; return;
  case '\'':
    _lex = Lex::QUOTED;
    _keepWord = _directive == Directive::PAREN;
    _word.clear();
    return;
  case '"':
    _lex = Lex::DISTINCT;
    _keepWord = false;
    _directive = Directive::NONE;
    return;
  default: break;
  }
  if (isWordChar(c)) {
    _lex = Lex::WORD;
    // a lower word names a file as a quoted atom does
    _keepWord = _directive == Directive::PAREN && c >= 'a' && c <= 'z';
    _word.assign(1, c);
    return;
  }
  symbol(c);
}

void IncludeScanner::symbol(char c)
{
  const bool opening = c == '(' && _directive == Directive::KEYWORD;
  _directive = opening ? Directive::PAREN : Directive::NONE;
  if (c == '(' || c == '[') {
    _depth++;
  } else if ((c == ')' || c == ']') && _depth > 0) {
    // The guard above keeps a stray closing bracket from wrapping the unsigned depth, which would
    // hide the directives after it.
    _depth--;
  }
}

void IncludeScanner::endWord()
{
  _lex = Lex::CODE;
  if (_keepWord) {
    _names.push(_word);
    _directive = Directive::NONE;
  } else {
    _directive = _depth == 0 && _word == "include" ? Directive::KEYWORD : Directive::NONE;
  }
  _keepWord = false;
  _word.clear();
}

bool scanIncludes(const vstring& path, Stack<vstring>& names)
{
  names.reset();
  // stat first: opening a device may act on it
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    return false;
  }
  // and what was opened must still be a regular file
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  // O_NONBLOCK keeps the open from waiting for a writer if the path became a FIFO after the first
  // check.
  if (fd < 0) {
    return false;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  IncludeScanner scanner;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      break;
    }
    scanner.feed(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  // a name cut off at the file's end is no directive: the reader refuses it
  names = scanner.names();
  return true;
}

void IncludeFinder::forEachCandidate(const vstring& file, const vstring& problemFile,
                                     const Lib::Set<vstring>& skipped,
                                     const std::function<void(const vstring&)>& found)
{
  std::set<std::pair<dev_t, ino_t>> reached;
  Stack<vstring> toScan;
  toScan.push(file);
  while (toScan.isNonEmpty()) {
    vstring path = toScan.pop();
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
      continue;
    }
    // Device and inode identify the file itself, so two paths or links to one file count as one,
    // and an include cycle ends here.
    std::pair<dev_t, ino_t> id(st.st_dev, st.st_ino);
    if (!reached.insert(id).second) {
      continue;
    }
    // This table outlives the call, whereas reached starts empty for each walk.
    auto known = _names.find(id);
    if (known == _names.end()) {
      Stack<vstring> names;
      scanIncludes(path, names);
      known = _names.emplace(id, names).first;
    }
    for (const vstring& name : known->second) {
      if (skipped.contains(name)) {
        continue;
      }
      Stack<vstring> candidates = Lib::env.options->includeFileCandidates(name, problemFile);
      for (const vstring& candidate : candidates) {
        found(candidate);
      }
      // Just the last candidate is followed. If it does not exist, the stat at the top of the loop
      // drops it.
      toScan.push(candidates.top());
    }
  }
}

} // namespace Parse
