/*
 * Writes a SAT literal as its variable number, with "~" before a negative one.
 */
#include "SAT/SATLiteral.hpp"

#include <string>

namespace SAT {

vstring SATLiteral::toString() const
{
  vstring s = isNegative() ? "~" : "";
  return s + std::to_string(var()).c_str();
}

std::ostream& operator<<(std::ostream& out, const SATLiteral& l) { return out << l.toString(); }

} // namespace SAT
