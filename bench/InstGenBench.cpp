/*
 * Instance generation against the default saturation loop, side by side in
 * one run, on the DEV problems without function symbols of positive arity
 * (the Generated/cnf files and the EPR problems by their headers), at one
 * CPU limit.
 *
 * Per loop it prints the problems solved (refuted, found satisfiable), the
 * wrong answers against the header's status, and the CPU time summed over
 * the solved ones. The model printer's own time is the difference, over the
 * problems instance generation finds satisfiable, between a run that prints
 * the model and the same run with proof off, which builds no printer; runs
 * are noisy on a shared machine, so it is given with the number of models.
 *
 * Figures, never assertions. usage: InstGenBench [seconds (5)] [zelmarn]
 */
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/Timer.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace TestSupport;

bool isEpr(const std::string& path)
{
  if (path.find("/Generated/cnf/") != std::string::npos) {
    return true;
  }
  std::string text = readFile(path);
  size_t at = text.find("Number of functors");
  if (at == std::string::npos) {
    return false;
  }
  std::string line = text.substr(at, text.find('\n', at) - at);
  return line.find("--- arity") != std::string::npos || line.find("0-0 arity") != std::string::npos;
}

struct Loop {
  const char* name;
  std::vector<std::string> options;
};

} // namespace

int main(int argc, char** argv)
{
  // the runs take longer than the library's own default time limit
  Lib::Timer::s_timeLimitEnforcement = false;
  int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
  std::string zelmarn = argc > 2 ? argv[2] : buildDirOf(argv[0]) + "/zelmarn";
  std::vector<std::string> problems;
  for (const std::string& p : libraryProblems()) {
    if (isEpr(p)) {
      problems.push_back(p);
    }
  }
  if (problems.empty()) {
    std::fprintf(stderr, "InstGenBench: no problems under %s\n", libraryRoot().c_str());
    return 2;
  }
  std::string scratch = makeScratchFolder("zelmarn-instgen-bench-");
  std::vector<std::pair<std::string, std::string>> env = {{"TPTP", libraryRoot()}};

  const std::vector<Loop> loops = {
      {"inst_gen", {"--avatar", "off", "--saturation_algorithm", "inst_gen"}},
      {"default", {}},
      // the same instance-generation runs without a printer
      {"inst_gen, proof off", {"--avatar", "off", "--saturation_algorithm", "inst_gen", "--proof", "off"}},
  };
  std::vector<ProcessJob> jobs;
  for (size_t l = 0; l < loops.size(); l++) {
    for (size_t p = 0; p < problems.size(); p++) {
      ProcessJob job;
      job.argv = {zelmarn};
      job.argv.insert(job.argv.end(), loops[l].options.begin(), loops[l].options.end());
      job.argv.insert(job.argv.end(), {"--time_limit", std::to_string(seconds), problems[p]});
      job.outFile = scratch + "/" + std::to_string(l) + "-" + std::to_string(p) + ".out";
      job.env = env;
      job.cpuLimit = seconds + 2;
      job.wallLimit = 10.0 * seconds + 30;
      jobs.push_back(job);
    }
  }
  // CPU times, a few runs at a time: little disturbed by each other
  std::vector<ProcessOutcome> outcomes = runBatch(jobs, std::min(4u, availableCores()));

  std::printf("InstGenBench: %zu problems without non-constant functions, %d s CPU each\n", problems.size(),
              seconds);
  std::vector<std::vector<Szs>> answers(loops.size(), std::vector<Szs>(problems.size()));
  for (size_t l = 0; l < 2; l++) {
    unsigned refuted = 0, satisfiable = 0, wrong = 0;
    double cpu = 0;
    for (size_t p = 0; p < problems.size(); p++) {
      size_t j = l * problems.size() + p;
      Szs a = szsAnswerOf(readFile(jobs[j].outFile));
      answers[l][p] = a;
      Szs known = knownStatusOf(readFile(problems[p]));
      wrong += contradicts(known, a);
      refuted += isRefutation(a);
      satisfiable += isSatisfiable(a);
      if (isRefutation(a) || isSatisfiable(a)) {
        cpu += outcomes[j].cpuSeconds;
      }
    }
    std::printf("  %-10s solved %3u (refuted %3u, satisfiable %3u), wrong %u, CPU on solved %.2f s\n",
                loops[l].name, refuted + satisfiable, refuted, satisfiable, wrong, cpu);
  }
  unsigned models = 0;
  double withPrinter = 0, without = 0;
  for (size_t p = 0; p < problems.size(); p++) {
    std::string out = readFile(jobs[p].outFile);
    Szs noPrinter = szsAnswerOf(readFile(jobs[2 * problems.size() + p].outFile));
    if (out.find("SZS output start FiniteModel") == std::string::npos || !isSatisfiable(noPrinter)) {
      continue;
    }
    models++;
    withPrinter += outcomes[p].cpuSeconds;
    without += outcomes[2 * problems.size() + p].cpuSeconds;
  }
  std::printf("  models printed %u; CPU with the printer %.3f s, without %.3f s, printer's share %.3f s\n", models,
              withPrinter, without, withPrinter - without);
  unsigned onlyInstGen = 0, onlyDefault = 0;
  for (size_t p = 0; p < problems.size(); p++) {
    bool ig = isRefutation(answers[0][p]) || isSatisfiable(answers[0][p]);
    bool sa = isRefutation(answers[1][p]) || isSatisfiable(answers[1][p]);
    onlyInstGen += ig && !sa;
    onlyDefault += sa && !ig;
  }
  std::printf("  solved by inst_gen only %u, by the default loop only %u\n", onlyInstGen, onlyDefault);
  return 0;
}
