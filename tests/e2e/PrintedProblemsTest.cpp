// The modes that print a problem (output, clausify, tclausify, preprocess,
// preprocess2, tpreprocess, axiom_selection, grounding): what they print is
// read again by zelmarn, and it must give the input's answer, or say in the
// text that it is weaker than the input (a selection of the axioms may lose
// a refutation). Small problems with datatypes (values,
// testers, selectors, a value nested in itself), fof numerals, $o and
// arithmetic; a sample of the shared problems; the grounding's DIMACS in
// the sat_solver mode and in MiniSat; typed selections and untyped
// numerals read by E and cvc5 too; and warnings kept out of the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/ProgramRuns.hpp"
#include "Support/SmtlibProblems.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TptpText.hpp"

namespace printedproblemstest {

using TestSupport::Claim;
using TestSupport::readFile;

const char* const weakerText = "% This text is weaker than the input";

// The start of a file: some printed problems run to a hundred megabytes,
// and what is judged of them (the comment, a message) is at the top.
std::string readHead(const std::string& path, size_t bytes = 1 << 16)
{
  std::ifstream in(path);
  std::string text(bytes, '\0');
  in.read(text.data(), static_cast<std::streamsize>(bytes));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

// The end of a file, where a run's report of why it stopped is.
std::string readTail(const std::string& path, size_t bytes)
{
  std::ifstream in(path, std::ios::ate);
  std::streamoff size = in.tellg();
  in.seekg(std::max<std::streamoff>(0, size - static_cast<std::streamoff>(bytes)));
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The printing modes that take the problem's kind of input: clausify,
// preprocess and preprocess2 print cnf, which holds no sorts.
std::vector<std::string> printingModes(bool typed)
{
  if (typed) {
    return {"output", "tclausify", "tpreprocess"};
  }
  return {"output", "clausify", "tclausify", "preprocess", "preprocess2", "tpreprocess"};
}

struct Case {
  const char* name; // the file name; .smt2 for a script
  const char* text;
  bool typed;
  Claim answer;
  const char* solve; // the options the answer needs, on the input and on the text
};

const Case smallCases[] = {
    {"colours.smt2",
     "(declare-datatypes ((C 0)) (((r) (g) (b))))(declare-const x C)\n"
     "(assert (not (= x r)))(assert (not (= x g)))(assert (not (= x b)))(check-sat)\n",
     true, Claim::Refutation, ""},
    {"colour_left.smt2",
     "(declare-datatypes ((C 0)) (((r) (g) (b))))(declare-const x C)\n"
     "(assert (not (= x r)))(assert (not (= x g)))(check-sat)\n",
     true, Claim::Model, "-sa fmb"},
    {"tester.smt2",
     "(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))(declare-const l L)\n"
     "(assert ((_ is cons) l))(assert (= l nil))(check-sat)\n",
     true, Claim::Refutation, ""},
    {"selector.smt2",
     "(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))(declare-const l L)\n"
     "(assert (= l (cons 1 nil)))(assert (not (= (hd l) 1)))(check-sat)\n",
     true, Claim::Refutation, ""},
    {"pair_fields.smt2",
     "(declare-datatypes ((P 0)) (((mk (fst Bool) (snd Int)))))(declare-const p P)(declare-const q P)\n"
     "(assert (= (fst p) (fst q)))(assert (= (snd p) (snd q)))(assert (not (= p q)))(check-sat)\n",
     true, Claim::Refutation, ""},
    {"nested_in_itself.smt2",
     "(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))(declare-const l L)\n"
     "(assert (= l (cons 1 l)))(check-sat)\n",
     true, Claim::Refutation, "-tac axiom"},
    {"integers.smt2",
     "(declare-fun x () Int)(declare-fun f (Int) Int)(assert (> (f x) 2))(assert (< (f x) 2))(check-sat)\n", true,
     Claim::Refutation, ""},
    {"formula_sides.smt2",
     "(declare-fun k9 () Int)(declare-fun k10 () Int)(declare-fun a () Bool)(declare-fun p () Bool)\n"
     "(assert (distinct (= k10 k9) a))(assert (= p a))(assert p)(assert (= k10 k9))(check-sat)\n",
     true, Claim::Refutation, ""},
    {"negation_side.smt2",
     "(declare-fun q () Bool)(assert q)(assert (not (distinct true (not q))))(check-sat)\n", true,
     Claim::Refutation, ""},
    {"quantifier_side.smt2",
     "(declare-fun k9 () Int)(declare-fun a () Bool)\n"
     "(assert (= a (forall ((x Int)) (> x k9))))(assert a)(check-sat)\n",
     true, Claim::Refutation, ""},
    {"fof_numeral.p", "fof(a, axiom, p(1) & ~p(1)).\n", false, Claim::Refutation, ""},
    {"fof_numeral_theorem.p",
     "fof(a, axiom, ![X]: (p(X) => q(X))).\nfof(b, axiom, p(1)).\nfof(c, conjecture, q(12345678901234567890)).\n"
     "fof(d, axiom, 12345678901234567890 = 1).\n",
     false, Claim::Refutation, ""},
    {"fof_numerals_satisfiable.p", "fof(a, axiom, p(1) & ~q(2) & ![X]: r(X, 2/3)).\n", false, Claim::Model, ""},
    {"boolean_argument.p",
     "tff(q_type, type, q: $o).\ntff(f_type, type, f: $o > $i).\n"
     "tff(a, axiom, f(q) != f($true)).\ntff(b, axiom, q).\n",
     true, Claim::Refutation, ""},
    {"boolean_argument_satisfiable.p",
     "tff(q_type, type, q: $o).\ntff(f_type, type, f: $o > $i).\n"
     "tff(a, axiom, f(q) != f($false)).\n",
     true, Claim::Model, "-sa fmb"},
    // the conjecture simplified away, tclausify prints a tautology in its
    // place over a fresh predicate, whose name p1 has at another arity
    {"fresh_name_taken.p",
     "tff(t_s0, type, s0: $tType).\ntff(t_c1, type, c1: s0).\ntff(t_c2, type, c2: s0).\n"
     "tff(t_p1, type, p1: s0 > $o).\ntff(t_q, type, q: s0 > $o).\n"
     "tff(a0, axiom, ?[X0: $o]: ![X1: $i]: ~X0).\n"
     "tff(a1, axiom, p1(c1) | p1(c2)).\ntff(a2, axiom, ~p1(c1) | ~p1(c2)).\n"
     "tff(c, conjecture, ?[X5: $i]: ~q(c1)).\n",
     true, Claim::Model, "-sa fmb"},
    {"integer_successor.p",
     "tff(a, axiom, ![X: $int]: $less(X, $sum(X, 1))).\ntff(c, conjecture, ?[Y: $int]: $less(3, Y)).\n", true,
     Claim::Refutation, ""},
};

struct PrintRun {
  std::string file;
  bool script;
  std::string mode; // empty: the input itself is solved, to show the case's answer
  std::string solve;
  int seconds;
  Claim answer; // None: the known status is the only judge
};

// Prints the problem in the mode, with the options the answer needs, then
// solves the printed text.
std::string printRunLine(const PrintRun& r, const std::string& b)
{
  std::string z = "'" ZELMARN_BINARY_DIR "/zelmarn' ";
  std::string syntax = r.script ? "--input_syntax smtlib2 " : "";
  std::string limit = "-t " + std::to_string(r.seconds) + " ";
  if (r.mode.empty()) {
    return "cp '" + r.file + "' '" + b + ".p'; echo 0 > '" + b + ".rc'; " +
           TestSupport::programLine(r.seconds + 10, limit + syntax + r.solve, r.file, b + ".back");
  }
  // printing has no limit of its own but the default one, which a large
  // script in the sanitizer build can pass on a loaded machine
  return z + syntax + r.solve + " -t 200 --mode " + r.mode + " '" + r.file + "' > '" + b + ".p' 2> '" + b + ".err'; echo $? > '" +
         b + ".rc'; " + TestSupport::programLine(r.seconds + 10, limit + r.solve, b + ".p", b + ".back");
}

// What is wrong with the printed text of one run, or nothing. A text that
// says it is weaker than the input may leave the answer open, never claim
// the other one; a selection of the axioms may even be satisfiable where
// the input is not.
std::string printRunFailure(const PrintRun& r, const std::string& b)
{
  std::string mode = r.mode.empty() ? "the input" : r.mode;
  std::string rc = readFile(b + ".rc");
  std::string printed = readHead(b + ".p");
  if (rc != "0\n") {
    return mode + ": exit " + rc + printed.substr(0, 300) + "\n...\n" + readTail(b + ".p", 600) + readFile(b + ".err");
  }
  std::string back = readHead(b + ".back");
  if (back.find("Parsing Error") != std::string::npos || back.find("User error") != std::string::npos ||
      back.find("exception") != std::string::npos) {
    return mode + ": the text does not read\n" + printed.substr(0, 2000) + back.substr(0, 500);
  }
  Claim claim = TestSupport::claimOf(back);
  if (r.answer == Claim::None || claim == r.answer) {
    return "";
  }
  if (claim == Claim::None && printed.find(weakerText) != std::string::npos) {
    return "";
  }
  // a selection of the axioms is refuted only where the input is, but
  // may lose what refutes it
  if (r.mode == "axiom_selection" && r.answer == Claim::Refutation) {
    return "";
  }
  return mode + ": the text is " + TestSupport::claimName(claim) + ", the input " + TestSupport::claimName(r.answer) +
         "\n" + printed.substr(0, 2000) + back.substr(0, 500);
}

std::vector<PrintRun> runsOf(const std::string& file, bool script, bool typed, const std::string& solve, int seconds,
                             Claim answer)
{
  std::vector<PrintRun> runs;
  for (const std::string& mode : printingModes(typed)) {
    runs.push_back({file, script, mode, solve, seconds, answer});
  }
  return runs;
}

bool isScript(const std::string& name) { return name.size() > 5 && name.substr(name.size() - 5) == ".smt2"; }

// The shell line of a printed text's trial: printing (a zelmarn command
// line) writes the text to b.p, with its standard error as errors says,
// and zelmarn, E and cvc5 each read it (b.zelmarn, b.e, b.cvc5).
std::string readByPeersLine(const std::string& printing, const std::string& errors, const std::string& b)
{
  return printing + " > '" + b + ".p' " + errors + "; " + TestSupport::readersLine(b);
}

// How the readers of readByPeersLine took the text otherwise than answer,
// "" when none did; E may leave a text with arithmetic open where allowed.
std::string peersDiffer(const std::string& b, Claim answer, bool eMayLeaveArithmeticOpen)
{
  std::string printed = readFile(b + ".p");
  std::string failure;
  for (const char* reader : {"zelmarn", "e", "cvc5"}) {
    std::string out = readFile(b + "." + reader);
    Claim claim = TestSupport::claimOf(out);
    bool open = eMayLeaveArithmeticOpen && std::string(reader) == "e" && TestSupport::hasArithmetic(printed) &&
                claim == Claim::None && !TestSupport::szsWordOf(out).empty();
    if (claim != answer && !open) {
      failure += std::string(reader) + ": the text is " + TestSupport::claimName(claim) + ", the input " +
                 TestSupport::claimName(answer) + "\n" + out.substr(0, 500);
    }
  }
  return failure.empty() ? "" : "\n" + printed.substr(0, 2000) + failure;
}

TEST(PrintedProblems, SmallProblemsReadBackWithTheirAnswers)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-printed-");
  ASSERT_FALSE(folder.empty());
  std::vector<PrintRun> runs;
  for (const Case& c : smallCases) {
    std::string file = folder + "/" + c.name;
    std::ofstream(file) << c.text;
    runs.push_back({file, isScript(c.name), "", c.solve, 10, c.answer});
    for (const PrintRun& r : runsOf(file, isScript(c.name), c.typed, c.solve, 10, c.answer)) {
      runs.push_back(r);
    }
    runs.push_back({file, isScript(c.name), "axiom_selection", c.solve, 10, c.answer});
  }
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-printed-runs-", printRunLine, printRunFailure)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

// The selection axiom_selection prints of a typed problem, with the
// declarations of its sorts and symbols (an axiom over a sort the
// conjecture does not reach left out), read back by zelmarn, E and cvc5
// with the input's answer; E, which has no arithmetic, may leave a text
// with arithmetic open but must read it.
TEST(PrintedProblems, AxiomSelectionReadsBackInZelmarnEAndCvc5)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-printed-selection-");
  ASSERT_FALSE(folder.empty());
  const char* const pets = "tff(dog_t, type, dog: $tType).\ntff(cat_t, type, cat: $tType).\n"
                           "tff(rex_t, type, rex: dog).\ntff(tom_t, type, tom: cat).\n"
                           "tff(chases_t, type, chases: (dog * cat) > $o).\n";
  const std::string sortedTheorem = std::string(pets) +
                                    "tff(bird_t, type, bird: $tType).\ntff(tweety_t, type, tweety: bird).\n"
                                    "tff(sings_t, type, sings: bird > $o).\ntff(a1, axiom, ![C: cat]: chases(rex, C)).\n"
                                    "tff(a2, axiom, sings(tweety)).\ntff(c, conjecture, chases(rex, tom)).\n";
  const std::string sortedOpen = std::string(pets) + "tff(felix_t, type, felix: cat).\n"
                                                     "tff(a1, axiom, chases(rex, tom)).\n"
                                                     "tff(c, conjecture, chases(rex, felix)).\n";
  const std::string declaredSort = "(set-logic UF)(declare-sort U 0)(declare-fun a () U)(declare-fun b () U)\n"
                                   "(declare-fun p (U) Bool)(assert (p a))(assert (not (p b)))\n";
  struct Row {
    const char* name;
    std::string text;
    Claim answer;
  };
  const Row rows[] = {
      {"sorts.p", sortedTheorem, Claim::Refutation},
      {"sorts_open.p", sortedOpen, Claim::Model},
      {"int_function.p",
       "tff(f_t, type, f: $int > $int).\ntff(a1, axiom, ![X: $int]: $greater(f(X), X)).\n"
       "tff(c, conjecture, $greater(f(3), 3)).\n",
       Claim::Refutation},
      {"int_function_of_a_sort.smt2",
       "(set-logic UFLIA)(declare-sort U 0)(declare-fun a () U)(declare-fun b () U)(declare-fun f (U) Int)\n"
       "(assert (> (f a) (f b)))(assert (= a b))(check-sat)\n",
       Claim::Refutation},
      {"declared_sort.smt2", declaredSort + "(assert (= a b))(check-sat)\n", Claim::Refutation},
      {"declared_sort_open.smt2", declaredSort + "(check-sat)\n", Claim::Model},
      // the definition of the $ite term drawn from the conjecture is no
      // second conjecture
      {"ite_in_conjecture.p",
       "tff(f_t, type, f: $i > $i).\ntff(p_t, type, p: $o).\ntff(a1, axiom, p).\n"
       "tff(c, conjecture, f($ite(p, a, b)) = f(a)).\n",
       Claim::Refutation},
      {"datatype.smt2",
       "(declare-datatypes ((C 0)) (((r) (g) (b))))(declare-const x C)\n"
       "(assert (not (= x r)))(assert (not (= x g)))(assert (not (= x b)))(check-sat)\n",
       Claim::Refutation},
  };
  std::vector<Row> runs(std::begin(rows), std::end(rows));
  for (const Row& r : runs) {
    std::ofstream(folder + "/" + r.name) << r.text;
  }
  auto line = [&](const Row& r, const std::string& b) {
    std::string file = folder + "/" + r.name;
    std::string syntax = isScript(r.name) ? "--input_syntax smtlib2 " : "";
    return readByPeersLine("'" ZELMARN_BINARY_DIR "/zelmarn' " + syntax + "--mode axiom_selection '" + file + "'",
                           "2>&1", b);
  };
  auto check = [](const Row& r, const std::string& b) {
    std::string failure = peersDiffer(b, r.answer, true);
    return failure.empty() ? "" : std::string(r.name) + failure;
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-printed-selection-runs-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

// The constructs of a printed text that only some readers take: cvc5
// refuses a formula standing as a term (a boolean define-fun's body as a
// side of its equation, a true argument, the equation of a boolean field's
// name under tclausify) and an $ite, where zelmarn and E read the same text
// with the input's answer; only zelmarn reads $divides, which E takes for
// an uninterpreted symbol and cvc5 refuses.
TEST(PrintedProblems, SomeConstructsOnlySomeReadersTake)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-printed-readers-");
  ASSERT_FALSE(folder.empty());
  struct Row {
    const char* name;
    const char* script;
    const char* mode;
    const char* construct; // in the printed text
    bool eReads;           // with the input's answer, as zelmarn does
  };
  const Row rows[] = {
      {"boolean_define_fun",
       "(set-logic UFLIA)(define-fun isz ((x Int)) Bool (= 0 x))(declare-fun c () Int)\n"
       "(assert (isz c))(assert (not (= c 0)))(check-sat)\n",
       "output", "isz(X0) = (0 = X0)", true},
      {"true_argument",
       "(set-logic UF)(declare-sort U 0)(declare-fun f (Bool) U)(declare-fun a () U)\n"
       "(assert (= (f true) a))(assert (not (= (f (not false)) a)))(check-sat)\n",
       "output", "f($true)", true},
      {"boolean_field",
       "(set-logic ALL)(declare-datatypes ((R 0)) (((mk (flag Bool) (val Int)))))(declare-fun r () R)\n"
       "(assert (flag r))(assert (not (flag r)))(check-sat)\n",
       "tclausify", "($true = X0)", true},
      {"ite",
       "(set-logic UF)(declare-sort U 0)(declare-fun p () Bool)(declare-fun a () U)(declare-fun b () U)\n"
       "(assert (not (= (ite p a b) a)))(assert p)(check-sat)\n",
       "output", "$ite(", true},
      {"divisible",
       "(set-logic LIA)(declare-fun x () Int)(assert ((_ divisible 2) x))(assert (= x 3))(check-sat)\n", "output",
       "$divides(2,x)", false},
  };
  std::vector<Row> runs(std::begin(rows), std::end(rows));
  for (const Row& r : runs) {
    std::ofstream(folder + "/" + r.name + ".smt2") << r.script;
  }
  auto line = [&](const Row& r, const std::string& b) {
    std::string file = folder + "/" + r.name + ".smt2";
    return readByPeersLine("'" ZELMARN_BINARY_DIR "/zelmarn' --input_syntax smtlib2 --mode " + std::string(r.mode) +
                               " '" + file + "'",
                           "2>/dev/null", b);
  };
  auto check = [](const Row& r, const std::string& b) {
    std::string printed = readFile(b + ".p");
    std::string failure;
    if (printed.find(r.construct) == std::string::npos) {
      failure += "\nthe text has no " + std::string(r.construct);
    }
    std::string cvc5 = readFile(b + ".cvc5");
    if (cvc5.find("Parse Error") == std::string::npos || TestSupport::claimOf(cvc5) != Claim::None) {
      failure += "\ncvc5 reads it:\n" + cvc5.substr(0, 500);
    }
    std::string zelmarn = readFile(b + ".zelmarn");
    if (TestSupport::claimOf(zelmarn) != Claim::Refutation) {
      failure += std::string("\nzelmarn: the text is ") + TestSupport::claimName(TestSupport::claimOf(zelmarn)) + "\n" +
                 zelmarn.substr(0, 500);
    }
    std::string e = readFile(b + ".e");
    if ((TestSupport::claimOf(e) == Claim::Refutation) != r.eReads) {
      failure += std::string("\nE: the text is ") + TestSupport::claimName(TestSupport::claimOf(e)) + "\n" + e.substr(0, 500);
    }
    return failure.empty() ? "" : std::string(r.name) + " by " + r.mode + failure + "\n" + printed.substr(0, 2000);
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-printed-readers-runs-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

// A numeral of a fof or cnf problem is a constant of $i, which may equal
// another numeral; E and cvc5 read a bare 1 there as a number, distinct
// from 2. Every printing mode's text of such a problem is read by zelmarn,
// E and cvc5 with the input's answer: two numerals a model may equal, a
// numeral beside a quoted name that spells it (another constant), a
// theorem over numerals, and cnf input.
TEST(PrintedProblems, UntypedNumeralsReadBackInZelmarnEAndCvc5)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-printed-numerals-");
  ASSERT_FALSE(folder.empty());
  struct Row {
    const char* name;
    const char* text;
    Claim answer;
  };
  const Row rows[] = {
      {"numerals_may_be_equal", "fof(a, axiom, c = 1).\nfof(b, axiom, c = 2).\n", Claim::Model},
      {"numeral_beside_its_quoted_name",
       "fof(a, axiom, c = 1).\nfof(b, axiom, d = '1').\nfof(c, axiom, c != d).\nfof(d, axiom, e = '1_1').\n"
       "fof(e, axiom, c != e).\n",
       Claim::Model},
      {"rational_and_real", "fof(a, axiom, c = 1/2).\nfof(b, axiom, c = 0.5).\nfof(c, axiom, c = -3).\n", Claim::Model},
      {"numeral_theorem", "fof(a, axiom, ![X]: (p(X) => q(X))).\nfof(b, axiom, p(1)).\nfof(c, conjecture, q(1)).\n",
       Claim::Refutation},
      {"cnf_numerals", "cnf(a, axiom, c = 1).\ncnf(b, axiom, c = 2).\ncnf(c, axiom, p(1)).\ncnf(d, axiom, ~p(3)).\n",
       Claim::Model},
  };
  struct Run {
    const Row* row;
    std::string mode;
  };
  std::vector<Run> runs;
  for (const Row& r : rows) {
    std::ofstream(folder + "/" + r.name + ".p") << r.text;
    for (const std::string& mode : printingModes(false)) {
      runs.push_back({&r, mode});
    }
    runs.push_back({&r, "axiom_selection"});
  }
  auto line = [&](const Run& r, const std::string& b) {
    std::string file = folder + "/" + r.row->name + ".p";
    return readByPeersLine("'" ZELMARN_BINARY_DIR "/zelmarn' --mode " + r.mode + " '" + file + "'", "2>/dev/null", b);
  };
  auto check = [](const Run& r, const std::string& b) {
    std::string failure = peersDiffer(b, r.row->answer, false);
    return failure.empty() ? "" : std::string(r.row->name) + " by " + r.mode + failure;
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-printed-numerals-runs-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

// The text of a datatype whose values nest values of its own sort says that
// it is weaker; one of values without such nesting does not need to.
TEST(PrintedProblems, OutputSaysWhereItIsWeaker)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-printed-weaker-");
  ASSERT_FALSE(folder.empty());
  struct Row {
    const char* declaration;
    bool weaker;
  };
  const Row rows[] = {
      {"(declare-datatypes ((C 0)) (((r) (g) (b))))", false},
      {"(declare-datatypes ((P 0)) (((mk (fst Bool) (snd Int)))))", false},
      {"(declare-datatypes ((L 0)) (((nil) (cons (hd Int) (tl L)))))", true},
      {"(declare-datatypes ((T 0) (F 0)) (((leaf) (node (kids F)))((empty) (more (first T) (rest F)))))", true},
      {"(declare-datatypes ((T 0) (F 0)) (((leaf) (node (kids F)))((empty) (one (only T)))))", true},
      {"(declare-codatatypes ((S 0)) (((scons (shd Int) (stl S)))))", true},
  };
  for (const Row& row : rows) {
    std::string file = folder + "/d.smt2";
    std::ofstream(file) << row.declaration << "(check-sat)\n";
    std::string out = folder + "/d.p";
    std::string cmd = "'" ZELMARN_BINARY_DIR "/zelmarn' --input_syntax smtlib2 --mode output '" + file + "' > '" + out +
                      "' 2>&1";
    ASSERT_EQ(0, std::system(cmd.c_str())) << row.declaration;
    std::string text = readFile(out);
    EXPECT_EQ(row.weaker, text.find(weakerText) != std::string::npos) << row.declaration << "\n" << text;
    // every datatype's meaning is in the text: at least the exhaustiveness axiom
    EXPECT_NE(std::string::npos, text.find("axiom")) << text;
  }
  std::filesystem::remove_all(folder);
}

// The cnf clauses that clausify, preprocess and preprocess2 print hold no
// sorts: read back, a number, boolean or interpreted symbol in them is an
// uninterpreted symbol, a variable of another sort ranges over $i, and a
// variable of $i over the numbers and booleans in them. A typed problem's
// text read back by zelmarn or E with another answer must say so in its
// first lines: weaker where a reader finds a model of a refuted input (its
// numerals read as constants that may be equal), stronger where it refutes
// a satisfiable one (a sort of one value that becomes $i, individuals all
// equal beside two numbers). The clausify text of each row has exactly
// the caveats the row names; an untyped problem's numerals, or sorts of
// only individuals, need none.
TEST(PrintedProblems, UntypedTextsSayWhatTheyLose)
{
  TestSupport::NoTimeLimit noLimit;
  std::string folder = TestSupport::makeScratchFolder("zelmarn-printed-untyped-");
  ASSERT_FALSE(folder.empty());
  const char* const stronger = "% This text is stronger than the input";
  struct Row {
    const char* name;
    const char* text;
    Claim answer;
    bool weaker;   // the caveats of the clausify text
    bool stronger;
  };
  const Row rows[] = {
      {"integers_differ", "tff(a, axiom, 2147483647 = -2147483648).\n", Claim::Refutation, true, false},
      {"reals_differ", "tff(a, axiom, 2147483647.5 = 2147483646.5).\n", Claim::Refutation, true, false},
      {"rationals_differ", "tff(a, axiom, 2147483647/3 = 2147483646/3).\n", Claim::Refutation, true, false},
      {"large_integers_differ", "tff(a, axiom, 4294967296 = 4294967297).\n", Claim::Refutation, true, false},
      // the theory axioms quantify over the integers
      {"sum", "tff(a, axiom, $sum(2147483646, 1) != 2147483647).\n", Claim::Refutation, true, true},
      {"sort_of_one_value",
       "tff(s_t, type, s: $tType).\ntff(a_t, type, a: s).\ntff(a, axiom, ![X: s, Y: s]: X = Y).\n"
       "tff(b, axiom, u != v).\n",
       Claim::Model, false, true},
      {"declared_sorts",
       "tff(s_t, type, s: $tType).\ntff(a_t, type, a: s).\ntff(b_t, type, b: s).\n"
       "tff(a, axiom, a != b).\ntff(c, axiom, ![X]: X = c).\n",
       Claim::Model, false, false},
      {"individuals", "tff(p_t, type, p: $i > $o).\ntff(a, axiom, ![X]: p(X)).\ntff(b, axiom, ~p(a)).\n",
       Claim::Refutation, false, false},
      // a variable of $i equated to a constant, beside numbers, which a
      // reader takes as individuals: it ranges over them too
      {"individuals_equated_beside_numbers",
       "tff(c_t, type, c: $i).\ntff(a, axiom, ![X: $i]: X = c).\ntff(b, axiom, 5 != 6).\n", Claim::Model, true,
       true},
      // beside declared integers, which keep their sort there
      {"individuals_equated_beside_declared_integers",
       "tff(c_t, type, c: $i).\ntff(k_t, type, k: $int).\ntff(m_t, type, m: $int).\n"
       "tff(a, axiom, ![X: $i]: X = c).\ntff(b, axiom, k != m).\n",
       Claim::Model, false, false},
      // no equation of one: a number does there what some individual does
      {"individuals_beside_numbers",
       "tff(p_t, type, p: $i > $o).\ntff(q_t, type, q: $int > $o).\n"
       "tff(a, axiom, ![X: $i]: (p(X) | q(5))).\ntff(b, axiom, ~p(a) | ~q(5)).\n"
       "tff(c, axiom, ![X: $i]: (p(X) | f(X) = b)).\n",
       Claim::Model, true, false},
      {"fof_numerals", "fof(a, axiom, ![X]: (p(X) => q(X))).\nfof(b, axiom, p(1)).\nfof(c, conjecture, q(1)).\n",
       Claim::Refutation, false, false},
  };
  struct Run {
    const Row* row;
    std::string mode;
  };
  std::vector<Run> runs;
  for (const Row& r : rows) {
    std::ofstream(folder + "/" + r.name + ".p") << r.text;
    for (const char* mode : {"clausify", "preprocess", "preprocess2"}) {
      runs.push_back({&r, mode});
    }
  }
  auto line = [&](const Run& r, const std::string& b) {
    std::string file = folder + "/" + r.row->name + ".p";
    return "'" ZELMARN_BINARY_DIR "/zelmarn' --mode " + r.mode + " '" + file + "' > '" + b + ".p' 2>/dev/null; " +
           TestSupport::programLine(20, "-t 5", b + ".p", b + ".zelmarn") +
           "; timeout 20 eprover --auto -s --cpu-limit=5 '" + b + ".p' > '" + b + ".e' 2>&1; true";
  };
  auto check = [&](const Run& r, const std::string& b) {
    std::string printed = readFile(b + ".p");
    std::string head = printed.substr(0, printed.find("\n", printed.find_last_of('%') + 1) + 1);
    bool saysWeaker = head.find(weakerText) != std::string::npos;
    bool saysStronger = head.find(stronger) != std::string::npos;
    std::string what = std::string(r.row->name) + " by " + r.mode + ": ";
    std::string failure;
    if (r.mode == "clausify" && (saysWeaker != r.row->weaker || saysStronger != r.row->stronger)) {
      failure += what + "the caveats are not the row's\n";
    }
    for (const char* reader : {"zelmarn", "e"}) {
      Claim claim = TestSupport::claimOf(readFile(b + "." + reader));
      bool model = r.row->answer == Claim::Refutation && claim == Claim::Model && !saysWeaker;
      bool refuted = r.row->answer == Claim::Model && claim == Claim::Refutation && !saysStronger;
      if (model || refuted) {
        failure += what + reader + " reads the text as " + TestSupport::claimName(claim) + ", the input is " +
                   TestSupport::claimName(r.row->answer) + ", and the text does not say it is " +
                   (model ? "weaker" : "stronger") + "\n";
      }
    }
    return failure.empty() ? "" : failure + printed.substr(0, 1500);
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-printed-untyped-runs-", line, check)) {
    ADD_FAILURE() << f;
  }
  std::filesystem::remove_all(folder);
}

// Every fifteenth shared TPTP problem, every shared script with datatypes
// and every fifth other one that has quantifiers, in each printing mode: the text reads back and its
// answer does not contradict the known status.
TEST(PrintedProblems, SharedProblemsReadBack)
{
  TestSupport::NoTimeLimit noLimit;
  std::vector<std::string> problems = TestSupport::libraryProblems();
  if (problems.empty()) {
    GTEST_SKIP() << "no shared problems at " << TestSupport::libraryRoot();
  }
  TestSupport::LibraryAsTPTP tptp;
  std::vector<PrintRun> runs;
  for (size_t i = 0; i < problems.size(); i += 15) {
    std::string text = readFile(problems[i]);
    bool typed = text.find("tff(") != std::string::npos || text.find("thf(") != std::string::npos;
    for (const PrintRun& r : runsOf(problems[i], false, typed, "", 3, Claim::None)) {
      runs.push_back(r);
    }
  }
  size_t others = 0;
  for (const std::string& s : TestSupport::smtlibProblems()) {
    bool datatypes = readFile(s).find("declare-datatype") != std::string::npos;
    if (datatypes || (!TestSupport::isQuantifierFree(TestSupport::smtlibLogicOf(s)) && others++ % 5 == 0)) {
      for (const PrintRun& r : runsOf(s, true, true, "", 3, Claim::None)) {
        runs.push_back(r);
      }
    }
  }
  auto check = [](const PrintRun& r, const std::string& b) {
    std::string failure = printRunFailure(r, b);
    TestSupport::Szs known = r.script ? TestSupport::smtlibStatusOf(r.file)
                                      : TestSupport::knownStatusOf(readFile(r.file));
    TestSupport::Szs back = TestSupport::szsAnswerOf(readHead(b + ".back"));
    if (failure.empty() && TestSupport::contradicts(known, back)) {
      failure = r.mode + ": the text is " + TestSupport::szsName(back) + ", known " + TestSupport::szsName(known);
    }
    return failure;
  };
  for (const std::string& f : TestSupport::runEach(runs, "zelmarn-printed-shared-", printRunLine, check)) {
    ADD_FAILURE() << f;
  }
}

// The grounding of satisfiable and unsatisfiable problems, with and without
// equality, is plain DIMACS that the sat_solver mode and MiniSat decide as
// the problem is; a warning on the way goes to standard error.
TEST(PrintedProblems, GroundingReadsInTheSatSolverModeAndMinisat)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-printed-grounding-");
  ASSERT_FALSE(folder.empty());
  struct Row {
    const char* text;
    const char* options;
    bool satisfiable;
  };
  const Row rows[] = {
      {"cnf(a, axiom, p(X) | q(X, b)).\ncnf(b, axiom, ~p(a)).\ncnf(c, negated_conjecture, ~q(a, Y)).\n", "", false},
      {"cnf(a, axiom, p(X) | q(X, b)).\ncnf(b, axiom, ~p(a)).\n", "", true},
      {"cnf(a, axiom, a = b).\ncnf(b, axiom, p(a)).\ncnf(c, axiom, ~p(b)).\n", "", false},
      {"cnf(a, axiom, a = b | a = c).\ncnf(b, axiom, p(a)).\ncnf(c, axiom, ~p(b)).\n", "", true},
      {"fof(a, axiom, ![X]: (p(X) => q(X))).\nfof(b, axiom, p(1)).\nfof(c, conjecture, q(1)).\n", "", false},
      {"cnf(a, axiom, p(X) | q(Y) | r(X, Y)).\ncnf(b, axiom, ~p(a)).\n", "-gsp on", true},
  };
  int n = 0;
  for (const Row& row : rows) {
    std::string b = folder + "/" + std::to_string(n++);
    std::ofstream(b + ".p") << row.text;
    std::string z = "'" ZELMARN_BINARY_DIR "/zelmarn' ";
    std::string cmd = z + "--mode grounding " + row.options + " '" + b + ".p' > '" + b + ".cnf' 2> '" + b +
                      ".err'; echo $? > '" + b + ".rc'; minisat -verb=0 '" + b + ".cnf' > /dev/null 2>&1; echo $? > '" +
                      b + ".minisat'; " + z + "--mode sat_solver '" + b + ".cnf' 2>&1 | head -n 1 > '" + b + ".own'";
    ASSERT_EQ(0, std::system(cmd.c_str()));
    std::string printed = readFile(b + ".cnf");
    EXPECT_EQ("0\n", readFile(b + ".rc")) << row.text << printed << readFile(b + ".err");
    EXPECT_EQ(row.satisfiable ? "10\n" : "20\n", readFile(b + ".minisat")) << row.text << printed;
    EXPECT_EQ(row.satisfiable ? "SATISFIABLE\n" : "UNSATISFIABLE\n", readFile(b + ".own")) << row.text << printed;
  }
  EXPECT_NE(std::string::npos, readFile(folder + "/5.err").find("WARNING Broken Constraint: general_splitting(on)"));
  std::filesystem::remove_all(folder);
}

// A warning from the options or the reader is no part of the printed text:
// the text reads back, and the warning is on standard error or a comment.
TEST(PrintedProblems, WarningsStayOutOfTheText)
{
  std::string folder = TestSupport::makeScratchFolder("zelmarn-printed-warnings-");
  ASSERT_FALSE(folder.empty());
  std::ofstream(folder + "/p.p") << "cnf(a, axiom, p(X, Y) | q(Y)).\ncnf(b, axiom, ~p(a, b)).\n";
  struct Row {
    const char* options;
    const char* warning;
  };
  const Row rows[] = {
      {"--mode clausify -gsp on", "WARNING Broken Constraint: general_splitting(on) is not equal to on"},
      {"--mode tclausify -erd on", "WARNING Broken Constraint: equality_resolution_with_deletion(on)"},
      {"--mode output --sat_clause_activity_decay 0.5", "WARNING Broken Constraint: sat_clause_activity_decay"},
      {"--mode preprocess -gsp on", "WARNING Broken Constraint: general_splitting(on)"},
      {"--mode axiom_selection -gsp on", "WARNING Broken Constraint: general_splitting(on)"},
  };
  for (const Row& row : rows) {
    std::string z = "'" ZELMARN_BINARY_DIR "/zelmarn' ";
    std::string b = folder + "/out";
    std::string cmd = z + row.options + " '" + folder + "/p.p' > '" + b + ".p' 2> '" + b + ".err'; " + z +
                      "--mode output '" + b + ".p' > '" + b + ".back' 2>&1";
    EXPECT_EQ(0, std::system(cmd.c_str())) << row.options << "\n" << readFile(b + ".p") << readFile(b + ".back");
    EXPECT_NE(std::string::npos, readFile(b + ".err").find(row.warning)) << row.options;
    EXPECT_EQ(std::string::npos, readFile(b + ".p").find("WARNING")) << row.options;
  }
  std::filesystem::remove_all(folder);
}

} // namespace printedproblemstest
