// Datatype descriptions: constructor shapes, the domain-size tests and the
// subterm predicate.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Kernel/TermAlgebra.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;
using namespace Shell;

namespace {

// Helpers build on one another: sort() yields a sort number, cons() registers a function symbol
// with its destructors in the signature, and algebra() bundles constructors so made into one
// description.
class TermAlgebraTest : public TestSupport::FreshSignature {
protected:
  unsigned sort(const char* name) { return Lib::env.sorts->addSort(name, false); }

  // A constructor of the given argument sorts into sort s, with destructors
  // named name_0, name_1, ...
  TermAlgebraConstructor* cons(const char* name, unsigned s, std::initializer_list<unsigned> args)
  {
    std::vector<unsigned> sorts(args);
    unsigned arity = static_cast<unsigned>(sorts.size());
    unsigned f = fun(name, arity);
    // The constructor object below receives only functor numbers, so the sorts that argSort() and
    // rangeSort() report have to be recorded in the signature here.
    sig()->getFunction(f)->setType(OperatorType::getFunctionType(arity, sorts.data(), s));
    Lib::Array<unsigned> destructors(arity);
    for (unsigned i = 0; i < arity; i++) {
      vstring d = vstring(name) + "_" + Lib::Int::toString(i);
      // Destructors are unary whatever the constructor's arity, since a destructor takes one
      // datatype value. For cons of arity 2 the loop registers cons_0 and cons_1; for nil it does
      // not run and the array stays empty.
      destructors[i] = fun(d.c_str(), 1);
    }
    return new TermAlgebraConstructor(f, destructors);
  }

  TermAlgebra* algebra(unsigned s, std::vector<TermAlgebraConstructor*> cs, bool cyclic)
  {
    // cs is local to this call, so the array behind cs.data() lives only until the return.
    return new TermAlgebra(s, static_cast<unsigned>(cs.size()), cs.data(), cyclic);
  }
};

} // namespace

TEST_F(TermAlgebraTest, ConstructorShape)
{
  unsigned list = sort("list");
  // The second argument has the sort being defined, and that makes recursive() true. nil, without
  // arguments, and box, with an integer only, are the counterexamples at the end.
  TermAlgebraConstructor* c = cons("cons", list, {Sorts::SRT_INTEGER, list});
  EXPECT_EQ(2u, c->arity());
  EXPECT_EQ(Sorts::SRT_INTEGER, c->argSort(0));
  EXPECT_EQ(list, c->argSort(1));
  EXPECT_EQ(list, c->rangeSort());
  EXPECT_TRUE(c->recursive());
  EXPECT_EQ(sig()->getFunctionNumber("cons_1", 1), c->destructorFunctor(1));
  EXPECT_EQ("$iscons", c->discriminatorName());
  EXPECT_FALSE(c->hasDiscriminator());
  // The discriminator's name is available before any functor is set; hasDiscriminator() turns true
  // only through this call.
  c->setDiscriminator(7);
  EXPECT_TRUE(c->hasDiscriminator());
  EXPECT_EQ(7u, c->discriminator());
  EXPECT_FALSE(cons("nil", list, {})->recursive());
  EXPECT_FALSE(cons("box", list, {Sorts::SRT_INTEGER})->recursive());
}

TEST_F(TermAlgebraTest, DomainSizes)
{
  unsigned s = sort("s");
  unsigned other = sort("other");
  // The three size answers neither exclude each other nor cover all cases. A lone recursive
  // constructor is both empty and infinite, and pair(other, other) is none of the three, because
  // its size depends on the other sort.
  struct Case {
    const char* what;
    std::vector<TermAlgebraConstructor*> constructors;
    bool cyclic;
    bool empty, finite, infinite;
  } cases[] = {
      {"no constructors", {}, false, true, true, false},
      {"no constructors, cyclic", {}, true, true, true, false},
      {"nil and cons", {cons("nil", s, {}), cons("cons", s, {other, s})}, false, false, false, true},
      {"only recursive", {cons("r", s, {s})}, false, true, false, true},
      {"only recursive, cyclic", {cons("rc", s, {s})}, true, false, false, true},
      {"two constants", {cons("a", s, {}), cons("b", s, {})}, false, false, true, false},
      {"arguments of another sort", {cons("pair", s, {other, other})}, false, false, false, false},
  };
  // The cyclic flag flips emptiness for the lone recursive constructor: without a base case no
  // finite term can be built, but a cyclic value x = rc(x) can exist. With no constructors at all
  // the flag changes nothing.
  for (Case& c : cases) {
    TermAlgebra* ta = algebra(s, c.constructors, c.cyclic);
    EXPECT_EQ(c.empty, ta->emptyDomain()) << c.what;
    EXPECT_EQ(c.finite, ta->finiteDomain()) << c.what;
    EXPECT_EQ(c.infinite, ta->infiniteDomain()) << c.what;
    EXPECT_EQ(c.cyclic, ta->cyclicTermsAllowed()) << c.what;
    EXPECT_EQ(c.constructors.size(), ta->constructorCount()) << c.what;
  }
}

TEST_F(TermAlgebraTest, ConstructorsKeepDeclarationOrder)
{
  unsigned s = sort("s");
  TermAlgebraConstructor* a = cons("a", s, {});
  TermAlgebraConstructor* b = cons("b", s, {});
  // a was registered first but is passed second, so ordering by symbol creation would swap the two
  // expectations below.
  TermAlgebra* ta = algebra(s, {b, a}, false);
  EXPECT_EQ(b, ta->constructor(0));
  EXPECT_EQ(a, ta->constructor(1));
}

TEST_F(TermAlgebraTest, SubtermPredicateIsAddedOnce)
{
  unsigned s = sort("nat");
  TermAlgebra* ta = algebra(s, {cons("zero", s, {}), cons("succ", s, {s})}, false);
  // Counting after the algebra exists isolates getSubtermPredicate(): the first call must add one
  // predicate and the second none.
  unsigned before = sig()->predicates();
  unsigned p = ta->getSubtermPredicate();
  EXPECT_EQ(before + 1, sig()->predicates());
  EXPECT_EQ(sig()->getPredicateNumber("$subtermnat", 2), p);
  OperatorType* type = sig()->getPredicate(p)->predType();
  EXPECT_EQ("(nat * nat) > $o", type->toString());
  EXPECT_EQ(p, ta->getSubtermPredicate());
  EXPECT_EQ(before + 1, sig()->predicates());
  // Comparing type pointers shows that the second call also leaves the recorded type in place.
  EXPECT_EQ(type, sig()->getPredicate(p)->predType());
  // a sort shown quoted gives its name unquoted
  unsigned quoted = sort("L()");
  unsigned q = algebra(quoted, {cons("nil", quoted, {})}, false)->getSubtermPredicate();
  EXPECT_EQ(sig()->getPredicateNumber("$subtermL()", 2), q);
}
