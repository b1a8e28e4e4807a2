/*
 * Unit numbering, the operations that dispatch on the kind bit, and the two
 * walks over a unit's derivation.
 */
#include "Kernel/Unit.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {

unsigned Unit::_lastNumber = 0;
unsigned Unit::_firstNonPreprocessingNumber = 0;
unsigned Unit::_lastParsingNumber = 0;

// Pre-increment gives the first unit number 1. If the last number is 41, the new unit gets 42, and
// onPreprocessingEnd() called right after it puts the boundary at 43.
Unit::Unit(Kind kind, const Inference& inf)
    : _number(++_lastNumber), _kind(kind), _inheritedColor(COLOR_INVALID), _inference(inf)
{
}

void Unit::incRefCnt()
{
  if (isClause()) {
    asClause()->_refCnt++;
  }
}

void Unit::decRefCnt()
{
  if (isClause()) {
    Clause* c = asClause();
    c->_refCnt--;
    // Must stay the last statement: it can free the clause, which is this very object, so nothing
    // may touch c or this afterwards.
    c->destroyIfUnnecessary();
  }
}

Color Unit::getColor()
{
  if (!isClause()) {
    return asFormulaUnit()->getColor();
  }
  Clause* c = asClause();
  // COLOR_INVALID doubles as "not computed yet". The result is stored in the clause, so later
  // calls skip the computation.
  if (c->color() == COLOR_INVALID) {
    c->computeColor();
  }
  return c->color();
}

unsigned Unit::getWeight()
{
  if (!isClause()) {
    return asFormulaUnit()->weight();
  }
  Clause* c = asClause();
  // A weight of 0 stands for "not computed yet", so the weight is worked out on the first request
  // and then kept in the clause.
  if (c->_weight == 0) {
    c->_weight = c->computeWeight();
  }
  return c->_weight;
}

unsigned Unit::varCnt() { return isClause() ? asClause()->varCnt() : asFormulaUnit()->varCnt(); }

Formula* Unit::getFormula()
{
  if (isClause()) {
    return Formula::fromClause(asClause());
  }
  return Formula::quantify(asFormulaUnit()->formula());
}

void Unit::collectAtoms(Lib::Stack<Literal*>& acc)
{
  if (!isClause()) {
    asFormulaUnit()->formula()->collectAtoms(acc);
    return;
  }
  Clause* c = asClause();
  for (unsigned i = 0; i < c->length(); i++) {
    Literal* l = (*c)[i];
    acc.push(l->isPositive() ? l : Literal::complementaryLiteral(l));
  }
}

void Unit::collectPredicates(Lib::Stack<unsigned>& acc)
{
  if (!isClause()) {
    asFormulaUnit()->formula()->collectPredicates(acc);
    return;
  }
  Clause* c = asClause();
  for (unsigned i = 0; i < c->length(); i++) {
    // Repeated predicates are kept: p(a) | ~p(b) pushes the number of p twice.
    acc.push((*c)[i]->functor());
  }
}

void Unit::destroy()
{
  if (isClause()) {
    asClause()->destroy();
  } else {
    asFormulaUnit()->destroy();
  }
}

bool Unit::derivedFromInput() const
{
  // Nothing is remembered: a shared ancestor is visited once per path.
  Lib::Stack<const Inference*> todo(8);
  todo.push(&_inference);
  while (todo.isNonEmpty()) {
    const Inference* inf = todo.pop();
    if (inf->rule() == InferenceRule::INPUT) {
      return true;
    }
    Inference::Iterator it = inf->iterator();
    while (inf->hasNext(it)) {
      // The pointer leads into the premise unit itself, which holds its record by value, so it
      // stays good as long as that unit lives.
      todo.push(&inf->next(it)->inference());
    }
  }
  return false;
}

bool Unit::derivedFromGoalCheck() const
{
  // Each ancestor is examined once; the newest entry of the to-do list is
  // taken first, and premises go to its front.
  Lib::List<const Inference*>* todo = Lib::List<const Inference*>::singleton(&_inference);
  Lib::DHSet<const Inference*> seen;
  bool found = false;
  while (todo) {
    const Inference* inf = Lib::List<const Inference*>::pop(todo);
    // Relies on the order of the enumerators: input types that mark a goal must come after
    // HYPOTHESIS.
    if (inf->inputType() > UnitInputType::HYPOTHESIS) {
      found = true;
      break;
    }
    Inference::Iterator it = inf->iterator();
    while (inf->hasNext(it)) {
      const Inference* p = &inf->next(it)->inference();
      // Marking on insertion rather than on removal keeps a premise shared by two parents from
      // being queued twice.
      if (seen.insert(p)) {
        Lib::List<const Inference*>::push(p, todo);
      }
    }
  }
  // The early break can leave entries in the list; after a full walk it is empty.
  Lib::List<const Inference*>::destroy(todo);
  return found;
}

std::ostream& operator<<(std::ostream& out, const Unit& u) { return out << u.toString(); }

} // namespace Kernel
