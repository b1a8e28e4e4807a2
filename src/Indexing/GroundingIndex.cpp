/*
 * Builds the SAT solver the options select and a grounder on top of it, and takes them down in
 * reverse order because the grounder refers to the solver.
 */
#include "Indexing/GroundingIndex.hpp"

#include "Kernel/Grounder.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/TWLSolver.hpp"
#include "Shell/Options/Options.hpp"

namespace Indexing {

GroundingIndex::GroundingIndex(const Shell::Options& opt) : _solver(nullptr), _grounder(nullptr)
{
  if (opt.satSolver() == Shell::Options::SatSolver::ZELMARN) {
    _solver = new SAT::TWLSolver(opt, true);
  } else {
    _solver = new SAT::MinisatInterfacing(opt, true);
  }
  try {
    _grounder = new Kernel::GlobalSubsumptionGrounder(_solver, true);
  } catch (...) {
    // The destructor does not run when the constructor throws.
    delete _solver;
    throw;
  }
}

GroundingIndex::~GroundingIndex()
{
  delete _grounder;
  delete _solver;
}

} // namespace Indexing
