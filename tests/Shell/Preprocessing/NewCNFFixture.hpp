/*
 * The fixture of the new clausifier's tests: a fresh signature whose FOOL
 * constants carry the numbers that the process-wide cached constant terms
 * were made with, and the reading of TPTP text.
 */
#ifndef TESTS_SHELL_NEWCNFFIXTURE_HPP
#define TESTS_SHELL_NEWCNFFIXTURE_HPP

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <string>

#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/TPTP.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Exception.hpp"
#include "Support/FreshTables.hpp"
#include "Support/UnitFixture.hpp"

namespace TestSupport {

class NewCNFFixture : public UnitFixture {
protected:
  // Sort, symbol and sharing tables of their own while it lives, with the
  // FOOL constants defined first.
  class FreshTables : public TestSupport::FreshTables {
  public:
    FreshTables() { defineFoolConstants(); }
  };

  void SetUp() override
  {
    UnitFixture::SetUp();
    defineFoolConstants();
  }

  // Term caches the FOOL constant terms for the whole process, made in the
  // signature of their first use; they keep their meaning only if every
  // fresh signature gives $$false and $$true the same numbers, first of all.
  static void defineFoolConstants()
  {
    using namespace Kernel;
    Signature* sig = Lib::env.signature;
    unsigned f = sig->addFunction("$$false", 0);
    sig->getFunction(f)->setType(OperatorType::getConstantsType(Sorts::SRT_BOOL));
    unsigned t = sig->addFunction("$$true", 0);
    sig->getFunction(t)->setType(OperatorType::getConstantsType(Sorts::SRT_BOOL));
    sig->defineFoolConstants(f, t);
    ASSERT_EQ(f, Term::foolFalse()->functor());
    ASSERT_EQ(t, Term::foolTrue()->functor());
  }

  // The units of a valid TPTP text, in input order; null after a failure.
  static Lib::List<Kernel::Unit*>* read(std::istream& in, const std::string& what)
  {
    Parse::TPTP reader(in);
    try {
      reader.parse();
    } catch (Parse::TPTP::ParseErrorException& e) {
      std::ostringstream out;
      e.cry(out);
      ADD_FAILURE() << what << ": " << out.str();
      return nullptr;
    } catch (Lib::Exception& e) {
      ADD_FAILURE() << what << ", line " << reader.lineNumber() << ": " << e.msg();
      return nullptr;
    }
    return reader.units();
  }
};

} // namespace TestSupport

#endif
