/*
 * MaximalLiteralSelector: one literal negative for selection that no other
 * negative one dominates, or, in a clause without such literals, all the
 * maximal literals.
 */
#ifndef KERNEL_MAXIMALLITERALSELECTOR_HPP
#define KERNEL_MAXIMALLITERALSELECTOR_HPP

#include "Kernel/LiteralSelector.hpp"

namespace Kernel {

class MaximalLiteralSelector : public LiteralSelector {
public:
  MaximalLiteralSelector(const Ordering& ordering, const Shell::Options& options) : LiteralSelector(ordering, options)
  {
  }
  bool isBGComplete() const override { return true; }

protected:
  void doSelection(Clause* c, unsigned eligible) override;
};

} // namespace Kernel

#endif
