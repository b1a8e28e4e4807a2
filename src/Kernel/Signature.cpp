#include "Kernel/Signature.hpp"

namespace Kernel {

Signature::Signature() {}
Signature::~Signature() {}

} // namespace Kernel
