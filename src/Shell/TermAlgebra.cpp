/*
 * Describes datatype sorts by their constructors and judges from these whether a sort is empty,
 * finite or infinite. Sorts and arities are looked up in the global signature, so a constructor's
 * functor must be registered there before the object is built.
 */
#include "Shell/TermAlgebra.hpp"

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"

namespace Shell {

TermAlgebraConstructor::TermAlgebraConstructor(unsigned functor, const Lib::Array<unsigned>& destructors)
    : _functor(functor), _arity(Lib::env.signature->functionArity(functor)), _destructors(_arity),
      _hasDiscriminator(false), _discriminator(0)
{
  for (unsigned i = 0; i < _arity; i++) {
    _destructors[i] = destructors.get(i);
  }
}

unsigned TermAlgebraConstructor::argSort(unsigned i) const
{
  return Lib::env.signature->getFunction(_functor)->fnType()->arg(i);
}

unsigned TermAlgebraConstructor::rangeSort() const
{
  return Lib::env.signature->getFunction(_functor)->fnType()->result();
}

bool TermAlgebraConstructor::recursive() const
{
  for (unsigned i = 0; i < _arity; i++) {
    // Only direct recursion counts: cons(head, tail) is recursive because its tail has the list
    // sort, nil is not.
    if (argSort(i) == rangeSort()) {
      return true;
    }
  }
  return false;
}

vstring TermAlgebraConstructor::discriminatorName() const
{
  return "$is" + Lib::env.signature->functionName(_functor);
}

TermAlgebra::TermAlgebra(unsigned sort, unsigned n, TermAlgebraConstructor** constructors, bool allowsCyclicTerms)
    : _sort(sort), _n(n), _allowsCyclicTerms(allowsCyclicTerms), _constrs(n)
{
  for (unsigned i = 0; i < n; i++) {
    _constrs[i] = constructors[i];
  }
}

TermAlgebra::~TermAlgebra()
{
  // The algebra owns its constructors, but not the array they were passed in.
  for (unsigned i = 0; i < _n; i++) {
    delete _constrs[i];
  }
}

bool TermAlgebra::emptyDomain() const
{
  if (_n == 0) {
    return true;
  }
  if (_allowsCyclicTerms) {
    return false;
  }
  // Finite terms need a non-recursive constructor to start from.
  for (unsigned i = 0; i < _n; i++) {
    if (!_constrs.get(i)->recursive()) {
      return false;
    }
  }
  return true;
}

bool TermAlgebra::finiteDomain() const
{
  // True only if all constructors are constants; one with arguments but no recursion makes both
  // this and infiniteDomain false.
  for (unsigned i = 0; i < _n; i++) {
    if (_constrs.get(i)->arity() > 0) {
      return false;
    }
  }
  return true;
}

bool TermAlgebra::infiniteDomain() const
{
  for (unsigned i = 0; i < _n; i++) {
    if (_constrs.get(i)->recursive()) {
      return true;
    }
  }
  return false;
}

} // namespace Shell
