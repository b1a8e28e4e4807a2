/*
 * The proof store's records, the parents of a unit, and the native proof
 * printer with the walk the other proof formats share.
 */
#include "Kernel/InferenceStore.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "Kernel/AxiomNames.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/FormulaVarIterator.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/SplitNames.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/TypeDeclarations.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/List.hpp"
#include "Runtime/SharedSet.hpp"
#include "Runtime/Sort.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"


namespace Kernel {

// The store is built at the first call and destroyed at program exit. The static pointer keeps
// ownership, so callers must not delete what they get.
InferenceStore* InferenceStore::instance()
{
  static std::unique_ptr<InferenceStore> inst(new InferenceStore());
  return inst.get();
}

// Symbols are kept per unit number as pairs, where true marks a function and false a predicate. A
// unit may record several; they stack up, and the printers read them from the top, so the last one
// recorded is printed first.
void InferenceStore::recordIntroducedSymbol(Unit* u, bool func, unsigned number)
{
  Lib::Stack<std::pair<bool, unsigned>>* symbols;
  // The same call serves a unit's first symbol and its later ones: it yields the stack stored
  // under this number, which the push then changes in place.
  _introducedSymbols.getValuePtr(u->number(), symbols);
  symbols->push({func, number});
}

// On success the caller gets a pointer to the stack held in the map, not a copy, so it stays owned
// by the store. On failure the pointer is left as it was and must not be read.
bool InferenceStore::findIntroducedSymbols(unsigned unitNumber, Lib::Stack<std::pair<bool, unsigned>>*& symbols)
{
  auto* entry = _introducedSymbols.findEntry(unitNumber);
  if (!entry) {
    return false;
  }
  symbols = &_introducedSymbols.get(unitNumber);
  return true;
}

// A unit with a split name is printed with that name alone: getNewSymbols looks here first and
// then ignores symbols recorded for the same unit.
void InferenceStore::recordIntroducedSplitName(Unit* u, const vstring& name) { _introducedSplitNames.insert(u->number(), name); }

// The key here is the unit pointer, not its number. The literal has to be the very object that
// occurs in the clause, since printGeneralSplittingComponent picks it out by comparing pointers.
void InferenceStore::recordSplittingNameLiteral(Unit* u, Literal* lit) { _splittingNameLiterals.insert(u, lit); }

namespace {

// Yields the collected premises in order, freeing each cell as it passes.
class ParentIterator : public Lib::IteratorCore<Unit*> {
public:
  // The iterator takes over the list cells, so the caller must not use or free the list
  // afterwards.
  explicit ParentIterator(Lib::List<Unit*>* parents) : _parents(parents) {}
  // This frees the cells that were not consumed when a caller stops early, as printSplitting could
  // after the first premise; after a full pass the list is null.
  ~ParentIterator() override { Lib::List<Unit*>::destroy(_parents); }
  bool hasNext() override { return _parents != nullptr; }
  // Popping moves _parents to the next cell, so this may be called only while hasNext is true.
  Unit* next() override { return Lib::List<Unit*>::pop(_parents); }

private:
  Lib::List<Unit*>* _parents;
};

} // namespace

// The rule and the parents come from one call so that they match. The rule is set even when there
// are no parents and the iterator is empty.
Lib::VirtualIterator<Unit*> InferenceStore::getParents(Unit* u, InferenceRule& rule)
{
  Inference& inf = u->inference();
  // This runs before the rule and the premises are read, so both are taken from the inference in
  // the state it leaves.
  inf.minimizePremises();
  rule = inf.rule();
  // Pushing to the front turns premises A, B, C into C, B, A, and the reversal at the end restores
  // the order. The order matters: printSplitting treats the first premise differently from the
  // others.
  Lib::List<Unit*>* reversed = nullptr;
  Inference::Iterator it = inf.iterator();
  while (inf.hasNext(it)) {
    Lib::List<Unit*>::push(inf.next(it), reversed);
  }
  if (!reversed) {
    return Lib::VirtualIterator<Unit*>::getEmpty();
  }
  return Lib::VirtualIterator<Unit*>(new ParentIterator(Lib::List<Unit*>::reverse(reversed)));
}

Lib::VirtualIterator<Unit*> InferenceStore::getParents(Unit* u)
{
  InferenceRule rule;
  return getParents(u, rule);
}

vstring InferenceStore::getUnitIdStr(Unit* u) { return std::to_string(u->number()).c_str(); }

// ---------------------------------------------------------------- printing

InferenceStore::ProofPrinter* InferenceStore::createProofPrinter(std::ostream& out)
{
  // The caller owns the printer that is returned. Null means that no proof is wanted, and both
  // outputProof methods then write nothing.
  switch (Lib::env.options->proof()) {
  case Shell::Options::Proof::OFF:
    return nullptr;
  case Shell::Options::Proof::ON:
    return new ProofPrinter(out, this);
  case Shell::Options::Proof::PROOFCHECK:
    return new ProofCheckPrinter(out, this);
  case Shell::Options::Proof::TPTP:
    return new TPTPProofPrinter(out, this);
  case Shell::Options::Proof::PROPERTY:
    return new ProofPropertyPrinter(out, this);
  }
  return nullptr;
}

void InferenceStore::outputProof(std::ostream& out, Unit* refutation)
{
  std::unique_ptr<ProofPrinter> printer(createProofPrinter(out));
  if (!printer) {
    return;
  }
  // Only the refutation is scheduled; print reaches the rest of the proof through the parents.
  printer->scheduleForPrinting(refutation);
  printer->print();
}

void InferenceStore::outputProof(std::ostream& out, Lib::List<Unit*>* units)
{
  std::unique_ptr<ProofPrinter> printer(createProofPrinter(out));
  if (!printer) {
    return;
  }
  // All units go into one printer before it starts, so an ancestor shared by several of them is
  // printed once.
  for (Lib::List<Unit*>* cell = units; cell; cell = cell->tail()) {
    printer->scheduleForPrinting(cell->head());
  }
  printer->print();
}

// By default steps are held back and sorted. A derived printer that wants them written during the
// walk clears _delayPrinting in its own constructor.
InferenceStore::ProofPrinter::ProofPrinter(std::ostream& out, InferenceStore* store)
    : _store(store), _out(out), _outputAxiomNames(Lib::env.options->outputAxiomNames()), _delayPrinting(true)
{
}

// The unit is queued without a look at _scheduled, so a caller should pass each unit once. Marking
// it here keeps the walk from queuing it again when it turns up as a parent.
void InferenceStore::ProofPrinter::scheduleForPrinting(Unit* u)
{
  _pending.push(u);
  _scheduled.insert(u);
}

// The base printer shows every step; ProofCheckPrinter overrides this to leave some out.
bool InferenceStore::ProofPrinter::hideProofStep(InferenceRule) { return false; }

namespace {

struct UnitNumberComparator {
  static Lib::Comparison compare(Unit* a, Unit* b)
  {
    return a->number() < b->number() ? Lib::LESS : a->number() > b->number() ? Lib::GREATER : Lib::EQUAL;
  }
};

} // namespace

// This is a worklist walk from the scheduled units up to those without parents. Derived printers
// reuse it and change only hideProofStep, printStep, or the text before and after.
void InferenceStore::ProofPrinter::print()
{
  while (_pending.isNonEmpty()) {
    Unit* u = _pending.pop();
    InferenceRule rule;
    Lib::VirtualIterator<Unit*> parents = _store->getParents(u, rule);
    while (parents.hasNext()) {
      Unit* parent = parents.next();
      // Units are marked when queued, not when popped. If 5 comes from 3 and 4, and both come from
      // 1, then 1 is queued by whichever is handled first and skipped by the other.
      if (!_scheduled.contains(parent)) {
        _scheduled.insert(parent);
        _pending.push(parent);
      }
    }
    // The test comes after the parents are queued, so hiding a step does not cut off the steps
    // above it.
    if (hideProofStep(rule)) {
      continue;
    }
    if (_delayPrinting) {
      _delayed.push(u);
    } else {
      printStep(u);
    }
  }
  // Sorting has to wait until the walk is over, since units are found from the conclusion upwards.
  // Ascending numbers put units created earlier first.
  if (_delayPrinting) {
    Lib::sort<UnitNumberComparator>(_delayed.begin(), _delayed.end());
    for (Unit* u : _delayed) {
      printStep(u);
    }
  }
}

// Besides writing the step, this updates the run's statistics, so the counts cover the steps
// printed through this method. The overrides in the derived printers do not touch them.
void InferenceStore::ProofPrinter::printStep(Unit* u)
{
  InferenceRule rule;
  Lib::VirtualIterator<Unit*> parents = _store->getParents(u, rule);
  u->inference().updateStatistics();
  Shell::Statistics& stats = *Lib::env.statistics;
  if (rule == InferenceRule::INDUCTION_HYPOTHESIS) {
    stats.inductionStepsInProof++;
  } else if (rule == InferenceRule::GENERALIZED_INDUCTION_HYPOTHESIS) {
    // A generalized hypothesis counts in both totals, so generalizedInductionInProof is a part of
    // inductionStepsInProof.
    stats.inductionStepsInProof++;
    stats.generalizedInductionInProof++;
  }

  // A clause's own text makes up its whole line, and the code below serves formulas only. The
  // statistics above must stay ahead of this return or clauses would not be counted.
  if (u->isClause()) {
    _out << u->asClause()->toString() << "\n";
    return;
  }

  _out << u->number() << ". ";
  if (Lib::env.colorUsed && u->inheritedColor() != COLOR_INVALID) {
    _out << " IC" << static_cast<unsigned>(u->inheritedColor()) << " ";
  }
  _out << u->asFormulaUnit()->formula()->toString() << " ";
  _out << "[" << ruleName(rule);
  vstring name;
  // The name is looked up only for input units and only when the option is on; if none is found,
  // the rule name stands alone.
  if (_outputAxiomNames && rule == InferenceRule::INPUT && AxiomNames::find(u, name)) {
    _out << " " << name;
  }
  // The first parent follows a space and the others a comma, so a rectify step with parents 3 and
  // 7 ends in "[rectify 3,7]".
  bool first = true;
  while (parents.hasNext()) {
    _out << (first ? " " : ",") << parents.next()->number();
    first = false;
  }
  // extra text that superposition keeps per unit when proof_extra is full
  auto* extra = static_cast<Lib::DHMap<Unit*, vstring>*>(Lib::env.proofAnnotations);
  vstring text;
  if (extra && extra->find(u, text) && !text.empty()) {
    _out << ", " << text;
  }
  _out << "]" << std::endl;
}

// ---------------------------------------------------------------- proof check

void InferenceStore::ProofCheckPrinter::print()
{
  // The declarations are rendered once and stored before the walk starts, because printStep writes
  // them again for each step.
  Lib::vostringstream declarations;
  Kernel::TypeDeclarations::outputSortDeclarations(declarations);
  Kernel::TypeDeclarations::outputSymbolDeclarations(declarations);
  _declarations = declarations.str();
  ProofPrinter::print();
  _out << "%#\n";
}

// These steps are not written as problems to check. Their conclusions still appear as axioms
// wherever a visible step uses them, because printStep writes out the parents of that step in
// full.
bool InferenceStore::ProofCheckPrinter::hideProofStep(InferenceRule rule)
{
  switch (rule) {
  case InferenceRule::INPUT:
  case InferenceRule::NEGATED_CONJECTURE:
  case InferenceRule::RECTIFY:
  case InferenceRule::FLATTEN:
  case InferenceRule::ENNF:
  case InferenceRule::NNF:
  case InferenceRule::SKOLEMIZE:
  case InferenceRule::CLAUSIFY:
  case InferenceRule::EQUALITY_PROXY_REPLACEMENT:
  case InferenceRule::EQUALITY_PROXY_DEFINITION:
  case InferenceRule::EQUALITY_PROXY_AXIOM:
  case InferenceRule::PREDICATE_DEFINITION:
  case InferenceRule::INEQUALITY_SPLITTING:
  case InferenceRule::INEQUALITY_SPLITTING_NAME_INTRODUCTION:
  case InferenceRule::BOOLEAN_TERM_ENCODING:
  case InferenceRule::FOOL_ELIMINATION:
  case InferenceRule::FOOL_ITE_ELIMINATION:
  case InferenceRule::FOOL_LET_ELIMINATION:
  case InferenceRule::AVATAR_DEFINITION:
  case InferenceRule::AVATAR_COMPONENT:
  case InferenceRule::AVATAR_REFUTATION:
  case InferenceRule::AVATAR_SPLIT_CLAUSE:
  case InferenceRule::AVATAR_CONTRADICTION_CLAUSE:
  case InferenceRule::CHOICE_AXIOM:
    return true;
  // A rule not listed above is checked, so a new rule whose conclusion does not follow from its
  // premises has to be added to the list.
  default:
    return false;
  }
}

// Each step becomes a problem of its own, with the unit as conjecture and its parents as axioms.
// Unit 9 from 4 and 7 gives r9, pr4 and pr7. The rule name follows a percent sign, so TPTP readers
// take it as a comment.
void InferenceStore::ProofCheckPrinter::printStep(Unit* u)
{
  InferenceRule rule;
  Lib::VirtualIterator<Unit*> parents = _store->getParents(u, rule);
  // every step repeats the declarations, so that each problem stands alone
  _out << _declarations;
  const char* kind = Lib::env.statistics->hasTypes ? "tff" : "fof";
  _out << kind << "(r" << u->number() << ",conjecture, " << getQuantifiedStr(u, nullptr) << " ). %"
       << ruleName(rule) << "\n";
  while (parents.hasNext()) {
    Unit* p = parents.next();
    _out << kind << "(pr" << p->number() << ",axiom, " << getQuantifiedStr(p, nullptr) << " ).\n";
  }
  _out << "%#\n";
}

// ---------------------------------------------------------------- TPTP proofs

InferenceStore::TPTPProofPrinter::TPTPProofPrinter(std::ostream& out, InferenceStore* store)
    : ProofPrinter(out, store)
{
  // The base constructor has already set this to true, so it is cleared in the body. Steps are
  // then written as the walk reaches them, a conclusion ahead of the parents it queues.
  _delayPrinting = false;
}

void InferenceStore::TPTPProofPrinter::print()
{
  // the declarations go where ordinary output goes even when the steps are
  // written elsewhere
  std::ostream& declarations = Lib::env.out();
  // Sorts come before symbols because the types of the symbols may mention them, and both come
  // before the first step.
  Kernel::TypeDeclarations::outputSortDeclarations(declarations);
  Kernel::TypeDeclarations::outputSymbolDeclarations(declarations);
  ProofPrinter::print();
}

vstring InferenceStore::TPTPProofPrinter::getFofString(const vstring& id, const vstring& formula,
                                                       const vstring& inference, InferenceRule rule,
                                                       UnitInputType inputType)
{
  // The role depends on the rule; the input type counts only for INPUT, where everything but a
  // conjecture becomes an axiom. Callers printing other rules may thus pass any input type.
  const char* role = "plain";
  if (rule == InferenceRule::INPUT) {
    role = inputType == UnitInputType::CONJECTURE ? "conjecture" : "axiom";
  } else if (rule == InferenceRule::NEGATED_CONJECTURE) {
    role = "negated_conjecture";
  }
  vstring kind = Lib::env.statistics->hasTypes ? "tff" : "fof";
  return kind + "(" + id + "," + role + ",(\n  " + formula + "),\n  " + inference + ").";
}

// The text of a clause from getQuantifiedStr holds its literals only, so the split levels it
// depends on are added here. Null and empty split sets both mean that there are none.
vstring InferenceStore::TPTPProofPrinter::getFormulaString(Unit* u)
{
  vstring text = getQuantifiedStr(u, nullptr);
  if (!u->isClause()) {
    return text;
  }
  const Lib::SharedSet<unsigned>* splits = u->asClause()->splits();
  if (!splits || splits->isEmpty()) {
    return text;
  }
  // the levels are propositional names, outside the prefix
  if (splits->size() == 1) {
    return text + " | " + SplitNames::formulaString((*splits)[0], true);
  }
  // Several levels are grouped in parentheses, so levels a and b after a clause text C give "C |
  // (a | b)".
  vstring levels;
  for (size_t i = 0; i < splits->size(); i++) {
    levels += (i ? " | " : "") + SplitNames::formulaString((*splits)[i], true);
  }
  return text + " | (" + levels + ")";
}

vstring InferenceStore::TPTPProofPrinter::getNewSymbols(const vstring& origin, const vstring& symbols)
{
  return "new_symbols(" + origin + ",[" + symbols + "])";
}

// Asking changes the answer: the first call for a name returns true and records it. Each name is
// thus declared once per printer, in the step printed first, so this must be called only where the
// name is then written.
bool InferenceStore::TPTPProofPrinter::firstIntroduction(const vstring& symbol)
{
  if (_introduced.contains(symbol)) {
    return false;
  }
  _introduced.insert(symbol);
  return true;
}

vstring InferenceStore::TPTPProofPrinter::getNewSymbols(const vstring& origin, Unit* u)
{
  vstring symbols;
  if (_store->findIntroducedSplitName(u->number(), symbols)) {
    // A split name that was already declared gives an empty string at once, without falling back
    // to the recorded symbols.
    return firstIntroduction(symbols) ? getNewSymbols(origin, symbols) : "";
  }
  Lib::Stack<std::pair<bool, unsigned>>* recorded;
  if (_store->findIntroducedSymbols(u->number(), recorded)) {
    // Testing before decrementing lets the unsigned index stop at 0 and copes with an empty stack.
    // Symbols recorded as a, b, c come out as "c,b,a".
    for (size_t i = recorded->size(); i-- > 0;) {
      auto [func, number] = (*recorded)[i];
      vstring name = func ? Lib::env.signature->functionName(number) : Lib::env.signature->getPredicate(number)->name();
      if (firstIntroduction(name)) {
        symbols += (symbols.empty() ? "" : ",") + name;
      }
    }
  }
  return symbols.empty() ? "" : getNewSymbols(origin, symbols);
}

vstring InferenceStore::TPTPProofPrinter::getIntroductionStatus(Unit* u)
{
  Lib::Stack<std::pair<bool, unsigned>>* recorded;
  // No recorded symbols means no status at all. If there are some but all were declared earlier,
  // the result is still "status(esa)", since the status depends on the step and not on where a
  // name was first printed.
  if (!_store->findIntroducedSymbols(u->number(), recorded)) {
    return "";
  }
  vstring skolems, names;
  for (size_t i = recorded->size(); i-- > 0;) {
    auto [func, number] = (*recorded)[i];
    Signature::Symbol* sym = func ? Lib::env.signature->getFunction(number) : Lib::env.signature->getPredicate(number);
    vstring name = func ? Lib::env.signature->functionName(number) : sym->name();
    if (!firstIntroduction(name)) {
      continue;
    }
    // Each new name goes to one of two lists. With one of each kind, s and n, the result is
    // "status(esa),new_symbols(skolem,[s]),new_symbols(naming,[n])".
    vstring& list = sym->skolem() ? skolems : names;
    list += (list.empty() ? "" : ",") + name;
  }
  vstring status = "status(esa)";
  if (!skolems.empty()) {
    status += "," + getNewSymbols("skolem", skolems);
  }
  if (!names.empty()) {
    status += "," + getNewSymbols("naming", names);
  }
  return status;
}

vstring InferenceStore::TPTPProofPrinter::tptpRuleName(InferenceRule rule)
{
  vstring name = ruleName(rule);
  // Spaces are replaced before the quoting test, so "negated conjecture" becomes the plain word
  // negated_conjecture and needs no quotes.
  for (char& c : name) {
    if (c == ' ') {
      c = '_';
    }
  }
  // a name that is no lower word ("fool_$ite_elimination") is quoted, so
  // that TPTP readers take it whole
  bool lowerWord = !name.empty();
  for (size_t i = 0; i < name.size() && lowerWord; i++) {
    lowerWord = !Signature::charNeedsQuoting(name[i], i == 0);
  }
  // quoted as a file name is, with ' and \ escaped
  return lowerWord ? name : quoteFileName(name);
}

vstring InferenceStore::TPTPProofPrinter::quoteAxiomName(const vstring& name)
{
  static const vstring allowedFirst = "0123456789abcdefghijklmnopqrstuvwxyz";
  auto wordChar = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // An empty name and one that starts with a capital or a sign fail here and get quoted. Thus ax_1
  // and 12 stay as they are, while Ax and 12a end up in quotes.
  bool plain = !name.empty() && allowedFirst.find(name[0]) != vstring::npos;
  // a word starts with a letter; a name starting with a digit is a numeral
  bool numeral = plain && digit(name[0]);
  for (char c : name) {
    plain = plain && (numeral ? digit(c) : wordChar(c));
  }
  return plain ? name : "'" + name + "'";
}

// The result is quoted even when the name would do without, and it's becomes 'it\'s'.
vstring InferenceStore::TPTPProofPrinter::quoteFileName(const vstring& name)
{
  vstring res = "'";
  for (char c : name) {
    if (c == '\'' || c == '\\') {
      res += '\\';
    }
    res += c;
  }
  return res + "'";
}

// A naming definition in implication form, "~name | phi" under its
// quantifier, rather than the equivalence "name <=> phi".
static bool isHalfDefinition(Unit* u)
{
  // Clauses are ruled out first because the cast below is valid only for formula units.
  if (u->isClause() || u->inference().rule() != InferenceRule::PREDICATE_DEFINITION) {
    return false;
  }
  Formula* f = static_cast<FormulaUnit*>(u)->formula();
  // Only leading universal quantifiers are stripped, and then the top connective decides: an
  // equivalence is a full definition, anything else counts as half of one.
  while (f->connective() == FORALL) {
    f = f->qarg();
  }
  return f->connective() != IFF;
}

void InferenceStore::TPTPProofPrinter::printStep(Unit* u)
{
  InferenceRule rule;
  Lib::VirtualIterator<Unit*> parents = _store->getParents(u, rule);
  // Both general splitting rules are laid out with separate definition steps, so they must leave
  // before the common code below.
  if (rule == InferenceRule::GENERAL_SPLITTING) {
    printSplitting(u);
    return;
  }
  if (rule == InferenceRule::GENERAL_SPLITTING_COMPONENT) {
    printGeneralSplittingComponent(u);
    return;
  }
  vstring inference;
  if (rule == InferenceRule::INPUT) {
    const vstring& file = Lib::env.options->inputFile();
    vstring name;
    // The word unknown also replaces the name when axiom names are switched off, so the file term
    // keeps its two arguments.
    if (!_outputAxiomNames || !AxiomNames::find(u, name)) {
      name = "unknown";
    }
    inference = "file(" + (file.empty() ? vstring("unknown") : quoteFileName(file)) + "," + quoteAxiomName(name) + ")";
  } else if (parents.hasNext()) {
    vstring ids;
    bool halfDefinition = false;
    // The parents can be run through only once, so this loop collects the ids and the half
    // definition flag together. The flag affects only definition folding.
    while (parents.hasNext()) {
      Unit* p = parents.next();
      halfDefinition = halfDefinition || isHalfDefinition(p);
      ids += (ids.empty() ? "" : ",") + unitId(p);
    }
    vstring status;
    if (rule == InferenceRule::SKOLEMIZE || rule == InferenceRule::COLOR_UNBLOCKING) {
      vstring skolems = getNewSymbols("skolem", u);
      status = "status(esa)" + (skolems.empty() ? "" : "," + skolems);
    } else if (rule == InferenceRule::NEGATED_CONJECTURE) {
      // it follows from the conjecture's negation, not from the conjecture
      status = "status(cth)";
    } else if (rule == InferenceRule::INEQUALITY_SPLITTING) {
      // the clause follows only with the names read as their definitions,
      // which the name clauses (its premises, which introduce the names)
      // give but in part: it keeps satisfiability only
      status = "status(esa)";
    } else if (rule == InferenceRule::DEFINITION_FOLDING && halfDefinition) {
      // a name defined by one implication only stands for less than what
      // it replaces, so the folded formula keeps satisfiability only
      status = "status(esa)";
    } else {
      // For other rules the status may be empty, and the step then reads
      // "inference(rule,[],[ids])".
      status = getIntroductionStatus(u);
    }
    inference = "inference(" + tptpRuleName(rule) + ",[" + status + "],[" + ids + "])";
  } else {
    // Without parents there is nothing to infer from, so the unit is given as introduced, along
    // with the names it brings in.
    inference = "introduced(" + tptpRuleName(rule) + ",[" + getNewSymbols("naming", u) + "])";
  }
  _out << getFofString(unitId(u), getFormulaString(u), inference, rule, u->inputType()) << std::endl;
}

// The first premise is cited by its unit id and the rest by the ids of their definitions, which
// printGeneralSplittingComponent writes. This relies on getParents keeping the premise order.
void InferenceStore::TPTPProofPrinter::printSplitting(Unit* u)
{
  InferenceRule rule;
  Lib::VirtualIterator<Unit*> parents = _store->getParents(u, rule);
  vstring ids;
  if (parents.hasNext()) {
    ids = unitId(parents.next());
  }
  while (parents.hasNext()) {
    ids += "," + definitionId(parents.next());
  }
  vstring inference = "inference(" + tptpRuleName(rule) + ",[],[" + ids + "])";
  _out << getFofString(unitId(u), getFormulaString(u), inference, rule, UnitInputType::AXIOM) << std::endl;
}

// A component takes two steps: the clause, shown as clausified from a definition, and then the
// definition under its own id, shown as introduced. printSplitting cites that second id.
void InferenceStore::TPTPProofPrinter::printGeneralSplittingComponent(Unit* u)
{
  vstring inference = "inference(" + tptpRuleName(InferenceRule::CLAUSIFY) + ",[],[" + definitionId(u) + "])";
  _out << getFofString(unitId(u), getFormulaString(u), inference, InferenceRule::CLAUSIFY, UnitInputType::AXIOM)
       << std::endl;

  Literal* name;
  if (!u->isClause() || !_store->findSplittingNameLiteral(u, name)) {
    // general splitting records a name for every component it makes, so
    // there is no definition to print for any other unit
    return;
  }
  Clause* cl = u->asClause();
  Lib::List<unsigned>* nameVars = nullptr;
  VariableIterator nvi(name);
  while (nvi.hasNext()) {
    Lib::List<unsigned>::push(nvi.next().var(), nameVars);
  }
  vstring component;
  unsigned componentLength = 0;
  Lib::List<unsigned>* componentVars = nullptr;
  for (unsigned i = 0; i < cl->length(); i++) {
    Literal* l = (*cl)[i];
    // The name literal is left out, as it forms the other side of the equivalence.
    if (l == name) {
      continue;
    }
    component += (componentLength++ ? " | " : "") + l->toString();
    VariableIterator vi(l);
    while (vi.hasNext()) {
      unsigned v = vi.next().var();
      // Variables missing from the name are quantified inside the component. For p(X0,X1) | q(X1)
      // | ~n(X0), X1 is bound inside and X0 outside, giving "( ! [X0] : (( ! [X1] : (p(X0,X1) |
      // q(X1)) ) <=> n(X0)) )".
      if (!Lib::List<unsigned>::member(v, nameVars) && !Lib::List<unsigned>::member(v, componentVars)) {
        Lib::List<unsigned>::push(v, componentVars);
      }
    }
  }
  vstring closedComponent = getQuantifiedStr(componentVars, component, componentLength > 1);
  // The clause holds the opposite literal: with ~n(X0) in it, n(X0) implies the component, so the
  // definition has to use the complement.
  vstring body = closedComponent + " <=> " + Literal::complementaryLiteral(name)->toString();
  vstring definition = getQuantifiedStr(nameVars, body, true);
  vstring symbol = Lib::env.signature->getPredicate(name->functor())->name();
  InferenceRule rule = u->inference().rule();
  vstring introduced =
      "introduced(" + tptpRuleName(rule) + ",[" + (firstIntroduction(symbol) ? getNewSymbols("naming", symbol) : "") + "])";
  _out << getFofString(definitionId(u), definition, introduced, rule, UnitInputType::AXIOM) << std::endl;
  Lib::List<unsigned>::destroy(nameVars);
  Lib::List<unsigned>::destroy(componentVars);
}

// ---------------------------------------------------------------- property lines

InferenceStore::ProofPropertyPrinter::ProofPropertyPrinter(std::ostream& out, InferenceStore* store)
    : ProofPrinter(out, store), _lastParsedUsed(false)
{
  // Eleven counters are needed because the last unit read gives index 10, one past the ten equal
  // parts.
  for (unsigned i = 0; i < 11; i++) {
    _buckets.push(0);
  }
}

// Nothing is written here; the step is only counted. With lastP 40 a part is 4 wide, so unit 13
// goes to bucket 3, unit 40 to bucket 10, and unit 41 is ignored.
void InferenceStore::ProofPropertyPrinter::printStep(Unit* u)
{
  // taken at the first proof printed, and kept for any later one
  static unsigned lastP = Unit::_lastParsingNumber;
  static float chunk = static_cast<float>(lastP / 10.0);
  if (u->number() > lastP) {
    return;
  }
  if (u->number() == lastP) {
    _lastParsedUsed = true;
  }
  // with nothing read before, the only unit counted is the last one read
  unsigned index = chunk > 0 ? static_cast<unsigned>(static_cast<float>(u->number()) / chunk) : 10;
  // The cap keeps a rounded-up float quotient inside the eleven buckets.
  _buckets[std::min(index, 10u)]++;
}

void InferenceStore::ProofPropertyPrinter::print()
{
  // The base walk calls printStep for every unit before it returns, so the counts and the flag are
  // complete when they are written below.
  ProofPrinter::print();
  for (unsigned count : _buckets) {
    _out << count << " ";
  }
  _out << std::endl;
  _out << (_lastParsedUsed ? "yes" : "no") << std::endl;
}

// ---------------------------------------------------------------- closed text

namespace {

void appendVariable(vstring& prefix, unsigned v, Lib::DHMap<unsigned, unsigned>& sorts)
{
  if (!prefix.empty()) {
    prefix += ",";
  }
  prefix += "X" + Lib::Int::toString(v);
  unsigned sort;
  // A variable with no known sort, or with the default one, is printed without a sort, so untyped
  // problems keep plain prefixes such as "X0,X1".
  if (sorts.find(v, sort) && sort != Sorts::SRT_DEFAULT) {
    prefix += ":" + Lib::env.sorts->sortName(sort);
  }
}

vstring quantified(const vstring& prefix, const vstring& body, bool surround)
{
  // With nothing to quantify the body comes back unchanged, and surround has no effect.
  if (prefix.empty()) {
    return body;
  }
  if (surround) {
    return "( ! [" + prefix + "] : (" + body + ") )";
  }
  return "( ! [" + prefix + "] : " + body + " )";
}

} // namespace

// Variables in exclude are left out of the prefix and so stay unbound in the text; null excludes
// none. Collecting into a set means that a variable shared by two literals is quantified once.
vstring getQuantifiedStr(Unit* u, Lib::List<unsigned>* exclude)
{
  SortHelper::VarSortMap sorts;
  SortHelper::collectVariableSorts(u, sorts);
  Lib::Set<unsigned, Lib::Hash> vars;
  vstring body;
  if (u->isClause()) {
    Clause* c = u->asClause();
    for (unsigned i = 0; i < c->length(); i++) {
      TermVarIterator it((*c)[i]);
      while (it.hasNext()) {
        unsigned v = it.next();
        if (!Lib::List<unsigned>::member(v, exclude)) {
          vars.insert(v);
        }
      }
    }
    body = c->literalsOnlyToString();
  } else {
    Formula* f = u->asFormulaUnit()->formula();
    FormulaVarIterator it(f);
    while (it.hasNext()) {
      unsigned v = static_cast<unsigned>(it.next());
      if (!Lib::List<unsigned>::member(v, exclude)) {
        vars.insert(v);
      }
    }
    body = f->toString();
  }
  return getQuantifiedStr(vars, body, sorts, true);
}

// The prefix follows the order in which the set is iterated, which need not be the order of the
// variable numbers.
vstring getQuantifiedStr(const Lib::Set<unsigned, Lib::Hash>& vars, const vstring& body,
                         Lib::DHMap<unsigned, unsigned>& sorts, bool surround)
{
  vstring prefix;
  Lib::Set<unsigned, Lib::Hash>::Iterator it(vars);
  while (it.hasNext()) {
    appendVariable(prefix, it.next(), sorts);
  }
  return quantified(prefix, body, surround);
}

// Here the prefix follows the list cell by cell, repeats included, so the caller decides the order
// and must keep out duplicates.
vstring getQuantifiedStr(Lib::List<unsigned>* vars, const vstring& body, Lib::DHMap<unsigned, unsigned>& sorts,
                         bool surround)
{
  vstring prefix;
  for (Lib::List<unsigned>* cell = vars; cell; cell = cell->tail()) {
    appendVariable(prefix, cell->head(), sorts);
  }
  return quantified(prefix, body, surround);
}

vstring getQuantifiedStr(Lib::List<unsigned>* vars, const vstring& body, bool surround)
{
  // never filled, so no variable gets a sort
  static Lib::DHMap<unsigned, unsigned> noSorts;
  // The map is passed by non-const reference, so a named object is needed here instead of a
  // temporary; sharing it works because appendVariable only looks things up.
  return getQuantifiedStr(vars, body, noSorts, surround);
}

} // namespace Kernel
