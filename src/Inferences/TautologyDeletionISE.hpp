/*
 * TautologyDeletionISE: the immediate simplification that deletes a clause
 * true in every interpretation for a syntactic reason: it holds a literal
 * and its complement, or (with the equality flag) a positive s = s.
 *
 * Complementary pairs are found by sorting the positive and the negative
 * literals, each on their own, by a cheap order that ignores polarity, and
 * merging the two. The sort draws its pivots from the process-wide random
 * source, so every sort moves the random sequence later code sees; the
 * answer never depends on the pivots. The sort needs distinct literals, so
 * duplicate-literal removal must run first, as it does in every chain.
 */
#ifndef INFERENCES_TAUTOLOGYDELETIONISE_HPP
#define INFERENCES_TAUTOLOGYDELETIONISE_HPP

#include "Inferences/InferenceEngine.hpp"
#include "Runtime/Allocator.hpp"

namespace Kernel {
class Literal;
}

namespace Inferences {

class TautologyDeletionISE : public ImmediateSimplificationEngine {
public:
  USE_ALLOCATOR(TautologyDeletionISE)

  // deleteEqTautologies: whether a positive s = s makes a clause a tautology.
  explicit TautologyDeletionISE(bool deleteEqTautologies = true) : _deleteEqTautologies(deleteEqTautologies) {}

  // c itself, or null when c is a tautology. Not reentrant: the scratch
  // storage is shared by every call, and with sort.
  Kernel::Clause* simplify(Kernel::Clause* c) override;

  // -1, 0 or 1: by predicate number, then at the first differing argument
  // word by variable number (variables first) or term id. Polarity is not
  // looked at, so a literal and its complement compare equal.
  static int compare(Kernel::Literal* l1, Kernel::Literal* l2);
  // Sorts n >= 2 literals in place by compare: a quicksort with random
  // pivots on an explicit stack. Not reentrant.
  static void sort(Kernel::Literal** lits, int n);

private:
  bool _deleteEqTautologies;
};

} // namespace Inferences

#endif
