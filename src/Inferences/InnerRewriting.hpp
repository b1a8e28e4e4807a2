/*
 * InnerRewriting: a clause s != t | C says C holds wherever s = t does, so
 * inside C the greater side of the equation may be replaced by the
 * smaller one. The first negative equality (in literal order) whose sides
 * are ordered and whose greater side occurs in another literal is used;
 * the rewritten clause comes back through the loop as a new clause, so
 * further equations apply in later rounds. A literal rewritten into s = s
 * makes the clause a tautology, which is deleted. Uses no index.
 */
#ifndef INFERENCES_INNERREWRITING_HPP
#define INFERENCES_INNERREWRITING_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"

namespace Inferences {

class InnerRewriting : public ForwardSimplificationEngine {
public:
  USE_ALLOCATOR(InnerRewriting)

  // Never touches premises: the result's only premise is cl.
  bool perform(Kernel::Clause* cl, Kernel::Clause*& replacement, ClauseIterator& premises) override;
};

} // namespace Inferences

#endif
