#include "Parsing/NestingLimit.hpp"

#include <algorithm>

#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Stack.hpp"

namespace Parse {

using namespace Lib;
using namespace Kernel;

// The deepest nesting of special terms (if-then-else, let and formula
// terms) in f, one level for each, so one for each if-then-else, let or
// formula argument written. Shared terms hold no special term and are
// not entered; an unshared term reached again no deeper is not walked again.
unsigned specialTermDepth(Formula* f)
{
  struct Item {
    Formula* formula; // the formula to walk, or null for the term
    TermList term;
    unsigned depth;
  };
  Stack<Item> todo;
  DHMap<Term*, unsigned> seen;
  unsigned deepest = 0;
  auto pushTerm = [&](TermList t, unsigned depth) {
    if (t.isTerm() && !t.term()->shared()) {
      todo.push(Item{nullptr, t, depth});
    }
  };
  auto pushArgs = [&](Term* t, unsigned depth) {
    for (unsigned i = 0; i < t->arity(); i++) {
      pushTerm(*t->nthArgument(i), depth);
    }
  };
  todo.push(Item{f, TermList(), 0});
  while (todo.isNonEmpty()) {
    Item item = todo.pop();
    deepest = std::max(deepest, item.depth);
    if (item.formula) {
      Formula* g = item.formula;
      switch (g->connective()) {
      case LITERAL:
        pushArgs(g->literal(), item.depth);
        break;
      case AND:
      case OR:
        for (FormulaList* l = g->args(); l; l = l->tail()) {
          todo.push(Item{l->head(), TermList(), item.depth});
        }
        break;
      case IMP:
      case IFF:
      case XOR:
        todo.push(Item{g->left(), TermList(), item.depth});
        todo.push(Item{g->right(), TermList(), item.depth});
        break;
      case NOT:
        todo.push(Item{g->uarg(), TermList(), item.depth});
        break;
      case FORALL:
      case EXISTS:
        todo.push(Item{g->qarg(), TermList(), item.depth});
        break;
      case BOOL_TERM:
        pushTerm(g->getBooleanTerm(), item.depth);
        break;
      default:
        break;
      }
      continue;
    }
    Term* t = item.term.term();
    unsigned* known;
    if (!seen.getValuePtr(t, known, item.depth)) {
      if (*known >= item.depth) {
        continue;
      }
      *known = item.depth;
    }
    if (!t->isSpecial()) {
      pushArgs(t, item.depth);
      continue;
    }
    const Term::SpecialTermData* data = t->getSpecialData();
    // a boolean term wrapped back into a term is the one level it wraps
    bool wrapper = t->functor() == Term::SF_FORMULA && data->getFormula()->connective() == BOOL_TERM;
    unsigned inner = wrapper ? item.depth : item.depth + 1;
    deepest = std::max(deepest, inner);
    switch (t->functor()) {
    case Term::SF_FORMULA:
      todo.push(Item{data->getFormula(), TermList(), inner});
      break;
    case Term::SF_ITE:
      todo.push(Item{data->getCondition(), TermList(), inner});
      break;
    case Term::SF_LET:
    case Term::SF_LET_TUPLE:
      pushTerm(data->getBinding(), inner);
      break;
    case Term::SF_TUPLE:
      pushTerm(TermList(data->getTupleTerm()), inner);
      break;
    default:
      break;
    }
    pushArgs(t, inner);
  }
  return deepest;
}

vstring specialTermDepthMessage()
{
  return "if-then-else, let and formula terms nested more than " + Int::toString(MAX_SPECIAL_TERM_DEPTH) +
         " levels deep are not supported";
}

} // namespace Parse
