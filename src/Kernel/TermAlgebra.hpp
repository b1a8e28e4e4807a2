/*
 * TermAlgebra: the description of an algebraic datatype sort, whose values
 * are the terms built from a fixed list of constructors. Each constructor
 * has one destructor (selector) per argument and, once the input has used
 * its tester, a discriminator predicate. Descriptions are made where a
 * datatype sort is declared (datatype declarations, tuple sorts),
 * registered in the signature by sort, and kept for the whole run.
 *
 * The constructor's type is copied from the signature when the description
 * is made, so the symbol's type must be set first.
 */
#ifndef SHELL_TERMALGEBRA_HPP
#define SHELL_TERMALGEBRA_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/Array.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class OperatorType;
}

namespace Shell {

class TermAlgebraConstructor {
public:
  USE_ALLOCATOR(TermAlgebraConstructor);

  // destructors: one symbol per argument, in argument order; for an
  // argument of the boolean sort the destructor is a predicate
  TermAlgebraConstructor(unsigned functor, const Lib::Array<unsigned>& destructors);
  TermAlgebraConstructor(const TermAlgebraConstructor&) = delete;
  TermAlgebraConstructor& operator=(const TermAlgebraConstructor&) = delete;

  // ---- shape
  unsigned functor() const { return _functor; }
  unsigned arity() const;
  unsigned argSort(unsigned i) const;
  unsigned rangeSort() const;
  // Some argument is of the constructor's own sort.
  bool recursive() const;
  unsigned destructorFunctor(unsigned i) const { return _destructors.get(i); }

  // ---- tester, attached on first use
  bool hasDiscriminator() const { return _hasDiscriminator; }
  unsigned discriminator() const { return _discriminator; }
  void setDiscriminator(unsigned predicate)
  {
    _discriminator = predicate;
    _hasDiscriminator = true;
  }
  // "$is" and the constructor's printed name
  vstring discriminatorName() const;

private:
  Kernel::OperatorType* _type;      // the constructor symbol's type; interned, not owned
  unsigned _functor;
  bool _hasDiscriminator;
  unsigned _discriminator;          // meaningful only with _hasDiscriminator
  Lib::Array<unsigned> _destructors; // arity() entries
};

class TermAlgebra {
public:
  USE_ALLOCATOR(TermAlgebra);

  // Copies the n constructor pointers; the description owns them.
  TermAlgebra(unsigned sort, unsigned n, TermAlgebraConstructor** constructors, bool cyclicTermsAllowed = false);
  ~TermAlgebra();
  TermAlgebra(const TermAlgebra&) = delete;
  TermAlgebra& operator=(const TermAlgebra&) = delete;

  unsigned sort() const { return _sort; }
  unsigned constructorCount() const { return _constructorCount; }
  // in declaration order, which the datatype axioms follow
  TermAlgebraConstructor* constructor(unsigned i) const { return _constructors.get(i); }
  // Cyclic (infinitely nested) values are admitted: a codatatype.
  bool cyclicTermsAllowed() const { return _cyclicTermsAllowed; }

  // ---- domain size
  // No ground value: no constructor, or (without cyclic values) every
  // constructor recursive. Arguments of other sorts are not examined.
  bool emptyDomain() const;
  // Every constructor is a constant.
  bool finiteDomain() const;
  // Some constructor is recursive. Neither this nor finiteDomain looks at
  // cyclicity, and the two are not complements.
  bool infiniteDomain() const;

  // A value may hold a value of this sort inside it, through a chain of
  // datatype arguments of any length (mutual recursion included). No
  // first-order axioms then say that the values are exactly the finite (or,
  // with cyclic values, the distinct infinite) constructor terms.
  bool reachesItself() const;

  // The binary subterm relation of this sort, added to the signature on
  // first request.
  unsigned getSubtermPredicate() const;

private:
  unsigned _sort;
  unsigned _constructorCount;
  bool _cyclicTermsAllowed;
  Lib::Array<TermAlgebraConstructor*> _constructors; // owned
};

} // namespace Shell

#endif
