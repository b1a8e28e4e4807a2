/*
 * The lexicographic path ordering, by recursion over both terms.
 */
#include "Kernel/LPO.hpp"

namespace Kernel {

Ordering::Result LPO::compare(TermList s, TermList t) const
{
  if (s == t) {
    return EQUAL;
  }
  if (s.isOrdinaryVar()) {
    return t.containsSubterm(s) ? LESS : INCOMPARABLE;
  }
  if (t.isOrdinaryVar()) {
    return s.containsSubterm(t) ? GREATER : INCOMPARABLE;
  }
  return clpo(s.term(), t);
}

Ordering::Result LPO::clpo(Term* s, TermList t) const
{
  if (t.isOrdinaryVar()) {
    return TermList(s).containsSubterm(t) ? GREATER : INCOMPARABLE;
  }
  Term* tt = t.term();
  switch (compareFunctionPrecedences(s->functor(), tt->functor())) {
  case EQUAL:
    return cLMA(s, tt, s->args(), tt->args(), s->arity());
  case LESS:
    return reverse(cMA(tt, s->args(), s->arity()));
  default:
    return cMA(s, tt->args(), tt->arity());
  }
}

Ordering::Result LPO::cMA(Term* s, const TermList* us, unsigned n) const
{
  for (unsigned i = 0; i < n; i++, us = us->next()) {
    switch (clpo(s, *us)) {
    case GREATER:
      break;
    case INCOMPARABLE:
      return alpha(us->next(), n - i - 1, TermList(s)) == GREATER ? LESS : INCOMPARABLE;
    default:
      return LESS;
    }
  }
  return GREATER;
}

Ordering::Result LPO::cLMA(Term* s, Term* t, const TermList* ss, const TermList* ts, unsigned n) const
{
  for (unsigned i = 0; i < n; i++, ss = ss->next(), ts = ts->next()) {
    switch (compare(*ss, *ts)) {
    case EQUAL:
      break;
    case GREATER:
      return cMA(s, ts->next(), n - i - 1);
    case LESS:
      return reverse(cMA(t, ss->next(), n - i - 1));
    default:
      return cAA(s, t, ss->next(), ts->next(), n - i - 1);
    }
  }
  return EQUAL;
}

Ordering::Result LPO::cAA(Term* s, Term* t, const TermList* ss, const TermList* ts, unsigned n) const
{
  if (alpha(ss, n, TermList(t)) == GREATER) {
    return GREATER;
  }
  if (alpha(ts, n, TermList(s)) == GREATER) {
    return LESS;
  }
  return INCOMPARABLE;
}

Ordering::Result LPO::lpo(TermList s, TermList t) const
{
  if (s == t) {
    return EQUAL;
  }
  if (s.isOrdinaryVar()) {
    return INCOMPARABLE;
  }
  if (t.isOrdinaryVar()) {
    return s.containsSubterm(t) ? GREATER : INCOMPARABLE;
  }
  Term* st = s.term();
  Term* tt = t.term();
  switch (compareFunctionPrecedences(st->functor(), tt->functor())) {
  case EQUAL:
    return lexMAE(st, tt, st->args(), tt->args(), st->arity());
  case GREATER:
    return majo(st, tt->args(), tt->arity());
  default:
    return alpha(st->args(), st->arity(), t);
  }
}

Ordering::Result LPO::majo(Term* s, const TermList* ts, unsigned n) const
{
  for (unsigned i = 0; i < n; i++, ts = ts->next()) {
    if (lpo(TermList(s), *ts) != GREATER) {
      return INCOMPARABLE;
    }
  }
  return GREATER;
}

Ordering::Result LPO::alpha(const TermList* ws, unsigned n, TermList t) const
{
  for (unsigned i = 0; i < n; i++, ws = ws->next()) {
    Result r = lpo(*ws, t);
    if (r == GREATER || r == EQUAL) {
      return GREATER;
    }
  }
  return INCOMPARABLE;
}

Ordering::Result LPO::lexMAE(Term* s, Term* t, const TermList* ss, const TermList* ts, unsigned n) const
{
  for (unsigned i = 0; i < n; i++, ss = ss->next(), ts = ts->next()) {
    switch (lpo(*ss, *ts)) {
    case EQUAL:
      break;
    case GREATER:
      return majo(s, ts->next(), n - i - 1);
    default:
      return alpha(ss->next(), n - i - 1, TermList(t));
    }
  }
  return GREATER;
}

Ordering::Result LPO::comparePredicates(Literal* l1, Literal* l2) const
{
  if (l1->functor() != l2->functor()) {
    return predicatePrecedence(l1->functor()) <= predicatePrecedence(l2->functor()) ? LESS : GREATER;
  }
  for (const TermList *a = l1->args(), *b = l2->args(); a->isNonEmpty(); a = a->next(), b = b->next()) {
    Result r = compare(*a, *b);
    if (r != EQUAL) {
      return r;
    }
  }
  return EQUAL;
}

} // namespace Kernel
