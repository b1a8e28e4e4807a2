// Subsumption demodulation: the binder and the choice and matching of
// left-hand sides on hand-made bindings, the subsumption-resolution
// conclusion with a repeated literal, forward and backward subsumption
// demodulation on worked-out side premises (result, premises, rule and
// counters), the backward candidates' pre-check, clashing colours, and a
// time limit raised inside the matcher.
#include "Inferences/BackwardSubsumptionDemodulation.hpp"
#include "Inferences/ForwardSubsumptionDemodulation.hpp"
#include "Inferences/SubsumptionDemodulationHelper.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/FreshTables.hpp"
#include "Support/HeldClockSignal.hpp"
#include "Support/TermText.hpp"
#include "Support/TestSaturationAlgorithm.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Inferences::OverlayBinder;
using Inferences::SDHelper;
using Lib::env;
using TestSupport::TermText;

namespace {

// Two texts of the same term must give equal TermLists, because the expectations below compare a
// computed term with T of its expected text.
TermList T(const std::string& s) { return TermText::term(s); }

// A clause of the literals written between " | ", in that order.
Clause* clauseOf(const std::string& text)
{
  Lib::Stack<Literal*> lits;
  size_t pos = 0;
  // An empty text skips the loop and gives a clause without literals, which the "empty clause" row
  // relies on. The text itself is not shortened, so for other input the loop ends at the break
  // after the last literal.
  while (!text.empty()) {
    size_t bar = text.find(" | ", pos);
    // The last piece has no separator behind it and runs to the end. For "p(a) | q(b)" the
    // separator is found at 4, so p(a) is cut out and pos becomes 7, past the three characters of
    // " | "; the next search finds nothing and q(b) is taken whole.
    lits.push(TermText::literal(text.substr(pos, bar == std::string::npos ? std::string::npos : bar - pos)));
    if (bar == std::string::npos) {
      break;
    }
    pos = bar + 3;
  }
  return Clause::fromStack(lits, FromInput(UnitInputType::AXIOM));
}

// Copies into a std::string through c_str so that the text compares with the expected strings. A
// clause without literals comes out as "$false".
std::string textOf(Clause* c) { return c->literalsOnlyToString().c_str(); }

class SDHelperTest : public TestSupport::UnitFixture {};

TEST_F(SDHelperTest, BindKeepsBaseAndOverlayApart)
{
  OverlayBinder binder;
  binder.clear();
  binder.base().insert(0, T("a"));
  // a variable bound in the base matches only its own term
  EXPECT_TRUE(binder.bind(0, T("a")));
  EXPECT_FALSE(binder.bind(0, T("b")));
  // x0 bound to a: f(x0, x1) onto f(a, b) binds only x1, in the overlay
  TestSupport::ChosenOrdering ord;
  TermList rhsSigma;
  EXPECT_TRUE(SDHelper::matchAndInstantiate(T("f(X0,X1)"), T("g(X1)"), T("f(a,b)"), binder, Ordering::GREATER, ord,
                                            rhsSigma));
  EXPECT_EQ(T("g(b)"), rhsSigma);
  // The binding of X1 to b must stay out of the base. If it had got in, the next attempt, which
  // needs X1 to be c, would fail.
  EXPECT_FALSE(binder.base().find(1));
  // the next attempt starts from the base alone
  EXPECT_TRUE(SDHelper::matchAndInstantiate(T("f(X0,X1)"), T("g(X1)"), T("f(a,c)"), binder, Ordering::GREATER, ord,
                                            rhsSigma));
  EXPECT_EQ(T("g(c)"), rhsSigma);
  // X0 stands for a in the base, so the first argument b clashes and the attempt fails although X1
  // alone could match c.
  EXPECT_FALSE(SDHelper::matchAndInstantiate(T("f(X0,X1)"), T("g(X1)"), T("f(b,c)"), binder, Ordering::GREATER, ord,
                                             rhsSigma));
}

// One attempt at matching lhs onto target with an empty base. The order field is handed over as
// the known order of lhs against rhs; the ordering object itself matters where that order does not
// settle the question.
struct MatchRow {
  const char* name;
  const char* lhs;
  const char* rhs;
  const char* target;
  Ordering::Result order;
  bool targetGreater; // the ordering's answer for target against rhsSigma
  const char* expected; // rhsSigma, or null for a failed attempt
};

TEST_F(SDHelperTest, MatchAndInstantiate)
{
  // GREATER rows succeed with no entry in the ordering, since the order of the equation carries
  // over to its instances. INCOMPARABLE and GREATER_EQ do not promise a strictly smaller instance,
  // so the target has to be greater than rhsSigma: f(X0,X1) onto f(a,b) gives f(b,a) and passes
  // once f(a,b) is set greater than it, and fails without that entry. A variable lhs takes the
  // whole target: X0 becomes h(a) and g(X0) becomes g(h(a)).
  const MatchRow rows[] = {
      {"repeated variable, equal arguments", "f(X0,X0)", "g(X0)", "f(a,a)", Ordering::GREATER, false, "g(a)"},
      {"repeated variable, distinct arguments", "f(X0,X0)", "g(X0)", "f(a,b)", Ordering::GREATER, false, nullptr},
      {"ground lhs matches itself only", "f(a,b)", "c", "f(a,b)", Ordering::GREATER, false, "c"},
      {"ground lhs, other term", "f(a,b)", "c", "f(a,c)", Ordering::GREATER, false, nullptr},
      {"different functor", "f(X0,X1)", "X0", "g(a)", Ordering::GREATER, false, nullptr},
      {"variable target", "f(X0,X1)", "X0", "X5", Ordering::GREATER, false, nullptr},
      {"incomparable, target greater", "f(X0,X1)", "f(X1,X0)", "f(a,b)", Ordering::INCOMPARABLE, true, "f(b,a)"},
      {"incomparable, target not greater", "f(X0,X1)", "f(X1,X0)", "f(a,b)", Ordering::INCOMPARABLE, false, nullptr},
      {"weakly oriented, target not greater", "f(X0,X1)", "g(X0)", "f(a,b)", Ordering::GREATER_EQ, false, nullptr},
      {"variable lhs", "X0", "g(X0)", "h(a)", Ordering::GREATER, false, "g(h(a))"},
  };
  for (const MatchRow& r : rows) {
    SCOPED_TRACE(r.name);
    OverlayBinder binder;
    binder.clear();
    TestSupport::ChosenOrdering ord;
    // Rows with targetGreater false get no entry, so under the chosen ordering their target and
    // instance stay incomparable.
    if (r.expected && r.targetGreater) {
      ord.setTerms(T(r.target), T(r.expected), Ordering::GREATER);
    }
    TermList rhsSigma;
    bool ok = SDHelper::matchAndInstantiate(T(r.lhs), T(r.rhs), T(r.target), binder, r.order, ord, rhsSigma);
    ASSERT_EQ(r.expected != nullptr, ok);
    if (ok) {
      EXPECT_EQ(T(r.expected), rhsSigma);
    }
  }
}

// One equation with its order, the bindings already in the base, and the left-hand sides in the
// order in which they must be collected.
struct LhsRow {
  const char* name;
  const char* eq;
  Ordering::Result order;
  std::vector<std::pair<unsigned, const char*>> base;
  std::vector<const char*> expected;
};

TEST_F(SDHelperTest, CollectLeftHandSides)
{
  // A strict or weak order picks the greater side and EQUAL picks none. With incomparable sides, a
  // side qualifies if matching it would fix the variables still open: of f(X0) = g(X0,X1) the side
  // f(X0) leaves X1 open, so g(X0,X1) alone remains. In X0 = X1 with X0 bound to a, the side X1 is
  // enough because a adds no variable; with X0 bound to f(X1), the variable inside that term is
  // not covered by the side X1, and nothing is left.
  const LhsRow rows[] = {
      {"oriented", "f(X0) = g(X0)", Ordering::GREATER, {}, {"f(X0)"}},
      {"reversed", "f(X0) = g(X0)", Ordering::LESS_EQ, {}, {"g(X0)"}},
      {"equal", "f(X0) = f(X0)", Ordering::EQUAL, {}, {}},
      {"incomparable, both sides", "f(X0,X1) = f(X1,X0)", Ordering::INCOMPARABLE, {}, {"f(X0,X1)", "f(X1,X0)"}},
      {"incomparable, the side lacking a variable excluded", "f(X0) = g(X0,X1)", Ordering::INCOMPARABLE, {},
       {"g(X0,X1)"}},
      {"incomparable, each side lacks one", "f(X0,X2) = g(X0,X1)", Ordering::INCOMPARABLE, {}, {}},
      {"a variable bound to a ground term adds none", "X0 = X1", Ordering::INCOMPARABLE, {{0, "a"}}, {"X1"}},
      {"bound to a term of C with a variable", "X0 = X1", Ordering::INCOMPARABLE, {{0, "f(X1)"}}, {}},
  };
  for (const LhsRow& r : rows) {
    SCOPED_TRACE(r.name);
    OverlayBinder binder;
    binder.clear();
    for (auto& b : r.base) {
      binder.base().insert(b.first, T(b.second));
    }
    Lib::Stack<TermList> lhss;
    SDHelper::collectLeftHandSides(TermText::literal(r.eq), r.order, binder, 3, lhss);
    // Equal sizes have to be established first, since the loop indexes both lists with the same i.
    ASSERT_EQ(r.expected.size(), lhss.size());
    for (unsigned i = 0; i < lhss.size(); i++) {
      EXPECT_EQ(T(r.expected[i]), lhss[i]);
    }
  }
}

// The conclusion is cl without the literal at litPos. It is one literal shorter than cl, so
// exactly one copy may be skipped: for "p(a) | a != b | a != b" two slots are to be filled, and
// leaving out both copies of a != b would fill just one.
TEST_F(SDHelperTest, SubsumptionResolutionClause)
{
  struct Row {
    const char* cl;
    unsigned litPos;
    const char* expected;
  } rows[] = {
      {"p(a) | a != b", 1, "p(a)"},
      {"a != b", 0, "$false"},
      // a repeated literal loses one copy, every slot written
      {"p(a) | a != b | a != b", 2, "p(a) | a != b"},
      {"a != b | p(a) | a != b", 0, "p(a) | a != b"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.cl);
    Clause* cl = clauseOf(r.cl);
    Clause* side = clauseOf("p(X0) | X0 = b");
    Clause* res = SDHelper::generateSubsumptionResolutionClause(cl, (*cl)[r.litPos], side);
    EXPECT_EQ(std::string(r.expected), textOf(res));
    EXPECT_EQ(InferenceRule::SUBSUMPTION_RESOLUTION, res->inference().rule());
    // The conclusion goes before its premises because its inference refers to them.
    res->destroy();
    side->destroy();
    cl->destroy();
  }
}


// Forward subsumption demodulation over kept side premises and a chosen
// ordering; counters start from zero and are restored afterwards.
class ForwardSDTest : public TestSupport::UnitFixture {
protected:
  // Tests that loop over rows call TearDown and SetUp themselves, so the pair has to work
  // repeatedly within one test. The engine is attached before a clause is kept, so that later
  // additions to the container happen with the engine in place.
  void SetUp() override
  {
    UnitFixture::SetUp();
    _savedStats = *env.statistics;
    *env.statistics = Shell::Statistics();
    _alg = std::make_unique<TestSupport::TestSaturationAlgorithm>();
    _engine = std::make_unique<Inferences::ForwardSubsumptionDemodulation>();
    _engine->attach(_alg.get());
  }
  // Takes things down against the order of building: the engine lets go of the algorithm, the kept
  // clauses leave the container while the algorithm still exists, and conclusions are destroyed
  // before the premises that their inferences name.
  void TearDown() override
  {
    // The backward tests drop the forward engine early, so it may be gone by now.
    if (_engine) {
      _engine->detach();
      _engine.reset();
    }
    for (Clause* c : _kept) {
      _alg->simplifying.remove(c);
    }
    _alg.reset();
    for (Clause* c : _results) {
      c->destroy();
    }
    for (Clause* c : _clauses) {
      c->destroy();
    }
    // Emptying the lists keeps a second TearDown in the same test from destroying the clauses
    // again.
    _kept.clear();
    _results.clear();
    _clauses.clear();
    *env.statistics = _savedStats;
    UnitFixture::TearDown();
  }
  // The clause is entered in both lists: through make it is destroyed at the end, and through
  // _kept it is taken out of the container before that.
  Clause* keep(const std::string& text)
  {
    Clause* c = make(text);
    _kept.push_back(c);
    _alg->simplifying.add(c);
    return c;
  }
  Clause* make(const std::string& text)
  {
    Clause* c = clauseOf(text);
    _clauses.push_back(c);
    return c;
  }
  // t is made first: term numbers decide how equations are printed
  void order(const char* s, const char* t, Ordering::Result r)
  {
    // C++ leaves the order in which call arguments are evaluated open; the local variable fixes
    // that t is built before s.
    TermList right = T(t);
    _alg->chosenOrdering().setTerms(T(s), right, r);
  }

  std::unique_ptr<TestSupport::TestSaturationAlgorithm> _alg;
  std::unique_ptr<Inferences::ForwardSubsumptionDemodulation> _engine;
  std::vector<Clause*> _kept;
  std::vector<Clause*> _clauses;
  // Conclusions handed out by an engine. The test owns them and has to enter them here to have
  // them destroyed.
  std::vector<Clause*> _results;

private:
  Shell::Statistics _savedStats;
};

// One side premise against one clause. The four numbers are the counter values expected after the
// call, which are absolute because SetUp sets the statistics to zero.
struct ForwardRow {
  const char* name;
  const char* side;
  const char* cl;
  std::vector<std::pair<const char*, const char*>> smaller; // first is smaller than second
  bool redundant;
  const char* replacement; // null for a deletion
  unsigned demods, demodsToTaut, subsumptions, resolutions;
};

TEST_F(ForwardSDTest, WorkedOutSidePremises)
{
  // In the first row p(X0) matches p(a), so X0 is a and f(a) inside q(f(a)) becomes g(a). If the
  // equation matches a literal too, the whole side premise subsumes the clause and it is deleted.
  // With f(a) != g(a) the rewriting would leave g(a) != g(a), which is false, so the literal is
  // dropped and the step counts as subsumption resolution. Rewriting f(a) at the top of f(a) = b
  // needs a reason for the equation's instance to be smaller, here g(a) below b; without that
  // entry the clause stays.
  const ForwardRow rows[] = {
      {"rewrite inside a non-equality literal", "p(X0) | f(X0) = g(X0)", "p(a) | q(f(a))", {{"g(X0)", "f(X0)"}},
       true, "p(a) | q(g(a))", 1, 0, 0, 0},
      {"every literal matched: subsumption", "p(X0) | f(X0) = g(X0)", "p(a) | f(a) = g(a)", {{"g(X0)", "f(X0)"}},
       true, nullptr, 0, 0, 1, 0},
      {"trivial inequality: subsumption resolution", "p(X0) | f(X0) = g(X0)", "p(a) | f(a) != g(a)",
       {{"g(X0)", "f(X0)"}}, true, "p(a)", 0, 0, 0, 1},
      {"repeated resolved literal keeps one copy", "p(X0) | f(X0) = g(X0)", "p(a) | f(a) != g(a) | f(a) != g(a)",
       {{"g(X0)", "f(X0)"}}, true, "p(a) | f(a) != g(a)", 0, 0, 0, 1},
      {"positive tautology deletes", "p(X0) | f(X0) = g(X0)", "p(a) | h(f(a)) = h(g(a))", {{"g(X0)", "f(X0)"}},
       true, nullptr, 0, 1, 0, 0},
      {"negative tautology is kept as a literal", "p(X0) | f(X0) = g(X0)", "p(a) | h(f(a)) != h(g(a))",
       {{"g(X0)", "f(X0)"}}, true, "p(a) | h(g(a)) != h(g(a))", 1, 0, 0, 0},
      {"top of an equality, rhs smaller than the other side", "p(X0) | f(X0) = g(X0)", "p(a) | f(a) = b",
       {{"g(X0)", "f(X0)"}, {"g(a)", "b"}}, true, "p(a) | b = g(a)", 1, 0, 0, 0},
      {"top of an equality, no reason to be smaller", "p(X0) | f(X0) = g(X0)", "p(a) | f(a) = b",
       {{"g(X0)", "f(X0)"}}, false, nullptr, 0, 0, 0, 0},
      {"wrong orientation gives nothing to rewrite", "p(X0) | f(X0) = g(X0)", "p(a) | q(f(a))",
       {{"f(X0)", "g(X0)"}}, false, nullptr, 0, 0, 0, 0},
      {"incomparable sides, ordering refuses", "p(X0) | f(X0) = g(X0)", "p(a) | q(f(a))", {}, false, nullptr, 0, 0,
       0, 0},
      {"incomparable sides, target greater", "p(X0) | f(X0) = g(X0)", "p(a) | q(f(a))", {{"g(a)", "f(a)"}}, true,
       "p(a) | q(g(a))", 1, 0, 0, 0},
      {"unmatched literal not an equality", "p(X0) | r(X0) | f(X0) = g(X0)", "p(a) | q(f(a)) | s",
       {{"g(X0)", "f(X0)"}}, false, nullptr, 0, 0, 0, 0},
      {"side premise longer than C", "p(X0) | p(X1) | f(X0) = g(X0)", "p(a) | q(f(a))", {{"g(X0)", "f(X0)"}}, false,
       nullptr, 0, 0, 0, 0},
      {"a repeated literal: only the first copy is rewritten", "p(X0) | f(X0) = g(X0)", "p(a) | q(f(a)) | q(f(a))",
       {{"g(X0)", "f(X0)"}}, true, "p(a) | q(g(a)) | q(f(a))", 1, 0, 0, 0},
      {"empty clause", "p(X0) | f(X0) = g(X0)", "", {{"g(X0)", "f(X0)"}}, false, nullptr, 0, 0, 0, 0},
  };
  for (const ForwardRow& r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    for (auto& s : r.smaller) {
      // Entries hold for exactly the terms named. Setting g(a) below f(a) leaves f(X0) and g(X0)
      // incomparable, which is how one row has an unoriented equation whose instance may still
      // rewrite.
      order(s.first, s.second, Ordering::LESS);
    }
    Clause* side = keep(r.side);
    Clause* cl = make(r.cl);
    Clause* replacement = nullptr;
    Inferences::ClauseIterator premises;
    bool redundant = _engine->perform(cl, replacement, premises);
    ASSERT_EQ(r.redundant, redundant);
    if (redundant) {
      ASSERT_TRUE(premises.hasNext());
      EXPECT_EQ(side, premises.next());
      EXPECT_FALSE(premises.hasNext());
      if (r.replacement) {
        ASSERT_NE(nullptr, replacement);
        // Entered before the checks that follow, so a failing expectation does not leak the
        // clause.
        _results.push_back(replacement);
        EXPECT_EQ(std::string(r.replacement), textOf(replacement));
        std::vector<Unit*> parents;
        Inference::Iterator it = replacement->inference().iterator();
        while (replacement->inference().hasNext(it)) {
          parents.push_back(replacement->inference().next(it));
        }
        // The simplified clause comes first among the parents and the side premise second.
        EXPECT_EQ((std::vector<Unit*>{cl, side}), parents);
        // A row that expects a resolution count must carry that rule as well; the other rows with
        // a replacement are plain demodulations.
        EXPECT_EQ(r.resolutions ? InferenceRule::SUBSUMPTION_RESOLUTION
                                : InferenceRule::FORWARD_SUBSUMPTION_DEMODULATION,
                  replacement->inference().rule());
      } else {
        // A deletion reports the side premise but hands out no clause.
        EXPECT_EQ(nullptr, replacement);
      }
    }
    EXPECT_EQ(r.demods, env.statistics->fwSubsumptionDemodulations);
    EXPECT_EQ(r.demodsToTaut, env.statistics->fwSubsumptionDemodulationsToEqTaut);
    EXPECT_EQ(r.subsumptions, env.statistics->forwardSubsumptions);
    EXPECT_EQ(r.resolutions, env.statistics->fwSubsumptionResolutions);
  }
}


// Backward subsumption demodulation: one side premise against a kept set;
// each kept clause maps to the text of its replacement, "deleted" or
// "kept" (no record).
TEST_F(ForwardSDTest, BackwardRecordsOverAKeptSet)
{
  // The fixture's forward engine is dropped so that the backward engine alone works over the
  // container.
  _engine->detach();
  _engine.reset();
  Inferences::BackwardSubsumptionDemodulation bsd;
  bsd.attach(_alg.get());
  order("g(X0)", "f(X0)", Ordering::LESS);
  // With X0 as a, the six rows cover one rewriting, one resolution, one subsumption, one
  // equational tautology and two clauses left alone. That is why each of the four counters must
  // end at exactly one.
  const std::vector<std::pair<const char*, const char*>> rows = {
      {"p(a) | q(f(a))", "p(a) | q(g(a))"},
      {"p(a) | f(a) != g(a)", "p(a)"},
      {"p(a) | f(a) = g(a) | q(b)", "deleted"},
      {"p(a) | q(b)", "kept"},
      {"q(f(a))", "kept"}, // fewer literals than the side premise
      {"p(a) | h(f(a)) = h(g(a))", "deleted"},
  };
  // Keyed by clause because a record names the clause to remove and the order of the records is
  // not part of the contract tested here.
  std::map<Clause*, std::string> expected;
  for (auto& r : rows) {
    expected[keep(r.first)] = r.second;
  }
  Clause* side = make("p(X0) | f(X0) = g(X0)");
  Inferences::BwSimplificationRecordIterator records;
  bsd.perform(side, records);
  std::map<Clause*, std::string> got;
  for (auto& e : expected) {
    got[e.first] = "kept";
  }
  while (records.hasNext()) {
    Inferences::BwSimplificationRecord rec = records.next();
    // The entry changes with the first record, so a second record for the same clause fails here.
    // A record for a clause outside the kept set fails too, since the map then yields an empty
    // string.
    ASSERT_EQ("kept", got[rec.toRemove]) << "reported twice";
    if (rec.replacement) {
      _results.push_back(rec.replacement);
      got[rec.toRemove] = textOf(rec.replacement);
      // Among these rows "p(a)" can arise just by dropping f(a) != g(a), so the text tells which
      // rule to expect.
      EXPECT_EQ(textOf(rec.replacement) == "p(a)" ? InferenceRule::SUBSUMPTION_RESOLUTION
                                                  : InferenceRule::BACKWARD_SUBSUMPTION_DEMODULATION,
                rec.replacement->inference().rule());
    } else {
      got[rec.toRemove] = "deleted";
    }
  }
  for (auto& e : expected) {
    EXPECT_EQ(e.second, got[e.first]) << textOf(e.first);
  }
  EXPECT_EQ(1u, env.statistics->bwSubsumptionDemodulations);
  EXPECT_EQ(1u, env.statistics->bwSubsumptionDemodulationsToEqTaut);
  EXPECT_EQ(1u, env.statistics->backwardSubsumptions);
  EXPECT_EQ(1u, env.statistics->bwSubsumptionResolutions);
  bsd.detach();

  // a unit premise and a premise without a positive equality give nothing
  for (const char* text : {"f(X0) = g(X0)", "p(X0) | q(X0)"}) {
    bsd.attach(_alg.get());
    // An unchanged timestamp shows that perform returned without opening a new round of marks on
    // clauses, besides yielding no record.
    uint64_t marks = Clause::auxCurrentTimestamp();
    bsd.perform(make(text), records);
    EXPECT_FALSE(records.hasNext()) << text;
    EXPECT_EQ(marks, Clause::auxCurrentTimestamp()) << text;
    bsd.detach();
  }
}


// The bound is read once per process. Two clauses differ only in which of
// two matches of p(X0) could rewrite; the matcher tries them in the same
// order for both, so with bound 1 exactly one is rewritten.
TEST_F(ForwardSDTest, MaxMatchesBoundsTheMatchesPerSidePremise)
{
  TestSupport::inFreshProcess([&] {
    // The option has to be in place before SetUp builds the engine that will work under it.
    env.options->set(vstring("forward_subsumption_demodulation_max_matches"), vstring("1"));
    TearDown();
    SetUp();
    order("g(X0)", "f(X0)", Ordering::LESS);
    keep("p(X0) | f(X0) = g(X0)");
    unsigned rewritten = 0;
    // The first clause needs X0 as b and the second needs X0 as a. If p(a) is tried first, the
    // second clause is rewritten and the first is not; if p(b) is tried first, it is the other way
    // round. Without the bound both would be rewritten and the count would be two.
    for (const char* text : {"p(a) | p(b) | q(f(b))", "p(a) | p(b) | q(f(a))"}) {
      Clause* replacement = nullptr;
      Inferences::ClauseIterator premises;
      if (_engine->perform(make(text), replacement, premises)) {
        rewritten++;
        _results.push_back(replacement);
      }
    }
    EXPECT_EQ(1u, rewritten);
  });
}

// Backward candidates the pre-check or the matching passes over, and those
// that get through: one side premise against one kept clause at a time.
struct BackwardRow {
  const char* name;
  const char* side;
  const char* candidate;
  const char* result; // the replacement's text, "deleted", or "kept" (no record)
};

TEST_F(ForwardSDTest, BackwardCandidatesThroughThePreCheck)
{
  _engine->detach();
  _engine.reset();
  // The first rows need a literal of r with positive polarity in the candidate; s or ~r(a) does
  // not serve. In the rows with three literals on each side, or more, the unmatched equation does
  // the rewriting: with f(a) = g(a) and p(a) matched, h(X0) = k(X0) is left over and turns q(h(a))
  // into q(k(a)). If h(a) = k(a) is there too, the whole side premise matches and the candidate is
  // deleted.
  const BackwardRow rows[] = {
      {"the other literal's header is missing", "p(X0) | r(X0) | f(X0) = g(X0)", "p(a) | q(f(a)) | s", "kept"},
      {"only a negative literal of that predicate", "p(X0) | r(X0) | f(X0) = g(X0)", "p(a) | ~r(a) | q(f(a))",
       "kept"},
      {"the header is there", "p(X0) | r(X0) | f(X0) = g(X0)", "p(a) | r(a) | q(f(a))", "p(a) | r(a) | q(g(a))"},
      // a heavy query literal leaves two positive equalities: the candidate
      // needs one besides the instance
      {"two equalities left, none in the candidate", "p(m(m(m(m(X0))))) | f(X0) = g(X0) | h(X0) = k(X0)",
       "p(m(m(m(m(a))))) | q(f(a)) | s", "kept"},
      {"two equalities left, one in the candidate", "p(m(m(m(m(X0))))) | f(X0) = g(X0) | h(X0) = k(X0)",
       "p(m(m(m(m(a))))) | h(a) = k(a) | q(f(a))", "p(m(m(m(m(a))))) | h(a) = k(a) | q(g(a))"},
      // both equalities are queried; the candidate is examined once
      {"two best literals both equalities", "f(X0) = g(X0) | h(X0) = k(X0) | p(X0)",
       "f(a) = g(a) | h(a) = k(a) | p(a) | q(f(a))", "deleted"},
      {"two best literals both equalities, one left over", "f(X0) = g(X0) | h(X0) = k(X0) | p(X0)",
       "f(a) = g(a) | p(a) | q(h(a))", "f(a) = g(a) | p(a) | q(k(a))"},
      {"only a non-equality left unmatched", "p(X0) | r(X0) | f(X0) = g(X0)", "p(a) | f(a) = g(a) | q(b)", "kept"},
      {"order EQUAL gives no left-hand side", "p(X0) | e(X0) = e(X0)", "p(a) | q(e(a))", "kept"},
  };
  for (const BackwardRow& r : rows) {
    SCOPED_TRACE(r.name);
    TearDown();
    SetUp();
    // SetUp has built a new forward engine for this row, so it has to go again.
    _engine->detach();
    _engine.reset();
    order("g(X0)", "f(X0)", Ordering::LESS);
    order("k(X0)", "h(X0)", Ordering::LESS);
    Inferences::BackwardSubsumptionDemodulation bsd;
    bsd.attach(_alg.get());
    Clause* candidate = keep(r.candidate);
    Inferences::BwSimplificationRecordIterator records;
    bsd.perform(make(r.side), records);
    std::string got = "kept";
    unsigned count = 0;
    while (records.hasNext()) {
      Inferences::BwSimplificationRecord rec = records.next();
      count++;
      EXPECT_EQ(candidate, rec.toRemove);
      if (rec.replacement) {
        _results.push_back(rec.replacement);
        got = textOf(rec.replacement);
      } else {
        got = "deleted";
      }
    }
    // A side premise with two queried equalities can reach the same candidate twice, yet it may be
    // recorded once at most.
    EXPECT_LE(count, 1u);
    EXPECT_EQ(std::string(r.result), got);
    bsd.detach();
  }
}

// Clauses of clashing colours (one left, one right) never meet, in either
// direction; a transparent clause meets both.
TEST_F(ForwardSDTest, ClashingColoursNeverMeet)
{
  struct Row {
    Color side;
    Color cl;
    bool meet;
  } rows[] = {
      {COLOR_LEFT, COLOR_RIGHT, false},       {COLOR_RIGHT, COLOR_LEFT, false},
      {COLOR_LEFT, COLOR_LEFT, true},         {COLOR_RIGHT, COLOR_RIGHT, true},
      {COLOR_LEFT, COLOR_TRANSPARENT, true},  {COLOR_TRANSPARENT, COLOR_RIGHT, true},
  };
  // Six colour pairs in two directions give twelve runs, each with fresh tables.
  for (const Row& r : rows) {
    for (bool backward : {false, true}) {
      SCOPED_TRACE(std::to_string(r.side) + " " + std::to_string(r.cl) + (backward ? " backward" : " forward"));
      TearDown();
      SetUp();
      order("g(X0)", "f(X0)", Ordering::LESS);
      const char* expected = "p(a) | q(g(a))";
      if (!backward) {
        // The colour is put on the clause directly, so no symbol has to be coloured.
        keep("p(X0) | f(X0) = g(X0)")->updateColor(r.side);
        Clause* cl = make("p(a) | q(f(a))");
        cl->updateColor(r.cl);
        Clause* replacement = nullptr;
        Inferences::ClauseIterator premises;
        ASSERT_EQ(r.meet, _engine->perform(cl, replacement, premises));
        if (replacement) {
          _results.push_back(replacement);
          EXPECT_EQ(std::string(expected), textOf(replacement));
        }
        continue;
      }
      _engine->detach();
      _engine.reset();
      Inferences::BackwardSubsumptionDemodulation bsd;
      bsd.attach(_alg.get());
      keep("p(a) | q(f(a))")->updateColor(r.cl);
      Clause* side = make("p(X0) | f(X0) = g(X0)");
      side->updateColor(r.side);
      Inferences::BwSimplificationRecordIterator records;
      bsd.perform(side, records);
      ASSERT_EQ(r.meet, records.hasNext());
      if (r.meet) {
        Inferences::BwSimplificationRecord rec = records.next();
        ASSERT_NE(nullptr, rec.replacement);
        _results.push_back(rec.replacement);
        EXPECT_EQ(std::string(expected), textOf(rec.replacement));
      }
      bsd.detach();
    }
  }
}


// The stopwatch put at a chosen time with the clock signal held back, as
// the matcher's own tests do.
class SDTimeLimitTest : public TestSupport::HeldClockSignal {
protected:
  // Saves the process-wide values this fixture changes. The stopwatch is reset and the tick
  // counter cleared before the start, so elapsed time counts from zero.
  void SetUp() override
  {
    HeldClockSignal::SetUp();
    _tables.emplace();
    _savedStats = *env.statistics;
    _savedCounter = Lib::timer_sigalrm_counter;
    _savedLimit = env.options->timeLimit();
    env.timer->reset();
    Lib::timer_sigalrm_counter = 0;
    env.timer->start();
    _alg = std::make_unique<TestSupport::TestSaturationAlgorithm>();
    order("g(X0)", "f(X0)");
  }
  // The algorithm goes before the tables its clauses live in. The limit, the counter, the
  // statistics and the enforcement flag outlive the test and are put back for whatever runs next.
  void TearDown() override
  {
    _alg.reset();
    env.options->setTimeLimitInDeciseconds(_savedLimit);
    Lib::timer_sigalrm_counter = _savedCounter;
    env.timer->reset();
    env.timer->start();
    Lib::Timer::s_timeLimitEnforcement = true;
    *env.statistics = _savedStats;
    _tables.reset();
    HeldClockSignal::TearDown();
  }
  void order(const char* smaller, const char* greater)
  {
    TermList right = T(greater);
    _alg->chosenOrdering().setTerms(T(smaller), right, Ordering::LESS);
  }
  // Ten deciseconds are one second. With the signal held back nothing else moves the counter, so
  // setting it far ahead makes the matcher's next poll find the limit passed, without waiting.
  static void passTheLimit()
  {
    env.options->setTimeLimitInDeciseconds(10);
    Lib::timer_sigalrm_counter = 5000;
  }
  // A limit of 0 stands for no limit: the later calls run to their end although the counter still
  // has its advanced value.
  static void liftTheLimit() { env.options->setTimeLimitInDeciseconds(0); }

  // Ten literals p(Xi) and an equation: against nine literals p(ci) every
  // p(Xi) has instances, but the multiset match is a pigeonhole search far
  // past the matcher's polling interval.
  static std::string pigeons()
  {
    std::string s;
    for (unsigned i = 0; i < 10; i++) {
      s += "p(X" + std::to_string(i) + ") | ";
    }
    // X0 is shared between p(X0) and the equation, so the literal chosen for p(X0) decides which
    // instance of f could be rewritten.
    return s + "f(X0) = g(X0)";
  }
  // n literals p(ci) and then rest.
  static std::string holes(unsigned n, const std::string& rest)
  {
    // holes(2, "q(a)") gives "p(c0) | p(c1) | q(a)". The rest must not be empty, or the text would
    // end in a separator with no literal behind it.
    std::string s;
    for (unsigned i = 0; i < n; i++) {
      s += "p(c" + std::to_string(i) + ") | ";
    }
    return s + rest;
  }

  std::optional<TestSupport::FreshTables> _tables;
  std::unique_ptr<TestSupport::TestSaturationAlgorithm> _alg;

private:
  Shell::Statistics _savedStats;
  int _savedCounter = 0;
  int _savedLimit = 0;
};

TEST_F(SDTimeLimitTest, ForwardNextCallAfterTheLimitStartsAfresh)
{
  Inferences::ForwardSubsumptionDemodulation fsd;
  fsd.attach(_alg.get());
  _alg->simplifying.add(clauseOf(pigeons()));
  // Nine holes and two more literals make eleven, as many as the ten pigeons and the equation, so
  // the clause is not passed over for being too short.
  Clause* d = clauseOf(holes(9, "q(a) | q(b)"));

  passTheLimit();
  Clause* replacement = nullptr;
  Inferences::ClauseIterator premises;
  EXPECT_THROW(fsd.perform(d, replacement, premises), Lib::TimeLimitExceededException);
  EXPECT_EQ(nullptr, replacement);

  liftTheLimit();
  // The same clause again, now searched to the end: ten literals p(Xi) cannot go to nine distinct
  // places, so there is no match.
  EXPECT_FALSE(fsd.perform(d, replacement, premises));
  Clause* side = clauseOf("q(X0) | f(X0) = g(X0)");
  _alg->simplifying.add(side);
  ASSERT_TRUE(fsd.perform(clauseOf("q(a) | r(f(a))"), replacement, premises));
  ASSERT_NE(nullptr, replacement);
  EXPECT_EQ("q(a) | r(g(a))", textOf(replacement));
  ASSERT_TRUE(premises.hasNext());
  EXPECT_EQ(side, premises.next());
  EXPECT_FALSE(premises.hasNext());
  // One in total: neither the interrupted call nor the one without a match has counted anything.
  EXPECT_EQ(1u, env.statistics->fwSubsumptionDemodulations);
  fsd.detach();
}

// The interrupted call records a simplification of one candidate before
// the pigeonhole one; none of it reaches the next call.
TEST_F(SDTimeLimitTest, BackwardNextCallAfterTheLimitStartsAfresh)
{
  Inferences::BackwardSubsumptionDemodulation bsd;
  bsd.attach(_alg.get());
  // Builds r(f(c0),...,f(c9)). Whichever constant X0 is matched to, its f term occurs here, so the
  // first full match already rewrites the clause.
  std::string everyF = "r(";
  for (unsigned i = 0; i < 10; i++) {
    everyF += std::string(i ? "," : "") + "f(c" + std::to_string(i) + ")";
  }
  _alg->simplifying.add(clauseOf(holes(9, "q(a) | q(b)")));
  _alg->simplifying.add(clauseOf(holes(10, everyF + ")")));

  passTheLimit();
  Inferences::BwSimplificationRecordIterator records;
  EXPECT_THROW(bsd.perform(clauseOf(pigeons()), records), Lib::TimeLimitExceededException);
  // the first candidate was rewritten before the second ran out of time
  EXPECT_EQ(1u, env.statistics->bwSubsumptionDemodulations);

  liftTheLimit();
  Clause* kept = clauseOf("q(a) | r(f(a))");
  _alg->simplifying.add(kept);
  // Of the three clauses now in the container, just the new one has both q(a) and an f term
  // outside it. A second record could therefore only be left from the interrupted call.
  bsd.perform(clauseOf("q(X0) | f(X0) = g(X0)"), records);
  ASSERT_TRUE(records.hasNext());
  Inferences::BwSimplificationRecord rec = records.next();
  EXPECT_EQ(kept, rec.toRemove);
  ASSERT_NE(nullptr, rec.replacement);
  EXPECT_EQ("q(a) | r(g(a))", textOf(rec.replacement));
  EXPECT_FALSE(records.hasNext());
  bsd.detach();
}

} // namespace
