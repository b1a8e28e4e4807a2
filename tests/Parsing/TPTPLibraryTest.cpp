// The TPTP reader on whole problems: the development problem library (when
// it is there) and formulas nested far deeper than a call stack could take.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Parsing/TPTP.hpp"
#include "Parsing/TPTPSupport.hpp"
#include "Support/LibraryProblems.hpp"
#include "Runtime/Environment.hpp"

using namespace Kernel;
using Parse::TPTP;

namespace {

class TPTPLibraryTest : public TestSupport::TPTPFixture {
protected:
  // Reads the text with tables of its own; the number of units read.
  static size_t readAlone(std::istream& in)
  {
    TestSupport::FreshTables tables;
    TPTP p(in);
    p.parse();
    return Lib::List<Unit*>::length(p.units());
  }
};

TEST_F(TPTPLibraryTest, EveryLibraryProblemIsRead)
{
  std::vector<std::string> problems = TestSupport::libraryProblems();
  if (problems.empty()) {
    GTEST_SKIP() << "no problem library at " << TestSupport::libraryRoot();
  }
  TestSupport::LibraryAsTPTP tptp;
  for (const std::string& path : problems) {
    std::ifstream in(path);
    try {
      EXPECT_LT(0u, readAlone(in)) << path;
    } catch (TPTP::ParseErrorException& e) {
      std::ostringstream out;
      e.cry(out);
      ADD_FAILURE() << path << ": " << out.str();
    } catch (Lib::Exception& e) {
      ADD_FAILURE() << path << ": " << e.msg();
    }
  }
}

// The reader keeps its work on explicit stacks, so nesting costs memory,
// not call frames.
TEST_F(TPTPLibraryTest, FormulasNestedAHundredThousandDeepAreRead)
{
  const int depth = 100000;
  auto repeat = [](const std::string& s, int n) {
    std::string r;
    r.reserve(s.size() * static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
      r += s;
    }
    return r;
  };
  std::vector<std::string> inputs = {
      "fof(a, axiom, " + repeat("(", depth) + "p" + repeat(")", depth) + ").",
      "fof(a, axiom, " + repeat("~", depth) + "p).",
      "fof(a, axiom, " + repeat("p & (", depth) + "p" + repeat(")", depth) + ").",
      "fof(a, axiom, " + repeat("(", depth) + "p" + repeat(" | p)", depth) + ").",
      "fof(a, axiom, " + repeat("! [X] : ", depth) + "p(X)).",
      "fof(a, axiom, p(" + repeat("f(", depth) + "a" + repeat(")", depth) + ")).",
      "fof(a, axiom, " + repeat("p => ", depth) + "p).",
  };
  for (const std::string& input : inputs) {
    std::istringstream in(input);
    EXPECT_EQ(1u, readAlone(in)) << input.substr(0, 40);
  }
}

} // namespace
