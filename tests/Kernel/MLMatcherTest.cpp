/*
 * Tests whether base literals can be matched together onto an instance clause, with and without
 * multiset use and with a resolved literal, and how long searches react to the time limit. Problem
 * holds the input and pairUp() derives the alternatives, which must happen before the matcher is
 * asked. Small cases have hand-worked answers, and random ones are checked against a brute-force
 * search. The time limit tests put the clock counter at chosen values and run pigeonhole problems,
 * whose search is long and finds nothing, on three engines: MLMatcher, MLMatcherSD and MLVariant.
 */
#include "Kernel/MLMatcher.hpp"
#include "Kernel/MLMatcherSD.hpp"
#include "Kernel/MLVariant.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/MatchingUtils.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/HeldClockSignal.hpp"
#include "Support/FreshTables.hpp"
#include "Support/MatchingOracle.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using LiteralList = Lib::List<Literal*>;

namespace {

// Base literals, their alternatives lists and the instance clause, the
// lists freed at the end.
struct Problem {
  // base and alts run in parallel: the list at an index belongs to the base literal at that index.
  // The lists are owned here, the literals in them are not.
  std::vector<Literal*> base;
  Clause* instance = nullptr;
  std::vector<LiteralList*> alts;

  Problem() = default;
  // A copied Problem would free the same lists a second time.
  Problem(const Problem&) = delete;
  ~Problem()
  {
    for (LiteralList* l : alts) {
      LiteralList::destroy(l);
    }
  }
  std::vector<const LiteralList*> constAlts() const { return {alts.begin(), alts.end()}; }
  bool canBeMatched(Literal* resolved, bool multiset)
  {
    // The vector from constAlts() is a temporary, but it lives until the whole call expression is
    // finished, so its data() stays valid for the matcher.
    return MLMatcher::canBeMatched(base.data(), static_cast<unsigned>(base.size()), instance, constAlts().data(),
                                   resolved, multiset);
  }
};

// Each base literal's alternatives: the instance literals of its header
// (equalities) or that it matches alone (others), in clause order.
void pairUp(Problem& p)
{
  for (Literal* b : p.base) {
    LiteralList* l = nullptr;
    for (unsigned i = p.instance->length(); i-- > 0;) {
      Literal* cand = (*p.instance)[i];
      // The false asks for the same polarity, so a base literal gets no complementary literal in
      // its list; those come in only through the resolved literal.
      if (!Literal::headersMatch(b, cand, false)) {
        continue;
      }
      TestSupport::Substitution sub;
      // Equalities skip this test, so their lists can hold candidates that match in neither
      // direction, and the matcher has to turn those down itself.
      if (!b->isEquality() && !TestSupport::textbookMatchLiteral(b, cand, false, sub)) {
        continue;
      }
      LiteralList::push(cand, l);
    }
    // Pushed even when null, which stands for no alternative, so that the indices of alts and base
    // stay in step.
    p.alts.push_back(l);
  }
}

class MLMatcherTest : public TestSupport::FreshSignature {
protected:
  static TermList a() { return c("a"); }
  static TermList b() { return c("b"); }
  static TermList f(TermList x) { return f1("f", x); }
  static Literal* lit(const char* name, bool pos, std::initializer_list<TermList> args)
  {
    return Literal::create(pred(name, static_cast<unsigned>(args.size())), pos, args);
  }
  static Literal* eq(TermList l, TermList r, bool pos = true) { return Literal::createEquality(pos, l, r, 0); }
  static Clause* clause(const std::vector<Literal*>& lits) { return TestSupport::RandomTerms::clause(lits); }
};

TEST_F(MLMatcherTest, EdgeCases)
{
  Literal* pa = lit("p", true, {a()});
  Literal* pb = lit("p", true, {b()});
  Literal* qa = lit("q", true, {a()});
  Literal* qb = lit("q", true, {b()});
  Literal* r = lit("r", true, {});
  struct Case {
    const char* name;
    std::vector<Literal*> base;
    std::vector<Literal*> instance;
    bool multiset;
    bool expected;
  };
  // Equalities can be matched in two directions. X0 = f(X1) fits f(a) = b only reversed, with X0
  // bound to b and X1 to a; q(X1) would then need q(a), but the clause has q(b), so the answer is
  // false. X0 = X1 onto a = b first gives X0 = a, which clashes with p(b), and only the reversed
  // direction with X0 = b succeeds.
  Case cases[] = {
      {"two onto one, shared", {lit("p", true, {X(0)}), lit("p", true, {X(1)})}, {pa}, false, true},
      {"two onto one, multiset", {lit("p", true, {X(0)}), lit("p", true, {X(1)})}, {pa}, true, false},
      {"shared variable bound twice", {lit("p", true, {X(0)}), lit("q", true, {X(0)})}, {pa, qb}, false, false},
      {"shared variable agreeing", {lit("p", true, {X(0)}), lit("q", true, {X(0)})}, {pb, qa, qb}, true, true},
      {"equality only reversed", {eq(X(0), f(X(1)))}, {eq(f(a()), b())}, true, true},
      {"no alternative", {lit("p", true, {X(0)}), lit("s", true, {X(0)})}, {pa, r}, false, false},
      {"reversed row must agree with the other literal",
       {eq(X(0), f(X(1))), lit("q", true, {X(1)})},
       {eq(f(a()), b()), qb},
       true,
       false},
      {"both rows of X = Y, second needed",
       {eq(X(0), X(1)), lit("p", true, {X(0)})},
       {eq(a(), b()), pb},
       true,
       true},
  };
  for (const Case& c : cases) {
    Problem p;
    p.base = c.base;
    p.instance = clause(c.instance);
    pairUp(p);
    EXPECT_EQ(c.expected, p.canBeMatched(nullptr, c.multiset)) << c.name;
  }
}

TEST_F(MLMatcherTest, ResolvedLiteral)
{
  Literal* npx = lit("p", false, {X(0)});
  Literal* qx = lit("q", true, {X(0)});
  Literal* r = lit("r", true, {});
  {
    // ~p(X) goes onto the resolved p(a), q(X) onto q(a)
    Problem p;
    p.base = {npx, qx};
    Literal* pa = lit("p", true, {a()});
    p.instance = clause({pa, lit("q", true, {a()}), r});
    pairUp(p);
    // ~p(X0) has an empty alternatives list, as p(a) has the other polarity, so the resolved
    // literal is its only way to match.
    EXPECT_TRUE(p.canBeMatched(pa, false));
  }
  {
    // the resolved p(b) binds X to b, which clashes with q(a)
    Problem p;
    p.base = {npx, qx};
    Literal* pb = lit("p", true, {b()});
    p.instance = clause({pb, lit("q", true, {a()}), r});
    pairUp(p);
    EXPECT_FALSE(p.canBeMatched(pb, false));
  }
  {
    // every base literal has an ordinary alternative; q(X) onto ~q(b)
    // would need p(b)
    Problem p;
    p.base = {lit("p", true, {X(0)}), qx};
    Literal* nqb = lit("q", false, {b()});
    p.instance = clause({lit("p", true, {a()}), lit("q", true, {a()}), nqb});
    pairUp(p);
    // A resolved literal has to be used by some base literal. Matching p(X0) and q(X0) onto p(a)
    // and q(a) would work but leaves ~q(b) unused, which is why the same problem succeeds without
    // a resolved literal.
    EXPECT_FALSE(p.canBeMatched(nqb, false));
    EXPECT_TRUE(p.canBeMatched(nullptr, false));
  }
  {
    // a propositional base literal onto the resolved literal
    Problem p;
    p.base = {lit("r", false, {})};
    p.instance = clause({r});
    // The list is set by hand instead of by pairUp: null, so the complementary r is the only
    // partner.
    p.alts = {nullptr};
    EXPECT_TRUE(p.canBeMatched(r, false));
  }
}

TEST_F(MLMatcherTest, NoBaseLiterals)
{
  Literal* pa = lit("p", true, {a()});
  Clause* inst = clause({pa});
  // With no base literals the array pointers may be null, and there is nothing that could fail to
  // match.
  EXPECT_TRUE(MLMatcher::canBeMatched(nullptr, 0, inst, nullptr, nullptr, true));
  EXPECT_TRUE(MLMatcher::canBeMatched(nullptr, 0, inst, nullptr, nullptr, false));
  // A resolved literal is given, but no base literal exists to go onto it, so the answer turns to
  // false.
  EXPECT_FALSE(MLMatcher::canBeMatched(nullptr, 0, inst, nullptr, pa, false));
}

// ---------------------------------------------------------------- against the brute-force search

class MLMatcherOracle : public TestSupport::FreshSignature {
protected:
  // A base clause of 1 to 4 literals and an instance clause made of
  // instances of some of them (complements where complementOf asks) and a
  // few random literals, shuffled.
  void makeProblem(TestSupport::RandomTerms& gen, Problem& p, int complementOf)
  {
    unsigned n = 1 + gen.pick(4);
    p.base = gen.literals(n, 1);
    // two substitutions, so that base literals have several alternatives
    // and the search must backtrack over them
    Substitution subs[2];
    for (Substitution& sub : subs) {
      for (unsigned v = 0; v < 2 * gen.shape().variablesPerSort; v++) {
        sub.bind(static_cast<int>(v), gen.term(TestSupport::RandomTerms::variableSortIndex(v), 1));
      }
    }
    std::vector<Literal*> inst;
    for (unsigned i = 0; i < n; i++) {
      // complementOf is -1 when no complement is wanted. It may also be at or above n, as the
      // caller draws it from 0 to 3 without knowing n, and then no complement is added either.
      if (static_cast<int>(i) == complementOf) {
        inst.push_back(Literal::complementaryLiteral(p.base[i]->apply(subs[gen.pick(2)])));
      }
      for (Substitution& sub : subs) {
        // Leaves out about one instance in three, so that some base literals lose their partner
        // and problems without a match occur too.
        if (gen.pick(3) == 0) {
          continue;
        }
        Literal* l = p.base[i]->apply(sub);
        if (l->isEquality() && gen.pick(2)) {
          // The same equality with its sides exchanged, so that the matcher needs its reversed
          // direction.
          l = Literal::createEquality(l->polarity(), *l->nthArgument(1), *l->nthArgument(0),
                                      SortHelper::getEqualityArgumentSort(l));
        }
        inst.push_back(l);
      }
    }
    for (unsigned extra = gen.pick(3); extra > 0; extra--) {
      inst.push_back(gen.literal(1));
    }
    // All instances may have been skipped and no extra literal drawn; the clause should still have
    // a literal, since the resolved one is picked from it by index.
    if (inst.empty()) {
      inst.push_back(gen.literal(1));
    }
    // Uses the generator's own random source, so the order too is fixed by the seed.
    std::shuffle(inst.begin(), inst.end(), gen.rng());
    p.instance = TestSupport::RandomTerms::clause(inst);
    pairUp(p);
  }
};

TEST_F(MLMatcherOracle, CanBeMatchedAgreesWithBruteForce)
{
  TestSupport::RandomTerms gen(21);
  gen.shape().variablesPerSort = 2;
  gen.shape().equalityPercent = 35;
  // Indexed by mode and then by the answer, 0 for no match and 1 for a match.
  unsigned counts[3][2] = {};
  for (unsigned round = 0; round < 20000; round++) {
    unsigned mode = round % 3; // plain, multiset, resolved literal
    Problem p;
    TestSupport::RandomTerms& g = gen;
    int complementOf = mode == 2 ? static_cast<int>(g.pick(4)) : -1;
    makeProblem(g, p, complementOf);
    Literal* resolved = nullptr;
    if (mode == 2) {
      // mostly a literal that some base literal can go onto
      std::vector<Literal*> complements;
      for (unsigned i = 0; i < p.instance->length(); i++) {
        for (Literal* b : p.base) {
          // The true asks for opposite polarity, the reverse of the test in pairUp.
          if (Literal::headersMatch(b, (*p.instance)[i], true)) {
            complements.push_back((*p.instance)[i]);
            // One fitting base literal is enough; going on would enter the instance literal
            // several times.
            break;
          }
        }
      }
      // One time in four, and whenever there are no complements, any literal of the clause is
      // taken, so the matcher also meets resolved literals that nothing can go onto.
      resolved = complements.empty() || g.pick(4) == 0 ? (*p.instance)[g.pick(p.instance->length())]
                                                        : complements[g.pick(static_cast<unsigned>(complements.size()))];
    }
    bool multiset = mode == 1;
    TestSupport::BruteForceMatcher oracle(p.base, p.instance, p.constAlts(), resolved);
    // No base literal may be left out here, so the entries of chosen can be used without a null
    // check.
    bool expected = oracle.search([](unsigned) { return false; },
                                  [&](const std::vector<const TestSupport::OracleChoice*>& chosen,
                                      const TestSupport::Substitution&) {
                                    std::set<unsigned> used;
                                    bool usesResolved = false;
                                    for (const auto* c : chosen) {
                                      // insert reports false in second when the position is
                                      // already in the set, which means two base literals share an
                                      // instance literal. That matters in multiset mode only.
                                      if (multiset && !used.insert(c->position).second) {
                                        return false;
                                      }
                                      usesResolved = usesResolved || c->resolved;
                                    }
                                    // True ends the search with success. If there is a resolved
                                    // literal, an assignment counts only when some base literal
                                    // was put onto it.
                                    return !resolved || usesResolved;
                                  });
    bool got = p.canBeMatched(resolved, multiset);
    ASSERT_EQ(expected, got) << "round " << round << " mode " << mode << " instance " << p.instance->toString()
                             << " resolved " << (resolved ? resolved->toString() : "none");
    counts[mode][got]++;
  }
  // each mode gives both answers in fair numbers
  for (unsigned mode = 0; mode < 3; mode++) {
    // Each mode gets about 6,666 of the 20,000 rounds, so both answers must make up roughly a
    // tenth of them. This guards against a generator that drifts towards one answer.
    EXPECT_GT(counts[mode][0], 700u) << mode;
    EXPECT_GT(counts[mode][1], 700u) << mode;
  }
}

// ---------------------------------------------------------------- the time limit

// The stopwatch put at a chosen time with the clock signal held back, as
// the environment's own tests do.
class MLMatcherTimeLimit : public TestSupport::HeldClockSignal {
protected:
  // The clock signal is held first, then the counter and the limit are saved before they are
  // changed. From here on the counter moves only when a test sets it.
  void SetUp() override
  {
    HeldClockSignal::SetUp();
    _tables.emplace();
    _savedCounter = Lib::timer_sigalrm_counter;
    _savedLimit = Lib::env.options->timeLimit();
    Lib::env.timer->reset();
    Lib::timer_sigalrm_counter = 0;
    Lib::env.timer->start();
  }
  void TearDown() override
  {
    Lib::env.options->setTimeLimitInDeciseconds(_savedLimit);
    Lib::timer_sigalrm_counter = _savedCounter;
    Lib::env.timer->reset();
    Lib::env.timer->start();
    // The enforcement flag and the termination reason are global and outlive the test. They are
    // set to fixed values here, not to saved ones.
    Lib::Timer::s_timeLimitEnforcement = true;
    Lib::env.statistics->terminationReason = Shell::Statistics::UNKNOWN;
    // Dropped before the base class tears down, the reverse of the order in SetUp.
    _tables.reset();
    HeldClockSignal::TearDown();
  }

  // Ten base literals p(Xi) onto nine instance literals p(ci) in multiset
  // mode: no match, found only after every partial assignment is tried,
  // far more than 50,000 steps.
  void pigeonholes(Problem& p)
  {
    unsigned pr = Lib::env.signature->addPredicate("p", 1);
    std::vector<Literal*> inst;
    // Nine constants for ten variables: in multiset mode one base literal is always left without a
    // partner. Since every p(Xi) has all nine alternatives and the variables are distinct, no
    // binding rules anything out early.
    for (unsigned i = 0; i < 9; i++) {
      vstring name = "c" + Lib::Int::toString(static_cast<int>(i));
      inst.push_back(Literal::create1(pr, true, TermList(Term::createConstant(name))));
    }
    p.instance = TestSupport::RandomTerms::clause(inst);
    for (unsigned i = 0; i < 10; i++) {
      p.base.push_back(Literal::create1(pr, true, TermList(i, false)));
    }
    pairUp(p);
  }

  // Optional, so that the tables are built and destroyed at chosen points in SetUp and TearDown
  // and not with the fixture object.
  std::optional<TestSupport::FreshTables> _tables;
  int _savedCounter = 0;
  int _savedLimit = 0;
};

TEST_F(MLMatcherTimeLimit, LongSearchThrowsOncePastTheLimitAndFinishesBefore)
{
  Problem p;
  pigeonholes(p);
  // Ten deciseconds are one second. The counter at 500 is still inside that limit, so the search
  // runs to its end and answers false; at 5000 it is past it.
  Lib::env.options->setTimeLimitInDeciseconds(10);
  Lib::timer_sigalrm_counter = 500;
  EXPECT_FALSE(p.canBeMatched(nullptr, true));
  Lib::timer_sigalrm_counter = 5000;
  try {
    p.canBeMatched(nullptr, true);
    // Reached only if the search came to an end in spite of the expired limit.
    ADD_FAILURE() << "no exception";
  } catch (const Lib::TimeLimitExceededException& e) {
    EXPECT_EQ("The time limit exceeded", e.msg());
  }
  // the engine is reinitialised by the next call
  Lib::env.options->setTimeLimitInDeciseconds(0);
  // The counter still stands at 5000, so this call finishes only because a limit of 0 means no
  // limit.
  EXPECT_FALSE(p.canBeMatched(nullptr, true));
  // Without multiset use all ten base literals may share one instance literal, so the same problem
  // now has a match, and the interrupted search has left nothing behind that hides it.
  EXPECT_TRUE(p.canBeMatched(nullptr, false));
}

// The demodulation matcher counts its steps the same way: every instance
// literal serves one base literal, so the pigeonholes fail there too.
TEST_F(MLMatcherTimeLimit, DemodulationMatcherThrowsOncePastTheLimit)
{
  Problem p;
  pigeonholes(p);
  // A named vector, because nextMatch runs after init has returned and a temporary would be gone
  // by then.
  auto alts = p.constAlts();
  Kernel::MLMatcherSD matcher;
  Lib::env.options->setTimeLimitInDeciseconds(10);
  Lib::timer_sigalrm_counter = 500;
  matcher.init(p.base.data(), static_cast<unsigned>(p.base.size()), p.instance, alts.data());
  EXPECT_FALSE(matcher.nextMatch());
  Lib::timer_sigalrm_counter = 5000;
  // Sets the same problem up again, as the first enumeration has already run to its end.
  matcher.init(p.base.data(), static_cast<unsigned>(p.base.size()), p.instance, alts.data());
  EXPECT_THROW(matcher.nextMatch(), Lib::TimeLimitExceededException);
}

// The variant check too: ten base literals p(Xi) paired with the nine
// literals p(Yj) of a ten-literal clause, a pigeonhole that forward
// checking does not see through.
TEST_F(MLMatcherTimeLimit, VariantCheckThrowsOncePastTheLimit)
{
  unsigned pr = Lib::env.signature->addPredicate("p", 1);
  std::vector<Literal*> inst;
  std::vector<Literal*> base;
  for (unsigned i = 0; i < 9; i++) {
    // Variables 20 to 28 do not overlap with the base variables 0 to 9.
    inst.push_back(Literal::create1(pr, true, TermList(20 + i, false)));
  }
  // isVariant is given no count for the base, so base and lists need an entry for each literal of
  // the clause. This tenth literal evens out the lengths but stands in no alternatives list, so
  // ten base literals still compete for nine.
  inst.push_back(Literal::create1(pr, true, TermList(Term::createConstant("a"))));
  for (unsigned i = 0; i < 10; i++) {
    base.push_back(Literal::create1(pr, true, TermList(i, false)));
  }
  Clause* c = TestSupport::RandomTerms::clause(inst);
  std::vector<LiteralList*> lists;
  for (unsigned i = 0; i < 10; i++) {
    LiteralList* l = nullptr;
    for (unsigned j = 0; j < 9; j++) {
      // Pushing to the front reverses the order, which does not matter here, as every list holds
      // all nine candidates.
      LiteralList::push(inst[j], l);
    }
    lists.push_back(l);
  }
  std::vector<const LiteralList*> alts(lists.begin(), lists.end());
  Lib::env.options->setTimeLimitInDeciseconds(10);
  Lib::timer_sigalrm_counter = 500;
  EXPECT_FALSE(MLVariant::isVariant(base.data(), c, alts.data()));
  Lib::timer_sigalrm_counter = 5000;
  EXPECT_THROW(MLVariant::isVariant(base.data(), c, alts.data()), Lib::TimeLimitExceededException);
  // The lists were built without a Problem, so they are freed by hand.
  for (LiteralList* l : lists) {
    LiteralList::destroy(l);
  }
}

} // namespace
