/*
 * IGAlgorithm: the instance-generation proof loop. Every clause it keeps is
 * also grounded (all variables to one constant) into a SAT solver. The SAT
 * model selects literals of the kept clauses; selected literals of two
 * clauses that unify with opposite polarity give instances, which are kept
 * in turn. An unsatisfiable SAT problem is a refutation; a pass over every
 * kept clause that yields nothing new is a model.
 *
 * With inst_gen_with_resolution the loop also steps an inner Discount
 * saturation algorithm, in a fixed proportion to its own activations, and
 * grounds what that algorithm activates into the same SAT solver.
 *
 * Clause references: each input clause holds one for the run; a clause in
 * the unprocessed set, the passive container or the active set holds one
 * for being there, which moves with it between the sets; the variant index
 * holds one per insertion.
 */
#ifndef INSTGEN_IGALGORITHM_HPP
#define INSTGEN_IGALGORITHM_HPP

#include "Inferences/DistinctEqualitySimplifier.hpp"
#include "Inferences/DuplicateLiteralRemovalISE.hpp"
#include "Inferences/TautologyDeletionISE.hpp"
#include "Inferences/TrivialInequalitiesRemovalISE.hpp"
#include "Kernel/MainLoop.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/List.hpp"
#include "Runtime/ScopedPtr.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "Saturation/AWPassiveClauseContainer.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {
class Clause;
class IGGrounder;
class Literal;
class LiteralSelector;
class Ordering;
} // namespace Kernel
namespace Indexing {
class ClauseVariantIndex;
class GroundingIndex;
class IndexManager;
class LiteralSubstitutionTree;
class ResultSubstitution;
} // namespace Indexing
namespace Inferences {
class GlobalSubsumption;
}
namespace SAT {
class SATClause;
class SATSolver;
} // namespace SAT
namespace Saturation {
class SaturationAlgorithm;
}
namespace Shell {
class EqualityProxy;
}

namespace InstGen {

class IGAlgorithm : public Kernel::MainLoop {
public:
  USE_ALLOCATOR(IGAlgorithm)

  // Refuses option values the loop cannot run with (a user error naming
  // the option); nothing is grounded yet.
  IGAlgorithm(Kernel::Problem& prb, const Shell::Options& opt);
  ~IGAlgorithm() override;

  // ---- what the model printer reads
  // The active clauses, the most recently activated first.
  Lib::VirtualIterator<Kernel::Clause*> getActive();
  // The problem's clauses as the loop took them (after the equality proxy).
  const Lib::Stack<Kernel::Clause*>& inputClauses() const { return _inputClauses; }

  // ---- the schedule, exposed for its tests
  // Activations per iteration for n passive clauses.
  static unsigned batchSize(unsigned passiveCount);
  // The period after a restart: ceil(period * quotient), held at the int
  // maximum rather than overflowing.
  static int grownRestartPeriod(int period, float quotient);

  // The balance between activations and inner resolution steps: resolution
  // weight a and activation weight b give b resolution steps per a
  // activations in the long run. Inside the window the kind of step that ran
  // last goes on.
  class Balance {
  public:
    Balance(int resolutionWeight, int activationWeight)
        : _resolutionWeight(resolutionWeight), _activationWeight(activationWeight)
    {
    }
    bool activationDue() const;
    bool resolutionDue() const { return !activationDue(); }
    void onActivation()
    {
      _balance -= _activationWeight;
      _lastWasActivation = true;
    }
    void onResolutionStep()
    {
      _lastWasActivation = false;
      _balance += _resolutionWeight;
    }
    // Resolution off for good: activation is always due.
    void switchOff()
    {
      _resolutionWeight = 0;
      _activationWeight = 0;
      _balance = 1;
      _lastWasActivation = true;
    }
    int value() const { return _balance; }

    static constexpr int WINDOW = 50;

  private:
    int _resolutionWeight;
    int _activationWeight;
    bool _lastWasActivation = true;
    int _balance = 0;
  };

protected:
  // ---- the loop (Kernel::MainLoop)
  void init() override;
  Kernel::MainLoopResult runImpl() override;

private:
  // ---- clause flow
  bool addClause(Kernel::Clause* cl);
  void processUnprocessed();
  void restartWithCurrentClauses();
  void restartFromBeginning();
  void wipeIndexes();
  void createIndexes();
  // Drops the set reference of cl and frees it if nothing else needs it.
  static void releaseSetReference(Kernel::Clause* cl);

  // ---- activation
  void activate(Kernel::Clause* cl, bool reactivation);
  void selectAndAddToIndex(Kernel::Clause* cl);
  unsigned lookaheadSelection(Kernel::Clause* cl, unsigned n);
  void tryGeneratingInstances(Kernel::Clause* cl, unsigned pos);
  void finishGeneratingClause(Kernel::Clause* cl, Kernel::Clause* other, Lib::Stack<Kernel::Literal*>& lits);
  bool isSelected(Kernel::Literal* lit);
  void removeFromIndex(Kernel::Clause* cl);
  void deactivate(Kernel::Clause* cl);
  void doImmediateReactivation();
  void doPassiveReactivation();

  // ---- the inner saturation algorithm
  void doResolutionStep();
  void onResolutionClauseDerived(Kernel::Clause* cl);
  void switchResolutionOff();

  // ---- results
  Kernel::MainLoopResult onModelFound();
  Kernel::Clause* getFORefutation(SAT::SATClause* refutation, Lib::List<SAT::SATClause*>* satPremises);
  void addToSolver(Kernel::Clause* cl);

  // ---- interleaving
  Balance _balance;

  // ---- SAT side
  Lib::ScopedPtr<SAT::SATSolver> _satSolver;
  Lib::ScopedPtr<Kernel::IGGrounder> _gnd;
  Lib::ScopedPtr<Indexing::GroundingIndex> _groundingIndex;
  Lib::ScopedPtr<Inferences::GlobalSubsumption> _globalSubsumption;

  // ---- the inner saturation algorithm (only while resolution is on)
  Shell::Options _saturationOptions;
  Lib::ScopedPtr<Indexing::IndexManager> _saturationIndexManager;
  Lib::ScopedPtr<Kernel::Problem> _saturationProblem;
  Lib::ScopedPtr<Saturation::SaturationAlgorithm> _saturationAlgorithm;

  // ---- selection
  Lib::SmartPtr<Kernel::Ordering> _ordering;
  bool _useLookahead;
  Lib::ScopedPtr<Kernel::LiteralSelector> _selector;

  // ---- clause sets
  Lib::Stack<Kernel::Clause*> _unprocessed;
  Saturation::AWClauseContainer _passive;
  Lib::Stack<Kernel::Clause*> _active;
  // active clauses whose selection lost its support in the model, each once
  Lib::Stack<Kernel::Clause*> _deactivated;
  Lib::DHSet<Kernel::Clause*> _deactivatedSet;
  Lib::Stack<Kernel::Clause*> _inputClauses;

  // ---- indexes
  bool _useHashingVariantIndex;
  Lib::ScopedPtr<Indexing::ClauseVariantIndex> _variantIdx;
  // the selected literals of the active clauses
  Lib::ScopedPtr<Indexing::LiteralSubstitutionTree> _selected;

  // ---- immediate simplifications
  Inferences::DuplicateLiteralRemovalISE _duplicateLiteralRemoval;
  Inferences::TrivialInequalitiesRemovalISE _trivialInequalityRemoval;
  Inferences::TautologyDeletionISE _tautologyDeletion;
  Inferences::DistinctEqualitySimplifier _distinctEqualitySimplifier;

  bool _use_niceness;
  Lib::ScopedPtr<Shell::EqualityProxy> _equalityProxy;
};

} // namespace InstGen

#endif
