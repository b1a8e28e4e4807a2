#include "FiniteModels/AssignmentEvaluator.hpp"

#include "FiniteModels/FiniteModelMultiSorted.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/System.hpp"

namespace FMB {

using Kernel::Formula;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;

AssignmentEvaluator::~AssignmentEvaluator()
{
  for (auto* a : scratch) {
    delete a;
  }
}

unsigned AssignmentEvaluator::value(TermList t)
{
  if (t.isVar()) {
    unsigned v;
    if (!values.find(t.var(), v)) {
      throw Lib::UserErrorException("Was not expecting free variables in ", t.toString());
    }
    return v;
  }
  Term* term = t.term();
  if (term->isSpecial()) {
    throw Lib::UserErrorException("Cannot evaluate ", term->toString(), ", not supported");
  }
  unsigned n = term->arity();
  if (depth == scratch.size()) {
    scratch.push(new Lib::DArray<unsigned>());
  }
  Lib::DArray<unsigned>& args = *scratch[depth];
  depth++;
  args.ensure(n);
  for (unsigned i = 0; i < n; i++) {
    unsigned a = value(*term->nthArgument(i));
    if (a == 0) {
      depth--;
      throw Lib::UserErrorException("Could not evaluate ", term->toString());
    }
    args[i] = a;
  }
  depth--;
  return model.functionValue(term->functor(), args);
}

bool AssignmentEvaluator::holds(Literal* l)
{
  if (l->isEquality()) {
    unsigned a = value(*l->nthArgument(0));
    unsigned b = value(*l->nthArgument(1));
    if (a == 0 || b == 0) {
      throw Lib::UserErrorException("Could not evaluate ", l->toString(), ", probably a partial model");
    }
    return (a == b) == l->isPositive();
  }
  unsigned n = l->arity();
  Lib::DArray<unsigned> args(n);
  for (unsigned i = 0; i < n; i++) {
    args[i] = value(*l->nthArgument(i));
    if (args[i] == 0) {
      throw Lib::UserErrorException("Could not evaluate ", l->toString(), ", probably a partial model");
    }
  }
  unsigned v = model.predicateValue(l->functor(), args);
  if (v == 0) {
    throw Lib::UserErrorException("Could not evaluate ", l->toString(), ", probably a partial model");
  }
  return (v == 2) == l->isPositive();
}

unsigned AssignmentEvaluator::quantifiedSort(Formula* f, unsigned position, unsigned var)
{
  unsigned sort;
  if (quantifiedSorts.find({f, position}, sort)) {
    return sort;
  }
  Kernel::SList* sorts = f->sorts();
  for (unsigned i = 0; sorts && i < position; i++) {
    sorts = sorts->tail();
  }
  if (sorts) {
    sort = sorts->head();
  } else if (!Kernel::SortHelper::tryGetVariableSort(var, f, sort)) {
    throw Lib::UserErrorException("Failed to get sort of ", Lib::Int::toString(var), " in ", f->toString());
  }
  quantifiedSorts.insert({f, position}, sort);
  return sort;
}

bool AssignmentEvaluator::nextValues(const Lib::Stack<unsigned>& vars, const Lib::Stack<unsigned>& limits)
{
  for (size_t i = vars.size(); i > 0; i--) {
    unsigned& cur = values.get(vars[i - 1]);
    if (cur < limits[i - 1]) {
      cur++;
      return true;
    }
    cur = 1;
  }
  return false;
}

bool AssignmentEvaluator::holds(Formula* f)
{
  switch (f->connective()) {
  case Kernel::LITERAL:
    return holds(f->literal());
  case Kernel::AND:
    for (Kernel::FormulaList* l = f->args(); l; l = l->tail()) {
      if (!holds(l->head())) {
        return false;
      }
    }
    return true;
  case Kernel::OR:
    for (Kernel::FormulaList* l = f->args(); l; l = l->tail()) {
      if (holds(l->head())) {
        return true;
      }
    }
    return false;
  case Kernel::IMP:
    return !holds(f->left()) || holds(f->right());
  case Kernel::IFF:
    return holds(f->left()) == holds(f->right());
  case Kernel::XOR:
    return holds(f->left()) != holds(f->right());
  case Kernel::NOT:
    return !holds(f->uarg());
  case Kernel::TRUE:
    return true;
  case Kernel::FALSE:
    return false;
  case Kernel::FORALL:
  case Kernel::EXISTS: {
    bool universal = f->connective() == Kernel::FORALL;
    // the variables in order, each over its sort's domain, with odometer
    // order and an early end at the first instance that decides
    Lib::Stack<unsigned> vars;
    Lib::Stack<unsigned> limits;
    Lib::Stack<std::pair<unsigned, bool>> saved;
    unsigned position = 0;
    for (Kernel::VList* v = f->vars(); v; v = v->tail(), position++) {
      unsigned var = static_cast<unsigned>(v->head());
      std::pair<unsigned, bool> old(0, false);
      old.second = values.find(var, old.first);
      saved.push(old);
      vars.push(var);
      limits.push(model.sortSize(quantifiedSort(f, position, var)));
    }
    bool result = universal;
    bool empty = false;
    for (unsigned i = 0; i < vars.size(); i++) {
      empty = empty || limits[i] == 0;
      values.set(vars[i], 1);
    }
    while (!empty) {
      if (holds(f->qarg()) != universal) {
        result = !universal;
        break;
      }
      if (!nextValues(vars, limits)) {
        break;
      }
    }
    for (unsigned i = 0; i < vars.size(); i++) {
      if (saved[i].second) {
        values.set(vars[i], saved[i].first);
      } else {
        values.remove(vars[i]);
      }
    }
    return result;
  }
  default:
    throw Lib::UserErrorException("Cannot evaluate ", f->toString(), ", not supported");
  }
}

bool AssignmentEvaluator::holdsEverywhere(Kernel::Clause* cl)
{
  Kernel::SortHelper::VarSortMap sorts;
  Kernel::SortHelper::collectVariableSorts(cl, sorts);
  Lib::Stack<unsigned> vars;
  Lib::Stack<unsigned> limits;
  auto it = sorts.items();
  while (it.hasNext()) {
    auto [var, sort] = it.next();
    vars.push(var);
    limits.push(model.sortSize(sort));
    if (limits.top() == 0) {
      return true;
    }
  }
  values.reset();
  for (unsigned v : vars) {
    values.set(v, 1);
  }
  while (true) {
    // the instances of a long clause can outlast the time limit
    Lib::System::safePoint();
    bool some = false;
    for (unsigned i = 0; i < cl->length() && !some; i++) {
      some = holds((*cl)[i]);
    }
    if (!some) {
      return false;
    }
    if (!nextValues(vars, limits)) {
      return true;
    }
  }
}

} // namespace FMB
