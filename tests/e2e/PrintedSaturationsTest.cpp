// A printed saturated set is a text of its own: the block between the
// Saturation markers, taken alone, declares the sorts and symbols its
// formulas use before them, and zelmarn, E and cvc5 read it as satisfiable,
// as the input's set is. Typed problems (user sorts, symbols of user sorts
// over formulas of $i only, a $int part the preprocessing removes, a
// boolean argument, one variable name at two sorts) in each mode that prints a saturated set, and without
// AVATAR, whose clauses cnf could not hold with their sorts; and the
// numerals of fof text, constants of $i that E and cvc5 read bare as numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProgramRuns.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

namespace printedsaturationstest {

using TestSupport::Claim;
using TestSupport::readFile;

struct Problem {
  const char* name;
  const char* text;
  std::vector<std::string> modes; // the options of each mode that saturates it
  bool cvc5Reads;                 // cvc5 takes the text's theory
};

// without AVATAR the set is one of clauses, written as tff where typed
const std::vector<std::string> allModes = {"", "--mode casc", "--mode casc_sat", "--newcnf on", "-av off"};

const Problem problems[] = {
    {"user_sorts.p",
     "tff(stack_t,type,stack:$tType). tff(elem_t,type,elem:$tType).\n"
     "tff(push_t,type,push:(elem*stack)>stack). tff(top_t,type,top:stack>elem).\n"
     "tff(a_t,type,a:elem). tff(b_t,type,b:elem). tff(s_t,type,s:stack).\n"
     "tff(ax,axiom,![X:elem,S:stack]: top(push(X,S)) = X).\n"
     "tff(goal,conjecture,top(push(a,s)) = b).\n",
     allModes, true},
    // every formula of the set is over $i, but a and b are of a sort of
    // their own: read with all as $i, X = c makes a and b equal
    {"user_typed_symbols.p",
     "tff(dog_t,type,dog:$tType). tff(a_t,type,a:dog). tff(b_t,type,b:dog). tff(c_t,type,c:$i).\n"
     "tff(ax1,axiom,![X:$i]: X = c). tff(ax2,axiom,a != b).\n",
     allModes, true},
    // p and n are pure and go, so that the set holds no $int
    {"int_part.p",
     "tff(s_t,type,s:$tType). tff(a_t,type,a:s). tff(b_t,type,b:s). tff(g_t,type,g:s>s).\n"
     "tff(p_t,type,p:$int>$o). tff(n_t,type,n:s>$int).\n"
     "tff(a1,axiom,![X:s]: p(n(X))). tff(a2,axiom,![X:s]: g(g(X)) = X).\n"
     "tff(c,conjecture,g(a) = b).\n",
     allModes, true},
    // one variable name bound at s and at $i in two formulas of the set: E
    // carries the first binder's sort into the second unless it names $i
    // (the formulas come in one order with AVATAR, the clauses in the other
    // without it)
    {"variable_sorts_formulas.p",
     "tff(s_t,type,s:$tType). tff(g_t,type,g:s>s). tff(h_t,type,h:$i>$i).\n"
     "tff(a_t,type,a:s). tff(b_t,type,b:s). tff(c_t,type,c:$i). tff(d_t,type,d:$i).\n"
     "tff(a1,axiom,![X:$i]: h(X) = X). tff(a2,axiom,![X:s]: g(X) = X). tff(a3,axiom,a != b).\n"
     "tff(g,conjecture,h(c) = d).\n",
     allModes, true},
    {"variable_sorts_clauses.p",
     "tff(s_t,type,s:$tType). tff(g_t,type,g:s>s). tff(h_t,type,h:$i>$i).\n"
     "tff(a_t,type,a:s). tff(b_t,type,b:s). tff(c_t,type,c:$i). tff(d_t,type,d:$i).\n"
     "tff(a1,axiom,![X:s]: g(X) = X). tff(a2,axiom,![X:$i]: h(X) = X). tff(a3,axiom,a != b).\n"
     "tff(g,conjecture,h(c) = d).\n",
     allModes, true},
    // 1, 2 and 3 are constants of $i, and 2 = 3: bare, E refuses 1 = c
    // (an $int beside an $i) and cvc5 refutes a set that holds 2 = 3
    {"fof_numerals.p",
     "fof(a,axiom, p(1) | c = 1). fof(b,axiom, ~p(1)). fof(d,axiom, 2 = 3).\n"
     "fof(c,conjecture, c = 2).\n",
     allModes, true},
    // the same numerals in a set that is typed by its other part, so that
    // its clauses print as tff, where a bare 1 is an $int
    {"fof_numerals_typed_set.p",
     "tff(s_t,type,s:$tType). tff(a_t,type,a:s). tff(b_t,type,b:s). tff(ax,axiom,a != b).\n"
     "fof(a,axiom, p(1) | c = 1). fof(b,axiom, ~p(1)). fof(d,axiom, 2 = 3).\n"
     "fof(c,conjecture, c = 2).\n",
     allModes, true},
    // the default mode, casc_sat and -av off leave this open; cvc5 takes
    // no boolean as an argument
    {"boolean_argument.p",
     "tff(s_t,type,s:$tType). tff(k_t,type,k:s). tff(q_t,type,q:(s * $o)>$o).\n"
     "tff(a1,axiom,q(k,$true)). tff(c,conjecture,q(k,$false)).\n",
     {"--mode casc", "--newcnf on"}, false},
};

struct SetRun {
  std::string file;
  std::string mode;
  bool cvc5Reads;
};

// The run prints the set to b.out; its block alone goes to b.p, which the
// readers take, zelmarn in the mode that printed it.
std::string runLine(const SetRun& r, const std::string& b)
{
  return TestSupport::programLine(30, "-t 20 " + r.mode, r.file, b + ".out") + "; sed -n '/# SZS output start Saturation/,/# SZS output end Saturation/p' '" +
         b + ".out' | grep -v '# SZS output' > '" + b + ".p'; " +
         TestSupport::readersLine(b, r.mode, "--finite-model-find");
}

std::string runFailure(const SetRun& r, const std::string& b)
{
  std::string mode = std::filesystem::path(r.file).filename().string() + ", mode '" + r.mode + "'";
  std::string out = readFile(b + ".out");
  std::string block = readFile(b + ".p");
  if (out.find("# SZS output start Saturation.") == std::string::npos || block.empty()) {
    return mode + ": no saturated set\n" + out.substr(0, 2000);
  }
  // the declarations come first, then the formulas
  std::istringstream lines(block);
  std::string line;
  bool formulas = false;
  while (std::getline(lines, line)) {
    bool declaration = line.find(", type, ") != std::string::npos;
    if (declaration && formulas) {
      return mode + ": a declaration after a formula\n" + block;
    }
    formulas |= !declaration;
  }
  std::string failure;
  for (const char* reader : {"zelmarn", "e", "cvc5"}) {
    if (std::string(reader) == "cvc5" && !r.cvc5Reads) {
      continue;
    }
    std::string said = readFile(b + "." + reader);
    if (TestSupport::claimOf(said) != Claim::Model) {
      failure += std::string(reader) + ": the set is " + TestSupport::claimName(TestSupport::claimOf(said)) +
                 ", the input satisfiable\n" + said.substr(0, 500);
    }
  }
  return failure.empty() ? "" : mode + ":\n" + block + failure;
}

TEST(PrintedSaturations, SetsReadAloneInZelmarnEAndCvc5)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-saturations-");
  ASSERT_FALSE(folder.empty());
  std::vector<SetRun> runs;
  for (const Problem& p : problems) {
    std::string file = folder + "/" + p.name;
    std::ofstream(file) << p.text;
    for (const std::string& mode : p.modes) {
      runs.push_back({file, mode, p.cvc5Reads});
    }
  }
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-saturations-runs-", runLine, runFailure)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

} // namespace printedsaturationstest
