/*
 * The options object: the catalogue as a whole (names, registration, help
 * groups, defaults, choice order), copying, the random-choice conditions,
 * the constraints between options, the completeness test and the
 * split-queue lists.
 */
#include "Shell/Options/Options.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <set>

#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/CommandLine.hpp"

using namespace Shell;
using Lib::env;

namespace {

using Option = Options::AbstractOptionValue;

// One row per declared option, in catalogue order.
struct CatalogueRow {
  // The text is compared letter by letter with the name stored in the option and is also the key
  // for the long-name lookup, so it has to match the declaration exactly, including case and
  // underscores.
  const char* longName;
  // When this is empty the tests skip the short-name lookup for the row. Unregistered options may
  // still have one: fmb_nonground_defs has fmbngd and math_induction_kind has mik, and the
  // catalogue test checks that neither text can be looked up.
  const char* shortName;
  // False means that the option is a member of the options object but was not entered in its
  // lookup, so no name given as text reaches it. For such a row the tests read the two names and
  // this flag and nothing more; the tag, the other flags and the default text are not compared.
  bool registered;
  // The group under which the option is filed. It is held as a plain number and compared with the
  // option's own tag after a cast, so the enumerators above can be written directly into the rows.
  unsigned tag;
  bool experimental;
  // The tests check whether a description exists, not what it says, so rewording a help text needs
  // no change here, while adding a first description or removing the last one does.
  bool hasDescription;
  const char* defaultText; // as the option prints its default
};

// Adding, removing or registering an option means changing a row here and the totals 238 and 222
// in the first catalogue test. The default text has to be the printed form, which carries a unit
// or a second half where the option prints one: time_limit prints 600d, age_weight_ratio prints
// 1:1. Several tests walk this table, so one wrong row can fail in more than one of them. The
// order of the rows is not compared with anything.
const CatalogueRow CATALOGUE[] = {
    {"force_incompleteness", "", false, Options::TAG_GLOBAL, false, false, "off"},
    {"equivalentVariableRemoval", "", false, Options::TAG_GLOBAL, false, false, "on"},
    {"bp_collapsing_propagation", "", false, Options::TAG_GLOBAL, false, false, "off"},
    {"backjump_target_is_decision_point", "", false, Options::TAG_GLOBAL, false, false, "on"},
    {"_selectUnusedVariablesFirst", "", false, Options::TAG_GLOBAL, false, false, "off"},
    {"memory_limit", "m", true, Options::TAG_GLOBAL, false, true, "3000"},
    {"mode", "", true, Options::TAG_GLOBAL, false, true, "zelmarn"},
    {"schedule", "sched", true, Options::TAG_GLOBAL, false, true, "casc"},
    {"cores", "", true, Options::TAG_GLOBAL, false, true, "1"},
    {"ltb_learning", "ltbl", true, Options::TAG_GLOBAL, true, true, "off"},
    {"ltb_directory", "", true, Options::TAG_GLOBAL, true, true, "<empty>"},
    {"decode", "", true, Options::TAG_DEVELOPMENT, false, true, ""},
    {"encode", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"random_strategy", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"forbidden_options", "", true, Options::TAG_INPUT, false, true, "<empty>"},
    {"forced_options", "", true, Options::TAG_INPUT, false, true, "<empty>"},
    {"print_theory_axioms", "", true, Options::TAG_DEVELOPMENT, true, true, "off"},
    {"help", "h", true, Options::TAG_HELP, false, true, "off"},
    {"show_options", "", true, Options::TAG_HELP, false, true, "off"},
    {"show_options_line_wrap", "", true, Options::TAG_HELP, true, true, "on"},
    {"show_experimental_options", "", true, Options::TAG_HELP, true, true, "off"},
    {"explain_option", "explain", true, Options::TAG_HELP, false, true, "<empty>"},
    {"ignore_missing", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"bad_option", "", true, Options::TAG_HELP, false, true, "soft"},
    {"problem_name", "", false, Options::TAG_GLOBAL, false, false, "<empty>"},
    {"proof", "p", true, Options::TAG_OUTPUT, false, true, "on"},
    {"minimize_sat_proofs", "", true, Options::TAG_OUTPUT, false, true, "on"},
    {"proof_extra", "", true, Options::TAG_OUTPUT, false, true, "off"},
    {"proof_checking", "", true, Options::TAG_GLOBAL, true, false, "off"},
    {"protected_prefix", "", true, Options::TAG_PREPROCESSING, true, true, "<empty>"},
    {"statistics", "stat", true, Options::TAG_OUTPUT, false, true, "brief"},
    {"test_id", "", true, Options::TAG_GLOBAL, true, false, "unspecified_test"},
    {"output_mode", "om", true, Options::TAG_OUTPUT, false, true, "szs"},
    {"thanks", "", true, Options::TAG_GLOBAL, true, false, "Petra"},
    {"time_limit", "t", true, Options::TAG_GLOBAL, false, true, "600d"},
    {"time_statistics", "tstat", true, Options::TAG_OUTPUT, false, true, "off"},
    {"include", "", true, Options::TAG_INPUT, false, true, "<empty>"},
    {"input_file", "", true, Options::TAG_INPUT, true, true, ""},
    {"input_syntax", "", true, Options::TAG_INPUT, false, true, "tptp"},
    {"smtlib_consider_ints_real", "", true, Options::TAG_INPUT, false, true, "off"},
    {"smtlib_flet_as_definition", "", true, Options::TAG_INPUT, true, false, "off"},
    {"guess_the_goal", "gtg", true, Options::TAG_INPUT, false, true, "off"},
    {"guess_the_goal_limit", "gtgl", true, Options::TAG_INPUT, false, true, "1"},
    {"ignore_conjecture_in_preprocessing", "icip", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"inequality_splitting", "ins", true, Options::TAG_PREPROCESSING, false, true, "0"},
    {"sos", "sos", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"sos_theory_limit", "sstl", true, Options::TAG_PREPROCESSING, false, true, "0"},
    {"equality_proxy", "ep", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"equality_resolution_with_deletion", "erd", true, Options::TAG_PREPROCESSING, false, true, "input_only"},
    {"arity_check", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"function_definition_elimination", "fde", true, Options::TAG_PREPROCESSING, false, true, "all"},
    {"general_splitting", "gsp", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"unused_predicate_definition_removal", "updr", true, Options::TAG_PREPROCESSING, false, true, "on"},
    {"blocked_clause_elimination", "bce", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"theory_axioms", "tha", true, Options::TAG_PREPROCESSING, false, true, "on"},
    {"theory_flattening", "thf", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"sine_depth", "sd", true, Options::TAG_PREPROCESSING, false, true, "0"},
    {"sine_generality_threshold", "sgt", true, Options::TAG_PREPROCESSING, false, true, "0"},
    {"sine_selection", "ss", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"sine_tolerance", "st", true, Options::TAG_PREPROCESSING, false, true, "1"},
    {"naming", "nm", true, Options::TAG_PREPROCESSING, false, true, "8"},
    {"newcnf", "newcnf", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"ite_inlining_threshold", "", true, Options::TAG_PREPROCESSING, false, true, "0"},
    {"inline_let", "ile", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"log_file", "", false, Options::TAG_OUTPUT, false, false, "off"},
    {"xml_output", "", false, Options::TAG_OUTPUT, false, true, "off"},
    {"latex_output", "", true, Options::TAG_OUTPUT, false, true, "off"},
    {"latex_use_default_symbols", "", true, Options::TAG_OUTPUT, false, true, "on"},
    {"output_axiom_names", "", true, Options::TAG_OUTPUT, false, true, "off"},
    {"print_clausifier_premises", "", true, Options::TAG_OUTPUT, false, true, "off"},
    {"show_everything", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_active", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_blocked", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_definitions", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_new", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"sine_to_age", "s2a", true, Options::TAG_DEVELOPMENT, false, false, "off"},
    {"sine_to_pred_levels", "s2pl", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"sine_to_age_generality_threshold", "s2agt", true, Options::TAG_DEVELOPMENT, false, false, "0"},
    {"sine_to_age_tolerance", "s2at", true, Options::TAG_DEVELOPMENT, false, false, "1"},
    {"show_splitting", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_new_propositional", "", false, Options::TAG_DEVELOPMENT, false, false, "off"},
    {"show_nonconstant_skolem_function_trace", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_passive", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_reductions", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_preprocessing", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_skolemisations", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_symbol_elimination", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_theory_axioms", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"show_fool", "", true, Options::TAG_OUTPUT, false, true, "off"},
    {"show_fmb_sort_info", "", true, Options::TAG_OUTPUT, false, true, "off"},
    {"show_induction", "", true, Options::TAG_OUTPUT, false, true, "off"},
    {"show_ordering", "", true, Options::TAG_OUTPUT, false, true, "off"},
    {"manual_cs", "", true, Options::TAG_DEVELOPMENT, false, true, "off"},
    {"saturation_algorithm", "sa", true, Options::TAG_SATURATION, false, true, "lrs"},
    {"fmb_nonground_defs", "fmbngd", false, Options::TAG_GLOBAL, true, true, "off"},
    {"fmb_start_size", "fmbss", true, Options::TAG_SAT_SOLVING, false, true, "1"},
    {"fmb_symmetry_ratio", "fmbsr", true, Options::TAG_SAT_SOLVING, false, true, "1"},
    {"fmb_symmetry_symbol_order", "fmbsso", true, Options::TAG_SAT_SOLVING, false, true, "occurence"},
    {"fmb_symmetry_widget_order", "fmbswo", true, Options::TAG_SAT_SOLVING, false, true, "function_first"},
    {"fmb_adjust_sorts", "fmbas", true, Options::TAG_SAT_SOLVING, false, true, "group"},
    {"fmb_detect_sort_bounds", "fmbdsb", true, Options::TAG_SAT_SOLVING, false, true, "off"},
    {"fmb_detect_sort_bounds_time_limit", "fmbdsbt", true, Options::TAG_SAT_SOLVING, false, true, "1"},
    {"fmb_size_weight_ratio", "fmbswr", true, Options::TAG_SAT_SOLVING, false, true, "1"},
    {"fmb_enumeration_strategy", "fmbes", true, Options::TAG_SAT_SOLVING, false, true, "sbeam"},
    {"selection", "s", true, Options::TAG_SATURATION, false, true, "10"},
    {"lookahaed_delay", "lsd", true, Options::TAG_SATURATION, false, true, "0"},
    {"age_weight_ratio", "awr", true, Options::TAG_SATURATION, false, true, "1:1"},
    {"age_weight_ratio_shape", "awrs", true, Options::TAG_SATURATION, false, true, "constant"},
    {"age_weight_ratio_shape_frequency", "awrsf", true, Options::TAG_SATURATION, false, true, "100"},
    {"theory_split_queue", "thsq", true, Options::TAG_SATURATION, false, true, "off"},
    {"theory_split_queue_expected_ratio_denom", "thsqd", true, Options::TAG_SATURATION, false, true, "8"},
    {"theory_split_queue_cutoffs", "thsqc", true, Options::TAG_SATURATION, false, true, "0,32,80"},
    {"theory_split_queue_ratios", "thsqr", true, Options::TAG_SATURATION, false, true, "20,10,10,1"},
    {"theory_split_queue_layered_arrangement", "thsql", true, Options::TAG_SATURATION, false, true, "on"},
    {"avatar_split_queue", "avsq", true, Options::TAG_AVATAR, false, true, "off"},
    {"avatar_split_queue_cutoffs", "avsqc", true, Options::TAG_AVATAR, false, true, "0"},
    {"avatar_split_queue_ratios", "avsqr", true, Options::TAG_AVATAR, false, true, "1,1"},
    {"avatar_split_queue_layered_arrangement", "avsql", true, Options::TAG_AVATAR, false, true, "off"},
    {"sine_level_split_queue", "slsq", true, Options::TAG_SATURATION, false, true, "off"},
    {"sine_level_split_queue_cutoffs", "slsqc", true, Options::TAG_SATURATION, false, true, "0,1"},
    {"sine_level_split_queue_ratios", "slsqr", true, Options::TAG_SATURATION, false, true, "1,2,3"},
    {"sine_level_split_queue_layered_arrangement", "slsql", true, Options::TAG_SATURATION, false, true, "on"},
    {"positive_literal_split_queue", "plsq", true, Options::TAG_SATURATION, false, true, "off"},
    {"positive_literal_split_queue_cutoffs", "plsqc", true, Options::TAG_SATURATION, false, true, "0"},
    {"positive_literal_split_queue_ratios", "plsqr", true, Options::TAG_SATURATION, false, true, "1,4"},
    {"positive_literal_split_queue_layered_arrangement", "plsql", true, Options::TAG_SATURATION, false, true, "off"},
    {"literal_maximality_aftercheck", "lma", true, Options::TAG_SATURATION, false, true, "off"},
    {"lrs_first_time_check", "", true, Options::TAG_LRS_SPECIFIC, false, true, "5"},
    {"lrs_weight_limit_only", "lwlo", true, Options::TAG_LRS_SPECIFIC, false, true, "off"},
    {"simulated_time_limit", "stl", true, Options::TAG_LRS_SPECIFIC, false, true, "0d"},
    {"unification_with_abstraction", "uwa", true, Options::TAG_INFERENCES, false, true, "off"},
    {"use_ac_eval", "uace", true, Options::TAG_INFERENCES, false, true, "on"},
    {"normalize_inequalities", "norm_ineq", true, Options::TAG_INFERENCES, false, true, "off"},
    {"gaussian_variable_elimination", "gve", true, Options::TAG_INFERENCES, false, true, "off"},
    {"induction", "ind", true, Options::TAG_INFERENCES, false, true, "none"},
    {"structural_induction_kind", "sik", true, Options::TAG_INFERENCES, false, true, "one"},
    {"math_induction_kind", "mik", false, Options::TAG_INFERENCES, false, true, "one"},
    {"induction_choice", "indc", true, Options::TAG_INFERENCES, false, true, "all"},
    {"induction_max_depth", "indmd", true, Options::TAG_INFERENCES, false, true, "0"},
    {"induction_neg_only", "indn", true, Options::TAG_INFERENCES, false, true, "on"},
    {"induction_unit_only", "indu", true, Options::TAG_INFERENCES, false, true, "on"},
    {"induction_gen", "indgen", true, Options::TAG_INFERENCES, false, true, "off"},
    {"max_induction_gen_subset_size", "indgenss", true, Options::TAG_INFERENCES, false, true, "3"},
    {"induction_on_complex_terms", "indoct", true, Options::TAG_INFERENCES, false, true, "off"},
    {"instantiation", "inst", true, Options::TAG_INFERENCES, false, true, "off"},
    {"backward_demodulation", "bd", true, Options::TAG_INFERENCES, false, true, "all"},
    {"backward_subsumption", "bs", true, Options::TAG_INFERENCES, false, true, "off"},
    {"backward_subsumption_resolution", "bsr", true, Options::TAG_INFERENCES, false, true, "off"},
    {"backward_subsumption_demodulation", "bsd", true, Options::TAG_INFERENCES, false, true, "off"},
    {"backward_subsumption_demodulation_max_matches", "bsdmm", true, Options::TAG_INFERENCES, false, true, "0"},
    {"binary_resolution", "br", true, Options::TAG_INFERENCES, false, true, "on"},
    {"condensation", "cond", true, Options::TAG_INFERENCES, false, true, "off"},
    {"demodulation_redundancy_check", "drc", true, Options::TAG_INFERENCES, false, true, "on"},
    {"extensionality_allow_pos_eq", "", true, Options::TAG_INFERENCES, false, true, "off"},
    {"extensionality_max_length", "", true, Options::TAG_INFERENCES, false, true, "0"},
    {"extensionality_resolution", "er", true, Options::TAG_INFERENCES, false, true, "off"},
    {"fool_paramodulation", "foolp", true, Options::TAG_INFERENCES, false, true, "off"},
    {"term_algebra_rules", "tar", true, Options::TAG_INFERENCES, false, true, "on"},
    {"term_algebra_acyclicity", "tac", true, Options::TAG_INFERENCES, false, true, "off"},
    {"forward_demodulation", "fd", true, Options::TAG_INFERENCES, false, true, "all"},
    {"forward_literal_rewriting", "flr", true, Options::TAG_INFERENCES, false, true, "off"},
    {"forward_subsumption", "fs", true, Options::TAG_INFERENCES, false, true, "on"},
    {"forward_subsumption_resolution", "fsr", true, Options::TAG_INFERENCES, false, true, "on"},
    {"forward_subsumption_demodulation", "fsd", true, Options::TAG_INFERENCES, false, true, "off"},
    {"forward_subsumption_demodulation_max_matches", "fsdmm", true, Options::TAG_INFERENCES, false, true, "0"},
    {"hyper_superposition", "", true, Options::TAG_INFERENCES, false, true, "off"},
    {"simultaneous_superposition", "sims", true, Options::TAG_INFERENCES, false, true, "on"},
    {"inner_rewriting", "irw", true, Options::TAG_INFERENCES, false, true, "off"},
    {"equational_tautology_removal", "etr", true, Options::TAG_INFERENCES, false, true, "off"},
    {"unit_resulting_resolution", "urr", true, Options::TAG_INFERENCES, false, true, "off"},
    {"superposition_from_variables", "sfv", true, Options::TAG_INFERENCES, false, true, "on"},
    {"global_subsumption", "gs", true, Options::TAG_INFERENCES, false, true, "off"},
    {"global_subsumption_sat_solver_power", "gsssp", true, Options::TAG_INFERENCES, false, false, "propagation_only"},
    {"global_subsumption_explicit_minim", "gsem", true, Options::TAG_INFERENCES, false, true, "randomized"},
    {"global_subsumption_avatar_assumptions", "gsaa", true, Options::TAG_INFERENCES, false, true, "off"},
    {"inst_gen_big_restart_ratio", "igbrr", true, Options::TAG_INSTANCE_GENERATION, false, true, "0"},
    {"inst_gen_passive_reactivation", "igpr", true, Options::TAG_INSTANCE_GENERATION, false, true, "off"},
    {"inst_gen_resolution_ratio", "igrr", true, Options::TAG_INSTANCE_GENERATION, false, true, "1/1"},
    {"inst_gen_restart_period", "igrp", true, Options::TAG_INSTANCE_GENERATION, false, true, "1000"},
    {"inst_gen_restart_period_quotient", "igrpq", true, Options::TAG_INSTANCE_GENERATION, false, true, "1"},
    {"inst_gen_selection", "igs", true, Options::TAG_INSTANCE_GENERATION, false, true, "0"},
    {"inst_gen_with_resolution", "igwr", true, Options::TAG_INSTANCE_GENERATION, false, true, "off"},
    {"use_hashing_clause_variant_index", "uhcvi", true, Options::TAG_OTHER, false, true, "off"},
    {"niceness_option", "none", true, Options::TAG_INSTANCE_GENERATION, true, false, "none"},
    {"avatar", "av", true, Options::TAG_AVATAR, false, true, "on"},
    {"split_at_activation", "sac", true, Options::TAG_AVATAR, false, true, "off"},
    {"avatar_add_complementary", "aac", true, Options::TAG_AVATAR, false, false, "ground"},
    {"avatar_congruence_closure", "acc", true, Options::TAG_AVATAR, false, true, "off"},
    {"cc_unsat_cores", "ccuc", true, Options::TAG_AVATAR, false, false, "all"},
    {"avatar_literal_polarity_advice", "alpa", true, Options::TAG_AVATAR, false, true, "none"},
    {"avatar_minimize_model", "amm", true, Options::TAG_AVATAR, false, true, "all"},
    {"avatar_eager_removal", "aer", true, Options::TAG_AVATAR, false, true, "on"},
    {"avatar_fast_restart", "afr", true, Options::TAG_AVATAR, false, false, "off"},
    {"avatar_buffered_solver", "abs", true, Options::TAG_AVATAR, false, true, "off"},
    {"avatar_delete_deactivated", "add", true, Options::TAG_AVATAR, false, false, "on"},
    {"avatar_flush_period", "afp", true, Options::TAG_AVATAR, false, true, "0"},
    {"avatar_flush_quotient", "afq", true, Options::TAG_AVATAR, false, true, "1.5"},
    {"avatar_nonsplittable_components", "anc", true, Options::TAG_AVATAR, false, true, "known"},
    {"nonliterals_in_clause_weight", "nicw", true, Options::TAG_AVATAR, false, true, "off"},
    {"sat_clause_activity_decay", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "1.001"},
    {"sat_clause_disposer", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "minisat"},
    {"sat_learnt_minimization", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "on"},
    {"sat_learnt_subsumption_resolution", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "on"},
    {"sat_restart_fixed_count", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "16000"},
    {"sat_restart_geometric_increase", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "1.1"},
    {"sat_restart_geometric_init", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "32"},
    {"sat_restart_luby_factor", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "100"},
    {"sat_restart_minisat_increase", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "1.1"},
    {"sat_restart_minisat_init", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "100"},
    {"sat_restart_strategy", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "luby"},
    {"sat_solver", "sas", true, Options::TAG_FINITE_MODEL_BUILDING, false, true, "minisat"},
    {"sat_var_activity_decay", "", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "1.05"},
    {"sat_var_selector", "svs", true, Options::TAG_FINITE_MODEL_BUILDING, true, false, "active"},
    {"bfnt", "bfnt", true, Options::TAG_SATURATION, true, true, "off"},
    {"increased_numeral_weight", "inw", true, Options::TAG_SATURATION, false, true, "off"},
    {"interpreted_simplification", "", true, Options::TAG_OTHER, true, true, "off"},
    {"literal_comparison_mode", "lcm", true, Options::TAG_SATURATION, false, true, "standard"},
    {"max_active", "", false, Options::TAG_OTHER, false, false, "0"},
    {"max_answers", "", false, Options::TAG_OTHER, false, false, "1"},
    {"max_inference_depth", "", false, Options::TAG_OTHER, false, false, "0"},
    {"max_passive", "", false, Options::TAG_OTHER, false, false, "0"},
    {"nongoal_weight_coefficient", "nwc", true, Options::TAG_SATURATION, false, true, "1"},
    {"restrict_nwc_to_goal_constants", "rnwc", true, Options::TAG_SATURATION, false, true, "off"},
    {"normalize", "norm", true, Options::TAG_PREPROCESSING, false, true, "off"},
    {"question_answering", "qa", true, Options::TAG_OTHER, false, true, "off"},
    {"random_seed", "", true, Options::TAG_INPUT, false, true, "1"},
    {"activation_limit", "al", true, Options::TAG_SATURATION, false, true, "0"},
    {"term_ordering", "to", true, Options::TAG_SATURATION, false, true, "kbo"},
    {"symbol_precedence", "sp", true, Options::TAG_SATURATION, false, true, "arity"},
    {"introduced_symbol_precedence", "isp", true, Options::TAG_SATURATION, false, true, "top"},
    {"kbo_admissibility_check", "", true, Options::TAG_GLOBAL, true, true, "error"},
    {"function_weights", "fw", true, Options::TAG_GLOBAL, true, true, "<empty>"},
    {"function_precendence", "fp", true, Options::TAG_GLOBAL, true, true, "<empty>"},
    {"predicate_precendence", "pp", true, Options::TAG_GLOBAL, true, true, "<empty>"},
    {"symbol_precedence_boost", "spb", true, Options::TAG_SATURATION, false, true, "none"},
    {"weight_increment", "", false, Options::TAG_OTHER, false, false, "off"},
    {"color_unblocking", "", true, Options::TAG_OTHER, true, false, "off"},
    {"show_interpolant", "", true, Options::TAG_OTHER, true, false, "off"},
};

// Every registered choice option: its choices in order and how to read the
// value as a position.
struct ChoiceRow {
  // This has to be a registered long name, because the row is resolved through the lookup;
  // math_induction_kind is a choice option but cannot appear here for that reason.
  const char* longName;
  // The index of a text in this list is the number its enumerator must have. For statistics, brief
  // is 0, full is 1 and none is 2. Inserting a choice in the middle of an option therefore shifts
  // every later position, both here and in the enum.
  std::vector<const char*> choices;
  // Each lambda calls the typed getter and casts the enumerator to its number. This ties the text
  // side of an option to the enum that the rest of the program compares against, which the generic
  // option interface alone could not show.
  std::function<unsigned(const Options&)> position;
};

// A choice option that is added to the program needs a row here and a higher total in the test
// that walks the table, because that total counts these rows and not the options of the object.
// The texts must stand in enumerator order and not in alphabetical order: ltb_learning goes on,
// off, biased, and proof goes off, on, proofcheck.
const ChoiceRow CHOICES[] = {
    {"mode",
     {"axiom_selection", "casc",
      "casc_sat",        "casc_ltb",
      "clausify",        "consequence_elimination",
      "grounding",       "model_check",
      "output",          "portfolio",
      "preprocess",      "preprocess2",
      "profile",         "random_strategy",
      "sat_solver",      "smtcomp",
      "brisel",          "tclausify",
      "tpreprocess",     "zelmarn"},
     [](const Options& o) { return static_cast<unsigned>(o.mode()); }},
    {"schedule",
     {"casc", "casc_2019", "casc_sat", "casc_sat_2019", "ltb_default_2017", "ltb_hh4_2017", "ltb_hll_2017",
      "ltb_isa_2017", "ltb_mzr_2017", "smtcomp", "smtcomp_2018"},
     [](const Options& o) { return static_cast<unsigned>(o.schedule()); }},
    {"ltb_learning", {"on", "off", "biased"}, [](const Options& o) { return static_cast<unsigned>(o.ltbLearning()); }},
    {"random_strategy",
     {"on", "off", "sat", "nocheck"},
     [](const Options& o) { return static_cast<unsigned>(o.randomStrategy()); }},
    {"ignore_missing",
     {"on", "off", "warn"},
     [](const Options& o) { return static_cast<unsigned>(o.ignoreMissing()); }},
    {"bad_option",
     {"hard", "forced", "off", "soft"},
     [](const Options& o) { return static_cast<unsigned>(o.badOption()); }},
    {"proof",
     {"off", "on", "proofcheck", "tptp", "property"},
     [](const Options& o) { return static_cast<unsigned>(o.proof()); }},
    {"proof_extra", {"off", "free", "full"}, [](const Options& o) { return static_cast<unsigned>(o.proofExtra()); }},
    {"statistics", {"brief", "full", "none"}, [](const Options& o) { return static_cast<unsigned>(o.statistics()); }},
    {"output_mode",
     {"smtcomp", "brisel", "szs", "zelmarn"},
     [](const Options& o) { return static_cast<unsigned>(o.outputMode()); }},
    {"input_syntax", {"smtlib2", "tptp"}, [](const Options& o) { return static_cast<unsigned>(o.inputSyntax()); }},
    {"guess_the_goal",
     {"off", "all", "exists_top", "exists_all", "exists_sym", "position"},
     [](const Options& o) { return static_cast<unsigned>(o.guessTheGoal()); }},
    {"sos", {"all", "off", "on", "theory"}, [](const Options& o) { return static_cast<unsigned>(o.sos()); }},
    {"equality_proxy",
     {"R", "RS", "RST", "RSTC", "off"},
     [](const Options& o) { return static_cast<unsigned>(o.equalityProxy()); }},
    {"equality_resolution_with_deletion",
     {"input_only", "off", "on"},
     [](const Options& o) { return static_cast<unsigned>(o.equalityResolutionWithDeletion()); }},
    {"function_definition_elimination",
     {"all", "none", "unused"},
     [](const Options& o) { return static_cast<unsigned>(o.functionDefinitionElimination()); }},
    {"general_splitting",
     {"input_only", "off", "on"},
     [](const Options& o) { return static_cast<unsigned>(o.generalSplitting()); }},
    {"theory_axioms", {"on", "off", "some"}, [](const Options& o) { return static_cast<unsigned>(o.theoryAxioms()); }},
    {"sine_selection",
     {"axioms", "included", "off"},
     [](const Options& o) { return static_cast<unsigned>(o.sineSelection()); }},
    {"sine_to_pred_levels",
     {"no", "off", "on"},
     [](const Options& o) { return static_cast<unsigned>(o.sineToPredLevels()); }},
    {"saturation_algorithm",
     {"discount", "fmb", "inst_gen", "lrs", "otter"},
     [](const Options& o) { return static_cast<unsigned>(o.saturationAlgorithm()); }},
    {"fmb_symmetry_symbol_order",
     {"occurence", "input_usage", "preprocessed_usage"},
     [](const Options& o) { return static_cast<unsigned>(o.fmbSymmetrySymbolOrder()); }},
    {"fmb_symmetry_widget_order",
     {"function_first", "argument_first", "diagonal"},
     [](const Options& o) { return static_cast<unsigned>(o.fmbSymmetryWidgetOrder()); }},
    {"fmb_adjust_sorts",
     {"off", "expand", "group", "predicate", "function"},
     [](const Options& o) { return static_cast<unsigned>(o.fmbAdjustSorts()); }},
    {"fmb_enumeration_strategy",
     {"sbeam", "contour"},
     [](const Options& o) { return static_cast<unsigned>(o.fmbEnumerationStrategy()); }},
    {"age_weight_ratio_shape",
     {"constant", "decay", "converge"},
     [](const Options& o) { return static_cast<unsigned>(o.ageWeightRatioShape()); }},
    {"unification_with_abstraction",
     {"off", "interpreted_only", "one_side_interpreted", "one_side_constant", "all", "ground"},
     [](const Options& o) { return static_cast<unsigned>(o.unificationWithAbstraction()); }},
    {"induction",
     {"none", "struct", "math", "both"},
     [](const Options& o) { return static_cast<unsigned>(o.induction()); }},
    {"structural_induction_kind",
     {"one", "two", "three", "all"},
     [](const Options& o) { return static_cast<unsigned>(o.structuralInductionKind()); }},
    {"induction_choice",
     {"all", "goal", "goal_plus"},
     [](const Options& o) { return static_cast<unsigned>(o.inductionChoice()); }},
    {"instantiation", {"off", "on"}, [](const Options& o) { return static_cast<unsigned>(o.instantiation()); }},
    {"backward_demodulation",
     {"all", "off", "preordered"},
     [](const Options& o) { return static_cast<unsigned>(o.backwardDemodulation()); }},
    {"backward_subsumption",
     {"off", "on", "unit_only"},
     [](const Options& o) { return static_cast<unsigned>(o.backwardSubsumption()); }},
    {"backward_subsumption_resolution",
     {"off", "on", "unit_only"},
     [](const Options& o) { return static_cast<unsigned>(o.backwardSubsumptionResolution()); }},
    {"condensation", {"fast", "off", "on"}, [](const Options& o) { return static_cast<unsigned>(o.condensation()); }},
    {"extensionality_resolution",
     {"filter", "known", "tagged", "off"},
     [](const Options& o) { return static_cast<unsigned>(o.extensionalityResolution()); }},
    {"term_algebra_acyclicity",
     {"off", "axiom", "rule", "light"},
     [](const Options& o) { return static_cast<unsigned>(o.termAlgebraAcyclicity()); }},
    {"forward_demodulation",
     {"all", "off", "preordered"},
     [](const Options& o) { return static_cast<unsigned>(o.forwardDemodulation()); }},
    {"unit_resulting_resolution",
     {"ec_only", "off", "on"},
     [](const Options& o) { return static_cast<unsigned>(o.unitResultingResolution()); }},
    {"global_subsumption_sat_solver_power",
     {"propagation_only", "full"},
     [](const Options& o) { return static_cast<unsigned>(o.globalSubsumptionSatSolverPower()); }},
    {"global_subsumption_explicit_minim",
     {"off", "on", "randomized"},
     [](const Options& o) { return static_cast<unsigned>(o.globalSubsumptionExplicitMinim()); }},
    {"global_subsumption_avatar_assumptions",
     {"off", "from_current", "full_model"},
     [](const Options& o) { return static_cast<unsigned>(o.globalSubsumptionAvatarAssumptions()); }},
    {"niceness_option",
     {"average", "none", "sum", "top"},
     [](const Options& o) { return static_cast<unsigned>(o.nicenessOption()); }},
    {"avatar_add_complementary",
     {"ground", "none"},
     [](const Options& o) { return static_cast<unsigned>(o.avatarAddComplementary()); }},
    {"avatar_congruence_closure",
     {"model", "off", "on"},
     [](const Options& o) { return static_cast<unsigned>(o.avatarCongruenceClosure()); }},
    {"cc_unsat_cores",
     {"first", "small_ones", "all"},
     [](const Options& o) { return static_cast<unsigned>(o.ccUnsatCores()); }},
    {"avatar_literal_polarity_advice",
     {"false", "true", "none"},
     [](const Options& o) { return static_cast<unsigned>(o.avatarLiteralPolarityAdvice()); }},
    {"avatar_minimize_model",
     {"off", "sco", "all"},
     [](const Options& o) { return static_cast<unsigned>(o.avatarMinimizeModel()); }},
    {"avatar_delete_deactivated",
     {"on", "large", "off"},
     [](const Options& o) { return static_cast<unsigned>(o.avatarDeleteDeactivated()); }},
    {"avatar_nonsplittable_components",
     {"all", "all_dependent", "known", "none"},
     [](const Options& o) { return static_cast<unsigned>(o.avatarNonsplittableComponents()); }},
    {"sat_clause_disposer",
     {"growing", "minisat"},
     [](const Options& o) { return static_cast<unsigned>(o.satClauseDisposer()); }},
    {"sat_restart_strategy",
     {"fixed", "geometric", "luby", "minisat"},
     [](const Options& o) { return static_cast<unsigned>(o.satRestartStrategy()); }},
    {"sat_solver", {"minisat", "zelmarn"}, [](const Options& o) { return static_cast<unsigned>(o.satSolver()); }},
    {"sat_var_selector",
     {"active", "niceness", "recently_learnt"},
     [](const Options& o) { return static_cast<unsigned>(o.satVarSelector()); }},
    {"literal_comparison_mode",
     {"predicate", "reverse", "standard"},
     [](const Options& o) { return static_cast<unsigned>(o.literalComparisonMode()); }},
    {"question_answering",
     {"answer_literal", "from_proof", "off"},
     [](const Options& o) { return static_cast<unsigned>(o.questionAnswering()); }},
    {"term_ordering", {"kbo", "lpo"}, [](const Options& o) { return static_cast<unsigned>(o.termOrdering()); }},
    {"symbol_precedence",
     {"arity", "occurrence", "reverse_arity", "scramble", "frequency", "reverse_frequency", "weighted_frequency",
      "reverse_weighted_frequency"},
     [](const Options& o) { return static_cast<unsigned>(o.symbolPrecedence()); }},
    {"introduced_symbol_precedence",
     {"top", "bottom"},
     [](const Options& o) { return static_cast<unsigned>(o.introducedSymbolPrecedence()); }},
    {"kbo_admissibility_check",
     {"error", "warning"},
     [](const Options& o) { return static_cast<unsigned>(o.kboAdmissibilityCheck()); }},
    {"symbol_precedence_boost",
     {"none", "goal", "units", "goal_then_units"},
     [](const Options& o) { return static_cast<unsigned>(o.symbolPrecedenceBoost()); }},
    {"show_interpolant",
     {"new_heur", "new_opt", "off", "old", "old_opt"},
     [](const Options& o) { return static_cast<unsigned>(o.showInterpolant()); }},
};

// An unknown name does not come back as a null pointer: the lookup throws ValueNotFoundException,
// which makes the running test fail. The pointer allows changes although the object is taken as
// const, and the tests use it to set values directly. Doing so with setValue changes the value but
// not the isSet flag.
Option* findLong(const Options& o, const char* name)
{
  return o.lookup().findLong(name);
}

// Tells whether a pointer leads into the storage of this very options object. Lookups hold
// addresses of options, so a copied object whose lookup still held the old addresses would find
// options by name and yet change its source. Comparing names or values would not reveal that;
// comparing addresses does.
bool inObject(const Options& o, const void* p)
{
  // The addresses are turned into integers first because ordering two pointers with < is only
  // specified by the language when they belong to the same object or array, and here that is
  // exactly the open question.
  auto begin = reinterpret_cast<std::uintptr_t>(&o);
  auto at = reinterpret_cast<std::uintptr_t>(p);
  // The range is half open: the first byte of the object counts as inside, and the byte just past
  // its end already belongs to something else.
  return at >= begin && at < begin + sizeof(Options);
}

// Walks the table once and counts as it goes. Registered rows must be found under the long name
// and, if there is one, under the short name, with both leading to the same option. Unregistered
// rows must be unknown to both lookups. The totals at the end close the gap that the walk leaves
// open, namely options that no row mentions.
TEST(OptionsCatalogue, EveryNameFindsItsOptionAndOnlyRegisteredOnesAreFound)
{
  Options o;
  std::set<vstring> longNames;
  int registered = 0;
  for (const CatalogueRow& row : CATALOGUE) {
    SCOPED_TRACE(row.longName);
    // The second part of the result of insert is false when the name was already in the set, so a
    // row entered twice fails here instead of being hidden in the totals.
    EXPECT_TRUE(longNames.insert(row.longName).second);
    if (!row.registered) {
      // An unregistered option must be unknown and not merely flagged, so the lookup has to throw
      // just as it would for a name that was never declared.
      EXPECT_THROW(o.lookup().findLong(row.longName), Lib::ValueNotFoundException);
      if (*row.shortName) {
        EXPECT_THROW(o.lookup().findShort(row.shortName), Lib::ValueNotFoundException);
      }
      continue;
    }
    registered++;
    Option* opt = o.lookup().findLong(row.longName);
    // The option found has to be a member of o itself. OptionsCopy repeats this check on a copied
    // object, where it matters most.
    EXPECT_TRUE(inObject(o, opt));
    EXPECT_EQ(row.longName, opt->longName);
    EXPECT_EQ(row.shortName, opt->shortName);
    if (*row.shortName) {
      // Comparing the addresses shows that both names lead to one option and not to two options
      // with equal contents.
      EXPECT_EQ(opt, o.lookup().findShort(row.shortName));
    }
  }
  // All declared options, the registered and the unregistered ones: 222 + 16 = 238.
  EXPECT_EQ(238u, longNames.size());
  EXPECT_EQ(222, registered);
  // The lookup's own size is compared with the same number as the counted rows. If an option is
  // registered without a row in the table, the walk above does not notice it, but the size becomes
  // 223 and this line fails.
  EXPECT_EQ(222, o.lookup().size());
}

// Reads the fields that help output and copying depend on. The object is freshly constructed, so
// the isSet flags seen here are the starting state, before any value was given or copied.
TEST(OptionsCatalogue, RegisteredOptionsCarryTheirGroupFlagsAndDescription)
{
  Options o;
  for (const CatalogueRow& row : CATALOGUE) {
    if (!row.registered) {
      continue;
    }
    SCOPED_TRACE(row.longName);
    Option* opt = findLong(o, row.longName);
    EXPECT_EQ(row.tag, static_cast<unsigned>(opt->tag));
    EXPECT_EQ(row.experimental, opt->experimental);
    EXPECT_EQ(row.hasDescription, !opt->description.empty());
    // A new object has nothing marked as set. The copying tests further down show the contrast,
    // where the flags of copied options come out true.
    EXPECT_FALSE(opt->isSet);
    // decode is the one registered option that is left out of copying. Wrapping the name in a
    // vstring makes this a comparison of texts; two plain character pointers would be compared by
    // address.
    EXPECT_EQ(row.longName != vstring("decode"), opt->shouldCopy);
  }
}

// Prints each default, compares it with the table and feeds the printed text back in. Copying an
// options object depends on this round trip, because values travel there as text, so an option
// whose printed default could not be read again would change or fail when copied. The option that
// is not copied, decode, is left out.
TEST(OptionsCatalogue, EveryDefaultPrintsAsATextThatReadsBackToIt)
{
  Options o;
  for (const CatalogueRow& row : CATALOGUE) {
    if (!row.registered || row.longName == vstring("decode")) {
      continue;
    }
    SCOPED_TRACE(row.longName);
    Option* opt = findLong(o, row.longName);
    EXPECT_TRUE(opt->isDefault());
    // The text has to carry all that is needed to read it again. For time_limit it is 600d, with
    // the unit: a bare number is taken in a unit ten times as large, as the encoding test shows,
    // where 30 is written as 300. Without the d the value read back would no longer be the
    // default.
    vstring text = opt->getStringOfActual();
    EXPECT_EQ(row.defaultText, text);
    EXPECT_TRUE(opt->setValue(text));
    // Asking again after setValue compares the value that was read back and not the text, so it
    // also notices a text that is accepted but understood differently.
    EXPECT_TRUE(opt->isDefault());
  }
}

// For each text of each list the option is set, then the typed getter is asked for the number and
// the option for its text. Both must agree with the table, so the order of the choices, the order
// of the enumerators and the printing are held together. The getter reads the same object o that
// opt points into; with an option of another object the position would never move.
TEST(OptionsCatalogue, EveryChoiceReadsBackToItsPosition)
{
  Options o;
  int options = 0;
  for (const ChoiceRow& row : CHOICES) {
    SCOPED_TRACE(row.longName);
    Option* opt = findLong(o, row.longName);
    for (unsigned i = 0; i < row.choices.size(); i++) {
      // A refused text stops the test at once, because the position and the printed text compared
      // next would then belong to the value set before.
      ASSERT_TRUE(opt->setValue(row.choices[i])) << row.choices[i];
      EXPECT_EQ(i, row.position(o)) << row.choices[i];
      EXPECT_EQ(row.choices[i], opt->getStringOfActual());
    }
    // An unknown choice is reported through the return value and not by an exception, so callers
    // have to look at the result of setValue.
    EXPECT_FALSE(opt->setValue("no_such_choice"));
    options++;
  }
  // with math_induction_kind, which is not registered, 63 choice options
  EXPECT_EQ(62, options);
}

// These options have no entry in the lookup, so their values can only be seen through the typed
// getters. The sixteen checks correspond to the sixteen rows of the table that are marked as not
// registered, and they take the place of the default check that those rows are skipped in.
TEST(OptionsCatalogue, UnregisteredOptionsKeepTheirDefaults)
{
  Options o;
  EXPECT_FALSE(o.forceIncompleteness());
  EXPECT_TRUE(o.equivalentVariableRemoval());
  EXPECT_FALSE(o.bpCollapsingPropagation());
  EXPECT_TRUE(o.backjumpTargetIsDecisionPoint());
  EXPECT_FALSE(o.selectUnusedVariablesFirst());
  EXPECT_EQ("", o.problemName());
  EXPECT_EQ("off", o.logFile());
  EXPECT_EQ("off", o.xmlOutput());
  EXPECT_FALSE(o.showNewPropositional());
  EXPECT_FALSE(o.fmbNongroundDefs());
  EXPECT_EQ(Options::MathInductionKind::ONE, o.mathInductionKind());
  EXPECT_EQ(0, o.maxActive());
  EXPECT_EQ(1, o.maxAnswers());
  EXPECT_EQ(0, o.maxInferenceDepth());
  EXPECT_EQ(0, o.maxPassive());
  EXPECT_FALSE(o.weightIncrement());
}

// The same defaults as in the table, but read through the typed getters, which can split or
// convert what the option prints. The text 600d arrives as the number 600, and the single text 1:1
// arrives as an age ratio and a weight ratio.
TEST(OptionsCatalogue, DefaultsThatOtherCodeReliesOn)
{
  Options o;
  EXPECT_EQ(600, o.timeLimit());
  EXPECT_EQ(3000u, o.memoryLimit());
  EXPECT_EQ(Options::Mode::ZELMARN, o.mode());
  EXPECT_EQ(Options::Output::SZS, o.outputMode());
  EXPECT_EQ("unspecified_test", o.testId());
  EXPECT_EQ(1, o.randomSeed());
  EXPECT_EQ(1, o.ageRatio());
  EXPECT_EQ(1, o.weightRatio());
  // The coefficient is handed out as a fraction of two integers. The default 1 is 1 over 1, while
  // the value 1.5 in the encoding test gives 150 as the numerator, so neither half means anything
  // without the other.
  EXPECT_EQ(1, o.nongoalWeightCoefficientNumerator());
  EXPECT_EQ(1, o.nongoalWeightCoefficientDenominator());
  EXPECT_EQ(10, o.selection());
  EXPECT_EQ(0, o.simulatedTimeLimit());
}

// A group is identified by the position of its name, so the order of this list is part of what is
// tested. A new group needs its name at the right position and a higher loop bound; swapping two
// names would put options under the wrong heading.
TEST(OptionsCatalogue, TagNames)
{
  Options o;
  const char* names[] = {"Unused",
                         "Other",
                         "Development",
                         "Output",
                         "Instance Generation",
                         "SAT Solving",
                         "Finite Model Building",
                         "AVATAR",
                         "Inferences",
                         "LRS Specific",
                         "Saturation",
                         "Preprocessing",
                         "Input",
                         "Help",
                         "Global"};
  for (int i = 0; i < 15; i++) {
    EXPECT_EQ(i, o.tagNames().find(names[i]));
  }
  // An unknown group name gives -1, which is not a valid position, so the result has to be tested
  // before it is used as an index.
  EXPECT_EQ(-1, o.tagNames().find("Unknown"));
}

// The two kinds of names live in separate tables, and asking one table for a name of the other
// kind throws. Names are also matched with their case, so Memory_limit is not memory_limit. Code
// that accepts either kind has to try both tables itself, as the table-driven tests below do.
TEST(OptionsLookup, LongAndShortNamesAreSeparate)
{
  Options o;
  EXPECT_EQ(findLong(o, "memory_limit"), o.lookup().findShort("m"));
  EXPECT_THROW(o.lookup().findLong("m"), Lib::ValueNotFoundException);
  EXPECT_THROW(o.lookup().findShort("memory_limit"), Lib::ValueNotFoundException);
  EXPECT_THROW(o.lookup().findShort(""), Lib::ValueNotFoundException);
  EXPECT_THROW(o.lookup().findLong("Memory_limit"), Lib::ValueNotFoundException);
  // long and short names may coincide
  for (const char* both : {"sos", "newcnf", "bfnt"}) {
    // One text may be a key in both tables as long as it leads to the same option, so it does not
    // matter which table is asked first for these three.
    EXPECT_EQ(findLong(o, both), o.lookup().findShort(both));
  }
  // niceness_option's short name is also one of its choices
  EXPECT_EQ(findLong(o, "niceness_option"), o.lookup().findShort("none"));
}

// Inserts three loose options into an empty lookup. The second clashes with the first by its long
// name and the third by its short name. Each clash prints one line, keeps the earlier entry and
// still enters the name that was free, so g and other can be found afterwards. The line names the
// long name of the newcomer in both cases, even when it is the short name that clashes.
TEST(OptionsLookup, ARepeatedNameIsReportedAndKeepsTheFirstOption)
{
  Options::LookupWrapper lookup;
  Options::BoolOptionValue first("flag", "f", false);
  Options::BoolOptionValue second("flag", "g", true);
  Options::BoolOptionValue third("other", "f", true);
  // The reports go to standard output, so capturing has to begin before the first insertion.
  testing::internal::CaptureStdout();
  lookup.insert(&first);
  lookup.insert(&second);
  lookup.insert(&third);
  EXPECT_EQ("Bad flag\nBad other\n", testing::internal::GetCapturedStdout());
  // The options are compared by address: the lookup refers to the objects given to it and does not
  // copy them, so an option must live at least as long as the lookup that knows it.
  EXPECT_EQ(&first, lookup.findLong("flag"));
  EXPECT_EQ(&first, lookup.findShort("f"));
  EXPECT_EQ(&second, lookup.findShort("g"));
  EXPECT_EQ(&third, lookup.findLong("other"));
}

// Gives the source four values that are not defaults and checks what arrives in a copy. Every
// registered option except decode comes out marked as set, whether or not it was set in the
// source, so in a copied object isSet no longer tells which options somebody chose.
TEST(OptionsCopy, CarriesEveryRegisteredValueAsTextAndMarksItSet)
{
  Options source;
  ASSERT_TRUE(findLong(source, "memory_limit")->setValue("4000"));
  ASSERT_TRUE(findLong(source, "age_weight_ratio")->setValue("3:2"));
  // More digits than the printed form keeps. With six significant digits 1.23456789 is printed as
  // 1.23457, so the copy is not expected to hold the same float as its source.
  ASSERT_TRUE(findLong(source, "sine_tolerance")->setValue("1.23456789"));
  ASSERT_TRUE(findLong(source, "input_file")->setValue("dir/PUZ001+1.p"));
  Options copy(source);
  EXPECT_EQ(4000u, copy.memoryLimit());
  EXPECT_EQ(3, copy.ageRatio());
  EXPECT_EQ(2, copy.weightRatio());
  // floats travel with the precision of their printed form
  EXPECT_EQ(1.23457f, copy.sineTolerance());
  // problem_name is not registered and so is not among the options carried by name. The copy still
  // has to give PUZ001+1, which is what remains of dir/PUZ001+1.p without the directory and the
  // last suffix.
  EXPECT_EQ("PUZ001+1", copy.problemName());
  for (const CatalogueRow& row : CATALOGUE) {
    if (!row.registered) {
      continue;
    }
    SCOPED_TRACE(row.longName);
    Option* opt = findLong(copy, row.longName);
    // The copy needs a lookup of its own that leads to its own members. Had the addresses been
    // taken over from the source, every lookup by name in the copy would change the source
    // instead.
    EXPECT_TRUE(inObject(copy, opt));
    EXPECT_EQ(row.longName != vstring("decode"), opt->isSet);
  }
  // Being copied must leave no trace in the source: cores was never set there and stays unmarked,
  // although the same option is marked in the copy.
  EXPECT_FALSE(findLong(source, "cores")->isSet);

  // the copy shares nothing with its source
  ASSERT_TRUE(findLong(copy, "memory_limit")->setValue("5000"));
  // The later change to 5000 went through the copy's lookup, so the source keeps its 4000 only if
  // that lookup leads to the copy's own members.
  EXPECT_EQ(4000u, source.memoryLimit());
}

// First an ordinary assignment into an object that already has a value of its own, then an
// assignment of an object to itself. The two differ in their effect on the flags, and this
// difference is how the second case is recognised.
TEST(OptionsCopy, AssignmentCopiesValuesAndSelfAssignmentChangesNothing)
{
  Options source;
  ASSERT_TRUE(findLong(source, "selection")->setValue("-1011"));
  Options target;
  ASSERT_TRUE(findLong(target, "naming")->setValue("0"));
  target = source;
  EXPECT_EQ(-1011, target.selection());
  // The 0 that the target had is replaced by the source's default 8. Assignment overwrites and
  // does not merge, and the option counts as set afterwards although the source never set it.
  EXPECT_EQ(8, target.naming());
  EXPECT_TRUE(findLong(target, "naming")->isSet);

  // setting through setValue alone leaves the is-set flag to the caller
  Options alone;
  ASSERT_TRUE(findLong(alone, "cores")->setValue("4"));
  findLong(alone, "cores")->isSet = true;
  // The reference gives the same object a second name, so the assignment below is a real
  // self-assignment, without the compiler warning that writing one variable on both sides can
  // raise.
  Options& same = alone;
  alone = same;
  EXPECT_EQ(4u, alone.cores());
  EXPECT_TRUE(findLong(alone, "cores")->isSet);
  // This is the telling check. An assignment that ran through all options would have marked naming
  // as set, as it did for target above; the flag stays false only if assigning an object to itself
  // does nothing.
  EXPECT_FALSE(findLong(alone, "naming")->isSet);
}

TEST(OptionsInputFile, SettingTheFileDerivesTheProblemName)
{
  struct Case {
    const char* file;
    const char* problemName;
  } cases[] = {{"dir/prob.p", "prob"}, {"dir/prob", "prob"}, {"/a/b/PUZ001+1.p", "PUZ001+1"}, {"a.b.c", "a.b"}};
  for (const Case& c : cases) {
    Options o;
    o.setInputFile(c.file);
    EXPECT_EQ(c.file, o.inputFile());
    EXPECT_EQ(c.problemName, o.problemName());
  }
  Options o;
  o.setInputFile("x/named.p");
  o.setInputFile("");
  // The second call is expected to leave the name derived from the first in place.
  EXPECT_EQ("named", o.problemName());
}

// The argument is a number of bytes and the result is whole megabytes of 1048576 bytes, rounded
// down. 4294967296 + 2999 bytes give 4096, the extra 2999 being lost, and one byte less than a
// megabyte gives 0. INT64_MAX would be 2^43 - 1 megabytes, more than 32 bits can hold, and comes
// out as the largest 32-bit value, 4294967295.
TEST(OptionsMemoryLimit, TheBoundIsThePhysicalMemoryInMegabytes)
{
  EXPECT_EQ(4096u, Options::memoryLimitBound((1LL << 32) + 2999));
  EXPECT_EQ(16384u, Options::memoryLimitBound(1LL << 34));
  EXPECT_EQ(0u, Options::memoryLimitBound(1048575));
  EXPECT_EQ(4294967295u, Options::memoryLimitBound(INT64_MAX));
}

// ---- random-choice conditions

TEST(OptionsConditions, ReadTheGlobalOptionsByName)
{
  // These conditions look at env.options and not at an object handed to them, so the test has to
  // change the global object and put it back at the end.
  Options& global = *env.options;
  Option* randomStrategy = findLong(global, "random_strategy");
  Option* algorithm = findLong(global, "saturation_algorithm");
  Option* bfnt = findLong(global, "bfnt");

  Options other;
  // This object gets a setting that disagrees with the global one. It serves to show that a
  // condition obtained through an object still does not read that object: below, isRandSat is true
  // while the global strategy is sat, although this one says on.
  ASSERT_TRUE(findLong(other, "random_strategy")->setValue("on"));
  OptionProblemConstraint* randSat = other.isRandSat();
  OptionProblemConstraint* randOn = Options::isRandOn();
  OptionProblemConstraint* instGen = Options::saNotInstGen();
  OptionProblemConstraint* isBfnt = Options::isBfnt();

  ASSERT_TRUE(randomStrategy->setValue("sat"));
  // The argument can be null because these conditions do not depend on a problem. The conditions
  // exist before the values are changed, so the checks also show that the options are read at the
  // time of the call and not when the condition is created.
  EXPECT_TRUE(randSat->check(nullptr));
  // sat and on are different values for these conditions: at any moment of this test exactly one
  // of the two holds.
  EXPECT_FALSE(randOn->check(nullptr));
  ASSERT_TRUE(randomStrategy->setValue("on"));
  EXPECT_FALSE(randSat->check(nullptr));
  EXPECT_TRUE(randOn->check(nullptr));

  ASSERT_TRUE(algorithm->setValue("inst_gen"));
  // The condition obtained from saNotInstGen is true while the algorithm is inst_gen and false
  // while it is lrs. Go by these two checks, and not by the name, when using it to guard a list of
  // random choices.
  EXPECT_TRUE(instGen->check(nullptr));
  ASSERT_TRUE(algorithm->setValue("lrs"));
  EXPECT_FALSE(instGen->check(nullptr));

  EXPECT_FALSE(isBfnt->check(nullptr));
  ASSERT_TRUE(bfnt->setValue("on"));
  EXPECT_TRUE(isBfnt->check(nullptr));

  for (OptionProblemConstraint* c : {randSat, randOn, instGen, isBfnt}) {
    // The functions that create the conditions hand over ownership, so the test deletes each of
    // the four itself.
    delete c;
  }
  // env.options is shared by all tests of the program, so the values have to return to their
  // defaults here. This test has no fixture that would do it.
  global = Options();
}

// ---- constraints between options
// Each case sets options of the global object, then checks one option's
// constraints inside a random draw with bad_option "off", so that a broken
// constraint, hard or soft, shows as a false result.
struct ConstraintCase {
  // The long name of the option whose constraints are evaluated. It need not appear in the
  // settings: fmb_detect_sort_bounds has a row that changes only fmb_adjust_sorts.
  const char* option;
  // Names with values, applied in this order. A name may be long or short, since the test tries
  // both tables. With an empty list the option is checked at its default.
  std::vector<std::pair<const char*, const char*>> settings;
  bool holds;
};

// Clears the global options after each test of the group. Googletest also runs TearDown when an
// ASSERT has ended the test early, so a failing case does not leave its settings to the tests that
// follow.
class OptionsConstraints : public testing::Test {
protected:
  // This is an assignment, so it brings back the default values but also marks copied options as
  // set, as OptionsCopy checks for naming. Tests that start from such a reset cannot take isSet as
  // a sign that a value was chosen.
  void TearDown() override { *env.options = Options(); }
};

// Only the named option is checked in each row, so another option may well be in conflict at the
// same time. For example, age_weight_ratio 1:1 with inst_gen is expected to hold, although
// saturation_algorithm itself fails for inst_gen while avatar is on, as its own row shows.
TEST_F(OptionsConstraints, Table)
{
  // Rows tend to come in pairs on the two sides of a limit: induction_max_depth holds at 32 and
  // fails at 33, lrs_first_time_check runs from 0 to 99, and naming allows 0 and 2 to 32767 but
  // not 1. Many constraints apply only once an option leaves its default: schedule casc_2019 needs
  // a mode such as portfolio, while the default casc is accepted in any case. Others are lifted by
  // a further option, as avatar off does for inst_gen.
  const ConstraintCase cases[] = {
      {"memory_limit", {}, true},
      {"naming", {{"naming", "0"}}, true},
      {"naming", {{"naming", "2"}}, true},
      {"naming", {{"naming", "32767"}}, true},
      {"naming", {{"naming", "1"}}, false},
      {"naming", {{"naming", "32768"}}, false},
      {"naming", {{"naming", "-1"}}, false},
      {"mode", {{"mode", "consequence_elimination"}}, false},
      {"mode", {{"mode", "consequence_elimination"}, {"avatar", "off"}}, true},
      {"schedule", {{"schedule", "casc_2019"}}, false},
      {"schedule", {{"schedule", "casc"}}, true},
      {"schedule", {{"schedule", "casc_2019"}, {"mode", "portfolio"}}, true},
      {"cores", {{"cores", "0"}}, false},
      {"cores", {{"cores", "1"}}, true},
      {"cores", {{"cores", "0"}, {"mode", "casc"}}, true},
      {"random_strategy", {{"random_strategy", "on"}, {"mode", "portfolio"}}, false},
      {"random_strategy", {{"random_strategy", "on"}, {"mode", "random_strategy"}}, true},
      {"guess_the_goal_limit", {{"gtgl", "2"}}, false},
      {"guess_the_goal_limit", {{"gtgl", "2"}, {"gtg", "all"}}, true},
      {"sos_theory_limit", {{"sstl", "5"}, {"sos", "on"}}, false},
      {"sos_theory_limit", {{"sstl", "5"}, {"sos", "theory"}}, true},
      {"equality_resolution_with_deletion", {{"erd", "on"}}, false},
      {"equality_resolution_with_deletion", {{"erd", "off"}}, true},
      {"general_splitting", {{"gsp", "on"}}, false},
      {"general_splitting", {{"gsp", "input_only"}}, true},
      {"sine_depth", {{"sd", "3"}}, false},
      {"sine_depth", {{"sd", "0"}}, true},
      {"sine_generality_threshold", {{"sgt", "3"}, {"ss", "axioms"}}, true},
      {"sine_tolerance", {{"st", "0.5"}, {"ss", "axioms"}}, false},
      {"sine_tolerance", {{"st", "0.0"}, {"ss", "axioms"}}, true},
      {"sine_tolerance", {{"st", "1.2"}, {"ss", "axioms"}}, true},
      {"sine_tolerance", {{"st", "1.2"}}, false},
      {"sine_to_pred_levels", {{"s2pl", "on"}, {"lcm", "predicate"}}, false},
      {"sine_to_pred_levels", {{"s2pl", "no"}, {"lcm", "reverse"}}, false},
      {"sine_to_pred_levels", {{"lcm", "reverse"}}, true},
      {"sine_to_age_generality_threshold", {{"s2agt", "3"}}, false},
      {"sine_to_age_generality_threshold", {{"s2agt", "3"}, {"s2pl", "on"}}, true},
      {"sine_to_age_tolerance", {{"s2at", "0.5"}, {"s2a", "on"}}, false},
      {"sine_to_age_tolerance", {{"s2at", "5.0"}, {"s2a", "on"}}, true},
      {"sine_to_age_tolerance", {{"s2at", "2.0"}}, false},
      {"saturation_algorithm", {{"sa", "inst_gen"}}, false},
      {"saturation_algorithm", {{"sa", "inst_gen"}, {"av", "off"}}, true},
      {"saturation_algorithm", {{"sa", "otter"}}, true},
      {"fmb_adjust_sorts", {{"fmbas", "expand"}, {"fmbes", "contour"}}, false},
      {"fmb_adjust_sorts", {{"fmbas", "expand"}}, true},
      {"fmb_detect_sort_bounds", {{"fmbdsb", "on"}, {"fmbas", "predicate"}}, false},
      {"fmb_detect_sort_bounds", {{"fmbdsb", "on"}, {"fmbas", "function"}}, false},
      {"fmb_detect_sort_bounds", {{"fmbdsb", "on"}}, true},
      {"fmb_detect_sort_bounds", {{"fmbas", "function"}}, true},
      {"fmb_size_weight_ratio", {{"fmbswr", "2"}}, false},
      {"fmb_size_weight_ratio", {{"fmbswr", "2"}, {"fmbes", "contour"}}, true},
      {"lookahaed_delay", {{"lsd", "5"}}, false},
      {"lookahaed_delay", {{"lsd", "5"}, {"s", "11"}}, true},
      {"lookahaed_delay", {{"lsd", "5"}, {"s", "-1011"}}, true},
      {"selection", {{"s", "2"}, {"sa", "inst_gen"}}, false},
      {"selection", {{"s", "2"}, {"sa", "inst_gen"}, {"igwr", "on"}}, true},
      {"age_weight_ratio", {{"awr", "2"}, {"sa", "inst_gen"}}, false},
      {"age_weight_ratio", {{"awr", "1:1"}, {"sa", "inst_gen"}}, true},
      {"theory_split_queue_cutoffs", {{"thsqc", "0,5"}}, false},
      {"theory_split_queue_layered_arrangement", {{"thsql", "off"}}, false},
      {"theory_split_queue_layered_arrangement", {{"thsql", "on"}}, true},
      {"theory_split_queue_expected_ratio_denom", {{"thsqd", "10"}, {"thsq", "on"}}, true},
      {"avatar_split_queue_cutoffs", {{"avsqc", "0,5"}, {"av", "off"}, {"avsq", "on"}}, false},
      {"avatar_split_queue_cutoffs", {{"avsqc", "0,5"}}, false},
      {"avatar_split_queue_cutoffs", {{"avsqc", "0,5"}, {"avsq", "on"}}, true},
      {"lrs_first_time_check", {{"lrs_first_time_check", "-1"}}, false},
      {"lrs_first_time_check", {{"lrs_first_time_check", "100"}}, false},
      {"lrs_first_time_check", {{"lrs_first_time_check", "0"}}, true},
      {"lrs_first_time_check", {{"lrs_first_time_check", "99"}}, true},
      {"structural_induction_kind", {{"sik", "two"}, {"ind", "math"}}, false},
      {"structural_induction_kind", {{"sik", "two"}, {"ind", "both"}}, true},
      {"induction_max_depth", {{"indmd", "32"}, {"ind", "struct"}}, true},
      {"induction_max_depth", {{"indmd", "33"}, {"ind", "struct"}}, false},
      {"induction_max_depth", {{"indmd", "5"}}, false},
      {"induction_neg_only", {{"indn", "off"}}, false},
      {"max_induction_gen_subset_size", {{"indgenss", "9"}, {"indgen", "on"}}, true},
      {"max_induction_gen_subset_size", {{"indgenss", "10"}, {"indgen", "on"}}, false},
      {"backward_subsumption", {{"bs", "on"}, {"sa", "inst_gen"}}, false},
      {"backward_subsumption", {{"bs", "on"}, {"sa", "inst_gen"}, {"igwr", "on"}}, true},
      {"binary_resolution", {{"br", "off"}}, false},
      {"binary_resolution", {{"br", "off"}, {"urr", "ec_only"}}, true},
      {"condensation", {{"cond", "fast"}, {"sa", "inst_gen"}}, false},
      {"condensation", {{"cond", "fast"}}, true},
      {"extensionality_max_length", {{"extensionality_max_length", "1"}, {"er", "filter"}}, false},
      {"extensionality_max_length", {{"extensionality_max_length", "2"}, {"er", "filter"}}, true},
      {"extensionality_max_length", {{"extensionality_max_length", "2"}}, false},
      {"extensionality_allow_pos_eq", {{"extensionality_allow_pos_eq", "on"}, {"er", "known"}}, false},
      {"extensionality_resolution", {{"er", "filter"}, {"ins", "5"}}, false},
      {"global_subsumption_sat_solver_power", {{"gsssp", "full"}}, false},
      {"global_subsumption_avatar_assumptions", {{"gsaa", "full_model"}, {"gs", "on"}, {"av", "off"}}, false},
      {"global_subsumption_avatar_assumptions", {{"gsaa", "full_model"}, {"gs", "on"}}, true},
      {"inst_gen_big_restart_ratio", {{"igbrr", "1.0"}, {"sa", "inst_gen"}}, true},
      {"inst_gen_big_restart_ratio", {{"igbrr", "1.5"}, {"sa", "inst_gen"}}, false},
      {"inst_gen_restart_period_quotient", {{"igrpq", "0.9"}, {"sa", "inst_gen"}}, false},
      {"inst_gen_resolution_ratio", {{"igrr", "2/1"}, {"sa", "inst_gen"}}, false},
      {"inst_gen_resolution_ratio", {{"igrr", "2/1"}, {"sa", "inst_gen"}, {"igwr", "on"}}, true},
      {"inst_gen_selection", {{"igs", "11"}, {"sa", "inst_gen"}}, false},
      {"inst_gen_selection", {{"igs", "1011"}, {"sa", "inst_gen"}}, true},
      {"niceness_option", {{"none", "sum"}, {"sa", "inst_gen"}}, false},
      {"niceness_option", {{"none", "sum"}, {"sa", "inst_gen"}, {"sas", "zelmarn"}}, true},
      {"avatar_flush_quotient", {{"afq", "1.0"}}, true},
      {"avatar_flush_quotient", {{"afq", "0.9"}}, false},
      {"avatar_congruence_closure", {{"acc", "model"}, {"amm", "sco"}}, false},
      {"avatar_congruence_closure", {{"acc", "model"}}, true},
      {"cc_unsat_cores", {{"ccuc", "first"}}, false},
      {"cc_unsat_cores", {{"ccuc", "first"}, {"acc", "on"}}, true},
      {"avatar_eager_removal", {{"aer", "off"}, {"amm", "sco"}}, false},
      {"avatar_eager_removal", {{"aer", "off"}}, true},
      {"nonliterals_in_clause_weight", {{"nicw", "on"}, {"av", "off"}}, false},
      {"nonliterals_in_clause_weight", {{"nicw", "on"}}, true},
      {"sat_var_activity_decay", {{"sat_var_activity_decay", "1"}}, false},
      {"sat_var_activity_decay", {{"sat_var_activity_decay", "1.01"}}, true},
      {"sat_clause_activity_decay", {{"sat_clause_activity_decay", "0.5"}}, false},
      {"question_answering", {{"qa", "answer_literal"}}, false},
      {"question_answering", {{"qa", "from_proof"}, {"av", "off"}}, true},
      {"question_answering", {{"qa", "answer_literal"}, {"av", "off"}, {"sa", "inst_gen"}}, false},
      {"question_answering", {{"qa", "answer_literal"}, {"av", "off"}, {"sa", "fmb"}}, false},
      {"question_answering", {{"qa", "answer_literal"}, {"av", "off"}, {"sa", "otter"}}, true},
      {"question_answering", {{"qa", "from_proof"}, {"av", "off"}, {"sa", "fmb"}}, true},
      {"restrict_nwc_to_goal_constants", {{"rnwc", "on"}}, false},
      {"restrict_nwc_to_goal_constants", {{"rnwc", "on"}, {"nwc", "1.5"}}, true},
      {"kbo_admissibility_check", {{"kbo_admissibility_check", "warning"}, {"to", "lpo"}}, false},
      {"kbo_admissibility_check", {{"to", "lpo"}}, true},
      {"function_weights", {{"fw", "weights.txt"}, {"to", "lpo"}}, false},
  };
  Options& global = *env.options;
  for (const ConstraintCase& c : cases) {
    // Without this reset the settings of earlier rows would pile up, and a row could pass or fail
    // because of a value that it does not mention.
    global = Options();
    // bad_option has to be chosen anew in each round because the reset has just put back its
    // default, soft.
    ASSERT_TRUE(findLong(global, "bad_option")->setValue("off"));
    // Collects the whole case as one text, such as naming naming=1, so that a failure can be
    // traced to its row although all rows share one assertion.
    vstring trace = c.option;
    for (const auto& [name, value] : c.settings) {
      Option* opt;
      try {
        // The long name is tried first and the exception leads to the short one. Where both tables
        // know a text, as with sos, they give the same option, so the order does not change the
        // outcome.
        opt = global.lookup().findLong(name);
      } catch (const Lib::ValueNotFoundException&) {
        opt = global.lookup().findShort(name);
      }
      // Reading a value and judging it are separate steps. setValue accepts naming=1 because it is
      // a number; that 1 is not allowed shows only when the constraints are checked. A false
      // result here therefore means a mistake in the row, such as a misspelt choice.
      ASSERT_TRUE(opt->setValue(value)) << name << "=" << value;
      trace += vstring(" ") + name + "=" + value;
    }
    SCOPED_TRACE(trace);
    // The draw lasts as long as this object exists. It is created only after the settings are in
    // place and ends with the loop body, so each row is checked in a draw of its own. Outside a
    // draw a broken hard constraint would throw instead of returning false, and such rows could
    // not be compared.
    OptionReporting::RandomDraw drawing;
    EXPECT_EQ(c.holds, findLong(global, c.option)->checkConstraints());
  }
}

// Only a draw may pass over a broken hard constraint: asking for a random
// strategy does not make the user's own settings unchecked.
TEST_F(OptionsConstraints, ABrokenHardConstraintIsAUserErrorOutsideADraw)
{
  // Every value of random_strategy is tried, since the point is that none of them softens the
  // check. The reset at the top of the loop body keeps each round independent of the one before.
  for (const char* randomStrategy : {"off", "on", "sat", "nocheck"}) {
    *env.options = Options();
    ASSERT_TRUE(findLong(*env.options, "random_strategy")->setValue(randomStrategy));
    ASSERT_TRUE(findLong(*env.options, "naming")->setValue("1"));
    // Nothing is being drawn yet at this point, so the hard constraint of naming must end in an
    // exception. The draw is declared only afterwards; moving it above this line would turn the
    // exception into a plain false.
    EXPECT_THROW(env.options->checkGlobalOptionConstraints(false), Lib::UserErrorException) << randomStrategy;
    // From here to the end of the loop body the same call with the same settings is made inside a
    // draw. The object is destroyed with each round, so the next round again begins outside a
    // draw.
    OptionReporting::RandomDraw drawing;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(env.options->checkGlobalOptionConstraints(false)) << randomStrategy;
    // A draw may produce many misfits before it succeeds, so passing over one must print nothing.
    // The capture is ended here, which lets the next round begin a new one.
    EXPECT_EQ("", testing::internal::GetCapturedStdout());
  }
}

// The same conflict as above, but coming in through the arguments of the program. It shows that
// interpreting a command line checks the constraints outside any draw, even when that command line
// asks for a random strategy.
TEST_F(OptionsConstraints, TheCommandLineReportsWhatADrawPassesOver)
{
  // The first entry stands for the program's name, so the count passed below is 6 for two options
  // with values and one input file.
  const char* argv[] = {"zelmarn", "--random_strategy", "on", "--naming", "1", "problem.p"};
  try {
    // The cast is needed because the array holds pointers to constant text while the constructor
    // takes char**, as main does.
    Shell::CommandLine(6, const_cast<char**>(argv)).interpret(*env.options);
    // Reached only when interpret returns normally, so an accepted conflict is reported as a
    // failure and does not pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const Lib::UserErrorException& e) {
    // The message gives the option with its value in brackets and then the condition that was
    // required: naming has the value 1 and must not be equal to 1. The line break at the front
    // belongs to the message.
    EXPECT_EQ("\nBroken Constraint: naming(1) is not equal to 1", vstring(e.msg().c_str()));
  }
}

// The strategy bfnt cannot serve: a user error naming the option, reported
// after the other options were checked; inside a draw a silent false.
TEST_F(OptionsConstraints, TheBfntRequirement)
{
  struct Case {
    // Applied on top of bfnt on and bad_option off, which every case gets. Only long names are
    // used here, so one lookup is enough.
    std::vector<std::pair<const char*, const char*>> settings;
    const char* error; // empty: the requirement holds
  };
  // A selection of 1011 lies outside -99 to 99 and fails, unless the algorithm is inst_gen; the
  // same way out exists for binary_resolution, but not for sine_selection. The avatar off in the
  // inst_gen cases goes with the constraint that saturation_algorithm has of its own. The last
  // case breaks two rules at once, and the message about naming shows that the ordinary
  // constraints are reported before the requirement of bfnt.
  const Case cases[] = {
      {{}, ""},
      {{{"selection", "1011"}},
       "\nBroken Constraint: bfnt(on) requires selection(1011) to be between -99 and 99 (or saturation_algorithm to be "
       "inst_gen)"},
      {{{"selection", "1011"}, {"saturation_algorithm", "inst_gen"}, {"avatar", "off"}}, ""},
      {{{"sine_selection", "axioms"}, {"saturation_algorithm", "inst_gen"}, {"avatar", "off"}},
       "\nBroken Constraint: bfnt(on) requires sine_selection(axioms) to be off"},
      {{{"binary_resolution", "off"}},
       "\nBroken Constraint: bfnt(on) requires binary_resolution(off) to be on (or saturation_algorithm to be inst_gen)"},
      {{{"selection", "1011"}, {"naming", "1"}}, "\nBroken Constraint: naming(1) is not equal to 1"},
  };
  for (const Case& c : cases) {
    *env.options = Options();
    // other broken soft constraints stay silent
    ASSERT_TRUE(findLong(*env.options, "bad_option")->setValue("off"));
    ASSERT_TRUE(findLong(*env.options, "bfnt")->setValue("on"));
    for (const auto& [name, value] : c.settings) {
      ASSERT_TRUE(findLong(*env.options, name)->setValue(value)) << name;
    }
    // Stays empty when nothing is thrown, so the single comparison after the try block covers both
    // the cases that hold and the ones that fail.
    vstring error;
    try {
      env.options->checkGlobalOptionConstraints(false);
    } catch (const Lib::UserErrorException& e) {
      error = e.msg().c_str();
    }
    EXPECT_EQ(c.error, error);
    // Declared after the call that has to throw. It ends with the loop body, so the next case is
    // again checked outside a draw first.
    OptionReporting::RandomDraw drawing;
    if (!error.empty()) {
      // The check has to return false here without throwing: an exception at this place would end
      // the test, because it is outside the try block.
      EXPECT_FALSE(env.options->checkGlobalOptionConstraints(false)) << error;
    }
  }
}

// A draw that ends with bfnt on and a strategy it cannot serve turns bfnt
// off and draws again, without a word.
TEST_F(OptionsConstraints, ADrawThatMisfitsBfntTurnsItOff)
{
  *env.options = Options();
  // The settings clash from the start: bfnt on cannot go with a selection of 1011 unless the
  // algorithm is inst_gen. The draw has to find a way out, and with the selection fixed the
  // expected way is to give up bfnt.
  ASSERT_TRUE(findLong(*env.options, "random_strategy")->setValue("on"));
  ASSERT_TRUE(findLong(*env.options, "bfnt")->setValue("on"));
  ASSERT_TRUE(findLong(*env.options, "selection")->setValue("1011"));
  // setValue does not touch this flag, so it is raised by hand, in the same way as a caller does
  // after setting a value. The last check of the test relies on the draw keeping a selection that
  // is marked as set.
  findLong(*env.options, "selection")->isSet = true;
  testing::internal::CaptureStdout();
  // Outside a draw the same clash is a user error, as the test before this one shows. Here it must
  // be settled within the call, without an exception and without output.
  EXPECT_NO_THROW(env.options->randomizeStrategy(nullptr));
  EXPECT_EQ("", testing::internal::GetCapturedStdout());
  EXPECT_FALSE(env.options->bfnt());
  // The selection must come out as it went in. Without this check a draw that settled the clash by
  // choosing another selection would look correct as well.
  EXPECT_EQ(1011, env.options->selection());
}

// ---- completeness

TEST(OptionsCompleteness, ProblemFactsAndSettings)
{
  using Facts = Options::ProblemFacts;
  // The basis for the other facts: 4 of the 10 atoms are equalities, so neither the case without
  // equality nor the case of pure equality applies, and completeness needs the rules for both
  // kinds of literals.
  Facts plain;
  plain.category = 5; // FEQ
  plain.atoms = 10;
  plain.equalityAtoms = 4;
  Facts noEquality = plain;
  noEquality.category = 3; // HNE
  noEquality.equalityAtoms = 0;
  Facts pureEquality = plain;
  // All 10 atoms are equalities. This equality of the two counts makes the problem a pure equality
  // one; the category stays the same as before.
  pureEquality.equalityAtoms = 10;
  Facts unitEquality = pureEquality;
  unitEquality.category = Options::CATEGORY_UEQ;
  Facts finiteAlgebra = plain;
  // The two flags are separate facts: one says that such sorts occur and the other that term
  // algebras are declared. That the algebras are finite is left to the default, which the infinite
  // case below overrides.
  finiteAlgebra.hasTermAlgebraSorts = true;
  finiteAlgebra.declaresTermAlgebras = true;

  struct Case {
    // Shown in the trace when a case fails. Several cases share the same facts and differ in one
    // setting, so the text says what each one is about.
    const char* what;
    Facts facts;
    std::vector<std::pair<const char*, const char*>> settings;
    bool complete;
  };
  // The facts are taken by value, so the change is made to a copy and the shared base facts stay
  // as they are for the other rows. This lets a row state a single difference from its base.
  auto with = [](Facts f, std::function<void(Facts&)> change) {
    change(f);
    return f;
  };
  // The problem is judged first: interpreted operations, distinct groups or an earlier incomplete
  // transformation rule out completeness whatever the settings, even for inst_gen. After that
  // inst_gen is complete regardless of sos, selection or resolution. For the other algorithms the
  // kind of problem decides what may be switched off: without resolution a pure equality problem
  // is still complete and a mixed one is not, and selection 1011 is harmful for plain but not in
  // UEQ.
  const Case cases[] = {
      {"defaults", plain, {}, true},
      {"interpreted operation", with(plain, [](Facts& f) { f.hasInterpretedOperations = true; }), {}, false},
      {"arithmetic sort", with(plain, [](Facts& f) { f.hasArithmeticOrArraySorts = true; }), {}, false},
      {"infinite term algebra",
       with(plain,
            [](Facts& f) {
              // The sort has to be present for the second flag to have a meaning, which is why
              // this case sets both and not just the missing finiteness.
              f.hasTermAlgebraSorts = true;
              f.allTermAlgebrasFinite = false;
            }),
       {},
       false},
      {"finite term algebra", finiteAlgebra, {}, true},
      {"finite term algebra without its axioms", finiteAlgebra, {{"tha", "off"}}, false},
      {"term algebra no clause names, without its axioms",
       with(plain, [](Facts& f) { f.declaresTermAlgebras = true; }),
       {{"tha", "off"}},
       false},
      {"finite term algebra with some theory axioms", finiteAlgebra, {{"tha", "some"}}, true},
      {"no term algebra, no theory axioms", plain, {{"tha", "off"}}, true},
      {"distinct group", with(plain, [](Facts& f) { f.hasDistinctGroupMembers = true; }), {}, false},
      {"incomplete transformation", with(plain, [](Facts& f) { f.incompleteTransformation = true; }), {}, false},
      {"interpolant", plain, {{"show_interpolant", "new_heur"}}, false},
      {"inst_gen ignores the rest", plain, {{"sa", "inst_gen"}, {"sos", "on"}, {"s", "1011"}, {"br", "off"}}, true},
      {"inst_gen still needs the problem checks",
       with(plain, [](Facts& f) { f.hasDistinctGroupMembers = true; }),
       {{"sa", "inst_gen"}},
       false},
      {"sos", plain, {{"sos", "on"}}, false},
      {"literal rewriting", plain, {{"flr", "on"}}, false},
      {"incomplete selection", plain, {{"s", "1011"}}, false},
      {"negative incomplete selection", plain, {{"s", "-1002"}}, false},
      {"incomplete selection in UEQ", unitEquality, {{"s", "1011"}}, true},
      {"reverse comparison", plain, {{"lcm", "reverse"}}, false},
      {"reverse comparison in UEQ", unitEquality, {{"lcm", "reverse"}}, true},
      {"no equality, resolution", noEquality, {}, true},
      {"no equality, no resolution", noEquality, {{"br", "off"}}, false},
      {"no equality, ur resolution in HNE", noEquality, {{"br", "off"}, {"urr", "on"}}, true},
      {"no equality, ur resolution outside HNE",
       with(noEquality, [](Facts& f) { f.category = 4; }),
       {{"br", "off"}, {"urr", "on"}},
       false},
      {"no demodulation check", plain, {{"drc", "off"}}, false},
      {"no superposition from variables", plain, {{"sfv", "off"}}, false},
      {"pure equality without resolution", pureEquality, {{"br", "off"}}, true},
      {"mixed without resolution", plain, {{"br", "off"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The settings go into a local object and completeFor is called on that object, so this test
    // neither reads nor changes the global options and needs no reset.
    Options o;
    for (const auto& [name, value] : c.settings) {
      Option* opt;
      try {
        opt = o.lookup().findLong(name);
      } catch (const Lib::ValueNotFoundException&) {
        opt = o.lookup().findShort(name);
      }
      ASSERT_TRUE(opt->setValue(value)) << name;
    }
    // Everything about the problem is passed in through the facts, so no problem has to be parsed
    // or built to try out a combination.
    EXPECT_EQ(c.complete, o.completeFor(c.facts));
  }
}

// The defaults are complete, and each of the five settings marked false spoils that on its own,
// since every case starts from a new object. The last case shows that changing the selection is
// not harmful in itself: -4 stays complete, while 1010 does not.
TEST(OptionsCompleteness, ForNNE)
{
  EXPECT_TRUE(Options().completeForNNE());
  struct Case {
    const char* name;
    const char* value;
    bool complete;
  } cases[] = {{"ss", "axioms", false}, {"sos", "all", false}, {"flr", "on", false},
               {"s", "1010", false},    {"br", "off", false},  {"s", "-4", true}};
  for (const Case& c : cases) {
    Options o;
    Option* opt;
    try {
      opt = o.lookup().findLong(c.name);
    } catch (const Lib::ValueNotFoundException&) {
      opt = o.lookup().findShort(c.name);
    }
    ASSERT_TRUE(opt->setValue(c.value));
    EXPECT_EQ(c.complete, o.completeForNNE()) << c.name << "=" << c.value;
  }
}

// ---- split-queue lists

TEST(OptionsSplitQueues, CommaSeparatedLists)
{
  using Ints = std::vector<int, Lib::STLAllocator<int>>;
  // The parser is lenient and does not report errors. An empty field becomes 0, a leading space is
  // skipped, text after a number is ignored, and a comma at the very end adds no further element,
  // while one at the very front does. A field that is no number at all also becomes 0, so
  // rejecting bad input is left to the code that uses the list.
  EXPECT_EQ((Ints{1, 0, 3}), parseCommaSeparatedList<int>("1,,3"));
  EXPECT_EQ((Ints{0, 2}), parseCommaSeparatedList<int>(",2"));
  EXPECT_EQ((Ints{4, 5}), parseCommaSeparatedList<int>(" 4,5abc"));
  EXPECT_EQ((Ints{20, 10}), parseCommaSeparatedList<int>("20,10,"));
  EXPECT_EQ(Ints{}, parseCommaSeparatedList<int>(""));
  using Floats = std::vector<float, Lib::STLAllocator<float>>;
  // The field x becomes 0.0 here and 0 in an integer list. The ratio tests below build on this:
  // the text 20,x is refused because its second ratio is then not positive.
  EXPECT_EQ((Floats{0.5f, 2.0f, 0.0f}), parseCommaSeparatedList<float>("0.5,2,x"));
}

TEST(OptionsSplitQueues, CutoffsAreStrictlyIncreasingAndEndWithTheLargestFloat)
{
  using Floats = Options::FloatList;
  // Builds an object with one option changed. The check inside is an EXPECT because an ASSERT of
  // googletest returns without a value, which a function with a result does not allow. It also
  // states that the text itself is accepted; whether the list makes sense is decided later, when
  // it is queried.
  auto withText = [](const char* name, const char* text) {
    Options o;
    EXPECT_TRUE(findLong(o, name)->setValue(text));
    return o;
  };
  // The option holds only the inner limits, and FLT_MAX is added by the query as the upper end of
  // the last queue, so that every value falls into some queue. The list is therefore one longer
  // than the option's text and has as many entries as the matching default ratios: two here, and
  // four for the theory queue.
  EXPECT_EQ((Floats{0, FLT_MAX}), Options().avatarSplitQueueCutoffs());
  EXPECT_EQ((Floats{1, 2, FLT_MAX}), withText("avatar_split_queue_cutoffs", "1,2").avatarSplitQueueCutoffs());
  EXPECT_EQ((Floats{FLT_MAX}), withText("avatar_split_queue_cutoffs", "").avatarSplitQueueCutoffs());
  EXPECT_EQ((Floats{0, 1, FLT_MAX}), Options().sineLevelSplitQueueCutoffs());
  EXPECT_EQ((Floats{0, FLT_MAX}), Options().positiveLiteralSplitQueueCutoffs());

  // the default theory cutoffs follow the expected ratio denominator
  EXPECT_EQ((Floats{0, 32, 80, FLT_MAX}), Options().theorySplitQueueCutoffs());
  Options denom10 = withText("theory_split_queue_expected_ratio_denom", "10");
  // Only the denominator was changed, and the limits follow it: 4 times 10 is 40 and 10 times 10
  // is 100. The text of the cutoffs option is still the default 0,32,80 and is not what comes
  // back.
  EXPECT_EQ((Floats{0, 40, 100, FLT_MAX}), denom10.theorySplitQueueCutoffs());
  ASSERT_TRUE(findLong(denom10, "theory_split_queue_cutoffs")->setValue("0,40,80"));
  // Once cutoffs are given they are taken as they stand. The 80 stays 80 although 10 times the
  // denominator would be 100.
  EXPECT_EQ((Floats{0, 40, 80, FLT_MAX}), denom10.theorySplitQueueCutoffs());

  // Each row names an option, a text that can be read as a list but makes no valid one, the query
  // that has to refuse it, and the exact message. The option that is set is not always the one the
  // message names: a denominator of 0 is reported as a wrong -thsqc, because it makes the derived
  // cutoffs 0, 0, 0.
  struct Bad {
    const char* option;
    const char* text;
    // The lambda drops the result, since only the exception matters.
    std::function<void(const Options&)> query;
    const char* message;
  } bad[] = {
      {"avatar_split_queue_cutoffs", "5,5", [](const Options& o) { o.avatarSplitQueueCutoffs(); },
       "The cutoff values (supplied by option '-avsqc') must be strictly increasing"},
      {"sine_level_split_queue_cutoffs", "2,1", [](const Options& o) { o.sineLevelSplitQueueCutoffs(); },
       "The cutoff values (supplied by option '-slsqc') must be strictly increasing"},
      {"positive_literal_split_queue_cutoffs", "1e39", [](const Options& o) { o.positiveLiteralSplitQueueCutoffs(); },
       "The cutoff values (supplied by option '-plsqc') must be strictly increasing"},
      {"theory_split_queue_expected_ratio_denom", "0", [](const Options& o) { o.theorySplitQueueCutoffs(); },
       "Wrong usage of option '-thsqc'. The cutoff values must be strictly increasing"},
      {"theory_split_queue_ratios", "20", [](const Options& o) { o.theorySplitQueueRatios(); },
       "Wrong usage of option '-thsqr'. Needs to have at least two values (e.g. '10,1')"},
      {"theory_split_queue_ratios", "20,0", [](const Options& o) { o.theorySplitQueueRatios(); },
       "Wrong usage of option '-thsqr'. Each ratio needs to be a positive integer"},
      {"theory_split_queue_ratios", "20,x", [](const Options& o) { o.theorySplitQueueRatios(); },
       "Wrong usage of option '-thsqr'. Each ratio needs to be a positive integer"},
      {"avatar_split_queue_ratios", "", [](const Options& o) { o.avatarSplitQueueRatios(); },
       "Wrong usage of option '-avsqr'. Needs to have at least two values (e.g. '10,1')"},
      {"avatar_split_queue_ratios", "1,-1", [](const Options& o) { o.avatarSplitQueueRatios(); },
       "Each ratio (supplied by option '-avsqr') needs to be a positive integer"},
      {"sine_level_split_queue_ratios", "3", [](const Options& o) { o.sineLevelSplitQueueRatios(); },
       "Wrong usage of option '-slsqr'. Needs to have at least two values (e.g. '1,3')"},
      {"sine_level_split_queue_ratios", "0,3", [](const Options& o) { o.sineLevelSplitQueueRatios(); },
       "Each ratio (supplied by option '-slsqr') needs to be a positive integer"},
      {"positive_literal_split_queue_ratios", "4", [](const Options& o) { o.positiveLiteralSplitQueueRatios(); },
       "Wrong usage of option '-plsqr'. Needs to have at least two values (e.g. '1,3')"},
      {"positive_literal_split_queue_ratios", "1,4,0", [](const Options& o) { o.positiveLiteralSplitQueueRatios(); },
       "Each ratio (supplied by option '-plsqr') needs to be a positive integer"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(vstring(b.option) + "=" + b.text);
    // Creating the object succeeds for every row, so the error belongs to the query alone. An
    // unusable list therefore goes unnoticed until some code asks for it.
    Options o = withText(b.option, b.text);
    try {
      b.query(o);
      ADD_FAILURE() << "no error";
    } catch (const Lib::UserErrorException& e) {
      EXPECT_EQ(b.message, e.msg());
    }
  }
}

// Unlike cutoffs, ratios get nothing added. The number of ratios has to match the number of
// queues, that is the cutoffs with FLT_MAX included: the default theory ratios 20,10,10,1 stand
// beside 0, 32, 80 and FLT_MAX.
TEST(OptionsSplitQueues, RatiosComeBackUnchanged)
{
  using Ints = Options::IntList;
  Options o;
  EXPECT_EQ((Ints{20, 10, 10, 1}), o.theorySplitQueueRatios());
  EXPECT_EQ((Ints{1, 1}), o.avatarSplitQueueRatios());
  EXPECT_EQ((Ints{1, 2, 3}), o.sineLevelSplitQueueRatios());
  EXPECT_EQ((Ints{1, 4}), o.positiveLiteralSplitQueueRatios());
  ASSERT_TRUE(findLong(o, "theory_split_queue_ratios")->setValue("20,10,"));
  // The trailing comma adds no third ratio of 0, which would have been refused. The query also
  // returns two ratios while the default cutoffs describe four queues, so it does not compare the
  // two lists with each other.
  EXPECT_EQ((Ints{20, 10}), o.theorySplitQueueRatios());
}

// ---- encoded strategies name options by the catalogue's short names

TEST(OptionsEncoding, WritesTheSetOptionsByShortName)
{
  // The values are given through set and not through setValue, because the encoding lists the
  // options that count as set, and setValue alone leaves that flag untouched.
  Options o;
  o.set("saturation_algorithm", "discount");
  o.set("selection", "1011");
  o.set("age_weight_ratio", "4:1");
  o.set("time_limit", "30");
  o.set("naming", "0");
  // The form is fixed and does not follow the order of the calls: algorithm and signed selection,
  // then the age-weight ratio, then the remaining options by short name, then the time. So naming
  // appears as nm=0 before the time although it was set last. A positive selection gets a plus
  // sign, which separates it from the algorithm. The time 30 is written as 300, in the unit that
  // timeLimit uses.
  EXPECT_EQ("dis+1011_4:1_nm=0_300", o.generateEncodedOptions());
}

TEST(OptionsEncoding, ReadsAStrategyOfTheSchedules)
{
  Options o;
  // The reverse direction: dis is the algorithm, -4 the selection, 3:1 the age-weight ratio, then
  // come short names with values separated by colons, and at the end the time. Changing a short
  // name in the catalogue would make such stored strategies unreadable.
  o.readFromEncodedOptions("dis-4_3:1_ep=RST:nwc=1.5:sos=on:av=off:updr=off:uhcvi=on_60");
  EXPECT_EQ(Options::SaturationAlgorithm::DISCOUNT, o.saturationAlgorithm());
  EXPECT_EQ(-4, o.selection());
  EXPECT_EQ(3, o.ageRatio());
  EXPECT_EQ(1, o.weightRatio());
  EXPECT_EQ(Options::EqualityProxy::RST, o.equalityProxy());
  // The decimal 1.5 becomes a fraction of integers with the numerator 150.
  EXPECT_EQ(150, o.nongoalWeightCoefficientNumerator());
  EXPECT_EQ(Options::Sos::ON, o.sos());
  EXPECT_FALSE(o.avatar());
  EXPECT_FALSE(o.unusedPredicateDefinitionRemoval());
  EXPECT_TRUE(o.useHashingClauseVariantIndex());
  // The number at the end is taken as it stands, 60 for 60, without the factor of ten that a bare
  // time_limit value gets.
  EXPECT_EQ(60, o.timeLimit());
  // The text does not mention normalize, and its default is off. Reading an encoded strategy
  // switches it on as a side effect, so the object differs from one in which the listed options
  // were set one by one.
  EXPECT_TRUE(o.normalize());
}

// ---- random-choice lists: how many entries, which carry a condition, and
// the texts of the last one

TEST(OptionsRandomChoices, ListsOfTheCatalogue)
{
  struct Case {
    const char* option;
    // One flag for each list of the option, true where a condition guards it. The number of flags
    // is at the same time the expected number of lists, so naming, with no flags, must have none.
    std::vector<bool> conditional;
    // Texts may be repeated, which gives them more places in the list: forward_subsumption has on
    // nine times and off once, and the last list of bfnt has on once and off five times. Removing
    // what looks like a duplicate would change these proportions.
    std::vector<const char*> last;
  } cases[] = {
      {"symbol_precedence", {false}, {"arity", "occurrence", "reverse_arity", "frequency"}},
      {"selection", {true, false}, {"0",    "1",  "2",  "3",  "4",  "10",  "11",  "1002",  "1003",  "1004",  "1010",
                                    "1011", "-1", "-2", "-3", "-4", "-10", "-11", "-1002", "-1003", "-1004", "-1010"}},
      {"sos", {true, true, true}, {"all", "off", "on"}},
      {"sine_selection", {true, true, true, true, true}, {"axioms", "off", "off", "off", "off", "off", "off", "off"}},
      {"saturation_algorithm", {true, true, false}, {"discount", "inst_gen", "lrs", "otter"}},
      {"unit_resulting_resolution", {true, true, false}, {"on", "on", "off"}},
      {"bfnt", {true, true}, {"on", "off", "off", "off", "off", "off"}},
      {"forward_subsumption", {false}, {"on", "on", "on", "on", "on", "on", "on", "on", "on", "off"}},
      {"niceness_option", {false}, {"none", "none", "none", "none", "none", "average", "sum", "top"}},
      {"sat_solver", {false}, {"minisat", "zelmarn"}},
      {"naming", {}, {}},
  };
  Options o;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Option* opt = findLong(o, c.option);
    // This has to stop the test on a mismatch, because the loop below uses the same index for both
    // lists and could otherwise run past the shorter one.
    ASSERT_EQ(c.conditional.size(), opt->randomChoices.size());
    for (unsigned i = 0; i < c.conditional.size(); i++) {
      // A null condition marks a list that applies in every case. The rows show where guarded and
      // free lists stand: selection has a guarded one followed by a free one, while all three
      // lists of sos are guarded.
      EXPECT_EQ(c.conditional[i], opt->randomChoices[i].condition != nullptr) << i;
    }
    // Without any list there is no last one, and the index size minus one below would be out of
    // range.
    if (c.conditional.empty()) {
      continue;
    }
    const Lib::DArray<vstring>& last = *opt->randomChoices[opt->randomChoices.size() - 1].values;
    ASSERT_EQ(c.last.size(), last.size());
    for (unsigned i = 0; i < c.last.size(); i++) {
      EXPECT_EQ(c.last[i], last[i]) << i;
      // every text of a list is one that the option accepts
      Options scratch;
      // A new object is used for each text so that the object under test keeps its values. If a
      // list held a text that its option refuses, a random draw could pick a value that cannot be
      // set.
      EXPECT_TRUE(findLong(scratch, c.option)->setValue(last[i])) << last[i];
    }
  }
  // the empty list of unit_resulting_resolution leaves the value as it is
  EXPECT_EQ(0u, findLong(o, "unit_resulting_resolution")->randomChoices[1].values->size());
}

} // namespace
