/*
 * ColorHelper: tests on symbol colours and the Skolemisations that take
 * coloured terms out of a clause.
 *
 * Colour unblocking replaces each outermost term with a coloured top symbol
 * by a term of a fresh transparent Skolem function over the term's
 * variables, so that an inference that the colours block can go ahead on
 * the new clause. Variants of one coloured term share their replacement.
 *
 * The unblocked clause goes to the running loop through the engines' view
 * of it, which this layer only names; the source,
 * Inferences/ColorHelper.cpp, sits with the engines.
 */
#ifndef KERNEL_COLORHELPER_HPP
#define KERNEL_COLORHELPER_HPP

#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"

namespace Inferences {
class EngineHost;
}

namespace Kernel {

class Clause;

class ColorHelper {
public:
  // from the variable-normalised form of a coloured term to its replacement
  using ReplacementMap = Lib::DHMap<Term*, Term*>;

  static bool isTransparent(bool predicate, unsigned functor);
  static bool hasColoredPredicates(Clause* c);

  static void collectColoredConstants(Clause* c, Lib::Stack<Term*>& acc);
  // null when c has no coloured constant
  static Clause* skolemizeColoredConstants(Clause* c);

  static void ensureSkolemReplacement(Term* t, ReplacementMap& map);
  static void collectSkolemReplacements(Clause* c, ReplacementMap& map);
  static TermList applyReplacement(Term* t, ReplacementMap& map);
  // null when c has no coloured term
  static Clause* skolemizeColoredTerms(Clause* c);

  // The unblocked clause enters host's loop; without a host it is dropped.
  static void tryUnblock(Clause* c, Inferences::EngineHost* host);
};

} // namespace Kernel

#endif
