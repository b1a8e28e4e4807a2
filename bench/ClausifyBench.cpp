/*
 * Clausification against E, side by side in one run: every problem of the
 * development library goes through "zelmarn --mode clausify FILE" and
 * "eprover --cnf FILE", each in a child process of its own, and the run
 * prints per problem the number of clauses each printed and the wall time
 * each took (reading, clausifying and printing included), then the totals
 * and the time ratio (E / zelmarn; above 1 is faster). The clause counts
 * are reported, not compared: the two clausifiers name and simplify
 * differently. Also timed: a generated problem of nested equivalences 30
 * deep, whose clausal form explodes without naming.
 *
 * Figures, never assertions. usage: ClausifyBench [zelmarn-binary]
 * (default: the zelmarn next to this benchmark)
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Support/ProcessBatch.hpp"

namespace {

using TestSupport::buildDirOf;

using Clock = std::chrono::steady_clock;

struct Run {
  bool ok = false;
  double seconds = 0;
  long clauses = 0;
};

// Runs the command with stdout read back, counting the lines that begin a
// clause ("cnf("), from its start to its end.
Run run(const std::vector<std::string>& argv, const std::string& dir)
{
  int fds[2];
  Run r;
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
    if (!dir.empty() && chdir(dir.c_str()) != 0) {
      _exit(126);
    }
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
  char line[1 << 16];
  bool lineStart = true;
  while (std::fgets(line, sizeof line, in)) {
    if (lineStart && std::strncmp(line, "cnf(", 4) == 0) {
      r.clauses++;
    }
    lineStart = std::strchr(line, '\n') != nullptr;
  }
  std::fclose(in);
  int status = 0;
  waitpid(pid, &status, 0);
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return r;
}

void collect(const std::string& dir, std::vector<std::string>& out)
{
  DIR* d = opendir(dir.c_str());
  if (!d) {
    return;
  }
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") {
      continue;
    }
    std::string path = dir + "/" + name;
    if (name.size() > 2 && name.substr(name.size() - 2) == ".p") {
      out.push_back(path);
    } else if (e->d_type == DT_DIR) {
      collect(path, out);
    }
  }
  closedir(d);
}

// Where the generated problem goes: $TMPDIR, or /tmp when it is not set.
std::string temporaryFolder()
{
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

std::string absolute(const char* path)
{
  char resolved[4096];
  return realpath(path, resolved) ? std::string(resolved) : std::string(path);
}

bool haveEprover() { return std::system("command -v eprover >/dev/null 2>&1") == 0; }

void row(const std::string& name, const Run& z, const Run& e, bool withE)
{
  std::printf("%-22s | zelmarn %6ld clauses %8.3f s%s", name.c_str(), z.clauses, z.seconds, z.ok ? "" : " FAILED");
  if (withE) {
    std::printf(" | E %6ld clauses %8.3f s%s", e.clauses, e.seconds, e.ok ? "" : " FAILED");
  }
  std::printf("\n");
  std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
  std::string build = buildDirOf(argv[0]);
  // absolute, since each run starts in the library's folder
  std::string zelmarn = argc > 1 ? absolute(argv[1]) : build + "/zelmarn";
  std::string repo = build.substr(0, build.rfind('/'));
  std::string root = std::getenv("ZELMARN_SHARED") ? std::string(std::getenv("ZELMARN_SHARED")) + "/problems/tptp"
                                                   : repo + "/../shared/problems/tptp";
  bool withE = haveEprover();
  if (!withE) {
    std::printf("eprover not found (bench/setup installs it): zelmarn alone\n");
  }
  setenv("TPTP", root.c_str(), 1);

  std::vector<std::string> problems;
  collect(root + "/Problems", problems);
  collect(root + "/Generated", problems);
  std::sort(problems.begin(), problems.end());
  if (problems.empty()) {
    std::printf("no problem library at %s\n", root.c_str());
    return 0;
  }

  Run zTotal;
  Run eTotal;
  int zFailed = 0;
  int eFailed = 0;
  zTotal.ok = eTotal.ok = true;
  for (const std::string& path : problems) {
    Run z = run({zelmarn, "--mode", "clausify", path}, root);
    Run e = withE ? run({"eprover", "--cnf", "--cpu-limit=60", path}, root) : Run();
    row(path.substr(path.rfind('/') + 1), z, e, withE);
    zTotal.seconds += z.seconds;
    zTotal.clauses += z.clauses;
    zFailed += !z.ok;
    eTotal.seconds += e.seconds;
    eTotal.clauses += e.clauses;
    eFailed += withE && !e.ok;
  }
  std::printf("\n%zu problems | zelmarn %ld clauses %.3f s, %d failed", problems.size(), zTotal.clauses,
              zTotal.seconds, zFailed);
  if (withE) {
    std::printf(" | E %ld clauses %.3f s, %d failed | time ratio E/zelmarn %.2f", eTotal.clauses, eTotal.seconds,
                eFailed, zTotal.seconds > 0 ? eTotal.seconds / zTotal.seconds : 0.0);
  }
  std::printf("\n");

  // nested equivalences 30 deep: exponential without naming
  std::string deep = temporaryFolder() + "/zelmarn-clausify-bench-deep.p";
  {
    std::ofstream out(deep);
    std::string f = "p0";
    for (int i = 1; i <= 30; i++) {
      f = "(p" + std::to_string(i) + " <=> " + f + ")";
    }
    out << "fof(deep, axiom, " << f << ").\n";
  }
  Run z = run({zelmarn, "--mode", "clausify", deep}, "");
  Run e = withE ? run({"eprover", "--cnf", "--cpu-limit=60", deep}, "") : Run();
  row("equivalences 30 deep", z, e, withE);
  unlink(deep.c_str());
  return 0;
}
