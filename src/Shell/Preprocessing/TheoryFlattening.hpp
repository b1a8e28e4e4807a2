/*
 * TheoryFlattening: the clause transformation that separates interpreted
 * from uninterpreted structure. An uninterpreted argument in an interpreted
 * context, or an interpreted one in an uninterpreted context, is replaced by
 * a fresh variable X, and t != X joins the clause; numerals always stay.
 * Inside terms, a quotient or remainder by the numeral zero counts as
 * uninterpreted, since its value is not fixed by the theory.
 *
 * With recursion the disequalities made are flattened again until nothing
 * changes; with sharing one abstracted term gets one variable per clause.
 */
#ifndef SHELL_THEORYFLATTENING_HPP
#define SHELL_THEORYFLATTENING_HPP

#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
class Problem;
class Unit;
} // namespace Kernel

namespace Shell {

class TheoryFlattening {
public:
  using AbstractedMap = Lib::DHMap<Kernel::Term*, unsigned int, Lib::PtrIdentityHash, Lib::Hash>;

  TheoryFlattening(bool recursive, bool sharing) : _recursive(recursive), _sharing(sharing) {}

  // Marks the cached property out of date when a clause changed.
  void apply(Kernel::Problem& prb);
  // Every unit a clause; the changed ones are replaced and put in front,
  // the newest first. True when one changed.
  bool apply(Lib::List<Kernel::Unit*>*& units);
  Kernel::Clause* apply(Kernel::Clause*& cl);
  // Flattens the literals of cl on target, all of them when target is empty.
  // cl itself when nothing changed.
  Kernel::Clause* apply(Kernel::Clause*& cl, Lib::Stack<Kernel::Literal*>& target);

  Kernel::Literal* replaceTopTerms(Kernel::Literal* lit, Lib::Stack<Kernel::Literal*>& newLits, unsigned int& maxVar,
                                   AbstractedMap& abstracted);
  Kernel::Term* replaceTopTermsInTerm(Kernel::Term* term, Lib::Stack<Kernel::Literal*>& newLits, unsigned int& maxVar,
                                      bool interpreted, AbstractedMap& abstracted);

private:
  struct TermArgument;
  struct TermWalk;

  // The variable standing for t; a new one, with t != X, unless shared.
  Kernel::TermList abstract(Kernel::Term* t, Lib::Stack<Kernel::Literal*>& newLits, unsigned int& maxVar,
                            AbstractedMap& abstracted);

  bool _recursive;
  bool _sharing;
};

} // namespace Shell

#endif
