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
 * Figures, never assertions. Run by bench/run, or by hand:
 * usage: PortfolioBench [seconds (60)] [zelmarn-binary] [first-n-problems]
 */
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/Timer.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/ProverOutput.hpp"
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
  std::vector<std::string> problems = libraryProblems();
  if (argc > 3 && static_cast<size_t>(std::atoi(argv[3])) < problems.size()) {
    problems.resize(static_cast<size_t>(std::max(1, std::atoi(argv[3]))));
  }
  if (problems.empty()) {
    std::printf("no problems under %s\n", libraryRoot().c_str());
    return 0;
  }
  std::string root = libraryRoot();
  std::string scratch = makeScratchFolder("zelmarn-portfoliobench-");
  if (scratch.empty()) {
    std::printf("no scratch folder under %s\n", temporaryFolder().c_str());
    return 1;
  }
  unsigned cores = availableCores();
  std::string n = std::to_string(limit);
  std::vector<Prover> provers = {
      {"E", {"eprover", "--auto-schedule", "--tstp-format", "-s", "--cpu-limit=" + n}, cores, true, {}},
      {"default", {zelmarn, "--time_limit", n}, cores, false, {}},
      {"casc-1", {zelmarn, "--mode", "casc", "--cores", "1", "--time_limit", n}, cores, false, {}},
      {"casc-8", {zelmarn, "--mode", "casc", "--cores", "8", "--time_limit", n}, std::max(1u, cores / 8), false, {}},
  };
  if (!have("eprover")) {
    std::printf("eprover not found (bench/setup installs it): zelmarn alone\n");
    provers.erase(provers.begin());
  }
  std::printf("%zu problems, limit %d s, %u cores\n", problems.size(), limit, cores);
  std::fflush(stdout);

  std::vector<Szs> known(problems.size());
  for (size_t i = 0; i < problems.size(); i++) {
    known[i] = knownStatusOf(readFile(problems[i]));
  }
  for (size_t p = 0; p < provers.size(); p++) {
    Prover& prover = provers[p];
    std::vector<ProcessJob> jobs;
    for (size_t i = 0; i < problems.size(); i++) {
      ProcessJob j;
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
  for (const Prover& p : provers) {
    size_t solvedCount = 0, wrong = 0, crashes = 0, onlyThis = 0, onlyE = 0;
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
        if (solved(a) && solved(b)) {
          ratioThis += a.wall;
          ratioE += b.wall;
        }
      }
    }
    std::printf("%-8s solved %zu of %zu, wrong %zu, crashes %zu, CPU of the process trees %.1f s", p.name.c_str(),
                solvedCount, problems.size(), wrong, crashes, cpu);
    if (e && !p.isE) {
      std::printf(", only it %zu, only E %zu, wall time over E's where both solve %.2f", onlyThis, onlyE,
                  ratioE > 0 ? ratioThis / ratioE : 0.0);
    }
    std::printf("\n");
  }

  const Prover& one = provers[provers.size() - 2];
  const Prover& eight = provers.back();
  double wallOne = 0, wallEight = 0, cpuOne = 0, cpuEight = 0;
  size_t both = 0;
  for (size_t i = 0; i < problems.size(); i++) {
    if (solved(one.answers[i]) && solved(eight.answers[i])) {
      both++;
      wallOne += one.answers[i].wall;
      wallEight += eight.answers[i].wall;
      cpuOne += one.answers[i].cpu;
      cpuEight += eight.answers[i].cpu;
    }
  }
  std::printf("speed-up of casc on 8 cores over 1: %.2f (wall %.1f s against %.1f s on the %zu problems both solve; "
              "CPU of the process trees %.1f s against %.1f s)\n",
              wallEight > 0 ? wallOne / wallEight : 0.0, wallOne, wallEight, both, cpuOne, cpuEight);
  std::string cleanup = "rm -rf '" + scratch + "'";
  if (std::system(cleanup.c_str()) != 0) {
    std::printf("could not remove %s\n", scratch.c_str());
  }
  return 0;
}
