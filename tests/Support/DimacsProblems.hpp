/*
 * Propositional problems of known answer and their DIMACS text in several
 * layouts, for tests that read DIMACS or compare the program with another
 * solver on the same files. A clause set is a Cnf, clauses of signed
 * numbers, DIMACS-style. Random choices come from a private generator, so
 * making a problem leaves the program's random source alone.
 *
 * - pigeonhole: n + 1 pigeons in n holes, unsatisfiable;
 * - planted: random k-SAT clauses kept only when a hidden assignment
 *   satisfies them, so the problem is satisfiable.
 */
#ifndef TESTS_SUPPORT_DIMACSPROBLEMS_HPP
#define TESTS_SUPPORT_DIMACSPROBLEMS_HPP

#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

using Cnf = std::vector<std::vector<int>>;

// the largest variable used, 0 for none
inline unsigned largestVariable(const Cnf& cnf)
{
  unsigned m = 0;
  for (const auto& c : cnf) {
    for (int l : c) {
      unsigned v = static_cast<unsigned>(l < 0 ? -l : l);
      m = v > m ? v : m;
    }
  }
  return m;
}

namespace DimacsDetail {

inline std::vector<int> randomClause(std::mt19937& gen, unsigned vars, unsigned k)
{
  std::vector<int> c;
  while (c.size() < k && c.size() < vars) {
    int v = static_cast<int>(gen() % vars) + 1;
    bool fresh = true;
    for (int l : c) {
      fresh = fresh && l != v && l != -v;
    }
    if (fresh) {
      c.push_back(gen() & 1 ? v : -v);
    }
  }
  return c;
}

} // namespace DimacsDetail

// Variable p * holes + h + 1: pigeon p sits in hole h.
inline Cnf pigeonhole(unsigned holes)
{
  auto var = [holes](unsigned p, unsigned h) { return static_cast<int>(p * holes + h + 1); };
  Cnf prob;
  for (unsigned p = 0; p <= holes; p++) {
    std::vector<int> somewhere;
    for (unsigned h = 0; h < holes; h++) {
      somewhere.push_back(var(p, h));
    }
    prob.push_back(somewhere);
  }
  for (unsigned h = 0; h < holes; h++) {
    for (unsigned p = 0; p <= holes; p++) {
      for (unsigned q = p + 1; q <= holes; q++) {
        prob.push_back({-var(p, h), -var(q, h)});
      }
    }
  }
  return prob;
}

inline Cnf planted(unsigned vars, unsigned clauses, unsigned k, uint32_t seed)
{
  std::mt19937 gen(seed);
  std::vector<bool> hidden(vars + 1);
  for (unsigned v = 1; v <= vars; v++) {
    hidden[v] = gen() & 1;
  }
  Cnf p;
  while (p.size() < clauses) {
    std::vector<int> c = DimacsDetail::randomClause(gen, vars, k);
    bool satisfied = false;
    for (int l : c) {
      satisfied = satisfied || (l > 0) == hidden[static_cast<unsigned>(l < 0 ? -l : l)];
    }
    if (satisfied) {
      p.push_back(c);
    }
  }
  return p;
}

enum class DimacsLayout {
  PLAIN,            // one clause a line
  COMMENTS,         // comment and blank lines before the problem line
  SPLIT,            // clauses broken across lines, several to a line
  TABS,             // tabs and runs of blanks as separators, after "p cnf" too
  NO_FINAL_NEWLINE, // the last 0 ends the file
  CRLF,             // DOS line ends
};

// The problem in DIMACS, declaring the largest variable used and the number
// of clauses. The seed picks where SPLIT and TABS break and pad.
inline std::string dimacsText(const Cnf& p, DimacsLayout layout, uint32_t seed = 1)
{
  std::mt19937 gen(seed);
  const char* eol = layout == DimacsLayout::CRLF ? "\r\n" : "\n";
  auto gap = [&]() -> std::string {
    switch (layout) {
    case DimacsLayout::SPLIT:
      return gen() % 4 == 0 ? "\n" : " ";
    case DimacsLayout::TABS: {
      static const char* const gaps[] = {"\t", " \t", "\t\t", "  ", " "};
      return gaps[gen() % 5];
    }
    default:
      return " ";
    }
  };
  std::ostringstream out;
  if (layout == DimacsLayout::COMMENTS) {
    out << "c generated for a test" << eol << "c" << eol << eol << "   c indented comment" << eol;
  }
  if (layout == DimacsLayout::TABS) {
    // MiniSat's reader needs "p cnf" itself spelt with one space
    out << "p cnf\t" << largestVariable(p) << "\t \t" << p.size() << eol;
  } else {
    out << "p cnf " << largestVariable(p) << " " << p.size() << eol;
  }
  for (size_t i = 0; i < p.size(); i++) {
    for (int l : p[i]) {
      out << l << gap();
    }
    out << "0";
    bool last = i + 1 == p.size();
    if (last && layout == DimacsLayout::NO_FINAL_NEWLINE) {
      break;
    }
    out << (layout == DimacsLayout::SPLIT && !last && gen() % 3 == 0 ? " " : eol);
  }
  return out.str();
}

} // namespace TestSupport

#endif
