/*
 * The weight by which the passive queue picks clauses: the clause's weight,
 * optionally joined by its split-set size and a weight for large numerals,
 * scaled so that non-goal clauses weigh nongoal_weight_coefficient times as
 * much as goal clauses. All arithmetic is unsigned and wraps, as the queue's
 * comparisons expect.
 */
#include "Kernel/Clause.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

namespace {

// The coefficient as a fraction, read from the options of the first call and
// never refreshed.
int nongoalWeightCoeffNum;
int nongoalWeightCoefDenom;
bool coefficientRead = false;

// floor(log2 m); 0 for 0 and 1
unsigned highestBit(uint64_t m)
{
  unsigned l = 0;
  while (m > 1) {
    m >>= 1;
    l++;
  }
  return l;
}

uint64_t absolute(int v) { return v < 0 ? -static_cast<int64_t>(v) : static_cast<uint64_t>(v); }

} // namespace

unsigned Clause::computeWeightForClauseSelection(unsigned w, unsigned splitWeight, unsigned numeralWeight,
                                                 bool derivedFromGoal, const Shell::Options& opt)
{
  if (!coefficientRead) {
    coefficientRead = true;
    nongoalWeightCoeffNum = opt.nongoalWeightCoefficientNumerator();
    nongoalWeightCoefDenom = opt.nongoalWeightCoefficientDenominator();
  }
  unsigned base = opt.increasedNumeralWeight() ? 2 * (w + splitWeight) + numeralWeight : w + splitWeight;
  return base * static_cast<unsigned>(derivedFromGoal ? nongoalWeightCoefDenom : nongoalWeightCoeffNum);
}

unsigned Clause::getNumeralWeight() const
{
  unsigned res = 0;
  for (unsigned i = 0; i < _length; i++) {
    Literal* lit = _literals[i];
    if (!lit->hasInterpretedConstants()) {
      continue;
    }
    NonVariableIterator nvi(lit);
    while (nvi.hasNext()) {
      Term* t = nvi.next().term();
      if (t->arity() != 0) {
        continue;
      }
      IntegerConstantType intVal;
      RationalConstantType ratVal;
      RealConstantType realVal;
      if (theory->tryInterpretConstant(t, intVal)) {
        int w = static_cast<int>(highestBit(absolute(intVal.toInner()))) - 1;
        if (w > 0) {
          res += w;
        }
        continue;
      }
      const RationalConstantType* frac = nullptr;
      if (theory->tryInterpretConstant(t, ratVal)) {
        frac = &ratVal;
      } else if (theory->tryInterpretConstant(t, realVal)) {
        frac = &realVal;
      }
      if (frac) {
        int w = static_cast<int>(highestBit(absolute(frac->numerator().toInner())) +
                                 highestBit(absolute(frac->denominator().toInner()))) -
                2;
        if (w > 0) {
          res += w;
        }
      }
    }
  }
  return res;
}

unsigned Clause::computeWeightForClauseSelection(const Shell::Options& opt) const
{
  unsigned w = _weight ? _weight : computeWeight();
  unsigned splWeight = opt.nonliteralsInClauseWeight() ? splitWeight() : 0;
  unsigned numWeight = opt.increasedNumeralWeight() ? getNumeralWeight() : 0;

  bool derivedFromGoal = inputType() > UnitInputType::HYPOTHESIS;
  if (derivedFromGoal && opt.restrictNwcToGoalConstants()) {
    // a goal clause counts as goal only when some function symbol of it
    // carries the in-goal mark
    derivedFromGoal = false;
    for (unsigned i = 0; i < _length && !derivedFromGoal; i++) {
      TermFunIterator tfi(_literals[i]);
      tfi.hasNext();
      tfi.next(); // the literal's own predicate
      while (tfi.hasNext()) {
        if (Lib::env.signature->getFunction(tfi.next())->inGoal()) {
          derivedFromGoal = true;
          break;
        }
      }
    }
  }
  return computeWeightForClauseSelection(w, splWeight, numWeight, derivedFromGoal, opt);
}

unsigned Clause::selectionWeight(const Shell::Options& opt)
{
  if (_weightForClauseSelection == 0) {
    _weightForClauseSelection = computeWeightForClauseSelection(opt);
  }
  return _weightForClauseSelection;
}

} // namespace Kernel
