/*
 * FuzzCampaign: what the answer and the read fuzzers' mains share, so that
 * the two take the same options and print their campaigns alike: the
 * command line (the options both know, a tool's own ones handed to it),
 * the seed from the checkout's commit, the start and tally lines, the
 * regression cases of a folder, a campaign's clock and loop, and the
 * shrinkers' common budget.
 */
#ifndef TESTS_SUPPORT_FUZZCAMPAIGN_HPP
#define TESTS_SUPPORT_FUZZCAMPAIGN_HPP

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"

namespace TestSupport {

struct FuzzOptions {
  std::string zelmarn;
  double seconds = 60;
  double shrinkSeconds = 60;
  unsigned jobs = std::min(8u, availableCores());
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string work;
  std::string save;
  std::string replayDir;
};

// An option's value, the next argument; a missing one ends the tool.
using FuzzOptionValue = std::function<std::string()>;

// A tool's own option: std::nullopt to go on, else the exit status to end
// with (an unknown option prints the tool's usage and gives 2).
using FuzzOwnOption = std::function<std::optional<int>(const std::string& option, const FuzzOptionValue& value)>;

// Reads the command line into o (whose zelmarn is the default); the work
// folder defaults to $TMPDIR (or /tmp) and workName, and is made and made
// absolute. Returns the status to end with when an option ends the tool.
inline std::optional<int> readFuzzOptions(int argc, char** argv, const std::string& workName, FuzzOptions& o,
                                          const FuzzOwnOption& own)
{
  o.work = (getenv("TMPDIR") ? std::string(getenv("TMPDIR")) : std::string("/tmp")) + "/" + workName;
  for (int i = 1; i < argc; i++) {
    std::string a = argv[i];
    FuzzOptionValue value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--seconds") {
      o.seconds = std::atof(value().c_str());
    } else if (a == "--shrink-seconds") {
      o.shrinkSeconds = std::atof(value().c_str());
    } else if (a == "--jobs") {
      o.jobs = static_cast<unsigned>(std::atoi(value().c_str()));
    } else if (a == "--seed") {
      o.seed = std::strtoull(value().c_str(), nullptr, 0);
      o.seedGiven = true;
    } else if (a == "--zelmarn") {
      o.zelmarn = std::filesystem::absolute(value()).string();
    } else if (a == "--work") {
      o.work = value();
    } else if (a == "--save") {
      o.save = value();
    } else if (a == "--replay") {
      o.replayDir = value();
    } else if (std::optional<int> status = own(a, value)) {
      return status;
    }
  }
  std::filesystem::create_directories(o.work);
  o.work = std::filesystem::absolute(o.work).string();
  return std::nullopt;
}

inline uint64_t commitSeed()
{
  FILE* git = popen("git -C '" ZELMARN_SOURCE_DIR "' rev-parse HEAD 2>/dev/null", "r");
  if (!git) {
    return 0;
  }
  char hash[64] = {0};
  bool read = std::fgets(hash, sizeof hash, git) != nullptr;
  pclose(git);
  return read ? std::strtoull(std::string(hash).substr(0, 12).c_str(), nullptr, 16) : 0;
}

// For a campaign (not a replay): the seed from the commit unless one was
// given, the findings beside the work; then the start line, "<name>: seed ...".
inline void startCampaign(const char* name, FuzzOptions& o)
{
  if (!o.seedGiven) {
    o.seed = commitSeed();
  }
  if (o.save.empty()) {
    o.save = o.work + "/findings";
  }
  std::printf("%s: seed %llu, %.0f s on %u jobs, zelmarn %s\n", name, static_cast<unsigned long long>(o.seed),
              o.seconds, o.jobs, o.zelmarn.c_str());
  std::fflush(stdout);
}

// One tally line a key: "  <before><key><after>: <count>".
inline void printCounts(const std::map<std::string, unsigned>& counts, const char* before, const char* after = "")
{
  for (const auto& [k, n] : counts) {
    std::printf("  %s%s%s: %u\n", before, k.c_str(), after, n);
  }
}

// The regression cases of a folder (.p and .smt2), in name order.
inline std::vector<std::string> regressionCases(const std::string& dir)
{
  std::vector<std::string> cases;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::string ext = e.path().extension().string();
    if (ext == ".p" || ext == ".smt2") {
      cases.push_back(e.path().string());
    }
  }
  std::sort(cases.begin(), cases.end());
  return cases;
}

// A campaign's clock: the seconds since its start, and every five minutes
// a turn to print how far it has come.
class CampaignClock {
public:
  using Clock = std::chrono::steady_clock;

  void start() { _start = Clock::now(); }
  double elapsed() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }
  bool reportDue()
  {
    if (elapsed() > _reported + 300) {
      _reported += 300;
      return true;
    }
    return false;
  }

private:
  Clock::time_point _start;
  double _reported = 0;
};

// A campaign's loop: a pool of jobs whose callbacks start the next problem
// (next()) as one is judged, until the time is up; the slots of the
// problems under way, the findings and the tally.
template <class Slot, class Finding, class Tally>
class FuzzCampaignBase {
public:
  FuzzCampaignBase(const FuzzCampaignBase&) = delete;
  FuzzCampaignBase& operator=(const FuzzCampaignBase&) = delete;

  const Tally& tally() const { return _tally; }
  // the findings recorded, before one kept a kind
  size_t seen() const { return _seen; }

protected:
  FuzzCampaignBase(std::string work, unsigned jobs, uint64_t seed, double seconds)
      : _work(std::move(work)), _jobs(jobs), _seed(seed), _seconds(seconds)
  {
  }
  virtual ~FuzzCampaignBase() = default;

  virtual void next() = 0;

  // Runs the pool, with `first` problems started, until its last job ends.
  std::vector<Finding> runFrom(unsigned first)
  {
    _clock.start();
    JobPool pool(_jobs);
    _pool = &pool;
    for (unsigned i = 0; i < first; i++) {
      next();
    }
    pool.run();
    return _findings;
  }

  // For next(): a new slot's id, or none once the time is up; every five
  // minutes progress() first prints how far the campaign has come.
  std::optional<uint64_t> newSlot(const std::function<void()>& progress)
  {
    if (elapsed() > _seconds) {
      return std::nullopt;
    }
    if (_clock.reportDue()) {
      progress();
      std::fflush(stdout);
    }
    return _index++;
  }

  double elapsed() const { return _clock.elapsed(); }

  std::string _work;
  unsigned _jobs;
  uint64_t _seed;
  double _seconds;
  CampaignClock _clock;
  JobPool* _pool = nullptr;
  uint64_t _index = 0;
  std::map<uint64_t, Slot> _slots;
  std::vector<Finding> _findings;
  Tally _tally;
  size_t _seen = 0;
};

// The seconds the shrinkers share after a campaign, from now on.
class ShrinkBudget {
public:
  using Clock = std::chrono::steady_clock;

  explicit ShrinkBudget(double seconds) : _end(Clock::now() + std::chrono::duration<double>(seconds)) {}
  double left() const { return std::chrono::duration<double>(_end - Clock::now()).count(); }

private:
  // in seconds of double, as the budget was given
  std::chrono::time_point<Clock, std::chrono::duration<double, Clock::period>> _end;
};

} // namespace TestSupport

#endif
