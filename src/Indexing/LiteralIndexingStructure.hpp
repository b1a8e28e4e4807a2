/*
 * LiteralIndexingStructure: the abstract store of (literal, clause) pairs
 * that the inference rules query for partners.
 *
 * The complementary flag searches the opposite polarity of the query (the
 * partners of a resolution step); the substitution flag asks for a
 * substitution in each result, which is otherwise left empty to spare its
 * construction. A query an implementation does not support raises
 * Lib::NotImplementedException.
 */
#ifndef INDEXING_LITERALINDEXINGSTRUCTURE_HPP
#define INDEXING_LITERALINDEXINGSTRUCTURE_HPP

#include <cstdint>

#include "Indexing/SLQueryResult.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Indexing {

class LiteralIndexingStructure {
public:
  using ResultIterator = Lib::VirtualIterator<SLQueryResult>;

  virtual ~LiteralIndexingStructure() {}

  // ---- contents
  virtual void insert(Kernel::Literal* lit, Kernel::Clause* cls) = 0;
  virtual void remove(Kernel::Literal* lit, Kernel::Clause* cls) = 0;

  // ---- queries (defaults report not implemented)
  virtual ResultIterator getAll();
  virtual ResultIterator getUnifications(Kernel::Literal* lit, bool complementary, bool retrieveSubstitutions);
  virtual ResultIterator getUnificationsWithConstraints(Kernel::Literal* lit, bool complementary,
                                                        bool retrieveSubstitutions);
  virtual ResultIterator getGeneralizations(Kernel::Literal* lit, bool complementary, bool retrieveSubstitutions);
  virtual ResultIterator getInstances(Kernel::Literal* lit, bool complementary, bool retrieveSubstitutions);
  virtual ResultIterator getVariants(Kernel::Literal* lit, bool complementary, bool retrieveSubstitutions);

  // The number of results getUnifications yields without substitutions.
  virtual uint64_t getUnificationCount(Kernel::Literal* lit, bool complementary);
};

} // namespace Indexing

#endif
