#include "Shell/Preprocessing/DistinctGroupExpansion.hpp"

#include <utility>

#include "Indexing/TermSharing.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/PreprocessingTrace.hpp"

using namespace Kernel;
using Lib::env;

namespace Shell {

namespace {

// Groups up to this size are always expanded; the signature records at
// most one member more than that unless expansion of all groups was asked
// for when the member was added.
constexpr size_t EXPANSION_LIMIT = 140;

Formula* disequality(unsigned c1, unsigned c2)
{
  Term* t1 = Term::createConstant(c1);
  Term* t2 = Term::createConstant(c2);
  return new LiteralFormula(Literal::createEquality(false, TermList(t1), TermList(t2), SortHelper::getResultSort(t1)));
}

} // namespace

Formula* DistinctGroupExpansion::expand(Lib::Stack<unsigned>& constants)
{
  size_t n = constants.size();
  if (n == 2) {
    return disequality(constants[0], constants[1]);
  }
  if (n < 2) {
    return new JunctionFormula(AND, nullptr);
  }
  // The members' terms and sorts, made once, in the order the pairs below
  // would first make them (1, 0, 2, 3, ...), so that term numbers stay
  // the same.
  Lib::Stack<TermList> terms(n);
  for (size_t i = 0; i < n; i++) {
    terms.push(TermList());
  }
  terms[1] = TermList(Term::createConstant(constants[1]));
  terms[0] = TermList(Term::createConstant(constants[0]));
  for (size_t i = 2; i < n; i++) {
    terms[i] = TermList(Term::createConstant(constants[i]));
  }
  Lib::Stack<unsigned> sorts(n);
  for (size_t i = 0; i < n; i++) {
    sorts.push(SortHelper::getResultSort(terms[i].term()));
  }

  // Almost every disequality is new, so each lookup misses the cache; the
  // one a few pairs ahead is asked for early so that the misses overlap.
  constexpr size_t AHEAD = 8;
  auto prefetch = [&](size_t j, size_t k) {
    TermList args[2] = {terms[j], terms[k]};
    if (Indexing::TermSharing::argNormGt(args[0], args[1])) {
      std::swap(args[0], args[1]);
    }
    env.sharing->prefetchLiteral(Term::hash(1, 2, args));
  };
  size_t aheadJ = 1, aheadK = 0;
  for (size_t p = 0; p < AHEAD && aheadJ < n; p++) {
    prefetch(aheadJ, aheadK);
    if (++aheadK == aheadJ) {
      aheadJ++;
      aheadK = 0;
    }
  }

  FormulaList* conjuncts = nullptr;
  for (size_t j = 1; j < n; j++) {
    for (size_t k = 0; k < j; k++) {
      if (aheadJ < n) {
        prefetch(aheadJ, aheadK);
        if (++aheadK == aheadJ) {
          aheadJ++;
          aheadK = 0;
        }
      }
      FormulaList::push(new LiteralFormula(Literal::createEquality(false, terms[j], terms[k], sorts[j])), conjuncts);
    }
  }
  return new JunctionFormula(AND, conjuncts);
}

void DistinctGroupExpansion::collectAllMembers(unsigned group, Lib::Stack<unsigned>& members)
{
  Lib::Stack<unsigned>& recorded = env.signature->distinctGroupMembers(group);
  Lib::DHSet<unsigned> seen;
  for (unsigned c : recorded) {
    members.push(c);
    seen.insert(c);
  }
  unsigned functions = env.signature->functions();
  for (unsigned f = 0; f < functions; f++) {
    if (seen.find(f)) {
      continue;
    }
    Lib::List<unsigned>* groups = env.signature->getFunction(f)->distinctGroups();
    if (Lib::List<unsigned>::member(group, groups)) {
      members.push(f);
    }
  }
}

bool DistinctGroupExpansion::apply(UnitList*& units)
{
  bool expandAll = env.options->saturationAlgorithm() == Options::SaturationAlgorithm::FMB || env.options->bfnt();
  Signature* sig = env.signature;
  unsigned groups = sig->distinctGroupCount();
  bool added = false;
  bool leftUnexpanded = false;
  for (unsigned g = 0; g < groups; g++) {
    Lib::Stack<unsigned>* members = &sig->distinctGroupMembers(g);
    // a full recorded list may stand for more members than it holds
    Lib::Stack<unsigned> all;
    if (expandAll && members->size() > EXPANSION_LIMIT) {
      collectAllMembers(g, all);
      members = &all;
    }
    size_t n = members->size();
    if (n == 0) {
      continue;
    }
    if (n == 1 || (n > EXPANSION_LIMIT && !expandAll)) {
      leftUnexpanded = true;
      continue;
    }
    Formula* f = expand(*members);
    if (tracingPreprocessing()) {
      env.out() << "  expansion adding " << f->toString() << std::endl;
    }
    UnitList::push(new FormulaUnit(f, NonspecificInference0(UnitInputType::AXIOM, InferenceRule::DISTINCTNESS_AXIOM)),
                   units);
    added = true;
  }
  if (!leftUnexpanded) {
    sig->clearDistinctGroupsFlag();
  }
  return added;
}

void DistinctGroupExpansion::apply(Problem& prb)
{
  if (apply(prb.unitList())) {
    prb.markPropertyStale();
    prb.noteFormulasIntroduced();
    prb.noteEqualityIntroduced();
  }
}

} // namespace Shell
