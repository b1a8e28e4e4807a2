/*
 * MLVariant: whether a clause is a variant of an array of literals, that
 * is, whether the literals pair off one to one under a single bijective
 * renaming of variables (with complementary, onto partners of the opposite
 * polarity).
 *
 * The search is that of the multi-literal matcher: rows of instance
 * variable numbers per base literal and alternative, built when the search
 * first reaches the literal, and forward-filtered prefixes of compatible
 * rows. The time limit is polled every 50,000 steps. All scratch is
 * process-wide, so a check must not start while another runs.
 */
#ifndef KERNEL_MLVARIANT_HPP
#define KERNEL_MLVARIANT_HPP

#include "Runtime/List.hpp"

namespace Kernel {

class Clause;
class Literal;

class MLVariant {
public:
  // base holds as many literals as instance; alts[i] lists the literals of
  // instance that are variants of base[i]. Throws TimeLimitExceededException
  // once the time limit has passed.
  static bool isVariant(Literal* const* base, Clause* instance, Lib::List<Literal*> const* const* alts);
  // The same with the lists built here.
  static bool isVariant(Literal* const* base, Clause* instance, bool complementary);
};

} // namespace Kernel

#endif
