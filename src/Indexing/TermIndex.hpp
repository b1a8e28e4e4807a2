/*
 * TermIndex: the indices of terms taken from the clauses of one container,
 * each stored with its literal and clause, for the partners of
 * superposition and demodulation. The base forwards queries to the
 * indexing structure it owns; each subclass decides which terms of a clause
 * are stored, choosing them again from the same unchanging data of the
 * clause on removal, so that a clause added and removed leaves nothing.
 */
#ifndef INDEXING_TERMINDEX_HPP
#define INDEXING_TERMINDEX_HPP

#include "Indexing/Index.hpp"
#include "Indexing/TermIndexingStructure.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"

namespace Kernel {
class Ordering;
}
namespace Shell {
class Options;
}

namespace Indexing {

class TermIndex : public Index {
public:
  using ResultIterator = TermIndexingStructure::ResultIterator;

  // Deletes the structure.
  ~TermIndex() override;

  // ---- queries, forwarded to the structure
  ResultIterator getUnifications(Kernel::TermList t, bool retrieveSubstitutions = true);
  ResultIterator getUnificationsWithConstraints(Kernel::TermList t, bool retrieveSubstitutions = true);
  ResultIterator getGeneralizations(Kernel::TermList t, bool retrieveSubstitutions = true);
  ResultIterator getInstances(Kernel::TermList t, bool retrieveSubstitutions = true);

protected:
  // Takes ownership of is.
  explicit TermIndex(TermIndexingStructure* is) : _is(is) {}

  TermIndexingStructure* _is; // owned
};

// The subterms superposition may rewrite, of the selected literals.
class SuperpositionSubtermIndex : public TermIndex {
public:
  USE_ALLOCATOR(SuperpositionSubtermIndex)

  SuperpositionSubtermIndex(TermIndexingStructure* is, Kernel::Ordering& ord) : TermIndex(is), _ord(ord) {}

  void handleClause(Kernel::Clause* c, bool adding) override;

private:
  Kernel::Ordering& _ord; // the saturation algorithm's
};

// The sides of the selected positive equalities superposition may rewrite
// with.
class SuperpositionLHSIndex : public TermIndex {
public:
  USE_ALLOCATOR(SuperpositionLHSIndex)

  SuperpositionLHSIndex(TermIndexingStructure* is, Kernel::Ordering& ord, const Shell::Options& opt)
      : TermIndex(is), _ord(ord), _opt(opt)
  {
  }

  void handleClause(Kernel::Clause* c, bool adding) override;

private:
  Kernel::Ordering& _ord;      // the saturation algorithm's
  const Shell::Options& _opt;  // likewise
};

// Every distinct non-variable proper subterm of every literal, once per
// literal: the terms backward demodulation may rewrite.
class DemodulationSubtermIndex : public TermIndex {
public:
  USE_ALLOCATOR(DemodulationSubtermIndex)

  explicit DemodulationSubtermIndex(TermIndexingStructure* is) : TermIndex(is) {}

  void handleClause(Kernel::Clause* c, bool adding) override;
};

// The sides of unit positive equalities forward demodulation may rewrite
// with. Built over a CodeTreeTIS, which answers generalization queries only:
// forward demodulation asks for nothing else.
class DemodulationLHSIndex : public TermIndex {
public:
  USE_ALLOCATOR(DemodulationLHSIndex)

  DemodulationLHSIndex(TermIndexingStructure* is, Kernel::Ordering& ord, const Shell::Options& opt)
      : TermIndex(is), _ord(ord), _opt(opt)
  {
  }

  void handleClause(Kernel::Clause* c, bool adding) override;

private:
  Kernel::Ordering& _ord;      // the saturation algorithm's
  const Shell::Options& _opt;  // likewise; forward_demodulation decides on unoriented equalities
};

} // namespace Indexing

#endif
