/*
 * Options: the options object, one member for every option of the prover.
 *
 * Contents. Each option is an option value member (Shell/Options/OptionValues.hpp)
 * that init() declares: names, default, description, help tag, constraints
 * and random-choice lists. Registered options are also entered in a lookup
 * by long and short name; everything that walks "all options" (copying,
 * listing, encoding, constraint checks, random strategies) walks that lookup,
 * so the unregistered options are never named, listed or copied.
 *
 * The rest of the program reads values straight through the accessors, named
 * after the option's long name in lower camel case (`time_limit` is
 * timeLimit()); reading never goes through the lookup. A choice option's
 * value is the position of its text in its choice list, so each enumeration
 * below lists its enumerators in choice order.
 */
#ifndef SHELL_OPTIONS_HPP
#define SHELL_OPTIONS_HPP

#include <vector>

#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/STLAllocator.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Shell/Options/OptionValues.hpp"

namespace Kernel {
class Problem;
}

namespace Shell {

class Options {
public:
  // ---- choice enumerations: enumerator value = position of its text
  enum class AgeWeightRatioShape : unsigned int { CONSTANT = 0, DECAY = 1, CONVERGE = 2 };
  enum class BadOption : unsigned int { HARD = 0, FORCED = 1, OFF = 2, SOFT = 3 };
  enum class CCUnsatCores : unsigned int { FIRST = 0, SMALL_ONES = 1, ALL = 2 };
  enum class Condensation : unsigned int { FAST = 0, OFF = 1, ON = 2 };
  enum class Demodulation : unsigned int { ALL = 0, OFF = 1, PREORDERED = 2 };
  enum class EqualityProxy : unsigned int { R = 0, RS = 1, RST = 2, RSTC = 3, OFF = 4 };
  enum class ExtensionalityResolution : unsigned int { FILTER = 0, KNOWN = 1, TAGGED = 2, OFF = 3 };
  enum class FMBAdjustSorts : unsigned int { OFF = 0, EXPAND = 1, GROUP = 2, PREDICATE = 3, FUNCTION = 4 };
  enum class FMBEnumerationStrategy : unsigned int { SBEAM = 0, CONTOUR = 1 };
  enum class FMBSymbolOrders : unsigned int { OCCURENCE = 0, INPUT_USAGE = 1, PREPROCESSED_USAGE = 2 };
  enum class FMBWidgetOrders : unsigned int { FUNCTION_FIRST = 0, ARGUMENT_FIRST = 1, DIAGONAL = 2 };
  enum class FunctionDefinitionElimination : unsigned int { ALL = 0, NONE = 1, UNUSED = 2 };
  enum class GlobalSubsumptionAvatarAssumptions : unsigned int { OFF = 0, FROM_CURRENT = 1, FULL_MODEL = 2 };
  enum class GlobalSubsumptionExplicitMinim : unsigned int { OFF = 0, ON = 1, RANDOMIZED = 2 };
  enum class GlobalSubsumptionSatSolverPower : unsigned int { PROPAGATION_ONLY = 0, FULL = 1 };
  enum class GoalGuess : unsigned int {
    OFF = 0,
    ALL = 1,
    EXISTS_TOP = 2,
    EXISTS_ALL = 3,
    EXISTS_SYM = 4,
    POSITION = 5
  };
  enum class IgnoreMissing : unsigned int { ON = 0, OFF = 1, WARN = 2 };
  enum class Induction : unsigned int { NONE = 0, STRUCT = 1, MATH = 2, BOTH = 3 };
  enum class InductionChoice : unsigned int { ALL = 0, GOAL = 1, GOAL_PLUS = 2 };
  enum class InputSyntax : unsigned int { SMTLIB2 = 0, TPTP = 1 };
  enum class Instantiation : unsigned int { OFF = 0, ON = 1 };
  enum class InterpolantMode : unsigned int { NEW_HEUR = 0, NEW_OPT = 1, OFF = 2, OLD = 3, OLD_OPT = 4 };
  enum class IntroducedSymbolPrecedence : unsigned int { TOP = 0, BOTTOM = 1 };
  enum class KboAdmissibilityCheck : unsigned int { ERROR = 0, WARNING = 1 };
  enum class LiteralComparisonMode : unsigned int { PREDICATE = 0, REVERSE = 1, STANDARD = 2 };
  enum class LTBLearning : unsigned int { ON = 0, OFF = 1, BIASED = 2 };
  enum class MathInductionKind : unsigned int { ONE = 0, TWO = 1, ALL = 2 };
  enum class Mode : unsigned int {
    AXIOM_SELECTION = 0,
    CASC = 1,
    CASC_SAT = 2,
    CASC_LTB = 3,
    CLAUSIFY = 4,
    CONSEQUENCE_ELIMINATION = 5,
    GROUNDING = 6,
    MODEL_CHECK = 7,
    OUTPUT = 8,
    PORTFOLIO = 9,
    PREPROCESS = 10,
    PREPROCESS2 = 11,
    PROFILE = 12,
    RANDOM_STRATEGY = 13,
    SAT_SOLVER = 14,
    SMTCOMP = 15,
    BRISEL = 16,
    TCLAUSIFY = 17,
    TPREPROCESS = 18,
    ZELMARN = 19
  };
  enum class Niceness : unsigned int { AVERAGE = 0, NONE = 1, SUM = 2, TOP = 3 };
  enum class Output : unsigned int { SMTCOMP = 0, BRISEL = 1, SZS = 2, ZELMARN = 3 };
  enum class PredicateSineLevels : unsigned int { NO = 0, OFF = 1, ON = 2 };
  enum class Proof : unsigned int { OFF = 0, ON = 1, PROOFCHECK = 2, TPTP = 3, PROPERTY = 4 };
  enum class ProofExtra : unsigned int { OFF = 0, FREE = 1, FULL = 2 };
  enum class QuestionAnsweringMode : unsigned int { ANSWER_LITERAL = 0, FROM_PROOF = 1, OFF = 2 };
  enum class RandomStrategy : unsigned int { ON = 0, OFF = 1, SAT = 2, NOCHECK = 3 };
  enum class RuleActivity : unsigned int { INPUT_ONLY = 0, OFF = 1, ON = 2 };
  enum class SatClauseDisposer : unsigned int { GROWING = 0, MINISAT = 1 };
  enum class SatRestartStrategy : unsigned int { FIXED = 0, GEOMETRIC = 1, LUBY = 2, MINISAT = 3 };
  enum class SatSolver : unsigned int { MINISAT = 0, ZELMARN = 1 };
  enum class SaturationAlgorithm : unsigned int { DISCOUNT = 0, FMB = 1, INST_GEN = 2, LRS = 3, OTTER = 4 };
  enum class SatVarSelector : unsigned int { ACTIVE = 0, NICENESS = 1, RECENTLY_LEARNT = 2 };
  enum class Schedule : unsigned int {
    CASC = 0,
    CASC_2019 = 1,
    CASC_SAT = 2,
    CASC_SAT_2019 = 3,
    LTB_DEFAULT_2017 = 4,
    LTB_HH4_2017 = 5,
    LTB_HLL_2017 = 6,
    LTB_ISA_2017 = 7,
    LTB_MZR_2017 = 8,
    SMTCOMP = 9,
    SMTCOMP_2018 = 10
  };
  enum class SineSelection : unsigned int { AXIOMS = 0, INCLUDED = 1, OFF = 2 };
  enum class Sos : unsigned int { ALL = 0, OFF = 1, ON = 2, THEORY = 3 };
  enum class SplittingAddComplementary : unsigned int { GROUND = 0, NONE = 1 };
  enum class SplittingCongruenceClosure : unsigned int { MODEL = 0, OFF = 1, ON = 2 };
  enum class SplittingDeleteDeactivated : unsigned int { ON = 0, LARGE = 1, OFF = 2 };
  enum class SplittingLiteralPolarityAdvice : unsigned int { FALSE = 0, TRUE = 1, NONE = 2 };
  enum class SplittingMinimizeModel : unsigned int { OFF = 0, SCO = 1, ALL = 2 };
  enum class SplittingNonsplittableComponents : unsigned int { ALL = 0, ALL_DEPENDENT = 1, KNOWN = 2, NONE = 3 };
  enum class Statistics : unsigned int { BRIEF = 0, FULL = 1, NONE = 2 };
  enum class StructuralInductionKind : unsigned int { ONE = 0, TWO = 1, THREE = 2, ALL = 3 };
  enum class Subsumption : unsigned int { OFF = 0, ON = 1, UNIT_ONLY = 2 };
  enum class SymbolPrecedence : unsigned int {
    ARITY = 0,
    OCCURRENCE = 1,
    REVERSE_ARITY = 2,
    SCRAMBLE = 3,
    FREQUENCY = 4,
    REVERSE_FREQUENCY = 5,
    WEIGHTED_FREQUENCY = 6,
    REVERSE_WEIGHTED_FREQUENCY = 7
  };
  enum class SymbolPrecedenceBoost : unsigned int { NONE = 0, GOAL = 1, UNITS = 2, GOAL_THEN_UNITS = 3 };
  enum class TACyclicityCheck : unsigned int { OFF = 0, AXIOM = 1, RULE = 2, LIGHT = 3 };
  enum class TermOrdering : unsigned int { KBO = 0, LPO = 1 };
  enum class TheoryAxiomLevel : unsigned int { ON = 0, OFF = 1, SOME = 2 };
  enum class UnificationWithAbstraction : unsigned int {
    OFF = 0,
    INTERPRETED_ONLY = 1,
    ONE_SIDE_INTERPRETED = 2,
    ONE_SIDE_CONSTANT = 3,
    ALL = 4,
    GROUND = 5
  };
  enum class URResolution : unsigned int { EC_ONLY = 0, OFF = 1, ON = 2 };
  // never declared as options; kept so every choice family has its type
  enum class BPAlmostHalfBoundingRemoval : unsigned int {};
  enum class BPAssignmentSelector : unsigned int {};
  enum class BPConflictSelector : unsigned int {};
  enum class BPVariableSelector : unsigned int {};

  // ---- help groups, the tag of an option; the names are in tagNames().
  // The finite-model-building options carry TAG_SAT_SOLVING and the SAT
  // solver options TAG_FINITE_MODEL_BUILDING: the listings show them so.
  enum Tag : unsigned int {
    TAG_UNUSED = 0,
    TAG_OTHER = 1,
    TAG_DEVELOPMENT = 2,
    TAG_OUTPUT = 3,
    TAG_INSTANCE_GENERATION = 4,
    TAG_SAT_SOLVING = 5,
    TAG_FINITE_MODEL_BUILDING = 6,
    TAG_AVATAR = 7,
    TAG_INFERENCES = 8,
    TAG_LRS_SPECIFIC = 9,
    TAG_SATURATION = 10,
    TAG_PREPROCESSING = 11,
    TAG_INPUT = 12,
    TAG_HELP = 13,
    TAG_GLOBAL = 14
  };

  // ---- option value and constraint classes under their catalogue names
  using AbstractOptionValue = Shell::AbstractOptionValue;
  using BoolOptionValue = Shell::BoolOptionValue;
  using IntOptionValue = Shell::IntOptionValue;
  using UnsignedOptionValue = Shell::UnsignedOptionValue;
  using LongOptionValue = Shell::LongOptionValue;
  using FloatOptionValue = Shell::FloatOptionValue;
  using StringOptionValue = Shell::StringOptionValue;
  using SelectionOptionValue = Shell::SelectionOptionValue;
  using TimeLimitOptionValue = Shell::TimeLimitOptionValue;
  using RatioOptionValue = Shell::RatioOptionValue;
  using NonGoalWeightOptionValue = Shell::NonGoalWeightOptionValue;
  using InputFileOptionValue = Shell::InputFileOptionValue;
  using DecodeOptionValue = Shell::DecodeOptionValue;
  using OptionChoiceValues = Shell::OptionChoiceValues;
  template <typename T> using OptionValue = Shell::OptionValue<T>;
  template <typename T> using ChoiceOptionValue = Shell::ChoiceOptionValue<T>;
  template <typename T> using OptionValueConstraint = Shell::OptionValueConstraint<T>;
  template <typename T> using Equal = Shell::Equal<T>;
  template <typename T> using NotEqual = Shell::NotEqual<T>;
  template <typename T> using LessThan = Shell::LessThan<T>;
  template <typename T> using GreaterThan = Shell::GreaterThan<T>;
  template <typename T> using NotDefaultConstraint = Shell::NotDefaultConstraint<T>;
  template <typename T> using IfThenConstraint = Shell::IfThenConstraint<T>;
  template <typename T> using IfConstraint = Shell::IfConstraint<T>;
  template <typename T> using UnWrappedConstraint = Shell::UnWrappedConstraint<T>;
  template <typename T> using WrappedConstraint = Shell::WrappedConstraint<T>;
  template <typename T> using OptionValueConstraintOrWrapper = Shell::OptionValueConstraintOrWrapper<T>;
  template <typename T> using OptionValueConstraintAndWrapper = Shell::OptionValueConstraintAndWrapper<T>;
  using NotDefaultRatioConstraint = Shell::NotDefaultRatioConstraint;
  using isLookAheadSelectionConstraint = Shell::isLookAheadSelectionConstraint;
  using AbstractWrappedConstraint = Shell::AbstractWrappedConstraint;
  using WrappedConstraintOrWrapper = Shell::WrappedConstraintOrWrapper;
  using OptionProblemConstraint = Shell::OptionProblemConstraint;
  using UsesEquality = Shell::UsesEquality;
  using HasNonUnits = Shell::HasNonUnits;
  using HasPredicates = Shell::HasPredicates;
  using CategoryCondition = Shell::CategoryCondition;
  using AtomConstraint = Shell::AtomConstraint;
  using OptionHasValue = Shell::OptionHasValue;
  using ManyOptionProblemConstraints = Shell::ManyOptionProblemConstraints;

  // ---- the registry of options reachable by name
  // Both maps point at members of the options object that holds the wrapper
  // and own only their key strings.
  class LookupWrapper {
    using NameMap = Lib::DHMap<vstring, AbstractOptionValue*, Lib::Hash, Lib::Hash>;

  public:
    // hasNext() / next() over the registered options
    using Iterator = NameMap::RangeIterator;

    LookupWrapper() = default;
    LookupWrapper(const LookupWrapper&) = delete;
    LookupWrapper& operator=(const LookupWrapper&) = delete;

    // Registers under the long name and, when there is one, the short name.
    // A name already taken keeps its first option; "Bad <long name>" is
    // printed straight to standard output.
    void insert(AbstractOptionValue* option);
    // Both throw Lib::ValueNotFoundException when no option has that name.
    AbstractOptionValue* findLong(vstring name) const;
    AbstractOptionValue* findShort(vstring name) const;
    // The registered options, in the order of the long-name map.
    Iterator allOptions() const { return Iterator(_longMap); }
    int size() const { return _longMap.size(); }

  private:
    NameMap _longMap;
    NameMap _shortMap;
  };

  // ---- construction, copy, assignment
  Options();
  // A fresh catalogue that takes every registered option's value as text.
  Options(const Options& source);
  Options& operator=(const Options& source);
  ~Options();
  // Sets each registered option (but decode) from the printed value of its
  // namesake in source, and marks it set when its parser accepts the text.
  void copyValuesFrom(const Options& source);

  LookupWrapper& lookup() { return _lookup; }
  const LookupWrapper& lookup() const { return _lookup; }
  // the 15 help-group names, indexed by an option's tag
  const OptionChoiceValues& tagNames() const { return _tagNames; }

  // ---- conditions of random-choice lists (new objects, owned by the caller)
  // They name the tested option by text and look it up in Lib::env's options
  // when evaluated, not in the object that built them.
  static OptionProblemConstraint* isRandOn();
  static OptionProblemConstraint* isRandSat();
  // holds when saturation_algorithm IS inst_gen, whatever the name says
  static OptionProblemConstraint* saNotInstGen();
  static OptionProblemConstraint* isBfnt();

  // ---- queries derived from several options
  // What the completeness test needs to know of a problem.
  struct ProblemFacts {
    bool incompleteTransformation = false;  // e.g. SInE removed axioms
    bool hasInterpretedOperations = false;  // other than equality
    bool hasArithmeticOrArraySorts = false; // $int, $rat, $real or an array sort
    bool hasTermAlgebraSorts = false;
    bool allTermAlgebrasFinite = true;
    bool declaresTermAlgebras = false; // the global signature has one
    bool hasDistinctGroupMembers = false; // of the global signature
    bool hasOverflownConstants = false;   // numerals past the number types
    unsigned category = 0;                // as Shell::Property numbers it, UEQ = 8
    unsigned atoms = 0;
    unsigned equalityAtoms = 0;
  };
  static constexpr unsigned CATEGORY_HNE = 3;
  static constexpr unsigned CATEGORY_UEQ = 8;
  // Whether saturating to an empty passive set proves satisfiability.
  bool completeFor(const ProblemFacts& problem) const;
  // The same, with the facts read from the problem's property.
  bool complete(const Kernel::Problem& prb) const;
  bool completeForNNE() const;

  using FloatList = std::vector<float, Lib::STLAllocator<float>>;
  using IntList = std::vector<int, Lib::STLAllocator<int>>;
  // Validated number lists of the split passive queues; a bad list is a
  // user error. Each cutoff list ends with the largest finite float.
  FloatList theorySplitQueueCutoffs() const;
  FloatList avatarSplitQueueCutoffs() const;
  FloatList sineLevelSplitQueueCutoffs() const;
  FloatList positiveLiteralSplitQueueCutoffs() const;
  IntList theorySplitQueueRatios() const;
  IntList avatarSplitQueueRatios() const;
  IntList sineLevelSplitQueueRatios() const;
  IntList positiveLiteralSplitQueueRatios() const;

  // The bound on memory_limit (megabytes) for a machine with this many bytes.
  static unsigned memoryLimitBound(long long systemMemoryBytes);

  // ---- read accessors, in catalogue order
  // global, mode and help
  bool forceIncompleteness() const { return _forceIncompleteness.actualValue; }
  bool equivalentVariableRemoval() const { return _equivalentVariableRemoval.actualValue; }
  bool bpCollapsingPropagation() const { return _bpCollapsingPropagation.actualValue; }
  bool backjumpTargetIsDecisionPoint() const { return _backjumpTargetIsDecisionPoint.actualValue; }
  bool selectUnusedVariablesFirst() const { return _selectUnusedVariablesFirst.actualValue; }
  unsigned memoryLimit() const { return _memoryLimit.actualValue; } // megabytes
  bool memoryLimitGiven() const { return _memoryLimit.isSet; }       // by the user, not a preset
  Mode mode() const { return _mode.actualValue; }
  Schedule schedule() const { return _schedule.actualValue; }
  unsigned cores() const { return _cores.actualValue; }
  LTBLearning ltbLearning() const { return _ltbLearning.actualValue; }
  const vstring& ltbDirectory() const { return _ltbDirectory.actualValue; }
  const vstring& decode() const { return _decode.actualValue; }
  bool encode() const { return _encode.actualValue; }
  RandomStrategy randomStrategy() const { return _randomStrategy.actualValue; }
  const vstring& forbiddenOptions() const { return _forbiddenOptions.actualValue; }
  const vstring& forcedOptions() const { return _forcedOptions.actualValue; }
  bool printTheoryAxioms() const { return _printTheoryAxioms.actualValue; }
  bool help() const { return _help.actualValue; }
  bool showOptions() const { return _showOptions.actualValue; }
  bool showOptionsLineWrap() const { return _showOptionsLineWrap.actualValue; }
  bool showExperimentalOptions() const { return _showExperimentalOptions.actualValue; }
  const vstring& explainOption() const { return _explainOption.actualValue; }
  IgnoreMissing ignoreMissing() const { return _ignoreMissing.actualValue; }
  BadOption badOption() const { return _badOption.actualValue; }
  const vstring& problemName() const { return _problemName.actualValue; }
  // proof, statistics and input
  Proof proof() const { return _proof.actualValue; }
  bool minimizeSatProofs() const { return _minimizeSatProofs.actualValue; }
  ProofExtra proofExtra() const { return _proofExtra.actualValue; }
  bool proofChecking() const { return _proofChecking.actualValue; }
  const vstring& protectedPrefix() const { return _protectedPrefix.actualValue; }
  Statistics statistics() const { return _statistics.actualValue; }
  const vstring& testId() const { return _testId.actualValue; }
  Output outputMode() const { return _outputMode.actualValue; }
  const vstring& thanks() const { return _thanks.actualValue; }
  int timeLimit() const { return _timeLimit.actualValue; } // deciseconds, 0 = none
  bool timeStatistics() const { return _timeStatistics.actualValue; }
  const vstring& include() const { return _include.actualValue; }
  const vstring& inputFile() const { return _inputFile.actualValue; }
  InputSyntax inputSyntax() const { return _inputSyntax.actualValue; }
  bool smtlibConsiderIntsReal() const { return _smtlibConsiderIntsReal.actualValue; }
  bool smtlibFletAsDefinition() const { return _smtlibFletAsDefinition.actualValue; }
  GoalGuess guessTheGoal() const { return _guessTheGoal.actualValue; }
  unsigned guessTheGoalLimit() const { return _guessTheGoalLimit.actualValue; }
  // preprocessing
  bool ignoreConjectureInPreprocessing() const { return _ignoreConjectureInPreprocessing.actualValue; }
  int inequalitySplitting() const { return _inequalitySplitting.actualValue; }
  Sos sos() const { return _sos.actualValue; }
  unsigned sosTheoryLimit() const { return _sosTheoryLimit.actualValue; }
  EqualityProxy equalityProxy() const { return _equalityProxy.actualValue; }
  RuleActivity equalityResolutionWithDeletion() const { return _equalityResolutionWithDeletion.actualValue; }
  bool arityCheck() const { return _arityCheck.actualValue; }
  FunctionDefinitionElimination functionDefinitionElimination() const
  {
    return _functionDefinitionElimination.actualValue;
  }
  RuleActivity generalSplitting() const { return _generalSplitting.actualValue; }
  bool unusedPredicateDefinitionRemoval() const { return _unusedPredicateDefinitionRemoval.actualValue; }
  bool blockedClauseElimination() const { return _blockedClauseElimination.actualValue; }
  TheoryAxiomLevel theoryAxioms() const { return _theoryAxioms.actualValue; }
  bool theoryFlattening() const { return _theoryFlattening.actualValue; }
  unsigned sineDepth() const { return _sineDepth.actualValue; }
  unsigned sineGeneralityThreshold() const { return _sineGeneralityThreshold.actualValue; }
  SineSelection sineSelection() const { return _sineSelection.actualValue; }
  float sineTolerance() const { return _sineTolerance.actualValue; }
  int naming() const { return _naming.actualValue; }
  bool newcnf() const { return _newcnf.actualValue; }
  int iteInliningThreshold() const { return _iteInliningThreshold.actualValue; }
  bool inlineLet() const { return _inlineLet.actualValue; }
  // output and tracing
  const vstring& logFile() const { return _logFile.actualValue; }
  const vstring& xmlOutput() const { return _xmlOutput.actualValue; }
  const vstring& latexOutput() const { return _latexOutput.actualValue; }
  bool latexUseDefaultSymbols() const { return _latexUseDefaultSymbols.actualValue; }
  bool outputAxiomNames() const { return _outputAxiomNames.actualValue; }
  bool printClausifierPremises() const { return _printClausifierPremises.actualValue; }
  bool showEverything() const { return _showEverything.actualValue; }
  bool showActive() const { return _showActive.actualValue; }
  bool showBlocked() const { return _showBlocked.actualValue; }
  bool showDefinitions() const { return _showDefinitions.actualValue; }
  bool showNew() const { return _showNew.actualValue; }
  bool sineToAge() const { return _sineToAge.actualValue; }
  PredicateSineLevels sineToPredLevels() const { return _sineToPredLevels.actualValue; }
  unsigned sineToAgeGeneralityThreshold() const { return _sineToAgeGeneralityThreshold.actualValue; }
  float sineToAgeTolerance() const { return _sineToAgeTolerance.actualValue; }
  bool showSplitting() const { return _showSplitting.actualValue; }
  bool showNewPropositional() const { return _showNewPropositional.actualValue; }
  bool showNonconstantSkolemFunctionTrace() const { return _showNonconstantSkolemFunctionTrace.actualValue; }
  bool showPassive() const { return _showPassive.actualValue; }
  bool showReductions() const { return _showReductions.actualValue; }
  bool showPreprocessing() const { return _showPreprocessing.actualValue; }
  bool showSkolemisations() const { return _showSkolemisations.actualValue; }
  bool showSymbolElimination() const { return _showSymbolElimination.actualValue; }
  bool showTheoryAxioms() const { return _showTheoryAxioms.actualValue; }
  bool showFool() const { return _showFool.actualValue; }
  bool showFmbSortInfo() const { return _showFmbSortInfo.actualValue; }
  bool showInduction() const { return _showInduction.actualValue; }
  bool showOrdering() const { return _showOrdering.actualValue; }
  bool manualCs() const { return _manualCs.actualValue; }
  // saturation algorithm and finite models
  SaturationAlgorithm saturationAlgorithm() const { return _saturationAlgorithm.actualValue; }
  bool fmbNongroundDefs() const { return _fmbNongroundDefs.actualValue; }
  unsigned fmbStartSize() const { return _fmbStartSize.actualValue; }
  float fmbSymmetryRatio() const { return _fmbSymmetryRatio.actualValue; }
  FMBSymbolOrders fmbSymmetrySymbolOrder() const { return _fmbSymmetrySymbolOrder.actualValue; }
  FMBWidgetOrders fmbSymmetryWidgetOrder() const { return _fmbSymmetryWidgetOrder.actualValue; }
  FMBAdjustSorts fmbAdjustSorts() const { return _fmbAdjustSorts.actualValue; }
  bool fmbDetectSortBounds() const { return _fmbDetectSortBounds.actualValue; }
  unsigned fmbDetectSortBoundsTimeLimit() const { return _fmbDetectSortBoundsTimeLimit.actualValue; }
  unsigned fmbSizeWeightRatio() const { return _fmbSizeWeightRatio.actualValue; }
  FMBEnumerationStrategy fmbEnumerationStrategy() const { return _fmbEnumerationStrategy.actualValue; }
  // selection, clause queues and limited resources
  int selection() const { return _selection.actualValue; }
  int lookahaedDelay() const { return _lookahaedDelay.actualValue; }
  int ageRatio() const { return _ageWeightRatio.actualValue; }
  int weightRatio() const { return _ageWeightRatio.otherValue; }
  AgeWeightRatioShape ageWeightRatioShape() const { return _ageWeightRatioShape.actualValue; }
  unsigned ageWeightRatioShapeFrequency() const { return _ageWeightRatioShapeFrequency.actualValue; }
  bool theorySplitQueue() const { return _theorySplitQueue.actualValue; }
  int theorySplitQueueExpectedRatioDenom() const { return _theorySplitQueueExpectedRatioDenom.actualValue; }
  // the text as given; the number lists come from theorySplitQueueCutoffs() above
  const vstring& theorySplitQueueCutoffsText() const { return _theorySplitQueueCutoffs.actualValue; }
  // the text as given; the number lists come from theorySplitQueueRatios() above
  const vstring& theorySplitQueueRatiosText() const { return _theorySplitQueueRatios.actualValue; }
  bool theorySplitQueueLayeredArrangement() const { return _theorySplitQueueLayeredArrangement.actualValue; }
  bool avatarSplitQueue() const { return _avatarSplitQueue.actualValue; }
  // the text as given; the number lists come from avatarSplitQueueCutoffs() above
  const vstring& avatarSplitQueueCutoffsText() const { return _avatarSplitQueueCutoffs.actualValue; }
  // the text as given; the number lists come from avatarSplitQueueRatios() above
  const vstring& avatarSplitQueueRatiosText() const { return _avatarSplitQueueRatios.actualValue; }
  bool avatarSplitQueueLayeredArrangement() const { return _avatarSplitQueueLayeredArrangement.actualValue; }
  bool sineLevelSplitQueue() const { return _sineLevelSplitQueue.actualValue; }
  // the text as given; the number lists come from sineLevelSplitQueueCutoffs() above
  const vstring& sineLevelSplitQueueCutoffsText() const { return _sineLevelSplitQueueCutoffs.actualValue; }
  // the text as given; the number lists come from sineLevelSplitQueueRatios() above
  const vstring& sineLevelSplitQueueRatiosText() const { return _sineLevelSplitQueueRatios.actualValue; }
  bool sineLevelSplitQueueLayeredArrangement() const { return _sineLevelSplitQueueLayeredArrangement.actualValue; }
  bool positiveLiteralSplitQueue() const { return _positiveLiteralSplitQueue.actualValue; }
  // the text as given; the number lists come from positiveLiteralSplitQueueCutoffs() above
  const vstring& positiveLiteralSplitQueueCutoffsText() const { return _positiveLiteralSplitQueueCutoffs.actualValue; }
  // the text as given; the number lists come from positiveLiteralSplitQueueRatios() above
  const vstring& positiveLiteralSplitQueueRatiosText() const { return _positiveLiteralSplitQueueRatios.actualValue; }
  bool positiveLiteralSplitQueueLayeredArrangement() const
  {
    return _positiveLiteralSplitQueueLayeredArrangement.actualValue;
  }
  bool literalMaximalityAftercheck() const { return _literalMaximalityAftercheck.actualValue; }
  int lrsFirstTimeCheck() const { return _lrsFirstTimeCheck.actualValue; }
  bool lrsWeightLimitOnly() const { return _lrsWeightLimitOnly.actualValue; }
  int simulatedTimeLimit() const { return _simulatedTimeLimit.actualValue; } // deciseconds, 0 = the real limit
  // abstraction, induction and backward simplification
  UnificationWithAbstraction unificationWithAbstraction() const { return _unificationWithAbstraction.actualValue; }
  bool useAcEval() const { return _useAcEval.actualValue; }
  bool normalizeInequalities() const { return _normalizeInequalities.actualValue; }
  bool gaussianVariableElimination() const { return _gaussianVariableElimination.actualValue; }
  Induction induction() const { return _induction.actualValue; }
  StructuralInductionKind structuralInductionKind() const { return _structuralInductionKind.actualValue; }
  MathInductionKind mathInductionKind() const { return _mathInductionKind.actualValue; }
  InductionChoice inductionChoice() const { return _inductionChoice.actualValue; }
  unsigned inductionMaxDepth() const { return _inductionMaxDepth.actualValue; }
  bool inductionNegOnly() const { return _inductionNegOnly.actualValue; }
  bool inductionUnitOnly() const { return _inductionUnitOnly.actualValue; }
  bool inductionGen() const { return _inductionGen.actualValue; }
  unsigned maxInductionGenSubsetSize() const { return _maxInductionGenSubsetSize.actualValue; }
  bool inductionOnComplexTerms() const { return _inductionOnComplexTerms.actualValue; }
  Instantiation instantiation() const { return _instantiation.actualValue; }
  Demodulation backwardDemodulation() const { return _backwardDemodulation.actualValue; }
  Subsumption backwardSubsumption() const { return _backwardSubsumption.actualValue; }
  Subsumption backwardSubsumptionResolution() const { return _backwardSubsumptionResolution.actualValue; }
  bool backwardSubsumptionDemodulation() const { return _backwardSubsumptionDemodulation.actualValue; }
  unsigned backwardSubsumptionDemodulationMaxMatches() const
  {
    return _backwardSubsumptionDemodulationMaxMatches.actualValue;
  }
  // resolution, superposition and forward simplification
  bool binaryResolution() const { return _binaryResolution.actualValue; }
  Condensation condensation() const { return _condensation.actualValue; }
  bool demodulationRedundancyCheck() const { return _demodulationRedundancyCheck.actualValue; }
  bool extensionalityAllowPosEq() const { return _extensionalityAllowPosEq.actualValue; }
  unsigned extensionalityMaxLength() const { return _extensionalityMaxLength.actualValue; }
  ExtensionalityResolution extensionalityResolution() const { return _extensionalityResolution.actualValue; }
  bool foolParamodulation() const { return _foolParamodulation.actualValue; }
  bool termAlgebraRules() const { return _termAlgebraRules.actualValue; }
  TACyclicityCheck termAlgebraAcyclicity() const { return _termAlgebraAcyclicity.actualValue; }
  Demodulation forwardDemodulation() const { return _forwardDemodulation.actualValue; }
  bool forwardLiteralRewriting() const { return _forwardLiteralRewriting.actualValue; }
  bool forwardSubsumption() const { return _forwardSubsumption.actualValue; }
  bool forwardSubsumptionResolution() const { return _forwardSubsumptionResolution.actualValue; }
  bool forwardSubsumptionDemodulation() const { return _forwardSubsumptionDemodulation.actualValue; }
  unsigned forwardSubsumptionDemodulationMaxMatches() const
  {
    return _forwardSubsumptionDemodulationMaxMatches.actualValue;
  }
  bool hyperSuperposition() const { return _hyperSuperposition.actualValue; }
  bool simultaneousSuperposition() const { return _simultaneousSuperposition.actualValue; }
  bool innerRewriting() const { return _innerRewriting.actualValue; }
  bool equationalTautologyRemoval() const { return _equationalTautologyRemoval.actualValue; }
  URResolution unitResultingResolution() const { return _unitResultingResolution.actualValue; }
  bool superpositionFromVariables() const { return _superpositionFromVariables.actualValue; }
  bool globalSubsumption() const { return _globalSubsumption.actualValue; }
  GlobalSubsumptionSatSolverPower globalSubsumptionSatSolverPower() const
  {
    return _globalSubsumptionSatSolverPower.actualValue;
  }
  GlobalSubsumptionExplicitMinim globalSubsumptionExplicitMinim() const
  {
    return _globalSubsumptionExplicitMinim.actualValue;
  }
  GlobalSubsumptionAvatarAssumptions globalSubsumptionAvatarAssumptions() const
  {
    return _globalSubsumptionAvatarAssumptions.actualValue;
  }
  // instance generation and AVATAR
  float instGenBigRestartRatio() const { return _instGenBigRestartRatio.actualValue; }
  bool instGenPassiveReactivation() const { return _instGenPassiveReactivation.actualValue; }
  int instGenResolutionRatioInstGen() const { return _instGenResolutionRatio.actualValue; }
  int instGenResolutionRatioResolution() const { return _instGenResolutionRatio.otherValue; }
  int instGenRestartPeriod() const { return _instGenRestartPeriod.actualValue; }
  float instGenRestartPeriodQuotient() const { return _instGenRestartPeriodQuotient.actualValue; }
  int instGenSelection() const { return _instGenSelection.actualValue; }
  bool instGenWithResolution() const { return _instGenWithResolution.actualValue; }
  bool useHashingClauseVariantIndex() const { return _useHashingClauseVariantIndex.actualValue; }
  Niceness nicenessOption() const { return _nicenessOption.actualValue; }
  bool avatar() const { return _avatar.actualValue; }
  bool splitAtActivation() const { return _splitAtActivation.actualValue; }
  SplittingAddComplementary avatarAddComplementary() const { return _avatarAddComplementary.actualValue; }
  SplittingCongruenceClosure avatarCongruenceClosure() const { return _avatarCongruenceClosure.actualValue; }
  CCUnsatCores ccUnsatCores() const { return _ccUnsatCores.actualValue; }
  SplittingLiteralPolarityAdvice avatarLiteralPolarityAdvice() const
  {
    return _avatarLiteralPolarityAdvice.actualValue;
  }
  SplittingMinimizeModel avatarMinimizeModel() const { return _avatarMinimizeModel.actualValue; }
  bool avatarEagerRemoval() const { return _avatarEagerRemoval.actualValue; }
  bool avatarFastRestart() const { return _avatarFastRestart.actualValue; }
  bool avatarBufferedSolver() const { return _avatarBufferedSolver.actualValue; }
  SplittingDeleteDeactivated avatarDeleteDeactivated() const { return _avatarDeleteDeactivated.actualValue; }
  unsigned avatarFlushPeriod() const { return _avatarFlushPeriod.actualValue; }
  float avatarFlushQuotient() const { return _avatarFlushQuotient.actualValue; }
  SplittingNonsplittableComponents avatarNonsplittableComponents() const
  {
    return _avatarNonsplittableComponents.actualValue;
  }
  bool nonliteralsInClauseWeight() const { return _nonliteralsInClauseWeight.actualValue; }
  // SAT solver
  float satClauseActivityDecay() const { return _satClauseActivityDecay.actualValue; }
  SatClauseDisposer satClauseDisposer() const { return _satClauseDisposer.actualValue; }
  bool satLearntMinimization() const { return _satLearntMinimization.actualValue; }
  bool satLearntSubsumptionResolution() const { return _satLearntSubsumptionResolution.actualValue; }
  int satRestartFixedCount() const { return _satRestartFixedCount.actualValue; }
  float satRestartGeometricIncrease() const { return _satRestartGeometricIncrease.actualValue; }
  int satRestartGeometricInit() const { return _satRestartGeometricInit.actualValue; }
  int satRestartLubyFactor() const { return _satRestartLubyFactor.actualValue; }
  float satRestartMinisatIncrease() const { return _satRestartMinisatIncrease.actualValue; }
  int satRestartMinisatInit() const { return _satRestartMinisatInit.actualValue; }
  SatRestartStrategy satRestartStrategy() const { return _satRestartStrategy.actualValue; }
  SatSolver satSolver() const { return _satSolver.actualValue; }
  float satVarActivityDecay() const { return _satVarActivityDecay.actualValue; }
  SatVarSelector satVarSelector() const { return _satVarSelector.actualValue; }
  // ordering, weights, limits and the rest
  bool bfnt() const { return _bfnt.actualValue; }
  bool increasedNumeralWeight() const { return _increasedNumeralWeight.actualValue; }
  bool interpretedSimplification() const { return _interpretedSimplification.actualValue; }
  LiteralComparisonMode literalComparisonMode() const { return _literalComparisonMode.actualValue; }
  long maxActive() const { return _maxActive.actualValue; }
  int maxAnswers() const { return _maxAnswers.actualValue; }
  int maxInferenceDepth() const { return _maxInferenceDepth.actualValue; }
  long maxPassive() const { return _maxPassive.actualValue; }
  float nongoalWeightCoefficient() const { return _nongoalWeightCoefficient.actualValue; }
  int nongoalWeightCoefficientNumerator() const { return _nongoalWeightCoefficient.numerator; }
  int nongoalWeightCoefficientDenominator() const { return _nongoalWeightCoefficient.denominator; }
  bool restrictNwcToGoalConstants() const { return _restrictNwcToGoalConstants.actualValue; }
  bool normalize() const { return _normalize.actualValue; }
  QuestionAnsweringMode questionAnswering() const { return _questionAnswering.actualValue; }
  int randomSeed() const { return _randomSeed.actualValue; }
  int activationLimit() const { return _activationLimit.actualValue; }
  TermOrdering termOrdering() const { return _termOrdering.actualValue; }
  SymbolPrecedence symbolPrecedence() const { return _symbolPrecedence.actualValue; }
  IntroducedSymbolPrecedence introducedSymbolPrecedence() const { return _introducedSymbolPrecedence.actualValue; }
  KboAdmissibilityCheck kboAdmissibilityCheck() const { return _kboAdmissibilityCheck.actualValue; }
  const vstring& functionWeights() const { return _functionWeights.actualValue; }
  const vstring& functionPrecendence() const { return _functionPrecendence.actualValue; }
  const vstring& predicatePrecendence() const { return _predicatePrecendence.actualValue; }
  SymbolPrecedenceBoost symbolPrecedenceBoost() const { return _symbolPrecedenceBoost.actualValue; }
  bool weightIncrement() const { return _weightIncrement.actualValue; }
  bool colorUnblocking() const { return _colorUnblocking.actualValue; }
  InterpolantMode showInterpolant() const { return _showInterpolant.actualValue; }
  // ---- write accessors, for the presets of the entry point and the modes
  void setTimeLimitInDeciseconds(int ds) { _timeLimit.actualValue = ds; }
  void setTimeLimitInSeconds(int s) { _timeLimit.actualValue = 10 * s; }
  void setSimulatedTimeLimit(int ds) { _simulatedTimeLimit.actualValue = ds; }
  void setMemoryLimit(unsigned mb) { _memoryLimit.actualValue = mb; }
  void setCores(unsigned c) { _cores.actualValue = c; }
  void setMode(Mode m) { _mode.actualValue = m; }
  void setSchedule(Schedule s) { _schedule.actualValue = s; }
  void setOutputMode(Output m) { _outputMode.actualValue = m; }
  void setProof(Proof p) { _proof.actualValue = p; }
  void setStatistics(Statistics s) { _statistics.actualValue = s; }
  void setInputSyntax(InputSyntax s) { _inputSyntax.actualValue = s; }
  void setIgnoreMissing(IgnoreMissing v) { _ignoreMissing.actualValue = v; }
  void setBadOption(BadOption v) { _badOption.actualValue = v; }
  void setSaturationAlgorithm(SaturationAlgorithm a) { _saturationAlgorithm.actualValue = a; }
  void setSplitting(bool on) { _avatar.actualValue = on; }
  void setRandomSeed(int seed) { _randomSeed.actualValue = seed; }
  void setNormalize(bool on) { _normalize.actualValue = on; }
  void setNaming(int n) { _naming.actualValue = n; }
  void setTestId(const vstring& id) { _testId.actualValue = id; }
  void setProblemName(const vstring& name) { _problemName.actualValue = name; }
  // Sets input_file as by name, which also derives problem_name from it.
  void setInputFile(const vstring& file);

  // ---- BEGIN operations by name (optval)
  // ---- setting by name; what a bad name or value means is ignore_missing's
  // A long or a short name, as the command line gives it.
  void set(const char* name, const char* value, bool isLong);
  // A long name, as problem-file directives give it.
  void set(const vstring& name, const vstring& value);
  // "name=value" pairs joined by ":"; assign false checks that no named
  // option has the named value (the forbidden options).
  void readOptionsString(vstring optionsString, bool assign);
  void setForcedOptionValues();
  // The warnings about names and values are held while a command line is
  // read and printed once it is, where its mode and output mode put them,
  // whichever option comes first.
  static void holdOptionWarnings();
  static void printHeldOptionWarnings();
  // Registered names within a small edit distance of name, in lookup order.
  Lib::Stack<vstring> getSimilarOptionNames(vstring name, bool shortNames) const;
  // By long name, then by short name; null when neither finds an option.
  AbstractOptionValue* findOptionByAnyName(const vstring& name) const;
  // The file an include directive of the problem being read names: the
  // last of includeFileCandidates for the input file.
  vstring includeFileName(const vstring& relative) const;
  // Where a reader of problemFile looks for the file of include(relative),
  // in order: as written (absolute, or from the current folder), below
  // --include when given, else beside the problem file, else below $TPTP.
  // The search stops at the first that exists, the last returned: an
  // earlier one that comes to exist later would be read in its place.
  Lib::Stack<vstring> includeFileCandidates(const vstring& relative, const vstring& problemFile) const;

  // ---- encoded strategies
  vstring generateEncodedOptions() const;
  // Lays the strategy over the current values; also sets test_id to it.
  void readFromEncodedOptions(vstring testId);

  // ---- help, explanation of one option, the option listing
  // False when the option to explain is not known: the caller's exit
  // status then tells a script that asked for it.
  bool output(std::ostream& out) const;

  // ---- checks of the constraints between options and against the problem
  // Forbidden options, then every registered option's value constraints.
  bool checkGlobalOptionConstraints(bool failEarly = false);
  bool checkProblemOptionConstraints(Property* prop, bool failEarly);

  // ---- random strategies: draws every option not set, first without the
  // problem (prop null), then with it
  void randomizeStrategy(Property* prop);
  // The same with the draws seeded by drawSeed instead of the clock's
  // second.
  void randomizeStrategy(Property* prop, int drawSeed);
  // ---- END operations by name (optval)

private:
  // init() declares the catalogue in order, one function per group.
  void init();
  void initGlobalOptions();
  void initProofAndInputOptions();
  void initPreprocessingOptions();
  void initOutputOptions();
  void initSaturationOptions();
  void initSelectionOptions();
  void initSplitQueueAndLrsOptions();
  void initInferenceOptionsFirst();
  void initInferenceOptionsSecond();
  void initForwardSimplificationOptions();
  void initInstGenOptions();
  void initAvatarOptions();
  void initSatSolverOptions();
  void initOrderingAndOtherOptions();

  // conditions that many declarations share (new objects each call)
  // saturation_algorithm is not inst_gen, or inst_gen_with_resolution is on
  AbstractWrappedConstraint* notInstGenOrWithResolution();
  AbstractWrappedConstraint* instGenOn();
  AbstractWrappedConstraint* avatarOn();
  // a random strategy of kind "sat" on a problem worth resolution steps
  static OptionProblemConstraint* satModeCondition();

  // Declared first: the lookup's maps point at the members below.
  LookupWrapper _lookup;

  // ---- the options, in catalogue order
  // global, mode and help
  BoolOptionValue _forceIncompleteness;
  BoolOptionValue _equivalentVariableRemoval;
  BoolOptionValue _bpCollapsingPropagation;
  BoolOptionValue _backjumpTargetIsDecisionPoint;
  BoolOptionValue _selectUnusedVariablesFirst;
  UnsignedOptionValue _memoryLimit;
  ChoiceOptionValue<Mode> _mode;
  ChoiceOptionValue<Schedule> _schedule;
  UnsignedOptionValue _cores;
  ChoiceOptionValue<LTBLearning> _ltbLearning;
  StringOptionValue _ltbDirectory;
  DecodeOptionValue _decode;
  BoolOptionValue _encode;
  ChoiceOptionValue<RandomStrategy> _randomStrategy;
  StringOptionValue _forbiddenOptions;
  StringOptionValue _forcedOptions;
  BoolOptionValue _printTheoryAxioms;
  BoolOptionValue _help;
  BoolOptionValue _showOptions;
  BoolOptionValue _showOptionsLineWrap;
  BoolOptionValue _showExperimentalOptions;
  StringOptionValue _explainOption;
  ChoiceOptionValue<IgnoreMissing> _ignoreMissing;
  ChoiceOptionValue<BadOption> _badOption;
  StringOptionValue _problemName;
  // proof, statistics and input
  ChoiceOptionValue<Proof> _proof;
  BoolOptionValue _minimizeSatProofs;
  ChoiceOptionValue<ProofExtra> _proofExtra;
  BoolOptionValue _proofChecking;
  StringOptionValue _protectedPrefix;
  ChoiceOptionValue<Statistics> _statistics;
  StringOptionValue _testId;
  ChoiceOptionValue<Output> _outputMode;
  StringOptionValue _thanks;
  TimeLimitOptionValue _timeLimit;
  BoolOptionValue _timeStatistics;
  StringOptionValue _include;
  InputFileOptionValue _inputFile;
  ChoiceOptionValue<InputSyntax> _inputSyntax;
  BoolOptionValue _smtlibConsiderIntsReal;
  BoolOptionValue _smtlibFletAsDefinition;
  ChoiceOptionValue<GoalGuess> _guessTheGoal;
  UnsignedOptionValue _guessTheGoalLimit;
  // preprocessing
  BoolOptionValue _ignoreConjectureInPreprocessing;
  IntOptionValue _inequalitySplitting;
  ChoiceOptionValue<Sos> _sos;
  UnsignedOptionValue _sosTheoryLimit;
  ChoiceOptionValue<EqualityProxy> _equalityProxy;
  ChoiceOptionValue<RuleActivity> _equalityResolutionWithDeletion;
  BoolOptionValue _arityCheck;
  ChoiceOptionValue<FunctionDefinitionElimination> _functionDefinitionElimination;
  ChoiceOptionValue<RuleActivity> _generalSplitting;
  BoolOptionValue _unusedPredicateDefinitionRemoval;
  BoolOptionValue _blockedClauseElimination;
  ChoiceOptionValue<TheoryAxiomLevel> _theoryAxioms;
  BoolOptionValue _theoryFlattening;
  UnsignedOptionValue _sineDepth;
  UnsignedOptionValue _sineGeneralityThreshold;
  ChoiceOptionValue<SineSelection> _sineSelection;
  FloatOptionValue _sineTolerance;
  IntOptionValue _naming;
  BoolOptionValue _newcnf;
  IntOptionValue _iteInliningThreshold;
  BoolOptionValue _inlineLet;
  // output and tracing
  StringOptionValue _logFile;
  StringOptionValue _xmlOutput;
  StringOptionValue _latexOutput;
  BoolOptionValue _latexUseDefaultSymbols;
  BoolOptionValue _outputAxiomNames;
  BoolOptionValue _printClausifierPremises;
  BoolOptionValue _showEverything;
  BoolOptionValue _showActive;
  BoolOptionValue _showBlocked;
  BoolOptionValue _showDefinitions;
  BoolOptionValue _showNew;
  BoolOptionValue _sineToAge;
  ChoiceOptionValue<PredicateSineLevels> _sineToPredLevels;
  UnsignedOptionValue _sineToAgeGeneralityThreshold;
  FloatOptionValue _sineToAgeTolerance;
  BoolOptionValue _showSplitting;
  BoolOptionValue _showNewPropositional;
  BoolOptionValue _showNonconstantSkolemFunctionTrace;
  BoolOptionValue _showPassive;
  BoolOptionValue _showReductions;
  BoolOptionValue _showPreprocessing;
  BoolOptionValue _showSkolemisations;
  BoolOptionValue _showSymbolElimination;
  BoolOptionValue _showTheoryAxioms;
  BoolOptionValue _showFool;
  BoolOptionValue _showFmbSortInfo;
  BoolOptionValue _showInduction;
  BoolOptionValue _showOrdering;
  BoolOptionValue _manualCs;
  // saturation algorithm and finite models
  ChoiceOptionValue<SaturationAlgorithm> _saturationAlgorithm;
  BoolOptionValue _fmbNongroundDefs;
  UnsignedOptionValue _fmbStartSize;
  FloatOptionValue _fmbSymmetryRatio;
  ChoiceOptionValue<FMBSymbolOrders> _fmbSymmetrySymbolOrder;
  ChoiceOptionValue<FMBWidgetOrders> _fmbSymmetryWidgetOrder;
  ChoiceOptionValue<FMBAdjustSorts> _fmbAdjustSorts;
  BoolOptionValue _fmbDetectSortBounds;
  UnsignedOptionValue _fmbDetectSortBoundsTimeLimit;
  UnsignedOptionValue _fmbSizeWeightRatio;
  ChoiceOptionValue<FMBEnumerationStrategy> _fmbEnumerationStrategy;
  // selection, clause queues and limited resources
  SelectionOptionValue _selection;
  IntOptionValue _lookahaedDelay;
  RatioOptionValue _ageWeightRatio;
  ChoiceOptionValue<AgeWeightRatioShape> _ageWeightRatioShape;
  UnsignedOptionValue _ageWeightRatioShapeFrequency;
  BoolOptionValue _theorySplitQueue;
  IntOptionValue _theorySplitQueueExpectedRatioDenom;
  StringOptionValue _theorySplitQueueCutoffs;
  StringOptionValue _theorySplitQueueRatios;
  BoolOptionValue _theorySplitQueueLayeredArrangement;
  BoolOptionValue _avatarSplitQueue;
  StringOptionValue _avatarSplitQueueCutoffs;
  StringOptionValue _avatarSplitQueueRatios;
  BoolOptionValue _avatarSplitQueueLayeredArrangement;
  BoolOptionValue _sineLevelSplitQueue;
  StringOptionValue _sineLevelSplitQueueCutoffs;
  StringOptionValue _sineLevelSplitQueueRatios;
  BoolOptionValue _sineLevelSplitQueueLayeredArrangement;
  BoolOptionValue _positiveLiteralSplitQueue;
  StringOptionValue _positiveLiteralSplitQueueCutoffs;
  StringOptionValue _positiveLiteralSplitQueueRatios;
  BoolOptionValue _positiveLiteralSplitQueueLayeredArrangement;
  BoolOptionValue _literalMaximalityAftercheck;
  IntOptionValue _lrsFirstTimeCheck;
  BoolOptionValue _lrsWeightLimitOnly;
  TimeLimitOptionValue _simulatedTimeLimit;
  // abstraction, induction and backward simplification
  ChoiceOptionValue<UnificationWithAbstraction> _unificationWithAbstraction;
  BoolOptionValue _useAcEval;
  BoolOptionValue _normalizeInequalities;
  BoolOptionValue _gaussianVariableElimination;
  ChoiceOptionValue<Induction> _induction;
  ChoiceOptionValue<StructuralInductionKind> _structuralInductionKind;
  ChoiceOptionValue<MathInductionKind> _mathInductionKind;
  ChoiceOptionValue<InductionChoice> _inductionChoice;
  UnsignedOptionValue _inductionMaxDepth;
  BoolOptionValue _inductionNegOnly;
  BoolOptionValue _inductionUnitOnly;
  BoolOptionValue _inductionGen;
  UnsignedOptionValue _maxInductionGenSubsetSize;
  BoolOptionValue _inductionOnComplexTerms;
  ChoiceOptionValue<Instantiation> _instantiation;
  ChoiceOptionValue<Demodulation> _backwardDemodulation;
  ChoiceOptionValue<Subsumption> _backwardSubsumption;
  ChoiceOptionValue<Subsumption> _backwardSubsumptionResolution;
  BoolOptionValue _backwardSubsumptionDemodulation;
  UnsignedOptionValue _backwardSubsumptionDemodulationMaxMatches;
  // resolution, superposition and forward simplification
  BoolOptionValue _binaryResolution;
  ChoiceOptionValue<Condensation> _condensation;
  BoolOptionValue _demodulationRedundancyCheck;
  BoolOptionValue _extensionalityAllowPosEq;
  UnsignedOptionValue _extensionalityMaxLength;
  ChoiceOptionValue<ExtensionalityResolution> _extensionalityResolution;
  BoolOptionValue _foolParamodulation;
  BoolOptionValue _termAlgebraRules;
  ChoiceOptionValue<TACyclicityCheck> _termAlgebraAcyclicity;
  ChoiceOptionValue<Demodulation> _forwardDemodulation;
  BoolOptionValue _forwardLiteralRewriting;
  BoolOptionValue _forwardSubsumption;
  BoolOptionValue _forwardSubsumptionResolution;
  BoolOptionValue _forwardSubsumptionDemodulation;
  UnsignedOptionValue _forwardSubsumptionDemodulationMaxMatches;
  BoolOptionValue _hyperSuperposition;
  BoolOptionValue _simultaneousSuperposition;
  BoolOptionValue _innerRewriting;
  BoolOptionValue _equationalTautologyRemoval;
  ChoiceOptionValue<URResolution> _unitResultingResolution;
  BoolOptionValue _superpositionFromVariables;
  BoolOptionValue _globalSubsumption;
  ChoiceOptionValue<GlobalSubsumptionSatSolverPower> _globalSubsumptionSatSolverPower;
  ChoiceOptionValue<GlobalSubsumptionExplicitMinim> _globalSubsumptionExplicitMinim;
  ChoiceOptionValue<GlobalSubsumptionAvatarAssumptions> _globalSubsumptionAvatarAssumptions;
  // instance generation and AVATAR
  FloatOptionValue _instGenBigRestartRatio;
  BoolOptionValue _instGenPassiveReactivation;
  RatioOptionValue _instGenResolutionRatio;
  IntOptionValue _instGenRestartPeriod;
  FloatOptionValue _instGenRestartPeriodQuotient;
  SelectionOptionValue _instGenSelection;
  BoolOptionValue _instGenWithResolution;
  BoolOptionValue _useHashingClauseVariantIndex;
  ChoiceOptionValue<Niceness> _nicenessOption;
  BoolOptionValue _avatar;
  BoolOptionValue _splitAtActivation;
  ChoiceOptionValue<SplittingAddComplementary> _avatarAddComplementary;
  ChoiceOptionValue<SplittingCongruenceClosure> _avatarCongruenceClosure;
  ChoiceOptionValue<CCUnsatCores> _ccUnsatCores;
  ChoiceOptionValue<SplittingLiteralPolarityAdvice> _avatarLiteralPolarityAdvice;
  ChoiceOptionValue<SplittingMinimizeModel> _avatarMinimizeModel;
  BoolOptionValue _avatarEagerRemoval;
  BoolOptionValue _avatarFastRestart;
  BoolOptionValue _avatarBufferedSolver;
  ChoiceOptionValue<SplittingDeleteDeactivated> _avatarDeleteDeactivated;
  UnsignedOptionValue _avatarFlushPeriod;
  FloatOptionValue _avatarFlushQuotient;
  ChoiceOptionValue<SplittingNonsplittableComponents> _avatarNonsplittableComponents;
  BoolOptionValue _nonliteralsInClauseWeight;
  // SAT solver
  FloatOptionValue _satClauseActivityDecay;
  ChoiceOptionValue<SatClauseDisposer> _satClauseDisposer;
  BoolOptionValue _satLearntMinimization;
  BoolOptionValue _satLearntSubsumptionResolution;
  IntOptionValue _satRestartFixedCount;
  FloatOptionValue _satRestartGeometricIncrease;
  IntOptionValue _satRestartGeometricInit;
  IntOptionValue _satRestartLubyFactor;
  FloatOptionValue _satRestartMinisatIncrease;
  IntOptionValue _satRestartMinisatInit;
  ChoiceOptionValue<SatRestartStrategy> _satRestartStrategy;
  ChoiceOptionValue<SatSolver> _satSolver;
  FloatOptionValue _satVarActivityDecay;
  ChoiceOptionValue<SatVarSelector> _satVarSelector;
  // ordering, weights, limits and the rest
  BoolOptionValue _bfnt;
  BoolOptionValue _increasedNumeralWeight;
  BoolOptionValue _interpretedSimplification;
  ChoiceOptionValue<LiteralComparisonMode> _literalComparisonMode;
  LongOptionValue _maxActive;
  IntOptionValue _maxAnswers;
  IntOptionValue _maxInferenceDepth;
  LongOptionValue _maxPassive;
  NonGoalWeightOptionValue _nongoalWeightCoefficient;
  BoolOptionValue _restrictNwcToGoalConstants;
  BoolOptionValue _normalize;
  ChoiceOptionValue<QuestionAnsweringMode> _questionAnswering;
  IntOptionValue _randomSeed;
  IntOptionValue _activationLimit;
  ChoiceOptionValue<TermOrdering> _termOrdering;
  ChoiceOptionValue<SymbolPrecedence> _symbolPrecedence;
  ChoiceOptionValue<IntroducedSymbolPrecedence> _introducedSymbolPrecedence;
  ChoiceOptionValue<KboAdmissibilityCheck> _kboAdmissibilityCheck;
  StringOptionValue _functionWeights;
  StringOptionValue _functionPrecendence;
  StringOptionValue _predicatePrecendence;
  ChoiceOptionValue<SymbolPrecedenceBoost> _symbolPrecedenceBoost;
  BoolOptionValue _weightIncrement;
  BoolOptionValue _colorUnblocking;
  ChoiceOptionValue<InterpolantMode> _showInterpolant;
  // ---- help-group names, filled at the end of init()
  OptionChoiceValues _tagNames;
};

// Splits at "," and converts each field as strtod / strtoll do (no end
// check; a field without a number gives 0). A trailing "," opens no field.
// An int field past the int range gives INT_MAX or INT_MIN, never a wrapped
// value.
template <typename T> std::vector<T, Lib::STLAllocator<T>> parseCommaSeparatedList(const vstring& text);

} // namespace Shell

#endif
