/*
 * Turns clauses into a function-free form once, then builds a clause set for any requested domain
 * size from the stored result. Flattening fills the map from functions to graph predicates, and
 * create reads that map to write the totality clauses, so the units must be flattened before
 * create is called. Both phases use the same equality predicate, which is what lets the
 * distinctness clauses act on the flattened equalities.
 */
#include "Shell/BFNT.hpp"

#include <iostream>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"

namespace Shell {

using namespace Kernel;
using Lib::Stack;

namespace {

void trace(const char* prefix, Clause* c) { std::cout << prefix << c->toString() << "\n"; }

// Both sides must be variables: X != f(Y) is kept, since flattening turns it into a graph literal.
bool isVariableDisequality(Literal* l) { return l->isEquality() && !l->isPositive() && (*l)[0].isVar() && (*l)[1].isVar(); }

} // namespace

BFNT::BFNT(Property*) : _eqPredicate(Lib::env.signature->addFreshPredicate(2, "equalish")) {}

Clause* BFNT::resolveNegativeVariableEqualities(Clause* c)
{
  unsigned n = c->length();
  if (n == 0) {
    return c;
  }
  Stack<Literal*> kept;
  Stack<Literal*> pending;
  for (unsigned i = 0; i < n; i++) {
    Literal* l = (*c)[i];
    (isVariableDisequality(l) ? pending : kept).push(l);
  }
  if (pending.isEmpty()) {
    return c;
  }
  Clause* current = c;
  bool bound = false;
  // Each binding goes to the pending literals still waiting too: one left
  // with its old variables would bind a variable the kept literals no longer
  // have, and the clause made would not follow from its premise.
  while (pending.isNonEmpty()) {
    Literal* l = pending.pop();
    TermList x = (*l)[0];
    TermList y = (*l)[1];
    // X != X is false, so the literal is dropped without a binding.
    if (x == y) {
      continue;
    }
    // For X0 != X1 | X1 != X2 | p(X0), the last literal is popped first: binding X1 to X2 turns
    // the waiting one into X0 != X2, which then makes the kept literal p(X2).
    Substitution subst;
    subst.bind(static_cast<int>(x.var()), y);
    for (Literal*& k : kept) {
      k = SubstHelper::apply(k, subst);
    }
    for (size_t i = 0; i < pending.size(); i++) {
      pending[i] = SubstHelper::apply(pending[i], subst);
    }
    current = Clause::fromStack(kept, NonspecificInference1(InferenceRule::EQUALITY_RESOLUTION, current));
    bound = true;
  }
  // Only literals of the form X != X were removed, so no clause has been built yet and the
  // shortened one is made here.
  if (!bound) {
    current = Clause::fromStack(kept, NonspecificInference1(InferenceRule::EQUALITY_RESOLUTION, c));
  }
  trace("EqRes: ", current);
  return current;
}

Clause* BFNT::apply(Clause* c)
{
  c = resolveNegativeVariableEqualities(c);
  // Stays -1 for a ground clause, so the first fresh variable is X0; otherwise numbering starts
  // above the largest variable in use, which keeps fresh variables from capturing old ones.
  int top = -1;
  Lib::VirtualIterator<unsigned> vars = c->getVariableIterator();
  while (vars.hasNext()) {
    int v = static_cast<int>(vars.next());
    if (v > top) {
      top = v;
    }
  }
  auto fresh = [&top]() { return TermList(static_cast<unsigned>(++top), false); };

  Stack<Literal*> work;
  // Pushed from the back, so that the literals are popped in clause order.
  for (unsigned i = c->length(); i-- > 0;) {
    work.push((*c)[i]);
  }
  Stack<Literal*> result;
  Stack<TermList> args;
  bool changed = false;
  // Replaces a non-variable t by a fresh variable X, queueing t != X.
  auto abstract = [&](TermList t, unsigned sort) {
    if (t.isVar()) {
      return t;
    }
    TermList x = fresh();
    // The queued literal is flattened in its turn, so nesting unwinds one level at a time: p(f(a))
    // becomes p(X0), then not f(X1, X0), then not a(X1), with f and a now standing for graph
    // predicates.
    work.push(Literal::createEquality(false, t, x, sort));
    return x;
  };
  while (work.isNonEmpty()) {
    Literal* l = work.pop();
    if (!l->isEquality()) {
      args.reset();
      bool replaced = false;
      for (unsigned i = 0; i < l->arity(); i++) {
        TermList t = (*l)[i];
        if (!t.isVar()) {
          t = abstract(t, SortHelper::getResultSort(t.term()));
          replaced = true;
        }
        args.push(t);
      }
      if (replaced) {
        result.push(Literal::create(l, args.begin()));
        changed = true;
      } else {
        result.push(l);
      }
      continue;
    }
    TermList s = (*l)[0];
    TermList t = (*l)[1];
    unsigned sort = SortHelper::getEqualityArgumentSort(l);
    if (l->isPositive()) {
      s = abstract(s, sort);
      t = abstract(t, sort);
      result.push(Literal::create2(_eqPredicate, true, s, t));
      changed = true;
      continue;
    }
    // s != t says that no x equals both, so it splits into s != x | t != x with one shared fresh
    // variable.
    if (!s.isVar() && !t.isVar()) {
      TermList x = fresh();
      work.push(Literal::createEquality(false, s, x, sort));
      work.push(Literal::createEquality(false, t, x, sort));
      changed = true;
      continue;
    }
    // x != f(u1, ..., uk): the graph of f holds at (u1', ..., uk', x)
    TermList x = s.isVar() ? s : t;
    // Exactly one side is a variable here: disequalities between variables were resolved at the
    // start, and the queued ones each have a non-variable side.
    Term* f = s.isVar() ? t.term() : s.term();
    args.reset();
    for (unsigned i = 0; i < f->arity(); i++) {
      TermList u = (*f)[i];
      args.push(u.isVar() ? u : abstract(u, SortHelper::getResultSort(u.term())));
    }
    args.push(x);
    unsigned pred;
    // One predicate serves a function across all clauses. Its last argument is the function's
    // value, so a constant gets a unary predicate.
    if (!_functionPredicates.find(f->functor(), pred)) {
      pred = Lib::env.signature->addFreshPredicate(f->arity() + 1, Lib::env.signature->functionName(f->functor()).c_str());
      _functionPredicates.insert(f->functor(), pred);
    }
    result.push(Literal::create(pred, f->arity() + 1, false, false, args.begin()));
    changed = true;
  }
  // c is already the clause after equality resolution, so it may differ from the argument even
  // when flattening changed nothing.
  if (!changed) {
    return c;
  }
  return Clause::fromStack(result, NonspecificInference1(InferenceRule::BFNT_FLATTENING, c));
}

void BFNT::apply(Lib::List<Unit*>* units)
{
  for (Lib::List<Unit*>* it = units; it; it = it->tail()) {
    // The cast is unchecked: each unit in the list must be a clause.
    Clause* flat = apply(static_cast<Clause*>(it->head()));
    _flattened.push(flat);
    trace("Flat: ", flat);
  }
}

Lib::List<Unit*>* BFNT::create(unsigned n)
{
  // The constants are named "1", "2" and so on, and are kept between calls: asking for size 3
  // after size 2 adds only "3".
  while (_domain.size() < n) {
    _domain.push(TermList(Term::createConstant(Lib::Int::toString(static_cast<int>(_domain.size() + 1)))));
  }
  Lib::List<Unit*>* result = nullptr;
  for (unsigned k = 0; k < n; k++) {
    for (unsigned l = 0; l < n; l++) {
      // Both orders of a pair are written, since no symmetry clause for the equality predicate is
      // added here: size 3 gives 6 clauses.
      if (k == l) {
        continue;
      }
      Stack<Literal*> lits;
      lits.push(Literal::create2(_eqPredicate, false, _domain[k], _domain[l]));
      Clause* c = Clause::fromStack(lits, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::BFNT_DISTINCT));
      trace("EqProxy: ", c);
      Lib::List<Unit*>::push(c, result);
    }
  }
  unsigned constants = 0;
  Lib::Map<unsigned, unsigned>::Iterator entries(_functionPredicates);
  Stack<TermList> args;
  while (entries.hasNext()) {
    unsigned function, pred;
    entries.next(function, pred);
    unsigned m = Lib::env.signature->predicateArity(pred);
    unsigned b = n;
    // the i-th constant takes one of the first i values: no loss, since the
    // domain elements can be renamed
    if (m == 1) {
      // An arity of 1 marks the graph of a constant. With n = 3, the first constant met gets one
      // literal, the second two, and each later one three.
      constants++;
      b = constants < n ? constants : n;
    }
    Stack<Literal*> lits;
    for (unsigned j = 0; j < b; j++) {
      args.reset();
      // The arguments are the variables X0 up to X(m-2), followed by a domain constant. For a
      // binary f and n = 2 the clause is f(X0, X1, 1) | f(X0, X1, 2).
      for (unsigned v = 0; v + 1 < m; v++) {
        args.push(TermList(v, false));
      }
      args.push(_domain[j]);
      lits.push(Literal::create(pred, m, true, false, args.begin()));
    }
    Clause* c = Clause::fromStack(lits, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::BFNT_TOTALITY));
    trace("Tot: ", c);
    Lib::List<Unit*>::push(c, result);
  }
  // Pushing at the front from the last clause backwards restores the input order. The stored
  // clauses stay in place, so lists for different sizes share them.
  for (size_t i = _flattened.size(); i-- > 0;) {
    Lib::List<Unit*>::push(_flattened[i], result);
  }
  return result;
}

Problem* BFNT::createProblem(unsigned n) { return new Problem(create(n)); }

} // namespace Shell
