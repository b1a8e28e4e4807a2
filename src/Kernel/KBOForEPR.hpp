/*
 * KBOForEPR: the ordering of problems whose terms are constants and
 * variables only, without colours or user weights. Constants compare by
 * precedence alone; no weight table is needed.
 */
#ifndef KERNEL_KBOFOREPR_HPP
#define KERNEL_KBOFOREPR_HPP

#include "Kernel/PrecedenceOrdering.hpp"

namespace Kernel {

class KBOForEPR : public PrecedenceOrdering {
public:
  KBOForEPR(Problem& prb, const Shell::Options& opt) : PrecedenceOrdering(prb, opt) {}

  using PrecedenceOrdering::compare;
  Result compare(TermList s, TermList t) const override;

protected:
  void showConcrete(std::ostream& out) const override;
  Result comparePredicates(Literal* l1, Literal* l2) const override;
};

} // namespace Kernel

#endif
