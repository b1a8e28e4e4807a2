/*
 * Flattening: the flat form of a formula, with the same meaning.
 *
 * Nested junctions of one connective merge (a & (b & c) is a & b & c, the
 * leaves kept in left-to-right order), double negations go and a negated
 * literal becomes the complementary literal, directly nested quantifiers of
 * one kind merge, and the formulas inside terms are flattened too. With
 * option newcnf on, an equality between boolean terms becomes an
 * equivalence (or, negative, an exclusive or) of the formulas they stand
 * for. Everything unchanged is shared with the input.
 */
#ifndef SHELL_FLATTENING_HPP
#define SHELL_FLATTENING_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"

namespace Kernel {
class FormulaUnit;
}

namespace Shell {

class Flattening {
public:
  static Kernel::FormulaUnit* flatten(Kernel::FormulaUnit* unit);
  static Kernel::Formula* flatten(Kernel::Formula* f);
  static Kernel::Literal* flatten(Kernel::Literal* l);
  static Kernel::TermList flatten(Kernel::TermList t);
  // $true for $false, $false for $true, the argument of a negation, else
  // a new negation.
  static Kernel::Formula* getFlattennedNegation(Kernel::Formula* f);

private:
  class FormulaWalk;

  static Kernel::Formula* flattenLiteralFormula(Kernel::Formula* f);
};

} // namespace Shell

#endif
