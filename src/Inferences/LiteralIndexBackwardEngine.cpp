/*
 * Ties the index to the attachment: the base class attaches first and detaches last, because both
 * the request and the release go through _salg.
 */
#include "Inferences/LiteralIndexBackwardEngine.hpp"

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndex.hpp"

namespace Inferences {

void LiteralIndexBackwardEngine::attach(EngineHost* salg)
{
  BackwardSimplificationEngine::attach(salg);
  _index = static_cast<Indexing::LiteralIndex*>(
      _salg->getIndexManager()->request(Indexing::SIMPLIFYING_LITERAL_INDEX));
}

void LiteralIndexBackwardEngine::detach()
{
  _index = nullptr;
  _salg->getIndexManager()->release(Indexing::SIMPLIFYING_LITERAL_INDEX);
  BackwardSimplificationEngine::detach();
}

} // namespace Inferences
