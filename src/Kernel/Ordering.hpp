/*
 * Ordering: the interface of the term orderings as the equality helper and
 * the other users of side comparisons see it: the comparison results, the
 * virtual comparison of two terms, and the comparison of the two sides of
 * an equality, cached in the literal when the ordering is the global one.
 *
 * The concrete orderings implement compare().
 */
#ifndef KERNEL_ORDERING_HPP
#define KERNEL_ORDERING_HPP

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"

namespace Kernel {

class Ordering {
public:
  USE_ALLOCATOR(Ordering)

  // Results of comparing a first term with a second; 0 is never a result,
  // so it marks "not yet computed" in the literal's cache.
  enum Result {
    GREATER = 1, // the first term is greater
    LESS = 2,
    GREATER_EQ = 3,
    LESS_EQ = 4,
    EQUAL = 5,
    INCOMPARABLE = 6
  };

  virtual ~Ordering() {}

  virtual Result compare(TermList t1, TermList t2) const = 0;

  // The first argument of the equality against its second; answered from
  // the literal's cache when this is the global ordering.
  Result getEqualityArgumentOrder(Literal* eq) const
  {
    if (this != globalOrdering()) {
      return compare(*eq->nthArgument(0), *eq->nthArgument(1));
    }
    unsigned cached = eq->getArgumentOrderValue();
    if (cached != 0) {
      return static_cast<Result>(cached);
    }
    Result r = compare(*eq->nthArgument(0), *eq->nthArgument(1));
    eq->setArgumentOrderValue(static_cast<unsigned>(r));
    return r;
  }

  // ---- the ordering of the running proof attempt, whose results literals cache
  static Ordering* globalOrdering() { return s_globalOrdering; }
  static void setGlobalOrdering(Ordering* o) { s_globalOrdering = o; }

private:
  static inline Ordering* s_globalOrdering = nullptr;
};

} // namespace Kernel

#endif
