/*
 * ForwardLiteralRewriting: kept clause pairs R = L | M and R', a variant of
 * ~L | ~M, say L <=> ~M. A literal of a new clause that is an instance of
 * L (or, negative, of ~L) is replaced by the corresponding instance of the
 * other side when that is smaller in the ordering. The pairs come from the
 * rewrite-rule index (type 14). One literal per call: the rewritten clause
 * is simplified again as a new clause.
 */
#ifndef INFERENCES_FORWARDLITERALREWRITING_HPP
#define INFERENCES_FORWARDLITERALREWRITING_HPP

#include "Indexing/RewriteRuleIndex.hpp"
#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class ForwardLiteralRewriting : public ForwardSimplificationEngine {
public:
  USE_ALLOCATOR(ForwardLiteralRewriting)

  // ---- engine
  void attach(EngineHost* salg) override;
  void detach() override;
  bool perform(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises) override;

private:
  Indexing::RewriteRuleIndex* _index = nullptr; // null while detached
};

} // namespace Inferences

#endif
