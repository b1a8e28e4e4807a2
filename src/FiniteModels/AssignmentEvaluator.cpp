/*
 * Decides whether clauses and formulas hold in a finite model by trying the assignments of domain
 * elements to their variables. Elements are numbered from 1, and 0 stands for a value the model
 * does not give, which ends in an exception once a literal or an enclosing term needs it. Clauses
 * and quantifiers both set their variables to 1 and step them through nextValues; literals then
 * read them from the shared map values while their terms are computed. The working stacks are
 * members, so a walk over terms or over formulas cannot be started inside another of the same
 * kind.
 */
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

unsigned AssignmentEvaluator::variableValue(TermList t)
{
  unsigned v;
  if (!values.find(t.var(), v)) {
    throw Lib::UserErrorException("Was not expecting free variables in ", t.toString());
  }
  return v;
}

// Hands its argument back so that the check can wrap each push in value: no special term gets onto
// openTerms, and the first one met in walking order is the one reported.
Term* AssignmentEvaluator::evaluable(Term* term)
{
  if (term->isSpecial()) {
    throw Lib::UserErrorException("Cannot evaluate ", term->toString(), ", not supported");
  }
  return term;
}

// With stacks of its own, since a term may nest deeper than the native
// stack; the arguments are taken first to last and depth first, so that a
// term that cannot be evaluated is reported as by a walk that calls itself.
unsigned AssignmentEvaluator::value(TermList t)
{
  // May return 0 for the outermost term, leaving the caller to report it with the whole literal; a
  // 0 further inside throws here, as it cannot be passed on as an argument.
  if (t.isVar()) {
    return variableValue(t);
  }
  // Results of finished arguments of all open terms share argumentValues, innermost term on top.
  // For f(x, g(y)) with x = 2 and y = 3 the stack holds 2, then 2 3; g takes the 3 and pushes its
  // own value, and f then takes both.
  openTerms.reset();
  argumentValues.reset();
  openTerms.push({evaluable(t.term()), 0});
  while (true) {
    OpenTerm& top = openTerms.top();
    Term* term = top.term;
    if (top.next < term->arity()) {
      // The step to the next argument comes before the push, so the term resumes behind this
      // argument once the nested one is done.
      TermList a = *term->nthArgument(top.next++);
      if (a.isTerm()) {
        openTerms.push({evaluable(a.term()), 0});
        continue;
      }
      unsigned v = variableValue(a);
      if (v == 0) {
        throw Lib::UserErrorException("Could not evaluate ", term->toString());
      }
      argumentValues.push(v);
      continue;
    }
    unsigned n = term->arity();
    argumentScratch.ensure(n);
    for (unsigned i = 0; i < n; i++) {
      // The last n entries belong to this term, in argument order: with 5 entries and n = 2,
      // entries 3 and 4 are copied.
      argumentScratch[i] = argumentValues[argumentValues.size() - n + i];
    }
    argumentValues.truncate(argumentValues.size() - n);
    unsigned v = model.functionValue(term->functor(), argumentScratch);
    openTerms.pop();
    if (openTerms.isEmpty()) {
      return v;
    }
    if (v == 0) {
      // After the pop the top is the enclosing term, so the message names the term whose argument
      // has no value, as it does for a variable above.
      throw Lib::UserErrorException("Could not evaluate ", openTerms.top().term->toString());
    }
    argumentValues.push(v);
  }
}

bool AssignmentEvaluator::holds(Literal* l)
{
  if (l->isEquality()) {
    unsigned a = value(*l->nthArgument(0));
    unsigned b = value(*l->nthArgument(1));
    if (a == 0 || b == 0) {
      throw Lib::UserErrorException("Could not evaluate ", l->toString(), ", probably a partial model");
    }
    // Equal values satisfy a positive equality and different values a negated one.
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
  // A predicate value of 2 means true and any other nonzero value false; the sign of the literal
  // then keeps or flips that.
  return (v == 2) == l->isPositive();
}

// The sort list of the formula is used as far as it reaches: with two sorts, position 1 takes one
// step and gets the second. Beyond its end the sort is inferred from the formula. The result is
// cached by formula and position, since an inner quantifier is entered again for each instance of
// an outer one.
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

// Counts like an odometer with the last variable fastest: limits 2 and 3 give (1,1), (1,2), (1,3),
// (2,1), (2,2), (2,3). After the last one it returns false with all variables back at 1. Each
// variable must already have a value. With count 0 it returns false at once, so a quantifier or
// clause without variables has exactly one instance.
bool AssignmentEvaluator::nextValues(const unsigned* vars, const unsigned* limits, size_t count)
{
  for (size_t i = count; i > 0; i--) {
    unsigned& cur = values.get(vars[i - 1]);
    if (cur < limits[i - 1]) {
      cur++;
      return true;
    }
    cur = 1;
  }
  return false;
}

// With stacks of its own, since a formula may nest deeper than the native
// stack. The members and sides are taken in the order of the recursive
// definition, each junction, implication and quantifier ending at the first
// member or instance that decides it.
bool AssignmentEvaluator::holds(Formula* f)
{
  openFormulas.reset();
  quantifiedVars.reset();
  quantifiedLimits.reset();
  savedValues.reset();
  bool r = false;
  Formula* next = f;
  while (true) {
    // down from next to a subformula whose truth needs no walk below it
    bool reached = false;
    while (!reached) {
      switch (next->connective()) {
      case Kernel::LITERAL:
        r = holds(next->literal());
        reached = true;
        break;
      case Kernel::TRUE:
      case Kernel::FALSE:
        r = next->connective() == Kernel::TRUE;
        reached = true;
        break;
      case Kernel::AND:
      case Kernel::OR:
        if (!next->args()) {
          // An empty conjunction is true and an empty disjunction false.
          r = next->connective() == Kernel::AND;
          reached = true;
          break;
        }
        openFormulas.push({next, next->args()->tail(), false, false});
        next = next->args()->head();
        break;
      case Kernel::IMP:
      case Kernel::IFF:
      case Kernel::XOR:
        openFormulas.push({next, nullptr, false, false});
        next = next->left();
        break;
      case Kernel::NOT:
        openFormulas.push({next, nullptr, false, false});
        next = next->uarg();
        break;
      case Kernel::FORALL:
      case Kernel::EXISTS:
        if (!enterQuantifier(next)) {
          // Over an empty domain a universal formula is true and an existential one false; nothing
          // was left open, so nothing is pushed.
          r = next->connective() == Kernel::FORALL;
          reached = true;
          break;
        }
        openFormulas.push({next, nullptr, false, false});
        next = next->qarg();
        break;
      default:
        throw Lib::UserErrorException("Cannot evaluate ", next->toString(), ", not supported");
      }
    }
    // up, with r the truth of the subformula just done, to the first open
    // formula that needs another member, side or instance
    bool descend = false;
    while (!descend && openFormulas.isNonEmpty()) {
      OpenFormula& open = openFormulas.top();
      Formula* g = open.formula;
      switch (g->connective()) {
      case Kernel::AND:
      case Kernel::OR:
        // A true member leaves a conjunction undecided, a false one a disjunction. Otherwise, or
        // when no member is left, r already is the truth of the whole junction and passes up
        // unchanged.
        if (r == (g->connective() == Kernel::AND) && open.rest) {
          next = open.rest->head();
          open.rest = open.rest->tail();
          descend = true;
          continue;
        }
        break;
      case Kernel::IMP:
      case Kernel::IFF:
      case Kernel::XOR:
        if (!open.rightSide) {
          // A false left side makes the implication true without looking at the right; after a
          // true left side, the truth of the right side is the result.
          if (g->connective() == Kernel::IMP && !r) {
            r = true;
            break;
          }
          open.rightSide = true;
          open.leftTruth = r;
          next = g->right();
          descend = true;
          continue;
        }
        if (g->connective() != Kernel::IMP) {
          // With left true and right false the sides differ, so the inner comparison is false: IFF
          // gives false, XOR true.
          r = (open.leftTruth == r) == (g->connective() == Kernel::IFF);
        }
        break;
      case Kernel::NOT:
        r = !r;
        break;
      default: { // a quantifier
        bool universal = g->connective() == Kernel::FORALL;
        size_t count = static_cast<size_t>(Kernel::VList::length(g->vars()));
        // Inner quantifiers have been left by now, so the variables of this one are the top count
        // entries.
        size_t base = quantifiedVars.size() - count;
        // The values advance only while the instance just done leaves the quantifier undecided;
        // once it stops, r is its truth.
        if (r == universal && nextValues(quantifiedVars.begin() + base, quantifiedLimits.begin() + base, count)) {
          next = g->qarg();
          descend = true;
          continue;
        }
        leaveQuantifier(count);
        break;
      }
      }
      openFormulas.pop();
    }
    if (!descend) {
      return r;
    }
  }
}

// The variables in order, each over its sort's domain, in odometer order.
// False when a domain is empty, with the old values back.
bool AssignmentEvaluator::enterQuantifier(Formula* f)
{
  size_t base = quantifiedVars.size();
  unsigned position = 0;
  for (Kernel::VList* v = f->vars(); v; v = v->tail(), position++) {
    unsigned var = static_cast<unsigned>(v->head());
    std::pair<unsigned, bool> old(0, false);
    // An outer quantifier may bind the same variable, so its value is kept, with a flag telling
    // whether there was one, and comes back in leaveQuantifier.
    old.second = values.find(var, old.first);
    savedValues.push(old);
    quantifiedVars.push(var);
    quantifiedLimits.push(model.sortSize(quantifiedSort(f, position, var)));
  }
  bool empty = false;
  for (size_t i = base; i < quantifiedVars.size(); i++) {
    empty = empty || quantifiedLimits[i] == 0;
    values.set(quantifiedVars[i], 1);
  }
  if (empty) {
    leaveQuantifier(quantifiedVars.size() - base);
  }
  return !empty;
}

// The three stacks grow and shrink together, so one base index serves them all.
void AssignmentEvaluator::leaveQuantifier(size_t count)
{
  size_t base = quantifiedVars.size() - count;
  for (size_t i = base; i < quantifiedVars.size(); i++) {
    if (savedValues[i].second) {
      values.set(quantifiedVars[i], savedValues[i].first);
    } else {
      values.remove(quantifiedVars[i]);
    }
  }
  quantifiedVars.truncate(base);
  quantifiedLimits.truncate(base);
  savedValues.truncate(base);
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
      // A variable over an empty domain leaves no instances, so the clause holds vacuously.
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
    // Stops at the first true literal, so an undefined value in a later literal goes unnoticed for
    // this instance. An empty clause has no true literal and fails on its single instance.
    for (unsigned i = 0; i < cl->length() && !some; i++) {
      some = holds((*cl)[i]);
    }
    if (!some) {
      return false;
    }
    if (!nextValues(vars.begin(), limits.begin(), vars.size())) {
      return true;
    }
  }
}

} // namespace FMB
