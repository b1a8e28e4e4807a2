// Real and rational numerals of every shape are printed as texts that read
// back as the same value and sort: in proofs, in the printed problems of
// output and tclausify, and in answer tuples. A numeral printed rounded
// merges two values, so each problem below turns on a value and a near one
// that rounding to a few digits would take for it. Every printed text is
// read again by zelmarn and by cvc5 (E has no arithmetic) and must give the
// input's answer; every proof step is checked, the arithmetic ones by cvc5.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Support/AnswerTuples.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TptpProofCheck.hpp"

// named: the tests of this folder are compiled together
namespace realnumeralstest {

using namespace TestSupport;

struct Numeral {
  const char* name;
  const char* sort;
  const char* value; // as the input writes it
  const char* near;  // another value, which a rounded printing takes for it
  const char* same;  // another term of the same value, met by evaluation
};

const Numeral numerals[] = {
    {"many_digits", "$real", "0.1234567", "0.123457", "$sum(0.1234567,0.0)"},
    {"large_fraction", "$real", "123456.7", "123457.0", "$product(123456.7,1.0)"},
    {"no_finite_decimal", "$real", "$quotient(1.0,3.0)", "0.333333", "$quotient(2.0,6.0)"},
    {"negative_no_finite_decimal", "$real", "$quotient(-2.0,7.0)", "-0.285714", "$difference(0.0,$quotient(2.0,7.0))"},
    {"integer_valued", "$real", "3.0", "3.0000001", "$sum(1.5,1.5)"},
    {"negative", "$real", "-2.5", "-2.4999999", "$uminus(2.5)"},
    {"exponent", "$real", "1.23e-4", "0.0001231", "$quotient(0.000246,2.0)"},
    {"positive_exponent", "$real", "2.5E+3", "2500.0001", "$sum(2000.0,500.0)"},
    {"very_small", "$real", "0.000000001", "0.000000002", "$quotient(0.000000002,2.0)"},
    {"very_large", "$real", "1.0E30", "1.0E29", "1.0E30"},
    {"tiny", "$real", "1.5E-20", "1.5E-21", "1.5E-20"},
    {"rational", "$rat", "1/3", "333333/1000000", "$quotient(2/1,6/1)"},
    {"negative_rational", "$rat", "-7/2", "-3/1", "$sum(-4/1,1/2)"},
};

struct Script {
  const char* name;
  const char* text;
  Claim answer;
};

const Script scripts[] = {
    {"close_values", "(declare-fun x () Real)(assert (= x 0.1234567))(assert (not (= x 0.123457)))(check-sat)\n",
     Claim::Model},
    {"large_fraction", "(declare-fun x () Real)(assert (= x 123456.7))(assert (= x 123457.0))(check-sat)\n",
     Claim::Refutation},
    {"third", "(declare-fun x () Real)(assert (= x (/ 1.0 3.0)))(assert (not (= (* 3.0 x) 1.0)))(check-sat)\n",
     Claim::Refutation},
    {"negative", "(declare-fun x () Real)(assert (= x (- 2.5)))(assert (not (< x (- 2.4999999))))(check-sat)\n",
     Claim::Refutation},
};

// A problem file, the answer its texts must keep, and how zelmarn reads it.
struct Problem {
  std::string file;
  Claim answer;
  bool script = false;
  bool proved = true; // zelmarn refutes it (of a refuted one): its proof is checked
};

// Numerals past the 32 bits, each beside a near value that a numeral read
// back as another sort, or as an uninterpreted constant, does not tell it
// from. An SMT-LIB real may be spelled as an integer.
struct LargeScript {
  const char* name;
  const char* text;
  Claim answer;
  bool proved; // zelmarn refutes it: a difference or order of the numerals decides it
};

const LargeScript largeScripts[] = {
    {"integer_spelled_real",
     "(set-logic QF_LRA)(declare-fun x () Real)(assert (< x 2147483648))(assert (> x 2147483647.5))(check-sat)\n",
     Claim::Model, false},
    {"integer_spelled_reals_differ",
     "(set-logic QF_LRA)(declare-fun x () Real)(assert (= x 18446744073709551616))"
     "(assert (= x 18446744073709551617))(check-sat)\n",
     Claim::Refutation, true},
    {"decimal_beside_integer_spelled",
     "(set-logic QF_LRA)(declare-fun x () Real)(assert (= x 2147483648.5))(assert (= x 2147483648))(check-sat)\n",
     Claim::Refutation, true},
    {"quotient_by_integer_spelled",
     "(set-logic QF_LRA)(declare-fun x () Real)(assert (= x (/ 1 18446744073709551616)))(assert (<= x 0))"
     "(check-sat)\n",
     Claim::Refutation, false},
    {"negated_integer_spelled",
     "(set-logic QF_LRA)(declare-fun x () Real)(assert (= x (- 2147483648)))"
     "(assert (not (< x (- 2147483647.5))))(check-sat)\n",
     Claim::Refutation, false},
};

// Of TPTP: rationals and reals past the 32 bits, written as TPTP writes them.
const char* const largeTptp[][2] = {
    {"rationals_ordered", "tff(c, conjecture, $less(4294967295/2, 2147483648/1)).\n"},
    {"rationals_differ", "tff(c, conjecture, 4294967297/2 != 4294967299/2).\n"},
    {"real_dot_zero",
     "tff(x_t, type, x: $real).\ntff(a, axiom, x = 2147483648.0).\ntff(c, conjecture, x != 2147483649.0).\n"},
    {"negative_reals_ordered", "tff(c, conjecture, $less(-2147483649.0, -2147483648.5)).\n"},
};

// A text printed from a problem, to be read back.
struct Printed {
  std::string what; // problem and mode, for the messages
  std::string file;
  Claim answer;
  std::string error; // when printing failed
  // a selection of the axioms, which may have lost what refutes the input
  bool selection = false;
};

class RealNumerals : public ::testing::Test {
protected:
  void SetUp() override
  {
    _dir = makeScratchFolder("zelmarn-real-numerals-");
    ASSERT_FALSE(_dir.empty());
  }
  void TearDown() override
  {
    if (!_dir.empty() && !HasFailure()) {
      std::filesystem::remove_all(_dir);
    }
  }

  std::string write(const std::string& name, const std::string& text)
  {
    std::string file = _dir + "/" + name;
    std::ofstream(file) << text;
    return file;
  }

  static ProcessJob zelmarnJob(std::vector<std::string> args, const std::string& file, const std::string& out)
  {
    ProcessJob job;
    job.argv = {ZELMARN_BINARY_DIR "/zelmarn", "-t", "5"};
    job.argv.insert(job.argv.end(), args.begin(), args.end());
    job.argv.push_back(file);
    job.outFile = out;
    job.errFile = out + ".err";
    job.cpuLimit = 10;
    job.wallLimit = 60;
    return job;
  }

  // The runs that print each problem in each mode and, of one zelmarn
  // refutes, its proof.
  static void planPrinting(const std::vector<Problem>& problems, const std::vector<std::string>& modes,
                           std::vector<ProcessJob>& printing, std::vector<Printed>& printed,
                           std::vector<std::string>& proofs)
  {
    for (const Problem& p : problems) {
      std::vector<std::string> syntax;
      if (p.script) {
        syntax = {"--input_syntax", "smtlib2"};
      }
      for (const std::string& mode : modes) {
        std::vector<std::string> args = syntax;
        args.insert(args.end(), {"--mode", mode});
        std::string out = p.file + "." + mode + ".p";
        printing.push_back(zelmarnJob(args, p.file, out));
        printed.push_back({p.file + " by " + mode, out, p.answer, "", mode == "axiom_selection"});
      }
      if (p.answer == Claim::Refutation && p.proved) {
        std::vector<std::string> args = syntax;
        args.insert(args.end(), {"--proof", "tptp"});
        printing.push_back(zelmarnJob(args, p.file, p.file + ".proof.out"));
        proofs.push_back(p.file);
      }
    }
  }

  static void notePrintingErrors(std::vector<Printed>& printed)
  {
    for (Printed& p : printed) {
      std::string err = readFile(p.file + ".err");
      if (!err.empty()) {
        p.error = err;
      }
    }
  }

  // Every text read by zelmarn and by cvc5 (E has no arithmetic), which
  // must give the input's answer (zelmarn, which finds no model over the
  // reals, may leave open what a text says it is weaker than its input
  // in), and every proof's steps checked.
  static void expectReadBack(const std::vector<Printed>& printed, const std::vector<std::string>& proofs);

  std::string _dir;
};

void RealNumerals::expectReadBack(const std::vector<Printed>& printed, const std::vector<std::string>& proofs)
{
  std::vector<ProcessJob> reading;
  for (const Printed& p : printed) {
    reading.push_back(zelmarnJob({}, p.file, p.file + ".zelmarn"));
    ProcessJob cvc5 = cvc5Job(TptpProofCheckOptions{}, p.file, 10);
    cvc5.outFile = p.file + ".cvc5";
    cvc5.errFile = p.file + ".cvc5.err";
    reading.push_back(cvc5);
  }
  TptpProofCheckOptions o;
  o.stepCpuSeconds = 5;
  std::vector<TptpProofCheck> checks;
  for (const std::string& p : proofs) {
    std::string proof;
    std::string out = readFile(p + ".proof.out");
    if (!proofOf(out, proof)) {
      ADD_FAILURE() << p << " is not proved:\n" << out;
      continue;
    }
    std::ofstream(p + ".proof.p") << proof;
    checks.push_back(planTptpProofCheck(p + ".proof.p", o, reading));
  }
  std::vector<ProcessOutcome> outcomes = runBatch(reading, availableCores());

  for (const Printed& p : printed) {
    std::string text = readFile(p.file);
    if (!p.error.empty()) {
      ADD_FAILURE() << p.what << ": printing failed\n" << p.error;
      continue;
    }
    std::string own = readFile(p.file + ".zelmarn");
    std::string peer = readFile(p.file + ".cvc5");
    Claim ownClaim = claimOf(own);
    Claim peerClaim = claimOf(peer);
    bool refused = own.find("Parsing Error") != std::string::npos || own.find("User error") != std::string::npos;
    EXPECT_FALSE(refused) << p.what << ": zelmarn does not read the text\n" << text << own.substr(0, 600);
    bool weaker = text.rfind("% This text is weaker than the input", 0) == 0;
    bool lost = p.selection && p.answer == Claim::Refutation;
    bool ownRight = p.answer == Claim::Model ? ownClaim != Claim::Refutation
                                             : ownClaim == p.answer || (weaker && ownClaim == Claim::None) || lost;
    EXPECT_TRUE(ownRight) << p.what << ": zelmarn reads the text as " << claimName(ownClaim) << "\n"
                          << text << own.substr(0, 600);
    EXPECT_TRUE(peerClaim == p.answer || lost) << p.what << ": cvc5 reads the text as " << claimName(peerClaim) << "\n"
                                               << text << peer << readFile(p.file + ".cvc5.err");
  }
  std::vector<ProcessJob> retries;
  for (TptpProofCheck& c : checks) {
    planRetries(c, o, reading, retries);
  }
  runBatch(retries, availableCores());
  for (TptpProofCheck& c : checks) {
    judgeTptpProofCheck(c, reading, outcomes, retries);
    EXPECT_TRUE(c.passed()) << c.proofFile << ": " << c.summary() << "\n"
                            << (c.faults.empty() ? "" : c.faults[0]) << "\n"
                            << readFile(c.proofFile);
    for (const StepCheck& s : c.steps) {
      EXPECT_NE(StepVerdict::Refuted, s.verdict) << c.proofFile << ": " << s.name << " (" << s.rule << ") "
                                                 << s.note << "\n"
                                                 << s.problem;
    }
  }
}

std::string typeOf(const Numeral& n) { return std::string("tff(p_type, type, p: ") + n.sort + " > $o).\n"; }

TEST_F(RealNumerals, PrintedTextsReadBackAsTheSameValues)
{
  std::vector<Problem> problems;
  for (const Numeral& n : numerals) {
    std::string v = n.value, near = n.near;
    problems.push_back({write(std::string(n.name) + "_distinct.p", "tff(c, conjecture, " + v + " != " + near + ").\n"),
                        Claim::Refutation});
    problems.push_back({write(std::string(n.name) + "_same.p", typeOf(n) + "tff(a, axiom, p(" + v +
                                                                   ")).\ntff(c, conjecture, p(" + n.same + ")).\n"),
                        Claim::Refutation});
  }
  for (const Script& s : scripts) {
    problems.push_back({write(std::string(s.name) + ".smt2", s.text), s.answer, true});
  }

  // the printing runs: output, tclausify and, of a refuted problem, the proof
  std::vector<ProcessJob> printing;
  std::vector<Printed> printed;
  std::vector<std::string> proofs;
  planPrinting(problems, {"output", "tclausify"}, printing, printed, proofs);
  // the answer tuples: p(value) answers ?[X]: p(X) with the value
  std::vector<std::string> answerFiles;
  for (const Numeral& n : numerals) {
    std::string file = write(std::string(n.name) + "_answer.p", typeOf(n) + "tff(a, axiom, p(" + n.value +
                                                                    ")).\ntff(c, conjecture, ?[X: " + n.sort +
                                                                    "]: p(X)).\n");
    printing.push_back(zelmarnJob({"-qa", "answer_literal", "-av", "off"}, file, file + ".out"));
    answerFiles.push_back(file);
  }
  runBatch(printing, availableCores());

  notePrintingErrors(printed);
  // each tuple must equal the value and differ from the near one
  for (size_t i = 0; i < answerFiles.size(); i++) {
    const Numeral& n = numerals[i];
    std::vector<std::string> terms = tupleTerms(readFile(answerFiles[i] + ".out"));
    ASSERT_EQ(1u, terms.size()) << n.name << ":\n" << readFile(answerFiles[i] + ".out");
    std::string file = write(std::string(n.name) + "_tuple.p", "tff(c, conjecture, " + terms[0] + " = " + n.value +
                                                                  " & " + terms[0] + " != " + n.near + ").\n");
    printed.push_back({std::string(n.name) + " answered by " + terms[0], file, Claim::Refutation, ""});
  }

  expectReadBack(printed, proofs);
}

// A real or rational past the 32 bits prints as a numeral of its sort, in
// every mode that prints a typed problem and in proofs and answers, and the
// text reads back with the input's answer.
TEST_F(RealNumerals, NumeralsPastThe32BitsPrintInTheirSorts)
{
  std::vector<Problem> problems;
  for (const LargeScript& s : largeScripts) {
    problems.push_back({write(std::string(s.name) + ".smt2", s.text), s.answer, true, s.proved});
  }
  for (const auto& t : largeTptp) {
    problems.push_back({write(std::string(t[0]) + ".p", t[1]), Claim::Refutation});
  }
  std::vector<ProcessJob> printing;
  std::vector<Printed> printed;
  std::vector<std::string> proofs;
  planPrinting(problems, {"output", "tclausify", "tpreprocess", "axiom_selection"}, printing, printed, proofs);
  std::string answer = write("large_answer.p", "tff(p_type, type, p: $real > $o).\ntff(a, axiom, p(2147483648.5)).\n"
                                               "tff(c, conjecture, ?[X: $real]: p(X)).\n");
  printing.push_back(zelmarnJob({"-qa", "answer_literal", "-av", "off"}, answer, answer + ".out"));
  runBatch(printing, availableCores());
  notePrintingErrors(printed);

  std::vector<std::string> terms = tupleTerms(readFile(answer + ".out"));
  ASSERT_EQ(1u, terms.size()) << readFile(answer + ".out");
  std::string tuple = write("large_tuple.p", "tff(c, conjecture, " + terms[0] + " = 2147483648.5 & " + terms[0] +
                                                 " != 2147483649.5).\n");
  printed.push_back({"answered by " + terms[0], tuple, Claim::Refutation, ""});
  expectReadBack(printed, proofs);
}

} // namespace realnumeralstest
