/*
 * LispParser: reads a whole input into a tree of s-expressions before any
 * of it is interpreted, so a lexical or parenthesis error anywhere stops a
 * run before its first command. Parsing keeps a stack of insertion points
 * instead of recursing, so nesting depth costs memory, not call depth.
 *
 * LispListReader is a cursor over the elements of one list with checking
 * read operations; the readers of the tree walk it through these and get
 * uniform messages for malformed input ("atom expected: (a b)").
 *
 * Nodes and list cells are allocator memory that belongs to whoever called
 * parse(), who frees a tree with destroy(); a parse that fails frees what it
 * had read.
 */
#ifndef SHELL_LISPPARSER_HPP
#define SHELL_LISPPARSER_HPP

#include <ostream>

#include "Runtime/Allocator.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Shell/Input/LispLexer.hpp"

namespace Shell {

class LispParser {
public:
  enum Tag : unsigned { ATOM = 0, LIST = 1 };

  struct Expression;
  typedef Lib::List<Expression*> EList;

  struct Expression {
    USE_ALLOCATOR(Expression);

    explicit Expression(Tag t, int ln = 0) : tag(t), line(ln), str(t == LIST ? "?" : ""), list(nullptr) {}
    Expression(Tag t, const vstring& s, int ln = 0) : tag(t), line(ln), str(s), list(nullptr) {}

    bool isAtom() const { return tag == ATOM; }
    bool isList() const { return tag == LIST; }
    // An atom's text; a list in parentheses, elements one blank apart.
    vstring toString() const;
    // The printed form cut to one line of at most 80 characters ("..."
    // marks a cut), then " in line " and the line: for error messages,
    // which must not echo a whole script.
    vstring excerpt() const;

    Tag tag;
    int line;    // where the atom or the list's left parenthesis is; 0 for the root
    vstring str; // an atom's text as the lexer returned it; "?" for a list
    EList* list; // a list's elements in input order, null when empty
  };

  class Exception : public Lib::Exception {
  public:
    Exception(const vstring& message, const Token& token);
    void cry(std::ostream& out) const override;
    const vstring& text() const { return _text; }

  private:
    vstring _text;
  };

  explicit LispParser(LispLexer& lexer) : _lexer(lexer), _balance(0) {}

  // A new list whose elements are the top-level expressions of the input.
  Expression* parse();
  // Appends the expressions read to the list whose end last points to.
  void parse(EList** last);
  // Frees a tree of any depth, its atoms' texts included.
  static void destroy(Expression* root);

private:
  LispLexer& _lexer; // borrowed
  int _balance;      // left parentheses not yet closed
  // parse(): the lists still open, innermost on top
  struct OpenList {
    EList** after;    // where the list's next sibling goes
    Expression* list; // for the message when it is never closed
  };
  Lib::Stack<OpenList> _openLists;
};

class LispListReader {
public:
  typedef LispParser::Expression Expression;
  typedef LispParser::EList EList;

  // Over a list's elements; an atom is a "list expected" error.
  explicit LispListReader(Expression* list);
  explicit LispListReader(EList* list) : _list(list) {}

  bool hasNext() const { return _list != nullptr; }
  // The next element; "expression expected" when none remains.
  Expression* peekAtNext();
  Expression* readNext();

  // ---- atoms
  bool tryReadAtom(vstring& out);
  bool tryAcceptAtom(const vstring& atom);
  vstring readAtom();
  void acceptAtom(const vstring& atom);

  // ---- lists
  Expression* readListExpr();
  EList* readList();

  void acceptEOL();

  // Throw a user error: the message, ": " and the expression's excerpt (or <eol>).
  [[noreturn]] static void lispError(const Expression* expr, const vstring& message);
  [[noreturn]] void lispCurrError(const vstring& message) const;

private:
  EList* _list; // the elements not yet read, shared with the tree
};

} // namespace Shell

#endif
