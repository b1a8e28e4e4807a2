/*
 * The option catalogue's output and tracing, the choice of proof loop and
 * finite-model building, literal selection, clause queues and the
 * limited-resource strategy; declared after the preprocessing options.
 *
 * Constraints may name options declared further on: a condition holds the
 * member itself and reads its value only when it is checked.
 */
#include "Shell/Options/Options.hpp"

namespace Shell {

// output files and traces
void Options::initOutputOptions()
{
  // Each block assigns a whole new option object to the member first and fills in its description,
  // tag and conditions afterwards. Keep that order: the assignment overwrites what the member
  // held, so a tag or constraint set before it would be lost.
  _logFile = StringOptionValue("log_file", "", "off");
  _logFile.tag = TAG_OUTPUT;

  _xmlOutput = StringOptionValue("xml_output", "", "off");
  _xmlOutput.description = "File to put XML output in.";
  _xmlOutput.tag = TAG_OUTPUT;

  _latexOutput = StringOptionValue("latex_output", "", "off");
  _latexOutput.description = "File that will contain proof in the LaTeX format.";
  // The lookup table receives the address of the member, not a copy. That is why the tag can still
  // be set after the insert, and why the member must stay at this address for as long as the table
  // is used.
  _lookup.insert(&_latexOutput);
  _latexOutput.tag = TAG_OUTPUT;

  _latexUseDefaultSymbols = BoolOptionValue("latex_use_default_symbols", "", true);
  _latexUseDefaultSymbols.description = "Interpretted symbols such as product have default LaTeX symbols that can be "
                                        "used. They can be overriden in the normal way. This option can turn them off";
  _lookup.insert(&_latexUseDefaultSymbols);
  _latexUseDefaultSymbols.tag = TAG_OUTPUT;

  _outputAxiomNames = BoolOptionValue("output_axiom_names", "", false);
  _outputAxiomNames.description = "Preserve names of axioms from the problem file in the proof output";
  _lookup.insert(&_outputAxiomNames);
  _outputAxiomNames.tag = TAG_OUTPUT;

  _printClausifierPremises = BoolOptionValue("print_clausifier_premises", "", false);
  _printClausifierPremises.description = "Output how the clausified problem was derived.";
  _lookup.insert(&_printClausifierPremises);
  _printClausifierPremises.tag = TAG_OUTPUT;

  // Nothing in this method ties the other show options to this flag. Declaring a new trace option
  // next to them does not by itself put it under show_everything.
  _showEverything = BoolOptionValue("show_everything", "", false);
  _showEverything.description = "Turn (almost) all of the showX commands on";
  _lookup.insert(&_showEverything);
  _showEverything.tag = TAG_DEVELOPMENT;

  // Together with show_new and show_passive this follows a clause through the given-clause loop:
  // it is generated, put into the passive set, then selected from there and activated. A clause
  // reported as new need not show up in the later two traces, since it may be simplified away or
  // never selected.
  _showActive = BoolOptionValue("show_active", "", false);
  _showActive.description = "Print activated clauses.";
  _lookup.insert(&_showActive);
  _showActive.tag = TAG_DEVELOPMENT;

  _showBlocked = BoolOptionValue("show_blocked", "", false);
  _showBlocked.description = "Show generating inferences blocked due to coloring of symbols";
  _lookup.insert(&_showBlocked);
  _showBlocked.tag = TAG_DEVELOPMENT;

  _showDefinitions = BoolOptionValue("show_definitions", "", false);
  _showDefinitions.description = "Show definition introductions.";
  _lookup.insert(&_showDefinitions);
  _showDefinitions.tag = TAG_DEVELOPMENT;

  _showNew = BoolOptionValue("show_new", "", false);
  _showNew.description = "Show new (generated) clauses";
  _lookup.insert(&_showNew);
  _showNew.tag = TAG_DEVELOPMENT;

  // This flag and sine_to_pred_levels are the two users of SInE levels declared here. The
  // generality threshold and the tolerance below accept either of them as their reason to be set.
  _sineToAge = BoolOptionValue("sine_to_age", "s2a", false);
  _lookup.insert(&_sineToAge);
  _sineToAge.tag = TAG_DEVELOPMENT;

  // The list gives bare strings with no enumerators beside them, so a string is tied to its
  // enumerator by position alone. The order here must follow the declaration order of
  // PredicateSineLevels; swapping "no" and "on" would silently reverse which symbols become
  // larger.
  _sineToPredLevels = ChoiceOptionValue<PredicateSineLevels>("sine_to_pred_levels", "s2pl", PredicateSineLevels::OFF,
                                                             {"no", "off", "on"});
  _sineToPredLevels.description =
      "Assign levels to predicate symbols as they are used to trigger axioms during SInE computation. Then used then "
      "as predicateLevels determining the ordering. on means conjecture symbols are larger, no means the opposite. "
      "(equality keeps its standard lowest level).";
  _lookup.insert(&_sineToPredLevels);
  _sineToPredLevels.tag = TAG_DEVELOPMENT;
  // Predicate levels only matter if the literal comparison leaves them in charge, so two
  // comparison modes are ruled out, one implication each. With "on" or "no" the mode may be
  // neither PREDICATE nor REVERSE; with "off" both premises are false and every mode passes.
  _sineToPredLevels.addHardConstraint(
      If(new NotEqual<PredicateSineLevels>(PredicateSineLevels::OFF))
          .then(_literalComparisonMode.is(new NotEqual<LiteralComparisonMode>(LiteralComparisonMode::PREDICATE))));
  _sineToPredLevels.addHardConstraint(
      If(new NotEqual<PredicateSineLevels>(PredicateSineLevels::OFF))
          .then(_literalComparisonMode.is(new NotEqual<LiteralComparisonMode>(LiteralComparisonMode::REVERSE))));

  _sineToAgeGeneralityThreshold = UnsignedOptionValue("sine_to_age_generality_threshold", "s2agt", 0u);
  _lookup.insert(&_sineToAgeGeneralityThreshold);
  _sineToAgeGeneralityThreshold.tag = TAG_DEVELOPMENT;
  // One enabled user is enough. With sine_to_age off and sine_to_pred_levels at "no" the condition
  // still holds, because the test is for anything other than OFF, not for "on".
  _sineToAgeGeneralityThreshold.reliesOn(
      Or(_sineToAge.is(new Equal<bool>(true)),
         _sineToPredLevels.is(new NotEqual<PredicateSineLevels>(PredicateSineLevels::OFF))));

  _sineToAgeTolerance = FloatOptionValue("sine_to_age_tolerance", "s2at", 1.0f);
  _lookup.insert(&_sineToAgeTolerance);
  _sineToAgeTolerance.tag = TAG_DEVELOPMENT;
  // Legal values are exactly 0 or anything from 1 upwards; the true argument makes the bound
  // inclusive, which the default 1.0 needs. So 0.0 passes through the first half, 1.0 and 1.2
  // through the second, while 0.5 and -1.0 fail both.
  _sineToAgeTolerance.addConstraint(
      new OptionValueConstraintOrWrapper<float>(new Equal<float>(0.0f), new GreaterThan<float>(1.0f, true)));
  _sineToAgeTolerance.reliesOn(Or(_sineToAge.is(new Equal<bool>(true)),
                                  _sineToPredLevels.is(new NotEqual<PredicateSineLevels>(PredicateSineLevels::OFF))));
  // Values drawn at random have to satisfy the constraint above as well, so a new entry must not
  // lie between 0 and 1. The special value 0 is legal but is never drawn from this list.
  _sineToAgeTolerance.setRandomChoices({"1.0", "1.2", "1.5", "2.0", "3.0", "5.0"});

  _showSplitting = BoolOptionValue("show_splitting", "", false);
  _showSplitting.description = "Show updates within AVATAR";
  _lookup.insert(&_showSplitting);
  _showSplitting.tag = TAG_DEVELOPMENT;

  _showNewPropositional = BoolOptionValue("show_new_propositional", "", false);
  _showNewPropositional.tag = TAG_DEVELOPMENT;

  // Skolem functions with arguments arise when an existential quantifier lies in the scope of a
  // universal one: "for all x there is y with p(x,y)" gives p(x,f(x)), whereas "there is y with
  // p(y)" needs only a constant and is not the case this trace is about.
  _showNonconstantSkolemFunctionTrace = BoolOptionValue("show_nonconstant_skolem_function_trace", "", false);
  _showNonconstantSkolemFunctionTrace.description = "Show introduction of non-constant skolem functions.";
  _lookup.insert(&_showNonconstantSkolemFunctionTrace);
  _showNonconstantSkolemFunctionTrace.tag = TAG_DEVELOPMENT;

  _showPassive = BoolOptionValue("show_passive", "", false);
  _showPassive.description = "Show clauses added to the passive set.";
  _lookup.insert(&_showPassive);
  _showPassive.tag = TAG_DEVELOPMENT;

  _showReductions = BoolOptionValue("show_reductions", "", false);
  _showReductions.description = "Show reductions.";
  _lookup.insert(&_showReductions);
  _showReductions.tag = TAG_DEVELOPMENT;

  _showPreprocessing = BoolOptionValue("show_preprocessing", "", false);
  _showPreprocessing.description = "Show preprocessing.";
  _lookup.insert(&_showPreprocessing);
  _showPreprocessing.tag = TAG_DEVELOPMENT;

  _showSkolemisations = BoolOptionValue("show_skolemisations", "", false);
  _showSkolemisations.description = "Show Skolemisations.";
  _lookup.insert(&_showSkolemisations);
  _showSkolemisations.tag = TAG_DEVELOPMENT;

  _showSymbolElimination = BoolOptionValue("show_symbol_elimination", "", false);
  _showSymbolElimination.description = "Show symbol elimination.";
  _lookup.insert(&_showSymbolElimination);
  _showSymbolElimination.tag = TAG_DEVELOPMENT;

  _showTheoryAxioms = BoolOptionValue("show_theory_axioms", "", false);
  _showTheoryAxioms.description = "Show the added theory axioms.";
  _lookup.insert(&_showTheoryAxioms);
  _showTheoryAxioms.tag = TAG_DEVELOPMENT;

  // From here to show_ordering the options carry the output tag and not the development tag of the
  // traces above, so the tag, not the "show" prefix, decides which group an option belongs to.
  _showFool = BoolOptionValue("show_fool", "", false);
  _showFool.description = "Reveal the internal representation of FOOL terms";
  _lookup.insert(&_showFool);
  _showFool.tag = TAG_OUTPUT;

  _showFmbSortInfo = BoolOptionValue("show_fmb_sort_info", "", false);
  _showFmbSortInfo.description = "Print information about sorts in FMB";
  _lookup.insert(&_showFmbSortInfo);
  _showFmbSortInfo.tag = TAG_OUTPUT;

  _showInduction = BoolOptionValue("show_induction", "", false);
  _showInduction.description = "Print information about induction";
  _lookup.insert(&_showInduction);
  _showInduction.tag = TAG_OUTPUT;

  _showOrdering = BoolOptionValue("show_ordering", "", false);
  _showOrdering.description = "Display the used simplification ordering's parameters.";
  _lookup.insert(&_showOrdering);
  _showOrdering.tag = TAG_OUTPUT;

  _manualCs = BoolOptionValue("manual_cs", "", false);
  _manualCs.description = "Run Zelmarn interactively by manually picking the clauses to be selected";
  _lookup.insert(&_manualCs);
  _manualCs.tag = TAG_DEVELOPMENT;
}

// proof loop and finite-model building
void Options::initSaturationOptions()
{
  // The strings are matched to SaturationAlgorithm by position, so a new algorithm needs its
  // string at the same place in this list as its enumerator has in the enum. The random choices
  // below repeat these strings and must be spelled the same way.
  _saturationAlgorithm = ChoiceOptionValue<SaturationAlgorithm>("saturation_algorithm", "sa", SaturationAlgorithm::LRS,
                                                                {"discount", "fmb", "inst_gen", "lrs", "otter"});
  _saturationAlgorithm.description =
      "Select the saturation algorithm:\n"
      " - discount:\n"
      " - otter:\n"
      " - limited resource:\n"
      " - instance generation: a simple implementation of instantiation calculus\n"
      "    (global_subsumption, unit_resulting_resolution and age_weight_ratio)\n"
      " - fmb : finite model building for satisfiable problems.\n"
      " -z3 : pass the preprocessed problem to z3, will terminate if the resulting problem is not ground.\n"
      "inst_gen, z3 and fmb aren't influenced by options for the saturation algorithm, apart from those under the "
      "relevant heading";
  _lookup.insert(&_saturationAlgorithm);
  _saturationAlgorithm.tag = TAG_SATURATION;
  // Instance generation cannot be combined with AVATAR. The rule is one-sided: it is attached to
  // this option and fires only for INST_GEN, so for the other algorithms AVATAR may be on or off.
  _saturationAlgorithm.addHardConstraint(
      If(new Equal<SaturationAlgorithm>(SaturationAlgorithm::INST_GEN)).then(_avatar.is(new NotEqual<bool>(true))));
  // When a satisfiable answer is sought, lrs is left out: it discards clauses it expects not to
  // reach in time, so running out of clauses would no longer show that the problem has a model. In
  // exchange fmb, which builds models directly, appears in this list and in neither of the two
  // below.
  _saturationAlgorithm.setRandomChoices(isRandSat(), {"discount", "otter", "inst_gen", "fmb"});
  // This list is guarded by the problem itself, through its category or its number of atoms, and
  // the last call is the one without a condition. Keep the guarded lists ahead of the general one,
  // so that the special cases are stated before the fallback.
  _saturationAlgorithm.setRandomChoices(
      Or(new CategoryCondition(CategoryCondition::UEQ, true), new AtomConstraint(4000, false)),
      {"lrs", "discount", "otter", "inst_gen"});
  _saturationAlgorithm.setRandomChoices({"discount", "inst_gen", "lrs", "otter"});

  _fmbNongroundDefs = BoolOptionValue("fmb_nonground_defs", "fmbngd", false);
  _fmbNongroundDefs.description = "Introduce definitions for non ground terms in preprocessing for fmb";
  _fmbNongroundDefs.experimental = true;
  _fmbNongroundDefs.setRandomChoices({"on", "off"});

  // First-order domains are non-empty, so 1 is the smallest model size there is and the default
  // skips none. A larger start saves work on small sizes but passes over models smaller than it.
  _fmbStartSize = UnsignedOptionValue("fmb_start_size", "fmbss", 1u);
  _fmbStartSize.description = "Set the initial model size for finite model building";
  _lookup.insert(&_fmbStartSize);
  _fmbStartSize.tag = TAG_SAT_SOLVING;

  // The factor scales the limit on principal terms. At model size 4 the default 1.0 allows at most
  // 4 of them, and 2.0 would allow up to 8.
  _fmbSymmetryRatio = FloatOptionValue("fmb_symmetry_ratio", "fmbsr", 1.0f);
  _fmbSymmetryRatio.description =
      "Usually we use at most n principal terms for symmetry avoidance where n is the current model size. This option "
      "allows us to supply a multiplier for that n. See Symmetry Avoidance in MACE-Style Finite Model Finding.";
  _lookup.insert(&_fmbSymmetryRatio);
  _fmbSymmetryRatio.tag = TAG_SAT_SOLVING;

  // As with the other choice options, the order of the strings has to follow the order of the
  // enumerators. The spelling "occurence" is the value users type, so correcting it would break
  // existing command lines.
  _fmbSymmetrySymbolOrder =
      ChoiceOptionValue<FMBSymbolOrders>("fmb_symmetry_symbol_order", "fmbsso", FMBSymbolOrders::OCCURENCE,
                                         {"occurence", "input_usage", "preprocessed_usage"});
  _fmbSymmetrySymbolOrder.description = "The order of symbols considered for symmetry avoidance. See Symmetry "
                                        "Avoidance in MACE-Style Finite Model Finding.";
  _lookup.insert(&_fmbSymmetrySymbolOrder);
  _fmbSymmetrySymbolOrder.tag = TAG_SAT_SOLVING;

  _fmbSymmetryWidgetOrder =
      ChoiceOptionValue<FMBWidgetOrders>("fmb_symmetry_widget_order", "fmbswo", FMBWidgetOrders::FUNCTION_FIRST,
                                         {"function_first", "argument_first", "diagonal"});
  _fmbSymmetryWidgetOrder.description = "The order of constructed principal terms used in symmetry avoidance. See "
                                        "Symmetry Avoidance in MACE-Style Finite Model Finding.";
  _lookup.insert(&_fmbSymmetryWidgetOrder);
  _fmbSymmetryWidgetOrder.tag = TAG_SAT_SOLVING;

  _fmbAdjustSorts = ChoiceOptionValue<FMBAdjustSorts>("fmb_adjust_sorts", "fmbas", FMBAdjustSorts::GROUP,
                                                      {"off", "expand", "group", "predicate", "function"});
  _fmbAdjustSorts.description =
      "Detect monotonic sorts. If <expand> then expand monotonic subsorts into proper sorts. If <group> then collapse "
      "monotonic sorts into a single sort. If <predicate> then introduce sort predicates for non-monotonic sorts and "
      "collapse all sorts into one. If <function> then introduce sort functions for non-monotonic sorts and collapse "
      "all sorts into one";
  _lookup.insert(&_fmbAdjustSorts);
  _fmbAdjustSorts.tag = TAG_SAT_SOLVING;
  // Expanding sorts excludes the contour enumeration. For example expand with sbeam passes, group
  // with contour passes, and expand with contour is refused. The strategy gets its value further
  // down, so this condition must keep referring to the member and not to a value taken now.
  _fmbAdjustSorts.addHardConstraint(
      If(new Equal<FMBAdjustSorts>(FMBAdjustSorts::EXPAND))
          .then(_fmbEnumerationStrategy.is(new NotEqual<FMBEnumerationStrategy>(FMBEnumerationStrategy::CONTOUR))));

  _fmbDetectSortBounds = BoolOptionValue("fmb_detect_sort_bounds", "fmbdsb", false);
  _fmbDetectSortBounds.description =
      "Use a saturation loop to detect sort bounds introduced by (for example) injective functions";
  _lookup.insert(&_fmbDetectSortBounds);
  _fmbDetectSortBounds.tag = TAG_SAT_SOLVING;
  // Of the five sort adjustments, predicate and function are forbidden while bounds are being
  // detected; both collapse all sorts into one. Off, expand and group remain available. Each
  // exclusion is its own implication, and when detection is off neither applies.
  _fmbDetectSortBounds.addHardConstraint(
      If(new Equal<bool>(true)).then(_fmbAdjustSorts.is(new NotEqual<FMBAdjustSorts>(FMBAdjustSorts::PREDICATE))));
  _fmbDetectSortBounds.addHardConstraint(
      If(new Equal<bool>(true)).then(_fmbAdjustSorts.is(new NotEqual<FMBAdjustSorts>(FMBAdjustSorts::FUNCTION))));

  _fmbDetectSortBoundsTimeLimit = UnsignedOptionValue("fmb_detect_sort_bounds_time_limit", "fmbdsbt", 1u);
  _fmbDetectSortBoundsTimeLimit.description = "The time limit (in seconds) for performing sort bound detection";
  _lookup.insert(&_fmbDetectSortBoundsTimeLimit);
  _fmbDetectSortBoundsTimeLimit.tag = TAG_SAT_SOLVING;

  _fmbSizeWeightRatio = UnsignedOptionValue("fmb_size_weight_ratio", "fmbswr", 1u);
  _fmbSizeWeightRatio.description = "Controls the priority the next sort size vector is given based on a ratio. 0 is "
                                    "size only, 1 means 1:1, 2 means 1:2, etc.";
  _lookup.insert(&_fmbSizeWeightRatio);
  _fmbSizeWeightRatio.tag = TAG_SAT_SOLVING;
  // The ratio is meant for the contour strategy only. The default strategy is sbeam, so a user who
  // changes this ratio has to select contour too, which in turn rules out fmb_adjust_sorts set to
  // expand.
  _fmbSizeWeightRatio.reliesOn(
      _fmbEnumerationStrategy.is(new Equal<FMBEnumerationStrategy>(FMBEnumerationStrategy::CONTOUR)));

  // Two options declared above hold conditions on this member: fmb_adjust_sorts forbids contour in
  // one of its modes, and fmb_size_weight_ratio requires it. Adding or renaming a strategy means
  // looking at both again.
  _fmbEnumerationStrategy = ChoiceOptionValue<FMBEnumerationStrategy>(
      "fmb_enumeration_strategy", "fmbes", FMBEnumerationStrategy::SBEAM, {"sbeam", "contour"});
  _fmbEnumerationStrategy.description =
      "How model sizes assignments are enumerated in the multi-sorted setting. (Only smt and contour are known to be "
      "finite model complete and can therefore return UNSAT.)";
  _lookup.insert(&_fmbEnumerationStrategy);
  _fmbEnumerationStrategy.tag = TAG_SAT_SOLVING;
}

// literal selection and the age-weight ratio
void Options::initSelectionOptions()
{
  // The number encodes three things: the base method, an offset of 1000 for its incomplete
  // variant, and a minus sign for reversed polarity. So -1010 is method 10, made incomplete, with
  // the polarity of non-equality literals swapped.
  _selection = SelectionOptionValue("selection", "s", 10);
  _selection.description =
      "Selection methods 2,3,4,10,11 are complete by virtue of extending Maximal i.e. they select the best among "
      "maximal. Methods 1002,1003,1004,1010,1011 relax this restriction and are therefore not complete.\n"
      " 0     - Total (select everything)\n"
      " 1     - Maximal\n"
      " 2     - ColoredFirst, MaximalSize then Lexigraphical\n"
      " 3     - ColoredFirst, NoPositiveEquality, LeastTopLevelVariables,\n"
      "          LeastDistinctVariables then Lexigraphical\n"
      " 4     - ColoredFirst, NoPositiveEquality, LeastTopLevelVariables,\n"
      "          LeastVariables, MaximalSize then Lexigraphical\n"
      " 10    - ColoredFirst, NegativeEquality, MaximalSize, Negative then Lexigraphical\n"
      " 11    - Lookahead\n"
      " 1002  - Incomplete version of 2\n"
      " 1003  - Incomplete version of 3\n"
      " 1004  - Incomplete version of 4\n"
      " 1010  - Incomplete version of 10\n"
      " 1011  - Incomplete version of 11\n"
      "Or negated, which means that reversePolarity is true i.e. for selection we treat all negative non-equalty "
      "literals as positive and vice versa (can only apply to non-equality literals).\n";
  _lookup.insert(&_selection);
  _selection.tag = TAG_SATURATION;
  // Literal selection and age_weight_ratio depend on the same helper condition, so changing that
  // helper changes when both options count as relevant.
  _selection.reliesOn(notInstGenOrWithResolution());
  // With a satisfiable answer in view only complete selections are offered, so every method from
  // 1000 up is missing. Under an incomplete selection the prover can run out of clauses although a
  // contradiction exists, and saturation would prove nothing. Method 0 has no negative twin, as -0
  // is the same number.
  _selection.setRandomChoices(And(isRandSat(), saNotInstGen()),
                              {"0", "1", "2", "3", "4", "10", "11", "-1", "-2", "-3", "-4", "-10", "-11"});
  // The general list adds the incomplete methods. They are acceptable when looking for a
  // refutation: they may miss a proof, but each inference is still sound, so a contradiction that
  // is found remains valid.
  _selection.setRandomChoices({"0",    "1",  "2",  "3",  "4",  "10",  "11",  "1002",  "1003",  "1004",  "1010",
                               "1011", "-1", "-2", "-3", "-4", "-10", "-11", "-1002", "-1003", "-1004", "-1010"});

  _lookahaedDelay = IntOptionValue("lookahaed_delay", "lsd", 0);
  _lookahaedDelay.description = "Delay the use of lookahead selection by this many selections the idea is that "
                                "lookahead selection may behave erratically at the start";
  _lookup.insert(&_lookahaedDelay);
  _lookahaedDelay.tag = TAG_SATURATION;
  // The delay has a meaning only for lookahead selection, which the list above gives as method 11
  // and its incomplete version 1011. Under the default selection 10 there is nothing to delay.
  _lookahaedDelay.reliesOn(_selection.is(new isLookAheadSelectionConstraint()));

  // The first number is the age part and the second the weight part, so the default 1:1 alternates
  // evenly between the two, and 1:4 would pick four clauses by weight for each one picked by age.
  _ageWeightRatio = RatioOptionValue("age_weight_ratio", "awr", 1, 1, ':');
  _ageWeightRatio.description = "Ratio in which clauses are being selected for activation i.e. a:w means that for "
                                "every a clauses selected based on age there will be w selected based on weight.";
  _lookup.insert(&_ageWeightRatio);
  _ageWeightRatio.tag = TAG_SATURATION;
  _ageWeightRatio.reliesOn(notInstGenOrWithResolution());
  // The list runs from age-heavy to weight-heavy, and a bare number w is short for 1:w. So "1"
  // stands between 5:4 and 2:3 as 1:1, "2" follows 2:3 as 1:2, and "1024" takes 1024 clauses by
  // weight for each one by age.
  _ageWeightRatio.setRandomChoices({"8:1", "5:1", "4:1", "3:1", "2:1", "3:2", "5:4", "1",   "2:3", "2",
                                    "3",   "4",   "5",   "6",   "7",   "8",   "10",  "12",  "14",  "16",
                                    "20",  "24",  "28",  "32",  "40",  "50",  "64",  "128", "1024"});

  _ageWeightRatioShape = ChoiceOptionValue<AgeWeightRatioShape>(
      "age_weight_ratio_shape", "awrs", AgeWeightRatioShape::CONSTANT, {"constant", "decay", "converge"});
  _ageWeightRatioShape.description = "How to change the age/weight ratio during proof search.";
  _lookup.insert(&_ageWeightRatioShape);
  _ageWeightRatioShape.tag = TAG_SATURATION;

  // The period is counted in clause choices, not in seconds, and matters only for the decay and
  // converge shapes, because a constant ratio has nothing to change. The smallest legal period is
  // 1, a change at each choice.
  _ageWeightRatioShapeFrequency = UnsignedOptionValue("age_weight_ratio_shape_frequency", "awrsf", 100u);
  _ageWeightRatioShapeFrequency.description =
      "How frequently the age/weight ratio shape is to change: i.e. if set to 'decay' at a frequency of 100, the "
      "age/weight ratio will change every 100 age/weight choices.";
  _lookup.insert(&_ageWeightRatioShapeFrequency);
  _ageWeightRatioShapeFrequency.tag = TAG_SATURATION;
  // every selection divides by it
  _ageWeightRatioShapeFrequency.addHardConstraint(greaterThan(0u));
}

// the split clause queues and the limited resource strategy
void Options::initSplitQueueAndLrsOptions()
{
  // The four split-queue families below follow one pattern: a switch, cutoffs, ratios and an
  // arrangement flag, the last three relying on the switch. The cutoff string has one entry fewer
  // than the ratio string, because the last queue has no upper limit; change the two together.
  _theorySplitQueue = BoolOptionValue("theory_split_queue", "thsq", false);
  _theorySplitQueue.description = "Turn on clause selection using multiple queues containing different clauses (split "
                                  "by amount of theory reasoning)";
  _lookup.insert(&_theorySplitQueue);
  _theorySplitQueue.tag = TAG_SATURATION;

  _theorySplitQueueExpectedRatioDenom = IntOptionValue("theory_split_queue_expected_ratio_denom", "thsqd", 8);
  _theorySplitQueueExpectedRatioDenom.description =
      "The denominator n such that we expect the final proof to have a ratio of theory-axioms to all-axioms of 1/n.";
  _lookup.insert(&_theorySplitQueueExpectedRatioDenom);
  _theorySplitQueueExpectedRatioDenom.tag = TAG_SATURATION;
  _theorySplitQueueExpectedRatioDenom.reliesOn(_theorySplitQueue.is(new Equal<bool>(true)));

  // The default is the formula 0, 4*d, 10*d worked out for the default denominator d = 8, giving
  // 0, 32 and 80. If that default changes, this string has to change with it. A clause with value
  // 30 is above 0 but within 32, so the second queue is the first that admits it.
  _theorySplitQueueCutoffs = StringOptionValue("theory_split_queue_cutoffs", "thsqc", "0,32,80");
  _theorySplitQueueCutoffs.description =
      "The cutoff-values for the split-queues (the cutoff value for the last queue has to be omitted, as it is always "
      "infinity). Any split-queue contains all clauses which are assigned a feature-value less or equal to the "
      "cutoff-value of the queue. If no custom value for this option is set, the implementation will use cutoffs "
      "0,4*d,10*d,infinity (where d denotes the theory split queue expected ratio denominator).";
  _lookup.insert(&_theorySplitQueueCutoffs);
  _theorySplitQueueCutoffs.tag = TAG_SATURATION;
  _theorySplitQueueCutoffs.reliesOn(_theorySplitQueue.is(new Equal<bool>(true)));

  // Four ratios mean four queues, matching the three cutoffs plus the unbounded one. While no
  // queue is empty, a full round makes 41 picks: 20, 10 and 10 from the first three queues and a
  // single one from the last.
  _theorySplitQueueRatios = StringOptionValue("theory_split_queue_ratios", "thsqr", "20,10,10,1");
  _theorySplitQueueRatios.description =
      "The ratios for picking clauses from the split-queues using weighted round robin. If a queue is empty, the "
      "clause will be picked from the next non-empty queue to the right. Note that this option implicitly also sets "
      "the number of queues.";
  _lookup.insert(&_theorySplitQueueRatios);
  _theorySplitQueueRatios.tag = TAG_SATURATION;
  _theorySplitQueueRatios.reliesOn(_theorySplitQueue.is(new Equal<bool>(true)));

  // The arrangement defaults differ between the families: on for the theory and SInE-level queues,
  // off for the AVATAR and positive-literal ones. Copying a block to add a family therefore calls
  // for a deliberate choice here.
  _theorySplitQueueLayeredArrangement = BoolOptionValue("theory_split_queue_layered_arrangement", "thsql", true);
  _theorySplitQueueLayeredArrangement.description =
      "If turned on, use a layered arrangement to split clauses into queues. Otherwise use a tammet-style-arrangement.";
  _lookup.insert(&_theorySplitQueueLayeredArrangement);
  _theorySplitQueueLayeredArrangement.tag = TAG_SATURATION;
  _theorySplitQueueLayeredArrangement.reliesOn(_theorySplitQueue.is(new Equal<bool>(true)));

  _avatarSplitQueue = BoolOptionValue("avatar_split_queue", "avsq", false);
  _avatarSplitQueue.description = "Turn on experiments: clause selection with multiple queues containing different "
                                  "clauses (split by amount of avatar-split-set-size)";
  _lookup.insert(&_avatarSplitQueue);
  _avatarSplitQueue.tag = TAG_AVATAR;

  // The single cutoff 0 separates clauses that depend on no split assumption from all the others,
  // which gives the two queues that the ratios "1,1" expect.
  _avatarSplitQueueCutoffs = StringOptionValue("avatar_split_queue_cutoffs", "avsqc", "0");
  _avatarSplitQueueCutoffs.description = "The cutoff-values for the avatar-split-queues (the cutoff value for the last "
                                         "queue is omitted, since it has to be infinity).";
  _lookup.insert(&_avatarSplitQueueCutoffs);
  _avatarSplitQueueCutoffs.tag = TAG_AVATAR;
  // The split-set size tells clauses apart only when AVATAR is running. Without it no clause
  // carries split assumptions, every size is 0, and all clauses would fall under the first cutoff.
  // Hence this dependency in addition to the one on the queue switch.
  _avatarSplitQueueCutoffs.reliesOn(avatarOn());
  _avatarSplitQueueCutoffs.reliesOn(_avatarSplitQueue.is(new Equal<bool>(true)));

  _avatarSplitQueueRatios = StringOptionValue("avatar_split_queue_ratios", "avsqr", "1,1");
  _avatarSplitQueueRatios.description =
      "The ratios for picking clauses from the split-queues using weighted round robin. If a queue is empty, the "
      "clause will be picked from the next non-empty queue to the right. Note that this option implicitly also sets "
      "the number of queues.";
  _lookup.insert(&_avatarSplitQueueRatios);
  _avatarSplitQueueRatios.tag = TAG_AVATAR;
  _avatarSplitQueueRatios.reliesOn(_avatarSplitQueue.is(new Equal<bool>(true)));

  _avatarSplitQueueLayeredArrangement = BoolOptionValue("avatar_split_queue_layered_arrangement", "avsql", false);
  _avatarSplitQueueLayeredArrangement.description =
      "If turned on, use a layered arrangement to split clauses into queues. Otherwise use a tammet-style-arrangement.";
  _lookup.insert(&_avatarSplitQueueLayeredArrangement);
  _avatarSplitQueueLayeredArrangement.tag = TAG_AVATAR;
  _avatarSplitQueueLayeredArrangement.reliesOn(_avatarSplitQueue.is(new Equal<bool>(true)));

  _sineLevelSplitQueue = BoolOptionValue("sine_level_split_queue", "slsq", false);
  _sineLevelSplitQueue.description = "Turn on experiments: clause selection with multiple queues containing different "
                                     "clauses (split by sine-level of clause)";
  _lookup.insert(&_sineLevelSplitQueue);
  _sineLevelSplitQueue.tag = TAG_SATURATION;

  // Cutoffs 0 and 1 give three queues: level 0, up to level 1, and no limit. With the ratios
  // "1,2,3" a round of six picks takes one, two and three clauses from them, so the unbounded
  // queue supplies half of the picks while none is empty.
  _sineLevelSplitQueueCutoffs = StringOptionValue("sine_level_split_queue_cutoffs", "slsqc", "0,1");
  _sineLevelSplitQueueCutoffs.description = "The cutoff-values for the sine-level-split-queues (the cutoff value for "
                                            "the last queue is omitted, since it has to be infinity).";
  _lookup.insert(&_sineLevelSplitQueueCutoffs);
  _sineLevelSplitQueueCutoffs.tag = TAG_SATURATION;
  _sineLevelSplitQueueCutoffs.reliesOn(_sineLevelSplitQueue.is(new Equal<bool>(true)));

  _sineLevelSplitQueueRatios = StringOptionValue("sine_level_split_queue_ratios", "slsqr", "1,2,3");
  _sineLevelSplitQueueRatios.description =
      "The ratios for picking clauses from the sine-level-split-queues using weighted round robin. If a queue is "
      "empty, the clause will be picked from the next non-empty queue to the right. Note that this option implicitly "
      "also sets the number of queues.";
  _lookup.insert(&_sineLevelSplitQueueRatios);
  _sineLevelSplitQueueRatios.tag = TAG_SATURATION;
  _sineLevelSplitQueueRatios.reliesOn(_sineLevelSplitQueue.is(new Equal<bool>(true)));

  _sineLevelSplitQueueLayeredArrangement = BoolOptionValue("sine_level_split_queue_layered_arrangement", "slsql", true);
  _sineLevelSplitQueueLayeredArrangement.description =
      "If turned on, use a layered arrangement to split clauses into queues. Otherwise use a tammet-style-arrangement.";
  _lookup.insert(&_sineLevelSplitQueueLayeredArrangement);
  _sineLevelSplitQueueLayeredArrangement.tag = TAG_SATURATION;
  _sineLevelSplitQueueLayeredArrangement.reliesOn(_sineLevelSplitQueue.is(new Equal<bool>(true)));

  _positiveLiteralSplitQueue = BoolOptionValue("positive_literal_split_queue", "plsq", false);
  _positiveLiteralSplitQueue.description = "Turn on experiments: clause selection with multiple queues containing "
                                           "different clauses (split by number of positive literals in clause)";
  _lookup.insert(&_positiveLiteralSplitQueue);
  _positiveLiteralSplitQueue.tag = TAG_SATURATION;

  // Cutoff 0 reserves the first queue for clauses without positive literals. With the default
  // ratios "1,4" that queue supplies one pick in five, and the second queue, which has no limit,
  // the other four.
  _positiveLiteralSplitQueueCutoffs = StringOptionValue("positive_literal_split_queue_cutoffs", "plsqc", "0");
  _positiveLiteralSplitQueueCutoffs.description = "The cutoff-values for the positive-literal-split-queues (the cutoff "
                                                  "value for the last queue is omitted, since it has to be infinity).";
  _lookup.insert(&_positiveLiteralSplitQueueCutoffs);
  _positiveLiteralSplitQueueCutoffs.tag = TAG_SATURATION;
  _positiveLiteralSplitQueueCutoffs.reliesOn(_positiveLiteralSplitQueue.is(new Equal<bool>(true)));

  _positiveLiteralSplitQueueRatios = StringOptionValue("positive_literal_split_queue_ratios", "plsqr", "1,4");
  _positiveLiteralSplitQueueRatios.description =
      "The ratios for picking clauses from the positive-literal-split-queues using weighted round robin. If a queue is "
      "empty, the clause will be picked from the next non-empty queue to the right. Note that this option implicitly "
      "also sets the number of queues.";
  _lookup.insert(&_positiveLiteralSplitQueueRatios);
  _positiveLiteralSplitQueueRatios.tag = TAG_SATURATION;
  _positiveLiteralSplitQueueRatios.reliesOn(_positiveLiteralSplitQueue.is(new Equal<bool>(true)));

  _positiveLiteralSplitQueueLayeredArrangement =
      BoolOptionValue("positive_literal_split_queue_layered_arrangement", "plsql", false);
  _positiveLiteralSplitQueueLayeredArrangement.description =
      "If turned on, use a layered arrangement to split clauses into queues. Otherwise use a tammet-style-arrangement.";
  _lookup.insert(&_positiveLiteralSplitQueueLayeredArrangement);
  _positiveLiteralSplitQueueLayeredArrangement.tag = TAG_SATURATION;
  _positiveLiteralSplitQueueLayeredArrangement.reliesOn(_positiveLiteralSplitQueue.is(new Equal<bool>(true)));

  // Simplification orderings are stable under substitution: a literal smaller than another stays
  // smaller in each instance. A literal that looked maximal can, however, lose that place once
  // variables are bound. The early check is therefore never too strict, and the later one can only
  // drop further inferences.
  _literalMaximalityAftercheck = BoolOptionValue("literal_maximality_aftercheck", "lma", false);
  _literalMaximalityAftercheck.description =
      "For efficiency we perform maximality checks before applying substitutions. Sometimes this can lead to "
      "generating more clauses than needed for completeness. Set this on to add the checks afterwards as well.";
  _lookup.insert(&_literalMaximalityAftercheck);
  _literalMaximalityAftercheck.tag = TAG_SATURATION;

  // The value is a percentage of the time limit, not a number of seconds. With a limit of 60
  // seconds the default 5 puts the first estimate at 3 seconds.
  _lrsFirstTimeCheck = IntOptionValue("lrs_first_time_check", "", 5);
  _lrsFirstTimeCheck.description = "Percentage of time limit at which the LRS algorithm will for the first time "
                                   "estimate the number of reachable clauses.";
  _lookup.insert(&_lrsFirstTimeCheck);
  _lrsFirstTimeCheck.tag = TAG_LRS_SPECIFIC;
  // The two bounds together allow 0 to 99: the flag true includes 0, the flag false excludes 100.
  // At 100 percent the first estimate would fall due only when the time is already used up.
  _lrsFirstTimeCheck.addConstraint(new GreaterThan<int>(0, true));
  _lrsFirstTimeCheck.addConstraint(new LessThan<int>(100, false));

  _lrsWeightLimitOnly = BoolOptionValue("lrs_weight_limit_only", "lwlo", false);
  _lrsWeightLimitOnly.description =
      "If off, the lrs sets both age and weight limit according to clause reachability, otherwise it sets the age "
      "limit to 0 and only the weight limit reflects reachable clauses";
  _lookup.insert(&_lrsWeightLimitOnly);
  _lrsWeightLimitOnly.tag = TAG_LRS_SPECIFIC;

  // This changes only the estimate of what can still be reached, not when the run ends. With a
  // real limit of 10 seconds and 60 given here, clauses are judged as if 60 seconds were
  // available, so fewer are discarded. The value 0 is reserved for "use the actual limit" and
  // cannot mean a limit of no time.
  _simulatedTimeLimit = TimeLimitOptionValue("simulated_time_limit", "stl", 0.0f);
  _simulatedTimeLimit.description = "Time limit in seconds for the purpose of reachability estimations of the LRS "
                                    "saturation algorithm (if 0, the actual time limit is used)";
  _lookup.insert(&_simulatedTimeLimit);
  _simulatedTimeLimit.tag = TAG_LRS_SPECIFIC;
}

} // namespace Shell
