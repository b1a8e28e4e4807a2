/*
 * The program's own two-watched-literal solver against the MiniSat adapter,
 * side by side in one process on the same generated problems: random 3-SAT
 * at ratio 4.26 with 50 to 200 variables, pigeonhole problems PHP(n + 1, n)
 * for n = 3 to 8, and planted satisfiable instances. Per problem and in
 * total it prints both verdicts, CPU time, conflicts and propagations per
 * second (MiniSat's own counters for the adapter), and the ratios own /
 * MiniSat. Figures, never assertions; a verdict that differs is flagged.
 */
#include <climits>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "Runtime/Stack.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/TWLSolver.hpp"
#include "Shell/Options/Options.hpp"

namespace {

using Cnf = std::vector<std::vector<int>>;

// Literals in cnf are signed variable numbers from 1 to vars, so -7 means variable 7 is false; 0
// has no negative and must not occur.
struct Problem {
  std::string name;
  unsigned vars;
  Cnf cnf;
};

// Reads CPU time for the whole process, so only the difference between two readings means
// anything, and time spent waiting for the processor is not counted.
double cpuSeconds()
{
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// Draws variables until k different ones are found, discarding any already present in either sign,
// so a clause has no repeated or complementary literals. Needs vars >= k, otherwise the loop never
// ends.
std::vector<int> randomClause(std::mt19937& rng, unsigned vars, unsigned k)
{
  std::vector<int> c;
  while (c.size() < k) {
    int v = static_cast<int>(rng() % vars) + 1;
    bool fresh = true;
    for (int l : c) {
      fresh = fresh && l != v && l != -v;
    }
    if (fresh) {
      c.push_back(rng() & 1 ? v : -v);
    }
  }
  return c;
}

// The clause count is 4.26 * vars rounded to nearest: 213 for 50 variables, 852 for 200. The same
// seed gives the same problem again, and a clause drawn twice stays in twice.
Problem randomThreeSat(unsigned vars, uint32_t seed)
{
  std::mt19937 rng(seed);
  Problem p{"random-" + std::to_string(vars) + "-" + std::to_string(seed), vars, {}};
  unsigned clauses = static_cast<unsigned>(4.26 * vars + 0.5);
  for (unsigned i = 0; i < clauses; i++) {
    p.cnf.push_back(randomClause(rng, vars, 3));
  }
  return p;
}

Problem pigeonhole(unsigned holes)
{
  // Numbers the pairs row by row from 1: with 3 holes, pigeon 1 in hole 2 is 1 * 3 + 2 + 1 = 6,
  // and the last pair, pigeon 3 in hole 2, is 12, which equals vars.
  auto var = [holes](unsigned p, unsigned h) { return static_cast<int>(p * holes + h + 1); };
  Problem p{"php-" + std::to_string(holes + 1) + "-" + std::to_string(holes), (holes + 1) * holes, {}};
  for (unsigned q = 0; q <= holes; q++) {
    std::vector<int> somewhere;
    for (unsigned h = 0; h < holes; h++) {
      somewhere.push_back(var(q, h));
    }
    p.cnf.push_back(somewhere);
  }
  // No two pigeons may share a hole. With the clauses above, which give every pigeon a hole, this
  // is unsatisfiable; 3 holes give 4 + 3 * 6 = 22 clauses.
  for (unsigned h = 0; h < holes; h++) {
    for (unsigned a = 0; a <= holes; a++) {
      for (unsigned b = a + 1; b <= holes; b++) {
        p.cnf.push_back({-var(a, h), -var(b, h)});
      }
    }
  }
  return p;
}

// Keeps a random clause only if the hidden assignment makes at least one of its literals true, so
// that assignment satisfies the whole problem.
Problem planted(unsigned vars, unsigned clauses, uint32_t seed)
{
  std::mt19937 rng(seed);
  std::vector<bool> hidden(vars + 1);
  for (unsigned v = 1; v <= vars; v++) {
    hidden[v] = rng() & 1;
  }
  Problem p{"planted-" + std::to_string(vars) + "-" + std::to_string(seed), vars, {}};
  while (p.cnf.size() < clauses) {
    std::vector<int> c = randomClause(rng, vars, 3);
    for (int l : c) {
      if ((l > 0) == hidden[static_cast<unsigned>(l < 0 ? -l : l)]) {
        p.cnf.push_back(c);
        // Without this, a clause with several true literals would be added once for each.
        break;
      }
    }
  }
  return p;
}

struct Run {
  const char* verdict;
  double seconds;
  uint64_t conflicts;
  uint64_t propagations;
};

// Expects a newly made solver, since the counters are read once at the end with no starting value
// subtracted. The clauses are built anew on each call and before the clock starts, so the time
// covers only adding them and solving.
template <class Solver>
Run solveWith(Solver& s, const Problem& p)
{
  std::vector<SAT::SATClause*> clauses;
  Lib::Stack<SAT::SATLiteral> lits;
  for (const auto& c : p.cnf) {
    // The stack is reused, so it must be emptied or each clause would also carry the literals of
    // those before it.
    lits.reset();
    for (int l : c) {
      lits.push(SAT::SATLiteral(static_cast<unsigned>(l < 0 ? -l : l), l > 0));
    }
    clauses.push_back(SAT::SATClause::fromStack(lits));
  }
  double start = cpuSeconds();
  s.ensureVarCount(p.vars);
  for (SAT::SATClause* c : clauses) {
    s.addClause(c);
  }
  SAT::SATSolver::Status st = s.solve(UINT_MAX);
  double seconds = cpuSeconds() - start;
  const char* verdict = st == SAT::SATSolver::SATISFIABLE ? "SAT" : st == SAT::SATSolver::UNSATISFIABLE ? "UNSAT" : "?";
  return Run{verdict, seconds, s.conflictCount(), s.propagationCount()};
}

// Gives 0 when the clock showed no elapsed time, avoiding a division by zero.
double perSecond(uint64_t n, double seconds) { return seconds > 0 ? static_cast<double>(n) / seconds : 0.0; }

} // namespace

int main()
{
  std::vector<Problem> problems;
  for (unsigned vars = 50; vars <= 150; vars += 25) {
    for (uint32_t seed = 1; seed <= 3; seed++) {
      problems.push_back(randomThreeSat(vars, seed));
    }
  }
  for (uint32_t seed = 1; seed <= 3; seed++) {
    problems.push_back(randomThreeSat(200, seed));
  }
  for (unsigned holes = 3; holes <= 8; holes++) {
    problems.push_back(pigeonhole(holes));
  }
  for (uint32_t seed = 1; seed <= 3; seed++) {
    problems.push_back(planted(150, 600, seed));
  }

  Shell::Options opts;
  std::printf("%-18s %6s %6s %9s %9s %9s %9s %12s %12s %7s %7s\n", "problem", "own", "msat", "own s", "msat s",
              "own confl", "msat conf", "own prop/s", "msat prop/s", "time x", "prop/s x");
  double ownTime = 0, msTime = 0;
  uint64_t ownProps = 0, msProps = 0, ownConfl = 0, msConfl = 0;
  unsigned disagreements = 0;
  for (const Problem& p : problems) {
    Run own, ms;
    {
      // Each solver lives in its own block, so the first is destroyed before the second is made;
      // neither construction nor destruction falls within the measured time.
      SAT::TWLSolver s(opts, false);
      own = solveWith(s, p);
    }
    {
      SAT::MinisatInterfacing s(opts, true);
      ms = solveWith(s, p);
    }
    // Converting one side to a string compares the text, not the two pointers.
    bool agree = std::string(own.verdict) == ms.verdict;
    disagreements += !agree;
    ownTime += own.seconds;
    msTime += ms.seconds;
    ownProps += own.propagations;
    msProps += ms.propagations;
    ownConfl += own.conflicts;
    msConfl += ms.conflicts;
    double ownRate = perSecond(own.propagations, own.seconds), msRate = perSecond(ms.propagations, ms.seconds);
    std::printf("%-18s %6s %6s %9.4f %9.4f %9llu %9llu %12.0f %12.0f %7.2f %7.2f%s\n", p.name.c_str(), own.verdict,
                ms.verdict, own.seconds, ms.seconds, static_cast<unsigned long long>(own.conflicts),
                static_cast<unsigned long long>(ms.conflicts), ownRate, msRate,
                ms.seconds > 0 ? own.seconds / ms.seconds : 0.0, msRate > 0 ? ownRate / msRate : 0.0,
                agree ? "" : "  VERDICTS DIFFER");
  }
  // Total rates divide summed propagations by summed time, so long problems weigh more: 100 in 1 s
  // and 900 in 3 s give 250 per second, not the mean of 100 and 300.
  double ownRate = perSecond(ownProps, ownTime), msRate = perSecond(msProps, msTime);
  std::printf("%-18s %6s %6s %9.4f %9.4f %9llu %9llu %12.0f %12.0f %7.2f %7.2f\n", "total", "", "", ownTime, msTime,
              static_cast<unsigned long long>(ownConfl), static_cast<unsigned long long>(msConfl), ownRate, msRate,
              msTime > 0 ? ownTime / msTime : 0.0, msRate > 0 ? ownRate / msRate : 0.0);
  std::printf("verdicts differ on %u of %zu problems\n", disagreements, problems.size());
  return 0;
}
