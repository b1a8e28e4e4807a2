/*
 * The option catalogue's run-wide settings, strategy strings and help
 * options, proof and input options, and preprocessing; declared first.
 *
 * Constraints may name options declared further on: a condition holds the
 * member itself and reads its value only when it is checked.
 */
#include "Shell/Options/Options.hpp"

#include "Runtime/System.hpp"

namespace Shell {

// global settings, modes and help
void Options::initGlobalOptions()
{
  // This option and the four after it get a name and a default but are never passed to
  // _lookup.insert here, unlike those from memory_limit on. A search of the lookup by name
  // therefore does not gain them from this function. An option that users should be able to name
  // needs its own insert call.
  _forceIncompleteness = BoolOptionValue("force_incompleteness", "", false);

  _equivalentVariableRemoval = BoolOptionValue("equivalentVariableRemoval", "", true);

  _bpCollapsingPropagation = BoolOptionValue("bp_collapsing_propagation", "", false);

  _backjumpTargetIsDecisionPoint = BoolOptionValue("backjump_target_is_decision_point", "", true);

  _selectUnusedVariablesFirst = BoolOptionValue("_selectUnusedVariablesFirst", "", false);

  // The assignment puts a whole new value object into the member, name and default included, so it
  // has to come first. A description, tag or constraint set before it would be overwritten. The
  // lookup is then given the member's address, and further settings made through the member after
  // the insert still belong to the same option.
  _memoryLimit = UnsignedOptionValue("memory_limit", "m", 3000u);
  _memoryLimit.description = "Memory limit in MB";
  _lookup.insert(&_memoryLimit);
  // The bound is worked out once, when this function runs, from the memory of the current machine,
  // so the same command line can be accepted on one host and refused on another. It is compared
  // with the option's own number, so memoryLimitBound has to return megabytes as well. The second
  // argument makes the bound inclusive: a limit equal to it is still accepted.
  _memoryLimit.addHardConstraint(new LessThan<unsigned>(memoryLimitBound(Lib::System::getSystemMemory()), true));

  // The strings stand without enumerators beside them, so only their position ties them to Mode
  // values. The list reads row by row: axiom_selection is at position 0, casc at 1, casc_ltb at 3
  // and zelmarn last at 19. A new mode has to go into the same place here and in the enum, or
  // every later name selects the wrong mode.
  _mode = ChoiceOptionValue<Mode>("mode", "", Mode::ZELMARN, {"axiom_selection", "casc",
                                                              "casc_sat",        "casc_ltb",
                                                              "clausify",        "consequence_elimination",
                                                              "grounding",       "model_check",
                                                              "output",          "portfolio",
                                                              "preprocess",      "preprocess2",
                                                              "profile",         "random_strategy",
                                                              "sat_solver",      "smtcomp",
                                                              "brisel",          "tclausify",
                                                              "tpreprocess",     "zelmarn"});
  _mode.description = "Select the mode of operation. Choices are:\n"
                      "  -zelmarn: the standard mode of operation for first-order theorem proving\n"
                      "  -portfolio: a portfolio mode running a specified schedule (see schedule)\n"
                      "  -casc, casc_sat, smtcomp - like portfolio mode, with competition specific\n"
                      "     presets for schedule, etc.\n"
                      "  -casc_ltb: solves the large-theory problems of a batch file\n"
                      "  -preprocess,preprocess2,axiom_selection,clausify,grounding: modes for\n"
                      "      producing output for other solvers.\n"
                      "  -tpreprocess,tclausify: output modes for theory input (clauses are quantified\n"
                      "      with sort information).\n"
                      "  -output,profile: output information about the problem\n"
                      "  -model_check: checks the problem's formulas against a finite model given\n"
                      "      in it\n"
                      "  -sat_solver: accepts problems in DIMACS and uses the internal sat solver\n"
                      "      directly\n"
                      "  -brisel: proves and reports in one line for a benchmark runner\n"
                      "Some modes are not currently maintained (get in touch if interested):\n"
                      "  -consequence_elimination: perform consequence elimination\n"
                      "  -random_strategy: attempts to randomize the option values\n";
  _lookup.insert(&_mode);
  // The condition restricts a single mode. With mode consequence_elimination the check demands
  // that avatar is not true; with any other mode, such as portfolio, the If part is false and the
  // constraint holds whatever avatar is.
  _mode.addHardConstraint(
      If(new Equal<Mode>(Mode::CONSEQUENCE_ELIMINATION)).then(_avatar.is(new NotEqual<bool>(true))));

  // The dated names and the undated casc and smtcomp are separate enumerators, tied to Schedule by
  // position like the modes. Choosing which dated schedule an undated name stands for is not done
  // here.
  _schedule =
      ChoiceOptionValue<Schedule>("schedule", "sched", Schedule::CASC,
                                  {"casc", "casc_2019", "casc_sat", "casc_sat_2019", "ltb_default_2017", "ltb_hh4_2017",
                                   "ltb_hll_2017", "ltb_isa_2017", "ltb_mzr_2017", "smtcomp", "smtcomp_2018"});
  _schedule.description = "Schedule to be run by the portfolio mode. casc and smtcomp usually point to the most recent "
                          "schedule in that category. Note that some old schedules may contain option values that are "
                          "no longer supported - see ignore_missing.";
  _lookup.insert(&_schedule);
  // The If is needed because the default mode, zelmarn, is not among the four alternatives: an
  // unconditional Or would reject a run with no options at all. As written, schedule smtcomp with
  // mode zelmarn breaks the constraint, while the untouched default casc passes in any mode. Mode
  // casc_ltb is not in the list either, so a changed schedule is refused there too.
  _schedule.addHardConstraint(
      If(_schedule.getNotDefault())
          .then(Or(_mode.is(new Equal<Mode>(Mode::CASC)), _mode.is(new Equal<Mode>(Mode::CASC_SAT)),
                   _mode.is(new Equal<Mode>(Mode::SMTCOMP)), _mode.is(new Equal<Mode>(Mode::PORTFOLIO)))));

  // The value is a count except for 0, which asks for the maximum. Code that reads it must treat 0
  // separately before using it as a number of workers.
  _cores = UnsignedOptionValue("cores", "", 1u);
  _cores.description = "When running in portfolio modes (including casc or smtcomp modes) specify the number of cores, "
                       "set to 0 to use maximum";
  _lookup.insert(&_cores);
  // This follows the pattern of schedule: 1 passes everywhere, and any changed value needs one of
  // the four portfolio-like modes. The special value 0 also differs from the default, so cores 0
  // with mode zelmarn is refused just as cores 4 is.
  _cores.addHardConstraint(
      If(_cores.getNotDefault())
          .then(Or(_mode.is(new Equal<Mode>(Mode::CASC)), _mode.is(new Equal<Mode>(Mode::CASC_SAT)),
                   _mode.is(new Equal<Mode>(Mode::SMTCOMP)), _mode.is(new Equal<Mode>(Mode::PORTFOLIO)))));

  // Here "on" comes before "off", whereas proof lists "off" first. Each list follows the order of
  // its own enum, so lists must not be sorted or made uniform for looks.
  _ltbLearning = ChoiceOptionValue<LTBLearning>("ltb_learning", "ltbl", LTBLearning::OFF, {"on", "off", "biased"});
  _ltbLearning.description = "Perform learning in LTB mode";
  _lookup.insert(&_ltbLearning);
  // Options marked this way are the ones that show_experimental_options adds to the option
  // listing. The mark does not take the option out of the lookup, which has already received it
  // above.
  _ltbLearning.experimental = true;

  _ltbDirectory = StringOptionValue("ltb_directory", "", "");
  _ltbDirectory.description = "Directory for output from LTB mode, which must exist: each output file of the batch "
                               "goes there under its last name. Default is to write each output file where the "
                               "batch file names it, relative to the current directory.";
  _lookup.insert(&_ltbDirectory);
  _ltbDirectory.experimental = true;

  // The extra argument hands this Options object to the value, because one decoded strategy string
  // stands for the settings of many other options. An ordinary string option has no way to reach
  // its siblings.
  _decode = DecodeOptionValue("decode", "", "", this);
  _decode.description = "Decodes an encoded strategy. Can be used to replay a strategy. To make Zelmarn output an "
                        "encoded version of the strategy use the encode option.";
  _lookup.insert(&_decode);
  _decode.tag = TAG_DEVELOPMENT;

  _encode = BoolOptionValue("encode", "", false);
  _encode.description = "Output an encoding of the strategy to be used with the decode option";
  _lookup.insert(&_encode);
  _encode.tag = TAG_DEVELOPMENT;

  _randomStrategy =
      ChoiceOptionValue<RandomStrategy>("random_strategy", "", RandomStrategy::OFF, {"on", "off", "sat", "nocheck"});
  _randomStrategy.description =
      "Create a random strategy. Randomisation will occur after all other options have been set, whatever order they "
      "have been given in. A random number of options will be selected  and set with a safe (possibly default) value.";
  _lookup.insert(&_randomStrategy);
  _randomStrategy.tag = TAG_DEVELOPMENT;
  // Randomising is limited to the two modes named here, and the test applies just to a changed
  // value, so the default "off" does not get in the way of portfolio or competition modes. For
  // example, random_strategy sat with mode casc breaks this constraint.
  _randomStrategy.addHardConstraint(
      If(_randomStrategy.getNotDefault())
          .then(Or(_mode.is(new Equal<Mode>(Mode::ZELMARN)), _mode.is(new Equal<Mode>(Mode::RANDOM_STRATEGY)))));

  _forbiddenOptions = StringOptionValue("forbidden_options", "", "");
  _forbiddenOptions.description =
      "If some of the specified options are set to a forbidden state, zelmarn will fail to start, or in portfolio "
      "modes it will skip such strategies. The expected syntax is <opt1>=<val1>:<opt2>:<val2>:...:<optn>=<valN>";
  _lookup.insert(&_forbiddenOptions);
  _forbiddenOptions.tag = TAG_INPUT;

  // The text is kept as a single string here and is not split or checked against the option names
  // at this point. A misspelled name inside it can therefore come to light only when the string is
  // put to use.
  _forcedOptions = StringOptionValue("forced_options", "", "");
  _forcedOptions.description = "Options in the format <opt1>=<val1>:<opt2>=<val2>:...:<optn>=<valN> that override the "
                               "option values set by other means (also inside portfolio mode strategies)";
  _lookup.insert(&_forcedOptions);
  _forcedOptions.tag = TAG_INPUT;

  _printTheoryAxioms = BoolOptionValue("print_theory_axioms", "", false);
  _printTheoryAxioms.description = "Just print all theory axioms and terminate";
  _lookup.insert(&_printTheoryAxioms);
  _printTheoryAxioms.tag = TAG_DEVELOPMENT;
  _printTheoryAxioms.experimental = true;

  _help = BoolOptionValue("help", "h", false);
  _help.description = "Display the help message";
  _lookup.insert(&_help);
  _help.tag = TAG_HELP;

  _showOptions = BoolOptionValue("show_options", "", false);
  _showOptions.description = "List all available options";
  _lookup.insert(&_showOptions);
  _showOptions.tag = TAG_HELP;

  _showOptionsLineWrap = BoolOptionValue("show_options_line_wrap", "", true);
  _showOptionsLineWrap.description =
      "Line wrap in show options. Mainly used when options are read by another tool that applies its own line wrap.";
  _lookup.insert(&_showOptionsLineWrap);
  _showOptionsLineWrap.tag = TAG_HELP;
  _showOptionsLineWrap.experimental = true;

  _showExperimentalOptions = BoolOptionValue("show_experimental_options", "", false);
  _showExperimentalOptions.description = "Include experimental options in showOption";
  _lookup.insert(&_showExperimentalOptions);
  _showExperimentalOptions.tag = TAG_HELP;
  _showExperimentalOptions.experimental = true;

  _explainOption = StringOptionValue("explain_option", "explain", "");
  _explainOption.description = "Use to explain a single option i.e. -explain explain";
  _lookup.insert(&_explainOption);
  _explainOption.tag = TAG_HELP;

  _ignoreMissing = ChoiceOptionValue<IgnoreMissing>("ignore_missing", "", IgnoreMissing::OFF, {"on", "off", "warn"});
  _ignoreMissing.description =
      "Ignore any options that have been removed (useful in portfolio modes where this can cause strategies to be "
      "skipped). If set to warn this will print a warning when ignoring. This is set to warn in CASC mode.";
  _lookup.insert(&_ignoreMissing);
  _ignoreMissing.tag = TAG_DEVELOPMENT;

  // This decides what follows when a constraint of the kinds added in these functions fails. Such
  // constraints come in two strengths, addHardConstraint and addConstraint, so choosing between
  // the two calls for a new option also affects how this setting treats a bad value.
  _badOption = ChoiceOptionValue<BadOption>("bad_option", "", BadOption::SOFT, {"hard", "forced", "off", "soft"});
  _badOption.description = "What should be done if a bad option value (wrt hard and soft constraints) is encountered:\n"
                           " - hard: will cause a user error\n"
                           " - soft: will only report the error (unless it is unsafe)\n"
                           " - forced: <under development> \n"
                           " - off: will ignore safe errors\n"
                           "Note that unsafe errors will aways lead to a user error";
  _lookup.insert(&_badOption);
  _badOption.tag = TAG_HELP;

  // Like the first five options of this function, this one is not put into the lookup. It gets no
  // description or tag either, since it is not offered for listing or explaining.
  _problemName = StringOptionValue("problem_name", "", "");
}

// proof output, statistics, time limit and input
void Options::initProofAndInputOptions()
{
  // The default is at position 1 of the list, since "off" is first. In theory_axioms "on" is at
  // position 0, which shows that the same word has no fixed place across options.
  _proof = ChoiceOptionValue<Proof>("proof", "p", Proof::ON, {"off", "on", "proofcheck", "tptp", "property"});
  _proof.description =
      "Specifies whether proof (or similar e.g. model/saturation) will be output and in which format:\n"
      "- off gives no proof output\n"
      "- on gives native Zelmarn proof output\n"
      "- proofcheck will output proof as a sequence of TPTP problems to allow for proof-checking by external solvers\n"
      "- tptp gives TPTP output\n"
      "- property is a developmental option. It allows developers to output statistics about the proof using a "
      "ProofPrinter object (see Kernel/InferenceStore::ProofPropertyPrinter\n";
  _lookup.insert(&_proof);
  _proof.tag = TAG_OUTPUT;

  _minimizeSatProofs = BoolOptionValue("minimize_sat_proofs", "", true);
  _minimizeSatProofs.description = "Perform unsat core minimization when a sat solver finds a clause set UNSAT\n"
                                   "(such as with AVATAR proofs or with global subsumption).";
  _lookup.insert(&_minimizeSatProofs);
  _minimizeSatProofs.tag = TAG_OUTPUT;

  _proofExtra = ChoiceOptionValue<ProofExtra>("proof_extra", "", ProofExtra::OFF, {"off", "free", "full"});
  _proofExtra.description =
      "Add extra detail to proofs:\n"
      " - free uses known information only\n"
      "- full may perform expensive operations to acheive this so may significantly impact on performance.\n"
      " The option is still under development and the format of extra information (mainly from full) may change "
      "between minor releases";
  _lookup.insert(&_proofExtra);
  _proofExtra.tag = TAG_OUTPUT;

  // This option is registered and can be looked up, but it has no description, so its experimental
  // mark is all a listing has to go on.
  _proofChecking = BoolOptionValue("proof_checking", "", false);
  _lookup.insert(&_proofChecking);
  _proofChecking.experimental = true;

  _protectedPrefix = StringOptionValue("protected_prefix", "", "");
  _protectedPrefix.description = "Symbols with this prefix are immune against elimination during preprocessing";
  _lookup.insert(&_protectedPrefix);
  _protectedPrefix.tag = TAG_PREPROCESSING;
  _protectedPrefix.experimental = true;

  _statistics = ChoiceOptionValue<Statistics>("statistics", "stat", Statistics::BRIEF, {"brief", "full", "none"});
  _statistics.description = "The level of statistics to report at the end of the run.";
  _lookup.insert(&_statistics);
  _statistics.tag = TAG_OUTPUT;

  _testId = StringOptionValue("test_id", "", "unspecified_test");
  _lookup.insert(&_testId);
  _testId.experimental = true;

  // Both "smtcomp" and "brisel" also occur as values of mode, but Output and Mode are separate
  // enums with separate positions. Nothing in these functions makes one follow the other, so
  // changing a name in one list leaves the other as it was.
  _outputMode = ChoiceOptionValue<Output>("output_mode", "om", Output::SZS, {"smtcomp", "brisel", "szs", "zelmarn"});
  _outputMode.description = "Change how Zelmarn prints the final result. SZS uses TPTP's SZS ontology. smtcomp mode "
                            "supresses all output and just prints sat/unsat. zelmarn is the same as SZS just without "
                            "the SZS. Brisel prints out some profile information and extra error reports.";
  _lookup.insert(&_outputMode);
  _outputMode.tag = TAG_OUTPUT;

  _thanks = StringOptionValue("thanks", "", "Petra");
  _lookup.insert(&_thanks);
  _thanks.experimental = true;

  // This has a value type of its own because the text may carry a unit suffix, while the stored
  // number is in seconds. The default 600 equals "10m", and "5m" stands for 300. Readers must
  // treat 0 as no limit and not as time already used up.
  _timeLimit = TimeLimitOptionValue("time_limit", "t", 600.0f);
  _timeLimit.description = "Time limit in wall clock seconds, you can use d,s,m,h,D suffixes also i.e. 60s, 5m. "
                           "Setting it to 0 effectively gives no time limit.";
  _lookup.insert(&_timeLimit);

  _timeStatistics = BoolOptionValue("time_statistics", "tstat", false);
  _timeStatistics.description = "Show how much running time was spent in each part of Zelmarn";
  _lookup.insert(&_timeStatistics);
  _timeStatistics.tag = TAG_OUTPUT;

  _include = StringOptionValue("include", "", "");
  _include.description = "Path prefix for the 'include' TPTP directive";
  _lookup.insert(&_include);
  _include.tag = TAG_INPUT;

  // As with decode, the value is handed this object so that it can reach other options as well as
  // its own string.
  _inputFile = InputFileOptionValue("input_file", "", "", this);
  _inputFile.description = "Problem file to be solved (if not specified, standard input is used)";
  _lookup.insert(&_inputFile);
  _inputFile.tag = TAG_INPUT;
  _inputFile.experimental = true;

  _inputSyntax = ChoiceOptionValue<InputSyntax>("input_syntax", "", InputSyntax::TPTP, {"smtlib2", "tptp"});
  _inputSyntax.description = "Input syntax. Historic input syntaxes have been removed as they are not actively "
                             "maintained. Contact developers for help with these.";
  _lookup.insert(&_inputSyntax);
  _inputSyntax.tag = TAG_INPUT;

  _smtlibConsiderIntsReal = BoolOptionValue("smtlib_consider_ints_real", "", false);
  _smtlibConsiderIntsReal.description = "All integers will be considered to be reals by the SMTLIB parser";
  _lookup.insert(&_smtlibConsiderIntsReal);
  _smtlibConsiderIntsReal.tag = TAG_INPUT;

  _smtlibFletAsDefinition = BoolOptionValue("smtlib_flet_as_definition", "", false);
  _lookup.insert(&_smtlibFletAsDefinition);
  _smtlibFletAsDefinition.tag = TAG_INPUT;
  _smtlibFletAsDefinition.experimental = true;

  _guessTheGoal = ChoiceOptionValue<GoalGuess>("guess_the_goal", "gtg", GoalGuess::OFF,
                                               {"off", "all", "exists_top", "exists_all", "exists_sym", "position"});
  _guessTheGoal.description =
      "Use heuristics to guess formulas that correspond to the goal. Doesn't really make sense if there is already a "
      "goal but it will still do something. This is really designed for use with SMTLIB problems that don't have goals";
  _lookup.insert(&_guessTheGoal);
  _guessTheGoal.tag = TAG_INPUT;

  // With the default 1, a symbol found in one input unit is considered and a symbol found in two
  // is not. Raising the limit to 3 lets in symbols that occur in up to three units, so more
  // formulas can be taken for the goal.
  _guessTheGoalLimit = UnsignedOptionValue("guess_the_goal_limit", "gtgl", 1u);
  _guessTheGoalLimit.description =
      "The maximum number of input units a symbol appears for it to be considered in a goal";
  _lookup.insert(&_guessTheGoalLimit);
  _guessTheGoalLimit.tag = TAG_INPUT;
  // The limit has a use only while goal guessing is on, and this records that dependency. NotEqual
  // against OFF covers the five other values in one test, so a new guessing heuristic needs no
  // change here.
  _guessTheGoalLimit.reliesOn(_guessTheGoal.is(new NotEqual<GoalGuess>(GoalGuess::OFF)));
}

// preprocessing
void Options::initPreprocessingOptions()
{
  _ignoreConjectureInPreprocessing = BoolOptionValue("ignore_conjecture_in_preprocessing", "icip", false);
  _ignoreConjectureInPreprocessing.description =
      "Make sure we do not delete the conjecture in preprocessing even if it can be deleted.";
  _lookup.insert(&_ignoreConjectureInPreprocessing);
  _ignoreConjectureInPreprocessing.tag = TAG_PREPROCESSING;

  // A signed type is used, but only values above zero turn the transformation on. For example,
  // with threshold 2 and a ground f(a) of weight 2, the clause q \/ f(a)!=b becomes q \/ p(f(a))
  // together with the unit clause ~p(b). With threshold 3 the same clause would stay as it is.
  _inequalitySplitting = IntOptionValue("inequality_splitting", "ins", 0);
  _inequalitySplitting.description =
      "When greater than zero, ins defines a weight threshold w such that any clause C \\/ s!=t where s (or conversely "
      "t) is ground and has weight greater or equal than w is replaced by C \\/ p(s) with the additional unit clause "
      "~p(t) being added for fresh predicate p.";
  _lookup.insert(&_inequalitySplitting);
  _inequalitySplitting.tag = TAG_PREPROCESSING;

  _sos = ChoiceOptionValue<Sos>("sos", "sos", Sos::OFF, {"all", "off", "on", "theory"});
  _sos.description = "Set of support strategy. All formulas annotated as axioms are put directly among active clauses, "
                     "without performing any inferences between them. If all, select all literals of set-of-support "
                     "clauses, otherwise use the default literal selector. If theory then only apply to theory axioms "
                     "introduced by zelmarn (all literals are selected).";
  _lookup.insert(&_sos);
  _sos.tag = TAG_PREPROCESSING;
  // Repeated strings act as weights: one "on" among five entries gives it a share of one in five
  // under an even draw. Removing the seemingly redundant "off" entries would change the odds and
  // not just tidy the list.
  _sos.setRandomChoices(And(isRandSat(), saNotInstGen()), {"on", "off", "off", "off", "off"});
  // This condition is narrower than the next one, which asks for isRandOn() alone, so it has to
  // stand before it. If the general entry came first in a first-match search, problems with
  // non-unit clauses would never get this more cautious one-in-five share.
  _sos.setRandomChoices(And(isRandOn(), new HasNonUnits()), {"on", "off", "off", "off", "off"});
  // This is the general case, left for problems without non-unit clauses. It is the only one of
  // the three lists that offers "all", and its three values have equal shares. None of the lists
  // offers "theory", so randomising does not bring sos_theory_limit into play.
  _sos.setRandomChoices(isRandOn(), {"all", "off", "on"});

  _sosTheoryLimit = UnsignedOptionValue("sos_theory_limit", "sstl", 0u);
  _sosTheoryLimit.description = "When sos=theory, limit the depth of descendants a theory axiom can have.";
  _lookup.insert(&_sosTheoryLimit);
  _sosTheoryLimit.tag = TAG_PREPROCESSING;
  // The test is for THEORY itself and not for "anything but off", because the depth limit has no
  // meaning for "on" or "all".
  _sosTheoryLimit.reliesOn(_sos.is(new Equal<Sos>(Sos::THEORY)));

  _equalityProxy =
      ChoiceOptionValue<EqualityProxy>("equality_proxy", "ep", EqualityProxy::OFF, {"R", "RS", "RST", "RSTC", "off"});
  _equalityProxy.description = "Applies the equality proxy transformation to the problem. It works as follows:\n"
                               " - All literals s=t are replaced by E(s,t)\n"
                               " - All literals s!=t are replaced by ~E(s,t)\n"
                               " - If S the symmetry clause ~E(x,y) \\/ E(y,x) is added\n"
                               " - If T the transitivity clause ~E(x,y) \\/ ~E(y,z) \\/ E(x,z) is added\n"
                               " - If C the congruence clauses are added as follows:\n"
                               "    for predicates p that are not E or equality add\n"
                               "     ~E(x1,y1) \\/ ... \\/ ~E(xN,yN) \\/ ~p(x1,...,xN) \\/ p(y1,...,yN)\n"
                               "    for non-constant functions f add\n"
                               "     ~E(x1,y1) \\/ ... \\/ ~E(xN,yN) \\/ E(f(x1,...,xN),f(y1,...,yN))\n"
                               " R stands for reflexivity";
  _lookup.insert(&_equalityProxy);
  _equalityProxy.tag = TAG_PREPROCESSING;
  // This constraint looks at the problem and not at other options, so it can be judged only once
  // the input's properties are known. Without equality in the problem there are no literals s=t
  // for the proxy to replace.
  _equalityProxy.addProblemConstraint(new UsesEquality());
  // Four entries turn the proxy on in some form and five turn it off, so under an even draw it
  // stays off in 5 of 9 cases and each variant gets 1 of 9.
  _equalityProxy.setRandomChoices(isRandOn(), {"R", "RS", "RST", "RSTC", "off", "off", "off", "off", "off"});

  _equalityResolutionWithDeletion = ChoiceOptionValue<RuleActivity>(
      "equality_resolution_with_deletion", "erd", RuleActivity::INPUT_ONLY, {"input_only", "off", "on"});
  _equalityResolutionWithDeletion.description =
      "Perform equality resolution with deletion. Only input_only and off are valid options.";
  _lookup.insert(&_equalityResolutionWithDeletion);
  _equalityResolutionWithDeletion.tag = TAG_PREPROCESSING;
  // RuleActivity is shared with general_splitting and has an ON value that this rule does not
  // support. The string "on" has to stay in the list to keep the positions in line with the enum,
  // so it is parsed as a value and then ruled out by this constraint.
  _equalityResolutionWithDeletion.addConstraint(new NotEqual<RuleActivity>(RuleActivity::ON));
  // Random choices are written as option strings, so each must match a name in the option's list;
  // the compiler does not notice a misspelled one. The value "on" is left out because the
  // constraint above would refuse it.
  _equalityResolutionWithDeletion.setRandomChoices({"input_only", "off"});

  _arityCheck = BoolOptionValue("arity_check", "", false);
  _arityCheck.description = "Enforce the condition that the same symbol name cannot be used with multiple arities.This "
                            "also ensures a symbol is not used as a function and predicate.";
  _lookup.insert(&_arityCheck);
  _arityCheck.tag = TAG_DEVELOPMENT;

  // As an example, with "all" the definition f(x) = g(x,a) is removed and a term f(b) elsewhere
  // turns into g(b,a). With "unused" the definition goes only if f occurs nowhere else.
  _functionDefinitionElimination = ChoiceOptionValue<FunctionDefinitionElimination>(
      "function_definition_elimination", "fde", FunctionDefinitionElimination::ALL, {"all", "none", "unused"});
  _functionDefinitionElimination.description =
      "Attempts to eliminate function definitions. A function definition is a unit clause of the form f(x1,..,xn) = t "
      "where x1,..,xn are the pairwise distinct free variables of t and f does not appear in t. If 'all', definitions "
      "are eliminated by replacing every occurence of f(s1,..,sn) by t{x1 -> s1, .., xn -> sn}. If 'unused' only "
      "unused definitions are removed.";
  _lookup.insert(&_functionDefinitionElimination);
  _functionDefinitionElimination.tag = TAG_PREPROCESSING;
  _functionDefinitionElimination.addProblemConstraint(new UsesEquality());
  _functionDefinitionElimination.setRandomChoices({"all", "none"});

  // For example, p(X,Y) \/ q(Y,Z) has three variables and can be split on the shared Y into s(Y)
  // \/ p(X,Y) and ~s(Y) \/ q(Y,Z), with two variables each. The new predicate must carry the
  // shared variables, or the link between the two parts would be lost.
  _generalSplitting =
      ChoiceOptionValue<RuleActivity>("general_splitting", "gsp", RuleActivity::OFF, {"input_only", "off", "on"});
  _generalSplitting.description =
      "Splits clauses in order to reduce number of different variables in each clause. A clause C[X] \\/ D[Y] with "
      "subclauses C and D over non-equal sets of variables X and Y can be split into S(Z) \\/ C[X] and ~S(Z) \\/ D[Y] "
      "where Z is the intersection of X and Y.  Only input_only and off are valid values.";
  _lookup.insert(&_generalSplitting);
  _generalSplitting.tag = TAG_PREPROCESSING;
  _generalSplitting.addConstraint(new NotEqual<RuleActivity>(RuleActivity::ON));
  // A unit clause has a single literal and so cannot be divided into two subclauses. A problem
  // made up of units alone gives this rule nothing to do.
  _generalSplitting.addProblemConstraint(new HasNonUnits());
  _generalSplitting.setRandomChoices({"off", "input_only"});

  _unusedPredicateDefinitionRemoval = BoolOptionValue("unused_predicate_definition_removal", "updr", true);
  _unusedPredicateDefinitionRemoval.description =
      "Attempt to remove predicate definitions. A predicate definition is a formula of the form ![X1,..,Xn] : "
      "(p(X1,..,XN) <=> F) where p is not equality and does not occur in F and X1,..,XN are the free variables of F. "
      "If p has only positive (negative) occurences then <=> in the definition can be replaced by => (<=). If p does "
      "not occur in the rest of the problem the definition can be removed.";
  _lookup.insert(&_unusedPredicateDefinitionRemoval);
  _unusedPredicateDefinitionRemoval.tag = TAG_PREPROCESSING;
  // The false argument negates the test: the problem must not be in the unit equality category.
  // Such problems have equality as their only predicate, and equality is excluded from the
  // definitions this step removes.
  _unusedPredicateDefinitionRemoval.addProblemConstraint(new CategoryCondition(CategoryCondition::UEQ, false));
  _unusedPredicateDefinitionRemoval.setRandomChoices({"on", "off"});

  _blockedClauseElimination = BoolOptionValue("blocked_clause_elimination", "bce", false);
  _blockedClauseElimination.description = "Eliminate blocked clauses after clausification.";
  _lookup.insert(&_blockedClauseElimination);
  _blockedClauseElimination.tag = TAG_PREPROCESSING;
  _blockedClauseElimination.addProblemConstraint(new CategoryCondition(CategoryCondition::UEQ, false));
  _blockedClauseElimination.setRandomChoices({"on", "off"});

  _theoryAxioms =
      ChoiceOptionValue<TheoryAxiomLevel>("theory_axioms", "tha", TheoryAxiomLevel::ON, {"on", "off", "some"});
  _theoryAxioms.description = "Include theory axioms for detected interpreted symbols";
  _lookup.insert(&_theoryAxioms);
  _theoryAxioms.tag = TAG_PREPROCESSING;

  _theoryFlattening = BoolOptionValue("theory_flattening", "thf", false);
  _theoryFlattening.description = "Flatten clauses to separate theory and non-theory parts in the input. This is often "
                                  "quickly undone in proof search.";
  _lookup.insert(&_theoryFlattening);
  _theoryFlattening.tag = TAG_PREPROCESSING;

  // The number grows looser as it rises, except at 0, which is the loosest of all. Code that
  // compares depths must handle 0 first, because a plain "iterations < depth" test would select
  // nothing for it.
  _sineDepth = UnsignedOptionValue("sine_depth", "sd", 0u);
  _sineDepth.description = "Limit number of iterations of the transitive closure algorithm that selects formulas based "
                           "on SInE's D-relation (see SInE description). 0 means no limit, 1 is a maximal limit (least "
                           "selected axioms), 2 allows two iterations, etc...";
  _lookup.insert(&_sineDepth);
  _sineDepth.tag = TAG_PREPROCESSING;
  // _sineSelection gets its real value object only further down. The later assignment replaces the
  // contents of that member but not its address, so a condition tied to the member still sees the
  // final option.
  _sineDepth.reliesOn(_sineSelection.is(new NotEqual<SineSelection>(SineSelection::OFF)));
  // Numeric options take their random choices as strings too. Each of the eight values has an
  // equal share, so "0", meaning no limit, comes up in one draw of eight.
  _sineDepth.setRandomChoices({"0", "1", "2", "3", "4", "5", "7", "10"});

  // The comparison is strict. With threshold 3, symbols that occur in one or two formulas are
  // always related to those formulas, while a symbol in three goes through the usual tolerance
  // test. The default 0 turns the rule off, since no count is below zero.
  _sineGeneralityThreshold = UnsignedOptionValue("sine_generality_threshold", "sgt", 0u);
  _sineGeneralityThreshold.description =
      "Generality of a symbol is the number of input formulas in which a symbol appears. If the generality of a symbol "
      "is smaller than the threshold, it is always added into the D-relation with formulas in which it appears.";
  _lookup.insert(&_sineGeneralityThreshold);
  _sineGeneralityThreshold.tag = TAG_PREPROCESSING;
  _sineGeneralityThreshold.reliesOn(_sineSelection.is(new NotEqual<SineSelection>(SineSelection::OFF)));

  _sineSelection =
      ChoiceOptionValue<SineSelection>("sine_selection", "ss", SineSelection::OFF, {"axioms", "included", "off"});
  _sineSelection.description =
      "If 'axioms', all formulas that are not annotated as 'axiom' (i.e. conjectures and hypotheses) are initially "
      "selected, and the SInE selection is performed on those annotated as 'axiom'. If 'included', all formulas that "
      "are directly in the problem file are initially selected, and the SInE selection is performed on formulas from "
      "included files. The 'included' value corresponds to the behaviour of the original SInE implementation.";
  _lookup.insert(&_sineSelection);
  _sineSelection.tag = TAG_PREPROCESSING;
  // The thresholds run from the largest to the smallest because they overlap: a problem with 50000
  // atoms meets the 30000, 10000, 3000 and 1000 conditions alike. In a first-match search the
  // strictest must come first, or the 1000 entry would take every large problem. The share of
  // "axioms" falls with size: 2 of 3, 1 of 2, 1 of 4, 1 of 6 and 1 of 8.
  _sineSelection.setRandomChoices(new AtomConstraint(100000, true), {"axioms", "axioms", "off"});
  _sineSelection.setRandomChoices(new AtomConstraint(30000, true), {"axioms", "off"});
  _sineSelection.setRandomChoices(new AtomConstraint(10000, true), {"axioms", "off", "off", "off"});
  _sineSelection.setRandomChoices(new AtomConstraint(3000, true), {"axioms", "off", "off", "off", "off", "off"});
  // This is the last and loosest entry. No unconditional list follows it, so a problem too small
  // for this condition has no random choices for sine_selection at all.
  _sineSelection.setRandomChoices(new AtomConstraint(1000, true),
                                  {"axioms", "off", "off", "off", "off", "off", "off", "off"});

  // In SInE a symbol triggers a formula if its generality is at most the tolerance times that of
  // the formula's rarest symbol. If the rarest occurs in 4 formulas, tolerance 1.5 admits symbols
  // occurring in up to 6, and 1.0 admits only those as rare as the rarest.
  _sineTolerance = FloatOptionValue("sine_tolerance", "st", 1.0f);
  _sineTolerance.description = "SInE tolerance parameter (sometimes referred to as 'benevolence')";
  _lookup.insert(&_sineTolerance);
  _sineTolerance.tag = TAG_PREPROCESSING;
  // The two tests are joined in one Or because separately added constraints must all hold, and no
  // value is both 0 and at least 1. So 0 and 1.2 pass and 0.5 does not. The true argument makes
  // the lower bound inclusive, which the default 1.0 depends on.
  _sineTolerance.addConstraint(
      new OptionValueConstraintOrWrapper<float>(new Equal<float>(0.0f), new GreaterThan<float>(1.0f, true)));
  _sineTolerance.reliesOn(_sineSelection.is(new NotEqual<SineSelection>(SineSelection::OFF)));
  _sineTolerance.setRandomChoices({"1.0", "1.2", "1.5", "2.0", "3.0", "5.0"});

  _naming = IntOptionValue("naming", "nm", 8);
  _naming.description =
      "Introduce names for subformulas. Given a subformula F(x1,..,xk) of formula G a new predicate symbol is "
      "introduced as a name for F(x1,..,xk) by adding the axiom n(x1,..,xk) <=> F(x1,..,xk) and replacing F(x1,..,xk) "
      "with n(x1,..,xk) in G. The value indicates how many times a subformula must be used before it is named.";
  _lookup.insert(&_naming);
  _naming.tag = TAG_PREPROCESSING;
  // Both range checks use false, so their bounds are exclusive: 32768 is refused and 32767 is the
  // largest accepted value, the top of a signed 16-bit integer. Code that stores the value in such
  // a type relies on this limit.
  _naming.addHardConstraint(new LessThan<int>(32768, false));
  _naming.addHardConstraint(new GreaterThan<int>(-1, false));
  // Together with the two bounds above, this leaves 0 and the range 2 to 32767. The three
  // constraints are added separately because all of them must hold, unlike the alternatives in
  // sine_tolerance.
  _naming.addHardConstraint(new NotEqual<int>(1));

  _newcnf = BoolOptionValue("newcnf", "newcnf", false);
  _newcnf.description = "Use NewCNF algorithm to do naming, preprecess3 and clausificiation.";
  _lookup.insert(&_newcnf);
  _newcnf.tag = TAG_PREPROCESSING;

  // The type has to be signed, because negative values carry a meaning of their own: -1 inlines
  // every if-then-else expression, while 0 names every one. No range constraint is added, so any
  // negative number is accepted.
  _iteInliningThreshold = IntOptionValue("ite_inlining_threshold", "", 0);
  _iteInliningThreshold.description = "Threashold of inlining of if-then-else expressions. 0 means that all "
                                      "expressions are named. <0 means that all expressions are inlined.";
  _lookup.insert(&_iteInliningThreshold);
  _iteInliningThreshold.tag = TAG_PREPROCESSING;

  _inlineLet = BoolOptionValue("inline_let", "ile", false);
  _inlineLet.description = "Always inline let-expressions.";
  _lookup.insert(&_inlineLet);
  _inlineLet.tag = TAG_PREPROCESSING;
}

} // namespace Shell
