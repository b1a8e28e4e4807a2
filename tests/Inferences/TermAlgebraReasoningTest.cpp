// The term-algebra rules: the three simplifications, injectivity and the two
// acyclicity rules, on lists, unary naturals and a codatatype of streams.
#include "Inferences/TermAlgebraReasoning.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Kernel/TermAlgebra.hpp"
#include "Support/GeneratingRuleFixture.hpp"

namespace {

using namespace Kernel;
using namespace Inferences;
using Lib::env;

// Parsed in SetUp before algebra() looks the symbols up, so each constructor and destructor named
// there needs its declaration here. f, k1 and k2 yield lists but are not registered as
// constructors.
const char* const declarations = "tff(t1, type, list: $tType).\n"
                                 "tff(t2, type, nil: list).\n"
                                 "tff(t3, type, cons: ($i * list) > list).\n"
                                 "tff(t4, type, head: list > $i).\n"
                                 "tff(t5, type, tail: list > list).\n"
                                 "tff(t6, type, nat: $tType).\n"
                                 "tff(t7, type, zero: nat).\n"
                                 "tff(t8, type, succ: nat > nat).\n"
                                 "tff(t9, type, pred: nat > nat).\n"
                                 "tff(t10, type, stream: $tType).\n"
                                 "tff(t11, type, scons: ($i * stream) > stream).\n"
                                 "tff(t12, type, shd: stream > $i).\n"
                                 "tff(t13, type, stl: stream > stream).\n"
                                 "tff(t14, type, p: list > $o).\n"
                                 "tff(t15, type, q: $o).\n"
                                 "tff(t16, type, r: $o).\n"
                                 "tff(t17, type, s: $o).\n"
                                 "tff(t18, type, a: $i).\n"
                                 "tff(t19, type, b: $i).\n"
                                 "tff(t20, type, k1: list).\n"
                                 "tff(t21, type, k2: list).\n"
                                 "tff(t22, type, f: list > list).\n"
                                 "tff(t23, type, keep: (list * $i) > $o).\n";

// Registers three algebras and offers short builders for terms, literals and clauses. Literals are
// compared by pointer, so an expected literal built a second time has to come out as the same
// object the rule produced.
class TermAlgebraReasoningTest : public TestSupport::GeneratingRuleFixture {
protected:
  void SetUp() override
  {
    // The steps depend on each other: the parse fills the signature, algebra() marks symbols it
    // finds there, and algorithm() comes last, when the signature is complete.
    GeneratingRuleFixture::SetUp();
    parse(declarations);
    // Each entry pairs a constructor with its destructors, whose number is its arity: nil has
    // none, cons has two and is looked up as cons/2. The last argument is true for stream alone,
    // which admits cyclic terms there and keeps the acyclicity rules away from that sort.
    algebra("list", {{"nil", {}}, {"cons", {"head", "tail"}}}, false);
    algebra("nat", {{"zero", {}}, {"succ", {"pred"}}}, false);
    algebra("stream", {{"scons", {"shd", "stl"}}}, true);
    // The names are already known from algebra(), so these calls serve as look-ups; equalities
    // built with the numbers must agree with the sorts the algebras were registered under.
    listSort = env.sorts->addSort("list", false);
    natSort = env.sorts->addSort("nat", false);
    streamSort = env.sorts->addSort("stream", false);
    algorithm();
  }

  void algebra(const char* sortName, std::vector<std::pair<const char*, std::vector<const char*>>> constructors,
               bool cyclic)
  {
    unsigned sort = env.sorts->addSort(sortName, false);
    std::vector<Shell::TermAlgebraConstructor*> cs;
    for (auto& [name, destructors] : constructors) {
      unsigned arity = static_cast<unsigned>(destructors.size());
      unsigned fn = sig()->getFunctionNumber(name, arity);
      Lib::Array<unsigned> ds(arity);
      // Destructors keep the order of the arguments they select, so for cons ds[0] is head and
      // ds[1] is tail. Each takes the whole term as its one argument, hence arity 1.
      for (unsigned i = 0; i < arity; i++) {
        ds[i] = sig()->getFunctionNumber(destructors[i], 1);
      }
      sig()->getFunction(fn)->markTermAlgebraCons();
      cs.push_back(new Shell::TermAlgebraConstructor(fn, ds));
    }
    sig()->addTermAlgebra(new Shell::TermAlgebra(sort, static_cast<unsigned>(cs.size()), cs.data(), cyclic));
  }

  static Signature* sig() { return env.signature; }
  static TermList V(unsigned n) { return TermList(n, false); }
  static TermList c(const char* name) { return TermList(Term::createConstant(sig()->getFunctionNumber(name, 0))); }
  // The argument count is part of the look-up, so the list needs exactly as many terms as the
  // symbol's declaration has argument sorts.
  static TermList fn(const char* name, std::initializer_list<TermList> args)
  {
    return TermList(Term::create(sig()->getFunctionNumber(name, static_cast<unsigned>(args.size())), args));
  }
  static TermList nil() { return c("nil"); }
  static TermList cons(TermList h, TermList t) { return fn("cons", {h, t}); }
  static TermList succ(TermList n) { return fn("succ", {n}); }
  static TermList scons(TermList h, TermList t) { return fn("scons", {h, t}); }
  static Literal* atom(const char* name, std::initializer_list<TermList> args, bool pos = true)
  {
    return Literal::create(sig()->getPredicateNumber(name, static_cast<unsigned>(args.size())), pos, args);
  }
  // The sort is passed in because two variables, as in X = Y, carry none of their own.
  Literal* eq(bool pos, TermList l, TermList r, unsigned sort) { return Literal::createEquality(pos, l, r, sort); }
  Literal* leq(bool pos, TermList l, TermList r) { return eq(pos, l, r, listSort); }

  Clause* clause(std::vector<Literal*> lits)
  {
    Lib::Stack<Literal*> st;
    for (Literal* l : lits) {
      st.push(l);
    }
    Clause* cl = Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
    _premises.push_back(cl);
    return cl;
  }
  // Copies the pointers in clause order, so comparing two such vectors checks both which literals
  // are there and where they stand.
  static std::vector<Literal*> lits(Clause* cl)
  {
    return std::vector<Literal*>(cl->literals(), cl->literals() + cl->length());
  }
  // res kept for destruction; a new clause must name rule and premise alone.
  Clause* simplified(ImmediateSimplificationEngine& e, Clause* cl, InferenceRule rule)
  {
    Clause* res = e.simplify(cl);
    // Three outcomes are told apart: null for a deleted clause, the same pointer when the rule
    // does not apply, and otherwise a new clause, which alone has an inference to check.
    if (res && res != cl) {
      keep(res);
      EXPECT_EQ(rule, res->inference().rule());
      EXPECT_EQ(std::vector<Unit*>{cl}, premisesOf(res));
    }
    return res;
  }

  unsigned listSort = 0;
  unsigned natSort = 0;
  unsigned streamSort = 0;
};

TEST_F(TermAlgebraReasoningTest, DistinctnessRemovesOrDeletesByTheLastLiteral)
{
  Literal* p2 = atom("p", {V(2)});
  // No case raises both counters. In nil = cons(X,Y) | cons(a,nil) != nil the false equality would
  // be removable, but the later disequality decides, so the clause counts as one deletion and no
  // simplification.
  struct Case {
    const char* name;
    std::vector<Literal*> clause;
    int result;                 // -1: deleted, -2: unchanged, else the literal index removed
    unsigned simplifications;
    unsigned deletions;
  } cases[] = {
      {"nil = cons(X,Y) | p(Z) goes to p(Z)", {leq(true, nil(), cons(V(0), V(1))), p2}, 0, 1, 0},
      {"nil != cons(X,Y) | p(Z) is deleted", {leq(false, nil(), cons(V(0), V(1))), p2}, -1, 0, 1},
      {"only the last of two is removed",
       {leq(true, nil(), cons(V(0), V(1))), p2, leq(true, cons(c("a"), nil()), nil())}, 2, 1, 0},
      {"the last decides, a disequality deletes",
       {leq(true, nil(), cons(V(0), V(1))), leq(false, cons(c("a"), nil()), nil())}, -1, 0, 1},
      {"same constructor", {leq(true, cons(V(0), V(1)), cons(c("a"), nil())), p2}, -2, 0, 0},
      {"second side a variable", {leq(true, cons(V(0), V(1)), V(2))}, -2, 0, 0},
      {"both sides variables", {leq(true, V(0), V(1)), leq(false, V(0), V(1))}, -2, 0, 0},
      {"a non-constructor side", {leq(true, fn("f", {nil()}), cons(V(0), V(1)))}, -2, 0, 0},
      {"the empty clause", {}, -2, 0, 0},
  };
  DistinctnessISE ise;
  for (const Case& k : cases) {
    *env.statistics = Shell::Statistics();
    Clause* cl = clause(k.clause);
    Clause* res = simplified(ise, cl, InferenceRule::TERM_ALGEBRA_DISTINCTNESS);
    if (k.result == -1) {
      EXPECT_EQ(nullptr, res) << k.name;
    } else if (k.result == -2) {
      EXPECT_EQ(cl, res) << k.name;
    } else {
      ASSERT_NE(nullptr, res) << k.name;
      std::vector<Literal*> want = k.clause;
      // With index 2 the equality at index 0 must survive although it is false as well: one call
      // removes one literal.
      want.erase(want.begin() + k.result);
      EXPECT_EQ(want, lits(res)) << k.name;
    }
    EXPECT_EQ(k.simplifications, stats().distinctnessSimplifications) << k.name;
    EXPECT_EQ(k.deletions, stats().distinctnessTautologyDeletions) << k.name;
  }
}

TEST_F(TermAlgebraReasoningTest, PureTheoryDescendantsAreLeftAlone)
{
  // Without the flag all three clauses would be changed: this one is true by distinctness, the
  // next equates two successors, and the last is a unit, for which the ordering condition holds.
  Clause* axiom = clause({leq(false, nil(), cons(V(0), V(1)))});
  axiom->inference().setPureTheoryDescendant(true);
  Clause* inj = clause({eq(true, succ(V(0)), succ(c("zero")), natSort)});
  inj->inference().setPureTheoryDescendant(true);
  Clause* neg = clause({leq(false, cons(c("a"), c("k1")), cons(c("b"), c("k2")))});
  neg->inference().setPureTheoryDescendant(true);
  DistinctnessISE distinctness;
  InjectivityISE injectivity;
  NegativeInjectivityISE negative(_alg->getOrdering());
  EXPECT_EQ(axiom, distinctness.simplify(axiom));
  EXPECT_EQ(inj, injectivity.simplify(inj));
  EXPECT_EQ(neg, negative.simplify(neg));
}

TEST_F(TermAlgebraReasoningTest, InjectivityOfUnaryConstructors)
{
  Literal* q = atom("q", {});
  InjectivityISE ise;
  // succ(X) = succ(zero) | q becomes X = zero | q, in the same place
  Clause* cl = clause({eq(true, succ(V(0)), succ(c("zero")), natSort), q});
  Clause* res = simplified(ise, cl, InferenceRule::TERM_ALGEBRA_INJECTIVITY_SIMPLIFYING);
  ASSERT_NE(cl, res);
  // succ is injective, so the new equality is equivalent to the old one and the clause can be
  // replaced instead of being joined by a second one.
  EXPECT_EQ((std::vector<Literal*>{eq(true, V(0), c("zero"), natSort), q}), lits(res));
  EXPECT_EQ(1u, stats().injectivitySimplifications);

  // the last qualifying literal is the one replaced
  Clause* two = clause({eq(true, succ(V(0)), succ(V(1)), natSort), eq(true, succ(V(2)), succ(V(3)), natSort)});
  res = simplified(ise, two, InferenceRule::TERM_ALGEBRA_INJECTIVITY_SIMPLIFYING);
  EXPECT_EQ((std::vector<Literal*>{(*two)[0], eq(true, V(2), V(3), natSort)}), lits(res));

  // cons(X,Y) = cons(a,nil) means two equalities at once, which would take two clauses, so a
  // simplification to one clause leaves it alone.
  for (Clause* unchanged : {clause({leq(true, cons(V(0), V(1)), cons(c("a"), nil()))}),
                            clause({eq(false, succ(V(0)), succ(c("zero")), natSort)}),
                            clause({eq(true, V(0), V(1), natSort)})}) {
    EXPECT_EQ(unchanged, ise.simplify(unchanged)) << unchanged->literalsOnlyToString();
  }
}

TEST_F(TermAlgebraReasoningTest, NegativeInjectivityFollowsTheOrdering)
{
  NegativeInjectivityISE ise(_alg->getOrdering());
  // The relations between literals are entered by hand, so the test decides how each comparison
  // comes out.
  TestSupport::ChosenOrdering& ord = _alg->chosenOrdering();
  TermList a = c("a");
  TermList b = c("b");
  TermList k1 = c("k1");
  TermList k2 = c("k2");
  Literal* diseq = leq(false, cons(a, k1), cons(b, k2));
  // The disequality is judged by the positive argument equalities a = b and k1 = k2, although the
  // resulting clause holds their negations.
  Literal* ab = eq(true, a, b, Sorts::SRT_DEFAULT);
  Literal* kk = leq(true, k1, k2);
  Literal* big = atom("p", {V(5)});
  Literal* half = atom("p", {V(6)});
  ord.setLiterals(big, ab, Ordering::GREATER);
  ord.setLiterals(big, kk, Ordering::GREATER);
  ord.setLiterals(half, ab, Ordering::GREATER);
  // This entry alone sets half apart from big: GREATER_EQ is not strict, and that is not enough
  // for the rule.
  ord.setLiterals(half, kk, Ordering::GREATER_EQ);

  Clause* cl = clause({diseq, big});
  EXPECT_TRUE(ise.litCondition(cl, 0));
  EXPECT_FALSE(ise.litCondition(cl, 1));
  Clause* res = simplified(ise, cl, InferenceRule::TERM_ALGEBRA_INJECTIVITY_SIMPLIFYING);
  ASSERT_NE(cl, res);
  // the first argument in the literal's place, the others at the end
  EXPECT_EQ((std::vector<Literal*>{eq(false, a, b, Sorts::SRT_DEFAULT), big, leq(false, k1, k2)}), lits(res));
  EXPECT_EQ(1u, stats().negativeInjectivitySimplifications);

  // greater than one argument equality only, or not at all: unchanged
  for (Literal* rest : {half, atom("p", {V(7)})}) {
    Clause* kept = clause({diseq, rest});
    EXPECT_EQ(kept, ise.simplify(kept)) << kept->literalsOnlyToString();
  }
  // a unit: nothing else to compare with, so the condition holds
  Clause* unit = clause({diseq});
  res = simplified(ise, unit, InferenceRule::TERM_ALGEBRA_INJECTIVITY_SIMPLIFYING);
  // One literal becomes two, since cons(a,k1) and cons(b,k2) differ as soon as either the heads or
  // the tails differ.
  EXPECT_EQ((std::vector<Literal*>{eq(false, a, b, Sorts::SRT_DEFAULT), leq(false, k1, k2)}), lits(res));
  // constant constructors and variable sides are no matter of this rule
  Clause* constants = clause({leq(false, nil(), nil())});
  EXPECT_EQ(constants, ise.simplify(constants));
  Clause* vars = clause({leq(false, V(0), V(1))});
  EXPECT_EQ(vars, ise.simplify(vars));
}

TEST_F(TermAlgebraReasoningTest, InjectivityGeneratesOneClausePerArgument)
{
  engine(new InjectivityGIE());
  Literal* q = atom("q", {});
  // cons(X,Y) = cons(a,nil) gives X = a in one clause and Y = nil in the other. Each keeps q, so
  // each follows from the premise on its own, and each equality carries the sort of its argument:
  // $i for the first, list for the second.
  Clause* cl = clause({q, leq(true, cons(V(0), V(1)), cons(c("a"), nil()))});
  std::vector<Clause*> got = generate(cl);
  ASSERT_EQ(2u, got.size());
  EXPECT_EQ((std::vector<Literal*>{q, eq(true, V(0), c("a"), Sorts::SRT_DEFAULT)}), lits(got[0]));
  EXPECT_EQ((std::vector<Literal*>{q, leq(true, V(1), nil())}), lits(got[1]));
  for (Clause* g : got) {
    EXPECT_EQ("term algebras injectivity", ruleName(g));
    EXPECT_EQ(std::vector<Unit*>{cl}, premisesOf(g));
  }
  EXPECT_EQ(2u, stats().injectivitySimplifications);

  // constants, disequalities, variable sides and the empty clause give nothing
  for (Clause* none : {clause({leq(true, nil(), nil())}), clause({leq(false, cons(V(0), V(1)), cons(V(1), V(2)))}),
                       clause({leq(true, V(0), V(1))}), clause({})}) {
    EXPECT_TRUE(generate(none).empty()) << none->literalsOnlyToString();
  }
}

TEST_F(TermAlgebraReasoningTest, LightAcyclicityCollectsConstructorSubtermsLastFirst)
{
  engine(new AcyclicityGIE1());
  Literal* q = atom("q", {});
  TermList inner = cons(V(1), V(2));
  // cons(X,cons(Y,Z)) = W | q: W != Z | q, then W != cons(Y,Z) | q
  Clause* cl = clause({leq(true, cons(V(0), inner), V(3)), q});
  // If W is cons(X,cons(Y,Z)), then Z and cons(Y,Z) lie strictly inside W and cannot equal it. The
  // heads X and Y have sort $i and give nothing, so there are two clauses and not four.
  std::vector<Clause*> got = generate(cl);
  ASSERT_EQ(2u, got.size());
  EXPECT_EQ((std::vector<Literal*>{leq(false, V(3), V(2)), q}), lits(got[0]));
  EXPECT_EQ((std::vector<Literal*>{leq(false, V(3), inner), q}), lits(got[1]));
  EXPECT_EQ("term algebras acyclicity", ruleName(got[0]));
  EXPECT_EQ(2u, stats().disequalitiesGeneratedFromAcyclicity);

  // the second side's subterms follow the first side's
  Literal* sides = leq(true, cons(V(0), V(1)), cons(V(2), V(3)));
  got = generate(clause({sides}));
  ASSERT_EQ(2u, got.size());
  // The sides are read back from the literal, since creating an equality may swap them. Whichever
  // comes first, its tail, argument 1, is paired with the other side.
  TermList s0 = (*sides)[0];
  TermList s1 = (*sides)[1];
  EXPECT_EQ(leq(false, s1, (*s0.term())[1]), (*got[0])[0]);
  EXPECT_EQ(leq(false, s0, (*s1.term())[1]), (*got[1])[0]);

  // not under a non-constructor, not in an algebra of cyclic terms, not
  // between variables; an argument of another sort is no subterm
  for (Clause* none : {clause({leq(true, fn("f", {cons(V(0), V(1))}), V(2))}),
                       clause({eq(true, scons(V(0), scons(V(1), V(2))), V(3), streamSort)}),
                       clause({leq(true, V(0), V(1))}), clause({leq(false, cons(V(0), V(1)), V(2))})}) {
    EXPECT_TRUE(generate(none).empty()) << none->literalsOnlyToString();
  }
}

TEST_F(TermAlgebraReasoningTest, PushSubtermsStopsAtNonConstructors)
{
  TermList t = cons(V(0), cons(V(1), fn("f", {cons(V(2), V(3))})));
  Lib::Stack<TermList*> out;
  // t itself is not reported, only what lies below it, and the heads X and Y are left out because
  // their sort is not list.
  pushSubterms(&t, out);
  std::vector<TermList> got;
  for (TermList* p : out) {
    got.push_back(*p);
  }
  // cons(Y, f(..)) and then f(..), whose inside is not opened
  EXPECT_EQ((std::vector<TermList>{cons(V(1), fn("f", {cons(V(2), V(3))})), fn("f", {cons(V(2), V(3))})}), got);
}

TEST_F(TermAlgebraReasoningTest, AcyclicityJoinsTheRestsOfACycle)
{
  engine(new AcyclicityGIE());
  Literal* q = atom("q", {});
  Literal* r = atom("r", {});
  Literal* s = atom("s", {});
  // k1 = cons(a, k2) | q and k2 = cons(b, k1) | r | s close a cycle
  Clause* first = clause({leq(true, c("k1"), cons(c("a"), c("k2"))), q});
  Clause* second = clause({leq(true, c("k2"), cons(c("b"), c("k1"))), r, s});
  // The equality stands first in both clauses, so a count of 1 selects it alone and leaves q, r
  // and s as side literals.
  first->setSelectedCount(1);
  second->setSelectedCount(1);
  // Both clauses are active before the query: starting from k2 the rule has to find first through
  // k1, whose tail k2 closes the cycle.
  activate(first);
  activate(second);
  std::vector<Clause*> got = generate(second);
  // Guards the loop, which would pass on an empty result, and the access to got[0] after it.
  ASSERT_FALSE(got.empty());
  for (Clause* g : got) {
    // Both equalities vanish. Together they give k1 = cons(a,cons(b,k1)), which no finite list
    // satisfies, so q, r and s are what remains.
    EXPECT_EQ(3u, g->length());
    EXPECT_EQ("term algebras acyclicity", ruleName(g));
    EXPECT_EQ(second->age() + 1, g->age());
    std::vector<Literal*> l = lits(g);
    // Counting instead of comparing vectors leaves the order of the joined literals open.
    EXPECT_EQ(1, std::count(l.begin(), l.end(), q));
    EXPECT_EQ(1, std::count(l.begin(), l.end(), r));
    EXPECT_EQ(1, std::count(l.begin(), l.end(), s));
  }
  // premises listed in the reverse of the cycle's order: the query clause last
  EXPECT_EQ(second, premisesOf(got[0]).back());
  EXPECT_TRUE(generate(clause({})).empty());
}

} // namespace
