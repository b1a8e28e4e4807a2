/*
 * Inverters: which interpreted operations a rebalancing may undo, and how.
 * NumberTheoryInverter undoes unary minus, addition, and multiplication by
 * a numeral that has an inverse in its sort (on $int only 1 and -1, so that
 * nothing is solved by a division that would not be exact).
 */
#ifndef KERNEL_INVERTERS_HPP
#define KERNEL_INVERTERS_HPP

#include "Kernel/Term.hpp"

namespace Kernel {
namespace Rebalancing {

// The question put to an inverter: topTerm equals otherSide; solve for its
// argument argIndex.
struct InversionContext {
  InversionContext(Term* topTerm, TermList otherSide, unsigned argIndex)
      : topTerm(topTerm), otherSide(otherSide), argIndex(argIndex)
  {
  }
  Term* topTerm;
  TermList otherSide;
  unsigned argIndex;
};

namespace Inverters {

class NumberTheoryInverter {
public:
  static bool canInvertTop(const InversionContext& ctx);
  // Only where canInvertTop holds. The result is not evaluated.
  static TermList invertTop(const InversionContext& ctx);
};

// Integer multiplication by 1 or -1; sets res when it can invert.
bool tryInvertMulInt(const InversionContext& ctx, TermList& res);

} // namespace Inverters
} // namespace Rebalancing
} // namespace Kernel

#endif
