/*
 * Walks a formula or term of any nesting without recursion, by keeping the expressions still to
 * visit on a stack. Each constructor seeds the stack with its roots at polarity 1. A call to
 * next() takes the top entry, pushes that entry's direct parts with the polarity derived from its
 * own, and returns the entry, so a parent comes out before its parts. Callers must test hasNext()
 * before each next(), which pops without a test of its own.
 */
#include "Shell/Preprocessing/SubexpressionIterator.hpp"

using namespace Kernel;

namespace Shell {

SubexpressionIterator::SubexpressionIterator(Formula* f) : _subexpressions(8)
{
  _subexpressions.push(Expression(f, 1));
}

SubexpressionIterator::SubexpressionIterator(Term* t) : _subexpressions(8)
{
  _subexpressions.push(Expression(TermList(t), 1));
}

SubexpressionIterator::SubexpressionIterator(TermList t) : _subexpressions(8)
{
  _subexpressions.push(Expression(t, 1));
}

SubexpressionIterator::SubexpressionIterator(Lib::List<Formula*>* fs) : _subexpressions(8)
{
  // An empty list leaves the stack empty, so hasNext() is false from the start.
  for (Lib::List<Formula*>* it = fs; it; it = it->tail()) {
    _subexpressions.push(Expression(it->head(), 1));
  }
}

SubexpressionIterator::Expression SubexpressionIterator::next()
{
  Expression expr = _subexpressions.pop();
  int p = expr.getPolarity();

  if (expr.isFormula()) {
    Formula* f = expr.getFormula();
    switch (f->connective()) {
    case LITERAL: {
      Literal* lit = f->literal();
      for (unsigned i = 0; i < lit->arity(); i++) {
        _subexpressions.push(Expression(*lit->nthArgument(i), 1));
      }
      break;
    }
    case AND:
    case OR:
      for (FormulaList* it = f->args(); it; it = it->tail()) {
        _subexpressions.push(Expression(it->head(), p));
      }
      break;
    case IMP:
      // The left side of an implication counts as negated. From p => q at 1 come q at 1 and then p
      // at -1; at polarity 0 both sides stay 0, since -0 is 0.
      _subexpressions.push(Expression(f->left(), -p));
      _subexpressions.push(Expression(f->right(), p));
      break;
    case IFF:
    case XOR:
      _subexpressions.push(Expression(f->left(), 0));
      _subexpressions.push(Expression(f->right(), 0));
      break;
    case NOT:
      _subexpressions.push(Expression(f->uarg(), -p));
      break;
    case FORALL:
    case EXISTS:
      _subexpressions.push(Expression(f->qarg(), p));
      break;
    case BOOL_TERM:
      _subexpressions.push(Expression(f->getBooleanTerm(), p));
      break;
    default:
      break; // true, false and named formulas have no parts
    }
    return expr;
  }

  TermList t = expr.getTerm();
  // A variable has no parts to push, and it must be out of the way before t.term() is taken.
  if (t.isVar()) {
    return expr;
  }
  Term* term = t.term();
  if (!term->isSpecial()) {
    for (unsigned i = 0; i < term->arity(); i++) {
      _subexpressions.push(Expression(*term->nthArgument(i), 1));
    }
    return expr;
  }
  Term::SpecialTermData* sd = term->getSpecialData();
  switch (term->functor()) {
  case Term::SF_FORMULA:
    _subexpressions.push(Expression(sd->getFormula(), p));
    break;
  case Term::SF_ITE:
    _subexpressions.push(Expression(sd->getCondition(), 0));
    _subexpressions.push(Expression(*term->nthArgument(0), p));
    _subexpressions.push(Expression(*term->nthArgument(1), p));
    break;
  case Term::SF_TUPLE:
    _subexpressions.push(Expression(TermList(sd->getTupleTerm()), 1));
    break;
  case Term::SF_LET:
  case Term::SF_LET_TUPLE:
    _subexpressions.push(Expression(sd->getBinding(), 0));
    _subexpressions.push(Expression(*term->nthArgument(0), p));
    break;
  default:
    break;
  }
  return expr;
}

} // namespace Shell
