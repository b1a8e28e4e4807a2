/*
 * Makes instances of a clause by binding its variables to ground terms gathered earlier, or to
 * terms picked from its own literals. registerClause fills one pool per sort, which later calls
 * share. generateClauses first collects substitutions aimed at comparison literals, then returns
 * an iterator that uses these up before it walks the pools. Clauses are built as the caller pulls,
 * but the pools are read when the iterator is made, so terms registered afterwards do not reach
 * it.
 */
#include "Inferences/Instantiation.hpp"

#include <memory>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Metaiterators.hpp"

namespace Inferences {

using namespace Kernel;

Instantiation::~Instantiation()
{
  Lib::DHMap<unsigned, TermStack*, Lib::IdentityHash, Lib::Hash>::Iterator stacks(_candidateTerms);
  while (stacks.hasNext()) {
    delete stacks.next();
  }
  Lib::DHMap<unsigned, TermSet*, Lib::IdentityHash, Lib::Hash>::Iterator sets(_candidateTermSets);
  while (sets.hasNext()) {
    delete sets.next();
  }
}

void Instantiation::registerClause(Clause* cl)
{
  for (unsigned i = 0; i < cl->length(); i++) {
    SubtermIterator it((*cl)[i]);
    while (it.hasNext()) {
      TermList t = it.next();
      // Keeping ground terms only means that binding a variable to a pool term brings no new
      // variable into the instance.
      if (!t.isTerm() || !t.term()->ground()) {
        continue;
      }
      unsigned sort = SortHelper::getResultSort(t.term());
      if (sort == Sorts::SRT_DEFAULT) {
        continue;
      }
      // The set tells whether a term is new, and the stack holds the terms for iteration. Both
      // maps get their entry for a sort together, so a hit in one guarantees that the get on the
      // other succeeds.
      TermSet* set;
      TermStack* stack;
      if (!_candidateTermSets.find(sort, set)) {
        set = new TermSet();
        stack = new TermStack();
        _candidateTermSets.insert(sort, set);
        _candidateTerms.insert(sort, stack);
      } else {
        stack = _candidateTerms.get(sort);
      }
      if (set->insert(t.term())) {
        stack->push(t.term());
      }
    }
  }
}

Lib::VirtualIterator<Term*> Instantiation::getCandidateTerms(Clause*, unsigned, unsigned sort)
{
  TermStack* stack;
  if (!_candidateTerms.find(sort, stack) || stack->isEmpty()) {
    return Lib::VirtualIterator<Term*>::getEmpty();
  }
  return pvi(TermStack::Iterator(*stack));
}

// Gives the constant one above t for the three numeric sorts, so 5 yields 6. The result is null
// when t is not a numeric constant or when the arithmetic throws, and the caller then goes without
// this choice.
Term* Instantiation::tryGetDifferentValue(Term* t)
{
  try {
    switch (SortHelper::getResultSort(t)) {
    case Sorts::SRT_INTEGER: {
      IntegerConstantType c;
      return theory->tryInterpretConstant(t, c) ? theory->representConstant(c + IntegerConstantType(1)) : nullptr;
    }
    case Sorts::SRT_RATIONAL: {
      RationalConstantType c;
      return theory->tryInterpretConstant(t, c) ? theory->representConstant(c + RationalConstantType(1, 1))
                                                : nullptr;
    }
    case Sorts::SRT_REAL: {
      RealConstantType c;
      if (!theory->tryInterpretConstant(t, c)) {
        return nullptr;
      }
      // The sum is taken on the rational base and wrapped as a real again, so that the new
      // constant has t's sort.
      RationalConstantType next = static_cast<const RationalConstantType&>(c) + RationalConstantType(1, 1);
      return theory->representConstant(RealConstantType(next));
    }
    default: return nullptr;
    }
  } catch (const ArithmeticException&) {
    return nullptr;
  }
}

// Handles comparisons with a variable on exactly one side. Binding x to the other side turns x !=
// 5 into 5 != 5 and x < 5 into 5 < 5, both false. It makes x = 5 true, though, so a positive
// literal with a numeric constant also gets the next value, here 6 = 5.
void Instantiation::tryMakeLiteralFalse(Literal* lit, Lib::Stack<Substitution>& subs)
{
  if (!theory->isInterpretedPredicate(lit)) {
    return;
  }
  Theory::Interpretation itp = theory->interpretPredicate(lit);
  if (itp != Theory::EQUALITY && itp != Theory::INT_LESS && itp != Theory::RAT_LESS && itp != Theory::REAL_LESS) {
    return;
  }
  TermList a = (*lit)[0];
  TermList b = (*lit)[1];
  if (a.isVar() == b.isVar()) {
    return;
  }
  TermList x = a.isVar() ? a : b;
  Term* t = a.isVar() ? b.term() : a.term();
  // If t contains x, the binding cannot make the sides equal: x != x + 1 would become x + 1 != (x
  // + 1) + 1.
  if (t->containsSubterm(x)) {
    return;
  }
  Substitution s;
  s.bind(static_cast<int>(x.var()), t);
  subs.push(s);
  if (lit->isPositive()) {
    if (Term* v = tryGetDifferentValue(t)) {
      Substitution s1;
      s1.bind(static_cast<int>(x.var()), v);
      subs.push(s1);
    }
  }
}

// ---------------------------------------------------------------- the walk

Instantiation::AllSubstitutionsIterator::AllSubstitutionsIterator(Clause* cl, Instantiation* inst)
    : _keyPos(0), _finished(false)
{
  SortHelper::VarSortMap sorts;
  SortHelper::collectVariableSorts(cl, sorts);
  SortHelper::VarSortMap::Iterator vars(sorts);
  while (vars.hasNext()) {
    unsigned var;
    unsigned sort;
    vars.next(var, sort);
    Lib::Stack<Term*> found;
    Lib::VirtualIterator<Term*> it = inst->getCandidateTerms(cl, var, sort);
    while (it.hasNext()) {
      found.push(it.next());
    }
    // The walk keeps its own copy, as registerClause may extend the pool while the walk is still
    // in use. A variable without candidates gets an empty array, and next then leaves it unbound.
    auto* array = new Lib::DArray<Term*>(found.size());
    for (unsigned i = 0; i < found.size(); i++) {
      (*array)[i] = found[i];
    }
    _candidates.insert(var, array);
    _currentIndices.insert(var, 0);
  }
  Lib::DHMap<unsigned, Lib::DArray<Term*>*, Lib::IdentityHash, Lib::Hash>::DomainIterator keys(_candidates);
  while (keys.hasNext()) {
    _keys.push(keys.next());
  }
  // A clause without variables ends the walk at once, so no plain copy of the premise is made.
  _finished = _keys.isEmpty();
}

Instantiation::AllSubstitutionsIterator::~AllSubstitutionsIterator()
{
  for (unsigned var : _keys) {
    delete _candidates.get(var);
  }
}

// Moves along one variable at a time, and a finished variable stays at its last candidate. The
// number of steps therefore grows with the sum of the candidate counts, not with their product.
Substitution Instantiation::AllSubstitutionsIterator::next()
{
  Substitution s;
  for (unsigned var : _keys) {
    Lib::DArray<Term*>* array = _candidates.get(var);
    if (array->size() != 0) {
      s.bind(static_cast<int>(var), (*array)[_currentIndices.get(var)]);
    }
  }
  // The substitution is already complete here, so the move affects only the next call, and the
  // last one is still returned after the walk is marked finished.
  unsigned current = _keys[_keyPos];
  unsigned size = static_cast<unsigned>(_candidates.get(current)->size());
  unsigned& index = _currentIndices.get(current);
  if (size != 0 && index + 1 != size) {
    index++;
  } else if (_keyPos + 1 < _keys.size()) {
    _keyPos++;
  } else {
    _finished = true;
  }
  return s;
}

// ---------------------------------------------------------------- the instances

namespace {

Clause* instance(Clause* premise, Substitution& s)
{
  unsigned n = premise->length();
  Clause* res = new (n) Clause(n, GeneratingInference1(InferenceRule::INSTANTIATION, premise));
  for (unsigned i = 0; i < n; i++) {
    (*res)[i] = SubstHelper::apply((*premise)[i], s);
  }
  return res;
}

// The value-choice instances, last pushed first, then the walk's.
class InstanceIterator : public Lib::IteratorCore<Clause*> {
public:
  InstanceIterator(Clause* premise, Lib::Stack<Substitution>& chosen, Instantiation* inst)
      : _premise(premise), _chosen(chosen), _walk(premise, inst)
  {
  }
  bool hasNext() override { return _chosen.isNonEmpty() || _walk.hasNext(); }
  Clause* next() override
  {
    // For a positive literal such as x = 5 the pop order brings the instance with 6 before the one
    // with 5.
    Substitution s = _chosen.isNonEmpty() ? _chosen.pop() : _walk.next();
    return instance(_premise, s);
  }

private:
  Clause* _premise;
  Lib::Stack<Substitution> _chosen;
  Instantiation::AllSubstitutionsIterator _walk;
};

} // namespace

ClauseIterator Instantiation::generateClauses(Clause* premise)
{
  Lib::Stack<Substitution> chosen;
  for (unsigned i = 0; i < premise->length(); i++) {
    tryMakeLiteralFalse((*premise)[i], chosen);
  }
  return ClauseIterator(new InstanceIterator(premise, chosen, this));
}

} // namespace Inferences
