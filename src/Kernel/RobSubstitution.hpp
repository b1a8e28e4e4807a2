/*
 * RobSubstitution: the banked substitution through which unification,
 * matching, the enumeration of unifiers of literals and the retrieval of
 * the substitution-tree indices run.
 *
 * Every variable occurrence is read in a bank, a small integer that the
 * caller attaches to a whole term, so X3 of a term in bank 0 and X3 of a
 * term in bank 1 are different variables and the terms of several clauses
 * are never renamed apart. A binding maps a banked variable (VarSpec) to a
 * banked term (TermSpec) whose own variables are read in its bank; bindings
 * stay in triangular form and are resolved by dereferencing when read.
 * Bank SPECIAL_INDEX holds the special variables of index trees (a special
 * variable is read there whatever the bank around it), bank UNBOUND_INDEX
 * the fresh variables that name unbound variables in built results, so that
 * everything applied through one substitution shares one numbering.
 *
 * The design choice a reader must know: every binding change is recorded,
 * while a recording target is pushed, as an undo record in a
 * Lib::BacktrackData. Unification and matching run each attempt as a local
 * transaction: on failure the attempt's records are undone, on success they
 * pass to the enclosing target (or are dropped when nothing records). The
 * enumerations of unifiers keep their own target pushed while they hand out
 * an alternative, so such iterators must be advanced and destroyed in nested
 * order. Unification, matching and application keep their work areas in
 * the substitution itself, so operations on different substitutions may be
 * in progress at once; one substitution runs one operation of a kind at a
 * time (an enumeration runs its operations one after another).
 */
#ifndef KERNEL_ROBSUBSTITUTION_HPP
#define KERNEL_ROBSUBSTITUTION_HPP

#include <cstddef>
#include <ostream>
#include <utility>

#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/BacktrackData.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {

class Renaming;
class MismatchHandler;

class RobSubstitution {
public:
  USE_ALLOCATOR(RobSubstitution)

  static constexpr int SPECIAL_INDEX = -2;
  static constexpr int UNBOUND_INDEX = -1;

  // A variable read in a bank.
  struct VarSpec {
    VarSpec() : varNumber(0), bankIndex(0) {}
    VarSpec(unsigned v, int b) : varNumber(v), bankIndex(b) {}
    bool operator==(const VarSpec& o) const { return varNumber == o.varNumber && bankIndex == o.bankIndex; }
    bool operator!=(const VarSpec& o) const { return !(*this == o); }

    // Home slot: variables of even and odd banks spread from the two ends
    // of the table.
    struct Hash1 {
      static unsigned hash(const VarSpec& v, unsigned capacity);
      static bool equals(const VarSpec& a, const VarSpec& b) { return a == b; }
    };
    // Probe step: the byte hash of the eight bytes.
    struct Hash2 {
      static unsigned hash(const VarSpec& v);
    };

    unsigned varNumber;
    int bankIndex;
  };

  // A term word read in a bank.
  struct TermSpec {
    TermSpec() : termWord(TermList::empty()), bankIndex(0) {}
    TermSpec(TermList t, int b) : termWord(t), bankIndex(b) {}
    // The variable itself as a term: special in SPECIAL_INDEX, else ordinary.
    explicit TermSpec(const VarSpec& v) : termWord(v.varNumber, v.bankIndex == SPECIAL_INDEX), bankIndex(v.bankIndex)
    {
    }
    bool operator==(const TermSpec& o) const { return termWord == o.termWord && bankIndex == o.bankIndex; }
    bool operator!=(const TermSpec& o) const { return !(*this == o); }
    bool isVar() const { return termWord.isVar(); }

    TermList termWord;
    int bankIndex;
  };

  using TermSpecPair = std::pair<TermSpec, TermSpec>;

  // First hash of the pair sets of unification.
  struct TTPairHash {
    static unsigned hash(const TermSpecPair& p);
    static bool equals(const TermSpecPair& a, const TermSpecPair& b) { return a == b; }
  };
  // Second hash of the pair sets: the two members' byte hashes combined.
  struct TTPairHash2 {
    static unsigned hash(const TermSpecPair& p);
  };

  // One recorded binding change; backtrack() restores what was before.
  class BindingBacktrackObject : public Lib::BacktrackObject {
  public:
    BindingBacktrackObject(RobSubstitution* subst, const VarSpec& var, const TermSpec& previous)
        : _subst(subst), _var(var), _previous(previous)
    {
    }
    ~BindingBacktrackObject() override {}
    void backtrack() override;

  private:
    RobSubstitution* _subst;
    VarSpec _var;
    TermSpec _previous; // the empty word when the variable was unbound
  };

  RobSubstitution() : _nextFreshVar(0) {}
  RobSubstitution(const RobSubstitution&) = delete;
  RobSubstitution& operator=(const RobSubstitution&) = delete;

  // ---- binding
  // Empties the bindings in constant time and restarts the fresh numbering;
  // recording targets stay as they are.
  void reset()
  {
    _bindings.reset();
    _nextFreshVar = 0;
  }
  // Records v's old binding when recording, then binds v to t. Nothing is
  // checked: keeping chains acyclic is the caller's part.
  void bind(const VarSpec& v, const TermSpec& t) { doBind(v, t); }
  void bindVar(const VarSpec& v, const VarSpec& to) { doBind(v, TermSpec(to)); }
  // Binds each source variable of the renaming to its normal counterpart.
  void denormalize(const Renaming& normalizer, int normalIndex, int sourceIndex);

  // ---- dereferencing
  // A non-variable term with its bank, or a variable of UNBOUND_INDEX: an
  // unbound chain end gets a fresh name here (so deref changes the state).
  TermSpec deref(VarSpec v) const;
  // t with its chain of bound variables followed; never binds.
  TermSpec derefBound(TermSpec t) const;
  // The last variable of v's chain of variable bindings.
  VarSpec root(VarSpec v) const;
  // Whether v's chain ends without reaching a term.
  bool isUnbound(VarSpec v) const;
  // The term bound to a special variable, or an ordinary variable when none.
  TermList getSpecialVarTop(unsigned specialVar) const;

  static VarSpec varSpecOf(const TermSpec& ts)
  {
    return VarSpec(ts.termWord.var(), ts.termWord.isSpecialVar() ? SPECIAL_INDEX : ts.bankIndex);
  }
  // Whether two banked terms are equal whatever the bindings.
  static bool haveSameContent(const TermSpec& a, const TermSpec& b);

  // ---- recording
  void startRecording(Lib::BacktrackData& bd) { _recordingStack.push(&bd); }
  // Pops the top target; undoes nothing.
  void stopRecording() { _recordingStack.pop(); }
  bool isRecording() const { return _recordingStack.isNonEmpty() && _recordingStack.top(); }
  // Hands the records of a finished local recording to the current target,
  // or makes them permanent when nothing records.
  void keepRecorded(Lib::BacktrackData& local);

  // ---- unification (a null handler: plain unification)
  bool unify(TermSpec t1, TermSpec t2, MismatchHandler* handler = nullptr);
  bool unify(TermList t1, int index1, TermList t2, int index2, MismatchHandler* handler = nullptr)
  {
    return unify(TermSpec(t1, index1), TermSpec(t2, index2), handler);
  }
  // Two terms of one top symbol (usually literals of one predicate, whose
  // polarities play no part): their arguments pairwise.
  bool unifyArgs(Term* t1, int index1, Term* t2, int index2, MismatchHandler* handler = nullptr)
  {
    return unify(TermList(t1), index1, TermList(t2), index2, handler);
  }
  // Whether v occurs in t under the current bindings.
  bool occurs(VarSpec v, TermSpec t) const;

  // ---- matching: only variables of the base side are bound
  bool match(TermSpec base, TermSpec instance);
  bool match(TermList base, int baseIndex, TermList instance, int instanceIndex)
  {
    return match(TermSpec(base, baseIndex), TermSpec(instance, instanceIndex));
  }
  bool matchArgs(Term* base, int baseIndex, Term* instance, int instanceIndex)
  {
    return match(TermList(base), baseIndex, TermList(instance), instanceIndex);
  }

  // ---- enumerations over literals, equalities in both pairings; every
  // element is this substitution with the next alternative's bindings
  Lib::VirtualIterator<RobSubstitution*> unifiers(Literal* l1, int l1Index, Literal* l2, int l2Index,
                                                  bool complementary);
  Lib::VirtualIterator<RobSubstitution*> matches(Literal* base, int baseIndex, Literal* instance,
                                                 int instanceIndex, bool complementary);

  // ---- application: results in the one output numbering
  TermList apply(TermList t, int index) const;
  Literal* apply(Literal* l, int index) const;
  // The weight apply() would give, without building anything.
  size_t getApplicationResultWeight(TermList t, int index) const;
  size_t getApplicationResultWeight(Literal* l, int index) const;

  // ---- reading the state
  // Variables bound (fresh-name bindings included).
  size_t size() const { return static_cast<size_t>(_bindings.size()); }
  unsigned nextFreshVar() const { return _nextFreshVar; }
  bool findBinding(const VarSpec& v, TermSpec& binding) const { return _bindings.find(v, binding); }

  friend std::ostream& operator<<(std::ostream& out, const RobSubstitution& s);

  // Function classes that tie an enumeration to one operation.
  struct UnificationFn {
    static bool associate(RobSubstitution* s, TermList l1, int i1, TermList l2, int i2)
    {
      return s->unify(l1, i1, l2, i2, nullptr);
    }
  };
  struct MatchingFn {
    static bool associate(RobSubstitution* s, TermList l1, int i1, TermList l2, int i2)
    {
      return s->match(l1, i1, l2, i2);
    }
  };
  template <class Fn>
  class AssocIterator;
  template <class Fn>
  class AssocContext;

private:
  using BindingMap = Lib::DHMap<VarSpec, TermSpec, VarSpec::Hash1, VarSpec::Hash2>;

  // The one place where bindings change (deref is const, yet names).
  void doBind(const VarSpec& v, const TermSpec& t) const;
  // doBind for a v known to be unbound: no old binding to look up.
  void doBindUnbound(const VarSpec& v, const TermSpec& t) const;
  // root(v), with the root's binding (null when it has none) found on the
  // way, so that dereferencing it costs no second lookup.
  VarSpec root(VarSpec v, const TermSpec*& binding) const;
  const TermSpec* findBound(const VarSpec& v) const
  {
    const BindingMap::Entry* e = _bindings.findEntry(v);
    return e ? &e->value : nullptr;
  }
  bool unifyInner(const TermSpec& t1, const TermSpec& t2, MismatchHandler* handler);
  bool matchInner(const TermSpec& base, const TermSpec& instance);
  template <class Fn>
  Lib::VirtualIterator<RobSubstitution*> getAssocIterator(Literal* l1, int l1Index, Literal* l2, int l2Index,
                                                          bool complementary);
  // The walk over a term as apply() would build it, each bound term visited
  // once per root variable; R is what each subterm becomes (see the .cpp).
  template <class R, class Fold>
  R foldApplied(TermList trm, int index) const;

  // The work areas of one foldApplied<R>: what is still to visit (the next
  // argument slot of each term being walked, with its bank), the terms being
  // rebuilt with the root variable each stands for, the finished values,
  // and the value of each root variable's binding.
  struct FoldVisit {
    TermList* slot;
    int bank;
  };
  struct FoldOpen {
    Term* orig;
    VarSpec ref;
  };
  template <class R>
  struct FoldWork {
    Lib::Stack<FoldVisit> toDo;
    Lib::Stack<FoldOpen> open;
    Lib::Stack<R> args;
    Lib::DHMap<VarSpec, R, VarSpec::Hash1, VarSpec::Hash2> known;
  };
  template <class R>
  FoldWork<R>& foldWork() const;

  // recording targets, the current one on top; a null target records nothing
  Lib::Stack<Lib::BacktrackData*> _recordingStack;
  // at most one binding per banked variable
  mutable BindingMap _bindings;
  // number of the next fresh variable of UNBOUND_INDEX; grows until reset
  mutable unsigned _nextFreshVar;

  // ---- work areas, kept between calls so that a warm call allocates only
  // its binding records; every call leaves its own empty
  // unifyInner: pairs still to unify, sibling argument positions waiting,
  // and the deferred pairs of bound variables already queued
  Lib::Stack<TermSpecPair> _unifyToDo;
  Lib::Stack<TermList*> _unifySubterms;
  Lib::DHSet<TermSpecPair, TTPairHash, TTPairHash2> _unifyEncountered;
  // occurs: root variables already looked into, bound terms still to look into
  mutable Lib::DHSet<VarSpec, VarSpec::Hash1, Lib::Hash> _occursEncountered;
  mutable Lib::Stack<TermSpec> _occursToDo;
  mutable VariableIterator _occursVars;
  // matchInner: sibling argument positions waiting
  Lib::Stack<TermList*> _matchSubterms;
  // apply and getApplicationResultWeight
  mutable FoldWork<TermList> _applyWork;
  mutable FoldWork<size_t> _weightWork;
  mutable Lib::DArray<TermList> _applyLiteralArgs;
};

std::ostream& operator<<(std::ostream& out, const RobSubstitution::VarSpec& v);
std::ostream& operator<<(std::ostream& out, const RobSubstitution::TermSpec& t);

// ------------------------------------------------------------------ enumerations

// The unifiers (or matchers) of two commutative literals: the straight
// pairing, then the swapped one, each undone before the next is tried.
template <class Fn>
class RobSubstitution::AssocIterator : public Lib::IteratorCore<RobSubstitution*> {
public:
  AssocIterator(RobSubstitution* subst, Literal* l1, int l1Index, Literal* l2, int l2Index)
      : _subst(subst), _l1(l1), _l1i(l1Index), _l2(l2), _l2i(l2Index), _state(BEFORE_STRAIGHT), _used(true)
  {
  }
  ~AssocIterator() override
  {
    if (_state == AFTER_STRAIGHT || _state == AFTER_SWAPPED) {
      undo();
    }
  }

  bool hasNext() override
  {
    if (_state == EXHAUSTED) {
      return false;
    }
    if (!_used) {
      return true;
    }
    _used = false;
    if (_state != BEFORE_STRAIGHT) {
      undo();
    }
    _subst->startRecording(_bdata);
    if (_state == BEFORE_STRAIGHT) {
      if (Fn::associate(_subst, TermList(_l1), _l1i, TermList(_l2), _l2i)) {
        _state = AFTER_STRAIGHT;
        return true;
      }
      // a failed attempt leaves nothing behind; recording is still on
      _state = AFTER_STRAIGHT;
    } else if (_state == AFTER_SWAPPED) {
      undo();
      _state = EXHAUSTED;
      return false;
    }
    TermList s1 = *_l1->nthArgument(0);
    TermList s2 = *_l1->nthArgument(1);
    TermList t1 = *_l2->nthArgument(0);
    TermList t2 = *_l2->nthArgument(1);
    if (Fn::associate(_subst, s1, _l1i, t2, _l2i) && Fn::associate(_subst, s2, _l1i, t1, _l2i)) {
      _state = AFTER_SWAPPED;
      return true;
    }
    undo();
    _state = EXHAUSTED;
    return false;
  }
  RobSubstitution* next() override
  {
    _used = true;
    return _subst;
  }

private:
  enum State { BEFORE_STRAIGHT = 0, AFTER_STRAIGHT = 1, AFTER_SWAPPED = 2, EXHAUSTED = 3 };

  // Stops recording and takes the alternative in force back.
  void undo()
  {
    _subst->stopRecording();
    _bdata.backtrack();
  }

  RobSubstitution* _subst; // extended and yielded; not owned
  Literal* _l1;
  int _l1i;
  Literal* _l2;
  int _l2i;
  Lib::BacktrackData _bdata; // the alternative in force; empty between alternatives
  State _state;
  bool _used; // the current alternative was handed out, or none is prepared
};

// The context of the one-element enumeration for non-commutative literals:
// entering attempts the whole-literal operation, leaving undoes it.
template <class Fn>
class RobSubstitution::AssocContext {
public:
  AssocContext(Literal* l1, int l1Index, Literal* l2, int l2Index)
      : _l1(l1), _l1i(l1Index), _l2(l2), _l2i(l2Index)
  {
  }
  // Moved only while empty, before the first attempt.
  AssocContext(AssocContext&& o) : _l1(o._l1), _l1i(o._l1i), _l2(o._l2), _l2i(o._l2i) {}
  AssocContext(const AssocContext&) = delete;
  AssocContext& operator=(const AssocContext&) = delete;

  bool enter(RobSubstitution* subst)
  {
    subst->startRecording(_bdata);
    if (Fn::associate(subst, TermList(_l1), _l1i, TermList(_l2), _l2i)) {
      return true;
    }
    subst->stopRecording();
    return false;
  }
  void leave(RobSubstitution* subst)
  {
    subst->stopRecording();
    _bdata.backtrack();
  }

private:
  Literal* _l1;
  int _l1i;
  Literal* _l2;
  int _l2i;
  Lib::BacktrackData _bdata;
};

} // namespace Kernel

#endif
