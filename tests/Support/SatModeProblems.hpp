/*
 * The DIMACS files the SAT-solver mode is compared with the minisat
 * program on, seeded so that every run writes the same bytes: random 3-SAT
 * near the threshold ratio 4.26 (about half of them satisfiable),
 * pigeonhole problems, planted satisfiable problems, and the layouts a
 * reader can get wrong (comments, split clauses, tabs, no final line feed,
 * DOS line ends), each on a satisfiable and an unsatisfiable problem.
 *
 * Each file's name is also the problem name the mode prints: no folder, no
 * dot before ".cnf".
 */
#ifndef TESTS_SUPPORT_SATMODEPROBLEMS_HPP
#define TESTS_SUPPORT_SATMODEPROBLEMS_HPP

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "Support/DimacsProblems.hpp"
#include "Support/RandomCnf.hpp"

namespace TestSupport {

struct DimacsFile {
  std::string name; // "<name>.cnf" on disk
  std::string text;
};

// Random 3-SAT with the given number of variables at ratio 4.26.
inline DimacsFile randomThreeSatFile(int vars, uint32_t seed)
{
  std::mt19937 rng(seed * 7919u + static_cast<uint32_t>(vars));
  return {"random" + std::to_string(vars) + "-" + std::to_string(seed),
          dimacsText(randomKSat(rng, vars, 4.26), DimacsLayout::PLAIN)};
}

// The set both the end-to-end test and the benchmark run.
inline std::vector<DimacsFile> satModeProblems()
{
  std::vector<DimacsFile> files;
  for (int vars : {50, 100, 150}) {
    for (uint32_t seed = 1; seed <= 8; seed++) {
      files.push_back(randomThreeSatFile(vars, seed));
    }
  }
  for (unsigned holes = 3; holes <= 8; holes++) {
    files.push_back({"php" + std::to_string(holes + 1) + "-" + std::to_string(holes),
                     dimacsText(pigeonhole(holes), DimacsLayout::PLAIN)});
  }
  for (unsigned vars : {50u, 100u, 150u}) {
    for (uint32_t seed = 1; seed <= 2; seed++) {
      unsigned clauses = static_cast<unsigned>(4.26 * vars + 0.5);
      files.push_back({"planted" + std::to_string(vars) + "-" + std::to_string(seed),
                       dimacsText(planted(vars, clauses, 3, seed), DimacsLayout::PLAIN)});
    }
  }

  // the layouts, on both answers; the last problem ends with an empty
  // clause, the token a reader loses when the input stops right after it
  const Cnf sat = planted(40, 170, 3, 11);
  const Cnf unsat = pigeonhole(4);
  const Cnf emptyLast = {{1, 2}, {-1, 2}, {}};
  const struct {
    DimacsLayout layout;
    const char* name;
  } layouts[] = {
      {DimacsLayout::COMMENTS, "comments"},
      {DimacsLayout::SPLIT, "split"},
      {DimacsLayout::TABS, "tabs"},
      {DimacsLayout::NO_FINAL_NEWLINE, "nofinalnewline"},
      {DimacsLayout::CRLF, "crlf"},
  };
  for (const auto& l : layouts) {
    files.push_back({std::string(l.name) + "-sat", dimacsText(sat, l.layout, 3)});
    files.push_back({std::string(l.name) + "-unsat", dimacsText(unsat, l.layout, 5)});
    files.push_back({std::string(l.name) + "-emptylast", dimacsText(emptyLast, l.layout, 7)});
  }
  return files;
}

// Writes the file into the folder; its path, or empty when it cannot be
// written.
inline std::string writeDimacsFile(const std::string& folder, const DimacsFile& file)
{
  std::string path = folder + "/" + file.name + ".cnf";
  std::ofstream out(path, std::ios::binary);
  out << file.text;
  out.close();
  return out ? path : "";
}

} // namespace TestSupport

#endif
