/*
 * Exercises the sort table held in env.sorts and the interned operator types built over sort
 * indices. The tests add sorts by name, as arrays and as tuples, then check the index, printed
 * name and lookup that come back. They rely on the table starting with just the five built-in
 * sorts, so the first sort a test adds gets index 5. Types are compared by pointer, since equal
 * argument and result sorts must give one object.
 */
#include "Kernel/Sorts.hpp"

#include <gtest/gtest.h>

#include "Kernel/OperatorType.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;
using Lib::env;

namespace {

class SortsTest : public TestSupport::FreshSignature {
protected:
  // Copies the iterator's indices into a vector without sorting them, so a test can check contents
  // and order in one comparison.
  std::vector<unsigned> structured(Sorts::StructuredSort kind)
  {
    std::vector<unsigned> out;
    auto it = env.sorts->getStructuredSorts(kind);
    while (it.hasNext()) {
      out.push_back(it.next());
    }
    return out;
  }
};

TEST_F(SortsTest, BuiltInsAndDeclaredSorts)
{
  Sorts& sorts = *env.sorts;
  // Built-ins fill indices 0 to 4. This is an assertion because the loop below reads names by
  // those indices.
  ASSERT_EQ(5u, sorts.count());
  const char* names[] = {"$i", "$o", "$int", "$rat", "$real"};
  for (unsigned i = 0; i < 5; i++) {
    EXPECT_EQ(names[i], sorts.sortName(i));
  }
  bool added = true;
  // "$int" stands third in the list above, hence index 2. The flag starts out true, so a call that
  // left it untouched would fail the next check.
  EXPECT_EQ(2u, sorts.addSort("$int", added, false));
  EXPECT_FALSE(added);
  EXPECT_FALSE(sorts.hasNonBuiltInSort());

  EXPECT_EQ(5u, sorts.addSort("nat", added, false));
  EXPECT_TRUE(added);
  EXPECT_TRUE(sorts.hasNonBuiltInSort());
  // The last argument differs from the first add of "nat", yet index 5 comes back: the name
  // decides.
  EXPECT_EQ(5u, sorts.addSort("nat", added, true));
  EXPECT_FALSE(added);

  // a name that needs quoting is found by its bare name and shown quoted
  unsigned u = sorts.addSort("U", false);
  // 99 is no index in this table, so it shows whether findSort wrote to its out argument.
  unsigned found = 99;
  EXPECT_TRUE(sorts.findSort("U", found));
  EXPECT_EQ(u, found);
  EXPECT_TRUE(sorts.haveSort("U"));
  EXPECT_EQ("'U'", sorts.sortName(u));
  found = 99;
  EXPECT_FALSE(sorts.findSort("V", found));
  EXPECT_EQ(99u, found);
}

TEST_F(SortsTest, ArrayAndTupleSortsAreFoundByTheirBuiltNames)
{
  Sorts& sorts = *env.sorts;
  unsigned a = sorts.addArraySort(Sorts::SRT_INTEGER, Sorts::SRT_BOOL);
  EXPECT_EQ("$array($int,$o)", sorts.sortName(a));
  EXPECT_EQ(a, sorts.addArraySort(Sorts::SRT_INTEGER, Sorts::SRT_BOOL));
  EXPECT_EQ(6u, sorts.count());

  unsigned comps[] = {Sorts::SRT_DEFAULT, Sorts::SRT_INTEGER};
  unsigned t = sorts.addTupleSort(2, comps);
  EXPECT_EQ("'[$i,$int]'", sorts.sortName(t));
  EXPECT_TRUE(sorts.haveSort("[$i,$int]"));
  // The cast is valid because t came from addTupleSort.
  auto* info = static_cast<Sorts::TupleSort*>(sorts.getSortInfo(t));
  ASSERT_EQ(2u, info->arity());
  EXPECT_EQ(Sorts::SRT_INTEGER, info->componentSorts()[1]);
  unsigned empty = sorts.addTupleSort(0, nullptr);
  EXPECT_TRUE(sorts.haveSort("[]"));
  EXPECT_EQ(empty, sorts.addTupleSort(0, nullptr));

  setOption("show_fool", "on", "off");
  EXPECT_EQ("$bool", sorts.sortName(Sorts::SRT_BOOL));
  // The lookup goes by the built name, which now spells $bool. "$array($int,$o)" does not match,
  // so the same two components get a second sort.
  unsigned b = sorts.addArraySort(Sorts::SRT_INTEGER, Sorts::SRT_BOOL);
  EXPECT_NE(a, b);
  EXPECT_EQ("$array($int,$bool)", sorts.sortName(b));
}

TEST_F(SortsTest, StructuredSortsComeNewestFirst)
{
  Sorts& sorts = *env.sorts;
  EXPECT_TRUE(structured(Sorts::StructuredSort::ARRAY).empty());
  EXPECT_TRUE(structured(Sorts::StructuredSort::TUPLE).empty());
  unsigned comps[] = {Sorts::SRT_INTEGER, Sorts::SRT_REAL};
  unsigned a5 = sorts.addArraySort(Sorts::SRT_INTEGER, Sorts::SRT_INTEGER);
  unsigned t6 = sorts.addTupleSort(2, comps);
  unsigned a7 = sorts.addArraySort(Sorts::SRT_INTEGER, Sorts::SRT_REAL);
  // The names carry the expected indices: arrays 5 and 7 come back as 7, 5, and tuple 6 between
  // them is left out.
  EXPECT_EQ((std::vector<unsigned>{a7, a5}), structured(Sorts::StructuredSort::ARRAY));
  EXPECT_EQ((std::vector<unsigned>{t6}), structured(Sorts::StructuredSort::TUPLE));
}

TEST_F(SortsTest, OperatorTypesAreInternedAndPrinted)
{
  OperatorType* f = OperatorType::getFunctionType({Sorts::SRT_DEFAULT, Sorts::SRT_INTEGER}, Sorts::SRT_RATIONAL);
  EXPECT_EQ("($i * $int) > $rat", f->toString());
  EXPECT_EQ(2u, f->arity());
  EXPECT_TRUE(f->isFunctionType());

  // two separately built equal keys give one type
  OperatorType::OperatorKey* key = OperatorType::setupKey({Sorts::SRT_DEFAULT, Sorts::SRT_INTEGER});
  (*key)[2] = Sorts::SRT_RATIONAL;
  // The argument sorts sit in slots 0 and 1 of the key, the result sort in slot 2 just after them.
  EXPECT_EQ(f, OperatorType::getTypeFromKey(key));

  OperatorType* p = OperatorType::getPredicateType({Sorts::SRT_DEFAULT});
  EXPECT_EQ("($i) > $o", p->toString());
  EXPECT_TRUE(p->isPredicateType());
  EXPECT_EQ("$o", OperatorType::getPredicateType(0)->toString());
  EXPECT_EQ("$int", OperatorType::getConstantsType(Sorts::SRT_INTEGER)->toString());
  EXPECT_NE(OperatorType::getPredicateType(0), OperatorType::getConstantsType(Sorts::SRT_DEFAULT));

  EXPECT_TRUE(OperatorType::getPredicateTypeUniformRange(3, Sorts::SRT_DEFAULT)->isSingleSortType(0));
  EXPECT_TRUE(OperatorType::getConstantsType(Sorts::SRT_DEFAULT)->isSingleSortType(0));
  // A constant's type has no arguments, so it is the result sort $int that makes this false.
  EXPECT_FALSE(OperatorType::getConstantsType(Sorts::SRT_INTEGER)->isSingleSortType(0));

  setOption("show_fool", "on", "off");
  EXPECT_EQ("($i) > $bool", OperatorType::getFunctionType({Sorts::SRT_DEFAULT}, Sorts::SRT_BOOL)->toString());
  // The option changes how a function into SRT_BOOL prints, but a predicate type still ends in $o.
  EXPECT_EQ("($i) > $o", p->toString());
}

} // namespace
