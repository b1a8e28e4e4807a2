/*
 * LispFuzz: the s-expression reader on one in-memory text. A tree that
 * reads is walked the way the SMT-LIB reader walks it (checked reads of
 * atoms and lists, printing in error messages) and then freed with an
 * explicit stack, since the reader promises trees of any depth.
 */
#include <cstdlib>
#include <sstream>

#include "FuzzSupport.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Input/LispLexer.hpp"
#include "Shell/Input/LispParser.hpp"

using namespace Lib;
using Shell::LispListReader;
using Shell::LispParser;

namespace {

// Each list is read element by element as an atom or a list; a deep tree
// is visited without recursion.
void walk(LispParser::Expression* root)
{
  Stack<LispParser::Expression*> todo;
  todo.push(root);
  while (todo.isNonEmpty()) {
    LispParser::Expression* e = todo.pop();
    if (e->isAtom()) {
      continue;
    }
    LispListReader reader(e);
    while (reader.hasNext()) {
      vstring atom;
      if (!reader.tryReadAtom(atom)) {
        todo.push(reader.readListExpr());
      }
    }
    try {
      reader.acceptEOL();
    } catch (Exception&) {
      std::abort(); // the reader said that nothing was left
    }
  }
}

void destroy(LispParser::Expression* root)
{
  Stack<LispParser::Expression*> todo;
  todo.push(root);
  while (todo.isNonEmpty()) {
    LispParser::Expression* e = todo.pop();
    LispParser::EList* cells = e->list;
    while (cells) {
      todo.push(LispParser::EList::pop(cells));
    }
    delete e;
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Fuzz::setUpProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  std::istringstream in{vstring(reinterpret_cast<const char*>(data), size)};
  Shell::LispLexer lexer(in);
  LispParser parser(lexer);
  LispParser::Expression* tree = nullptr;
  try {
    tree = parser.parse();
  } catch (Exception&) {
    return 0;
  }
  walk(tree);
  // errors print the expression: a shallow one is enough to exercise it
  if (size < 4096) {
    (void)tree->toString();
  }
  destroy(tree);
  return 0;
}
