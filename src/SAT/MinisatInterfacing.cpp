/*
 * Premise minimisation with a private MiniSat solver: each premise gets a
 * selector variable that is assumed true and implies the premise; the
 * selectors in MiniSat's final conflict name the premises that are needed.
 */
#include "SAT/MinisatInterfacing.hpp"

#include <minisat/core/Solver.h>

#include "Runtime/DHMap.hpp"
#include "SAT/SATClause.hpp"

namespace SAT {

using Lib::List;

List<SATClause*>* MinisatInterfacing::minimizePremiseList(List<SATClause*>* premises,
                                                         const Lib::Stack<SATLiteral>& assumptions)
{
  // the call's own, like the solver it builds
  Lib::DHMap<int, SATClause*> var2prem;
  Minisat::vec<Minisat::Lit> ass;
  Minisat::vec<Minisat::Lit> mcl;

  Minisat::Solver solver;

  // selectors 0..n-1, one per premise in list order
  int n = 0;
  for (List<SATClause*>* l = premises; l; l = l->tail()) {
    var2prem.insert(n, l->head());
    ass.push(Minisat::mkLit(n, false));
    solver.newVar();
    n++;
  }

  // SAT variable v is MiniSat variable n + v
  auto translate = [&](SATLiteral lit) {
    int v = n + static_cast<int>(lit.var());
    while (solver.nVars() <= v) {
      solver.newVar();
    }
    return Minisat::mkLit(v, lit.isNegative());
  };

  int sel = 0;
  for (List<SATClause*>* l = premises; l; l = l->tail(), sel++) {
    SATClause* cl = l->head();
    mcl.clear();
    for (unsigned i = 0; i < cl->length(); i++) {
      mcl.push(translate((*cl)[i]));
    }
    mcl.push(Minisat::mkLit(sel, true));
    solver.addClause(mcl);
  }

  for (size_t i = assumptions.size(); i-- > 0;) {
    ass.push(translate(assumptions[i]));
  }

  solver.solve(ass);

  List<SATClause*>* result = nullptr;
  for (int i = 0; i < solver.conflict.size(); i++) {
    SATClause* prem;
    if (var2prem.find(Minisat::var(solver.conflict[i]), prem)) {
      List<SATClause*>::push(prem, result);
    }
  }
  return result;
}

} // namespace SAT
