/*
 * Decides by SAT solving whether models can grow in a sort, and rewrites the clauses for sorts
 * where that is not established. The constructor turns clauses into constraints on two SAT
 * variables per predicate, passing each literal through monotone, safe and guards, and the
 * solver's verdict is the answer. monotonicSorts runs one such check per examined sort and hands
 * its flags to both rewriting operations. These add fresh symbols to the global signature and
 * change the caller's clause list, so they compute the flags first.
 */
#include "FiniteModels/Monotonicity.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Property.hpp"

namespace FMB {

using Kernel::Clause;
using Kernel::Literal;
using Kernel::Term;
using Kernel::TermList;
using Lib::DArray;
using Lib::Stack;
using SAT::SATLiteral;

using ClauseList = Lib::List<Clause*>;

// ================================================================ the check

Monotonicity::Monotonicity(ClauseList* clauses, unsigned sort) : sort(sort)
{
  solver.reset(new SAT::MinisatInterfacing(*Lib::env.options, true));
  unsigned preds = Lib::env.signature->predicates();
  // Predicate 0 is equality, whose meaning on added elements is fixed, so it gets no variables;
  // monotone and guards treat it separately.
  for (unsigned p = 1; p < preds; p++) {
    SATLiteral t(solver->newVar(), true);
    SATLiteral f(solver->newVar(), true);
    extendedTrue.insert(p, t);
    extendedFalse.insert(p, f);
    Stack<SATLiteral> exclusive;
    // The clause forbids choosing both extensions for one predicate. Choosing neither is allowed
    // and leaves the predicate free on added elements.
    exclusive.push(t.opposite());
    exclusive.push(f.opposite());
    addClause(exclusive);
  }
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Clause* c = cs->head();
    for (unsigned i = 0; i < c->length(); i++) {
      monotone(c, (*c)[i]);
    }
  }
  // Any answer other than satisfiable counts as not monotonic. That is the cautious side: at worst
  // a sort is rewritten without need.
  monotonic = solver->solve(UINT32_MAX) == SAT::SATSolver::SATISFIABLE;
}

Monotonicity::~Monotonicity()
{
  // The solver goes first because it still refers to the clauses destroyed below.
  solver.reset();
  for (SAT::SATClause* cl : satClauses) {
    cl->destroy();
  }
}

void Monotonicity::addClause(const Stack<SATLiteral>& lits)
{
  SAT::SATClause* cl = SAT::SATClause::fromStack(lits);
  satClauses.push(cl);
  solver->addClause(cl);
}

void Monotonicity::monotone(Clause* c, Literal* l)
{
  if (!l->isEquality()) {
    // A positive p(X) is at risk only if p is false on added elements, so its constraint starts
    // with the denial of that choice; a negative literal is the mirror image.
    SATLiteral start = l->isPositive() ? extendedFalse.get(l->functor()).opposite()
                                       : extendedTrue.get(l->functor()).opposite();
    for (unsigned i = 0; i < l->arity(); i++) {
      // Each argument needs a fresh stack, because safe appends the guards it finds to the one it
      // is given.
      Stack<SATLiteral> s;
      s.push(start);
      safe(c, l, *l->nthArgument(i), s);
    }
  } else if (l->isPositive()) {
    // X = a fails for an added element whatever the predicates do, so there is no starting
    // literal. Without a guard the constraint is the empty clause, and the sort is not monotonic.
    safe(c, l, *l->nthArgument(0));
    safe(c, l, *l->nthArgument(1));
  }
}

void Monotonicity::safe(Clause* c, Literal* l, TermList t)
{
  Stack<SATLiteral> s;
  safe(c, l, t, s);
}

void Monotonicity::safe(Clause* c, Literal* l, TermList t, Stack<SATLiteral>& start)
{
  // A term that is not a variable denotes an old element, and a variable of another sort does not
  // range over the added ones, so neither needs a constraint.
  if (!t.isVar() || Kernel::SortHelper::getVariableSort(t, l) != sort) {
    return;
  }
  for (unsigned i = 0; i < c->length(); i++) {
    // A full guard makes the clause true on added elements, so the collected literals are dropped.
    // Otherwise they are alternatives. For ~p(X) | X = a, the equality yields the constraint that
    // p is extended false. A further clause p(X) yields that p is not extended false or is
    // extended true, which together with the exclusion clause makes the problem unsatisfiable.
    if (guards((*c)[i], t.var(), start)) {
      return;
    }
  }
  addClause(start);
}

bool Monotonicity::guards(Literal* m, unsigned var, Stack<SATLiteral>& acc)
{
  bool occurs = false;
  // Only direct arguments count. In p(f(X)) the predicate is applied to an old element even when X
  // is an added one, so its extension does not help X.
  for (unsigned i = 0; i < m->arity(); i++) {
    TermList a = *m->nthArgument(i);
    occurs = occurs || (a.isVar() && a.var() == var);
  }
  if (!occurs) {
    return false;
  }
  if (m->isEquality()) {
    // X != t holds on an added element only when t cannot be one: a term's
    // value is an old element, another variable may take X's value.
    TermList other = *m->nthArgument(0);
    if (other.isVar() && other.var() == var) {
      other = *m->nthArgument(1);
    }
    return m->isNegative() && !other.isVar();
  }
  // This guard works only under the matching extension, so it is recorded as an alternative, and
  // false keeps the caller scanning the other literals.
  acc.push(m->isPositive() ? extendedTrue.get(m->functor()) : extendedFalse.get(m->functor()));
  return false;
}

// ================================================================ sort guards

DArray<bool> Monotonicity::monotonicSorts(bool check, ClauseList* clauses, const Shell::Property* property)
{
  unsigned n = Lib::env.sorts->count();
  // A sort some variable ranges over is examined whatever the property
  // says: the builder's own axioms for $o may reach a sort it saw unused.
  DArray<bool> quantified(n);
  for (unsigned j = 0; j < n; j++) {
    quantified[j] = false;
  }
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Kernel::SortHelper::VarSortMap sorts;
    Kernel::SortHelper::collectVariableSorts(cs->head(), sorts);
    auto items = sorts.items();
    while (items.hasNext()) {
      unsigned s = items.next().second;
      if (s < n) {
        quantified[s] = true;
      }
    }
  }
  DArray<bool> flags(n);
  for (unsigned j = 0; j < n; j++) {
    bool examined = j >= Kernel::Sorts::FIRST_USER_SORT || quantified[j] ||
                    (property ? property->sortUsed(j) : j == Kernel::Sorts::SRT_DEFAULT);
    if (!examined) {
      // An unexamined sort is flagged as monotonic so that neither operation creates a symbol for
      // it.
      flags[j] = true;
      continue;
    }
    // With check false the short circuit builds no SAT problem at all, and the sort is flagged for
    // rewriting.
    flags[j] = check && Monotonicity(clauses, j).isMonotonic();
  }
  return flags;
}

namespace {

// The variables of a clause with their sorts, highest variable first.
void sortedVariablesOf(Clause* c, Stack<std::pair<unsigned, unsigned>>& acc)
{
  Kernel::SortHelper::VarSortMap sorts;
  Kernel::SortHelper::collectVariableSorts(c, sorts);
  auto items = sorts.items();
  while (items.hasNext()) {
    acc.push(items.next());
  }
  // Sorting makes the order of the guards in a clause depend on variable numbers and not on the
  // order of the map.
  std::sort(acc.begin(), acc.end(), [](auto& a, auto& b) { return a.first > b.first; });
}

} // namespace

void Monotonicity::addSortPredicates(bool check, ClauseList*& clauses, DArray<unsigned>& deletedFunctions,
                                     const Shell::Property* property)
{
  // The variables of an axiom and the sorted variables of one clause;
  // process-wide scratch, so the operation is not reentrant.
  static Stack<TermList> vars;
  static Stack<std::pair<unsigned, unsigned>> sortedVariables;

  Kernel::Signature& sig = *Lib::env.signature;
  DArray<bool> monotonic = monotonicSorts(check, clauses, property);
  unsigned n = static_cast<unsigned>(monotonic.size());
  DArray<unsigned> sortPredicates(n);
  for (unsigned s = 0; s < n; s++) {
    // Zero is a placeholder for monotonic sorts; later reads of the array come after a test of the
    // sort's flag.
    sortPredicates[s] = 0;
    if (!monotonic[s]) {
      unsigned p = sig.addFreshPredicate(1, "sortPredicate_", Lib::env.sorts->sortName(s).c_str());
      sig.getPredicate(p)->setType(Kernel::OperatorType::getPredicateType({s}));
      sortPredicates[s] = p;
    }
  }

  ClauseList* created = nullptr;
  // The count is taken before the loop adds constants, so the loop over functions does not visit
  // them; each gets its axiom directly.
  unsigned functions = sig.functions();
  for (unsigned s = 0; s < n; s++) {
    if (monotonic[s]) {
      continue;
    }
    auto axiom = [&](Term* t) {
      Literal* l = Literal::create1(sortPredicates[s], true, TermList(t));
      Stack<Literal*> unit;
      unit.push(l);
      ClauseList::push(Clause::fromStack(unit, Kernel::Inference(Kernel::FromInput(Kernel::UnitInputType::AXIOM))),
                       created);
    };
    for (unsigned f = 0; f < functions; f++) {
      // The flag array may be shorter than the list of functions, so the index is tested first. A
      // function beyond its end counts as not deleted.
      if ((f < deletedFunctions.size() && deletedFunctions[f]) || sig.getFunction(f)->fnType()->result() != s) {
        continue;
      }
      unsigned arity = sig.getFunction(f)->arity();
      vars.reset();
      // The arguments are distinct variables: for a binary f and sort predicate P the axiom is
      // P(f(X0,X1)). It goes to the created list, which the guarding loop below does not scan, so
      // it stays unguarded.
      for (unsigned i = 0; i < arity; i++) {
        vars.push(TermList(i, false));
      }
      axiom(Term::create(f, arity, vars.begin()));
    }
    // Forces the predicate to hold for at least one element. Without it, a sort with no function
    // into it could have the predicate false everywhere, and its guarded clauses would hold
    // trivially.
    unsigned c = sig.addSkolemFunction(0);
    sig.getFunction(c)->setType(Kernel::OperatorType::getConstantsType(s));
    axiom(Term::createConstant(c));
  }

  // Every variable that occurs is guarded, whatever its number.
  ClauseList* kept = nullptr;
  Stack<Literal*> lits;
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Clause* c = cs->head();
    sortedVariables.reset();
    sortedVariablesOf(c, sortedVariables);
    lits.reset();
    for (auto [v, s] : sortedVariables) {
      if (!monotonic[s]) {
        // If only X has a non-monotonic sort, q(X,Y) becomes q(X,Y) | ~P(X). Making P false on
        // added elements then satisfies the clause there.
        lits.push(Literal::create1(sortPredicates[s], false, TermList(v, false)));
      }
    }
    if (lits.isEmpty()) {
      ClauseList::push(c, kept);
      continue;
    }
    Stack<Literal*> all;
    for (unsigned i = 0; i < c->length(); i++) {
      all.push((*c)[i]);
    }
    for (Literal* l : lits) {
      all.push(l);
    }
    Clause* guarded = Clause::fromStack(
        all, Kernel::Inference(Kernel::NonspecificInference1(Kernel::InferenceRule::ADD_SORT_PREDICATES, c)));
    ClauseList::push(guarded, created);
  }
  // The clauses live on through the two new lists, so the old list can go. Pushing at the front
  // had reversed the kept clauses; reversing again restores their order, with the created ones
  // after them.
  ClauseList::destroy(clauses);
  clauses = ClauseList::concat(ClauseList::reverse(kept), created);
}

void Monotonicity::addSortFunctions(bool check, ClauseList*& clauses, const Shell::Property* property)
{
  Kernel::Signature& sig = *Lib::env.signature;
  DArray<bool> monotonic = monotonicSorts(check, clauses, property);
  unsigned n = static_cast<unsigned>(monotonic.size());
  DArray<unsigned> sortFunctions(n);
  for (unsigned s = 0; s < n; s++) {
    sortFunctions[s] = 0;
    if (!monotonic[s]) {
      unsigned f = sig.addFreshFunction(1, "sortFunction_", Lib::env.sorts->sortName(s).c_str());
      // Argument and result share the sort, so a wrapped term fits wherever the bare term stood.
      sig.getFunction(f)->setType(Kernel::OperatorType::getFunctionType({s}, s));
      sortFunctions[s] = f;
    }
  }
  // Each clause is replaced in its place by the clause of its transformed
  // literals.
  Stack<Literal*> lits;
  for (ClauseList* cs = clauses; cs; cs = cs->tail()) {
    Clause* c = cs->head();
    lits.reset();
    bool changed = false;
    for (unsigned i = 0; i < c->length(); i++) {
      Literal* l = (*c)[i];
      if (l->arity() > 0) {
        SortFunctionTransformer transformer(l, monotonic, sortFunctions);
        Literal* m = transformer.transform(l);
        // Comparing pointers shows whether a term was wrapped. A clause with no change stays in
        // the list as it is, without a new inference step.
        changed = changed || m != l;
        l = m;
      }
      lits.push(l);
    }
    if (changed) {
      cs->setHead(Clause::fromStack(
          lits, Kernel::Inference(Kernel::NonspecificInference1(Kernel::InferenceRule::ADD_SORT_FUNCTIONS, c))));
    }
  }
}

Kernel::TermList SortFunctionTransformer::transformSubterm(TermList t)
{
  // A bare variable carries no sort, so the literal is needed to find it. If only the sort of X is
  // non-monotonic, p(f(X)) becomes p(f(sf(X))), and the outer term is returned as it came.
  unsigned s = Kernel::SortHelper::getTermSort(t, lit);
  if (s < monotonic.size() && monotonic[s]) {
    return t;
  }
  return TermList(Term::create1(sortFunctions[s], t));
}

} // namespace FMB
