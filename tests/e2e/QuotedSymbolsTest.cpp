// Bar-quoted SMT-LIB symbols in every mode that may answer: |x| and x are
// one symbol wherever a symbol stands, and names that need the bars are
// ordinary symbols. Each script's answer is z3's and cvc5's or none, never
// the other, and no script is refused; what --mode output prints of a
// script reads back as TPTP to a problem with the same answer. The logics
// are quantified ones, which the SMT-COMP mode requires.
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

namespace quotedsymbolstest {

using TestSupport::Claim;
using TestSupport::readFile;

struct QuotedScript {
  const char* name;
  bool unsat; // z3's and cvc5's answer
  // --mode output prints no datatype declarations, so the TPTP problem
  // read back from a script with datatypes is not the same problem
  bool roundTrip;
  const char* text;
};

const QuotedScript quotedScripts[] = {
    // the scripts of the report: a quoted binder binds the bare name
    {"let-true", false, true,
     "(set-logic UF)(declare-fun y () Bool)(assert (not y))(assert (let ((|y| true)) y))(check-sat)"},
    {"let-false", true, true,
     "(set-logic UF)(declare-fun y () Bool)(assert y)(assert (let ((|y| false)) y))(check-sat)"},
    {"exists-binder", false, true,
     "(set-logic UF)(declare-sort U 0)(declare-fun x () U)(declare-fun P (U) Bool)(assert (P x))"
     "(assert (exists ((|x| U)) (not (P x))))(check-sat)"},
    {"declared-quoted", false, true, "(set-logic UF)(declare-fun |a| () Bool)(assert a)(check-sat)"},
    {"quoted-true", true, true, "(set-logic UF)(assert (not |true|))(check-sat)"},
    // each place a symbol stands
    {"forall-binder", true, true,
     "(set-logic UF)(declare-sort U 0)(declare-fun c () U)(declare-fun P (U) Bool)"
     "(assert (forall ((|x| U)) (P x)))(assert (not (P c)))(check-sat)"},
    {"declared-quoted-unsat", true, true,
     "(set-logic UF)(declare-fun |a| () Bool)(assert a)(assert (not |a|))(check-sat)"},
    {"const-and-sort", true, true,
     "(set-logic UF)(declare-sort |U| 0)(declare-const |c| U)(declare-const d |U|)(assert (not (= c |d|)))"
     "(assert (= |c| d))(check-sat)"},
    {"define-fun", true, true,
     "(set-logic UF)(declare-sort U 0)(declare-const c U)(define-fun |f| ((|z| U)) U z)"
     "(assert (not (= (f c) |c|)))(check-sat)"},
    {"define-sort", true, true,
     "(set-logic UF)(declare-sort U 0)(define-sort |S| () U)(declare-const c S)(declare-const d |U|)"
     "(assert (distinct c d))(assert (forall ((v |S|)) (= v c)))(check-sat)"},
    {"let-shadows", false, true,
     "(set-logic UF)(declare-fun q () Bool)(assert q)(assert (let ((|q| false)) (not q)))(check-sat)"},
    {"datatype", true, false,
     "(set-logic UFDT)(declare-sort U 0)(declare-datatypes ((|L| 0)) (((|nil|) (|cons| (|hd| U) (|tl| L)))))"
     "(declare-const l L)(assert ((_ is |cons|) l))(assert (= |l| nil))(check-sat)"},
    {"datatype-selectors", true, false,
     "(set-logic UFDT)(declare-sort U 0)(declare-datatypes ((L 0)) (((nil) (cons (hd U) (tl |L|)))))"
     "(declare-const l |L|)(declare-const u U)(assert (= l (|cons| u |nil|)))(assert (not (= (hd l) u)))(check-sat)"},
    {"named", true, true, "(set-logic UF)(declare-fun p () Bool)(assert (! p :named |n|))(assert (not n))(check-sat)"},
    {"theory-symbols", true, true,
     "(set-logic LIA)(declare-fun x () |Int|)(assert (|and| (|<| x 1) (|>| x 2)))(check-sat)"},
    {"array-symbols", true, true,
     "(set-logic ALIA)(declare-fun a () (|Array| Int Int))(assert (not (= (|select| (|store| a 1 2) 1) 2)))"
     "(check-sat)"},
    // names that need the bars, or that TPTP must quote
    {"numeral-name", false, true, "(set-logic UFLIA)(declare-fun |1| () Int)(assert (not (= |1| 1)))(check-sat)"},
    {"spaced-names", false, true,
     "(set-logic UF)(declare-sort U 0)(declare-fun |a b| () U)(declare-fun |a  b| () U)"
     "(assert (not (= |a b| |a  b|)))(check-sat)"},
    {"odd-names", false, true,
     "(set-logic UF)(declare-fun |x;y| () Bool)(declare-fun || () Bool)(assert (not (= |x;y| ||)))(check-sat)"},
    {"tptp-unsafe-names", false, true,
     "(set-logic UF)(declare-sort U 0)(declare-fun |it's| (U) U)(declare-fun |A| () U)(declare-fun |$x| (U) Bool)"
     "(declare-fun |$$y| () Bool)(assert (not (= (|it's| |A|) |A|)))(assert (|$x| |A|))(assert |$$y|)(check-sat)"},
    {"reserved-words", false, true,
     "(set-logic UF)(declare-fun |forall| () Bool)(declare-fun |let| () Bool)(assert (and |forall| (not |let|)))"
     "(check-sat)"},
};

struct QuotedMode {
  const char* name;
  const char* args;
};

// each run short: these answers come at once, anything else ends on the limit
const QuotedMode quotedModes[] = {
    {"default", "-t 1"},
    {"casc", "--mode casc -t 1"},
    {"casc_sat", "--mode casc_sat -t 1"},
    {"fmb", "-sa fmb -t 1"},
    // --mode smtcomp itself runs without a time limit
    {"smtcomp schedule", "--mode portfolio --schedule smtcomp -t 1"},
    // the script as printed by --mode output, read again as TPTP
    {"output read back", nullptr},
};

struct QuotedRun {
  const QuotedScript* script;
  const QuotedMode* mode;
  std::string file;
};

TEST(QuotedSymbols, PeersAnswersOrNoneInEveryMode)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-quoted-");
  ASSERT_FALSE(folder.empty());
  std::vector<QuotedRun> runs;
  for (const QuotedScript& s : quotedScripts) {
    std::string file = folder + "/" + s.name + ".smt2";
    std::ofstream(file) << s.text << "\n";
    for (const QuotedMode& m : quotedModes) {
      if (m.args || s.roundTrip) {
        runs.push_back({&s, &m, file});
      }
    }
  }
  auto line = [](const QuotedRun& r, const std::string& b) {
    if (!r.mode->args) {
      return TestSupport::programLine(60, "--mode output --input_syntax smtlib2", r.file, b + ".p") + "; " +
             TestSupport::programLine(60, "-t 1", b + ".p", b + ".out");
    }
    return TestSupport::programLine(60, std::string(r.mode->args) + " --input_syntax smtlib2", r.file, b + ".out");
  };
  auto check = [](const QuotedRun& r, const std::string& b) -> std::string {
    std::string out = readFile(b + ".out");
    Claim claim = TestSupport::claimOf(out);
    std::string what = std::string(r.script->name) + " in " + r.mode->name + ": ";
    if (out.find("User error") != std::string::npos || out.find("Parsing Error") != std::string::npos) {
      return what + "refused\n" + out.substr(0, 600);
    }
    if (claim == (r.script->unsat ? Claim::Model : Claim::Refutation)) {
      return what + TestSupport::claimName(claim) + "\n" + out.substr(0, 600);
    }
    return "";
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-quoted-runs-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

} // namespace quotedsymbolstest
