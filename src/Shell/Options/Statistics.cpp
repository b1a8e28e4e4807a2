/*
 * Writes a run's outcome and counters as a block of text. The counters are described by a constant
 * table of groups that refers to fields by pointer to member, so print() walks the table and reads
 * the values from its own object instead of spelling out each field. print() first has the final
 * counts brought up to date, then writes the termination reason and phase with the help of the two
 * text functions, then the groups, memory and time. The statistics option decides how much
 * appears: none stops everything, and the counter groups need the full setting.
 */
#include "Shell/Options/Statistics.hpp"

#include <initializer_list>

#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Hooks.hpp"
#include "Runtime/TimeCounter.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/OutputConventions.hpp"

namespace Shell {

// The two enum fields have no default initializer in the class, so without this list they would be
// read with indeterminate values. The counters, flags and pointers take their zero from the class
// definition.
Statistics::Statistics() : terminationReason(UNKNOWN), phase(INITIALIZATION) {}

namespace {

using Counter = unsigned Statistics::*;

// One printable line. The pointer to member says which field to read and holds no value, so the
// same constant entry serves whichever object print() runs on. Its type admits unsigned fields
// alone; a bool such as smtReturnedUnknown cannot be listed here and reaches the output through
// explainRefutationNotFound().
struct CounterLine {
  const char* label;
  Counter field;
};

// How a group's separator line is written: after the group itself, or once
// after the group and the one that follows it, when either wrote a line.
enum Separator { OWN, SHARED_WITH_NEXT };

// An initializer_list does not own its elements. The arrays behind these two live as long as the
// group they directly initialize, which suits a constant at namespace scope; a group copied out of
// a temporary would be left pointing at arrays that are gone.
struct CounterGroup {
  const char* name;
  // the heading is written when one of these is nonzero; they need not be
  // the group's lines
  std::initializer_list<Counter> headingCounters;
  // Written in this order, each only when its own counter is nonzero, whether or not the heading
  // was written.
  std::initializer_list<CounterLine> lines;
  // The last group of the table must be OWN, since a separator handed on by SHARED_WITH_NEXT is
  // written only when a later group is reached.
  Separator separator;
};

// Table order is output order, and a SHARED_WITH_NEXT group must stay directly before its partner:
// Input before Preprocessing, Term algebra simplifications before AVATAR. Heading counters and
// lines can differ in both directions. With only satSplits nonzero, the AVATAR heading stands with
// no line under it; with only initialClauses at 12, "Initial clauses: 12" appears without the
// Saturation heading. A new counter therefore needs an entry in the lines, and one in the heading
// list too if it should bring up the heading by itself.
const CounterGroup counterGroups[] = {
  {"Input",
   {&Statistics::inputClauses, &Statistics::inputFormulas},
   {{"Input clauses", &Statistics::inputClauses}, {"Input formulas", &Statistics::inputFormulas}},
   SHARED_WITH_NEXT},
  {"Preprocessing",
   {&Statistics::introducedNames, &Statistics::purePredicates, &Statistics::unusedPredicateDefinitions, &Statistics::functionDefinitions, &Statistics::selectedBySineSelection, &Statistics::sineIterations, &Statistics::splitInequalities},
   {{"Introduced names", &Statistics::introducedNames}, {"Introduced skolems", &Statistics::introducedSkolems}, {"Pure predicates", &Statistics::purePredicates}, {"Unused predicate definitions", &Statistics::unusedPredicateDefinitions}, {"Function definitions", &Statistics::functionDefinitions}, {"Selected by SInE selection", &Statistics::selectedBySineSelection}, {"SInE iterations", &Statistics::sineIterations}, {"Split inequalities", &Statistics::splitInequalities}},
   OWN},
  {"Saturation",
   {&Statistics::generatedClauses, &Statistics::passiveClauses, &Statistics::activeClauses, &Statistics::extensionalityClauses, &Statistics::finalActiveClauses, &Statistics::finalPassiveClauses, &Statistics::finalExtensionalityClauses, &Statistics::discardedNonRedundantClauses, &Statistics::inferencesSkippedDueToColors, &Statistics::inferencesBlockedDueToOrderingAftercheck},
   {{"Initial clauses", &Statistics::initialClauses}, {"Generated clauses", &Statistics::generatedClauses}, {"Active clauses", &Statistics::activeClauses}, {"Passive clauses", &Statistics::passiveClauses}, {"Extensionality clauses", &Statistics::extensionalityClauses}, {"Blocked clauses", &Statistics::blockedClauses}, {"Final active clauses", &Statistics::finalActiveClauses}, {"Final passive clauses", &Statistics::finalPassiveClauses}, {"Final extensionality clauses", &Statistics::finalExtensionalityClauses}, {"Discarded non-redundant clauses", &Statistics::discardedNonRedundantClauses}, {"Inferences skipped due to colors", &Statistics::inferencesSkippedDueToColors}, {"Inferences blocked due to ordering aftercheck", &Statistics::inferencesBlockedDueToOrderingAftercheck}},
   OWN},
  {"Simplifying Inferences",
   {&Statistics::duplicateLiterals, &Statistics::trivialInequalities, &Statistics::fwSubsumptionResolutions, &Statistics::bwSubsumptionResolutions, &Statistics::fwDemodulations, &Statistics::bwDemodulations, &Statistics::fwSubsumptionDemodulations, &Statistics::bwSubsumptionDemodulations, &Statistics::fwLiteralRewrites, &Statistics::innerRewrites, &Statistics::condensations, &Statistics::globalSubsumptions, &Statistics::evaluations},
   {{"Duplicate literals", &Statistics::duplicateLiterals}, {"Trivial inequalities", &Statistics::trivialInequalities}, {"Fw subsumption resolutions", &Statistics::fwSubsumptionResolutions}, {"Bw subsumption resolutions", &Statistics::bwSubsumptionResolutions}, {"Fw demodulations", &Statistics::fwDemodulations}, {"Bw demodulations", &Statistics::bwDemodulations}, {"Fw subsumption demodulations", &Statistics::fwSubsumptionDemodulations}, {"Bw subsumption demodulations", &Statistics::bwSubsumptionDemodulations}, {"Fw literal rewrites", &Statistics::fwLiteralRewrites}, {"Inner rewrites", &Statistics::innerRewrites}, {"Condensations", &Statistics::condensations}, {"Global subsumptions", &Statistics::globalSubsumptions}, {"Evaluations", &Statistics::evaluations}},
   OWN},
  {"Deletion Inferences",
   {&Statistics::simpleTautologies, &Statistics::equationalTautologies, &Statistics::forwardSubsumptions, &Statistics::backwardSubsumptions, &Statistics::fwDemodulationsToEqTaut, &Statistics::bwDemodulationsToEqTaut, &Statistics::fwSubsumptionDemodulationsToEqTaut, &Statistics::bwSubsumptionDemodulationsToEqTaut, &Statistics::innerRewritesToEqTaut},
   {{"Simple tautologies", &Statistics::simpleTautologies}, {"Equational tautologies", &Statistics::equationalTautologies}, {"Deep equational tautologies", &Statistics::deepEquationalTautologies}, {"Forward subsumptions", &Statistics::forwardSubsumptions}, {"Backward subsumptions", &Statistics::backwardSubsumptions}, {"Fw demodulations to eq. taut.", &Statistics::fwDemodulationsToEqTaut}, {"Bw demodulations to eq. taut.", &Statistics::bwDemodulationsToEqTaut}, {"Fw subsumption demodulations to eq. taut.", &Statistics::fwSubsumptionDemodulationsToEqTaut}, {"Bw subsumption demodulations to eq. taut.", &Statistics::bwSubsumptionDemodulationsToEqTaut}, {"Inner rewrites to eq. taut.", &Statistics::innerRewritesToEqTaut}},
   OWN},
  {"Generating Inferences",
   {&Statistics::binaryResolution, &Statistics::unitResultingResolution, &Statistics::binaryResolutionWithAbstraction, &Statistics::factoring, &Statistics::forwardSuperposition, &Statistics::backwardSuperposition, &Statistics::selfSuperposition, &Statistics::forwardSuperpositionWithAbstraction, &Statistics::backwardSuperpositionWithAbstraction, &Statistics::selfSuperpositionWithAbstraction, &Statistics::equalityFactoring, &Statistics::equalityResolution, &Statistics::fwExtensionalityResolution, &Statistics::bwExtensionalityResolution, &Statistics::inductionInferences},
   {{"Binary resolution", &Statistics::binaryResolution}, {"Unit resulting resolution", &Statistics::unitResultingResolution}, {"Binary resolution with abstraction", &Statistics::binaryResolutionWithAbstraction}, {"Factoring", &Statistics::factoring}, {"Forward superposition", &Statistics::forwardSuperposition}, {"Backward superposition", &Statistics::backwardSuperposition}, {"Self superposition", &Statistics::selfSuperposition}, {"Forward superposition with abstraction", &Statistics::forwardSuperpositionWithAbstraction}, {"Backward superposition with abstraction", &Statistics::backwardSuperpositionWithAbstraction}, {"Self superposition with abstraction", &Statistics::selfSuperpositionWithAbstraction}, {"Equality factoring", &Statistics::equalityFactoring}, {"Equality resolution", &Statistics::equalityResolution}, {"Fw extensionality resolution", &Statistics::fwExtensionalityResolution}, {"Bw extensionality resolution", &Statistics::bwExtensionalityResolution}, {"Induction", &Statistics::inductionInferences}, {"MaxInductionDepth", &Statistics::maxInductionDepth}, {"InductionStepsInProof", &Statistics::inductionStepsInProof}, {"GeneralizedInduction", &Statistics::generalizedInduction}, {"GeneralizedInductionInProof", &Statistics::generalizedInductionInProof}},
   OWN},
  {"Term algebra simplifications",
   {&Statistics::distinctnessSimplifications, &Statistics::distinctnessTautologyDeletions, &Statistics::injectivitySimplifications, &Statistics::negativeInjectivitySimplifications, &Statistics::disequalitiesGeneratedFromAcyclicity},
   {{"Distinctness simplifications", &Statistics::distinctnessSimplifications}, {"Distinctness tautology deletions", &Statistics::distinctnessTautologyDeletions}, {"Injectivity simplifications", &Statistics::injectivitySimplifications}, {"Negative injectivity simplifications", &Statistics::negativeInjectivitySimplifications}, {"Disequalities generated from acyclicity", &Statistics::disequalitiesGeneratedFromAcyclicity}},
   SHARED_WITH_NEXT},
  {"AVATAR",
   {&Statistics::splitClauses, &Statistics::splitComponents, &Statistics::satSplits, &Statistics::satSplittingRefutations},
   {{"Split clauses", &Statistics::splitClauses}, {"Split components", &Statistics::splitComponents}, {"Sat splitting refutations", &Statistics::satSplittingRefutations}, {"SMT fallbacks", &Statistics::smtFallbacks}},
   OWN},
  {"Instance Generation",
   {&Statistics::instGenGeneratedClauses, &Statistics::instGenRedundantClauses, &Statistics::instGenKeptClauses, &Statistics::instGenIterations},
   {{"InstGen generated clauses", &Statistics::instGenGeneratedClauses}, {"InstGen redundant clauses", &Statistics::instGenRedundantClauses}, {"InstGen kept clauses", &Statistics::instGenKeptClauses}, {"InstGen iterations", &Statistics::instGenIterations}},
   OWN},
  {"Model Building",
   {&Statistics::maxBfntModelSize},
   {{"Max BFNT model size", &Statistics::maxBfntModelSize}},
   OWN},
  {"SAT Solver Statistics",
   {&Statistics::satSolverClauses, &Statistics::satSolverUnitClauses, &Statistics::satSolverBinaryClauses, &Statistics::twlSatSolverLearntClauses, &Statistics::twlSatSolverLearntLiterals, &Statistics::twlsolverClauses, &Statistics::twlsolverCallsForSatisfiability, &Statistics::purePropositionalVariablesEliminatedBySatSolver},
   {{"SAT solver clauses", &Statistics::satSolverClauses}, {"SAT solver unit clauses", &Statistics::satSolverUnitClauses}, {"SAT solver binary clauses", &Statistics::satSolverBinaryClauses}, {"TWL SAT solver learnt clauses", &Statistics::twlSatSolverLearntClauses}, {"TWL SAT solver learnt literals", &Statistics::twlSatSolverLearntLiterals}, {"TWLsolver clauses", &Statistics::twlsolverClauses}, {"TWLsolver calls for satisfiability", &Statistics::twlsolverCallsForSatisfiability}, {"Pure propositional variables eliminated by SAT solver", &Statistics::purePropositionalVariablesEliminatedBySatSolver}},
   OWN},
};

// Opens the block once and closes it twice.
const char* const HYPHENS = "------------------------------";

} // namespace

const char* Statistics::phaseToString(ExecutionPhase phase)
{
  // There is no default label, so a compiler that checks switches over enums can point out an
  // enumerator that was added without a text.
  switch (phase) {
  case INITIALIZATION: return "Initialization";
  case PARSING: return "Parsing";
  case PROPERTY_SCANNING: return "Property scanning";
  case NORMALIZATION: return "Normalization";
  case SINE_SELECTION: return "SInE selection";
  case INCLUDING_THEORY_AXIOMS: return "Including theory axioms";
  case PREPROCESSING_1: return "Preprocessing 1";
  case PREDICATE_DEFINITION_MERGING: return "Predicate definition merging";
  case PREDICATE_DEFINITION_INLINING: return "Predicate definition inlining";
  case UNUSED_PREDICATE_DEFINITION_REMOVAL: return "Unused predicate definition removal";
  case BLOCKED_CLAUSE_ELIMINATION: return "Blocked clause elimination";
  case PREPROCESSING_2: return "Preprocessing 2";
  case NEW_CNF: return "NewCNF";
  case NAMING: return "Naming";
  case PREPROCESSING_3: return "Preprocessing 3";
  case CLAUSIFICATION: return "Clausification";
  case FUNCTION_DEFINITION_ELIMINATION: return "Function definition elimination";
  case INEQUALITY_SPLITTING: return "Inequality splitting";
  case EQUALITY_RESOLUTION_WITH_DELETION: return "Equality resolution with deletion";
  case EQUALITY_PROXY: return "Equality proxy";
  case GENERAL_SPLITTING: return "General splitting";
  case SATURATION: return "Saturation";
  case SOLVING_WITH_CONFLICT_RESOLUTION: return "Solving with Conflict Resolution";
  case SAT_SOLVING: return "SAT Solving";
  case BP_PREPROCESSING: return "BP Preprocessing ";
  case FINALIZATION: return "Finalization";
  case FMB_PREPROCESSING: return "Finite model building preprocessing";
  case FMB_CONSTRAINT_GENERATION: return "Finite model building constraint generation";
  case FMB_SAT_SOLVING: return "Finite model building SAT solving";
  case UNKNOWN_PHASE: return "Unknown";
  }
  // Reached only by a value that matches no enumerator; it gets the same text as UNKNOWN_PHASE, so
  // the caller never receives null.
  return "Unknown";
}

// Names a single cause, the first that applies, so the order of the tests is a ranking. With 4
// discarded clauses and smtReturnedUnknown set, only the discarded clauses are reported. The text
// is written in the middle of print()'s reason line, which is why it must not end the line itself.
void Statistics::explainRefutationNotFound(std::ostream& out)
{
  if (discardedNonRedundantClauses) {
    out << "Refutation not found, non-redundant clauses discarded";
  } else if (inferencesSkippedDueToColors) {
    out << "Refutation not found, inferences skipped due to colors";
  } else if (smtReturnedUnknown) {
    out << "Refutation not found, SMT solver inside AVATAR returned Unknown";
  } else if (smtFailedToEvaluate) {
    out << "Refutation not found, SMT solver inside AVATAR failed to evaluate a literal";
  } else {
    // None of the recorded causes applies, so the strategy itself is given as the reason.
    out << "Refutation not found, incomplete strategy";
  }
}

void Statistics::print(std::ostream& out)
{
  // Options may be null here. The block is then still written, but without the counter groups and
  // the time report, because both of those tests require an options object.
  Options* options = Lib::env.options;
  // This return comes before the hook below, so with the setting none the final counts are not
  // refreshed by this call either.
  if (options && options->statistics() == Options::Statistics::NONE) {
    return;
  }
  // A run cut short mid-step has not written its final container sizes yet.
  Lib::hooks->updateFinalCounts();

  // The prefix call returns the stream, so it can start a chain. It has to be repeated at the
  // start of every output line that should carry the prefix; text that continues a line, like the
  // reason below, goes to out directly.
  addCommentSignForSZS(out) << HYPHENS << "\n";
  addCommentSignForSZS(out) << "Version: " << versionBanner() << "\n";
  addCommentSignForSZS(out) << "Termination reason: ";
  // Each case writes only the words, and the line end follows once after the switch. A value
  // without a case would leave the reason blank but keep the layout.
  switch (terminationReason) {
  case REFUTATION: out << "Refutation"; break;
  case SAT_SATISFIABLE: out << "SAT Satisfiable"; break;
  case SATISFIABLE: out << "Satisfiable"; break;
  case SAT_UNSATISFIABLE: out << "SAT Unsatisfiable"; break;
  case REFUTATION_NOT_FOUND: explainRefutationNotFound(out); break;
  case INAPPROPRIATE: out << "Inappropriate"; break;
  case UNKNOWN: out << "Unknown"; break;
  case TIME_LIMIT: out << "Time limit"; break;
  case MEMORY_LIMIT: out << "Memory limit"; break;
  case ACTIVATION_LIMIT: out << "Activation limit"; break;
  }
  out << "\n";
  // A run that got as far as finalization needs no phase line. The test is for inequality and not
  // for order: the FMB phases have larger numbers than FINALIZATION, and a "less than" test would
  // lose them.
  if (phase != FINALIZATION) {
    addCommentSignForSZS(out) << "Termination phase: " << phaseToString(phase) << "\n";
  }
  out << "\n";

  if (options && options->statistics() == Options::Statistics::FULL) {
    // a separator shared by two groups is owed once either wrote a line
    bool separatorOwed = false;
    // Two independent passes are made over each group, one to decide on the heading and one to
    // write the lines, because the heading must come first and may depend on other counters.
    for (const CounterGroup& group : counterGroups) {
      bool heading = false;
      for (Counter c : group.headingCounters) {
        // Once heading is true the short circuit leaves the remaining counters unread.
        heading = heading || this->*c != 0;
      }
      if (heading) {
        addCommentSignForSZS(out) << ">>> " << group.name << "\n";
      }
      for (const CounterLine& line : group.lines) {
        if (this->*line.field != 0) {
          // The member access in line.field binds tighter than ->*, and ->* tighter than <<, so
          // this prints the value of the field that the entry points to, without parentheses.
          addCommentSignForSZS(out) << line.label << ": " << this->*line.field << "\n";
          // Only a line sets this, not a heading, so a group that wrote nothing but its heading
          // gets no separator for it.
          separatorOwed = true;
        }
      }
      // A SHARED_WITH_NEXT group skips this block and leaves the flag as it is for its partner. If
      // Input wrote a line and Preprocessing wrote none, the flag is still true when
      // Preprocessing, an OWN group, gets here, and one separator closes both.
      if (group.separator == OWN) {
        if (separatorOwed) {
          addCommentSignForSZS(out) << "\n";
        }
        // Without this reset, each later OWN group would write a separator even if it had no
        // lines.
        separatorOwed = false;
      }
    }
  }

  size_t used = Lib::Allocator::getUsedMemory();
  // Whole kilobytes are printed, rounded down: 1023 bytes give no line, 1024 and 2047 both give 1.
  // The test keeps a "0" from being printed.
  if (used > 1023) {
    addCommentSignForSZS(out) << "Memory used [KB]: " << used / 1024 << "\n";
  }
  addCommentSignForSZS(out) << "Time elapsed: ";
  // Without a timer the elapsed time is shown as 0, so the line is present in either case.
  Lib::Timer::printMSString(out, Lib::env.timer ? Lib::env.timer->elapsedMilliseconds() : 0);
  out << "\n";
  addCommentSignForSZS(out) << HYPHENS << "\n";
  addCommentSignForSZS(out) << HYPHENS << "\n";

  // This depends on its own option and not on the full setting, so a shorter block can be followed
  // by the time report as well. It comes after the closing hyphens and is thus outside the block.
  if (options && options->timeStatistics()) {
    Lib::TimeCounter::printReport(out);
  }
}

} // namespace Shell
