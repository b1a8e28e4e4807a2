/*
 * EngineHost: what an inference engine sees of the saturation algorithm it
 * is attached to: options, ordering, literal selector, index manager, the
 * passive container (for its limits), the active clauses, the stored
 * extensionality clauses and the split levels the current model asserts.
 * The saturation algorithm implements it, so that the engines need nothing
 * of the loop's layer.
 *
 * The accessors are virtual: an engine reads them at attach or once per
 * premise, and keeps what it needs in a per-inference step (the ordering,
 * the options) from attach.
 */
#ifndef INFERENCES_ENGINEHOST_HPP
#define INFERENCES_ENGINEHOST_HPP

#include "Indexing/IndexHost.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Clause;
class Literal;
class LiteralSelector;
} // namespace Kernel
namespace Indexing {
class IndexManager;
}
namespace Saturation {
class PassiveClauseContainer;
}

namespace Inferences {

// One stored extensionality clause: its positive equality X = Y between
// two variables, and the sort of X and Y.
struct ExtensionalityClause {
  ExtensionalityClause() : clause(nullptr), literal(nullptr), sort(0) {}
  ExtensionalityClause(Kernel::Clause* clause, Kernel::Literal* literal, unsigned sort)
      : clause(clause), literal(literal), sort(sort)
  {
  }

  Kernel::Clause* clause;
  Kernel::Literal* literal; // the positive equality X = Y
  unsigned sort;            // of X and Y
};

// What extensionality resolution asks of the store of extensionality clauses.
class ExtensionalityClauses {
public:
  // cl's literal X = Y when cl is (or already was) stored, storing it when
  // it is recognised now; null otherwise.
  virtual Kernel::Literal* addIfExtensionality(Kernel::Clause* cl) = 0;
  // The stored records of sort whose clause is active, newest first.
  virtual Lib::VirtualIterator<ExtensionalityClause> activeIterator(unsigned sort) = 0;

  virtual ~ExtensionalityClauses() = default;
};

// What global subsumption under full_model assumptions asks of the splitter.
class AssertedSplitLevels {
public:
  // Pushes, in ascending order, each split level whose component the
  // current model asserts.
  virtual void collectAssertedLevels(Lib::Stack<unsigned>& levels) const = 0;

  virtual ~AssertedSplitLevels() = default;
};

class EngineHost : public Indexing::IndexHost {
public:
  // Null only for a loop without indices.
  virtual Indexing::IndexManager* getIndexManager() const = 0;
  // Only once a selector exists.
  virtual Kernel::LiteralSelector& getLiteralSelector() const = 0;
  // Null when the loop has no passive container; engines read its limits.
  virtual Saturation::PassiveClauseContainer* getPassiveClauseContainer() const = 0;
  // Null when extensionality resolution is off.
  virtual ExtensionalityClauses* getExtensionalityClauseContainer() const = 0;
  // Null without a splitter.
  virtual const AssertedSplitLevels* getAssertedSplitLevels() const = 0;
  // One item per literal of the generating literal index: a clause with k
  // selected literals comes k times.
  virtual Lib::VirtualIterator<Kernel::Clause*> activeClauses() = 0;
  // The clause enters the loop as a new clause (colour unblocking adds
  // its Skolemised clauses so).
  virtual void addNewClause(Kernel::Clause* cl) = 0;

  virtual ~EngineHost() = default;
};

} // namespace Inferences

#endif
