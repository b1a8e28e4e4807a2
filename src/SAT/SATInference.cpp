/*
 * SAT inference records and the walk from a SAT refutation down to the
 * first-order units it rests on.
 */
#include "SAT/SATInference.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/UniquePersistentIterator.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/SATClause.hpp"

namespace SAT {

using Kernel::Unit;
using Lib::List;
using Lib::Stack;

FOConversionInference::FOConversionInference(Unit* origin) : _origin(origin) { origin->incRefCnt(); }

FOConversionInference::FOConversionInference(Kernel::Clause* origin) : _origin(origin) { origin->incRefCnt(); }

FOConversionInference::~FOConversionInference() { _origin->decRefCnt(); }

SATInference* SATInference::copy(const SATInference* inf)
{
  switch (inf->getType()) {
  case PROPOSITIONAL:
    return new PropInference(List<SATClause*>::copy(static_cast<const PropInference*>(inf)->premises()));
  case FO_CONVERSION:
    return new FOConversionInference(static_cast<const FOConversionInference*>(inf)->origin());
  case ASSUMPTION:
    return new AssumptionInference();
  }
  return nullptr;
}

void SATInference::missingRecord()
{
  throw Lib::InvalidOperationException("a SAT proof walk reached a clause without an inference record");
}

bool SATInference::expand(SATInference* inf, Stack<SATClause*>& toDo)
{
  switch (inf->getType()) {
  case FO_CONVERSION:
    return true;
  case ASSUMPTION:
    return false;
  case PROPOSITIONAL:
    for (List<SATClause*>* l = static_cast<PropInference*>(inf)->premises(); l; l = l->tail()) {
      toDo.push(l->head());
    }
    return false;
  }
  return false;
}

void SATInference::collectPropAxioms(SATClause* cl, Stack<SATClause*>& acc)
{
  // Process-wide work area, not reentrant: a walk allocates only when it must grow.
  static Stack<SATClause*> toDo;
  static Lib::DHSet<SATClause*> seen;
  toDo.reset();
  seen.reset();

  toDo.push(cl);
  while (toDo.isNonEmpty()) {
    SATClause* c = toDo.pop();
    if (!seen.insert(c)) {
      continue;
    }
    SATInference* inf = c->inference();
    if (!inf) {
      missingRecord();
    }
    if (expand(inf, toDo)) {
      acc.push(c);
    }
  }
  Lib::makeUnique(acc);
}

namespace {
struct AcceptEveryClause {
  bool operator()(SATClause*) const { return true; }
};
} // namespace

void SATInference::collectFOPremises(SATClause* cl, Stack<Unit*>& acc)
{
  collectFilteredFOPremises(cl, acc, AcceptEveryClause());
}

List<Unit*>* SATInference::getFOPremises(SATClause* cl)
{
  // Process-wide work area, not reentrant: a call allocates only when it must grow.
  static Stack<Unit*> prems;
  prems.reset();
  collectFOPremises(cl, prems);
  List<Unit*>* result = nullptr;
  while (prems.isNonEmpty()) {
    List<Unit*>::push(prems.pop(), result);
  }
  return result;
}

SATRefutation::~SATRefutation()
{
  if (_minimized) {
    _minimized->destroy();
  }
}

List<Unit*>* SATRefutation::minimizedPremises()
{
  List<SATClause*>* kept = MinisatInterfacing::minimizePremiseList(_satPremises, _usedAssumptions);
  // A temporary empty clause derived from the kept SAT premises leads back to
  // the first-order units they stand for.
  _minimized = new (0) SATClause(0, true);
  _minimized->setInference(new PropInference(kept));
  return SATInference::getFOPremises(_minimized);
}

} // namespace SAT
