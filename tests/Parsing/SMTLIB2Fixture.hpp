/*
 * A fixture for tests of the SMT-LIB 2 reader: each test reads scripts into
 * its own signature and sort table and looks at the units in command order
 * (the reader lists them newest first), or at the error a script gives.
 */
#ifndef TESTS_PARSING_SMTLIB2FIXTURE_HPP
#define TESTS_PARSING_SMTLIB2FIXTURE_HPP

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Formula.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/SMTLIB2.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Support/UnitFixture.hpp"

namespace TestSupport {

class SMTLIB2Fixture : public UnitFixture {
protected:
  void TearDown() override
  {
    delete _reader;
    _reader = nullptr;
    UnitFixture::TearDown();
  }

  // Reads the script with a new reader, which stays for the test to inspect.
  Parse::SMTLIB2& reader(const std::string& script)
  {
    delete _reader;
    _reader = new Parse::SMTLIB2(*Lib::env.options);
    std::istringstream in(script);
    _reader->parse(in);
    return *_reader;
  }

  // The formulas of the units in command order.
  std::vector<std::string> formulas(const std::string& script)
  {
    std::vector<std::string> res;
    for (Lib::List<Kernel::Unit*>* l = reader(script).getFormulas(); l; l = l->tail()) {
      res.insert(res.begin(), formulaOf(l->head()));
    }
    return res;
  }

  // The one formula of a script that makes one unit.
  std::string formula(const std::string& script)
  {
    std::vector<std::string> fs = formulas(script);
    return fs.size() == 1 ? fs[0] : "<" + std::to_string(fs.size()) + " units>";
  }

  static std::string formulaOf(Kernel::Unit* u)
  {
    return static_cast<Kernel::FormulaUnit*>(u)->formula()->toString().c_str();
  }

  // What the program prints for the script's error (prefix included), or
  // "no error".
  std::string error(const std::string& script)
  {
    try {
      reader(script);
    } catch (const Lib::Exception& e) {
      std::ostringstream out;
      e.cry(out);
      std::string s = out.str();
      return s.substr(0, s.size() - 1);
    }
    return "no error";
  }

  Parse::SMTLIB2* _reader = nullptr;
};

} // namespace TestSupport

#endif
