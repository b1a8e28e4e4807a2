/*
 * Answers shape and domain questions about a datatype sort by scanning its constructors, whose
 * argument and result sorts come from function types held in the signature. The domain tests look
 * at direct arguments only, while the reachability test follows argument sorts from one algebra to
 * the next through the signature. Requesting the subterm predicate is the one operation here that
 * can change the signature.
 */
#include "Kernel/TermAlgebra.hpp"

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"

namespace Shell {

using Lib::env;

// _type is declared before _destructors and so is initialised first; its arity can therefore size
// the array.
TermAlgebraConstructor::TermAlgebraConstructor(unsigned functor, const Lib::Array<unsigned>& destructors)
    : _type(env.signature->getFunction(functor)->fnType()), _functor(functor), _hasDiscriminator(false),
      _discriminator(0), _destructors(_type->arity())
{
  for (unsigned i = 0; i < _type->arity(); i++) {
    _destructors[i] = destructors.get(i);
  }
}

unsigned TermAlgebraConstructor::arity() const { return _type->arity(); }

unsigned TermAlgebraConstructor::argSort(unsigned i) const { return _type->arg(i); }

unsigned TermAlgebraConstructor::rangeSort() const { return _type->result(); }

bool TermAlgebraConstructor::recursive() const
{
  // Compares direct argument sorts only: cons(elem, list) counts for list, but node(forest) does
  // not count for tree even if forest contains trees.
  for (unsigned i = 0; i < arity(); i++) {
    if (argSort(i) == rangeSort()) {
      return true;
    }
  }
  return false;
}

vstring TermAlgebraConstructor::discriminatorName() const
{
  // the constructor's own name: its quoted display form inside a name
  // would be quoted twice when printed
  vstring name = env.signature->functionName(_functor);
  // The length test comes first, so front() is not called on an empty name and a lone quote is not
  // stripped as a pair.
  if (name.size() >= 2 && name.front() == '\'' && name.back() == '\'') {
    name = name.substr(1, name.size() - 2);
  }
  return "$is" + name;
}

TermAlgebra::TermAlgebra(unsigned sort, unsigned n, TermAlgebraConstructor** constructors, bool cyclicTermsAllowed)
    : _sort(sort), _constructorCount(n), _cyclicTermsAllowed(cyclicTermsAllowed), _constructors(n)
{
  for (unsigned i = 0; i < n; i++) {
    _constructors[i] = constructors[i];
  }
}

TermAlgebra::~TermAlgebra()
{
  for (unsigned i = 0; i < _constructorCount; i++) {
    delete _constructors[i];
  }
}

bool TermAlgebra::emptyDomain() const
{
  if (_constructorCount == 0) {
    return true;
  }
  // Must follow the zero-constructor test: cyclic values still need a constructor. A single
  // s(stream) is then inhabited by s(s(...)).
  if (_cyclicTermsAllowed) {
    return false;
  }
  for (unsigned i = 0; i < _constructorCount; i++) {
    if (!constructor(i)->recursive()) {
      return false;
    }
  }
  return true;
}

bool TermAlgebra::finiteDomain() const
{
  for (unsigned i = 0; i < _constructorCount; i++) {
    if (constructor(i)->arity() > 0) {
      return false;
    }
  }
  return true;
}

bool TermAlgebra::infiniteDomain() const
{
  for (unsigned i = 0; i < _constructorCount; i++) {
    if (constructor(i)->recursive()) {
      return true;
    }
  }
  return false;
}

bool TermAlgebra::reachesItself() const
{
  Lib::Stack<unsigned> todo;
  Lib::DHSet<unsigned> seen;
  todo.push(_sort);
  while (todo.isNonEmpty()) {
    TermAlgebra* ta = env.signature->getTermAlgebraOfSort(todo.pop());
    for (unsigned i = 0; i < ta->constructorCount(); i++) {
      TermAlgebraConstructor* c = ta->constructor(i);
      for (unsigned k = 0; k < c->arity(); k++) {
        unsigned s = c->argSort(k);
        if (s == _sort) {
          return true;
        }
        // insert() succeeds only for a sort not met before, so cycles that bypass _sort still
        // terminate. For tree with node(forest) and forest with cons(tree, forest), popping tree
        // queues forest, whose first argument then gives true.
        if (env.signature->isTermAlgebraSort(s) && seen.insert(s)) {
          todo.push(s);
        }
      }
    }
  }
  return false;
}

unsigned TermAlgebra::getSubtermPredicate() const
{
  // the sort's own name: its quoted display form inside a name would be
  // quoted twice when printed
  vstring sortName = env.sorts->sortName(_sort);
  if (sortName.size() >= 2 && sortName.front() == '\'' && sortName.back() == '\'') {
    sortName = sortName.substr(1, sortName.size() - 2);
  }
  vstring name = "$subterm" + sortName;
  bool added;
  unsigned pred = env.signature->addPredicate(name, 2, added);
  // A later request finds the existing symbol by name and leaves its type alone.
  if (added) {
    env.signature->getPredicate(pred)->setType(Kernel::OperatorType::getPredicateType({_sort, _sort}));
  }
  return pred;
}

} // namespace Shell
