/*
 * The time limit on a loaded machine: how far past its limit a run ends,
 * and whether its report still carries the termination reason and the
 * statistics. Problems the default strategy does not settle at the limit
 * (a first pass on an idle machine picks 40 of the library) run once in
 * each loop's setting at -t N, beside 2 x cores busy processes that this
 * program starts and stops itself, so that every run competes for a core
 * as under a benchmark harness or a portfolio.
 *
 * Per setting it prints the largest and the 95th-percentile wall time past
 * the limit, and the number of reports (in the zelmarn output mode; casc
 * prints SZS lines instead) that lack "Termination reason". E runs the same
 * problems beside it at --cpu-limit=N, under the same load, for a peer's
 * figures: its overrun is measured the same way. The runs whose report
 * lacks the reason are listed at the end.
 *
 * Figures, never assertions. Run by bench/run, or by hand:
 * usage: LimitsBench [seconds (2)] [zelmarn-binary] [problem-count (40)]
 */
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/Timer.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace TestSupport;

struct Setting {
  const char* name;
  std::vector<std::string> args;
  bool zelmarnOutput; // the report has the statistics block
};

bool settled(const std::string& out)
{
  return out.find("Refutation found") != std::string::npos || out.find("Satisfiable") != std::string::npos ||
         out.find("SZS status Theorem") != std::string::npos ||
         out.find("SZS status Unsatisfiable") != std::string::npos ||
         out.find("SZS status CounterSatisfiable") != std::string::npos;
}

// Processes that only spin, one per slot, until stopped.
std::vector<pid_t> startLoad(unsigned count)
{
  std::vector<pid_t> pids;
  for (unsigned i = 0; i < count; i++) {
    pid_t p = fork();
    if (p == 0) {
      // gone with this program, however it ends
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      volatile unsigned long spin = 0;
      for (;;) {
        spin = spin + 1;
      }
    }
    if (p > 0) {
      pids.push_back(p);
    }
  }
  return pids;
}

void stopLoad(const std::vector<pid_t>& pids)
{
  for (pid_t p : pids) {
    kill(p, SIGKILL);
  }
  for (pid_t p : pids) {
    waitpid(p, nullptr, 0);
  }
}

double percentile95(std::vector<double> v)
{
  if (v.empty()) {
    return 0;
  }
  std::sort(v.begin(), v.end());
  size_t i = (v.size() * 95 + 99) / 100;
  return v[std::min(v.size(), std::max<size_t>(i, 1)) - 1];
}

} // namespace

int main(int argc, char** argv)
{
  // this program outlasts the library's default limit
  Lib::Timer::s_timeLimitEnforcement = false;
  int limit = argc > 1 ? std::atoi(argv[1]) : 2;
  std::string zelmarn = argc > 2 ? argv[2] : buildDirOf(argv[0]) + "/zelmarn";
  size_t wanted = argc > 3 ? static_cast<size_t>(std::atoi(argv[3])) : 40;
  std::string root = libraryRoot();
  std::vector<std::string> all = libraryProblems();
  if (all.empty()) {
    std::printf("no problems under %s\n", root.c_str());
    return 0;
  }
  std::string scratch = makeScratchFolder("zelmarn-limitsbench-");
  if (scratch.empty()) {
    std::printf("no scratch folder under %s\n", temporaryFolder().c_str());
    return 1;
  }
  unsigned cores = availableCores();
  std::string t = std::to_string(limit);

  // the problems not settled at the limit, picked on an idle machine
  std::vector<ProcessJob> pick;
  for (size_t i = 0; i < all.size(); i++) {
    pick.push_back(libraryJob({zelmarn, "-t", t, all[i]}, scratch + "/pick" + std::to_string(i), root, 0));
    pick.back().wallLimit = limit + 30;
  }
  runBatch(pick, cores);
  std::vector<std::string> problems;
  for (size_t i = 0; i < all.size() && problems.size() < wanted; i++) {
    if (!settled(readFile(pick[i].outFile))) {
      problems.push_back(all[i]);
    }
  }
  std::printf("%zu problems not settled by the default strategy at -t %d; %u cores, %u busy processes\n",
              problems.size(), limit, cores, 2 * cores);

  const std::vector<Setting> settings = {
      {"default", {}, true},
      {"--avatar off", {"--avatar", "off"}, true},
      {"-sa discount", {"-sa", "discount"}, true},
      {"-sa fmb", {"-sa", "fmb"}, true},
      {"-sa inst_gen -av off", {"-sa", "inst_gen", "-av", "off"}, true},
      {"--bfnt on", {"--bfnt", "on"}, true},
      {"--mode casc --cores 2", {"--mode", "casc", "--cores", "2"}, false},
  };
  std::vector<ProcessJob> jobs;
  for (size_t s = 0; s < settings.size(); s++) {
    for (size_t i = 0; i < problems.size(); i++) {
      std::vector<std::string> a = {zelmarn, "-t", t};
      a.insert(a.end(), settings[s].args.begin(), settings[s].args.end());
      a.push_back(problems[i]);
      jobs.push_back(libraryJob(a, scratch + "/r" + std::to_string(s) + "_" + std::to_string(i), root, 0));
      jobs.back().wallLimit = limit + 60;
    }
  }
  bool haveE = std::system("command -v eprover >/dev/null 2>&1") == 0;
  std::vector<ProcessJob> eJobs;
  if (haveE) {
    for (size_t i = 0; i < problems.size(); i++) {
      eJobs.push_back(libraryJob({"eprover", "--auto-schedule", "--tstp-format", "-s", "--cpu-limit=" + t, problems[i]},
                                 scratch + "/e" + std::to_string(i), root, 0));
      eJobs.back().wallLimit = limit + 60;
    }
  }

  std::vector<pid_t> load = startLoad(2 * cores);
  std::vector<ProcessOutcome> outcomes = runBatch(jobs, cores);
  std::vector<ProcessOutcome> eOutcomes = haveE ? runBatch(eJobs, cores) : std::vector<ProcessOutcome>();
  stopLoad(load);

  std::printf("\n%-24s %6s %12s %12s %10s %10s\n", "setting", "runs", "max past s", "p95 past s", "no reason",
              "killed");
  std::vector<std::string> missing;
  for (size_t s = 0; s < settings.size(); s++) {
    std::vector<double> past;
    unsigned noReason = 0;
    unsigned killed = 0;
    for (size_t i = 0; i < problems.size(); i++) {
      const ProcessOutcome& o = outcomes[s * problems.size() + i];
      std::string out = readFile(jobs[s * problems.size() + i].outFile);
      past.push_back(std::max(0.0, o.wallSeconds - limit));
      killed += o.wallKilled || !o.exited;
      if (settings[s].zelmarnOutput && !settled(out) && out.find("Termination reason") == std::string::npos) {
        noReason++;
        missing.push_back(std::string(settings[s].name) + ": " + problems[i]);
      }
    }
    char reason[16];
    std::snprintf(reason, sizeof reason, "%u", noReason);
    std::printf("%-24s %6zu %12.3f %12.3f %10s %10u\n", settings[s].name, problems.size(),
                *std::max_element(past.begin(), past.end()), percentile95(past),
                settings[s].zelmarnOutput ? reason : "n/a", killed);
  }
  if (haveE) {
    std::vector<double> past;
    for (const ProcessOutcome& o : eOutcomes) {
      past.push_back(std::max(0.0, o.wallSeconds - limit));
    }
    std::printf("%-24s %6zu %12.3f %12.3f %10s %10s\n", "E --cpu-limit (peer)", problems.size(),
                *std::max_element(past.begin(), past.end()), percentile95(past), "n/a", "");
  }
  if (!missing.empty()) {
    std::printf("\nreports without a termination reason:\n");
    for (const std::string& m : missing) {
      std::printf("  %s\n", m.c_str());
    }
  }
  std::string cleanup = "rm -rf '" + scratch + "'";
  return std::system(cleanup.c_str()) == 0 ? 0 : 1;
}
