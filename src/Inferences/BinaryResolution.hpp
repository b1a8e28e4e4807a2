/*
 * BinaryResolution: from a premise C ∨ L with L selected and an active
 * clause D ∨ L' with L' selected, where L and the complement of L' unify
 * with σ, derives (C ∨ D)σ. Under unification with abstraction the clashes
 * left over come back as disequalities at the front of the resolvent.
 *
 * The partners come from the generating literal index (the selected
 * literals of the active clauses), so the premise meets itself there too.
 * Conclusions are built lazily as the saturation algorithm pulls them;
 * one that would fail the passive limits or the maximality after-check is
 * given up as early as possible.
 */
#ifndef INFERENCES_BINARYRESOLUTION_HPP
#define INFERENCES_BINARYRESOLUTION_HPP

#include "Indexing/SLQueryResult.hpp"
#include "Inferences/InferenceEngine.hpp"

namespace Kernel {
class Literal;
class LiteralSelector;
class Ordering;
} // namespace Kernel
namespace Indexing {
class LiteralIndex;
}
namespace Saturation {
class PassiveClauseContainer;
}

namespace Inferences {

class BinaryResolution : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(BinaryResolution)

  BinaryResolution() : _index(nullptr), _unificationWithAbstraction(false) {}

  void attach(EngineHost* salg) override;
  void detach() override;
  ClauseIterator generateClauses(Kernel::Clause* premise) override;

  // The resolvent of queryLit in queryCl with the result's literal, or null
  // when none is produced. A null passive switches off the limit tests, a
  // null ord the after-check (ls is read only with ord). Premises holding
  // the resolved literal more than once lose every copy. Colour unblocking
  // hands its clauses to host; with none it has nowhere to put them.
  static Kernel::Clause* generateClause(Kernel::Clause* queryCl, Kernel::Literal* queryLit,
                                        Indexing::SLQueryResult qr, const Shell::Options& opts,
                                        Saturation::PassiveClauseContainer* passive, Kernel::Ordering* ord,
                                        Kernel::LiteralSelector* ls, EngineHost* host = nullptr);

  struct UnificationsFn;
  struct ResultFn;

private:
  Indexing::LiteralIndex* _index;  // the generating literal index; null while detached
  bool _unificationWithAbstraction; // from the process-wide options, at attach
};

} // namespace Inferences

#endif
