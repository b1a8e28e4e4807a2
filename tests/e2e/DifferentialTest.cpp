// zelmarn against E on seeded random clause sets: propositional ones, ones
// with a few predicates over variables, constants and a function, and ones
// with equality. Where both answer, the answers must agree; zelmarn must
// never crash. A problem either leaves open in its time says nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Support/LibraryProblems.hpp"
#include "Support/ProcessBatch.hpp"
#include "Support/ProverOutput.hpp"
#include "Support/SzsStatus.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

using namespace TestSupport;

// The numeric values go into the random seeds and the file names, so changing the order changes
// the problems that are generated.
enum class Family { Propositional, Predicates, Equality };

// The list must not be empty, since size() - 1 would wrap around.
std::string pick(std::mt19937& rng, const std::vector<std::string>& from)
{
  return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(rng)];
}

// Both ends are included.
int between(std::mt19937& rng, int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

// A term of depth at most 1 over the constants, the clause's variables and f.
std::string term(std::mt19937& rng)
{
  // Capital letters are variables in CNF, so X in two literals of one clause is the same variable,
  // while X in another clause is independent.
  static const std::vector<std::string> leaves = {"a", "b", "c", "X", "Y", "Z"};
  std::string t = pick(rng, leaves);
  return between(rng, 0, 3) == 0 ? "f(" + t + ")" : t;
}

std::string literal(std::mt19937& rng, Family family)
{
  // One draw decides the sign. Equations use it to choose between = and != instead of a leading ~.
  std::string sign = between(rng, 0, 1) ? "~" : "";
  switch (family) {
  case Family::Propositional: return sign + "p" + std::to_string(between(rng, 0, 4));
  case Family::Predicates:
    switch (between(rng, 0, 2)) {
    case 0: return sign + "p(" + term(rng) + ")";
    case 1: return sign + "q(" + term(rng) + "," + term(rng) + ")";
    default: return sign + "r";
    }
  case Family::Equality:
    if (between(rng, 0, 3) == 0) {
      return sign + "p(" + term(rng) + ")";
    }
    return term(rng) + (sign.empty() ? " = " : " != ") + term(rng);
  }
  return "";
}

std::string randomProblem(std::mt19937& rng, Family family)
{
  // Propositional problems have just five atoms, p0 to p4, hence 32 assignments, and get more
  // clauses than the other families.
  int clauses = family == Family::Propositional ? between(rng, 6, 16) : between(rng, 3, 8);
  std::string text;
  for (int c = 0; c < clauses; c++) {
    text += "cnf(c" + std::to_string(c) + ",axiom, ";
    int lits = between(rng, 1, 3);
    for (int l = 0; l < lits; l++) {
      text += (l ? " | " : "") + literal(rng, family);
    }
    text += " ).\n";
  }
  return text;
}

TEST(Differential, RandomClauseSetsAgreeWithE)
{
  if (std::system("command -v eprover >/dev/null 2>&1") != 0) {
    FAIL() << "eprover not found (scripts/setup installs it)";
  }
  std::string dir = makeScratchFolder("zelmarn-differential-");
  ASSERT_FALSE(dir.empty());
  // Per family, so 300 problems and 600 jobs.
  const int perFamily = 100;
  const int seconds = 3;
  std::vector<std::string> files;
  std::vector<ProcessJob> jobs;
  for (Family family : {Family::Propositional, Family::Predicates, Family::Equality}) {
    for (int seed = 1; seed <= perFamily; seed++) {
      // The factor 3 keeps the families apart: seed 1 gives 3, 4 and 5, seed 2 gives 6, 7 and 8,
      // so no two problems start from the same state.
      std::mt19937 rng(static_cast<unsigned>(seed * 3 + static_cast<int>(family)));
      std::string file = dir + "/f" + std::to_string(static_cast<int>(family)) + "-" + std::to_string(seed) + ".p";
      std::ofstream(file) << randomProblem(rng, family);
      files.push_back(file);
      ProcessJob z;
      z.argv = {ZELMARN_BINARY_DIR "/zelmarn", "--time_limit", std::to_string(seconds), file};
      z.outFile = file + ".zelmarn";
      z.errFile = file + ".zelmarn.err";
      // The outer limits lie above the prover's own 3 seconds, so that it normally stops by
      // itself: 5 seconds of processor time and 60 on the clock, which leaves room when all cores
      // are busy.
      z.cpuLimit = seconds + 2;
      z.wallLimit = 10 * seconds + 30;
      jobs.push_back(z);
      ProcessJob e;
      e.argv = {"eprover", "--auto", "--tstp-format", "-s", "--cpu-limit=" + std::to_string(seconds), file};
      e.outFile = file + ".e";
      e.cpuLimit = seconds + 2;
      e.wallLimit = 10 * seconds + 30;
      // Jobs go in as pairs, zelmarn at 2 * i and E at 2 * i + 1 for files[i]; the loop over the
      // outcomes depends on this.
      jobs.push_back(e);
    }
  }
  std::vector<ProcessOutcome> outcomes = runBatch(jobs, availableCores());
  int bothAnswered = 0;
  for (size_t i = 0; i < files.size(); i++) {
    std::string out = readFile(jobs[2 * i].outFile);
    std::string err = readFile(jobs[2 * i].errFile);
    std::string crash = crashOf(outcomes[2 * i], out, err);
    EXPECT_EQ(crash, "") << files[i] << "\n" << readFile(files[i]) << out << err;
    Szs z = szsAnswerOf(out);
    Szs e = szsAnswerOf(readFile(jobs[2 * i + 1].outFile));
    // An open answer contradicts nothing, so problems that ran out of time pass here.
    EXPECT_FALSE(contradicts(z, e)) << "zelmarn says " << szsName(z) << ", E says " << szsName(e) << " on "
                                    << files[i] << ":\n"
                                    << readFile(files[i]);
    bothAnswered += (isRefutation(z) || isSatisfiable(z)) && (isRefutation(e) || isSatisfiable(e));
  }
  // Printed but not checked: it tells how many problems were really compared, since a run in which
  // neither answers would pass as well.
  std::printf("both answered %d of %zu random problems\n", bothAnswered, files.size());
  // After a failure the folder stays, with the problems and both provers' output.
  if (!HasFailure()) {
    std::filesystem::remove_all(dir);
  }
}

} // namespace
