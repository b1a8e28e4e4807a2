/*
 * SplitNames: how split levels are named. Level n stands for the SAT literal
 * of variable n/2 + 1, positive exactly when n is even, so levels 0 and 1 are
 * the two polarities of variable 1. The clause printer shows a clause's split
 * set in these names; the splitter turns levels into SAT literals and back
 * with the same arithmetic.
 */
#ifndef KERNEL_SPLITNAMES_HPP
#define KERNEL_SPLITNAMES_HPP

#include "Runtime/VString.hpp"

namespace Lib {
template <typename T>
class SharedSet;
}

namespace Kernel {

class SplitNames {
public:
  SplitNames() = delete;

  static unsigned variable(unsigned level) { return level / 2 + 1; }
  static bool positive(unsigned level) { return level % 2 == 0; }
  static unsigned level(unsigned variable, bool positive) { return (variable - 1) * 2 + (positive ? 0 : 1); }

  // The literal of every level, ascending, joined by ", ", a negative one
  // with "~" before its variable; empty text for the empty set.
  static vstring splitsToString(const Lib::SharedSet<unsigned>* splits);

  // The name of a level in printed formulas: the prefix and the level's
  // variable, with "~" when negated differs from the level being negative.
  static vstring formulaString(unsigned level, bool negated);

  // Put before every split name in printed formulas; empty unless a TPTP
  // proof needs the names to be fresh symbols. Process-wide: there is one
  // splitter and one proof format per run.
  static vstring prefix;
};

} // namespace Kernel

#endif
