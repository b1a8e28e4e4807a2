/*
 * What the symmetry clauses of the finite-model builder buy: each problem
 * runs under saturation_algorithm fmb with fmb_symmetry_ratio 1 (the
 * default) beside ratio 0 (ordering clauses only), under both enumeration
 * strategies. Per run: the answer, the number of TRYING lines (size
 * assignments tried), the SAT time and the total wall time. Figures only.
 *
 * usage: FmbSymmetryBench [seconds (60)] [zelmarn-binary]
 */
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Runtime/Timer.hpp"
#include "Support/LibraryProblems.hpp"
#include "Support/TemporaryFolder.hpp"

namespace {

struct Figures {
  std::string status = "-";
  unsigned tried = 0;
  double satSeconds = 0;
  double wallSeconds = 0;
};

Figures run(const std::string& zelmarn, const std::string& problem, const std::string& options, unsigned seconds,
            const std::string& out)
{
  std::string cmd = "'" + zelmarn + "' --saturation_algorithm fmb --time_statistics on -t " +
                    std::to_string(seconds) + " " + options + " '" + problem + "' > '" + out + "' 2>&1";
  auto start = std::chrono::steady_clock::now();
  (void)std::system(cmd.c_str());
  Figures f;
  f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::istringstream lines(TestSupport::readFile(out));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("TRYING ", 0) == 0) {
      f.tried++;
    } else if (line.rfind("% SZS status ", 0) == 0) {
      std::istringstream words(line.substr(13));
      words >> f.status;
    } else if (line.rfind("% fmb sat solving: ", 0) == 0) {
      f.satSeconds = std::atof(line.c_str() + 19);
    }
  }
  return f;
}

} // namespace

int main(int argc, char** argv)
{
  namespace fs = std::filesystem;
  // the runs below take longer than this process's own default limit
  Lib::Timer::s_timeLimitEnforcement = false;
  unsigned seconds = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 60;
  std::string zelmarn =
      argc > 2 ? argv[2] : (fs::path(fs::read_symlink("/proc/self/exe")).parent_path() / "zelmarn").string();
  std::string folder = TestSupport::makeScratchFolder("zelmarn-fmb-bench-");
  fs::path generated = fs::path(TestSupport::libraryRoot()) / "Generated" / "cnf";

  std::vector<std::string> problems;
  for (const char* name : {"colour-clique4-k3", "colour-clique4-k4", "colour-cycle7-k2", "colour-wheel6-k3"}) {
    if (fs::exists(generated / (std::string(name) + ".p"))) {
      problems.push_back((generated / (std::string(name) + ".p")).string());
    }
  }
  // a group with an element of order above 2: its smallest model has 3 elements
  std::string group = folder + "/group3.p";
  std::ofstream(group) << "cnf(l, axiom, m(e, X) = X). cnf(r, axiom, m(X, e) = X).\n"
                          "cnf(i, axiom, m(i(X), X) = e). cnf(a, axiom, m(m(X, Y), Z) = m(X, m(Y, Z))).\n"
                          "cnf(n, axiom, g != e). cnf(n2, axiom, m(g, g) != e).\n";
  problems.push_back(group);

  std::printf("%-22s %-8s | %-14s %6s %8s %8s | %-14s %6s %8s %8s\n", "problem", "strategy", "ratio 1", "tried",
              "SAT s", "wall s", "ratio 0", "tried", "SAT s", "wall s");
  double sat1 = 0, sat0 = 0;
  for (const std::string& p : problems) {
    for (const char* strategy : {"sbeam", "contour"}) {
      std::string base = std::string("--fmb_enumeration_strategy ") + strategy + " --fmb_symmetry_ratio ";
      Figures on = run(zelmarn, p, base + "1", seconds, folder + "/on");
      Figures off = run(zelmarn, p, base + "0", seconds, folder + "/off");
      sat1 += on.satSeconds;
      sat0 += off.satSeconds;
      std::printf("%-22s %-8s | %-14s %6u %8.3f %8.3f | %-14s %6u %8.3f %8.3f\n",
                  fs::path(p).stem().string().c_str(), strategy, on.status.c_str(), on.tried, on.satSeconds,
                  on.wallSeconds, off.status.c_str(), off.tried, off.satSeconds, off.wallSeconds);
    }
  }
  std::printf("total SAT time: ratio 1 %.3f s, ratio 0 %.3f s", sat1, sat0);
  if (sat1 > 0) {
    std::printf(" (ratio 0 / ratio 1 = %.2f)", sat0 / sat1);
  }
  std::printf("\n");
  fs::remove_all(folder);
  return 0;
}
