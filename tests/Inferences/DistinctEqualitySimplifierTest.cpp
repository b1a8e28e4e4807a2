/*
 * Checks a simplifier that uses groups of constants known to be pairwise distinct: an equality
 * between two members of a group is false and is dropped, while a disequality between them is true
 * and deletes the clause. SetUp declares the constants and puts them into groups, some with a
 * premise unit that must show up in the inference of a simplified clause. The tests pass clauses
 * through run, which keeps new results until TearDown. Tables cover the exact results, and random
 * clauses are evaluated in finite structures where the groups' disequalities hold.
 */
#include "Inferences/DistinctEqualitySimplifier.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/ImmediateSimplificationFixture.hpp"

namespace {

using namespace Kernel;
using Inferences::DistinctEqualitySimplifier;

class DistinctEqualitySimplifierTest : public TestSupport::ImmediateSimplificationFixture {
protected:
  void SetUp() override
  {
    ImmediateSimplificationFixture::SetUp();
    // declares the constants with their sort before the groups take them
    cls("a = b | b = c | d = e | m = n | y = z | f(a) = b");
    _u1 = cls("u1");
    // Age 7 makes the source of a result's age visible: a = b | p must give a clause of age 7,
    // taken from this unit as its first premise.
    _u1->inference().setAge(7);
    _u4 = cls("u4");
    _u5 = cls("u5");
    group({"a", "b", "c"}, _u1);
    group({"d", "e"}, nullptr);
    // m and n share two groups; the one they joined last decides
    group({"m", "n"}, _u4);
    group({"m", "n"}, _u5);
  }
  void TearDown() override
  {
    // The results name their inputs as premises, so they go before the base fixture takes down its
    // own state.
    for (Clause* c : _made) {
      c->destroy();
    }
    ImmediateSimplificationFixture::TearDown();
  }

  // Looks up a symbol of arity 0 by name, so the constant must already be in the signature; the
  // first clause in SetUp puts the group members there.
  static unsigned constant(const char* name) { return Lib::env.signature->getFunctionNumber(name, 0); }
  static TermList term(const char* name) { return TermList(Term::createConstant(constant(name))); }
  static void group(std::vector<const char*> members, Unit* premise)
  {
    unsigned g = Lib::env.signature->createDistinctGroup(premise);
    for (const char* m : members) {
      Lib::env.signature->addToDistinctGroup(constant(m), g);
    }
  }
  // A null result means the clause was deleted, and the same pointer means it was left unchanged.
  // Only a new clause is noted in _made, so TearDown neither destroys an input through this list
  // nor meets a null.
  Clause* run(Clause* c)
  {
    Clause* res = _engine.simplify(c);
    if (res && res != c) {
      _made.push_back(res);
    }
    return res;
  }
  // Keeps the stored order and any repeats, which the table relies on: b = c | q | n = m | a = c
  // must list _u1, _u5, _u1 and then the clause itself.
  static std::vector<Unit*> premisesOf(Clause* c)
  {
    std::vector<Unit*> ps;
    Inference::Iterator it = c->inference().iterator();
    while (c->inference().hasNext(it)) {
      ps.push_back(c->inference().next(it));
    }
    return ps;
  }

  DistinctEqualitySimplifier _engine;
  Clause* _u1 = nullptr;
  Clause* _u4 = nullptr;
  Clause* _u5 = nullptr;
  std::vector<Clause*> _made;
};

TEST_F(DistinctEqualitySimplifierTest, MustBeDistinct)
{
  struct Case {
    TermList t1;
    TermList t2;
    bool distinct;
    const char* groupOf; // a member whose newest group is the one reported
  } cases[] = {
      {term("a"), term("b"), true, "a"},
      {term("c"), term("a"), true, "a"},
      {term("d"), term("e"), true, "d"},
      {term("m"), term("n"), true, "m"},
      {term("a"), term("a"), false, nullptr},
      {term("a"), term("d"), false, nullptr},
      {term("a"), term("z"), false, nullptr},
      {term("z"), term("y"), false, nullptr},
      {term("a"), TermList(0, false), false, nullptr},
      {TermList(1, false), term("b"), false, nullptr},
  };
  for (const Case& k : cases) {
    // The starting number is arbitrary. It makes a call that returns true without setting g fail
    // the comparison with the group's number.
    unsigned g = 12345;
    EXPECT_EQ(k.distinct, DistinctEqualitySimplifier::mustBeDistinct(k.t1, k.t2, g)) << k.t1.toString();
    if (k.distinct) {
      // The head of the list is the group joined last, so for m and n this expects the one created
      // with _u5, not the one with _u4.
      EXPECT_EQ(Lib::env.signature->getFunction(constant(k.groupOf))->distinctGroups()->head(), g);
    }
  }
  // a compound argument is never distinct, whatever its symbol
  unsigned f = Lib::env.signature->getFunctionNumber("f", 1);
  TermList fa(Term::create1(f, term("a")));
  unsigned g;
  EXPECT_FALSE(DistinctEqualitySimplifier::mustBeDistinct(fa, term("b"), g));
}

TEST_F(DistinctEqualitySimplifierTest, TableOfClauses)
{
  enum Outcome { SAME, DELETED, SIMPLIFIED };
  struct Case {
    const char* clause;
    Outcome outcome;
    const char* result;
    std::vector<Clause*> groupPremises; // before the clause itself
  } cases[] = {
      {"a = b | p", SIMPLIFIED, "p", {_u1}},
      {"a != b | p", DELETED, nullptr, {}},
      // the disequality decides wherever it stands
      {"a = b | a != c", DELETED, nullptr, {}},
      {"a = b", SIMPLIFIED, "$false", {_u1}},
      // a group without a premise unit records only the clause
      {"q | d = e | r", SIMPLIFIED, "q | r", {}},
      {"m = n | q", SIMPLIFIED, "q", {_u5}},
      // one premise per removed literal, in literal order
      {"b = c | q | n = m | a = c", SIMPLIFIED, "q", {_u1, _u5, _u1}},
      {"a = a | p", SAME, nullptr, {}},
      {"a = X | p", SAME, nullptr, {}},
      {"f(a) = b | p", SAME, nullptr, {}},
      {"a = d | p", SAME, nullptr, {}},
      {"a != X", SAME, nullptr, {}},
  };
  for (const Case& k : cases) {
    Clause* c = cls(k.clause);
    Clause* res = run(c);
    switch (k.outcome) {
    case SAME:
      EXPECT_EQ(c, res) << k.clause;
      break;
    case DELETED:
      EXPECT_EQ(nullptr, res) << k.clause;
      break;
    case SIMPLIFIED: {
      ASSERT_NE(nullptr, res) << k.clause;
      ASSERT_NE(c, res) << k.clause;
      EXPECT_EQ(printedAs(k.result), printed(res)) << k.clause;
      EXPECT_EQ(InferenceRule::DISTINCT_EQUALITY_REMOVAL, res->inference().rule());
      std::vector<Unit*> want(k.groupPremises.begin(), k.groupPremises.end());
      // The clause comes after the group premises. For q | d = e | r there are none, so it is also
      // the first premise and the age check below uses its own age.
      want.push_back(c);
      EXPECT_EQ(want, premisesOf(res)) << k.clause;
      // the age of the first premise
      EXPECT_EQ(want.front()->age(), res->age()) << k.clause;
      break;
    }
    }
  }
}

TEST_F(DistinctEqualitySimplifierTest, StringConstantsFormTheirOwnGroup)
{
  // No call to group is made for these two: quoted strings count as distinct from one another
  // without any set-up, and so no group premise is recorded.
  Clause* c = cls("\"x\" = \"y\" | p");
  Clause* res = run(c);
  ASSERT_NE(c, res);
  EXPECT_EQ(printedAs("p"), printed(res));
  EXPECT_EQ(std::vector<Unit*>{c}, premisesOf(res));
  EXPECT_EQ(nullptr, run(cls("\"x\" != \"y\" | p")));
  // The new clause is assigned inside the second argument. EXPECT_EQ binds its arguments by
  // reference and compares once both are evaluated, so the left side is the new clause too.
  EXPECT_EQ(c, run(c = cls("\"x\" = \"x\" | p")));
}

// Where a clause and the group's pairwise disequalities hold, so does the
// result; and a deleted clause holds there anyway.
TEST_F(DistinctEqualitySimplifierTest, SoundInFiniteStructures)
{
  std::mt19937 rng(5);
  const char* atoms[] = {"a = b", "a = c", "b = c", "a != b", "c != a", "a = X", "p(a)", "p(X)", "~p(b)", "d = e"};
  // These cover the pairs of the two groups that the atoms can mention; m and n do not occur in
  // the atoms, so their groups need no disequality here.
  std::vector<Clause*> disequalities{cls("a != b"), cls("a != c"), cls("b != c"), cls("d != e")};
  unsigned checked = 0;
  for (unsigned round = 0; round < 300; round++) {
    std::string text = atoms[rng() % 10];
    // The bound is drawn once, when the loop starts, so a clause has one to three literals,
    // possibly repeated.
    for (unsigned k = rng() % 3; k > 0; k--) {
      text += std::string(" | ") + atoms[rng() % 10];
    }
    Clause* c = cls(text);
    Clause* res = run(c);
    for (uint32_t s = 0; s < 20; s++) {
      TestSupport::FiniteStructure m(round * 32 + s, 3, 4);
      // A structure that makes two members of a group equal breaks the assumption behind the
      // simplification, so it can say nothing about the result.
      if (!m.holdsAll(disequalities)) {
        continue;
      }
      checked++;
      if (!res) {
        EXPECT_TRUE(m.holds(c)) << text << " is deleted, yet false in a model of the groups";
      } else if (m.holds(c)) {
        EXPECT_TRUE(m.holds(res)) << text << " gave " << printed(res);
      }
    }
  }
  // Of the 6000 structures tried, more than 200 must satisfy the disequalities, or the loop would
  // have tested too little.
  EXPECT_GT(checked, 200u);
}

} // namespace
