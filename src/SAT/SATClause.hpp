/*
 * SATClause: a clause of SAT literals in one allocator block, with its
 * activity, two flags and the record of how it was derived.
 *
 * The block has room for max(length, 1) literals and is freed by the size
 * its length gives, so a clause never changes length. A clause named as a
 * premise by a propositional inference attached to another clause is pinned
 * (undeletable) for the rest of the run, so that a refutation can always be
 * walked down to its leaves.
 *
 * The class also converts first-order clauses: a NamingContext names each
 * first-order literal by a SAT literal, so that the clauses of one set
 * agree on their atoms' variables.
 */
#ifndef SAT_SATCLAUSE_HPP
#define SAT_SATCLAUSE_HPP

#include <cstddef>
#include <ostream>

#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "SAT/SATLiteral.hpp"

namespace Kernel {
class Clause;
class Literal;
} // namespace Kernel

namespace SAT {

class SATInference;

// Descending by word: higher variables first, and of one variable the
// positive literal first, so the literals of a variable stand together.
inline bool litComparator(SATLiteral a, SATLiteral b) { return a.content() > b.content(); }

class SATClause {
public:
  // ---- creation and release
  void* operator new(size_t, unsigned length);
  void operator delete(void* p, unsigned length);
  // Counts the clause in the statistics; the caller fills the literals.
  SATClause(unsigned length, bool kept);
  static SATClause* fromStack(const Lib::Stack<SATLiteral>& lits);
  // The same literals in the same order, kept, not pinned, activity 0.0,
  // with a copy of the source's inference (attached as setInference does).
  static SATClause* copy(const SATClause* c);
  // Frees the clause and its inference, unless the clause is pinned.
  void destroy();

  // ---- the derivation record (owned)
  SATInference* inference() const { return _inference; }
  // Pins the premises of a propositional inference.
  void setInference(SATInference* inf);

  // ---- reading
  unsigned length() const { return _length; }
  unsigned size() const { return _length; }
  SATLiteral& operator[](unsigned i) { return _literals[i]; }
  const SATLiteral& operator[](unsigned i) const { return _literals[i]; }
  double activity() const { return _activity; }
  void setActivity(double a) { _activity = a; }
  bool kept() const { return _kept; }
  void setKept(bool k) { _kept = k; }
  bool undeletable() const { return _undeletable; }
  // No variable occurs in two literals, whatever their polarities.
  bool hasUniqueVariables() const;

  // ---- reordering: the only change of literal order
  void sort();

  // ---- text forms, in array order
  // literals joined by " | "; "#" for the empty clause
  vstring toString() const;
  // "3 -5 0"; "0" for the empty clause; no line end
  vstring toDIMACSString() const;

  // ---- first-order clauses as SAT clauses
  // Names first-order literals by SAT variables, by the literals' addresses,
  // so that one atom gets one variable across every clause converted with
  // the same context. A positive literal is always named positively, and a
  // negative one by the negation of its complement's name.
  class NamingContext {
  public:
    NamingContext() : _nextVar(1) {}
    int nextVar() const { return _nextVar; }

  private:
    friend class SATClause;
    // +v: named by the positive literal of v; -v: by the negative one
    Lib::DHMap<Kernel::Literal*, int> _litToVar;
    // variables 1 .. _nextVar - 1 have been given out, each once
    int _nextVar;
  };

  // The name of the literal, entered (with its complement, when negative)
  // when it is new.
  static SATLiteral litToSAT(NamingContext& context, Kernel::Literal* lit);
  // Literal i of the result names literal i of the clause; nothing is
  // sorted, merged or dropped, and no inference is attached.
  static SATClause* fromFOClause(NamingContext& context, Kernel::Clause* clause);
  // The conversions, the last one first; null for no clause.
  static Lib::List<SATClause*>* fromFOClauses(NamingContext& context, Lib::VirtualIterator<Kernel::Clause*> clauses);
  // The same under a context of its own, so every call numbers from 1.
  static Lib::List<SATClause*>* fromFOClauses(Lib::VirtualIterator<Kernel::Clause*> clauses);

private:
  static size_t blockSize(unsigned length);

  double _activity;
  unsigned _length : 30;
  unsigned _kept : 1;
  unsigned _undeletable : 1;
  SATInference* _inference;
  SATLiteral _literals[1];
};

std::ostream& operator<<(std::ostream& out, const SATClause& c);

using SATClauseList = Lib::List<SATClause*>;
using SATClauseIterator = Lib::VirtualIterator<SATClause*>;

} // namespace SAT

#endif
