/*
 * The portfolio against E on the development library: every problem goes
 * to E ("eprover --auto-schedule --tstp-format -s --cpu-limit=N"), to
 * zelmarn's single default strategy (--time_limit N), and to zelmarn
 * --mode casc with --cores 1 and with --cores 8, all at the same limit N.
 * E, the default strategy and casc on one core run one per core; casc on
 * eight cores runs as many at once as eight-core blocks fit the machine.
 *
 * It prints per problem the known status and each run's answer and wall
 * time; then per run the solved counts, the problems only it solves against
 * E, the wrong answers, and the time ratio against E where both solve. The
 * speed-up is the summed wall time over the problems that both core counts
 * solve, at one core divided by that at eight, printed beside the CPU time
 * of the whole process tree (the children's getrusage, workers included).
 *
 * Then --mode casc_sat on the Satisfiable and CounterSatisfiable problems,
 * beside E's and --mode casc's answers of the first part, and --mode
 * smtcomp (under `timeout N`, as its preset's limit is all but endless) on
 * the SMT-LIB scripts beside the library, beside z3, cvc5 and the single
 * default strategy, with solved counts by logic and wrong answers.
 *
 * With "heldout" in place of the development library it takes the TRAIN
 * problems that bench/choose-schedule holds out of its measurement (the
 * rows marked in bench/schedule-problems.tsv), so that what the schedules
 * solve there is not what they were chosen on.
 *
 * Figures, never assertions. Run by bench/run, or by hand:
 * usage: PortfolioBench [seconds (60)] [zelmarn-binary] [first-n-problems]
 *                       [all|casc|smtcomp|heldout (all)] [runs]
 * where runs names the runs to make, joined by commas (E,default,casc-1,
 * casc-8,casc_sat-1, and for the SMT-LIB part z3,cvc5,default,smtcomp;
 * all of them by default), so that a long comparison can leave out what it
 * does not need.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/Timer.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/ProverOutput.hpp"
#include "Support/SmtlibProblems.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace TestSupport;

struct Answer {
  Szs status = Szs::None;
  std::string word;
  double wall = 0;
  double cpu = 0;
  bool crashed = false;
};

bool solved(const Answer& a) { return !a.crashed && (isRefutation(a.status) || isSatisfiable(a.status)); }

bool have(const char* program)
{
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// The SMT-LIB part: every solver on every script, the portfolio under an
// outer limit; counts of solved (sat or unsat) scripts by logic.
void smtcompComparison(int limit, const std::string& zelmarn, const std::string& scratch, const std::string& wanted)
{
  std::vector<std::string> files = smtlibProblems();
  if (files.empty()) {
    std::printf("\nno SMT-LIB scripts under %s\n", smtlibRoot().c_str());
    return;
  }
  std::string n = std::to_string(limit);
  struct Solver {
    std::string name;
    std::vector<std::string> argv;
    unsigned parallel;
    std::vector<Szs> answers;
  };
  unsigned cores = availableCores();
  std::vector<Solver> solvers = {
      {"z3", {"z3", "-T:" + n}, cores, {}},
      {"cvc5", {"cvc5", "--tlimit=" + std::to_string(limit * 1000)}, cores, {}},
      {"default", {zelmarn, "--input_syntax", "smtlib2", "--output_mode", "smtcomp", "--time_limit", n}, cores, {}},
      // the mode takes every core but two: a few at once
      {"smtcomp", {"timeout", n, zelmarn, "--mode", "smtcomp"}, std::max(1u, cores / 8), {}},
  };
  if (!wanted.empty()) {
    std::erase_if(solvers, [&](const Solver& s) { return wanted.find("," + s.name + ",") == std::string::npos; });
  }
  for (size_t i = 0; i < solvers.size();) {
    if (solvers[i].argv[0] != zelmarn && !have(solvers[i].argv[0].c_str())) {
      std::printf("%s not found (bench/setup installs it)\n", solvers[i].name.c_str());
      solvers.erase(solvers.begin() + static_cast<long>(i));
    } else {
      i++;
    }
  }
  std::vector<Szs> known(files.size());
  for (size_t i = 0; i < files.size(); i++) {
    known[i] = smtlibStatusOf(files[i]);
  }
  for (size_t s = 0; s < solvers.size(); s++) {
    std::vector<ProcessJob> jobs;
    for (size_t i = 0; i < files.size(); i++) {
      ProcessJob j;
      j.argv = solvers[s].argv;
      j.argv.push_back(files[i]);
      std::string base = scratch + "/smt-" + std::to_string(s) + "-" + std::to_string(i);
      j.outFile = base + ".out";
      j.errFile = base + ".err";
      j.wallLimit = 2.0 * limit + 30;
      jobs.push_back(j);
    }
    runBatch(jobs, solvers[s].parallel);
    for (const ProcessJob& j : jobs) {
      solvers[s].answers.push_back(smtlibAnswerOf(readFile(j.outFile)));
    }
  }

  std::printf("\nSMT-LIB: %zu scripts, limit %d s\n%-60s %-14s", files.size(), limit, "script", "known");
  for (const Solver& s : solvers) {
    std::printf(" %-14s", s.name.c_str());
  }
  std::printf("\n");
  auto word = [](Szs a) { return a == Szs::Satisfiable ? "sat" : a == Szs::Unsatisfiable ? "unsat" : "-"; };
  for (size_t i = 0; i < files.size(); i++) {
    std::printf("%-60s %-14s", files[i].substr(smtlibRoot().size() + 1).substr(0, 60).c_str(), word(known[i]));
    for (const Solver& s : solvers) {
      std::printf(" %-14s", word(s.answers[i]));
    }
    std::printf("\n");
  }
  std::vector<std::string> logics;
  for (const std::string& f : files) {
    if (std::find(logics.begin(), logics.end(), smtlibLogicOf(f)) == logics.end()) {
      logics.push_back(smtlibLogicOf(f));
    }
  }
  for (const Solver& s : solvers) {
    size_t quantified = 0, quantifiedSolved = 0, wrong = 0;
    std::string byLogic;
    for (const std::string& logic : logics) {
      size_t count = 0, solved = 0;
      for (size_t i = 0; i < files.size(); i++) {
        if (smtlibLogicOf(files[i]) == logic) {
          count++;
          solved += s.answers[i] != Szs::None;
        }
      }
      byLogic += " " + logic + " " + std::to_string(solved) + "/" + std::to_string(count);
    }
    for (size_t i = 0; i < files.size(); i++) {
      wrong += contradicts(known[i], s.answers[i]);
      if (!isQuantifierFree(smtlibLogicOf(files[i]))) {
        quantified++;
        quantifiedSolved += s.answers[i] != Szs::None;
      }
    }
    std::printf("%-8s quantified solved %zu of %zu, wrong %zu; by logic:%s\n", s.name.c_str(), quantifiedSolved,
                quantified, wrong, byLogic.c_str());
  }
}

// The held-out TRAIN problems of bench/schedule-problems.tsv, as paths
// under the TRAIN library.
std::vector<std::string> heldOutProblems(const std::string& trainRoot)
{
  std::ifstream in(std::string(ZELMARN_SOURCE_DIR) + "/bench/schedule-problems.tsv");
  std::vector<std::string> out;
  std::string line;
  std::getline(in, line);
  while (std::getline(in, line)) {
    std::vector<std::string> fields;
    std::stringstream s(line);
    for (std::string f; std::getline(s, f, '\t');) {
      fields.push_back(f);
    }
    if (fields.size() == 8 && fields[7] == "1" && fields[0].rfind("train/", 0) == 0) {
      out.push_back(trainRoot + "/" + fields[0].substr(6));
    }
  }
  return out;
}

struct Prover {
  std::string name;
  std::vector<std::string> argv; // the problem goes last
  unsigned parallel;
  bool isE;
  std::vector<Answer> answers;
};

} // namespace

int main(int argc, char** argv)
{
  // the program's own clock would end this process at its default limit
  Lib::Timer::s_timeLimitEnforcement = false;
  int limit = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
  std::string zelmarn = argc > 2 ? argv[2] : buildDirOf(argv[0]) + "/zelmarn";
  std::string which = argc > 4 ? argv[4] : "all";
  std::string root = libraryRoot();
  std::vector<std::string> problems = libraryProblems();
  if (which == "heldout") {
    root = (std::filesystem::path(root).parent_path() / "tptp-train").string();
    problems = heldOutProblems(root);
  }
  if (argc > 3 && static_cast<size_t>(std::atoi(argv[3])) < problems.size()) {
    problems.resize(static_cast<size_t>(std::max(1, std::atoi(argv[3]))));
  }
  if (problems.empty()) {
    std::printf("no problems under %s\n", root.c_str());
    return 0;
  }
  std::string scratch = makeScratchFolder("zelmarn-portfoliobench-");
  if (scratch.empty()) {
    std::printf("no scratch folder under %s\n", temporaryFolder().c_str());
    return 1;
  }
  // the runs to make, joined by commas and framed by them; empty for all
  std::string wanted = argc > 5 ? std::string(",") + argv[5] + "," : "";
  if (which == "smtcomp") {
    smtcompComparison(limit, zelmarn, scratch, wanted);
    std::string cleanup = "rm -rf '" + scratch + "'";
    return std::system(cleanup.c_str()) == 0 ? 0 : 1;
  }
  unsigned cores = availableCores();
  std::string n = std::to_string(limit);
  std::vector<Prover> provers = {
      {"E", {"eprover", "--auto-schedule", "--tstp-format", "-s", "--cpu-limit=" + n}, cores, true, {}},
      {"default", {zelmarn, "--time_limit", n}, cores, false, {}},
      {"casc-1", {zelmarn, "--mode", "casc", "--cores", "1", "--time_limit", n}, cores, false, {}},
      {"casc-8", {zelmarn, "--mode", "casc", "--cores", "8", "--time_limit", n}, std::max(1u, cores / 8), false, {}},
      // on the satisfiable problems only; the first core count's rival
      {"casc_sat-1", {zelmarn, "--mode", "casc_sat", "--cores", "1", "--time_limit", n}, cores, false, {}},
  };
  if (!have("eprover")) {
    std::printf("eprover not found (bench/setup installs it): zelmarn alone\n");
    provers.erase(provers.begin());
  }
  if (!wanted.empty()) {
    std::erase_if(provers, [&](const Prover& p) { return wanted.find("," + p.name + ",") == std::string::npos; });
    if (provers.empty()) {
      std::printf("no run named %s (E, default, casc-1, casc-8, casc_sat-1)\n", argv[5]);
      return 1;
    }
  }
  std::printf("%zu problems, limit %d s, %u cores\n", problems.size(), limit, cores);
  std::fflush(stdout);

  std::vector<Szs> known(problems.size());
  for (size_t i = 0; i < problems.size(); i++) {
    known[i] = knownStatusOf(readFile(problems[i]));
  }
  for (size_t p = 0; p < provers.size(); p++) {
    Prover& prover = provers[p];
    bool satOnly = prover.name == "casc_sat-1";
    std::vector<ProcessJob> jobs;
    std::vector<bool> skipped(problems.size(), false);
    for (size_t i = 0; i < problems.size(); i++) {
      ProcessJob j;
      if (satOnly && !isSatisfiable(known[i])) {
        j.argv = {"true"};
        jobs.push_back(j);
        skipped[i] = true;
        continue;
      }
      j.argv = prover.argv;
      j.argv.push_back(problems[i]);
      std::string base = scratch + "/" + std::to_string(p) + "-" + std::to_string(i);
      j.outFile = base + ".out";
      j.errFile = base + ".err";
      j.env = {{"TPTP", root}};
      // the portfolio's CPU time is its workers'; the wall clock bounds it
      j.cpuLimit = prover.isE ? limit + 2 : 0;
      j.wallLimit = 2.0 * limit + 30;
      jobs.push_back(j);
    }
    std::vector<ProcessOutcome> runs = runBatch(jobs, prover.parallel);
    prover.answers.resize(problems.size());
    for (size_t i = 0; i < problems.size(); i++) {
      Answer& a = prover.answers[i];
      if (skipped[i]) {
        // not run: shown as "-"
        continue;
      }
      std::string out = readFile(jobs[i].outFile);
      a.word = szsWordOf(out);
      a.status = szsFromWord(a.word);
      a.wall = runs[i].wallSeconds;
      a.cpu = runs[i].cpuSeconds;
      a.crashed = prover.isE ? false : !crashOf(runs[i], out, readFile(jobs[i].errFile)).empty();
    }
  }

  std::printf("\n%-40s %-18s", "problem", "known");
  for (const Prover& p : provers) {
    std::printf(" %-26s", p.name.c_str());
  }
  std::printf("\n");
  for (size_t i = 0; i < problems.size(); i++) {
    std::string name = problems[i].substr(problems[i].rfind('/') + 1);
    std::printf("%-40s %-18s", name.c_str(), szsName(known[i]));
    for (const Prover& p : provers) {
      const Answer& a = p.answers[i];
      std::string shown = a.crashed ? "CRASH" : a.word.empty() ? "-" : a.word;
      std::printf(" %-18s %6.2fs", shown.c_str(), a.wall);
    }
    std::printf("\n");
  }

  std::printf("\n");
  const Prover* e = provers.front().isE ? &provers.front() : nullptr;
  auto named = [&](const char* name) -> const Prover* {
    auto it = std::find_if(provers.begin(), provers.end(), [&](const Prover& p) { return p.name == name; });
    return it == provers.end() ? nullptr : &*it;
  };
  for (const Prover& p : provers) {
    if (p.name == "casc_sat-1") {
      continue;
    }
    size_t solvedCount = 0, wrong = 0, crashes = 0, onlyThis = 0, onlyE = 0, missedQuick = 0;
    double ratioThis = 0, ratioE = 0, cpu = 0;
    for (size_t i = 0; i < problems.size(); i++) {
      const Answer& a = p.answers[i];
      cpu += a.cpu;
      solvedCount += solved(a);
      crashes += a.crashed;
      wrong += !a.crashed && contradicts(known[i], a.status);
      if (e && !p.isE) {
        const Answer& b = e->answers[i];
        onlyThis += solved(a) && !solved(b);
        onlyE += !solved(a) && solved(b);
        missedQuick += !solved(a) && solved(b) && b.wall < 1.0;
        if (solved(a) && solved(b)) {
          ratioThis += a.wall;
          ratioE += b.wall;
        }
      }
    }
    std::printf("%-8s solved %zu of %zu, wrong %zu, crashes %zu, CPU of the process trees %.1f s", p.name.c_str(),
                solvedCount, problems.size(), wrong, crashes, cpu);
    if (e && !p.isE) {
      std::printf(", only it %zu, only E %zu (%zu of them in under 1 s), wall time over E's where both solve %.2f",
                  onlyThis, onlyE, missedQuick, ratioE > 0 ? ratioThis / ratioE : 0.0);
    }
    std::printf("\n");
  }

  // the satisfiable problems: casc_sat beside E and casc on one core
  size_t satisfiable = 0;
  for (Szs k : known) {
    satisfiable += isSatisfiable(k);
  }
  for (const Prover& p : provers) {
    if (p.name == "default" || p.name == "casc-8") {
      continue;
    }
    size_t solvedCount = 0, wrong = 0, crashes = 0;
    for (size_t i = 0; i < problems.size(); i++) {
      if (isSatisfiable(known[i])) {
        solvedCount += solved(p.answers[i]);
        crashes += p.answers[i].crashed;
        wrong += !p.answers[i].crashed && contradicts(known[i], p.answers[i].status);
      }
    }
    std::printf("satisfiable problems, %-10s solved %zu of %zu, wrong %zu, crashes %zu\n", p.name.c_str(),
                solvedCount, satisfiable, wrong, crashes);
  }

  if (const Prover *one = named("casc-1"), *eight = named("casc-8"); one && eight) {
    double wallOne = 0, wallEight = 0, cpuOne = 0, cpuEight = 0;
    size_t both = 0;
    for (size_t i = 0; i < problems.size(); i++) {
      if (solved(one->answers[i]) && solved(eight->answers[i])) {
        both++;
        wallOne += one->answers[i].wall;
        wallEight += eight->answers[i].wall;
        cpuOne += one->answers[i].cpu;
        cpuEight += eight->answers[i].cpu;
      }
    }
    std::printf("speed-up of casc on 8 cores over 1: %.2f (wall %.1f s against %.1f s on the %zu problems both "
                "solve; CPU of the process trees %.1f s against %.1f s)\n",
                wallEight > 0 ? wallOne / wallEight : 0.0, wallOne, wallEight, both, cpuOne, cpuEight);
  }
  std::fflush(stdout);
  if (which == "all") {
    smtcompComparison(limit, zelmarn, scratch, wanted);
  }
  std::string cleanup = "rm -rf '" + scratch + "'";
  if (std::system(cleanup.c_str()) != 0) {
    std::printf("could not remove %s\n", scratch.c_str());
  }
  return 0;
}
