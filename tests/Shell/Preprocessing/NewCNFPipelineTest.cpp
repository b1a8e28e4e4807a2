// The preprocessing pipeline with option newcnf on: every problem of the
// development library clausifies, and on first-order problems the clause
// sets agree with the classic clausifier's in size and symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Preprocessing/NewCNFFixture.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Preprocessing/Preprocess.hpp"
#include "Support/LibraryProblems.hpp"

using namespace Kernel;

namespace {

struct Outcome {
  size_t clauses = 0;
  std::set<std::string> symbols; // of the input, not the fresh ones
  size_t skolems = 0;
};

class NewCNFPipelineTest : public TestSupport::NewCNFFixture {
protected:
  // The problem through the whole pipeline, in tables of its own.
  Outcome run(const std::string& text, bool newcnf, const char* naming)
  {
    setOption("newcnf", newcnf ? "on" : "off", "off");
    setOption("naming", naming, "8");
    // pure predicates would leave little of the clause sets to compare
    setOption("unused_predicate_definition_removal", "off", "on");
    FreshTables tables;
    std::istringstream in(text);
    Outcome res;
    Problem prb(read(in, text));
    Shell::Preprocess(*Lib::env.options).preprocess(prb);
    Signature* sig = Lib::env.signature;
    for (Lib::List<Unit*>* l = prb.units(); l; l = l->tail()) {
      EXPECT_TRUE(l->head()->isClause());
      res.clauses++;
    }
    for (unsigned p = 1; p < sig->predicates(); p++) {
      std::string name = sig->predicateName(p).c_str();
      if (name.rfind("sP", 0) != 0 && name.rfind("sK", 0) != 0) {
        res.symbols.insert(name);
      }
    }
    for (unsigned f = 0; f < sig->functions(); f++) {
      std::string name = sig->functionName(f).c_str();
      if (name.rfind("sK", 0) == 0) {
        res.skolems++;
      } else if (name.rfind("$$", 0) != 0) {
        res.symbols.insert(name);
      }
    }
    return res;
  }
};

// First-order problems, without naming on either side: the same number of
// clauses over the same symbols, with as many Skolem functions.
TEST_F(NewCNFPipelineTest, FirstOrderProblemsAgreeWithTheClassicClausifier)
{
  const char* problems[] = {
      "fof(a, axiom, ![X]: (p(X) | ?[Y]: q(X,Y))).\n"
      "fof(b, axiom, ![X]: (q(X,X) => (r(X) & s(f(X))))).\n"
      "fof(c, conjecture, ?[Z]: p(Z)).",
      "fof(a, axiom, s | (p & q & r)).\n"
      "fof(b, axiom, (p => q) & (q => r) & (r => ~s)).\n"
      "fof(c, conjecture, ~s | ~p).",
      "fof(a, axiom, ![Y]: ?[Z]: (q(Z,Y) & ?[X]: p(X,Z))).\n"
      "fof(b, axiom, ![X,Y]: ((a(X) & b(Y)) | (c(X) & d(Y)) | (e(Y,X) & f(X,Y)))).\n"
      "fof(c, axiom, ~?[X]: ![Y]: (a(Y) => e(X,Y))).",
      ("fof(a, axiom, ![X]: (m(X) <=> (n(X) | o(X)))).\n"
       "fof(b, conjecture, ![X]: ?[Y]: (n(Y) & (m(X) | o(g(X,Y)))))."),
  };
  for (const char* text : problems) {
    Outcome classic = run(text, false, "0");
    Outcome fresh = run(text, true, "0");
    EXPECT_EQ(classic.clauses, fresh.clauses) << text;
    EXPECT_EQ(classic.symbols, fresh.symbols) << text;
    EXPECT_EQ(classic.skolems, fresh.skolems) << text;
  }
}

TEST_F(NewCNFPipelineTest, EveryLibraryProblemClausifies)
{
  std::vector<std::string> problems = TestSupport::libraryProblems();
  if (problems.empty()) {
    GTEST_SKIP() << "no problem library at " << TestSupport::libraryRoot();
  }
  TestSupport::LibraryAsTPTP tptp;
  for (const std::string& path : problems) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    try {
      EXPECT_LT(0u, run(text.str(), true, "8").clauses) << path;
    } catch (Lib::Exception& e) {
      ADD_FAILURE() << path << ": " << e.msg();
    }
  }
}

} // namespace
