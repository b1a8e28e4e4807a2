/*
 * Seeded random clause sets for the SAT layer's tests, with what checks
 * their answers independently: evaluation under a model, unit propagation,
 * and the minisat program run on a DIMACS file written here.
 *
 * A clause is a vector of signed variable numbers: 3 is x3, -3 is ~x3.
 */
#ifndef TESTS_SUPPORT_RANDOMCNF_HPP
#define TESTS_SUPPORT_RANDOMCNF_HPP

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "Support/TemporaryFolder.hpp"

namespace TestSupport {

using Cnf = std::vector<std::vector<int>>;

// round(ratio * vars) clauses of k distinct variables each, random signs.
inline Cnf randomKSat(std::mt19937& rng, int vars, double ratio, int k = 3)
{
  Cnf cnf;
  int clauses = static_cast<int>(std::lround(ratio * vars));
  std::uniform_int_distribution<int> var(1, vars);
  for (int c = 0; c < clauses; c++) {
    std::vector<int> cl;
    while (static_cast<int>(cl.size()) < k) {
      int v = var(rng);
      bool fresh = true;
      for (int l : cl) {
        fresh = fresh && std::abs(l) != v;
      }
      if (fresh) {
        cl.push_back(rng() & 1 ? v : -v);
      }
    }
    cnf.push_back(cl);
  }
  return cnf;
}

// Up to maxCount literals on distinct variables.
inline std::vector<int> randomLiterals(std::mt19937& rng, int vars, int maxCount)
{
  std::uniform_int_distribution<int> count(0, maxCount);
  std::uniform_int_distribution<int> var(1, vars);
  std::vector<int> lits;
  int n = count(rng);
  while (static_cast<int>(lits.size()) < n && static_cast<int>(lits.size()) < vars) {
    int v = var(rng);
    bool fresh = true;
    for (int l : lits) {
      fresh = fresh && std::abs(l) != v;
    }
    if (fresh) {
      lits.push_back(rng() & 1 ? v : -v);
    }
  }
  return lits;
}

// value(v) gives the truth of variable v.
template <class Value>
bool satisfies(const Cnf& cnf, Value value)
{
  for (const std::vector<int>& cl : cnf) {
    bool sat = false;
    for (int l : cl) {
      sat = sat || value(std::abs(l)) == (l > 0);
    }
    if (!sat) {
      return false;
    }
  }
  return true;
}

// Whether unit propagation from the clauses and the units alone meets a
// conflict.
inline bool propagationRefutes(const Cnf& cnf, const std::vector<int>& units, int vars)
{
  std::vector<int> val(vars + 1, 0); // 1 true, -1 false, 0 open
  auto setLit = [&](int l) {
    int v = std::abs(l), s = l > 0 ? 1 : -1;
    if (val[v] == -s) {
      return false;
    }
    val[v] = s;
    return true;
  };
  for (int u : units) {
    if (!setLit(u)) {
      return true;
    }
  }
  for (bool changed = true; changed;) {
    changed = false;
    for (const std::vector<int>& cl : cnf) {
      int open = 0, last = 0;
      bool sat = false;
      for (int l : cl) {
        int v = val[std::abs(l)];
        if (v == 0) {
          open++;
          last = l;
        } else if ((v > 0) == (l > 0)) {
          sat = true;
        }
      }
      if (sat) {
        continue;
      }
      if (open == 0) {
        return true;
      }
      if (open == 1) {
        setLit(last);
        changed = true;
      }
    }
  }
  return false;
}

// The minisat program's answer on the clauses with the units added: 10
// satisfiable, 20 unsatisfiable, anything else a failure to run it.
inline int minisatProgramAnswer(const Cnf& cnf, const std::vector<int>& units, int vars)
{
  std::string name;
  int fd = makeScratchFile("zelmarn-cnf", name);
  if (fd < 0) {
    return -1;
  }
  FILE* f = fdopen(fd, "w");
  std::fprintf(f, "p cnf %d %zu\n", vars, cnf.size() + units.size());
  for (const std::vector<int>& cl : cnf) {
    for (int l : cl) {
      std::fprintf(f, "%d ", l);
    }
    std::fprintf(f, "0\n");
  }
  for (int u : units) {
    std::fprintf(f, "%d 0\n", u);
  }
  std::fclose(f);
  std::string cmd = "minisat -verb=0 " + name + " >/dev/null 2>&1";
  int st = std::system(cmd.c_str());
  unlink(name.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

} // namespace TestSupport

#endif
