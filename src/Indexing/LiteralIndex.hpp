/*
 * LiteralIndex and its family: indices of (literal, clause) pairs over a
 * literal indexing structure, kept in step with one clause container. The
 * classes differ only in which clauses they take and which of their
 * literals they store; every query goes unchanged to the structure, which
 * the index owns.
 *
 * A clause's removal finds the same literals as its addition did: the
 * choice reads only the literal array, the selected count and the literals'
 * own data, none of which changes while the clause is in the container.
 */
#ifndef INDEXING_LITERALINDEX_HPP
#define INDEXING_LITERALINDEX_HPP

#include "Indexing/Index.hpp"
#include "Indexing/LiteralIndexingStructure.hpp"
#include "Indexing/SLQueryResult.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Indexing {

class LiteralIndex : public Index {
public:
  USE_ALLOCATOR(LiteralIndex)

  using ResultIterator = Lib::VirtualIterator<SLQueryResult>;

  ~LiteralIndex() override;

  // ---- queries, passed on to the structure
  ResultIterator getAll();
  ResultIterator getUnifications(Kernel::Literal* lit, bool complementary, bool withSubstitutions);
  ResultIterator getUnificationsWithConstraints(Kernel::Literal* lit, bool complementary, bool withSubstitutions);
  ResultIterator getGeneralizations(Kernel::Literal* lit, bool complementary, bool withSubstitutions);
  ResultIterator getInstances(Kernel::Literal* lit, bool complementary, bool withSubstitutions);
  unsigned getUnificationCount(Kernel::Literal* lit, bool complementary);

protected:
  // Takes is over; only the subclasses choose what to store.
  explicit LiteralIndex(LiteralIndexingStructure* is) : _is(is) {}

  void handleLiteral(Kernel::Literal* lit, Kernel::Clause* c, bool adding);

  LiteralIndexingStructure* _is; // owned
};

// The selected literals of every clause.
class GeneratingLiteralIndex : public LiteralIndex {
public:
  explicit GeneratingLiteralIndex(LiteralIndexingStructure* is) : LiteralIndex(is) {}
  void handleClause(Kernel::Clause* c, bool adding) override;
};

// Every literal of every clause.
class SimplifyingLiteralIndex : public LiteralIndex {
public:
  explicit SimplifyingLiteralIndex(LiteralIndexingStructure* is) : LiteralIndex(is) {}
  void handleClause(Kernel::Clause* c, bool adding) override;
};

// The literal of each unit clause.
class UnitClauseLiteralIndex : public LiteralIndex {
public:
  explicit UnitClauseLiteralIndex(LiteralIndexingStructure* is) : LiteralIndex(is) {}
  void handleClause(Kernel::Clause* c, bool adding) override;
};

// The literals of clauses of two or more literals: all of them, or with
// selectedOnly only the selected ones.
class NonUnitClauseLiteralIndex : public LiteralIndex {
public:
  NonUnitClauseLiteralIndex(LiteralIndexingStructure* is, bool selectedOnly = false)
      : LiteralIndex(is), _selectedOnly(selectedOnly)
  {
  }
  void handleClause(Kernel::Clause* c, bool adding) override;

private:
  bool _selectedOnly;
};

// One literal of each clause of two or more literals, the heaviest: a
// clause another one subsumes has an instance of each of its literals, so
// the least likely one to match stands for it.
class FwSubsSimplifyingLiteralIndex : public LiteralIndex {
public:
  explicit FwSubsSimplifyingLiteralIndex(LiteralIndexingStructure* is) : LiteralIndex(is) {}
  void handleClause(Kernel::Clause* c, bool adding) override;
};

// For subsumption demodulation, clauses of two or more literals with a
// positive equality: the heaviest literal, as above, unless it is a positive
// equality, which may be the one that rewrites instead of the one matched;
// then the second heaviest too, or the second alone when it is no positive
// equality.
class FSDLiteralIndex : public LiteralIndex {
public:
  explicit FSDLiteralIndex(LiteralIndexingStructure* is) : LiteralIndex(is) {}
  void handleClause(Kernel::Clause* c, bool adding) override;
};

// Every literal of every clause; literals can also be added on their own,
// without a clause.
class DismatchingLiteralIndex : public LiteralIndex {
public:
  explicit DismatchingLiteralIndex(LiteralIndexingStructure* is) : LiteralIndex(is) {}
  void handleClause(Kernel::Clause* c, bool adding) override;
  void addLiteral(Kernel::Literal* lit);
};

} // namespace Indexing

#endif
