/*
 * Statistics: the process-wide record of what a run did. Components count
 * their work by incrementing the field named after the counted event, in
 * place and with no call in between; a stage assigns `phase` when it begins
 * and whatever ends a run assigns `terminationReason`. The record is never
 * reset; a forked worker counts in its own copy.
 *
 * print() writes the statistics block that closes every result and every
 * run cut short by a limit or a signal, so it takes no lock and reads the
 * counters as they stand.
 */
#ifndef SHELL_STATISTICS_HPP
#define SHELL_STATISTICS_HPP

#include <cstdint>
#include <ostream>

#include "Runtime/Allocator.hpp"
#include "Runtime/List.hpp"
#include "Runtime/VString.hpp"

namespace Kernel {
class Unit;
}

namespace Shell {

class Statistics {
public:
  USE_ALLOCATOR(Statistics)

  enum ExecutionPhase : uint32_t {
    INITIALIZATION,
    PARSING,
    PROPERTY_SCANNING,
    NORMALIZATION,
    SINE_SELECTION,
    INCLUDING_THEORY_AXIOMS,
    PREPROCESSING_1,
    PREDICATE_DEFINITION_MERGING,
    PREDICATE_DEFINITION_INLINING,
    UNUSED_PREDICATE_DEFINITION_REMOVAL,
    BLOCKED_CLAUSE_ELIMINATION,
    PREPROCESSING_2,
    NEW_CNF,
    NAMING,
    PREPROCESSING_3,
    CLAUSIFICATION,
    FUNCTION_DEFINITION_ELIMINATION,
    INEQUALITY_SPLITTING,
    EQUALITY_RESOLUTION_WITH_DELETION,
    EQUALITY_PROXY,
    GENERAL_SPLITTING,
    SATURATION,
    SOLVING_WITH_CONFLICT_RESOLUTION,
    SAT_SOLVING,
    BP_PREPROCESSING,
    FINALIZATION,
    FMB_PREPROCESSING,
    FMB_CONSTRAINT_GENERATION,
    FMB_SAT_SOLVING,
    UNKNOWN_PHASE
  };

  enum TerminationReason : uint32_t {
    REFUTATION,
    SAT_SATISFIABLE,
    SATISFIABLE,
    SAT_UNSATISFIABLE,
    REFUTATION_NOT_FOUND,
    INAPPROPRIATE,
    UNKNOWN,
    TIME_LIMIT,
    MEMORY_LIMIT,
    ACTIVATION_LIMIT
  };
  // Whether a run that ended so has its answer: a refutation or a model.
  static bool answered(TerminationReason reason) { return reason == REFUTATION || reason == SATISFIABLE; }

  // Every counter 0, every flag false, reason UNKNOWN, phase INITIALIZATION.
  Statistics();

  // ---- printing
  // The statistics block; nothing at all when option statistics is none.
  void print(std::ostream& out);
  // The one-line reason of REFUTATION_NOT_FOUND, without a line end.
  void explainRefutationNotFound(std::ostream& out);
  static const char* phaseToString(ExecutionPhase phase);

  // ---- counters and flags, in record order; unsigned counters wrap at 2^32
  // clause units read from the input (one per cnf unit)
  unsigned inputClauses = 0;
  // formula units read from the input (one per fof or tff unit)
  unsigned inputFormulas = 0;
  // set when problem analysis meets a sort other than the default sort $i
  bool hasTypes = false;
  // definitions introduced by formula naming
  unsigned introducedNames = 0;
  // Skolem functions introduced
  unsigned introducedSkolems = 0;
  // clauses given to the saturation algorithm at its start
  unsigned initialClauses = 0;
  // literals split by inequality splitting
  unsigned splitInequalities = 0;
  // pure predicates removed
  unsigned purePredicates = 0;
  // unused predicate definitions removed
  unsigned unusedPredicateDefinitions = 0;
  // function definitions eliminated
  unsigned functionDefinitions = 0;
  // units kept by SInE axiom selection (assigned, not incremented)
  unsigned selectedBySineSelection = 0;
  // rounds run by SInE selection (assigned)
  unsigned sineIterations = 0;
  // clauses removed by blocked clause elimination
  unsigned blockedClauses = 0;
  // factoring conclusions
  unsigned factoring = 0;
  // binary resolution conclusions
  unsigned binaryResolution = 0;
  // unit-resulting resolution conclusions
  unsigned unitResultingResolution = 0;
  // binary resolution conclusions under unification with abstraction
  unsigned binaryResolutionWithAbstraction = 0;
  // forward superposition conclusions
  unsigned forwardSuperposition = 0;
  // backward superposition conclusions
  unsigned backwardSuperposition = 0;
  // self superposition conclusions under unification with abstraction
  unsigned selfSuperpositionWithAbstraction = 0;
  // forward superposition conclusions under unification with abstraction
  unsigned forwardSuperpositionWithAbstraction = 0;
  // backward superposition conclusions under unification with abstraction
  unsigned backwardSuperpositionWithAbstraction = 0;
  // self superposition conclusions
  unsigned selfSuperposition = 0;
  // equality factoring conclusions
  unsigned equalityFactoring = 0;
  // equality resolution conclusions
  unsigned equalityResolution = 0;
  // forward extensionality resolution conclusions
  unsigned fwExtensionalityResolution = 0;
  // backward extensionality resolution conclusions
  unsigned bwExtensionalityResolution = 0;
  // induction conclusions
  unsigned inductionInferences = 0;
  // assigned when a result is recorded: the induction depth (a 5-bit value) of the refutation's inference
  unsigned maxInductionDepth = 0;
  // induction steps met while a proof is printed
  unsigned inductionStepsInProof = 0;
  // generalized induction conclusions
  unsigned generalizedInduction = 0;
  // generalized induction steps met while a proof is printed
  unsigned generalizedInductionInProof = 0;
  // clauses simplified by duplicate-literal removal
  unsigned duplicateLiterals = 0;
  // clauses simplified by trivial-inequality removal
  unsigned trivialInequalities = 0;
  // forward subsumption resolutions
  unsigned fwSubsumptionResolutions = 0;
  // backward subsumption resolutions
  unsigned bwSubsumptionResolutions = 0;
  // forward demodulations
  unsigned fwDemodulations = 0;
  // forward demodulations that gave an equational tautology
  unsigned fwDemodulationsToEqTaut = 0;
  // backward demodulations
  unsigned bwDemodulations = 0;
  // backward demodulations that gave an equational tautology
  unsigned bwDemodulationsToEqTaut = 0;
  // forward subsumption demodulations
  unsigned fwSubsumptionDemodulations = 0;
  // those that gave an equational tautology
  unsigned fwSubsumptionDemodulationsToEqTaut = 0;
  // backward subsumption demodulations
  unsigned bwSubsumptionDemodulations = 0;
  // those that gave an equational tautology
  unsigned bwSubsumptionDemodulationsToEqTaut = 0;
  // forward literal rewritings
  unsigned fwLiteralRewrites = 0;
  // condensations (both variants)
  unsigned condensations = 0;
  // global subsumptions
  unsigned globalSubsumptions = 0;
  // clauses simplified by evaluation of interpreted literals
  unsigned evaluations = 0;
  // inner rewritings
  unsigned innerRewrites = 0;
  // inner rewritings that gave an equational tautology
  unsigned innerRewritesToEqTaut = 0;
  // clauses deleted by equational tautology removal
  unsigned deepEquationalTautologies = 0;
  // clauses deleted by tautology deletion as simple tautologies
  unsigned simpleTautologies = 0;
  // clauses deleted by tautology deletion as equational tautologies
  unsigned equationalTautologies = 0;
  // clauses deleted by forward subsumption
  unsigned forwardSubsumptions = 0;
  // clauses deleted by backward subsumption
  unsigned backwardSubsumptions = 0;
  // term-algebra distinctness simplifications
  unsigned distinctnessSimplifications = 0;
  // clauses deleted as distinctness tautologies
  unsigned distinctnessTautologyDeletions = 0;
  // term-algebra injectivity simplifications
  unsigned injectivitySimplifications = 0;
  // negative injectivity simplifications
  unsigned negativeInjectivitySimplifications = 0;
  // disequalities generated by the acyclicity rule
  unsigned disequalitiesGeneratedFromAcyclicity = 0;
  // clauses added to the unprocessed set
  unsigned generatedClauses = 0;
  // clauses added to the passive queue
  unsigned passiveClauses = 0;
  // clauses activated
  unsigned activeClauses = 0;
  // clauses added to the extensionality container
  unsigned extensionalityClauses = 0;
  // clauses and conclusions thrown away by the age and weight limits although not redundant (a search that did this is incomplete)
  unsigned discardedNonRedundantClauses = 0;
  // inferences dropped by the ordering check made after unification
  unsigned inferencesBlockedDueToOrderingAftercheck = 0;
  // the SMT solver used inside AVATAR returned Unknown
  bool smtReturnedUnknown = false;
  // the SMT solver used inside AVATAR failed to evaluate a literal
  bool smtFailedToEvaluate = false;
  // inferences skipped because their premises have incompatible colours
  unsigned inferencesSkippedDueToColors = 0;
  // size of the passive queue at the end (assigned)
  unsigned finalPassiveClauses = 0;
  // size of the active set at the end (assigned)
  unsigned finalActiveClauses = 0;
  // size of the extensionality container at the end (assigned)
  unsigned finalExtensionalityClauses = 0;
  // clauses split by AVATAR
  unsigned splitClauses = 0;
  // components produced by AVATAR splitting
  unsigned splitComponents = 0;
  // SAT clauses created
  unsigned satSolverClauses = 0;
  // SAT clauses of one literal created
  unsigned satSolverUnitClauses = 0;
  // SAT clauses of two literals created
  unsigned satSolverBinaryClauses = 0;
  // clauses learnt by the program's own two-watched-literal solver
  unsigned twlSatSolverLearntClauses = 0;
  // literals in those learnt clauses
  unsigned twlSatSolverLearntLiterals = 0;
  // clauses whose splitting AVATAR recorded as a clause of its SAT solver; not printed, but counted in the condition of the "AVATAR" heading
  unsigned satSplits = 0;
  // empty clauses with split levels handed back to the SAT solver
  unsigned satSplittingRefutations = 0;
  // fallbacks taken by the fallback SAT solver wrapper
  unsigned smtFallbacks = 0;
  // clauses added to the two-watched-literal solver
  unsigned twlsolverClauses = 0;
  // satisfiability checks made by the two-watched-literal solver
  unsigned twlsolverCallsForSatisfiability = 0;
  // clauses generated by instance generation
  unsigned instGenGeneratedClauses = 0;
  // of those, the redundant ones
  unsigned instGenRedundantClauses = 0;
  // of those, the kept ones
  unsigned instGenKeptClauses = 0;
  // iterations of the instance-generation loop
  unsigned instGenIterations = 0;
  // domain size of the last child started by the BFNT loop (assigned before each child)
  unsigned maxBfntModelSize = 0;
  // pure SAT variables removed by SAT preprocessing
  unsigned purePropositionalVariablesEliminatedBySatSolver = 0;

  // ---- outcome
  // why the run ended; UNKNOWN until a result or a limit is met
  TerminationReason terminationReason;
  // the refutation of a successful search, not owned; null otherwise
  Kernel::Unit* refutation = nullptr;
  // the saturated set of a satisfiable result, not owned; empty otherwise
  Lib::List<Kernel::Unit*>* saturatedSet = nullptr;
  // the text of a model found, with its own line ends; empty otherwise
  vstring model;
  // the stage the run is in
  ExecutionPhase phase;
};

} // namespace Shell

#endif
