/*
 * Checks formulas against a finite model given as units of the same problem. Control makes four
 * passes over one unit list: a sort check, collection of the domain constants, loading of the
 * definitions, and evaluation of the units that are not part of the model. The order matters,
 * because definitions are read by looking up domain constants and their numbers, and evaluation
 * needs the filled model. The set of constants and the map from constant to element number are the
 * state that the passes and helpers share. A refusal is a thrown user error, so the check ends at
 * the first problem found.
 */
#include "FiniteModels/ModelCheck.hpp"

#include <iostream>

#include "FiniteModels/FiniteModel.hpp"
#include "Kernel/AxiomNames.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Stack.hpp"

namespace FMB {

using namespace Kernel;
using Lib::DArray;
using Lib::DHMap;
using Lib::env;
using Lib::Stack;
using Lib::UserErrorException;

namespace {

// Report lines go straight to standard output, each flushed at once, so
// that the lines before a user error are all there.
void report(const vstring& line) { std::cout << line << std::endl; }

vstring unitName(Unit* u)
{
  vstring name;
  AxiomNames::find(u, name);
  return name;
}

bool isModelUnit(Unit* u) { return u->inputType() == UnitInputType::MODEL_DEFINITION; }

// ---- sorts: the model has one domain, so every term must be of sort $i

void refuseSort(const vstring& what, unsigned sort)
{
  throw UserErrorException("Model checking takes one domain, of sort $i: ", what, " uses the sort ",
                           env.sorts->sortName(sort));
}

// Walks the literal and its subterms with an explicit stack, so deep nesting does not deepen the
// call stack. Only the first entry popped is the literal itself; every later one is a function
// term.
void checkTermSorts(Literal* lit)
{
  Stack<Term*> todo;
  todo.push(lit);
  while (todo.isNonEmpty()) {
    Term* t = todo.pop();
    if (t->isSpecial()) {
      // evaluation refuses these with a message of its own
      continue;
    }
    if (t == lit) {
      if (lit->isEquality()) {
        // Equality is not tied to one sort, so the sort comes from this literal and not from a
        // predicate type.
        unsigned sort = SortHelper::getEqualityArgumentSort(lit);
        if (sort != Sorts::SRT_DEFAULT) {
          refuseSort("the equality " + lit->toString(), sort);
        }
      } else {
        OperatorType* type = env.signature->getPredicate(lit->functor())->predType();
        for (unsigned i = 0; i < lit->arity(); i++) {
          if (type->arg(i) != Sorts::SRT_DEFAULT) {
            refuseSort("the predicate " + env.signature->getPredicate(lit->functor())->name(), type->arg(i));
          }
        }
      }
    } else {
      const Signature::Symbol* sym = env.signature->getFunction(t->functor());
      OperatorType* type = sym->fnType();
      // For a constant this is the only test that applies, since the argument loops below do
      // nothing at arity zero.
      if (type->result() != Sorts::SRT_DEFAULT) {
        refuseSort("the function " + sym->name(), type->result());
      }
      for (unsigned i = 0; i < t->arity(); i++) {
        if (type->arg(i) != Sorts::SRT_DEFAULT) {
          refuseSort("the function " + sym->name(), type->arg(i));
        }
      }
    }
    for (unsigned i = 0; i < t->arity(); i++) {
      TermList arg = *t->nthArgument(i);
      // Variables are not pushed: a variable has the sort of the position it stands in, and that
      // position has just been checked.
      if (arg.isTerm()) {
        todo.push(arg.term());
      }
    }
  }
}

void checkSorts(Unit* u)
{
  // A clause has no quantifier list to inspect. Its variables are covered through the argument
  // positions they fill.
  if (u->isClause()) {
    Clause* c = u->asClause();
    for (unsigned i = 0; i < c->length(); i++) {
      checkTermSorts((*c)[i]);
    }
    return;
  }
  Stack<Formula*> todo;
  todo.push(u->asFormulaUnit()->formula());
  while (todo.isNonEmpty()) {
    Formula* f = todo.pop();
    switch (f->connective()) {
    case LITERAL:
      checkTermSorts(f->literal());
      break;
    case AND:
    case OR:
      for (FormulaList* l = f->args(); l; l = l->tail()) {
        todo.push(l->head());
      }
      break;
    case IMP:
    case IFF:
    case XOR:
      todo.push(f->left());
      todo.push(f->right());
      break;
    case NOT:
      todo.push(f->uarg());
      break;
    case FORALL:
    case EXISTS:
      // Catches a variable that is bound but does not occur in the body, which the walk over terms
      // would not meet.
      for (SList* s = f->sorts(); s; s = s->tail()) {
        if (s->head() != Sorts::SRT_DEFAULT) {
          refuseSort("a quantified variable", s->head());
        }
      }
      todo.push(f->qarg());
      break;
    default:
      break;
    }
  }
}

// Being noreturn, it lets callers rely on the tested condition from the next statement on, without
// an else branch.
[[noreturn]] void notDomainAxiom() { throw UserErrorException("finite_domain is not a domain axiom"); }

// The element numbers of a defined term's arguments, each of which must be
// a domain constant.
DArray<unsigned> elementArguments(Term* t, ModelCheck::DomainConstants& domainConstants,
                                  DHMap<Term*, unsigned>& numbers)
{
  // A literal is a term as well, so this serves both f(a,b) and p(a,b). With a numbered 1 and b
  // numbered 2, p(b,a) yields the array 2, 1. Arity zero yields an empty array.
  DArray<unsigned> args(t->arity());
  for (unsigned i = 0; i < t->arity(); i++) {
    TermList arg = *t->nthArgument(i);
    if (!arg.isTerm() || !domainConstants.contains(arg.term())) {
      throw UserErrorException("Expect term on left of definition to be grounded with domain constants");
    }
    // The lookup relies on the membership test above: the map was filled from the same set, so a
    // constant in the set has a number.
    args[i] = numbers.get(arg.term());
  }
  return args;
}

} // namespace

// ---------------------------------------------------------------- the parts of a model

void ModelCheck::checkIsDomainLiteral(Literal* literal, int& domainVariable, DomainConstants& domainConstants)
{
  if (!literal->isEquality() || literal->isNegative()) {
    notDomainAxiom();
  }
  TermList left = *literal->nthArgument(0);
  TermList right = *literal->nthArgument(1);
  TermList variable;
  TermList constant;
  // Both X = a and a = X are accepted. Two variables, or two sides that are not variables, are
  // refused.
  if (right.isVar()) {
    if (left.isVar()) {
      notDomainAxiom();
    }
    variable = right;
    constant = left;
  } else {
    if (!left.isVar()) {
      notDomainAxiom();
    }
    variable = left;
    constant = right;
  }
  int var = static_cast<int>(variable.var());
  // The value -1 means that no variable has been seen in this axiom. In X = a | Y = b with X
  // numbered 0 and Y numbered 1, the first literal records 0 and the second is refused.
  if (domainVariable == -1) {
    domainVariable = var;
  } else if (domainVariable != var) {
    notDomainAxiom();
  }
  Term* c = constant.term();
  // A repeated constant must be refused here, because the caller counts literals: X = a | X = a
  // would otherwise give size 2 with one constant in the set.
  if (c->isSpecial() || c->arity() != 0 || domainConstants.contains(c)) {
    notDomainAxiom();
  }
  domainConstants.insert(c);
}

void ModelCheck::addDefinition(FiniteModel& model, Literal* literal, bool negated, DomainConstants& domainConstants,
                               DHMap<Term*, unsigned>& domainConstantNumbers)
{
  auto isDomainConstant = [&](TermList t) { return t.isTerm() && domainConstants.contains(t.term()); };

  if (literal->isEquality()) {
    // A negated equation such as f(a) != b only rules out one value and cannot fill a table entry.
    // The test is plain, so a doubly negated equation is refused too.
    if (literal->isNegative() || negated) {
      throw UserErrorException("Cannot have negated function definition");
    }
    TermList left = *literal->nthArgument(0);
    TermList right = *literal->nthArgument(1);
    // The right side is the value unless the left side is a domain constant, so b = f(a) is read
    // like f(a) = b. If both sides are domain constants, one of them still ends up in defined, and
    // the next test refuses the literal.
    TermList value = right;
    TermList defined = left;
    if (isDomainConstant(left)) {
      value = left;
      defined = right;
    }
    if (isDomainConstant(defined)) {
      throw UserErrorException("Cannot have equality between domain elements:\n", literal->toString());
    }
    if (!isDomainConstant(value)) {
      throw UserErrorException("Expect domain constant on right of definition");
    }
    unsigned element = domainConstantNumbers.get(value.term());
    if (defined.isVar() || defined.term()->isSpecial()) {
      throw UserErrorException("Expect term on left of definition");
    }
    Term* t = defined.term();
    DArray<unsigned> args = elementArguments(t, domainConstants, domainConstantNumbers);
    // Zero stands for an entry without a value, which is unambiguous because element numbers start
    // at 1. Stating the same definition twice is accepted; only a different element conflicts.
    unsigned old = model.functionValue(t->functor(), args);
    if (old && old != element) {
      throw UserErrorException("Conflicting definitions of ", t->toString(), " in model");
    }
    if (t->arity() == 0) {
      model.addConstantDefinition(t->functor(), element);
    } else {
      model.addFunctionDefinition(t->functor(), args, element);
    }
    return;
  }

  // The sign of the literal and the enclosing negation cancel out: p(a) with negated false gives
  // true, a negative literal with negated true also gives true, and exactly one negation gives
  // false.
  bool truth = literal->isNegative() == negated;
  DArray<unsigned> args = elementArguments(literal, domainConstants, domainConstantNumbers);
  // A stored predicate value is 0 for no entry, 2 for true and otherwise false. If old is 2 and
  // the new truth is false, the comparison becomes true != false and the definition is refused.
  unsigned old = model.predicateValue(literal->functor(), args);
  if (old && (old == 2) != truth) {
    // The message names the atom without its sign, since the conflict is about the entry and not
    // about one of its two values.
    Literal* atom = literal->isPositive() ? literal : Literal::complementaryLiteral(literal);
    throw UserErrorException("Conflicting definitions of ", atom->toString(), " in model");
  }
  if (literal->arity() == 0) {
    model.addPropositionalDefinition(literal->functor(), truth);
  } else {
    model.addPredicateDefinition(literal->functor(), args, truth);
  }
}

// ---------------------------------------------------------------- the check

void ModelCheck::doCheck(Problem*& problem)
{
  // Covers model units and the formulas to be checked alike, and runs before the first report
  // line, so a sort error comes with no partial report.
  for (UnitList* it = problem->units(); it; it = it->tail()) {
    checkSorts(it->head());
  }

  // domain pass
  DomainConstants domainConstants;
  // Counts domain literals. As repeated constants are refused, it ends equal to the number of
  // constants in the set.
  unsigned domainSize = 0;
  for (UnitList* it = problem->units(); it; it = it->tail()) {
    Unit* u = it->head();
    if (!isModelUnit(u) || unitName(u) != "finite_domain") {
      continue;
    }
    // Reset for each axiom, so two finite_domain axioms may use different variables. Their
    // constants still go into one set and add up to one size.
    int domainVariable = -1;
    if (u->isClause()) {
      Clause* c = u->asClause();
      for (unsigned i = 0; i < c->length(); i++) {
        domainSize++;
        checkIsDomainLiteral((*c)[i], domainVariable, domainConstants);
      }
      continue;
    }
    Formula* f = u->getFormula();
    // The quantifier test has to come first, since the body is read only once the formula is known
    // to be quantified.
    if (f->connective() != FORALL || f->qarg()->connective() != OR) {
      notDomainAxiom();
    }
    for (FormulaList* l = f->qarg()->args(); l; l = l->tail()) {
      if (l->head()->connective() != LITERAL) {
        notDomainAxiom();
      }
      domainSize++;
      checkIsDomainLiteral(l->head()->literal(), domainVariable, domainConstants);
    }
  }
  // quantifiers over an empty domain say nothing that TPTP allows
  if (domainSize == 0) {
    throw UserErrorException("The model has no domain elements: finite_domain is missing or empty");
  }

  report("Detected model of size " + Lib::Int::toString(domainSize));
  report("Distinct domain assumed, domain elements are:");
  DHMap<Term*, unsigned> domainConstantNumbers;
  unsigned next = 1;
  // Numbers follow the order in which the set yields the constants, not their order in the axiom.
  // Three constants get 1, 2 and 3, and 0 stays free to mean no value.
  for (DomainConstants::Iterator it(domainConstants); it.hasNext();) {
    Term* c = it.next();
    report(c->toString());
    domainConstantNumbers.insert(c, next++);
  }

  // load pass
  report("Loading model...");
  FiniteModel model(domainSize);
  for (UnitList* it = problem->units(); it; it = it->tail()) {
    Unit* u = it->head();
    if (!isModelUnit(u)) {
      continue;
    }
    vstring name = unitName(u);
    // The domain axiom was consumed by the pass above, and giving each constant its own number
    // already makes the constants distinct.
    if (name == "finite_domain" || name == "distinct_domain") {
      continue;
    }
    if (u->isClause()) {
      throw UserErrorException("Expecting model to use formulas i.e. fof");
    }
    Formula* f = u->getFormula();
    switch (f->connective()) {
    case LITERAL:
      addDefinition(model, f->literal(), false, domainConstants, domainConstantNumbers);
      break;
    case NOT:
      if (f->uarg()->connective() != LITERAL) {
        throw UserErrorException("Unexpected negation in ", f->toString());
      }
      addDefinition(model, f->uarg()->literal(), true, domainConstants, domainConstantNumbers);
      break;
    // Only one level of conjunction is opened. A conjunction nested in this one is refused as
    // badly formed, and so is a quantified part.
    case AND:
      for (FormulaList* l = f->args(); l; l = l->tail()) {
        Formula* g = l->head();
        if (g->connective() == LITERAL) {
          addDefinition(model, g->literal(), false, domainConstants, domainConstantNumbers);
        } else if (g->connective() == NOT && g->uarg()->connective() == LITERAL) {
          addDefinition(model, g->uarg()->literal(), true, domainConstants, domainConstantNumbers);
        } else {
          throw UserErrorException("Badly formed definition");
        }
      }
      break;
    default:
      throw UserErrorException("Expecting conjunction of definitions in model:\n", f->toString());
    }
  }
  report("Model loaded");

  // check pass
  report("Checking formulas...");
  for (UnitList* it = problem->units(); it; it = it->tail()) {
    Unit* u = it->head();
    if (isModelUnit(u)) {
      continue;
    }
    // Printed before evaluation, so that if evaluation throws, the last line shows which unit
    // caused it.
    report("Checking " + u->toString() + "...");
    bool value = model.evaluate(u);
    report(vstring("Evaluates to ") + (value ? "True" : "False"));
  }
}

} // namespace FMB
