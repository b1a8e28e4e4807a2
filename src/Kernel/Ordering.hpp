/*
 * Ordering: the simplification ordering as every inference, simplification
 * and index sees it: the comparison results with their conversions, the
 * virtual comparisons of terms and literals, the comparison of two
 * equalities as multisets of their sides, the removal of non-maximal
 * literals from a list, and the global ordering.
 *
 * The first ordering installed in a process stays global until it ends; it
 * alone caches the orientation of an equality in the shared literal, so
 * two orderings can never disagree about a cached value. The concrete
 * orderings derive from PrecedenceOrdering; create() picks one for a run.
 */
#ifndef KERNEL_ORDERING_HPP
#define KERNEL_ORDERING_HPP

#include <ostream>

#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Comparison.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SmartPtr.hpp"

namespace Shell {
class Options;
}

namespace Kernel {

class Problem;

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

  Ordering();
  virtual ~Ordering();
  Ordering(const Ordering&) = delete;
  Ordering& operator=(const Ordering&) = delete;

  // ---- the comparisons each ordering provides
  virtual Result compare(Literal* l1, Literal* l2) const = 0;
  virtual Result compare(TermList t1, TermList t2) const = 0;
  // The ordering's parameters, in the printout of show_ordering.
  virtual void show(std::ostream& out) const = 0;
  virtual Lib::Comparison compareFunctors(unsigned f1, unsigned f2) const = 0;

  // ---- comparisons built on them
  // Two equalities as the multisets of their sides, by a case analysis
  // that asks the term comparison at most four questions.
  Result compareEqualities(Literal* l1, Literal* l2) const;
  // The first argument of the equality against its second; answered from
  // the literal's cache when this is the global ordering.
  Result getEqualityArgumentOrder(Literal* eq) const;
  // Drops, in place, every literal smaller than or a duplicate of another
  // one of the list; the survivors keep their order.
  void removeNonMaximal(Lib::List<Literal*>*& lits) const;

  // ---- results
  // The result of compare(b, a) from that of compare(a, b).
  static Result reverse(Result r);
  static Result fromComparison(Lib::Comparison c);
  // LESS is -1, EQUAL 0, every other result 1.
  static Lib::Comparison intoComparison(Result r);
  // The result's name; "INCOMPARABLE" for any value outside 1 to 5.
  static const char* resultToString(Result r);

  // ---- the ordering of a run
  // A new ordering, owned by the caller, chosen by term_ordering and the
  // problem's symbols, printed under show_ordering.
  static Ordering* create(Problem& prb, const Shell::Options& opt);
  // Installs ord when no global ordering exists yet; false, leaving ord
  // alone, when one does.
  static bool trySetGlobalOrdering(Lib::SmartPtr<Ordering> ord);
  // The global ordering, or null.
  static Ordering* globalOrdering() { return globalHolder().ptr(); }

private:
  class EqCmp;

  // Set once per process and kept until it ends; a function-level static,
  // so that it goes before the allocator at exit.
  static Lib::SmartPtr<Ordering>& globalHolder();

  EqCmp* _eqCmp; // owned
};

} // namespace Kernel

#endif
