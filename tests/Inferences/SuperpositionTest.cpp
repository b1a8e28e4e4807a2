// Superposition: the conclusions of worked-out premise sets (literal order,
// rule, premises, age, counters), the tests that give an inference up, the
// step annotations, and a comparison with a naive enumeration on random
// active sets.
#include "Inferences/Superposition.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/KBO.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Renaming.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Theory.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/NaiveSuperposition.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"
#include "Support/TestSaturationAlgorithm.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Inferences::Superposition;
using Lib::env;

namespace {

// The six counters of the rule and the three of given-up inferences.
struct Counters {
  // The braces in the tables below fill these fields in this order, so {0, 1, 0, 0, 0, 0, 1, 0, 0}
  // means one backward inference and one skipped because of colours.
  unsigned fw, bw, self, fwA, bwA, selfA, colors, discarded, aftercheck;
  static Counters now()
  {
    Shell::Statistics& s = *env.statistics;
    return {s.forwardSuperposition,
            s.backwardSuperposition,
            s.selfSuperposition,
            s.forwardSuperpositionWithAbstraction,
            s.backwardSuperpositionWithAbstraction,
            s.selfSuperpositionWithAbstraction,
            s.inferencesSkippedDueToColors,
            s.discardedNonRedundantClauses,
            s.inferencesBlockedDueToOrderingAftercheck};
  }
  // The fields are unsigned, so b has to be the earlier snapshot; the other way round the
  // differences would wrap.
  Counters since(const Counters& b) const
  {
    return {fw - b.fw,         bw - b.bw,       self - b.self,
            fwA - b.fwA,       bwA - b.bwA,     selfA - b.selfA,
            colors - b.colors, discarded - b.discarded, aftercheck - b.aftercheck};
  }
  bool operator==(const Counters& o) const
  {
    return fw == o.fw && bw == o.bw && self == o.self && fwA == o.fwA && bwA == o.bwA && selfA == o.selfA &&
           colors == o.colors && discarded == o.discarded && aftercheck == o.aftercheck;
  }
};

// Lets a failed comparison print the counters by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Counters& c)
{
  return out << "fw " << c.fw << " bw " << c.bw << " self " << c.self << " fwA " << c.fwA << " bwA " << c.bwA
             << " selfA " << c.selfA << " colors " << c.colors << " discarded " << c.discarded << " aftercheck "
             << c.aftercheck;
}

// The literals in order, variables renamed by first appearance.
std::string normal(Clause* c)
{
  // One renaming serves the whole clause, so a variable shared between literals stays shared:
  // p(X5) | q(X5) and p(X2) | q(X2) give the same text, while p(X5) | q(X2) gives another. The
  // variables are numbered in a first pass and the literals written in a second.
  Renaming r;
  for (unsigned i = 0; i < c->length(); i++) {
    r.normalizeVariables((*c)[i]);
  }
  std::string s;
  for (unsigned i = 0; i < c->length(); i++) {
    s += (i ? " | " : "") + std::string(r.apply((*c)[i])->toString().c_str());
  }
  return s;
}

class SuperpositionTest : public TestSupport::UnitFixture {
protected:
  void TearDown() override
  {
    stop();
    UnitFixture::TearDown();
  }
  // The engine is detached while the algorithm it is attached to still exists. Both may already be
  // gone, so calling this twice, or without a start, does nothing.
  void stop()
  {
    if (_engine) {
      _engine->detach();
    }
    _engine.reset();
    _alg.reset();
  }

  // One clause written in TPTP's cnf syntax, its literals in written order
  // (the reader gives them last first).
  static Clause* cnf(const std::string& text)
  {
    // The text is wrapped into a complete annotated formula, so it has to be a single disjunction
    // without a closing dot. Its symbols are declared as a side effect of the parsing.
    std::istringstream in("cnf(c, axiom, " + text + ").");
    Parse::TPTP reader(in);
    reader.parse();
    Clause* read = reader.units()->head()->asClause();
    Lib::Stack<Literal*> lits;
    for (unsigned i = read->length(); i > 0; i--) {
      lits.push((*read)[i - 1]);
    }
    return Clause::fromStack(lits, FromInput(UnitInputType::AXIOM));
  }
  // The normal form of a clause written as text.
  static std::string expected(const std::string& text) { return normal(cnf(text)); }

  // The engine over an algorithm with a KBO of the signature as it stands
  // (declare every symbol first), or with the chosen ordering.
  void start(bool kbo = true)
  {
    // A null pointer leaves the test algorithm with its chosen ordering. The KBO takes its symbols
    // from the signature at this moment, so the clauses of a test are made before this call.
    Lib::SmartPtr<Ordering> ord;
    if (kbo) {
      Problem prb(nullptr);
      ord = Lib::SmartPtr<Ordering>(new KBO(prb, *env.options));
    }
    _alg = std::make_unique<TestSupport::TestSaturationAlgorithm>(TestSupport::TestSaturationAlgorithm::Manager::OWN,
                                                                  nullptr, ord);
    _engine = std::make_unique<Superposition>();
    _engine->attach(_alg.get());
  }
  // Selects the first selected literals and puts the clause into the
  // active set (and thereby the engine's indices).
  Clause* activate(Clause* c, unsigned selected = 1)
  {
    // The selection has to be set first: the indices take up the clause when it is added,
    // according to the literals selected then.
    c->setSelectedCount(selected);
    _alg->generating.add(c);
    return c;
  }
  // Pulls the iterator to its end, since conclusions are built one at a time as they are asked
  // for. The caller gets the clauses and is free to destroy them.
  std::vector<Clause*> generate(Clause* given)
  {
    std::vector<Clause*> out;
    Lib::VirtualIterator<Clause*> it = _engine->generateClauses(given);
    while (it.hasNext()) {
      out.push_back(it.next());
    }
    return out;
  }
  static std::vector<std::string> normals(const std::vector<Clause*>& cs)
  {
    std::vector<std::string> out;
    for (Clause* c : cs) {
      out.push_back(normal(c));
    }
    return out;
  }
  // The order of the premises is kept, as tests tell the target from the equation by it.
  static std::vector<Unit*> premises(Clause* c)
  {
    std::vector<Unit*> out;
    const Inference& inf = c->inference();
    Inference::Iterator it = inf.iterator();
    while (inf.hasNext(it)) {
      out.push_back(inf.next(it));
    }
    return out;
  }

  std::unique_ptr<TestSupport::TestSaturationAlgorithm> _alg;
  std::unique_ptr<Superposition> _engine;
};

// ---------------------------------------------------------------- worked-out cases

// Active clauses (each with its first literal selected) and a given clause
// (with `givenSelected` selected), under the KBO of equal symbol weights.
struct Case {
  const char* name;
  std::vector<const char*> active;
  const char* given;
  unsigned givenSelected;
  std::vector<const char*> conclusions; // in the order produced
  Counters counters;
};

TEST_F(SuperpositionTest, WorkedOutCases)
{
  // In the "self" row the inner f(X) of one copy is unified with f(f(X')): X becomes f(X'), the
  // literal f(f(f(X'))) = g(f(X')), and its inner part turns into g(X'). In h(X,Y) = h(Y,X) on
  // h(a,a) both sides are the same term, so nothing would change. X = a | q(X) keeps its variable
  // in q and is not used, while X = a | X = b is: X becomes f(Y), which gives p(a) and the
  // remainder f(Y) = b.
  const Case cases[] = {
      {"nothing selected", {"f(a) = b"}, "p(f(a))", 0, {}, {}},
      {"forward", {"f(a) = b"}, "p(f(a))", 1, {"p(b)"}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"backward", {"p(f(a))"}, "f(a) = b", 1, {"p(b)"}, {0, 1, 0, 0, 0, 0, 0, 0, 0}},
      // f(X) against f(f(X')) rewrites; the top against itself is g(X') = g(X')
      {"self", {}, "f(f(X)) = g(X)", 1, {"f(g(X)) = g(f(X))"}, {0, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"every occurrence in the literal", {"f(a) = b"}, "p2(f(a), f(a))", 1, {"p2(b, b)"}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"simultaneous in the side literals", {"f(a) = b"}, "q(f(a)) | p(f(a))", 1, {"q(b) | p(b)"},
       {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"side literals after the rewritten one, then the equation's", {"f(a) = b | r(a)"}, "q(f(a)) | p(c)", 1,
       {"q(b) | p(c) | r(a)"}, {1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"commutativity instance equal to the rewritten term", {"h(X, Y) = h(Y, X)"}, "p(h(a, a))", 1, {}, {}},
      {"a side literal becomes t = t", {"f(a) = b"}, "p(f(a)) | f(a) = b", 1, {}, {}},
      {"a variable is never rewritten", {"X = a | q(X)"}, "p(Y)", 1, {}, {}},
      {"variable lhs occurring in another literal", {"X = a | q(X)"}, "p(f(Y))", 1, {}, {}},
      {"variable lhs in a variable side only", {"X = a | X = b"}, "p(f(Y))", 1, {"p(a) | f(Y) = b"},
       {1, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each row starts from fresh tables; symbols and clauses of the previous row do not reach its
    // ordering.
    TearDown();
    SetUp();
    // every symbol before the ordering is made
    cnf("p(a) | q(a) | p2(a, a) | r(a) | f(a) = b | g(a) = a | h(a, a) = c");
    std::vector<Clause*> active;
    for (const char* a : k.active) {
      active.push_back(cnf(a));
    }
    Clause* given = cnf(k.given);
    start();
    for (Clause* a : active) {
      activate(a);
    }
    activate(given, k.givenSelected);
    // Taken after the activation, so that just the generation is measured.
    Counters before = Counters::now();
    std::vector<Clause*> got = generate(given);
    std::vector<std::string> want;
    for (const char* c : k.conclusions) {
      want.push_back(expected(c));
    }
    EXPECT_EQ(want, normals(got));
    EXPECT_EQ(k.counters, Counters::now().since(before));
    for (Clause* c : got) {
      EXPECT_EQ("superposition", std::string(ruleName(c->inference().rule()).c_str()));
      // The premises have age 0, and a conclusion is one older than its older premise.
      EXPECT_EQ(1u, c->inference().age());
    }
  }
}

// The answer literal only records the instance: X = a | ~ans(X) rewrites
// with X as X = a does, or a set saturated under answer literals is no
// saturation of the problem (X = a | q(X) above does not rewrite).
TEST_F(SuperpositionTest, AnAnswerLiteralHoldingTheVariableLhsDoesNotBlockIt)
{
  // Declares the symbols, so that the predicate exists when it is marked in the next step.
  cnf("p(a) | ~ans(a) | f(a) = b");
  sig()->getPredicate(pred("ans", 1))->markAnswerPredicate();
  Clause* eq = cnf("X = a | ~ans(X)");
  Clause* target = cnf("p(f(Y))");
  start();
  activate(eq);
  activate(target);
  // X is unified with f(Y): p(f(Y)) becomes p(a), and the answer literal goes along as ans(f(Y)),
  // recording the instance used.
  EXPECT_EQ((std::vector<std::string>{expected("p(a) | ~ans(f(Y))")}), normals(generate(target)));
}

TEST_F(SuperpositionTest, AnEquationOfOneSortNeverRewritesATermOfAnother)
{
  unsigned s2 = env.sorts->addSort("s2", false);
  // The constant gets its type before the term is made, because a symbol without a declared type
  // would count as one of the default sort.
  auto constant = [&](const char* name, unsigned sort) {
    unsigned f = fun(name, 0);
    sig()->getFunction(f)->setType(OperatorType::getFunctionType(0, nullptr, sort));
    return TermList(Term::createConstant(f));
  };
  TermList a2 = constant("a2", s2);
  TermList b2 = constant("b2", s2);
  TermList c2 = constant("c2", s2);
  TermList c = constant("c", Sorts::SRT_DEFAULT);
  unsigned q2 = pred("q2", 1);
  sig()->getPredicate(q2)->setType(OperatorType::getPredicateType(1, &s2));
  // X = a2 | X = b2 may rewrite with X, which is of sort s2
  Clause* eq = input({Literal::createEquality(true, X(0), a2, s2), Literal::createEquality(true, X(0), b2, s2)});
  Clause* other = input({lit("p", true, {TermList(Term::create1(fun("f", 1), c))})});
  Clause* same = input({Literal::create(q2, 1, true, false, &c2)});
  // With the chosen ordering the terms are incomparable, so no ordering test gets in the way and a
  // missing conclusion is due to the sorts.
  start(false);
  activate(eq);
  activate(other);
  activate(same);
  EXPECT_TRUE(generate(other).empty());
  std::vector<Clause*> got = generate(same);
  // One conclusion, because just the first literal X = a2 is selected. X becomes c2, so q2(c2)
  // turns into q2(a2) and the other equation into c2 = b2.
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ(normal(input({Literal::create(q2, 1, true, false, &a2), Literal::createEquality(true, c2, b2, s2)})),
            normal(got[0]));
}

TEST_F(SuperpositionTest, PremisesAreTargetThenEquationAndAgeFollowsTheOlder)
{
  Clause* eq = cnf("f(a) = b");
  Clause* target = cnf("p(f(a))");
  // Different ages on the two premises show which one counts: the older has 4, so the conclusion
  // has 5, whether the equation or the target is the given clause.
  eq->inference().setAge(4);
  target->inference().setAge(2);
  start();
  activate(eq);
  activate(target);
  std::vector<Clause*> fw = generate(target);
  ASSERT_EQ(1u, fw.size());
  EXPECT_EQ((std::vector<Unit*>{target, eq}), premises(fw[0]));
  EXPECT_EQ(5u, fw[0]->inference().age());
  std::vector<Clause*> bw = generate(eq);
  ASSERT_EQ(1u, bw.size());
  EXPECT_EQ((std::vector<Unit*>{target, eq}), premises(bw[0]));
  EXPECT_EQ(5u, bw[0]->inference().age());
}

// Under the chosen ordering every pair is incomparable unless set.
TEST_F(SuperpositionTest, RewritingOnlyTheSmallerSideOfTheInstanceIsRefused)
{
  // The equation f(a) = b makes X stand for a, so the target literal becomes g(a) != f(a) and its
  // side f(a) is to be rewritten. If g(a) is greater or equal, that is rewriting the smaller side
  // and it is refused. In the last row the instance is g(f(a)) != f(a): f(a) also lies inside the
  // greater side, so both places change and g(b) != b results.
  struct Row {
    const char* target;
    const char* a0;
    const char* a1;
    Ordering::Result order; // of a0 against a1
    std::vector<const char*> conclusions;
  } rows[] = {
      // negative, so that the target offers no left-hand side of its own
      {"g(X) != f(X)", "g(a)", "f(a)", Ordering::GREATER, {}},
      {"g(X) != f(X)", "g(a)", "f(a)", Ordering::GREATER_EQ, {}},
      {"g(X) != f(X)", "g(a)", "f(a)", Ordering::LESS, {"g(a) != b"}},
      {"g(X) != f(X)", "g(a)", "f(a)", Ordering::INCOMPARABLE, {"g(a) != b"}},
      // in both sides: allowed whatever the order
      {"g(f(X)) != f(X)", "g(f(a))", "f(a)", Ordering::GREATER, {"g(b) != b"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.target);
    SCOPED_TRACE(r.order);
    TearDown();
    SetUp();
    Clause* eq = cnf("f(a) = b");
    Clause* target = cnf(r.target);
    start(false);
    _alg->chosenOrdering().setTerms(TestSupport::TermText::term(r.a0), TestSupport::TermText::term(r.a1), r.order);
    // Orients the equation, so f(a) is its one left-hand side and b is not tried for rewriting.
    _alg->chosenOrdering().setTerms(TestSupport::TermText::term("f(a)"), TestSupport::TermText::term("b"),
                                    Ordering::GREATER);
    activate(eq);
    activate(target);
    std::vector<std::string> want;
    for (const char* c : r.conclusions) {
      want.push_back(expected(c));
    }
    EXPECT_EQ(want, normals(generate(target)));
  }
}

TEST_F(SuperpositionTest, ARightHandSideNotSmallerThanTheRewrittenTermIsRefused)
{
  for (Ordering::Result r : {Ordering::GREATER, Ordering::GREATER_EQ, Ordering::EQUAL, Ordering::LESS,
                             Ordering::LESS_EQ, Ordering::INCOMPARABLE}) {
    SCOPED_TRACE(r);
    TearDown();
    SetUp();
    // b against f(a) as the table says; EQUAL stands for an instance that
    // cannot happen with these terms but that the test must refuse too
    Clause* eq = cnf("f(a) = b");
    Clause* target = cnf("p(f(a))");
    start(false);
    // The table gives the order of b against f(a). LESS and LESS_EQ make f(a) the side to rewrite
    // with, and INCOMPARABLE leaves both sides open, so p(b) comes out in these three cases.
    _alg->chosenOrdering().setTerms(TestSupport::TermText::term("b"), TestSupport::TermText::term("f(a)"), r);
    activate(eq);
    activate(target);
    bool made = r == Ordering::LESS || r == Ordering::LESS_EQ || r == Ordering::INCOMPARABLE;
    // incomparable sides offer b as a left-hand side too, which p(f(a)) lacks
    EXPECT_EQ(made ? 1u : 0u, generate(target).size());
  }
}

TEST_F(SuperpositionTest, ClashingColoursAreSkippedAndShownOnlyWhenAsked)
{
  struct Row {
    const char* showBlocked;
    const char* showEverything;
    bool shown;
  } rows[] = {{"off", "off", false}, {"on", "off", true}, {"off", "on", true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.showBlocked) + r.showEverything);
    TearDown();
    SetUp();
    // Colours count while this flag is set. It is process-wide, so it is cleared again as soon as
    // the generation is done.
    env.colorUsed = true;
    sig()->getPredicate(pred("pl", 1))->addColor(COLOR_LEFT);
    sig()->getPredicate(pred("pr", 1))->addColor(COLOR_RIGHT);
    // The clause is left through pl and the target right through pr, which clash. The plain target
    // has no coloured symbol.
    Clause* eq = cnf("f(a) = b | pl(a)");
    Clause* target = cnf("pr(f(a))");
    Clause* plain = cnf("p(f(a))");
    setOption("show_blocked", r.showBlocked, "off");
    setOption("show_everything", r.showEverything, "off");
    start();
    activate(eq);
    activate(target);
    activate(plain);
    std::ostringstream shown;
    // Output goes to a local stream, which is taken away again before the checks so that no
    // pointer to it is left behind when the row ends.
    env.setPriorityOutput(&shown);
    Counters before = Counters::now();
    std::vector<Clause*> got = generate(eq);
    env.setPriorityOutput(nullptr);
    env.colorUsed = false;
    // the transparent target still meets the equation
    EXPECT_EQ((std::vector<std::string>{expected("p(b) | pl(a)")}), normals(got));
    EXPECT_EQ((Counters{0, 1, 0, 0, 0, 0, 1, 0, 0}), Counters::now().since(before));
    // The message names the equation's clause first and the target second, the reverse of the
    // premise order in an inference.
    std::string line = "Blocked superposition of " + std::string(eq->toString().c_str()) + " into " +
                       std::string(target->toString().c_str()) + "\n";
    EXPECT_EQ(r.shown ? line : "", shown.str());
  }
}

TEST_F(SuperpositionTest, SideLiteralsAboveTheWeightLimitAreNeverBuilt)
{
  Clause* eq = cnf("f(a) = b");
  Clause* target = cnf("p(f(a)) | q(g(g(g(g(a)))))");
  start();
  TestSupport::LimitedPassiveContainer passive;
  _alg->setPassiveClauseContainer(&passive);
  activate(eq);
  activate(target);
  // The limits work together: weight matters for a conclusion past the age limit. Both premises
  // have age 0, so the conclusion has age 1 and exceeds a limit of 0. Its weight counts symbols:
  // q, four g and a make 6, and p(b) adds 2, which gives 8. So 8 passes and 7 does not.
  struct Row {
    unsigned maxAge, maxWeight;
    size_t conclusions;
    unsigned discarded;
  } rows[] = {
      {UINT_MAX, 3, 1, 0}, // the age limit holds: no weight test
      {0, 3, 0, 1},        // q(g(g(g(g(a))))) alone weighs 6
      {0, 8, 1, 0},        // p(b) | q(...) weighs 8
      {0, 7, 0, 1},        // the bound is exact here
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.maxWeight);
    passive.setAgeLimit(r.maxAge);
    passive.setWeightLimit(r.maxWeight);
    Counters before = Counters::now();
    EXPECT_EQ(r.conclusions, generate(target).size());
    // A conclusion given up for its weight is counted even though no clause was built for it.
    EXPECT_EQ(r.discarded, Counters::now().since(before).discarded);
  }
}

TEST_F(SuperpositionTest, AnnotationNamesPremisesAndPositionsAndGoesWithItsClause)
{
  // the equation at position 0 of its clause, the target literal at 1,
  // rewritten at g(c), position 2.1 of p2(a, f(g(c)))
  Clause* target = cnf("q(a) | p2(a, f(g(c)))");
  Clause* eq = cnf("g(c) = d | r(d)");
  start();
  // Both literals are selected, since the one to be rewritten is the second.
  activate(target, 2);
  activate(eq);
  setOption("proof_extra", "full", "off");
  std::vector<Clause*> got;
  // The annotated call may yield other conclusions as well, so the wanted one is picked by its
  // normal form.
  for (Clause* c : generate(eq)) {
    if (normal(c) == expected("p2(a, f(d)) | q(a) | r(d)")) {
      got.push_back(c);
    }
  }
  ASSERT_EQ(1u, got.size());
  auto* notes = static_cast<Lib::DHMap<Unit*, vstring>*>(env.proofAnnotations);
  ASSERT_NE(nullptr, notes);
  // The left-hand side g(c) was written first but is named as argument 2, because term sharing
  // keeps the sides of an equation in an order of its own.
  std::string want = std::to_string(eq->number()) + " into " + std::to_string(target->number()) +
                     ", unify on (0).2 in " + std::to_string(eq->number()) + " and (1).2.1 in " +
                     std::to_string(target->number());
  vstring text;
  ASSERT_TRUE(notes->find(got[0], text));
  EXPECT_EQ(want, std::string(text.c_str()));

  std::ostringstream proof;
  InferenceStore::instance()->outputProof(proof, got[0]);
  EXPECT_NE(std::string::npos, proof.str().find("[superposition " + std::to_string(target->number()) + "," +
                                               std::to_string(eq->number()) + ", " + want + "]"))
      << proof.str();

  // After the clause is destroyed the pointer serves as a key for the lookup and is not followed.
  // Without removal from the map, a later clause at the same address would inherit the old note.
  Unit* freed = got[0];
  got[0]->destroy();
  EXPECT_FALSE(notes->find(freed));

  // With this setting no step is annotated, so the new conclusions have no entry in the map that
  // is still there.
  setOption("proof_extra", "free", "off");
  for (Clause* c : generate(eq)) {
    EXPECT_FALSE(notes->find(c));
  }
}

TEST_F(SuperpositionTest, NothingIsBuiltOrCountedBeforeItIsPulled)
{
  Clause* eq = cnf("f(a) = b");
  Clause* first = cnf("p(f(a))");
  Clause* second = cnf("q(f(a))");
  start();
  activate(first);
  activate(second);
  activate(eq);
  // The reference count of the equation shows whether a conclusion exists, because each conclusion
  // refers to its premises.
  unsigned refs = eq->refCnt();
  Counters before = Counters::now();
  {
    // The inner block ends the iterator's life with one of its two conclusions still waiting.
    Lib::VirtualIterator<Clause*> it = _engine->generateClauses(eq);
    EXPECT_EQ(Counters{}, Counters::now().since(before));
    EXPECT_EQ(refs, eq->refCnt());
    ASSERT_TRUE(it.hasNext());
    Clause* one = it.next();
    EXPECT_EQ(1u, Counters::now().since(before).bw);
    // One conclusion holds one reference to the equation; destroying it must bring the count back
    // to where it was.
    EXPECT_EQ(refs + 1, eq->refCnt());
    one->destroy();
  }
  // the second conclusion was never pulled: never built, never counted
  EXPECT_EQ(1u, Counters::now().since(before).bw);
  EXPECT_EQ(refs, eq->refCnt());
}

TEST_F(SuperpositionTest, APremiseHoldingTheConsumedLiteralTwiceDropsBothCopies)
{
  // The same literal object is put into its clause twice, which the loop does not allow to happen,
  // so the rule is called directly here.
  Literal* target = TestSupport::TermText::literal("p(f(a))");
  Literal* other = TestSupport::TermText::literal("q(a)");
  Literal* eqLit = TestSupport::TermText::literal("f(a) = b");
  Clause* targetClause = input({target, other, target});
  Clause* eqClause = input({eqLit, eqLit, other});
  start();
  // The terms are ground and equal, so the identity substitution will do. Of the three literals on
  // either side both copies of the consumed one go, which leaves p(b) for the rewritten literal
  // and one q(a) from each clause.
  Clause* c = _engine->performSuperposition(targetClause, target, TestSupport::TermText::term("f(a)"), eqClause, eqLit,
                                            TestSupport::TermText::term("f(a)"),
                                            Indexing::IdentitySubstitution::instance(), true, nullptr,
                                            Indexing::UnificationConstraintStackSP());
  ASSERT_NE(nullptr, c);
  EXPECT_EQ("p(b) | q(a) | q(a)", normal(c));
}

// ---------------------------------------------------------------- random active sets

// Whether b is a with its variables renamed, literal by literal in the same
// order; an equality may have its sides either way round (term sharing
// chooses the order in which it stores them).
class OrderedVariant {
public:
  static bool check(Clause* a, Clause* b)
  {
    if (a->length() != b->length()) {
      return false;
    }
    Maps m;
    return literals(a, b, 0, m);
  }

private:
  using Maps = std::pair<std::map<unsigned, unsigned>, std::map<unsigned, unsigned>>;

  // Two maps, one for each direction, make the renaming one to one. For p(X,Y) against p(Z,Z) the
  // first map accepts X to Z and Y to Z, but the second already has Z to X and refuses Y. A failed
  // comparison can leave entries behind, so callers pass a copy they can throw away.
  static bool terms(TermList s, TermList t, Maps& m)
  {
    if (s.isVar() || t.isVar()) {
      if (!s.isVar() || !t.isVar()) {
        return false;
      }
      // emplace keeps an entry that is already there, so a variable met before has to agree with
      // its first partner.
      auto f = m.first.emplace(s.var(), t.var()).first;
      auto g = m.second.emplace(t.var(), s.var()).first;
      return f->second == t.var() && g->second == s.var();
    }
    Term* x = s.term();
    Term* y = t.term();
    if (x->functor() != y->functor()) {
      return false;
    }
    for (unsigned i = 0; i < x->arity(); i++) {
      if (!terms((*x)[i], (*y)[i], m)) {
        return false;
      }
    }
    return true;
  }
  // Compares the literals from i on and backtracks over the two ways of reading an equality. For X
  // = Y | p(X) against X = Y | p(Y) the straight reading fits the first literal but fails at p;
  // with the sides swapped X goes to Y and the rest fits.
  static bool literals(Clause* a, Clause* b, unsigned i, Maps& m)
  {
    if (i == a->length()) {
      return true;
    }
    Literal* x = (*a)[i];
    Literal* y = (*b)[i];
    if (x->functor() != y->functor() || x->polarity() != y->polarity()) {
      return false;
    }
    for (unsigned swap = 0; swap < (x->isEquality() ? 2u : 1u); swap++) {
      Maps tried = m;
      bool ok = true;
      for (unsigned k = 0; k < x->arity() && ok; k++) {
        // For an equality the arity is 2, so a swap pairs argument 0 with 1 and 1 with 0.
        ok = terms((*x)[k], (*y)[swap ? x->arity() - 1 - k : k], tried);
      }
      // The rest of the clause is tried within the loop, as a reading that suits this literal can
      // still be wrong for a later one.
      if (ok && literals(a, b, i + 1, tried)) {
        m = tried;
        return true;
      }
    }
    return false;
  }
};

// Integer terms, the sort the term indices abstract over: numerals, fi,
// hi and ki from $int to $int, pi over $int.
class IntegerTerms {
public:
  static TermList num(int n) { return TermList(theory->representConstant(IntegerConstantType(n))); }
  // Called again with the same name it must meet the same symbol, and setting the same type once
  // more changes nothing.
  static TermList fn(const char* name, TermList arg)
  {
    unsigned f = env.signature->addFunction(name, 1);
    unsigned s = Sorts::SRT_INTEGER;
    env.signature->getFunction(f)->setType(OperatorType::getFunctionType(1, &s, s));
    return TermList(Term::create1(f, arg));
  }
  static Literal* pi(TermList arg)
  {
    unsigned p = env.signature->addPredicate("pi", 1);
    unsigned s = Sorts::SRT_INTEGER;
    env.signature->getPredicate(p)->setType(OperatorType::getPredicateType(1, &s));
    return Literal::create1(p, true, arg);
  }
  // The sort is given explicitly, because an equation between two variables does not show it.
  static Literal* eq(bool positive, TermList l, TermList r)
  {
    return Literal::createEquality(positive, l, r, Sorts::SRT_INTEGER);
  }
};

// Random clauses of distinct literals (the loop removes repeated ones before
// any rule sees a clause), one to four literals, arguments of depth up to 3,
// a random number of them selected.
class RandomActiveSets : public SuperpositionTest {
protected:
  std::vector<Clause*> draw(TestSupport::RandomTerms& rt, unsigned n)
  {
    std::vector<Clause*> out;
    for (unsigned k = 0; k < n; k++) {
      // One to four literals are aimed at. After 20 tries the clause stays shorter if the draws
      // keep repeating, but the first draw cannot be a repetition, so there is at least one
      // literal and the selection below has something to pick from.
      unsigned len = 1 + rt.pick(4);
      std::vector<Literal*> lits;
      for (unsigned tries = 0; lits.size() < len && tries < 20; tries++) {
        Literal* l = rt.literal(rt.pick(3) + 1);
        // Literals are shared, so comparing pointers finds repetitions.
        if (std::find(lits.begin(), lits.end(), l) == lits.end()) {
          lits.push_back(l);
        }
      }
      Clause* c = TestSupport::RandomTerms::clause(lits);
      c->setSelectedCount(1 + rt.pick(static_cast<unsigned>(lits.size())));
      out.push_back(c);
    }
    return out;
  }

  // Activates the clauses one by one, each the given clause in its turn,
  // and hands every conclusion to check with its two premises.
  template <class Check>
  void saturateOnce(uint32_t seed, Check check)
  {
    // The seed determines the whole run, which lets a reported seed be tried again alone.
    TestSupport::RandomTerms rt(seed);
    rt.shape().equalityPercent = 60;
    saturate(draw(rt, 6), check);
  }
  // The clauses come with their selection already set, and their symbols exist before start builds
  // the ordering. The given clause is among the active ones when it is used, so inferences with
  // itself are covered. Conclusions are not activated: they are destroyed after check, which must
  // not keep them.
  template <class Check>
  void saturate(const std::vector<Clause*>& clauses, Check check)
  {
    start();
    std::vector<Clause*> active;
    for (Clause* given : clauses) {
      _alg->generating.add(given);
      active.push_back(given);
      std::vector<Clause*> got = generate(given);
      check(given, active, got);
      for (Clause* c : got) {
        c->destroy();
      }
    }
    stop();
  }

  // Clauses over $int (numerals 1 to 3, fi and gi, pi), where the indices
  // abstract: unification with abstraction has clashes to accept.
  static std::vector<Clause*> integerClauses(uint32_t seed, unsigned n)
  {
    using I = IntegerTerms;
    std::mt19937 rng(seed);
    // A std::function, because the lambda calls itself by name. At depth 0, or in two of six
    // cases, the term is a variable out of three or a numeral from 1 to 3; otherwise it is fi for
    // an odd draw and gi for an even one, over a term one level less deep.
    std::function<TermList(unsigned)> term = [&](unsigned depth) {
      unsigned r = rng() % 6;
      if (depth == 0 || r < 2) {
        return rng() % 2 ? X(rng() % 3) : I::num(1 + static_cast<int>(rng() % 3));
      }
      return I::fn(r % 2 ? "fi" : "gi", term(depth - 1));
    };
    std::vector<Clause*> out;
    for (unsigned k = 0; k < n; k++) {
      std::vector<Literal*> lits;
      unsigned len = 1 + rng() % 3;
      for (unsigned tries = 0; lits.size() < len && tries < 20; tries++) {
        bool positive = rng() % 2;
        // About two thirds of the literals are equations, with the sign given directly. pi
        // literals are made positive and turned into their complement afterwards if the draw was
        // negative.
        Literal* l = rng() % 3 ? I::eq(positive, term(2), term(2)) : I::pi(term(2));
        if (!positive && !l->isEquality()) {
          l = Literal::complementaryLiteral(l);
        }
        if (std::find(lits.begin(), lits.end(), l) == lits.end()) {
          lits.push_back(l);
        }
      }
      Clause* c = TestSupport::RandomTerms::clause(lits);
      c->setSelectedCount(1 + static_cast<unsigned>(rng() % lits.size()));
      out.push_back(c);
    }
    return out;
  }

  // the sanitizer build is slow, and the clock runs for the whole process
  void SetUp() override
  {
    SuperpositionTest::SetUp();
    setOption("time_limit", "0", "60");
  }
};

TEST_F(RandomActiveSets, ConclusionsAreThoseOfTheNaiveEnumeration)
{
  unsigned total = 0;
  for (uint32_t seed = 1; seed <= 100; seed++) {
    saturateOnce(seed, [&](Clause* given, const std::vector<Clause*>& active, const std::vector<Clause*>& got) {
      TestSupport::NaiveSuperposition naive(_alg->getOrdering(), env.options->superpositionFromVariables());
      std::vector<Clause*> want = naive.conclusions(given, active);
      // The lists are compared as multisets. A conclusion strikes out one variant from the naive
      // list, so one that is produced twice also needs two partners there; what finds none is
      // extra, and what is left over is missing.
      std::vector<Clause*> missing = want;
      std::vector<Clause*> extra;
      for (Clause* c : got) {
        auto it = std::find_if(missing.begin(), missing.end(),
                               [c](Clause* w) { return OrderedVariant::check(w, c); });
        if (it == missing.end()) {
          extra.push_back(c);
        } else {
          missing.erase(it);
        }
      }
      EXPECT_EQ(normals(missing), std::vector<std::string>{}) << "seed " << seed << ", given " << given->toString();
      EXPECT_EQ(normals(extra), std::vector<std::string>{}) << "seed " << seed << ", given " << given->toString();
      total += static_cast<unsigned>(got.size());
      // missing holds the same clauses, so they are destroyed after the messages have used them.
      for (Clause* c : want) {
        c->destroy();
      }
    });
  }
  EXPECT_GT(total, 300u) << "too few conclusions to compare";
}

// Every conclusion holds in every sampled structure in which its two
// premises hold; the count of such structures keeps the test from passing
// vacuously.
class SoundnessCheck {
public:
  unsigned satisfied = 0;
  unsigned conclusions = 0;

  void operator()(Clause*, const std::vector<Clause*>&, const std::vector<Clause*>& got)
  {
    for (Clause* c : got) {
      conclusions++;
      std::vector<Clause*> premises;
      // The premises are read from the inference, so the check also depends on the recorded
      // parents being the right ones.
      const Inference& inf = c->inference();
      Inference::Iterator it = inf.iterator();
      while (inf.hasNext(it)) {
        premises.push_back(inf.next(it)->asClause());
      }
      // every assignment is tried: many variables get small domains
      unsigned largest = c->varCnt() > 6 ? 2 : 3;
      for (uint32_t s = 1; s <= 20; s++) {
        // The running count enters the seed, so different conclusions are tested in different
        // structures.
        TestSupport::FiniteStructure m(s * 7919 + conclusions, 1, largest);
        // A structure in which a premise fails says nothing about the conclusion and is left out
        // of the count.
        if (!m.holdsAll(premises)) {
          continue;
        }
        satisfied++;
        EXPECT_TRUE(m.holds(c)) << c->toString() << " in structure " << s;
      }
    }
  }
};

TEST_F(RandomActiveSets, ConclusionsHoldWhereTheirPremisesHold)
{
  SoundnessCheck check;
  for (uint32_t seed = 1; seed <= 40; seed++) {
    // The check is wrapped in a lambda that refers to it. Passed directly it would be copied, and
    // the totals would be lost with the copy.
    saturateOnce(seed, [&](Clause* g, const std::vector<Clause*>& a, const std::vector<Clause*>& got) {
      check(g, a, got);
    });
  }
  std::cout << check.conclusions << " conclusions, " << check.satisfied << " structures satisfying the premises\n";
  EXPECT_GT(check.satisfied, 100u);
}

TEST_F(RandomActiveSets, ConclusionsHoldWhereTheirPremisesHoldWithAbstraction)
{
  TestSupport::inFreshProcess([this] {
    setOption("unification_with_abstraction", "all", "off");
    SoundnessCheck check;
    Counters before = Counters::now();
    auto checkAll = [&](Clause* g, const std::vector<Clause*>& a, const std::vector<Clause*>& got) {
      check(g, a, got);
    };
    for (uint32_t seed = 1; seed <= 40; seed++) {
      // Uninterpreted and integer clauses are both run, so the same soundness check covers
      // ordinary conclusions and those with constraints.
      saturateOnce(seed, checkAll);
      saturate(integerClauses(seed, 6), checkAll);
    }
    Counters delta = Counters::now().since(before);
    unsigned constrained = delta.fwA + delta.bwA + delta.selfA;
    std::cout << check.conclusions << " conclusions (" << constrained << " with constraints), " << check.satisfied
              << " structures satisfying the premises\n";
    EXPECT_GT(check.satisfied, 100u);
    // Guards against a run in which abstraction hardly took place and the test would show little
    // about it.
    EXPECT_GT(constrained, 20u);
  });
}

// ---- settings read once per process, each case in a fresh process

TEST_F(SuperpositionTest, WithoutSimultaneousSuperpositionSideLiteralsStay)
{
  TestSupport::inFreshProcess([this] {
    setOption("simultaneous_superposition", "off", "on");
    Clause* eq = cnf("f(a) = b");
    Clause* target = cnf("q(f(a)) | p(f(a))");
    start();
    activate(eq);
    activate(target);
    // The selected literal alone is rewritten and p(f(a)) stays. With the option on, the
    // worked-out case of the same clause gives p(b) as well.
    EXPECT_EQ((std::vector<std::string>{expected("q(b) | p(f(a))")}), normals(generate(target)));
  });
}

TEST_F(SuperpositionTest, WithoutSuperpositionFromVariablesNoVariableSideRewrites)
{
  TestSupport::inFreshProcess([this] {
    setOption("superposition_from_variables", "off", "on");
    // With the option on, the same equation does rewrite in the worked-out cases, so the empty
    // result is due to the setting.
    Clause* eq = cnf("X = a | X = b");
    Clause* target = cnf("p(c)");
    start();
    activate(eq);
    activate(target);
    EXPECT_TRUE(generate(target).empty());
  });
}

TEST_F(SuperpositionTest, UnificationWithAbstractionAddsConstraintsLast)
{
  TestSupport::inFreshProcess([this] {
    setOption("unification_with_abstraction", "all", "off");
    using I = IntegerTerms;
    TermList lhs = I::fn("fi", I::num(1));
    Clause* eq = input({I::eq(true, lhs, I::num(3))});
    Clause* target = input({I::pi(I::fn("fi", I::num(2)))});
    // Both ways of writing the constraint are accepted, since sharing decides how the sides of 2
    // != 1 are stored.
    std::string oneWay = normal(input({I::pi(I::num(3)), I::eq(false, I::num(2), I::num(1))}));
    std::string otherWay = normal(input({I::pi(I::num(3)), I::eq(false, I::num(1), I::num(2))}));
    // The chosen ordering leaves all else incomparable, and the entry set next orients fi(1) = 3
    // so that 3 is not tried as a left-hand side.
    start(false);
    _alg->chosenOrdering().setTerms(lhs, I::num(3), Ordering::GREATER);
    activate(eq);
    activate(target);
    Counters before = Counters::now();
    std::vector<Clause*> got = generate(target);
    // fi(2) meets fi(1) under the constraint on 1 and 2; 2 meets fi(1) at the top
    std::vector<std::string> texts = normals(got);
    EXPECT_EQ(1, std::count_if(texts.begin(), texts.end(),
                                [&](const std::string& t) { return t == oneWay || t == otherWay; }))
        << ::testing::PrintToString(texts);
    // No conclusion arises without a constraint here, so all of them carry the constrained rule
    // and end in a negative equation, and the plain forward counter stays at zero.
    for (Clause* c : got) {
      EXPECT_EQ("constrained superposition", std::string(ruleName(c->inference().rule()).c_str()));
      Literal* last = (*c)[c->length() - 1];
      EXPECT_TRUE(last->isEquality() && last->isNegative());
    }
    Counters delta = Counters::now().since(before);
    EXPECT_EQ(got.size(), delta.fwA);
    EXPECT_EQ(0u, delta.fw);
  });
}

TEST_F(SuperpositionTest, GroundAbstractionRefusesNonGroundUninterpretedConstraints)
{
  TestSupport::inFreshProcess([this] {
    setOption("unification_with_abstraction", "ground", "off");
    using I = IntegerTerms;
    // Unifying fi(hi(X)) with fi(ki(X)) would leave a constraint between hi and ki terms that hold
    // variables, which this setting rejects.
    TermList lhs = I::fn("fi", I::fn("hi", X(0)));
    Clause* eq = input({I::eq(true, lhs, I::num(3))});
    Clause* target = input({I::pi(I::fn("fi", I::fn("ki", X(0))))});
    TermList groundLhs = I::fn("fi", I::num(1));
    Clause* groundEq = input({I::eq(true, groundLhs, I::num(3))});
    Clause* groundTarget = input({I::pi(I::fn("fi", I::num(2)))});
    std::string oneWay = normal(input({I::pi(I::num(3)), I::eq(false, I::num(2), I::num(1))}));
    std::string otherWay = normal(input({I::pi(I::num(3)), I::eq(false, I::num(1), I::num(2))}));
    start(false);
    _alg->chosenOrdering().setTerms(lhs, I::num(3), Ordering::GREATER);
    _alg->chosenOrdering().setTerms(groundLhs, I::num(3), Ordering::GREATER);
    activate(eq);
    activate(target);
    Counters before = Counters::now();
    EXPECT_TRUE(generate(target).empty());
    // A refused unification leaves no trace in the counters, not even among the given-up
    // inferences.
    EXPECT_EQ(Counters{}, Counters::now().since(before));
    // a ground constraint is kept
    activate(groundEq);
    activate(groundTarget);
    // fi(2) against fi(1) leaves the constraint between 2 and 1, which is ground. The earlier
    // clauses are still active, so the wanted conclusion is counted among whatever comes out
    // instead of comparing the whole list.
    std::vector<std::string> texts = normals(generate(groundTarget));
    EXPECT_EQ(1, std::count_if(texts.begin(), texts.end(),
                                [&](const std::string& t) { return t == oneWay || t == otherWay; }))
        << ::testing::PrintToString(texts);
  });
}

} // namespace
