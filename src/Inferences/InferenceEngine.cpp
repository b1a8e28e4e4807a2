/*
 * Runs a list of engines as one, both for generating rules and for immediate simplifiers.
 * Attaching, detaching and destroying a composite reach its members through shared list helpers.
 * Generation joins the members' conclusions into one iterator, while simplification walks the list
 * until a member returns something other than the clause it was given.
 */
#include "Inferences/InferenceEngine.hpp"

#include "Runtime/Metaiterators.hpp"

namespace Inferences {

namespace {

// The list moves on to the tail before its old cell is freed, and the caller's pointer ends up
// null.
template <class Engine>
void deleteMembers(Lib::List<Engine*>*& list)
{
  while (list) {
    Lib::List<Engine*>* cell = list;
    list = cell->tail();
    delete cell->head();
    delete cell;
  }
}

template <class Engine>
void attachMembers(Lib::List<Engine*>* list, EngineHost* salg)
{
  for (Lib::List<Engine*>* cell = list; cell; cell = cell->tail()) {
    cell->head()->attach(salg);
  }
}

template <class Engine>
void detachMembers(Lib::List<Engine*>* list)
{
  for (Lib::List<Engine*>* cell = list; cell; cell = cell->tail()) {
    cell->head()->detach();
  }
}

} // namespace

// ---- CompositeGIE

CompositeGIE::~CompositeGIE() { deleteMembers(_inners); }

// The engine is not attached here, so one added after attach has run stays detached until the
// composite is attached again.
void CompositeGIE::addFront(GeneratingInferenceEngine* engine) { EngineList::push(engine, _inners); }

void CompositeGIE::attach(EngineHost* salg)
{
  GeneratingInferenceEngine::attach(salg);
  attachMembers(_inners, salg);
}

// Reverses attach: the members let go while the composite itself is still attached.
void CompositeGIE::detach()
{
  detachMembers(_inners);
  GeneratingInferenceEngine::detach();
}

ClauseIterator CompositeGIE::generateClauses(Kernel::Clause* premise)
{
  if (!_inners) {
    return ClauseIterator::getEmpty();
  }
  return Lib::pvi(Lib::getMapAndFlattenIterator(EngineList::Iterator(_inners), GeneratingFunctor(premise)));
}

// ---- CompositeISE

CompositeISE::~CompositeISE() { deleteMembers(_inners); }

void CompositeISE::addFront(ImmediateSimplificationEngine* engine) { EngineList::push(engine, _inners); }

void CompositeISE::attach(EngineHost* salg)
{
  ImmediateSimplificationEngine::attach(salg);
  attachMembers(_inners, salg);
}

void CompositeISE::detach()
{
  detachMembers(_inners);
  ImmediateSimplificationEngine::detach();
}

Kernel::Clause* CompositeISE::simplify(Kernel::Clause* cl)
{
  if (!cl) {
    return nullptr;
  }
  for (EngineList* cell = _inners; cell; cell = cell->tail()) {
    Kernel::Clause* res = cell->head()->simplify(cl);
    // Null differs from cl too, so a deletion also ends the chain and no later member is handed a
    // null clause.
    if (res != cl) {
      return res;
    }
  }
  return cl;
}

} // namespace Inferences
