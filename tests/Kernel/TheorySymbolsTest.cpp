/*
 * Exercises the symbols that the theory adds to the signature on demand: constructors and
 * projections for tuple sorts, and Skolem functions for array sorts, along with the array operator
 * types. The tests ask Theory::tuples() or theory for a symbol, then read its name, type and
 * number back through the signature. The first getFunctor call for a tuple sort builds its term
 * algebra, and later calls find the same symbols, so much of the checking is about what is made,
 * when, and how often.
 */
#include <gtest/gtest.h>

#include <string>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Exception.hpp"
#include "Kernel/TermAlgebra.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;

namespace {

class TupleAndArraySymbols : public TestSupport::FreshSignature {
protected:
  static Sorts* sorts() { return Lib::env.sorts; }
  // Works for function numbers only; the name of a Boolean projection has to be read through
  // getPredicate.
  static std::string name(unsigned f) { return sig()->getFunction(f)->name().c_str(); }
};

TEST_F(TupleAndArraySymbols, TupleAlgebraNamesAndTypes)
{
  // The Boolean component in the middle makes projection 1 a predicate, while projections 0 and 2
  // are functions.
  unsigned comps[] = {Sorts::SRT_DEFAULT, Sorts::SRT_BOOL, Sorts::SRT_REAL};
  unsigned tupleSort = sorts()->addTupleSort(3, comps);
  // nothing is made until it is asked for
  EXPECT_FALSE(sig()->isTermAlgebraSort(tupleSort));
  unsigned tuple = Theory::tuples()->getFunctor(tupleSort);
  ASSERT_TRUE(sig()->isTermAlgebraSort(tupleSort));
  Shell::TermAlgebra* ta = sig()->getTermAlgebraOfSort(tupleSort);
  EXPECT_EQ(1u, ta->constructorCount());
  EXPECT_FALSE(ta->cyclicTermsAllowed());
  EXPECT_TRUE(sig()->getFunction(tuple)->termAlgebraCons());

  // the constructor is named first, then the projections in order, each
  // with the next fresh number
  std::string t = name(tuple);
  ASSERT_EQ(0u, t.find("tuple"));
  // Skips the five letters of "tuple" to get the fresh number. If the constructor is tuple4, the
  // projections must be proj5, proj6 and proj7, so the predicate projection draws from the same
  // counter as the functions.
  unsigned n = std::stoul(t.substr(5));
  unsigned p0 = Theory::tuples()->getProjectionFunctor(0, tupleSort);
  unsigned p1 = Theory::tuples()->getProjectionFunctor(1, tupleSort);
  unsigned p2 = Theory::tuples()->getProjectionFunctor(2, tupleSort);
  EXPECT_EQ("proj" + std::to_string(n + 1), name(p0));
  EXPECT_EQ("proj" + std::to_string(n + 2), std::string(sig()->getPredicate(p1)->name().c_str()));
  EXPECT_EQ("proj" + std::to_string(n + 3), name(p2));
  EXPECT_EQ(tupleSort, sig()->getFunction(tuple)->fnType()->result());
  EXPECT_EQ(Sorts::SRT_REAL, sig()->getFunction(p2)->fnType()->result());
  EXPECT_EQ(tupleSort, sig()->getPredicate(p1)->predType()->arg(0));

  // asked again, through the components or the sort, nothing new is made
  unsigned functions = sig()->functions();
  EXPECT_EQ(tuple, Theory::tuples()->getFunctor(3, comps));
  theory->defineTupleTermAlgebra(3, comps);
  EXPECT_EQ(functions, sig()->functions());

  // 99 is no valid component index, so finding 2 afterwards proves that the call wrote it. The
  // false argument says that p2 is a function number, not a predicate number.
  unsigned index = 99;
  EXPECT_TRUE(Theory::tuples()->findProjection(p2, false, index));
  EXPECT_EQ(2u, index);
  // Three components have the indexes 0 to 2, so 3 is the first one past the end.
  EXPECT_THROW(Theory::tuples()->getProjectionFunctor(3, tupleSort), Lib::Exception);
}

TEST_F(TupleAndArraySymbols, FindingProjectionsMakesNoAlgebra)
{
  unsigned comps[] = {Sorts::SRT_INTEGER, Sorts::SRT_INTEGER};
  unsigned tupleSort = sorts()->addTupleSort(2, comps);
  // This function has exactly the type of a projection, from the tuple sort to $int, but it does
  // not belong to the algebra.
  unsigned user = fun("first", 1);
  sig()->getFunction(user)->setType(OperatorType::getFunctionType({tupleSort}, Sorts::SRT_INTEGER));
  unsigned index = 99;
  // The search must answer without building the algebra as a side effect, which the next line
  // checks.
  EXPECT_FALSE(Theory::tuples()->findProjection(user, false, index));
  EXPECT_FALSE(sig()->isTermAlgebraSort(tupleSort));

  // Now the algebra exists and has real projections to compare with. The user function must still
  // be refused, and a failed search leaves index as it was.
  Theory::tuples()->getFunctor(tupleSort);
  EXPECT_FALSE(Theory::tuples()->findProjection(user, false, index));
  EXPECT_EQ(99u, index);

  unsigned onInt = fun("g", 1);
  sig()->getFunction(onInt)->setType(OperatorType::getFunctionType({Sorts::SRT_INTEGER}, Sorts::SRT_INTEGER));
  EXPECT_FALSE(Theory::tuples()->findProjection(onInt, false, index));

  // a user function into a tuple sort counts as a tuple functor
  unsigned make = fun("make", 1);
  sig()->getFunction(make)->setType(OperatorType::getFunctionType({Sorts::SRT_INTEGER}, tupleSort));
  EXPECT_TRUE(Theory::tuples()->isFunctor(make));
  EXPECT_FALSE(Theory::tuples()->isFunctor(onInt));
}

TEST_F(TupleAndArraySymbols, EmptyTuple)
{
  unsigned before = sig()->functions();
  unsigned tuple = Theory::tuples()->getFunctor(0, nullptr);
  // Only the constructor is added: with no components there are no projections, and the null
  // component array goes with a length of 0.
  EXPECT_EQ(before + 1, sig()->functions());
  EXPECT_EQ(0u, sig()->functionArity(tuple));
  EXPECT_TRUE(Theory::tuples()->isFunctor(tuple));
}

TEST_F(TupleAndArraySymbols, ArrayOperationsAndSkolemFunctions)
{
  unsigned intToReal = sorts()->addArraySort(Sorts::SRT_INTEGER, Sorts::SRT_REAL);
  unsigned intToBool = sorts()->addArraySort(Sorts::SRT_INTEGER, Sorts::SRT_BOOL);
  OperatorType* store = theory->getArrayOperatorType(intToReal, Theory::ARRAY_STORE);
  // Types are compared by pointer here and below. That works because asking for the same argument
  // and result sorts gives the same OperatorType object.
  EXPECT_EQ(store, theory->getArrayOperatorType(intToReal, Theory::ARRAY_STORE));
  EXPECT_EQ(OperatorType::getFunctionType({intToReal, Sorts::SRT_INTEGER, Sorts::SRT_REAL}, intToReal), store);
  EXPECT_EQ(OperatorType::getFunctionType({intToReal, Sorts::SRT_INTEGER}, Sorts::SRT_REAL),
            theory->getArrayOperatorType(intToReal, Theory::ARRAY_SELECT));
  // Selecting from an array of Booleans is a predicate, so its type lists the array and the index
  // but no result sort.
  EXPECT_EQ(OperatorType::getPredicateType({intToBool, Sorts::SRT_INTEGER}),
            theory->getArrayOperatorType(intToBool, Theory::ARRAY_BOOL_SELECT));

  // There is one such function for each array sort, kept after the first request. It takes two
  // arrays and returns a value of the index sort, here $int.
  unsigned diff = theory->getArrayExtSkolemFunction(intToReal);
  EXPECT_EQ(diff, theory->getArrayExtSkolemFunction(intToReal));
  unsigned other = theory->getArrayExtSkolemFunction(intToBool);
  EXPECT_NE(diff, other);
  Signature::Symbol* sym = sig()->getFunction(diff);
  std::string n = sym->name().c_str();
  EXPECT_EQ(0u, n.find("sK"));
  // "_arrayDiff" has ten characters, so this compares the end of the name; the part between it and
  // "sK" is left open.
  EXPECT_EQ("_arrayDiff", n.substr(n.size() - 10));
  EXPECT_TRUE(sym->skolem());
  EXPECT_EQ(OperatorType::getFunctionType({intToReal, intToReal}, Sorts::SRT_INTEGER), sym->fnType());
  EXPECT_EQ(0u, theory->tryGetInterpretedLaTeXName(diff, false).find("\\sigma_{"));

  // A sort that is not an array sort is refused with an exception in both calls.
  EXPECT_THROW(theory->getArrayExtSkolemFunction(Sorts::SRT_INTEGER), Lib::Exception);
  EXPECT_THROW(theory->getArrayOperatorType(Sorts::SRT_INTEGER, Theory::ARRAY_STORE), Lib::Exception);
}

} // namespace
