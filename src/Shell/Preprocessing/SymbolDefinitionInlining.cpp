/*
 * Rewrites a formula or term by expanding each occurrence of one symbol into its definition. The
 * process() overloads walk down through formulas, lists and terms and hand an occurrence to
 * substitute(), which builds the copy and renames the binding's own variables from the second copy
 * on. A part in which nothing changed comes back as it was, and its parent compares the two to
 * decide whether to rebuild itself. The copy counter, offset and renaming list carry over from
 * call to call, so the order of the walk fixes which numbers the copies get.
 */
#include "Shell/Preprocessing/SymbolDefinitionInlining.hpp"

#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"

using namespace Kernel;

// Pairs the let's variables with the occurrence's arguments by position and applies the result to
// the binding. For f(X0, X1) = g(X1, X0), the occurrence f(a, b) binds X0 to a and X1 to b and
// gives g(b, a).
TermList SymbolDefinitionInlining::substitute(Term* occurrence)
{
  Substitution subst;
  VList* x = _bindingVariables;
  for (unsigned i = 0; i < occurrence->arity() && x; i++, x = x->tail()) {
    subst.bind(x->head(), *occurrence->nthArgument(i));
  }
  // The bound variables are gathered only when a second copy is due, so a symbol used once costs
  // no walk over its binding. The list is then reused for all later copies.
  if (_copyCount == 1 && _binding.isTerm() && !_binding.term()->shared()) {
    collectBoundVariables(_binding);
  }
  if (_copyCount >= 1) {
    for (Lib::List<unsigned>* v = _boundVariables; v; v = v->tail()) {
      // The offset is raised before use, so it must come in no lower than the highest variable
      // already in use. With offset 10 and two bound variables, the second copy gets 11 and 12 and
      // the third 13 and 14.
      _freshVariableOffset++;
      subst.bind(static_cast<int>(v->head()), TermList(_freshVariableOffset, false));
      _variableRenamings = new Lib::List<std::pair<unsigned, unsigned>>(
          std::make_pair(v->head(), _freshVariableOffset), _variableRenamings);
    }
  }
  _copyCount++;
  if (_binding.isOrdinaryVar()) {
    return subst.apply(_binding.var());
  }
  if (_binding.isSpecialVar()) {
    return _binding;
  }
  return SubstHelper::apply(_binding, subst);
}

// ---------------------------------------------------------------- bound variables

void SymbolDefinitionInlining::collectBoundVariables(Formula* f)
{
  switch (f->connective()) {
  case AND:
  case OR:
    for (FormulaList* m = f->args(); m; m = m->tail()) {
      collectBoundVariables(m->head());
    }
    return;
  case IMP:
  case IFF:
  case XOR:
    collectBoundVariables(f->left());
    collectBoundVariables(f->right());
    return;
  case NOT:
    collectBoundVariables(f->uarg());
    return;
  case FORALL:
  case EXISTS:
    collectBoundVariables(f->qarg());
    for (VList* v = f->vars(); v; v = v->tail()) {
      _boundVariables = new Lib::List<unsigned>(static_cast<unsigned>(v->head()), _boundVariables);
    }
    return;
  case LITERAL:
    if (!f->literal()->shared()) {
      collectBoundVariables(static_cast<Term*>(f->literal()));
    }
    return;
  case BOOL_TERM:
    collectBoundVariables(f->getBooleanTerm());
    return;
  default:
    return;
  }
}

void SymbolDefinitionInlining::collectBoundVariables(TermList t)
{
  if (t.isTerm() && !t.term()->shared()) {
    collectBoundVariables(t.term());
  }
}

void SymbolDefinitionInlining::collectBoundVariables(Term* t)
{
  if (t->isSpecial()) {
    Term::SpecialTermData* sd = t->getSpecialData();
    switch (t->functor()) {
    case Term::SF_LET:
      // Only the binding and the let's own variables are handled here. The body is argument 0 and
      // is reached by the loop after the switch, as are the branches of an if-then-else.
      collectBoundVariables(sd->getBinding());
      for (VList* v = sd->getVariables(); v; v = v->tail()) {
        _boundVariables = new Lib::List<unsigned>(static_cast<unsigned>(v->head()), _boundVariables);
      }
      break;
    case Term::SF_LET_TUPLE:
      collectBoundVariables(sd->getBinding());
      break;
    case Term::SF_TUPLE:
      collectBoundVariables(TermList(sd->getTupleTerm()));
      break;
    case Term::SF_FORMULA:
      collectBoundVariables(sd->getFormula());
      break;
    case Term::SF_ITE:
      collectBoundVariables(sd->getCondition());
      break;
    default:
      break;
    }
  }
  for (unsigned i = 0; i < t->arity(); i++) {
    collectBoundVariables(*t->nthArgument(i));
  }
}

// ---------------------------------------------------------------- walks

TermList SymbolDefinitionInlining::process(TermList ts)
{
  if (ts.isVar()) {
    return ts;
  }
  Term* t = ts.term();
  if (!t->isSpecial()) {
    if (!_isPredicate && t->functor() == _symbol) {
      return substitute(t);
    }
    Lib::Stack<TermList> args(t->arity());
    bool changed = false;
    for (unsigned i = 0; i < t->arity(); i++) {
      TermList a = *t->nthArgument(i);
      TermList b = process(a);
      changed |= a != b;
      args.push(b);
    }
    return changed ? TermList(Term::create(t, args.begin())) : ts;
  }
  Term::SpecialTermData* sd = t->getSpecialData();
  switch (t->functor()) {
  case Term::SF_ITE: {
    Formula* c = process(sd->getCondition());
    TermList th = process(*t->nthArgument(0));
    TermList el = process(*t->nthArgument(1));
    if (c == sd->getCondition() && th == *t->nthArgument(0) && el == *t->nthArgument(1)) {
      return ts;
    }
    return TermList(Term::createITE(c, th, el, sd->getSort()));
  }
  case Term::SF_LET:
  case Term::SF_LET_TUPLE: {
    TermList binding = process(sd->getBinding());
    TermList body = process(*t->nthArgument(0));
    if (binding == sd->getBinding() && body == *t->nthArgument(0)) {
      return ts;
    }
    if (t->isLet()) {
      return TermList(Term::createLet(sd->getFunctor(), sd->getVariables(), binding, body, sd->getSort()));
    }
    return TermList(Term::createTupleLet(sd->getFunctor(), sd->getTupleSymbols(), binding, body, sd->getSort()));
  }
  case Term::SF_FORMULA: {
    Formula* f = process(sd->getFormula());
    return f == sd->getFormula() ? ts : TermList(Term::createFormula(f));
  }
  case Term::SF_TUPLE: {
    TermList inner(sd->getTupleTerm());
    TermList s = process(inner);
    if (s == inner) {
      return ts;
    }
    // Inlining may leave a tuple that only takes another one apart and puts it together again: the
    // tuple of projections 0 and 1 of t is t itself, so t is returned. The test is made only when
    // the tuple has changed.
    TermList mirrored;
    if (mirroredTuple(s.term(), mirrored)) {
      return mirrored;
    }
    return TermList(Term::createTuple(s.term()));
  }
  default:
    return ts;
  }
}

Formula* SymbolDefinitionInlining::process(Formula* f)
{
  switch (f->connective()) {
  case LITERAL: {
    Literal* l = f->literal();
    if (_isPredicate && l->functor() == _symbol) {
      TermList b = substitute(l);
      Formula* positive;
      // The binding of a predicate is a boolean term, while a formula is needed here, so the copy
      // is converted according to its shape. A variable can only be wrapped.
      if (b.isVar()) {
        positive = new BoolTermFormula(b);
      } else if (!b.term()->isSpecial()) {
        // A term that is not special is taken to be one of the two boolean constants: the true one
        // gives the formula true, and anything else gives false.
        positive = new Formula(Lib::env.signature->isFoolConstantSymbol(true, b.term()->functor()));
      } else if (b.term()->isFormula()) {
        Formula* inner = b.term()->getSpecialData()->getFormula();
        // A negative occurrence over a literal flips that literal, so ~p with p defined as q(a)
        // becomes the literal ~q(a) and not a negation node over q(a).
        if (l->isNegative() && inner->connective() == LITERAL) {
          return new LiteralFormula(Literal::complementaryLiteral(inner->literal()));
        }
        positive = inner;
      } else {
        positive = new BoolTermFormula(b);
      }
      return l->isPositive() ? positive : new NegatedFormula(positive);
    }
    if (l->arity() == 0) {
      return f;
    }
    Lib::Stack<TermList> args(l->arity());
    bool changed = false;
    for (unsigned i = 0; i < l->arity(); i++) {
      TermList a = *l->nthArgument(i);
      TermList b = process(a);
      changed |= a != b;
      args.push(b);
    }
    return changed ? new LiteralFormula(Literal::create(l, args.begin())) : f;
  }
  case AND:
  case OR: {
    FormulaList* args = process(f->args());
    return args == f->args() ? f : new JunctionFormula(f->connective(), args);
  }
  case IMP:
  case IFF:
  case XOR: {
    Formula* l = process(f->left());
    Formula* r = process(f->right());
    return l == f->left() && r == f->right() ? f : new BinaryFormula(f->connective(), l, r);
  }
  case NOT: {
    Formula* a = process(f->uarg());
    return a == f->uarg() ? f : new NegatedFormula(a);
  }
  case FORALL:
  case EXISTS: {
    Formula* a = process(f->qarg());
    return a == f->qarg() ? f : new QuantifiedFormula(f->connective(), f->vars(), f->sorts(), a);
  }
  case BOOL_TERM: {
    TermList t = f->getBooleanTerm();
    TermList s = process(t);
    return s == t ? f : new BoolTermFormula(s);
  }
  default:
    return f;
  }
}

FormulaList* SymbolDefinitionInlining::process(FormulaList* fs)
{
  Lib::Stack<Formula*> done;
  bool changed = false;
  for (FormulaList* c = fs; c; c = c->tail()) {
    Formula* g = process(c->head());
    changed |= g != c->head();
    done.push(g);
  }
  // The old list itself must come back when nothing changed, because the AND and OR case compares
  // list pointers.
  if (!changed) {
    return fs;
  }
  FormulaList* out = nullptr;
  for (size_t i = done.size(); i > 0; i--) {
    out = new FormulaList(done[i - 1], out);
  }
  return out;
}

// Looks for one common term that all the components are projections of. The first component writes
// result before the later ones are tested, so result counts only when the answer is true.
bool SymbolDefinitionInlining::mirroredTuple(Term* tuple, TermList& result)
{
  unsigned tupleSort = SortHelper::getResultSort(tuple);
  for (unsigned j = 0; j < tuple->arity(); j++) {
    TermList a = *tuple->nthArgument(j);
    if (a.isVar()) {
      return false;
    }
    // The projection depends on the position, so the components must stand in order: a tuple of
    // projection 1 and then projection 0 of t fails at j = 0.
    unsigned projection = Theory::tuples()->getProjectionFunctor(j, tupleSort);
    Term* proj;
    if (!a.term()->isSpecial()) {
      proj = a.term();
      if (proj->functor() != projection) {
        return false;
      }
    } else if (a.term()->isFormula()) {
      Formula* f = a.term()->getSpecialData()->getFormula();
      if (f->connective() != LITERAL || f->literal()->functor() != projection) {
        return false;
      }
      proj = f->literal();
    } else {
      return false;
    }
    TermList p = *proj->nthArgument(0);
    if (p.isVar()) {
      return false;
    }
    if (j == 0) {
      result = p;
    } else if (p != result) {
      return false;
    }
  }
  return true;
}
