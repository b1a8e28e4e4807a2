/*
 * ExtensionalityClauseContainer: the extensionality clauses of a saturation
 * run, one list per sort, for extensionality resolution. An extensionality
 * clause has exactly one positive equality X = Y between two variables;
 * its other literals say when two objects of that sort are equal.
 *
 * Which clauses count is set by extensionality_resolution: by shape
 * (filter), only the known axioms (known), or only input units tagged as
 * extensionality axioms that also have the shape (tagged). A stored clause
 * carries the clause's extensionality mark; records of clauses that left
 * the active set are dropped, and their marks cleared, the next time their
 * sort's list is walked.
 */
#ifndef SATURATION_EXTENSIONALITYCLAUSECONTAINER_HPP
#define SATURATION_EXTENSIONALITYCLAUSECONTAINER_HPP

#include "Inferences/EngineHost.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {
class Clause;
class Literal;
} // namespace Kernel
namespace Shell {
class Options;
}

namespace Saturation {

// The record type lives beside the query the engines use.
using ExtensionalityClause = Inferences::ExtensionalityClause;

class ExtensionalityClauseContainer : public Inferences::ExtensionalityClauses {
public:
  USE_ALLOCATOR(ExtensionalityClauseContainer)

  // One list for each sort the sort table has now.
  explicit ExtensionalityClauseContainer(const Shell::Options& opt);
  ExtensionalityClauseContainer(const ExtensionalityClauseContainer&) = delete;
  ExtensionalityClauseContainer& operator=(const ExtensionalityClauseContainer&) = delete;
  // Frees the records only.
  ~ExtensionalityClauseContainer() override;

  // cl's literal X = Y when cl is (or already was) stored, storing it when
  // it is recognised now; null otherwise.
  Kernel::Literal* addIfExtensionality(Kernel::Clause* cl) override;
  // The stored records of sort whose clause is active, newest first; the
  // others are dropped as the walk passes them.
  Lib::VirtualIterator<ExtensionalityClause> activeIterator(unsigned sort) override;

  unsigned size() const { return _size; }

  class ActiveIterator;

private:
  using RecordList = Lib::List<ExtensionalityClause>;

  void store(Kernel::Clause* cl, Kernel::Literal* lit, unsigned sort);

  // ---- the records
  Lib::Stack<RecordList*> _bySort; // newest first
  unsigned _size;

  // ---- settings
  unsigned _maxLength; // below 2: no bound
  bool _onlyKnown;
  bool _onlyTagged;
  bool _allowPosEq;
};

} // namespace Saturation

#endif
