/*
 * LPO: the lexicographic path ordering (term_ordering lpo). Terms compare
 * by the function precedence and then their arguments left to right, with
 * a one-sided "at least" check for the subterm cases. No weights and no
 * state between comparisons. The mutual recursion of the comparison's
 * steps (clpo, cMA, cLMA, cAA, lpo, majo, alpha, lexMAE) runs on a stack
 * of its own, since a term nested 10^5 deep took a native frame a level.
 */
#ifndef KERNEL_LPO_HPP
#define KERNEL_LPO_HPP

#include "Kernel/PrecedenceOrdering.hpp"
#include "Runtime/Stack.hpp"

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
  // One step of the comparison: a call still to be made, or, on the
  // stack, a call waiting for the result of the one it made.
  enum class Op : unsigned char {
    // ---- the two-sided comparison
    COMPARE, // x against y
    CLPO,    // s against x; s is never a variable
    CMA,     // whether s is above every one of the n terms from a on
    CLMA,    // equal heads s and t: the n arguments from a and b on, lexicographically
    CAA,     // GREATER when one of the n from a on is at least t, LESS when one from b on is at least s
    // ---- the one-sided check: EQUAL, GREATER or INCOMPARABLE
    LPO,    // whether x is at least y
    MAJO,   // GREATER when s is above every one of the n terms from a on
    ALPHA,  // GREATER when one of the n terms from a on is at least x
    LEXMAE, // equal heads s and t: the n arguments from a and b on
    // ---- waiting only to change the result
    REVERSE,       // the reversed result
    LESS_IF_ABOVE, // LESS where alpha found a term at least s, else INCOMPARABLE
  };
  struct Step {
    Op op;
    unsigned n;
    Term* s;
    Term* t;
    const TermList* a;
    const TermList* b;
    TermList x, y;
  };
  static Step step(Op op, Term* s, Term* t, const TermList* a, const TermList* b, unsigned n, TermList x = TermList(),
                   TermList y = TermList())
  {
    return Step{op, n, s, t, a, b, x, y};
  }
  Result run(Step call) const;

  // the steps waiting for a result, innermost on top; empty between comparisons
  mutable Lib::Stack<Step> _waiting;
};

} // namespace Kernel

#endif
