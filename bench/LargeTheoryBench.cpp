/*
 * SInE on large theories, against E, side by side in one run.
 *
 * Each DEV problem with includes becomes a large-theory problem: beside its
 * own includes it gets every other axiom file of the library's Axioms/
 * folder, its symbols renamed apart per file (the files disagree on
 * arities and on what is a predicate), and generated families of axioms
 * over fresh symbols (equational theories, orders with chains of facts,
 * Horn chains), some thousands of axioms of which few are needed. Added
 * axioms keep a theorem a theorem but can make a satisfiable problem
 * unsatisfiable, so only the Theorem problems count towards the target.
 *
 * Per setting (sine_selection off, then axioms at a few tolerances and
 * depths) it prints the axioms kept (from --mode axiom_selection) and the
 * problems solved at one CPU limit, next to E (--auto-schedule) on the
 * same files; then the same on the original DEV problems, the cost of SInE
 * on small problems. A problem whose axioms SInE dropped must never be
 * answered Satisfiable or CounterSatisfiable: any such answer is printed
 * as a fault. Target: with some SInE setting at least 25% more of the large
 * set's Theorem problems solved than without SInE at the same limit.
 *
 * Figures, never assertions. usage: LargeTheoryBench [seconds (5)] [zelmarn]
 */
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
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
namespace fs = std::filesystem;

struct Setting {
  std::string name;
  std::vector<std::string> options; // empty for no SInE
};

const std::vector<Setting> settings = {
    {"sine off", {}},
    {"sine st 1.0", {"--sine_selection", "axioms"}},
    {"sine st 1.5", {"--sine_selection", "axioms", "--sine_tolerance", "1.5"}},
    {"sine st 3.0", {"--sine_selection", "axioms", "--sine_tolerance", "3.0"}},
    {"sine st 1.0 sd 3", {"--sine_selection", "axioms", "--sine_depth", "3"}},
    {"sine st 3.0 sd 2", {"--sine_selection", "axioms", "--sine_tolerance", "3.0", "--sine_depth", "2"}},
};

// the generated families per problem, each about 55 axioms
constexpr unsigned families = 40;

bool have(const char* program)
{
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// The files a problem text includes, as written ("Axioms/X.ax").
std::set<std::string> includesOf(const std::string& text)
{
  std::set<std::string> res;
  for (size_t at = text.find("include('"); at != std::string::npos; at = text.find("include('", at + 1)) {
    size_t start = at + 9;
    size_t end = text.find('\'', start);
    if (end != std::string::npos && (at == 0 || text[at - 1] == '\n')) {
      res.insert(text.substr(start, end - start));
    }
  }
  return res;
}

// An axiom file with every lower-case word inside its formulas prefixed:
// the formula names and roles and the $-words stay, quoted text too.
std::string renamedApart(const std::string& text, const std::string& prefix)
{
  std::string out;
  size_t i = 0, n = text.size();
  int depth = 0;  // parenthesis depth inside an annotated formula
  int commas = 0; // top-level commas seen in it: the formula follows the second
  while (i < n) {
    char ch = text[i];
    if (ch == '%' && depth == 0) {
      size_t e = text.find('\n', i);
      e = e == std::string::npos ? n : e;
      out.append(text, i, e - i);
      i = e;
      continue;
    }
    if (ch == '\'' || ch == '"') {
      size_t e = text.find(ch, i + 1);
      e = e == std::string::npos ? n : e + 1;
      out.append(text, i, e - i);
      i = e;
      continue;
    }
    if (std::isalpha(static_cast<unsigned char>(ch)) || ch == '$') {
      size_t e = i + 1;
      while (e < n && (std::isalnum(static_cast<unsigned char>(text[e])) || text[e] == '_')) {
        e++;
      }
      bool symbol = ch != '$' && std::islower(static_cast<unsigned char>(ch)) && depth >= 1 && commas >= 2;
      out += symbol ? prefix + text.substr(i, e - i) : text.substr(i, e - i);
      i = e;
      continue;
    }
    if (ch == '(') {
      depth++;
    } else if (ch == ')') {
      depth--;
    } else if (ch == ',' && depth == 1) {
      commas++;
    } else if (ch == '.' && depth == 0) {
      commas = 0;
    }
    out += ch;
    i++;
  }
  return out;
}

// Families of axioms over fresh symbols (prefix g<k>_), none of them near
// any goal: an equational group theory, an order with a chain of facts,
// and a Horn chain with a start fact.
std::string generatedFamily(unsigned k)
{
  std::string p = "g" + std::to_string(k) + "_";
  std::string s;
  auto ax = [&](const std::string& name, const std::string& formula) {
    s += "fof(" + p + name + ", axiom, " + formula + ").\n";
  };
  ax("assoc", "![X,Y,Z]: " + p + "op(" + p + "op(X,Y),Z) = " + p + "op(X," + p + "op(Y,Z))");
  ax("left_id", "![X]: " + p + "op(" + p + "e,X) = X");
  ax("left_inv", "![X]: " + p + "op(" + p + "inv(X),X) = " + p + "e");
  ax("comm", "![X,Y]: " + p + "op(X,Y) = " + p + "op(Y,X)");
  ax("trans", "![X,Y,Z]: ((" + p + "le(X,Y) & " + p + "le(Y,Z)) => " + p + "le(X,Z))");
  ax("total", "![X,Y]: (" + p + "le(X,Y) | " + p + "le(Y,X))");
  for (unsigned i = 0; i < 24; i++) {
    std::string a = p + "c" + std::to_string(i), b = p + "c" + std::to_string(i + 1);
    ax("le" + std::to_string(i), p + "le(" + a + "," + b + ")");
  }
  ax("start", p + "q0(" + p + "c0)");
  for (unsigned i = 0; i < 24; i++) {
    std::string a = p + "q" + std::to_string(i), b = p + "q" + std::to_string(i + 1);
    ax("h" + std::to_string(i), "![X]: (" + a + "(X) => (" + b + "(X) | " + b + "(" + p + "op(X,X))))");
  }
  return s;
}

struct Answer {
  Szs status = Szs::None;
  bool crashed = false;
};

// The units a mode prints, one "fof(", "tff(" or "cnf(" line each.
long unitCount(const std::string& output)
{
  long n = 0;
  std::istringstream in(output);
  std::string line;
  while (std::getline(in, line)) {
    n += line.rfind("fof(", 0) == 0 || line.rfind("tff(", 0) == 0 || line.rfind("cnf(", 0) == 0;
  }
  return n;
}

struct SetResult {
  unsigned theorems = 0, solvedTheorems = 0, solved = 0, wrong = 0, crashes = 0, droppedSat = 0;
  long kept = 0, total = 0;
};

// Every setting on the problems, then E; prints a line each and returns
// the results per setting (E last).
std::vector<SetResult> runSet(const char* title, const std::vector<std::string>& problems, const std::string& root,
                              const std::string& zelmarn, bool withE, int limit, const std::string& scratch)
{
  unsigned parallel = availableCores();
  std::string n = std::to_string(limit);
  std::vector<Szs> known;
  for (const std::string& p : problems) {
    known.push_back(knownStatusOf(readFile(p)));
  }
  // the problem as read, then what each setting keeps
  std::vector<ProcessJob> countJobs;
  for (size_t i = 0; i < problems.size(); i++) {
    std::string base = scratch + "/" + title + "-" + std::to_string(i);
    countJobs.push_back(libraryJob({zelmarn, "--mode", "output", problems[i]}, base + "-all", root, 60));
    for (size_t s = 1; s < settings.size(); s++) {
      std::vector<std::string> argv = {zelmarn, "--mode", "axiom_selection"};
      // the mode sets sine_selection itself; given here too, it keeps the
      // other SInE options clear of the constraint warnings
      argv.insert(argv.end(), settings[s].options.begin(), settings[s].options.end());
      argv.push_back(problems[i]);
      countJobs.push_back(libraryJob(argv, base + "-kept" + std::to_string(s), root, 60));
    }
  }
  runBatch(countJobs, parallel);
  std::vector<std::vector<long>> kept(problems.size(), std::vector<long>(settings.size(), 0));
  for (size_t i = 0; i < problems.size(); i++) {
    for (size_t s = 0; s < settings.size(); s++) {
      kept[i][s] = unitCount(readFile(countJobs[i * settings.size() + s].outFile));
    }
  }

  std::vector<ProcessJob> jobs;
  for (size_t s = 0; s < settings.size(); s++) {
    for (size_t i = 0; i < problems.size(); i++) {
      std::vector<std::string> argv = {zelmarn, "--time_limit", n, "--statistics", "none", "--proof", "off"};
      argv.insert(argv.end(), settings[s].options.begin(), settings[s].options.end());
      argv.push_back(problems[i]);
      jobs.push_back(libraryJob(argv, scratch + "/" + title + "-" + std::to_string(i) + "-s" + std::to_string(s), root,
                         limit + 2));
    }
  }
  if (withE) {
    for (size_t i = 0; i < problems.size(); i++) {
      jobs.push_back(libraryJob({"eprover", "--auto-schedule", "--tstp-format", "-s", "--cpu-limit=" + n, problems[i]},
                         scratch + "/" + title + "-" + std::to_string(i) + "-e", root, limit + 2));
    }
  }
  std::vector<ProcessOutcome> runs = runBatch(jobs, parallel);

  std::vector<SetResult> results(settings.size() + (withE ? 1 : 0));
  for (size_t s = 0; s < results.size(); s++) {
    bool isE = s == settings.size();
    SetResult& r = results[s];
    for (size_t i = 0; i < problems.size(); i++) {
      const ProcessJob& j = jobs[s * problems.size() + i];
      std::string out = readFile(j.outFile);
      Answer a;
      a.crashed = isE ? false : !crashOf(runs[s * problems.size() + i], out, readFile(j.errFile)).empty();
      a.status = a.crashed ? Szs::None : szsAnswerOf(out);
      bool ok = (isRefutation(a.status) || isSatisfiable(a.status)) && !contradicts(known[i], a.status);
      r.theorems += known[i] == Szs::Theorem;
      r.solvedTheorems += ok && known[i] == Szs::Theorem;
      r.solved += ok;
      r.crashes += a.crashed;
      std::string name = problems[i].substr(problems[i].rfind('/') + 1);
      if (contradicts(known[i], a.status)) {
        r.wrong++;
        std::printf("!!! WRONG under %s: %s on %s, known %s\n", isE ? "E" : settings[s].name.c_str(),
                    szsName(a.status), name.c_str(), szsName(known[i]));
      }
      if (!isE) {
        r.kept += kept[i][s];
        r.total += kept[i][0];
        if (s > 0 && kept[i][s] < kept[i][0] && isSatisfiable(a.status)) {
          r.droppedSat++;
          std::printf("!!! %s answered %s on %s after dropping axioms\n", settings[s].name.c_str(),
                      szsName(a.status), name.c_str());
        }
      }
    }
  }
  std::printf("\n%s: %zu problems, %u Theorem, limit %d s\n", title, problems.size(), results[0].theorems, limit);
  std::printf("%-20s %14s %10s %14s %6s %8s %14s\n", "setting", "units kept", "solved", "Theorem solved", "wrong",
              "crashes", "Sat after drop");
  for (size_t s = 0; s < results.size(); s++) {
    const SetResult& r = results[s];
    bool isE = s == settings.size();
    char keptText[64] = "";
    if (!isE) {
      std::snprintf(keptText, sizeof keptText, "%ld/%ld", r.kept, r.total);
    }
    std::printf("%-20s %14s %10u %14u %6u %8u %14s\n", isE ? "E --auto-schedule" : settings[s].name.c_str(), keptText,
                r.solved, r.solvedTheorems, r.wrong, r.crashes, isE ? "" : std::to_string(r.droppedSat).c_str());
  }
  std::fflush(stdout);
  return results;
}

} // namespace

int main(int argc, char** argv)
{
  Lib::Timer::s_timeLimitEnforcement = false;
  int limit = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::string dir = buildDirOf(argv[0]);
  std::string zelmarn = argc > 2 ? argv[2] : dir + "/zelmarn";
  std::string root = libraryRoot();
  std::vector<std::string> originals;
  for (const std::string& p : libraryProblems()) {
    if (!includesOf(readFile(p)).empty()) {
      originals.push_back(p);
    }
  }
  std::vector<std::string> axiomFiles;
  for (const auto& e : fs::directory_iterator(root + "/Axioms")) {
    if (e.path().extension() == ".ax") {
      axiomFiles.push_back("Axioms/" + e.path().filename().string());
    }
  }
  std::sort(axiomFiles.begin(), axiomFiles.end());
  if (originals.empty() || axiomFiles.empty()) {
    std::printf("no problems with includes under %s\n", root.c_str());
    return 0;
  }
  bool withE = have("eprover");
  if (!withE) {
    std::printf("eprover not found (bench/setup installs it): zelmarn alone\n");
  }
  std::string scratch = makeScratchFolder("zelmarn-largetheorybench-");
  if (scratch.empty()) {
    std::printf("no scratch folder under %s\n", temporaryFolder().c_str());
    return 1;
  }

  // the large problems: their own text, the other axiom files renamed
  // apart, the generated families
  std::string generated;
  for (unsigned k = 0; k < families; k++) {
    generated += generatedFamily(k);
  }
  std::vector<std::string> renamed;
  for (size_t f = 0; f < axiomFiles.size(); f++) {
    renamed.push_back(renamedApart(readFile(root + "/" + axiomFiles[f]), "x" + std::to_string(f) + "_"));
  }
  std::vector<std::string> large;
  for (size_t i = 0; i < originals.size(); i++) {
    std::string text = readFile(originals[i]);
    std::set<std::string> own = includesOf(text);
    std::string big = text + "\n";
    for (size_t f = 0; f < axiomFiles.size(); f++) {
      if (!own.count(axiomFiles[f])) {
        big += renamed[f] + "\n";
      }
    }
    big += generated;
    std::string name = originals[i].substr(originals[i].rfind('/') + 1);
    std::string path = scratch + "/large-" + name;
    std::ofstream(path) << big;
    large.push_back(path);
  }

  std::vector<SetResult> big = runSet("large", large, root, zelmarn, withE, limit, scratch);
  runSet("original", originals, root, zelmarn, withE, limit, scratch);

  unsigned without = big[0].solvedTheorems, best = 0;
  std::string bestName;
  for (size_t s = 1; s < settings.size(); s++) {
    if (big[s].solvedTheorems > best) {
      best = big[s].solvedTheorems;
      bestName = settings[s].name;
    }
  }
  double gain = without ? (static_cast<double>(best) / without - 1) * 100 : (best ? 100.0 : 0.0);
  std::printf("\nlarge set, Theorem problems at %d s: without SInE %u, best with SInE %u (%s), %+.0f%% "
              "(target +25%%: %s)\n",
              limit, without, best, bestName.c_str(), gain, without ? (gain >= 25 ? "met" : "missed") : "n/a");
  fs::remove_all(scratch);
  return 0;
}
