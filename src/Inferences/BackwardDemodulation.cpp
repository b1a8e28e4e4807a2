/*
 * Simplifies stored clauses with a positive unit equality: an instance of one side found inside a
 * clause is replaced by the matching instance of the other side, if that is smaller. perform
 * chains the sides of the equation, their instances from the subterm index, and ResultFn, which
 * turns a candidate into a replacement, a deletion or an empty record that the filter drops. The
 * index is held only between attach and detach, so perform must run within them.
 */
#include "Inferences/BackwardDemodulation.hpp"

#include "Indexing/IndexManager.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;
using namespace Indexing;

void BackwardDemodulation::attach(EngineHost* salg)
{
  BackwardSimplificationEngine::attach(salg);
  _index = static_cast<DemodulationSubtermIndex*>(_salg->getIndexManager()->request(DEMODULATION_SUBTERM_INDEX));
}

void BackwardDemodulation::detach()
{
  _index = nullptr;
  _salg->getIndexManager()->release(DEMODULATION_SUBTERM_INDEX);
  BackwardSimplificationEngine::detach();
}

Lib::VirtualIterator<BackwardDemodulation::Candidate>
BackwardDemodulation::RewritableClausesFn::operator()(TermList lhs) const
{
  return Lib::pvi(Lib::pushPairIntoRightIterator(lhs, _index->getInstances(lhs, true)));
}

BackwardDemodulation::ResultFn::ResultFn(Clause* premise, BackwardDemodulation& parent, ClauseMultisetSP removed)
    : _eqLit((*premise)[0]), _premise(premise), _eqSort(SortHelper::getEqualityArgumentSort((*premise)[0])),
      _ordering(&parent._salg->getOrdering()), _parent(&parent), _removed(std::move(removed))
{
}

BwSimplificationRecord BackwardDemodulation::ResultFn::operator()(const Candidate& arg) const
{
  const BwSimplificationRecord none(nullptr);
  TermList lhs = arg.first;
  const TermQueryResult& qr = arg.second;
  Clause* d = qr.clause;
  Literal* lit = qr.literal;
  TermList lhsS = qr.term;

  // The colours combine as bits: 1 in one clause and 2 in the other give 3, and such a pair is not
  // used.
  if ((static_cast<unsigned>(d->getColor()) | static_cast<unsigned>(_premise->getColor())) == 3) {
    return none;
  }
  // A clause can come up again through another subterm or literal. It enters _removed only once it
  // is rewritten or deleted, so a refused candidate leaves it open to later ones.
  if (d == _premise || _removed->find(d)) {
    return none;
  }
  // A variable side matches terms of other sorts too, where the equation does not apply.
  if (SortHelper::getTermSort(lhsS, lit) != _eqSort) {
    return none;
  }

  TermList rhs = EqHelper::getOtherEqualitySide(_eqLit, lhs);
  TermList rhsS;
  if (qr.substitution->isIdentityOnResultWhenQueryBound()) {
    rhsS = qr.substitution->applyToBoundQuery(rhs);
  } else {
    // bring r sigma into the variables of D: the instantiated l is a
    // variant of l sigma, so normalising both and inverting one maps across
    TermList lhsI = qr.substitution->applyToQuery(lhs);
    TermList rhsI = qr.substitution->applyToQuery(rhs);
    // With f(X) = g(X), lhsI f(X5) and lhsS f(X2): X5 goes to X0, the inverse takes X0 to X2, and
    // g(X5) becomes g(X2).
    Renaming queryNorm;
    queryNorm.normalizeVariables(lhsI);
    Renaming resultNorm;
    resultNorm.normalizeVariables(lhsS);
    Renaming resultDenorm;
    resultDenorm.makeInverse(resultNorm);
    rhsS = resultDenorm.apply(queryNorm.apply(rhsI));
  }

  // Tested on the instance, because f(X,Y) = f(Y,X) has no larger side, while f(b,a) may be
  // greater than f(a,b).
  if (_ordering->compare(lhsS, rhsS) != Ordering::GREATER) {
    return none;
  }

  // When a whole side of an equality is rewritten, the step passes if rhsS is below the other
  // side, or if another literal of D is greater than lhsS = rhsS. With f(X) = c, D being f(a) = b
  // and c greater than b, neither holds and D is kept.
  if (_parent->getOptions().demodulationRedundancyCheck() && lit->isEquality() &&
      (lhsS == *lit->nthArgument(0) || lhsS == *lit->nthArgument(1))) {
    TermList other = EqHelper::getOtherEqualitySide(lit, lhsS);
    Ordering::Result tord = _ordering->compare(rhsS, other);
    if (tord != Ordering::LESS && tord != Ordering::LESS_EQ) {
      Literal* eqLitS = Literal::createEquality(true, lhsS, rhsS, SortHelper::getEqualityArgumentSort(lit));
      bool isMax = true;
      for (unsigned j = 0; j < d->length(); j++) {
        if ((*d)[j] != lit && _ordering->compare(eqLitS, (*d)[j]) == Ordering::LESS) {
          isMax = false;
          break;
        }
      }
      if (isMax) {
        return none;
      }
    }
  }

  Literal* resLit = EqHelper::replace(lit, lhsS, rhsS);
  // Shared terms are equal when their words are, so this finds t = t; the clause is then a
  // tautology and is deleted with no replacement.
  if (resLit->isEquality() && resLit->isPositive() && *resLit->nthArgument(0) == *resLit->nthArgument(1)) {
    Lib::env.statistics->bwDemodulationsToEqTaut++;
    _removed->insert(d);
    return BwSimplificationRecord(d);
  }

  const unsigned len = d->length();
  Inference inf(SimplifyingInference2(InferenceRule::BACKWARD_DEMODULATION, d, _premise));
  Clause* res = new (len) Clause(len, inf);
  (*res)[0] = resLit;
  // by position, not by identity: only the first copy of a repeated
  // literal is the rewritten one, so every slot is written
  unsigned next = 1;
  // For D = L, L, B with L rewritten to M, the result is M, L, B.
  bool skipped = false;
  for (unsigned j = 0; j < len; j++) {
    if (!skipped && (*d)[j] == lit) {
      skipped = true;
      continue;
    }
    (*res)[next++] = (*d)[j];
  }
  Lib::env.statistics->bwDemodulations++;
  _removed->insert(d);
  return BwSimplificationRecord(d, res);
}

void BackwardDemodulation::perform(Clause* premise, BwSimplificationRecordIterator& simplifications)
{
  // ResultFn reads the first literal as an equality, so any other premise stops here with no
  // records.
  if (premise->length() != 1 || !(*premise)[0]->isEquality() || !(*premise)[0]->isPositive()) {
    simplifications = BwSimplificationRecordIterator::getEmpty();
    return;
  }
  ClauseMultisetSP removed(new Lib::DHMultiset<Clause*>());
  auto records = Lib::getFilteredIterator(
      Lib::getMappingIterator(
          Lib::getMapAndFlattenIterator(EqHelper::getDemodulationLHSIterator((*premise)[0], false, _salg->getOrdering(),
                                                                             getOptions()),
                                        RewritableClausesFn(_index)),
          ResultFn(premise, *this, removed)),
      RemovedIsNonzeroFn());
  Lib::TimeCounter tc(Lib::TC_BACKWARD_DEMODULATION);
  simplifications = Lib::getPersistentIterator(std::move(records));
}

} // namespace Inferences
