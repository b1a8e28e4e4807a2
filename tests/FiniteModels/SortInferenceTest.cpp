// Sort inference as the builder's setup runs it: subsorts and their bounds,
// the added constants, the distinct sorts under each fmb_adjust_sorts
// value, the sort constraints and the printed information.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FiniteModels/FiniteModelBuilder.hpp"
#include "FiniteModels/SortInference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Support/ProblemText.hpp"

namespace {

using FMB::FiniteModelBuilder;
using FMB::SortedSignature;
constexpr unsigned UNBOUNDED = SortedSignature::UNBOUNDED;

class SortInferenceTest : public TestSupport::ProblemText {
protected:
  // The sorted signature the setup fills for text under fmb_adjust_sorts
  // adjust; what the inference prints goes to printed.
  const SortedSignature& infer(const std::string& text, const char* adjust = "group", bool show = false)
  {
    setOption("fmb_adjust_sorts", adjust, "group");
    setOption("show_fmb_sort_info", show ? "on" : "off", "off");
    _opt.set(vstring("fmb_adjust_sorts"), vstring(adjust));
    _prb = std::make_unique<Kernel::Problem>(units(text));
    bool formulas = false;
    for (Kernel::UnitList* us = _prb->units(); us; us = us->tail()) {
      formulas = formulas || !us->head()->isClause();
    }
    if (formulas) {
      // the fixtures' predicates are pure, and must stay
      _opt.set(vstring("unused_predicate_definition_removal"), vstring("off"));
      Shell::Preprocess(_opt).preprocess(*_prb);
    }
    _b = std::make_unique<FiniteModelBuilder>(*_prb, _opt);
    FMB::SortInference::forgetDistinctSorts();
    testing::internal::CaptureStdout();
    _b->init();
    printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(nullptr, _b->sortedSig()) << text;
    static SortedSignature none;
    return _b->sortedSig() ? *_b->sortedSig() : none;
  }
  // The bounds of the inferred subsorts, the parents left out.
  static std::vector<unsigned> bounds(const SortedSignature& ss)
  {
    std::vector<unsigned> res;
    for (unsigned s = 0; s + ss.distinctSortCount < ss.subsortCount; s++) {
      res.push_back(ss.subsortBounds[s]);
    }
    return res;
  }
  static unsigned sortNumber(const char* name)
  {
    unsigned s = 0;
    EXPECT_TRUE(Lib::env.sorts->findSort(vstring(name), s)) << name;
    return s;
  }
  void TearDown() override
  {
    _b.reset();
    _prb.reset();
    ProblemText::TearDown();
  }

  Shell::Options _opt;
  std::unique_ptr<Kernel::Problem> _prb;
  std::unique_ptr<FiniteModelBuilder> _b;
  std::string printed;
};

TEST_F(SortInferenceTest, SubsortsAndTheirBounds)
{
  struct Case {
    const char* text;
    std::vector<unsigned> bounds;
    unsigned distinctSorts;
  } cases[] = {
      // the positive equality marks p's place: unbounded, though no
      // function fills it
      {"cnf(a, axiom, p(X) | X = Y).", {UNBOUNDED}, 1},
      // only constants fill the one subsort: bounded by their number
      {"cnf(a, axiom, p(a) | p(b)). cnf(b, axiom, ~p(X) | q(X)).", {2}, 1},
      // f's result subsort gets a constant and no bound; its argument
      // subsort has nothing that fills it: 1
      {"cnf(a, axiom, p(f(X))).", {UNBOUNDED, 1}, 1},
      // no symbol has a place: one empty subsort, bound 1, and the sort of
      // the equality its own distinct sort
      {"cnf(a, axiom, X = Y | r).", {1}, 1},
  };
  for (const Case& c : cases) {
    const SortedSignature& ss = infer(c.text);
    EXPECT_EQ(c.bounds, bounds(ss)) << c.text;
    EXPECT_EQ(c.distinctSorts, ss.distinctSortCount) << c.text;
    TearDown();
    SetUp();
  }
}

TEST_F(SortInferenceTest, AFunctionOnlySubsortGetsOneHiddenConstant)
{
  const SortedSignature& ss = infer("cnf(a, axiom, p(f(X))).");
  Kernel::Signature& sig = *Lib::env.signature;
  unsigned f = sig.getFunctionNumber("f", 1);
  unsigned result = ss.functionSignatures[f][1];
  ASSERT_EQ(1u, ss.subsortConstants[result].size());
  unsigned c = ss.subsortConstants[result][0];
  EXPECT_EQ(0, sig.functionName(c).find("fmbFreshConstant")) << sig.functionName(c);
  EXPECT_TRUE(sig.getFunction(c)->introduced());
  EXPECT_EQ(result, ss.functionSignatures[c][0]);
  EXPECT_EQ(UNBOUNDED, ss.subsortBounds[result]);
}

TEST_F(SortInferenceTest, TheParentsComeLast)
{
  const SortedSignature& ss = infer("cnf(a, axiom, p(f(X))).");
  ASSERT_EQ(1u, ss.distinctSortCount);
  EXPECT_EQ(ss.subsortCount - 1, ss.parentSubsort[0]);
  EXPECT_EQ(UNBOUNDED, ss.subsortBounds[ss.parentSubsort[0]]);
  EXPECT_EQ(0u, ss.subsortDistinctSort[ss.parentSubsort[0]]);
  EXPECT_TRUE(ss.subsortConstants[ss.parentSubsort[0]].isEmpty());
}

// s and t are monotonic (no positive equality between their variables), u
// is not.
const char* threeSorts = "tff(s, type, s: $tType). tff(t, type, t: $tType). tff(u, type, u: $tType).\n"
                         "tff(p, type, p: s > $o). tff(q, type, q: t > $o). tff(r, type, r: u > $o).\n"
                         "tff(a, axiom, ! [X: s] : p(X)). tff(b, axiom, ! [X: t] : q(X)).\n"
                         "tff(c, axiom, ! [X: u, Y: u] : (r(X) | X = Y)).";

TEST_F(SortInferenceTest, DistinctSortsUnderEachAdjustment)
{
  struct Case {
    const char* adjust;
    unsigned distinctSorts;
    bool sAndTShare;
    bool sMonotonic; // as a distinct sort
  } cases[] = {
      {"off", 3, false, true},
      // a subsort without positive equality has a key of its own, never
      // found monotonic
      {"expand", 3, false, false},
      {"group", 2, true, true},
      // every sort guarded and so monotonic: all share one
      {"predicate", 1, true, true},
  };
  for (const Case& c : cases) {
    const SortedSignature& ss = infer(threeSorts, c.adjust);
    EXPECT_EQ(c.distinctSorts, ss.distinctSortCount) << c.adjust;
    unsigned ds = ss.inputSortParent.get(sortNumber("s"));
    unsigned dt = ss.inputSortParent.get(sortNumber("t"));
    unsigned du = ss.inputSortParent.get(sortNumber("u"));
    EXPECT_EQ(c.sAndTShare, ds == dt) << c.adjust;
    EXPECT_EQ(c.sMonotonic, ss.monotonic(ds)) << c.adjust;
    EXPECT_EQ(c.adjust == std::string("predicate"), ss.monotonic(du)) << c.adjust;
    TearDown();
    SetUp();
  }
}

TEST_F(SortInferenceTest, PrintsWhatItFound)
{
  infer(threeSorts, "group", true);
  EXPECT_EQ("Monotonicity information:\n"
            "Input sort s is monotonic\n"
            "Input sort t is monotonic\n"
            "Sort Inference information:\n"
            "3 inferred subsorts\n"
            "Subsort 0 has 0 constants and 0 functions\n"
            "Subsort 1 has 0 constants and 0 functions\n"
            "Subsort 2 has 0 constants and 0 functions\n"
            "Found bound of 1 for subsort 0\n"
            "Found bound of 1 for subsort 1\n"
            "Collapsed 2 distinct sorts into 1 as they are monotonic\n"
            "2 distinct sorts\n"
            "0 has 3 inferred subsorts as members [0,1,3]\n"
            "1 has 2 inferred subsorts as members [2,4]\n"
            "Zelmarn to distinct sort mapping:\n"
            "[s(+),u]\n",
            printed.substr(0, printed.find("Detected")));
}

TEST_F(SortInferenceTest, ExpandSplitsASortAndRelatesItsParts)
{
  // $i's two places are not linked and take no positive equality
  const SortedSignature& ss = infer("cnf(a, axiom, p(X) | q(Y)).", "expand");
  ASSERT_EQ(2u, ss.distinctSortCount);
  Lib::Stack<unsigned>* parts = ss.inputSortDistinctSorts.get(Kernel::Sorts::SRT_DEFAULT);
  ASSERT_EQ(2u, parts->size());
  EXPECT_EQ((*parts)[0], ss.inputSortParent.get(Kernel::Sorts::SRT_DEFAULT));
  // the parent must hold the other part
  ASSERT_EQ(1u, _b->sortConstraints().size());
  EXPECT_EQ(std::make_pair((*parts)[0], (*parts)[1]), _b->sortConstraints()[0]);
}

TEST_F(SortInferenceTest, WithoutClausesEveryUsedSortIsOneDistinctSort)
{
  // every clause is ground after flattening: nothing to infer from, but a
  // declared sort counts as used
  const char* text = "tff(s, type, s: $tType). cnf(a, axiom, r | q). cnf(b, axiom, ~r | q).";
  struct Case {
    const char* adjust;
    unsigned distinctSorts;
  } cases[] = {{"group", 1}, {"predicate", 1}};
  for (const Case& c : cases) {
    const SortedSignature& ss = infer(text, c.adjust);
    ASSERT_EQ(c.distinctSorts, ss.distinctSortCount) << c.adjust;
    EXPECT_EQ(1u, ss.subsortCount);
    EXPECT_EQ(UNBOUNDED, ss.subsortBounds[0]);
    EXPECT_EQ(0u, ss.parentSubsort[0]);
    EXPECT_EQ(0u, ss.inputSortParent.get(sortNumber("s")));
    // s had no constant, so it got one
    ASSERT_EQ(1u, ss.subsortConstants[0].size()) << c.adjust;
    EXPECT_EQ(sortNumber("s"), Lib::env.signature->getFunction(ss.subsortConstants[0][0])->fnType()->result());
    EXPECT_EQ("The problem is propositional so there are no sorts!\n", printed.substr(0, printed.find("Detected")));
    TearDown();
    SetUp();
  }
}

TEST_F(SortInferenceTest, AnEquivalentGroupSharesOneDistinctSortUnderOff)
{
  // neither sort is monotonic; t's places are seen first (by f's result)
  infer("tff(s, type, s: $tType). tff(t, type, t: $tType). tff(f, type, f: s > t).\n"
        "tff(p, type, p: s > $o). tff(q, type, q: t > $o).\n"
        "tff(a, axiom, ! [X: s, Y: s] : (p(X) | X = Y)). tff(b, axiom, ! [X: t, Y: t] : (q(X) | X = Y)).\n"
        "tff(c, axiom, ! [X: s] : q(f(X))).",
        "off");
  unsigned s = sortNumber("s"), t = sortNumber("t");
  Lib::DHSet<unsigned> group;
  group.insert(s);
  group.insert(t);
  Lib::Stack<Lib::DHSet<unsigned>*> groups;
  groups.push(&group);
  Lib::Stack<std::pair<unsigned, unsigned>> constraints;
  FMB::SortInference::forgetDistinctSorts();
  FMB::SortInference again(_b->preparedClauses(), Lib::DArray<unsigned>(), Lib::DArray<unsigned>(), groups,
                           constraints);
  again.doInference();
  std::unique_ptr<SortedSignature> ss(again.sortedSignature);
  EXPECT_EQ(1u, ss->distinctSortCount);
  // the group's lowest sort comes first, though t was seen first
  EXPECT_EQ(s, (*ss->distinctSortMembers.get(0))[0]);
}

TEST_F(SortInferenceTest, RunsOncePerProcess)
{
  infer("cnf(a, axiom, p(X)).");
  Lib::Stack<std::pair<unsigned, unsigned>> constraints;
  FMB::SortInference again(_b->preparedClauses(), Lib::DArray<unsigned>(), Lib::DArray<unsigned>(),
                           Lib::Stack<Lib::DHSet<unsigned>*>(), constraints);
  EXPECT_THROW(again.doInference(), Lib::InvalidOperationException);
  delete again.sortedSignature;
}

} // namespace
