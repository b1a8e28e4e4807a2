/*
 * Turns a unit's formula into clauses in a loop that pops one step at a time and lets it push the
 * steps that must follow. A clause is made when a literal is reached and no formula is owed. Since
 * the stack is last in, first out, a restoring step is pushed before the work whose effects it
 * undoes.
 */
#include "Shell/Preprocessing/CNF.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"

using namespace Kernel;

namespace Shell {

CNF::CNF() : _unit(nullptr), _result(nullptr), _literals(16), _formulas(16), _steps(16) {}

void CNF::clausify(Unit* unit, Lib::Stack<Clause*>& result)
{
  _unit = unit;
  _result = &result;
  _literals.reset();
  _formulas.reset();
  Formula* f = unit->asFormulaUnit()->formula();
  // The constants are dealt with here because step sends every connective other than LITERAL, AND
  // and OR to qarg(): FALSE gives the empty clause, TRUE gives none.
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
  _steps.reset();
  _steps.push(Step{Step::CLAUSIFY, {f}});
  while (_steps.isNonEmpty()) {
    step(_steps.pop());
  }
}

void CNF::step(Step s)
{
  switch (s.kind) {
  case Step::RESUME:
    _formulas.push(s.formula);
    _literals.pop();
    return;
  case Step::TRUNCATE:
    _formulas.truncate(s.owed);
    return;
  case Step::CONJUNCTS: {
    if (!s.members) {
      return;
    }
    if (s.members->tail()) {
      Step rest{Step::CONJUNCTS, {}};
      rest.members = s.members->tail();
      _steps.push(rest);
    }
    _steps.push(Step{Step::CLAUSIFY, {s.members->head()}});
    return;
  }
  case Step::CLAUSIFY:
    break;
  }
  Formula* f = s.formula;
  switch (f->connective()) {
  case LITERAL:
    _literals.push(f->literal());
    if (_formulas.isEmpty()) {
      makeClause();
      _literals.pop();
    } else {
      // the next owed formula goes on with this literal in the clause
      Formula* g = _formulas.pop();
      _steps.push(Step{Step::RESUME, {g}});
      _steps.push(Step{Step::CLAUSIFY, {g}});
    }
    return;
  case AND: {
    Step members{Step::CONJUNCTS, {}};
    members.members = f->args();
    _steps.push(members);
    return;
  }
  case OR: {
    // the last member now, the others owed
    Step truncate{Step::TRUNCATE, {}};
    // For (p & q) | r the size is 0: r is taken first with p & q owed, giving [r, p] and [r, q];
    // RESUME then puts p & q back, and truncating to 0 removes it.
    truncate.owed = _formulas.size();
    _steps.push(truncate);
    for (FormulaList* c = f->args(); c; c = c->tail()) {
      _formulas.push(c->head());
    }
    _steps.push(Step{Step::CLAUSIFY, {_formulas.pop()}});
    return;
  }
  default:
    // a universal quantifier: its variables become the clause's
    _steps.push(Step{Step::CLAUSIFY, {f->qarg()}});
    return;
  }
}

} // namespace Shell
