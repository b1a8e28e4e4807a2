/*
 * Equality factoring: the enumeration of (first literal, left-hand side,
 * partner, partner side) and the construction of one conclusion per pair
 * whose sides unify and pass the ordering tests.
 */
#include "Inferences/EqualityFactoring.hpp"

#include <utility>

#include "Inferences/PulledConclusions.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;
using Lib::env;

namespace {

// The results that let a side through: it must not be at least as great
// as the unified left-hand side.
bool mayStaySmaller(Ordering::Result r)
{
  return r != Ordering::GREATER && r != Ordering::GREATER_EQ && r != Ordering::EQUAL;
}

} // namespace

EqualityFactoring::~EqualityFactoring() {}

Lib::VirtualIterator<Clause*> EqualityFactoring::generateClauses(Clause* premise)
{
  if (premise->length() <= 1) {
    return Lib::VirtualIterator<Clause*>::getEmpty();
  }
  bool afterCheck = getOptions().literalMaximalityAftercheck() && _salg->getLiteralSelector().isBGComplete();
  const Ordering& ord = _salg->getOrdering();
  auto selected = Lib::ArrayishObjectIterator<Clause>(*premise, premise->numSelected());
  auto firsts = Lib::getFilteredIterator(selected, IsPositiveEqualityFn());
  auto lhss = Lib::getMapAndFlattenIterator(firsts, EqHelper::LHSIteratorFn(ord));
  auto pairs = Lib::getMapAndFlattenIterator(lhss, FactorablePairsFn(premise));
  auto conclusions = Lib::getMappingIterator(pairs, ResultFn(premise, afterCheck, ord));
  return Lib::pvi(pulledConclusions(std::move(conclusions)));
}

Lib::VirtualIterator<EqualityFactoring::LitSidePair> EqualityFactoring::FactorablePairsFn::operator()(
    LitSide first) const
{
  auto all = Lib::ArrayishObjectIterator<Clause>(*_premise);
  auto partners = Lib::getFilteredIterator(all, IsDifferentPositiveEqualityFn(first.first));
  auto sides = Lib::getMapAndFlattenIterator(partners, EqHelper::EqualityArgumentIteratorFn());
  return Lib::pvi(Lib::pushPairIntoRightIterator(first, sides));
}

Clause* EqualityFactoring::ResultFn::operator()(const LitSidePair& pair) const
{
  // Process-wide: one unifier serves every call, emptied at its start, so
  // that no inference allocates its own.
  static RobSubstitution subst;

  Literal* first = pair.first.first;
  TermList s = pair.first.second;
  Literal* partner = pair.second.first;
  TermList partnerSide = pair.second.second;

  unsigned sort = SortHelper::getEqualityArgumentSort(first);
  if (sort != SortHelper::getEqualityArgumentSort(partner)) {
    return nullptr;
  }
  TermList t = EqHelper::getOtherEqualitySide(first, s);
  TermList partnerOther = EqHelper::getOtherEqualitySide(partner, partnerSide);

  subst.reset();
  if (!subst.unify(s, 0, partnerSide, 0)) {
    return nullptr;
  }
  TermList sInst = subst.apply(s, 0);
  TermList tInst = subst.apply(t, 0);
  if (!mayStaySmaller(_ord->compare(tInst, sInst))) {
    return nullptr;
  }
  TermList partnerOtherInst = subst.apply(partnerOther, 0);
  if (!mayStaySmaller(_ord->compare(partnerOtherInst, sInst))) {
    return nullptr;
  }

  // A premise may hold the first literal at several positions; all of them
  // go, so that every slot of the conclusion is written.
  unsigned newLength = _length + 1;
  for (unsigned i = 0; i < _length; i++) {
    if ((*_premise)[i] == first) {
      newLength--;
    }
  }
  Clause* res =
      new (newLength) Clause(newLength, GeneratingInference1(InferenceRule::EQUALITY_FACTORING, _premise));
  (*res)[0] = Literal::createEquality(false, tInst, partnerOtherInst, sort);

  unsigned numSelected = _premise->numSelected();
  Literal* firstAfter = nullptr;
  if (_afterCheck && numSelected > 1) {
    Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
    firstAfter = subst.apply(first, 0);
  }

  unsigned next = 1;
  for (unsigned i = 0; i < _length; i++) {
    Literal* curr = (*_premise)[i];
    if (curr == first) {
      continue;
    }
    Literal* inst = subst.apply(curr, 0);
    if (firstAfter && i < numSelected) {
      Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
      if (_ord->compare(inst, firstAfter) == Ordering::GREATER) {
        env.statistics->inferencesBlockedDueToOrderingAftercheck++;
        res->destroy();
        return nullptr;
      }
    }
    (*res)[next++] = inst;
  }

  env.statistics->equalityFactoring++;
  return res;
}

} // namespace Inferences
