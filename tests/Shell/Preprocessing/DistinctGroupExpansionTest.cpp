// Distinct groups: the axiom of one group and its order, the size limit
// and when it does not hold, the signature's flag, and the exact-name test
// for $distinct.
#include <gtest/gtest.h>

#include <string>

#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Int.hpp"
#include "Shell/Preprocessing/DistinctGroupExpansion.hpp"
#include "Shell/Preprocessing/DistinctProcessor.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Shell::DistinctGroupExpansion;

namespace {

class DistinctGroupExpansionTest : public TestSupport::UnitFixture {
protected:
  // A new group of n fresh constants named prefix0, prefix1, ...
  static unsigned group(unsigned n, const char* prefix = "c")
  {
    unsigned g = sig()->createDistinctGroup();
    for (unsigned i = 0; i < n; i++) {
      sig()->addToDistinctGroup(fun((vstring(prefix) + Lib::Int::toString(i)).c_str(), 0), g);
    }
    return g;
  }
  static size_t conjuncts(Unit* u)
  {
    Formula* f = u->asFormulaUnit()->formula();
    return f->connective() == AND ? FormulaList::length(f->args()) : 1;
  }
};

TEST_F(DistinctGroupExpansionTest, TheDisequalitiesOfOneGroup)
{
  Lib::Stack<unsigned> two;
  two.push(fun("a", 0));
  two.push(fun("b", 0));
  Formula* f = DistinctGroupExpansion::expand(two);
  EXPECT_EQ(f->connective(), LITERAL);
  EXPECT_EQ(std::string(f->toString().c_str()), "a != b");

  Lib::Stack<unsigned> three;
  three.push(fun("a", 0));
  three.push(fun("b", 0));
  three.push(fun("c", 0));
  f = DistinctGroupExpansion::expand(three);
  ASSERT_EQ(f->connective(), AND);
  // c != b, c != a, b != a, each printed with its sides as stored
  FormulaList* args = f->args();
  const char* expected[][2] = {{"c", "b"}, {"c", "a"}, {"b", "a"}};
  for (auto& e : expected) {
    ASSERT_TRUE(args);
    Literal* l = args->head()->literal();
    EXPECT_TRUE(l->isEquality() && l->isNegative());
    std::string s = std::string(l->nthArgument(0)->toString().c_str()) + std::string(l->nthArgument(1)->toString().c_str());
    EXPECT_TRUE(s == std::string(e[0]) + e[1] || s == std::string(e[1]) + e[0]) << s;
    args = args->tail();
  }
  EXPECT_FALSE(args);
}

// The members' terms are made in the order the pairs first name them:
// the second member, the first, then the rest in order.
TEST_F(DistinctGroupExpansionTest, MembersTermsNumberedInPairOrder)
{
  Lib::Stack<unsigned> four;
  for (const char* name : {"m0", "m1", "m2", "m3"}) {
    four.push(fun(name, 0));
  }
  DistinctGroupExpansion::expand(four);
  auto id = [&](unsigned i) { return Term::createConstant(four[i])->getId(); };
  EXPECT_LT(id(1), id(0));
  EXPECT_LT(id(0), id(2));
  EXPECT_LT(id(2), id(3));
}

TEST_F(DistinctGroupExpansionTest, GroupSizesAndTheFlag)
{
  struct Case {
    unsigned members;
    bool fmb;
    size_t axiomConjuncts; // 0: not expanded
    bool flagAfter;
  } cases[] = {
      {1, false, 0, true},    {2, false, 1, false},     {3, false, 3, false},
      {140, false, 9730, false}, {141, false, 0, true}, {141, true, 9870, false},
  };
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    if (c.fmb) {
      setOption("saturation_algorithm", "fmb", "lrs");
    }
    group(c.members);
    UnitList* units = nullptr;
    bool added = DistinctGroupExpansion().apply(units);
    EXPECT_EQ(added, c.axiomConjuncts != 0) << c.members;
    if (added) {
      ASSERT_EQ(UnitList::length(units), 1u);
      EXPECT_EQ(conjuncts(units->head()), c.axiomConjuncts) << c.members;
    }
    EXPECT_EQ(sig()->hasDistinctGroups(), c.flagAfter) << c.members;
  }
}

TEST_F(DistinctGroupExpansionTest, LaterGroupsComeFirstAndNoGroupsClearTheFlag)
{
  UnitList* units = nullptr;
  EXPECT_FALSE(DistinctGroupExpansion().apply(units));
  EXPECT_FALSE(sig()->hasDistinctGroups());

  group(2, "a");
  group(3, "b");
  Problem prb(nullptr);
  DistinctGroupExpansion().apply(prb);
  ASSERT_EQ(UnitList::length(prb.units()), 2u);
  EXPECT_EQ(conjuncts(prb.units()->head()), 3u);
  EXPECT_EQ(conjuncts(prb.units()->tail()->head()), 1u);
  EXPECT_TRUE(prb.hasFormulas());
  EXPECT_TRUE(prb.hasEquality());
}

// The recorded member list stops at 141 unless fmb was on when the
// constants came; expansion under fmb must still see every member.
TEST_F(DistinctGroupExpansionTest, CappedGroupIsExpandedWhole)
{
  for (unsigned i = 0; i < 150; i++) {
    sig()->addStringConstant("s" + Lib::Int::toString(i));
  }
  EXPECT_EQ(sig()->distinctGroupMembers(Signature::STRING_DISTINCT_GROUP).size(), 141u);
  setOption("saturation_algorithm", "fmb", "lrs");
  UnitList* units = nullptr;
  EXPECT_TRUE(DistinctGroupExpansion().apply(units));
  ASSERT_EQ(UnitList::length(units), 1u);
  EXPECT_EQ(conjuncts(units->head()), 11175u);
  EXPECT_FALSE(sig()->hasDistinctGroups());
}

TEST_F(DistinctGroupExpansionTest, OnlyTheWholeNameIsTheDistinctPredicate)
{
  struct Case {
    const char* name;
    bool distinct;
  } cases[] = {{"$distinct", true}, {"$distinctly", false}, {"distinct", false}, {"$distinc", false}};
  for (const Case& c : cases) {
    Literal* l = lit(c.name, true, {TermList(Term::createConstant("a")), TermList(Term::createConstant("b"))});
    EXPECT_EQ(Shell::DistinctProcessor::isDistinctPred(l), c.distinct) << c.name;
  }
}

} // namespace
