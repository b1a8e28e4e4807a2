/*
 * A fixture for tests over whole problems: a fresh signature and unit
 * counters (UnitFixture) and the units of a TPTP text, read by the program's
 * own reader.
 */
#ifndef TESTS_SUPPORT_PROBLEMTEXT_HPP
#define TESTS_SUPPORT_PROBLEMTEXT_HPP

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Kernel/Unit.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/List.hpp"
#include "Support/UnitFixture.hpp"

namespace TestSupport {

class ProblemText : public UnitFixture {
protected:
  // The units of a valid TPTP text, in input order.
  static Lib::List<Kernel::Unit*>* units(const std::string& text)
  {
    std::istringstream in(text);
    Parse::TPTP reader(in);
    try {
      reader.parse();
    } catch (Lib::Exception& e) {
      ADD_FAILURE() << "line " << reader.lineNumber() << ": " << e.msg() << "\n" << text;
      return nullptr;
    }
    return reader.units();
  }
};

} // namespace TestSupport

#endif
