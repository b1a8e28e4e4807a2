/*
 * LiteralSelector: the choice of the literals of a clause that the
 * generating inferences may use, and the selectors chosen by number.
 *
 * A selection is recorded in the clause itself: the selected literals are
 * the first k of its literal array and k is its selected count. select()
 * puts the eligible literals of the highest priority (label and answer
 * literals come last) in front, lets the selector's doSelection choose among
 * them only when there are two or more, and every reordering ends with
 * Clause::notifyLiteralReorder so that cached positions follow.
 *
 * A selector built from a negative number reads every non-equality literal
 * with the opposite polarity; equalities keep theirs.
 */
#ifndef KERNEL_LITERALSELECTOR_HPP
#define KERNEL_LITERALSELECTOR_HPP

#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"

namespace Shell {
class Options;
}

namespace Kernel {

class Ordering;

class LiteralSelector {
public:
  USE_ALLOCATOR(LiteralSelector)

  LiteralSelector(const Ordering& ordering, const Shell::Options& options)
      : _ord(ordering), _opt(options), _reversePolarity(false)
  {
  }
  virtual ~LiteralSelector() {}
  LiteralSelector(const LiteralSelector&) = delete;
  LiteralSelector& operator=(const LiteralSelector&) = delete;

  // ---- choosing a selector
  // A new selector, owned by the caller, for the absolute value of
  // selectorNumber; a negative number reverses polarity. Throws
  // InvalidOperationException on a number the table lacks.
  static LiteralSelector* getSelector(const Ordering& ordering, const Shell::Options& options, int selectorNumber);

  // ---- selecting
  // Selects among the first eligible literals of c (0: all of them).
  void select(Clause* c, unsigned eligible = 0);
  // The polarity selection reads for the literal.
  bool isPositiveForSelection(Literal* l) const
  {
    return l->isEquality() ? l->isPositive() : l->isPositive() != _reversePolarity;
  }
  // Whether every selection holds a literal negative for selection or all
  // maximal literals, so that the maximality after-check is sound.
  virtual bool isBGComplete() const = 0;

  const Ordering& ordering() const { return _ord; }
  bool reversePolarity() const { return _reversePolarity; }

protected:
  // Chooses among the first eligible literals, at least two of them.
  virtual void doSelection(Clause* c, unsigned eligible) = 0;

  // Label and answer literals rank below all others.
  static int getSelectionPriority(Literal* l);
  // Adds the first coloured eligible literal to a selection of a coloured
  // clause that has no coloured literal selected.
  static void ensureSomeColoredSelected(Clause* c, unsigned eligible);

  // ---- steps shared by the maximal, SPASS-style and E-style selectors
  // The first eligible literals, in clause order, without the non-maximal
  // ones (and repeats); the caller destroys the list.
  Lib::List<Literal*>* getMaximalsInOrder(Clause* c, unsigned eligible) const;
  // Moves the chosen literals (in clause order) to the front, selects them
  // and applies the colour step; destroys the list.
  static void selectChosen(Clause* c, unsigned eligible, Lib::List<Literal*>* chosen);

  const Ordering& _ord;        // not owned
  const Shell::Options& _opt;  // not owned
  bool _reversePolarity;
};

// Selects every eligible literal.
class TotalLiteralSelector : public LiteralSelector {
public:
  TotalLiteralSelector(const Ordering& ordering, const Shell::Options& options) : LiteralSelector(ordering, options) {}
  bool isBGComplete() const override { return false; }

protected:
  void doSelection(Clause* c, unsigned eligible) override;
};

} // namespace Kernel

#endif
