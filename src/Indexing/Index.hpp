/*
 * Index: the base of every index the index manager hands out. An index
 * listens to one clause container and turns each added or removed event
 * into one call of handleClause.
 */
#ifndef INDEXING_INDEX_HPP
#define INDEXING_INDEX_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/Event.hpp"

namespace Kernel {
class Clause;
}
namespace Saturation {
class ClauseContainer;
}

namespace Indexing {

class Index {
public:
  USE_ALLOCATOR(Index)

  Index() = default;
  Index(const Index&) = delete;
  Index& operator=(const Index&) = delete;
  // Unsubscribes from the container, unless the container went first and
  // cut the subscriptions itself.
  virtual ~Index();

  // Only clauses that enter or leave cc from now on reach the index.
  void attachContainer(Saturation::ClauseContainer* cc);

  // Brings the index up to date for one clause that entered (adding) or
  // left the container.
  virtual void handleClause(Kernel::Clause* c, bool adding);

private:
  void onAddedToContainer(Kernel::Clause* c);
  void onRemovedFromContainer(Kernel::Clause* c);

  Lib::SubscriptionData _addedSD;   // empty until attached; set together with _removedSD
  Lib::SubscriptionData _removedSD;
};

} // namespace Indexing

#endif
