/*
 * NewCNF: the definitional clausifier. One pass over a formula unit in
 * ENNF does naming of subformulas, Skolemisation, the removal of
 * if-then-else, let and formula terms and of Boolean variables, and yields
 * the unit's clauses.
 *
 * The design choice a reader must know: the work is done on generalised
 * clauses, disjunctions of signed formulas. Every formula that still needs
 * work waits once in a first-in-first-out queue together with the list of
 * all its places (occurrences) in the live generalised clauses; when it
 * leaves the queue its handler rewrites all those clauses at once, so a
 * subformula is shared by address between clauses and never copied, and a
 * subformula that occurs too often is named instead of expanded. Consumed
 * generalised clauses are only marked invalid; the occurrence cells that
 * still point to them are dropped lazily, while the live counts stay exact.
 *
 * Variables are bound, not substituted: Skolem terms and the values of
 * Boolean variables are kept in persistent binding lists shared between
 * generalised clauses and applied only when clauses are built.
 *
 * The files: NewCNF.cpp holds the data model, the main loop, the making of
 * generalised clauses and the connectives; NewCNFQuantifiers.cpp
 * Skolemisation, naming, variable sorts and the binding stores;
 * NewCNFTerms.cpp literals with special terms and if-then-else;
 * NewCNFLet.cpp let and tuple-let; NewCNFClauses.cpp the conversion of
 * generalised clauses to clauses.
 */
#ifndef SHELL_NEWCNF_HPP
#define SHELL_NEWCNF_HPP

#include <list>
#include <utility>

#include "Kernel/Formula.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Allocator.hpp"
#include "Runtime/DArray.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Deque.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/List.hpp"
#include "Runtime/STLAllocator.hpp"
#include "Runtime/SharedSet.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Runtime/Stack.hpp"

namespace Kernel {
class Clause;
class FormulaUnit;
class Substitution;
} // namespace Kernel

namespace Shell {

class NewCNF {
public:
  // ---- construction and use
  // A threshold of 0 or 1 names nothing; otherwise a formula with more live
  // occurrences than the threshold is named.
  explicit NewCNF(unsigned namingThreshold);
  ~NewCNF();
  NewCNF(const NewCNF&) = delete;
  NewCNF& operator=(const NewCNF&) = delete;

  // Appends the clauses of the unit, whose formula is in ENNF, to output.
  void clausify(Kernel::FormulaUnit* unit, Lib::Stack<Kernel::Clause*>& output);

  unsigned namingThreshold() const { return _namingThreshold; }
  // ceil(log2(naming threshold)); 0 for thresholds 0 and 1
  unsigned iteInliningThreshold() const { return _iteInliningThreshold; }

  // Set by the induction rule before clausify: every Skolem function made
  // gets the induction-Skolem mark.
  bool forInduction;

  // ---- the data model
  // A formula with a sign: true, the formula is a disjunct; false, its
  // negation is.
  typedef std::pair<Kernel::Formula*, bool> GenLiteral;
  typedef Lib::List<GenLiteral> GenLiteralList;

  // A variable bound to a term. Binding lists are persistent: a cell is never
  // changed, lists share tails, and the cells belong to a BindingStore.
  typedef std::pair<unsigned, Kernel::Term*> Binding;
  typedef Lib::List<Binding> BindingList;

  // Owns binding-list cells: every cell it makes is freed with the store, one
  // cell at a time, never before.
  class BindingStore {
  public:
    BindingStore() {}
    ~BindingStore();
    BindingStore(const BindingStore&) = delete;
    BindingStore& operator=(const BindingStore&) = delete;

    // Puts a new cell with b in front of lst.
    void pushAndRemember(Binding b, BindingList*& lst);
    // Binds b's variable to its term in every binding of lst (copying the
    // cells from the first changed one up), then puts b in front.
    void pushAndRememberWhileApplying(Binding b, BindingList*& lst);
    // every variable that a cell of this store binds
    const Lib::DHSet<unsigned>& boundVariables() const { return _boundVariables; }

  private:
    Lib::Stack<BindingList*> _stored; // every cell made, each freed once
    Lib::DHSet<unsigned> _boundVariables;
    // work areas of pushAndRememberWhileApplying, left empty
    Kernel::Substitution _applied; // b alone
    Lib::Stack<BindingList*> _cells; // lst's cells, deepest on top
  };

  class GenClause;
  typedef std::list<Lib::SmartPtr<GenClause>, Lib::STLAllocator<Lib::SmartPtr<GenClause>>> GenClauses;

  // A disjunction of generalised literals with the bindings to apply to it.
  // Shared through SmartPtr by the generalised-clause list and by every
  // occurrence that points into it.
  class GenClause {
  public:
    USE_ALLOCATOR(GenClause)

    GenClause(unsigned room, BindingList* b, BindingList* fb)
        : valid(true), bindings(b), foolBindings(fb), _literals(room), _size(0)
    {
    }

    unsigned size() const { return _size; }
    GenLiteral& literal(unsigned i) { return _literals[i]; }
    GenLiteral* begin() { return _literals.begin(); }
    GenLiteral* end() { return _literals.begin() + _size; }
    // the array was allocated for every literal that can be offered
    void append(GenLiteral gl) { _literals[_size++] = gl; }

    // live while in the generalised-clause list; false once consumed, or when
    // found to be a tautology while it was made
    bool valid;
    BindingList* bindings;     // Skolem terms and FOOL constants
    BindingList* foolBindings; // Boolean variables bound to formula terms
    // position in the generalised-clause list while valid
    GenClauses::iterator listPosition;

  private:
    Lib::DArray<GenLiteral> _literals; // allocated once, never grows
    unsigned _size;                    // literals stored, at most the array's size
  };

  // One place of a waiting formula: the clause and the index in its array.
  struct Occurrence {
    Occurrence(const Lib::SmartPtr<GenClause>& c, unsigned pos) : gc(c), position(pos) {}
    bool sign() const { return gc->literal(position).second; }

    Lib::SmartPtr<GenClause> gc;
    unsigned position;
  };

  // The occurrences of one waiting formula. The size counts the occurrences
  // in valid clauses only; cells of invalid clauses stay in the list until a
  // walk meets them. A value type: copies share the cells.
  class Occurrences {
  public:
    Occurrences() : _occurrences(nullptr), _size(0) {}

    unsigned size() const { return _size; }
    // Drops stale cells at the head; true when a live occurrence remains.
    bool isNonEmpty();
    void add(const Occurrence& occ)
    {
      Lib::List<Occurrence>::push(occ, _occurrences);
      _size++;
    }
    // Puts other's cells after this list's own.
    void append(const Occurrences& other)
    {
      _occurrences = Lib::List<Occurrence>::concat(_occurrences, other._occurrences);
      _size += other._size;
    }
    // An occurrence of another formula of a consumed clause: no longer live.
    void decrement() { _size--; }
    // Unlinks the first cell; isNonEmpty must have been asked first.
    Occurrence popFirst();
    // The occurrences of a negation become its subformula's: writes the
    // subformula at every live occurrence and flips the sign there. Leaving
    // the negation in place would let a copy of the clause, made before the
    // subformula's handler runs, strip it and flip the sign a second time.
    void invert(Kernel::Formula* subformula);
    // Writes f at every live occurrence, storing a negative shared literal as
    // its positive complement with the sign flipped.
    void replaceBy(Kernel::Formula* f);
    // Frees the cells; for a list that nothing else shares any more.
    void destroy();

    // Visits live occurrences, unlinking stale cells on the way.
    class Iterator {
    public:
      explicit Iterator(Occurrences& occs) : _link(&occs._occurrences), _current(nullptr) {}
      bool hasNext();
      Occurrence& occurrence() { return _current->head(); }

    private:
      Lib::List<Occurrence>** _link;     // the link to the next cell to look at
      Lib::List<Occurrence>* _current;   // the cell answered last, or null
    };

  private:
    Lib::List<Occurrence>* _occurrences;
    unsigned _size;
  };

private:
  // ---- the queue and the main loop
  void enqueue(Kernel::Formula* f, Occurrences occurrences = Occurrences());
  Occurrence pop(Occurrences& occurrences);
  void process(Kernel::Formula* g, Occurrences& occurrences);

  // ---- making generalised clauses
  void pushLiteral(Lib::SmartPtr<GenClause>& gc, GenLiteral gl);
  Lib::SmartPtr<GenClause> makeGenClause(GenLiteralList* gls, BindingList* bindings, BindingList* foolBindings);
  void introduceGenClause(GenLiteralList* gls, BindingList* bindings = nullptr, BindingList* foolBindings = nullptr);
  void introduceGenClause(GenLiteral gl0, GenLiteral gl1);
  void introduceExtendedGenClause(Occurrence occ, GenLiteralList* gls);
  // puts a valid clause into the list and registers its occurrences
  void registerGenClause(Lib::SmartPtr<GenClause>& gc);

  // ---- connectives, constants and Boolean variables
  void process(Kernel::JunctionFormula* g, Occurrences& occurrences);
  void process(Kernel::BinaryFormula* g, Occurrences& occurrences);
  void processConstant(bool value, Occurrences& occurrences);
  void processBoolVar(bool sign, unsigned var, Occurrences& occurrences);
  void processBoolterm(Kernel::TermList t, Occurrences& occurrences);

  // ---- quantifiers and Skolemisation
  typedef Lib::SharedSet<unsigned> VarSet;
  void process(Kernel::QuantifiedFormula* g, Occurrences& occurrences);
  void skolemise(Kernel::QuantifiedFormula* g, BindingList*& bindings, BindingList*& foolBindings);
  Kernel::Term* createSkolemTerm(unsigned var, const VarSet* free);
  const VarSet* freeVars(Kernel::Formula* f);
  void ensureHavingVarSorts();
  unsigned varSort(unsigned var);
  unsigned createFreshVariable(unsigned sort);
  void createFreshVariableRenaming(unsigned oldVar, unsigned freshVar);

  // ---- naming
  void nameSubformula(Kernel::Formula* f, Occurrences& occurrences);
  Kernel::Literal* createNamingLiteral(Kernel::Formula* f, Lib::List<unsigned>* vars);

  // ---- literals with special terms, if-then-else, let
  void process(Kernel::Literal* l, Occurrences& occurrences);
  Kernel::TermList findITEs(Kernel::TermList t, Lib::Stack<unsigned>& variables,
                            Lib::Stack<Kernel::Formula*>& conditions, Lib::Stack<Kernel::TermList>& thenBranches,
                            Lib::Stack<Kernel::TermList>& elseBranches);
  bool shouldInlineITE(unsigned iteCounter) const { return iteCounter < _iteInliningThreshold; }
  void processITE(Kernel::Formula* condition, Kernel::Formula* thenBranch, Kernel::Formula* elseBranch,
                  Occurrences& occurrences);
  // the body of a let or tuple-let term with the let removed
  Kernel::TermList eliminateLet(Kernel::Term* let);
  Kernel::TermList inlineLetBinding(unsigned symbol, Lib::List<int>* vars, Kernel::TermList binding,
                                    Kernel::TermList body);
  Kernel::TermList nameLetBinding(unsigned symbol, Lib::List<int>* vars, Kernel::TermList binding,
                                  Kernel::TermList body);

  // ---- generalised clauses to clauses
  void toClauses(Lib::SmartPtr<GenClause> gc, Lib::Stack<Kernel::Clause*>& output);
  Kernel::Clause* toClause(Lib::SmartPtr<GenClause> gc);
  // A symbol made for the unit being clausified (function or predicate).
  void noteNewSymbol(bool function, unsigned number) { _newSymbols.push({function, number}); }
  // With new symbols made for the unit, its clauses from first on follow
  // from one step that holds their conjunction and introduces the symbols
  // that occur in them: that step alone only keeps satisfiability, and each
  // clause is a plain consequence of it.
  void introduceNewSymbols(Lib::Stack<Kernel::Clause*>& output, size_t first);
  bool mapSubstitution(GenLiteralList* gls, Kernel::Substitution subst, bool onlyFormulaLevel,
                       GenLiteralList*& output);

  // ---- fixed for the clausifier's life
  unsigned _namingThreshold;
  unsigned _iteInliningThreshold;

  // ---- per unit
  Kernel::FormulaUnit* _beingClausified;          // premise of every clause made
  Lib::Deque<Kernel::Formula*> _queue;            // waiting formulas, each at most once
  BindingStore _bindingStore;                     // cells of all binding lists
  BindingStore _foolBindingStore;                 // cells of all FOOL binding lists
  Lib::DHMap<Kernel::Literal*, bool> _literalsCache; // shared literal -> first sign, per clause made
  Lib::DHMap<Kernel::Formula*, bool> _formulasCache; // other formula -> first sign, per clause made
  GenClauses _genClauses;                         // the valid clauses, newest first
  Lib::DHMap<Kernel::Formula*, Occurrences> _occurrences; // exactly the formulas in the queue
  Lib::DHMap<unsigned, unsigned> _varSorts;       // variable -> sort, filled on first need
  bool _collectedVarSorts;
  unsigned _maxVar;                               // fresh variables count up from it
  Lib::DHMap<Kernel::Formula*, const VarSet*> _freeVars;
  // the Skolem, name and let symbols made for the unit, oldest first:
  // (function?, number)
  Lib::Stack<std::pair<bool, unsigned>> _newSymbols;

  // ---- per quantified formula: Skolem terms by the occurrence's bindings
  // and by the argument set, for bindings and for FOOL bindings
  Lib::DHMap<BindingList*, BindingList*> _skolemsByBindings;
  Lib::DHMap<const VarSet*, BindingList*> _skolemsByFreeVars; // owns the lists
  Lib::DHMap<BindingList*, BindingList*> _foolSkolemsByBindings;
  Lib::DHMap<const VarSet*, BindingList*> _foolSkolemsByFreeVars; // owns the lists

  // the bindings toClause has looked up for its clause, reset per clause
  Kernel::Substitution _clauseBindings;

  // ---- work areas, left empty by their users (none of which calls itself)
  Lib::Stack<std::pair<Kernel::Formula*, bool>> _freeVarsToDo; // formula, children pushed already
  Lib::Stack<unsigned> _freeVarsScratch;  // one variable list, for its set
  Lib::Stack<unsigned> _skolemSubtracted; // skolemise: bound variables of the argument set
  Lib::Stack<unsigned> _skolemAdded;      // skolemise: the variables of their values
  Lib::Stack<unsigned> _iteNameVars;      // the name of an if-then-else: its branches' variables
  // the argument sorts and arguments of the symbol being introduced
  // (createSkolemTerm, createNamingLiteral)
  Lib::Stack<unsigned> _newSymbolSorts;
  Lib::Stack<Kernel::TermList> _newSymbolArgs;
  Lib::Stack<Kernel::Literal*> _clauseLiterals; // toClause
};

} // namespace Shell

#endif
