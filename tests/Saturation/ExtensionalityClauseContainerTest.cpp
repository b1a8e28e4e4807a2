/*
 * Offers clauses to the container through addIfExtensionality and compares the literal returned
 * with the clause's own flag, the stored count and the statistics counter. One test runs a table
 * of option settings and clause shapes, rebuilding the signature for every row. The other follows
 * three clauses through storing, a repeated offer, iteration by sort and a move out of the active
 * set. The fixture owns both the clauses and the container. In both tests the options are set
 * first, then the clauses are built, and the container is made last from those options.
 */
#include "Saturation/ExtensionalityClauseContainer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/SortedClauses.hpp"

using namespace Kernel;
using Saturation::ExtensionalityClause;
using Saturation::ExtensionalityClauseContainer;

namespace {

// The statistics object is global to the process, so the fixture swaps in a blank one for the test
// and puts the old values back afterwards. That lets the tests compare the counter with absolute
// numbers.
class ExtensionalityClauseContainerTest : public TestSupport::FreshSignature {
protected:
  void SetUp() override
  {
    FreshSignature::SetUp();
    _savedStats = *Lib::env.statistics;
    *Lib::env.statistics = Shell::Statistics();
  }
  void TearDown() override
  {
    // The container goes first, while the clauses it was given still exist.
    _container.reset();
    for (Clause* c : _clauses) {
      c->destroy();
    }
    // The table test also calls TearDown by hand, so the list must be empty afterwards or the next
    // call would destroy the same clauses again.
    _clauses.clear();
    *Lib::env.statistics = _savedStats;
    FreshSignature::TearDown();
  }
  ExtensionalityClauseContainer& container()
  {
    // Each call replaces the previous container, so a reference from an earlier call no longer
    // holds. Options must be set before the call.
    _container = std::make_unique<ExtensionalityClauseContainer>(*Lib::env.options);
    return *_container;
  }
  Clause* keep(Clause* c)
  {
    _clauses.push_back(c);
    return c;
  }
  // Walking is not a pure read: as the iterator advances, the container drops clauses that are no
  // longer active, which changes its size and their flags.
  static std::vector<Clause*> walk(ExtensionalityClauseContainer& ecc, unsigned sort)
  {
    std::vector<Clause*> res;
    Lib::VirtualIterator<ExtensionalityClause> it = ecc.activeIterator(sort);
    while (it.hasNext()) {
      res.push_back(it.next().clause);
    }
    return res;
  }

  std::unique_ptr<ExtensionalityClauseContainer> _container;
  std::vector<Clause*> _clauses;

private:
  Shell::Statistics _savedStats;
};

// The sorts decide many rows. X=Y has sort s, so f(X)!=f(Y) at sort t may stand beside it and X=Y
// is returned, while g(X)!=g(Y) at sort s makes the answer null.
TEST_F(ExtensionalityClauseContainerTest, ShapesUnderEachSetting)
{
  using Lits = std::vector<Literal*>;
  using S = TestSupport::SortedClauses;
  struct Case {
    const char* name;
    const char* mode;
    const char* maxLength;
    const char* allowPosEq;
    bool tagged;
    // A function rather than ready literals, because the signature is rebuilt for each row and
    // terms made earlier would belong to the old one.
    std::function<Lits(S&)> literals;
    int extPosition; // of the literal returned, -1 for none
  } cases[] = {
      {"X=Y | f(X)!=f(Y)", "filter", "0", "off", false,
       [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s), k.eq(false, k.f(k.var(0)), k.f(k.var(1)), k.t)}; },
       0},
      {"f(X)!=f(Y) | X=Y", "filter", "0", "off", false,
       [](S& k) { return Lits{k.eq(false, k.f(k.var(0)), k.f(k.var(1)), k.t), k.eq(true, k.var(0), k.var(1), k.s)}; },
       1},
      {"X=Y | X!=Y, one sort", "filter", "0", "off", false,
       [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s), k.eq(false, k.var(0), k.var(1), k.s)}; }, -1},
      // an equality of X's sort before X = Y counts as well as one after
      {"g(X)!=g(Y) | X=Y", "filter", "0", "off", false,
       [](S& k) { return Lits{k.eq(false, k.g(k.var(0)), k.g(k.var(1)), k.s), k.eq(true, k.var(0), k.var(1), k.s)}; },
       -1},
      {"X=Y | U=V", "filter", "0", "on", false,
       [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s), k.eq(true, k.var(2), k.var(3), k.t)}; }, -1},
      {"X=Y | c=d", "filter", "0", "off", false,
       [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s), k.eq(true, k.c, k.d, k.t)}; }, -1},
      {"X=Y | c=d, allowed", "filter", "0", "on", false,
       [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s), k.eq(true, k.c, k.d, k.t)}; }, 0},
      {"unit X=Y", "filter", "0", "off", false, [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s)}; }, -1},
      {"no X=Y", "filter", "0", "off", false,
       [](S& k) { return Lits{k.p(true, k.var(0)), k.eq(false, k.f(k.var(0)), k.c, k.t)}; }, -1},
      {"four literals, at most 3", "filter", "3", "off", false,
       [](S& k) {
         return Lits{k.p(false, k.var(0)), k.p(false, k.var(1)), k.q(true, k.var(0), k.var(1)),
                     k.eq(true, k.var(0), k.var(1), k.s)};
       },
       -1},
      {"four literals, at most 4", "filter", "4", "off", false,
       [](S& k) {
         // X=Y stands last of the four, so a bound equal to the length accepts the clause and
         // gives index 3; the row above, with bound 3, gives null.
         return Lits{k.p(false, k.var(0)), k.p(false, k.var(1)), k.q(true, k.var(0), k.var(1)),
                     k.eq(true, k.var(0), k.var(1), k.s)};
       },
       3},
      {"four literals, bound 1 is none", "filter", "1", "off", false,
       [](S& k) {
         return Lits{k.p(false, k.var(0)), k.p(false, k.var(1)), k.q(true, k.var(0), k.var(1)),
                     k.eq(true, k.var(0), k.var(1), k.s)};
       },
       3},
      // known: only the known axioms, here subset extensionality
      {"known subset axiom", "known", "0", "off", false,
       [](S& k) {
         // Reads as: if q(X,Y) and q(Y,X) then X=Y, with the equality at index 2.
         return Lits{k.q(false, k.var(0), k.var(1)), k.q(false, k.var(1), k.var(0)),
                     k.eq(true, k.var(0), k.var(1), k.s)};
       },
       2},
      {"known refuses other shapes", "known", "0", "off", false,
       [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s), k.eq(false, k.f(k.var(0)), k.f(k.var(1)), k.t)}; },
       -1},
      // tagged: the tag, then the shape
      {"tagged without the tag", "tagged", "0", "off", false,
       [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s), k.eq(false, k.f(k.var(0)), k.f(k.var(1)), k.t)}; },
       -1},
      {"tagged with the tag", "tagged", "0", "off", true,
       [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s), k.eq(false, k.f(k.var(0)), k.f(k.var(1)), k.t)}; },
       0},
      {"tagged but not the shape", "tagged", "0", "off", true,
       [](S& k) { return Lits{k.eq(true, k.var(0), k.var(1), k.s), k.eq(false, k.var(0), k.var(1), k.s)}; }, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The framework has already run SetUp once before the body, so each row first tears that state
    // down and then starts anew. The last row is left to the framework's own TearDown.
    TearDown();
    SetUp();
    setOption("extensionality_resolution", k.mode, "off");
    setOption("extensionality_max_length", k.maxLength, "0");
    setOption("extensionality_allow_pos_eq", k.allowPosEq, "off");
    S sorted;
    // The tag travels as the input type of the clause; the literals are the same with or without
    // it.
    Clause* cl = keep(S::clause(k.literals(sorted), k.tagged ? UnitInputType::EXTENSIONALITY : UnitInputType::AXIOM));
    ExtensionalityClauseContainer& ecc = container();
    Literal* got = ecc.addIfExtensionality(cl);
    Literal* expected = k.extPosition < 0 ? nullptr : (*cl)[static_cast<unsigned>(k.extPosition)];
    EXPECT_EQ(expected, got);
    EXPECT_EQ(expected != nullptr, cl->isExtensionality());
    EXPECT_EQ(expected ? 1u : 0u, ecc.size());
    EXPECT_EQ(expected ? 1u : 0u, Lib::env.statistics->extensionalityClauses);
  }
}

TEST_F(ExtensionalityClauseContainerTest, StoredOnceAndDroppedOnceInactive)
{
  setOption("extensionality_resolution", "filter", "off");
  TestSupport::SortedClauses k;
  // Gives X=Y | ~p(a) with the equality at sort s over variables 0 and 1, or at sort t over
  // variables 2 and 3. Repeated calls give distinct clause objects, which count separately.
  auto ext = [this, &k](bool sortS) {
    unsigned srt = sortS ? k.s : k.t;
    return keep(TestSupport::SortedClauses::clause(
        {k.eq(true, k.var(sortS ? 0 : 2), k.var(sortS ? 1 : 3), srt), k.p(false, k.a)}));
  };
  Clause* first = ext(true);
  Clause* second = ext(true);
  Clause* other = ext(false);
  ExtensionalityClauseContainer& ecc = container();
  for (Clause* c : {first, second, other}) {
    // The store must be active before any walk, or the walk would drop the clause.
    c->setStore(Clause::ACTIVE);
    ASSERT_NE(nullptr, ecc.addIfExtensionality(c));
  }
  // a second pass finds the same literal and stores nothing
  EXPECT_EQ((*first)[0], ecc.addIfExtensionality(first));
  EXPECT_EQ(3u, ecc.size());
  EXPECT_EQ(3u, Lib::env.statistics->extensionalityClauses);

  // Within a sort the clause added last comes first.
  EXPECT_EQ((std::vector<Clause*>{second, first}), walk(ecc, k.s));
  EXPECT_EQ((std::vector<Clause*>{other}), walk(ecc, k.t));
  EXPECT_TRUE(walk(ecc, Sorts::SRT_DEFAULT).empty());

  // Nothing tells the container of this change; the walk that follows discovers it. That walk
  // clears the flag and takes the size from 3 to 2, so the two checks after it depend on it.
  second->setStore(Clause::PASSIVE);
  EXPECT_EQ((std::vector<Clause*>{first}), walk(ecc, k.s));
  EXPECT_FALSE(second->isExtensionality());
  EXPECT_EQ(2u, ecc.size());
  // dropped, it is examined afresh when offered again
  second->setStore(Clause::ACTIVE);
  EXPECT_EQ((*second)[0], ecc.addIfExtensionality(second));
  EXPECT_EQ((std::vector<Clause*>{second, first}), walk(ecc, k.s));
  // The counter records additions, not what is held now: three at first and one on the second
  // offer of the dropped clause make 4, and dropping took nothing off.
  EXPECT_EQ(4u, Lib::env.statistics->extensionalityClauses);
}

} // namespace
