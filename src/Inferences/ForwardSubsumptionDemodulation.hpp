/*
 * ForwardSubsumptionDemodulation: rewrites a clause C about to be kept
 * with a kept side premise D = L1 | ... | Ln | l = r when one substitution
 * maps every Li onto a distinct literal of C and one side of l = r,
 * extended, onto a subterm t of a further literal of C; t becomes the
 * instance of the other side. On the way C is deleted when D subsumes it
 * and shortened when the rewrite would give a trivial inequality.
 *
 * Side premises come from the type-13 index as generalizations of C's
 * literals; each is examined once per call (visit marks). The work storage
 * is process-wide, so perform is not reentrant.
 */
#ifndef INFERENCES_FORWARDSUBSUMPTIONDEMODULATION_HPP
#define INFERENCES_FORWARDSUBSUMPTIONDEMODULATION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Inferences/SubsumptionDemodulationHelper.hpp"
#include "Runtime/Allocator.hpp"

namespace Indexing {
class IndexManager;
class LiteralIndex;
} // namespace Indexing

namespace Inferences {

class ForwardSubsumptionDemodulation : public ForwardSimplificationEngine {
public:
  USE_ALLOCATOR(ForwardSubsumptionDemodulation)

  ForwardSubsumptionDemodulation() = default;
  ~ForwardSubsumptionDemodulation() override;

  // ---- lifecycle: attach requests index type 13, detach releases it
  void attach(EngineHost* salg) override;
  void detach() override;

  // ---- the simplification
  bool perform(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises) override;

private:
  HeldLiteralIndex _index{Indexing::FSD_LITERAL_INDEX};
};

} // namespace Inferences

#endif
