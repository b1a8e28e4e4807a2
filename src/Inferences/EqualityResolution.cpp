/*
 * Equality resolution: the enumeration of the selected negative
 * equalities and the construction of one conclusion per unifiable one.
 */
#include "Inferences/EqualityResolution.hpp"

#include <cassert>
#include <utility>

#include "Inferences/PulledConclusions.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/MismatchHandler.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;
using Lib::env;

namespace {

using UWAMode = Shell::Options::UnificationWithAbstraction;

// An interpreted operation or interpreted constant at the top: what lets
// a non-ground constraint through in mode ground.
bool interpretedTop(TermList t)
{
  if (!t.isTerm() || t.term()->isSpecial()) {
    return false;
  }
  return theory->isInterpretedFunction(t) || theory->isInterpretedConstant(t);
}

} // namespace

EqualityResolution::~EqualityResolution() {}

Lib::VirtualIterator<Clause*> EqualityResolution::generateClauses(Clause* premise)
{
  if (premise->length() == 0) {
    return Lib::VirtualIterator<Clause*>::getEmpty();
  }
  bool afterCheck = getOptions().literalMaximalityAftercheck() && _salg->getLiteralSelector().isBGComplete();
  auto selected = Lib::ArrayishObjectIterator<Clause>(*premise, premise->numSelected());
  auto resolvable = Lib::getFilteredIterator(selected, IsNegativeEqualityFn());
  auto conclusions = Lib::getMappingIterator(resolvable, ResultFn(afterCheck, &_salg->getOrdering(), premise));
  return Lib::pvi(pulledConclusions(std::move(conclusions)));
}

Clause* EqualityResolution::tryResolveEquality(Clause* cl, Literal* lit)
{
  assert(IsNegativeEqualityFn()(lit) && cl->contains(lit));
  return ResultFn(false, nullptr, cl)(lit);
}

Clause* EqualityResolution::ResultFn::operator()(Literal* lit) const
{
  // Process-wide: one unifier and one constraint stack serve every call,
  // emptied at its start, so that no inference allocates its own; the mode
  // is read once, at the first call.
  static RobSubstitution subst;
  static Lib::Stack<MismatchConstraint> constraints;
  static const UWAMode mode = env.options->unificationWithAbstraction();

  subst.reset();
  constraints.reset();

  TermList s = *lit->nthArgument(0);
  TermList t = *lit->nthArgument(1);
  // Two terms of one top symbol are unified plainly: an abstraction at the
  // top would only restate the premise's literal as a constraint.
  bool unified;
  if (mode != UWAMode::OFF && !TermList::sameTopFunctor(s, t)) {
    UWAMismatchHandler handler(constraints);
    unified = subst.unify(s, 0, t, 0, &handler);
  } else {
    unified = subst.unify(s, 0, t, 0);
  }
  if (!unified) {
    return nullptr;
  }

  unsigned numConstraints = static_cast<unsigned>(constraints.size());
  unsigned newLength = _length - 1 + numConstraints;
  Clause* res =
      new (newLength) Clause(newLength, GeneratingInference1(InferenceRule::EQUALITY_RESOLUTION, _premise));

  unsigned numSelected = _premise->numSelected();
  Literal* resolvedAfter = nullptr;
  if (_afterCheck && numSelected > 1) {
    Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
    resolvedAfter = subst.apply(lit, 0);
  }

  unsigned next = 0;
  bool skipped = false;
  for (unsigned i = 0; i < _length; i++) {
    Literal* curr = (*_premise)[i];
    if (!skipped && curr == lit) {
      skipped = true;
      continue;
    }
    Literal* inst = subst.apply(curr, 0);
    if (resolvedAfter && i < numSelected) {
      Lib::TimeCounter tc(Lib::TC_LITERAL_ORDER_AFTERCHECK);
      if (_ord->compare(inst, resolvedAfter) == Ordering::GREATER) {
        env.statistics->inferencesBlockedDueToOrderingAftercheck++;
        res->destroy();
        return nullptr;
      }
    }
    (*res)[next++] = inst;
  }

  for (unsigned i = 0; i < numConstraints; i++) {
    const MismatchConstraint& con = constraints[i];
    TermList u = subst.apply(con.first.first, static_cast<int>(con.first.second));
    TermList v = subst.apply(con.second.first, static_cast<int>(con.second.second));
    Literal* constraint = Literal::createEquality(false, u, v, SortHelper::getResultSort(v.term()));
    if (mode == UWAMode::GROUND && !constraint->ground() && !interpretedTop(u) && !interpretedTop(v)) {
      res->destroy();
      return nullptr;
    }
    (*res)[next++] = constraint;
  }

  env.statistics->equalityResolution++;
  return res;
}

} // namespace Inferences
