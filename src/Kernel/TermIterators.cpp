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
  while (_added > 0) {
    _added--;
    _stack.pop();
  }
}

} // namespace Kernel
