/*
 * The variables of a clause and the positions of its literals. Positions are
 * found by pointer comparison in clauses of up to three literals; longer
 * clauses build a position map on the first request and keep it up to date
 * after their literals are reordered in place.
 */
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/UniquePersistentIterator.hpp"

namespace Kernel {

namespace {

// Every variable occurrence of a clause as its number: literals in array
// order, occurrences within a literal in VariableIterator order.
class ClauseVarOccurrences {
public:
  explicit ClauseVarOccurrences(const Clause* c) : _clause(c), _next(0) {}
  bool hasNext()
  {
    while (!_vit.hasNext()) {
      if (_next == _clause->length()) {
        return false;
      }
      _vit.reset((*_clause)[_next++]);
    }
    return true;
  }
  unsigned next() { return _vit.next().var(); }

private:
  const Clause* _clause;
  unsigned _next; // the literal to walk after the current one
  VariableIterator _vit;
};

} // namespace

void Clause::collectVars(Lib::DHSet<unsigned>& acc) const
{
  ClauseVarOccurrences occ(this);
  while (occ.hasNext()) {
    acc.insert(occ.next());
  }
}

unsigned Clause::varCnt() const
{
  Lib::DHSet<unsigned> vars;
  collectVars(vars);
  return static_cast<unsigned>(vars.size());
}

Lib::VirtualIterator<unsigned> Clause::getVariableIterator() const
{
  if (_length == 0) {
    return Lib::VirtualIterator<unsigned>::getEmpty();
  }
  ClauseVarOccurrences occ(this);
  return Lib::VirtualIterator<unsigned>(new Lib::UniquePersistentIterator<unsigned>(occ));
}

unsigned Clause::maxVar() const
{
  unsigned result = 0;
  Lib::VirtualIterator<unsigned> it = getVariableIterator();
  while (it.hasNext()) {
    unsigned v = it.next();
    if (v > result) {
      result = v;
    }
  }
  return result;
}

unsigned Clause::getLiteralPosition(Literal* lit)
{
  // through a pointer: the array is declared with one slot and runs on
  // past the object
  Literal* const* lits = literals();
  switch (_length) {
  case 1:
    return 0;
  case 2:
    return lits[0] == lit ? 0 : 1;
  case 3:
    if (lits[0] == lit) {
      return 0;
    }
    return lits[1] == lit ? 1 : 2;
  default:
    break;
  }
  if (!_literalPositions) {
    _literalPositions = new Lib::DHMap<Literal*, uint64_t>();
    // a repeated literal keeps its first position
    for (unsigned i = 0; i < _length; i++) {
      _literalPositions->insert(_literals[i], i);
    }
  }
  uint64_t pos;
  if (!_literalPositions->find(lit, pos)) {
    throw Lib::InvalidOperationException("Literal position asked for a literal not in the clause");
  }
  return static_cast<unsigned>(pos);
}

void Clause::notifyLiteralReorder()
{
  if (!_literalPositions) {
    return;
  }
  // every position, last to first, so that a repeated literal ends with
  // its first position
  for (unsigned i = _length; i > 0; i--) {
    _literalPositions->set(_literals[i - 1], i - 1);
  }
}

} // namespace Kernel
