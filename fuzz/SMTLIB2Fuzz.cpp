/*
 * SMTLIB2Fuzz: the SMT-LIB 2 reader on one in-memory script. The reader
 * changes no options, so one option set serves every input.
 */
#include <sstream>

#include "FuzzSupport.hpp"
#include "Kernel/Unit.hpp"
#include "Parsing/SMTLIB2.hpp"
#include "Runtime/Exception.hpp"

using namespace Lib;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  Fuzz::setUpProcess();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{

  std::istringstream in{vstring(reinterpret_cast<const char*>(data), size)};
  Lib::List<Kernel::Unit*>* units = nullptr;
  {
    Parse::SMTLIB2 parser(*env.options);
    try {
      parser.parse(in);
      units = parser.getFormulas();
    } catch (Exception&) {
      // a clear error is the expected end of bad input
    }
  }
  while (units) {
    Lib::List<Kernel::Unit*>::pop(units)->destroy();
  }
  return 0;
}
