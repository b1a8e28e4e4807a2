/*
 * Iterators over the inside of a term, without recursion: each keeps an
 * explicit stack of pointers into argument arrays (or of term words), so it
 * can live on the caller's frame and walk terms of any depth. Special terms
 * are walked like ordinary ones: their arguments are visited, the data in
 * front of them is not.
 */
#ifndef KERNEL_TERMITERATORS_HPP
#define KERNEL_TERMITERATORS_HPP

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

} // namespace Kernel

#endif
