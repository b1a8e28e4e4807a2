/*
 * Exercises resolution between an extensionality clause such as X = Y | q(X, Y) and a selected
 * negative equality of another clause. Clauses are activated one after another and handed to the
 * rule, so whichever comes second finds the first as its partner; this gives the forward and
 * backward directions, each with its own counter. Further tests cover which clauses count as
 * partners, lazy generation and colour blocking. The last one evaluates random conclusions in
 * finite structures where their premises hold.
 */
#include "Inferences/ExtensionalityResolution.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Signature.hpp"
#include "Saturation/ExtensionalityClauseContainer.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using Inferences::ExtensionalityResolution;
using Lib::env;

namespace {

using Texts = std::vector<std::string>;

class ExtensionalityResolutionTest : public TestSupport::GeneratingRuleFixture {
protected:
  // The container goes before the clauses it holds.
  void TearDown() override
  {
    _container.reset();
    GeneratingRuleFixture::TearDown();
  }
  // The option is set first because the container is built from the options, and the algorithm
  // exists before the container is attached to it. Call this before given() or activate() in each
  // fresh fixture.
  ExtensionalityResolution& start()
  {
    setOption("extensionality_resolution", "filter", "off");
    algorithm();
    _container = std::make_unique<Saturation::ExtensionalityClauseContainer>(*env.options);
    _alg->setExtensionalityClauseContainer(_container.get());
    return engine(new ExtensionalityResolution());
  }
  // Activated and handed to the rule, as the loop does with a given clause.
  Texts given(Clause* c)
  {
    activate(c);
    return texts(generate(c));
  }

  // Owned here; the algorithm receives only the raw pointer.
  std::unique_ptr<Saturation::ExtensionalityClauseContainer> _container;
};

TEST_F(ExtensionalityResolutionTest, BothArgumentOrdersForwardAndBackward)
{
  // First row, traced: matching X = Y with a = b binds X to a and Y to b, which leaves q(a,b) | p;
  // the swapped match leaves q(b,a) | p. Both equality literals disappear. With two selected
  // literals the backward search meets the same clause twice, hence 2 * 2 = 4 conclusions,
  // duplicates included.
  struct Case {
    bool extFirst; // the extensionality clause is given first, the other clause later
    const char* other;
    unsigned selected;
    Texts expected;
    unsigned forward;
    unsigned backward;
  } cases[] = {
      {true, "a != b | p", 1, {"q(a,b) | p", "q(b,a) | p"}, 2, 0},
      {false, "a != b | p", 1, {"q(a,b) | p", "q(b,a) | p"}, 0, 2},
      // both literals selected: the active clause comes once per selected literal
      {false, "a != b | p", 2, {"q(a,b) | p", "q(b,a) | p", "q(a,b) | p", "q(b,a) | p"}, 0, 4},
      // never a positive equality, nor an unselected negative one
      {true, "a = b | p", 1, {}, 0, 0},
      {false, "a = b | p", 1, {}, 0, 0},
      {true, "p | a != b", 1, {}, 0, 0},
      {false, "p | a != b", 1, {}, 0, 0},
      // the other side's variables are instantiated too
      {true, "f(Z) != Z | r(Z)", 1, {"q(f(X0),X0) | r(X0)", "q(X0,f(X0)) | r(X0)"}, 2, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.extFirst ? "forward " : "backward ") + k.other + " " + std::to_string(k.selected));
    // The counters are compared with absolute values, so each row needs a fresh fixture. gtest has
    // already run SetUp, hence TearDown first; the last SetUp is paired with gtest's own TearDown.
    TearDown();
    SetUp();
    start();
    Clause* ext = cls("X = Y | q(X, Y)", 1);
    Clause* other = cls(k.other, k.selected);
    Texts got;
    if (k.extFirst) {
      EXPECT_EQ(Texts{}, given(ext));
      got = given(other);
    } else {
      EXPECT_EQ(Texts{}, given(other));
      got = given(ext);
    }
    EXPECT_EQ(k.expected, got);
    EXPECT_EQ(k.forward, stats().fwExtensionalityResolution);
    EXPECT_EQ(k.backward, stats().bwExtensionalityResolution);
    for (Clause* c : _conclusions) {
      EXPECT_EQ("extensionality resolution", ruleName(c));
      // The extensionality clause is the first premise in both directions, whichever clause was
      // given last.
      EXPECT_EQ((std::vector<Unit*>{ext, other}), premisesOf(c));
    }
  }
}

TEST_F(ExtensionalityResolutionTest, OnlyRecognisedAndActiveExtensionalityClauses)
{
  start();
  // two positive two-variable equalities: no extensionality clause
  given(cls("X = Y | U = V | q(X, Y)", 1));
  EXPECT_EQ(Texts{}, given(cls("a != b | p", 1)));

  Clause* ext = cls("X = Y | q(X, Y)", 1);
  // The result is ignored: a != b | p is still active and can resolve with ext.
  given(ext);
  // Once ext leaves the active store it must no longer serve as a partner. The container size and
  // the flag are read only after another clause has been given, so the test does not fix when the
  // removal happens.
  ext->setStore(Clause::PASSIVE);
  EXPECT_EQ(Texts{}, given(cls("c != d", 1)));
  EXPECT_EQ(0u, _container->size());
  EXPECT_FALSE(ext->isExtensionality());
}

TEST_F(ExtensionalityResolutionTest, NothingIsBuiltBeforeItIsPulled)
{
  start();
  given(cls("X = Y | q(X, Y)", 1));
  Clause* other = activate(cls("a != b | p", 1));
  // This pair has two conclusions; pulling one must raise the counter to one, not two.
  Inferences::ClauseIterator it = _engine->generateClauses(other);
  EXPECT_EQ(0u, stats().fwExtensionalityResolution);
  ASSERT_TRUE(it.hasNext());
  keep(it.next());
  EXPECT_EQ(1u, stats().fwExtensionalityResolution);
}

TEST_F(ExtensionalityResolutionTest, OppositeColoursAreSkippedAndShownOnlyWhenAsked)
{
  for (const char* show : {"", "show_blocked"}) {
    SCOPED_TRACE(show);
    TearDown();
    SetUp();
    if (*show) {
      setOption(show, "on", "off");
    }
    start();
    // One premise contains l and the other r, so a conclusion such as q(a,l) | p(r) would mix both
    // colours.
    env.signature->getFunction(env.signature->addFunction("l", 0))->addColor(COLOR_LEFT);
    env.signature->getFunction(env.signature->addFunction("r", 0))->addColor(COLOR_RIGHT);
    bool colorUsed = env.colorUsed;
    env.colorUsed = true;
    Clause* ext = cls("X = Y | q(X, l)", 1);
    given(ext);
    Clause* other = cls("a != b | p(r)", 1);
    std::ostringstream out;
    env.setPriorityOutput(&out);
    Texts got = given(other);
    // The output must be detached before out goes out of scope, or the environment would keep a
    // dangling pointer.
    env.setPriorityOutput(nullptr);
    env.colorUsed = colorUsed;
    EXPECT_EQ(Texts{}, got);
    // One skip for each argument order, which is also why the message is expected twice.
    EXPECT_EQ(2u, stats().inferencesSkippedDueToColors);
    std::string line = "Blocked extensionality resolution of " + std::string(ext->toString().c_str()) + " and " +
                       other->toString().c_str() + "\n";
    EXPECT_EQ(*show ? line + line : "", out.str());
  }
}

TEST_F(ExtensionalityResolutionTest, ConclusionsHoldWhereverThePremisesHold)
{
  unsigned conclusions = 0;
  unsigned premisesHeld = 0;
  std::ostringstream failures;
  for (uint32_t seed = 1; seed <= 40; seed++) {
    TearDown();
    SetUp();
    start();
    TestSupport::RandomTerms rt(seed);
    // Keeps equalities out of the random side literals, since a second positive equality could
    // stop a clause from being recognised.
    rt.shape().equalityPercent = 0;
    std::vector<Clause*> clauses;
    for (unsigned i = 0; i < 8; i++) {
      std::vector<Literal*> lits;
      // even variables are of $i, odd ones of the second sort
      unsigned sortIdx = rt.pick(2);
      if (i % 2 == 0) {
        // Adding 2 keeps the parity and so the sort: sortIdx 1 gives X1 = X3.
        lits.push_back(Literal::createEquality(true, TermList(sortIdx, false), TermList(sortIdx + 2, false),
                                               rt.sort(sortIdx)));
      } else {
        lits.push_back(Literal::createEquality(false, rt.term(sortIdx, 2), rt.term(sortIdx, 2), rt.sort(sortIdx)));
      }
      for (unsigned n = rt.pick(3); n > 0; n--) {
        lits.push_back(rt.literal(2));
      }
      Clause* c = TestSupport::RandomTerms::clause(lits);
      c->setSelectedCount(1);
      _premises.push_back(c);
      clauses.push_back(c);
    }
    for (Clause* c : clauses) {
      activate(c);
      for (Clause* concl : generate(c)) {
        conclusions++;
        std::vector<Clause*> premises;
        for (Unit* u : premisesOf(concl)) {
          premises.push_back(u->asClause());
        }
        for (uint32_t s = 0; s < 20; s++) {
          // With s below 20 the structure seeds of different rounds never overlap: 100 to 119,
          // then 200 to 219.
          TestSupport::FiniteStructure structure(seed * 100 + s);
          // A structure that falsifies a premise says nothing about the conclusion, so it is not
          // counted.
          if (!structure.holdsAll(premises)) {
            continue;
          }
          premisesHeld++;
          if (!structure.holds(concl)) {
            failures << concl->toString() << "\n";
          }
        }
      }
    }
  }
  EXPECT_EQ("", failures.str());
  EXPECT_LT(50u, conclusions);
  // Demands more than one usable structure per conclusion on average, so that the empty failure
  // list means something.
  EXPECT_LT(conclusions, premisesHeld);
}

} // namespace
