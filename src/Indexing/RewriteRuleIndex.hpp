/*
 * RewriteRuleIndex: literal equivalences found among two-literal clauses.
 * Clauses C = L | M and D, a variant of ~L | ~M, together say L <=> ~M. The
 * index pairs such clauses as they arrive and stores the side of the
 * equivalence that the ordering finds greater (both when it cannot tell),
 * as a positive literal with the clause it comes from, provided it holds
 * every variable of the other side, so that matching it instantiates the
 * other side completely.
 *
 * A two-literal clause still without a partner waits in the pending
 * structure under its greater literal, the one a normalised comparison
 * picks alike in every variant, so that an arriving complementary variant
 * finds it by one variant query.
 */
#ifndef INDEXING_REWRITERULEINDEX_HPP
#define INDEXING_REWRITERULEINDEX_HPP

#include "Indexing/LiteralIndex.hpp"
#include "Indexing/LiteralSubstitutionTree.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"

namespace Indexing {

class RewriteRuleIndex : public LiteralIndex {
public:
  USE_ALLOCATOR(RewriteRuleIndex)

  // Takes structure over, for the rules.
  RewriteRuleIndex(LiteralIndexingStructure* structure, Kernel::Ordering& ordering);
  ~RewriteRuleIndex() override;

  void handleClause(Kernel::Clause* c, bool adding) override;

  // The literal a two-literal clause waits under, or null when its two
  // literals are variants of opposite polarity.
  static Kernel::Literal* getGreater(Kernel::Clause* c);
  // Precondition: c takes part in a stored equivalence (every clause found
  // in the rules does).
  Kernel::Clause* getPartner(Kernel::Clause* c) { return _partners.get(c); }

  // ---- reading, for tests and checks
  LiteralIndexingStructure& ruleStructure() { return *_is; }
  LiteralSubstitutionTree& pending() { return *_pendingStructure; }
  const Lib::DHMap<Kernel::Clause*, Kernel::Clause*>& partners() const { return _partners; }

private:
  void handleEquivalence(Kernel::Clause* c1, Kernel::Literal* l1, Kernel::Clause* c2, Kernel::Literal* l2,
                         bool adding);

  LiteralSubstitutionTree* _pendingStructure;            // owned
  Lib::DHMap<Kernel::Clause*, Kernel::Clause*> _partners; // both directions; self-paired to itself
  Kernel::Ordering& _ordering;
};

} // namespace Indexing

#endif
