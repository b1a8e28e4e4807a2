// The answer of a proof attempt in each output mode and the input errors that
// need no reader.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <iostream>

#include <sstream>
#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Shell/UIHelper.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using Lib::env;
using Shell::Statistics;
using Shell::UIHelper;

namespace {

// Each case puts a state into the process-wide env and UIHelper's static flags, has UIHelper print
// the answer for it, and compares the text. SetUp fixes what would otherwise vary between runs:
// the problem name in the status lines and the statistics block at the end. A case then sets the
// output mode, the termination reason and whatever result goes with it, and reads the printed text
// through result(). TearDown puts the shared state back, because env and the static flags outlive
// the fixture. The last two cases look at UIHelper's user errors instead of its answers.
class UIHelperTest : public TestSupport::UnitFixture {
protected:
  // The statistics are copied before a case touches them, and the old problem name is kept before
  // "prob" replaces it, so TearDown has the earlier values to return to.
  void SetUp() override
  {
    UnitFixture::SetUp();
    _saved = *env.statistics;
    // With the statistics off, an answer ends with its own text and can be compared whole. The
    // third argument is the option's default.
    setOption("statistics", "none", "brief");
    _problemName = env.options->problemName();
    env.options->setProblemName("prob");
  }
  void TearDown() override
  {
    *env.statistics = _saved;
    // These flags are static, so a value left by one case would change the next: a leftover true
    // here turns Satisfiable into CounterSatisfiable.
    UIHelper::s_haveConjecture = false;
    UIHelper::s_proofHasConjecture = true;
    UIHelper::satisfiableStatusWasAlreadyOutput = false;
    UnitFixture::TearDown();
    env.options->setProblemName(_problemName);
  }
  // Prints from the current env and flags into a string. A case may change one setting and call it
  // again to see the effect of that setting alone.
  static std::string result()
  {
    std::ostringstream out;
    UIHelper::outputResult(out);
    return out.str();
  }
  // Gives the expected proof text from the same printer the answer uses, so the refutation case
  // checks the frame around the proof and not the wording of its steps.
  static void InferenceStoreProof(std::ostream& out, Clause* e) { InferenceStore::instance()->outputProof(out, e); }

private:
  // A copy of the whole object, so the refutation, saturated set and model that cases assign are
  // replaced by their earlier values together.
  Statistics _saved;
  vstring _problemName;
};

TEST_F(UIHelperTest, OutcomesWithoutAProofInEachOutputMode)
{
  // One row is a complete input and its exact output. The conjecture flag matters for SATISFIABLE
  // in szs mode: false gives Satisfiable, true gives CounterSatisfiable. In zelmarn mode the same
  // reason prints no status line at all. No saturated set is given, so the saturation frames are
  // empty.
  struct Case {
    const char* mode;
    Statistics::TerminationReason reason;
    bool conjecture;
    const char* text;
  } cases[] = {
      {"smtcomp", Statistics::REFUTATION, false, "unsat\n"},
      {"smtcomp", Statistics::SATISFIABLE, false, "sat\n"},
      {"smtcomp", Statistics::TIME_LIMIT, false, "unknown\n"},
      {"smtcomp", Statistics::MEMORY_LIMIT, false, "unknown\n"},
      {"smtcomp", Statistics::UNKNOWN, false, "unknown\n"},
      {"smtcomp", Statistics::INAPPROPRIATE, false, "unknown\n"},
      {"smtcomp", Statistics::REFUTATION_NOT_FOUND, false, "unknown\n"},
      {"smtcomp", Statistics::ACTIVATION_LIMIT, false, "Activation limit reached!\n"},
      {"smtcomp", Statistics::SAT_UNSATISFIABLE, false, "good job\n"},
      {"smtcomp", Statistics::SAT_SATISFIABLE, false, "# SZS output start Saturation.\n# SZS output end Saturation.\n"},
      {"szs", Statistics::TIME_LIMIT, false, "% Time limit reached!\n"},
      {"szs", Statistics::MEMORY_LIMIT, false, "% Memory limit exceeded!\n"},
      {"szs", Statistics::UNKNOWN, false, "% Unknown reason of termination!\n"},
      {"szs", Statistics::INAPPROPRIATE, false, "% Terminated due to inappropriate strategy.\n"},
      {"szs", Statistics::REFUTATION_NOT_FOUND, false, "% Refutation not found, incomplete strategy\n"},
      {"szs", Statistics::SAT_UNSATISFIABLE, false, "good job\n"},
      {"szs", Statistics::SATISFIABLE, false,
       "% SZS status Satisfiable for prob\n% # SZS output start Saturation.\n% # SZS output end Saturation.\n"},
      {"szs", Statistics::SATISFIABLE, true,
       "% SZS status CounterSatisfiable for prob\n% # SZS output start Saturation.\n"
       "% # SZS output end Saturation.\n"},
      {"zelmarn", Statistics::TIME_LIMIT, false, "Time limit reached!\n"},
      {"zelmarn", Statistics::SATISFIABLE, true, "# SZS output start Saturation.\n# SZS output end Saturation.\n"},
      {"brisel", Statistics::ACTIVATION_LIMIT, false, "Activation limit reached!\n"},
  };
  // All rows run in one test, so each sets all three inputs again and nothing carries over from
  // the row before.
  for (const Case& c : cases) {
    setOption("output_mode", c.mode, "szs");
    env.statistics->terminationReason = c.reason;
    UIHelper::s_haveConjecture = c.conjecture;
    EXPECT_EQ(c.text, result()) << c.mode << " " << c.reason;
  }
}

TEST_F(UIHelperTest, StatisticsCloseEveryAnswerButTheBareWords)
{
  setOption("statistics", "brief", "brief");
  setOption("output_mode", "smtcomp", "szs");
  env.statistics->terminationReason = Statistics::TIME_LIMIT;
  EXPECT_EQ("unknown\n", result());
  setOption("output_mode", "zelmarn", "szs");
  // Only this one line is searched for, as the rest of the statistics is not what the case is
  // about.
  EXPECT_NE(std::string::npos, result().find("Termination reason: Time limit\n"));
}

TEST_F(UIHelperTest, SatisfiableResults)
{
  Statistics& stats = *env.statistics;
  stats.terminationReason = Statistics::SATISFIABLE;
  Clause* c = input({lit("p", true)});
  stats.saturatedSet = UnitList::singleton(c);
  // The number is read from the clause because it is part of the printed name, and writing it out
  // would tie the test to the clauses made earlier.
  std::string n = std::to_string(c->number());
  EXPECT_EQ("% SZS status Satisfiable for prob\n% # SZS output start Saturation.\ncnf(u" + n +
                ",axiom,\n    p).\n% # SZS output end Saturation.\n",
            result());

  // a model builder that printed the status itself
  stats.model = "model text\n";
  // With the flag set the status line is left out. The saturated set is still there, yet only the
  // model is printed, so a model takes precedence over it.
  UIHelper::satisfiableStatusWasAlreadyOutput = true;
  EXPECT_EQ("% SZS output start FiniteModel for prob\nmodel text\n% SZS output end FiniteModel for prob\n", result());
  setOption("output_mode", "zelmarn", "szs");
  EXPECT_EQ("model text\n", result());
}

TEST_F(UIHelperTest, RefutationStatusAndProofFrame)
{
  Statistics& stats = *env.statistics;
  stats.terminationReason = Statistics::REFUTATION;
  Clause* a = input({lit("p", true)});
  Clause* b = input({lit("p", false)});
  // The empty clause, resolved from p and its negation, is the smallest refutation with two
  // premises to print.
  Clause* e = clause({}, GeneratingInference2(InferenceRule::RESOLUTION, a, b));
  stats.refutation = e;
  // the printed proof carries the depth down to the refutation
  a->inference().setInductionDepth(3);
  std::ostringstream proof;
  InferenceStoreProof(proof, e);
  // The second flag counts only when there is a conjecture: true with false gives
  // ContradictoryAxioms, while without a conjecture both of its values give Unsatisfiable.
  struct Case {
    bool conjecture, proofHasConjecture;
    const char* status;
  } cases[] = {
      {true, true, "Theorem"},
      {true, false, "ContradictoryAxioms"},
      {false, true, "Unsatisfiable"},
      {false, false, "Unsatisfiable"},
  };
  for (const Case& c : cases) {
    UIHelper::s_haveConjecture = c.conjecture;
    UIHelper::s_proofHasConjecture = c.proofHasConjecture;
    // Set to zero in each round, since the 3 left by the round before would satisfy the check
    // below even if printing had stopped recording the depth.
    stats.maxInductionDepth = 0;
    EXPECT_EQ(std::string("% Refutation found. Thanks to Petra!\n% SZS status ") + c.status +
                  " for prob\n% SZS output start Proof for prob\n" + proof.str() + "% SZS output end Proof for prob\n",
              result());
    EXPECT_EQ(3u, stats.maxInductionDepth);
  }

  setOption("output_mode", "zelmarn", "szs");
  EXPECT_EQ("Refutation found. Thanks to Petra!\n" + proof.str(), result());

  // The last row of the table left both flags false, which is why the status expected below is
  // Unsatisfiable.
  setOption("proof", "off", "on");
  setOption("output_mode", "szs", "szs");
  // 7 is neither the zero of a reset nor the 3 of this proof, so either kind of overwriting would
  // show.
  stats.maxInductionDepth = 7;
  EXPECT_EQ("% Refutation found. Thanks to Petra!\n% SZS status Unsatisfiable for prob\n", result());
  EXPECT_EQ(7u, stats.maxInductionDepth) << "left alone without a printed proof";
}

TEST_F(UIHelperTest, CommentLinesCarryTheProcessIdButStatusLinesDoNot)
{
  // With more than one core the process id follows the percent sign of a comment line: process
  // 1234 writes "% (1234)# SZS output start Saturation."
  setOption("cores", "4", "1");
  Statistics& stats = *env.statistics;
  stats.terminationReason = Statistics::SATISFIABLE;
  std::string pid = std::to_string(getpid());
  EXPECT_EQ("% SZS status Satisfiable for prob\n% (" + pid + ")# SZS output start Saturation.\n% (" + pid +
                ")# SZS output end Saturation.\n",
            result());
}

// An answer whose output asks for machinery this build lacks is refused as
// a user error before the search, never printed as if it had been done.
TEST_F(UIHelperTest, ResultOutputThatIsNotBuiltIsRefused)
{
  struct Case {
    const char* option;
    const char* value;
    const char* defaultValue;
    const char* message; // the start of it
  } cases[] = {
      {"show_interpolant", "new_opt", "off", "option show_interpolant = new_opt has no algorithm in this system"},
      {"latex_output", "no_such_folder/proof.tex", "off", "Cannot open the LaTeX output file: no_such_folder/proof.tex"},
  };
  EXPECT_NO_THROW(UIHelper::checkResultOutputAvailable(*env.options)) << "the defaults are all built";
  for (const Case& c : cases) {
    setOption(c.option, c.value, c.defaultValue);
    try {
      UIHelper::checkResultOutputAvailable(*env.options);
      ADD_FAILURE() << c.option << " was not refused";
    } catch (const Lib::UserErrorException& e) {
      // Position 0 means that the message begins with the expected text; what follows it may vary.
      EXPECT_EQ(0u, std::string(e.msg().c_str()).find(c.message)) << e.msg();
    }
    // Put back before the next row, or the refused interpolant value would still be set when the
    // LaTeX file is checked.
    env.options->set(vstring(c.option), vstring(c.defaultValue));
  }
  for (const char* built : {"old", "new_heur", "old_opt"}) {
    setOption("show_interpolant", built, "off");
    EXPECT_NO_THROW(UIHelper::checkResultOutputAvailable(*env.options)) << built;
  }
  env.options->set(vstring("show_interpolant"), vstring("off"));
  for (const char* built : {"off", "on", "proofcheck", "tptp", "property"}) {
    setOption("proof", built, "on");
    EXPECT_NO_THROW(UIHelper::checkResultOutputAvailable(*env.options)) << built;
  }
  setOption("proof", "on", "on");
  for (const char* built : {"answer_literal", "from_proof"}) {
    setOption("question_answering", built, "off");
    EXPECT_NO_THROW(UIHelper::checkResultOutputAvailable(*env.options)) << built;
  }
  env.options->set(vstring("question_answering"), vstring("off"));
}

TEST_F(UIHelperTest, InputThatCannotBeOpenedIsAUserError)
{
  std::string dir = TestSupport::makeScratchFolder("zelmarn-uihelper-");
  // Stops the test here, since both paths below are built from this folder name.
  ASSERT_FALSE(dir.empty());
  // a folder opens, and reading it fails
  for (auto [name, message] : {std::pair{dir + "/missing.p", "Cannot open problem file: " + dir + "/missing.p: No such file or directory"},
                               std::pair{dir, "Cannot read " + dir + ": Is a directory"}}) {
    env.options->setInputFile(name.c_str());
    try {
      // The call is expected to throw before there is anything to delete; the delete frees the
      // problem if one is returned after all.
      delete UIHelper::getInputProblem(*env.options);
      ADD_FAILURE() << name << " read as a problem";
    } catch (Lib::UserErrorException& e) {
      EXPECT_EQ(message, std::string(e.msg().c_str()));
    }
    EXPECT_EQ(Statistics::PARSING, env.statistics->phase) << "the phase of the failure stays";
  }
  env.options->setInputFile("");

  // standard input that is a directory reads as nothing, not as a problem
  auto r = TestSupport::runInChild([&] {
    // Opening a folder read-only succeeds and only reading from it fails, so the error arises in
    // the read. The descriptor is replaced in a child, which leaves the test process its own
    // standard input.
    int fd = open(dir.c_str(), O_RDONLY);
    dup2(fd, STDIN_FILENO);
    try {
      delete UIHelper::getInputProblem(*env.options);
      std::cout << "read";
    } catch (Lib::UserErrorException& e) {
      std::cout << e.msg();
    }
  });
  EXPECT_EQ("Cannot read the problem from standard input: Is a directory", r.out);
  // rmdir removes only an empty folder, which holds here because the case writes nothing into it.
  rmdir(dir.c_str());
}

} // namespace
