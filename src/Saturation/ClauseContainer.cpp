#include "Saturation/ClauseContainer.hpp"

namespace Saturation {

// The events' own destructors end every subscription and delete its handler.
ClauseContainer::~ClauseContainer() = default;

} // namespace Saturation
