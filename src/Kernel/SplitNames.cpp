/*
 * Builds the printed text of split levels, where only formulaString adds the shared prefix.
 */
#include "Kernel/SplitNames.hpp"

#include <string>

#include "Runtime/SharedSet.hpp"

namespace Kernel {

vstring SplitNames::prefix;

vstring SplitNames::formulaString(unsigned level, bool negated)
{
  vstring name = prefix + std::to_string(variable(level)).c_str();
  // Equal flags give the tilde: level 3 is negative, so with an empty prefix negated false yields
  // ~2 and negated true yields 2.
  return negated == positive(level) ? "~" + name : name;
}

vstring SplitNames::splitsToString(const Lib::SharedSet<unsigned>* splits)
{
  vstring res;
  for (size_t i = 0; i < splits->size(); i++) {
    if (i) {
      res += ", ";
    }
    unsigned l = (*splits)[i];
    if (!positive(l)) {
      res += "~";
    }
    res += std::to_string(variable(l)).c_str();
  }
  return res;
}

} // namespace Kernel
