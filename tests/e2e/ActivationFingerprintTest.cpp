// The same strategy takes the same steps: on a fixed sample of library
// problems, a run stopped after a fixed number of activations prints the
// same clauses (every activation, the proof or the saturated set, and the
// counters) as when the stored fingerprints were taken. A change that is
// only meant to make the engine faster must leave every fingerprint as it
// is. A change meant to alter the search rewrites the file in one step:
//   ZELMARN_UPDATE_FINGERPRINTS=1 build/e2eTests --gtest_filter='ActivationFingerprint*'
// and the diff of the file shows which problems it touched.
//
// The limited-resource strategy's time-based limits are kept out of it
// (they would make the steps depend on the machine's speed), and the time
// limit is far beyond what the sample needs on a loaded machine; everything
// else is the default mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace TestSupport;

const std::string zelmarn = ZELMARN_BINARY_DIR "/zelmarn";
const std::string storedFile = ZELMARN_SOURCE_DIR "/tests/e2e/activation-fingerprints.txt";

struct Entry {
  std::string problem; // relative to the library root
  unsigned limit;      // activations
  std::string hash;
};

std::vector<Entry> readEntries()
{
  std::vector<Entry> entries;
  std::ifstream in(storedFile);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    std::istringstream fields(line);
    Entry e;
    if (fields >> e.problem >> e.limit >> e.hash) {
      entries.push_back(e);
    }
  }
  return entries;
}

// The output without what differs from build to build or from machine to
// machine: the banner's commit, memory and time lines, and the library's
// place in the problems' file names.
std::string normalised(const std::string& out, const std::string& root)
{
  std::istringstream lines(out);
  std::string line, res;
  while (std::getline(lines, line)) {
    if (line.rfind("% Version", 0) == 0 || line.find("Memory used") != std::string::npos ||
        line.find("Time elapsed") != std::string::npos) {
      continue;
    }
    for (size_t at; (at = line.find(root + "/")) != std::string::npos;) {
      line.erase(at, root.size() + 1);
    }
    res += line;
    res += '\n';
  }
  return res;
}

// FNV-1a, 64 bits, in hexadecimal.
std::string fingerprint(const std::string& text)
{
  uint64_t h = 14695981039346656037ull;
  for (unsigned char ch : text) {
    h = (h ^ ch) * 1099511628211ull;
  }
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
  return buf;
}

TEST(ActivationFingerprint, TheSampleTakesTheStoredSteps)
{
  std::string root = libraryRoot();
  std::vector<Entry> entries = readEntries();
  ASSERT_FALSE(entries.empty()) << storedFile;
  if (!std::ifstream(root + "/" + entries[0].problem)) {
    GTEST_SKIP() << "no problem library under " << root;
  }
  std::string scratch = makeScratchFolder("zelmarn-fingerprints-");
  ASSERT_FALSE(scratch.empty());
  std::vector<ProcessJob> jobs;
  for (size_t i = 0; i < entries.size(); i++) {
    jobs.push_back(libraryJob({zelmarn, "--activation_limit", std::to_string(entries[i].limit), "--proof", "tptp",
                               "--statistics", "full", "--show_active", "on", "--lrs_first_time_check", "99", "--time_limit", "300",
                               root + "/" + entries[i].problem},
                              scratch + "/" + std::to_string(i), root, 300));
  }
  std::vector<ProcessOutcome> runs = runBatch(jobs, availableCores());
  bool update = std::getenv("ZELMARN_UPDATE_FINGERPRINTS") != nullptr;
  std::ostringstream rewritten;
  rewritten << "# problem, activation limit, fingerprint of the output (tests/e2e/ActivationFingerprintTest.cpp)\n";
  for (size_t i = 0; i < entries.size(); i++) {
    SCOPED_TRACE(entries[i].problem);
    EXPECT_TRUE(runs[i].exited && !runs[i].wallKilled) << "status " << runs[i].status << ", signal " << runs[i].signal;
    std::string out = readFile(jobs[i].outFile);
    EXPECT_EQ(std::string::npos, out.find("Time limit reached"))
        << "stopped by the clock, not by the activation limit: a faster problem or a lower limit is needed";
    std::string got = fingerprint(normalised(out, root));
    if (!update) {
      EXPECT_EQ(entries[i].hash, got) << "the steps changed; output in " << jobs[i].outFile;
    }
    rewritten << entries[i].problem << ' ' << entries[i].limit << ' ' << got << '\n';
  }
  if (update) {
    std::ofstream(storedFile) << rewritten.str();
  } else if (!HasFailure()) {
    std::filesystem::remove_all(scratch);
  }
}

} // namespace
