#include "Indexing/ClauseSubsumptionIndex.hpp"

#include "Runtime/Exception.hpp"

namespace Indexing {

// A fixed place, so that the text does not move when this file is edited.
ClauseSubsumptionIndex::ResultIterator ClauseSubsumptionIndex::getSubsumingOrSResolvingClauses(Kernel::Clause*, bool)
{
  throw Lib::NotImplementedException("Indexing/Index", 160);
}

} // namespace Indexing
