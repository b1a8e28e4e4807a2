/*
 * Units written as TPTP text, for tests of formula transformations: a
 * fresh signature (UnitFixture) and the reader over a string. fof("F")
 * reads "fof(a, axiom, F)." and returns its formula unit; text(f) prints a
 * formula, so that an expected formula can be written as TPTP too and
 * compared in the printer's form (same(f, "G") reads G and compares the
 * two printed forms; variables are numbered by first appearance in both).
 */
#ifndef TESTS_SUPPORT_PARSEDUNITS_HPP
#define TESTS_SUPPORT_PARSEDUNITS_HPP

#include <sstream>
#include <string>

#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Problem.hpp"
#include "Parsing/TPTP.hpp"
#include "Support/UnitFixture.hpp"

namespace TestSupport {

class ParsedUnits : public UnitFixture {
protected:
  static Lib::List<Kernel::Unit*>* parse(const std::string& text)
  {
    std::istringstream in(text);
    Parse::TPTP reader(in);
    reader.parse();
    return reader.units();
  }
  static Kernel::FormulaUnit* fof(const std::string& formula, const char* role = "axiom")
  {
    Lib::List<Kernel::Unit*>* units = parse("fof(a, " + std::string(role) + ", " + formula + ").");
    return units->head()->asFormulaUnit();
  }
  static std::string text(const Kernel::Formula* f) { return std::string(f->toString().c_str()); }
  static std::string text(const Kernel::FormulaUnit* u) { return text(u->formula()); }
  static std::string textOf(const std::string& formula) { return text(fof(formula)); }
};

} // namespace TestSupport

#endif
