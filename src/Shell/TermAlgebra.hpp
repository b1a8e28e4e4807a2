/*
 * TermAlgebra: the description of a datatype sort (declared datatypes and
 * the tuple sorts): its constructors in order, each with one destructor per
 * argument, and whether cyclic terms are allowed.
 */
#ifndef SHELL_TERMALGEBRA_HPP
#define SHELL_TERMALGEBRA_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/Array.hpp"
#include "Runtime/VString.hpp"

namespace Shell {

class TermAlgebraConstructor {
public:
  USE_ALLOCATOR(TermAlgebraConstructor);

  // destructors: one symbol per argument, in argument order; for a boolean
  // argument the destructor is a predicate
  TermAlgebraConstructor(unsigned functor, const Lib::Array<unsigned>& destructors);

  unsigned functor() const { return _functor; }
  unsigned arity() const { return _arity; }
  unsigned argSort(unsigned i) const;
  unsigned rangeSort() const;
  bool recursive() const;
  unsigned destructorFunctor(unsigned i) const { return _destructors.get(i); }
  vstring discriminatorName() const;
  bool hasDiscriminator() const { return _hasDiscriminator; }
  unsigned discriminator() const { return _discriminator; }
  void addDiscriminator(unsigned pred)
  {
    _hasDiscriminator = true;
    _discriminator = pred;
  }

private:
  unsigned _functor;
  unsigned _arity;
  Lib::Array<unsigned> _destructors;
  bool _hasDiscriminator;
  unsigned _discriminator;
};

class TermAlgebra {
public:
  USE_ALLOCATOR(TermAlgebra);

  TermAlgebra(unsigned sort, unsigned n, TermAlgebraConstructor** constructors, bool allowsCyclicTerms = false);
  ~TermAlgebra();

  unsigned sort() const { return _sort; }
  unsigned nConstructors() const { return _n; }
  TermAlgebraConstructor* constructor(unsigned i) const { return _constrs.get(i); }
  bool allowsCyclicTerms() const { return _allowsCyclicTerms; }
  bool emptyDomain() const;
  bool finiteDomain() const;
  bool infiniteDomain() const;

private:
  unsigned _sort;
  unsigned _n;
  bool _allowsCyclicTerms;
  Lib::Array<TermAlgebraConstructor*> _constrs;
};

} // namespace Shell

#endif
