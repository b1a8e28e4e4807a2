/*
 * Superposition: the two lazy streams of the given clause and the building
 * of one conclusion, with the tests that may give it up before and while it
 * is built (sorts, variable left-hand side, colours, passive limits, the
 * ordering of the rewrite, the smaller side, tautologies, the literal
 * maximality after-check, ground constraints).
 */
#include "Inferences/Superposition.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Indexing/IndexManager.hpp"
#include "Inferences/PulledConclusions.hpp"
#include "Kernel/ColorHelper.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/Preprocessing/AnswerExtractor.hpp"

using namespace Kernel;
using namespace Indexing;
using Lib::env;

namespace Inferences {

namespace {

using UWA = Shell::Options::UnificationWithAbstraction;

// The test is purely syntactic and only for positive literals: f(a) = f(a) counts, while f(a) !=
// f(a) does not, and neither does a pair of complementary literals.
bool isPositiveTautology(Literal* l) { return l->isEquality() && l->isPositive() && (*l)[0] == (*l)[1]; }

// A bound that fell below zero is still a bound: zero; one past the range
// of weights is clipped to the largest, which no limit admits anyway.
unsigned clampWeight(int64_t w)
{
  // A sum drops below zero when a large instance is replaced by a small one. A literal of weight 5
  // with two occurrences, each shrinking from 20 to 1, gives 5 - 19 * 2 = -33, which is passed on
  // as 0.
  if (w < 0) {
    return 0;
  }
  return static_cast<unsigned>(std::min<int64_t>(w, std::numeric_limits<unsigned>::max()));
}

} // namespace

// ---------------------------------------------------------------- engine

void Superposition::attach(EngineHost* salg)
{
  // The base call comes first because every line below reads _salg. Each request here is paired
  // with a release in detach.
  GeneratingInferenceEngine::attach(salg);
  _subtermIndex = static_cast<SuperpositionSubtermIndex*>(_salg->getIndexManager()->request(SUPERPOSITION_SUBTERM_INDEX));
  _lhsIndex = static_cast<SuperpositionLHSIndex*>(_salg->getIndexManager()->request(SUPERPOSITION_LHS_INDEX));
  _ordering = &_salg->getOrdering();
}

void Superposition::detach()
{
  _subtermIndex = nullptr;
  _lhsIndex = nullptr;
  _ordering = nullptr;
  _salg->getIndexManager()->release(SUPERPOSITION_SUBTERM_INDEX);
  _salg->getIndexManager()->release(SUPERPOSITION_LHS_INDEX);
  // Last, because the two releases above still go through _salg.
  GeneratingInferenceEngine::detach();
}

// ---------------------------------------------------------------- the streams

Lib::VirtualIterator<Superposition::LitTerm> Superposition::RewriteableSubtermsFn::operator()(Literal* lit) const
{
  // Each subterm travels with its literal, since the later stages need to know which literal of
  // the premise is being rewritten.
  return Lib::pvi(Lib::pushPairIntoRightIterator(lit, EqHelper::getRewritableSubtermIterator(lit, *_ord)));
}

Lib::VirtualIterator<Superposition::Candidate> Superposition::ApplicableRewritesFn::operator()(const LitTerm& arg) const
{
  // The subterm of the given clause is the query and the indexed left-hand side is the result.
  // This fixes which side of the unifier performSuperposition must use for each premise.
  TermIndex::ResultIterator results = _withConstraints ? _index->getUnificationsWithConstraints(arg.second, true)
                                                       : _index->getUnifications(arg.second, true);
  return Lib::pvi(Lib::pushPairIntoRightIterator(arg, results));
}

Lib::VirtualIterator<Superposition::Candidate> Superposition::RewritableResultsFn::operator()(const LitTerm& arg) const
{
  TermIndex::ResultIterator results = _withConstraints ? _index->getUnificationsWithConstraints(arg.second, true)
                                                       : _index->getUnifications(arg.second, true);
  return Lib::pvi(Lib::pushPairIntoRightIterator(arg, results));
}

Clause* Superposition::ForwardResultFn::operator()(const Candidate& arg) const
{
  // The given clause was the query, so it is the target. The equation comes out of the index,
  // hence the true for equationFromIndex.
  const TermQueryResult& qr = arg.second;
  return _parent->performSuperposition(_cl, arg.first.first, arg.first.second, qr.clause, qr.literal, qr.term,
                                       qr.substitution, true, _passive, qr.constraints);
}

Clause* Superposition::BackwardResultFn::operator()(const Candidate& arg) const
{
  const TermQueryResult& qr = arg.second;
  if (qr.clause == _cl) {
    return nullptr;
  }
  // The roles are swapped here: the index supplies the target and the given clause supplies the
  // equation, so equationFromIndex is false.
  return _parent->performSuperposition(qr.clause, qr.literal, qr.term, _cl, arg.first.first, arg.first.second,
                                       qr.substitution, false, _passive, qr.constraints);
}

Lib::VirtualIterator<Clause*> Superposition::generateClauses(Clause* premise)
{
  // the first index query of each stream runs as the stream is built
  Lib::TimeCounter tc(Lib::TC_SUPERPOSITION);
  Saturation::PassiveClauseContainer* passive = _salg->getPassiveClauseContainer();
  const Ordering& ord = _salg->getOrdering();
  // Process-wide, read once: the indices of the process decided on abstraction once too.
  static const bool withConstraints = env.options->unificationWithAbstraction() != UWA::OFF;

  // Only the selected literals, which are the first numSelected ones of the clause, take part in
  // either stream.
  unsigned selected = premise->numSelected();
  // Read from the inside out: selected literal, then (literal, subterm), then one candidate per
  // unifier, then the conclusion or null.
  auto forward = Lib::getMappingIterator(
      Lib::getMapAndFlattenIterator(
          Lib::getMapAndFlattenIterator(Lib::ArrayishObjectIterator<Clause>(*premise, selected),
                                        RewriteableSubtermsFn(ord)),
          ApplicableRewritesFn(_lhsIndex, withConstraints)),
      ForwardResultFn(premise, *this, passive));
  auto backward = Lib::getMappingIterator(
      Lib::getMapAndFlattenIterator(
          Lib::getMapAndFlattenIterator(Lib::ArrayishObjectIterator<Clause>(*premise, selected),
                                        EqHelper::SuperpositionLHSIteratorFn(ord, _salg->getOptions())),
          RewritableResultsFn(_subtermIndex, withConstraints)),
      BackwardResultFn(premise, *this, passive));
  // The backward stream is pulled only once the forward one is exhausted.
  auto all = pulledConclusions(Lib::getConcatenatedIterator(std::move(forward), std::move(backward)));
  // The counter at the top of the method stops when it returns; this wrapper charges the work done
  // during later pulls to the same counter.
  return Lib::pvi(Lib::TimeCountedIterator<decltype(all)>(std::move(all), Lib::TC_SUPERPOSITION));
}

// ---------------------------------------------------------------- the tests before building

bool Superposition::checkClauseColorCompatibility(Clause* equationClause, Clause* targetClause)
{
  // Colours combine as bits. 1 | 1 = 1 and 0 | 2 = 2 pass, while 1 | 2 = 3 is a clash, as is any
  // pair in which one clause already has the value 3.
  if ((static_cast<unsigned>(equationClause->getColor()) | static_cast<unsigned>(targetClause->getColor())) != 3) {
    return true;
  }
  if (getOptions().showEverything() || getOptions().showBlocked()) {
    env.beginOutput();
    env.out() << "Blocked superposition of " << equationClause->toString() << " into " << targetClause->toString()
              << std::endl;
    env.endOutput();
  }
  // Unblocking works on the premises themselves and does not rescue this inference, which is
  // refused below whatever the outcome.
  if (getOptions().colorUnblocking()) {
    Kernel::ColorHelper::tryUnblock(equationClause, _salg);
    Kernel::ColorHelper::tryUnblock(targetClause, _salg);
  }
  env.statistics->inferencesSkippedDueToColors++;
  return false;
}

bool Superposition::checkSuperpositionFromVariable(Clause* equationClause, Literal* equationLit, TermList lhs)
{
  for (unsigned i = 0; i < equationClause->length(); i++) {
    Literal* lit = (*equationClause)[i];
    // an answer literal only records the instance: the clause without it
    // would rewrite, so it must rewrite (or a saturated set is no model)
    if (lit == equationLit || Shell::AnswerLiteralManager::isAnswerLiteral(lit)) {
      continue;
    }
    // In a simplification ordering f(x) is greater than x, so a literal holding x below a function
    // symbol can outrank x = r. An equality is therefore searched side by side, so that a side
    // that is just a variable can be passed over.
    if (lit->isEquality()) {
      for (unsigned side = 0; side < 2; side++) {
        TermList s = (*lit)[side];
        // With x = a as the equation, a further literal x = b is accepted because its side is the
        // bare variable, but f(x) = b makes the check fail.
        if (s.isTerm() && s.term()->containsSubterm(lhs)) {
          return false;
        }
      }
    } else if (lit->containsSubterm(lhs)) {
      return false;
    }
  }
  return true;
}

bool Superposition::earlyWeightLimitCheck(Clause* equationClause, Literal* equationLit, Clause* targetClause,
                                          Literal* targetLit, TermList targetTerm, TermList lhs, TermList rhs,
                                          ResultSubstitutionSP unifier, bool equationFromIndex,
                                          Saturation::PassiveClauseContainer* passive, unsigned positiveBound,
                                          const Inference& inference)
{
  // Every caller returns false as soon as this does, so a discarded conclusion is counted once.
  // The tests run from cheap to costly, and each later one uses a more detailed estimate.
  auto holds = [&](int64_t w) {
    if (passive->fulfilsWeightLimit(clampWeight(w), positiveBound, inference)) {
      return true;
    }
    env.statistics->discardedNonRedundantClauses++;
    return false;
  };

  // w first gathers the side literals of both premises at their uninstantiated weight. Applying a
  // substitution can only keep or raise that weight.
  int64_t w = 0;
  for (unsigned i = 0; i < targetClause->length(); i++) {
    if ((*targetClause)[i] != targetLit) {
      w += (*targetClause)[i]->weight();
    }
  }
  for (unsigned i = 0; i < equationClause->length(); i++) {
    if ((*equationClause)[i] != equationLit) {
      w += (*equationClause)[i]->weight();
    }
  }
  // The rewritten literal contains the right-hand side at least once. With side literals of weight
  // 4 and 3 and a right-hand side of weight 2, the limit is asked about 9.
  if (!holds(w + rhs.weight())) {
    return false;
  }

  // The weights of the instances are computed through the unifier without building the terms. The
  // equation is on the result side when it came from the index, otherwise on the query side.
  int64_t wl = static_cast<int64_t>(equationFromIndex ? unifier->getResultApplicationWeight(lhs)
                                                      : unifier->getQueryApplicationWeight(lhs));
  int64_t wr = static_cast<int64_t>(equationFromIndex ? unifier->getResultApplicationWeight(rhs)
                                                      : unifier->getQueryApplicationWeight(rhs));
  // The change in weight for each replaced occurrence. For a literal of weight 7 with d = 2 and
  // two occurrences, the next test adds 7 + 2 and the one after it 7 + 4.
  int64_t d = wr - wl;
  int64_t litWeight = targetLit->weight();
  if (d >= 0 && !holds(w + litWeight + d)) {
    return false;
  }
  // With d = 0 a replacement leaves the weight unchanged, so the occurrences need not be counted.
  if (d != 0) {
    int64_t n = targetLit->countSubtermOccurrences(targetTerm);
    if (n >= 2 && !holds(w + litWeight + d * n)) {
      return false;
    }
    w += d * n;
  }
  // The literal's own weight has not been added to w yet, only the change from rewriting, so its
  // instantiated weight can be added here without counting it twice.
  w += static_cast<int64_t>(equationFromIndex ? unifier->getQueryApplicationWeight(targetLit)
                                              : unifier->getResultApplicationWeight(targetLit));
  return holds(w);
}

// ---------------------------------------------------------------- one conclusion

namespace {

// With proof_extra full: which premise was rewritten into which, and where.
void annotateConclusion(Clause* res, Clause* targetClause, Literal* targetLit, TermList targetTerm,
                        Clause* equationClause, Literal* equationLit)
{
  // The map is created at the first annotation and then shared by all later ones.
  if (!env.proofAnnotations) {
    env.proofAnnotations = new Lib::DHMap<Unit*, vstring>();
  }
  vstring termPos = "_";
  positionIn(targetTerm, targetLit, termPos);
  vstring eqNum = Lib::Int::toString(equationClause->number());
  vstring targetNum = Lib::Int::toString(targetClause->number());
  // For equation clause 12 and target clause 7 the text reads "12 into 7, unify on (0).2 in 12 and
  // (1).P in 7", where P is the position text of the rewritten term.
  vstring text = eqNum + " into " + targetNum + ", unify on (" +
                 Lib::Int::toString(equationClause->getLiteralPosition(equationLit)) + ").2 in " + eqNum + " and (" +
                 Lib::Int::toString(targetClause->getLiteralPosition(targetLit)) + ")." + termPos + " in " + targetNum;
  // The environment does not hold the pointer under its map type, so this cast must name exactly
  // the type allocated above.
  static_cast<Lib::DHMap<Unit*, vstring>*>(env.proofAnnotations)->insert(res, text);
}

void countConclusion(Clause* targetClause, Clause* equationClause, bool equationFromIndex, bool hasConstraints)
{
  // Self-inferences arrive with equationFromIndex true, so this case must be tested first or they
  // would be counted as forward ones.
  if (equationClause == targetClause) {
    (hasConstraints ? env.statistics->selfSuperpositionWithAbstraction : env.statistics->selfSuperposition)++;
  } else if (equationFromIndex) {
    (hasConstraints ? env.statistics->forwardSuperpositionWithAbstraction : env.statistics->forwardSuperposition)++;
  } else {
    (hasConstraints ? env.statistics->backwardSuperpositionWithAbstraction : env.statistics->backwardSuperposition)++;
  }
}

} // namespace


Clause* Superposition::performSuperposition(Clause* targetClause, Literal* targetLit, TermList targetTerm,
                                            Clause* equationClause, Literal* equationLit, TermList lhs,
                                            ResultSubstitutionSP unifier, bool equationFromIndex,
                                            Saturation::PassiveClauseContainer* passive,
                                            ConstraintStackSP constraints)
{
  // A null stack and an empty one both mean an ordinary, unconstrained inference.
  bool hasConstraints = constraints && !constraints->isEmpty();
  // The sort is taken from the equality literal because a variable left-hand side carries no sort
  // of its own.
  unsigned eqSort = SortHelper::getEqualityArgumentSort(equationLit);
  if (eqSort != SortHelper::getTermSort(targetTerm, targetLit)) {
    return nullptr;
  }
  if (lhs.isVar() && !checkSuperpositionFromVariable(equationClause, equationLit, lhs)) {
    return nullptr;
  }
  // This test comes after the two above because a failure has effects: it may print, try to
  // unblock the premises, and add to a statistic.
  if (!checkClauseColorCompatibility(equationClause, targetClause)) {
    return nullptr;
  }

  TermList rhs = EqHelper::getOtherEqualitySide(equationLit, lhs);
  unsigned eqPositive = equationClause->numPositiveLiterals();
  // Rewriting keeps the polarity of the target literal, while the equation uses up one positive
  // literal. With 2 positive literals in the target and 3 in the equation clause the bound is
  // max(2, 2) = 2. The test for zero keeps the unsigned subtraction from wrapping round.
  unsigned positiveBound = std::max(targetClause->numPositiveLiterals(), eqPositive ? eqPositive - 1 : 0);
  Inference inf(GeneratingInference2(hasConstraints ? InferenceRule::CONSTRAINED_SUPERPOSITION
                                                    : InferenceRule::SUPERPOSITION,
                                     targetClause, equationClause));

  bool weightTested = false;
  // Weight matters only when the age limit already fails and a weight limit is active. A null
  // passive leaves weightTested false, and the later weight tests rely on that flag before they
  // touch passive.
  if (passive && !passive->fulfilsAgeLimit(0, positiveBound, inf) && passive->weightLimited()) {
    if (!earlyWeightLimitCheck(equationClause, equationLit, targetClause, targetLit, targetTerm, lhs, rhs, unifier,
                               equationFromIndex, passive, positiveBound, inf)) {
      // Until a clause is built from it, inf belongs to this method, so every early return from
      // here on must destroy it.
      inf.destroy();
      return nullptr;
    }
    weightTested = true;
  }

  // The premises may use the same variable numbers, above all when a clause meets itself, so each
  // term must be instantiated on the side of its own premise.
  auto onEquation = [&](TermList t) { return equationFromIndex ? unifier->applyToResult(t) : unifier->applyToQuery(t); };
  auto onEquationLit = [&](Literal* l) {
    return equationFromIndex ? unifier->applyToResult(l) : unifier->applyToQuery(l);
  };
  auto onTarget = [&](TermList t) { return equationFromIndex ? unifier->applyToQuery(t) : unifier->applyToResult(t); };
  auto onTargetLit = [&](Literal* l) {
    return equationFromIndex ? unifier->applyToQuery(l) : unifier->applyToResult(l);
  };

  TermList lhsS = onEquation(lhs);
  TermList rhsS = onEquation(rhs);
  Literal* targetLitS = onTargetLit(targetLit);
  TermList targetTermS = onTarget(targetTerm);

  const Ordering& ord = *_ordering;
  // The comparison uses the instance of the target term and not lhsS, since under abstraction the
  // two may differ and be equal only up to the constraints. Incomparable terms pass.
  Ordering::Result rewrite = ord.compare(rhsS, targetTermS);
  if (rewrite == Ordering::GREATER || rewrite == Ordering::GREATER_EQ || rewrite == Ordering::EQUAL) {
    inf.destroy();
    return nullptr;
  }

  // An equality needs rewriting only in a side that is not the smaller one. If side 0 is greater
  // and the term occurs only in side 1, the inference is dropped; a term found in both sides is
  // let through.
  if (targetLitS->isEquality()) {
    Ordering::Result o = ord.getEqualityArgumentOrder(targetLitS);
    bool smallerOnly;
    if (!(*targetLitS)[0].containsSubterm(targetTermS)) {
      smallerOnly = o == Ordering::GREATER || o == Ordering::GREATER_EQ || o == Ordering::EQUAL;
    } else if (!(*targetLitS)[1].containsSubterm(targetTermS)) {
      smallerOnly = o == Ordering::LESS || o == Ordering::LESS_EQ || o == Ordering::EQUAL;
    } else {
      smallerOnly = false;
    }
    if (smallerOnly) {
      inf.destroy();
      return nullptr;
    }
  }

  Literal* rewritten = EqHelper::replace(targetLitS, targetTermS, rhsS);
  // Process-wide, read once, like the other option values of the rule.
  static const bool doSimS = getOptions().simultaneousSuperposition();
  // Rewriting f(a) = b with f(a) = b yields b = b and is dropped, whereas f(a) != b yields b != b
  // and goes on.
  if (isPositiveTautology(rewritten)) {
    inf.destroy();
    return nullptr;
  }
  // Process-wide, read once.
  static const bool afterCheck =
      getOptions().literalMaximalityAftercheck() && _salg->getLiteralSelector().isBGComplete();

  // The conclusion's literals, gathered before the clause is allocated so
  // that a premise holding the consumed literal twice (both copies are
  // dropped) leaves no unwritten slot. Process-wide work storage: the rule
  // never calls itself, and the stack is emptied at every inference.
  static Lib::Stack<Literal*> lits;
  lits.reset();
  lits.push(rewritten);
  unsigned weight = rewritten->weight();

  // false when the conclusion is given up
  auto addWeight = [&](Literal* m) {
    if (!weightTested) {
      return true;
    }
    // Weights only add up, so once a partial sum breaks the limit the remaining literals need not
    // be instantiated.
    weight += m->weight();
    if (passive->fulfilsWeightLimit(weight, positiveBound, inf)) {
      return true;
    }
    env.statistics->discardedNonRedundantClauses++;
    return false;
  };
  auto blocked = [&]() {
    env.statistics->inferencesBlockedDueToOrderingAftercheck++;
    inf.destroy();
    return nullptr;
  };

  for (unsigned i = 0; i < targetClause->length(); i++) {
    Literal* l = (*targetClause)[i];
    if (l == targetLit) {
      continue;
    }
    Literal* m = onTargetLit(l);
    if (doSimS) {
      m = EqHelper::replace(m, targetTermS, rhsS);
    }
    // The tautology test comes first so that a redundant conclusion is not counted among the
    // discarded non-redundant ones.
    if (isPositiveTautology(m) || !addWeight(m)) {
      inf.destroy();
      return nullptr;
    }
    if (afterCheck && i < targetClause->numSelected()) {
      Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
      // Only a strictly greater selected literal blocks on the target side; the comparison is with
      // the target literal as it was before rewriting.
      if (ord.compare(m, targetLitS) == Ordering::GREATER) {
        return blocked();
      }
    }
    lits.push(m);
  }

  Literal* equationS = nullptr;
  // The selected equation has no rival when it is the only selected literal, so its instance is
  // not built then, and the null pointer switches the test off in the loop below.
  if (afterCheck && equationClause->numSelected() > 1) {
    Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
    equationS = Literal::createEquality(true, lhsS, rhsS, eqSort);
  }
  for (unsigned i = 0; i < equationClause->length(); i++) {
    Literal* l = (*equationClause)[i];
    if (l == equationLit) {
      continue;
    }
    // Simultaneous rewriting does not extend to the equation clause: its side literals are only
    // instantiated.
    Literal* m = onEquationLit(l);
    if (isPositiveTautology(m) || !addWeight(m)) {
      inf.destroy();
      return nullptr;
    }
    if (equationS && i < equationClause->numSelected()) {
      Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
      Ordering::Result r = ord.compare(m, equationS);
      // Stricter than on the target side: the equation must be strictly maximal, so an equal
      // literal blocks too.
      if (r == Ordering::GREATER || r == Ordering::GREATER_EQ || r == Ordering::EQUAL) {
        return blocked();
      }
    }
    lits.push(m);
  }

  if (hasConstraints) {
    for (unsigned i = 0; i < constraints->size(); i++) {
      const MismatchConstraint& con = (*constraints)[i];
      TermList q = unifier->applyTo(con.first.first, con.first.second);
      TermList u = unifier->applyTo(con.second.first, con.second.second);
      // At least one side must be a non-variable term, because when u is a variable the sort is
      // read from the term of q.
      unsigned sort = u.isTerm() ? SortHelper::getResultSort(u.term()) : SortHelper::getResultSort(q.term());
      Literal* c = Literal::createEquality(false, q, u, sort);
      // Process-wide, read at the first constraint literal.
      static const UWA uwa = env.options->unificationWithAbstraction();
      // In the ground mode a constraint survives if it is ground or if either side is interpreted;
      // otherwise the whole conclusion is given up, not just this literal.
      if (uwa == UWA::GROUND && !c->ground() && !theory->isInterpretedFunction(q) && !theory->isInterpretedConstant(q) &&
          !theory->isInterpretedFunction(u) && !theory->isInterpretedConstant(u)) {
        inf.destroy();
        return nullptr;
      }
      lits.push(c);
    }
  }

  // Two unit premises add no side literal, so addWeight never ran and the rewritten literal has
  // not been tested alone until now. Constraint literals are not part of this weight.
  if (weightTested && !passive->fulfilsWeightLimit(weight, positiveBound, inf)) {
    env.statistics->discardedNonRedundantClauses++;
    inf.destroy();
    return nullptr;
  }

  // The clause is allocated with its final length, which is known only now that all literals have
  // been gathered.
  unsigned length = static_cast<unsigned>(lits.size());
  Clause* res = new (length) Clause(length, inf);
  for (unsigned i = 0; i < length; i++) {
    (*res)[i] = lits[i];
  }

  // The annotation is made from the premises' own literals, not their instances, so that positions
  // can be looked up in the premises.
  if (env.options->proofExtra() == Shell::Options::ProofExtra::FULL) {
    annotateConclusion(res, targetClause, targetLit, targetTerm, equationClause, equationLit);
  }
  // Reached only when a clause was built, so these statistics leave out every inference given up
  // above.
  countConclusion(targetClause, equationClause, equationFromIndex, hasConstraints);
  return res;
}

} // namespace Inferences
