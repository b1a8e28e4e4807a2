/*
 * Grounding of literals and clauses, and the two normalisations.
 */
#include "Kernel/Grounder.hpp"

#include <algorithm>

#include "Kernel/Clause.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/Exception.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "SAT/SATSolver.hpp"

namespace Kernel {

// Maps clauses to SAT clauses in two stages: the virtual normalize rewrites the literals, then
// groundNormalized looks up or creates a SAT variable for each. The map from literals to variables
// lives as long as the grounder, so clauses grounded at different times share variables.
// IGGrounder normalises each literal by itself, whereas GlobalSubsumptionGrounder renames across
// the whole clause, which is why a clause's literals are normalised in one call.
SAT::SATClause* Grounder::ground(Clause* cl, bool use_n)
{
  if (!cl->noSplits()) {
    // split components have no SAT form here
    throw Lib::NotImplementedException("Kernel/Grounder", 57);
  }
  SAT::SATClause* res = groundNonProp(cl, use_n, nullptr);
  res->setInference(new SAT::FOConversionInference(cl));
  return res;
}

void Grounder::groundNonProp(Clause* cl, Lib::Stack<SAT::SATLiteral>& acc, bool use_n, Literal** normLits)
{
  // Process-wide work area, not reentrant: room for the normalised literals of one clause.
  static Lib::DArray<Literal*> lits;
  unsigned len = cl->length();
  if (!normLits) {
    lits.ensure(len);
    normLits = lits.array();
  }
  for (unsigned i = 0; i < len; i++) {
    // Works on a copy, since normalize overwrites the array and the clause must keep its own
    // literals.
    normLits[i] = (*cl)[i];
  }
  normalize(len, normLits);
  for (unsigned i = 0; i < len; i++) {
    SAT::SATLiteral slit = groundNormalized(normLits[i]);
    if (use_n) {
      // Records the literal as it stands in the clause, not its normalised form, and does so even
      // if the variable existed before.
      _solver->recordSource(slit.var(), (*cl)[i]);
    }
    acc.push(slit);
  }
}

SAT::SATClause* Grounder::groundNonProp(Clause* cl, bool use_n, Literal** normLits)
{
  // Process-wide work area, not reentrant: grounding allocates nothing once it has grown.
  static Lib::Stack<SAT::SATLiteral> gndLits;
  // The stack is static and still holds the previous clause's literals.
  gndLits.reset();
  groundNonProp(cl, gndLits, use_n, normLits);
  return SAT::SATClause::fromStack(gndLits);
}

SAT::SATLiteral Grounder::groundLiteral(Literal* lit, bool use_n)
{
  Literal* norm = lit;
  normalize(1, &norm);
  SAT::SATLiteral res = groundNormalized(norm);
  if (use_n) {
    _solver->recordSource(res.var(), lit);
  }
  return res;
}

SAT::SATLiteral Grounder::groundNormalized(Literal* lit)
{
  unsigned polarity = lit->isPositive() ? 1 : 0;
  // The map is keyed by the positive form, so both signs meet in one variable: if p(X0) has
  // variable 7, its negation gives variable 7 with polarity 0.
  Literal* pos = lit->isPositive() ? lit : Literal::complementaryLiteral(lit);
  unsigned var;
  if (!_asgn.find(pos, var)) {
    var = _solver->newVar();
    _asgn.insert(pos, var);
  }
  return SAT::SATLiteral(var, polarity);
}

// ---------------------------------------------------------------- IGGrounder

IGGrounder::IGGrounder(SAT::SATSolver* solver) : Grounder(solver), _tgtTerm(0, false) {}

Literal* IGGrounder::collapseVars(Literal* lit)
{
  CollapsingApplicator applicator(_tgtTerm);
  return SubstHelper::apply(lit, applicator);
}

void IGGrounder::normalize(unsigned cnt, Literal** lits)
{
  for (unsigned i = 0; i < cnt; i++) {
    // For example, p(X1, X2) and p(X3, X3) both become p(X0, X0) and so share a SAT variable.
    lits[i] = collapseVars(lits[i]);
  }
}

// ---------------------------------------------------------------- GlobalSubsumptionGrounder

namespace {

// 2 * predicate + polarity: of one predicate the negative literal first
unsigned orderHeader(const Literal* l) { return 2 * l->functor() + (l->isPositive() ? 1 : 0); }

} // namespace

bool GlobalSubsumptionGrounder::OrderNormalizingComparator::operator()(unsigned a, unsigned b) const
{
  Literal* la = _lits[a];
  Literal* lb = _lits[b];
  // A clause may hold the same literal twice; such a pair has no disagreement for the code below
  // to find, and a strict order must answer false.
  if (la == lb) {
    return false;
  }
  if (la->numVarOccs() != lb->numVarOccs()) {
    return la->numVarOccs() < lb->numVarOccs();
  }
  if (la->weight() != lb->weight()) {
    return la->weight() < lb->weight();
  }
  // Predicate 5 gives 10 when negative and 11 when positive, so predicates are separated first and
  // signs second.
  if (orderHeader(la) != orderHeader(lb)) {
    return orderHeader(la) < orderHeader(lb);
  }
  // Process-wide work area, not reentrant: no iterator is built per comparison.
  static DisagreementSetIterator dsit;
  // Both literals now have the same predicate and sign but are different objects, so a
  // disagreement is expected; its first pair alone decides.
  dsit.reset(la, lb, false);
  dsit.hasNext();
  std::pair<TermList, TermList> diff = dsit.next();
  TermList s = diff.first;
  TermList t = diff.second;
  if (s.isVar() != t.isVar()) {
    return s.isVar();
  }
  if (s.isVar()) {
    return s.var() < t.var();
  }
  return s.term()->functor() < t.term()->functor();
}

void GlobalSubsumptionGrounder::normalize(unsigned cnt, Literal** lits)
{
  if (!_doNormalization || cnt == 0) {
    return;
  }
  // Process-wide work areas, not reentrant: normalising allocates only the literals it creates.
  static Lib::Stack<unsigned> litOrder;
  static Renaming normalizer;
  litOrder.reset();
  for (unsigned i = 0; i < cnt; i++) {
    litOrder.push(i);
  }
  // Indices are sorted, not literals, so each literal keeps its place. Sorting must finish before
  // the loop below, because the comparator reads the array that the loop rewrites.
  std::sort(litOrder.begin(), litOrder.end(), OrderNormalizingComparator(lits));
  normalizer.reset();
  for (unsigned i : litOrder) {
    // One renaming serves the whole clause, which keeps shared variables shared. With p(X5, X3)
    // and q(X3), q goes first for its fewer variable occurrences: X3 becomes X0, then X5 becomes
    // X1, giving p(X1, X0) and q(X0).
    normalizer.normalizeVariables(lits[i]);
    lits[i] = normalizer.apply(lits[i]);
  }
}

} // namespace Kernel
