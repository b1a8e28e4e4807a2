/*
 * Ties an index to one container by two event subscriptions and forwards both events to the
 * virtual handleClause, with true for an added clause and false for a removed one.
 */
#include "Indexing/Index.hpp"

#include "Saturation/ClauseContainer.hpp"

namespace Indexing {

Index::~Index()
{
  // attachContainer sets both handles, so testing one is enough.
  if (_addedSD) {
    _addedSD->unsubscribe();
    _removedSD->unsubscribe();
  }
}

void Index::attachContainer(Saturation::ClauseContainer* cc)
{
  _addedSD = cc->addedEvent.subscribe(this, &Index::onAddedToContainer);
  _removedSD = cc->removedEvent.subscribe(this, &Index::onRemovedFromContainer);
}

void Index::handleClause(Kernel::Clause*, bool) {}

void Index::onAddedToContainer(Kernel::Clause* c)
{
  handleClause(c, true);
}

void Index::onRemovedFromContainer(Kernel::Clause* c)
{
  handleClause(c, false);
}

} // namespace Indexing
