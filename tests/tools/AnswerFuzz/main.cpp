/*
 * The answer fuzzer: small random problems, each run by zelmarn under a
 * random draw of modes and options and by the peers (E on what it reads,
 * z3 and cvc5 on an SMT-LIB form of every problem), with the answers
 * compared. A refutation against a satisfiable answer is a finding: of
 * zelmarn against the peers when those agree, or of two zelmarn runs
 * against each other when no peer settles the problem. A finding is shrunk
 * (formulas dropped, then subterms replaced, while it still disagrees) and
 * written out as a regression case that --replay runs.
 *
 * One syntax tree serves every form: the TPTP printer writes fof, cnf or
 * tff as the problem's family asks, with the FOOL features ($o terms,
 * $ite, $let) and distinct objects as zelmarn reads them; the E form
 * writes distinct objects as constants with their disequalities; the
 * SMT-LIB form asserts the negated conjecture, writing some symbols in
 * bars (theory symbols too) and others bare, whatever their declaration
 * or binder wrote. Datatypes and arrays exist only in the SMT-LIB family,
 * among them arrays over small sorts whose size alone may refute the
 * problem. Names may need quotes (TPTP) or bars (SMT-LIB), and constants
 * may be named like the model builder's elements. Every finite model
 * zelmarn prints is judged: one that does not read, or whose array sort
 * has not as many elements as there are arrays, is false; cvc5 judges it
 * in the problem's SMT-LIB form with the model's elements and tables put
 * in (unsatisfiable: the model is none), and --mode model_check one over
 * $i alone of a problem over $i alone as well; the tally says how many
 * each checked and why one was not, also by the builder's equality proxy
 * and start size. A reading error on a script z3 and cvc5 both answer is a
 * finding. The builder's runs draw from the options zelmarn lists; on
 * arrays over small sorts they are often without theory axioms, and some
 * problems are cut to what their array sorts' sizes decide.
 *
 * Every saturated set zelmarn prints is judged too (Saturations.hpp): each
 * formula of it over the input's symbols alone must follow from the input,
 * by E; some problems are made of split clauses (SplitProblems.hpp) whose
 * sets hold clauses under several AVATAR components. A problem in four runs
 * under small memory limits, in every mode drawn: such a run ends with a
 * right answer or the memory report, never a crash.
 *
 * Some problems are coloured ones (ColouredProblems.hpp), run under
 * --show_interpolant: every interpolant printed must hold no coloured or
 * introduced symbol, and E must find that it follows from the left part
 * and refutes the right part; a refutation must print one or say why none
 * could be computed.
 *
 * A zelmarn run drawn with a random strategy is replayed, in the shrinker
 * and in the regression case, with the strategy it printed (--decode).
 * Some runs take an encoded strategy of the schedules' shape whose values
 * are at the options' edges (a ratio of 0:0, a selection no list has,
 * numbers at 0, below 0 and past every range, names no choice has), by
 * --decode, beside a random strategy or under --mode random_strategy: a
 * refusal is no finding there, a wrong answer or a crash is.
 * A share of the problems is also printed by --mode output, tclausify or
 * axiom_selection and the printed text solved (Support/PrintedRoundTrip.hpp;
 * of a selection only a refutation counts); a printed text that does not
 * read, of an input that does, is a finding. Some
 * SMT-LIB problems are over datatypes alone, with constraints that hold or
 * fail by what the datatypes mean, and printed by output. Real and
 * rational numerals are often drawn close to one another, so that a
 * rounded printing changes the answer; such a problem is always printed.
 *
 * The files of this folder, by role: the syntax tree and how names are
 * written (Syntax, Names), the forms (TptpPrinter, SmtPrinter); the problem
 * generators (Generator, DatatypeProblems, CloseNumerals, QuestionGenerator,
 * SplitProblems); the runs a problem is given (Catalogue, ConfigDraw, Runs);
 * how answers are judged (Judging, Models, Saturations, Answers, Interpolants) and findings shrunk and saved
 * (Findings); the campaign (Campaign), the regression replay (Replay) and
 * this entry point.
 *
 * usage: AnswerFuzz [--seconds S] [--jobs N] [--seed N] [--zelmarn Z]
 *                   [--work DIR] [--shrink-seconds S] [--save DIR]
 *        AnswerFuzz --replay DIR [--zelmarn Z]
 * The seed defaults to the start of the checkout's commit hash, so that
 * CI meets new problems with every commit. Exit status 1 on a finding (or,
 * replaying, on a case that still disagrees and is not listed in the
 * folder's `pending` file).
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Campaign.hpp"
#include "Findings.hpp"
#include "QuestionGenerator.hpp"
#include "Replay.hpp"
#include "Runs.hpp"
#include "SmtPrinter.hpp"
#include "TptpPrinter.hpp"
#include "Support/FuzzCampaign.hpp"

using namespace AnswerFuzz;

namespace {

// A case as the log shows it: a line of a junction of 10^5 operands is cut
// to its start and its length (the file holds it whole).
void printCase(const std::string& text)
{
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.size() > 1000) {
      line = line.substr(0, 300) + " ... (" + std::to_string(line.size()) + " characters)";
    }
    std::printf("%s\n", line.c_str());
  }
}

} // namespace

int main(int argc, char** argv)
{
  FuzzOptions o;
  o.zelmarn = std::string(ZELMARN_SOURCE_DIR) + "/build/zelmarn";
  auto own = [](const std::string& a, const FuzzOptionValue& value) -> std::optional<int> {
    if (a == "--show") {
      // the forms of one problem, by the seed a finding names
      uint64_t shown = std::strtoull(value().c_str(), nullptr, 0);
      Problem p = problemOf(shown, true);
      std::printf("%s%s", p.family == Family::Smt ? "" : TptpPrinter(p, false).print().c_str(),
                  SmtPrinter(p).print().c_str());
      return 0;
    }
    if (a == "--write") {
      // the files of one problem beside a base path, for the read fuzzer
      uint64_t written = std::strtoull(value().c_str(), nullptr, 0);
      Problem p = problemOf(written, false);
      writeForms(p, value());
      std::printf("%s\n", familyName(p.family));
      return 0;
    }
    std::fprintf(stderr,
                 "usage: AnswerFuzz [--seconds S] [--jobs N] [--seed N] [--zelmarn Z] [--work DIR]\n"
                 "                  [--shrink-seconds S] [--save DIR]\n"
                 "       AnswerFuzz --replay DIR [--zelmarn Z]\n");
    return 2;
  };
  if (std::optional<int> status = readFuzzOptions(argc, argv, "zelmarn-answers", o, own)) {
    return *status;
  }
  Tools tools;
  tools.zelmarn = o.zelmarn;
  if (!o.replayDir.empty()) {
    return replay(tools, o.replayDir, o.work);
  }
  startCampaign("answer fuzz", o);
  Campaign campaign(tools, o.work, o.jobs, o.seed, o.seconds);
  std::vector<Finding> findings = campaign.run();
  const Tally& t = campaign.tally();
  std::printf("answer fuzz: %u problems, %u zelmarn runs, %u peer runs, %zu findings (%zu kinds)\n", t.problems,
              t.zelmarnRuns, t.peerRuns, campaign.seen(), findings.size());
  std::printf("  questions: %u\n", t.questions);
  std::printf("  problems over datatypes alone: %u\n", t.datatypesOnly);
  std::printf("  problems with close real or rational numerals: %u\n", t.closeNumerals);
  std::printf("  problems with a junction of 10^5 operands or more: %u\n", t.bigJunctions);
  std::printf("  problems with a shape nested 2 * 10^4 to 10^6 deep: %u\n", t.deepShapes);
  for (const auto& [f, n] : t.families) {
    std::printf("  %s problems: %u, settled by a peer: %u\n", familyName(f), n,
                t.settledByPeers.count(familyName(f)) ? t.settledByPeers.at(familyName(f)) : 0);
  }
  printCounts(t.answered, "answers from ");
  printCounts(t.models, "models ");
  for (const auto& [builder, hows] : t.builderModels) {
    std::vector<std::string> counts;
    for (const auto& [how, n] : hows) {
      counts.push_back(std::to_string(n) + " " + how);
    }
    std::printf("  builder models, %s: %s\n", builder.c_str(), join(counts, ", ").c_str());
  }
  printCounts(t.answers, "answers ");
  printCounts(t.saturations, "saturation: ");
  printCounts(t.memory, "small memory limit: ");
  printCounts(t.interpolants, "interpolants: ");
  std::printf("  problems of array sizes alone: %u\n", t.arraySizes);
  printCounts(t.peerConflicts, "peer conflict (", ")");
  printCounts(t.crashes, "crash (", ")");
  printCounts(t.userErrors, "user error (", ")");
  Judge judge(tools, o.work);
  ShrinkBudget budget(o.shrinkSeconds);
  for (const Finding& f : findings) {
    double left = budget.left();
    // a share of what is left, so that every finding gets some
    bool model = f.kind == "model" || f.kind == "cvc5-model" || f.kind == "answer" || f.kind == "refused" ||
                 f.kind == "interpolant" || f.kind == "crash" || f.kind == "saturation" ||
                 f.kind == "memory";
    Problem small = model || left < 5 ? f.problem : shrink(f, judge, std::min(left, 90.0));
    std::string file = saveCase(f, small, o.save);
    std::printf("finding %s: %s\n  run: %s\n", f.kind.c_str(), file.c_str(), f.wrong.label().c_str());
    if (!f.coloured.empty()) {
      std::printf("  interpolant %s\n", f.note.c_str());
    } else if (f.truth == Verdict::None) {
      std::printf("  against: %s\n", f.other.label().c_str());
    } else {
      std::printf("  answer %s, peers (%s) %s\n", verdictName(f.wrongVerdict), join(f.peers, ", ").c_str(),
                  verdictName(f.truth));
    }
    printCase(readFile(file));
  }
  return findings.empty() ? 0 : 1;
}
