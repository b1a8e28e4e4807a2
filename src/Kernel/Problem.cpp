/*
 * Keeps a problem's unit list and the cached knowledge about it in step. A query such as
 * hasEquality answers from a flag or a fact if it can; otherwise refreshProperty scans the whole
 * list, and readDetailsFromProperty rewrites all the facts and flags from the result. Going the
 * other way, addUnits extends an up-to-date property or drops the facts, while the note and
 * invalidate methods mark the property stale and adjust only what they know. Code that rewrites
 * the list through unitList has to call one of these itself, since nothing here detects the
 * change.
 */
#include "Kernel/Problem.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Shell/Preprocessing/Property.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Kernel {

// ---------------------------------------------------------------- construction

Problem::Problem(UnitList* units)
    : _unitList(nullptr), _completenessLost(false), _inputLogic(NO_LOGIC), _propertyUpToDate(false),
      _property(nullptr)
{
  // Must come first: addUnits returns at once on a null list, which would leave the facts of an
  // empty problem uninitialized.
  resetFacts();
  addUnits(units);
}

Problem::Problem(Lib::VirtualIterator<Clause*> clauses, bool copy)
    : _unitList(nullptr), _completenessLost(false), _inputLogic(NO_LOGIC), _propertyUpToDate(false),
      _property(nullptr)
{
  resetFacts();
  UnitList* list = nullptr;
  while (clauses.hasNext()) {
    Clause* c = clauses.next();
    UnitList::push(copy ? Clause::fromClause(c) : c, list);
  }
  addUnits(list);
}

Problem::~Problem()
{
  delete _property;
  UnitList::destroy(_unitList);
}

Problem* Problem::copy(bool copyClauses)
{
  Problem* res = new Problem(static_cast<UnitList*>(nullptr));
  copyInto(*res, copyClauses);
  return res;
}

// The target should have no units of its own, because the property copied at the end describes
// only the source's units.
void Problem::copyInto(Problem& target, bool copyClauses)
{
  target.setInputLogic(_inputLogic);

  UnitList* list = nullptr;
  // link is the slot for the next cell, so appending keeps the source order, where pushing to the
  // front would reverse it.
  UnitList** link = &list;
  for (UnitList* cell = _unitList; cell; cell = cell->tail()) {
    Unit* u = cell->head();
    // Formulas are shared between the two problems even when copying is asked for.
    if (copyClauses && u->isClause()) {
      u = Clause::fromClause(u->asClause());
    }
    *link = new UnitList(u);
    link = (*link)->tailRef();
  }
  target.addUnits(list);

  if (_completenessLost) {
    target._completenessLost = true;
  }
  // Done after addUnits, which has just reset the target's facts. With a stale source they stay
  // UNKNOWN, so the target's first query scans.
  if (_propertyUpToDate) {
    delete target._property;
    target._property = new Shell::Property(*_property);
    target._propertyUpToDate = true;
    target.readDetailsFromProperty();
  }
}

void Problem::resetFacts() const
{
  _equalityPossible = true;
  _formulasPossible = true;
  _functionDefinitionsPossible = true;
  _deletableInequalityPossible = true;
  _variableEqualityPossible = true;
  _hasFormulas = UNKNOWN;
  _hasEquality = UNKNOWN;
  _hasInterpretedOperations = UNKNOWN;
  _hasFOOL = UNKNOWN;
  _hasInterpretedEquality = UNKNOWN;
}

// ---------------------------------------------------------------- the unit list

void Problem::addUnits(UnitList* units)
{
  // Nothing was added, so the cache remains as valid as it was.
  if (!units) {
    return;
  }
  for (UnitList* cell = units; cell; cell = cell->tail()) {
    cell->head()->incRefCnt();
  }
  UnitList* last = units->lastCell();
  if (_propertyUpToDate) {
    // scanned while the new cells still end the list, so only they count
    try {
      Lib::TimeCounter tc(Lib::TC_PROPERTY_EVALUATION);
      _property->add(units);
    } catch (...) {
      last->setTail(_unitList);
      _unitList = units;
      // The scan may have counted only some of the new units, so its result is discarded; the
      // units still join the list, and the next query scans all of them.
      invalidateEverything();
      throw;
    }
    readDetailsFromProperty();
  } else {
    // An earlier NO says nothing about the new units: after noteEqualityEliminated, for instance,
    // equality becomes possible again here.
    resetFacts();
  }
  // Adding a, b to a problem holding c, d gives a, b, c, d.
  last->setTail(_unitList);
  _unitList = units;
}

Lib::VirtualIterator<Clause*> Problem::clauseIterator() const
{
  return Lib::pvi(Lib::StaticCastIterator<Clause*, UnitList::Iterator>(UnitList::Iterator(_unitList)));
}

void Problem::collectPredicates(Lib::Stack<unsigned>& acc) const
{
  for (UnitList* cell = _unitList; cell; cell = cell->tail()) {
    cell->head()->collectPredicates(acc);
  }
}

void Problem::assertValid() const
{
  for (UnitList* cell = _unitList; cell; cell = cell->tail()) {
    cell->head()->assertValid();
  }
}

// ---------------------------------------------------------------- the property

Shell::Property* Problem::getProperty() const
{
  if (!_propertyUpToDate) {
    refreshProperty();
  }
  return _property;
}

void Problem::refreshProperty() const
{
  Lib::TimeCounter tc(Lib::TC_PROPERTY_EVALUATION);
  Shell::Statistics::ExecutionPhase saved = Lib::env.statistics->phase;
  Lib::env.statistics->phase = Shell::Statistics::PROPERTY_SCANNING;
  delete _property;
  // Cleared before the scan, so that if it throws, the destructor does not delete the old property
  // a second time.
  _property = nullptr;
  try {
    _property = Shell::Property::scan(_unitList);
  } catch (...) {
    // a failed scan leaves the problem stale and without a property
    _propertyUpToDate = false;
    // The phase is restored on this path too, or later work would be reported as property
    // scanning.
    Lib::env.statistics->phase = saved;
    throw;
  }
  _propertyUpToDate = true;
  _property->setSmtlibLogic(_inputLogic);
  readDetailsFromProperty();
  Lib::env.statistics->phase = saved;
}

// Needs a non-null property that matches the current list; neither is checked.
void Problem::readDetailsFromProperty() const
{
  const Shell::Property& p = *_property;
  _formulasPossible = p.formulas() != 0;
  _hasFormulas = _formulasPossible ? YES : NO;
  // Flag and fact come from the same count, which keeps them paired: 0 atoms give false and NO, 3
  // give true and YES.
  _equalityPossible = p.equalityAtomCount() != 0;
  _hasEquality = _equalityPossible ? YES : NO;
  _hasInterpretedOperations = p.hasInterpretedOperations() ? YES : NO;
  _hasFOOL = p.hasFOOL() ? YES : NO;
  _hasInterpretedEquality = p.hasInterpretedEquality() ? YES : NO;
  _functionDefinitionsPossible = p.hasFeature(Shell::Property::FEAT_FUNCTION_DEFINITIONS);
  _deletableInequalityPossible = p.hasFeature(Shell::Property::FEAT_DELETABLE_INEQUALITY);
  _variableEqualityPossible = p.hasFeature(Shell::Property::FEAT_X_EQUALS_Y);
}

bool Problem::hasFormulas() const
{
  if (!_formulasPossible) {
    return false;
  }
  // A known fact is used even while the property is stale, so after noteFormulasIntroduced this
  // returns true without a scan.
  if (_hasFormulas == UNKNOWN) {
    refreshProperty();
  }
  return _hasFormulas == YES;
}

bool Problem::hasEquality() const
{
  if (!_equalityPossible) {
    return false;
  }
  if (_hasEquality == UNKNOWN) {
    refreshProperty();
  }
  return _hasEquality == YES;
}

bool Problem::hasInterpretedOperations() const
{
  // No possibility flag exists for this fact, so UNKNOWN is the sole case that scans.
  if (_hasInterpretedOperations == UNKNOWN) {
    refreshProperty();
  }
  return _hasInterpretedOperations == YES;
}

bool Problem::hasFOOL() const
{
  if (_hasFOOL == UNKNOWN) {
    refreshProperty();
  }
  return _hasFOOL == YES;
}

bool Problem::hasInterpretedEquality() const
{
  if (_hasInterpretedEquality == UNKNOWN) {
    refreshProperty();
  }
  return _hasInterpretedEquality == YES;
}

// ---------------------------------------------------------------- cache operations

void Problem::invalidateEverything()
{
  // The old property object stays allocated until refreshProperty or the destructor deletes it.
  _propertyUpToDate = false;
  resetFacts();
}

void Problem::invalidateByRemoval()
{
  _propertyUpToDate = false;
  // The possibility flags need no change: false remains certain after a removal, and true only
  // ever meant "may occur".
  ThreeValued* facts[] = {&_hasFormulas, &_hasEquality, &_hasInterpretedOperations, &_hasFOOL,
                          &_hasInterpretedEquality};
  for (ThreeValued* f : facts) {
    if (*f == YES) {
      *f = UNKNOWN;
    }
  }
}

// The other facts stay as they are, so a step that also changed one of them must note that
// separately. Call it after addUnits, which overwrites the facts when given units.
void Problem::noteFormulasEliminated()
{
  _propertyUpToDate = false;
  _hasFormulas = NO;
  _formulasPossible = false;
}

void Problem::noteFOOLEliminated()
{
  _propertyUpToDate = false;
  _hasFOOL = NO;
}

void Problem::noteEqualityEliminated()
{
  _propertyUpToDate = false;
  _hasEquality = NO;
  _equalityPossible = false;
  // These three features are forms of equality, so they disappear with it.
  _functionDefinitionsPossible = false;
  _deletableInequalityPossible = false;
  _variableEqualityPossible = false;
}

void Problem::noteFormulasIntroduced()
{
  _propertyUpToDate = false;
  _hasFormulas = YES;
  _formulasPossible = true;
}

void Problem::noteEqualityIntroduced()
{
  _propertyUpToDate = false;
  _hasEquality = YES;
  _equalityPossible = true;
}

void Problem::noteFOOLIntroduced()
{
  _propertyUpToDate = false;
  _hasFOOL = YES;
}

// ---------------------------------------------------------------- records

void Problem::addEliminatedFunction(unsigned functor, Literal* definition)
{
  // Recording touches neither the unit list nor the cache; a step that also removes the definition
  // must update both itself.
  _functionDefinitionRecords.insert(functor, definition);
}

void Problem::addEliminatedPredicate(unsigned predicate, Unit* definition)
{
  _predicateDefinitionRecords.insert(predicate, definition);
}

void Problem::addPartiallyEliminatedPredicate(unsigned predicate, Unit* definition)
{
  // Independent of the full eliminations: neither insert consults the other map.
  _partialPredicateDefinitionRecords.insert(predicate, definition);
}

void Problem::addTrivialPredicate(unsigned predicate, bool value) { _trivialPredicateValues.insert(predicate, value); }

void Problem::addBDDVarMeaning(unsigned variable, std::pair<Literal*, Clause*> meaning)
{
  _bddVariableMeanings.insert(variable, meaning);
}

} // namespace Kernel
