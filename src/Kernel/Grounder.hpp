/*
 * Grounder: turns first-order literals and clauses into SAT literals and
 * clauses over one SAT solver. Each literal is first rewritten by the
 * grounder's own normalisation; every distinct normalised literal, taken
 * without its sign, gets one variable from the solver's newVar, and the
 * sign becomes the SAT literal's polarity. Two literals share a variable
 * exactly when their normalised positive forms are one shared literal.
 *
 * IGGrounder (instance generation) collapses every variable of a literal
 * into X0, so literals that differ only in their variables meet in one SAT
 * variable. GlobalSubsumptionGrounder renumbers a clause's variables in an
 * order fixed by a comparator on its literals, so that the SAT clause
 * depends on variable names only where that comparator looks at them.
 *
 * The module belongs to the SAT layer (it speaks the solver interface) but
 * sits with the kernel's clause code, its callers' home. The working
 * storage is process-wide: grounding calls must not overlap.
 */
#ifndef KERNEL_GROUNDER_HPP
#define KERNEL_GROUNDER_HPP

#include "Kernel/Renaming.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VirtualIterator.hpp"
#include "SAT/SATLiteral.hpp"

namespace SAT {
class SATClause;
class SATSolver;
} // namespace SAT

namespace Kernel {

class Clause;

class Grounder {
public:
  // The solver stays its owner's.
  explicit Grounder(SAT::SATSolver* solver) : _solver(solver) {}
  virtual ~Grounder() {}
  Grounder(const Grounder&) = delete;
  Grounder& operator=(const Grounder&) = delete;

  // ---- grounding; with use_n set the solver is told, through
  // recordSource, the clause's own literal behind each variable
  // One SAT literal per literal, in the clause's order, nothing merged or
  // dropped, with the clause as its conversion record. A clause with split
  // components raises Lib::NotImplementedException.
  SAT::SATClause* ground(Clause* cl, bool use_n);
  // Appends the clause's SAT literals, in its order, to acc. normLits,
  // when given, has room for the clause and receives the normalised
  // literals in the clause's order.
  void groundNonProp(Clause* cl, Lib::Stack<SAT::SATLiteral>& acc, bool use_n, Literal** normLits = nullptr);
  // The same as a new SAT clause without inference record.
  SAT::SATClause* groundNonProp(Clause* cl, bool use_n, Literal** normLits = nullptr);
  SAT::SATLiteral groundLiteral(Literal* lit, bool use_n);
  SAT::SATLiteral groundNormalized(Literal* lit);

  // ---- reading the state
  // the positive normalised literals that have a variable, in the map's order
  Lib::VirtualIterator<Literal*> groundedLits() const { return _asgn.domain(); }

  // ---- the normalisation of the kind: rewrites the first cnt literals in place
  virtual void normalize(unsigned cnt, Literal** lits) = 0;

private:
  // positive normalised literal -> its variable; entries are only added
  Lib::DHMap<Literal*, unsigned> _asgn;
  SAT::SATSolver* _solver; // not owned
};

class IGGrounder : public Grounder {
public:
  USE_ALLOCATOR(IGGrounder)

  explicit IGGrounder(SAT::SATSolver* solver);

  void normalize(unsigned cnt, Literal** lits) override;
  // Every ordinary variable replaced by X0; a literal without them comes
  // back as the same object.
  Literal* collapseVars(Literal* lit);

private:
  class CollapsingApplicator {
  public:
    explicit CollapsingApplicator(TermList target) : _target(target) {}
    TermList apply(unsigned) { return _target; }

  private:
    TermList _target;
  };

  // X0, the image of every variable
  TermList _tgtTerm;
};

class GlobalSubsumptionGrounder : public Grounder {
public:
  USE_ALLOCATOR(GlobalSubsumptionGrounder)

  // With doNormalization off, normalize changes nothing.
  GlobalSubsumptionGrounder(SAT::SATSolver* solver, bool doNormalization = true)
      : Grounder(solver), _doNormalization(doNormalization)
  {
  }

  // The clause's variables numbered 0, 1, 2 ... by first occurrence when its
  // literals are read in comparator order; the literals keep their places.
  void normalize(unsigned cnt, Literal** lits) override;

  // Whether literal a goes before literal b: fewer variable occurrences,
  // then lighter, then smaller header (negative before positive), then by
  // the first disagreement (a variable before a term, smaller numbers first).
  struct OrderNormalizingComparator {
    explicit OrderNormalizingComparator(Literal** lits) : _lits(lits) {}
    bool operator()(unsigned a, unsigned b) const;

    Literal** _lits;
  };

private:
  bool _doNormalization;
};

} // namespace Kernel

#endif
