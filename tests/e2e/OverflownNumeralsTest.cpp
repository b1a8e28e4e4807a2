// Numerals past the 32-bit number types, and arithmetic at those limits, in
// every mode that may answer: no run gives an answer their values refute.
// A numeral past the range is a constant that only its theory axioms give
// a value, so no saturation or model of such a problem is a proof of
// satisfiability; what the values decide (two numerals differ, one is
// below the other) is still refuted.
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
namespace overflownnumeralstest {

using TestSupport::Claim;
using TestSupport::readFile;

// What the answer may be: refuted (Theorem, Unsatisfiable, ContradictoryAxioms
// or unsat), or at least not the wrong one of the two claims.
enum class Truth { Refuted, NotRefuted, NotSatisfiable };

struct Problem {
  const char* name;
  bool smtlib;
  Truth truth;
  const char* text;
};

const Problem problems[] = {
    {"equal-2^31", false, Truth::Refuted, "tff(a, axiom, 2147483648 = 2147483649).\ntff(c, conjecture, $false).\n"},
    {"equal-2^32", false, Truth::Refuted, "tff(a, axiom, 4294967296 = 4294967297).\n"},
    {"equal-2^63", false, Truth::Refuted, "tff(a, axiom, 9223372036854775807 = 9223372036854775806).\n"},
    {"equal-20-digits", false, Truth::Refuted, "tff(a, axiom, 12345678901234567890 = 12345678901234567891).\n"},
    {"equal-in-range", false, Truth::Refuted, "tff(c, conjecture, 2147483648 != -2147483648).\n"},
    {"order", false, Truth::Refuted, "tff(c, conjecture, $less(-9223372036854775809, -2147483648)).\n"},
    {"order-greatereq", false, Truth::Refuted, "tff(a, axiom, $greatereq(2147483648, 4294967296)).\n"},
    {"rational-equal-value", false, Truth::Refuted, "tff(c, conjecture, 2147483648/2 = 1073741824/1).\n"},
    {"rational-order", false, Truth::Refuted, "tff(c, conjecture, $less(-4294967297/2, -2147483648/1)).\n"},
    {"real-order", false, Truth::Refuted, "tff(c, conjecture, $greater(1.5e20, 149999999999999999999.5)).\n"},
    // the type has more than two values, which nothing but the numbers says
    {"two-values", false, Truth::NotSatisfiable, "tff(a, axiom, ![X:$int]: (X = 2147483648 | X = 2147483649)).\n"},
    // an exponent too long to expand gets no value: nothing may be claimed
    {"huge-exponent", false, Truth::NotSatisfiable, "tff(a, axiom, 1e5000 = 2e5000).\n"},
    {"uninterpreted-use", false, Truth::NotRefuted,
     "tff(t, type, p: $int > $o).\ntff(a, axiom, p(2147483648)).\ntff(c, conjecture, p(2147483649)).\n"},
    // evaluations that would leave the 32 bits, and quotients by 0
    {"sum-wraps", false, Truth::NotRefuted, "tff(c, conjecture, $sum(2147483647, 1) = -2147483648).\n"},
    {"product-wraps", false, Truth::NotRefuted, "tff(c, conjecture, $product(65536, 65536) = 0).\n"},
    {"uminus-wraps", false, Truth::NotRefuted, "tff(c, conjecture, $uminus(-2147483648) = -2147483648).\n"},
    {"difference-wraps", false, Truth::NotRefuted, "tff(c, conjecture, $difference(-2147483648, 1) = 2147483647).\n"},
    {"quotient-by-0", false, Truth::NotRefuted, "tff(c, conjecture, $quotient_e(5, 0) = 0).\n"},
    {"quotient-by-0-not", false, Truth::NotRefuted, "tff(c, conjecture, $quotient_t(-5, 0) != 0).\n"},
    {"remainder-by-0", false, Truth::NotRefuted, "tff(c, conjecture, $remainder_e(5, 0) = 0).\n"},
    {"remainder-by-0-other", false, Truth::NotRefuted, "tff(c, conjecture, $remainder_t(-5, 0) = 3).\n"},
    {"rational-by-0", false, Truth::NotRefuted, "tff(c, conjecture, $quotient(1/2, 0/1) = 0/1).\n"},
    {"quotients-negative", false, Truth::Refuted,
     "tff(c, conjecture, ($quotient_e(-7, -2) = 4 & $remainder_e(-7, -2) = 1 & $quotient_t(-7, 2) = -3 & "
     "$remainder_t(-7, 2) = -1 & $quotient_f(7, -2) = -4 & $remainder_f(7, -2) = -1)).\n"},
    {"sum-at-limit", false, Truth::Refuted, "tff(c, conjecture, $sum(2147483646, 1) = 2147483647).\n"},
    {"smt-equal-2^32", true, Truth::Refuted, "(set-logic ALL)\n(assert (= 4294967296 4294967297))\n(check-sat)\n"},
    {"smt-equal-through-x", true, Truth::Refuted,
     "(set-logic ALL)\n(declare-fun x () Int)\n(assert (= x 12345678901234567890))\n"
     "(assert (= x 12345678901234567891))\n(check-sat)\n"},
    {"smt-order", true, Truth::Refuted,
     "(set-logic ALL)\n(assert (< 9223372036854775808 2147483648))\n(check-sat)\n"},
    {"smt-real", true, Truth::Refuted, "(set-logic ALL)\n(assert (= 12345678901.5 12345678901.25))\n(check-sat)\n"},
    {"smt-two-values", true, Truth::NotSatisfiable,
     "(set-logic ALL)\n(assert (forall ((x Int)) (or (= x 4294967296) (= x 4294967297))))\n(check-sat)\n"},
    {"smt-plus-wraps", true, Truth::NotRefuted,
     "(set-logic ALL)\n(assert (not (= (+ 2147483647 1) (- 2147483648))))\n(check-sat)\n"},
    {"smt-abs-wraps", true, Truth::NotRefuted,
     "(set-logic ALL)\n(assert (not (= (abs (- 0 2147483647 1)) (- 0 2147483647 1))))\n(check-sat)\n"},
    {"smt-div-by-0", true, Truth::NotRefuted,
     "(set-logic ALL)\n(declare-fun x () Int)\n(assert (= (div x 0) 3))\n(assert (= (mod x 0) 4))\n(check-sat)\n"},
    {"smt-div-by-0-not", true, Truth::NotRefuted,
     "(set-logic ALL)\n(assert (not (= (div 7 0) 0)))\n(check-sat)\n"},
};

struct Mode {
  const char* name;
  const char* args;
  bool tptp;
  bool smtlib;
};

// each run short: a refutation comes at once, anything else ends on the limit
const Mode modes[] = {
    {"default", "-t 1", true, true},
    {"casc", "--mode casc -t 1", true, true},
    {"casc_sat", "--mode casc_sat -t 1", true, true},
    // --mode smtcomp itself runs without a time limit
    {"smtcomp schedule", "--mode portfolio --schedule smtcomp -t 1", false, true},
};

struct NumeralRun {
  const Problem* problem;
  const Mode* mode;
  std::string file;
};

TEST(OverflownNumerals, NoWrongAnswerInAnyMode)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-numerals-");
  ASSERT_FALSE(folder.empty());
  std::vector<NumeralRun> runs;
  for (const Problem& p : problems) {
    std::string file = folder + "/" + p.name + (p.smtlib ? ".smt2" : ".p");
    std::ofstream(file) << p.text;
    for (const Mode& m : modes) {
      if (p.smtlib ? m.smtlib : m.tptp) {
        runs.push_back({&p, &m, file});
      }
    }
  }
  auto line = [](const NumeralRun& r, const std::string& b) {
    std::string args = std::string(r.mode->args) + (r.problem->smtlib ? " --input_syntax smtlib2" : "");
    return TestSupport::programLine(60, args, r.file, b + ".out");
  };
  auto check = [](const NumeralRun& r, const std::string& b) -> std::string {
    std::string out = readFile(b + ".out");
    Claim claim = TestSupport::claimOf(out);
    std::string what = std::string(r.problem->name) + " in " + r.mode->name + ": ";
    bool wrong = r.problem->truth == Truth::Refuted      ? claim != Claim::Refutation
                 : r.problem->truth == Truth::NotRefuted ? claim == Claim::Refutation
                                                         : claim == Claim::Model;
    return wrong ? what + TestSupport::claimName(claim) + "\n" + out.substr(0, 600) : "";
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-numeral-runs-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

} // namespace overflownnumeralstest
