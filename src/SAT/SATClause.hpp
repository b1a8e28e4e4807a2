/*
 * SATClause: a clause of SAT literals in one allocator block, with its
 * activity, two flags and the record of how it was derived.
 *
 * The block has room for max(length, 1) literals and is freed by the size
 * its length gives, so a clause never changes length. A clause named as a
 * premise by a propositional inference attached to another clause is pinned
 * (undeletable) for the rest of the run, so that a refutation can always be
 * walked down to its leaves.
 */
#ifndef SAT_SATCLAUSE_HPP
#define SAT_SATCLAUSE_HPP

#include <cstddef>
#include <ostream>

#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "SAT/SATLiteral.hpp"

namespace SAT {

class SATInference;

class SATClause {
public:
  // ---- creation and release
  void* operator new(size_t, unsigned length);
  void operator delete(void* p, unsigned length);
  // Counts the clause in the statistics; the caller fills the literals.
  SATClause(unsigned length, bool kept);
  static SATClause* fromStack(const Lib::Stack<SATLiteral>& lits);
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

  // literals joined by " | "; "#" for the empty clause
  vstring toString() const;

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

} // namespace SAT

#endif
