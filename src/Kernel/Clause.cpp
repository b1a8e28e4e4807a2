/*
 * Clause creation, the freeing rule and iterative destruction, the small
 * structural predicates, colours and the auxiliary per-clause value.
 * Selection weights are in ClauseWeights.cpp, variables and literal positions
 * in ClauseVariables.cpp, the text form in ClauseText.cpp.
 */
#include "Kernel/Clause.hpp"

#include <new>

#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/SharedSet.hpp"

namespace Kernel {

uint64_t Clause::_auxCurrTimestamp = 0;

// ---- memory

size_t Clause::blockSize(unsigned length)
{
  // the first literal slot is part of the object itself
  return sizeof(Clause) + (length ? length - 1 : 0) * sizeof(Literal*);
}

void* Clause::operator new(size_t, unsigned length)
{
  return Lib::Allocator::current->allocateKnown(blockSize(length));
}

void Clause::operator delete(void* p, unsigned length)
{
  Lib::Allocator::current->deallocateKnown(p, blockSize(length));
}

void Clause::freeBlock()
{
  // A later clause may get this address: its proof step must not show
  // this clause's annotation.
  if (Lib::env.proofAnnotations) {
    static_cast<Lib::DHMap<Unit*, vstring>*>(Lib::env.proofAnnotations)->remove(this);
  }
  if (_literalPositions) {
    delete _literalPositions;
    _literalPositions = nullptr;
  }
  unsigned len = _length;
  this->~Clause();
  Lib::Allocator::current->deallocateKnown(this, blockSize(len));
}

// ---- creation

Clause::Clause(unsigned length, const Inference& inf)
    : Unit(CLAUSE, inf),
      _length(length),
      _color(COLOR_INVALID),
      _extensionality(0),
      _extensionalityTag(0),
      _component(0),
      _store(NONE),
      _numSelected(0),
      _weight(0),
      _weightForClauseSelection(0),
      _refCnt(0),
      _reductionTimestamp(0),
      _literalPositions(nullptr),
      _numActiveSplits(0),
      _headerSignature(0),
      _auxTimestamp(0),
      _auxData(nullptr)
{
  // No clause keeps the extensionality input type: it becomes a tag.
  if (_inference.inputType() == UnitInputType::EXTENSIONALITY) {
    _extensionalityTag = 1;
    _inference.setInputType(UnitInputType::AXIOM);
  }
}

void Clause::computeHeaderSignature() const
{
  uint32_t sig = 0;
  for (unsigned i = 0; i < _length; i++) {
    const Literal* lit = _literals[i];
    sig |= uint32_t(1) << ((2 * lit->functor() + (lit->isPositive() ? 1 : 0)) % 32);
  }
  _headerSignature = sig;
}

Clause* Clause::fromStack(const Lib::Stack<Literal*>& lits, const Inference& inf)
{
  unsigned len = static_cast<unsigned>(lits.size());
  Clause* c = new (len) Clause(len, inf);
  for (unsigned i = 0; i < len; i++) {
    c->_literals[i] = lits[i];
  }
  return c;
}

Clause* Clause::fromClause(Clause* c)
{
  unsigned len = c->length();
  Clause* res = new (len) Clause(len, SimplifyingInference1(InferenceRule::REORDER_LITERALS, c));
  for (unsigned i = 0; i < len; i++) {
    res->_literals[i] = c->_literals[i];
  }
  if (c->splits()) {
    res->setSplits(c->splits());
  }
  return res;
}

// ---- the freeing rule

bool Clause::shouldBeDestroyed() const
{
  unsigned boundary = Unit::getFirstNonPreprocessingNumber();
  return store() == NONE && _refCnt == 0 && boundary != 0 && number() >= boundary;
}

void Clause::destroyIfUnnecessary()
{
  if (shouldBeDestroyed()) {
    destroy();
  }
}

void Clause::setStore(Store s)
{
  _store = s;
  if (s == NONE) {
    destroyIfUnnecessary();
  }
}

void Clause::destroy()
{
  // Premises that become garbage wait here; the premise reached last goes
  // first, so the walk is depth first without recursion. The call's own:
  // it takes no memory until a premise goes.
  Lib::Stack<Clause*> toDestroy;

  Clause* c = this;
  for (;;) {
    Inference& inf = c->_inference;
    Inference::Iterator it = inf.iterator();
    while (inf.hasNext(it)) {
      Unit* u = inf.next(it);
      if (!u->isClause()) {
        continue;
      }
      Clause* p = u->asClause();
      p->_refCnt--;
      if (p->shouldBeDestroyed()) {
        toDestroy.push(p);
      }
    }
    inf.destroyDirectlyOwned();
    c->freeBlock();
    if (toDestroy.isEmpty()) {
      return;
    }
    c = toDestroy.pop();
  }
}

void Clause::destroyExceptInferenceObject() { freeBlock(); }

// ---- literals and predicates

bool Clause::contains(Literal* lit) const
{
  for (unsigned i = 0; i < _length; i++) {
    if (_literals[i] == lit) {
      return true;
    }
  }
  return false;
}

bool Clause::isGround() const
{
  for (unsigned i = 0; i < _length; i++) {
    // the count field of a two-variable equality holds its sort
    if (_literals[i]->isTwoVarEquality() || _literals[i]->numVarOccs() != 0) {
      return false;
    }
  }
  return true;
}

bool Clause::isPropositional() const
{
  for (unsigned i = 0; i < _length; i++) {
    if (_literals[i]->arity() != 0) {
      return false;
    }
  }
  return true;
}

bool Clause::isHorn() const { return numPositiveLiterals() <= 1; }

unsigned Clause::numPositiveLiterals() const
{
  unsigned n = 0;
  for (unsigned i = 0; i < _length; i++) {
    if (_literals[i]->isPositive()) {
      n++;
    }
  }
  return n;
}

bool Clause::skip() const
{
  for (unsigned i = 0; i < _length; i++) {
    if (!_literals[i]->skip()) {
      return false;
    }
  }
  return true;
}

// ---- weight and colour

unsigned Clause::computeWeight() const
{
  unsigned w = 0;
  for (unsigned i = 0; i < _length; i++) {
    w += _literals[i]->weight();
  }
  return w;
}

void Clause::computeColor() const
{
  unsigned color = COLOR_TRANSPARENT;
  if (Lib::env.colorUsed) {
    for (unsigned i = 0; i < _length; i++) {
      color |= _literals[i]->color();
    }
  }
  _color = color;
}

// ---- splits

bool Clause::noSplits() const { return !splits() || splits()->isEmpty(); }

unsigned Clause::splitWeight() const { return splits() ? static_cast<unsigned>(splits()->size()) : 0; }

void Clause::incReductionTimestamp()
{
  _reductionTimestamp++;
  if (_reductionTimestamp == 0) {
    throw Lib::InvalidOperationException("Clause reduction timestamp overflow!");
  }
}

// ---- auxiliary value

void Clause::advanceAuxTimestamp()
{
  _auxCurrTimestamp++;
  if (_auxCurrTimestamp == 0) {
    throw Lib::InvalidOperationException("Auxiliary clause value timestamp overflow!");
  }
}

std::ostream& operator<<(std::ostream& out, const Clause::Store& s)
{
  switch (s) {
  case Clause::PASSIVE:
    return out << "PASSIVE";
  case Clause::ACTIVE:
    return out << "ACTIVE";
  case Clause::UNPROCESSED:
    return out << "UNPROCESSED";
  case Clause::NONE:
    return out << "NONE";
  case Clause::SELECTED:
    return out << "SELECTED";
  }
  return out << "INVALID STORE";
}

} // namespace Kernel
