/*
 * Splitter: the AVATAR splitter. Here: the SAT literal of a split level and
 * back, after the naming in Kernel::SplitNames.
 */
#ifndef SATURATION_SPLITTER_HPP
#define SATURATION_SPLITTER_HPP

#include "Kernel/SplitNames.hpp"
#include "SAT/SATLiteral.hpp"

namespace Saturation {

class Splitter {
public:
  static SAT::SATLiteral getLiteralFromName(unsigned name)
  {
    return SAT::SATLiteral(Kernel::SplitNames::variable(name), Kernel::SplitNames::positive(name));
  }
  static unsigned getNameFromLiteral(SAT::SATLiteral lit)
  {
    return Kernel::SplitNames::level(lit.var(), lit.isPositive());
  }
};

} // namespace Saturation

#endif
