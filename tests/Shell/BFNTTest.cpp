#include "Shell/BFNT.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Runtime/Exception.hpp"
#include "Shell/BFNTMainLoop.hpp"
#include "Shell/UIHelper.hpp"
#include "Support/ForkedChild.hpp"
#include "Support/ParsedUnits.hpp"

namespace {

using namespace Kernel;
using Shell::BFNT;

class BFNTTest : public TestSupport::ParsedUnits {
protected:
  // The clause of this TPTP clause text, literals in the written order.
  Clause* cls(const std::string& text)
  {
    Clause* c = parse("cnf(c, axiom, " + text + ").")->head()->asClause();
    std::reverse(c->literals(), c->literals() + c->length());
    return c;
  }
  static std::string printed(Clause* c) { return c->literalsOnlyToString().c_str(); }
};

TEST_F(BFNTTest, FlatteningOneClause)
{
  struct Case {
    const char* clause;
    const char* flat;     // null: the clause itself comes back
    const char* trace;    // the lines written, "Flat: " lines aside
  } cases[] = {
      {"p(X) | ~q(X,Y)", nullptr, ""},
      {"X != X | p(X)", "p(X0)", "EqRes: "},
      {"X != Y", "$false", "EqRes: "},
      {"p(a)", "p(X0) | ~a(X0)", ""},
      // read as X0 = f(X1) and stored with the sides the other way round:
      // the fresh variable is 2 whichever side it replaces
      {"X1 = f(X0)", "equalish(X2,X0) | ~f(X1,X2)", ""},
      {"f(X0) != g(X0)", "~g(X0,X1) | ~f(X0,X1)", ""},
      // each binding reaches the equalities still waiting
      {"X != Y | Y != Z | p(X,Z)", "p(X2,X2)", "EqRes: "},
      {"X != Y | X != Z | r(X,Y,Z)", "r(X2,X2,X2)", "EqRes: "},
  };
  for (const Case& k : cases) {
    BFNT bfnt(nullptr);
    Clause* c = cls(k.clause);
    testing::internal::CaptureStdout();
    Clause* flat = bfnt.apply(c);
    std::string out = testing::internal::GetCapturedStdout();
    if (!k.flat) {
      EXPECT_EQ(c, flat) << k.clause;
    } else {
      std::string got = printed(flat);
      // the symbols made here carry the signature's fresh-name counter
      std::string plain;
      for (size_t i = 0; i < got.size(); i++) {
        plain += got[i];
        if (std::isalpha(static_cast<unsigned char>(got[i])) && i + 1 < got.size() &&
            std::isdigit(static_cast<unsigned char>(got[i + 1])) && got[i] != 'X') {
          while (i + 1 < got.size() && std::isdigit(static_cast<unsigned char>(got[i + 1]))) {
            i++;
          }
        }
      }
      EXPECT_EQ(k.flat, plain) << k.clause;
    }
    std::string prefixes;
    for (size_t at = out.find("EqRes: "); at != std::string::npos; at = out.find("EqRes: ", at + 1)) {
      prefixes += "EqRes: ";
    }
    EXPECT_EQ(k.trace, prefixes) << k.clause << "\n" << out;
  }
}

TEST_F(BFNTTest, ResolvedEqualitiesNameTheirRule)
{
  Clause* c = cls("X != X | p(X)");
  testing::internal::CaptureStdout();
  Clause* r = BFNT::resolveNegativeVariableEqualities(c);
  EXPECT_EQ("EqRes: " + std::string(r->toString().c_str()) + "\n", testing::internal::GetCapturedStdout());
  EXPECT_EQ(InferenceRule::EQUALITY_RESOLUTION, r->inference().rule());
  Clause* none = cls("p(X) | X = Y | f(X) != Y");
  EXPECT_EQ(none, BFNT::resolveNegativeVariableEqualities(none));
}

// The sizes' clause lists: flattened clauses, then totality, then
// distinctness; the i-th constant takes one of the first i values.
TEST_F(BFNTTest, ClauseListsBySize)
{
  BFNT bfnt(nullptr);
  testing::internal::CaptureStdout();
  Lib::List<Unit*>* units = parse("cnf(a, axiom, p(a) | p(b)).\ncnf(b, axiom, ~p(f(X))).\n");
  bfnt.apply(units);
  auto list = [&](unsigned n) {
    std::vector<std::string> texts;
    for (Lib::List<Unit*>* it = bfnt.create(n); it; it = it->tail()) {
      texts.push_back(printed(static_cast<Clause*>(it->head())) + " [" +
                      ruleName(it->head()->inference().rule()).c_str() + "]");
    }
    return texts;
  };
  std::vector<std::string> one = list(1);
  std::vector<std::string> three = list(3);
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(5u, one.size());
  for (size_t i = 2; i < one.size(); i++) {
    EXPECT_EQ(std::string::npos, one[i].find(" | ")) << one[i];
    EXPECT_NE(std::string::npos, one[i].find("[bfnt totality]")) << one[i];
  }
  // two flattened, three totality, six distinctness
  ASSERT_EQ(11u, three.size());
  std::vector<size_t> totalityWidths;
  for (size_t i = 2; i < 5; i++) {
    EXPECT_NE(std::string::npos, three[i].find("[bfnt totality]")) << three[i];
    totalityWidths.push_back(std::count(three[i].begin(), three[i].end(), '|') + 1);
  }
  // made in map order and listed last made first: f takes any of 3; the
  // constants 2 and 1 values, in the reverse of their order in the map
  std::sort(totalityWidths.begin(), totalityWidths.end());
  EXPECT_EQ((std::vector<size_t>{1, 2, 3}), totalityWidths);
  for (size_t i = 5; i < 11; i++) {
    EXPECT_NE(std::string::npos, three[i].find("[bfnt distinct]")) << three[i];
  }
}

TEST_F(BFNTTest, ChildStatuses)
{
  using Reason = Shell::Statistics::TerminationReason;
  struct Case {
    int status;
    Reason reason;
  } cases[] = {
      {0, Shell::Statistics::SATISFIABLE}, {6, Shell::Statistics::REFUTATION},
      {5, Shell::Statistics::UNKNOWN},     {7, Shell::Statistics::UNKNOWN},    {256 + SIGKILL, Shell::Statistics::UNKNOWN},
  };
  for (const Case& k : cases) {
    Shell::UIHelper::satisfiableStatusWasAlreadyOutput = false;
    EXPECT_EQ(k.reason, Shell::BFNTMainLoop::resultOfChildStatus(k.status).terminationReason) << k.status;
    EXPECT_EQ(k.status == 0, Shell::UIHelper::satisfiableStatusWasAlreadyOutput) << k.status;
  }
  Shell::UIHelper::satisfiableStatusWasAlreadyOutput = false;
  for (int failed : {2, 4}) {
    EXPECT_THROW(Shell::BFNTMainLoop::resultOfChildStatus(failed), Lib::InvalidOperationException) << failed;
  }
  // a child ended at a limit (it printed the report) ends the run, silently
  {
    TestSupport::forkChild([] { Shell::BFNTMainLoop::resultOfChildStatus(1); });
    EXPECT_EQ(1, TestSupport::waitChild());
  }
  // an interrupted child interrupts the run
  for (int interrupted : {3, 256 + SIGINT}) {
    pid_t child = TestSupport::forkChild([interrupted] {
      std::signal(SIGINT, SIG_DFL);
      Shell::BFNTMainLoop::resultOfChildStatus(interrupted);
    });
    int status = TestSupport::waitChild();
    (void)child;
    EXPECT_EQ(256 + SIGINT, status) << interrupted;
  }
}

} // namespace
