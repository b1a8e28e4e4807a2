/*
 * MLMatcher: whether all literals of a base clause can be matched under one
 * substitution onto literals of an instance clause, each base literal onto
 * one of the alternatives its caller paired it with.
 *
 * The search builds, per base literal reached, its binding rows (one per
 * matching alternative and orientation) and chooses one row per literal,
 * forward-filtering the rows of later literals in place so that every
 * count of compatible rows is a prefix of a row array; backtracking needs no
 * undo log. It polls the time limit every 50,000 steps.
 */
#ifndef KERNEL_MLMATCHER_HPP
#define KERNEL_MLMATCHER_HPP

#include "Runtime/List.hpp"

namespace Kernel {

class Clause;
class Literal;

class MLMatcher {
public:
  // alts[i] lists the instance literals base literal i may go onto (same
  // header; a non-equality alternative is known to match). With multiset
  // no instance literal serves two base literals. With a resolved literal
  // a base literal of the complementary header may also go onto it, and
  // only a match that uses it counts. Throws TimeLimitExceededException once
  // the time limit has passed.
  static bool canBeMatched(Literal** baseLits, unsigned baseLen, Clause* instance,
                           Lib::List<Literal*> const* const* alts, Literal* resolvedLit, bool multiset);

  class Impl;
};

} // namespace Kernel

#endif
