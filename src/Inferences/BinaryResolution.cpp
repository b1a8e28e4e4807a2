/*
 * Resolves a premise on each of its selected non-equality literals against complementary literals
 * found in a literal index. generateClauses chains two functors: UnificationsFn turns a selected
 * literal into pairs of that literal and an index result, and ResultFn passes each pair to
 * generateClause, which builds one resolvent or returns null. There the colour test and a first
 * weight estimate come before a clause is allocated, and weight and ordering are then tested
 * literal by literal during instantiation. The index and the abstraction flag are set in attach,
 * which must therefore run before generateClauses.
 */
#include "Inferences/BinaryResolution.hpp"

#include <algorithm>
#include <utility>

#include "Indexing/IndexManager.hpp"
#include "Indexing/LiteralIndex.hpp"
#include "Inferences/PulledConclusions.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/ColorHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;
using Indexing::SLQueryResult;

struct BinaryResolution::UnificationsFn {
  UnificationsFn(Indexing::LiteralIndex* index, bool withConstraints)
      : _index(index), _withConstraints(withConstraints)
  {
  }
  Lib::VirtualIterator<std::pair<Literal*, SLQueryResult>> operator()(Literal* lit) const
  {
    // Equalities get no partners here, so a premise whose selected literals are all equalities
    // yields no resolvents.
    if (lit->isEquality()) {
      return Lib::VirtualIterator<std::pair<Literal*, SLQueryResult>>::getEmpty();
    }
    // Both queries ask for complementary literals. Each result must carry a substitution, because
    // generateClause dereferences it without a test.
    Indexing::LiteralIndex::ResultIterator results = _withConstraints
                                                         ? _index->getUnificationsWithConstraints(lit, true, true)
                                                         : _index->getUnifications(lit, true, true);
    return Lib::pvi(Lib::pushPairIntoRightIterator(lit, std::move(results)));
  }

private:
  Indexing::LiteralIndex* _index;
  bool _withConstraints;
};

// Maps one pair to its resolvent, or to null when the pair is refused. The ordering, selector and
// engine are held by reference, so they must outlive the use of this functor.
struct BinaryResolution::ResultFn {
  ResultFn(Clause* premise, Saturation::PassiveClauseContainer* passive, bool afterCheck, Ordering& ord,
           LiteralSelector& selector, BinaryResolution& parent)
      : _premise(premise), _passive(passive), _afterCheck(afterCheck), _ord(ord), _selector(selector),
        _parent(parent)
  {
  }
  Clause* operator()(const std::pair<Literal*, SLQueryResult>& arg) const
  {
    // A null ordering is what switches the ordering aftercheck off inside generateClause.
    return generateClause(_premise, arg.first, arg.second, _parent.getOptions(), _passive,
                          _afterCheck ? &_ord : nullptr, &_selector, _parent.getSaturationAlgorithm());
  }

private:
  Clause* _premise;
  Saturation::PassiveClauseContainer* _passive;
  bool _afterCheck;
  Ordering& _ord;
  LiteralSelector& _selector;
  BinaryResolution& _parent;
};

void BinaryResolution::attach(EngineHost* salg)
{
  GeneratingInferenceEngine::attach(salg);
  _index = static_cast<Indexing::LiteralIndex*>(
      _salg->getIndexManager()->request(Indexing::GENERATING_LITERAL_INDEX));
  // Read at attach, so a later change of the option does not alter which index query
  // UnificationsFn makes.
  _unificationWithAbstraction =
      Lib::env.options->unificationWithAbstraction() != Shell::Options::UnificationWithAbstraction::OFF;
}

void BinaryResolution::detach()
{
  _index = nullptr;
  // The release goes through _salg, so it precedes the base class's detach, the reverse of the
  // order in attach.
  _salg->getIndexManager()->release(Indexing::GENERATING_LITERAL_INDEX);
  GeneratingInferenceEngine::detach();
}

ClauseIterator BinaryResolution::generateClauses(Clause* premise)
{
  Saturation::PassiveClauseContainer* passive = _salg->getPassiveClauseContainer();
  Ordering& ord = _salg->getOrdering();
  LiteralSelector& selector = _salg->getLiteralSelector();
  bool afterCheck = getOptions().literalMaximalityAftercheck() && selector.isBGComplete();

  // Selected literals stand at the front of the clause: with 2 of 5 selected, only indices 0 and 1
  // are tried. The aftercheck in generateClause relies on the same layout.
  Literal** selected = premise->literals();
  auto conclusions = pulledConclusions(
      Lib::getMappingIterator(
          Lib::getMapAndFlattenIterator(Lib::PointerIterator<Literal*>(selected, selected + premise->numSelected()),
                                        UnificationsFn(_index, _unificationWithAbstraction)),
          ResultFn(premise, passive, afterCheck, ord, selector, *this)));
  return Lib::pvi(Lib::TimeCountedIterator(std::move(conclusions), Lib::TC_RESOLUTION));
}

namespace {

// How many times lit stands in c; 1 for every premise the loop hands over.
unsigned occurrences(Clause* c, Literal* lit)
{
  unsigned n = 0;
  for (unsigned i = 0; i < c->length(); i++) {
    n += (*c)[i] == lit;
  }
  return n;
}

// Whether an instantiated side literal of a premise with several selected
// literals is too big beside the instantiated resolved literal.
bool blockedByAfterCheck(Literal* lit, Literal* resolved, Ordering& ord, LiteralSelector& ls)
{
  Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
  Ordering::Result r = ord.compare(lit, resolved);
  // The side literal is the left operand, so GREATER means that it exceeds the resolved one. A tie
  // blocks only a literal that is positive for selection, and an incomparable pair does not block.
  return r == Ordering::GREATER ||
         (ls.isPositiveForSelection(lit) && (r == Ordering::GREATER_EQ || r == Ordering::EQUAL));
}

Literal* afterLiteral(Literal* lit, Indexing::ResultSubstitution& subst, bool query)
{
  Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
  return query ? subst.applyToQuery(lit) : subst.applyToResult(lit);
}

unsigned sortOfConstraint(TermList first, TermList second)
{
  // At least one of the two terms must not be a variable: when second is one, first.term() is read
  // without a test.
  return SortHelper::getResultSort(second.isTerm() ? second.term() : first.term());
}

bool interpretedTerm(TermList t)
{
  return t.isTerm() && (theory->isInterpretedFunction(t) || theory->isInterpretedConstant(t));
}

} // namespace

Clause* BinaryResolution::generateClause(Clause* queryCl, Literal* queryLit, SLQueryResult qr,
                                         const Shell::Options& opts, Saturation::PassiveClauseContainer* passive,
                                         Ordering* ord, LiteralSelector* ls, EngineHost* host)
{
  Shell::Statistics& stats = *Lib::env.statistics;

  if ((queryCl->getColor() | qr.clause->getColor()) == COLOR_INVALID) {
    stats.inferencesSkippedDueToColors++;
    if (opts.showBlocked() || opts.showEverything()) {
      Lib::env.beginOutput();
      Lib::env.out() << "Blocked resolution of " << queryCl->toString() << " and " << qr.clause->toString()
                     << std::endl;
      Lib::env.endOutput();
    }
    // Unblocking does not rescue this pair, which still yields null.
    if (opts.colorUnblocking()) {
      ColorHelper::tryUnblock(queryCl, host);
      ColorHelper::tryUnblock(qr.clause, host);
    }
    return nullptr;
  }

  unsigned numConstraints = qr.constraints ? static_cast<unsigned>(qr.constraints->size()) : 0;
  bool withConstraints = numConstraints != 0;
  unsigned queryCopies = occurrences(queryCl, queryLit);
  unsigned resultCopies = occurrences(qr.clause, qr.literal);

  unsigned queryPositive = queryCl->numPositiveLiterals() - (queryLit->isPositive() ? queryCopies : 0);
  unsigned resultPositive = qr.clause->numPositiveLiterals() - (qr.literal->isPositive() ? resultCopies : 0);
  // The larger count is taken, not the sum, since literals of the two sides may coincide once
  // instantiated: 2 and 3 positive side literals give 3.
  unsigned positiveBound = std::max(queryPositive, resultPositive);

  Inference inf(GeneratingInference2(withConstraints ? InferenceRule::CONSTRAINED_RESOLUTION : InferenceRule::RESOLUTION,
                                     queryCl, qr.clause));

  bool testWeight = false;
  unsigned weightBound = 0;
  // Weight matters only once the age test has failed and the container limits weight. testWeight
  // thus implies that passive is not null, which addSide relies on.
  if (passive && !passive->fulfilsAgeLimit(0, positiveBound, inf) && passive->weightLimited()) {
    testWeight = true;
    // The estimate sums the side literals before instantiation. Constraint literals are not
    // counted in it.
    for (unsigned i = 0; i < queryCl->length(); i++) {
      if ((*queryCl)[i] != queryLit) {
        weightBound += (*queryCl)[i]->weight();
      }
    }
    for (unsigned i = 0; i < qr.clause->length(); i++) {
      if ((*qr.clause)[i] != qr.literal) {
        weightBound += (*qr.clause)[i]->weight();
      }
    }
    if (!passive->fulfilsWeightLimit(weightBound, positiveBound, inf)) {
      stats.discardedNonRedundantClauses++;
      // No clause owns the inference yet, so it is destroyed by hand; the later exits destroy res
      // instead.
      inf.destroy();
      return nullptr;
    }
  }

  // All copies of a resolved literal are dropped, by the same pointer comparison that addSide
  // uses, so the slots filled match this length exactly. Premises of 3 and 4 literals with one
  // copy each and 2 constraints give 3 - 1 + 4 - 1 + 2 = 7.
  unsigned newLength = queryCl->length() - queryCopies + qr.clause->length() - resultCopies + numConstraints;
  Clause* res = new (newLength) Clause(newLength, inf);
  Indexing::ResultSubstitution& subst = *qr.substitution;

  Literal* queryAfter = nullptr;
  // With one selected literal, the resolved one, there is no other selected literal to compare, so
  // the instance is not built and a null queryAfter skips the check.
  if (ord && queryCl->numSelected() > 1) {
    queryAfter = afterLiteral(queryLit, subst, true);
  }

  unsigned next = 0;
  if (withConstraints) {
    // Process-wide, read at the first constraint built, so that every
    // resolvent of the run is filtered alike whatever options come later.
    static Shell::Options::UnificationWithAbstraction uwa = opts.unificationWithAbstraction();
    // The identity substitution gives the terms back as they are.
    for (const MismatchConstraint& con : *qr.constraints) {
      TermList first = subst.applyTo(con.first.first, con.first.second);
      TermList second = subst.applyTo(con.second.first, con.second.second);
      Literal* constraint = Literal::createEquality(false, first, second, sortOfConstraint(first, second));
      // Under GROUND, a constraint with variables is kept only if one of its sides is an
      // interpreted function or constant; otherwise the whole resolvent is given up.
      if (uwa == Shell::Options::UnificationWithAbstraction::GROUND && !constraint->ground() &&
          !interpretedTerm(first) && !interpretedTerm(second)) {
        res->destroy();
        return nullptr;
      }
      (*res)[next++] = constraint;
    }
  }

  // Appends the instantiated side literals after whatever next has already filled, so constraints
  // come first, then the query side, then the result side. It returns false at the first failed
  // test, leaving res partly filled for the caller to destroy.
  auto addSide = [&](Clause* side, Literal* resolved, Literal* after, bool query) {
    for (unsigned i = 0; i < side->length(); i++) {
      Literal* cur = (*side)[i];
      if (cur == resolved) {
        continue;
      }
      Literal* lit = query ? subst.applyToQuery(cur) : subst.applyToResult(cur);
      if (testWeight) {
        // Replaces the literal's estimated weight by its real one: with a bound of 9, a literal
        // growing from 4 to 7 makes it 12. Testing after each literal stops the work as soon as
        // the limit is passed.
        weightBound += lit->weight() - cur->weight();
        if (!passive->fulfilsWeightLimit(weightBound, positiveBound, res->inference())) {
          stats.discardedNonRedundantClauses++;
          return false;
        }
      }
      // A non-null after implies a non-null ord, and a caller that passes ord must pass ls too, as
      // both are dereferenced here.
      if (after && i < side->numSelected() && blockedByAfterCheck(lit, after, *ord, *ls)) {
        stats.inferencesBlockedDueToOrderingAftercheck++;
        return false;
      }
      (*res)[next++] = lit;
    }
    return true;
  };

  if (!addSide(queryCl, queryLit, queryAfter, true)) {
    res->destroy();
    return nullptr;
  }
  Literal* resultAfter = nullptr;
  // Instantiated only after the query side has passed, so a resolvent refused there does not pay
  // for it.
  if (ord && qr.clause->numSelected() > 1) {
    resultAfter = afterLiteral(qr.literal, subst, false);
  }
  if (!addSide(qr.clause, qr.literal, resultAfter, false)) {
    res->destroy();
    return nullptr;
  }

  if (withConstraints) {
    stats.binaryResolutionWithAbstraction++;
  } else {
    stats.binaryResolution++;
  }
  return res;
}

} // namespace Inferences
