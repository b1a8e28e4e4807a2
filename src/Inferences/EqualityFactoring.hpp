/*
 * EqualityFactoring: the generating rule that factors two positive
 * equalities of one clause. From s = t | s' = t' | C, with s = t selected
 * and s one of its left-hand sides, and s' either side of another positive
 * equality, where s and s' unify with unifier o, it derives
 * (t != t' | s' = t' | C)o, unless to or t'o is at least as great as so.
 *
 * The enumeration is a chain of function objects over the premise: first
 * literals, their left-hand sides, partners and their sides, conclusions.
 * Every variable of the premise is read in bank 0. The engine asks for no
 * index.
 */
#ifndef INFERENCES_EQUALITYFACTORING_HPP
#define INFERENCES_EQUALITYFACTORING_HPP

#include <utility>

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Inferences {

class EqualityFactoring : public GeneratingInferenceEngine {
public:
  USE_ALLOCATOR(EqualityFactoring)

  // A literal with one of its sides.
  using LitSide = std::pair<Kernel::Literal*, Kernel::TermList>;
  // The first literal with its left-hand side, and the partner with a side.
  using LitSidePair = std::pair<LitSide, LitSide>;

  ~EqualityFactoring() override;

  // The conclusions of the premise, each built and counted when pulled:
  // first literals in clause order, their left-hand sides, partners in
  // clause order, a partner's first side before its second.
  Lib::VirtualIterator<Kernel::Clause*> generateClauses(Kernel::Clause* premise) override;

  struct IsPositiveEqualityFn {
    bool operator()(Kernel::Literal* l) const { return l->isEquality() && l->isPositive(); }
  };

  // The partner filter: a positive equality other than the first literal.
  class IsDifferentPositiveEqualityFn {
  public:
    explicit IsDifferentPositiveEqualityFn(Kernel::Literal* first) : _first(first) {}
    bool operator()(Kernel::Literal* l) const { return l != _first && l->isEquality() && l->isPositive(); }

  private:
    Kernel::Literal* _first;
  };

  // (L1, s) -> ((L1, s), (L2, s')) for every partner L2 and both its sides.
  class FactorablePairsFn {
  public:
    explicit FactorablePairsFn(Kernel::Clause* premise) : _premise(premise) {}
    Lib::VirtualIterator<LitSidePair> operator()(LitSide first) const;

  private:
    Kernel::Clause* _premise;
  };

  // ((L1, s), (L2, s')) -> the conclusion, or null.
  class ResultFn {
  public:
    ResultFn(Kernel::Clause* premise, bool afterCheck, const Kernel::Ordering& ord)
        : _premise(premise), _length(premise->length()), _afterCheck(afterCheck), _ord(&ord)
    {
    }
    Kernel::Clause* operator()(const LitSidePair& pair) const;

  private:
    Kernel::Clause* _premise;
    unsigned _length;
    bool _afterCheck;
    const Kernel::Ordering* _ord;
  };
};

} // namespace Inferences

#endif
