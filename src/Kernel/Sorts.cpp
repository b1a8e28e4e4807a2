#include "Kernel/Sorts.hpp"

namespace Kernel {

Sorts::Sorts() {}
Sorts::~Sorts() {}

} // namespace Kernel
