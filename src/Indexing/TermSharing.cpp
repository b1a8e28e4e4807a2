#include "Indexing/TermSharing.hpp"

#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Stack.hpp"

namespace Indexing {

using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Lib::env;

// ------------------------------------------------------------------ tables

template <class T>
TermSharing::Table<T>::Table() : capacity(31), nonEmpty(0), maxEntries(24)
{
  cells = static_cast<Cell*>(Lib::Allocator::current->allocateKnown(capacity * sizeof(Cell)));
  for (unsigned i = 0; i < capacity; i++) {
    cells[i].code = 0;
    cells[i].item = nullptr;
  }
}

template <class T>
TermSharing::Table<T>::~Table()
{
  Lib::Allocator::current->deallocateKnown(cells, capacity * sizeof(Cell));
}

template <class T>
void TermSharing::Table<T>::growIfFull()
{
  if (nonEmpty < maxEntries) {
    return;
  }
  Cell* old = cells;
  unsigned oldCapacity = capacity;
  capacity = 2 * oldCapacity;
  maxEntries = static_cast<unsigned>(capacity * 0.8);
  cells = static_cast<Cell*>(Lib::Allocator::current->allocateKnown(capacity * sizeof(Cell)));
  for (unsigned i = 0; i < capacity; i++) {
    cells[i].code = 0;
    cells[i].item = nullptr;
  }
  for (unsigned i = 0; i < oldCapacity; i++) {
    if (old[i].code == 0) {
      continue;
    }
    Cell* c = &cells[old[i].code % capacity];
    while (c->code != 0) {
      c = (c + 1 == cells + capacity) ? cells : c + 1;
    }
    *c = old[i];
  }
  Lib::Allocator::current->deallocateKnown(old, oldCapacity * sizeof(Cell));
}

template <class T>
template <class Eq>
typename TermSharing::Table<T>::Cell* TermSharing::Table<T>::search(unsigned code, Eq eq)
{
  Cell* c = &cells[code % capacity];
  while (c->code != 0) {
    if (c->code == code && eq(c->item)) {
      return c;
    }
    c = (c + 1 == cells + capacity) ? cells : c + 1;
  }
  return c;
}

template <class T>
T* TermSharing::Table<T>::findOrStore(T* item, unsigned hash)
{
  growIfFull();
  unsigned code = codeOf(hash);
  Cell* cell = search(code, [item](const T* stored) { return equals(stored, item); });
  if (cell->code != 0) {
    if (cell->item != item) {
      item->destroy();
    }
    return cell->item;
  }
  cell->code = code;
  cell->item = item;
  nonEmpty++;
  return nullptr;
}

// ------------------------------------------------------------- the bank

TermSharing::TermSharing() : _totalTerms(0), _totalLiterals(0) {}

TermSharing::~TermSharing() {}

bool TermSharing::argNormGt(TermList s, TermList t)
{
  // tags 00 (term) < 01 (ordinary variable) < 11 (special variable)
  if (s.tag() != t.tag()) {
    return s.tag() > t.tag();
  }
  if (s.isTerm()) {
    return s.term()->getId() > t.term()->getId();
  }
  return s.content() > t.content();
}

void TermSharing::normaliseArguments(Term* t)
{
  if (t->commutative() && argNormGt(*t->nthArgument(0), *t->nthArgument(1))) {
    TermList first = *t->nthArgument(0);
    *t->nthArgument(0) = *t->nthArgument(1);
    *t->nthArgument(1) = first;
  }
}

bool TermSharing::equals(const Term* s, const Term* t)
{
  if (s->functor() != t->functor()) {
    return false;
  }
  const TermList* a = s->args();
  const TermList* b = t->args();
  for (; !a->isEmpty(); a = a->next(), b = b->next()) {
    if (*a != *b) {
      return false;
    }
  }
  return true;
}

bool TermSharing::equals(const Literal* l1, const Literal* l2, bool opposite)
{
  if ((l1->polarity() == l2->polarity()) == opposite) {
    return false;
  }
  if (l1->isTwoVarEquality() && l2->isTwoVarEquality() && l1->getTwoVarEqSort() != l2->getTwoVarEqSort()) {
    return false;
  }
  return equals(static_cast<const Term*>(l1), static_cast<const Term*>(l2));
}

void TermSharing::fillTermFields(Term* t)
{
  Kernel::Signature* sig = env.signature;
  // a constant carries its own flag; a predicate contributes nothing
  bool interpreted = t->arity() == 0 && !t->isLiteral() && sig->getFunction(t->functor())->interpreted();
  unsigned weight = 1;
  unsigned vars = 0;
  unsigned color = Kernel::COLOR_TRANSPARENT;
  for (const TermList* a = t->args(); !a->isEmpty(); a = a->next()) {
    if (a->isVar()) {
      weight++;
      vars++;
      continue;
    }
    Term* s = a->term();
    weight += s->weight();
    vars += s->numVarOccs();
    interpreted = interpreted || s->hasInterpretedConstants();
    color |= s->color();
  }
  t->setWeight(weight);
  if (!t->isTwoVarEquality()) {
    t->setNumVarOccs(vars);
  }
  t->setInterpretedConstantsPresence(interpreted);
  if (env.colorUsed) {
    unsigned own = t->isLiteral() ? sig->getPredicate(t->functor())->color() : sig->getFunction(t->functor())->color();
    t->setColor(static_cast<Kernel::Color>(color | own));
  }
  t->markShared();
}

void TermSharing::fillLiteralFields(Literal* l) { fillTermFields(l); }

namespace {
[[noreturn]] void reportIllTyped(const vstring& printed)
{
  throw Lib::UserErrorException("Immediate (shared) subterms of  term/literal ", printed,
                                " have different types/not well-typed!");
}
} // namespace

Term* TermSharing::insert(Term* t)
{
  normaliseArguments(t);
  return completeInsertion(t, _terms.findOrStore(t, t->hash()));
}

Term* TermSharing::insert(Term* t, unsigned hash) { return completeInsertion(t, _terms.findOrStore(t, hash)); }

Term* TermSharing::completeInsertion(Term* t, Term* stored)
{
  if (stored) {
    return stored;
  }
  fillTermFields(t);
  t->setId(_totalTerms++);
  if (!Kernel::SortHelper::areImmediateSortsValid(t)) {
    reportIllTyped(t->toString());
  }
  return t;
}

Literal* TermSharing::insert(Literal* l)
{
  normaliseArguments(l);
  return completeInsertion(l, _literals.findOrStore(l, l->hash()));
}

Literal* TermSharing::insert(Literal* l, unsigned hash)
{
  return completeInsertion(l, _literals.findOrStore(l, hash));
}

Literal* TermSharing::completeInsertion(Literal* l, Literal* stored)
{
  if (stored) {
    return stored;
  }
  fillLiteralFields(l);
  l->setId(_totalLiterals++);
  if (!Kernel::SortHelper::areImmediateSortsValid(l)) {
    reportIllTyped(l->toString());
  }
  return l;
}

Literal* TermSharing::insertVariableEquality(Literal* l, unsigned sort)
{
  TermList* first = l->nthArgument(0);
  TermList* second = l->nthArgument(1);
  if (argNormGt(*first, *second)) {
    TermList tmp = *first;
    *first = *second;
    *second = tmp;
  }
  l->markTwoVarEquality(sort);
  if (Literal* stored = _literals.findOrStore(l, l->hash())) {
    return stored;
  }
  l->markShared();
  l->setWeight(3);
  l->setId(_totalLiterals++);
  if (env.colorUsed) {
    l->setColor(Kernel::COLOR_TRANSPARENT);
  }
  l->setInterpretedConstantsPresence(false);
  return l;
}

Literal* TermSharing::tryGetOpposite(Literal* l)
{
  unsigned code = Table<Literal>::codeOf(l->oppositeHash());
  auto* cell = _literals.search(code, [l](const Literal* m) { return equals(m, l, true); });
  return cell->code != 0 ? cell->item : nullptr;
}

namespace {
bool sameArguments(const Term* t, unsigned arity, const TermList* args)
{
  for (unsigned i = 0; i < arity; i++) {
    if (*t->nthArgument(i) != args[i]) {
      return false;
    }
  }
  return true;
}
} // namespace

Term* TermSharing::find(unsigned functor, unsigned arity, const TermList* args, unsigned hash)
{
  _terms.growIfFull();
  auto* cell = _terms.search(Table<Term>::codeOf(hash), [&](const Term* t) {
    return t->functor() == functor && sameArguments(t, arity, args);
  });
  return cell->code != 0 ? cell->item : nullptr;
}

Literal* TermSharing::findLiteral(unsigned predicate, bool polarity, unsigned arity, const TermList* args,
                                  unsigned hash)
{
  _literals.growIfFull();
  auto* cell = _literals.search(Table<Literal>::codeOf(hash), [&](const Literal* l) {
    return l->functor() == predicate && l->polarity() == polarity && sameArguments(l, arity, args);
  });
  return cell->code != 0 ? cell->item : nullptr;
}

Term* TermSharing::insertRecurrently(Term* t)
{
  TermList root(t);
  if (t->shared()) {
    return t;
  }
  Lib::Stack<TermList*>& positions = _insertPositions;
  Lib::Stack<TermList*>& toShare = _insertToShare;
  // an insertion that threw may have left either of them filled
  positions.reset();
  toShare.reset();
  toShare.push(&root);
  Kernel::forEachUnsharedSlot(t->args(), positions, [&toShare](TermList* slot) { toShare.push(slot); });
  while (toShare.isNonEmpty()) {
    TermList* slot = toShare.pop();
    Term* s = slot->term();
    slot->setTerm(s->isLiteral() ? insert(static_cast<Literal*>(s)) : insert(s));
  }
  return root.term();
}

} // namespace Indexing
