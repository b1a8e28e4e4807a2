/*
 * What the tests of the solver decorators share: the inner solvers (the
 * MiniSat adapters, built without an address-space limit, which would stay
 * on for the rest of the test process, and the program's own solver with
 * the default options), made fit for clause streams; a keeper that frees the clauses given
 * to solvers after the solvers are gone, and the reading of a model.
 */
#ifndef TESTS_SUPPORT_DECORATORSTREAMS_HPP
#define TESTS_SUPPORT_DECORATORSTREAMS_HPP

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "SAT/MinisatInterfacing.hpp"
#include "SAT/MinisatInterfacingNewSimp.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATSolver.hpp"
#include "SAT/TWLSolver.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/SATClauseText.hpp"

namespace TestSupport {

inline const Shell::Options& adapterOptions()
{
  static Shell::Options* opts = [] {
    auto* o = new Shell::Options();
    o->setMemoryLimit(0);
    return o;
  }();
  return *opts;
}

template <class A>
SAT::SATSolver* newSolver()
{
  if constexpr (std::is_same_v<A, SAT::TWLSolver>) {
    return new SAT::TWLSolver(adapterOptions(), false);
  } else {
    return new A(adapterOptions(), true);
  }
}

// A solver that takes clauses on any of its variables at any time: the
// simplifying one runs its variable elimination, which would refuse later
// clauses on eliminated variables, over the empty clause set.
template <class A>
SAT::SATSolver* newIncrementalSolver()
{
  SAT::SATSolver* s = newSolver<A>();
  if constexpr (std::is_same_v<A, SAT::MinisatInterfacingNewSimp>) {
    s->solve(0);
  }
  return s;
}

using InnerSolverTypes = ::testing::Types<SAT::MinisatInterfacing, SAT::MinisatInterfacingNewSimp, SAT::TWLSolver>;
class InnerSolverNames {
public:
  template <class T>
  static std::string GetName(int)
  {
    if constexpr (std::is_same_v<T, SAT::MinisatInterfacing>) {
      return "Plain";
    } else if constexpr (std::is_same_v<T, SAT::MinisatInterfacingNewSimp>) {
      return "Simplifying";
    } else {
      return "TWL";
    }
  }
};

// Solvers do not own their clauses: declared before the solvers of a test,
// it frees them after the solvers.
class ClauseKeeper {
public:
  ClauseKeeper() = default;
  ClauseKeeper(const ClauseKeeper&) = delete;
  ClauseKeeper& operator=(const ClauseKeeper&) = delete;
  ~ClauseKeeper()
  {
    for (SAT::SATClause* c : _clauses) {
      c->destroy();
    }
  }
  SAT::SATClause* operator()(const Lits& lits)
  {
    _clauses.push_back(satClause(lits));
    return _clauses.back();
  }

private:
  std::vector<SAT::SATClause*> _clauses;
};

// Whether the solver's model makes the signed literal true.
inline bool reads(SAT::SATSolver& s, int l)
{
  return s.getAssignment(static_cast<unsigned>(l < 0 ? -l : l)) == (l > 0 ? SAT::SATSolver::TRUE : SAT::SATSolver::FALSE);
}

} // namespace TestSupport

#endif
