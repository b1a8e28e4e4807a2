/*
 * EqHelper: the operations on equality literals that the equational
 * inference rules, their indices and literal selection share: the other
 * side and the greater side of an equality, the sides that may serve as
 * the left-hand side of a rewrite step (superposition, demodulation), the
 * subterms of a literal that superposition may rewrite, and the replacement
 * of every occurrence of one term by another.
 *
 * Every decision on sides rests on one result, the ordering's comparison of
 * the first argument with the second (cached in the literal for the global
 * ordering), so the index handlers see the same sequences when a clause
 * enters an index and when it leaves it. All operations are static; the
 * iterators hold term words only, which live as long as the shared terms.
 */
#ifndef KERNEL_EQHELPER_HPP
#define KERNEL_EQHELPER_HPP

#include <utility>

#include "Kernel/Ordering.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Shell {
class Options;
}

namespace Kernel {

class EqHelper {
public:
  EqHelper() = delete;

  // ---- sides of an equality (the literal is not tested)
  // The second argument when lhs is the first, else the first.
  static TermList getOtherEqualitySide(Literal* eq, TermList lhs);
  // The greater side and the other one; false, outputs untouched, when the
  // sides are equal or incomparable.
  static bool hasGreaterEqualitySide(Literal* eq, const Ordering& ord, TermList& lhs, TermList& rhs);

  // ---- replacement of every occurrence strictly below the top
  static Term* replace(Term* t, TermList what, TermList by);
  static Literal* replace(Literal* lit, TermList what, TermList by);

  // ---- left-hand sides: something only for a positive equality
  static Lib::VirtualIterator<TermList> getLHSIterator(Literal* lit, const Ordering& ord);
  // With superposition_from_variables off, variable sides are dropped.
  static Lib::VirtualIterator<TermList> getSuperpositionLHSIterator(Literal* lit, const Ordering& ord,
                                                                     const Shell::Options& opt);
  // forward: forward demodulation (else backward), whose option decides
  // whether unoriented equalities may serve.
  static Lib::VirtualIterator<TermList> getDemodulationLHSIterator(Literal* lit, bool forward, const Ordering& ord,
                                                                    const Shell::Options& opt);
  // The first argument, then the second.
  static Lib::VirtualIterator<TermList> getEqualityArgumentIterator(Literal* lit);

  // ---- rewritable subterms: each distinct non-variable subterm of the part
  // that may be rewritten once, in post-order from the left; knows its size
  static Lib::VirtualIterator<TermList> getRewritableSubtermIterator(Literal* lit, const Ordering& ord);

  // ---- function objects for the index handlers
  struct IsNonVariable {
    bool operator()(TermList t) const { return t.isTerm(); }
  };
  // l -> the pairs (l, s) for the left-hand sides s of l.
  class LHSIteratorFn {
  public:
    explicit LHSIteratorFn(const Ordering& ord) : _ord(&ord) {}
    Lib::VirtualIterator<std::pair<Literal*, TermList>> operator()(Literal* lit) const
    {
      return Lib::pvi(Lib::pushPairIntoRightIterator(lit, getLHSIterator(lit, *_ord)));
    }

  private:
    const Ordering* _ord;
  };
  class SuperpositionLHSIteratorFn {
  public:
    SuperpositionLHSIteratorFn(const Ordering& ord, const Shell::Options& opt) : _ord(&ord), _opt(&opt) {}
    Lib::VirtualIterator<std::pair<Literal*, TermList>> operator()(Literal* lit) const
    {
      return Lib::pvi(Lib::pushPairIntoRightIterator(lit, getSuperpositionLHSIterator(lit, *_ord, *_opt)));
    }

  private:
    const Ordering* _ord;
    const Shell::Options* _opt;
  };
  struct EqualityArgumentIteratorFn {
    Lib::VirtualIterator<std::pair<Literal*, TermList>> operator()(Literal* lit) const
    {
      return Lib::pvi(Lib::pushPairIntoRightIterator(lit, getEqualityArgumentIterator(lit)));
    }
  };
};

} // namespace Kernel

#endif
