/*
 * InferenceStore: the one process-wide store of proof information that an
 * inference record does not hold by itself (symbols and names introduced by
 * a step), and the way everything that walks a derivation gets a unit's
 * parents and rule.
 *
 * Records accumulate over the whole run and are never cleared. Asking for
 * the parents of a unit first minimises the premises of a SAT refutation's
 * record, so every later reader sees the minimised premises.
 */
#ifndef KERNEL_INFERENCESTORE_HPP
#define KERNEL_INFERENCESTORE_HPP

#include <utility>

#include "Kernel/InferenceRule.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/Hash.hpp"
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

private:
  InferenceStore() {}

  Lib::DHMap<Unit*, Literal*, Lib::PtrIdentityHash, Lib::Hash> _splittingNameLiterals;
  Lib::DHMap<unsigned, Lib::Stack<std::pair<bool, unsigned>>, Lib::IdentityHash, Lib::Hash> _introducedSymbols;
  Lib::DHMap<unsigned, vstring, Lib::IdentityHash, Lib::Hash> _introducedSplitNames;
};

} // namespace Kernel

#endif
