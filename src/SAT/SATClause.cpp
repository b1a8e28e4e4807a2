/*
 * SAT clause blocks, their statistics and the pinning of premises.
 */
#include "SAT/SATClause.hpp"

#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "SAT/SATInference.hpp"
#include "Shell/Statistics.hpp"

namespace SAT {

size_t SATClause::blockSize(unsigned length)
{
  // room for at least one literal: the first slot is part of the object
  return sizeof(SATClause) + (length ? length - 1 : 0) * sizeof(SATLiteral);
}

void* SATClause::operator new(size_t, unsigned length)
{
  return Lib::Allocator::current->allocateKnown(blockSize(length));
}

void SATClause::operator delete(void* p, unsigned length)
{
  Lib::Allocator::current->deallocateKnown(p, blockSize(length));
}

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

void SATClause::setInference(SATInference* inf)
{
  _inference = inf;
  if (inf->getType() == SATInference::PROPOSITIONAL) {
    for (Lib::List<SATClause*>* l = static_cast<PropInference*>(inf)->premises(); l; l = l->tail()) {
      l->head()->_undeletable = 1;
    }
  }
}

void SATClause::destroy()
{
  if (_undeletable) {
    return;
  }
  if (_inference) {
    delete _inference;
  }
  unsigned len = _length;
  this->~SATClause();
  Lib::Allocator::current->deallocateKnown(this, blockSize(len));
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
