/*
 * AxiomNames: the names units had in the input, kept for the whole process
 * by unit number. The TPTP reader fills the table when output_axiom_names
 * is on; the proof and problem printers read it.
 */
#ifndef KERNEL_AXIOMNAMES_HPP
#define KERNEL_AXIOMNAMES_HPP

#include "Runtime/VString.hpp"

namespace Kernel {

class Unit;

class AxiomNames {
public:
  AxiomNames() = delete;

  // False, name untouched, when the unit has no recorded name.
  static bool find(const Unit* unit, vstring& name);
  static void assign(const Unit* unit, const vstring& name);
};

} // namespace Kernel

#endif
