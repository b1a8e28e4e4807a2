/*
 * The finite-model builder beside cvc5's finite-model finder on the
 * satisfiable fof and cnf problems of the DEV library and of the TRAIN
 * library (statuses from its list.tsv), both at one CPU limit and the same
 * number of runs at a time:
 *   zelmarn --saturation_algorithm fmb;
 *   cvc5 --lang tptp --finite-model-find.
 *
 * Overall: the problems each tool settles, its wrong answers (a refutation
 * of a satisfiable problem), and the ten problems where cvc5 is fastest
 * relative to zelmarn (an unsettled run counts at the limit). Figures,
 * never assertions.
 *
 * usage: FmbCvc5Bench [seconds (10)] [zelmarn] [runs at a time (4)]
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Runtime/Timer.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace TestSupport;

struct Problem {
  std::string root; // the library it belongs to, which its includes name
  std::string path;
  Szs known;
};

// A TPTP library name of a fof (+) or cnf (-) problem, ABC123+1.p or
// ABC123-1.2.p; the generated tff and typed problems are left out.
bool firstOrder(const std::string& path)
{
  static const std::regex name("[A-Z]{3}[0-9]{3}[+-][0-9]+(\\.[0-9]+)?\\.p");
  size_t slash = path.find_last_of('/');
  return std::regex_match(path.substr(slash == std::string::npos ? 0 : slash + 1), name);
}

void addTrainProblems(std::vector<Problem>& problems)
{
  std::string root = libraryRoot() + "-train";
  std::ifstream list(root + "/list.tsv");
  std::string line;
  while (std::getline(list, line)) {
    size_t tab = line.find('\t');
    if (tab == std::string::npos) {
      continue;
    }
    Szs known = szsFromWord(line.substr(tab + 1));
    std::string path = root + "/" + line.substr(0, tab);
    if (isSatisfiable(known) && firstOrder(path)) {
      problems.push_back({root, path, known});
    }
  }
}

} // namespace

int main(int argc, char** argv)
{
  Lib::Timer::s_timeLimitEnforcement = false;
  int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  std::string zelmarn = argc > 2 ? argv[2] : buildDirOf(argv[0]) + "/zelmarn";
  unsigned parallel = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : std::min(4u, availableCores());
  std::string limit = std::to_string(seconds);

  std::vector<Problem> problems;
  for (const std::string& p : libraryProblems()) {
    Szs k = knownStatusOf(readFile(p));
    if (isSatisfiable(k) && firstOrder(p)) {
      problems.push_back({libraryRoot(), p, k});
    }
  }
  size_t dev = problems.size();
  addTrainProblems(problems);
  if (problems.empty()) {
    std::fprintf(stderr, "FmbCvc5Bench: no satisfiable problems under %s\n", libraryRoot().c_str());
    return 2;
  }
  const std::vector<std::vector<std::string>> tools = {
      {zelmarn, "--saturation_algorithm", "fmb", "--statistics", "none", "--time_limit", limit},
      {"cvc5", "--lang", "tptp", "--finite-model-find", "--tlimit=" + std::to_string(seconds * 1000)},
  };
  const char* names[] = {"zelmarn fmb", "cvc5"};
  std::string scratch = makeScratchFolder("zelmarn-fmb-cvc5-bench-");
  std::vector<ProcessJob> jobs;
  for (size_t t = 0; t < tools.size(); t++) {
    for (size_t p = 0; p < problems.size(); p++) {
      ProcessJob job;
      job.argv = tools[t];
      job.argv.push_back(problems[p].path);
      job.outFile = scratch + "/" + std::to_string(t) + "-" + std::to_string(p) + ".out";
      job.env = {{"TPTP", problems[p].root}};
      job.cpuLimit = seconds + 2;
      job.wallLimit = 4.0 * seconds + 30;
      jobs.push_back(job);
    }
  }
  std::vector<ProcessOutcome> outcomes = runBatch(jobs, parallel);

  std::printf("FmbCvc5Bench: %zu satisfiable fof/cnf problems (%zu DEV, %zu TRAIN), %d s CPU each, %u runs at a "
              "time\n",
              problems.size(), dev, problems.size() - dev, seconds, parallel);
  unsigned settled[2] = {0, 0}, wrong[2] = {0, 0}, onlyOurs = 0, onlyTheirs = 0;
  struct Ratio {
    double ratio;
    std::string line;
  };
  std::vector<Ratio> ratios;
  std::vector<std::string> faults;
  for (size_t p = 0; p < problems.size(); p++) {
    std::string name = problems[p].path.substr(problems[p].root.size() + 1);
    bool solved[2];
    double time[2];
    for (size_t t = 0; t < 2; t++) {
      size_t j = t * problems.size() + p;
      Szs a = szsAnswerOf(readFile(jobs[j].outFile));
      solved[t] = isSatisfiable(a);
      time[t] = solved[t] ? outcomes[j].cpuSeconds : seconds;
      settled[t] += solved[t];
      if (isRefutation(a)) {
        wrong[t]++;
        faults.push_back(std::string(names[t]) + " answers " + szsName(a) + " on " + name);
      }
    }
    onlyOurs += solved[0] && !solved[1];
    onlyTheirs += solved[1] && !solved[0];
    if (solved[1]) {
      char line[256];
      std::snprintf(line, sizeof line, "%-40s zelmarn %s%6.2fs  cvc5 %6.2fs", name.c_str(), solved[0] ? " " : ">",
                    time[0], time[1]);
      ratios.push_back({(time[0] + 0.01) / (time[1] + 0.01), line});
    }
  }
  for (size_t t = 0; t < 2; t++) {
    std::printf("  %-12s settled %3u of %zu, wrong %u\n", names[t], settled[t], problems.size(), wrong[t]);
  }
  std::printf("  settled by zelmarn only %u, by cvc5 only %u\n", onlyOurs, onlyTheirs);
  std::stable_sort(ratios.begin(), ratios.end(), [](const Ratio& a, const Ratio& b) { return a.ratio > b.ratio; });
  std::printf("  where cvc5 is fastest relative to zelmarn (time ratio zelmarn / cvc5):\n");
  for (size_t i = 0; i < ratios.size() && i < 10; i++) {
    std::printf("    %8.1f  %s\n", ratios[i].ratio, ratios[i].line.c_str());
  }
  for (const std::string& f : faults) {
    std::printf("  %s\n", f.c_str());
  }
  return 0;
}
