/*
 * Splits on the first boolean subterm found in the selected literals. The search takes the
 * literals in position order and stops at the first one with a usable subterm, so the single
 * conclusion is built at once and not on demand.
 */
#include "Inferences/FOOLParamodulation.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/EqHelper.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Metaiterators.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

// The first boolean subterm of lit below its top, or null.
Term* booleanSubterm(Literal* lit, TermList troo, TermList fols)
{
  NonVariableIterator it(lit);
  while (it.hasNext()) {
    TermList t = it.next();
    // Splitting on $false would add the trivial $false = $false, and splitting on $true would add
    // $true = $false and change nothing else.
    if (t == troo || t == fols || t.term()->isSpecial()) {
      continue;
    }
    if (Lib::env.signature->getFunction(t.term()->functor())->fnType()->result() == Sorts::SRT_BOOL) {
      return t.term();
    }
  }
  return nullptr;
}

} // namespace

ClauseIterator FOOLParamodulation::generateClauses(Clause* premise)
{
  // process-wide: the two shared constants, fetched once
  static TermList troo(Term::foolTrue());
  static TermList fols(Term::foolFalse());

  for (unsigned j = 0; j < premise->numSelected(); j++) {
    Literal* lit = (*premise)[j];
    // this rule's own conclusions end in such a literal
    if (lit->isEquality() && lit->isPositive() && ((*lit)[0] == fols || (*lit)[1] == fols)) {
      continue;
    }
    Term* s = booleanSubterm(lit, troo, fols);
    if (!s) {
      continue;
    }
    unsigned n = premise->length();
    // One literal longer than the premise: p(f(a)) | q, with f(a) boolean, becomes p($true) | q |
    // f(a) = $false.
    Clause* res = new (n + 1) Clause(n + 1, GeneratingInference1(InferenceRule::FOOL_PARAMODULATION, premise));
    for (unsigned i = 0; i < n; i++) {
      (*res)[i] = i == j ? EqHelper::replace(lit, TermList(s), troo) : (*premise)[i];
    }
    (*res)[n] = Literal::createEquality(true, TermList(s), fols, Sorts::SRT_BOOL);
    return Lib::pvi(Lib::getSingletonIterator(res));
  }
  return ClauseIterator::getEmpty();
}

} // namespace Inferences
