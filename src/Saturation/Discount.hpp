/*
 * Discount: the given-clause loop whose simplifying set is the active set
 * alone. Passive clauses neither simplify nor are simplified until they are
 * selected; then the given clause is forward-simplified once more against
 * the active set and backward-simplifies it before it is activated.
 */
#ifndef SATURATION_DISCOUNT_HPP
#define SATURATION_DISCOUNT_HPP

#include "Saturation/SaturationAlgorithm.hpp"

namespace Saturation {

class Discount : public SaturationAlgorithm {
public:
  Discount(Kernel::Problem& prb, const Shell::Options& opt) : SaturationAlgorithm(prb, opt) {}

  ClauseContainer* getSimplifyingClauseContainer() override;

protected:
  bool handleClauseBeforeActivation(Kernel::Clause* cl) override;
};

} // namespace Saturation

#endif
