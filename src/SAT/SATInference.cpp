/*
 * SAT inference records and the walk from a SAT refutation down to the
 * first-order units it rests on.
 */
#include "SAT/SATInference.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHSet.hpp"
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

void SATInference::collectFOPremises(SATClause* cl, Stack<Unit*>& acc)
{
  Stack<SATClause*> toDo;
  Lib::DHSet<SATClause*> seen;

  toDo.push(cl);
  while (toDo.isNonEmpty()) {
    SATClause* c = toDo.pop();
    if (!seen.insert(c)) {
      continue;
    }
    SATInference* inf = c->inference();
    switch (inf->getType()) {
    case FO_CONVERSION:
      acc.push(static_cast<FOConversionInference*>(inf)->origin());
      break;
    case ASSUMPTION:
      break;
    case PROPOSITIONAL:
      for (List<SATClause*>* l = static_cast<PropInference*>(inf)->premises(); l; l = l->tail()) {
        toDo.push(l->head());
      }
      break;
    }
  }
  Lib::makeUnique(acc);
}

List<Unit*>* SATInference::getFOPremises(SATClause* cl)
{
  Stack<Unit*> prems;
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
