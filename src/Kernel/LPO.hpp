/*
 * LPO: the lexicographic path ordering (term_ordering lpo). Terms compare
 * by the function precedence and then their arguments left to right, with
 * a one-sided "at least" check for the subterm cases. No weights and no
 * state: plain recursion over the two terms.
 */
#ifndef KERNEL_LPO_HPP
#define KERNEL_LPO_HPP

#include "Kernel/PrecedenceOrdering.hpp"

namespace Kernel {

class LPO : public PrecedenceOrdering {
public:
  LPO(Problem& prb, const Shell::Options& opt) : PrecedenceOrdering(prb, opt) {}

  using PrecedenceOrdering::compare;
  Result compare(TermList s, TermList t) const override;

protected:
  void showConcrete(std::ostream&) const override {}
  Result comparePredicates(Literal* l1, Literal* l2) const override;

private:
  // ---- the two-sided comparison; s is never a variable
  Result clpo(Term* s, TermList t) const;
  // whether s is above every one of the n terms from us on
  Result cMA(Term* s, const TermList* us, unsigned n) const;
  // equal heads: the arguments lexicographically
  Result cLMA(Term* s, Term* t, const TermList* ss, const TermList* ts, unsigned n) const;
  Result cAA(Term* s, Term* t, const TermList* ss, const TermList* ts, unsigned n) const;

  // ---- the one-sided check: EQUAL, GREATER or INCOMPARABLE
  Result lpo(TermList s, TermList t) const;
  Result majo(Term* s, const TermList* ts, unsigned n) const;
  // GREATER when one of the n terms from ws on is at least t
  Result alpha(const TermList* ws, unsigned n, TermList t) const;
  Result lexMAE(Term* s, Term* t, const TermList* ss, const TermList* ts, unsigned n) const;
};

} // namespace Kernel

#endif
