/*
 * The instruction loop of the free-variable walk.
 */
#include "Kernel/FormulaVarIterator.hpp"

namespace Kernel {

// Finds free variables lazily: a constructor pushes one start item, and hasNext then pops
// instructions until a variable qualifies or the stack runs dry. visitFormula and visitTerm do not
// recurse; they push the parts of a node for the same loop to handle. Each instruction takes its
// operand from the stack of its own kind, so both must be pushed together, as the push helpers do.
FormulaVarIterator::FormulaVarIterator(const Formula* f) : _found(false), _nextVar(0), _instructions(8)
{
  pushFormula(f);
}

FormulaVarIterator::FormulaVarIterator(const Term* t) : _found(false), _nextVar(0), _instructions(8)
{
  pushTerm(t);
}

FormulaVarIterator::FormulaVarIterator(const TermList* w) : _found(false), _nextVar(0), _instructions(8)
{
  pushTermList(*w);
}

void FormulaVarIterator::visitFormula(const Formula* f)
{
  switch (f->connective()) {
  case LITERAL:
    pushTerm(f->literal());
    break;
  case AND:
  case OR:
    for (const FormulaList* l = f->args(); l; l = l->tail()) {
      pushFormula(l->head());
    }
    break;
  case IMP:
  case IFF:
  case XOR:
    pushFormula(f->left());
    pushFormula(f->right());
    break;
  case NOT:
    pushFormula(f->uarg());
    break;
  case FORALL:
  case EXISTS:
    // Pushed in reverse of execution: the variables are bound, the body is walked, then they are
    // unbound. UNBIND_VARS has no operand of its own, since it reuses the list that pushBindVars
    // stores.
    _instructions.push(UNBIND_VARS);
    pushFormula(f->qarg());
    pushBindVars(f->vars());
    break;
  case BOOL_TERM:
    pushTermList(f->getBooleanTerm());
    break;
  default:
    // TRUE, FALSE, NAME: no variables
    break;
  }
}

void FormulaVarIterator::visitTerm(const Term* t)
{
  // The last argument ends on top of the stack, so f(X1, X2) reports X2 before X1.
  for (const TermList* arg = t->args(); !arg->isEmpty(); arg = arg->next()) {
    pushTermList(*arg);
  }
  if (!t->isSpecial()) {
    return;
  }
  const Term::SpecialTermData* sd = t->getSpecialData();
  switch (t->functor()) {
  case Term::SF_ITE:
    pushFormula(sd->getCondition());
    break;
  case Term::SF_LET:
    // the let's variables are bound in the binding, not in the body
    _instructions.push(UNBIND_VARS);
    // The body is among the ordinary arguments pushed above, so it is reached only after the
    // unbinding.
    pushTermList(sd->getBinding());
    pushBindVars(sd->getVariables());
    break;
  case Term::SF_FORMULA:
    pushFormula(sd->getFormula());
    break;
  case Term::SF_TUPLE: {
    const Term* inner = sd->getTupleTerm();
    for (const TermList* arg = inner->args(); !arg->isEmpty(); arg = arg->next()) {
      pushTermList(*arg);
    }
    break;
  }
  case Term::SF_LET_TUPLE:
    pushTermList(sd->getBinding());
    break;
  default:
    break;
  }
}

bool FormulaVarIterator::hasNext()
{
  if (_found) {
    return true;
  }
  while (_instructions.isNonEmpty()) {
    switch (_instructions.pop()) {
    case VISIT_FORMULA:
      visitFormula(_formulas.pop());
      break;
    case VISIT_TERM:
      visitTerm(_terms.pop());
      break;
    case VISIT_TERM_LIST: {
      TermList w = _termLists.pop();
      if (!w.isVar()) {
        pushTerm(w.term());
        break;
      }
      // a special variable counts as the variable of its number
      unsigned v = w.var();
      // A bound occurrence is skipped without being marked, so the same variable can still be
      // reported from a free occurrence elsewhere.
      if (_reported.get(static_cast<int>(v)) == 0 && _bound.get(static_cast<int>(v)) == 0) {
        _reported.increment(static_cast<int>(v));
        _nextVar = static_cast<int>(v);
        _found = true;
        // Leaving in mid-walk is fine because all progress lives in the stacks and counters; the
        // next call resumes here.
        return true;
      }
      break;
    }
    case BIND_VARS:
      // The list is only read, not popped, because the matching UNBIND_VARS needs it again.
      for (const VList* l = _vars.top(); l; l = l->tail()) {
        _bound.increment(l->head());
      }
      break;
    case UNBIND_VARS:
      // Inner scopes have already popped theirs, so the top list belongs to this scope. Counts
      // rather than flags keep nesting right: if two scopes bind X0, leaving the inner one takes
      // its count from 2 to 1, and X0 stays bound.
      for (const VList* l = _vars.pop(); l; l = l->tail()) {
        _bound.decrement(l->head());
      }
      break;
    default:
      break;
    }
  }
  return false;
}

} // namespace Kernel
