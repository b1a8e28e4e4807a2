/*
 * Replaces a clause without proper function symbols by its instances over the signature's
 * constants, and builds the equality axioms that can go with them. The applicator gathers the
 * constants once, numbers a clause's variables as slots and steps through the assignments;
 * ground() turns each assignment into a clause. Since a literal often has fewer variables than its
 * clause, its instances are kept in a table and reused across assignments. The slot runs and table
 * offsets are rebuilt for each clause, and prefetching and lookup both depend on them.
 */
#include "Shell/Preprocessing/Grounding.hpp"

#include "Indexing/TermSharing.hpp"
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
    if (sym->fnType()->result() != Sorts::SRT_DEFAULT) {
      throw Lib::UserErrorException("grounding mode can (currently) only be used on unsorted problems, problem with ",
                                    sig->functionName(f));
    }
    _constants.push(TermList(Term::createConstant(f)));
  }
  // Without a constant, a clause with variables would have no instance at all, so one is invented.
  // From here on there is at least one constant, which also keeps _lastIndex from wrapping below
  // zero.
  if (_constants.isEmpty()) {
    unsigned c = sig->addFreshFunction(0, "sG");
    sig->getFunction(c)->setType(OperatorType::getFunctionType({}, Sorts::SRT_DEFAULT));
    _constants.push(TermList(Term::createConstant(c)));
  }
  _lastIndex = static_cast<unsigned>(_constants.size()) - 1;
}

void Grounding::GroundingApplicator::initForClause(Clause* cl)
{
  _varSlots.reset();
  unsigned next = 0;
  for (unsigned i = 0; i < cl->length(); i++) {
    VariableIterator vit((*cl)[i]);
    while (vit.hasNext()) {
      // The insertion succeeds only for a variable not seen before, so slots are numbered without
      // gaps in order of first occurrence.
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

bool Grounding::GroundingApplicator::newAssignment()
{
  // The first call delivers the all-zero assignment as it stands. A ground clause has no slots, so
  // it gets this one assignment and the next call returns false.
  if (_fresh) {
    _fresh = false;
    return _constants.isNonEmpty() || _slots == 0;
  }
  // Counts like an odometer with the last slot fastest. Two constants and two slots give 00, 01,
  // 10, 11; the next call wraps both back to 0 and returns false.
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

namespace {

// A literal of more variables than this builds its instances directly.
constexpr unsigned MAX_KEPT_INSTANCES = 1u << 12;
constexpr unsigned NO_MEMO = ~0u;

} // namespace

unsigned Grounding::instanceSlot(unsigned lit)
{
  // Reads the values of the literal's variables as digits in base constantCount. With 3 constants
  // and values 1 and 2 the key is 1 * 3 + 2 = 5, within 0 to 8. It must not be called for a
  // NO_MEMO literal, which has no offset to add to.
  unsigned key = 0;
  unsigned base = _applicator.constantCount();
  for (unsigned k = _litSlotsStart[lit]; k < _litSlotsStart[lit + 1]; k++) {
    key = key * base + _applicator.valueOf(_litSlots[k]);
  }
  return _instancesStart[lit] + key;
}

// Every value combination of a kept literal's variables occurs in some
// assignment, so each of its instances will be looked up in the sharing
// table. Their table cells, then the literals stored there, are asked for
// first, so that the lookups' cache misses overlap. Nothing is built here:
// literals are still made in the order the assignments need them.
void Grounding::prefetchInstances(Clause* cl)
{
  unsigned base = _applicator.constantCount();
  _prefetchHashes.reset();
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* l = (*cl)[i];
    unsigned first = _litSlotsStart[i];
    unsigned vars = _litSlotsStart[i + 1] - first;
    // the literals whose lookup hashes the arguments as given
    if (_instancesStart[i] == NO_MEMO || vars == 0 || l->isEquality() || l->commutative()) {
      continue;
    }
    unsigned n = l->arity();
    _prefetchArgs.ensure(n);
    _prefetchDigits.ensure(vars);
    for (unsigned d = 0; d < vars; d++) {
      _prefetchDigits[d] = 0;
    }
    for (;;) {
      for (unsigned j = 0; j < n; j++) {
        // Looking at the top-level arguments is enough because ground() has already refused
        // function symbols with arguments: each one is a variable or a constant.
        TermList arg = *l->nthArgument(j);
        if (arg.isVar()) {
          unsigned slot = _applicator.slotOf(arg.var());
          unsigned d = 0;
          while (_litSlots[first + d] != slot) {
            d++;
          }
          arg = _applicator.constant(_prefetchDigits[d]);
        }
        _prefetchArgs[j] = arg;
      }
      unsigned h = Term::hash(l->header(), n, _prefetchArgs.array());
      env.sharing->prefetchLiteral(h);
      _prefetchHashes.push(h);
      unsigned d = vars;
      // Steps to the next combination: trailing digits at their maximum go back to 0 and the one
      // before them rises. When d reaches 0 all have wrapped and the literal is done.
      while (d > 0 && _prefetchDigits[d - 1] == base - 1) {
        _prefetchDigits[--d] = 0;
      }
      if (d == 0) {
        break;
      }
      _prefetchDigits[d - 1]++;
    }
  }
  for (unsigned h : _prefetchHashes) {
    env.sharing->prefetchStoredLiteral(h);
  }
}

Grounding::ClauseList* Grounding::ground(Clause* cl)
{
  // Must come before anything else here, as the prefetching relies on flat arguments.
  refuseFunctions(cl);
  ClauseList* res = nullptr;
  unsigned n = cl->length();
  _applicator.initForClause(cl);

  _litSlots.reset();
  _litSlotsStart.reset();
  _instancesStart.reset();
  _instances.reset();
  unsigned base = _applicator.constantCount();
  for (unsigned i = 0; i < n; i++) {
    _litSlotsStart.push(static_cast<unsigned>(_litSlots.size()));
    unsigned first = static_cast<unsigned>(_litSlots.size());
    VariableIterator vit((*cl)[i]);
    while (vit.hasNext()) {
      unsigned slot = _applicator.slotOf(vit.next().var());
      bool seen = false;
      // Each variable may enter the run once; a repeated one would add a digit to the key and
      // multiply the table size for nothing.
      for (unsigned k = first; k < _litSlots.size(); k++) {
        seen |= _litSlots[k] == slot;
      }
      if (!seen) {
        _litSlots.push(slot);
      }
    }
    unsigned combinations = 1;
    for (unsigned k = first; k < _litSlots.size() && combinations <= MAX_KEPT_INSTANCES; k++) {
      combinations *= base;
    }
    // The limit is on value combinations, not on variables: with 2 constants, 12 variables give
    // 4096 and are kept, while 13 are not.
    if (combinations > MAX_KEPT_INSTANCES) {
      _instancesStart.push(NO_MEMO);
      continue;
    }
    _instancesStart.push(static_cast<unsigned>(_instances.size()));
    for (unsigned k = 0; k < combinations; k++) {
      _instances.push(nullptr);
    }
  }
  // Closing entry, so that the last literal's run has an end too.
  _litSlotsStart.push(static_cast<unsigned>(_litSlots.size()));
  prefetchInstances(cl);

  while (_applicator.newAssignment()) {
    Clause* inst = new (n) Clause(n, NonspecificInference1(InferenceRule::GROUNDING, cl));
    inst->inference().setAge(cl->age());
    for (unsigned i = 0; i < n; i++) {
      if (_instancesStart[i] == NO_MEMO) {
        (*inst)[i] = SubstHelper::apply((*cl)[i], _applicator);
        continue;
      }
      // In p(X) | q(Y) with 10 constants there are 100 clauses, yet each literal is substituted
      // only 10 times. The table already has its full size, so the reference stays valid while the
      // entry is filled.
      Literal*& kept = _instances[instanceSlot(i)];
      if (!kept) {
        kept = SubstHelper::apply((*cl)[i], _applicator);
      }
      (*inst)[i] = kept;
    }
    // Pushing at the front leaves the instance of the last assignment first in the result.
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
  lits.reset();
  // With reflexivity this one clause covers both symmetry and transitivity. Taking x1 as x0 leaves
  // x0 = x2 implies x2 = x0, and symmetry then turns the shared left side into an ordinary chain.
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
  for (unsigned p = 1; p < predicates; p++) {
    Signature::Symbol* sym = env.signature->getPredicate(p);
    unsigned arity = sym->arity();
    OperatorType* type = sym->predType();
    // One congruence axiom for each argument position, so a predicate without arguments gets none.
    // Functions get none either, as ground() refuses those with arguments.
    for (unsigned k = 0; k < arity; k++) {
      args.reset();
      for (unsigned i = 0; i < arity; i++) {
        // The other positions start at variable 2 to stay clear of x0 and x1. For arity 3 and k =
        // 1 the clause is x0 != x1 | ~p(x2,x0,x4) | p(x2,x1,x4).
        args.push(TermList(i == k ? 0 : i + 2, false));
      }
      lits.reset();
      lits.push(Literal::createEquality(false, TermList(0, false), TermList(1, false), type->arg(k)));
      lits.push(Literal::create(p, arity, false, false, args.begin()));
      // Changed only after the negative literal is built, since both literals are made from the
      // same stack.
      args[k] = TermList(1, false);
      lits.push(Literal::create(p, arity, true, false, args.begin()));
      ClauseList::push(equalityAxiom(lits), res);
    }
  }
  return res;
}

} // namespace Shell
