/*
 * TermIndexingStructure: the abstract store of terms occurring in literals
 * of clauses, each entry a (term, literal, clause) triple. A query an
 * implementation does not support raises Lib::NotImplementedException.
 */
#ifndef INDEXING_TERMINDEXINGSTRUCTURE_HPP
#define INDEXING_TERMINDEXINGSTRUCTURE_HPP

#include "Indexing/TermQueryResult.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Indexing {

class TermIndexingStructure {
public:
  using ResultIterator = Lib::VirtualIterator<TermQueryResult>;

  virtual ~TermIndexingStructure() {}

  // ---- contents
  virtual void insert(Kernel::TermList t, Kernel::Literal* lit, Kernel::Clause* cls) = 0;
  virtual void remove(Kernel::TermList t, Kernel::Literal* lit, Kernel::Clause* cls) = 0;

  // ---- queries (defaults report not implemented)
  virtual ResultIterator getUnifications(Kernel::TermList t, bool retrieveSubstitutions);
  virtual ResultIterator getUnificationsWithConstraints(Kernel::TermList t, bool retrieveSubstitutions);
  virtual ResultIterator getGeneralizations(Kernel::TermList t, bool retrieveSubstitutions);
  virtual ResultIterator getInstances(Kernel::TermList t, bool retrieveSubstitutions);
  virtual bool generalizationExists(Kernel::TermList t);
};

} // namespace Indexing

#endif
