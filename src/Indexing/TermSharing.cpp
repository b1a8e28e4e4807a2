/*
 * Keeps one object per distinct term and literal, so that structural equality of shared terms
 * becomes comparison of pointers. An insertion looks the object up in a hash table and either
 * destroys it in favour of the stored one or fills in its cached fields, id and sharing mark.
 * Arguments must be shared before the term holding them; insertRecurrently arranges that for a
 * whole term. find and findLiteral look up without building an object, and the insert taking a
 * hash completes such a miss, without a second search where it can.
 */
#include "Indexing/TermSharing.hpp"

#include <cstring>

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

namespace {
// The cell arrays: zero words are empty cells.
uint64_t* allocateCells(unsigned capacity)
{
  auto* cells = static_cast<uint64_t*>(Lib::Allocator::current->allocateKnown(capacity * sizeof(uint64_t)));
  std::memset(cells, 0, capacity * sizeof(uint64_t));
  return cells;
}
} // namespace

template <class T>
TermSharing::Table<T>::Table()
    : mask(31), homeShift(27), nonEmpty(0), maxEntries(16), cells(allocateCells(32)), vacant(nullptr), vacantHash(0)
{
}

template <class T>
TermSharing::Table<T>::~Table()
{
  Lib::Allocator::current->deallocateKnown(cells, capacity() * sizeof(Cell));
}

// Packs a pointer and 16 hash bits into one word, so an address reaching into the tag bits is
// refused. The address is not null, which leaves the zero word free to mean an empty cell.
template <class T>
typename TermSharing::Table<T>::Cell TermSharing::Table<T>::cellOf(T* item, unsigned hash)
{
  auto address = reinterpret_cast<uintptr_t>(item);
  if (address & TAG_MASK) {
    throw Lib::InvalidOperationException("term address beyond 48 bits");
  }
  return tagOf(hash) | address;
}

// Runs before a search, not after it, since growing would leave the cell pointer that search
// returns dangling. Growing at half full also keeps empty cells in the table, at which a search
// stops.
template <class T>
void TermSharing::Table<T>::growIfFull()
{
  if (nonEmpty < maxEntries) {
    return;
  }
  Cell* old = cells;
  unsigned oldCapacity = capacity();
  cells = allocateCells(2 * oldCapacity);
  mask = 2 * oldCapacity - 1;
  homeShift--;
  maxEntries = oldCapacity;
  // A remembered vacancy points into the old array, which is freed below; clearing it makes
  // storeAfterFind search again.
  vacant = nullptr;
  // The cells keep 16 bits of the hash only, so each item's is taken again;
  // the items a few cells ahead are loaded meanwhile.
  constexpr unsigned AHEAD = 8;
  for (unsigned i = 0; i < oldCapacity; i++) {
    if (i + AHEAD < oldCapacity && old[i + AHEAD] != 0) {
      __builtin_prefetch(itemOf(old[i + AHEAD]));
    }
    if (old[i] == 0) {
      continue;
    }
    unsigned j = homeOf(hash(itemOf(old[i])));
    while (cells[j] != 0) {
      j = (j + 1) & mask;
    }
    cells[j] = old[i];
  }
  Lib::Allocator::current->deallocateKnown(old, oldCapacity * sizeof(Cell));
}

// Probes linearly with wrap-around, comparing the tag first so that few items are loaded in vain.
// The cell returned holds the match or, if there is none, is the empty one where a new item of
// this hash belongs.
template <class T>
template <class Eq>
typename TermSharing::Table<T>::Cell* TermSharing::Table<T>::search(unsigned hash, Eq eq)
{
  Cell tag = tagOf(hash);
  unsigned i = homeOf(hash);
  for (; cells[i] != 0; i = (i + 1) & mask) {
    if ((cells[i] & TAG_MASK) == tag && eq(itemOf(cells[i]))) {
      break;
    }
  }
  return &cells[i];
}

// Null means that item itself was stored and the caller must still complete it. Otherwise the
// result is the equal object found, and item has been destroyed unless it was that very object.
template <class T>
T* TermSharing::Table<T>::findOrStore(T* item, unsigned hash)
{
  growIfFull();
  Cell* cell = search(hash, [item](const T* stored) { return equals(stored, item); });
  if (*cell != 0) {
    T* stored = itemOf(*cell);
    if (stored != item) {
      item->destroy();
    }
    return stored;
  }
  return storeAt(cell, item, hash);
}

// One vacancy is remembered per table. If a miss with another hash replaces it before the store,
// storeAfterFind notices and makes a full search instead.
template <class T>
template <class Eq>
T* TermSharing::Table<T>::findBeforeStore(unsigned hash, Eq eq)
{
  growIfFull();
  Cell* cell = search(hash, eq);
  if (*cell != 0) {
    return itemOf(*cell);
  }
  vacant = cell;
  vacantHash = hash;
  return nullptr;
}

template <class T>
T* TermSharing::Table<T>::storeAfterFind(T* item, unsigned hash)
{
  // An equal object stored since find would have taken the vacant cell, the
  // first empty one of its chain; entries are never removed.
  if (vacant == nullptr || vacantHash != hash || *vacant != 0) {
    return findOrStore(item, hash);
  }
  Cell* cell = vacant;
  vacant = nullptr;
  return storeAt(cell, item, hash);
}

template <class T>
T* TermSharing::Table<T>::storeAt(Cell* cell, T* item, unsigned hash)
{
  *cell = cellOf(item, hash);
  nonEmpty++;
  return nullptr;
}

// ------------------------------------------------------------- the bank

TermSharing::TermSharing() : _totalTerms(0), _totalLiterals(0) {}

TermSharing::~TermSharing() {}

// Terms are ordered by id, so term arguments must already be shared. A variable ranks above a
// term: for a commutative f, f(X, a) becomes f(a, X).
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

// Comparing argument words is enough, without recursion, because equal shared subterms are the
// same object. Equal functors mean equal arity, so the two lists end together.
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

// With opposite set the polarities must differ, otherwise they must agree. The arguments of X = Y
// do not show its sort, so two such literals also need equal recorded sorts.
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

// Adds up the arguments' cached values instead of walking the whole term. For f(X, g(a)), a weighs
// 1, g(a) 2 and f 1 + 1 + 2 = 4, with one variable occurrence.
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

Term* TermSharing::insert(Term* t, unsigned hash) { return completeInsertion(t, _terms.storeAfterFind(t, hash)); }

// When stored is set, t may already be destroyed and must not be touched.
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
  return completeInsertion(l, _literals.storeAfterFind(l, hash));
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
  // Marked before the lookup, since equals tells such literals apart by the recorded sort.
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
  auto* cell = _literals.search(l->oppositeHash(), [l](const Literal* m) { return equals(m, l, true); });
  return *cell != 0 ? Table<Literal>::itemOf(*cell) : nullptr;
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

// For a commutative symbol, args must be in the order normaliseArguments gives, as neither this
// lookup nor the insert taking a hash swaps them. After null, that insert needs the same hash.
Term* TermSharing::find(unsigned functor, unsigned arity, const TermList* args, unsigned hash)
{
  return _terms.findBeforeStore(hash,
                                [&](const Term* t) { return t->functor() == functor && sameArguments(t, arity, args); });
}

Literal* TermSharing::findLiteral(unsigned predicate, bool polarity, unsigned arity, const TermList* args,
                                  unsigned hash)
{
  return _literals.findBeforeStore(hash, [&](const Literal* l) {
    return l->functor() == predicate && l->polarity() == polarity && sameArguments(l, arity, args);
  });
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
  // Slots are popped in reverse, inner ones first: for f(g(a)) the order is a, g(a), f. Each
  // insert thus finds its arguments shared.
  while (toShare.isNonEmpty()) {
    TermList* slot = toShare.pop();
    Term* s = slot->term();
    // The slot is rewritten because insert may have destroyed s in favour of a stored object. root
    // is a slot too, so the returned term can differ from t, and the caller must go on with the
    // returned one.
    slot->setTerm(s->isLiteral() ? insert(static_cast<Literal*>(s)) : insert(s));
  }
  return root.term();
}

} // namespace Indexing
