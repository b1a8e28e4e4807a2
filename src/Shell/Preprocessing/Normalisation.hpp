/*
 * Normalisation: a canonical order of a problem. The literals of every
 * clause are sorted, then the units, by comparisons that look at the shape
 * of terms and formulas, weights, polarities, arities and how often each
 * symbol occurs in the problem, never at symbol names, symbol numbers or
 * variable numbers. So problems that differ only in unit order, literal
 * order, variable numbering or a count-preserving renaming of symbols are
 * brought into the same order, up to elements that compare equal.
 *
 * The problem keeps the same unit objects (clauses with their literals
 * permuted, formula units untouched), and none of its cached facts changes.
 * Less elements come first.
 */
#ifndef SHELL_NORMALISATION_HPP
#define SHELL_NORMALISATION_HPP

#include "Kernel/Formula.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/List.hpp"
#include "Shell/Preprocessing/SymCounter.hpp"

namespace Kernel {
class Problem;
class Unit;
class Clause;
} // namespace Kernel

namespace Shell {

class Normalisation {
public:
  Normalisation();

  // ---- normalising
  void normalise(Kernel::Problem& prb);
  // A new list of the same units in canonical order; the old cells are freed.
  Lib::List<Kernel::Unit*>* normalise(Lib::List<Kernel::Unit*>* units);
  // Sorts the literals of a clause in place; formula units stay.
  void normalise(Kernel::Unit* unit);

  // ---- the orders
  Lib::Comparison compare(Kernel::Literal* l1, Kernel::Literal* l2);
  Lib::Comparison compare(Kernel::Term* t1, Kernel::Term* t2);
  Lib::Comparison compare(Kernel::TermList t1, Kernel::TermList t2);
  Lib::Comparison compare(Kernel::Formula* f1, Kernel::Formula* f2);
  bool lessThan(Kernel::Literal* l1, Kernel::Literal* l2);
  bool lessThan(Kernel::Formula* f1, Kernel::Formula* f2);
  bool lessThan(Kernel::Clause* c1, Kernel::Clause* c2);
  bool lessThan(Kernel::Unit* u1, Kernel::Unit* u2);
  // The unit order as the sort reads it (only LESS is asked for).
  Lib::Comparison compare(Kernel::Unit* u1, Kernel::Unit* u2)
  {
    return lessThan(u1, u2) ? Lib::LESS : Lib::GREATER;
  }

private:
  Lib::Comparison compareArgs(Kernel::Term* t1, Kernel::Term* t2);
  Lib::Comparison compareSpecial(Kernel::Term* t1, Kernel::Term* t2);

  SymCounter _counter;
};

} // namespace Shell

#endif
