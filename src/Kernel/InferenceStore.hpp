/*
 * InferenceStore: the one process-wide store of proof information that an
 * inference record does not hold by itself (symbols and names introduced by
 * a step), and the way everything that walks a derivation gets a unit's
 * parents and rule.
 *
 * Records accumulate over the whole run and are never cleared. Asking for
 * the parents of a unit first minimises the premises of a SAT refutation's
 * record, so every later reader sees the minimised premises.
 *
 * Proofs are printed by a printer that option proof chooses, made for one
 * call of outputProof. ProofPrinter, the native numbered-step format, owns
 * the walk over the derivation; the other formats change only how a step is
 * printed, which steps are hidden and what stands around the steps.
 */
#ifndef KERNEL_INFERENCESTORE_HPP
#define KERNEL_INFERENCESTORE_HPP

#include <ostream>
#include <utility>

#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Set.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"
#include "Runtime/VirtualIterator.hpp"

namespace Kernel {

class Unit;
class Literal;

class InferenceStore {
public:
  USE_ALLOCATOR(InferenceStore)

  static InferenceStore* instance();

  // ---- what steps introduced
  // Appended in call order; func: a function symbol, else a predicate.
  void recordIntroducedSymbol(Unit* u, bool func, unsigned number);
  // The first name recorded for a unit stays.
  void recordIntroducedSplitName(Unit* u, const vstring& name);
  // The first literal recorded for a unit stays.
  void recordSplittingNameLiteral(Unit* u, Literal* lit);

  bool findIntroducedSymbols(unsigned unitNumber, Lib::Stack<std::pair<bool, unsigned>>*& symbols);
  bool findIntroducedSplitName(unsigned unitNumber, vstring& name) { return _introducedSplitNames.find(unitNumber, name); }
  bool findSplittingNameLiteral(Unit* u, Literal*& lit) { return _splittingNameLiterals.find(u, lit); }

  // ---- derivations
  // The premises in premise order; rule receives the record's rule.
  Lib::VirtualIterator<Unit*> getParents(Unit* u, InferenceRule& rule);
  Lib::VirtualIterator<Unit*> getParents(Unit* u);
  // the unit's number in decimal
  vstring getUnitIdStr(Unit* u);

  // ---- printing proofs, in the format option proof chooses (off: nothing)
  void outputProof(std::ostream& out, Unit* refutation);
  // Every unit of the list is scheduled, in list order, before the walk.
  void outputProof(std::ostream& out, Lib::List<Unit*>* units);

  // The native format: one numbered step per line, in ascending unit
  // number, each after the steps it uses. The walk runs on an explicit
  // stack and visits each unit once.
  class ProofPrinter {
  public:
    USE_ALLOCATOR(ProofPrinter)

    ProofPrinter(std::ostream& out, InferenceStore* store);
    virtual ~ProofPrinter() {}

    // Pushes a unit on the pending stack and marks it scheduled.
    void scheduleForPrinting(Unit* u);
    virtual void print();

  protected:
    // Whether steps of the rule are left out (their parents are walked).
    virtual bool hideProofStep(InferenceRule rule);
    virtual void printStep(Unit* u);

    Lib::Stack<Unit*> _pending;  // still to handle, last in first out
    Lib::Set<Unit*> _scheduled;  // every unit ever pushed on _pending
    Lib::Stack<Unit*> _delayed;  // printed in unit order after the walk
    InferenceStore* _store;      // not owned
    std::ostream& _out;          // not owned
    bool _outputAxiomNames;      // option output_axiom_names at creation
    bool _delayPrinting;         // print after the walk, sorted
  };

  // Each step as a problem of its own for another prover to check: the
  // problem's declarations, the closed conclusion as the conjecture and the
  // closed premises as axioms, ended by a line "%#"; one more such line
  // ends the printout. Input, clausification, naming, definition and
  // splitting steps get no problem: their conclusions need not follow from
  // their premises alone, only keep the problem's satisfiability.
  class ProofCheckPrinter : public ProofPrinter {
  public:
    USE_ALLOCATOR(ProofCheckPrinter)

    ProofCheckPrinter(std::ostream& out, InferenceStore* store) : ProofPrinter(out, store) {}

    void print() override;

  protected:
    bool hideProofStep(InferenceRule rule) override;
    void printStep(Unit* u) override;

  private:
    // the declarations every step repeats, written once for the whole
    // printout: the signature does not change while a proof is printed, and
    // a walk over it for every step would cost steps times symbols even
    // where nothing is declared
    vstring _declarations;
  };

  // A TPTP derivation: the problem's declarations, then per unit one
  // annotated fof or tff formula of three lines, printed as the walk meets
  // it. Input steps name their file and input name, other steps their rule
  // and parents, or introduced symbols when they have no parents.
  class TPTPProofPrinter : public ProofPrinter {
  public:
    USE_ALLOCATOR(TPTPProofPrinter)

    TPTPProofPrinter(std::ostream& out, InferenceStore* store);

    void print() override;

    // The annotated formula of one step; the role follows from rule and
    // inputType, the kind from whether the problem has sorts.
    static vstring getFofString(const vstring& id, const vstring& formula, const vstring& inference,
                                InferenceRule rule, UnitInputType inputType);
    // The closed text of a unit, a clause's split levels after it.
    static vstring getFormulaString(Unit* u);
    static vstring getNewSymbols(const vstring& origin, const vstring& symbols);
    // The split name or the symbols recorded for u, latest first, that no
    // step printed before names new; empty when there is none.
    vstring getNewSymbols(const vstring& origin, Unit* u);
    // For a step with premises that recorded symbols: status(esa) and its
    // Skolem symbols and names that no step printed before names new, each
    // list only when not empty; empty without a record.
    vstring getIntroductionStatus(Unit* u);
    // The rule's name with "_" for each blank, single-quoted where that is
    // no lower word (a quote or backslash inside escaped by a backslash).
    static vstring tptpRuleName(InferenceRule rule);
    // A lower-case word or a numeral stays as it is, any other name is
    // quoted. The reader keeps a quoted name's escapes, so none are added.
    static vstring quoteAxiomName(const vstring& name);
    // The text of a file name between single quotes, with its quotes and
    // backslashes escaped.
    static vstring quoteFileName(const vstring& name);

  protected:
    void printStep(Unit* u) override;
    // What general splitting leaves of a clause: it follows from the clause
    // and the definitions of the components cut off.
    void printSplitting(Unit* u);
    // A component clause, then the definition it comes from.
    void printGeneralSplittingComponent(Unit* u);

  private:
    static vstring unitId(Unit* u) { return "f" + Lib::Int::toString(u->number()); }
    static vstring definitionId(Unit* u) { return unitId(u) + "_D"; }
    // True the first time a symbol's name is asked for: a derivation names
    // each symbol new in one step only, where several leaves may record one
    // (the axioms that together define a datatype's subterm predicate).
    bool firstIntroduction(const vstring& symbol);

    // the symbols named new by the steps printed so far
    Lib::Set<vstring> _introduced;
  };

  // Two lines about where the proof's input units lie in the input: how
  // many fall in each tenth of it (the last unit read in an eleventh
  // bucket of its own), and whether the last unit read is used.
  class ProofPropertyPrinter : public ProofPrinter {
  public:
    USE_ALLOCATOR(ProofPropertyPrinter)

    ProofPropertyPrinter(std::ostream& out, InferenceStore* store);

    void print() override;

  protected:
    void printStep(Unit* u) override;

  private:
    bool _lastParsedUsed;
    Lib::Stack<unsigned> _buckets; // eleven counters
  };

private:
  InferenceStore() {}
  // A new printer for option proof's format, or null for off.
  ProofPrinter* createProofPrinter(std::ostream& out);

  Lib::DHMap<Unit*, Literal*, Lib::PtrIdentityHash, Lib::Hash> _splittingNameLiterals;
  Lib::DHMap<unsigned, Lib::Stack<std::pair<bool, unsigned>>, Lib::IdentityHash, Lib::Hash> _introducedSymbols;
  Lib::DHMap<unsigned, vstring, Lib::IdentityHash, Lib::Hash> _introducedSplitNames;
};

// The closed text of a unit: its literals (a clause) or its formula under
// a universal prefix binding every free variable not in exclude, each with
// its sort when that is not the default one; without such variables the
// text alone. Variables are taken in the set's order, not the text's.
vstring getQuantifiedStr(Unit* u, Lib::List<unsigned>* exclude);
// vars bound over body, with their sorts from the map; surround
// parenthesises body.
vstring getQuantifiedStr(const Lib::Set<unsigned, Lib::Hash>& vars, const vstring& body,
                         Lib::DHMap<unsigned, unsigned>& sorts, bool surround);
// The same over a list, front to back.
vstring getQuantifiedStr(Lib::List<unsigned>* vars, const vstring& body, Lib::DHMap<unsigned, unsigned>& sorts,
                         bool surround);
// The list form with no sort written for any variable.
vstring getQuantifiedStr(Lib::List<unsigned>* vars, const vstring& body, bool surround);

} // namespace Kernel

#endif
