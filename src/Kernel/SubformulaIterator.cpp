/*
 * Walks formulas lazily: hasNext works through the pending records until it finds a formula, and
 * next hands that formula out and queues its parts. The two share _current, which next clears or
 * refills at once with a left, negated or quantified child. A caller must therefore get true from
 * hasNext before each next. The records are freed here, the formulas and terms they point to are
 * not.
 */
#include "Kernel/SubformulaIterator.hpp"

namespace Kernel {

namespace {
enum Kind : int {
  FORMULA_LIST = 0, // formulas of a list still to be returned
  ONE_FORMULA = 1,  // one formula still to be returned
  ARGUMENTS = 2,    // argument slots from here to the end marker still to be searched
  ONE_TERM = 3      // a term still to be searched
};
} // namespace

// The kind decides which type item is cast back to, so the two must change together.
struct SubformulaIterator::Element {
  USE_ALLOCATOR(Element);
  int kind;
  const void* item;
  int polarity;
  Element* next;
};

SubformulaIterator::SubformulaIterator(Formula* f) : _current(f), _currentPolarity(1), _reserve(nullptr) {}

SubformulaIterator::SubformulaIterator(FormulaList* list) : _current(nullptr), _currentPolarity(1), _reserve(nullptr)
{
  push(FORMULA_LIST, list, 1);
}

SubformulaIterator::~SubformulaIterator()
{
  while (_reserve) {
    pop();
  }
}

void SubformulaIterator::push(int kind, const void* item, int polarity)
{
  _reserve = new Element{kind, item, polarity, _reserve};
}

void SubformulaIterator::pop()
{
  Element* top = _reserve;
  _reserve = top->next;
  delete top;
}

bool SubformulaIterator::hasNext()
{
  while (!_current) {
    if (!_reserve) {
      return false;
    }
    Element* e = _reserve;
    switch (e->kind) {
    case FORMULA_LIST: {
      const FormulaList* list = static_cast<const FormulaList*>(e->item);
      if (list) {
        _current = list->head();
        _currentPolarity = e->polarity;
        // The record stays, holding the rest of the list, so the head's own parts are queued above
        // it and come before the next member.
        e->item = list->tail();
      } else {
        pop();
      }
      break;
    }
    case ONE_FORMULA:
      _current = const_cast<Formula*>(static_cast<const Formula*>(e->item));
      _currentPolarity = e->polarity;
      pop();
      break;
    case ARGUMENTS: {
      const TermList* slot = static_cast<const TermList*>(e->item);
      if (slot->isEmpty()) {
        pop();
      } else {
        // Step on before pushing: the term goes on top and is searched to its end before this
        // record resumes at the next slot.
        e->item = slot->next();
        if (slot->isTerm()) {
          push(ONE_TERM, slot->term(), e->polarity);
        }
      }
      break;
    }
    case ONE_TERM: {
      Term* t = const_cast<Term*>(static_cast<const Term*>(e->item));
      int q = e->polarity;
      // The record becomes the term's argument search in place, so whatever is pushed or made
      // current below comes first, such as a let binding before its body.
      e->kind = ARGUMENTS;
      e->item = t->args();
      if (!t->isSpecial()) {
        break;
      }
      Term::SpecialTermData* sd = t->getSpecialData();
      switch (t->functor()) {
      case Term::SF_ITE:
        _current = sd->getCondition();
        _currentPolarity = q;
        break;
      case Term::SF_FORMULA:
        _current = sd->getFormula();
        _currentPolarity = q;
        break;
      case Term::SF_TUPLE:
        push(ONE_TERM, sd->getTupleTerm(), q);
        break;
      case Term::SF_LET:
      case Term::SF_LET_TUPLE: {
        TermList binding = sd->getBinding();
        if (binding.isTerm()) {
          push(ONE_TERM, binding.term(), q);
        }
        break;
      }
      default:
        break;
      }
      break;
    }
    }
  }
  return true;
}

Formula* SubformulaIterator::next()
{
  int ignored;
  return next(ignored);
}

Formula* SubformulaIterator::next(int& resultPolarity)
{
  Formula* f = _current;
  int p = _currentPolarity;
  resultPolarity = p;
  _current = nullptr;
  switch (f->connective()) {
  case LITERAL:
    push(ARGUMENTS, f->literal()->args(), p);
    break;
  case AND:
  case OR:
    push(FORMULA_LIST, f->args(), p);
    break;
  case IMP:
    // The right side waits while the left goes next with its sign flipped: in (a => b) => c at 1,
    // a gets 1, b gets -1 and c gets 1.
    push(ONE_FORMULA, f->right(), p);
    _current = f->left();
    _currentPolarity = -p;
    break;
  case IFF:
  case XOR:
    // Zero is unchanged by negation, so everything below stays at 0.
    push(ONE_FORMULA, f->right(), 0);
    _current = f->left();
    _currentPolarity = 0;
    break;
  case NOT:
    _current = f->uarg();
    _currentPolarity = -p;
    break;
  case FORALL:
  case EXISTS:
    _current = f->qarg();
    _currentPolarity = p;
    break;
  case BOOL_TERM: {
    TermList t = f->getBooleanTerm();
    if (t.isTerm()) {
      push(ONE_TERM, t.term(), p);
    }
    break;
  }
  default:
    break;
  }
  return f;
}

} // namespace Kernel
