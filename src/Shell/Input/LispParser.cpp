/*
 * Builds a tree of atoms and lists from the token stream, prints and frees such trees, and reads
 * them back element by element. The parser appends through a pointer to the link where the next
 * cell belongs, and saves one such pointer per open list to resume after its closing parenthesis.
 * Printing and freeing use explicit stacks too, so deep nesting does not exhaust the call stack.
 * The list reader moves a cursor along cells the tree still owns, so the tree must outlive it.
 */
#include "Shell/Input/LispParser.hpp"

#include <algorithm>

#include "Runtime/Int.hpp"
#include "Runtime/Stack.hpp"

namespace Shell {

using namespace Lib;

// ---------------------------------------------------------------- printing

vstring LispParser::Expression::toString() const
{
  if (isAtom()) {
    return str;
  }
  // Walked with an explicit stack: an error may print a very deep term.
  // Each entry is the rest of a list still being printed.
  vstring res = "(";
  Stack<const EList*> todo;
  todo.push(list);
  bool first = true;
  while (todo.isNonEmpty()) {
    const EList* rest = todo.pop();
    if (!rest) {
      res += ")";
      first = false;
      continue;
    }
    if (!first) {
      res += " ";
    }
    first = false;
    // The rest goes on the stack before a sublist does, so printing resumes here once the sublist
    // is closed.
    todo.push(rest->tail());
    const Expression* e = rest->head();
    if (e->isAtom()) {
      res += e->str;
    } else {
      res += "(";
      // No blank follows a left parenthesis; when a list closes, first is cleared again so that
      // its next sibling gets one.
      first = true;
      todo.push(e->list);
    }
  }
  return res;
}

vstring LispParser::Expression::excerpt() const
{
  static const size_t width = 80;
  vstring text = toString();
  size_t cut = text.find('\n');
  if (cut == vstring::npos && text.size() > width) {
    cut = width;
  }
  if (cut != vstring::npos) {
    // A newline cuts even a short text, and a first newline beyond 80 characters still cuts at 80.
    text = text.substr(0, std::min(cut, width)) + "...";
  }
  return text + " in line " + Int::toString(line);
}

// ---------------------------------------------------------------- parsing

LispParser::Exception::Exception(const vstring& message, const Token& token)
    : _text(message + " in line " + Int::toString(token.line) + " at " + token.text)
{
}

void LispParser::Exception::cry(std::ostream& out) const { out << "Parser exception: " << _text << "\n"; }

// Without recursion: trees may be nested arbitrarily deep.
void LispParser::destroy(Expression* root)
{
  Stack<Expression*> todo;
  todo.push(root);
  while (todo.isNonEmpty()) {
    Expression* e = todo.pop();
    // Each pop takes a cell off the list and hands its element to the stack, so the node has no
    // children left when it is deleted.
    while (e->list) {
      todo.push(EList::pop(e->list));
    }
    delete e;
  }
}

LispParser::Expression* LispParser::parse()
{
  Expression* root = new Expression(LIST);
  try {
    parse(&root->list);
  } catch (...) {
    // the caller never sees a tree that did not read to its end
    destroy(root);
    throw;
  }
  return root;
}

void LispParser::parse(EList** last)
{
  Stack<OpenList>& openLists = _openLists;
  openLists.reset();

  // insertAt is the address of the null link where the next expression goes, so appending takes
  // constant time and an empty list is no special case.
  EList** insertAt = last;
  Token token;
  for (;;) {
    _lexer.readToken(token);
    switch (token.type) {
    case TT_INTEGER:
    case TT_REAL:
    case TT_NAME: {
      *insertAt = new EList(new Expression(ATOM, token.text, token.line));
      insertAt = (*insertAt)->tailRef();
      break;
    }
    case TT_LPAR: {
      _balance++;
      Expression* e = new Expression(LIST, token.line);
      *insertAt = new EList(e);
      // The new list is already linked into its parent, so after an error the partial tree can be
      // freed from the root. The saved link is where reading resumes: in (a (b) c) the cell of c
      // goes behind the cell of (b).
      openLists.push(OpenList{(*insertAt)->tailRef(), e});
      insertAt = &e->list;
      break;
    }
    case TT_RPAR:
      if (_balance == 0) {
        throw Exception("unmatched right parenthesis", token);
      }
      _balance--;
      insertAt = openLists.pop().after;
      break;
    case TT_EOF: {
      if (_balance == 0) {
        return;
      }
      // the end of input names nothing: name the innermost list left open
      const Expression* open = openLists.top().list;
      Token opening;
      opening.line = open->line;
      opening.text = "(";
      // For the unfinished input (assert (p x the message shows "(p" and the line of that inner
      // parenthesis; a list that is empty or begins with a list shows just "(".
      if (open->list && open->list->head()->isAtom()) {
        opening.text += open->list->head()->str;
      }
      throw Exception("unmatched left parenthesis", opening);
    }
    }
  }
}

// ---------------------------------------------------------------- list reader

LispListReader::LispListReader(Expression* list) : _list(nullptr)
{
  if (!list->isList()) {
    lispError(list, "list expected");
  }
  _list = list->list;
}

LispParser::Expression* LispListReader::peekAtNext()
{
  if (!_list) {
    lispCurrError("expression expected");
  }
  return _list->head();
}

LispParser::Expression* LispListReader::readNext()
{
  // Throws on an exhausted list, so the tail is taken of a real cell.
  Expression* e = peekAtNext();
  _list = _list->tail();
  return e;
}

// On failure neither out nor the cursor changes, so a caller can try another reading of the same
// element.
bool LispListReader::tryReadAtom(vstring& out)
{
  if (!_list || !_list->head()->isAtom()) {
    return false;
  }
  out = _list->head()->str;
  _list = _list->tail();
  return true;
}

bool LispListReader::tryAcceptAtom(const vstring& atom)
{
  // Texts are compared as the lexer left them, delimiters included, so |a| does not match a.
  if (!_list || !_list->head()->isAtom() || _list->head()->str != atom) {
    return false;
  }
  _list = _list->tail();
  return true;
}

vstring LispListReader::readAtom()
{
  vstring res;
  if (!tryReadAtom(res)) {
    lispCurrError("atom expected");
  }
  return res;
}

void LispListReader::acceptAtom(const vstring& atom)
{
  if (!tryAcceptAtom(atom)) {
    lispCurrError("atom \"" + atom + "\" expected");
  }
}

LispParser::Expression* LispListReader::readListExpr()
{
  if (!_list || !_list->head()->isList()) {
    lispCurrError("list expected");
  }
  return readNext();
}

// An empty list comes back as null, which a LispListReader built on it takes as nothing left to
// read.
LispParser::EList* LispListReader::readList() { return readListExpr()->list; }

void LispListReader::acceptEOL()
{
  // Meant for after the expected elements were read: the error then shows the first surplus one.
  if (_list) {
    lispCurrError("<eol> expected");
  }
}

void LispListReader::lispError(const Expression* expr, const vstring& message)
{
  throw UserErrorException(message + ": " + (expr ? expr->excerpt() : vstring("<eol>")));
}

void LispListReader::lispCurrError(const vstring& message) const { lispError(_list ? _list->head() : nullptr, message); }

} // namespace Shell
