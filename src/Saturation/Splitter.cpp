#include "Saturation/Splitter.hpp"

#include "Runtime/SharedSet.hpp"

namespace Saturation {

vstring Splitter::splitsToString(const Lib::SharedSet<unsigned>* splits)
{
  vstring res;
  for (size_t i = 0; i < splits->size(); i++) {
    if (i) {
      res += ", ";
    }
    res += getLiteralFromName((*splits)[i]).toString();
  }
  return res;
}

} // namespace Saturation
