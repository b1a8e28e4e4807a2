// The pieces of the finite-model builder one by one: the problems it
// declines, the variable layout of the encoding, instances, symmetry
// clauses, the size enumerator and the contour choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "FiniteModels/FiniteModelBuilder.hpp"
#include "FiniteModels/SortInference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Support/ProblemText.hpp"

namespace {

using FMB::FiniteModelBuilder;
using Lib::DArray;
using SAT::SATLiteral;

using LitSet = std::vector<unsigned>; // sorted literal contents

class FiniteModelBuilderTest : public TestSupport::ProblemText {
protected:
  // A builder for the clauses of text, set up.
  FiniteModelBuilder& builder(const std::string& text, std::vector<std::pair<const char*, const char*>> options = {})
  {
    // the setup reads these from the environment's options
    static const std::map<std::string, const char*> environmental = {
        {"fmb_adjust_sorts", "group"}, {"fmb_detect_sort_bounds", "off"}, {"show_fmb_sort_info", "off"}};
    // Every option goes into _opt, which the builder is given; those named in the map are set a
    // second time through setOption, because the setup looks for them in the environment.
    for (auto [name, value] : options) {
      _opt.set(vstring(name), vstring(value));
      auto e = environmental.find(name);
      if (e != environmental.end()) {
        setOption(name, value, e->second);
      }
    }
    _prb = std::make_unique<Kernel::Problem>(units(text));
    bool formulas = false;
    // Clauses given as cnf reach the builder just as they were read, so tests can predict their
    // instances. Only a text with at least one formula, such as the tff ones, goes through
    // preprocessing to become clauses.
    for (Kernel::UnitList* us = _prb->units(); us; us = us->tail()) {
      formulas = formulas || !us->head()->isClause();
    }
    if (formulas) {
      Shell::Preprocess(_opt).preprocess(*_prb);
    }
    _b = std::make_unique<FiniteModelBuilder>(*_prb, _opt);
    // Some tests call this method several times without a TearDown in between, so the table has to
    // be emptied here too, before init fills it again.
    FMB::SortInference::forgetDistinctSorts();
    _b->init();
    return *_b;
  }
  // As if sort inference had bounded no subsort, for the cases that count
  // instances over every size.
  void unbound()
  {
    // The signature is handed out as const, so the cast is needed to overwrite its bounds in
    // place. Call this after builder(), whose init computes them, and before asking for estimates
    // or instances.
    auto& bounds = const_cast<FMB::SortedSignature*>(_b->sortedSig())->subsortBounds;
    for (unsigned& bound : bounds) {
      bound = FMB::SortedSignature::UNBOUNDED;
    }
  }
  // Takes one size for each distinct sort, in the order of their indices. Tests that need
  // variables or clauses call reset() on the builder afterwards, since the variable layout depends
  // on the sizes.
  void sizes(std::initializer_list<unsigned> values)
  {
    DArray<unsigned> s(values.size());
    std::copy(values.begin(), values.end(), s.begin());
    _b->setSizes(s);
  }
  static unsigned fn(const char* name, unsigned arity) { return Lib::env.signature->getFunctionNumber(name, arity); }
  static unsigned pred(const char* name, unsigned arity)
  {
    return Lib::env.signature->getPredicateNumber(name, arity);
  }
  // For a function the elements are its arguments followed by its value; for a predicate they are
  // the arguments alone. Elements are numbered from 1.
  SATLiteral atom(unsigned symbol, std::vector<unsigned> elements, bool polarity, bool isFunction)
  {
    DArray<unsigned> e(elements.size());
    std::copy(elements.begin(), elements.end(), e.begin());
    return _b->getSATLiteral(symbol, e, polarity, isFunction);
  }
  // [f(args) = v]
  SATLiteral value(unsigned f, std::vector<unsigned> elements, bool polarity = true)
  {
    // With f of one argument, value(f, {1, 2}) is the atom f(1) = 2, and a constant has just its
    // value, as in value(a, {1}).
    return atom(f, elements, polarity, true);
  }
  // Sorting makes the comparison independent of literal order within a clause. The content tells
  // the two polarities of a variable apart, and a repeated literal stays repeated, so it would
  // show as a difference.
  static LitSet set(std::vector<SATLiteral> lits)
  {
    LitSet res;
    for (SATLiteral l : lits) {
      res.push_back(l.content());
    }
    std::sort(res.begin(), res.end());
    return res;
  }
  // Reads the clauses waiting for the solver without removing them. Only the literals inside a
  // clause are sorted; the order of the clauses is kept, so the expected lists fix that as well.
  std::vector<LitSet> pending() const
  {
    std::vector<LitSet> res;
    for (SAT::SATClause* cl : _b->pending()) {
      LitSet s;
      for (unsigned i = 0; i < cl->length(); i++) {
        s.push_back((*cl)[i].content());
      }
      std::sort(s.begin(), s.end());
      res.push_back(s);
    }
    return res;
  }
  void TearDown() override
  {
    // The builder goes before the problem it was constructed on.
    _b.reset();
    _prb.reset();
    // init filled the process-wide distinct-sort table for this signature;
    // a later test's sort inference in this process must start empty
    FMB::SortInference::forgetDistinctSorts();
    ProblemText::TearDown();
  }

  Shell::Options _opt;
  std::unique_ptr<Kernel::Problem> _prb;
  std::unique_ptr<FiniteModelBuilder> _b;
};

TEST_F(FiniteModelBuilderTest, DeclinesWhatItCannotHandle)
{
  struct Case {
    const char* text;
    std::vector<std::pair<const char*, const char*>> options;
    bool applicable;
  } cases[] = {
      {"cnf(a, axiom, p(X) | q(f(X))).", {}, true},
      {"cnf(a, axiom, p(X) | q(f(X))).", {{"sine_selection", "axioms"}}, false},
      {"tff(a, axiom, ! [X: $int] : $less(X, $sum(X, 1))).", {}, false},
  };
  for (const Case& c : cases) {
    // Options set for one case must not reach the next: sine_selection would otherwise still be on
    // for the arithmetic case, which has to be declined for its own reason.
    _opt = Shell::Options();
    EXPECT_EQ(c.applicable, builder(c.text, c.options).isApplicable()) << c.text;
  }
}

TEST_F(FiniteModelBuilderTest, RefusesSymmetryRatiosItCannotTruncate)
{
  struct Case {
    const char* value;
    const char* message;
  } cases[] = {
      {"-1", "Option fmb_symmetry_ratio cannot be -1: it must be a finite number of at least 0"},
      {"inf", "Option fmb_symmetry_ratio cannot be inf: it must be a finite number of at least 0"},
      {"0", ""},
      {"1.5", ""},
  };
  for (const Case& c : cases) {
    Shell::Options opt;
    opt.set(vstring("fmb_symmetry_ratio"), vstring(c.value));
    // Stays empty when nothing is thrown, which is what the two accepted ratios expect. Zero is
    // the lower limit and is itself allowed.
    std::string message;
    try {
      FiniteModelBuilder::checkOptions(opt);
    } catch (const Lib::UserErrorException& e) {
      message = e.msg().c_str();
    }
    EXPECT_EQ(c.message, message) << c.value;
  }
}

// Every atom of random symbols over random sizes gets its own variable, in
// the symbol's block, and the blocks are laid out one after another.
TEST_F(FiniteModelBuilderTest, EveryAtomHasItsOwnVariable)
{
  FiniteModelBuilder& b = builder("tff(s, type, s: $tType). tff(c, type, c: s). tff(f, type, f: ($i * s) > s).\n"
                                  "tff(g, type, g: $i > $i). tff(p, type, p: (s * $i * s) > $o). tff(q, type, q: $o).\n"
                                  "tff(a, axiom, ! [X: $i, Y: s] : (p(f(X, Y), g(X), c) | q)).\n"
                                  "tff(b, axiom, ! [X: $i, Y: s] : (~p(f(X, Y), g(X), c) | ~q)).",
                                  {{"fmb_adjust_sorts", "off"}});
  ASSERT_NE(nullptr, b.sortedSig());
  ASSERT_EQ(2u, b.sortedSig()->distinctSortCount);
  std::mt19937 rng(7);
  for (unsigned round = 0; round < 20; round++) {
    unsigned n0 = 1 + rng() % 4, n1 = 1 + rng() % 4;
    sizes({n0, n1});
    ASSERT_TRUE(b.reset());
    std::set<unsigned> seen;
    unsigned lowest = UINT32_MAX, highest = 0;
    // Records one atom's variable: insert reports false in second when the variable was already
    // taken by another atom.
    auto note = [&](SATLiteral l) {
      EXPECT_TRUE(seen.insert(l.var()).second) << "variable " << l.var() << " twice at sizes " << n0 << "," << n1;
      lowest = std::min(lowest, l.var());
      highest = std::max(highest, l.var());
    };
    const FMB::SortedSignature& ss = *b.sortedSig();
    auto size = [&](unsigned subsort) { return b.currentSubsortSizes()[subsort]; };
    // Calls f on every tuple over the given subsorts, counting like an odometer whose first
    // position turns fastest. For sizes 2 and 3 that is (1,1), (2,1), (1,2), (2,2), (1,3), (2,3).
    // An empty signature, such as that of q, gives exactly one call with the empty tuple.
    auto everyTuple = [&](const DArray<unsigned>& sig, const std::function<void(std::vector<unsigned>&)>& f) {
      std::vector<unsigned> e(sig.size(), 1);
      while (true) {
        f(e);
        size_t i = 0;
        // The condition itself advances position i. If that passes the size, the position returns
        // to 1 and the loop carries into the next; running off the end means all tuples are done.
        for (; i < e.size() && ++e[i] > size(sig[i]); i++) {
          e[i] = 1;
        }
        if (i == e.size()) {
          return;
        }
      }
    };
    // every symbol the encoding keeps, the constant it adds for $i included
    Kernel::Signature& sig = *Lib::env.signature;
    for (unsigned f = 0; f < sig.functions(); f++) {
      if (!b.functionDeleted(f)) {
        // A function's signature includes its result, so these tuples run over the values as well
        // as the arguments.
        everyTuple(ss.functionSignatures[f], [&](std::vector<unsigned>& e) { note(value(f, e)); });
      }
    }
    for (unsigned p = 1; p < sig.predicates(); p++) {
      if (!b.predicateDeleted(p)) {
        everyTuple(ss.predicateSignatures[p], [&](std::vector<unsigned>& e) { note(atom(p, e, true, false)); });
      }
    }
    // Without these two checks, f or q could be missing from the encoding and the loops above
    // would skip them silently.
    EXPECT_FALSE(b.functionDeleted(fn("f", 2)));
    EXPECT_FALSE(b.predicateDeleted(pred("q", 0)));
    EXPECT_EQ(1u, lowest);
    // Distinct variables whose lowest is 1 and whose highest equals their number must fill the
    // range: five different ones between 1 and 5 leave no hole.
    EXPECT_EQ(seen.size(), highest) << "the atoms fill 1 .. highest without a gap";
    EXPECT_EQ(highest + 1, b.totalityMarkers()) << "the markers follow the last block";
    // The totality markers take two variables, one for each distinct sort, at highest + 1 and
    // highest + 2.
    EXPECT_EQ(highest + 3, b.instanceMarkers());
  }
}

TEST_F(FiniteModelBuilderTest, TooManyVariablesAreRefusedBeforeASolverIsMade)
{
  FiniteModelBuilder& b = builder("cnf(a, axiom, f(X, Y, Z) = X).");
  // That is about 1.46 * 10^12, far beyond what a 32-bit variable number can hold; f has three
  // arguments and a value, hence the fourth power.
  sizes({1100}); // 1100^4 atoms of f
  EXPECT_FALSE(b.reset());
  EXPECT_EQ(nullptr, b.satSolver());
  // A refusal must leave the builder usable: 10^4 atoms fit, and the same object then gets its
  // solver.
  sizes({10});
  EXPECT_TRUE(b.reset());
  EXPECT_NE(nullptr, b.satSolver());
}

TEST_F(FiniteModelBuilderTest, InstancesSkipGroundingsThatAVariableEqualityMakesTrue)
{
  FiniteModelBuilder& b = builder("cnf(a, axiom, X = Y | p(X)). cnf(b, axiom, X = Y).");
  sizes({2});
  ASSERT_TRUE(b.reset());
  b.addNewInstances();
  // Each instance carries the negated marker of its sort. A grounding that leaves no other literal
  // therefore becomes a clause of the guard alone instead of an empty one.
  SATLiteral guard(b.instanceMarkers(), false);
  unsigned p = pred("p", 1);
  // the clause list is in reverse order: X = Y first
  std::vector<LitSet> expected = {
      set({guard}),
      set({guard}),
      set({atom(p, {1}, true, false), guard}),
      set({atom(p, {2}, true, false), guard}),
  };
  EXPECT_EQ(expected, pending());
  b.clearPending();
}

TEST_F(FiniteModelBuilderTest, SymmetryClausesForThreeConstants)
{
  FiniteModelBuilder& b = builder("cnf(a, axiom, p(a) | p(b) | p(c)).");
  sizes({3});
  ASSERT_TRUE(b.reset());
  unsigned a = fn("a", 0), bb = fn("b", 0), c = fn("c", 0);
  auto& terms = b.symmetryTerms()[0];
  for (unsigned k = 1; k <= 3; k++) {
    b.addNewSymmetryOrderingAxioms(k, terms);
  }
  // The k-th constant may only take a value up to k: a is 1, b is 1 or 2, c is 1, 2 or 3.
  std::vector<LitSet> ordering = {
      set({value(a, {1})}),
      set({value(bb, {1}), value(bb, {2})}),
      set({value(c, {1}), value(c, {2}), value(c, {3})}),
  };
  EXPECT_EQ(ordering, pending());
  // Empties the list so that the next comparison sees the canonicity clauses alone.
  b.clearPending();
  for (unsigned k = 1; k <= 3; k++) {
    b.addNewSymmetryCanonicityAxioms(k, terms, 3);
  }
  // A constant may take value k only if an earlier one takes k - 1: c = 3 requires a = 2 or b = 2.
  // Value 1 has no predecessor and a has no earlier constant, so k = 1 adds nothing and a never
  // heads a clause.
  std::vector<LitSet> canonicity = {
      set({value(bb, {2}, false), value(a, {1})}),
      set({value(c, {2}, false), value(a, {1}), value(bb, {1})}),
      set({value(bb, {3}, false), value(a, {2})}),
      set({value(c, {3}, false), value(a, {2}), value(bb, {2})}),
  };
  EXPECT_EQ(canonicity, pending());
  b.clearPending();
}

TEST_F(FiniteModelBuilderTest, RatioZeroMakesNoCanonicityClauses)
{
  FiniteModelBuilder& b = builder("cnf(a, axiom, p(a) | p(b) | p(c)).", {{"fmb_symmetry_ratio", "0"}});
  sizes({3});
  ASSERT_TRUE(b.reset());
  // The same problem and calls give four clauses in the test above; here the ratio leaves no term
  // to make them from.
  for (unsigned k = 1; k <= 3; k++) {
    b.addNewSymmetryCanonicityAxioms(k, b.symmetryTerms()[0], 3);
  }
  EXPECT_TRUE(pending().empty());
}

TEST_F(FiniteModelBuilderTest, WidgetOrdersOfTwoFunctions)
{
  // The orders differ in what varies fastest: the argument, the function, or both at once. In the
  // diagonal order, f runs through the arguments 2, 3, 1 while g, shifted by one, runs through 3,
  // 1, 2.
  struct Case {
    const char* order;
    std::vector<std::pair<char, unsigned>> terms;
  } cases[] = {
      {"function_first", {{'f', 1}, {'f', 2}, {'f', 3}, {'g', 1}, {'g', 2}, {'g', 3}}},
      {"argument_first", {{'f', 1}, {'g', 1}, {'f', 2}, {'g', 2}, {'f', 3}, {'g', 3}}},
      {"diagonal", {{'f', 2}, {'g', 3}, {'f', 3}, {'g', 1}, {'f', 1}, {'g', 2}}},
  };
  for (const Case& c : cases) {
    _opt = Shell::Options();
    // f, g, their arguments and a share one subsort
    FiniteModelBuilder& b = builder("cnf(a, axiom, p(f(X)) | p(g(X)) | p(X)). cnf(b, axiom, p(a)).",
                                    {{"fmb_symmetry_widget_order", c.order}});
    sizes({3});
    ASSERT_TRUE(b.reset());
    auto& terms = b.symmetryTerms()[0];
    // The extra entry is the constant a, which comes before the function terms in all three
    // orders.
    ASSERT_EQ(c.terms.size() + 1, terms.size()) << c.order;
    EXPECT_EQ(fn("a", 0), terms[0].symbol);
    for (size_t i = 0; i < c.terms.size(); i++) {
      EXPECT_EQ(fn(c.terms[i].first == 'f' ? "f" : "g", 1), terms[i + 1].symbol) << c.order << " " << i;
      EXPECT_EQ(c.terms[i].second, terms[i + 1].grounding[0]) << c.order << " " << i;
    }
  }
}

using Enumerator = FiniteModelBuilder::HackyDSAE;
using Nogood = FiniteModelBuilder::Nogood;

Nogood nogood(std::vector<std::pair<FiniteModelBuilder::ConstraintSign, unsigned>> entries)
{
  Nogood n(entries.size());
  std::copy(entries.begin(), entries.end(), n.begin());
  return n;
}

DArray<unsigned> sizesOf(std::vector<unsigned> v)
{
  DArray<unsigned> s(v.size());
  std::copy(v.begin(), v.end(), s.begin());
  return s;
}

TEST(FiniteModelBuilderEnumeratorTest, NogoodsMatchBySign)
{
  using enum FiniteModelBuilder::ConstraintSign;
  // A nogood matches when each entry accepts the size at its position. With {EXACT 1, AT_LEAST 3},
  // sizes {1, 3} match, but {1, 2} do not because 2 is below 3. ANY accepts whatever size it
  // meets, and a nogood without entries matches trivially.
  struct Case {
    Nogood n;
    std::vector<unsigned> sizes;
    bool matches;
  } cases[] = {
      {nogood({{EXACT, 2}}), {2}, true},      {nogood({{EXACT, 2}}), {3}, false},
      {nogood({{AT_MOST, 2}}), {1}, true},    {nogood({{AT_MOST, 2}}), {3}, false},
      {nogood({{AT_LEAST, 2}}), {5}, true},   {nogood({{AT_LEAST, 2}}), {1}, false},
      {nogood({{ANY, 2}}), {9}, true},        {nogood({}), {}, true},
      {nogood({{EXACT, 1}, {AT_LEAST, 3}}), {1, 3}, true},
      {nogood({{EXACT, 1}, {AT_LEAST, 3}}), {1, 2}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.matches, Enumerator::checkConstriant(sizesOf(c.sizes), c.n));
  }
}

TEST(FiniteModelBuilderEnumeratorTest, TheLightestNogoodIsOnTop)
{
  Enumerator e;
  FiniteModelBuilder::SortConstraints none, strict;
  DArray<unsigned> s = sizesOf({1});
  e.init(1, s, none, strict);
  // Each weight is also the size that its nogood excludes, so the size chosen later shows which
  // nogood was expanded. The weights arrive out of order to make the heap reorder them.
  for (unsigned w : {5u, 3u, 8u, 1u, 4u}) {
    Nogood n = nogood({{FiniteModelBuilder::EXACT, w}});
    e.learnNogood(n, w);
  }
  EXPECT_EQ(1u, e.heapWeight(0));
  DArray<unsigned> maxima = sizesOf({100});
  // children of the lightest: EXACT 1 grown to 2
  ASSERT_TRUE(e.increaseModelSizes(s, maxima));
  // No other learned nogood excludes size 2, so the first child is accepted.
  EXPECT_EQ(2u, s[0]);
}

TEST(FiniteModelBuilderEnumeratorTest, AViolatedConstraintGeneratesANogood)
{
  Enumerator e;
  FiniteModelBuilder::SortConstraints constraints, strict;
  constraints.push({1, 0}); // size of 1 at least size of 0
  DArray<unsigned> s = sizesOf({1, 1});
  e.init(1, s, constraints, strict);
  Nogood n = nogood({{FiniteModelBuilder::EXACT, 1}, {FiniteModelBuilder::EXACT, 1}});
  // The sizes {1, 1} have failed, so the enumerator has to grow one of the two sorts.
  e.learnNogood(n, 7);
  DArray<unsigned> maxima = sizesOf({10, 10});
  ASSERT_TRUE(e.increaseModelSizes(s, maxima));
  // growing sort 0 first breaks the constraint: that child became a nogood
  EXPECT_EQ(1u, s[0]);
  EXPECT_EQ(2u, s[1]);
  // The parent, with weight 7, stays on top. The child {2, 1} was turned into a nogood of weight 8
  // that reads at least 2 for sort 0 and exactly 1 for sort 1, which also excludes {3, 1} and
  // every larger size of sort 0.
  ASSERT_EQ(2u, e.heapSize());
  const Nogood& generated = e.heapNogood(1);
  EXPECT_EQ(8u, e.heapWeight(1));
  EXPECT_EQ(FiniteModelBuilder::AT_LEAST, generated[0].first);
  EXPECT_EQ(2u, generated[0].second);
  EXPECT_EQ(FiniteModelBuilder::EXACT, generated[1].first);
  EXPECT_EQ(1u, generated[1].second);
}

TEST(FiniteModelBuilderEnumeratorTest, ExhaustedAtTheMaximum)
{
  Enumerator e;
  FiniteModelBuilder::SortConstraints none, strict;
  DArray<unsigned> s = sizesOf({3});
  e.init(1, s, none, strict);
  Nogood n = nogood({{FiniteModelBuilder::EXACT, 3}});
  e.learnNogood(n, 1);
  DArray<unsigned> maxima = sizesOf({3});
  // The only child would have size 4, above the maximum of 3, so there is nothing left to try.
  EXPECT_FALSE(e.increaseModelSizes(s, maxima));
  EXPECT_TRUE(e.isFmbComplete(1));
  EXPECT_FALSE(e.isFmbComplete(2));
}

// Two sorts, both failed: with ratio 0 every step compares sizes, so the
// smaller sort grows; with ratio 1 odd steps compare instance counts.
TEST_F(FiniteModelBuilderTest, ContourGrowsByTheWeightTheRatioChooses)
{
  // Both sorts have failed, $i at size 1 and s at size 4. By size, $i is the smaller and grows to
  // 2. By instances, growing s costs 2 * 125 = 250 and growing $i costs 2 * 128 = 256, so s grows
  // to 5.
  struct Case {
    const char* ratio;
    unsigned alternator;
    std::vector<unsigned> grown;
  } cases[] = {
      {"0", 1, {2, 4}},
      {"0", 2, {2, 4}},
      // growing s gives 2 clauses of 1 * 5^3 instances, growing $i 2 of 2 * 4^3
      {"1", 1, {1, 5}},
      {"1", 2, {2, 4}},
      // the largest ratio the option takes
      {"2147483647", 1, {1, 5}},
  };
  for (const Case& c : cases) {
    _opt = Shell::Options();
    FiniteModelBuilder& b =
        builder("tff(s, type, s: $tType). tff(c, type, c: s). tff(d, type, d: $i).\n"
                "tff(p, type, p: $i > $o). tff(q, type, q: ($i * s * s * s) > $o).\n"
                "tff(a, axiom, ! [X: $i, Y: s, Z: s, W: s] : (p(X) | q(X, Y, Z, W))).\n"
                "tff(b, axiom, ! [X: $i, Y: s, Z: s, W: s] : (~p(X) | ~q(X, Y, Z, W))).",
                {{"fmb_enumeration_strategy", "contour"}, {"fmb_size_weight_ratio", c.ratio}, {"fmb_adjust_sorts", "off"}});
    ASSERT_NE(nullptr, b.sortedSig());
    // The instance counts that decide the odd steps are meant to run over the full sizes, so no
    // subsort may be capped.
    unbound();
    ASSERT_EQ(2u, b.sortedSig()->distinctSortCount);
    // the $i sort is distinct sort 0, s is 1; their single constants would
    // cap both at 1
    b.maximums()[0] = b.maximums()[1] = UINT32_MAX;
    sizes({1, 4});
    ASSERT_TRUE(b.reset());
    Lib::Stack<SATLiteral> failed;
    // The marker for size n of a sort lies at its offset plus n - 1: plus 3 stands for size 4 of
    // s, and the bare offset below for size 1 of $i.
    failed.push(SATLiteral(b.sizeMarkerOffset(1) + 3, false));
    failed.push(SATLiteral(b.sizeMarkerOffset(0), false));
    ASSERT_TRUE(b.contourStep(failed, c.alternator)) << c.ratio;
    EXPECT_EQ(c.grown[0], b.currentDistinctSortSizes()[0]) << c.ratio << " step " << c.alternator;
    EXPECT_EQ(c.grown[1], b.currentDistinctSortSizes()[1]) << c.ratio << " step " << c.alternator;
  }
}

TEST_F(FiniteModelBuilderTest, ContourEndsOnlyWhenEveryFailedSortIsAtItsMaximum)
{
  FiniteModelBuilder& b = builder("cnf(a, axiom, p(a) | p(b)). cnf(b, axiom, ~p(X) | X = a).",
                                  {{"fmb_enumeration_strategy", "contour"}});
  ASSERT_EQ(2u, b.maximums()[0]);
  sizes({2});
  ASSERT_TRUE(b.reset());
  Lib::Stack<SATLiteral> failed;
  // Offset plus 1 marks size 2, which is already the maximum, so no step remains.
  failed.push(SATLiteral(b.sizeMarkerOffset(0) + 1, false));
  EXPECT_FALSE(b.contourStep(failed, 1));
  sizes({1});
  ASSERT_TRUE(b.reset());
  // The marker of the first round belongs to size 2 and must not stay among the failures reported
  // for size 1.
  failed.reset();
  failed.push(SATLiteral(b.sizeMarkerOffset(0), false));
  EXPECT_TRUE(b.contourStep(failed, 1));
  EXPECT_EQ(2u, b.currentDistinctSortSizes()[0]);
}

TEST_F(FiniteModelBuilderTest, SetupSplitsClausesWhoseVariablesDoNotMeet)
{
  // uncut, the clause has 10^4 instances at size 10; its parts, each with
  // at most two variables and a name literal, a few hundred
  FiniteModelBuilder& b = builder("cnf(a, axiom, p(X, Y) | q(Z, W)).");
  unbound();
  sizes({10});
  // In these checks the expected bound comes first: the estimate must lie below 1000, and more
  // than one clause must come out of the setup.
  EXPECT_GT(1000u, b.estimateInstanceCount());
  EXPECT_LT(1u, Lib::List<Kernel::Clause*>::length(b.preparedClauses()));
}

TEST_F(FiniteModelBuilderTest, InstanceEstimatesSaturate)
{
  // one literal holds all eight variables, so that no splitting cuts the clause
  FiniteModelBuilder& b = builder("cnf(a, axiom, p(X, Y, Z, W, A, B, C, D) | q(D, C, B, A, W, Z, Y, X)).");
  unbound();
  sizes({100000});
  // The true count, 100000^8 = 10^40, does not fit in 64 bits. It has to stop at the largest
  // value, since a wrapped number could look small.
  EXPECT_EQ(UINT64_MAX, b.estimateInstanceCount());
  sizes({3});
  // One clause with eight variables over three elements has 3^8 = 6561 instances, so a count that
  // fits is exact.
  EXPECT_EQ(6561u, b.estimateInstanceCount());
}

} // namespace

namespace {

// Unit clauses c != d between constants give each input sort a graph; the
// clique found there is the smallest size its distinct sorts try.
TEST_F(FiniteModelBuilderTest, CliquesOfDifferentConstantsRaiseTheSmallestSize)
{
  // The minimum follows what the clique finder reports: one disequality, or a chain of three,
  // leaves it at 1, a triangle raises it to 3, and a fourth constant that differs from a alone
  // adds nothing.
  struct Case {
    const char* text;
    unsigned minimum;
  } cases[] = {
      {"cnf(a, axiom, a != b). cnf(f, axiom, p(f(X))).", 1},
      {"cnf(a, axiom, a != b). cnf(b, axiom, a != c). cnf(c, axiom, b != c). cnf(f, axiom, p(f(X))).", 3},
      // a triangle plus d different from a only
      {"cnf(a, axiom, a != b). cnf(b, axiom, a != c). cnf(c, axiom, b != c). cnf(d, axiom, a != d).\n"
       "cnf(f, axiom, p(f(X))).",
       3},
      {"cnf(a, axiom, a != b). cnf(b, axiom, b != c). cnf(c, axiom, c != d). cnf(f, axiom, p(f(X))).", 1},
  };
  for (const Case& c : cases) {
    _opt = Shell::Options();
    FiniteModelBuilder& b = builder(c.text);
    ASSERT_EQ(1u, b.minimums().size()) << c.text;
    EXPECT_EQ(c.minimum, b.minimums()[0]) << c.text;
    // Runs each case as if it were a test of its own, without the builder or the sort table of the
    // one before. The closing SetUp also leaves a fixture for the framework's own TearDown after
    // the last case.
    TearDown();
    SetUp();
  }
}

} // namespace
