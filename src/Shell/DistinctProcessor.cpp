/*
 * Recognises a distinctness literal by comparing its predicate's name with "$distinct".
 */
#include "Shell/DistinctProcessor.hpp"

#include "Kernel/Term.hpp"

namespace Shell {

bool DistinctProcessor::isDistinctPred(Kernel::Literal* lit) { return lit->predicateName() == "$distinct"; }

} // namespace Shell
