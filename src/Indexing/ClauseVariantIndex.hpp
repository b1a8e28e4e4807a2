/*
 * ClauseVariantIndex: stores clauses and returns those that are variants of
 * a literal array, equal to it up to a renaming of variables and the order
 * of the literals. Clauses are only inserted, never removed; the index owns
 * its cells, never the clauses. A clause inserted twice comes back twice.
 *
 * ResultClauseToVariantClauseFn is the full variant check both kinds apply
 * to their candidates, lazily, one per step of the caller.
 *
 * SubstitutionTreeClauseVariantIndex keeps one literal substitution tree per
 * clause length, holding each clause's main literal (the one with most
 * symbols beyond its variables, chosen independently of variable names and
 * literal order); ground unit clauses are found by literal address and
 * empty clauses are listed apart.
 *
 * Preconditions, not checked: literals are shared, and a query array
 * outlives the iterator returned for it.
 */
#ifndef INDEXING_CLAUSEVARIANTINDEX_HPP
#define INDEXING_CLAUSEVARIANTINDEX_HPP

#include "Indexing/LiteralMiniIndex.hpp"
#include "Indexing/SLQueryResult.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Array.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Clause;
class Literal;
} // namespace Kernel

namespace Indexing {

class LiteralSubstitutionTree;

class ClauseVariantIndex {
public:
  USE_ALLOCATOR(ClauseVariantIndex)

  ClauseVariantIndex() = default;
  ClauseVariantIndex(const ClauseVariantIndex&) = delete;
  ClauseVariantIndex& operator=(const ClauseVariantIndex&) = delete;
  virtual ~ClauseVariantIndex() {}

  virtual void insert(Kernel::Clause* c) = 0;
  // The stored variants of lits[0 .. n-1], checked as the caller pulls.
  virtual Lib::VirtualIterator<Kernel::Clause*> retrieveVariants(Kernel::Literal* const* lits, unsigned n) = 0;

  // A candidate comes back when it is a variant of the query, else null.
  class ResultClauseToVariantClauseFn {
  public:
    ResultClauseToVariantClauseFn(Kernel::Literal* const* queryLits, unsigned queryLen);
    Kernel::Clause* operator()(Kernel::Clause* c);

  private:
    Kernel::Literal* const* _queryLiterals; // not copied
    unsigned _queryLength;
    Lib::SmartPtr<LiteralMiniIndex> _queryIndex; // shared by the copies
  };
};

class SubstitutionTreeClauseVariantIndex : public ClauseVariantIndex {
public:
  USE_ALLOCATOR(SubstitutionTreeClauseVariantIndex)

  SubstitutionTreeClauseVariantIndex();
  ~SubstitutionTreeClauseVariantIndex() override;

  void insert(Kernel::Clause* c) override;
  Lib::VirtualIterator<Kernel::Clause*> retrieveVariants(Kernel::Literal* const* lits, unsigned n) override;

  // The literal of largest weight minus distinct variables; ties broken by a
  // renaming-blind comparator, so every variant of a clause picks the same.
  static Kernel::Literal* getMainLiteral(Kernel::Literal* const* lits, unsigned n);

  struct SLQueryResultToClauseFn {
    Kernel::Clause* operator()(const SLQueryResult& r) const { return r.clause; }
  };

private:
  using ClauseList = Lib::List<Kernel::Clause*>;

  // ground literal of stored unit clauses -> those clauses, newest first
  Lib::DHMap<Kernel::Literal*, ClauseList*, Lib::PtrIdentityHash> _groundUnitClauses;
  // by clause length; null where nothing of that length is stored
  Lib::ZIArray<LiteralSubstitutionTree*> _treesByLength;
  ClauseList* _emptyClauses; // newest first
};

} // namespace Indexing

#endif
