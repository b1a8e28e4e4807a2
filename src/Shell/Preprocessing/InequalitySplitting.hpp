/*
 * InequalitySplitting: takes a large ground side s out of a negative
 * equality s != t. The literal becomes p(t) for a fresh predicate p, and the
 * unit clause ~p(s) is added, so the heavy term stands once, in a clause of
 * its own.
 */
#ifndef SHELL_INEQUALITYSPLITTING_HPP
#define SHELL_INEQUALITYSPLITTING_HPP

#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Unit;
typedef Lib::List<Unit*> UnitList;
class Clause;
class Problem;
} // namespace Kernel

namespace Shell {

class Options;

class InequalitySplitting {
public:
  explicit InequalitySplitting(const Options& opt);

  // ---- transforming
  void perform(Kernel::Problem& prb);
  // Every unit must be a clause; true when a clause was replaced.
  bool perform(Kernel::UnitList*& units);
  Kernel::Clause* trySplitClause(Kernel::Clause* cl);

  // ---- the pieces
  Kernel::Literal* splitLiteral(Kernel::Literal* lit, Kernel::UnitInputType inputType, Kernel::Clause*& nameClause);
  bool isSplittable(Kernel::Literal* lit) const;
  bool isSplittableEqualitySide(Kernel::TermList t) const;
  static Kernel::Literal* makeNameLiteral(unsigned predicate, Kernel::TermList arg, bool polarity);

private:
  // name clauses made and not yet added to the list
  Lib::Stack<Kernel::Clause*> _nameClauses;
  // least weight of a side that is named; a negative option never reached
  unsigned _threshold;
};

} // namespace Shell

#endif
