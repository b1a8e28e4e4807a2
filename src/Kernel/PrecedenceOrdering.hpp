/*
 * PrecedenceOrdering: the common base of the concrete orderings. It fixes,
 * once per ordering, a total precedence on function symbols, one on
 * predicate symbols and a level per predicate, all from the options and
 * the problem, and compares whole literals: by level, then complementary
 * pairs and equalities, leaving two non-equality literals of one level to
 * the concrete ordering's comparePredicates.
 *
 * A precedence array maps a symbol number to its position, 0 being the
 * smallest symbol; symbols added after construction follow rules of their
 * own (compareFunctionPrecedences).
 */
#ifndef KERNEL_PRECEDENCEORDERING_HPP
#define KERNEL_PRECEDENCEORDERING_HPP

#include <ostream>

#include "Kernel/Ordering.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {

class PrecedenceOrdering : public Ordering {
public:
  // ---- construction
  PrecedenceOrdering(const Lib::DArray<int>& funcPrec, const Lib::DArray<int>& predPrec,
                     const Lib::DArray<int>& predLevels, bool reverseLcm);
  PrecedenceOrdering(Problem& prb, const Shell::Options& opt);
  PrecedenceOrdering(Problem& prb, const Shell::Options& opt, const Lib::DArray<int>& predPrec);

  // ---- the ordering interface
  using Ordering::compare;
  Result compare(Literal* l1, Literal* l2) const override;
  void show(std::ostream& out) const override;
  Lib::Comparison compareFunctors(unsigned f1, unsigned f2) const override;

  // ---- symbol queries
  int predicatePrecedence(unsigned p) const;
  int predicateLevel(unsigned p) const;
  Result compareFunctionPrecedences(unsigned f1, unsigned f2) const;

  // ---- computing the arrays (they advance the random source)
  static Lib::DArray<int> funcPrecFromOpts(Problem& prb, const Shell::Options& opt);
  static Lib::DArray<int> predPrecFromOpts(Problem& prb, const Shell::Options& opt);
  static Lib::DArray<int> predLevelsFromOptsAndPrec(Problem& prb, const Shell::Options& opt,
                                                    const Lib::DArray<int>& predPrec);
  // Reads symbol numbers, smallest symbol first, into list, stopping at a
  // token that is not a number or a number not below the list's size;
  // symbols the text does not list follow in increasing number. A number
  // listed twice is a user error naming the file.
  static void loadPermutationFromString(Lib::DArray<unsigned>& list, const vstring& text, const vstring& file);

protected:
  // ---- what a concrete ordering adds
  virtual void showConcrete(std::ostream& out) const = 0;
  // Two non-equality literals of one level.
  virtual Result comparePredicates(Literal* l1, Literal* l2) const = 0;

  unsigned _predicates;            // predicate symbols when the arrays were computed
  unsigned _functions;             // function symbols then
  Lib::DArray<int> _predicateLevels;
  Lib::DArray<int> _predicatePrecedences;
  Lib::DArray<int> _functionPrecedences;
  bool _reverseLCM;                // literal_comparison_mode reverse
};

} // namespace Kernel

#endif
