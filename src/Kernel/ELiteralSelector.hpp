/*
 * ELiteralSelector: choices among the literals negative for selection, by
 * mode, with all maximal literals where a mode finds none:
 *   0  all negative literals;
 *   1  a negative equality of two variables;
 *   2  the lightest negative literal;
 *   3  the negative literal of the greatest lit_sel_diff_weight;
 *   4  as 3 among the ground negative literals only;
 *   5  as 4 when there is a ground negative literal, else as 3.
 * Scans run from the last eligible literal down and a literal replaces the
 * one found so far only when strictly better, so of equals the last wins.
 */
#ifndef KERNEL_ELITERALSELECTOR_HPP
#define KERNEL_ELITERALSELECTOR_HPP

#include "Kernel/LiteralSelector.hpp"

namespace Kernel {

class ELiteralSelector : public LiteralSelector {
public:
  ELiteralSelector(const Ordering& ordering, const Shell::Options& options, int mode)
      : LiteralSelector(ordering, options), _mode(mode)
  {
  }
  bool isBGComplete() const override { return true; }

  // Weight of a literal, rewarding equalities with unbalanced sides.
  static unsigned lit_sel_diff_weight(Literal* l);

protected:
  void doSelection(Clause* c, unsigned eligible) override;

private:
  // The single literal modes 1 to 5 choose; null when there is none.
  Literal* chooseOne(Clause* c, unsigned eligible) const;

  int _mode; // 0 to 5
};

} // namespace Kernel

#endif
