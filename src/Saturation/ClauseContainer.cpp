#include "Saturation/ClauseContainer.hpp"

namespace Saturation {

// The events' own destructors end every subscription and delete its handler.
ClauseContainer::~ClauseContainer() = default;

bool PassiveClauseContainer::fulfilsAgeLimit(unsigned, unsigned, const Kernel::Inference&) const { return true; }

bool PassiveClauseContainer::weightLimited() const { return false; }

bool PassiveClauseContainer::fulfilsWeightLimit(unsigned, unsigned, const Kernel::Inference&) const { return true; }

} // namespace Saturation
