/*
 * MatchingUtils: one-sided matching of argument lists and literals, and
 * variant tests of argument lists and literals.
 *
 * Matching instantiates only the base side: the instance's variables are
 * constants here. The generic matchArgs walks the two argument lists depth
 * first with an explicit stack and hands every base variable it meets to a
 * binder, which may refuse; one instance exists per binder type. A binder
 * has bind(var, term) for ordinary variables and bindSpecialVar(var, term)
 * for special ones, each answering whether it accepts.
 *
 * Every operation keeps its work area in process-wide objects reset per
 * call, so none of them may be entered again while it runs (in particular
 * not from inside a binder).
 */
#ifndef KERNEL_MATCHINGUTILS_HPP
#define KERNEL_MATCHINGUTILS_HPP

#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

class MatchingUtils {
public:
  // Map from base variable to instance term, for yes/no tests: a variable
  // met again must meet the very same word. Ordinary and special variables
  // of one number share a binding.
  //
  // Clause variables are small numbers, so the low ones live in an array
  // indexed by number whose cells count as bound only when stamped with the
  // current generation: a reset is one increment, and a binding costs no
  // hashing (the division of a hash table's probe was most of a match).
  class MapBinder {
  public:
    MapBinder() : _generation(1), _overflowUsed(false)
    {
      for (Cell& c : _cells) {
        c.generation = 0;
      }
    }
    void reset()
    {
      if (++_generation == 0) {
        // wrapped: no stale cell may look current
        for (Cell& c : _cells) {
          c.generation = 0;
        }
        _generation = 1;
      }
      if (_overflowUsed) {
        _overflow.reset();
        _overflowUsed = false;
      }
    }
    bool bind(unsigned var, TermList t)
    {
      if (var < DENSE) {
        Cell& c = _cells[var];
        if (c.generation == _generation) {
          return c.value == t;
        }
        c.generation = _generation;
        c.value = t;
        return true;
      }
      _overflowUsed = true;
      TermList* bound;
      if (_overflow.getValuePtr(var, bound, t)) {
        return true;
      }
      return *bound == t;
    }
    bool bindSpecialVar(unsigned var, TermList t) { return bind(var, t); }

  private:
    static constexpr unsigned DENSE = 128;
    struct Cell {
      unsigned generation; // bound in this generation exactly when equal to _generation
      TermList value;
    };
    Cell _cells[DENSE];
    unsigned _generation;
    bool _overflowUsed; // whether _overflow may hold bindings of this generation
    Lib::DHMap<unsigned, TermList> _overflow; // the variables from DENSE up
  };

  // ---- matching; the caller has compared the top symbols
  // The arguments of base onto those of instance (same functor, at least
  // one argument). Bindings made before a failure stay in the binder.
  template <class Binder>
  static bool matchArgs(Term* base, Term* instance, Binder& binder);
  // The same with a fresh binding of its own.
  static bool matchArgs(Term* base, Term* instance);
  // Base argument 1 onto instance argument 2 and base argument 2 onto
  // instance argument 1, under one binding (two-argument literals).
  static bool matchReversedArgs(Literal* base, Literal* instance);
  // One pair of corresponding terms, as inside matchArgs.
  template <class Binder>
  static bool matchTerms(TermList base, TermList instance, Binder& binder);

  // Whether instance is an instance of base (or of its complement), an
  // equality also with the instance's sides swapped.
  static bool match(Literal* base, Literal* instance, bool complementary);

  // ---- variant tests: equal up to a bijective renaming of variables
  static bool haveVariantArgs(Term* t1, Term* t2);
  // The arguments of t2 swapped (two-argument terms).
  static bool haveReversedVariantArgs(Term* t1, Term* t2);
  // Same predicate and polarity (opposite when complementary); an equality
  // in either order of the second's sides.
  static bool isVariant(Literal* l1, Literal* l2, bool complementary);
};

template <class Binder>
bool MatchingUtils::matchArgs(Term* base, Term* instance, Binder& binder)
{
  if (base->shared() && instance->shared() && base->weight() > instance->weight()) {
    return false;
  }
  // Process-wide per binder type, reset per call so that warm calls
  // allocate nothing (not reentrant): pairs of positions still to visit,
  // the base position below the instance position.
  static Lib::Stack<const TermList*> subterms(32);
  subterms.reset();

  const TermList* ss = base->args();
  const TermList* tt = instance->args();
  for (;;) {
    if (!ss->next()->isEmpty()) {
      subterms.push(ss->next());
      subterms.push(tt->next());
    }
    TermList s = *ss;
    TermList t = *tt;
    bool descend = false;
    if (s.isVar()) {
      if (!(s.isSpecialVar() ? binder.bindSpecialVar(s.var(), t) : binder.bind(s.var(), t))) {
        return false;
      }
    } else {
      if (t.isVar()) {
        return false;
      }
      Term* st = s.term();
      Term* it = t.term();
      if (st->functor() != it->functor()) {
        return false;
      }
      bool bothShared = st->shared() && it->shared();
      if (bothShared && st->ground()) {
        if (st != it) {
          return false;
        }
        // identical and ground: nothing to bind below
      } else {
        if (bothShared && st->weight() > it->weight()) {
          return false;
        }
        if (st->arity() != 0) {
          ss = st->args();
          tt = it->args();
          descend = true;
        }
      }
    }
    if (descend) {
      continue;
    }
    if (subterms.isEmpty()) {
      return true;
    }
    tt = subterms.pop();
    ss = subterms.pop();
  }
}

template <class Binder>
bool MatchingUtils::matchTerms(TermList base, TermList instance, Binder& binder)
{
  if (base.isVar()) {
    return base.isSpecialVar() ? binder.bindSpecialVar(base.var(), instance) : binder.bind(base.var(), instance);
  }
  if (instance.isVar() || base.term()->functor() != instance.term()->functor()) {
    return false;
  }
  Term* s = base.term();
  Term* t = instance.term();
  if (s->shared() && t->shared()) {
    if (s->ground()) {
      return s == t;
    }
    if (s->weight() > t->weight()) {
      return false;
    }
  }
  return s->arity() == 0 || matchArgs(s, t, binder);
}

} // namespace Kernel

#endif
