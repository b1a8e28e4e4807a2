/*
 * Factors a clause by a lazy chain: pairs of positions, then the unifiers of each pair, then one
 * conclusion per unifier. The stages share a single substitution, so a conclusion has to be built
 * while its unifier's bindings are in force. The optional after-check drops a conclusion when the
 * unifier makes another selected literal greater than the merged one.
 */
#include "Inferences/Factoring.hpp"

#include <utility>

#include "Inferences/PulledConclusions.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;
using RobSubstitutionSP = Lib::SmartPtr<RobSubstitution>;

// (i, j) -> (j, σ) for each unifier σ of literals i and j, both in bank 0;
// nothing unless literal i may be factored at all. The position, not the
// literal, goes on, so that a literal standing twice loses only copy j.
struct Factoring::UnificationsOnPositiveFn {
  UnificationsOnPositiveFn(Clause* premise, LiteralSelector& selector, RobSubstitutionSP subst)
      : _premise(premise), _selector(selector), _subst(std::move(subst))
  {
  }
  Lib::VirtualIterator<std::pair<unsigned, RobSubstitution*>> operator()(std::pair<unsigned, unsigned> pos) const
  {
    Literal* l1 = (*_premise)[pos.first];
    Literal* l2 = (*_premise)[pos.second];
    // Only the first literal needs the test: a second one that is an equality has another
    // predicate and cannot unify with it.
    if (l1->isEquality() || !_selector.isPositiveForSelection(l1)) {
      return Lib::VirtualIterator<std::pair<unsigned, RobSubstitution*>>::getEmpty();
    }
    return Lib::pvi(Lib::pushPairIntoRightIterator(pos.second, _subst->unifiers(l1, 0, l2, 0, false)));
  }

private:
  Clause* _premise;
  LiteralSelector& _selector;
  // The smart pointer keeps the substitution alive after generateClauses has returned, as long as
  // the lazy chain is in use.
  RobSubstitutionSP _subst; // shared by every pair of the call
};

struct Factoring::ResultsFn {
  ResultsFn(Clause* premise, bool afterCheck, Ordering& ord)
      : _premise(premise), _length(premise->length()), _afterCheck(afterCheck), _ord(ord)
  {
  }
  Clause* operator()(const std::pair<unsigned, RobSubstitution*>& arg) const
  {
    unsigned second = arg.first;
    Literal* merged = (*_premise)[second];
    RobSubstitution* subst = arg.second;
    Clause* res = new (_length - 1) Clause(_length - 1, GeneratingInference1(InferenceRule::FACTORING, _premise));

    unsigned numSelected = _premise->numSelected();
    Literal* after = nullptr;
    // With one selected literal there is no rival to compare, so after stays null and the loop
    // below skips the check.
    if (_afterCheck && numSelected > 1) {
      Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
      // Under the unifier both literals of the pair are the same, so this instance stands for the
      // first one too.
      after = subst->apply(merged, 0);
    }

    unsigned next = 0;
    for (unsigned p = 0; p < _length; p++) {
      if (p == second) {
        continue;
      }
      Literal* lit = subst->apply((*_premise)[p], 0);
      if (after && p < numSelected) {
        Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
        // Only a strictly greater literal blocks; equal and incomparable ones pass. The
        // half-filled clause is destroyed before null is returned.
        if (_ord.compare(lit, after) == Ordering::GREATER) {
          Lib::env.statistics->inferencesBlockedDueToOrderingAftercheck++;
          res->destroy();
          return nullptr;
        }
      }
      (*res)[next++] = lit;
    }
    Lib::env.statistics->factoring++;
    return res;
  }

private:
  Clause* _premise;
  unsigned _length;
  bool _afterCheck;
  Ordering& _ord;
};

ClauseIterator Factoring::generateClauses(Clause* premise)
{
  unsigned length = premise->length();
  if (length <= 1) {
    return ClauseIterator::getEmpty();
  }
  LiteralSelector& selector = _salg->getLiteralSelector();
  unsigned numSelected = premise->numSelected();
  // The first literal of a pair must be selected, so when the only selected one does not qualify,
  // no pair can.
  if (numSelected == 1 && !selector.isPositiveForSelection((*premise)[0])) {
    return ClauseIterator::getEmpty();
  }
  bool afterCheck = getOptions().literalMaximalityAftercheck() && selector.isBGComplete();
  RobSubstitutionSP subst(new RobSubstitution());

  // The cut-off relies on pairs coming in order of their first position. With length 3 and one
  // selected literal, (0, 1) and (0, 2) pass and (1, 2) ends the walk.
  auto pairs = Lib::getWhileLimitedIterator(
      Lib::Combination2Iterator(0, length),
      [numSelected](const std::pair<unsigned, unsigned>& p) { return p.first < numSelected; });
  auto conclusions = pulledConclusions(
      Lib::getMappingIterator(
          Lib::getMapAndFlattenIterator(std::move(pairs), UnificationsOnPositiveFn(premise, selector, subst)),
          ResultsFn(premise, afterCheck, _salg->getOrdering())));
  return Lib::pvi(std::move(conclusions));
}

} // namespace Inferences
