// Problems with array sorts, in every mode that may answer: no run calls
// satisfiable what has no model, nor refutes what has one. An array sort
// holds exactly the functions from its index sort to its value sort, and two
// arrays with the same values are equal, so over finite index and value
// sorts it has finitely many elements and distinct arrays can run out;
// nothing but extensionality says so when the problem has no select.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProgramRuns.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

// named: the tests of this folder are compiled together
namespace arraysortstest {

using TestSupport::Claim;
using TestSupport::readFile;

// the answer z3 and cvc5 give
enum class Truth { Unsat, Sat };

struct Problem {
  const char* name;
  bool smtlib;
  Truth truth;
  // the mode that must refute it (an unsatisfiable problem), or none
  const char* refutedIn;
  const char* text;
};

#define SMT_BOOL_ARRAYS(n)                                                                                        \
  "(set-logic ALL)\n(declare-fun a () (Array Bool Bool))\n(declare-fun b () (Array Bool Bool))\n"                 \
  "(declare-fun c () (Array Bool Bool))\n(declare-fun d () (Array Bool Bool))\n" n
#define TPTP_BOOL_ARRAYS                                                                                          \
  "tff(a_t, type, a: $array($o,$o)).\ntff(b_t, type, b: $array($o,$o)).\ntff(c_t, type, c: $array($o,$o)).\n"    \
  "tff(d_t, type, d: $array($o,$o)).\ntff(e_t, type, e: $array($o,$o)).\n"

const Problem problems[] = {
    // four arrays from Bool to Bool: five cannot differ, four can
    {"bool-bool-five", true, Truth::Unsat, "inst_gen",
     SMT_BOOL_ARRAYS("(declare-fun e () (Array Bool Bool))\n(assert (distinct a b c d e))\n(check-sat)\n")},
    {"bool-bool-four", true, Truth::Sat, nullptr, SMT_BOOL_ARRAYS("(assert (distinct a b c d))\n(check-sat)\n")},
    {"bool-bool-five-select", true, Truth::Unsat, nullptr,
     SMT_BOOL_ARRAYS("(declare-fun e () (Array Bool Bool))\n(assert (distinct a b c d e))\n(assert (select a true))\n"
                     "(check-sat)\n")},
    {"bool-bool-same-values", true, Truth::Unsat, "default",
     SMT_BOOL_ARRAYS("(assert (forall ((i Bool)) (select a i)))\n(assert (forall ((i Bool)) (select b i)))\n"
                     "(assert (not (= a b)))\n(check-sat)\n")},
    {"bool-bool-store", true, Truth::Unsat, "default",
     SMT_BOOL_ARRAYS("(assert (distinct a (store a true (select a true))))\n(check-sat)\n")},
    // one index and one value: a single array
    {"one-constructor-index", true, Truth::Unsat, "default",
     "(set-logic ALL)\n(declare-datatypes ((C 0)) (((k))))\n(declare-sort U 0)\n"
     "(declare-fun a () (Array C U))\n(declare-fun b () (Array C U))\n"
     "(assert (forall ((x U) (y U)) (= x y)))\n(assert (distinct a b))\n(check-sat)\n"},
    {"bool-index-one-value", true, Truth::Unsat, "default",
     "(set-logic ALL)\n(declare-sort U 0)\n(declare-fun a () (Array Bool U))\n(declare-fun b () (Array Bool U))\n"
     "(assert (forall ((x U) (y U)) (= x y)))\n(assert (distinct a b))\n(check-sat)\n"},
    {"datatype-of-arrays", true, Truth::Unsat, nullptr,
     "(set-logic ALL)\n(declare-datatypes ((D 0)) (((mk (f (Array Bool Bool))))))\n"
     "(declare-fun x1 () D)\n(declare-fun x2 () D)\n(declare-fun x3 () D)\n(declare-fun x4 () D)\n"
     "(declare-fun x5 () D)\n(assert (distinct x1 x2 x3 x4 x5))\n(check-sat)\n"},
    // every array of the sort, not only those the problem names
    {"every-array-has-a-true-index", true, Truth::Unsat, nullptr,
     "(set-logic ALL)\n(declare-sort U 0)\n"
     "(assert (forall ((a (Array U Bool))) (exists ((i U)) (select a i))))\n(check-sat)\n"},
    // infinite index or value sorts
    {"sort-index-distinct", true, Truth::Sat, nullptr,
     "(set-logic ALL)\n(declare-sort U 0)\n(declare-fun a () (Array U U))\n(declare-fun b () (Array U U))\n"
     "(assert (distinct a b))\n(check-sat)\n"},
    {"sort-index-select", true, Truth::Sat, nullptr,
     "(set-logic ALL)\n(declare-sort U 0)\n(declare-fun a () (Array U U))\n(declare-fun b () (Array U U))\n"
     "(declare-fun i () U)\n(assert (distinct a b))\n(assert (= (select a i) (select b i)))\n(check-sat)\n"},
    {"int-index-distinct", true, Truth::Sat, nullptr,
     "(set-logic ALL)\n(declare-fun a () (Array Int Bool))\n(declare-fun b () (Array Int Bool))\n"
     "(assert (not (= a b)))\n(check-sat)\n"},
    {"int-index-store", true, Truth::Unsat, "default",
     "(set-logic ALL)\n(declare-fun a () (Array Int Bool))\n(declare-fun b () (Array Int Bool))\n"
     "(assert (= (store a 1 true) b))\n(assert (not (select b 1)))\n(check-sat)\n"},
    // the same in TPTP, where $distinct of five constants is a distinct group
    {"tptp-bool-bool-five", false, Truth::Unsat, "inst_gen", TPTP_BOOL_ARRAYS "tff(dist, axiom, $distinct(a,b,c,d,e)).\n"},
    // a conjecture: no CounterSatisfiable from five distinct arrays either
    {"tptp-bool-bool-five-conjecture", false, Truth::Unsat, "inst_gen",
     TPTP_BOOL_ARRAYS "tff(g, conjecture, (a=b | a=c | a=d | a=e | b=c | b=d | b=e | c=d | c=e | d=e)).\n"},
    {"tptp-bool-bool-four", false, Truth::Sat, nullptr, TPTP_BOOL_ARRAYS "tff(dist, axiom, $distinct(a,b,c,d)).\n"},
    {"tptp-bool-bool-same-values", false, Truth::Unsat, "default",
     TPTP_BOOL_ARRAYS "tff(x, axiom, ![I:$o]: ($select(a,I) & $select(b,I))).\ntff(y, axiom, a != b).\n"},
    {"tptp-sort-index-distinct", false, Truth::Sat, nullptr,
     "tff(a_t, type, a: $array($i,$i)).\ntff(b_t, type, b: $array($i,$i)).\ntff(x, axiom, a != b).\n"},
};

#undef SMT_BOOL_ARRAYS
#undef TPTP_BOOL_ARRAYS

struct Mode {
  const char* name;
  const char* args;
  bool tptp;
  bool smtlib;
};

// each run short but those that must refute
const Mode modes[] = {
    {"default", "-t 2", true, true},
    {"fmb", "-sa fmb -t 2", true, true},
    // nothing then says what an array is, so the builder must not count them
    {"fmb without theory axioms", "-sa fmb -tha off -t 2", true, true},
    {"inst_gen", "-sa inst_gen -av off -t 2", true, true},
    {"casc", "--mode casc -t 2", true, true},
    {"casc_sat", "--mode casc_sat -t 2", true, true},
    // --mode smtcomp itself runs without a time limit
    {"smtcomp schedule", "--mode portfolio --schedule smtcomp -t 2", false, true},
};

struct ArrayRun {
  const Problem* problem;
  const Mode* mode;
  std::string file;

  bool mustRefute() const { return problem->refutedIn && std::string(problem->refutedIn) == mode->name; }
};

TEST(ArraySorts, NoWrongAnswerInAnyMode)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-arrays-");
  ASSERT_FALSE(folder.empty());
  std::vector<ArrayRun> runs;
  for (const Problem& p : problems) {
    std::string file = folder + "/" + p.name + (p.smtlib ? ".smt2" : ".p");
    std::ofstream(file) << p.text;
    for (const Mode& m : modes) {
      if (p.smtlib ? m.smtlib : m.tptp) {
        runs.push_back({&p, &m, file});
      }
    }
  }
  auto line = [](const ArrayRun& r, const std::string& b) {
    // a refutation asked for has room to come on a loaded machine or under
    // the sanitizers; the run ends with it, so this costs no time otherwise
    std::string args = std::string(r.mode->args) + (r.mustRefute() ? " -t 90" : "") +
                       (r.problem->smtlib ? " --input_syntax smtlib2" : "");
    return TestSupport::programLine(120, args, r.file, b + ".out");
  };
  auto check = [](const ArrayRun& r, const std::string& b) -> std::string {
    std::string out = readFile(b + ".out");
    Claim claim = TestSupport::claimOf(out);
    std::string what = std::string(r.problem->name) + " in " + r.mode->name + ": ";
    bool wrong = r.problem->truth == Truth::Sat ? claim == Claim::Refutation
                 : r.mustRefute()               ? claim != Claim::Refutation
                                                : claim == Claim::Model;
    return wrong ? what + TestSupport::claimName(claim) + "\n" + out.substr(0, 600) : "";
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-array-runs-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

} // namespace arraysortstest
