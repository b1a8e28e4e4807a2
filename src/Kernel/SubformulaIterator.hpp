/*
 * SubformulaIterator: every subformula of a formula (or of a formula list)
 * with the polarity at which it occurs (1 positive, -1 negative, 0 both),
 * including the formulas inside terms: if-then-else conditions, formula
 * terms, and what let bindings, tuples and boolean terms contain.
 *
 * A pre-order, depth-first, left-to-right walk without recursion: the work
 * still to do is a linked stack of small records from the allocator.
 */
#ifndef KERNEL_SUBFORMULAITERATOR_HPP
#define KERNEL_SUBFORMULAITERATOR_HPP

#include "Kernel/Formula.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {

class SubformulaIterator : public Lib::IteratorCore<Formula*> {
public:
  explicit SubformulaIterator(Formula* f);
  explicit SubformulaIterator(FormulaList* list);
  ~SubformulaIterator() override;

  bool hasNext() override;
  Formula* next() override;
  Formula* next(int& resultPolarity);

private:
  struct Element;

  void push(int kind, const void* item, int polarity);
  void pop();

  Formula* _current;    // returned by the next call of next(); null while still to be found
  int _currentPolarity;
  Element* _reserve;    // top of the pending work
};

} // namespace Kernel

#endif
