/*
 * BackwardSubsumptionDemodulation: the mirror of forward subsumption
 * demodulation. A clause just kept serves as the side premise D; the kept
 * clauses C it simplifies are found as instances of one or two query
 * literals of D (the heaviest by weight less distinct variables, as the
 * forward index chooses), each examined once per call, and each reported
 * at most once with its replacement or none.
 *
 * The work storage is process-wide, so perform is not reentrant.
 */
#ifndef INFERENCES_BACKWARDSUBSUMPTIONDEMODULATION_HPP
#define INFERENCES_BACKWARDSUBSUMPTIONDEMODULATION_HPP

#include <vector>

#include "Inferences/InferenceEngine.hpp"
#include "Inferences/SubsumptionDemodulationHelper.hpp"
#include "Runtime/Allocator.hpp"

namespace Kernel {
class Literal;
class Ordering;
class MLMatcherSD;
} // namespace Kernel

namespace Indexing {
class IndexManager;
class LiteralIndex;
} // namespace Indexing

namespace Inferences {

class BackwardSubsumptionDemodulation : public BackwardSimplificationEngine {
public:
  USE_ALLOCATOR(BackwardSubsumptionDemodulation)

  BackwardSubsumptionDemodulation() = default;
  ~BackwardSubsumptionDemodulation() override;

  // ---- lifecycle: attach requests index type 2, detach releases it
  void attach(EngineHost* salg) override;
  void detach() override;

  // ---- the simplification
  void perform(Kernel::Clause* premise, BwSimplificationRecordIterator& simplifications) override;

private:
  using Records = std::vector<BwSimplificationRecord>;
  void performWithQueryLit(Kernel::Clause* sideCl, Kernel::Literal* queryLit, Records& simplifications);
  void simplifyCandidate(Kernel::Clause* sideCl, Kernel::Clause* candidate, Records& simplifications);

  HeldLiteralIndex _index{Indexing::SIMPLIFYING_LITERAL_INDEX};
  // the attached algorithm's, kept from attach for every candidate
  const Kernel::Ordering* _ordering = nullptr;
};

} // namespace Inferences

#endif
