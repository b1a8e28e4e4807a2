/*
 * Proving against E, side by side in one run: every problem of the
 * development library goes to zelmarn (its default mode) and to E
 * ("eprover --auto-schedule --tstp-format -s --cpu-limit=N"), with the same
 * limit N and as many runs at once for each prover (one per core). It
 * prints per problem the known status, each prover's answer, CPU time and
 * peak memory; then the solved counts, the problems only one solves, the
 * wrong answers, the time ratio (E / zelmarn, above 1 means zelmarn is
 * faster) where both solve, and the median peak memory of each.
 *
 * Throughput, on the problems that both run to the limit (no answer after
 * at least 80% of it; zelmarn's LRS gives up just before it): zelmarn's
 * "Active clauses" (--statistics full) per CPU second against E's
 * "# Processed clauses" per CPU second, from a second E run with one
 * strategy ("--auto --soft-cpu-limit=N --cpu-limit=N+5 --print-statistics";
 * E prints its statistics at the soft limit and none at the hard one). Per
 * problem, the median of the ratios and the totals. E simplifies a clause
 * when it selects it, zelmarn when it generates it, so E's processed
 * clauses hold many that zelmarn never selects: the ratio is printed a
 * second time against the processed clauses E keeps for inferences
 * ("...remaining for further processing"), which like zelmarn's active
 * clauses are the given clauses that survived forward simplification.
 *
 * Then zelmarn alone with AVATAR splitting (its default) and with
 * --avatar off: the solved counts of each, the problems AVATAR gains and
 * loses, the wrong answers, the median time ratio where both solve, and
 * the SAT solver's share of the CPU time ("SAT solver time" of
 * --time_statistics).
 *
 * Then zelmarn alone under each simplification that is off by default
 * (backward subsumption resolution, forward and backward subsumption
 * demodulation), with SInE levels as ages, with SInE selection, with goal
 * guessing, with the default preprocessing steps off (function
 * definition elimination, unused predicate definition removal, equality
 * resolution with deletion), and under each setting of the theory rules:
 * the problems each setting proves, and in how much CPU time; under
 * --instantiation on also the peak memory of its runs.
 *
 * zelmarn's proofs (--proof tptp; printing them comes after the search) go
 * through the step-by-step check of TptpProofCheck.hpp: the verdicts per
 * rule and in total, and every refuted step.
 *
 * The generated tff problems (Generated/tff) are summed up apart beside
 * E: solved and wrong. Then every SMT-LIB file of ../shared/problems/smtlib
 * goes to zelmarn (--input_syntax smtlib2): per file the known answer (the
 * header's status when sat or unsat, else z3's or cvc5's), ours and our
 * time beside z3's and cvc5's from peers-dev.tsv; then the solved counts
 * and the wrong answers.
 *
 * A cactus plot (problems solved against per-problem time, one line per
 * prover) goes to ProvingBench-cactus.png and .svg beside this benchmark,
 * drawn by gnuplot.
 *
 * zelmarn's limit is its own --time_limit, on the wall clock; with one run
 * per core that is its CPU time too. Figures, never assertions.
 * With "side-by-side" as third argument it stops after the table against
 * E, the solved counts and the throughput, for a quick before-and-after.
 * usage: ProvingBench [seconds (10)] [zelmarn-binary] [side-by-side]
 */
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Runtime/Timer.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/ProverOutput.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TptpProofCheck.hpp"

namespace {

using namespace TestSupport;

struct Answer {
  Szs status = Szs::None;
  std::string word; // as printed, "" when none
  double cpu = 0;
  long peakKiB = 0;
  bool crashed = false;
  bool atLimit = false; // ran until its limit without an answer
  long clauses = -1;    // the throughput counter, -1 when not printed
};

// A run without an answer that used this much of its limit ran to it.
constexpr double nearLimit = 0.8;

bool solved(const Answer& a) { return isRefutation(a.status) || isSatisfiable(a.status); }

// The number after "<label>" (blanks and a colon between) on a line of the
// output that starts with it behind its comment sign; -1 when none does.
long counterOf(const std::string& output, const std::string& label)
{
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    size_t start = line.find_first_not_of("%# ");
    if (start == std::string::npos || line.compare(start, label.size(), label) != 0) {
      continue;
    }
    size_t colon = line.find(':', start + label.size());
    if (colon == std::string::npos || line.find_first_not_of(' ', start + label.size()) != colon) {
      continue;
    }
    return std::atol(line.c_str() + colon + 1);
  }
  return -1;
}

// The seconds after "<label>:" on a line of the time statistics; -1 when none.
double secondsOf(const std::string& output, const std::string& label)
{
  size_t at = output.find("% " + label + ": ");
  return at == std::string::npos ? -1 : std::atof(output.c_str() + at + label.size() + 4);
}

bool have(const char* program) { return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0; }

double median(std::vector<double> v)
{
  if (v.empty()) {
    return 0;
  }
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string shown(const Answer& a)
{
  if (a.crashed) {
    return "CRASH";
  }
  return a.word.empty() ? "-" : a.word;
}

void cactus(const std::string& dir, const std::vector<std::pair<std::string, std::vector<double>>>& lines, int limit)
{
  std::string data = dir + "/ProvingBench-cactus.dat";
  std::ofstream out(data);
  for (const auto& [name, times] : lines) {
    std::vector<double> t = times;
    std::sort(t.begin(), t.end());
    out << "# " << name << "\n";
    for (size_t i = 0; i < t.size(); i++) {
      out << i + 1 << " " << t[i] << "\n";
    }
    out << "\n\n";
  }
  out.close();
  std::string script = dir + "/ProvingBench-cactus.gp";
  std::ofstream gp(script);
  gp << "set xlabel 'problems solved'\nset ylabel 'CPU time per problem (s)'\nset key left top\n"
     << "set yrange [0:" << limit << "]\nset grid\n";
  // gnuplot refuses a series without points
  std::string plot;
  for (size_t i = 0; i < lines.size(); i++) {
    if (!lines[i].second.empty()) {
      plot += (plot.empty() ? "plot '" : ", '") + data + "' index " + std::to_string(i) +
              " with linespoints title '" + lines[i].first + "'";
    }
  }
  if (plot.empty()) {
    std::printf("no prover solved a problem: no cactus plot\n");
    return;
  }
  for (const char* kind : {"png", "svg"}) {
    gp << "set terminal " << (std::string(kind) == "png" ? "pngcairo size 900,600" : "svg size 900,600") << "\n"
       << "set output '" << dir << "/ProvingBench-cactus." << kind << "'\n"
       << plot << "\n";
  }
  gp.close();
  if (!have("gnuplot")) {
    std::printf("gnuplot not found (bench/setup installs it): no cactus plot; data in %s\n", data.c_str());
    return;
  }
  if (std::system(("gnuplot '" + script + "'").c_str()) == 0) {
    std::printf("cactus plot: %s/ProvingBench-cactus.png and .svg\n", dir.c_str());
  } else {
    std::printf("gnuplot failed on %s\n", script.c_str());
  }
}

// The step check of every proof zelmarn printed, with its counts per rule.
void checkProofs(const std::vector<std::string>& problems, const std::vector<ProcessJob>& zJobs,
                 const std::vector<Answer>& z, const std::string& root)
{
  TptpProofCheckOptions o;
  std::vector<ProcessJob> jobs;
  std::vector<TptpProofCheck> checks;
  std::vector<size_t> of;
  for (size_t i = 0; i < problems.size(); i++) {
    std::string proof;
    if (solved(z[i]) && isRefutation(z[i].status) && proofOf(readFile(zJobs[i].outFile), proof)) {
      std::string file = zJobs[i].outFile + ".proof.p";
      std::ofstream(file) << proof;
      checks.push_back(planTptpProofCheck(file, o, jobs));
      of.push_back(i);
    }
  }
  std::vector<ProcessOutcome> outcomes = runBatch(jobs, o.jobs);
  std::vector<ProcessJob> retries;
  for (TptpProofCheck& c : checks) {
    planRetries(c, o, jobs, retries);
  }
  runBatch(retries, o.jobs);
  std::map<std::string, std::array<unsigned, 4>> perRule;
  std::array<unsigned, 4> total{};
  unsigned failed = 0;
  for (size_t k = 0; k < checks.size(); k++) {
    TptpProofCheck& c = checks[k];
    judgeTptpProofCheck(c, jobs, outcomes, retries);
    std::string name = problems[of[k]].substr(root.size() + 1);
    for (const std::string& f : c.faults) {
      std::printf("!!! BAD PROOF of %s: %s\n", name.c_str(), f.c_str());
    }
    failed += !c.passed();
    for (const StepCheck& s : c.steps) {
      if (s.verdict == StepVerdict::NotAsked) {
        continue;
      }
      perRule[s.rule][static_cast<size_t>(s.verdict)]++;
      total[static_cast<size_t>(s.verdict)]++;
      if (s.verdict == StepVerdict::Refuted) {
        std::printf("!!! REFUTED STEP of %s: %s (%s)\n", name.c_str(), s.name.c_str(), s.rule.c_str());
      }
    }
  }
  std::printf("\nproof steps checked in %zu proofs, %u failing: confirmed %u, exempt %u, unconfirmed %u, refuted %u\n",
              checks.size(), failed, total[0], total[1], total[2], total[3]);
  std::printf("%-44s %9s %9s %11s %9s\n", "rule", "confirmed", "exempt", "unconfirmed", "refuted");
  for (const auto& [rule, counts] : perRule) {
    std::printf("%-44s %9u %9u %11u %9u\n", rule.c_str(), counts[0], counts[1], counts[2], counts[3]);
  }
}

} // namespace

// "sat", "unsat" or "unknown" of an SZS answer.
std::string smtWord(Szs s) { return isRefutation(s) ? "unsat" : isSatisfiable(s) ? "sat" : "unknown"; }

// The SMT-LIB files beside their peers' answers in peers-dev.tsv.
void smtlibSet(const std::string& zelmarn, int limit, unsigned parallel, const std::string& scratch)
{
  std::string dir = libraryRoot() + "/../smtlib";
  std::ifstream table(dir + "/peers-dev.tsv");
  if (!table) {
    std::printf("\nno %s/peers-dev.tsv: no SMT-LIB set\n", dir.c_str());
    return;
  }
  struct Row {
    std::string path, expected, z3, z3s, cvc5, cvc5s;
  };
  std::vector<Row> rows;
  std::string line;
  std::getline(table, line); // the header
  while (std::getline(table, line)) {
    std::istringstream in(line);
    Row r;
    std::string logic;
    std::getline(in, r.path, '\t');
    std::getline(in, logic, '\t');
    std::getline(in, r.expected, '\t');
    std::getline(in, r.z3, '\t');
    std::getline(in, r.z3s, '\t');
    std::getline(in, r.cvc5, '\t');
    std::getline(in, r.cvc5s, '\t');
    if (!r.path.empty()) {
      rows.push_back(r);
    }
  }
  std::vector<ProcessJob> jobs;
  for (size_t i = 0; i < rows.size(); i++) {
    jobs.push_back(libraryJob({zelmarn, "--input_syntax", "smtlib2", "--time_limit", std::to_string(limit), "--statistics",
                        "none", "--proof", "off", dir + "/" + rows[i].path},
                       scratch + "/smt-" + std::to_string(i), dir, limit + 2));
  }
  std::vector<ProcessOutcome> runs = runBatch(jobs, parallel);
  std::printf("\n%-70s %-8s | %-8s %7s | %-8s %7s | %-8s %7s\n", "SMT-LIB file", "known", "zelmarn", "time s", "z3",
              "time s", "cvc5", "time s");
  int ours = 0, z3Solved = 0, cvc5Solved = 0, wrong = 0, crashes = 0;
  std::vector<std::string> wrongFiles;
  for (size_t i = 0; i < rows.size(); i++) {
    const Row& r = rows[i];
    std::string out = readFile(jobs[i].outFile);
    bool crashed = !crashOf(runs[i], out, readFile(jobs[i].errFile)).empty();
    std::string answer = crashed ? "crash" : smtWord(szsFromWord(szsWordOf(out)));
    std::string known = r.expected == "sat" || r.expected == "unsat" ? r.expected
                        : r.z3 == "sat" || r.z3 == "unsat"           ? r.z3
                        : r.cvc5 == "sat" || r.cvc5 == "unsat"       ? r.cvc5
                                                                     : "unknown";
    bool isWrong = known != "unknown" && (answer == "sat" || answer == "unsat") && answer != known;
    crashes += crashed;
    ours += !isWrong && (answer == "sat" || answer == "unsat");
    z3Solved += r.z3 == "sat" || r.z3 == "unsat";
    cvc5Solved += r.cvc5 == "sat" || r.cvc5 == "unsat";
    if (isWrong) {
      wrong++;
      wrongFiles.push_back(r.path);
    }
    std::printf("%-70s %-8s | %-8s %7.2f | %-8s %7s | %-8s %7s\n", r.path.substr(0, 70).c_str(), known.c_str(),
                answer.c_str(), runs[i].cpuSeconds, r.z3.c_str(), r.z3s.c_str(), r.cvc5.c_str(), r.cvc5s.c_str());
  }
  std::printf("SMT-LIB, %zu files at %d s: zelmarn solves %d, z3 %d, cvc5 %d; zelmarn wrong %d, crashes %d\n",
              rows.size(), limit, ours, z3Solved, cvc5Solved, wrong, crashes);
  for (const std::string& w : wrongFiles) {
    std::printf("!!! WRONG on SMT-LIB: %s\n", w.c_str());
  }
}

int main(int argc, char** argv)
{
  // the program's own clock would end this process at its default limit
  Lib::Timer::s_timeLimitEnforcement = false;
  int limit = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  std::string dir = buildDirOf(argv[0]);
  std::string zelmarn = argc > 2 ? argv[2] : dir + "/zelmarn";
  bool sideBySideOnly = argc > 3 && std::string(argv[3]) == "side-by-side";
  std::vector<std::string> problems = libraryProblems();
  if (problems.empty()) {
    std::printf("no problems under %s\n", libraryRoot().c_str());
    return 0;
  }
  bool withE = have("eprover");
  if (!withE) {
    std::printf("eprover not found (bench/setup installs it): zelmarn alone\n");
  }
  std::string root = libraryRoot();
  std::string scratch = makeScratchFolder("zelmarn-provingbench-");
  if (scratch.empty()) {
    std::printf("no scratch folder under %s\n", temporaryFolder().c_str());
    return 1;
  }
  unsigned parallel = availableCores();
  std::string n = std::to_string(limit);
  std::printf("%zu problems, limit %d s, %u runs at a time for each prover\n", problems.size(), limit, parallel);
  std::fflush(stdout);

  // zelmarn, then E, each as a batch of its own at the same parallelism
  std::vector<ProcessJob> zJobs, eJobs;
  for (size_t i = 0; i < problems.size(); i++) {
    std::string base = scratch + "/" + std::to_string(i);
    zJobs.push_back(libraryJob({zelmarn, "--time_limit", n, "--statistics", "full", "--proof", "tptp", problems[i]},
                        base + "-z", root, limit + 2));
    eJobs.push_back(libraryJob({"eprover", "--auto-schedule", "--tstp-format", "-s", "--cpu-limit=" + n, problems[i]},
                        base + "-e", root, limit + 2));
  }
  std::vector<ProcessOutcome> zRuns = runBatch(zJobs, parallel);
  std::vector<ProcessOutcome> eRuns = withE ? runBatch(eJobs, parallel) : std::vector<ProcessOutcome>();

  std::vector<Szs> known(problems.size());
  std::vector<Answer> z(problems.size()), e(problems.size());
  for (size_t i = 0; i < problems.size(); i++) {
    known[i] = knownStatusOf(readFile(problems[i]));
    std::string out = readFile(zJobs[i].outFile);
    z[i].crashed = !crashOf(zRuns[i], out, readFile(zJobs[i].errFile)).empty();
    z[i].word = szsWordOf(out);
    z[i].status = z[i].crashed ? Szs::None : szsFromWord(z[i].word);
    z[i].cpu = zRuns[i].cpuSeconds;
    z[i].peakKiB = zRuns[i].peakKiB;
    // LRS gives up just before the limit, with "Refutation not found"
    z[i].atLimit = !z[i].crashed && !solved(z[i]) &&
                   (hasLineWith(out, "Time limit reached!") || z[i].cpu >= nearLimit * limit);
    z[i].clauses = counterOf(out, "Active clauses");
    if (withE) {
      std::string eOut = readFile(eJobs[i].outFile);
      e[i].word = szsWordOf(eOut);
      e[i].status = szsFromWord(e[i].word);
      e[i].crashed = !eRuns[i].exited && !eRuns[i].wallKilled && eRuns[i].signal != SIGXCPU && eRuns[i].signal != SIGKILL;
      e[i].cpu = eRuns[i].cpuSeconds;
      e[i].peakKiB = eRuns[i].peakKiB;
      e[i].atLimit = !solved(e[i]) && (e[i].word == "ResourceOut" || e[i].word == "Timeout" ||
                                        e[i].cpu >= nearLimit * limit);
    }
  }

  // E's throughput runs, on the problems both left open at the limit
  std::vector<size_t> open;
  std::vector<ProcessJob> tJobs;
  for (size_t i = 0; withE && i < problems.size(); i++) {
    if (z[i].atLimit && e[i].atLimit) {
      open.push_back(i);
      tJobs.push_back(libraryJob({"eprover", "--auto", "--soft-cpu-limit=" + n, "--cpu-limit=" + std::to_string(limit + 5),
                           "--print-statistics", "--tstp-format", "-s", problems[i]},
                          scratch + "/" + std::to_string(i) + "-t", root, limit + 7));
    }
  }
  std::vector<ProcessOutcome> tRuns = runBatch(tJobs, parallel);
  std::vector<double> eRate(problems.size(), -1);
  std::vector<double> eThroughputCpu(problems.size(), 0);
  std::vector<long> eProcessed(problems.size(), -1), eKept(problems.size(), -1);
  for (size_t k = 0; k < open.size(); k++) {
    std::string out = readFile(tJobs[k].outFile);
    long processed = counterOf(out, "Processed clauses");
    // a run that answered under one strategy did not run to the limit
    Szs status = szsAnswerOf(out);
    if (processed >= 0 && !isRefutation(status) && !isSatisfiable(status) && tRuns[k].cpuSeconds > 0) {
      size_t i = open[k];
      eProcessed[i] = processed;
      eKept[i] = counterOf(out, "...remaining for further processing");
      eThroughputCpu[i] = tRuns[k].cpuSeconds;
      eRate[i] = processed / tRuns[k].cpuSeconds;
    }
  }

  std::printf("\n%-44s %-20s | %-20s %8s %8s | %-20s %8s %8s | %11s %11s %7s %11s %7s\n", "problem", "known", "zelmarn",
              "time s", "peak MB", "E", "time s", "peak MB", "active/s", "E proc/s", "ratio", "E kept/s", "ratio");
  int zSolved = 0, eSolved = 0, zOnly = 0, eOnly = 0, zWrong = 0, eWrong = 0, zCrashes = 0;
  double zBothTime = 0, eBothTime = 0;
  std::vector<double> timeRatios, rateRatios, keptRatios;
  double zActiveTotal = 0, zCpuTotal = 0, eProcessedTotal = 0, eKeptTotal = 0, eKeptCpuTotal = 0, eCpuTotal = 0;
  std::vector<double> zTimes, eTimes;
  std::vector<std::string> wrongLines;
  for (size_t i = 0; i < problems.size(); i++) {
    std::string name = problems[i].substr(root.size() + 1);
    bool zOk = solved(z[i]) && !contradicts(known[i], z[i].status);
    bool eOk = withE && solved(e[i]) && !contradicts(known[i], e[i].status);
    if (contradicts(known[i], z[i].status)) {
      zWrong++;
      wrongLines.push_back("zelmarn answered " + z[i].word + " on " + name + ", known " + szsName(known[i]));
    }
    if (withE && contradicts(known[i], e[i].status)) {
      eWrong++;
      wrongLines.push_back("E answered " + e[i].word + " on " + name + ", known " + szsName(known[i]));
    }
    zCrashes += z[i].crashed;
    zSolved += zOk;
    eSolved += eOk;
    zOnly += zOk && !eOk;
    eOnly += eOk && !zOk;
    if (zOk) {
      zTimes.push_back(z[i].cpu);
    }
    if (eOk) {
      eTimes.push_back(e[i].cpu);
    }
    if (zOk && eOk) {
      zBothTime += z[i].cpu;
      eBothTime += e[i].cpu;
      timeRatios.push_back(e[i].cpu / std::max(z[i].cpu, 0.001));
    }
    char rate[64] = "", eRateText[64] = "", ratio[32] = "", keptRateText[64] = "", keptRatio[32] = "";
    if (eRate[i] >= 0 && z[i].clauses >= 0 && z[i].cpu > 0) {
      double zRate = z[i].clauses / z[i].cpu;
      std::snprintf(rate, sizeof rate, "%.0f", zRate);
      std::snprintf(eRateText, sizeof eRateText, "%.0f", eRate[i]);
      std::snprintf(ratio, sizeof ratio, "%.3f", eRate[i] > 0 ? zRate / eRate[i] : 0.0);
      if (eRate[i] > 0) {
        rateRatios.push_back(zRate / eRate[i]);
      }
      if (eKept[i] >= 0) {
        double eKeptRate = static_cast<double>(eKept[i]) / eThroughputCpu[i];
        std::snprintf(keptRateText, sizeof keptRateText, "%.0f", eKeptRate);
        std::snprintf(keptRatio, sizeof keptRatio, "%.3f", eKeptRate > 0 ? zRate / eKeptRate : 0.0);
        if (eKeptRate > 0) {
          keptRatios.push_back(zRate / eKeptRate);
        }
        eKeptTotal += static_cast<double>(eKept[i]);
        eKeptCpuTotal += eThroughputCpu[i];
      }
      zActiveTotal += static_cast<double>(z[i].clauses);
      zCpuTotal += z[i].cpu;
      eProcessedTotal += static_cast<double>(eProcessed[i]);
      eCpuTotal += eThroughputCpu[i];
    }
    std::printf("%-44s %-20s | %-20s %8.2f %8.1f | %-20s %8.2f %8.1f | %11s %11s %7s %11s %7s\n", name.c_str(),
                szsName(known[i]), shown(z[i]).c_str(), z[i].cpu, z[i].peakKiB / 1024.0,
                withE ? shown(e[i]).c_str() : "", e[i].cpu, e[i].peakKiB / 1024.0, rate, eRateText, ratio,
                keptRateText, keptRatio);
  }
  std::printf("\nsolved at %d s: zelmarn %d, E %d of %zu\n", limit, zSolved, eSolved, problems.size());
  std::printf("only zelmarn solves %d, only E solves %d\n", zOnly, eOnly);
  std::printf("wrong answers: zelmarn %d, E %d; zelmarn crashes %d\n", zWrong, eWrong, zCrashes);
  for (const std::string& w : wrongLines) {
    std::printf("!!! WRONG: %s\n", w.c_str());
  }
  if (!timeRatios.empty()) {
    std::printf("time where both solve (%zu problems): zelmarn %.2f s, E %.2f s, ratio E/zelmarn total %.3f, "
                "median %.3f\n",
                timeRatios.size(), zBothTime, eBothTime, eBothTime / std::max(zBothTime, 0.001), median(timeRatios));
  }
  if (!rateRatios.empty() && zCpuTotal > 0 && eCpuTotal > 0) {
    double zTotal = zActiveTotal / zCpuTotal, eTotal = eProcessedTotal / eCpuTotal;
    std::printf("throughput on %zu problems both run to the limit: zelmarn %.0f active clauses/s, E %.0f processed "
                "clauses/s, ratio zelmarn/E total %.3f, median %.3f\n",
                rateRatios.size(), zTotal, eTotal, zTotal / eTotal, median(rateRatios));
    if (!keptRatios.empty() && eKeptTotal > 0) {
      double kTotal = eKeptTotal / eKeptCpuTotal;
      std::printf("the same against E's processed clauses kept for inferences: E %.0f kept clauses/s, ratio "
                  "zelmarn/E total %.3f, median %.3f\n",
                  kTotal, zTotal / kTotal, median(keptRatios));
    }
  } else {
    std::printf("throughput: no problem both ran to the limit\n");
  }
  {
    std::vector<double> zPeaks, ePeaks, peakRatios;
    for (size_t i = 0; withE && i < problems.size(); i++) {
      if (z[i].peakKiB > 0 && e[i].peakKiB > 0) {
        zPeaks.push_back(z[i].peakKiB / 1024.0);
        ePeaks.push_back(e[i].peakKiB / 1024.0);
        peakRatios.push_back(static_cast<double>(z[i].peakKiB) / e[i].peakKiB);
      }
    }
    if (!peakRatios.empty()) {
      std::printf("peak memory on %zu problems: median zelmarn %.1f MB, E %.1f MB; median ratio zelmarn/E %.3f\n",
                  peakRatios.size(), median(zPeaks), median(ePeaks), median(peakRatios));
    }
  }
  if (sideBySideOnly) {
    return 0;
  }
  // AVATAR (on by default) against the search without it, zelmarn only:
  // both modes again, the default one with time statistics for the SAT
  // solver's share of the run.
  {
    std::vector<ProcessJob> onJobs, offJobs;
    for (size_t i = 0; i < problems.size(); i++) {
      std::string base = scratch + "/" + std::to_string(i);
      onJobs.push_back(libraryJob({zelmarn, "--time_limit", n, "--proof", "off", "--time_statistics", "on", problems[i]},
                           base + "-avon", root, limit + 2));
      offJobs.push_back(libraryJob({zelmarn, "--time_limit", n, "--proof", "off", "--avatar", "off", problems[i]},
                            base + "-avoff", root, limit + 2));
    }
    std::vector<ProcessOutcome> onRuns = runBatch(onJobs, parallel);
    std::vector<ProcessOutcome> offRuns = runBatch(offJobs, parallel);
    int onSolved = 0, offSolved = 0, onWrong = 0, offWrong = 0, crashes = 0;
    std::vector<std::string> gained, lost;
    std::vector<double> ratios;
    double satSeconds = 0, runSeconds = 0;
    for (size_t i = 0; i < problems.size(); i++) {
      std::string name = problems[i].substr(root.size() + 1);
      std::string onOut = readFile(onJobs[i].outFile);
      std::string offOut = readFile(offJobs[i].outFile);
      crashes += !crashOf(onRuns[i], onOut, readFile(onJobs[i].errFile)).empty();
      crashes += !crashOf(offRuns[i], offOut, readFile(offJobs[i].errFile)).empty();
      Answer on, off;
      on.status = szsFromWord(szsWordOf(onOut));
      off.status = szsFromWord(szsWordOf(offOut));
      bool onOk = solved(on) && !contradicts(known[i], on.status);
      bool offOk = solved(off) && !contradicts(known[i], off.status);
      if (contradicts(known[i], on.status)) {
        onWrong++;
        std::printf("!!! WRONG with AVATAR: %s\n", name.c_str());
      }
      if (contradicts(known[i], off.status)) {
        offWrong++;
        std::printf("!!! WRONG with --avatar off: %s\n", name.c_str());
      }
      onSolved += onOk;
      offSolved += offOk;
      if (onOk && !offOk) {
        gained.push_back(name);
      }
      if (offOk && !onOk) {
        lost.push_back(name);
      }
      if (onOk && offOk) {
        ratios.push_back(offRuns[i].cpuSeconds / std::max(onRuns[i].cpuSeconds, 0.001));
      }
      double sat = secondsOf(onOut, "SAT solver time");
      if (sat >= 0) {
        satSeconds += sat;
      }
      runSeconds += onRuns[i].cpuSeconds;
    }
    std::printf("\nsolved at %d s: AVATAR %d, --avatar off %d; wrong: AVATAR %d, off %d; crashes %d\n", limit,
                onSolved, offSolved, onWrong, offWrong, crashes);
    for (const std::string& g : gained) {
      std::printf("  AVATAR gains %s\n", g.c_str());
    }
    for (const std::string& l : lost) {
      std::printf("  AVATAR loses %s\n", l.c_str());
    }
    std::printf("time ratio off/AVATAR where both solve (%zu problems): median %.3f\n", ratios.size(),
                median(ratios));
    std::printf("SAT solver time: %.2f s of %.2f s CPU with AVATAR (%.1f%%)\n", satSeconds, runSeconds,
                runSeconds > 0 ? 100 * satSeconds / runSeconds : 0.0);
  }

  // The simplifications that are off by default, each on alone, zelmarn only:
  // how many problems each setting proves, beside the default's count.
  const std::vector<std::vector<std::string>> settings = {{"--backward_subsumption_resolution", "on"},
                                                          {"--forward_subsumption_demodulation", "on"},
                                                          {"--backward_subsumption_demodulation", "on"},
                                                          {"--equational_tautology_removal", "on"},
                                                          // SInE levels as ages, SInE selection, goal guessing
                                                          {"--sine_to_age", "on"},
                                                          {"--sine_selection", "axioms"},
                                                          {"--guess_the_goal", "exists_all"},
                                                          // the default preprocessing steps off
                                                          {"--function_definition_elimination", "none",
                                                           "--unused_predicate_definition_removal", "off",
                                                           "--equality_resolution_with_deletion", "off"},
                                                          // the theory rules
                                                          {"--gaussian_variable_elimination", "on"},
                                                          {"--instantiation", "on"},
                                                          {"--theory_flattening", "on"},
                                                          {"--term_algebra_rules", "off"},
                                                          {"--term_algebra_acyclicity", "axiom"},
                                                          {"--term_algebra_acyclicity", "rule"},
                                                          {"--term_algebra_acyclicity", "light"}};
  for (size_t s = 0; s < settings.size(); s++) {
    std::vector<ProcessJob> sJobs;
    for (size_t i = 0; i < problems.size(); i++) {
      std::vector<std::string> argv = {zelmarn, "--time_limit", n, "--statistics", "none", "--proof", "off"};
      argv.insert(argv.end(), settings[s].begin(), settings[s].end());
      argv.push_back(problems[i]);
      sJobs.push_back(libraryJob(argv, scratch + "/" + std::to_string(i) + "-s" + std::to_string(s), root, limit + 2));
    }
    std::vector<ProcessOutcome> sRuns = runBatch(sJobs, parallel);
    int sSolved = 0, sWrong = 0, sCrashes = 0;
    double sTime = 0;
    std::string shownSetting;
    for (const std::string& word : settings[s]) {
      shownSetting += (shownSetting.empty() ? "" : " ") + word;
    }
    for (size_t i = 0; i < problems.size(); i++) {
      std::string out = readFile(sJobs[i].outFile);
      if (!crashOf(sRuns[i], out, readFile(sJobs[i].errFile)).empty()) {
        sCrashes++;
        continue;
      }
      Answer a;
      a.status = szsFromWord(szsWordOf(out));
      if (contradicts(known[i], a.status)) {
        sWrong++;
        std::printf("!!! WRONG under %s: %s\n", shownSetting.c_str(), problems[i].substr(root.size() + 1).c_str());
      }
      if (solved(a) && !contradicts(known[i], a.status)) {
        sSolved++;
        sTime += sRuns[i].cpuSeconds;
      }
    }
    double zTime = 0;
    for (double t : zTimes) {
      zTime += t;
    }
    std::printf("solved at %d s with %s: zelmarn %d in %.2f s (default %d in %.2f s), wrong %d, crashes %d\n", limit,
                shownSetting.c_str(), sSolved, sTime, zSolved, zTime, sWrong, sCrashes);
    if (settings[s][0] == "--instantiation") {
      // nothing bounds its candidates or instances: the memory each run reaches
      long peak = 0;
      double sum = 0;
      for (const ProcessOutcome& r : sRuns) {
        peak = std::max(peak, r.peakKiB);
        sum += static_cast<double>(r.peakKiB);
      }
      std::printf("peak memory with %s: largest %.1f MB, mean %.1f MB over %zu runs\n", shownSetting.c_str(),
                  peak / 1024.0, sRuns.empty() ? 0.0 : sum / 1024.0 / static_cast<double>(sRuns.size()),
                  sRuns.size());
    }
  }

  // the generated arithmetic problems on their own
  int gCount = 0, gZ = 0, gE = 0, gZWrong = 0, gEWrong = 0;
  for (size_t i = 0; i < problems.size(); i++) {
    if (problems[i].find("/Generated/tff/") == std::string::npos) {
      continue;
    }
    gCount++;
    gZ += solved(z[i]) && !contradicts(known[i], z[i].status);
    gZWrong += contradicts(known[i], z[i].status);
    if (withE) {
      gE += solved(e[i]) && !contradicts(known[i], e[i].status);
      gEWrong += contradicts(known[i], e[i].status);
    }
  }
  std::printf("\nGenerated/tff, %d problems at %d s: zelmarn solves %d (wrong %d), E %d (wrong %d)\n", gCount, limit,
              gZ, gZWrong, gE, gEWrong);
  smtlibSet(zelmarn, limit, parallel, scratch);

  if (withE) {
    checkProofs(problems, zJobs, z, root);
  }

  std::vector<std::pair<std::string, std::vector<double>>> lines = {{"zelmarn", zTimes}};
  if (withE) {
    lines.push_back({"E", eTimes});
  }
  cactus(dir, lines, limit);
  std::filesystem::remove_all(scratch);
  return 0;
}
