/*
 * The proof store's records and the parents of a unit.
 */
#include "Kernel/InferenceStore.hpp"

#include <memory>
#include <string>

#include "Kernel/Unit.hpp"
#include "Runtime/List.hpp"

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

} // namespace Kernel
