#include "Shell/Preprocessing/CNF.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"

using namespace Kernel;

namespace Shell {

CNF::CNF() : _unit(nullptr), _result(nullptr), _literals(16), _formulas(16) {}

void CNF::clausify(Unit* unit, Lib::Stack<Clause*>& result)
{
  _unit = unit;
  _result = &result;
  _literals.reset();
  _formulas.reset();
  Formula* f = unit->asFormulaUnit()->formula();
  switch (f->connective()) {
  case FALSE:
    makeClause();
    return;
  case TRUE:
    return;
  default:
    clausify(f);
  }
}

void CNF::makeClause()
{
  _result->push(Clause::fromStack(_literals, FormulaTransformation(InferenceRule::CLAUSIFY, _unit)));
}

void CNF::clausify(Formula* f)
{
  switch (f->connective()) {
  case LITERAL:
    _literals.push(f->literal());
    if (_formulas.isEmpty()) {
      makeClause();
    } else {
      Formula* g = _formulas.pop();
      clausify(g);
      _formulas.push(g);
    }
    _literals.pop();
    return;
  case AND:
    for (FormulaList* c = f->args(); c; c = c->tail()) {
      clausify(c->head());
    }
    return;
  case OR: {
    size_t owed = _formulas.size();
    for (FormulaList* c = f->args(); c; c = c->tail()) {
      _formulas.push(c->head());
    }
    clausify(_formulas.pop());
    _formulas.truncate(owed);
    return;
  }
  default:
    // a universal quantifier: its variables become the clause's
    clausify(f->qarg());
    return;
  }
}

} // namespace Shell
