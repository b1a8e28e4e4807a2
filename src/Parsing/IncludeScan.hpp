/*
 * IncludeScan: the files a TPTP problem includes, found without parsing it.
 * The batch mode needs them before any problem runs, to keep its output
 * files off them; parsing there would fill the batch process's signature,
 * which every problem process forked from it inherits.
 */
#ifndef PARSING_INCLUDESCAN_HPP
#define PARSING_INCLUDESCAN_HPP

#include <sys/types.h>

#include <functional>
#include <map>
#include <utility>

#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

namespace Parse {

// The top-level include directives of a TPTP text given in pieces, in one
// pass: comments, quoted atoms and distinct objects are skipped, and a name
// is kept as the reader keeps it (the text between the quotes, a backslash
// and the character after it included).
class IncludeScanner {
public:
  void feed(const char* text, size_t length);
  // The names of the directives read so far, in order.
  const Lib::Stack<Lib::vstring>& names() const { return _names; }

private:
  enum class Lex { CODE, WORD, SLASH, LINE_COMMENT, BLOCK_COMMENT, BLOCK_STAR, QUOTED, QUOTED_ESCAPE, DISTINCT,
                   DISTINCT_ESCAPE };
  // where the tokens so far stand in "include ( name"
  enum class Directive { NONE, KEYWORD, PAREN };
  void character(char c);
  // a token other than a word or a quoted atom
  void symbol(char c);
  void endWord();

  Lex _lex = Lex::CODE;
  Directive _directive = Directive::NONE;
  unsigned _depth = 0; // of ( and [
  Lib::vstring _word;  // the word or quoted atom being read, when it may be a name
  bool _keepWord = false;
  Lib::Stack<Lib::vstring> _names;
};

// The include names of the regular file at path, read in pieces. False, and
// no names, when path names no regular file (a FIFO, a device or a folder
// is never opened: its reader meets it later) or it cannot be opened.
bool scanIncludes(const Lib::vstring& path, Lib::Stack<Lib::vstring>& names);

// The files that reading a TPTP file as its reader does would look for,
// the include names of each file scanned once however often it is reached.
class IncludeFinder {
public:
  // Calls found with every place the reader of problemFile looks for the
  // file of an include of file, of the files those resolve to, and so on
  // (Options::includeFileCandidates, in its order); a name in skipped is
  // not read, and a file reached again (an include cycle) not again.
  void forEachCandidate(const Lib::vstring& file, const Lib::vstring& problemFile,
                        const Lib::Set<Lib::vstring>& skipped, const std::function<void(const Lib::vstring&)>& found);

private:
  std::map<std::pair<dev_t, ino_t>, Lib::Stack<Lib::vstring>> _names;
};

} // namespace Parse

#endif
