/*
 * Independent answers for tests of the program's own SAT solver: a fresh
 * MiniSat adapter decides a clause set with assumptions, and the walk below
 * a refutation collects the clauses it rests on. Clause sets are Cnf
 * (signed variable numbers).
 */
#ifndef TESTS_SUPPORT_SATSOLVERORACLE_HPP
#define TESTS_SUPPORT_SATSOLVERORACLE_HPP

#include <climits>
#include <set>
#include <vector>

#include "SAT/MinisatInterfacing.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "SAT/SATSolver.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/RandomCnf.hpp"
#include "Support/SATClauseText.hpp"

namespace TestSupport {

constexpr unsigned NO_CONFLICT_LIMIT = UINT_MAX;

// Adds new clauses with the given literals; the clauses are the caller's.
inline std::vector<SAT::SATClause*> addCnf(SAT::SATSolver& s, const Cnf& cnf)
{
  std::vector<SAT::SATClause*> made;
  for (const auto& c : cnf) {
    made.push_back(satClause(c));
    s.addClause(made.back());
  }
  return made;
}

inline void destroyAll(std::vector<SAT::SATClause*>& clauses)
{
  for (SAT::SATClause* c : clauses) {
    c->destroy();
  }
  clauses.clear();
}

// MiniSat's verdict on the clauses together with the assumed literals.
inline bool minisatSatisfiable(const Cnf& cnf, unsigned vars, const std::vector<int>& assumptions = {})
{
  static Shell::Options opts;
  SAT::MinisatInterfacing m(opts, true);
  m.ensureVarCount(vars);
  std::vector<SAT::SATClause*> made = addCnf(m, cnf);
  for (int a : assumptions) {
    m.addAssumption(satLit(a));
  }
  bool res = m.solve(NO_CONFLICT_LIMIT) == SAT::SATSolver::SATISFIABLE;
  destroyAll(made);
  return res;
}

// The clauses below a derived clause that have no propositional record:
// input clauses, assumptions and first-order conversions.
inline std::vector<SAT::SATClause*> refutationLeaves(SAT::SATClause* cl)
{
  std::vector<SAT::SATClause*> leaves, toDo{cl};
  std::set<SAT::SATClause*> seen;
  while (!toDo.empty()) {
    SAT::SATClause* c = toDo.back();
    toDo.pop_back();
    if (!seen.insert(c).second) {
      continue;
    }
    SAT::SATInference* inf = c->inference();
    if (!inf || inf->getType() != SAT::SATInference::PROPOSITIONAL) {
      leaves.push_back(c);
      continue;
    }
    for (auto* l = static_cast<SAT::PropInference*>(inf)->premises(); l; l = l->tail()) {
      toDo.push_back(l->head());
    }
  }
  return leaves;
}

// Whether the leaves below cl imply it: the leaves and the negation of cl's
// literals are contradictory for MiniSat.
inline bool leavesImply(SAT::SATClause* cl, unsigned vars)
{
  Cnf cnf;
  for (SAT::SATClause* leaf : refutationLeaves(cl)) {
    cnf.push_back(litsOf(leaf));
  }
  std::vector<int> negation;
  for (int l : litsOf(cl)) {
    negation.push_back(-l);
  }
  return !minisatSatisfiable(cnf, vars, negation);
}

} // namespace TestSupport

#endif
