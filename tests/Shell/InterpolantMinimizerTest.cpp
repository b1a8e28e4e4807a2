// The minimiser's benchmark for small clause refutations: q(X) on the left
// and ~q(Y) on the right refuted by one step, with a grey step between.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Kernel/Clause.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/InterpolantMinimizer.hpp"
#include "Support/UnitFixture.hpp"
#include "Support/TextOccurrences.hpp"

namespace {

using namespace Kernel;
using Shell::InterpolantMinimizer;

// Builds small refutations and reads the benchmark text written for them. The colorUsed flag is
// global to the program, so SetUp saves it before switching it on and TearDown puts it back for
// the tests that follow.
class InterpolantMinimizerTest : public TestSupport::UnitFixture {
protected:
  void SetUp() override
  {
    UnitFixture::SetUp();
    _colorUsed = Lib::env.colorUsed;
    Lib::env.colorUsed = true;
  }
  void TearDown() override
  {
    Lib::env.colorUsed = _colorUsed;
    UnitFixture::TearDown();
  }
  // An input clause of one literal. Its side is recorded as the inherited colour alone; the
  // symbols in it get no colour here.
  static Clause* side(Literal* l, Color c)
  {
    Clause* cl = input({l});
    cl->setInheritedColor(c);
    return cl;
  }
  // Takes the steps one by one and never calls a solver. traverse must come first, being the only
  // call that is handed the refutation; addAllFormulas then fills the benchmark. The last
  // constructor argument is the name under which the cost appears in the expected texts.
  static std::string benchmark(Unit* root, bool forbidSlicing = false)
  {
    InterpolantMinimizer m(InterpolantMinimizer::OPT_WEIGHT, forbidSlicing, false, "cost");
    m.traverse(root);
    m.addAllFormulas();
    std::ostringstream out;
    m.benchmark().output(out);
    return out.str();
  }
  // Unit numbers are known only at run time, so the expected variable names are put together from
  // them.
  static std::string n(Unit* u) { return std::to_string(u->number()); }
  static int count(const std::string& text, const std::string& piece)
  {
    return static_cast<int>(TestSupport::occurrences(text, piece));
  }

private:
  bool _colorUsed = false;
};

TEST_F(InterpolantMinimizerTest, UncolouredRefutationHasOnlyTheCostFormula)
{
  // With no side given to either input there is nothing to weigh, so the sum keeps its starting
  // value 0.0. The whole text is compared, which rules out stray formulas.
  Clause* a = input({lit("q", true, {X(0)})});
  Clause* b = input({lit("q", false, {X(1)})});
  Clause* root = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
  EXPECT_EQ("(benchmark ZelmarnGeneratedBenchmark\n:extrafuns ((cost Real))\n"
            ":formula ( (and \n  (= cost 0.0)\n) )\n)\n",
            benchmark(root));
}

TEST_F(InterpolantMinimizerTest, LiteralAndComplementVariantShareOneAtom)
{
  Clause* a = side(lit("q", true, {X(0)}), COLOR_LEFT);
  Clause* b = side(lit("q", false, {X(1)}), COLOR_RIGHT);
  Clause* root = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
  std::string text = benchmark(root);
  // the shared literal atom and the empty clause's
  EXPECT_EQ(2, count(text, "(ite v_c")) << text;
  // Returns what the d_ variable of u implies, up to the first closing bracket, or "none" if there
  // is no such line. The blank at the end of head keeps d_1 from matching d_12.
  auto atomOf = [&](Unit* u) {
    std::string head = "(implies d_" + n(u) + " ";
    size_t at = text.find(head);
    return at == std::string::npos ? std::string("none")
                                   : text.substr(at + head.size(), text.find(')', at) - at - head.size());
  };
  // This also rules out "none", which would let the equality below hold with nothing found.
  EXPECT_EQ(0u, atomOf(a).find("v_c")) << text;
  EXPECT_EQ(atomOf(a), atomOf(b)) << text;
  EXPECT_NE(atomOf(a), atomOf(root)) << text;
  // The sum nests to the left, starting from 0.0: one opening "(+" for each of the two atoms.
  EXPECT_NE(std::string::npos, text.find("(= cost (+ (+ 0.0 (ite v_c")) << text;
}

TEST_F(InterpolantMinimizerTest, ComponentsAndVariants)
{
  // q(X) | s(X) and its variant s(Y) | q(Y) share one atom; t(X) | u(Y) has two
  Clause* a = input({lit("q", true, {X(0)}), lit("s", true, {X(0)})});
  a->setInheritedColor(COLOR_LEFT);
  Clause* b = input({lit("s", true, {X(1)}), lit("q", true, {X(1)})});
  b->setInheritedColor(COLOR_LEFT);
  Clause* c = input({lit("t", true, {X(0)}), lit("u", true, {X(1)})});
  c->setInheritedColor(COLOR_RIGHT);
  // The derivation only needs the right shape: two clauses q | s do not really resolve to the
  // empty clause.
  Clause* root = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
  Clause* top = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, root, c));
  std::string text = benchmark(top);
  // Reads up to the " ;" that follows the formula, because a conjunction has closing brackets of
  // its own. The bracket of the implication stays in the result, for a and b alike.
  auto atomsOf = [&](Unit* u) {
    std::string head = "(implies d_" + n(u) + " ";
    size_t at = text.find(head);
    if (at == std::string::npos) {
      return std::string("none");
    }
    return text.substr(at + head.size(), text.find(" ;", at) - at - head.size());
  };
  EXPECT_EQ(atomsOf(a), atomsOf(b)) << text;
  EXPECT_EQ(0u, atomsOf(a).find("v_c")) << text;
  // t(X) and u(Y) share no variable, so the clause falls into two components and its d_ variable
  // implies a conjunction. The literals q(X) and s(X) share X and stay together.
  EXPECT_EQ(0u, atomsOf(c).find("(and v_c")) << atomsOf(c) << "\n" << text;
}

TEST_F(InterpolantMinimizerTest, GreyNodeAndRootFringe)
{
  Clause* a = side(lit("q", true, {X(0)}), COLOR_LEFT);
  // The grey clause is given no side; it only stands between the left input and the right one.
  Clause* grey = clause({lit("s", true, {X(0)})}, GeneratingInference1(InferenceRule::RESOLUTION, a));
  Clause* b = side(lit("s", false, {X(1)}), COLOR_RIGHT);
  Clause* root = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, grey, b));
  std::string text = benchmark(root);
  std::string i = n(grey);
  std::string j = n(a);
  std::string r = n(root);
  // Each piece is looked up by itself, so the order of the pieces is free. Within a piece the line
  // breaks count: the three facts about the left leaf must stand on consecutive lines.
  for (std::string expected : {
           "(= rc_" + i + " (and (not s_" + i + ") r_" + j + "))",
           "(implies (and s_" + i + " g_" + j + ") g_" + i + ")",
           "(implies (not s_" + i + ") g_" + i + ")",
           "(or (or b_" + i + " r_" + i + ") g_" + i + ")",
           "  (not s_" + r + ") ; refutation\n",
           "  (not rf_" + r + ")\n  bf_" + r + "\n",
           "  (not s_" + j + ")\n  g_" + j + "\n  d_" + j + "\n",
       }) {
    EXPECT_NE(std::string::npos, text.find(expected)) << expected << "\n" << text;
  }
}

TEST_F(InterpolantMinimizerTest, ForbidSlicing)
{
  Clause* a = side(lit("q", true, {X(0)}), COLOR_LEFT);
  Clause* grey = clause({lit("s", true, {X(0)})}, GeneratingInference1(InferenceRule::RESOLUTION, a));
  Clause* b = side(lit("s", false, {X(1)}), COLOR_RIGHT);
  Clause* root = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, grey, b));
  std::string text = benchmark(root, true);
  // In the test above, s_ of the grey clause occurs in conditions on both of its values; with
  // slicing forbidden it is fixed to false, as it is for the root.
  EXPECT_NE(std::string::npos, text.find("  (not s_" + n(grey) + ")\n")) << text;
}

TEST_F(InterpolantMinimizerTest, DuplicatePremiseIsSummarisedTwice)
{
  Clause* a = side(lit("q", true, {X(0)}), COLOR_LEFT);
  // The same clause is passed as both premises. They are not merged, so the disjunction names r_
  // of that clause twice.
  Clause* grey = clause({lit("s", true, {X(0)})}, GeneratingInference2(InferenceRule::RESOLUTION, a, a));
  Clause* b = side(lit("s", false, {X(1)}), COLOR_RIGHT);
  Clause* root = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, grey, b));
  std::string text = benchmark(root);
  std::string i = n(grey);
  std::string j = n(a);
  EXPECT_NE(std::string::npos, text.find("(= rc_" + i + " (and (not s_" + i + ") (or r_" + j + " r_" + j + ")))"))
      << text;
}

// Answers every call alike, with no model.
class SilentSolver : public Shell::SMTSolver {
public:
  explicit SilentSolver(Shell::SMTSolverResult::Status s) : _status(s) {}
  // Ignores the benchmark and clears the assignment, so that even an answer of SAT comes without
  // values.
  void run(Shell::SMTBenchmark&, Shell::SMTSolverResult& res, unsigned) override
  {
    res.status = _status;
    res.assignment.reset();
  }

private:
  Shell::SMTSolverResult::Status _status;
};

TEST_F(InterpolantMinimizerTest, SolverWithoutUsableModel)
{
  // With SAT but no values the cost is printed as unknown. With UNSAT no cost line appears and the
  // message goes to standard error. An empty message is found in any text, so the first case asks
  // nothing of standard error.
  struct Case {
    Shell::SMTSolverResult::Status status;
    const char* out;     // the cost line
    const char* message; // on standard error
  } cases[] = {
      {Shell::SMTSolverResult::SAT, "Minimized interpolant weight cost: unknown\n", ""},
      {Shell::SMTSolverResult::UNSAT, "",
       "Minimization timed failed to find a satisfiable assignment, generating basic interpolant\n"},
  };
  for (const Case& c : cases) {
    Clause* a = side(lit("q", true, {X(0)}), COLOR_LEFT);
    Clause* b = side(lit("q", false, {X(1)}), COLOR_RIGHT);
    Clause* root = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
    // The minimiser is given the address of the solver, so the solver is declared first and
    // outlives it.
    SilentSolver solver(c.status);
    InterpolantMinimizer m(InterpolantMinimizer::OPT_WEIGHT, false, true, "Minimized interpolant weight");
    m.setSolver(&solver);
    std::ostringstream out;
    Lib::env.setPriorityOutput(&out);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    Kernel::Formula* i = m.getInterpolant(root);
    // Standard output is captured only to be dropped; the cost line arrives through the priority
    // output instead.
    testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    // out dies at the end of this round, so the global pointer to it has to be cleared first.
    Lib::env.setPriorityOutput(nullptr);
    EXPECT_NE(nullptr, i) << "the basic interpolant, nothing sliced off";
    EXPECT_EQ(c.out, out.str());
    EXPECT_NE(std::string::npos, err.find(c.message)) << err;
  }
}

} // namespace
