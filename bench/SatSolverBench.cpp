/*
 * The SAT-solver mode against the minisat program, side by side in one run:
 * "zelmarn --mode sat_solver FILE" and "minisat FILE", each in a child
 * process of its own, on the seeded set the end-to-end test uses and on
 * random 3-SAT at ratio 4.26 with 200 to 250 variables, where the search
 * rather than the process start dominates. Both run the same MiniSat
 * library on the clauses in the same order, so the figures measure what the
 * mode adds: process start, reading the file, duplicate-literal removal,
 * handing the clauses over, and the result block.
 *
 * Per file: each program's verdict, wall time and CPU time (user + system of
 * the child); per set: the totals and their ratio zelmarn / minisat (below
 * 1.5 is the target on the 200 to 250 variable set). A verdict that is not
 * minisat's is marked DISAGREE. The two programs run alternately, file by
 * file, so that a change in the machine's load falls on both.
 *
 * Figures, never assertions. usage: SatSolverBench [zelmarn-binary]
 * (default: the zelmarn next to this benchmark)
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Support/SatModeProblems.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/ProcessBatch.hpp"

namespace {

using TestSupport::buildDirOf;

using Clock = std::chrono::steady_clock;

enum class Verdict { SAT, UNSAT, OTHER };

struct Run {
  Verdict verdict = Verdict::OTHER;
  double wall = 0;
  double cpu = 0;
};

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// Runs the command with standard output read back and standard error
// dropped; the first line read and the exit status are left in the
// arguments.
Run run(const std::vector<std::string>& argv, std::string& firstLine, int& status)
{
  Run r;
  int fds[2];
  if (pipe(fds) != 0) {
    return r;
  }
  auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 1);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 2);
    std::vector<char*> args;
    for (const std::string& a : argv) {
      args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  FILE* in = fdopen(fds[0], "r");
  char line[4096];
  firstLine.clear();
  bool first = true;
  while (std::fgets(line, sizeof line, in)) {
    if (first) {
      firstLine = line;
      first = false;
    }
  }
  std::fclose(in);
  int st = 0;
  rusage usage{};
  wait4(pid, &st, 0, &usage);
  r.wall = std::chrono::duration<double>(Clock::now() - start).count();
  r.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

Run runZelmarn(const std::string& zelmarn, const std::string& file)
{
  std::string first;
  int status;
  Run r = run({zelmarn, "--mode", "sat_solver", file}, first, status);
  if (status == 0) {
    r.verdict = first == "SATISFIABLE\n" ? Verdict::SAT : first == "UNSATISFIABLE\n" ? Verdict::UNSAT : Verdict::OTHER;
  }
  return r;
}

Run runMinisat(const std::string& file)
{
  std::string first;
  int status;
  Run r = run({"minisat", file}, first, status);
  r.verdict = status == 10 ? Verdict::SAT : status == 20 ? Verdict::UNSAT : Verdict::OTHER;
  return r;
}

const char* word(Verdict v) { return v == Verdict::SAT ? "sat" : v == Verdict::UNSAT ? "unsat" : "FAILED"; }

double ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

struct Totals {
  Run zelmarn;
  Run minisat;
  int files = 0;
  int disagreements = 0;
};

void runSet(const std::string& title, const std::vector<TestSupport::DimacsFile>& set, const std::string& folder,
            const std::string& zelmarn, Totals& t)
{
  std::printf("-- %s\n", title.c_str());
  std::printf("%-20s | %-7s %8s %8s | %-7s %8s %8s | wall ratio\n", "file", "zelmarn", "wall s", "cpu s", "minisat",
              "wall s", "cpu s");
  for (const TestSupport::DimacsFile& f : set) {
    std::string path = TestSupport::writeDimacsFile(folder, f);
    if (path.empty()) {
      std::printf("%-20s | cannot be written into %s\n", f.name.c_str(), folder.c_str());
      continue;
    }
    Run z = runZelmarn(zelmarn, path);
    Run m = runMinisat(path);
    bool agree = z.verdict == m.verdict && z.verdict != Verdict::OTHER;
    std::printf("%-20s | %-7s %8.3f %8.3f | %-7s %8.3f %8.3f | %6.2f%s\n", f.name.c_str(), word(z.verdict), z.wall,
                z.cpu, word(m.verdict), m.wall, m.cpu, ratio(z.wall, m.wall), agree ? "" : " DISAGREE");
    std::fflush(stdout);
    t.files++;
    t.disagreements += !agree;
    t.zelmarn.wall += z.wall;
    t.zelmarn.cpu += z.cpu;
    t.minisat.wall += m.wall;
    t.minisat.cpu += m.cpu;
    std::filesystem::remove(path);
  }
  std::printf("total %d files, %d disagreeing | zelmarn %.3f s wall %.3f s cpu | minisat %.3f s wall %.3f s cpu | "
              "ratio zelmarn/minisat %.2f wall %.2f cpu\n\n",
              t.files, t.disagreements, t.zelmarn.wall, t.zelmarn.cpu, t.minisat.wall, t.minisat.cpu,
              ratio(t.zelmarn.wall, t.minisat.wall), ratio(t.zelmarn.cpu, t.minisat.cpu));
}

} // namespace

int main(int argc, char** argv)
{
  std::string zelmarn = argc > 1 ? std::string(argv[1]) : buildDirOf(argv[0]) + "/zelmarn";
  if (std::system("command -v minisat >/dev/null 2>&1") != 0) {
    std::printf("the minisat program is not installed (scripts/setup installs it): nothing to compare\n");
    return 0;
  }
  std::string folder = TestSupport::makeScratchFolder("zelmarn-sat-bench-");
  if (folder.empty()) {
    std::printf("no scratch folder under %s\n", TestSupport::temporaryFolder().c_str());
    return 0;
  }

  Totals generated;
  runSet("the end-to-end test's set", TestSupport::satModeProblems(), folder, zelmarn, generated);

  std::vector<TestSupport::DimacsFile> large;
  for (int vars = 200; vars <= 250; vars += 10) {
    for (uint32_t seed = 1; seed <= 2; seed++) {
      large.push_back(TestSupport::randomThreeSatFile(vars, seed));
    }
  }
  Totals hard;
  runSet("random 3-SAT, 200 to 250 variables, ratio 4.26", large, folder, zelmarn, hard);
  double r = ratio(hard.zelmarn.wall, hard.minisat.wall);
  std::printf("200 to 250 variables: zelmarn/minisat wall time %.2f (target at most 1.50: %s)\n", r,
              r <= 1.5 ? "met" : "missed");
  std::filesystem::remove_all(folder);
  return 0;
}
