/*
 * The binder's companions: the variable-containment test behind the
 * choice of left-hand sides, the matching of one side onto a subterm with
 * its ordering test, and the subsumption-resolution conclusion.
 */
#include "Inferences/SubsumptionDemodulationHelper.hpp"

#include "Indexing/LiteralIndex.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/MLMatcherSD.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DHSet.hpp"

namespace Inferences {

void HeldLiteralIndex::request(Indexing::IndexManager* manager)
{
  _manager = manager;
  _index = static_cast<Indexing::LiteralIndex*>(manager->request(_type));
}

void HeldLiteralIndex::release()
{
  _index = nullptr;
  // The manager pointer marks a held index, so a second release, such as the destructor's after an
  // explicit one, gives nothing back twice.
  if (_manager) {
    _manager->release(_type);
    _manager = nullptr;
  }
}

using namespace Kernel;

// Collects the variables of t's image, then looks up those of v's image. For t = g(x) and v = f(x,
// y) with both unbound the answer is false, as y is missing; once the base binds y to a ground
// term it is true.
bool termContainsAllVariablesOfOtherUnderSubst(TermList t, TermList v,
                                               const OverlayBinder::UnboundVariableOffsetApplicator& applicator)
{
  // Process-wide, emptied per call, so that a warm test allocates nothing
  // (not reentrant; no caller nests calls).
  static Lib::DHSet<unsigned> vars;
  static VariableIterator outer;
  static VariableIterator inner;
  vars.reset();

  outer.reset(t);
  while (outer.hasNext()) {
    inner.reset(applicator.apply(outer.next().var()));
    while (inner.hasNext()) {
      vars.insert(inner.next().var());
    }
  }
  outer.reset(v);
  while (outer.hasNext()) {
    inner.reset(applicator.apply(outer.next().var()));
    while (inner.hasNext()) {
      if (!vars.contains(inner.next().var())) {
        return false;
      }
    }
  }
  return true;
}

void SDHelper::collectLeftHandSides(Literal* eq, Ordering::Result order, const OverlayBinder& binder, unsigned offset,
                                    Lib::Stack<TermList>& lhsVector)
{
  lhsVector.reset();
  TermList first = *eq->nthArgument(0);
  TermList second = *eq->nthArgument(1);
  // An oriented equality offers its larger side without the variable test, since a term greater in
  // a simplification ordering has all variables of the smaller one. Unoriented sides are tested
  // separately, so neither, one or both may qualify. Equal sides offer nothing, as rewriting would
  // change nothing.
  switch (order) {
  case Ordering::GREATER:
  case Ordering::GREATER_EQ:
    lhsVector.push(first);
    break;
  case Ordering::LESS:
  case Ordering::LESS_EQ:
    lhsVector.push(second);
    break;
  case Ordering::EQUAL:
    break;
  case Ordering::INCOMPARABLE: {
    OverlayBinder::UnboundVariableOffsetApplicator applicator(binder, offset);
    if (termContainsAllVariablesOfOtherUnderSubst(first, second, applicator)) {
      lhsVector.push(first);
    }
    if (termContainsAllVariablesOfOtherUnderSubst(second, first, applicator)) {
      lhsVector.push(second);
    }
    break;
  }
  }
}

bool SDHelper::matchAndInstantiate(TermList lhs, TermList rhs, TermList target, OverlayBinder& binder,
                                   Ordering::Result order, const Ordering& ordering, TermList& rhsSigma)
{
  // Drops the bindings of the previous attempt, which would otherwise restrict this one; the base
  // stays.
  binder.reset();
  if (lhs.isVar()) {
    if (!binder.bind(lhs.var(), target)) {
      return false;
    }
  } else {
    if (target.isVar()) {
      return false;
    }
    Term* l = lhs.term();
    Term* t = target.term();
    if (l->functor() != t->functor()) {
      return false;
    }
    if (l->shared() && t->shared()) {
      // Shared terms are unique, so a ground side matches only the identical term. For the others
      // the weight test is a cheap refusal, as an instance never weighs less than its pattern.
      if (l->ground()) {
        if (l != t) {
          return false;
        }
      } else if (t->weight() < l->weight() || !MatchingUtils::matchArgs(l, t, binder)) {
        return false;
      }
    } else if (l->arity() != 0 && !MatchingUtils::matchArgs(l, t, binder)) {
      return false;
    }
  }

  rhsSigma = SubstHelper::apply(rhs, binder);
  // A strict order between the sides survives substitution, and collectLeftHandSides offered only
  // the larger side, so those two cases skip the comparison. The others must be decided on the
  // instance.
  if (order != Ordering::GREATER && order != Ordering::LESS && ordering.compare(target, rhsSigma) != Ordering::GREATER) {
    return false;
  }
  return true;
}

// lit must be one of cl's own literal pointers, as it is found by identity. From P, Q, P with lit
// = P the result is Q, P.
Clause* SDHelper::generateSubsumptionResolutionClause(Clause* cl, Literal* lit, Clause* mcl)
{
  Inference inf(SimplifyingInference2(InferenceRule::SUBSUMPTION_RESOLUTION, cl, mcl));
  unsigned clen = cl->length();
  // Dropping only the first copy keeps the length at clen - 1 even when
  // lit is repeated: every slot of the new clause is written.
  Clause* res = new (clen - 1) Clause(clen - 1, inf);
  unsigned next = 0;
  bool dropped = false;
  for (unsigned i = 0; i < clen; i++) {
    Literal* curr = (*cl)[i];
    if (curr == lit && !dropped) {
      dropped = true;
      continue;
    }
    if (next < clen - 1) {
      (*res)[next++] = curr;
    }
  }
  return res;
}


// Tries unmatched literals in clause order, their subterms in iterator order and the left-hand
// sides in vector order, and returns at the first success. replacement is written only for
// RESOLVED and REWRITTEN, so callers must not read it for other outcomes.
SDHelper::Outcome SDHelper::rewriteMatch(MLMatcherSD& matcher, Clause* cl, Clause* side, const Ordering& ordering,
                                         InferenceRule rule, RewriteWork& work, Clause*& replacement)
{
  // Moves unbound variables of the equality clear of those in the bound terms: if cl's largest
  // variable is 4, the offset is 5 and an unbound variable 0 becomes 5.
  const unsigned offset = cl->maxVar() + 1;
  const unsigned clen = cl->length();
  Literal* eq = matcher.getEqualityForDemodulation();
  // With no equality set aside, the match covers the whole side premise.
  if (!eq) {
    return Outcome::SUBSUMED;
  }
  unsigned eqSort = SortHelper::getEqualityArgumentSort(eq);
  Ordering::Result order = ordering.getEqualityArgumentOrder(eq);
  matcher.getMatchedAltsBitmap(work.isMatched);
  work.binder.clear();
  matcher.getBindings(work.binder.base());
  collectLeftHandSides(eq, order, work.binder, offset, work.lhsVector);
  if (work.lhsVector.isEmpty()) {
    return Outcome::NONE;
  }
  work.attempted.reset();
  for (unsigned i = 0; i < clen; i++) {
    // Matched literals are the images of the side premise's other literals and are carried over
    // unchanged.
    if (work.isMatched[i]) {
      continue;
    }
    Literal* dlit = (*cl)[i];
    NonVariableIterator nvi(dlit);
    while (nvi.hasNext()) {
      TermList t = nvi.next();
      // The set spans all literals of this match. A term met before has had its subterms visited
      // as well, so they are skipped along with it.
      if (!work.attempted.insert(t)) {
        nvi.right();
        continue;
      }
      // Only this term is passed over; its subterms may still have the right sort.
      if (SortHelper::getTermSort(t, dlit) != eqSort) {
        continue;
      }
      for (TermList lhs : work.lhsVector) {
        TermList rhs = EqHelper::getOtherEqualitySide(eq, lhs);
        TermList rhsSigma;
        if (!matchAndInstantiate(lhs, rhs, t, work.binder, order, ordering, rhsSigma)) {
          continue;
        }
        // a rewrite at the top of an equality needs a reason to be
        // smaller than the original
        if (dlit->isEquality() && (t == *dlit->nthArgument(0) || t == *dlit->nthArgument(1))) {
          TermList u = EqHelper::getOtherEqualitySide(dlit, t);
          // A positive dlit is the equality's own instance, so together with the matched literals
          // it makes cl an instance of the side premise, possibly with more literals. A negative
          // one is resolved away.
          if (u == rhsSigma) {
            // dlit is t = rhsSigma or its negation
            if (dlit->isPositive()) {
              return Outcome::SUBSUMED;
            }
            replacement = generateSubsumptionResolutionClause(cl, dlit, side);
            return Outcome::RESOLVED;
          }
          // If rhsSigma is below u, the equality instance is already smaller than dlit. Otherwise
          // another unmatched literal of cl has to be greater than that instance, or this
          // left-hand side is given up.
          if (ordering.compare(rhsSigma, u) != Ordering::LESS) {
            Literal* e = Literal::createEquality(true, t, rhsSigma, eqSort);
            bool smallerFound = false;
            for (unsigned k = 0; k < clen && !smallerFound; k++) {
              smallerFound = k != i && !work.isMatched[k] && ordering.compare(e, (*cl)[k]) == Ordering::LESS;
            }
            if (!smallerFound) {
              continue;
            }
          }
        }
        Literal* newLit = EqHelper::replace(dlit, t, rhsSigma);
        // Identity is enough for shared terms. Rewriting a to b in f(a) = f(b) gives f(b) = f(b),
        // which makes the whole clause true.
        if (newLit->isEquality() && newLit->isPositive() && *newLit->nthArgument(0) == *newLit->nthArgument(1)) {
          return Outcome::TAUTOLOGY;
        }
        Clause* res = new (clen) Clause(clen, SimplifyingInference2(rule, cl, side));
        for (unsigned k = 0; k < clen; k++) {
          (*res)[k] = k == i ? newLit : (*cl)[k];
        }
        replacement = res;
        return Outcome::REWRITTEN;
      }
    }
  }
  return Outcome::NONE;
}

} // namespace Inferences
