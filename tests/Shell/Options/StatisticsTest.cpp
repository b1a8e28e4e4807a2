// The statistics block: its layout, the counter groups with their headings
// and separators, and the texts of reasons and phases.
#include <gtest/gtest.h>
#include <unistd.h>

#include <regex>
#include <sstream>
#include <string>

#include "Runtime/Environment.hpp"
#include "Shell/CommandLine.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FreshSignature.hpp"

using Shell::Statistics;

namespace {

// Prints Statistics objects into string streams and compares the text exactly, after the varying
// memory and time figures have been replaced by fixed words. The fixture selects an output mode in
// which the comment sign adds nothing, so expected texts start without a prefix; the last test
// switches to SZS mode to see the prefix itself. Tests of the counter groups first set the
// statistics option to full and then cut the middle out of the block. The counters are plain
// fields that a test sets directly before printing.
class StatisticsTest : public TestSupport::FreshSignature {
protected:
  void SetUp() override
  {
    FreshSignature::SetUp();
    setOption("output_mode", "zelmarn", "szs");
  }

  // The block with the memory and time figures replaced, which vary.
  static std::string block(Statistics& s)
  {
    std::ostringstream out;
    s.print(out);
    // The patterns include the digits, the unit and the newline, so a line whose layout changes is
    // left as it is and the exact comparison fails. "Time elapsed: 0.012 s" is replaced, "Time
    // elapsed: 0.12 s" is not.
    std::string text = std::regex_replace(out.str(), std::regex("Memory used \\[KB\\]: [0-9]+\n"), "MEMORY\n");
    return std::regex_replace(text, std::regex("Time elapsed: [0-9]+\\.[0-9]{3} s\n"), "TIME\n");
  }
  static std::string version() { return std::string("Version: ") + Shell::CommandLine::versionBanner() + "\n"; }
  static std::string hyphens() { return std::string(30, '-') + "\n"; }
  // The part of a full block between the empty line and the memory line.
  static std::string groups(Statistics& s)
  {
    std::string text = block(s);
    // The first empty line is the one after the reason and phase; later ones close counter groups
    // and belong to the result. With inputClauses = 3 this returns ">>> Input\nInput clauses:
    // 3\n\n".
    size_t from = text.find("\n\n") + 2;
    return text.substr(from, text.find("MEMORY\n") - from);
  }
};

TEST_F(StatisticsTest, BriefBlock)
{
  Statistics s;
  s.inputClauses = 5; // not printed in the brief form
  // Nothing but a counter was set, so the reason Unknown and the phase Initialization are what a
  // new object starts with.
  EXPECT_EQ(hyphens() + version() + "Termination reason: Unknown\nTermination phase: Initialization\n\nMEMORY\nTIME\n" +
                hyphens() + hyphens(),
            block(s));
  s.terminationReason = Statistics::REFUTATION;
  s.phase = Statistics::FINALIZATION;
  // In the finalization phase the phase line is dropped altogether, while the empty line after the
  // reason stays.
  EXPECT_EQ(hyphens() + version() + "Termination reason: Refutation\n\nMEMORY\nTIME\n" + hyphens() + hyphens(),
            block(s));
}

TEST_F(StatisticsTest, NoneWritesNothing)
{
  setOption("statistics", "none", "brief");
  Statistics s;
  // Without a match the replacements in block() change nothing, so an empty result means that
  // print() wrote nothing at all, not even the hyphens.
  EXPECT_EQ("", block(s));
}

TEST_F(StatisticsTest, ReasonAndPhaseTexts)
{
  Statistics s;
  s.terminationReason = Statistics::TIME_LIMIT;
  s.phase = Statistics::CLAUSIFICATION;
  EXPECT_NE(std::string::npos, block(s).find("Termination reason: Time limit\nTermination phase: Clausification\n"));
  s.phase = Statistics::BP_PREPROCESSING;
  // The text of this phase ends in a blank, which the comparison keeps.
  EXPECT_NE(std::string::npos, block(s).find("Termination phase: BP Preprocessing \n"));

  const char* reasons[] = {"Refutation", "SAT Satisfiable", "Satisfiable", "SAT Unsatisfiable",
                           "Refutation not found, incomplete strategy", "Inappropriate", "Unknown",
                           "Time limit", "Memory limit", "Activation limit"};
  // The index is cast to the enumeration, so the table must keep the order of the enumerators'
  // values. The newline in the searched text matters: without it "Refutation" would also match
  // "Refutation not found, incomplete strategy".
  for (unsigned r = 0; r < 10; r++) {
    s.terminationReason = static_cast<Statistics::TerminationReason>(r);
    EXPECT_NE(std::string::npos, block(s).find(std::string("Termination reason: ") + reasons[r] + "\n")) << r;
  }
  EXPECT_STREQ("Initialization", Statistics::phaseToString(Statistics::INITIALIZATION));
  EXPECT_STREQ("Finite model building SAT solving", Statistics::phaseToString(Statistics::FMB_SAT_SOLVING));
  EXPECT_STREQ("Unknown", Statistics::phaseToString(Statistics::UNKNOWN_PHASE));
}

TEST_F(StatisticsTest, RefutationNotFoundExplainsTheFirstCause)
{
  struct Case {
    unsigned discarded, skipped;
    bool smtUnknown, smtFailed;
    const char* text;
  } cases[] = {
      {1, 1, true, true, "Refutation not found, non-redundant clauses discarded"},
      {0, 1, true, true, "Refutation not found, inferences skipped due to colors"},
      {0, 0, true, true, "Refutation not found, SMT solver inside AVATAR returned Unknown"},
      {0, 0, false, true, "Refutation not found, SMT solver inside AVATAR failed to evaluate a literal"},
      {0, 0, false, false, "Refutation not found, incomplete strategy"},
  };
  // Each row clears the cause that won in the row before and leaves the later ones set, which
  // fixes their priority. In the second row skipped = 1 wins although both SMT flags are true.
  for (const Case& c : cases) {
    Statistics s;
    s.discardedNonRedundantClauses = c.discarded;
    s.inferencesSkippedDueToColors = c.skipped;
    s.smtReturnedUnknown = c.smtUnknown;
    s.smtFailedToEvaluate = c.smtFailed;
    std::ostringstream out;
    s.explainRefutationNotFound(out);
    EXPECT_EQ(c.text, out.str());
  }
}

TEST_F(StatisticsTest, FullCounterGroups)
{
  setOption("statistics", "full", "brief");
  struct Case {
    const char* name;
    void (*set)(Statistics&);
    const char* text;
  } cases[] = {
      {"all zero", [](Statistics&) {}, ""},
      {"input", [](Statistics& s) { s.inputClauses = 3; }, ">>> Input\nInput clauses: 3\n\n"},
      {"input and preprocessing share one separator",
       [](Statistics& s) {
         s.inputFormulas = 1;
         s.introducedNames = 2;
       },
       ">>> Input\nInput formulas: 1\n>>> Preprocessing\nIntroduced names: 2\n\n"},
      {"a line without its heading", [](Statistics& s) { s.introducedSkolems = 4; }, "Introduced skolems: 4\n\n"},
      {"a heading without lines", [](Statistics& s) { s.satSplits = 1; }, ">>> AVATAR\n"},
      {"saturation", [](Statistics& s) {
         s.generatedClauses = 7;
         s.blockedClauses = 2;
       },
       ">>> Saturation\nGenerated clauses: 7\nBlocked clauses: 2\n\n"},
      {"deletion line outside the heading", [](Statistics& s) { s.deepEquationalTautologies = 1; },
       "Deep equational tautologies: 1\n\n"},
      {"induction lines outside the heading", [](Statistics& s) { s.inductionStepsInProof = 2; },
       "InductionStepsInProof: 2\n\n"},
      {"term algebra and avatar share one separator",
       [](Statistics& s) {
         s.injectivitySimplifications = 1;
         s.splitClauses = 5;
       },
       ">>> Term algebra simplifications\nInjectivity simplifications: 1\n>>> AVATAR\nSplit clauses: 5\n\n"},
      {"groups in order",
       [](Statistics& s) {
         // The counters are set in another order than they are printed: the SAT solver line comes
         // last although it is set first.
         s.satSolverClauses = 9;
         s.fwDemodulations = 1;
         s.maxBfntModelSize = 3;
       },
       ">>> Simplifying Inferences\nFw demodulations: 1\n\n>>> Model Building\nMax BFNT model size: 3\n\n"
       ">>> SAT Solver Statistics\nSAT solver clauses: 9\n\n"},
  };
  for (const Case& c : cases) {
    Statistics s;
    c.set(s);
    // The whole text is compared, so an unwanted heading or separator fails too. introducedSkolems
    // = 4 prints its line without a Preprocessing heading, and satSplits = 1 prints a heading with
    // no empty line after it.
    EXPECT_EQ(c.text, groups(s)) << c.name;
  }
}

TEST_F(StatisticsTest, CountersWrapSilently)
{
  Statistics s;
  s.generatedClauses = 0xFFFFFFFFu;
  // The expected 0 relies on a 32-bit unsigned counter. A wider type would hold 4294967296 here.
  s.generatedClauses++;
  EXPECT_EQ(0u, s.generatedClauses);
}

TEST_F(StatisticsTest, SzsLinesCarryTheCommentSignAndProcessId)
{
  setOption("output_mode", "szs", "szs");
  setOption("cores", "4", "1");
  setOption("statistics", "full", "brief");
  Statistics s;
  s.inputClauses = 1;
  std::string prefix = "% (" + std::to_string(getpid()) + ")";
  std::istringstream lines(block(s));
  std::string line;
  int empty = 0;
  while (std::getline(lines, line)) {
    if (line.empty()) {
      empty++;
      continue;
    }
    if (line == "MEMORY" || line == "TIME") {
      continue;
    }
    EXPECT_EQ(prefix, line.substr(0, prefix.size())) << line;
  }
  // The Input group still ends with its separator, but in this mode that line holds the comment
  // sign and so does not count as empty.
  EXPECT_EQ(1, empty) << "only the line after the reason and phase is empty";
}

} // namespace
