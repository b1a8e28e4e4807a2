/*
 * Rewrites a clause with unit equations taken from an index of left sides. Subterms are tried
 * literal by literal, and each equation found must pass tests on colour, sort and ordering, and
 * optionally on redundancy, before it is used. The first that passes ends the call, so a clause is
 * rewritten by one equation at a time. The index is held between attach and detach, and perform
 * relies on it.
 */
#include "Inferences/ForwardDemodulation.hpp"

#include "Indexing/IndexManager.hpp"
#include "Indexing/TermQueryResult.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;
using namespace Indexing;

void ForwardDemodulation::attach(EngineHost* salg)
{
  // The base class goes first, because the lines after it read _salg; detach runs in the opposite
  // order for the same reason.
  ForwardSimplificationEngine::attach(salg);
  _index = static_cast<DemodulationLHSIndex*>(_salg->getIndexManager()->request(DEMODULATION_LHS_INDEX));
  _preorderedOnly = getOptions().forwardDemodulation() == Shell::Options::Demodulation::PREORDERED;
}

void ForwardDemodulation::detach()
{
  _index = nullptr;
  _salg->getIndexManager()->release(DEMODULATION_LHS_INDEX);
  ForwardSimplificationEngine::detach();
}

namespace {

// Empties the set when perform is left, by whatever way.
struct ResetOnExit {
  explicit ResetOnExit(Lib::DHSet<TermList>& s) : set(s) {}
  ~ResetOnExit() { set.reset(); }
  Lib::DHSet<TermList>& set;
};

} // namespace

// On true, premises holds the unit used and replacement the rewritten clause, or replacement is
// left as it was when the rewriting gives a tautology. On false neither is touched.
bool ForwardDemodulation::perform(Clause* cl, Clause*& replacement, ClauseIterator& premises)
{
  Lib::TimeCounter tc(Lib::TC_FORWARD_DEMODULATION);
  const Ordering& ordering = _salg->getOrdering();
  const bool redundancyCheck = getOptions().demodulationRedundancyCheck();

  // Process-wide work set, not reentrant: the subterms of cl already tried,
  // so a repeated subterm (and all below it) is looked up once per call.
  static Lib::DHSet<TermList> attempted;
  attempted.reset();
  ResetOnExit emptied(attempted);

  const unsigned len = cl->length();
  for (unsigned i = 0; i < len; i++) {
    Literal* lit = (*cl)[i];
    NonVariableIterator it(lit);
    while (it.hasNext()) {
      TermList t = it.next();
      if (!attempted.insert(t)) {
        it.right();
        continue;
      }
      const unsigned sort = SortHelper::getTermSort(t, lit);
      const bool toplevelCheck = redundancyCheck && lit->isEquality() && (t == *lit->nthArgument(0) || t == *lit->nthArgument(1));

      TermIndex::ResultIterator results = _index->getGeneralizations(t, true);
      while (results.hasNext()) {
        TermQueryResult qr = results.next();
        // The colours are combined as bits: 1 | 2 is 3, so a unit of one colour never rewrites a
        // clause of the other.
        if ((static_cast<unsigned>(qr.clause->getColor()) | static_cast<unsigned>(cl->getColor())) == 3) {
          continue;
        }
        // A left side that is a bare variable would match a term of another sort as well.
        if (SortHelper::getEqualityArgumentSort(qr.literal) != sort) {
          continue;
        }
        TermList rhs = EqHelper::getOtherEqualitySide(qr.literal, qr.term);
        TermList rhsS;
        const bool direct = qr.substitution->isIdentityOnQueryWhenResultBound();
        if (direct) {
          rhsS = qr.substitution->applyToBoundResult(rhs);
        } else {
          // bring r sigma into the variables of t: the instantiated l is a
          // variant of t, so normalising both and inverting one maps across
          TermList lhsI = qr.substitution->applyToResult(qr.term);
          // For t = f(X5), l instantiated to f(X2) and r to g(X2), normalising sends X2 and X5
          // both to X0; the inverse sends X0 to X5, so rhsS is g(X5).
          TermList rhsI = qr.substitution->applyToResult(rhs);
          Renaming resultNorm;
          resultNorm.normalizeVariables(lhsI);
          Renaming queryNorm;
          queryNorm.normalizeVariables(t);
          Renaming queryDenorm;
          queryDenorm.makeInverse(queryNorm);
          rhsS = queryDenorm.apply(resultNorm.apply(rhsI));
        }

        Ordering::Result argOrder = ordering.getEqualityArgumentOrder(qr.literal);
        const bool preordered = argOrder == Ordering::GREATER || argOrder == Ordering::LESS;
        // An equation ordered as it stands needs no further test. Any other must make this very
        // instance smaller, or rewriting could go round in circles: f(X, Y) = f(Y, X) may turn
        // f(b, a) into f(a, b) only if f(b, a) is the greater.
        if (!preordered && (_preorderedOnly || ordering.compare(t, rhsS) != Ordering::GREATER)) {
          continue;
        }

        if (toplevelCheck) {
          TermList other = EqHelper::getOtherEqualitySide(lit, t);
          Ordering::Result tord = ordering.compare(rhsS, other);
          // Replacing a whole side of an equality makes the clause redundant only if the unit's
          // instance is smaller than the clause. That holds when rhsS is below the other side;
          // otherwise another literal must be greater than the instance. For the one-literal
          // clause f(a) = b and the unit f(a) = c with c above b there is none, so the rewrite is
          // skipped.
          if (tord != Ordering::LESS && tord != Ordering::LESS_EQ) {
            // the instance of the unit in the variables of t
            Literal* eqLitS = direct ? qr.substitution->applyToBoundResult(qr.literal)
                                     : Literal::createEquality(true, t, rhsS, sort);
            bool isMax = true;
            for (unsigned j = 0; j < len; j++) {
              if (j != i && ordering.compare(eqLitS, (*cl)[j]) == Ordering::LESS) {
                isMax = false;
                break;
              }
            }
            if (isMax) {
              continue;
            }
          }
        }

        Literal* resLit = EqHelper::replace(lit, t, rhsS);
        // For example, f(a) = b turns g(f(a)) = g(b) into g(b) = g(b). The clause is then true
        // outright, and no new one is built.
        if (resLit->isEquality() && resLit->isPositive() && *resLit->nthArgument(0) == *resLit->nthArgument(1)) {
          Lib::env.statistics->fwDemodulationsToEqTaut++;
          premises = Lib::pvi(Lib::getSingletonIterator(qr.clause));
          return true;
        }

        Inference inf(SimplifyingInference2(InferenceRule::FORWARD_DEMODULATION, cl, qr.clause));
        Clause* res = new (len) Clause(len, inf);
        (*res)[0] = resLit;
        // by position, not by identity: a second copy of lit stays, so
        // every slot is written
        unsigned next = 1;
        // The rewritten literal moves to the front and the others keep their order: with i = 2 and
        // four literals, the old positions come out as 2, 0, 1, 3.
        for (unsigned j = 0; j < len; j++) {
          if (j != i) {
            (*res)[next++] = (*cl)[j];
          }
        }
        Lib::env.statistics->fwDemodulations++;
        premises = Lib::pvi(Lib::getSingletonIterator(qr.clause));
        replacement = res;
        return true;
      }
    }
  }
  return false;
}

} // namespace Inferences
