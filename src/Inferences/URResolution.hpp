/*
 * URResolution: unit-resulting resolution. A clause of n literals is
 * resolved against active unit clauses, one complementary unit per
 * literal, until at most one literal is left, so every conclusion is a unit
 * clause or the empty clause. Forward, the given clause is the one resolved
 * and the active units are the partners; backward, a given unit is the
 * partner of one literal of each active non-unit clause, whose other
 * literals then meet the active units.
 *
 * A partial inference is an Item. Each position is dealt with in turn:
 * first the most selective remaining literal is brought there, then the
 * item is replaced by one copy per compatible unit and, while the item may
 * still leave a literal, by one copy that leaves this one. All work of a
 * call is done before it returns; conclusions come out newest first.
 */
#ifndef INFERENCES_URRESOLUTION_HPP
#define INFERENCES_URRESOLUTION_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Literal;
}
namespace Indexing {
class LiteralIndex;
}

namespace Inferences {

class URResolution : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(URResolution)

  URResolution();

  void attach(EngineHost* salg) override;
  void detach() override;
  ClauseIterator generateClauses(Kernel::Clause* cl) override;

  struct Item;
  using ItemList = Lib::List<Item*>;
  using ClauseList = Lib::List<Kernel::Clause*>;

  void processLiteral(ItemList*& items, unsigned idx);
  void processAndGetClauses(Item* item, unsigned startIdx, ClauseList*& results);
  void doBackwardInferences(Kernel::Clause* unit, ClauseList*& results);

private:
  Item* newItem(Kernel::Clause* cl);
  Kernel::Clause* conclusion(Item* item);

  bool _emptyClauseOnly; // unit_resulting_resolution is ec_only
  Indexing::LiteralIndex* _unitIndex;    // the literals of active unit clauses; null while detached
  Indexing::LiteralIndex* _nonUnitIndex; // every literal of active longer clauses; null while detached
};

// One partial inference. Position i holds either a literal still to be
// resolved (premise null) or null with the unit that resolved it.
struct URResolution::Item {
  USE_ALLOCATOR(URResolution::Item)

  Item(Kernel::Clause* cl, bool mustResolveAll, URResolution& parent);
  Item(const Item&) = default;
  Item& operator=(const Item&) = delete;

  // Puts the literal with the greatest weight minus distinct variables
  // (the lowest position among equals) at idx.
  void bringBestLiteralTo(unsigned idx);
  // Position idx resolved by unit; literals instantiated through apply
  // when more than one of them is non-ground.
  template <class Apply>
  void resolve(unsigned idx, Kernel::Clause* unit, Apply apply);
  void recomputeGroundness();

  bool mustResolveAll;    // no literal may be left unresolved any more
  bool atMostOneNonGround; // so instances need not be computed
  Kernel::Clause* base;
  Kernel::Color color;    // union of the colours of the clauses used
  Lib::Stack<Kernel::Clause*> premises;
  Lib::Stack<Kernel::Literal*> literals;
  unsigned activeLength;
  URResolution& parent;
};

} // namespace Inferences

#endif
