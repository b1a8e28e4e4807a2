/*
 * CodeTreeSubsumptionIndex: the clause subsumption index over a clause code
 * tree, kept in step with its container. A query's state lives in the tree
 * (see ClauseCodeTree), so one result iterator at a time may be open on an
 * index, and the container must not change while it is.
 */
#ifndef INDEXING_CODETREESUBSUMPTIONINDEX_HPP
#define INDEXING_CODETREESUBSUMPTIONINDEX_HPP

#include "Indexing/ClauseCodeTree.hpp"
#include "Indexing/ClauseSubsumptionIndex.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Indexing {

class CodeTreeSubsumptionIndex : public ClauseSubsumptionIndex {
public:
  USE_ALLOCATOR(CodeTreeSubsumptionIndex)

  // ---- contents
  void handleClause(Kernel::Clause* c, bool adding) override;

  // ---- queries
  ResultIterator getSubsumingOrSResolvingClauses(Kernel::Clause* c, bool resolution) override;

  // The iterator of a query on a non-empty tree; its clause matcher comes
  // from the recycler and goes back when the iterator goes.
  class ClauseSResIterator : public Lib::IteratorCore<ClauseSResQueryResult> {
  public:
    USE_ALLOCATOR(ClauseSResIterator)

    ClauseSResIterator(ClauseCodeTree* codeTree, Kernel::Clause* query, bool resolution);
    ~ClauseSResIterator() override;

    bool hasNext() override;
    ClauseSResQueryResult next() override;

  private:
    bool _ready;             // _clause fetched by hasNext, not yet returned
    Kernel::Clause* _clause; // null once the matcher is exhausted
    int _resolvedLiteral;    // of _clause; -1 for subsumption
    ClauseCodeTree::ClauseMatcher* _matcher; // from the recycler
  };

  ClauseCodeTree tree;
};

} // namespace Indexing

#endif
