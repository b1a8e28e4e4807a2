/*
 * Files clauses under a hash that ignores variable names and literal order, then filters the
 * clauses of one hash by a real variant check. Literals are first sorted by a comparator blind to
 * variable names, then hashed in that order while variable occurrences are counted, and the sorted
 * counts are mixed in last. Comparator and hash must stay in step: whatever compares EQUAL has to
 * hash alike, or variants would land under different hashes and be missed. Hashing uses static
 * work areas that each call resets.
 */
#include "Indexing/HashingClauseVariantIndex.hpp"

#include <algorithm>

#include "Indexing/LiteralMiniIndex.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/TimeCounter.hpp"

namespace Indexing {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;

namespace {

// Process-wide work area, not reentrant: the walk of every disagreement
// comparison, reset by each.
Kernel::DisagreementSetIterator& disagreementWalk()
{
  static Kernel::DisagreementSetIterator dsit;
  return dsit;
}

template <typename T>
unsigned hashValue(const T& x, unsigned seed)
{
  return Lib::Hash::hash(reinterpret_cast<const unsigned char*>(&x), sizeof(T), seed);
}

unsigned hashAddress(const void* p, unsigned seed) { return hashValue(p, seed); }

// Counts one occurrence; getValuePtr returns true when it has just created the entry. The count is
// an unsigned char and wraps after 255, which happens alike in all variants of a clause and so can
// only add collisions.
void countVar(Lib::DHMap<unsigned, unsigned char>& varCnts, unsigned var)
{
  unsigned char* cnt;
  if (!varCnts.getValuePtr(var, cnt, 0)) {
    (*cnt)++;
  } else {
    *cnt = 1;
  }
}

Lib::Comparison byNumber(unsigned a, unsigned b)
{
  if (a == b) {
    return Lib::EQUAL;
  }
  return a < b ? Lib::LESS : Lib::GREATER;
}

} // namespace

// ---- the comparator

Lib::Comparison HashingClauseVariantIndex::VariableIgnoringComparator::disagreement(Term* s, Term* t)
{
  Kernel::DisagreementSetIterator& dsit = disagreementWalk();
  // Returning early from the loop below leaves the walk half done, which is harmless because each
  // comparison starts with this reset.
  dsit.reset(s, t, false);
  while (dsit.hasNext()) {
    std::pair<TermList, TermList> p = dsit.next();
    TermList x = p.first;
    TermList y = p.second;
    // Two variables count as the same whatever their numbers, so f(X,Y) and f(Z,Z) come out EQUAL
    // here.
    if (x.isVar() && y.isVar()) {
      continue;
    }
    if (x.isVar()) {
      return Lib::LESS;
    }
    if (y.isVar()) {
      return Lib::GREATER;
    }
    Lib::Comparison r = byNumber(x.term()->functor(), y.term()->functor());
    if (r != Lib::EQUAL) {
      return r;
    }
  }
  return Lib::EQUAL;
}

Lib::Comparison HashingClauseVariantIndex::VariableIgnoringComparator::compare(TermList* s, TermList* t)
{
  if (s->isVar()) {
    return t->isVar() ? Lib::EQUAL : Lib::LESS;
  }
  if (t->isVar()) {
    return Lib::GREATER;
  }
  Term* st = s->term();
  Term* tt = t->term();
  if (st->weight() != tt->weight()) {
    return byNumber(st->weight(), tt->weight());
  }
  if (st->numVarOccs() != tt->numVarOccs()) {
    return byNumber(st->numVarOccs(), tt->numVarOccs());
  }
  // The occurrence counts are equal by now, so the two terms are either both ground or both not.
  // Shared ground terms are told apart by id without a walk.
  if (st->ground() && tt->ground()) {
    return byNumber(st->getId(), tt->getId());
  }
  if (st->functor() != tt->functor()) {
    return byNumber(st->functor(), tt->functor());
  }
  return disagreement(st, tt);
}

Lib::Comparison HashingClauseVariantIndex::VariableIgnoringComparator::compare(Literal* l1, Literal* l2)
{
  if (l1->weight() != l2->weight()) {
    return byNumber(l1->weight(), l2->weight());
  }
  if (l1->numVarOccs() != l2->numVarOccs()) {
    return byNumber(l1->numVarOccs(), l2->numVarOccs());
  }
  if (l1->ground() && l2->ground()) {
    return byNumber(l1->getId(), l2->getId());
  }
  unsigned h1 = LiteralMiniIndex::literalHeader(l1);
  unsigned h2 = LiteralMiniIndex::literalHeader(l2);
  if (h1 != h2) {
    return byNumber(h1, h2);
  }
  if (!l1->isEquality()) {
    return disagreement(l1, l2);
  }
  // each side's greater argument first, then the other
  TermList* g[2];
  TermList* s[2];
  Literal* ls[2] = {l1, l2};
  // The stored order of an equality's arguments may differ between variants, so both sides are
  // oriented first. For X=f(X) and f(Y)=Y the greater arguments are f(X) and f(Y), the others X
  // and Y, and both pairs compare EQUAL.
  for (unsigned i = 0; i < 2; i++) {
    TermList* a = ls[i]->nthArgument(0);
    TermList* b = ls[i]->nthArgument(1);
    bool secondGreater = compare(a, b) == Lib::LESS;
    g[i] = secondGreater ? b : a;
    s[i] = secondGreater ? a : b;
  }
  Lib::Comparison r = compare(g[0], g[1]);
  return r != Lib::EQUAL ? r : compare(s[0], s[1]);
}

// ---- the hash

unsigned HashingClauseVariantIndex::computeHashAndCountVariables(TermList* t,
                                                                 Lib::DHMap<unsigned, unsigned char>& varCnts,
                                                                 unsigned seed)
{
  if (t->isVar()) {
    countVar(varCnts, t->var());
    // The same constant for every variable keeps its number out of the hash; identity survives
    // only through the count.
    return hashValue(1u, seed);
  }
  Term* term = t->term();
  if (term->ground()) {
    // A ground term has no variables to count, so its address can stand for the whole term.
    return hashAddress(term, seed);
  }
  // A non-ground term is hashed as the sequence of its symbols: f(X,a) gives f, then 1 for X, then
  // a. A ground subterm met in this walk, such as a, enters by functor, not by address.
  unsigned h = hashValue(term->functor(), seed);
  Kernel::SubtermIterator sit(term);
  while (sit.hasNext()) {
    TermList u = sit.next();
    if (u.isVar()) {
      countVar(varCnts, u.var());
      h = hashValue(1u, h);
    } else {
      h = hashValue(u.term()->functor(), h);
    }
  }
  return h;
}

unsigned HashingClauseVariantIndex::computeHashAndCountVariables(Literal* lit,
                                                                 Lib::DHMap<unsigned, unsigned char>& varCnts,
                                                                 unsigned seed)
{
  if (lit->ground()) {
    return hashAddress(lit, seed);
  }
  unsigned h = hashValue(LiteralMiniIndex::literalHeader(lit), seed);
  if (!lit->isEquality()) {
    for (unsigned i = 0; i < lit->arity(); i++) {
      h = computeHashAndCountVariables(lit->nthArgument(i), varCnts, h);
    }
    return h;
  }
  TermList* s = lit->nthArgument(0);
  TermList* t = lit->nthArgument(1);
  // Uses the comparator's orientation, greater argument first. On EQUAL no swap is needed, since
  // both arguments then add the same values to the hash in either order.
  if (VariableIgnoringComparator::compare(s, t) == Lib::LESS) {
    std::swap(s, t);
  }
  h = computeHashAndCountVariables(s, varCnts, h);
  return computeHashAndCountVariables(t, varCnts, h);
}

unsigned HashingClauseVariantIndex::computeHash(Literal* const* lits, unsigned n)
{
  Lib::TimeCounter tc(Lib::TC_HVCI_COMPUTE_HASH);

  // Process-wide work area, not reentrant: kept so that hashing allocates
  // nothing once these have grown.
  static Lib::Stack<unsigned> litOrder;
  static Lib::DHMap<unsigned, unsigned char> varCnts;
  static Lib::Stack<unsigned char> varCntHistogram;

  litOrder.reset();
  for (unsigned i = 0; i < n; i++) {
    litOrder.push(i);
  }
  // The sort is not stable, but literals that compare EQUAL contribute the same values, so their
  // relative order does not affect the hash.
  std::sort(litOrder.begin(), litOrder.end(), VariableIgnoringComparator(lits));

  // Reset once per clause, not per literal, so that a variable shared between literals is counted
  // across all of them.
  varCnts.reset();
  unsigned h = Lib::Hash::FNV_OFFSET_BASIS;
  for (unsigned p : litOrder) {
    h = computeHashAndCountVariables(lits[p], varCnts, h);
  }
  // A ground clause has nothing to add here, and an empty one hashes to the bare FNV_OFFSET_BASIS.
  if (varCnts.size() > 0) {
    varCntHistogram.reset();
    auto it = varCnts.range();
    while (it.hasNext()) {
      varCntHistogram.push(it.next());
    }
    // The map's order depends on variable numbers, so the counts are sorted. p(X,Y) | q(X) has
    // counts 2 and 1, hashed as 1, 2. p(X,Y) | q(Y) gives the same sequence and so the same hash,
    // though it is no variant; the check at retrieval separates them.
    std::sort(varCntHistogram.begin(), varCntHistogram.end());
    h = Lib::Hash::hash(varCntHistogram.begin(), varCntHistogram.size(), h);
  }
  return h;
}

// ---- the index

HashingClauseVariantIndex::~HashingClauseVariantIndex()
{
  auto it = _clausesByHash.range();
  while (it.hasNext()) {
    ClauseList::destroy(it.next());
  }
}

void HashingClauseVariantIndex::insert(Clause* c)
{
  Lib::TimeCounter tc(Lib::TC_HVCI_INSERT);
  unsigned h = computeHash(c->literals(), c->length());
  ClauseList** list;
  // A hash seen for the first time gets a null entry, which is the empty list the push starts
  // from.
  _clausesByHash.getValuePtr(h, list, nullptr);
  ClauseList::push(c, *list);
}

Lib::VirtualIterator<Clause*> HashingClauseVariantIndex::retrieveVariants(Literal* const* lits, unsigned n)
{
  Lib::TimeCounter tc(Lib::TC_HVCI_RETRIEVE);
  unsigned h = computeHash(lits, n);
  ClauseList* list;
  if (!_clausesByHash.find(h, list)) {
    return Lib::VirtualIterator<Clause*>::getEmpty();
  }
  // The mapping turns a clause that merely collides into null, and the filter drops the nulls.
  return Lib::pvi<Clause*>(Lib::getFilteredIterator(
      Lib::getMappingIterator(ClauseList::Iterator(list), ResultClauseToVariantClauseFn(lits, n)), Lib::NonzeroFn()));
}

} // namespace Indexing
