// The DEV runner and the checks it is built from: reading SZS statuses and
// problem headers, what contradicts what, cutting a proof-check printout
// into steps, spotting arithmetic, taking the conjecture out of a problem,
// telling a crash from a normal end; then the runner itself on a small
// library answered by a stand-in for zelmarn, which must flag every kind of
// fault, with E confirming the proof steps.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/ProverOutput.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TptpText.hpp"

namespace {

using namespace TestSupport;

// Every text goes through both readers, so a row also shows that a prover's status line is not
// taken for a problem header, nor a header for an answer. Where two status lines stand in one text
// the first one counts: ContradictoryAxioms before Satisfiable, and in a header Unsatisfiable
// before Satisfiable. A word outside the known ones, such as ResourceOut or unknown, reads as
// Other, while an empty or absent status reads as None.
TEST(DevChecks, StatusLinesAndHeaders)
{
  struct Case {
    const char* text;
    Szs answer; // as a prover's output
    Szs known;  // as a problem header
  } cases[] = {
      {"% SZS status Theorem for socrates\n", Szs::Theorem, Szs::None},
      {"# SZS status CounterSatisfiable\n", Szs::CounterSatisfiable, Szs::None},
      {"% Refutation found.\n% SZS status ContradictoryAxioms for p\n% SZS status Satisfiable for p\n",
       Szs::ContradictoryAxioms, Szs::None},
      {"# SZS status ResourceOut\n", Szs::Other, Szs::None},
      // a status quoted inside a formula or comment text is no status line
      {"fof(a,axiom, p). % SZS status Theorem\n", Szs::None, Szs::None},
      {"% Status   : Theorem\n", Szs::None, Szs::Theorem},
      {"% Status (intuit.) : Non-Theorem\n% Status   : CounterSatisfiable\n", Szs::None, Szs::CounterSatisfiable},
      {"% Status : Unsatisfiable\n% Status : Satisfiable\n", Szs::None, Szs::Unsatisfiable},
      {"% Status   : \n", Szs::None, Szs::None},
      {"% Status   : unknown\n", Szs::None, Szs::Other},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(szsAnswerOf(c.text), c.answer) << c.text;
    EXPECT_EQ(knownStatusOf(c.text), c.known) << c.text;
  }
}

// The statuses fall into two camps: Theorem, Unsatisfiable and ContradictoryAxioms report a
// refutation, Satisfiable and CounterSatisfiable a model. The contradicting pairs here take one
// from each camp. Other and None decide nothing, so they contradict nothing.
TEST(DevChecks, WhatContradictsWhat)
{
  struct Case {
    Szs a, b;
    bool contradiction;
  } cases[] = {
      {Szs::Theorem, Szs::CounterSatisfiable, true},
      {Szs::Unsatisfiable, Szs::Satisfiable, true},
      {Szs::Satisfiable, Szs::ContradictoryAxioms, true},
      {Szs::CounterSatisfiable, Szs::Theorem, true},
      {Szs::Theorem, Szs::Unsatisfiable, false},
      {Szs::Theorem, Szs::ContradictoryAxioms, false},
      {Szs::Satisfiable, Szs::CounterSatisfiable, false},
      {Szs::Theorem, Szs::Other, false},
      {Szs::None, Szs::Satisfiable, false},
      {Szs::Other, Szs::Theorem, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(contradicts(c.a, c.b), c.contradiction) << szsName(c.a) << " " << szsName(c.b);
    // The relation has to be symmetric, because callers pass the prover's answer and the reference
    // in whichever order suits them.
    EXPECT_EQ(contradicts(c.b, c.a), c.contradiction) << szsName(c.b) << " " << szsName(c.a);
  }
}

// A line "%#" closes a step. The sample has three of them but yields two steps, since the block
// between the last two is empty. The formula with the conjecture role gives the step its name, and
// the comment behind it gives the rule, which may be several words long.
TEST(DevChecks, ProofCheckPrintoutCutIntoSteps)
{
  std::string output = "% SZS status Theorem for t\n"
                       "% SZS output start Proof for t\n"
                       "tff(type_def_5, type, s: $tType).\n"
                       "fof(r9,conjecture, $false ). %resolution\n"
                       "fof(pr3,axiom, p(a) ).\n"
                       "fof(pr4,axiom, ~p(a) ).\n"
                       "%#\n"
                       "fof(r12,conjecture, ( ! [X0] : (q(X0)) ) ). %forward subsumption demodulation\n"
                       "%#\n"
                       "%#\n"
                       "% SZS output end Proof for t\n";
  std::string proof;
  ASSERT_TRUE(proofOf(output, proof));
  std::vector<ProofCheckStep> steps = proofCheckSteps(proof);
  // The size is asserted, not just expected, because the lines below index into the vector.
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].conclusion, "r9");
  EXPECT_EQ(steps[0].rule, "resolution");
  // The text keeps the type declaration that precedes the conclusion and the premises that follow
  // it, so the step can be handed over as a problem of its own. The closing "%#" is left out.
  EXPECT_EQ(steps[0].text, "tff(type_def_5, type, s: $tType).\nfof(r9,conjecture, $false ). %resolution\n"
                           "fof(pr3,axiom, p(a) ).\nfof(pr4,axiom, ~p(a) ).\n");
  EXPECT_EQ(steps[1].conclusion, "r12");
  EXPECT_EQ(steps[1].rule, "forward subsumption demodulation");

  // a proof whose steps are all hidden, and a frame cut short
  ASSERT_TRUE(proofOf("% SZS output start Proof for t\n%#\n% SZS output end Proof for t\n", proof));
  // A proof with no visible steps is still a complete proof: proofOf succeeds and the step list is
  // empty. That differs from the next case, where the end line is missing and proofOf itself
  // fails.
  EXPECT_TRUE(proofCheckSteps(proof).empty());
  EXPECT_FALSE(proofOf("% SZS output start Proof for t\nfof(r1,conjecture, p ). %resolution\n", proof));
  EXPECT_FALSE(proofOf("% SZS status Theorem for t\n", proof));

  // It is the frame around the clause set that counts; a Satisfiable status without it does not
  // show that a set was printed.
  EXPECT_TRUE(hasSaturatedSet("% # SZS output start Saturation.\ncnf(u1,axiom, p).\n% # SZS output end Saturation.\n"));
  EXPECT_FALSE(hasSaturatedSet("% SZS status Satisfiable for t\n"));
}

// A folding step replaces a formula by a name, so its conclusion follows only with the name's
// definition in mind. The rewriting puts the definition's body back in place of the name. From "(a
// & b) | ~sP3" the body is (a & b); from "a | sP3", where the name is positive, it is ~a.
TEST(DevChecks, FoldingStepForE)
{
  // The conclusion holds sP3 as a literal of its own, sP30 as a longer symbol that begins with the
  // same letters and must stay untouched, and sP1 with an argument. One head thus serves every
  // row.
  const std::string head = "fof(r14,conjecture, p | sP3 | q(sP30) | sP1(X0) ). %definition folding\n";
  struct Case {
    const char* premises;
    const char* forE;
  } cases[] = {
      // a ground name is unfolded wherever it stands as a whole symbol, its definition dropped
      {"fof(pr9,axiom, p | sP3 ).\nfof(pr13,axiom, (a & b) | ~sP3 ).\n",
       "fof(r14,conjecture, p | (a & b) | q(sP30) | sP1(X0) ). %definition folding\nfof(pr9,axiom, p | (a & b) ).\n"},
      {"fof(pr9,axiom, p ).\nfof(pr13,axiom, a | sP3 ).\n",
       "fof(r14,conjecture, p | ~a | q(sP30) | sP1(X0) ). %definition folding\nfof(pr9,axiom, p ).\n"},
      {"fof(pr9,axiom, p ).\nfof(pr13,axiom, sP3 <=> (a & b) | c ).\n",
       "fof(r14,conjecture, p | ((a & b) | c) | q(sP30) | sP1(X0) ). %definition folding\nfof(pr9,axiom, p ).\n"},
      // a name with arguments: unfolded where its arguments are the definition's, which stays as an equivalence
      {"fof(pr9,axiom, p | sP1(X1) ).\nfof(pr5,axiom, ( ! [X0] : (q(X0) | r(X0,a) | ~sP1(X0)) ) ).\n",
       "fof(r14,conjecture, p | sP3 | q(sP30) | (q(X0) | r(X0,a)) ). %definition folding\nfof(pr9,axiom, p | sP1(X1) ).\n"
       "fof(pr5,axiom, ( ! [X0] : ((sP1(X0) <=> (q(X0) | r(X0,a)))) ) ).\n"},
      {"fof(pr9,axiom, p ).\nfof(pr6,axiom, ! [X0] : (! [X8] : (q(X8,X0) | ~r(X0)) | sP1(X0)) ).\n",
       "fof(r14,conjecture, p | sP3 | q(sP30) | ~! [X8] : (q(X8,X0) | ~r(X0)) ). %definition folding\n"
       "fof(pr9,axiom, p ).\nfof(pr6,axiom, ! [X0] : ((sP1(X0) <=> ~! [X8] : (q(X8,X0) | ~r(X0)))) ).\n"},
      // a body that is not unitary keeps parentheses: a quantifier over a disjunction, a negated disjunction
      {"fof(pr9,axiom, p ).\nfof(pr6,axiom, ! [X0] : (sP1(X0) <=> ? [X1] : r(X0,X1) | s) ).\n",
       "fof(r14,conjecture, p | sP3 | q(sP30) | (? [X1] : r(X0,X1) | s) ). %definition folding\n"
       "fof(pr9,axiom, p ).\nfof(pr6,axiom, ! [X0] : (sP1(X0) <=> ? [X1] : r(X0,X1) | s) ).\n"},
      {"fof(pr9,axiom, p ).\nfof(pr13,axiom, sP3 <=> ~a | b ).\n",
       "fof(r14,conjecture, p | (~a | b) | q(sP30) | sP1(X0) ). %definition folding\nfof(pr9,axiom, p ).\n"},
      {"fof(pr9,axiom, p ).\nfof(pr6,axiom, ! [X0] : (sP1(X0) <=> ? [X1] : r(X0,X1)) ).\n",
       "fof(r14,conjecture, p | sP3 | q(sP30) | ? [X1] : r(X0,X1) ). %definition folding\n"
       "fof(pr9,axiom, p ).\nfof(pr6,axiom, ! [X0] : (sP1(X0) <=> ? [X1] : r(X0,X1)) ).\n"},
      // the first axiom is the folded formula, never a definition
      {"fof(pr9,axiom, a | ~sP3 ).\n",
       "fof(r14,conjecture, p | sP3 | q(sP30) | sP1(X0) ). %definition folding\nfof(pr9,axiom, a | ~sP3 ).\n"},
      // no definition: the name literal must stand last at the top, with a number
      {"fof(pr9,axiom, p ).\nfof(pr7,axiom, sP3 | q ).\nfof(pr8,axiom, q | ~sPx ).\nfof(pr6,axiom, (q | ~sP3) & r ).\n",
       "fof(r14,conjecture, p | sP3 | q(sP30) | sP1(X0) ). %definition folding\nfof(pr9,axiom, p ).\n"
       "fof(pr7,axiom, sP3 | q ).\nfof(pr8,axiom, q | ~sPx ).\nfof(pr6,axiom, (q | ~sP3) & r ).\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(foldingStepForE(head + c.premises), c.forE) << c.premises;
  }
  // the TPTP step check reads only whole definitions: a half one stays as
  // it stands beside an equivalence that is unfolded
  const std::string mixed = "fof(pr9,axiom, p | sP3 ).\nfof(pr13,axiom, (a & b) | ~sP3 ).\n"
                            "fof(pr14,axiom, sP1(X0) <=> r(X0) ).\n";
  // With false as second argument the half definition of sP3 is no longer used: sP3 stays in the
  // conclusion and pr13 stays among the premises. The equivalence for sP1 is still unfolded,
  // turning sP1(X0) into r(X0). In the default mode the same pr13 would have given (a & b).
  EXPECT_EQ("fof(r14,conjecture, p | sP3 | q(sP30) | r(X0) ). %definition folding\nfof(pr9,axiom, p | sP3 ).\n"
            "fof(pr13,axiom, (a & b) | ~sP3 ).\nfof(pr14,axiom, sP1(X0) <=> r(X0) ).\n",
            foldingStepForE(head + mixed, false));
}

// The conclusion has to equal a whole premise, and that premise may stand anywhere in the list: in
// the first row it is the second one. Being a part of a premise, as p is of p | q, is not enough,
// and a step without premises is no identity.
TEST(DevChecks, ConjectureThatIsAnAxiom)
{
  struct Case {
    const char* step;
    bool identity;
  } cases[] = {
      {"fof(r5,conjecture, p | (a & b) ). %definition folding\nfof(pr1,axiom, q ).\nfof(pr2,axiom, p | (a & b) ).\n", true},
      {"fof(r5,conjecture, p | (a & b) ). %definition folding\nfof(pr2,axiom, p | (a & c) ).\n", false},
      {"fof(r5,conjecture, p ). %definition folding\nfof(pr2,axiom, p | q ).\n", false},
      {"fof(r5,conjecture, p ). %definition folding\n", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(conjectureIsAnAxiom(c.step), c.identity) << c.step;
  }
}

// Three things count as arithmetic: an interpreted sort such as $int, an interpreted symbol such
// as $less or $sum, and a numeral, be it signed, rational or decimal. The match is on whole
// symbols, so $lessx does not count as $less.
TEST(DevChecks, Arithmetic)
{
  struct Case {
    const char* text;
    bool arithmetic;
  } cases[] = {
      {"tff(r1,conjecture, ! [X0:$int] : p(X0) ). %evaluation\n", true},
      {"tff(r1,conjecture, $less(a,b) ).\n", true},
      {"tff(r1,conjecture, p($sum(a,b)) ).\n", true},
      {"tff(r1,conjecture, p(3) ).\n", true},
      {"tff(r1,conjecture, p(-3) ).\n", true},
      {"tff(r1,conjecture, q(a,1/2) ).\n", true},
      {"tff(r1,conjecture, a = 2.5 ).\n", true},
      // names with digits, declarations, comments and quotes are no numbers
      {"fof(r19,conjecture, p(X10,sK3) ). %superposition 2\n", false},
      {"tff(type_def_5, type, s: $tType).\nfof(pr12,axiom, q(c_7) ).\n", false},
      {"fof(r1,conjecture, p('12') ).\n", false},
      {"fof(r1,conjecture, p(lesser) | $lessx ).\n", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hasArithmetic(c.text), c.arithmetic) << c.text;
  }
}

// Removal runs from the formula's first letter through its closing ")." and leaves the rest of the
// text alone, which is why the first row ends in two newlines: its own and that of the removed
// line. The end must be found outside quotes, as 'a).b' shows. A negated_conjecture is a clause of
// the problem and stays.
TEST(DevChecks, ConjectureTakenOut)
{
  struct Case {
    const char* text;
    const char* axioms;
  } cases[] = {
      {"fof(a,axiom, p).\nfof(c,conjecture, q).\n", "fof(a,axiom, p).\n\n"},
      {"include('Axioms/A.ax').\nfof( c , conjecture , ( q(a) & r ) ).\nfof(b,axiom,s).\n",
       "include('Axioms/A.ax').\n\nfof(b,axiom,s).\n"},
      // a role word inside a quoted name, a comment or a nested term is not the role
      {"fof('conjecture',axiom, p).\n", "fof('conjecture',axiom, p).\n"},
      {"% fof(c,conjecture, q).\nfof(a,axiom, f(conjecture)).\n", "% fof(c,conjecture, q).\nfof(a,axiom, f(conjecture)).\n"},
      {"fof(c,conjecture, p('a).b')). /* ). */ fof(a,axiom, q).\n", " /* ). */ fof(a,axiom, q).\n"},
      {"cnf(a,axiom, p | q).\ncnf(b,negated_conjecture, ~p).\n", "cnf(a,axiom, p | q).\ncnf(b,negated_conjecture, ~p).\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withoutConjectures(c.text), c.axioms) << c.text;
  }
}

TEST(DevChecks, CrashOrNormalEnd)
{
  // Builds the outcome of a process that started and ended by itself with the given code.
  auto exitWith = [](int status) {
    ProcessOutcome o;
    o.started = o.exited = true;
    o.status = status;
    return o;
  };
  ProcessOutcome segv;
  segv.started = true;
  segv.signal = 11;
  // Exit code 0 and a proper answer, so the deadline flag alone has to make this one a crash.
  ProcessOutcome hung = exitWith(0);
  hung.wallKilled = true;
  // Exit code and output must fit together: 0 goes with an answer, 1 with a message that the
  // search gave up. A mismatch either way is a crash, as is silence. A sanitizer report on the
  // error stream counts even when code and output match.
  struct Case {
    ProcessOutcome run;
    const char* out;
    const char* err;
    bool crash;
  } cases[] = {
      {exitWith(0), "% SZS status Theorem for t\n", "", false},
      {exitWith(0), "% SZS status Satisfiable for t\n", "", false},
      {exitWith(1), "% Time limit reached!\n", "", false},
      {exitWith(1), "% Refutation not found, incomplete strategy\n", "", false},
      {exitWith(0), "% Time limit reached!\n", "", true},
      {exitWith(1), "% SZS status Theorem for t\n", "", true},
      {exitWith(1), "", "", true},
      {exitWith(4), "", "User error: bad option\n", true},
      {exitWith(1), "% Time limit reached!\n", "==1==ERROR: AddressSanitizer: heap-use-after-free\n", true},
      {exitWith(0), "% SZS status Theorem for t\n", "Term.cpp:10:3: runtime error: signed integer overflow\n", true},
      {segv, "% SZS status Theorem for t\n", "", true},
      {hung, "% SZS status Theorem for t\n", "", true},
  };
  for (const Case& c : cases) {
    // crashOf returns a description of the crash, and an empty string means a normal end.
    EXPECT_EQ(!crashOf(c.run, c.out, c.err).empty(), c.crash) << c.out << c.err;
  }
}

// Four jobs share two slots and finish out of order, yet outcome i must belong to job i.
TEST(DevChecks, BatchReportsEachEnd)
{
  std::vector<ProcessJob> jobs(4);
  jobs[0].argv = {"sh", "-c", "exit 3"};
  // In sh, $$ is the shell's own process id, so the job itself dies by the signal instead of
  // exiting with a code that reports a child's death.
  jobs[1].argv = {"sh", "-c", "kill -SEGV $$"};
  jobs[2].argv = {"sh", "-c", "sleep 30"};
  // The limit is in seconds and far below the sleep of 30, so the job can end only by being
  // killed.
  jobs[2].wallLimit = 0.3;
  jobs[3].argv = {"/nonexistent/program"};
  std::vector<ProcessOutcome> o = runBatch(jobs, 2);
  EXPECT_TRUE(o[0].exited);
  EXPECT_EQ(o[0].status, 3);
  EXPECT_FALSE(o[1].exited);
  EXPECT_EQ(o[1].signal, 11);
  EXPECT_TRUE(o[2].wallKilled);
  EXPECT_FALSE(o[2].exited);
  // A program that cannot be executed has to be told apart from one that ran and failed.
  EXPECT_FALSE(o[3].started);
}

// A library of eight problems and a stand-in for zelmarn that prints, for
// X.p, the file X.answer and exits with X.status.
class DevRunOnStandIn : public ::testing::Test {
protected:
  // The scratch folder plays the shared folder that ZELMARN_SHARED names. Problems lie in
  // problems/tptp/P below it, so the report calls them P/name.p.
  void SetUp() override
  {
    _dir = makeScratchFolder("zelmarn-devrun-");
    ASSERT_FALSE(_dir.empty());
    std::filesystem::create_directories(_dir + "/problems/tptp/P");
    _fake = _dir + "/zelmarn";
    // The loop leaves the last argument in p, so the problem file must come last on the command
    // line and the options before it are ignored. ${p%.p} strips the suffix to reach the
    // neighbouring files. The status file holds either an exit code or the word segv, on which the
    // script kills itself.
    std::ofstream(_fake) << "#!/bin/sh\n"
                            "for a; do p=$a; done\n"
                            "cat \"${p%.p}.answer\"\n"
                            "s=$(cat \"${p%.p}.status\")\n"
                            "[ \"$s\" = segv ] && kill -SEGV $$\n"
                            "exit $s\n";
    // A stream creates the file without execute permission, and the runner has to start it as a
    // program.
    chmod(_fake.c_str(), 0755);
  }
  void TearDown() override
  {
    // TearDown runs even when the assertion in SetUp has failed, and then there is no folder to
    // remove.
    if (!_dir.empty()) {
      std::filesystem::remove_all(_dir);
    }
  }
  // The status is a string because it may be segv as well as a number. The answer is printed as it
  // stands, so a test can pair any answer with any header.
  void problem(const std::string& name, const std::string& text, const std::string& answer, const std::string& status)
  {
    std::string base = _dir + "/problems/tptp/P/" + name;
    std::ofstream(base + ".p") << text;
    std::ofstream(base + ".answer") << answer;
    std::ofstream(base + ".status") << status << "\n";
  }
  // The same script serves as release and debug build, so every problem is run twice and the
  // totals in the report are twice those of one build. Standard output alone is returned.
  std::string run(int& status)
  {
    std::string out = _dir + "/out";
    std::string cmd = "ZELMARN_SHARED='" + _dir + "' '" ZELMARN_BINARY_DIR "/DevRun' --only default --release '" +
                      _fake + "' --debug '" + _fake + "' > '" + out + "' 2>/dev/null";
    int st = std::system(cmd.c_str());
    // The value of std::system is a wait status, not an exit code; -1 marks an abnormal end, which
    // matches none of the codes the tests expect.
    status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return readFile(out);
  }
  std::string _dir, _fake;
};

TEST_F(DevRunOnStandIn, FlagsEveryKindOfFault)
{
  if (std::system("command -v eprover >/dev/null 2>&1") != 0) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  const std::string theorem = "% Status   : Theorem\nfof(a,axiom, p).\nfof(c,conjecture, p).\n";
  // Writes one formula in the layout of a printed proof, with its source, a file or an inference,
  // as the last field.
  auto step = [](const char* name, const char* formula, const char* source) {
    return std::string("fof(") + name + ",plain,(\n  " + formula + "),\n  " + source + ").\n";
  };
  // Here f5 follows from f3 and f4, while r(a) in f6 does not follow from q(a). For f9, take u and
  // w true, sP1 and s false: both premises hold and sP1 | s fails. f13 uses $less, so it is
  // reported as arithmetic and left unconfirmed. Conclusions are printed before their premises, so
  // the reader may not count on order.
  const std::string proof =
      "% SZS status Theorem for t\n% SZS output start Proof for t\n" +
      step("f5", "q(a)", "inference(resolution,[],[f3,f4])") +
      step("f3", "( ! [X0] : (p(X0) => q(X0)) )", "file('t.p',unknown)") + step("f4", "p(a)", "file('t.p',unknown)") +
      step("f6", "r(a)", "inference(superposition,[],[f5])") +
      // folding by a one-way definition: unmarked (the old printing) it
      // does not follow and is refuted; marked esa (f12) it is exempt
      step("f9", "sP1 | s", "inference(definition_folding,[],[f8,f7])") +
      step("f8", "(u & w) | s", "file('t.p',unknown)") +
      step("f7", "(u & w) | ~sP1", "introduced(predicate_definition_introduction,[new_symbols(naming,[sP1])])") +
      step("f12", "( ! [X0] : (sP2(X0) | s) )", "inference(definition_folding,[status(esa)],[f11,f10])") +
      step("f11", "( ! [X0] : ((v(X0) & w) | s) )", "file('t.p',unknown)") +
      step("f10", "( ! [X0] : ((v(X0) & w) | ~sP2(X0)) )",
           "introduced(predicate_definition_introduction,[new_symbols(naming,[sP2])])") +
      "tff(f13,plain,(\n  $less(1,2)),\n  inference(cnf_transformation,[],[f5])).\n"
      "% SZS output end Proof for t\n";
  // A complete frame without steps: the answer has its proof, and only the status is left to
  // judge.
  const std::string emptyProof = "% SZS output start Proof for t\n% SZS output end Proof for t\n";
  problem("a-proved", theorem, proof, "0");
  // The saturated set is there, so the wrong answer is the one fault of this problem.
  problem("b-wrong", theorem, "% SZS status CounterSatisfiable for t\n% # SZS output start Saturation.\n"
                              "% # SZS output end Saturation.\n", "0");
  problem("c-no-set", "% Status   : Satisfiable\ncnf(a,axiom, p).\n", "% SZS status Satisfiable for t\n", "0");
  // The answer is right but the process dies after printing it. It counts as a crash and as
  // unknown, not as solved.
  problem("d-crash", theorem, "% SZS status Theorem for t\n", "segv");
  // ContradictoryAxioms does not contradict the header Theorem, so comparing the two finds
  // nothing. The fault shows only when the axioms are tried without the conjecture: p alone is
  // satisfiable.
  problem("e-axioms-consistent", theorem,
          "% SZS status ContradictoryAxioms for t\n" + emptyProof, "0");
  // The counterpart of the previous problem: p and ~p really do contradict each other, so the same
  // answer is right.
  problem("f-axioms-contradictory", "% Status   : Theorem\nfof(a,axiom, p).\nfof(b,axiom, ~p).\nfof(c,conjecture, q).\n",
          "% SZS status ContradictoryAxioms for t\n" + emptyProof, "0");
  problem("g-time-limit", theorem, "% Time limit reached!\n", "1");
  // p used with two arities: no TPTP
  problem("h-unreadable", theorem,
          "% SZS status Theorem for t\n% SZS output start Proof for t\n" + step("f2", "p(a)", "file('t.p',unknown)") +
              step("f3", "p", "inference(resolution,[],[f2])") + "% SZS output end Proof for t\n",
          "0");
  int status = 0;
  std::string out = run(status);
  EXPECT_EQ(status, 1) << out;
  // Solved are a, e, f and h, saturated b and c, unknown d and g, which makes the eight. Wrong are
  // b and e. The steps also add up to eight, seven in a and one in h; steps read from a file are
  // not counted.
  const std::string counts = "solved 4, saturated 2, unknown 2, wrong 2, crashes 1, missing proofs or sets 1, "
                             "unreadable proofs 1; steps confirmed 1, exempt 3, unconfirmed 2, refuted 2\n";
  EXPECT_NE(out.find("default [Release, whole set of 8, 2 s, every step checked]: " + counts), std::string::npos) << out;
  EXPECT_NE(out.find("default [Debug, whole set of 8, 2 s, every step checked]: " + counts), std::string::npos) << out;
  // In each build six problems fail, a to e and h, and two pass, f and g. Over both builds that
  // gives 12 failed and 4 passed, and the two wrong answers become four.
  for (const char* fault : {"P/b-wrong.p: WRONG ANSWER CounterSatisfiable on a problem known Theorem",
                            "P/c-no-set.p: NO SATURATED SET after Satisfiable", "P/d-crash.p: CRASH signal 11",
                            "P/e-axioms-consistent.p: WRONG ANSWER ContradictoryAxioms",
                            "P/a-proved.p: REFUTED STEP f6 (superposition): E says CounterSatisfiable",
                            "P/a-proved.p: REFUTED STEP f9 (definition_folding): E says CounterSatisfiable",
                            "P/h-unreadable.p: BAD PROOF: E cannot read the proof",
                            "unconfirmed in P/a-proved.p: f13 (cnf_transformation, arithmetic)", "!!! 4 WRONG ANSWERS !!!",
                            "dev: 4 passed, 12 failed"}) {
    EXPECT_NE(out.find(fault), std::string::npos) << fault << "\n" << out;
  }
  // With the colon this would be a fault line for f, whose answer is right.
  EXPECT_EQ(out.find("f-axioms-contradictory.p:"), std::string::npos) << out;
  EXPECT_EQ(out.find("f5 (resolution"), std::string::npos) << out;
}

// A saturated set with its frame passes, and so does a time limit on a known theorem: leaving a
// problem open is no fault. Two problems in two builds make the four passes. No proof is printed,
// so the test does not ask for E.
TEST_F(DevRunOnStandIn, CleanRunPasses)
{
  problem("a", "% Status   : Satisfiable\ncnf(a,axiom, p).\n",
          "% SZS status Satisfiable for t\n% # SZS output start Saturation.\ncnf(u1,axiom, p).\n"
          "% # SZS output end Saturation.\n",
          "0");
  problem("b", "% Status   : Theorem\nfof(c,conjecture, p).\n", "% Time limit reached!\n", "1");
  int status = 0;
  std::string out = run(status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("dev: 4 passed, 0 failed"), std::string::npos) << out;
}

// A FOOL paramodulation step holds only with $o two-valued: it never goes
// to E (this one E would refute) and is listed apart.
TEST_F(DevRunOnStandIn, FoolParamodulationStepsAreListedUnchecked)
{
  if (std::system("command -v eprover >/dev/null 2>&1") != 0) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  problem("a", "% Status   : Theorem\nfof(c,conjecture, p).\n",
          "% SZS status Theorem for t\n% SZS output start Proof for t\n"
          "fof(f4,plain,(\n  ~p),\n  inference(fool_paramodulation,[],[f1])).\n"
          "fof(f1,plain,(\n  p),\n  file('t.p',unknown)).\n"
          "% SZS output end Proof for t\n",
          "0");
  int status = 0;
  std::string out = run(status);
  EXPECT_EQ(status, 0) << out;
  // E would find ~p not to follow from p, so a count of zero shows that the step was held back,
  // and the exit code 0 that listing it is no failure.
  EXPECT_NE(out.find("refuted 0"), std::string::npos) << out;
  EXPECT_NE(out.find("in P/a.p: f4 (fool paramodulation)"), std::string::npos) << out;
}

} // namespace
