/*
 * LookaheadLiteralSelector: selects the literal that would take part in the
 * fewest generating inferences with the clauses active right now, counted
 * through the running saturation algorithm's indices. Number 11 keeps to
 * the candidates the calculus allows; 1011 lets every eligible literal
 * compete. The first selections may go to a delay selector, since counts
 * mean little while the active set is small.
 */
#ifndef KERNEL_LOOKAHEADLITERALSELECTOR_HPP
#define KERNEL_LOOKAHEADLITERALSELECTOR_HPP

#include "Kernel/LiteralSelector.hpp"
#include "Runtime/EmptyStruct.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {

class LookaheadLiteralSelector : public LiteralSelector {
public:
  // The delay selector, owned, is taken over; null for none.
  LookaheadLiteralSelector(bool completeSelection, const Ordering& ordering, const Shell::Options& options,
                           LiteralSelector* delaySelector);
  ~LookaheadLiteralSelector() override;

  bool isBGComplete() const override { return _completeSelection; }

  // Drops every literal that is a variant of an earlier one; the earliest
  // of each group stays.
  static void removeVariants(Lib::Stack<Literal*>& lits);
  // Of m >= 2 candidates, one with the fewest possible generating
  // inferences; the comparator chain of selection 3 breaks ties.
  Literal* pickTheBest(Literal** lits, unsigned m);
  // One element per generating inference the literal could take part in.
  Lib::VirtualIterator<Lib::EmptyStruct> getGeneraingInferenceIterator(Literal* lit);

protected:
  void doSelection(Clause* c, unsigned eligible) override;

private:
  class GenIteratorIterator;

  bool _completeSelection;
  LiteralSelector* _delaySelector; // owned; null once the delay is over
  int _delay;
  int _delayCounter;
};

} // namespace Kernel

#endif
