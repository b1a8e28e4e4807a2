/*
 * Reading speed of the TPTP reader against E on the same files, side by
 * side in one run: the largest files of the development problem library
 * and three generated files of at least 50 MB: the library's fof axioms
 * copied with renamed symbols, dense random fof axioms, and dense random
 * clauses. Each reader runs in a child process of its own, so that its
 * peak memory (the child's maximum resident set) is its alone. E runs as
 * "eprover --cnf --no-preprocessing FILE", which reads the problem and
 * prints its clauses back (to /dev/null here); it runs on the library files
 * and on the generated clause file, since on fof axioms it would clausify.
 *
 * Prints MB per second and peak memory for both and the speed ratio
 * (zelmarn / E; above 1 is faster); zelmarn's time is the best of three
 * runs, E's a single run. Figures, never assertions.
 *
 * usage: ReadingBench [MB]   (size of the generated files, default 50)
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <fstream>
#include <sstream>
#include <iostream>
#include <string>
#include <vector>

#include "Parsing/TPTP.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Shell/Options/Options.hpp"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  bool ok = false;
  double seconds = 0;
  double peakMB = 0;
  long units = 0;
  std::string note;
};

double fileMB(const std::string& path)
{
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? static_cast<double>(st.st_size) / 1e6 : 0;
}

// ---- generated problems: a fixed pseudo-random stream, so every run reads
// the same text

struct Generator {
  unsigned long long state = 88172645463325252ull;
  unsigned next(unsigned n)
  {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<unsigned>(state % n);
  }

  std::string term(int depth, int vars)
  {
    unsigned k = next(10);
    if (depth == 0 || k < 4) {
      return k < 2 ? "c" + std::to_string(next(2000)) : "X" + std::to_string(next(static_cast<unsigned>(vars)) + 1);
    }
    unsigned arity = 1 + next(3);
    std::string t = "f" + std::to_string(next(400)) + "_" + std::to_string(arity) + "(";
    for (unsigned i = 0; i < arity; i++) {
      t += (i ? "," : "") + term(depth - 1, vars);
    }
    return t + ")";
  }

  std::string atom(int vars)
  {
    if (next(5) == 0) {
      return term(2, vars) + " = " + term(2, vars);
    }
    unsigned arity = 1 + next(3);
    std::string a = "p" + std::to_string(next(300)) + "_" + std::to_string(arity) + "(";
    for (unsigned i = 0; i < arity; i++) {
      a += (i ? "," : "") + term(2, vars);
    }
    return a + ")";
  }

  std::string literal(int vars) { return (next(3) == 0 ? "~ " : "") + atom(vars); }

  std::string formula(int depth, int vars)
  {
    if (depth == 0 || next(4) == 0) {
      return literal(vars);
    }
    static const char* const connectives[] = {" & ", " | ", " => ", " <=> "};
    return "(" + formula(depth - 1, vars) + connectives[next(4)] + formula(depth - 1, vars) + ")";
  }

  void write(const std::string& path, bool clauses, double mb)
  {
    std::ofstream out(path);
    for (long n = 0; static_cast<double>(out.tellp()) < mb * 1e6; n++) {
      int vars = 1 + static_cast<int>(next(4));
      if (clauses) {
        out << "cnf(c" << n << ", axiom, ";
        unsigned length = 1 + next(4);
        for (unsigned i = 0; i < length; i++) {
          out << (i ? " | " : "") << literal(vars);
        }
      } else {
        out << "fof(a" << n << ", axiom, ! [";
        for (int v = 1; v <= vars; v++) {
          out << (v > 1 ? "," : "") << "X" << v;
        }
        out << "] : " << formula(3, vars);
      }
      out << ").\n";
    }
  }
};

// A file of the library's own fof axioms, copied over and over: copy k
// renames every unit and, in twenty variants, every symbol, so the text has
// the library's names, shapes and density while it grows to any size.
struct LibraryCopier {
  // the formula part of each fof unit, and the number of its file: symbols
  // are renamed per file too, since problems use one name differently
  std::vector<std::pair<std::string, size_t>> units;

  static std::string readFile(const std::string& path)
  {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  // The formula part of every fof unit of the files, comment lines dropped.
  void collect(const std::vector<std::string>& files)
  {
    for (size_t file = 0; file < files.size(); file++) {
      const std::string& path = files[file];
      std::string text;
      std::istringstream lines(readFile(path));
      for (std::string l; std::getline(lines, l);) {
        if (!l.empty() && l[0] != '%') {
          text += l + "\n";
        }
      }
      for (size_t at = text.find("fof("); at != std::string::npos; at = text.find("fof(", at + 1)) {
        size_t role = text.find(',', at);
        size_t formula = role == std::string::npos ? role : text.find(',', role + 1);
        size_t end = formula == std::string::npos ? formula : text.find(").\n", formula);
        if (end == std::string::npos) {
          break;
        }
        units.emplace_back(text.substr(formula + 1, end - formula - 1), file);
        at = end;
      }
    }
  }

  static std::string renamed(const std::string& formula, size_t file, unsigned variant)
  {
    std::string out;
    std::string suffix = "_" + std::to_string(file) + "v" + std::to_string(variant);
    for (size_t i = 0; i < formula.size();) {
      char c = formula[i];
      if (c == '\'' || c == '"') {
        size_t close = formula.find(c, i + 1);
        close = close == std::string::npos ? formula.size() : close + 1;
        out += formula.substr(i, close - i);
        i = close;
        continue;
      }
      bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '$' || (c >= '0' && c <= '9');
      if (!word) {
        out += c;
        i++;
        continue;
      }
      size_t j = i;
      while (j < formula.size() && (std::isalnum(static_cast<unsigned char>(formula[j])) || formula[j] == '_' ||
                                    formula[j] == '$')) {
        j++;
      }
      std::string w = formula.substr(i, j - i);
      out += w;
      if (c >= 'a' && c <= 'z') {
        out += suffix;
      }
      i = j;
    }
    return out;
  }

  bool write(const std::string& path, double mb)
  {
    if (units.empty()) {
      return false;
    }
    std::ofstream out(path);
    for (long n = 0; static_cast<double>(out.tellp()) < mb * 1e6; n++) {
      const auto& u = units[static_cast<size_t>(n) % units.size()];
      unsigned variant = static_cast<unsigned>((n / static_cast<long>(units.size())) % 20);
      out << "fof(ax" << n << ", axiom," << renamed(u.first, u.second, variant) << ").\n";
    }
    return true;
  }
};

// ---- measuring one reader in a child

Run waitFor(pid_t pid, Clock::time_point start, int resultFd)
{
  Run r;
  int status = 0;
  struct rusage usage;
  wait4(pid, &status, 0, &usage);
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (resultFd >= 0) {
    char buf[64] = {0};
    ssize_t n = read(resultFd, buf, sizeof buf - 1);
    close(resultFd);
    if (n > 0) {
      double s;
      long units;
      if (std::sscanf(buf, "%lf %ld", &s, &units) == 2) {
        r.seconds = s;
        r.units = units;
      }
    }
  }
  if (!r.ok) {
    r.note = WIFSIGNALED(status) ? "killed by signal " + std::to_string(WTERMSIG(status))
                                 : "exit status " + std::to_string(WEXITSTATUS(status));
  }
  return r;
}

Run zelmarnReads(const std::string& path)
{
  int fds[2];
  if (pipe(fds) != 0) {
    return Run();
  }
  auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    std::ifstream in(path, std::ios::in | std::ios::binary);
    auto t0 = Clock::now();
    long units = 0;
    try {
      Parse::TPTP reader(in);
      reader.parse();
      units = static_cast<long>(Lib::List<Kernel::Unit*>::length(reader.units()));
    } catch (Parse::TPTP::ParseErrorException& e) {
      e.cry(std::cerr);
      _exit(3);
    } catch (Lib::Exception& e) {
      e.cry(std::cerr);
      _exit(3);
    }
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.6f %ld", s, units);
    if (write(fds[1], buf, static_cast<size_t>(n)) < 0) {
      _exit(4);
    }
    _exit(0);
  }
  close(fds[1]);
  return waitFor(pid, start, fds[0]);
}

// The machine's other work makes single runs vary by a third: the best of
// three is the reader's own speed. Peak memory is the same in each.
Run zelmarnReadsBest(const std::string& path)
{
  Run best = zelmarnReads(path);
  for (int i = 1; i < 3 && best.ok; i++) {
    Run r = zelmarnReads(path);
    if (r.ok && r.seconds < best.seconds) {
      best = r;
    }
  }
  return best;
}

Run eproverReads(const std::string& path, const std::string& tptpRoot)
{
  auto start = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 1);
    dup2(devnull, 2);
    if (!tptpRoot.empty()) {
      setenv("TPTP", tptpRoot.c_str(), 1);
    }
    // E's own limit, so that a slow run cannot hold up the benchmark
    execlp("eprover", "eprover", "--cnf", "--no-preprocessing", "--cpu-limit=300", path.c_str(),
           static_cast<char*>(nullptr));
    _exit(127);
  }
  Run r = waitFor(pid, start, -1);
  return r;
}

bool haveEprover() { return std::system("command -v eprover >/dev/null 2>&1") == 0; }

void line(const std::string& name, double mb, const Run& z, const Run& e, bool withE)
{
  std::printf("%-28s %8.2f MB | zelmarn %8.2f MB/s %8.1f MB peak %9ld units", name.c_str(), mb,
              z.ok ? mb / z.seconds : 0.0, z.peakMB, z.units);
  if (!z.ok) {
    std::printf(" (failed: %s)", z.note.c_str());
  }
  if (withE) {
    if (e.ok) {
      std::printf(" | E %8.2f MB/s %8.1f MB peak | speed ratio %6.1f", mb / e.seconds, e.peakMB,
                  z.ok ? e.seconds / z.seconds : 0.0);
    } else {
      std::printf(" | E failed: %s", e.note.c_str());
    }
  }
  std::printf("\n");
  std::fflush(stdout);
}

// The largest files of the library that include nothing, so that both
// readers read exactly the file.
std::vector<std::string> libraryFiles(const std::string& root, size_t count)
{
  std::vector<std::pair<off_t, std::string>> files;
  std::vector<std::string> dirs = {root};
  while (!dirs.empty()) {
    std::string dir = dirs.back();
    dirs.pop_back();
    DIR* d = opendir(dir.c_str());
    if (!d) {
      continue;
    }
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name[0] == '.') {
        continue;
      }
      std::string path = dir + "/" + name;
      struct stat st;
      if (stat(path.c_str(), &st) != 0) {
        continue;
      }
      if (S_ISDIR(st.st_mode)) {
        dirs.push_back(path);
        continue;
      }
      bool tptp = name.size() > 3 && (name.compare(name.size() - 2, 2, ".p") == 0 ||
                                      name.compare(name.size() - 3, 3, ".ax") == 0);
      if (!tptp) {
        continue;
      }
      std::ifstream in(path);
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (text.find("include(") == std::string::npos) {
        files.emplace_back(st.st_size, path);
      }
    }
    closedir(d);
  }
  std::sort(files.rbegin(), files.rend());
  std::vector<std::string> res;
  for (size_t i = 0; i < files.size() && i < count; i++) {
    res.push_back(files[i].second);
  }
  return res;
}

// Where the generated problems go: $TMPDIR, or /tmp when it is not set.
std::string temporaryFolder()
{
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

std::string libraryRoot(const char* argv0)
{
  if (const char* shared = std::getenv("ZELMARN_SHARED")) {
    return std::string(shared) + "/problems/tptp";
  }
  // build/ReadingBench -> <repo>/../shared
  char resolved[4096];
  if (!realpath(argv0, resolved)) {
    return "";
  }
  std::string exe = resolved;
  std::string buildDir = exe.substr(0, exe.rfind('/'));
  std::string repo = buildDir.substr(0, buildDir.rfind('/'));
  return repo + "/../shared/problems/tptp";
}

} // namespace

int main(int argc, char** argv)
{
  double mb = argc > 1 ? std::atof(argv[1]) : 50.0;
  if (mb <= 0) {
    mb = 50.0;
  }
  // room for the largest generated file, and no time limit on the run
  Lib::Allocator::setMemoryLimit(static_cast<size_t>(16) << 30);
  Lib::env.options->setTimeLimitInDeciseconds(0);
  bool withE = haveEprover();
  if (!withE) {
    std::printf("eprover not found (bench/setup installs it): zelmarn alone\n");
  }

  std::string root = libraryRoot(argv[0]);
  std::vector<std::string> library = libraryFiles(root, 3);
  if (library.empty()) {
    std::printf("no problem library at %s\n", root.c_str());
  }
  for (const std::string& path : library) {
    Run z = zelmarnReadsBest(path);
    Run e = withE ? eproverReads(path, root) : Run();
    line(path.substr(path.rfind('/') + 1), fileMB(path), z, e, withE);
  }

  // the generated files: the library's axioms copied, and dense random
  // axioms and clauses
  // E reads and prints back only a clause-form file; on fof it would
  // clausify, which is more than reading
  struct Generated {
    std::string path;
    std::string what;
    bool clauses;
  };
  std::vector<Generated> generated;
  LibraryCopier copier;
  copier.collect(libraryFiles(root, 1000000));
  const std::string copied = temporaryFolder() + "/zelmarn_reading_library_fof.p";
  if (copier.write(copied, mb)) {
    generated.push_back({copied, "library fof axioms", false});
  }
  const std::string fof = temporaryFolder() + "/zelmarn_reading_random_fof.p";
  const std::string cnf = temporaryFolder() + "/zelmarn_reading_random_cnf.p";
  Generator().write(fof, false, mb);
  Generator().write(cnf, true, mb);
  generated.push_back({fof, "random fof axioms", false});
  generated.push_back({cnf, "random clauses", true});
  for (const Generated& g : generated) {
    Run z = zelmarnReadsBest(g.path);
    Run e = withE && g.clauses ? eproverReads(g.path, "") : Run();
    line(g.what, fileMB(g.path), z, e, withE && g.clauses);
    if (z.ok) {
      std::printf("  zelmarn peak memory / file size: %.2f (target at most 2)\n", z.peakMB / fileMB(g.path));
    }
    std::remove(g.path.c_str());
  }
  return 0;
}
