#include "Indexing/ClauseVariantIndex.hpp"

#include "Indexing/LiteralMiniIndex.hpp"
#include "Indexing/LiteralSubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/LiteralComparators.hpp"
#include "Kernel/MLVariant.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Metaiterators.hpp"

namespace Indexing {

using Kernel::Clause;
using Kernel::Literal;

namespace {

// The literal is a ground one: no variable, and not X = Y.
bool groundLiteral(Literal* l) { return l->ground(); }

// weight minus the number of distinct variables
unsigned literalValue(Literal* l) { return l->weight() - l->computeDistinctVars(); }

// The tree's key for a main literal. The tree finds variants through the
// normal form of the literal as it stands, which misses an equality whose
// variant has its sides the other way round; one form for all variants of
// an equality closes that gap (the clause is checked in full anyway).
Literal* treeKey(Literal* main)
{
  return main->isEquality() ? Kernel::LiteralComparators::NormalizedLinearComparatorByWeight<false>::canonicalVariant(main)
                            : main;
}

} // namespace

// ---- the variant check

ClauseVariantIndex::ResultClauseToVariantClauseFn::ResultClauseToVariantClauseFn(Literal* const* queryLits,
                                                                                 unsigned queryLen)
    : _queryLiterals(queryLits), _queryLength(queryLen), _queryIndex(new LiteralMiniIndex(queryLits, queryLen))
{
}

Clause* ClauseVariantIndex::ResultClauseToVariantClauseFn::operator()(Clause* c)
{
  // Process-wide work area, not reentrant: per query position the literals
  // of c that are variants of it, emptied again before every return.
  static Lib::DArray<Lib::List<Literal*>*> alts(32);

  if (c->length() != _queryLength) {
    return nullptr;
  }
  alts.ensure(_queryLength);
  for (unsigned i = 0; i < _queryLength; i++) {
    alts[i] = nullptr;
  }

  bool ok = true;
  for (unsigned j = 0; ok && j < c->length(); j++) {
    Literal* l = (*c)[j];
    bool found = false;
    LiteralMiniIndex::CandidateIterator it(*_queryIndex, l);
    while (it.hasNext()) {
      Literal* q = it.next();
      if (!Kernel::MatchingUtils::isVariant(l, q, false)) {
        continue;
      }
      found = true;
      unsigned k = 0;
      while (_queryLiterals[k] != q) {
        k++;
      }
      Lib::List<Literal*>::push(l, alts[k]);
    }
    ok = found;
  }
  for (unsigned i = 0; ok && i < _queryLength; i++) {
    ok = alts[i] != nullptr;
  }
  ok = ok && Kernel::MLVariant::isVariant(_queryLiterals, c, alts.array());

  for (unsigned i = 0; i < _queryLength; i++) {
    Lib::List<Literal*>::destroy(alts[i]);
    alts[i] = nullptr;
  }
  return ok ? c : nullptr;
}

// ---- the substitution-tree index

SubstitutionTreeClauseVariantIndex::SubstitutionTreeClauseVariantIndex() : _treesByLength(31), _emptyClauses(nullptr)
{
}

SubstitutionTreeClauseVariantIndex::~SubstitutionTreeClauseVariantIndex()
{
  for (size_t i = 0; i < _treesByLength.capacity(); i++) {
    delete _treesByLength.get(i);
  }
  ClauseList::destroy(_emptyClauses);
  auto it = _groundUnitClauses.range();
  while (it.hasNext()) {
    ClauseList::destroy(it.next());
  }
}

Literal* SubstitutionTreeClauseVariantIndex::getMainLiteral(Literal* const* lits, unsigned n)
{
  // Process-wide and stateless between calls; built once.
  static Kernel::LiteralComparators::NormalizedLinearComparatorByWeight<false> comp;

  Literal* best = lits[0];
  if (n <= 1) {
    return best;
  }
  unsigned bestValue = literalValue(best);
  for (unsigned i = 1; i < n; i++) {
    unsigned value = literalValue(lits[i]);
    if (value > bestValue || (value == bestValue && comp.compare(lits[i], best) == Lib::GREATER)) {
      best = lits[i];
      bestValue = value;
    }
  }
  return best;
}

void SubstitutionTreeClauseVariantIndex::insert(Clause* c)
{
  unsigned n = c->length();
  if (n == 0) {
    ClauseList::push(c, _emptyClauses);
    return;
  }
  if (n == 1 && groundLiteral((*c)[0])) {
    ClauseList** list;
    _groundUnitClauses.getValuePtr((*c)[0], list, nullptr);
    ClauseList::push(c, *list);
    return;
  }
  LiteralSubstitutionTree*& tree = _treesByLength[n];
  if (!tree) {
    tree = new LiteralSubstitutionTree(false);
  }
  tree->insert(treeKey(getMainLiteral(c->literals(), n)), c);
}

Lib::VirtualIterator<Clause*> SubstitutionTreeClauseVariantIndex::retrieveVariants(Literal* const* lits, unsigned n)
{
  if (n == 0) {
    return Lib::pvi(ClauseList::Iterator(_emptyClauses));
  }
  if (n == 1 && groundLiteral(lits[0])) {
    ClauseList* list;
    if (_groundUnitClauses.find(lits[0], list)) {
      return Lib::pvi(ClauseList::Iterator(list));
    }
    return Lib::VirtualIterator<Clause*>::getEmpty();
  }
  if (n >= _treesByLength.capacity() || !_treesByLength.get(n)) {
    return Lib::VirtualIterator<Clause*>::getEmpty();
  }
  Literal* main = treeKey(getMainLiteral(lits, n));
  auto check = Lib::CompositionFn(ResultClauseToVariantClauseFn(lits, n), SLQueryResultToClauseFn());
  return Lib::pvi<Clause*>(Lib::getFilteredIterator(
      Lib::getMappingIterator(_treesByLength.get(n)->getVariants(main, false, false), std::move(check)),
      Lib::NonzeroFn()));
}

} // namespace Indexing
