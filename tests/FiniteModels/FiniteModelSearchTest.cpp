// The whole search against independent oracles. Each run of the builder
// happens in a forked child, since its search keeps process-wide state:
// the child reports through its exit status. A satisfiable answer is read
// back from the SAT assignment into value tables and every input clause is
// evaluated over them; a "finite model not found" answer is compared with a
// backtracking enumerator of models up to size 4.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "FiniteModels/FiniteModelBuilder.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ForkedChild.hpp"
#include "Support/ProblemText.hpp"
#include "Support/TinyProblems.hpp"
#include "Support/TestSize.hpp"

namespace {

using FMB::FiniteModelBuilder;

using namespace TestSupport;

// ---------------------------------------------------------------- the child's run

enum ChildAnswer { MODEL_CHECKED = 10, MODEL_WRONG = 11, NO_MODEL = 12, GAVE_UP = 13 };

// Reads the solver's assignment into tables and evaluates the input clauses.
bool decodedModelHolds(const NProblem& p, const KernelSymbols& k, FiniteModelBuilder& b)
{
  SAT::MinisatInterfacingNewSimp& solver = *b.satSolver();
  auto isTrue = [&](SAT::SATLiteral l) { return solver.getAssignment(l.var()) == SAT::SATSolver::TRUE; };
  const FMB::SortedSignature& ss = *b.sortedSig();
  Tables t;
  for (unsigned s = 0; s < p.sorts; s++) {
    unsigned used = 1;
    if (ss.inputSortParent.find(k.sorts[s])) {
      unsigned d = ss.inputSortParent.get(k.sorts[s]);
      used = b.currentDistinctSortSizes()[d];
      if (b.contour()) {
        unsigned m = 0;
        while (m + 1 < used && isTrue(SAT::SATLiteral(b.sizeMarkerOffset(d) + m, true))) {
          m++;
        }
        used = m + 1;
      }
    }
    t.sizes.push_back(used);
  }
  // An element beyond a bounded subsort's range behaves as its last one:
  // nothing in such a subsort tells its elements apart by equality.
  auto range = [&](unsigned subsort) {
    return std::min(b.currentSubsortSizes()[subsort], ss.subsortBounds[subsort]);
  };
  auto project = [&](unsigned element, unsigned subsort) { return std::min(element, range(subsort)); };
  Lib::DArray<unsigned> elements;
  for (size_t f = 0; f < p.fns.size(); f++) {
    const NSymbol& sym = p.fns[f];
    size_t count = tupleCount(sym.args, t.sizes);
    t.fn.emplace_back(count, -1);
    elements.ensure(sym.args.size() + 1);
    if (b.functionDeleted(k.fns[f])) {
      // no clause uses it, so any value will do
      std::fill(t.fn[f].begin(), t.fn[f].end(), 0);
      continue;
    }
    for (size_t i = 0; i < count; i++) {
      size_t rest = i;
      const Lib::DArray<unsigned>& fsig = ss.functionSignatures[k.fns[f]];
      for (size_t a = 0; a < sym.args.size(); a++) {
        elements[a] = project(static_cast<unsigned>(rest % t.sizes[sym.args[a]]) + 1, fsig[a]);
        rest /= t.sizes[sym.args[a]];
      }
      for (unsigned v = 1; v <= range(fsig[sym.args.size()]); v++) {
        elements[sym.args.size()] = v;
        if (isTrue(b.getSATLiteral(k.fns[f], elements, true, true))) {
          if (t.fn[f][i] >= 0) {
            return false;
          }
          t.fn[f][i] = static_cast<int>(v - 1);
        }
      }
      if (t.fn[f][i] < 0) {
        return false;
      }
    }
  }
  for (size_t q = 0; q < p.preds.size(); q++) {
    const NSymbol& sym = p.preds[q];
    size_t count = tupleCount(sym.args, t.sizes);
    t.pred.emplace_back(count, 0);
    elements.ensure(sym.args.size());
    if (b.predicateDeleted(k.preds[q])) {
      continue;
    }
    for (size_t i = 0; i < count; i++) {
      size_t rest = i;
      const Lib::DArray<unsigned>& psig = ss.predicateSignatures[k.preds[q]];
      for (size_t a = 0; a < sym.args.size(); a++) {
        elements[a] = project(static_cast<unsigned>(rest % t.sizes[sym.args[a]]) + 1, psig[a]);
        rest /= t.sizes[sym.args[a]];
      }
      t.pred[q][i] = isTrue(b.getSATLiteral(k.preds[q], elements, true, false)) ? 1 : 0;
    }
  }
  return evalProblem(p, t) == 1;
}

struct Setting {
  const char* strategy;
  const char* widgets;
  const char* ratio;
  const char* adjust = "group";
  const char* bounds = "off";
};

// Runs the builder in a child, with every maximum capped at maxSize.
int runInChild(const NProblem& p, const Setting& s, unsigned maxSize)
{
  pid_t pid = TestSupport::forkChild([&]() {
    std::fflush(stdout);
    if (!std::freopen("/dev/null", "w", stdout)) {
      Lib::System::terminateImmediately(GAVE_UP);
    }
    KernelSymbols k;
    Kernel::Problem prb(kernelUnits(p, k));
    Shell::Options opt;
    opt.set(vstring("fmb_enumeration_strategy"), vstring(s.strategy));
    opt.set(vstring("fmb_symmetry_widget_order"), vstring(s.widgets));
    opt.set(vstring("fmb_symmetry_ratio"), vstring(s.ratio));
    // the setup reads these two from the environment's options
    Lib::env.options->set(vstring("fmb_adjust_sorts"), vstring(s.adjust));
    Lib::env.options->set(vstring("fmb_detect_sort_bounds"), vstring(s.bounds));
    FiniteModelBuilder b(prb, opt);
    int answer = GAVE_UP;
    try {
      b.init();
      for (size_t d = 0; d < b.maximums().size(); d++) {
        b.maximums()[d] = std::min(b.maximums()[d], maxSize);
      }
      Kernel::MainLoopResult r = b.runImpl();
      if (r.terminationReason == Shell::Statistics::SATISFIABLE) {
        answer = decodedModelHolds(p, k, b) ? MODEL_CHECKED : MODEL_WRONG;
      } else if (r.terminationReason == Shell::Statistics::REFUTATION) {
        answer = NO_MODEL;
      }
    } catch (Kernel::MainLoop::RefutationFoundException&) {
      answer = NO_MODEL;
    }
    Lib::System::terminateImmediately(answer);
  });
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class FiniteModelSearchTest : public TestSupport::ProblemText {};

// The search keeps process-wide scratch state, so a second search in the
// same process is refused rather than run on stale state.
TEST_F(FiniteModelSearchTest, RunsOncePerProcess)
{
  NProblem p;
  p.fns.push_back({{}, 0});
  p.preds.push_back({{0}, 0});
  NClause c;
  c.varSorts = {0};
  c.lits.push_back({true, false, 0, {NTerm{0, 0, {}}}});
  p.clauses.push_back(c);
  pid_t pid = TestSupport::forkChild([&]() {
    if (!std::freopen("/dev/null", "w", stdout)) {
      Lib::System::terminateImmediately(2);
    }
    KernelSymbols k;
    Kernel::Problem prb(kernelUnits(p, k));
    Shell::Options opt;
    FiniteModelBuilder first(prb, opt);
    first.init();
    bool satisfiable = first.runImpl().terminationReason == Shell::Statistics::SATISFIABLE;
    FiniteModelBuilder second(prb, opt);
    try {
      second.init();
      second.runImpl();
    } catch (Lib::InvalidOperationException&) {
      Lib::System::terminateImmediately(satisfiable ? 0 : 3);
    }
    Lib::System::terminateImmediately(1);
  });
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(0, WEXITSTATUS(status));
}

// The seeded sample, each problem run under every setting and judged by
// the enumerator.
void agreeWithTheEnumerator(const std::vector<Setting>& settings)
{
  std::mt19937 rng(20261227);
  unsigned overCap = 0, withModel = 0, withoutModel = 0, modelsChecked = 0, refuted = 0;
  const unsigned count = TestSupport::testSize(300, 25);
  for (unsigned n = 0; n < count; n++) {
    NProblem p = randomProblem(rng);
    long steps = 200000;
    int oracle = modelExists(p, 4, steps);
    if (oracle < 0) {
      overCap++;
      continue;
    }
    (oracle ? withModel : withoutModel)++;
    for (const Setting& s : settings) {
      int answer = runInChild(p, s, 4);
      std::string where = "problem " + std::to_string(n) + " under " + s.strategy + " " + s.widgets + " " + s.ratio +
                          " " + s.adjust + " " + s.bounds + "\n" + problemText(p);
      ASSERT_NE(MODEL_WRONG, answer) << where;
      ASSERT_TRUE(answer == MODEL_CHECKED || answer == NO_MODEL || answer == GAVE_UP) << where << ": " << answer;
      modelsChecked += answer == MODEL_CHECKED;
      refuted += answer == NO_MODEL;
      if (oracle == 1) {
        EXPECT_NE(NO_MODEL, answer) << where << ": a model exists";
      } else {
        EXPECT_NE(MODEL_CHECKED, answer) << where << ": the enumerator found no model";
      }
    }
  }
  std::printf("[ sample   ] %u with a model, %u without, %u over the step cap and left out; %u runs found a "
              "checked model, %u found none\n",
              withModel, withoutModel, overCap, modelsChecked, refuted);
}

// One case per strategy, so that each stays well inside the test time
// limit in a sanitizer build.
TEST_F(FiniteModelSearchTest, RandomProblemsAgreeWithABacktrackingEnumeratorUnderSbeam)
{
  // the whole sample takes longer than the default limit in a sanitizer
  // build; a child that saw the limit would only give up
  setOption("time_limit", "0", "60");
  agreeWithTheEnumerator({
      {"sbeam", "function_first", "1"},
      {"sbeam", "argument_first", "0"},
      {"sbeam", "diagonal", "1"},
  });
}

TEST_F(FiniteModelSearchTest, RandomProblemsAgreeWithABacktrackingEnumeratorUnderContour)
{
  setOption("time_limit", "0", "60");
  agreeWithTheEnumerator({
      {"contour", "function_first", "0"},
      {"contour", "argument_first", "1"},
      {"contour", "diagonal", "0"},
  });
}

TEST_F(FiniteModelSearchTest, RandomProblemsAgreeUnderOtherSortAdjustmentsAndSortBounds)
{
  setOption("time_limit", "0", "60");
  agreeWithTheEnumerator({
      {"contour", "argument_first", "1", "off"},
      {"sbeam", "diagonal", "1", "expand"},
      {"sbeam", "function_first", "1", "group", "on"},
  });
}

} // namespace
