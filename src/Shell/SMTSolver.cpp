/*
 * Finds the least cost at which a benchmark is satisfiable by asking the solver about one strict
 * bound after another. minimize picks the bounds, tryUpperBound adds each as a temporary formula
 * and calls run, and run writes the benchmark out, starts the external program and hands its lines
 * to readOutput. The same result object passes through all these calls and readOutput overwrites
 * it, so it describes the last call alone.
 */
#include "Shell/SMTSolver.hpp"

#include <iostream>
#include <sstream>

#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/System.hpp"

namespace Shell {

SMTSolverResult::Status SMTSolver::tryUpperBound(SMTBenchmark& problem, SMTConstant costFn, unsigned bound,
                                                 SMTSolverResult& res)
{
  SMTFormula bounded = SMTFormula::name("(< " + costFn.toString() + " " +
                                        SMTFormula::unsignedValue(bound).toString() + ")");
  problem.addFormula(bounded);
  run(problem, res, 2);
  // The bound is taken off again, so that successive bounds do not pile up in the caller's
  // benchmark.
  problem.popFormula();
  if (res.status == SMTSolverResult::UNKNOWN) {
    std::cerr << "SMT solver gave \"unknown\" for cost value " << bound << "(possibly due to time limit)" << std::endl;
  }
  return res.status;
}

SMTSolver::MinimizationResult SMTSolver::minimize(SMTBenchmark& problem, SMTConstant costFn, SMTSolverResult& res)
{
  unsigned lower = 1;
  unsigned upper = 1;
  bool approximate = false;
  bool found = false;
  // Doubling tries 1, 2, 4 and so on up to 2^31. With a least cost of 5, bounds 1, 2 and 4 fail
  // and 8 succeeds, leaving lower 4 and upper 8; bisection then finds 6 sat and 5 unsat and ends
  // at 6, the least strict bound.
  for (int i = 0; i < 32; i++) {
    SMTSolverResult::Status s = tryUpperBound(problem, costFn, upper, res);
    if (s == SMTSolverResult::SAT) {
      found = true;
      break;
    }
    // An unknown answer moves the search on just as unsat does, so the final bound may not be the
    // least; the flag remembers this.
    approximate |= s == SMTSolverResult::UNKNOWN;
    lower = upper;
    upper *= 2;
  }
  if (!found) {
    std::cerr << "cost overflow durint SMT minimization" << std::endl;
    return FAIL;
  }
  while (lower != upper) {
    unsigned mid = lower + (upper - lower) / 2;
    SMTSolverResult::Status s = tryUpperBound(problem, costFn, mid, res);
    if (s == SMTSolverResult::SAT) {
      if (mid == lower) {
        break;
      }
      upper = mid;
    } else {
      approximate |= s == SMTSolverResult::UNKNOWN;
      lower = mid + 1;
      if (lower == upper) {
        break;
      }
    }
  }
  // only a model of this very call may be read; an unsat answer here
  // contradicts an earlier sat one, and its empty model is no solution
  if (tryUpperBound(problem, costFn, lower, res) != SMTSolverResult::SAT) {
    return FAIL;
  }
  return approximate ? APPROXIMATE : EXACT;
}

void YicesSolver::readOutput(const Lib::Stack<vstring>& lines, SMTSolverResult& res)
{
  // Output without a status line thus counts as unknown.
  res.status = SMTSolverResult::UNKNOWN;
  res.assignment.reset();
  for (size_t i = lines.size(); i-- > 0;) {
    const vstring& line = lines[i];
    if (line.empty()) {
      continue;
    }
    if (line == "sat") {
      res.status = SMTSolverResult::SAT;
    } else if (line == "unsat") {
      res.status = SMTSolverResult::UNSAT;
    } else if (line == "unknown") {
      res.status = SMTSolverResult::UNKNOWN;
    } else if (line.size() >= 4 && line.compare(0, 3, "(= ") == 0 && line.back() == ')') {
      // "(= x 5)" gives the body "x 5", hence name "x" and value "5".
      vstring body = line.substr(3, line.size() - 4);
      size_t blank = body.find(' ');
      vstring name = blank == vstring::npos ? body : body.substr(0, blank);
      vstring value = blank == vstring::npos ? body : body.substr(blank + 1);
      res.assignment.insert(name, value);
    }
  }
}

void YicesSolver::run(SMTBenchmark& problem, SMTSolverResult& res, unsigned timeout)
{
  std::ostringstream text;
  problem.output(text);
  vstring executable = (_directory.empty() ? Lib::System::programDirectory() : _directory) + "/yices";
  if (!Lib::System::fileExists(executable)) {
    throw Lib::UserErrorException("Executable ", executable, " does not exist");
  }
  Lib::Stack<vstring> argv;
  argv.push(executable);
  argv.push("-smt");
  argv.push("-e");
  if (timeout) {
    argv.push("--timeout=" + Lib::Int::toString(timeout));
  }
  // reused by every call so that it allocates once; not reentrant
  static Lib::Stack<vstring> proverOut;
  Lib::System::executeProgram(argv, vstring(text.str().c_str(), text.str().size()), proverOut);
  readOutput(proverOut, res);
}

} // namespace Shell
