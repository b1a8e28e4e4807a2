/*
 * ForwardDemodulation: rewrites a new clause C[t] with a kept unit equality
 * l = r when t is an instance l sigma and r sigma is smaller than t, giving
 * C[r sigma]; or deletes C when the rewritten literal becomes s = s. One
 * rewriting step per call: the replacement comes back as a new clause and
 * is simplified again.
 *
 * The left-hand sides come from the demodulation index (type 9). Subterms
 * are tried literal by literal, each distinct one once per call.
 */
#ifndef INFERENCES_FORWARDDEMODULATION_HPP
#define INFERENCES_FORWARDDEMODULATION_HPP

#include "Indexing/TermIndex.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class ForwardDemodulation : public ForwardSimplificationEngine {
public:
  USE_ALLOCATOR(ForwardDemodulation)

  ForwardDemodulation() : _index(nullptr), _preorderedOnly(false) {}

  // ---- engine
  void attach(EngineHost* salg) override;
  void detach() override;
  bool perform(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises) override;

private:
  Indexing::DemodulationLHSIndex* _index; // null while detached
  bool _preorderedOnly;                   // forward_demodulation = preordered
};

} // namespace Inferences

#endif
