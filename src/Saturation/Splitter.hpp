/*
 * Splitter: the AVATAR splitter. Here: the naming of split levels by SAT
 * literals and the text of a split set, which the clause printer shows
 * behind a clause's literals.
 *
 * Level n is the SAT literal of variable n/2 + 1, positive exactly when n is
 * even, so levels 0 and 1 are the two polarities of variable 1.
 */
#ifndef SATURATION_SPLITTER_HPP
#define SATURATION_SPLITTER_HPP

#include "Runtime/VString.hpp"
#include "SAT/SATLiteral.hpp"

namespace Lib {
template <typename T>
class SharedSet;
}

namespace Saturation {

class Splitter {
public:
  static SAT::SATLiteral getLiteralFromName(unsigned name) { return SAT::SATLiteral(name / 2 + 1, name % 2 == 0); }
  static unsigned getNameFromLiteral(SAT::SATLiteral lit) { return (lit.var() - 1) * 2 + (lit.isPositive() ? 0 : 1); }
  // The SAT literal of every level, ascending, joined by ", "; empty text
  // for the empty set.
  static vstring splitsToString(const Lib::SharedSet<unsigned>* splits);
};

} // namespace Saturation

#endif
