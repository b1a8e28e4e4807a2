/*
 * ClauseSubsumptionIndex: the interface of a clause index that, given a
 * query clause, lists the stored clauses that subsume it or that remove one
 * of its literals by subsumption resolution. Each answer is a
 * ClauseSResQueryResult. The base answers no query; the code-tree
 * implementation is CodeTreeSubsumptionIndex.
 */
#ifndef INDEXING_CLAUSESUBSUMPTIONINDEX_HPP
#define INDEXING_CLAUSESUBSUMPTIONINDEX_HPP

#include "Indexing/Index.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Clause;
}

namespace Indexing {

struct ClauseSResQueryResult {
  // A stored clause that subsumes the query.
  explicit ClauseSResQueryResult(Kernel::Clause* c) : clause(c), resolved(false), resolvedQueryLiteral(0) {}
  // A stored clause that resolves away the query literal at position lit.
  ClauseSResQueryResult(Kernel::Clause* c, unsigned lit) : clause(c), resolved(true), resolvedQueryLiteral(lit) {}

  Kernel::Clause* clause;
  bool resolved;                 // false: subsumption
  unsigned resolvedQueryLiteral; // 0 unless resolved
};

class ClauseSubsumptionIndex : public Index {
public:
  USE_ALLOCATOR(ClauseSubsumptionIndex)

  using ResultIterator = Lib::VirtualIterator<ClauseSResQueryResult>;

  // With resolution, subsumption-resolving clauses are listed as well as
  // subsuming ones. Raises Lib::NotImplementedException here.
  virtual ResultIterator getSubsumingOrSResolvingClauses(Kernel::Clause* c, bool resolution);
};

} // namespace Indexing

#endif
