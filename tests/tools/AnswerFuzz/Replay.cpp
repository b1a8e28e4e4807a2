#include "Replay.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <vector>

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
        pending.insert(line.substr(0, line.find(' ')));
      }
    }
  }
  std::vector<std::string> cases = regressionCases(dir);
  struct Run {
    std::string file;
    std::string options;
    std::string out;
  };
  std::vector<Run> runs;
  std::map<std::string, Verdict> expected;
  JobPool pool(std::min(8u, availableCores()));
  for (const std::string& file : cases) {
    std::istringstream in(readFile(file));
    std::string line;
    bool smt = file.size() > 5 && file.substr(file.size() - 5) == ".smt2";
    std::string lead = smt ? "; " : "% ";
    while (std::getline(in, line) && line.rfind(lead, 0) == 0) {
      std::string rest = line.substr(2);
      if (rest.rfind("run: ", 0) == 0) {
        Run r{file, rest.substr(5), work + "/replay" + std::to_string(runs.size()) + ".out"};
        ProcessJob j;
        std::vector<std::string> options;
        std::istringstream words(r.options);
        for (std::string w; words >> w;) {
          options.push_back(w);
        }
        j.argv = TestSupport::zelmarnArgv(t.zelmarn, options, smt, file, r.out);
        j.outFile = r.out;
        j.cpuLimit = 10;
        j.wallLimit = 20;
        pool.add(j);
        runs.push_back(r);
      } else if (rest.rfind("expected: ", 0) == 0) {
        std::string v = rest.substr(10, rest.find(' ', 10) - 10);
        expected[file] = v == "refutation" ? Verdict::Refutation : Verdict::Model;
      }
    }
  }
  pool.run();
  unsigned passed = 0, failed = 0, waiting = 0;
  std::map<std::string, std::vector<std::pair<std::string, Verdict>>> byCase;
  for (const Run& r : runs) {
    byCase[r.file].push_back({r.options, verdictOf(readFile(r.out))});
  }
  for (const auto& [file, answers] : byCase) {
    std::string fault;
    Verdict seen = expected.count(file) ? expected[file] : Verdict::None;
    std::string seenBy = "expected";
    for (const auto& [options, v] : answers) {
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
  return failed ? 1 : 0;
}

} // namespace AnswerFuzz
