/*
 * The DEV runner: zelmarn on the development problem library under each
 * configuration of the table below, checking every answer.
 *
 * A problem run fails when the answer contradicts the header's status
 * (ContradictoryAxioms on a Theorem problem too, unless E shows the axioms
 * alone unsatisfiable), when the run crashed, when a proof or saturated set
 * is missing after its answer, or when its TPTP proof (--proof tptp) fails
 * the step-by-step check of TptpProofCheck.hpp: E cannot read it, E
 * refutes a step of a rule the configuration checks, or a step of any rule
 * brings a symbol without saying so (no E needed). Steps E does not
 * confirm within its limit are listed as unconfirmed; steps with
 * arithmetic, which E does not reason about, go to cvc5 when the rule table
 * of TptpProofCheck.hpp routes their rule there (evaluation, theory
 * normalization, the theory axioms) and are otherwise listed as
 * unconfirmed. Steps over $o alone (those with $ite or $let, which
 * neither E nor cvc5 reads, and those quantifying over $o) are decided by
 * trying every assignment of their $o variables and constants; one with
 * $ite or $let that this cannot decide is unconfirmed. Steps of a rule that holds only
 * in a theory E lacks (induction, FOOL paramodulation, which needs $o
 * two-valued) are not given to E and are listed apart as unchecked.
 *
 * A finite model printed for a fof or cnf problem over $i alone is also
 * handed back to --mode model_check with the problem, which must find
 * every unit true.
 *
 * A clausify line runs --mode clausify instead and gives the clause set to
 * E, whose answer must not contradict the header's status (a satisfiable
 * one is allowed after a transformation marked incomplete); a set with
 * arithmetic is not judged.
 *
 * By default (the CI) each configuration runs as its line says: the lines
 * that add no rule of their own on a sample that the commit's hash rotates
 * (--rotation HEX sets it), with at most rotatedNewSteps steps of each proof
 * asked, and E at 3 s a step with one 10 s retry of E's whole schedule for
 * the steps of a line's own rules that E gave up on before its limit.
 * --full runs every line on the whole
 * library in both builds, every step asked, at 10 s with a 60 s retry.
 *
 * E is asked each question once: a step (or proof) whose problem text
 * another asked already shares that job's verdict, so the sanitizer build's
 * proofs cost E only where they differ from the Release build's. One pool
 * runs everything, one job per core: the zelmarn runs longest first, and
 * each run's checks as soon as it has ended. The runner prints the CPU time
 * each line took.
 *
 * usage: DevRun [--full] [--only NAME]... [--release ZELMARN] [--debug ZELMARN]
 *               [--eprover E] [--cvc5 C] [--jobs N] [--keep DIR] [--rotation HEX]
 * --only, given more than once, runs each line it names in one pool.
 * The library is the one LibraryProblems.hpp finds ($ZELMARN_SHARED).
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ModelEvaluator.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/ProverOutput.hpp"
#include "Support/SingleSortedModel.hpp"
#include "Support/SmtlibProblems.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TptpModelCheck.hpp"
#include "Support/TptpProofCheck.hpp"
#include "Support/TptpText.hpp"

namespace {

using namespace TestSupport;
namespace fs = std::filesystem;

// Arithmetic: the generated tff problems, which the sample rarely meets.
// Epr: the Generated/cnf files and the problems without function symbols
// of positive arity (by their headers). Datatypes: the SMT-LIB files with
// datatypes (AUFDTLIA, UFDTLIA) and the small list and tree problems of
// tests/tools/datatypes, read as SMT-LIB; the steps of the term-algebra
// rules are checked with the problem's term-algebra axioms. Smtlib: the
// SMT-LIB scripts beside the library (problems/smtlib).
// Rotated: for the lines that add no rule of their own, a sample of the
// whole set that moves with the commit, so that every problem is met over a
// few commits; RotatedEpr the same of the function-free set.
// SmtlibDatatypes: the SMT-LIB scripts that declare datatypes, where the
// term-algebra options act (in the full run all of them).
enum class ProblemSet { None, Sample, Whole, Arithmetic, Epr, Datatypes, Smtlib, SmtlibDatatypes, Rotated, RotatedEpr };

struct Configuration {
  std::string name;
  std::vector<std::string> options;
  unsigned cpuSeconds;
  ProblemSet release; // what the Release build runs in the CI
  ProblemSet debug;   // what the sanitizer build runs in the CI
  // the rules whose proof steps E checks, by their printed names: "*" for
  // every rule
  std::set<std::string> checkedRules;
  // Instead of proving: --mode clausify writes the transformed clause set
  // and E's answer on it is judged, which checks a transformation outside
  // our own loop. An incomplete transformation may leave a satisfiable set.
  // Smtcomp: --mode smtcomp under `timeout` for cpuSeconds (its preset's
  // own limit is all but endless): one word on standard output, never
  // against the file's known status; a quantifier-free file is refused.
  enum { Prove, ClausifyForE, ClausifyForEIncomplete, Smtcomp } kind = Prove;
  // Checked rules whose steps hold only in a theory E does not know (the
  // term algebras of induction): listed apart as unchecked.
  std::set<std::string> theoryRules = {};
};

// The steps of splitting, which E checks with the definitions of the
// split names they use.
const std::set<std::string> avatarRules = {"avatar split clause", "avatar component clause",
                                           "avatar contradiction clause", "avatar sat refutation"};

// Splitting with the congruence closure adds its conflict clauses, which E
// proves alone.
const std::set<std::string> congruenceClosureRules = {"avatar split clause", "avatar component clause",
                                                      "avatar contradiction clause", "avatar sat refutation",
                                                      "theory tautology sat conflict"};

// The equality proxy's own steps: its replacements and axioms follow from
// its definition.
const std::set<std::string> proxyRules = {"equality proxy replacement", "equality proxy axiom"};

// Later features add their lines here.
const std::vector<Configuration> configurations = {
    {"default", {}, 2, ProblemSet::Whole, ProblemSet::Sample, {"*"}},
    {"avatar off", {"--avatar", "off"}, 2, ProblemSet::Whole, ProblemSet::Sample, {"*"}},
    {"avatar_delete_deactivated large", {"--avatar_delete_deactivated", "large"}, 1, ProblemSet::Rotated,
     ProblemSet::None, avatarRules},
    {"avatar_delete_deactivated off", {"--avatar_delete_deactivated", "off"}, 1, ProblemSet::Rotated,
     ProblemSet::None, avatarRules},
    {"avatar_nonsplittable_components all", {"--avatar_nonsplittable_components", "all"}, 1, ProblemSet::Rotated,
     ProblemSet::None, avatarRules},
    {"avatar_fast_restart on", {"--avatar_fast_restart", "on"}, 1, ProblemSet::Rotated, ProblemSet::None,
     avatarRules},
    {"avatar_flush_period 1000", {"--avatar_flush_period", "1000"}, 1, ProblemSet::Rotated, ProblemSet::None,
     avatarRules},
    {"sat_solver zelmarn", {"--sat_solver", "zelmarn"}, 1, ProblemSet::Rotated, ProblemSet::None, avatarRules},
    {"split_at_activation on", {"--split_at_activation", "on"}, 1, ProblemSet::Rotated, ProblemSet::None,
     avatarRules},
    // cc_unsat_cores all is the default, which the on line runs
    {"avatar_congruence_closure on", {"--avatar_congruence_closure", "on"}, 1, ProblemSet::Sample,
     ProblemSet::None, congruenceClosureRules},
    {"avatar_congruence_closure model", {"--avatar_congruence_closure", "model"}, 1, ProblemSet::Sample,
     ProblemSet::None, congruenceClosureRules},
    {"cc_unsat_cores first", {"--avatar_congruence_closure", "on", "--cc_unsat_cores", "first"}, 1,
     ProblemSet::Sample, ProblemSet::None, congruenceClosureRules},
    {"cc_unsat_cores small_ones", {"--avatar_congruence_closure", "on", "--cc_unsat_cores", "small_ones"}, 1,
     ProblemSet::Sample, ProblemSet::None, congruenceClosureRules},
    {"discount", {"--saturation_algorithm", "discount"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"otter", {"--saturation_algorithm", "otter"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"selection 11", {"--selection", "11"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"selection 1011", {"--selection", "1011"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"backward subsumption resolution",
     {"--backward_subsumption_resolution", "on"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"subsumption resolution"}},
    {"forward subsumption demodulation",
     {"--forward_subsumption_demodulation", "on"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"forward subsumption demodulation"}},
    {"backward subsumption demodulation",
     {"--backward_subsumption_demodulation", "on"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"backward subsumption demodulation"}},
    {"condensation on", {"--condensation", "on"}, 1, ProblemSet::Sample, ProblemSet::None, {"condensation"}},
    {"equational tautology removal", {"--equational_tautology_removal", "on"}, 1, ProblemSet::Rotated,
     ProblemSet::None, {}},
    // the size search: a model or nothing, never a refutation
    {"bfnt on", {"--bfnt", "on"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"condensation fast", {"--condensation", "fast"}, 1, ProblemSet::Sample, ProblemSet::None, {"condensation"}},
    {"global subsumption, propagation only, minisat",
     {"--global_subsumption", "on", "--global_subsumption_sat_solver_power", "propagation_only", "--sat_solver",
      "minisat"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"global subsumption"}},
    {"global subsumption, full, minisat",
     {"--global_subsumption", "on", "--global_subsumption_sat_solver_power", "full", "--sat_solver", "minisat"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"global subsumption"}},
    {"global subsumption, propagation only, zelmarn",
     {"--global_subsumption", "on", "--global_subsumption_sat_solver_power", "propagation_only", "--sat_solver",
      "zelmarn"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"global subsumption"}},
    {"global subsumption, full, zelmarn",
     {"--global_subsumption", "on", "--global_subsumption_sat_solver_power", "full", "--sat_solver", "zelmarn"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"global subsumption"}},
    // the split levels as assumptions: every step, as the levels decide
    // which premises a shortening rests on
    {"global subsumption, avatar assumptions from_current",
     {"--global_subsumption", "on", "--global_subsumption_avatar_assumptions", "from_current"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"*"}},
    {"global subsumption, avatar assumptions full_model",
     {"--global_subsumption", "on", "--global_subsumption_avatar_assumptions", "full_model"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"*"}},
    {"forward literal rewriting",
     {"--forward_literal_rewriting", "on"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"forward literal rewriting"}},
    // deletes only: no step of its own, so every step is checked
    {"bs on", {"--backward_subsumption", "on"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"bs unit_only", {"--backward_subsumption", "unit_only"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"irw on", {"--inner_rewriting", "on"}, 1, ProblemSet::Sample, ProblemSet::None, {"inner rewriting"}},
    {"hyper_superposition on",
     {"--hyper_superposition", "on"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"hyper superposition"}},
    {"urr on", {"--unit_resulting_resolution", "on"}, 1, ProblemSet::Sample, ProblemSet::None,
     {"unit resulting resolution"}},
    {"urr ec_only", {"--unit_resulting_resolution", "ec_only"}, 1, ProblemSet::Sample, ProblemSet::None,
     {"unit resulting resolution"}},
    {"extensionality filter", {"--extensionality_resolution", "filter"}, 1, ProblemSet::Sample, ProblemSet::None,
     {"extensionality resolution"}},
    {"extensionality known", {"--extensionality_resolution", "known"}, 1, ProblemSet::Sample, ProblemSet::None,
     {"extensionality resolution"}},
    {"extensionality tagged", {"--extensionality_resolution", "tagged"}, 1, ProblemSet::Sample, ProblemSet::None,
     {"extensionality resolution"}},
    {"fool paramodulation on", {"--fool_paramodulation", "on"}, 1, ProblemSet::Sample, ProblemSet::None,
     {"fool paramodulation"}},
    // the preprocessing settings away from their defaults: our own answers only
    {"induction struct",
     {"--induction", "struct"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"induction hypothesis"},
     Configuration::Prove,
     {"induction hypothesis"}},
    {"induction math",
     {"--induction", "math"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"induction hypothesis"},
     Configuration::Prove,
     {"induction hypothesis"}},
    {"induction both",
     {"--induction", "both"},
     1,
     ProblemSet::Sample,
     ProblemSet::None,
     {"induction hypothesis"},
     Configuration::Prove,
     {"induction hypothesis"}},
    // the definitional clausifier Skolemises and names inside its steps
    {"newcnf on", {"--newcnf", "on"}, 1, ProblemSet::Rotated, ProblemSet::None, {"cnf transformation"}},
    {"fde unused", {"--function_definition_elimination", "unused"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"fde none", {"--function_definition_elimination", "none"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"updr off", {"--unused_predicate_definition_removal", "off"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"erd off", {"--equality_resolution_with_deletion", "off"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"erd on", {"--equality_resolution_with_deletion", "on"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    // the split clause follows only with the names' definitions: E sees
    // that it says so
    {"ins 1", {"--inequality_splitting", "1"}, 1, ProblemSet::Rotated, ProblemSet::None, {"inequality splitting"}},
    {"ins 5", {"--inequality_splitting", "5"}, 1, ProblemSet::Rotated, ProblemSet::None, {"inequality splitting"}},
    {"gsp on", {"--general_splitting", "on"}, 1, ProblemSet::Rotated, ProblemSet::None, {"general splitting"}},
    {"ep R", {"--equality_proxy", "R"}, 1, ProblemSet::Rotated, ProblemSet::None, proxyRules},
    {"ep RS", {"--equality_proxy", "RS"}, 1, ProblemSet::Rotated, ProblemSet::None, proxyRules},
    {"ep RST", {"--equality_proxy", "RST"}, 1, ProblemSet::Rotated, ProblemSet::None, proxyRules},
    {"ep RSTC", {"--equality_proxy", "RSTC"}, 1, ProblemSet::Rotated, ProblemSet::None, proxyRules},
    {"bce on", {"--blocked_clause_elimination", "on"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"icip on", {"--ignore_conjecture_in_preprocessing", "on"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    // answer literals: the conjecture gets one, and the clause that closes
    // the refutation defines its predicate
    {"qa answer_literal", {"--question_answering", "answer_literal", "--avatar", "off"}, 1, ProblemSet::Rotated,
     ProblemSet::None, {"answer literal"}},
    // fewer theory axioms on the arithmetic problems: weaker, never unsound
    {"tha some", {"--theory_axioms", "some"}, 1, ProblemSet::Arithmetic, ProblemSet::None, {}},
    {"tha off", {"--theory_axioms", "off"}, 1, ProblemSet::Arithmetic, ProblemSet::None, {}},
    {"tac axiom", {"--term_algebra_acyclicity", "axiom"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    // SInE levels and selection, goal guessing: they add no steps of their
    // own, so every step of the proofs they lead to is checked
    {"sine_to_age on", {"--sine_to_age", "on"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"sine_selection axioms", {"--sine_selection", "axioms"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"gtg all", {"--guess_the_goal", "all"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"gtg exists_top", {"--guess_the_goal", "exists_top"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"gtg exists_all", {"--guess_the_goal", "exists_all"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"gtg exists_sym", {"--guess_the_goal", "exists_sym"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"gtg position", {"--guess_the_goal", "position"}, 1, ProblemSet::Rotated, ProblemSet::None, {"*"}},
    // split passive queues only change which clause is selected next: every
    // step of the proofs they lead to is checked
    {"thsq layered", {"--theory_split_queue", "on", "--theory_split_queue_layered_arrangement", "on"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"thsq flat", {"--theory_split_queue", "on", "--theory_split_queue_layered_arrangement", "off"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"avsq layered", {"--avatar_split_queue", "on", "--avatar_split_queue_layered_arrangement", "on"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"avsq flat", {"--avatar_split_queue", "on", "--avatar_split_queue_layered_arrangement", "off"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"slsq layered", {"--sine_level_split_queue", "on", "--sine_level_split_queue_layered_arrangement", "on"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"slsq flat", {"--sine_level_split_queue", "on", "--sine_level_split_queue_layered_arrangement", "off"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {"*"}},
    {"plsq layered",
     {"--positive_literal_split_queue", "on", "--positive_literal_split_queue_layered_arrangement", "on"},
     1,
     ProblemSet::Rotated,
     ProblemSet::None,
     {"*"}},
    {"plsq flat",
     {"--positive_literal_split_queue", "on", "--positive_literal_split_queue_layered_arrangement", "off"},
     1,
     ProblemSet::Rotated,
     ProblemSet::None,
     {"*"}},
    // the finite-model builder: its answers are judged against the known
    // status only; a "finite model not found" step has no premise to check
    {"fmb sbeam", {"--saturation_algorithm", "fmb"}, 1, ProblemSet::Whole, ProblemSet::None, {}},
    {"fmb sbeam start 2", {"--saturation_algorithm", "fmb", "--fmb_start_size", "2"}, 1, ProblemSet::Rotated,
     ProblemSet::None, {}},
    {"fmb sbeam start 3", {"--saturation_algorithm", "fmb", "--fmb_start_size", "3"}, 1, ProblemSet::Rotated,
     ProblemSet::None, {}},
    {"fmb contour", {"--saturation_algorithm", "fmb", "--fmb_enumeration_strategy", "contour"}, 1,
     ProblemSet::Whole, ProblemSet::None, {}},
    {"fmb contour start 2",
     {"--saturation_algorithm", "fmb", "--fmb_enumeration_strategy", "contour", "--fmb_start_size", "2"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb contour start 3",
     {"--saturation_algorithm", "fmb", "--fmb_enumeration_strategy", "contour", "--fmb_start_size", "3"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb adjust off", {"--saturation_algorithm", "fmb", "--fmb_adjust_sorts", "off"}, 1, ProblemSet::Rotated,
     ProblemSet::None, {}},
    {"fmb adjust expand", {"--saturation_algorithm", "fmb", "--fmb_adjust_sorts", "expand"}, 1, ProblemSet::Rotated,
     ProblemSet::None, {}},
    {"fmb adjust predicate", {"--saturation_algorithm", "fmb", "--fmb_adjust_sorts", "predicate"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb adjust function", {"--saturation_algorithm", "fmb", "--fmb_adjust_sorts", "function"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb contour adjust off",
     {"--saturation_algorithm", "fmb", "--fmb_enumeration_strategy", "contour", "--fmb_adjust_sorts", "off"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb contour adjust predicate",
     {"--saturation_algorithm", "fmb", "--fmb_enumeration_strategy", "contour", "--fmb_adjust_sorts", "predicate"},
     1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb sort bounds", {"--saturation_algorithm", "fmb", "--fmb_detect_sort_bounds", "on"}, 2, ProblemSet::Rotated,
     ProblemSet::None, {}},
    {"fmb sort bounds adjust off",
     {"--saturation_algorithm", "fmb", "--fmb_detect_sort_bounds", "on", "--fmb_adjust_sorts", "off"}, 2,
     ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb contour sort bounds",
     {"--saturation_algorithm", "fmb", "--fmb_enumeration_strategy", "contour", "--fmb_detect_sort_bounds", "on"}, 2,
     ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb sbeam argument first", {"--saturation_algorithm", "fmb", "--fmb_symmetry_widget_order", "argument_first"},
     1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb sbeam diagonal", {"--saturation_algorithm", "fmb", "--fmb_symmetry_widget_order", "diagonal"}, 1,
     ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb contour argument first",
     {"--saturation_algorithm", "fmb", "--fmb_enumeration_strategy", "contour", "--fmb_symmetry_widget_order",
      "argument_first"},
     1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"fmb contour diagonal",
     {"--saturation_algorithm", "fmb", "--fmb_enumeration_strategy", "contour", "--fmb_symmetry_widget_order",
      "diagonal"},
     1, ProblemSet::Rotated, ProblemSet::None, {}},
    // the same settings, the clause set they give judged by E
    {"E on clausified, fde unused", {"--function_definition_elimination", "unused"}, 2, ProblemSet::Sample,
     ProblemSet::None, {}, Configuration::ClausifyForE},
    {"E on clausified, fde none", {"--function_definition_elimination", "none"}, 2, ProblemSet::Sample,
     ProblemSet::None, {}, Configuration::ClausifyForE},
    {"E on clausified, updr off", {"--unused_predicate_definition_removal", "off"}, 2, ProblemSet::Sample,
     ProblemSet::None, {}, Configuration::ClausifyForE},
    {"E on clausified, erd off", {"--equality_resolution_with_deletion", "off"}, 2, ProblemSet::Sample,
     ProblemSet::None, {}, Configuration::ClausifyForE},
    {"E on clausified, erd on", {"--equality_resolution_with_deletion", "on"}, 2, ProblemSet::Sample,
     ProblemSet::None, {}, Configuration::ClausifyForE},
    {"E on clausified, ins 1", {"--inequality_splitting", "1"}, 2, ProblemSet::Sample, ProblemSet::None, {},
     Configuration::ClausifyForE},
    {"E on clausified, ins 5", {"--inequality_splitting", "5"}, 2, ProblemSet::Sample, ProblemSet::None, {},
     Configuration::ClausifyForE},
    {"E on clausified, gsp on", {"--general_splitting", "on"}, 2, ProblemSet::Sample, ProblemSet::None, {},
     Configuration::ClausifyForE},
    {"E on clausified, ep R", {"--equality_proxy", "R"}, 2, ProblemSet::Sample, ProblemSet::None, {},
     Configuration::ClausifyForEIncomplete},
    {"E on clausified, ep RS", {"--equality_proxy", "RS"}, 2, ProblemSet::Sample, ProblemSet::None, {},
     Configuration::ClausifyForEIncomplete},
    {"E on clausified, ep RST", {"--equality_proxy", "RST"}, 2, ProblemSet::Sample, ProblemSet::None, {},
     Configuration::ClausifyForEIncomplete},
    {"E on clausified, ep RSTC", {"--equality_proxy", "RSTC"}, 2, ProblemSet::Sample, ProblemSet::None, {},
     Configuration::ClausifyForE},
    {"E on clausified, bce on", {"--blocked_clause_elimination", "on"}, 2, ProblemSet::Sample, ProblemSet::None, {},
     Configuration::ClausifyForE},
    {"E on clausified, icip on", {"--ignore_conjecture_in_preprocessing", "on"}, 2, ProblemSet::Sample,
     ProblemSet::None, {}, Configuration::ClausifyForE},
    // arithmetic steps go to cvc5 (TptpProofCheck.hpp)
    {"arithmetic", {}, 2, ProblemSet::Arithmetic, ProblemSet::Arithmetic, {"*"}},
    {"arithmetic, use_ac_eval off", {"--use_ac_eval", "off"}, 2, ProblemSet::Arithmetic, ProblemSet::Arithmetic,
     {"evaluation"}},
    {"arithmetic, normalize_inequalities on", {"--normalize_inequalities", "on"}, 2, ProblemSet::Arithmetic,
     ProblemSet::None, {"evaluation"}},
    // the theory rules: their steps go to cvc5 where arithmetic occurs
    {"gve on", {"--gaussian_variable_elimination", "on"}, 2, ProblemSet::Arithmetic, ProblemSet::None,
     {"gaussian variable elimination", "evaluation"}},
    {"inst on", {"--instantiation", "on"}, 2, ProblemSet::Arithmetic, ProblemSet::None,
     {"instantiation", "evaluation"}},
    {"thf on", {"--theory_flattening", "on"}, 2, ProblemSet::Arithmetic, ProblemSet::None,
     {"theory flattening", "evaluation"}},
    {"tar off", {"--term_algebra_rules", "off"}, 1, ProblemSet::Arithmetic, ProblemSet::None, {"*"}},
    {"tac axiom, arithmetic", {"--term_algebra_acyclicity", "axiom"}, 1, ProblemSet::Arithmetic, ProblemSet::None,
     {"*"}},
    {"tac rule", {"--term_algebra_acyclicity", "rule"}, 1, ProblemSet::Arithmetic, ProblemSet::None, {"*"}},
    {"tac light", {"--term_algebra_acyclicity", "light"}, 1, ProblemSet::Arithmetic, ProblemSet::None, {"*"}},
    // the term-algebra rules on datatypes
    {"datatypes", {}, 2, ProblemSet::Datatypes, ProblemSet::None, {"*"}},
    {"datatypes, tac rule", {"--term_algebra_acyclicity", "rule"}, 2, ProblemSet::Datatypes, ProblemSet::None,
     {"*"}},
    {"datatypes, tac light", {"--term_algebra_acyclicity", "light"}, 2, ProblemSet::Datatypes, ProblemSet::None,
     {"*"}},
    {"datatypes, tac axiom", {"--term_algebra_acyclicity", "axiom"}, 2, ProblemSet::Datatypes, ProblemSet::None,
     {"*"}},
    {"datatypes, tar off", {"--term_algebra_rules", "off"}, 2, ProblemSet::Datatypes, ProblemSet::None, {"*"}},
    // the same settings on the SMT-LIB scripts, judged against their status
    // or the peers' answers
    {"gve on, SMT-LIB", {"--gaussian_variable_elimination", "on"}, 1, ProblemSet::Smtlib, ProblemSet::None,
     {"gaussian variable elimination"}},
    {"inst on, SMT-LIB", {"--instantiation", "on"}, 1, ProblemSet::Smtlib, ProblemSet::None, {"instantiation"}},
    {"thf on, SMT-LIB", {"--theory_flattening", "on"}, 1, ProblemSet::Smtlib, ProblemSet::None,
     {"theory flattening"}},
    {"tar off, SMT-LIB", {"--term_algebra_rules", "off"}, 2, ProblemSet::SmtlibDatatypes, ProblemSet::None, {}},
    {"tac axiom, SMT-LIB", {"--term_algebra_acyclicity", "axiom"}, 2, ProblemSet::SmtlibDatatypes, ProblemSet::None,
     {}},
    {"tac rule, SMT-LIB", {"--term_algebra_acyclicity", "rule"}, 2, ProblemSet::SmtlibDatatypes, ProblemSet::None,
     {"term algebras acyclicity"}},
    {"tac light, SMT-LIB", {"--term_algebra_acyclicity", "light"}, 2, ProblemSet::SmtlibDatatypes, ProblemSet::None,
     {"term algebras acyclicity"}},
    // the portfolio's strategies clausify in both ways: their clausification
    // steps go to E
    {"casc, one core", {"--mode", "casc", "--cores", "1"}, 5, ProblemSet::Rotated, ProblemSet::None,
     {"cnf transformation"}},
    {"casc_sat, one core", {"--mode", "casc_sat", "--cores", "1"}, 5, ProblemSet::Rotated, ProblemSet::None,
     {"cnf transformation"}},
    {"smtcomp", {"--mode", "smtcomp"}, 6, ProblemSet::Smtlib, ProblemSet::None, {}, Configuration::Smtcomp},
    // instance generation: its refutation steps are checked by E, and every
    // model it prints by the model evaluator; the restart lines restart
    // early (period 100, growing) so that restarts happen on small problems
    {"inst_gen", {"--avatar", "off", "--saturation_algorithm", "inst_gen"}, 2, ProblemSet::Whole, ProblemSet::Epr,
     {"*"}},
    {"inst_gen with resolution",
     {"--avatar", "off", "--saturation_algorithm", "inst_gen", "--inst_gen_with_resolution", "on"},
     2,
     ProblemSet::RotatedEpr,
     ProblemSet::None,
     {"*"}},
    {"inst_gen passive reactivation",
     {"--avatar", "off", "--saturation_algorithm", "inst_gen", "--inst_gen_passive_reactivation", "on"},
     2,
     ProblemSet::RotatedEpr,
     ProblemSet::None,
     {"*"}},
    {"inst_gen lookahead",
     {"--avatar", "off", "--saturation_algorithm", "inst_gen", "--inst_gen_selection", "1011"},
     2,
     ProblemSet::RotatedEpr,
     ProblemSet::None,
     {"*"}},
    {"inst_gen big restarts 0",
     {"--avatar", "off", "--saturation_algorithm", "inst_gen", "--inst_gen_big_restart_ratio", "0",
      "--inst_gen_restart_period", "100", "--inst_gen_restart_period_quotient", "1.5"},
     2,
     ProblemSet::RotatedEpr,
     ProblemSet::None,
     {"*"}},
    {"inst_gen big restarts 0.5",
     {"--avatar", "off", "--saturation_algorithm", "inst_gen", "--inst_gen_big_restart_ratio", "0.5",
      "--inst_gen_restart_period", "100", "--inst_gen_restart_period_quotient", "1.5"},
     2,
     ProblemSet::RotatedEpr,
     ProblemSet::None,
     {"*"}},
    {"inst_gen big restarts 1",
     {"--avatar", "off", "--saturation_algorithm", "inst_gen", "--inst_gen_big_restart_ratio", "1",
      "--inst_gen_restart_period", "100", "--inst_gen_restart_period_quotient", "1.5"},
     2,
     ProblemSet::RotatedEpr,
     ProblemSet::None,
     {"*"}},
    // on uncoloured problems: the interpolant lines after the proof, and
    // AVATAR switched off, must leave the answers and proofs sound
    {"show_interpolant old", {"--show_interpolant", "old"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
    {"color_unblocking on", {"--color_unblocking", "on"}, 1, ProblemSet::Rotated, ProblemSet::None, {}},
};

bool isEprProblem(const std::string& path, const std::string& text)
{
  if (path.find("/Generated/cnf/") != std::string::npos) {
    return true;
  }
  size_t at = text.find("Number of functors");
  if (at == std::string::npos) {
    return false;
  }
  std::string line = text.substr(at, text.find('\n', at) - at);
  return line.find("--- arity") != std::string::npos || line.find("0-0 arity") != std::string::npos;
}

// The text between the FiniteModel markers, empty without a model. A
// bracket holding only comment lines (a model withheld after preprocessing)
// has nothing to check.
std::string modelOf(const std::string& out)
{
  size_t a = out.find("% SZS output start FiniteModel");
  if (a == std::string::npos) {
    return "";
  }
  a = out.find('\n', a) + 1;
  size_t b = out.find("% SZS output end FiniteModel", a);
  if (b == std::string::npos) {
    return "";
  }
  std::string model = out.substr(a, b - a);
  std::istringstream in(model);
  std::string line;
  while (std::getline(in, line)) {
    if (line.find_first_not_of(" \t") != std::string::npos && line[line.find_first_not_of(" \t")] != '%') {
      return model;
    }
  }
  return "";
}

// A fault text when the printed model is not a model of the problem. A tff
// finite model is evaluated on the input formulas themselves (includes
// resolved against the library); an interpretation over the clauses is
// checked on the input itself for a cnf problem without includes, otherwise
// on what --mode clausify prints with the same options.
std::string modelFault(const std::string& model, const std::string& problem, const std::string& zelmarn,
                       const std::vector<std::string>& options, const std::string& base)
{
  if (model.find("tff(") != std::string::npos) {
    ModelEvaluator evaluator;
    if (!evaluator.readProblemFile(problem, libraryRoot())) {
      return "MODEL NOT CHECKED: the problem does not parse: " + evaluator.error();
    }
    if (!evaluator.readModel(model) || !evaluator.check()) {
      return "BAD MODEL: " + evaluator.error();
    }
    return "";
  }
  std::string text = readFile(problem);
  std::string clauses;
  bool plainCnf = text.find("fof(") == std::string::npos && text.find("tff(") == std::string::npos &&
                  text.find("include(") == std::string::npos;
  if (plainCnf) {
    clauses = text;
  } else {
    std::string cmd = "'" + zelmarn + "'";
    for (const std::string& o : options) {
      cmd += " '" + o + "'";
    }
    cmd += " --mode clausify '" + problem + "' > '" + base + ".clausified' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) {
      return "MODEL NOT CHECKED: --mode clausify failed";
    }
    std::istringstream in(readFile(base + ".clausified"));
    std::string line;
    while (std::getline(in, line)) {
      if (line.rfind("WARNING ", 0) != 0) {
        clauses += line + "\n";
      }
    }
  }
  TptpModelCheck check;
  if (!check.readClauses(clauses)) {
    return "MODEL NOT CHECKED: the clauses do not parse: " + check.error();
  }
  if (!check.readModel(model)) {
    return "BAD MODEL: not TPTP: " + check.error();
  }
  if (!check.check()) {
    return "BAD MODEL: " + check.error();
  }
  return "";
}

// A fault text when --mode model_check, given the builder's model over $i
// after a fof or cnf problem, does not find every unit of the problem true
// (the conjecture stored negated): the check and the builder share only
// the signature. Models over more sorts, and tff problems, are not its
// business.
std::string modelCheckFault(const std::string& model, const std::string& problem, const std::string& zelmarn,
                            const std::string& root, const std::string& base)
{
  std::string text = readFile(problem);
  if (text.find("tff(") != std::string::npos || text.find("thf(") != std::string::npos) {
    return "";
  }
  // only the finite-model builder's text (tff units) has this conversion;
  // the instance-generation printer's fof models are checked above
  if (model.find("tff(") == std::string::npos) {
    return "";
  }
  std::string error;
  bool singleSorted = true;
  std::string fof = SingleSortedModel::convert(model, error, singleSorted);
  if (!singleSorted) {
    return "";
  }
  if (fof.empty()) {
    return "MODEL NOT CHECKED by model_check: " + error;
  }
  std::string input = base + ".model_check.p";
  std::ofstream(input) << text << "\nzelmarn(model_check, model_start).\n"
                       << fof << "zelmarn(model_check, model_end).\n";
  std::string output = base + ".model_check.out";
  std::string cmd = "TPTP='" + root + "' '" + zelmarn + "' --mode model_check '" + input + "' > '" + output +
                    "' 2>&1";
  int status = std::system(cmd.c_str());
  std::istringstream lines(readFile(output));
  std::string line;
  std::string checking;
  unsigned verdicts = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("Checking ", 0) == 0 && line != "Checking formulas...") {
      checking = line;
    } else if (line == "Evaluates to True") {
      verdicts++;
    } else if (line == "Evaluates to False") {
      return "BAD MODEL for model_check: " + checking.substr(9) + " evaluates to False";
    } else if (line.rfind("User error: ", 0) == 0) {
      return "BAD MODEL for model_check: " + line.substr(12) + (checking.empty() ? "" : " at " + checking.substr(9));
    }
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 1 || verdicts == 0) {
    return "BAD MODEL for model_check: no verdicts (status " + std::to_string(status) + ")";
  }
  return "";
}

// Rules whose steps hold only where $o has exactly two elements, which E
// does not assume: listed apart as unchecked, like arithmetic steps.
const std::set<std::string> rulesBeyondE = {"fool paramodulation"};

constexpr size_t sampleSize = 30;
// A rotated line's sample: over ten commits it meets all 150 problems.
constexpr size_t rotatedSampleSize = 15;
// the steps of one proof of a rotated line that E is asked about at most,
// beyond those another proof asked already
constexpr size_t rotatedNewSteps = 20;
// E's CPU limit for the axioms of a problem alone
constexpr double axiomsCpuSeconds = 30;
// E's CPU limit on a clausified problem
constexpr double clausifiedCpuSeconds = 5;

// Every (size / 30)-th problem in name order: fixed while the library is.
std::vector<std::string> sampleOf(const std::vector<std::string>& problems)
{
  if (problems.size() <= sampleSize) {
    return problems;
  }
  std::vector<std::string> sample;
  for (size_t i = 0; i < sampleSize; i++) {
    sample.push_back(problems[i * problems.size() / sampleSize]);
  }
  return sample;
}

// Every stride-th problem from an offset that the rotation and the line
// choose, rotatedSampleSize of them: over stride rotations a line meets
// every problem, and lines of one rotation meet different ones.
std::vector<std::string> rotatedSampleOf(const std::vector<std::string>& problems, uint64_t rotation, size_t line)
{
  if (problems.size() <= rotatedSampleSize) {
    return problems;
  }
  size_t stride = (problems.size() + rotatedSampleSize - 1) / rotatedSampleSize;
  std::vector<std::string> sample;
  for (size_t i = (rotation + line) % stride; i < problems.size() && sample.size() < rotatedSampleSize;
       i += stride) {
    sample.push_back(problems[i]);
  }
  return sample;
}

// The rotation of this checkout: the start of its commit's hash, 0 without git.
uint64_t commitRotation()
{
  std::string cmd = "git -C '" ZELMARN_SOURCE_DIR "' rev-parse HEAD 2>/dev/null";
  FILE* git = popen(cmd.c_str(), "r");
  if (!git) {
    return 0;
  }
  char hash[64] = {0};
  bool read = std::fgets(hash, sizeof hash, git) != nullptr;
  pclose(git);
  return read ? std::strtoull(std::string(hash).substr(0, 15).c_str(), nullptr, 16) : 0;
}

// One configuration in one build on one problem set.
struct Run {
  const Configuration* config;
  std::string build; // "Release" or "Debug"
  std::string zelmarn;
  std::vector<std::string> problems;
  bool rotated = false; // a rotated sample: its steps sampled, no retries
  double zelmarnCpu = 0, checkCpu = 0; // seconds; a shared check counts for its first asker
};

struct ProblemResult {
  Szs answer = Szs::None;
  std::vector<std::string> faults; // each makes the problem run fail
  std::vector<std::string> unconfirmed; // "f<n> (<rule>, <why>)"
  unsigned confirmed = 0, exempt = 0, refuted = 0;
  std::vector<std::string> uncheckedTheory; // steps of rules E cannot judge, "f<n> (<rule>)"
  unsigned notSampled = 0; // steps of a rotated line left out of its sample
};

struct ProofCheck {
  size_t run, problem;
  TptpProofCheck check;
};

struct AxiomsCheck {
  size_t run, problem;
  size_t job; // E's, in the pool
};

struct ClausifiedCheck {
  size_t run, problem;
  Szs known;
  size_t job; // E's, in the pool
};

std::string relative(const std::string& problem)
{
  std::string root = libraryRoot();
  return problem.rfind(root + "/", 0) == 0 ? problem.substr(root.size() + 1) : problem;
}

void write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

bool isSmtlib(const std::string& problem) { return problem.size() > 5 && problem.substr(problem.size() - 5) == ".smt2"; }

// The SMT-LIB files with datatypes beside the library, then the small
// generated ones of the tests, in name order each.
std::vector<std::string> datatypeProblems()
{
  std::vector<std::string> res;
  for (const fs::path& dir : {fs::path(libraryRoot()) / ".." / "smtlib" / "AUFDTLIA",
                              fs::path(libraryRoot()) / ".." / "smtlib" / "UFDTLIA",
                              fs::path(ZELMARN_SOURCE_DIR) / "tests" / "tools" / "datatypes"}) {
    std::vector<std::string> here;
    if (fs::is_directory(dir)) {
      for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".smt2") {
          here.push_back(entry.path().string());
        }
      }
    }
    std::sort(here.begin(), here.end());
    res.insert(res.end(), here.begin(), here.end());
  }
  return res;
}

// The type declarations and axioms of a clausified theory problem, one unit
// a line.
std::string theoryUnitsOf(const std::string& clausified)
{
  std::istringstream lines(clausified);
  std::string line;
  std::string unit;
  std::string out;
  while (std::getline(lines, line)) {
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == '%') {
      continue;
    }
    unit += (unit.empty() ? "" : " ") + line.substr(first);
    if (unit.size() >= 2 && unit.compare(unit.size() - 2, 2, ").") == 0) {
      if (unit.find(", type,") != std::string::npos || unit.find(",axiom,") != std::string::npos) {
        out += unit + "\n";
      }
      unit.clear();
    }
  }
  return out;
}

std::string firstLines(const std::string& text, int count);

// The faults of one smtcomp run: a quantifier-free file must be refused
// with status 4, any other must print one word (or nothing, when the outer
// limit ended it) that does not contradict its status.
std::vector<std::string> smtcompFaults(const std::string& file, const ProcessOutcome& o, const std::string& out,
                                       const std::string& err, Szs& answer)
{
  if (!o.started || o.wallKilled || !o.exited) {
    return {crashOf(o, out, err)};
  }
  if (err.find("ERROR: AddressSanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos ||
      err.find("ERROR: LeakSanitizer") != std::string::npos) {
    return {"CRASH sanitizer report\n" + firstLines(err, 8)};
  }
  if (isQuantifierFree(smtlibLogicOf(file))) {
    if (o.status != 4 || out.find("User error: Kein Kinderspiel") == std::string::npos) {
      return {"CRASH a quantifier-free file not refused (status " + std::to_string(o.status) + ")\n" +
              firstLines(out + err, 8)};
    }
    return {};
  }
  // 124: the outer limit's SIGTERM ended the run, which prints nothing then
  bool fits = (o.status == 0 && (out == "sat\n" || out == "unsat\n")) || (o.status == 1 && out == "unknown\n") ||
              (o.status == 124 && out.empty());
  if (!fits) {
    return {"CRASH exit status " + std::to_string(o.status) + " with output\n" + firstLines(out + err, 8)};
  }
  answer = out == "sat\n" ? Szs::Satisfiable : out == "unsat\n" ? Szs::Unsatisfiable : Szs::None;
  Szs known = smtlibStatusOf(file);
  if (contradicts(known, answer)) {
    return {std::string("WRONG ANSWER ") + szsName(answer) + " on a file known " + szsName(known)};
  }
  return {};
}

std::string firstLines(const std::string& text, int count)
{
  std::string out;
  size_t at = 0;
  for (int i = 0; i < count && at < text.size(); i++) {
    size_t e = text.find('\n', at);
    e = e == std::string::npos ? text.size() : e + 1;
    out += "      " + text.substr(at, e - at);
    at = e;
  }
  if (!out.empty() && out.back() != '\n') {
    out += '\n';
  }
  return out;
}

const char* setName(const Run& r, size_t whole)
{
  ProblemSet s = r.build == "Release" ? r.config->release : r.config->debug;
  if (s == ProblemSet::None) {
    // a build the CI leaves out, run by the full run on the line's own set
    s = r.config->release != ProblemSet::None ? r.config->release : r.config->debug;
  }
  if (s == ProblemSet::Arithmetic && r.problems.size() != whole) {
    return "arithmetic set";
  }
  if (s == ProblemSet::Epr && r.problems.size() != whole) {
    return "function-free set";
  }
  if (s == ProblemSet::Datatypes) {
    return "datatype set";
  }
  if (s == ProblemSet::Smtlib) {
    return "SMT-LIB set";
  }
  if (s == ProblemSet::SmtlibDatatypes) {
    return r.problems.size() == smtlibProblems().size() ? "SMT-LIB set" : "SMT-LIB datatype set";
  }
  if (r.rotated && r.problems.size() != whole) {
    return s == ProblemSet::RotatedEpr ? "rotated function-free sample" : "rotated sample";
  }
  return r.problems.size() == whole ? "whole set" : "sample";
}

struct Arguments {
  bool full = false;
  std::set<std::string> only; // none: every line
  std::string release = ZELMARN_SOURCE_DIR "/build/zelmarn";
  std::string debug = ZELMARN_SOURCE_DIR "/build-debug/zelmarn";
  std::string eprover = "eprover";
  std::string cvc5 = "cvc5";
  unsigned jobs = availableCores();
  std::string keep;
  bool rotationGiven = false;
  uint64_t rotation = 0;
};

bool parse(int argc, char** argv, Arguments& a)
{
  for (int i = 1; i < argc; i++) {
    std::string arg = argv[i];
    bool more = i + 1 < argc;
    if (arg == "--full") {
      a.full = true;
    } else if (arg == "--only" && more) {
      a.only.insert(argv[++i]);
    } else if (arg == "--release" && more) {
      a.release = argv[++i];
    } else if (arg == "--debug" && more) {
      a.debug = argv[++i];
    } else if (arg == "--eprover" && more) {
      a.eprover = argv[++i];
    } else if (arg == "--cvc5" && more) {
      a.cvc5 = argv[++i];
    } else if (arg == "--jobs" && more) {
      a.jobs = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
    } else if (arg == "--keep" && more) {
      a.keep = argv[++i];
    } else if (arg == "--rotation" && more) {
      a.rotationGiven = true;
      a.rotation = std::strtoull(argv[++i], nullptr, 16);
    } else {
      return false;
    }
  }
  return true;
}

} // namespace

int main(int argc, char** argv)
{
  auto started = std::chrono::steady_clock::now();
  Arguments args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr, "usage: DevRun [--full] [--only NAME]... [--release ZELMARN] [--debug ZELMARN] "
                         "[--eprover E] [--cvc5 C] [--jobs N] [--keep DIR] [--rotation HEX]\n");
    return 2;
  }
  for (const std::string& name : args.only) {
    if (std::none_of(configurations.begin(), configurations.end(),
                     [&](const Configuration& c) { return c.name == name; })) {
      std::fprintf(stderr, "DevRun: no configuration named '%s'\n", name.c_str());
      return 2;
    }
  }
  std::vector<std::string> problems = libraryProblems();
  if (problems.empty()) {
    std::fprintf(stderr, "DevRun: no problems under %s\n", libraryRoot().c_str());
    return 2;
  }
  std::vector<std::string> sample = sampleOf(problems);
  std::vector<std::string> datatypes = datatypeProblems();
  std::vector<std::string> arithmetic;
  std::vector<std::string> epr;
  for (const std::string& p : problems) {
    if (p.find("/Generated/tff/") != std::string::npos) {
      arithmetic.push_back(p);
    }
    if (isEprProblem(p, readFile(p))) {
      epr.push_back(p);
    }
  }
  std::string root = libraryRoot();
  std::vector<std::string> smtlib = smtlibProblems();
  std::vector<std::string> smtlibDatatypes;
  for (const std::string& p : smtlib) {
    if (readFile(p).find("(declare-datatype") != std::string::npos) {
      smtlibDatatypes.push_back(p);
    }
  }

  uint64_t rotation = args.rotationGiven ? args.rotation : commitRotation();

  std::vector<Run> runs;
  for (size_t ci = 0; ci < configurations.size(); ci++) {
    const Configuration& c = configurations[ci];
    if (!args.only.empty() && !args.only.count(c.name)) {
      continue;
    }
    for (const auto& [build, set, zelmarn] :
         {std::tuple{"Release", c.release, args.release}, std::tuple{"Debug", c.debug, args.debug}}) {
      // The full run widens the line's own set for both builds: an SMT-LIB
      // line stays on the SMT-LIB files, whichever set its CI run uses.
      ProblemSet own = c.release != ProblemSet::None ? c.release : c.debug;
      bool smtlibLine = own == ProblemSet::Smtlib || own == ProblemSet::SmtlibDatatypes;
      ProblemSet s = !args.full ? set : smtlibLine ? ProblemSet::Smtlib : ProblemSet::Whole;
      if (s == ProblemSet::Smtlib || s == ProblemSet::SmtlibDatatypes) {
        if (!smtlib.empty()) {
          runs.push_back({&c, build, zelmarn, s == ProblemSet::Smtlib ? smtlib : smtlibDatatypes});
        }
      } else if (s == ProblemSet::Rotated || s == ProblemSet::RotatedEpr) {
        runs.push_back({&c, build, zelmarn, rotatedSampleOf(s == ProblemSet::Rotated ? problems : epr, rotation, ci),
                        true});
      } else if (s != ProblemSet::None) {
        runs.push_back({&c, build, zelmarn,
                        s == ProblemSet::Whole        ? problems
                        : s == ProblemSet::Arithmetic ? arithmetic
                        : s == ProblemSet::Epr        ? epr
                        : s == ProblemSet::Datatypes  ? datatypes
                                                      : sample});
      }
    }
  }
  if (runs.empty()) {
    std::fprintf(stderr, "DevRun: the lines asked have no problems to run\n");
    return 2;
  }
  for (const Run& r : runs) {
    if (access(r.zelmarn.c_str(), X_OK) != 0) {
      std::fprintf(stderr, "DevRun: no zelmarn at %s (the %s build)\n", r.zelmarn.c_str(), r.build.c_str());
      return 2;
    }
  }

  std::string scratch = args.keep;
  if (scratch.empty()) {
    scratch = makeScratchFolder("zelmarn-dev-");
  } else {
    fs::create_directories(scratch);
  }
  if (scratch.empty()) {
    std::fprintf(stderr, "DevRun: no scratch folder under %s\n", temporaryFolder().c_str());
    return 2;
  }
  std::vector<std::pair<std::string, std::string>> env = {{"TPTP", root}};

  // the term-algebra axioms of each SMT-LIB problem, for the steps of the
  // term-algebra rules: its clausified form with every axiom of its
  // theories, wanted before those proofs are planned
  std::map<std::string, std::string> theoryAxioms;
  {
    std::vector<std::string> smt;
    for (const Run& run : runs) {
      for (const std::string& p : run.problems) {
        if (isSmtlib(p) && std::find(smt.begin(), smt.end(), p) == smt.end()) {
          smt.push_back(p);
        }
      }
    }
    std::vector<ProcessJob> axiomJobs;
    for (size_t i = 0; i < smt.size(); i++) {
      ProcessJob job;
      job.argv = {args.release, "--mode", "tclausify", "--term_algebra_acyclicity", "axiom", "--input_syntax",
                  "smtlib2", smt[i]};
      job.outFile = scratch + "/theory-" + std::to_string(i) + ".out";
      job.errFile = scratch + "/theory-" + std::to_string(i) + ".err";
      job.cpuLimit = 30;
      job.wallLimit = 60;
      axiomJobs.push_back(job);
    }
    runBatch(axiomJobs, args.jobs);
    for (size_t i = 0; i < smt.size(); i++) {
      theoryAxioms[smt[i]] = theoryUnitsOf(readFile(axiomJobs[i].outFile));
    }
  }

  // One pool for everything: the zelmarn runs, longest first, and the
  // checks of each run as soon as it has ended, before any run still
  // waiting. The CI asks E with shorter limits than the full run: at 20 s
  // its retries confirmed none of their 25 steps and took a sixth of its
  // checks' time. Nor does it retry a step whose first question used E's
  // whole limit: those were the large formulas E cannot clausify in time,
  // where the schedule fared no better; the retry is for the steps E gives
  // up on early.
  TptpProofCheckOptions checkOptions;
  checkOptions.eprover = args.eprover;
  checkOptions.cvc5 = args.cvc5;
  checkOptions.jobs = args.jobs;
  checkOptions.stepCpuSeconds = args.full ? 10 : 3;
  checkOptions.retryCpuSeconds = args.full ? 60 : 10;
  std::map<std::string, size_t> questions;
  checkOptions.jobsByQuestion = &questions;
  constexpr double checkPriority = 1000;
  JobPool pool(args.jobs);

  std::vector<std::vector<ProblemResult>> results(runs.size());
  std::vector<ProofCheck> proofChecks;
  std::vector<AxiomsCheck> axiomsChecks;
  std::vector<ClausifiedCheck> clausifiedChecks;
  // the proofs' jobs: the syntax checks and the steps, shared between
  // proofs that ask the same; a step job E's single strategy leaves open
  // gets one retry with E's whole schedule when a line that wants it asks
  struct Asked {
    size_t poolJob = SIZE_MAX;
    size_t run = 0; // the first asker, whose CPU time it counts in
    bool ended = false, wantsRetry = false;
    size_t retry = SIZE_MAX; // in retries
  };
  std::vector<ProcessJob> proofJobs, retries;
  std::vector<Asked> asked;
  std::vector<size_t> retryPoolJobs;
  auto retryIfOpen = [&](size_t k) {
    Asked& a = asked[k];
    if (!a.ended || !a.wantsRetry || a.retry != SIZE_MAX) {
      return;
    }
    Szs e = szsAnswerOf(readFile(proofJobs[k].outFile));
    if (isRefutation(e) || isSatisfiable(e)) {
      return;
    }
    if (!args.full && pool.outcome(a.poolJob).cpuSeconds >= checkOptions.stepCpuSeconds - 0.5) {
      return;
    }
    a.retry = retries.size();
    retries.push_back(eproverJob(checkOptions, proofJobs[k].argv.back(), checkOptions.retryCpuSeconds, true));
    size_t run = a.run;
    retryPoolJobs.push_back(pool.add(retries.back(), checkPriority + checkOptions.retryCpuSeconds,
                                     [&, run](size_t id) { runs[run].checkCpu += pool.outcome(id).cpuSeconds; }));
  };
  // E on a whole problem (a clausified set, a problem's axioms), once for
  // each text
  std::map<std::string, size_t> problemsAsked;
  auto checkJob = [&](const std::string& file, const std::string& text, double cpu, size_t run) {
    ProcessJob job = eproverJob(checkOptions, file, cpu, false);
    job.env = env;
    std::string question = detail::questionOf(job, text);
    auto known = problemsAsked.find(question);
    if (known != problemsAsked.end()) {
      return known->second;
    }
    write(file, text);
    size_t id =
        pool.add(job, checkPriority + cpu, [&, run](size_t id) { runs[run].checkCpu += pool.outcome(id).cpuSeconds; });
    problemsAsked[question] = id;
    return id;
  };

  // judges one ended run of zelmarn and plans what E must confirm
  auto judge = [&](size_t r, size_t p, const ProcessJob& job, const ProcessOutcome& outcome) {
    Run& run = runs[r];
    run.zelmarnCpu += outcome.cpuSeconds;
    ProblemResult& res = results[r][p];
    std::string out = readFile(job.outFile);
    std::string err = readFile(job.errFile);
    if (run.config->kind == Configuration::Smtcomp) {
      res.faults = smtcompFaults(run.problems[p], outcome, out, err, res.answer);
      return;
    }
    if (run.config->kind != Configuration::Prove) {
      if (!outcome.exited || (outcome.status != 0 && outcome.status != 1)) {
        res.faults.push_back("CRASH in clausify mode\n" + firstLines(err.empty() ? out : err, 8));
      } else if (outcome.status == 0 && !hasArithmetic(out)) {
        // E does not reason about arithmetic: such a set is not judged;
        // option warnings share the output with the clauses
        std::istringstream in(out);
        std::string clauses, line;
        while (std::getline(in, line)) {
          if (line.rfind("WARNING ", 0) != 0) {
            clauses += line + "\n";
          }
        }
        size_t i = clausifiedChecks.size();
        clausifiedChecks.push_back({r, p, knownStatusOf(readFile(run.problems[p])),
                                    checkJob(scratch + "/clausified-" + std::to_string(i) + ".p", clauses,
                                             clausifiedCpuSeconds, r)});
      }
      return;
    }
    std::string crash = crashOf(outcome, out, err);
    if (!crash.empty()) {
      res.faults.push_back("CRASH " + crash + "\n" + firstLines(err.empty() ? out : err, 8));
      return;
    }
    std::string text = readFile(run.problems[p]);
    // a script beside the library falls back on the peers' answers
    const std::string& file = run.problems[p];
    Szs known = !isSmtlib(file)                          ? knownStatusOf(text)
                : file.rfind(smtlibRoot() + "/", 0) == 0 ? smtlibStatusOf(file)
                                                         : smtlibStatedStatus(text);
    res.answer = szsAnswerOf(out);
    if (contradicts(known, res.answer)) {
      res.faults.push_back(std::string("WRONG ANSWER ") + szsName(res.answer) + " on a problem known " +
                           szsName(known));
    } else if (res.answer == Szs::ContradictoryAxioms && known == Szs::Theorem) {
      size_t i = axiomsChecks.size();
      axiomsChecks.push_back(
          {r, p,
           checkJob(scratch + "/axioms-" + std::to_string(i) + ".p", withoutConjectures(text), axiomsCpuSeconds, r)});
    }
    std::string proof;
    bool haveProof = proofOf(out, proof);
    if (isRefutation(res.answer) && !haveProof) {
      res.faults.push_back(std::string("NO PROOF after ") + szsName(res.answer));
    }
    if (isSatisfiable(res.answer) && !hasSaturatedSet(out) && !hasLineWith(out, "SZS output start FiniteModel")) {
      res.faults.push_back(std::string("NO SATURATED SET after ") + szsName(res.answer));
    }
    std::string model = modelOf(out);
    if (!model.empty()) {
      std::string fault = modelFault(model, run.problems[p], run.zelmarn, run.config->options, job.outFile);
      if (!fault.empty()) {
        res.faults.push_back(fault);
      }
      fault = modelCheckFault(model, run.problems[p], run.zelmarn, root, job.outFile);
      if (!fault.empty()) {
        res.faults.push_back(fault);
      }
    }
    if (haveProof && proof.find("$array") != std::string::npos) {
      // neither E nor cvc5 reads the array sorts of TPTP: such a proof
      // is listed as unchecked
      res.uncheckedTheory.push_back("the whole proof (arrays)");
      return;
    }
    if (!haveProof) {
      return;
    }
    const std::set<std::string>& rules = run.config->checkedRules;
    auto spaced = [](std::string rule) {
      std::replace(rule.begin(), rule.end(), '_', ' ');
      return rule;
    };
    auto beyondE = [&](const std::string& rule) {
      return run.config->theoryRules.count(rule) || rulesBeyondE.count(rule);
    };
    // the full run asks about every step, as it says; the CI about the
    // line's own rules
    auto isAsked = [&](const std::string& tptpRule) {
      std::string rule = spaced(tptpRule);
      return !beyondE(rule) && (args.full || rules.count("*") || rules.count(rule));
    };
    std::string proofFile = job.outFile + ".proof.p";
    write(proofFile, proof);
    TptpProofCheckOptions stepOptions = checkOptions;
    auto axioms = theoryAxioms.find(run.problems[p]);
    if (axioms != theoryAxioms.end()) {
      stepOptions.theoryAxioms = axioms->second;
    }
    if (run.rotated) {
      stepOptions.maxNewSteps = rotatedNewSteps;
      stepOptions.rotation = rotation;
    }
    size_t planned = proofJobs.size();
    proofChecks.push_back({r, p, planTptpProofCheck(proofFile, stepOptions, proofJobs, isAsked)});
    for (size_t k = planned; k < proofJobs.size(); k++) {
      asked.push_back({SIZE_MAX, r});
      asked[k].poolJob = pool.add(proofJobs[k], checkPriority + proofJobs[k].cpuLimit, [&, k](size_t id) {
        asked[k].ended = true;
        runs[asked[k].run].checkCpu += pool.outcome(id).cpuSeconds;
        retryIfOpen(k);
      });
    }
    for (const StepCheck& step : proofChecks.back().check.steps) {
      if (beyondE(spaced(step.rule))) {
        res.uncheckedTheory.push_back(step.name + " (" + spaced(step.rule) + ")");
      }
      res.notSampled += step.verdict == StepVerdict::NotAsked && step.note == "not sampled";
      // every step wants its retry in the full run; in the CI only those of
      // the line's own rules, on a line not sampled
      if (step.job != SIZE_MAX && !step.byCvc5 && (args.full || (!run.rotated && isAsked(step.rule)))) {
        asked[step.job].wantsRetry = true;
        retryIfOpen(step.job);
      }
    }
  };

  size_t zelmarnJobs = 0;
  for (size_t r = 0; r < runs.size(); r++) {
    Run& run = runs[r];
    results[r].resize(run.problems.size());
    for (size_t p = 0; p < run.problems.size(); p++) {
      std::string base = scratch + "/" + std::to_string(r) + "-" + std::to_string(p);
      ProcessJob job;
      job.outFile = base + ".out";
      job.errFile = base + ".err";
      if (run.config->kind == Configuration::Smtcomp) {
        // SIGTERM from the outer limit ends the portfolio with its workers
        job.argv = {"timeout", std::to_string(run.config->cpuSeconds), run.zelmarn};
        job.argv.insert(job.argv.end(), run.config->options.begin(), run.config->options.end());
        job.argv.push_back(run.problems[p]);
        job.wallLimit = 3.0 * run.config->cpuSeconds + 30;
      } else {
        job.argv = {run.zelmarn};
        job.argv.insert(job.argv.end(), run.config->options.begin(), run.config->options.end());
        job.argv.insert(job.argv.end(), {"--time_limit", std::to_string(run.config->cpuSeconds)});
        if (run.config->kind == Configuration::Prove) {
          job.argv.insert(job.argv.end(), {"--proof", "tptp"});
        } else {
          job.argv.insert(job.argv.end(), {"--mode", "clausify"});
        }
        if (isSmtlib(run.problems[p])) {
          job.argv.insert(job.argv.end(), {"--input_syntax", "smtlib2"});
        }
        job.argv.push_back(run.problems[p]);
        job.env = env;
        // the program stops itself at its limit; these only catch one that
        // does not. Past the limit it still prints what it found (a model
        // it checks first), which the sanitizer build does many times slower.
        job.cpuLimit = run.build == "Debug" ? 10.0 * run.config->cpuSeconds + 10 : run.config->cpuSeconds + 2;
        job.wallLimit = 10.0 * run.config->cpuSeconds + 30;
      }
      pool.add(job, run.config->cpuSeconds,
               [&, r, p](size_t id) { judge(r, p, pool.job(id), pool.outcome(id)); });
      zelmarnJobs++;
    }
  }
  std::fprintf(stderr, "DevRun: %zu zelmarn runs, %u at a time, rotation %llx\n", zelmarnJobs, args.jobs,
               static_cast<unsigned long long>(rotation));
  pool.run();

  // the verdicts, now that every job has ended
  std::vector<ProcessOutcome> proofOutcomes;
  for (const Asked& a : asked) {
    proofOutcomes.push_back(pool.outcome(a.poolJob));
  }
  size_t steps = 0;
  for (ProofCheck& c : proofChecks) {
    steps += c.check.steps.size();
    for (StepCheck& s : c.check.steps) {
      if (s.job != SIZE_MAX && !s.byCvc5) {
        s.retry = asked[s.job].retry;
      }
    }
    judgeTptpProofCheck(c.check, proofJobs, proofOutcomes, retries);
    ProblemResult& res = results[c.run][c.problem];
    for (const std::string& f : c.check.faults) {
      res.faults.push_back("BAD PROOF: " + f);
    }
    for (const StepCheck& s : c.check.steps) {
      res.confirmed += s.verdict == StepVerdict::Confirmed;
      res.exempt += s.verdict == StepVerdict::Exempt;
      if (s.verdict == StepVerdict::Unconfirmed) {
        res.unconfirmed.push_back(s.name + " (" + s.rule + ", " + s.note + ")");
      } else if (s.verdict == StepVerdict::Refuted) {
        res.refuted++;
        res.faults.push_back("REFUTED STEP " + s.name + " (" + s.rule + "): " + s.note + "\n" +
                             firstLines(s.problem, 12));
      }
    }
  }
  std::fprintf(stderr, "DevRun: %zu proofs with %zu steps, %zu E jobs on them (%zu retries), %zu axiom sets and %zu "
                       "clause sets for E\n",
               proofChecks.size(), steps, proofJobs.size(), retries.size(), axiomsChecks.size(),
               clausifiedChecks.size());
  for (const AxiomsCheck& a : axiomsChecks) {
    Szs e = szsAnswerOf(readFile(pool.job(a.job).outFile));
    if (!isRefutation(e)) {
      results[a.run][a.problem].faults.push_back(
          std::string("WRONG ANSWER ContradictoryAxioms on a Theorem problem whose axioms E does not refute (E: ") +
          szsName(e) + ")");
    }
  }
  for (const ClausifiedCheck& c : clausifiedChecks) {
    Szs e = szsAnswerOf(readFile(pool.job(c.job).outFile));
    ProblemResult& res = results[c.run][c.problem];
    res.answer = e;
    bool allowed = isSatisfiable(e) && runs[c.run].config->kind == Configuration::ClausifyForEIncomplete;
    if (contradicts(c.known, e) && !allowed) {
      res.faults.push_back(std::string("WRONG ANSWER from E on the clausified set: ") + szsName(e) +
                           " on a problem known " + szsName(c.known));
    }
  }

  // one summary per run, then the faults
  unsigned passed = 0, failed = 0, wrongTotal = 0;
  std::printf("DEV set: %zu problems, sample of %zu\n", problems.size(), sample.size());
  for (size_t r = 0; r < runs.size(); r++) {
    const Run& run = runs[r];
    unsigned solved = 0, saturated = 0, unknown = 0, wrong = 0, crashes = 0, missing = 0, badProofs = 0,
             confirmed = 0, exempt = 0, unconfirmed = 0, refuted = 0;
    for (const ProblemResult& res : results[r]) {
      solved += isRefutation(res.answer);
      saturated += isSatisfiable(res.answer);
      unknown += !isRefutation(res.answer) && !isSatisfiable(res.answer);
      for (const std::string& f : res.faults) {
        wrong += f.rfind("WRONG", 0) == 0;
        crashes += f.rfind("CRASH", 0) == 0;
        missing += f.rfind("NO ", 0) == 0;
        badProofs += f.rfind("BAD PROOF", 0) == 0;
      }
      confirmed += res.confirmed;
      exempt += res.exempt;
      unconfirmed += static_cast<unsigned>(res.unconfirmed.size());
      refuted += res.refuted;
      (res.faults.empty() ? passed : failed)++;
    }
    wrongTotal += wrong;
    const Configuration& c = *run.config;
    std::string checks = c.checkedRules.empty() ? "no steps checked"
                         : c.checkedRules.count("*") ? "every step checked"
                                                     : "steps of " + *c.checkedRules.begin() + " checked";
    std::printf("%s [%s, %s of %zu, %u s, %s]: solved %u, saturated %u, unknown %u, wrong %u, crashes %u, "
                "missing proofs or sets %u, unreadable proofs %u; steps confirmed %u, exempt %u, unconfirmed %u, "
                "refuted %u\n",
                c.name.c_str(), run.build.c_str(), setName(run, problems.size()), run.problems.size(), c.cpuSeconds,
                checks.c_str(), solved, saturated, unknown, wrong, crashes, missing, badProofs, confirmed, exempt,
                unconfirmed, refuted);
    for (size_t p = 0; p < run.problems.size(); p++) {
      for (const std::string& f : results[r][p].faults) {
        std::printf("  %s: %s%s", relative(run.problems[p]).c_str(), f.c_str(), f.back() == '\n' ? "" : "\n");
      }
    }
    unsigned notSampled = 0;
    for (const ProblemResult& res : results[r]) {
      notSampled += res.notSampled;
    }
    if (notSampled) {
      std::printf("  %u steps not sampled (at most %zu new ones a proof)\n", notSampled, rotatedNewSteps);
    }
    for (size_t p = 0; p < run.problems.size(); p++) {
      const std::vector<std::string>& u = results[r][p].unconfirmed;
      if (!u.empty()) {
        std::string list;
        for (const std::string& s : u) {
          list += (list.empty() ? "" : ", ") + s;
        }
        std::printf("  unconfirmed in %s: %s\n", relative(run.problems[p]).c_str(), list.c_str());
      }
      const std::vector<std::string>& t = results[r][p].uncheckedTheory;
      if (!t.empty()) {
        std::string steps;
        for (const std::string& s : t) {
          steps += (steps.empty() ? "" : ", ") + s;
        }
        std::printf("  unchecked (a theory E lacks) in %s: %s\n", relative(run.problems[p]).c_str(), steps.c_str());
      }
    }
  }
  // where the time goes, for choosing what the CI runs
  std::printf("CPU time per line (zelmarn + checks), rotation %llx:\n", static_cast<unsigned long long>(rotation));
  double zelmarnTotal = 0, checkTotal = 0;
  for (const Run& run : runs) {
    std::printf("  %s [%s]: %.0f s + %.0f s\n", run.config->name.c_str(), run.build.c_str(), run.zelmarnCpu,
                run.checkCpu);
    zelmarnTotal += run.zelmarnCpu;
    checkTotal += run.checkCpu;
  }
  std::printf("  all lines: %.0f s + %.0f s\n", zelmarnTotal, checkTotal);
  if (wrongTotal) {
    std::printf("!!! %u WRONG ANSWERS !!!\n", wrongTotal);
  }
  if (args.keep.empty()) {
    fs::remove_all(scratch);
  } else {
    std::printf("outputs kept in %s\n", scratch.c_str());
  }
  std::printf("DEV runs took %.0f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  std::printf("dev: %u passed, %u failed\n", passed, failed);
  return failed ? 1 : 0;
}
