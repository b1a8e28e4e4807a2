/*
 * Reruns the saved regression cases of a directory and reports for each whether its answers still
 * hold together. The comment lines at the head of a case give its runs and its expected verdict.
 * All runs finish first; their outputs are then checked for saturated sets E refutes, bad endings,
 * printed text that does not read back, and verdicts that disagree. The first fault found in that
 * order decides the case, and a case on the pending list may fail without failing the replay.
 */
#include "Replay.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "Saturations.hpp"
#include "Support/ColouredProblems.hpp"
#include "Support/FuzzCampaign.hpp"
#include "Support/PrintedRoundTrip.hpp"

namespace AnswerFuzz {

namespace fs = std::filesystem;

int replay(const Tools& t, const std::string& dir, const std::string& work)
{
  std::set<std::string> pending;
  {
    std::istringstream in(readFile(dir + "/pending"));
    std::string line;
    while (std::getline(in, line)) {
      if (!line.empty() && line[0] != '#') {
        // The file name ends at the first space, so the rest of a line is free for a remark; a
        // line without a space is taken whole.
        pending.insert(line.substr(0, line.find(' ')));
      }
    }
  }
  std::vector<std::string> cases = regressionCases(dir);
  struct Run {
    std::string file;
    std::string options;
    std::string out;
    Config config;
    size_t job;
  };
  std::vector<Run> runs;
  std::map<std::string, Verdict> expected;
  JobPool pool(std::min(8u, availableCores()));
  for (const std::string& file : cases) {
    std::istringstream in(readFile(file));
    std::string line;
    bool smt = file.size() > 5 && file.substr(file.size() - 5) == ".smt2";
    std::string lead = smt ? "; " : "% ";
    // Reading stops at the first line without the comment lead, so a run: or expected: line
    // further down has no effect.
    while (std::getline(in, line) && line.rfind(lead, 0) == 0) {
      std::string rest = line.substr(2);
      if (rest.rfind("run: ", 0) == 0) {
        // The run's index in the output name keeps several runs of one case from overwriting each
        // other.
        Run r{file, rest.substr(5), work + "/replay" + std::to_string(runs.size()) + ".out", {}, 0};
        std::istringstream words(r.options);
        for (std::string w; words >> w;) {
          r.config.options.push_back(w);
        }
        r.config.smtForm = smt;
        ProcessJob j;
        j.argv = TestSupport::zelmarnArgv(t.zelmarn, r.config.options, smt, file, r.out);
        j.outFile = r.out;
        j.errFile = r.out + ".err";
        j.cpuLimit = 10;
        j.wallLimit = 20;
        // The job's number is kept because its outcome and limits are asked of the pool again
        // after the runs.
        r.job = pool.add(j);
        runs.push_back(r);
      } else if (rest.rfind("expected: ", 0) == 0) {
        // Only the first word counts, and any word but refutation is taken as a model. A second
        // expected: line would replace the first.
        std::string v = rest.substr(10, rest.find(' ', 10) - 10);
        expected[file] = v == "refutation" ? Verdict::Refutation : Verdict::Model;
      }
    }
  }
  pool.run();
  // each saturated set a TPTP case without conjecture prints, asked of E
  // formula by formula as the campaign does
  std::map<std::string, std::string> saturationFaults;
  JobPool checks(std::min(8u, availableCores()));
  for (const Run& r : runs) {
    std::string text = readFile(r.file);
    bool printed = false;
    std::vector<SaturatedUnit> units = printedSaturation(readFile(r.out), printed);
    // The word is looked for in the whole text, so a negated_conjecture role or a mere comment
    // that has it takes the case out as well.
    if (!printed || r.file.substr(r.file.size() - 2) != ".p" || text.find("conjecture") != std::string::npos) {
      continue;
    }
    std::vector<std::string> skipped;
    std::vector<std::string> asked = saturationChecks(units, TestSupport::tptpSymbols(text), 6, skipped);
    for (size_t k = 0; k < asked.size(); k++) {
      std::string problem = r.out + ".saturation" + std::to_string(k) + ".p";
      // The stream is a temporary, closed at the end of this statement, so the problem is complete
      // on disk before E is started on it.
      std::ofstream(problem) << text << saturationDeclarations(units) << asked[k];
      ProcessJob j = eproverJob(t, problem, problem + ".out");
      // The callback runs only under checks.run(), after the loop's variables are gone, so it
      // holds copies of them; the fault map outlives the pool's run and is taken by reference.
      checks.add(j, 0, [&saturationFaults, r, formula = asked[k], result = j.outFile](size_t) {
        // Only a definite model from E is a fault; a check that ends without a verdict says
        // nothing against the set.
        if (verdictOf(readFile(result)) == Verdict::Model) {
          saturationFaults[r.file] = "the saturated set of " + r.options + " holds " +
                                     formula.substr(0, formula.size() - 2) + ", which E finds not to follow";
        }
      });
    }
  }
  checks.run();
  unsigned passed = 0, failed = 0, waiting = 0;
  std::map<std::string, std::vector<std::pair<std::string, Verdict>>> byCase;
  for (const Run& r : runs) {
    // Cases are reported from this map, so a file without a run: line is neither judged nor
    // counted.
    byCase[r.file].push_back({r.options, verdictOf(readFile(r.out))});
  }
  // no run ends by a fault's signal, and one under a small memory limit
  // ends with an answer or the memory report, as the campaign judges them
  std::map<std::string, std::string> endFaults;
  for (const Run& r : runs) {
    // The first fault of a case is the one reported, so its later runs need no look.
    if (endFaults.count(r.file)) {
      continue;
    }
    std::string out = readFile(r.out), err = readFile(r.out + ".err");
    std::string fault = faultSignal(pool.outcome(r.job), out, err);
    // The memory check comes second, so that a signal is reported as such, and it needs the limit
    // the job really ran with.
    if (fault.empty() && memoryLimitOf(r.config)) {
      fault = memoryFault(pool.outcome(r.job), r.config, pool.job(r.job).cpuLimit, out, err);
    }
    if (!fault.empty()) {
      endFaults[r.file] = r.options + ": " + fault;
    }
  }
  // zelmarn's own text of a case must read back, as the campaign judges it
  std::map<std::string, std::string> refusals;
  for (const Run& r : runs) {
    std::string ue = userErrorOf(readFile(r.out), readFile(r.out + ".err"));
    if (!TestSupport::printedByOf(r.config.options).empty() && isReadingError(ue) && !refusals.count(r.file)) {
      refusals[r.file] = r.options + ": printed text: " + ue;
    }
  }
  for (const auto& [file, answers] : byCase) {
    std::string fault = saturationFaults.count(file) ? saturationFaults.at(file) : "";
    if (fault.empty() && endFaults.count(file)) {
      fault = endFaults.at(file);
    }
    if (fault.empty() && refusals.count(file)) {
      fault = refusals.at(file);
    }
    // Without an expected verdict the first run that reaches one sets the standard. If the first
    // run has none, the second says model and the third refutation, the third is reported against
    // the second, with the second's options named.
    Verdict seen = expected.count(file) ? expected[file] : Verdict::None;
    std::string seenBy = "expected";
    for (const auto& [options, v] : answers) {
      if (!fault.empty()) {
        break;
      }
      // A run that gave no verdict contradicts nothing.
      if (v == Verdict::None) {
        continue;
      }
      if (seen != Verdict::None && v != seen) {
        fault = std::string(verdictName(v)) + " from " + options + " against " + verdictName(seen) + " (" + seenBy +
                ")";
        break;
      }
      if (seen == Verdict::None) {
        seen = v;
        seenBy = options;
      }
    }
    std::string name = fs::path(file).filename().string();
    // The pending list holds bare file names, so the lookup goes by name and not by path.
    bool isPending = pending.count(name) > 0;
    if (fault.empty()) {
      passed++;
      if (isPending) {
        std::printf("answer regression %s: passes now; take it off the pending list\n", name.c_str());
      }
    } else if (isPending) {
      waiting++;
      std::printf("answer regression %s: pending, still %s\n", name.c_str(), fault.c_str());
    } else {
      failed++;
      std::printf("answer regression %s FAILED: %s\n", name.c_str(), fault.c_str());
    }
  }
  std::printf("answer regressions: %u passed, %u failed, %u pending\n", passed, failed, waiting);
  // Pending cases are counted apart and leave the exit code at 0.
  return failed ? 1 : 0;
}

} // namespace AnswerFuzz
