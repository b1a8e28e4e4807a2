/*
 * Runs the FOOLParamodulation generating rule on a table of hand-built clauses with exact expected
 * conclusions, then on random clauses whose conclusions are checked in finite structures. SetUp
 * registers the typed symbols, start() fetches the two boolean constants and installs the engine,
 * and clause() makes the premise that the fixture's generate() works on. The test bodies are
 * methods of the fixture, and the TEST_F blocks only hand them to a separate process. Terms that
 * use _true or _false can be built only after start().
 */
#include "Inferences/FOOLParamodulation.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/GeneratingRuleFixture.hpp"

using namespace Kernel;
using Inferences::FOOLParamodulation;
using Lib::env;

namespace {

using Texts = std::vector<std::string>;
using Lits = std::vector<Literal*>;

// Booleans b1, b2; q, g: $i -> $o; f: $o * $o -> $i; a, c: $i;
// predicates p($o), r($o, $o), s($i). No boolean axiom is in play.
class FOOLParamodulationTest : public TestSupport::GeneratingRuleFixture {
protected:
  // Leaves _true and _false unset on purpose: this runs before the test body enters its own
  // process, and asking for them here would fill the process-wide cache too early.
  void SetUp() override
  {
    GeneratingRuleFixture::SetUp();
    const unsigned o = Sorts::SRT_BOOL;
    const unsigned i = Sorts::SRT_DEFAULT;
    _b1 = constant("b1", o);
    _b2 = constant("b2", o);
    _a = constant("a", i);
    _c = constant("c", i);
    _q = function("q", {i}, o);
    _g = function("g", {i}, o);
    _f = function("f", {o, o}, i);
    _p = predicate("p", {o});
    _r = predicate("r", {o, o});
    _s = predicate("s", {i});
  }

public:
  // ---- the cases' building blocks
  // $true and $false are cached for the whole process at their first use,
  // in the signature of that moment: each case runs in a process of its own.
  FOOLParamodulation& start()
  {
    _true = TermList(Term::foolTrue());
    _false = TermList(Term::foolFalse());
    algorithm();
    return engine(new FOOLParamodulation());
  }
  // The selected argument is a count taken from the front: with s(a) | p(q(a)) and 1, only s(a) is
  // selected. It must not exceed the number of literals.
  Clause* clause(const Lits& lits, unsigned selected)
  {
    Lib::Stack<Literal*> st;
    for (Literal* l : lits) {
      st.push(l);
    }
    Clause* c = Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
    c->setSelectedCount(selected);
    _premises.push_back(c);
    return c;
  }

  TermList q(TermList x) const { return TermList(Term::create1(_q, x)); }
  TermList g(TermList x) const { return TermList(Term::create1(_g, x)); }
  TermList f(TermList x, TermList y) const { return TermList(Term::create2(_f, x, y)); }
  Literal* p(bool pos, TermList x) const { return Literal::create1(_p, pos, x); }
  Literal* r(bool pos, TermList x, TermList y) const { return Literal::create2(_r, pos, x, y); }
  Literal* s(bool pos, TermList x) const { return Literal::create1(_s, pos, x); }
  static Literal* eq(bool pos, TermList x, TermList y, unsigned sort)
  {
    return Literal::createEquality(pos, x, y, sort);
  }

  // Even a constant of sort $o is a function symbol of arity 0, not a predicate, so it can stand
  // as an argument. Its type is set before the term is created.
  static TermList constant(const char* name, unsigned sort)
  {
    unsigned n = env.signature->addFunction(name, 0);
    env.signature->getFunction(n)->setType(OperatorType::getConstantsType(sort));
    return TermList(Term::createConstant(n));
  }
  // The number of argument sorts is also the arity, so {o, o} gives a symbol of two arguments.
  static unsigned function(const char* name, std::initializer_list<unsigned> args, unsigned result)
  {
    unsigned n = env.signature->addFunction(name, static_cast<unsigned>(args.size()));
    env.signature->getFunction(n)->setType(OperatorType::getFunctionType(args, result));
    return n;
  }
  static unsigned predicate(const char* name, std::initializer_list<unsigned> args)
  {
    unsigned n = env.signature->addPredicate(name, static_cast<unsigned>(args.size()));
    env.signature->getPredicate(n)->setType(OperatorType::getPredicateType(args));
    return n;
  }

  void firstBooleanSubterm();
  void soundWithTwoValuedBooleans();

  TermList _b1, _b2, _a, _c, _true, _false;
  unsigned _q, _g, _f, _p, _r, _s;
};

TEST_F(FOOLParamodulationTest, TheFirstBooleanSubtermOfTheFirstSelectedLiteral)
{
  TestSupport::inFreshProcess([this] { firstBooleanSubterm(); });
}

// A conclusion is the premise with the chosen boolean term t replaced by $true, plus the literal
// $false = t. For p(q(a)) this gives p($true) | $false = q(a): either q(a) is false, or it is true
// and p holds of $true.
void FOOLParamodulationTest::firstBooleanSubterm()
{
  TermList x(0, false);
  TermList bx(1, false); // of $o where it stands
  // The literals are given as a function and not as a value because the table is built before
  // start() has run: _true and _false are read only when the loop calls it. An empty expected list
  // means that the rule yields no conclusion.
  struct Case {
    const char* name;
    std::function<Lits(FOOLParamodulationTest&)> literals;
    unsigned selected;
    Texts expected;
  } cases[] = {
      // boolean equalities print in parentheses, their sides in the sharing's order
      {"p(q(a))", [](auto& k) { return Lits{k.p(true, k.q(k._a))}; }, 1, {"p($true) | ($false = q(a))"}},
      // the last argument first
      {"f(b1, b2) = c", [](auto& k) { return Lits{k.eq(true, k.f(k._b1, k._b2), k._c, Sorts::SRT_DEFAULT)}; }, 1,
       {"c = f(b1,$true) | (b2 = $false)"}},
      // every occurrence is replaced
      {"r(g(X), g(X))", [x](auto& k) { return Lits{k.r(false, k.g(x), k.g(x))}; }, 1,
       {"~r($true,$true) | ($false = g(X0))"}},
      // a boolean term above another is met first
      {"p(q(f(b1, b2)))", [](auto& k) { return Lits{k.p(true, k.q(k.f(k._b1, k._b2)))}; }, 1,
       {"p($true) | ($false = q(f(b1,b2)))"}},
      // the rule's own conclusions are not taken up again
      {"q(a) = $false", [](auto& k) { return Lits{k.eq(true, k.q(k._a), k._false, Sorts::SRT_BOOL)}; }, 1, {}},
      {"$false = q(a)", [](auto& k) { return Lits{k.eq(true, k._false, k.q(k._a), Sorts::SRT_BOOL)}; }, 1, {}},
      // but a negative one is
      {"q(a) != $false", [](auto& k) { return Lits{k.eq(false, k.q(k._a), k._false, Sorts::SRT_BOOL)}; }, 1,
       {"($true != $false) | ($false = q(a))"}},
      {"no boolean term",
       [bx](auto& k) { return Lits{k.p(true, bx), k.p(false, k._true), k.s(true, k._a), k.p(true, k._false)}; }, 4,
       {}},
      // only selected literals are searched, the first one that has a term
      {"unselected", [](auto& k) { return Lits{k.s(true, k._a), k.p(true, k.q(k._a))}; }, 1, {}},
      {"second selected",
       [](auto& k) { return Lits{k.s(true, k._a), k.p(true, k.q(k._a)), k.p(true, k.g(k._a))}; }, 3,
       {"s(a) | p($true) | p(g(a)) | ($false = q(a))"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    _engine.reset();
    start();
    Clause* premise = clause(k.literals(*this), k.selected);
    // An age other than 0 shows that the conclusion's age is derived from the premise: 2 + 1 gives
    // the 3 expected below.
    premise->inference().setAge(2);
    std::vector<Clause*> got = generate(premise);
    EXPECT_EQ(k.expected, texts(got));
    for (Clause* c : got) {
      EXPECT_EQ("fool paramodulation", ruleName(c));
      EXPECT_EQ((std::vector<Unit*>{premise}), premisesOf(c));
      EXPECT_EQ(3u, c->age());
    }
  }
}

TEST_F(FOOLParamodulationTest, ConclusionsHoldWhereBooleansAreTwoValued)
{
  TestSupport::inFreshProcess([this] { soundWithTwoValuedBooleans(); });
}

// Looks for a structure that satisfies a random premise but not a conclusion drawn from it.
// Failures are collected as text, so one run reports them together with the clauses involved.
void FOOLParamodulationTest::soundWithTwoValuedBooleans()
{
  start();
  std::mt19937 rng(5);
  // Yields 0 to n - 1; n must not be zero.
  auto pick = [&rng](unsigned n) { return static_cast<unsigned>(rng() % n); };
  // variables 0, 2 of $i and 1, 3 of $o
  std::function<TermList(unsigned)> boolTerm;
  // The two term builders call each other, so boolTerm is declared first and captured by
  // reference; it must be assigned before the first call. At depth 0 the compound case cannot be
  // drawn, which ends the recursion.
  std::function<TermList(unsigned)> indTerm = [&](unsigned depth) -> TermList {
    switch (depth == 0 ? pick(3) : pick(4)) {
    case 0: return _a;
    case 1: return _c;
    // Gives variable 0 or 2, while boolTerm gives 1 or 3. Keeping the numbers apart ensures that
    // no variable occurs with both sorts in one clause.
    case 2: return TermList(2 * pick(2), false);
    default: return f(boolTerm(depth - 1), boolTerm(depth - 1));
    }
  };
  boolTerm = [&](unsigned depth) -> TermList {
    // Cases 5 and 6 wrap an individual term and need depth - 1, so depth 0 draws from the five
    // leaves only.
    switch (depth == 0 ? pick(5) : pick(7)) {
    case 0: return _b1;
    case 1: return _b2;
    case 2: return _true;
    case 3: return _false;
    case 4: return TermList(2 * pick(2) + 1, false);
    case 5: return q(indTerm(depth - 1));
    default: return g(indTerm(depth - 1));
    }
  };
  auto literal = [&]() -> Literal* {
    bool pos = pick(2) == 0;
    switch (pick(5)) {
    case 0: return p(pos, boolTerm(2));
    case 1: return r(pos, boolTerm(2), boolTerm(2));
    case 2: return s(pos, indTerm(2));
    case 3: return eq(pos, indTerm(2), indTerm(2), Sorts::SRT_DEFAULT);
    default: return eq(pos, boolTerm(2), boolTerm(2), Sorts::SRT_BOOL);
    }
  };

  unsigned conclusions = 0;
  unsigned premisesHeld = 0;
  std::ostringstream failures;
  for (unsigned n = 0; n < 300; n++) {
    Lits lits;
    for (unsigned k = 1 + pick(3); k > 0; k--) {
      lits.push_back(literal());
    }
    // Selects between one literal and all of them.
    Clause* premise = clause(lits, 1 + pick(static_cast<unsigned>(lits.size())));
    for (Clause* c : generate(premise)) {
      conclusions++;
      for (uint32_t seed = 0; seed < 10; seed++) {
        // Ten seeds per premise, distinct between premises: n = 3 uses 300 to 309. Each conclusion
        // of a premise meets the same ten structures.
        TestSupport::FiniteStructure structure(n * 100 + seed);
        // The rule splits on a term being $true or $false. With a third boolean value the premise
        // could hold while both the replaced literal and $false = t fail, so the check would
        // reject correct conclusions.
        structure.makeBooleansTwoValued();
        if (!structure.holds(premise)) {
          continue;
        }
        premisesHeld++;
        if (!structure.holds(c)) {
          failures << c->toString() << " from " << premise->toString() << "\n";
        }
      }
    }
  }
  EXPECT_EQ("", failures.str());
  // These two bounds keep the test from passing on nothing: the rule must fire more than 100
  // times, and on average more than one of the ten structures per conclusion must satisfy the
  // premise.
  EXPECT_LT(100u, conclusions);
  EXPECT_LT(conclusions, premisesHeld);
}

} // namespace
