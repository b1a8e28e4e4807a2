/*
 * RobSubstitution: binding and dereferencing, the recorded transaction of
 * one attempt, unification with the occurs check, matching, the literal
 * enumerations, application and result weights.
 *
 * Unification, matching and the application functions each keep their work
 * stacks and memo maps in members of the substitution that every call
 * leaves empty, so a warm call allocates nothing but its binding records.
 */
#include "Kernel/RobSubstitution.hpp"

#include <exception>

#include "Kernel/MismatchHandler.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Metaiterators.hpp"

namespace Kernel {

using Lib::BacktrackData;
using Lib::DHMap;
using Lib::DHSet;
using Lib::Stack;
using Lib::VirtualIterator;

namespace {

// Shared and without variables: never entered, never rebuilt.
inline bool sharedGround(const Term* t) { return t->shared() && t->ground(); }

// The byte hash of the meaningful twelve bytes of a banked term (the word,
// then the bank), taken word by word from the last byte.
inline unsigned termSpecBytesHash(const RobSubstitution::TermSpec& t)
{
  unsigned h = Lib::Hash::hashNumber(static_cast<uint32_t>(t.bankIndex), Lib::Hash::FNV_OFFSET_BASIS);
  return Lib::Hash::hashNumber(static_cast<uint64_t>(t.termWord.content()), h);
}

// The "none" entry of the root-variable stacks of application.
const RobSubstitution::VarSpec NO_ROOT(0xFFFFFFFFu, 0);

// Runs one attempt as a local transaction: its bindings are recorded in a
// local target, undone on failure and handed on on success. An exception
// from inside (a container's growth limit) undoes the attempt as well.
template <class Work>
bool transaction(RobSubstitution& s, Work work)
{
  BacktrackData local;
  s.startRecording(local);
  bool ok;
  try {
    ok = work();
  } catch (...) {
    // The local target comes off the stack before anything is undone or handed on. keepRecorded()
    // looks at the top of the stack to find the enclosing target, and with local still there it
    // would be told to commit local to itself.
    s.stopRecording();
    local.backtrack();
    throw;
  }
  s.stopRecording();
  if (ok) {
    s.keepRecorded(local);
  } else {
    local.backtrack();
  }
  return ok;
}

} // namespace

// ================================================================ hashes

unsigned RobSubstitution::VarSpec::Hash1::hash(const VarSpec& v, unsigned capacity)
{
  // Folds the number into 0 .. capacity - 1. With capacity 8, numbers 0 to 7 land on slots 7 down
  // to 0 and numbers 8 to 15 on slots 0 up to 7, so variables 7 and 8 share slot 0. Bank 1 mirrors
  // this: its variable 8 goes to 8 - 0 - 1 = 7.
  unsigned m = v.varNumber % (2 * capacity);
  int r0 = static_cast<int>(m - capacity);
  unsigned r = r0 >= 0 ? static_cast<unsigned>(r0) : static_cast<unsigned>(-r0 - 1);
  if (v.bankIndex % 2 == 0) {
    return r;
  }
  return capacity - r - static_cast<unsigned>(v.bankIndex);
}

unsigned RobSubstitution::VarSpec::Hash2::hash(const VarSpec& v)
{
  // the eight bytes are the number's, then the bank's, walked from the last
  uint64_t bytes = (static_cast<uint64_t>(static_cast<uint32_t>(v.bankIndex)) << 32) | v.varNumber;
  return Lib::Hash::hashNumber(bytes, Lib::Hash::FNV_OFFSET_BASIS);
}

unsigned RobSubstitution::TTPairHash::hash(const TermSpecPair& p)
{
  unsigned w1 = static_cast<unsigned>(p.first.termWord.content());
  unsigned w2 = static_cast<unsigned>(p.second.termWord.content());
  unsigned b1 = static_cast<unsigned>(p.first.bankIndex);
  unsigned b2 = static_cast<unsigned>(p.second.bankIndex);
  // The shift makes the hash depend on the order of the pair, and it keeps two equal halves from
  // cancelling to zero.
  return (w1 ^ b1) ^ ((w2 ^ b2) << 1);
}

unsigned RobSubstitution::TTPairHash2::hash(const TermSpecPair& p)
{
  return Lib::Hash::combineHashes(termSpecBytesHash(p.first), termSpecBytesHash(p.second));
}

// ================================================================ binding

void RobSubstitution::BindingBacktrackObject::backtrack()
{
  // Writes to the map directly and not through doBind(), so undoing a binding never creates a new
  // record. The empty word stands for "no binding before", which has to become a removal, since a
  // stored empty word would be read as a binding.
  if (_previous.termWord.isEmpty()) {
    _subst->_bindings.remove(_var);
  } else {
    _subst->_bindings.set(_var, _previous);
  }
}

void RobSubstitution::doBind(const VarSpec& v, const TermSpec& t) const
{
  if (isRecording()) {
    // The old binding must be read before the map is overwritten. When v has none, previous keeps
    // the empty word, and backtrack() then removes the entry.
    TermSpec previous(TermList::empty(), 0);
    _bindings.find(v, previous);
    _recordingStack.top()->addRecord(
        new BindingBacktrackObject(const_cast<RobSubstitution*>(this), v, previous));
  }
  _bindings.set(v, t);
}

void RobSubstitution::doBindUnbound(const VarSpec& v, const TermSpec& t) const
{
  if (isRecording()) {
    _recordingStack.top()->addRecord(
        new BindingBacktrackObject(const_cast<RobSubstitution*>(this), v, TermSpec(TermList::empty(), 0)));
  }
  _bindings.set(v, t);
}

void RobSubstitution::denormalize(const Renaming& normalizer, int normalIndex, int sourceIndex)
{
  Renaming::Map::ItemIterator it(normalizer._data);
  while (it.hasNext()) {
    std::pair<unsigned, unsigned> item = it.next();
    // An entry 5 -> 0 binds X5 of the source bank to X0 of the normal bank. An existing binding of
    // the source variable is replaced, and the change is recorded like any other when a target is
    // pushed.
    bindVar(VarSpec(item.first, sourceIndex), VarSpec(item.second, normalIndex));
  }
}

void RobSubstitution::keepRecorded(BacktrackData& local)
{
  if (isRecording()) {
    local.commitTo(*_recordingStack.top());
  } else {
    local.drop();
  }
}

// ================================================================ dereferencing

RobSubstitution::TermSpec RobSubstitution::deref(VarSpec v) const
{
  for (;;) {
    const TermSpec* b = findBound(v);
    if (!b) {
      // Naming an unbound end is a binding like any other, so undoing the enclosing attempt takes
      // the name back. The counter is not turned back with it: a number used in an undone attempt
      // is not given out again before reset().
      TermSpec fresh(TermList(_nextFreshVar++, false), UNBOUND_INDEX);
      doBind(v, fresh);
      return fresh;
    }
    // A fresh name ends the chain and must not be followed. Nothing is bound to the name itself,
    // so looking it up would give the variable a second name.
    if (b->bankIndex == UNBOUND_INDEX || !b->isVar()) {
      return *b;
    }
    v = varSpecOf(*b);
  }
}

RobSubstitution::TermSpec RobSubstitution::derefBound(TermSpec t) const
{
  if (!t.isVar()) {
    return t;
  }
  VarSpec v = varSpecOf(t);
  for (;;) {
    const TermSpec* b = findBound(v);
    // Unlike deref(), this stops at the variable in front of a fresh name and returns that
    // variable. Unification can therefore still bind a variable that an earlier application has
    // named; the new binding replaces the name.
    if (!b || b->bankIndex == UNBOUND_INDEX) {
      return TermSpec(v);
    }
    if (!b->isVar()) {
      return *b;
    }
    v = varSpecOf(*b);
  }
}

RobSubstitution::VarSpec RobSubstitution::root(VarSpec v) const
{
  for (;;) {
    const TermSpec* b = findBound(v);
    if (!b || b->bankIndex == UNBOUND_INDEX || !b->isVar()) {
      return v;
    }
    v = varSpecOf(*b);
  }
}

RobSubstitution::VarSpec RobSubstitution::root(VarSpec v, const TermSpec*& binding) const
{
  for (;;) {
    const TermSpec* b = findBound(v);
    // On return, binding is null for an unbound root, a variable of UNBOUND_INDEX for a root that
    // only has a fresh name, and otherwise the term. It points into the map, so it must be read or
    // copied before the next binding is made.
    if (!b || b->bankIndex == UNBOUND_INDEX || !b->isVar()) {
      binding = b;
      return v;
    }
    v = varSpecOf(*b);
  }
}

bool RobSubstitution::isUnbound(VarSpec v) const
{
  const TermSpec* b = findBound(root(v));
  return !b || b->bankIndex == UNBOUND_INDEX;
}

TermList RobSubstitution::getSpecialVarTop(unsigned specialVar) const
{
  TermSpec d = derefBound(TermSpec(VarSpec(specialVar, SPECIAL_INDEX)));
  // All chains that end in a variable give the same answer, X1, whichever variable they reached.
  // The bank of a bound term is not returned.
  return d.isVar() ? TermList(1, false) : d.termWord;
}

bool RobSubstitution::haveSameContent(const TermSpec& a, const TermSpec& b)
{
  // One word in two banks is the same term only if it has no variables to tell apart: f(X0) in
  // bank 0 and f(X0) in bank 1 differ, while a shared ground term or a constant is the same in
  // both. A result of false means only that equality is not evident here, so callers go on to
  // compare the parts.
  if (a.termWord == b.termWord) {
    if (a.bankIndex == b.bankIndex || a.termWord.isSpecialVar()) {
      return true;
    }
    if (a.termWord.isTerm()) {
      const Term* t = a.termWord.term();
      return sharedGround(t) || t->arity() == 0;
    }
    return false;
  }
  if (a.termWord.isTerm() && b.termWord.isTerm()) {
    const Term* s = a.termWord.term();
    const Term* t = b.termWord.term();
    // p and ~p: the literal headers are the callers' business
    return s->isLiteral() && t->isLiteral() && s->functor() == t->functor() && s->arity() == 0 &&
           t->arity() == 0;
  }
  return false;
}

// ================================================================ unification

bool RobSubstitution::unify(TermSpec t1, TermSpec t2, MismatchHandler* handler)
{
  // Equal sides need no bindings, so no transaction is opened for them.
  if (haveSameContent(t1, t2)) {
    return true;
  }
  return transaction(*this, [&]() { return unifyInner(t1, t2, handler); });
}

bool RobSubstitution::unifyInner(const TermSpec& t1, const TermSpec& t2, MismatchHandler* handler)
{
  Stack<TermSpecPair>& toDo = _unifyToDo;
  Stack<TermList*>& subterms = _unifySubterms;
  DHSet<TermSpecPair, TTPairHash, TTPairHash2>& encountered = _unifyEncountered;
  // Pairs queued in an earlier call say nothing about this one, whose bindings may differ, so the
  // set starts empty.
  encountered.reset();

  // The walk can leave from its middle, on a clash, a failed occurs check or an exception. The
  // destructor empties both stacks on every way out, so no argument pointers of this attempt are
  // left for the next one.
  struct Cleanup {
    RobSubstitution* s;
    ~Cleanup()
    {
      s->_unifyToDo.reset();
      s->_unifySubterms.reset();
    }
  } cleanup{this};

  TermSpecPair current(t1, t2);
  for (;;) {
    // A pair is dereferenced when it is taken up, not when it was queued, so bindings made in the
    // meantime count. The results are copies, which stay valid when bind() moves entries of the
    // map.
    TermSpec dt1 = derefBound(current.first);
    TermSpec dt2 = derefBound(current.second);
    if (haveSameContent(dt1, dt2)) {
      // nothing to do for this pair
    } else if (dt1.isVar()) {
      VarSpec x = varSpecOf(dt1);
      // This check before each binding of a variable to a term keeps the bindings acyclic, which
      // the loops of root(), derefBound() and foldApplied() need in order to end. Without it, X0
      // against f(X0) would bind X0 to a term that contains it.
      if (occurs(x, dt2)) {
        return false;
      }
      bind(x, dt2);
    } else if (dt2.isVar()) {
      VarSpec y = varSpecOf(dt2);
      if (occurs(y, dt1)) {
        return false;
      }
      bind(y, dt1);
    } else {
      // both are terms: walk them side by side, siblings waiting on subterms
      TermList* s = &dt1.termWord;
      TermList* t = &dt2.termWord;
      // Variables met in the walk are queued, not bound, so a clash further on in the same two
      // terms shows before any of them is bound. For f(X0, a) and f(b, X1) the walk queues (X0, b)
      // and (a, X1); the later pair is popped first and binds X1 to a, then X0 is bound to b. With
      // f(b, c) on the right and no handler, a against c fails with nothing bound.
      for (;;) {
        TermSpec ss(*s, dt1.bankIndex);
        TermSpec tt(*t, dt2.bankIndex);
        bool sameTop = TermList::sameTopFunctor(*s, *t);
        bool descended = false;
        if (sameTop && !haveSameContent(ss, tt)) {
          s = s->term()->args();
          t = t->term()->args();
          descended = true;
        } else if (!sameTop) {
          if (ss.isVar() || tt.isVar()) {
            TermSpecPair p(ss, tt);
            // A pair with an unbound variable is cheap and is queued at once. If its variables are
            // all bound, the pair may lead into large terms again and again, so it is queued only
            // the first time. Dropping the repeat is sound because the first copy has been or will
            // be unified, and bindings made within the attempt are not taken back while it runs.
            if ((ss.isVar() && isUnbound(varSpecOf(ss))) || (tt.isVar() && isUnbound(varSpecOf(tt)))) {
              toDo.push(p);
            } else if (encountered.insert(p)) {
              // Two different symbols end the attempt unless a handler accepts the pair. An
              // accepted pair counts as settled, and the walk goes on with its siblings.
              toDo.push(p);
            }
          } else if (!handler || !handler->handle(this, *s, static_cast<unsigned>(dt1.bankIndex), *t,
                                                  static_cast<unsigned>(dt2.bankIndex))) {
            return false;
          }
        }
        if (!descended) {
          if (subterms.isEmpty()) {
            break;
          }
          t = subterms.pop();
          s = subterms.pop();
        }
        if (s->isEmpty()) {
          // the arguments of a term without arguments: nothing to pair
          if (subterms.isEmpty()) {
            break;
          }
          t = subterms.pop();
          s = subterms.pop();
        }
        // Siblings are stacked on arrival at a position and only when there are some, so
        // descending through last arguments does not make the stack grow. The order of the two
        // pushes has to match the pops above, which take t first.
        if (!s->next()->isEmpty()) {
          subterms.push(s->next());
          subterms.push(t->next());
        }
      }
    }
    if (toDo.isEmpty()) {
      return true;
    }
    current = toDo.pop();
  }
}

bool RobSubstitution::occurs(VarSpec v, TermSpec t) const
{
  DHSet<VarSpec, VarSpec::Hash1, Lib::Hash>& encountered = _occursEncountered;
  Stack<TermSpec>& toDo = _occursToDo;
  VariableIterator& vit = _occursVars;

  if (t.isVar()) {
    t = derefBound(t);
    // A variable alone never counts as containing v, not even v itself. unifyInner() has already
    // settled equal sides with haveSameContent() before it asks.
    if (t.isVar()) {
      return false;
    }
  }
  if (sharedGround(t.termWord.term())) {
    return false;
  }
  VarSpec r = root(v);
  encountered.reset();
  toDo.reset();
  for (;;) {
    vit.reset(t.termWord.term());
    while (vit.hasNext()) {
      TermList x = vit.next();
      const TermSpec* binding;
      VarSpec rx =
          root(x.isSpecialVar() ? VarSpec(x.var(), SPECIAL_INDEX) : VarSpec(x.var(), t.bankIndex), binding);
      if (rx == r) {
        toDo.reset();
        return true;
      }
      // a root bound to anything but a term ends its chain unbound
      if (!binding || binding->isVar() || encountered.find(rx)) {
        continue;
      }
      // Each root variable's term is looked into once, however often the variable occurs; nested
      // bindings such as X1 to f(X2, X2) and X2 to f(X3, X3) would otherwise double the work at
      // each level.
      encountered.insert(rx);
      if (!sharedGround(binding->termWord.term())) {
        toDo.push(*binding);
      }
    }
    if (toDo.isEmpty()) {
      return false;
    }
    t = toDo.pop();
  }
}

// ================================================================ matching

bool RobSubstitution::match(TermSpec base, TermSpec instance)
{
  if (haveSameContent(base, instance)) {
    return true;
  }
  return transaction(*this, [&]() { return matchInner(base, instance); });
}

// One walk over both terms in step. Unlike unification it binds at once and queues nothing,
// because ordinary variables of the instance are never bound. After a failure the bindings made so
// far remain until the transaction in match() undoes them.
bool RobSubstitution::matchInner(const TermSpec& base, const TermSpec& instance)
{
  Stack<TermList*>& subterms = _matchSubterms;
  struct Cleanup {
    Stack<TermList*>& subterms;
    ~Cleanup() { subterms.reset(); }
  } cleanup{subterms};

  const int bi = base.bankIndex;
  const int ii = instance.bankIndex;
  // Words reached through a special variable's binding are copied here: a
  // binding made later may move the map's entries.
  TermList baseHold = base.termWord;
  TermList instHold = instance.termWord;
  TermList* b = &baseHold;
  TermList* i = &instHold;
  for (;;) {
    TermSpec bs(*b, bi);
    TermSpec is(*i, ii);
    bool sameTop = TermList::sameTopFunctor(*b, *i);
    bool descended = false;
    if (sameTop && !haveSameContent(bs, is)) {
      b = b->term()->args();
      i = i->term()->args();
      descended = true;
    } else if (!sameTop) {
      if (b->isSpecialVar()) {
        VarSpec sv(b->var(), SPECIAL_INDEX);
        const TermSpec* bound = findBound(sv);
        if (bound) {
          // The pair is tried again with the bound word in place of the special variable. The
          // siblings of this position went onto the stack when it was reached, so moving b away
          // from the argument list loses nothing.
          baseHold = bound->termWord;
          b = &baseHold;
          continue;
        }
        bind(sv, is);
      } else if (i->isSpecialVar()) {
        VarSpec sv(i->var(), SPECIAL_INDEX);
        const TermSpec* bound = findBound(sv);
        if (bound) {
          instHold = bound->termWord;
          i = &instHold;
          continue;
        }
        // A special variable is bound on the instance side too, here to the base's subterm.
        bind(sv, bs);
      } else if (b->isOrdinaryVar()) {
        VarSpec v(b->var(), bi);
        const TermSpec* bound = findBound(v);
        if (bound) {
          // A repeated base variable must meet the same term again. For f(X0, X0) against f(a, b),
          // the first argument binds X0 to a, and the second compares a with b and fails.
          if (!TermList::equals(bound->termWord, *i)) {
            return false;
          }
        } else {
          bind(v, is);
        }
      } else {
        // What remains is a base term against a different symbol or an ordinary variable of the
        // instance, which no binding of the base can make equal: a does not match X0.
        return false;
      }
    }
    if (!descended) {
      if (subterms.isEmpty()) {
        return true;
      }
      b = subterms.pop();
      i = subterms.pop();
    }
    if (b->isEmpty()) {
      // the arguments of a term without arguments: nothing to pair
      if (subterms.isEmpty()) {
        return true;
      }
      b = subterms.pop();
      i = subterms.pop();
    }
    if (!b->next()->isEmpty()) {
      // The instance side goes in first, so that the pops above get the base side first; this is
      // the reverse of unifyInner().
      subterms.push(i->next());
      subterms.push(b->next());
    }
  }
}

// ================================================================ enumerations

template <class Fn>
VirtualIterator<RobSubstitution*> RobSubstitution::getAssocIterator(Literal* l1, int l1Index, Literal* l2,
                                                                    int l2Index, bool complementary)
{
  if (!Literal::headersMatch(l1, l2, complementary)) {
    return VirtualIterator<RobSubstitution*>::getEmpty();
  }
  // A commutative literal has up to two alternatives. For p = q and r = s these are p with r and q
  // with s, then p with s and q with r. Creating the AssocIterator binds nothing; each pairing is
  // attempted in its hasNext().
  if (l1->commutative()) {
    return VirtualIterator<RobSubstitution*>(new AssocIterator<Fn>(this, l1, l1Index, l2, l2Index));
  }
  using Inner = Lib::ContextualIterator<Lib::SingletonIterator<RobSubstitution*>, AssocContext<Fn>>;
  return VirtualIterator<RobSubstitution*>(new Lib::ProxyIterator<RobSubstitution*, Inner>(
      Inner(Lib::SingletonIterator<RobSubstitution*>(this), AssocContext<Fn>(l1, l1Index, l2, l2Index))));
}

VirtualIterator<RobSubstitution*> RobSubstitution::unifiers(Literal* l1, int l1Index, Literal* l2, int l2Index,
                                                            bool complementary)
{
  return getAssocIterator<UnificationFn>(l1, l1Index, l2, l2Index, complementary);
}

VirtualIterator<RobSubstitution*> RobSubstitution::matches(Literal* base, int baseIndex, Literal* instance,
                                                           int instanceIndex, bool complementary)
{
  // The base has to stay the first argument, since MatchingFn passes its first literal to match()
  // as the side whose variables are bound.
  return getAssocIterator<MatchingFn>(base, baseIndex, instance, instanceIndex, complementary);
}

// ================================================================ application

template <>
RobSubstitution::FoldWork<TermList>& RobSubstitution::foldWork<TermList>() const
{
  // Each result type has its own work area, because the finished values and the memo hold values
  // of that type.
  return _applyWork;
}

template <>
RobSubstitution::FoldWork<size_t>& RobSubstitution::foldWork<size_t>() const
{
  return _weightWork;
}

// Walks trm (of bank index) under the bindings, depth first, and folds it
// bottom up: Fold::variable gives the value of an unbound variable (in the
// output numbering), Fold::ground that of a shared ground term, and
// Fold::term that of a term from its original and its arguments' values.
// The value of the term bound to a root variable is remembered for the call,
// so a variable bound to a large term costs that term once.
template <class R, class Fold>
R RobSubstitution::foldApplied(TermList trm, int index) const
{
  FoldWork<R>& work = foldWork<R>();
  Stack<FoldVisit>& toDo = work.toDo;
  Stack<FoldOpen>& open = work.open;
  Stack<R>& args = work.args;
  DHMap<VarSpec, R, VarSpec::Hash1, VarSpec::Hash2>& known = work.known;
  // Remembered values hold only for the bindings they were built under, so the memo does not
  // outlive the call.
  known.reset();

  toDo.push(FoldVisit{&trm, index});
  while (toDo.isNonEmpty()) {
    // the top entry moves on to the next sibling in place
    FoldVisit& visit = toDo.top();
    TermList* tt = visit.slot;
    int k = visit.bank;
    // An empty slot ends an argument list, so the term on top of open is complete and its n values
    // are the last n of args, in argument order. They are removed only after Fold::term has read
    // them, and their place is taken by the one value of the whole term.
    if (tt->isEmpty()) {
      toDo.pop();
      FoldOpen done = open.pop();
      unsigned n = done.orig->arity();
      R built = Fold::term(done.orig, args.end() - n);
      args.truncate(args.size() - n);
      args.push(built);
      if (done.ref != NO_ROOT) {
        known.insert(done.ref, built);
      }
      continue;
    }
    // trm is a single word and not part of an argument list, so it has no next sibling and its
    // entry is dropped. The other entries advance here, before the push at the end of the loop,
    // which may move the stack and leave visit dangling.
    if (tt == &trm) {
      toDo.pop();
    } else {
      visit.slot = tt->next();
    }
    VarSpec ref = NO_ROOT;
    TermSpec ts(*tt, k);
    if (tt->isVar()) {
      const TermSpec* binding;
      VarSpec r = root(tt->isSpecialVar() ? VarSpec(tt->var(), SPECIAL_INDEX) : VarSpec(tt->var(), k), binding);
      R found;
      // With X0/0 bound to g(X1)/1, X1/1 unbound and no names given yet, f(X0, X0) in bank 0
      // builds g(X0) for the first argument, X1/1 having been named 0, and finds it here for the
      // second. The result is f(g(X0), g(X0)), and its weight is 1 + 2 + 2 = 5.
      if (!known.isEmpty() && known.find(r, found)) {
        args.push(found);
        continue;
      }
      // deref(r), its binding already at hand: an unbound root is named
      TermSpec d;
      if (binding) {
        d = *binding;
      } else {
        d = TermSpec(TermList(_nextFreshVar++, false), UNBOUND_INDEX);
        // The name is stored as a binding and not just in the memo, so later calls give the same
        // variable the same output number until the binding is undone or reset.
        doBindUnbound(r, d);
      }
      if (d.isVar()) {
        args.push(Fold::variable(d.termWord));
        continue;
      }
      // From here on the walk is in the bound term, whose variables are read in the binding's bank
      // and not in k. ref makes the finished value go into the memo under the root variable.
      ref = r;
      ts = d;
    }
    Term* t = ts.termWord.term();
    if (sharedGround(t)) {
      args.push(Fold::ground(ts.termWord));
      continue;
    }
    open.push(FoldOpen{t, ref});
    toDo.push(FoldVisit{t->args(), ts.bankIndex});
  }
  return args.pop();
}

namespace {
// apply(): the instance itself
struct BuildInstance {
  static TermList variable(TermList v) { return v; }
  static TermList ground(TermList t) { return t; }
  static TermList term(Term* orig, const TermList* args) { return TermList(Term::create(orig, args)); }
};
// getApplicationResultWeight(): the instance's weight
struct InstanceWeight {
  static size_t variable(TermList) { return 1; }
  static size_t ground(TermList t) { return t.term()->weight(); }
  static size_t term(Term* orig, const size_t* args)
  {
    size_t weight = 1;
    // Adds up the values of all argument positions, so a term bound to a repeated variable counts
    // once for each occurrence although it was folded once.
    for (unsigned i = 0; i < orig->arity(); i++) {
      weight += args[i];
    }
    return weight;
  }
};
} // namespace

TermList RobSubstitution::apply(TermList trm, int index) const { return foldApplied<TermList, BuildInstance>(trm, index); }

Literal* RobSubstitution::apply(Literal* lit, int index) const
{
  Lib::DArray<TermList>& ts = _applyLiteralArgs;
  if (sharedGround(lit)) {
    return lit;
  }
  unsigned n = lit->arity();
  // The buffer only grows and may be longer than this literal needs; just the first n places are
  // filled.
  if (ts.size() < n) {
    ts.ensure(n);
  }
  for (unsigned i = 0; i < n; i++) {
    // Each argument is a separate fold with an empty memo. The arguments still agree on their
    // variables, because the names live in the bindings.
    ts[i] = apply(*lit->nthArgument(i), index);
  }
  return Literal::create(lit, ts.array());
}

size_t RobSubstitution::getApplicationResultWeight(TermList trm, int index) const
{
  // Nothing is built, but unbound variables met on the way are named just as in apply(), so this
  // call can change the bindings and the fresh counter.
  return foldApplied<size_t, InstanceWeight>(trm, index);
}

size_t RobSubstitution::getApplicationResultWeight(Literal* lit, int index) const
{
  if (sharedGround(lit)) {
    return lit->weight();
  }
  // The 1 stands for the predicate itself, as Fold::term counts 1 for a function symbol.
  size_t weight = 1;
  for (unsigned i = 0; i < lit->arity(); i++) {
    weight += getApplicationResultWeight(*lit->nthArgument(i), index);
  }
  return weight;
}

// ================================================================ printing

std::ostream& operator<<(std::ostream& out, const RobSubstitution::VarSpec& v)
{
  if (v.bankIndex == RobSubstitution::SPECIAL_INDEX) {
    return out << "S" << v.varNumber;
  }
  return out << "X" << v.varNumber << "/" << v.bankIndex;
}

std::ostream& operator<<(std::ostream& out, const RobSubstitution::TermSpec& t)
{
  return out << t.termWord << "/" << t.bankIndex;
}

std::ostream& operator<<(std::ostream& out, const RobSubstitution& s)
{
  RobSubstitution::BindingMap::ItemIterator it(s._bindings);
  bool first = true;
  while (it.hasNext()) {
    std::pair<RobSubstitution::VarSpec, RobSubstitution::TermSpec> item = it.next();
    // The line break goes before each binding but the first, so the output has no trailing one and
    // an empty substitution prints nothing.
    out << (first ? "" : "\n") << item.first << " -> " << item.second;
    first = false;
  }
  return out;
}

} // namespace Kernel
