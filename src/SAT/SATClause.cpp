/*
 * SAT clause blocks, their statistics and the pinning of premises.
 */
#include "SAT/SATClause.hpp"

#include <algorithm>

#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "SAT/SATInference.hpp"
#include "Shell/Options/Statistics.hpp"

namespace SAT {

// Allocation and release both take their size from here, so the two must agree: lengths 0 and 1
// give the same size, and length 3 adds two literals.
size_t SATClause::blockSize(unsigned length)
{
  // room for at least one literal: the first slot is part of the object
  return sizeof(SATClause) + (length ? length - 1 : 0) * sizeof(SATLiteral);
}

void* SATClause::operator new(size_t, unsigned length)
{
  return Lib::Allocator::current->allocateKnown(blockSize(length));
}

// Pairs with the operator new above for the case that a constructor throws; finished clauses are
// released through destroy.
void SATClause::operator delete(void* p, unsigned length)
{
  Lib::Allocator::current->deallocateKnown(p, blockSize(length));
}

// The length is held in 30 bits and must stay below 2^30. The statistics object may be absent,
// hence the test.
SATClause::SATClause(unsigned length, bool kept)
    : _activity(0.0), _length(length), _kept(kept), _undeletable(0), _inference(nullptr)
{
  if (Shell::Statistics* st = Lib::env.statistics) {
    st->satSolverClauses++;
    if (length == 1) {
      st->satSolverUnitClauses++;
    } else if (length == 2) {
      st->satSolverBinaryClauses++;
    }
  }
}

SATClause* SATClause::fromStack(const Lib::Stack<SATLiteral>& lits)
{
  unsigned len = static_cast<unsigned>(lits.size());
  SATClause* c = new (len) SATClause(len, true);
  for (unsigned i = 0; i < len; i++) {
    c->_literals[i] = lits[i];
  }
  return c;
}

SATClause* SATClause::copy(const SATClause* c)
{
  unsigned len = c->_length;
  SATClause* res = new (len) SATClause(len, true);
  for (unsigned i = 0; i < len; i++) {
    res->_literals[i] = c->_literals[i];
  }
  if (c->_inference) {
    // Going through setInference pins the premises for the copy too; the copied record has its own
    // list cells but names the same premise clauses.
    res->setInference(SATInference::copy(c->_inference));
  }
  return res;
}

void SATClause::setInference(SATInference* inf)
{
  _inference = inf;
  if (inf->getType() == SATInference::PROPOSITIONAL) {
    // Only direct premises are marked here; those further down are marked when the record of their
    // own conclusion is attached.
    for (Lib::List<SATClause*>* l = static_cast<PropInference*>(inf)->premises(); l; l = l->tail()) {
      l->head()->_undeletable = 1;
    }
  }
}

void SATClause::destroy()
{
  // A pinned clause keeps its inference as well, since a walk from a later clause still needs to
  // pass through it.
  if (_undeletable) {
    return;
  }
  if (_inference) {
    delete _inference;
  }
  // The length is read before the destructor runs, because the object's fields may not be used
  // afterwards and the allocator needs the size.
  unsigned len = _length;
  this->~SATClause();
  Lib::Allocator::current->deallocateKnown(this, blockSize(len));
}

void SATClause::sort() { std::sort(_literals, _literals + _length, litComparator); }

bool SATClause::hasUniqueVariables() const
{
  // Process-wide work area, not reentrant: the test allocates only when the set grows.
  static Lib::DHSet<unsigned> seen;
  seen.reset();
  for (unsigned i = 0; i < _length; i++) {
    // insert answers false for a number already present, so both 3, 3 and 3, ~3 fail the test.
    if (!seen.insert(_literals[i].var())) {
      return false;
    }
  }
  return true;
}

vstring SATClause::toDIMACSString() const
{
  vstring s;
  for (unsigned i = 0; i < _length; i++) {
    if (_literals[i].isNegative()) {
      s += '-';
    }
    s += Lib::Int::toString(_literals[i].var());
    s += ' ';
  }
  s += '0';
  return s;
}

// In a fresh context ~p enters p as 1 and ~p as -1 and returns the negative literal of 1; a later
// p finds 1.
SATLiteral SATClause::litToSAT(NamingContext& context, Kernel::Literal* lit)
{
  int named;
  if (context._litToVar.find(lit, named)) {
    // The sign can carry the polarity because numbering starts at 1, so no name is 0.
    return named > 0 ? SATLiteral(named, 1) : SATLiteral(-named, 0);
  }
  // A new positive literal needs no look at its complement: a negative literal is never entered
  // without its positive one.
  if (lit->isPositive()) {
    int v = context._nextVar++;
    context._litToVar.insert(lit, v);
    return SATLiteral(v, 1);
  }
  Kernel::Literal* positive = Kernel::Literal::complementaryLiteral(lit);
  int v;
  // The positive literal may have been named earlier; its number is then reused, and only the
  // negative entry is added.
  if (!context._litToVar.find(positive, v)) {
    v = context._nextVar++;
    context._litToVar.insert(positive, v);
  }
  context._litToVar.insert(lit, -v);
  return SATLiteral(v, 0);
}

SATClause* SATClause::fromFOClause(NamingContext& context, Kernel::Clause* clause)
{
  unsigned len = clause->length();
  SATClause* res = new (len) SATClause(len, true);
  for (unsigned i = 0; i < len; i++) {
    res->_literals[i] = litToSAT(context, (*clause)[i]);
  }
  return res;
}

Lib::List<SATClause*>* SATClause::fromFOClauses(NamingContext& context, Lib::VirtualIterator<Kernel::Clause*> clauses)
{
  Lib::List<SATClause*>* res = nullptr;
  while (clauses.hasNext()) {
    Lib::List<SATClause*>::push(fromFOClause(context, clauses.next()), res);
  }
  return res;
}

Lib::List<SATClause*>* SATClause::fromFOClauses(Lib::VirtualIterator<Kernel::Clause*> clauses)
{
  // The names are gone when the call returns, so clauses from separate calls must not be mixed as
  // one set.
  NamingContext context;
  return fromFOClauses(context, clauses);
}

vstring SATClause::toString() const
{
  if (_length == 0) {
    return "#";
  }
  vstring s;
  for (unsigned i = 0; i < _length; i++) {
    if (i) {
      s += " | ";
    }
    s += _literals[i].toString();
  }
  return s;
}

std::ostream& operator<<(std::ostream& out, const SATClause& c) { return out << c.toString(); }

} // namespace SAT
