/*
 * SpassLiteralSelector: the maximal literals, or the heaviest literal
 * negative for selection, by mode:
 *   0  all maximal literals;
 *   1  the maximal literal when it is the only one, else as mode 2;
 *   2  the heaviest negative literal, else all maximal literals.
 * Of equally heavy negative literals the last in the clause is taken.
 */
#ifndef KERNEL_SPASSLITERALSELECTOR_HPP
#define KERNEL_SPASSLITERALSELECTOR_HPP

#include "Kernel/LiteralSelector.hpp"

namespace Kernel {

class SpassLiteralSelector : public LiteralSelector {
public:
  SpassLiteralSelector(const Ordering& ordering, const Shell::Options& options, int mode)
      : LiteralSelector(ordering, options), _mode(mode)
  {
  }
  bool isBGComplete() const override { return true; }

protected:
  void doSelection(Clause* c, unsigned eligible) override;

private:
  // null when no eligible literal is negative for selection
  Literal* heaviestNegative(Clause* c, unsigned eligible) const;

  int _mode; // 0 to 2
};

} // namespace Kernel

#endif
