/*
 * LiteralIndexBackwardEngine: the part the backward engines that query the
 * simplifying literal index share: the index, requested while attached,
 * and whether only unit premises are used.
 */
#ifndef INFERENCES_LITERALINDEXBACKWARDENGINE_HPP
#define INFERENCES_LITERALINDEXBACKWARDENGINE_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/List.hpp"

namespace Indexing {
class LiteralIndex;
}

namespace Inferences {

class LiteralIndexBackwardEngine : public BackwardSimplificationEngine {
public:
  void attach(EngineHost* salg) override;
  void detach() override;

protected:
  explicit LiteralIndexBackwardEngine(bool unitsOnly) : _unitsOnly(unitsOnly), _index(nullptr) {}

  bool _unitsOnly;
  Indexing::LiteralIndex* _index; // every literal of the simplifying container; null while detached
};

// Empties the per-literal match lists of a multi-literal match, also when
// the matcher throws.
struct MatchListsGuard {
  Lib::DArray<Lib::List<Kernel::Literal*>*>& lists;
  unsigned count;
  void clear()
  {
    for (unsigned i = 0; i < count; i++) {
      Lib::List<Kernel::Literal*>::destroy(lists[i]);
      lists[i] = nullptr;
    }
  }
  ~MatchListsGuard() { clear(); }
};

} // namespace Inferences

#endif
