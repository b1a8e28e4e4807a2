/*
 * Tests a literal by its predicate's full name, ignoring polarity and arguments.
 */
#include "Shell/Preprocessing/DistinctProcessor.hpp"

#include "Kernel/Term.hpp"

namespace Shell {

bool DistinctProcessor::isDistinctPred(Kernel::Literal* lit) { return lit->predicateName() == "$distinct"; }

} // namespace Shell
