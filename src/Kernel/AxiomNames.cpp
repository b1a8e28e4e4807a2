/*
 * Stores names in one file-local table through assign and looks them up through find.
 */
#include "Kernel/AxiomNames.hpp"

#include "Kernel/Unit.hpp"
#include "Runtime/DHMap.hpp"

namespace Kernel {

namespace {
// Keyed by number, not address, so an entry outlives its unit.
Lib::DHMap<unsigned, vstring> names;
}

bool AxiomNames::find(const Unit* unit, vstring& name) { return names.find(unit->number(), name); }

void AxiomNames::assign(const Unit* unit, const vstring& name) { names.insert(unit->number(), name); }

} // namespace Kernel
