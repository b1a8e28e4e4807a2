/*
 * Turns a clause into its ground instances by running a counter of constants over its variables,
 * and builds equality axioms as clauses that still contain variables. The applicator collects the
 * constants once, at construction, so constants added to the signature later are not picked up.
 * For a clause, initForClause must come first, then newAssignment before a constant is read
 * through apply; ground follows that order and lets SubstHelper ask apply for the variables it
 * meets.
 */
#include "Shell/Grounding.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

Grounding::GroundingApplicator::GroundingApplicator() : _lastIndex(0), _slots(0), _fresh(false)
{
  Signature* sig = env.signature;
  unsigned functions = sig->functions();
  for (unsigned f = 0; f < functions; f++) {
    Signature::Symbol* sym = sig->getFunction(f);
    if (sym->arity() != 0) {
      continue;
    }
    // apply hands any constant to any variable without looking at sorts, so a constant of another
    // sort could give ill-sorted instances.
    if (sym->fnType()->result() != Sorts::SRT_DEFAULT) {
      throw Lib::UserErrorException("grounding mode can (currently) only be used on unsorted problems, problem with ",
                                    sig->functionName(f));
    }
    _constants.push(TermList(Term::createConstant(f)));
  }
  if (_constants.isEmpty()) {
    unsigned c = sig->addFreshFunction(0, "sG");
    sig->getFunction(c)->setType(OperatorType::getFunctionType({}, Sorts::SRT_DEFAULT));
    _constants.push(TermList(Term::createConstant(c)));
  }
  // The stack holds at least one constant by now, so the subtraction cannot wrap below zero.
  _lastIndex = static_cast<unsigned>(_constants.size()) - 1;
}

void Grounding::GroundingApplicator::initForClause(Clause* cl)
{
  _varSlots.reset();
  unsigned next = 0;
  for (unsigned i = 0; i < cl->length(); i++) {
    VariableIterator vit((*cl)[i]);
    while (vit.hasNext()) {
      // insert fails for a variable that already has a slot, so slots run from 0 without gaps: for
      // p(X,Y) | q(Y,Z) next ends at 3, not 4.
      if (_varSlots.insert(vit.next().var(), next)) {
        next++;
      }
    }
  }
  _slots = next;
  _assignment.ensure(_slots);
  for (unsigned s = 0; s < _slots; s++) {
    _assignment[s] = 0;
  }
  _fresh = true;
}

// The first call hands out the all-zero assignment as it stands; later calls count up like an
// odometer whose digits are constant indices. Two constants and two variables give 00, 01, 10, 11,
// and the next call carries out of slot 0 and returns false. A clause without variables still gets
// one assignment, the empty one. The digits are back at zero after false, so initForClause has to
// run before another round.
bool Grounding::GroundingApplicator::newAssignment()
{
  if (_fresh) {
    _fresh = false;
    return _constants.isNonEmpty() || _slots == 0;
  }
  unsigned s = _slots;
  while (s > 0) {
    s--;
    if (_assignment[s] != _lastIndex) {
      _assignment[s]++;
      return true;
    }
    _assignment[s] = 0;
  }
  return false;
}

TermList Grounding::GroundingApplicator::apply(unsigned var) { return _constants[_assignment[_varSlots.get(var)]]; }

namespace {

// Only constants are substituted: a deeper term would leave instances out.
void refuseFunctions(Clause* cl)
{
  for (unsigned i = 0; i < cl->length(); i++) {
    NonVariableIterator it((*cl)[i]);
    while (it.hasNext()) {
      Term* t = it.next().term();
      if (t->arity() != 0) {
        throw Lib::UserErrorException(
            "grounding mode can (currently) only be used on problems without function symbols, problem with ",
            env.signature->functionName(t->functor()));
      }
    }
  }
}

} // namespace

Grounding::ClauseList* Grounding::ground(Clause* cl)
{
  // Checked before any instance is built, so a refusal leaves no partial list behind.
  refuseFunctions(cl);
  ClauseList* res = nullptr;
  unsigned n = cl->length();
  _applicator.initForClause(cl);
  // The number of instances is constants to the power of variables: 3 constants and 4 variables
  // give 81.
  while (_applicator.newAssignment()) {
    Clause* inst = new (n) Clause(n, NonspecificInference1(InferenceRule::GROUNDING, cl));
    inst->inference().setAge(cl->age());
    for (unsigned i = 0; i < n; i++) {
      (*inst)[i] = SubstHelper::apply((*cl)[i], _applicator);
    }
    ClauseList::push(inst, res);
  }
  return res;
}

namespace {

Clause* equalityAxiom(const Lib::Stack<Literal*>& lits)
{
  return Clause::fromStack(lits, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::EQUALITY_AXIOM));
}

} // namespace

void Grounding::getLocalEqualityAxioms(unsigned sort, bool otherThanReflexivity, ClauseList*& acc)
{
  TermList x0(0, false);
  TermList x1(1, false);
  TermList x2(2, false);
  Lib::Stack<Literal*> lits;
  lits.push(Literal::createEquality(true, x0, x0, sort));
  ClauseList::push(equalityAxiom(lits), acc);
  if (!otherThanReflexivity) {
    return;
  }
  // x0 = x1 and x0 = x2 imply x2 = x1. Together with reflexivity this also yields symmetry (take
  // x1 = x0) and then transitivity, so neither needs an axiom of its own.
  lits.reset();
  lits.push(Literal::createEquality(false, x0, x1, sort));
  lits.push(Literal::createEquality(false, x0, x2, sort));
  lits.push(Literal::createEquality(true, x2, x1, sort));
  ClauseList::push(equalityAxiom(lits), acc);
}

Grounding::ClauseList* Grounding::getEqualityAxioms(bool otherThanReflexivity)
{
  ClauseList* res = nullptr;
  getLocalEqualityAxioms(Sorts::SRT_DEFAULT, otherThanReflexivity, res);
  if (!otherThanReflexivity) {
    return res;
  }
  Lib::Stack<TermList> args;
  Lib::Stack<Literal*> lits;
  unsigned predicates = env.signature->predicates();
  // Predicate 0 is equality itself, which the axioms above cover.
  for (unsigned p = 1; p < predicates; p++) {
    Signature::Symbol* sym = env.signature->getPredicate(p);
    unsigned arity = sym->arity();
    OperatorType* type = sym->predType();
    // One congruence axiom per argument position, none for arity 0. For a binary p and k = 0 it
    // reads x0 != x1 | ~p(x0,x3) | p(x1,x3); the i + 2 keeps the other arguments clear of
    // variables 0 and 1.
    for (unsigned k = 0; k < arity; k++) {
      args.reset();
      for (unsigned i = 0; i < arity; i++) {
        args.push(TermList(i == k ? 0 : i + 2, false));
      }
      lits.reset();
      lits.push(Literal::createEquality(false, TermList(0, false), TermList(1, false), type->arg(k)));
      lits.push(Literal::create(p, arity, false, false, args.begin()));
      args[k] = TermList(1, false);
      lits.push(Literal::create(p, arity, true, false, args.begin()));
      ClauseList::push(equalityAxiom(lits), res);
    }
  }
  return res;
}

} // namespace Shell
