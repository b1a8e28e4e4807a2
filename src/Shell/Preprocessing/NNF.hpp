/*
 * NNF: pushes negations inward, in two normal forms.
 *
 * NNF leaves only conjunctions, disjunctions, quantifiers and literals:
 * implications, equivalences and exclusive ors are expanded (the sides of
 * the last two are duplicated, so nested ones grow exponentially; the
 * pipeline names subformulas first). ENNF keeps equivalences and exclusive
 * ors, swapping them into each other under a negation, replaces
 * implications, and puts the formulas inside terms into ENNF as well.
 *
 * Polarity arguments are true for a positive position; the result is the
 * normal form of the argument, negated when the polarity is false.
 * Unchanged parts are shared with the input.
 */
#ifndef SHELL_NNF_HPP
#define SHELL_NNF_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"

namespace Kernel {
class FormulaUnit;
}

namespace Shell {

class NNF {
public:
  static Kernel::FormulaUnit* nnf(Kernel::FormulaUnit* unit);
  static Kernel::Formula* nnf(Kernel::Formula* f, bool polarity);
  static Kernel::FormulaList* nnf(Kernel::FormulaList* fs, bool polarity);

  static Kernel::FormulaUnit* ennf(Kernel::FormulaUnit* unit);
  static Kernel::Formula* ennf(Kernel::Formula* f, bool polarity);
  static Kernel::FormulaList* ennf(Kernel::FormulaList* fs, bool polarity);
  static Kernel::Literal* ennf(Kernel::Literal* l, bool polarity);
  static Kernel::TermList ennf(Kernel::TermList t, bool polarity);
};

} // namespace Shell

#endif
