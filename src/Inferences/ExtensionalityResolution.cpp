/*
 * Resolves extensionality clauses against selected disequalities, handing out conclusions as they
 * are asked for. One iterator holds the state of the walk: it steps to a pair of clauses, runs
 * through the unifiers of their two literals and builds one conclusion ahead, kept until it is
 * taken. The given clause is offered to the container before the walk begins, and the answer
 * decides whether there is a backward half.
 */
#include "Inferences/ExtensionalityResolution.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;

namespace {

bool isNegativeEquality(const Literal* l) { return l->isEquality() && l->isNegative(); }

} // namespace

// The pairs of the two directions, walked as the consumer pulls: for each
// pair, each unifier gives one conclusion.
class ExtensionalityResolution::Conclusions : public Lib::IteratorCore<Clause*> {
public:
  // With ext null the sort is a mere 0, which nextPair never reads, since it stops before the
  // backward walk.
  Conclusions(Clause* premise, Literal* ext, ExtensionalityClauses& container, EngineHost& salg,
              const Shell::Options& opts)
      : _premise(premise), _ext(ext), _extSort(ext ? ext->getTwoVarEqSort() : 0), _container(container),
        _salg(salg), _opts(opts), _fwIdx(0), _records(Lib::VirtualIterator<ExtensionalityClause>::getEmpty()),
        _bwStarted(false), _actives(Lib::VirtualIterator<Clause*>::getEmpty()), _bwClause(nullptr), _bwIdx(0), _forward(true),
        _extCl(nullptr), _extLit(nullptr), _otherCl(nullptr), _otherLit(nullptr),
        _unifiers(Lib::VirtualIterator<RobSubstitution*>::getEmpty()), _ready(nullptr)
  {
  }
  ~Conclusions() override
  {
    // undo the bindings in force before the substitutions go
    _unifiers = Lib::VirtualIterator<RobSubstitution*>::getEmpty();
    // A conclusion built by hasNext but never taken still belongs to the iterator.
    if (_ready) {
      _ready->destroy();
    }
  }

  bool hasNext() override
  {
    // A colour clash yields null, so the loop goes on to the next unifier. While a conclusion is
    // waiting, further calls return at once and build nothing.
    while (!_ready) {
      if (_unifiers.hasNext()) {
        RobSubstitution* subst = _unifiers.next();
        Shell::Statistics& stats = *Lib::env.statistics;
        _ready = performExtensionalityResolution(
            _extCl, _extLit, _otherCl, _otherLit, subst,
            _forward ? stats.fwExtensionalityResolution : stats.bwExtensionalityResolution, _opts);
        continue;
      }
      // Let go of the spent iterator first. The assignment below would release it only after the
      // new one had been set up, possibly on the same substitution.
      _unifiers = Lib::VirtualIterator<RobSubstitution*>::getEmpty();
      if (!nextPair()) {
        return false;
      }
      RobSubstitution& subst = _forward ? _fwSubst : _bwSubst;
      // Bank 0 for the extensionality literal and bank 1 for the other keep their variables apart;
      // performExtensionalityResolution must apply the unifier with the same banks.
      _unifiers = subst.unifiers(_extLit, 0, _otherLit, 1, true);
    }
    return true;
  }
  Clause* next() override
  {
    // Fills _ready for a caller that skipped hasNext; at the end of the walk the result is null.
    // Clearing _ready gives the clause away, so the destructor no longer destroys it.
    hasNext();
    Clause* c = _ready;
    _ready = nullptr;
    return c;
  }

private:
  // The next (extensionality clause, other clause) pair, forward ones first.
  bool nextPair()
  {
    while (_forward) {
      if (_records.hasNext()) {
        ExtensionalityClause rec = _records.next();
        _extCl = rec.clause;
        _extLit = rec.literal;
        _otherCl = _premise;
        // The index moved on when the records were fetched, so their literal is one back: literal
        // 0 is paired while _fwIdx is 1.
        _otherLit = (*_premise)[_fwIdx - 1];
        return true;
      }
      if (_fwIdx >= _premise->numSelected()) {
        _records = Lib::VirtualIterator<ExtensionalityClause>::getEmpty();
        _forward = false;
        break;
      }
      Literal* l = (*_premise)[_fwIdx++];
      _records = isNegativeEquality(l) ? _container.activeIterator(SortHelper::getEqualityArgumentSort(l))
                                       : Lib::VirtualIterator<ExtensionalityClause>::getEmpty();
    }
    if (!_ext) {
      return false;
    }
    // The active clauses are asked for when the backward walk starts, so a consumer that stops
    // among the forward pairs never requests them.
    if (!_bwStarted) {
      _bwStarted = true;
      _actives = _salg.activeClauses();
    }
    for (;;) {
      while (_bwClause && _bwIdx < _bwClause->numSelected()) {
        Literal* l = (*_bwClause)[_bwIdx++];
        // The forward walk gets matching sorts from the container's lookup; here they have to be
        // compared. The place in _bwClause survives the return, so the next call resumes after
        // this literal.
        if (isNegativeEquality(l) && SortHelper::getEqualityArgumentSort(l) == _extSort) {
          _extCl = _premise;
          _extLit = _ext;
          _otherCl = _bwClause;
          _otherLit = l;
          return true;
        }
      }
      if (!_actives.hasNext()) {
        return false;
      }
      _bwClause = _actives.next();
      _bwIdx = 0;
    }
  }

  Clause* _premise;
  Literal* _ext; // the premise's X = Y, null when it is no extensionality clause
  unsigned _extSort;
  ExtensionalityClauses& _container;
  EngineHost& _salg;
  const Shell::Options& _opts;

  // ---- forward walk: the premise's selected literals, the records of each one's sort
  unsigned _fwIdx; // the next selected literal to look at
  Lib::VirtualIterator<ExtensionalityClause> _records;
  // ---- backward walk: active clauses (once per selected literal), their selected literals
  bool _bwStarted;
  Lib::VirtualIterator<Clause*> _actives;
  Clause* _bwClause;
  unsigned _bwIdx;

  // ---- the current pair and its unifiers
  bool _forward;
  Clause* _extCl;
  Literal* _extLit;
  Clause* _otherCl;
  Literal* _otherLit;
  RobSubstitution _fwSubst;
  RobSubstitution _bwSubst;
  // Works on _fwSubst or _bwSubst, so it must be released before either of them.
  Lib::VirtualIterator<RobSubstitution*> _unifiers;
  Clause* _ready; // built, not yet taken
};

ClauseIterator ExtensionalityResolution::generateClauses(Clause* premise)
{
  ExtensionalityClauses* container = _salg->getExtensionalityClauseContainer();
  if (!container) {
    return ClauseIterator::getEmpty();
  }
  Literal* ext = container->addIfExtensionality(premise);
  return ClauseIterator(new Conclusions(premise, ext, *container, *_salg, getOptions()));
}

Clause* ExtensionalityResolution::performExtensionalityResolution(Clause* extCl, Literal* extLit, Clause* otherCl,
                                                                  Literal* otherLit, RobSubstitution* subst,
                                                                  unsigned& counter, const Shell::Options& opts)
{
  // Tested before the clause is allocated, so a refusal leaves nothing to destroy.
  if ((otherCl->getColor() | extCl->getColor()) == COLOR_INVALID) {
    Lib::env.statistics->inferencesSkippedDueToColors++;
    if (opts.showBlocked() || opts.showEverything()) {
      Lib::env.beginOutput();
      Lib::env.out() << "Blocked extensionality resolution of " << extCl->toString() << " and "
                     << otherCl->toString() << std::endl;
      Lib::env.endOutput();
    }
    return nullptr;
  }
  // Each side loses one literal: clauses of 3 and 2 literals give a conclusion of 3.
  unsigned len = extCl->length() + otherCl->length() - 2;
  Clause* res = new (len) Clause(len, GeneratingInference2(InferenceRule::EXTENSIONALITY_RESOLUTION, extCl, otherCl));
  unsigned next = 0;
  auto addSide = [&](Clause* side, Literal* left, int bank) {
    bool skipped = false;
    for (unsigned i = 0; i < side->length(); i++) {
      Literal* l = (*side)[i];
      // Skips the first copy alone. If a literal stands twice, the second copy stays, and exactly
      // len slots are written.
      if (!skipped && l == left) {
        skipped = true;
        continue;
      }
      (*res)[next++] = subst->apply(l, bank);
    }
  };
  addSide(extCl, extLit, 0);
  addSide(otherCl, otherLit, 1);
  counter++;
  return res;
}

} // namespace Inferences
