/*
 * The finite-model builder on the satisfiable DEV problems (Satisfiable or
 * CounterSatisfiable by their headers) beside E and SPASS, every tool at
 * one CPU limit and the same number of runs at a time, includes resolved
 * against the library:
 *   zelmarn --saturation_algorithm fmb, default and contour strategies;
 *   eprover --satauto-schedule --tstp-format -s (a saturation counts as a
 *   satisfiable answer);
 *   SPASS -TPTP ("Completion found" counts as a satisfiable answer).
 *
 * Per problem: the known status, each tool's status and CPU time, and the
 * size of our model (the domain sizes of its sorts). Overall: the
 * satisfiable answers of each tool, the problems only one tool settles, the
 * wrong answers, and our printed models that the test-side evaluator
 * rejects. Figures, never assertions.
 *
 * usage: FmbDevBench [seconds (10)] [zelmarn]
 */
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Runtime/Timer.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/ModelEvaluator.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace TestSupport;

struct Tool {
  const char* name;
  std::vector<std::string> argv; // the problem goes last
  bool ours;
  bool showsSortInfo = false; // its output tells the size constraints found
};

// The answer of a run: ours and E by their status lines, SPASS by its own.
Szs answerOf(const Tool& tool, const std::string& out)
{
  if (tool.name == std::string("SPASS")) {
    if (out.find("SPASS beiseite: Completion found.") != std::string::npos) {
      return Szs::Satisfiable;
    }
    if (out.find("SPASS beiseite: Proof found.") != std::string::npos) {
      return Szs::Unsatisfiable;
    }
    return Szs::None;
  }
  return szsAnswerOf(out);
}

std::string modelText(const std::string& out)
{
  size_t a = out.find("% SZS output start FiniteModel");
  size_t b = out.find("% SZS output end FiniteModel");
  if (a == std::string::npos || b == std::string::npos) {
    return "";
  }
  a = out.find('\n', a) + 1;
  return out.substr(a, b - a);
}

// The domain sizes of the printed model's sorts, joined by "+".
std::string modelSize(const std::string& model)
{
  std::string sizes;
  for (size_t at = model.find("finite_domain"); at != std::string::npos;
       at = model.find("finite_domain", at + 1)) {
    size_t end = model.find(") ).", at);
    unsigned n = 0;
    for (size_t x = model.find("X = ", at); x != std::string::npos && x < end; x = model.find("X = ", x + 1)) {
      n++;
    }
    sizes += (sizes.empty() ? "" : "+") + std::to_string(n);
  }
  return sizes.empty() ? "-" : sizes;
}

// A satisfiable answer whose kind matches the header: a satisfiable answer
// of E or SPASS on a CounterSatisfiable problem is the same finding.
bool settles(Szs known, Szs answer) { return isSatisfiable(answer) && isSatisfiable(known); }

} // namespace

int main(int argc, char** argv)
{
  // the runs take longer than the library's own default time limit
  Lib::Timer::s_timeLimitEnforcement = false;
  int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
  std::string zelmarn = argc > 2 ? argv[2] : buildDirOf(argv[0]) + "/zelmarn";
  std::string limit = std::to_string(seconds);

  std::vector<std::string> problems;
  std::vector<Szs> known;
  for (const std::string& p : libraryProblems()) {
    Szs k = knownStatusOf(readFile(p));
    if (isSatisfiable(k)) {
      problems.push_back(p);
      known.push_back(k);
    }
  }
  if (problems.empty()) {
    std::fprintf(stderr, "FmbDevBench: no satisfiable problems under %s\n", libraryRoot().c_str());
    return 2;
  }
  const std::vector<Tool> tools = {
      {"fmb", {zelmarn, "--saturation_algorithm", "fmb", "--time_limit", limit}, true},
      {"fmb contour",
       {zelmarn, "--saturation_algorithm", "fmb", "--fmb_enumeration_strategy", "contour", "--time_limit", limit},
       true},
      {"E", {"eprover", "--satauto-schedule", "--tstp-format", "-s", "--cpu-limit=" + limit}, false},
      {"SPASS", {"SPASS", "-TPTP", "-TimeLimit=" + limit}, false},
      // the sort adjustments beside the default group, and sort bounds
      {"fmb adjust off", {zelmarn, "--saturation_algorithm", "fmb", "--fmb_adjust_sorts", "off", "--time_limit", limit},
       true},
      {"fmb expand", {zelmarn, "--saturation_algorithm", "fmb", "--fmb_adjust_sorts", "expand", "--time_limit", limit},
       true},
      {"fmb bounds",
       {zelmarn, "--saturation_algorithm", "fmb", "--fmb_detect_sort_bounds", "on", "--show_fmb_sort_info", "on",
        "--time_limit", limit},
       true, true},
  };
  std::string scratch = makeScratchFolder("zelmarn-fmb-dev-bench-");
  std::vector<ProcessJob> jobs;
  for (size_t t = 0; t < tools.size(); t++) {
    for (size_t p = 0; p < problems.size(); p++) {
      ProcessJob job;
      job.argv = tools[t].argv;
      job.argv.push_back(problems[p]);
      job.outFile = scratch + "/" + std::to_string(t) + "-" + std::to_string(p) + ".out";
      job.env = {{"TPTP", libraryRoot()}};
      job.cpuLimit = seconds + 2;
      job.wallLimit = 4.0 * seconds + 30;
      jobs.push_back(job);
    }
  }
  // one parallelism for every tool, low enough that runs barely disturb
  // each other's CPU times
  unsigned parallel = std::min(4u, availableCores());
  std::vector<ProcessOutcome> outcomes = runBatch(jobs, parallel);

  std::printf("FmbDevBench: %zu satisfiable problems, %d s CPU each, %u runs at a time\n", problems.size(), seconds,
              parallel);
  std::printf("  %-52s %-19s", "problem", "known");
  for (const Tool& t : tools) {
    std::printf(" %-26s", t.name);
  }
  std::printf(" model\n");
  std::vector<unsigned> satisfiable(tools.size(), 0), wrong(tools.size(), 0), only(tools.size(), 0);
  unsigned badModels = 0;
  // size constraints found by the runs that show them: non-strict, strict
  unsigned constraints[2] = {0, 0};
  std::vector<std::string> faults;
  std::vector<std::string> missedByAll;
  std::vector<std::string> missedByUs;
  for (size_t p = 0; p < problems.size(); p++) {
    std::string name = problems[p].substr(libraryRoot().size() + 1);
    std::printf("  %-52s %-19s", name.c_str(), szsName(known[p]));
    std::string size = "-";
    std::vector<bool> solved(tools.size(), false);
    bool inappropriate = false;
    for (size_t t = 0; t < tools.size(); t++) {
      size_t j = t * problems.size() + p;
      std::string out = readFile(jobs[j].outFile);
      Szs a = answerOf(tools[t], out);
      if (tools[t].showsSortInfo) {
        for (size_t at = out.find("There were "); at != std::string::npos; at = out.find("There were ", at + 1)) {
          unsigned n = static_cast<unsigned>(std::strtoul(out.c_str() + at + 11, nullptr, 10));
          constraints[out.compare(at + 11 + std::to_string(n).size(), 12, " non-strict ") == 0 ? 0 : 1] += n;
        }
      }
      solved[t] = settles(known[p], a);
      satisfiable[t] += solved[t];
      if (tools[t].ours ? contradicts(known[p], a) : isRefutation(a)) {
        wrong[t]++;
        faults.push_back(std::string(tools[t].name) + " answers " + szsName(a) + " on " + name);
      }
      if (tools[t].ours && isSatisfiable(a)) {
        std::string model = modelText(out);
        ModelEvaluator ev;
        if (!ev.readProblemFile(problems[p], libraryRoot()) || !ev.readModel(model) || !ev.check()) {
          badModels++;
          faults.push_back(std::string(tools[t].name) + " model rejected on " + name + ": " + ev.error());
        }
        if (t == 0 || size == "-") {
          size = modelSize(model);
        }
      }
      // the builder answers problems outside its reach without a status line
      bool declined = tools[t].ours && out.find("Termination reason: Inappropriate") != std::string::npos;
      inappropriate = inappropriate || declined;
      std::string cell = std::string(declined ? "Inappropriate" : szsName(a)) + " " +
                         std::to_string(outcomes[j].cpuSeconds).substr(0, 5) + "s";
      std::printf(" %-26s", cell.c_str());
    }
    std::printf(" %s\n", size.c_str());
    // the two strategies of ours count as one tool for "only one settles"
    bool ours = solved[0] || solved[1];
    bool e = solved[2];
    bool spass = solved[3];
    if (ours && !e && !spass) {
      only[0]++;
    }
    if (e && !ours && !spass) {
      only[2]++;
    }
    if (spass && !ours && !e) {
      only[3]++;
    }
    if (!ours && !e && !spass) {
      missedByAll.push_back(name);
    }
    if (!ours) {
      missedByUs.push_back(name + (e ? ", settled by E" : "") + (spass ? ", settled by SPASS" : "") +
                           (inappropriate ? ", out of the builder's reach" : ""));
    }
  }
  for (size_t t = 0; t < tools.size(); t++) {
    std::printf("  %-12s satisfiable %3u of %zu, wrong %u\n", tools[t].name, satisfiable[t], problems.size(),
                wrong[t]);
  }
  std::printf("  settled by one tool only: zelmarn fmb %u, E %u, SPASS %u; by none %zu\n", only[0], only[2],
              only[3], missedByAll.size());
  std::printf("  size constraints found with sort bounds: %u non-strict, %u strict\n", constraints[0],
              constraints[1]);
  std::printf("  printed models rejected by the evaluator: %u\n", badModels);
  for (const std::string& m : missedByUs) {
    std::printf("  missed by the builder: %s\n", m.c_str());
  }
  for (const std::string& f : faults) {
    std::printf("  %s\n", f.c_str());
  }
  return 0;
}
