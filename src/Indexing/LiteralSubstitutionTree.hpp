/*
 * LiteralSubstitutionTree: the literal index on a substitution tree.
 *
 * There is one root per predicate and polarity: 2p for negative literals of
 * predicate p and 2p + 1 for positive ones. Entries are filed under their
 * normalised literal, so all variants of a literal share one leaf.
 * Propositional literals bind nothing and sit in a leaf that is the root;
 * every entry there answers every query on that root.
 */
#ifndef INDEXING_LITERALSUBSTITUTIONTREE_HPP
#define INDEXING_LITERALSUBSTITUTIONTREE_HPP

#include "Indexing/LiteralIndexingStructure.hpp"
#include "Indexing/SubstitutionTree.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"

namespace Indexing {

class LiteralSubstitutionTree : public LiteralIndexingStructure, public SubstitutionTree {
public:
  USE_ALLOCATOR(LiteralSubstitutionTree)

  explicit LiteralSubstitutionTree(bool useConstraints = false);

  void insert(Kernel::Literal* lit, Kernel::Clause* cls) override;
  void remove(Kernel::Literal* lit, Kernel::Clause* cls) override;

  ResultIterator getAll() override;
  ResultIterator getUnifications(Kernel::Literal* lit, bool complementary, bool retrieveSubstitutions) override;
  ResultIterator getUnificationsWithConstraints(Kernel::Literal* lit, bool complementary,
                                                bool retrieveSubstitutions) override;
  ResultIterator getGeneralizations(Kernel::Literal* lit, bool complementary, bool retrieveSubstitutions) override;
  ResultIterator getInstances(Kernel::Literal* lit, bool complementary, bool retrieveSubstitutions) override;
  ResultIterator getVariants(Kernel::Literal* lit, bool complementary, bool retrieveSubstitutions) override;

  static unsigned getRootNodeIndex(Kernel::Literal* lit, bool complementary = false);

private:
  void handleLiteral(Kernel::Literal* lit, Kernel::Clause* cls, bool insert);
  // The root a query searches; a slot past the end is read as empty and
  // the array is left as it is.
  Node* queryRoot(Kernel::Literal* lit, bool complementary);
  // The entries of a propositional root, as every query kind returns them.
  static ResultIterator propositionalResults(Leaf* root, bool retrieveSubstitutions);
  template <class Iterator>
  ResultIterator getResultIterator(Kernel::Literal* lit, bool complementary, bool retrieveSubstitutions,
                                   bool useConstraints);
};

} // namespace Indexing

#endif
