/*
 * SMTSolver: the least cost of an SMT-LIB 1 benchmark found through
 * satisfiability calls alone (doubling, then bisection of an upper bound),
 * and YicesSolver, the calls to the external solver "yices" beside the
 * program.
 *
 * The solver is run by an argument vector, never through a shell, and
 * found in the program's own folder, never the current one.
 */
#ifndef SHELL_SMTSOLVER_HPP
#define SHELL_SMTSOLVER_HPP

#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Shell/SMTFormula.hpp"

namespace Shell {

struct SMTSolverResult {
  enum Status { SAT = 0, UNSAT = 1, UNKNOWN = 2 };
  Status status = UNKNOWN;
  Lib::DHMap<vstring, vstring> assignment;
};

class SMTSolver {
public:
  enum MinimizationResult { EXACT = 0, APPROXIMATE = 1, FAIL = 2 };

  virtual ~SMTSolver() {}
  // timeout 0: none
  virtual void run(SMTBenchmark& problem, SMTSolverResult& res, unsigned timeout) = 0;

  SMTSolverResult::Status tryUpperBound(SMTBenchmark& problem, SMTConstant costFn, unsigned bound,
                                        SMTSolverResult& res);
  MinimizationResult minimize(SMTBenchmark& problem, SMTConstant costFn, SMTSolverResult& res);
};

class YicesSolver : public SMTSolver {
public:
  // directory: where the solver lies; empty for the program's own folder
  explicit YicesSolver(vstring directory = "") : _directory(directory) {}
  void run(SMTBenchmark& problem, SMTSolverResult& res, unsigned timeout) override;

  // The status and model read off the solver's output lines, last first.
  static void readOutput(const Lib::Stack<vstring>& lines, SMTSolverResult& res);

private:
  vstring _directory;
};

} // namespace Shell

#endif
