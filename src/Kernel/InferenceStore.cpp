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
#include "Kernel/Unit.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Sort.hpp"
#include "Shell/Options.hpp"
#include "Shell/Statistics.hpp"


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
  case Shell::Options::Proof::TPTP:
  case Shell::Options::Proof::PROPERTY:
    break;
  }
  throw Lib::UserErrorException("This build prints proofs only in the native format (option proof on)");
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

} // namespace Kernel
