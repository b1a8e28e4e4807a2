/*
 * The option catalogue's SAT solvers, ordering and clause weights, and the
 * remaining options; declared last.
 *
 * Constraints may name options declared further on: a condition holds the
 * member itself and reads its value only when it is checked.
 */
#include "Shell/Options/Options.hpp"

#include "Runtime/Random.hpp"

namespace Shell {

// SAT solvers
void Options::initSatSolverOptions()
{
  // The assignment gives the member its long name, short name and default, and replaces whatever
  // the member held before. It therefore has to come first: a tag, description, flag or constraint
  // set ahead of it would be overwritten. Keep this order when adding an option.
  _satClauseActivityDecay = FloatOptionValue("sat_clause_activity_decay", "", 1.001f);
  // The call passes nothing but the member's address, so a key can only come from the option
  // itself, which must already carry its names. Because _lookup holds a pointer and not a
  // snapshot, the tag and constraints added below are seen through it too. An option that is not
  // inserted cannot be reached through _lookup.
  _lookup.insert(&_satClauseActivityDecay);
  _satClauseActivityDecay.tag = TAG_FINITE_MODEL_BUILDING;
  _satClauseActivityDecay.experimental = true;
  // The decay is a factor above 1, not a fraction below it: a value such as 0.95 breaks the
  // constraint, while the default 1.001 lies just above the bound. A new default has to stay above
  // 1.0 as well.
  _satClauseActivityDecay.addConstraint(new GreaterThan<float>(1.0f, false));

  // The strings are handed over without their enumerators, so only their position can tie a name
  // to a value. The list has to follow the order of the enum; inserting or sorting names on one
  // side alone would make a typed name select a different disposer.
  _satClauseDisposer = ChoiceOptionValue<SatClauseDisposer>("sat_clause_disposer", "", SatClauseDisposer::MINISAT,
                                                            {"growing", "minisat"});
  _lookup.insert(&_satClauseDisposer);
  _satClauseDisposer.tag = TAG_FINITE_MODEL_BUILDING;
  _satClauseDisposer.experimental = true;

  _satLearntMinimization = BoolOptionValue("sat_learnt_minimization", "", true);
  _lookup.insert(&_satLearntMinimization);
  _satLearntMinimization.tag = TAG_FINITE_MODEL_BUILDING;
  _satLearntMinimization.experimental = true;

  _satLearntSubsumptionResolution = BoolOptionValue("sat_learnt_subsumption_resolution", "", true);
  _lookup.insert(&_satLearntSubsumptionResolution);
  _satLearntSubsumptionResolution.tag = TAG_FINITE_MODEL_BUILDING;
  _satLearntSubsumptionResolution.experimental = true;

  // The restart options from here on carry their strategy in their names: one count for fixed, a
  // start and a factor for geometric, one factor for luby, a start and a factor for minisat.
  // Nothing declared here ties them to sat_restart_strategy, so a luby factor may be given while
  // another strategy is selected without breaking a constraint.
  _satRestartFixedCount = IntOptionValue("sat_restart_fixed_count", "", 16000);
  _lookup.insert(&_satRestartFixedCount);
  _satRestartFixedCount.tag = TAG_FINITE_MODEL_BUILDING;
  _satRestartFixedCount.experimental = true;

  _satRestartGeometricIncrease = FloatOptionValue("sat_restart_geometric_increase", "", 1.1f);
  _lookup.insert(&_satRestartGeometricIncrease);
  _satRestartGeometricIncrease.tag = TAG_FINITE_MODEL_BUILDING;
  _satRestartGeometricIncrease.experimental = true;
  // The same bound guards the minisat increase below. The default 1.1 meets it, whereas a
  // shrinking factor such as 0.9 does not.
  _satRestartGeometricIncrease.addConstraint(new GreaterThan<float>(1.0f, false));

  _satRestartGeometricInit = IntOptionValue("sat_restart_geometric_init", "", 32);
  _lookup.insert(&_satRestartGeometricInit);
  _satRestartGeometricInit.tag = TAG_FINITE_MODEL_BUILDING;
  _satRestartGeometricInit.experimental = true;

  _satRestartLubyFactor = IntOptionValue("sat_restart_luby_factor", "", 100);
  _lookup.insert(&_satRestartLubyFactor);
  _satRestartLubyFactor.tag = TAG_FINITE_MODEL_BUILDING;
  _satRestartLubyFactor.experimental = true;

  _satRestartMinisatIncrease = FloatOptionValue("sat_restart_minisat_increase", "", 1.1f);
  _lookup.insert(&_satRestartMinisatIncrease);
  _satRestartMinisatIncrease.tag = TAG_FINITE_MODEL_BUILDING;
  _satRestartMinisatIncrease.experimental = true;
  _satRestartMinisatIncrease.addConstraint(new GreaterThan<float>(1.0f, false));

  _satRestartMinisatInit = IntOptionValue("sat_restart_minisat_init", "", 100);
  _lookup.insert(&_satRestartMinisatInit);
  _satRestartMinisatInit.tag = TAG_FINITE_MODEL_BUILDING;
  _satRestartMinisatInit.experimental = true;

  // The default LUBY is third in the list of names, so the enum must have it third as well. A new
  // strategy needs its name at the matching position, not simply at the end.
  _satRestartStrategy = ChoiceOptionValue<SatRestartStrategy>("sat_restart_strategy", "", SatRestartStrategy::LUBY,
                                                              {"fixed", "geometric", "luby", "minisat"});
  _lookup.insert(&_satRestartStrategy);
  _satRestartStrategy.tag = TAG_FINITE_MODEL_BUILDING;
  _satRestartStrategy.experimental = true;

  // This is the one option in this method that is not marked experimental, and the one with a
  // description and random choices.
  _satSolver = ChoiceOptionValue<SatSolver>("sat_solver", "sas", SatSolver::MINISAT, {"minisat", "zelmarn"});
  _satSolver.description =
      "Select the SAT solver to be used throughout the solver. This will be used in AVATAR (for splitting) when the "
      "saturation algorithm is discount,lrs or otter and in instance generation for selection and global subsumption.";
  _lookup.insert(&_satSolver);
  // The tag is the one shared by the whole group, but the description also names splitting and
  // instance generation, so a change to this option reaches beyond finite model building.
  _satSolver.tag = TAG_FINITE_MODEL_BUILDING;
  // Random choices are given as text and must be spelled exactly like the names in the option's
  // own list. Renaming a solver means changing both places.
  _satSolver.setRandomChoices({"minisat", "zelmarn"});

  _satVarActivityDecay = FloatOptionValue("sat_var_activity_decay", "", 1.05f);
  _lookup.insert(&_satVarActivityDecay);
  _satVarActivityDecay.tag = TAG_FINITE_MODEL_BUILDING;
  _satVarActivityDecay.experimental = true;
  _satVarActivityDecay.addConstraint(new GreaterThan<float>(1.0f, false));

  _satVarSelector = ChoiceOptionValue<SatVarSelector>("sat_var_selector", "svs", SatVarSelector::ACTIVE,
                                                      {"active", "niceness", "recently_learnt"});
  _lookup.insert(&_satVarSelector);
  _satVarSelector.tag = TAG_FINITE_MODEL_BUILDING;
  _satVarSelector.experimental = true;
}

// ordering, weights, limits and the rest
void Options::initOrderingAndOtherOptions()
{
  _bfnt = BoolOptionValue("bfnt", "bfnt", false);
  _bfnt.description = "Search for a finite model by domain size: the sizes 1, 2, 3, ... are tried in turn, each "
                      "in a child process running the loop that saturation_algorithm names. It never answers "
                      "Unsatisfiable, and a problem with a sort other than $i ends at once without an answer.";
  _lookup.insert(&_bfnt);
  _bfnt.tag = TAG_SATURATION;
  _bfnt.experimental = true;
  // Problem constraints look at the input problem, here its category, while the constraints added
  // with addConstraint look at the option's own value.
  _bfnt.addProblemConstraint(new CategoryCondition(CategoryCondition::EPR, false));
  // The two calls carry different conditions. Under isRandOn the list is empty, so there is no
  // value to draw; under isRandSat there are six entries. Repeating "off" weights the draw: with
  // an even pick among the entries, "on" comes up once in six times.
  _bfnt.setRandomChoices(isRandOn(), {});
  _bfnt.setRandomChoices(isRandSat(), {"on", "off", "off", "off", "off", "off"});

  _increasedNumeralWeight = BoolOptionValue("increased_numeral_weight", "inw", false);
  _increasedNumeralWeight.description =
      "This option only applies if the problem has interpreted numbers. The weight of integer constants depends on the "
      "logarithm of their absolute value (instead of being 1)";
  _lookup.insert(&_increasedNumeralWeight);
  _increasedNumeralWeight.tag = TAG_SATURATION;

  _interpretedSimplification = BoolOptionValue("interpreted_simplification", "", false);
  _interpretedSimplification.description =
      "Performs simplifications of interpreted functions. This option requires interpreted_evaluation to be enabled as "
      "well. IMPORTANT - Currently not supported";
  _lookup.insert(&_interpretedSimplification);
  _interpretedSimplification.tag = TAG_OTHER;
  _interpretedSimplification.experimental = true;

  _literalComparisonMode = ChoiceOptionValue<LiteralComparisonMode>(
      "literal_comparison_mode", "lcm", LiteralComparisonMode::STANDARD, {"predicate", "reverse", "standard"});
  _literalComparisonMode.description =
      "Zelmarn uses term orderings which use an ordering of predicates. Standard places equality (and certain other "
      "special predicates) first and all others second. Predicate depends on symbol precedence (see "
      "symbol_precedence). Reverse reverses the order.";
  _lookup.insert(&_literalComparisonMode);
  _literalComparisonMode.tag = TAG_SATURATION;
  // The mode is about how predicates rank when literals are compared. That is why the option is
  // tied to problems that have predicates and clauses longer than one literal.
  _literalComparisonMode.addProblemConstraint(new HasNonUnits());
  _literalComparisonMode.addProblemConstraint(new HasPredicates());
  _literalComparisonMode.setRandomChoices({"predicate", "reverse", "standard"});

  _maxActive = LongOptionValue("max_active", "", 0L);
  _maxActive.tag = TAG_OTHER;

  _maxAnswers = IntOptionValue("max_answers", "", 1);
  _maxAnswers.tag = TAG_OTHER;

  _maxInferenceDepth = IntOptionValue("max_inference_depth", "", 0);
  _maxInferenceDepth.tag = TAG_OTHER;

  _maxPassive = LongOptionValue("max_passive", "", 0L);
  _maxPassive.tag = TAG_OTHER;

  _nongoalWeightCoefficient = NonGoalWeightOptionValue("nongoal_weight_coefficient", "nwc", 1.0f);
  _nongoalWeightCoefficient.description =
      "coefficient that will multiply the weight of theory clauses (those marked as 'axiom' in TPTP)";
  _lookup.insert(&_nongoalWeightCoefficient);
  _nongoalWeightCoefficient.tag = TAG_SATURATION;
  // The twelve choices are spaced more closely near the neutral value: six lie below 2 and only
  // one above 5. The default 1 is among them, so a random draw may also leave the weights
  // unscaled.
  _nongoalWeightCoefficient.setRandomChoices({"1", "1.1", "1.2", "1.3", "1.5", "1.7", "2", "2.5", "3", "4", "5", "10"});

  _restrictNwcToGoalConstants = BoolOptionValue("restrict_nwc_to_goal_constants", "rnwc", false);
  _restrictNwcToGoalConstants.description = "restrict nongoal_weight_coefficient to those containing goal constants";
  _lookup.insert(&_restrictNwcToGoalConstants);
  _restrictNwcToGoalConstants.tag = TAG_SATURATION;
  // A coefficient of 1 leaves a weight as it is, so restricting which clauses it applies to would
  // change nothing. Turning this on with the coefficient at its default breaks the dependency;
  // with 1.5 it holds. The value 1.0 has an exact float form, so the comparison is not upset by
  // rounding.
  _restrictNwcToGoalConstants.reliesOn(_nongoalWeightCoefficient.is(new NotEqual<float>(1.0f)));

  _normalize = BoolOptionValue("normalize", "norm", false);
  _normalize.description = "Normalize the problem so that the ordering of clauses etc does not effect proof search.";
  _lookup.insert(&_normalize);
  _normalize.tag = TAG_PREPROCESSING;

  _questionAnswering = ChoiceOptionValue<QuestionAnsweringMode>("question_answering", "qa", QuestionAnsweringMode::OFF,
                                                                {"answer_literal", "from_proof", "off"});
  _questionAnswering.description = "Determines whether (and how) we attempt to answer questions";
  _lookup.insert(&_questionAnswering);
  _questionAnswering.tag = TAG_OTHER;
  // Both hard constraints depend on the mode, and with "off" neither asks for anything. Any other
  // mode needs AVATAR off; answer_literal also rules out two saturation algorithms. For example,
  // from_proof with FMB and AVATAR off passes both, while answer_literal with FMB fails the
  // second.
  _questionAnswering.addHardConstraint(
      If(new NotEqual<QuestionAnsweringMode>(QuestionAnsweringMode::OFF)).then(_avatar.is(new NotEqual<bool>(true))));
  // instance generation and the model builder never look at answer
  // literals: a clause set holding them has models the problem has not
  _questionAnswering.addHardConstraint(
      If(new Equal<QuestionAnsweringMode>(QuestionAnsweringMode::ANSWER_LITERAL))
          .then(_saturationAlgorithm.is(And(new NotEqual<SaturationAlgorithm>(SaturationAlgorithm::INST_GEN),
                                            new NotEqual<SaturationAlgorithm>(SaturationAlgorithm::FMB)))));

  // The default is read from the generator when this method runs, not when the option is used.
  // Leaving the option alone thus yields the seed that was current at that moment, and a seed set
  // on the generator later does not alter this default.
  _randomSeed = IntOptionValue("random_seed", "", Lib::Random::seed());
  _randomSeed.description = "Some parts of zelmarn use random numbers. This seed allows for reproducability of "
                            "results. By default the seed is not changed.";
  _lookup.insert(&_randomSeed);
  _randomSeed.tag = TAG_INPUT;

  _activationLimit = IntOptionValue("activation_limit", "al", 0);
  _activationLimit.description = "Terminate saturation after this many iterations of the main loop. 0 means no limit.";
  _lookup.insert(&_activationLimit);
  _activationLimit.tag = TAG_SATURATION;

  // Two options below, kbo_admissibility_check and function_weights, rely on the value being KBO.
  // Selecting "lpo" together with either of them breaks their dependency.
  _termOrdering = ChoiceOptionValue<TermOrdering>("term_ordering", "to", TermOrdering::KBO, {"kbo", "lpo"});
  _termOrdering.description = "The term ordering used by Zelmarn to orient equations and order literals";
  _lookup.insert(&_termOrdering);
  _termOrdering.tag = TAG_SATURATION;

  _symbolPrecedence =
      ChoiceOptionValue<SymbolPrecedence>("symbol_precedence", "sp", SymbolPrecedence::ARITY,
                                          {"arity", "occurrence", "reverse_arity", "scramble", "frequency",
                                           "reverse_frequency", "weighted_frequency", "reverse_weighted_frequency"});
  _symbolPrecedence.description = "Zelmarn uses term orderings which require a precedence relation between symbols. "
                                  "Arity orders symbols by their arity (and reverse_arity takes the reverse of this) "
                                  "and occurence orders symbols by the order they appear in the problem.";
  _lookup.insert(&_symbolPrecedence);
  _symbolPrecedence.tag = TAG_SATURATION;
  // Only four of the eight precedences are offered for random choice; "scramble",
  // "reverse_frequency" and both weighted variants have to be selected by name.
  _symbolPrecedence.setRandomChoices({"arity", "occurrence", "reverse_arity", "frequency"});

  _introducedSymbolPrecedence = ChoiceOptionValue<IntroducedSymbolPrecedence>(
      "introduced_symbol_precedence", "isp", IntroducedSymbolPrecedence::TOP, {"top", "bottom"});
  _introducedSymbolPrecedence.description =
      "Decides where to place symbols introduced during proof search in the symbol precedence";
  _lookup.insert(&_introducedSymbolPrecedence);
  _introducedSymbolPrecedence.tag = TAG_SATURATION;

  _kboAdmissibilityCheck = ChoiceOptionValue<KboAdmissibilityCheck>("kbo_admissibility_check", "",
                                                                    KboAdmissibilityCheck::ERROR, {"error", "warning"});
  _kboAdmissibilityCheck.description = "Choose to emmit a warning instead of throwing an exception if the weight "
                                       "function and precedence ordering for kbo are not compatible.";
  _lookup.insert(&_kboAdmissibilityCheck);
  _kboAdmissibilityCheck.experimental = true;
  // Admissibility is a rule of KBO alone, since LPO uses no weights. For instance, a unary
  // function of weight 0 must be highest in the precedence, or a term f(x) need not be greater
  // than its own subterm x.
  _kboAdmissibilityCheck.reliesOn(_termOrdering.is(new Equal<TermOrdering>(TermOrdering::KBO)));

  // KBO adds up the weights of all symbol and variable occurrences in a term. With the example
  // file in the description, f(X) weighs 2 + 2 = 4, $add(f(X), X) weighs 2 + 4 + 2 = 8 and $mul(X,
  // X) weighs 7 + 2 + 2 = 11. An unlisted constant gets the $default of 2, which equals $var and
  // so keeps the KBO rule that no constant is lighter than a variable.
  _functionWeights = StringOptionValue("function_weights", "fw", "");
  _functionWeights.description =
      "Path to a file that defines weights for KBO for function symbols, or 'random'.\n"
      "\n"
      "If 'random' is used the weights will be assigned randomly.\n"
      "\n"
      "If the option is a file path, each line in the file is expected to contain a function name, followed by the "
      "functions arity, and a positive integer, that specifies symbols weight.\n"
      "\n"
      "Additionally there are special values that can be specified:\n"
      "- `$default    <number>` specifies the default symbol weight, that is used for all symbols not present in the "
      "file (if not specified 0 is used)\n"
      "- `$introduced <number>` specifies the weight used for symbols introduced during preprocessing or proof search\n"
      "- `$var        <number>` specifies the weight used for variables\n"
      "- `$int        <number>` specifies the weight used for integer constants\n"
      "- `$rat        <number>` specifies the weight used for rational constants\n"
      "- `$real       <number>` specifies the weight used for real constants\n"
      "\n"
      "\n"
      "===== example ============\n"
      "$add 2 2\n"
      "$mul 2 7\n"
      "f    1 2\n"
      "$default 2\n"
      "$var     2\n"
      "===== end of example =====\n"
      "\n"
      "If this option is empty all weights default to 1.\n";
  _lookup.insert(&_functionWeights);
  _functionWeights.experimental = true;
  _functionWeights.reliesOn(_termOrdering.is(new Equal<TermOrdering>(TermOrdering::KBO)));

  // Unlike function_weights, the two precedence files are not tied to KBO, because LPO compares
  // symbols by precedence as well.
  _functionPrecendence = StringOptionValue("function_precendence", "fp", "");
  _functionPrecendence.description = "A name of a file with an explicit user specified precedence on function symbols.";
  _lookup.insert(&_functionPrecendence);
  _functionPrecendence.experimental = true;

  _predicatePrecendence = StringOptionValue("predicate_precendence", "pp", "");
  _predicatePrecendence.description =
      "A name of a file with an explicit user specified precedence on predicate symbols.";
  _lookup.insert(&_predicatePrecendence);
  _predicatePrecendence.experimental = true;

  // An option holds a single choice, so boosting both kinds of symbols needs a name of its own,
  // "goal_then_units", rather than two values given together.
  _symbolPrecedenceBoost = ChoiceOptionValue<SymbolPrecedenceBoost>(
      "symbol_precedence_boost", "spb", SymbolPrecedenceBoost::NONE, {"none", "goal", "units", "goal_then_units"});
  _symbolPrecedenceBoost.description =
      "Boost the symbol precedence of symbols occuring in certain kinds of clauses in the input.";
  _lookup.insert(&_symbolPrecedenceBoost);
  _symbolPrecedenceBoost.tag = TAG_SATURATION;

  _weightIncrement = BoolOptionValue("weight_increment", "", false);
  _weightIncrement.tag = TAG_OTHER;

  _colorUnblocking = BoolOptionValue("color_unblocking", "", false);
  _lookup.insert(&_colorUnblocking);
  _colorUnblocking.tag = TAG_OTHER;
  _colorUnblocking.experimental = true;

  // The names are in alphabetical order, which puts the default "off" third and not first. The
  // enum has to keep the same order, so a new mode must be placed at the same position in both.
  _showInterpolant = ChoiceOptionValue<InterpolantMode>("show_interpolant", "", InterpolantMode::OFF,
                                                        {"new_heur", "new_opt", "off", "old", "old_opt"});
  _lookup.insert(&_showInterpolant);
  _showInterpolant.tag = TAG_OTHER;
  _showInterpolant.experimental = true;
}

} // namespace Shell
