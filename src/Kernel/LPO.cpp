/*
 * The lexicographic path ordering, by the steps of a recursion over both
 * terms, run on a stack of its own.
 */
#include "Kernel/LPO.hpp"

namespace Kernel {

Ordering::Result LPO::compare(TermList s, TermList t) const
{
  return run(step(Op::COMPARE, nullptr, nullptr, nullptr, nullptr, 0, s, t));
}

// Each call either gives its result at once, or makes a call of its own:
// in its tail, or waiting on the stack for the result, which it takes
// when the call is done. The steps and their order are those of the
// recursion over both terms.
Ordering::Result LPO::run(Step call) const
{
  _waiting.reset();
  Result r = EQUAL;
  while (true) {
    bool done = true; // whether `call` gave r at once
    switch (call.op) {
    case Op::COMPARE:
      if (call.x == call.y) {
        r = EQUAL;
      } else if (call.x.isOrdinaryVar()) {
        r = call.y.containsSubterm(call.x) ? LESS : INCOMPARABLE;
      } else if (call.y.isOrdinaryVar()) {
        r = call.x.containsSubterm(call.y) ? GREATER : INCOMPARABLE;
      } else {
        call = step(Op::CLPO, call.x.term(), nullptr, nullptr, nullptr, 0, call.y);
        done = false;
      }
      break;
    case Op::CLPO: {
      if (call.x.isOrdinaryVar()) {
        r = TermList(call.s).containsSubterm(call.x) ? GREATER : INCOMPARABLE;
        break;
      }
      Term* s = call.s;
      Term* t = call.x.term();
      done = false;
      switch (compareFunctionPrecedences(s->functor(), t->functor())) {
      case EQUAL: call = step(Op::CLMA, s, t, s->args(), t->args(), s->arity()); break;
      case LESS:
        _waiting.push(step(Op::REVERSE, nullptr, nullptr, nullptr, nullptr, 0));
        call = step(Op::CMA, t, nullptr, s->args(), nullptr, s->arity());
        break;
      default: call = step(Op::CMA, s, nullptr, t->args(), nullptr, t->arity()); break;
      }
      break;
    }
    case Op::CMA:
      if (call.n == 0) {
        r = GREATER;
        break;
      }
      _waiting.push(call);
      call = step(Op::CLPO, call.s, nullptr, nullptr, nullptr, 0, *call.a);
      done = false;
      break;
    case Op::CLMA:
      if (call.n == 0) {
        r = EQUAL;
        break;
      }
      _waiting.push(call);
      call = step(Op::COMPARE, nullptr, nullptr, nullptr, nullptr, 0, *call.a, *call.b);
      done = false;
      break;
    case Op::CAA:
      _waiting.push(call);
      call = step(Op::ALPHA, nullptr, nullptr, call.a, nullptr, call.n, TermList(call.t));
      done = false;
      break;
    case Op::LPO:
      if (call.x == call.y) {
        r = EQUAL;
      } else if (call.x.isOrdinaryVar()) {
        r = INCOMPARABLE;
      } else if (call.y.isOrdinaryVar()) {
        r = call.x.containsSubterm(call.y) ? GREATER : INCOMPARABLE;
      } else {
        Term* s = call.x.term();
        Term* t = call.y.term();
        done = false;
        switch (compareFunctionPrecedences(s->functor(), t->functor())) {
        case EQUAL: call = step(Op::LEXMAE, s, t, s->args(), t->args(), s->arity()); break;
        case GREATER: call = step(Op::MAJO, s, nullptr, t->args(), nullptr, t->arity()); break;
        default: call = step(Op::ALPHA, nullptr, nullptr, s->args(), nullptr, s->arity(), call.y); break;
        }
      }
      break;
    case Op::MAJO:
    case Op::LEXMAE:
      if (call.n == 0) {
        r = GREATER;
        break;
      }
      _waiting.push(call);
      call = step(Op::LPO, nullptr, nullptr, nullptr, nullptr, 0, call.op == Op::MAJO ? TermList(call.s) : *call.a,
                  call.op == Op::MAJO ? *call.a : *call.b);
      done = false;
      break;
    case Op::ALPHA:
      if (call.n == 0) {
        r = INCOMPARABLE;
        break;
      }
      _waiting.push(call);
      call = step(Op::LPO, nullptr, nullptr, nullptr, nullptr, 0, *call.a, call.x);
      done = false;
      break;
    case Op::REVERSE:
    case Op::LESS_IF_ABOVE: break; // they only wait
    }
    // r goes to the steps waiting for it, until one makes a call
    while (done) {
      if (_waiting.isEmpty()) {
        return r;
      }
      Step w = _waiting.pop();
      switch (w.op) {
      case Op::REVERSE: r = reverse(r); break;
      case Op::LESS_IF_ABOVE: r = r == GREATER ? LESS : INCOMPARABLE; break;
      case Op::CMA: // r is clpo(s, the term at a)
        if (r == GREATER) {
          call = step(Op::CMA, w.s, nullptr, w.a->next(), nullptr, w.n - 1);
          done = false;
        } else if (r == INCOMPARABLE) {
          // LESS when a later term is at least s
          _waiting.push(step(Op::LESS_IF_ABOVE, nullptr, nullptr, nullptr, nullptr, 0));
          call = step(Op::ALPHA, nullptr, nullptr, w.a->next(), nullptr, w.n - 1, TermList(w.s));
          done = false;
        } else {
          r = LESS;
        }
        break;
      case Op::CLMA: // r is the comparison of the pair at a and b
        done = false;
        switch (r) {
        case EQUAL: call = step(Op::CLMA, w.s, w.t, w.a->next(), w.b->next(), w.n - 1); break;
        case GREATER: call = step(Op::CMA, w.s, nullptr, w.b->next(), nullptr, w.n - 1); break;
        case LESS:
          _waiting.push(step(Op::REVERSE, nullptr, nullptr, nullptr, nullptr, 0));
          call = step(Op::CMA, w.t, nullptr, w.a->next(), nullptr, w.n - 1);
          break;
        default: call = step(Op::CAA, w.s, w.t, w.a->next(), w.b->next(), w.n - 1); break;
        }
        break;
      case Op::CAA: // r is alpha of the terms from a on against t
        if (r != GREATER) {
          _waiting.push(step(Op::LESS_IF_ABOVE, nullptr, nullptr, nullptr, nullptr, 0));
          call = step(Op::ALPHA, nullptr, nullptr, w.b, nullptr, w.n, TermList(w.s));
          done = false;
        }
        break;
      case Op::MAJO: // r is lpo(s, the term at a)
        if (r == GREATER) {
          call = step(Op::MAJO, w.s, nullptr, w.a->next(), nullptr, w.n - 1);
          done = false;
        } else {
          r = INCOMPARABLE;
        }
        break;
      case Op::ALPHA: // r is lpo(the term at a, x)
        if (r == GREATER || r == EQUAL) {
          r = GREATER;
        } else {
          call = step(Op::ALPHA, nullptr, nullptr, w.a->next(), nullptr, w.n - 1, w.x);
          done = false;
        }
        break;
      case Op::LEXMAE: // r is lpo of the pair at a and b
        done = false;
        switch (r) {
        case EQUAL: call = step(Op::LEXMAE, w.s, w.t, w.a->next(), w.b->next(), w.n - 1); break;
        case GREATER: call = step(Op::MAJO, w.s, nullptr, w.b->next(), nullptr, w.n - 1); break;
        default: call = step(Op::ALPHA, nullptr, nullptr, w.a->next(), nullptr, w.n - 1, TermList(w.t)); break;
        }
        break;
      case Op::COMPARE:
      case Op::CLPO:
      case Op::LPO: break; // they never wait
      }
    }
  }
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
