/*
 * The proof store's records, the parents of a unit, and the native proof
 * printer with the walk the other proof formats share.
 */
#include "Kernel/InferenceStore.hpp"

#include <memory>
#include <string>

#include "Kernel/AxiomNames.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/FormulaVarIterator.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/TermIterators.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Sort.hpp"
#include "Shell/Options.hpp"
#include "Shell/Statistics.hpp"
#include "Shell/UIHelper.hpp"


namespace Kernel {

InferenceStore* InferenceStore::instance()
{
  static std::unique_ptr<InferenceStore> inst(new InferenceStore());
  return inst.get();
}

void InferenceStore::recordIntroducedSymbol(Unit* u, bool func, unsigned number)
{
  Lib::Stack<std::pair<bool, unsigned>>* symbols;
  _introducedSymbols.getValuePtr(u->number(), symbols);
  symbols->push({func, number});
}

bool InferenceStore::findIntroducedSymbols(unsigned unitNumber, Lib::Stack<std::pair<bool, unsigned>>*& symbols)
{
  auto* entry = _introducedSymbols.findEntry(unitNumber);
  if (!entry) {
    return false;
  }
  symbols = &_introducedSymbols.get(unitNumber);
  return true;
}

void InferenceStore::recordIntroducedSplitName(Unit* u, const vstring& name) { _introducedSplitNames.insert(u->number(), name); }

void InferenceStore::recordSplittingNameLiteral(Unit* u, Literal* lit) { _splittingNameLiterals.insert(u, lit); }

namespace {

// Yields the collected premises in order, freeing each cell as it passes.
class ParentIterator : public Lib::IteratorCore<Unit*> {
public:
  explicit ParentIterator(Lib::List<Unit*>* parents) : _parents(parents) {}
  ~ParentIterator() override { Lib::List<Unit*>::destroy(_parents); }
  bool hasNext() override { return _parents != nullptr; }
  Unit* next() override { return Lib::List<Unit*>::pop(_parents); }

private:
  Lib::List<Unit*>* _parents;
};

} // namespace

Lib::VirtualIterator<Unit*> InferenceStore::getParents(Unit* u, InferenceRule& rule)
{
  Inference& inf = u->inference();
  inf.minimizePremises();
  rule = inf.rule();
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
  switch (Lib::env.options->proof()) {
  case Shell::Options::Proof::OFF:
    return nullptr;
  case Shell::Options::Proof::ON:
    return new ProofPrinter(out, this);
  case Shell::Options::Proof::PROOFCHECK:
    return new ProofCheckPrinter(out, this);
  case Shell::Options::Proof::TPTP:
  case Shell::Options::Proof::PROPERTY:
    break;
  }
  Lib::notAvailableYet("TPTP and property proofs (option proof set to tptp or property)", "are");
}

void InferenceStore::outputProof(std::ostream& out, Unit* refutation)
{
  std::unique_ptr<ProofPrinter> printer(createProofPrinter(out));
  if (!printer) {
    return;
  }
  printer->scheduleForPrinting(refutation);
  printer->print();
}

void InferenceStore::outputProof(std::ostream& out, Lib::List<Unit*>* units)
{
  std::unique_ptr<ProofPrinter> printer(createProofPrinter(out));
  if (!printer) {
    return;
  }
  for (Lib::List<Unit*>* cell = units; cell; cell = cell->tail()) {
    printer->scheduleForPrinting(cell->head());
  }
  printer->print();
}

InferenceStore::ProofPrinter::ProofPrinter(std::ostream& out, InferenceStore* store)
    : _store(store), _out(out), _outputAxiomNames(Lib::env.options->outputAxiomNames()), _delayPrinting(true)
{
}

void InferenceStore::ProofPrinter::scheduleForPrinting(Unit* u)
{
  _pending.push(u);
  _scheduled.insert(u);
}

bool InferenceStore::ProofPrinter::hideProofStep(InferenceRule) { return false; }

namespace {

struct UnitNumberComparator {
  static Lib::Comparison compare(Unit* a, Unit* b)
  {
    return a->number() < b->number() ? Lib::LESS : a->number() > b->number() ? Lib::GREATER : Lib::EQUAL;
  }
};

} // namespace

void InferenceStore::ProofPrinter::print()
{
  while (_pending.isNonEmpty()) {
    Unit* u = _pending.pop();
    InferenceRule rule;
    Lib::VirtualIterator<Unit*> parents = _store->getParents(u, rule);
    while (parents.hasNext()) {
      Unit* parent = parents.next();
      if (!_scheduled.contains(parent)) {
        _scheduled.insert(parent);
        _pending.push(parent);
      }
    }
    if (hideProofStep(rule)) {
      continue;
    }
    if (_delayPrinting) {
      _delayed.push(u);
    } else {
      printStep(u);
    }
  }
  if (_delayPrinting) {
    Lib::sort<UnitNumberComparator>(_delayed.begin(), _delayed.end());
    for (Unit* u : _delayed) {
      printStep(u);
    }
  }
}

void InferenceStore::ProofPrinter::printStep(Unit* u)
{
  InferenceRule rule;
  Lib::VirtualIterator<Unit*> parents = _store->getParents(u, rule);
  u->inference().updateStatistics();
  Shell::Statistics& stats = *Lib::env.statistics;
  if (rule == InferenceRule::INDUCTION_HYPOTHESIS) {
    stats.inductionStepsInProof++;
  } else if (rule == InferenceRule::GENERALIZED_INDUCTION_HYPOTHESIS) {
    stats.inductionStepsInProof++;
    stats.generalizedInductionInProof++;
  }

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
  if (_outputAxiomNames && rule == InferenceRule::INPUT && AxiomNames::find(u, name)) {
    _out << " " << name;
  }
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
  ProofPrinter::print();
  _out << "%#\n";
}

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
  default:
    return false;
  }
}

void InferenceStore::ProofCheckPrinter::printStep(Unit* u)
{
  InferenceRule rule;
  Lib::VirtualIterator<Unit*> parents = _store->getParents(u, rule);
  // every step repeats the declarations, so that each problem stands alone
  Shell::UIHelper::outputSortDeclarations(_out);
  Shell::UIHelper::outputSymbolDeclarations(_out);
  const char* kind = Lib::env.statistics->hasTypes ? "tff" : "fof";
  _out << kind << "(r" << u->number() << ",conjecture, " << getQuantifiedStr(u, nullptr) << " ). %"
       << ruleName(rule) << "\n";
  while (parents.hasNext()) {
    Unit* p = parents.next();
    _out << kind << "(pr" << p->number() << ",axiom, " << getQuantifiedStr(p, nullptr) << " ).\n";
  }
  _out << "%#\n";
}

// ---------------------------------------------------------------- closed text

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

vstring getQuantifiedStr(const Lib::Set<unsigned, Lib::Hash>& vars, const vstring& body,
                         Lib::DHMap<unsigned, unsigned>& sorts, bool surround)
{
  vstring prefix;
  Lib::Set<unsigned, Lib::Hash>::Iterator it(vars);
  while (it.hasNext()) {
    unsigned v = it.next();
    if (!prefix.empty()) {
      prefix += ",";
    }
    prefix += "X" + Lib::Int::toString(v);
    unsigned sort;
    if (sorts.find(v, sort) && sort != Sorts::SRT_DEFAULT) {
      prefix += ":" + Lib::env.sorts->sortName(sort);
    }
  }
  if (prefix.empty()) {
    return body;
  }
  if (surround) {
    return "( ! [" + prefix + "] : (" + body + ") )";
  }
  return "( ! [" + prefix + "] : " + body + " )";
}

} // namespace Kernel
