/*
 * Walks terms with a stack of pending positions, stepping through an argument array until the info
 * word ends it. Most walks push the next sibling before the arguments of the current term, so the
 * arguments come off first and the order is depth first. In several iterators next() only marks
 * the top position as used, and the following hasNext() moves past it; until then the position
 * stays on the stack.
 */
#include "Kernel/TermIterators.hpp"

namespace Kernel {

// ---- VariableIterator

void VariableIterator::reset(const Term* t)
{
  _stack.reset();
  _used = false;
  if (enterable(t)) {
    _stack.push(t->args());
  }
}

void VariableIterator::reset(TermList t)
{
  if (t.isTerm()) {
    reset(t.term());
    return;
  }
  _stack.reset();
  _used = false;
  // the variable's next word is the end marker
  _aux[0].makeEmpty();
  _aux[1] = t;
  _stack.push(&_aux[1]);
}

bool VariableIterator::hasNext()
{
  if (_stack.isEmpty()) {
    return false;
  }
  if (!_used && _stack.top()->isVar()) {
    return true;
  }
  while (_stack.isNonEmpty()) {
    const TermList* p = _stack.pop();
    // Steps past the variable that next() returned. Clearing _used lets the next variable found be
    // reported instead of skipped as well.
    if (_used && p->isVar()) {
      _used = false;
      p = p->next();
    }
    if (p->isEmpty()) {
      continue;
    }
    if (p->isVar()) {
      _stack.push(p);
      return true;
    }
    const Term* u = p->term();
    _stack.push(p->next());
    if (enterable(u)) {
      _stack.push(u->args());
    }
  }
  return false;
}

// ---- SubtermIterator

SubtermIterator::SubtermIterator(const Term* t) : _used(false)
{
  Lib::Recycler::get(_stack);
  // End markers are kept off this stack, so a non-empty stack means that a subterm is waiting.
  if (t->arity() != 0) {
    _stack->push(t->args());
  }
}

bool SubtermIterator::hasNext()
{
  if (_stack->isEmpty()) {
    return false;
  }
  if (!_used) {
    return true;
  }
  _used = false;
  const TermList* p = _stack->pop();
  if (!p->next()->isEmpty()) {
    _stack->push(p->next());
  }
  if (p->isTerm() && p->term()->arity() != 0) {
    _stack->push(p->term()->args());
  }
  return _stack->isNonEmpty();
}

// Call it after next() and before the following hasNext(), while the returned position is still on
// top. Clearing _used keeps hasNext() from stepping over the sibling pushed here.
void SubtermIterator::right()
{
  _used = false;
  const TermList* p = _stack->pop();
  if (!p->next()->isEmpty()) {
    _stack->push(p->next());
  }
}

// ---- NonVariableIterator

NonVariableIterator::NonVariableIterator(Term* t, bool includeSelf) : _stack(8), _added(0)
{
  _stack.push(TermList(t));
  if (!includeSelf) {
    next();
  }
}

TermList NonVariableIterator::next()
{
  TermList u = _stack.pop();
  _added = 0;
  // The last argument ends up on top: f(a, b) yields b before a.
  for (const TermList* arg = u.term()->args(); !arg->isEmpty(); arg = arg->next()) {
    if (arg->isTerm()) {
      _stack.push(*arg);
      _added++;
    }
  }
  return u;
}

void NonVariableIterator::right()
{
  // The words counted by _added are on top only until another next(). The count falls to zero, so
  // a repeated call removes nothing more.
  while (_added > 0) {
    _added--;
    _stack.pop();
  }
}

// ---- PolishSubtermIterator

PolishSubtermIterator::PolishSubtermIterator(const TermList* args) : _stack(8), _used(false)
{
  if (!args->isEmpty()) {
    descend(args);
  }
}

void PolishSubtermIterator::descend(const TermList* p)
{
  _stack.push(p);
  while (p->isTerm() && p->term()->arity() != 0) {
    p = p->term()->args();
    _stack.push(p);
  }
}

bool PolishSubtermIterator::hasNext()
{
  if (_stack.isEmpty()) {
    return false;
  }
  if (!_used) {
    return true;
  }
  _used = false;
  const TermList* p = _stack.pop();
  // With no sibling left, the new top is the enclosing term, whose arguments are now all done. For
  // the arguments of h(f(X), a) the stack starts as f(X), X and the walk yields X, f(X), a.
  if (!p->next()->isEmpty()) {
    descend(p->next());
  }
  return _stack.isNonEmpty();
}

// ---- TermVarIterator

bool TermVarIterator::hasNext()
{
  while (_stack.isNonEmpty()) {
    const TermList* p = _stack.pop();
    if (p->isEmpty()) {
      continue;
    }
    // The walk is already past the variable when it is reported, so a second hasNext() would
    // overwrite _var. Constants need no arity test, since their args() is the end marker itself.
    _stack.push(p->next());
    if (p->isVar()) {
      _var = p->var();
      return true;
    }
    _stack.push(p->term()->args());
  }
  return false;
}

// ---- TermFunIterator

TermFunIterator::TermFunIterator(const Term* t) : _hasNext(true), _next(t->functor()), _stack(64)
{
  // The term's own functor is already pending in _next, so only its arguments are left to walk.
  _stack.push(t->args());
}

bool TermFunIterator::hasNext()
{
  if (_hasNext) {
    return true;
  }
  while (_stack.isNonEmpty()) {
    const TermList* p = _stack.pop();
    if (p->isEmpty()) {
      continue;
    }
    _stack.push(p->next());
    if (p->isVar()) {
      continue;
    }
    _hasNext = true;
    _next = p->term()->functor();
    _stack.push(p->term()->args());
    return true;
  }
  return false;
}

// ---- DisagreementSetIterator

DisagreementSetIterator::DisagreementSetIterator(TermList s, TermList t, bool disjunctVariables)
    : _stack(8), _disjunctVariables(disjunctVariables)
{
  _pending.first.makeEmpty();
  if (TermList::sameTop(s, t) && !s.isVar()) {
    if (s.term()->arity() != 0) {
      _stack.push(s.term()->args());
      _stack.push(t.term()->args());
    }
  } else {
    _pending = {s, t};
  }
}

DisagreementSetIterator::DisagreementSetIterator(Term* s, Term* t, bool disjunctVariables) : _stack(8)
{
  reset(s, t, disjunctVariables);
}

void DisagreementSetIterator::reset(Term* s, Term* t, bool disjunctVariables)
{
  _disjunctVariables = disjunctVariables;
  _pending.first.makeEmpty();
  _stack.reset();
  if (s->arity() != 0) {
    _stack.push(s->args());
    _stack.push(t->args());
  }
}

bool DisagreementSetIterator::hasNext()
{
  if (!_pending.first.isEmpty()) {
    return true;
  }
  while (_stack.isNonEmpty()) {
    const TermList* tp = _stack.pop();
    const TermList* sp = _stack.pop();
    // One test serves both sides: the arrays belong to terms with matching heads and so have equal
    // length. f(X, a) against f(b, c) gives X with b, then a with c.
    if (!sp->next()->isEmpty()) {
      _stack.push(sp->next());
      _stack.push(tp->next());
    }
    TermList ss = *sp;
    TermList tt = *tp;
    // Equal words mean the same variable or the same term object, so nothing below can differ.
    // With variables apart this shortcut would lose the pairs of X with X.
    if (!_disjunctVariables && ss == tt) {
      continue;
    }
    if (!TermList::sameTopFunctor(ss, tt)) {
      _pending = {ss, tt};
      return true;
    }
    if (ss.term()->arity() != 0) {
      _stack.push(ss.term()->args());
      _stack.push(tt.term()->args());
    }
  }
  return false;
}

} // namespace Kernel
