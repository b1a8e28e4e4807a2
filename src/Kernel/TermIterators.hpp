/*
 * Iterators over the inside of a term, without recursion: each keeps an
 * explicit stack of pointers into argument arrays (or of term words), so it
 * can live on the caller's frame and walk terms of any depth. Special terms
 * are walked like ordinary ones: their arguments are visited, the data in
 * front of them is not.
 */
#ifndef KERNEL_TERMITERATORS_HPP
#define KERNEL_TERMITERATORS_HPP

#include <utility>

#include "Kernel/Term.hpp"
#include "Runtime/Recycler.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {

// Every variable occurrence, ordinary and special, left to right, depth
// first, repetitions included. Shared ground subterms are passed over whole.
class VariableIterator : public Lib::IteratorCore<TermList> {
public:
  VariableIterator() : _stack(8), _used(false) {}
  explicit VariableIterator(const Term* t) : _stack(8), _used(false) { reset(t); }
  explicit VariableIterator(TermList t) : _stack(8), _used(false) { reset(t); }

  // empty: nothing to yield until the next reset(t)
  void reset() { _stack.reset(); }
  void reset(const Term* t);
  void reset(TermList t);
  bool hasNext() override;
  TermList next() override
  {
    _used = true;
    return *_stack.top();
  }

private:
  static bool enterable(const Term* t) { return !t->shared() || !t->ground(); }

  Lib::Stack<const TermList*> _stack;
  bool _used;
  TermList _aux[2]; // end marker and a bare variable
};

// Every proper subterm, variables included, in pre-order, left to right.
// right() skips the subterms of the one returned last.
class SubtermIterator : public Lib::IteratorCore<TermList> {
public:
  explicit SubtermIterator(const Term* t);
  ~SubtermIterator() override { Lib::Recycler::release(_stack); }

  bool hasNext() override;
  TermList next() override
  {
    _used = true;
    return *_stack->top();
  }
  void right();

private:
  Lib::Stack<const TermList*>* _stack; // from the recycling pool
  bool _used;
};

// Every non-variable subterm in pre-order, right to left among siblings;
// with includeSelf the term itself first. right() skips the subterms of the
// term returned last.
class NonVariableIterator : public Lib::IteratorCore<TermList> {
public:
  explicit NonVariableIterator(Term* t, bool includeSelf = false);

  bool hasNext() override { return _stack.isNonEmpty(); }
  TermList next() override;
  void right();

private:
  Lib::Stack<TermList> _stack;
  unsigned _added; // words pushed by the last next()
};

// Every subterm of an argument array, variables included, each after all of
// its own subterms (post-order), left to right. Built on the first argument.
class PolishSubtermIterator : public Lib::IteratorCore<TermList> {
public:
  explicit PolishSubtermIterator(const TermList* args);

  bool hasNext() override;
  TermList next() override
  {
    _used = true;
    return *_stack.top();
  }

private:
  // pushes p and, while the word there is a term with arguments, its first
  // argument
  void descend(const TermList* p);

  Lib::Stack<const TermList*> _stack;
  bool _used;
};

// The number of every variable occurrence of a term's arguments, left to
// right, repetitions included. hasNext() advances by itself: call it exactly
// once before each next().
class TermVarIterator : public Lib::IteratorCore<unsigned> {
public:
  explicit TermVarIterator(const Term* t) : _stack(64) { _stack.push(t->args()); }
  explicit TermVarIterator(const TermList* args) : _stack(64) { _stack.push(args); }

  bool hasNext() override;
  unsigned next() override { return _var; }

private:
  unsigned _var;
  Lib::Stack<const TermList*> _stack;
};

// The functor of the term itself, then those of its non-variable subterms in
// pre-order, left to right, repetitions included.
class TermFunIterator : public Lib::IteratorCore<unsigned> {
public:
  explicit TermFunIterator(const Term* t);

  bool hasNext() override;
  unsigned next() override
  {
    _hasNext = false;
    return _next;
  }

private:
  bool _hasNext;
  unsigned _next;
  Lib::Stack<const TermList*> _stack;
};

// The pairs of corresponding positions of s and t, in pre-order, left to
// right, where one side is a variable or the functors differ. With
// disjunctVariables the variables of the two sides are apart: identical
// subterms are still entered and X opposite X is a pair.
class DisagreementSetIterator : public Lib::IteratorCore<std::pair<TermList, TermList>> {
public:
  // Prepared for reset(); hot callers keep one static instance.
  DisagreementSetIterator() : _stack(0), _disjunctVariables(false) { _pending.first.makeEmpty(); }
  DisagreementSetIterator(TermList s, TermList t, bool disjunctVariables = true);
  // The caller makes sure that the two heads match.
  DisagreementSetIterator(Term* s, Term* t, bool disjunctVariables = true);
  void reset(Term* s, Term* t, bool disjunctVariables = true);

  bool hasNext() override;
  std::pair<TermList, TermList> next() override
  {
    std::pair<TermList, TermList> res = _pending;
    _pending.first.makeEmpty();
    return res;
  }

private:
  // filled in pairs: the position in s below the one in t
  Lib::Stack<const TermList*> _stack;
  bool _disjunctVariables;
  // the first word is the end marker when no pair is pending
  std::pair<TermList, TermList> _pending;
};

// Calls visit(slot) for every argument slot below args that holds an
// unshared term, in pre-order, left to right; shared terms are not entered.
// positions is the caller's scratch stack and is left empty.
template <class Visit>
void forEachUnsharedSlot(TermList* args, Lib::Stack<TermList*>& positions, Visit visit)
{
  positions.push(args);
  while (positions.isNonEmpty()) {
    TermList* p = positions.pop();
    if (p->isEmpty()) {
      continue;
    }
    positions.push(p->next());
    if (p->isTerm() && !p->term()->shared()) {
      visit(p);
      positions.push(p->term()->args());
    }
  }
}

} // namespace Kernel

#endif
