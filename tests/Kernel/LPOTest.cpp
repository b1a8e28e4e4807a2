/*
 * Tests the path ordering, the ordering for problems whose only functions are constants, and the
 * choice Ordering::create makes between them and the weight-based one. The first two tests declare
 * symbols directly and build the ordering afterwards, because its precedence comes from the
 * signature. The last test parses small problems, sets the options and finds out with casts which
 * class was created.
 */
#include "Kernel/LPO.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "Kernel/KBO.hpp"
#include "Kernel/KBOForEPR.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Support/ProblemText.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Result = Ordering::Result;
using TestSupport::L;
using TestSupport::T;

namespace {

class LPOTest : public TestSupport::ProblemText {};

TEST_F(LPOTest, TermsAndLiterals)
{
  // precedence by arity, then number: a < b < g < f
  fun("a", 0);
  fun("b", 0);
  fun("g", 1);
  fun("f", 1);
  fun("g2", 2); // the binary g of the cases, above f
  fun("f2", 2);
  pred("p", 1);
  pred("q", 2);
  Problem prb(nullptr);
  LPO lpo(prb, *Lib::env.options);
  // A term is greater than each of its subterms, whatever the precedence: g(f(a)) is above f(a)
  // although g is below f. Otherwise the greater head wins if its term is also greater than every
  // argument of the other, so f(a) is above g(b) because f is above g and also above b. With equal
  // heads the first differing arguments decide, under the same condition on the remaining ones.
  struct Case {
    const char* s;
    const char* t;
    Result r;
  } cases[] = {
      {"f(X0)", "X0", Ordering::GREATER},
      {"X0", "f(X0)", Ordering::LESS},
      {"X0", "X1", Ordering::INCOMPARABLE},
      {"f(a)", "g(b)", Ordering::GREATER},
      {"g(f(a))", "f(a)", Ordering::GREATER},
      {"f2(X0,a)", "f2(X0,b)", Ordering::LESS},
      {"f(X1)", "g2(X0,f(X1))", Ordering::LESS},
      {"f(X0)", "g(X1)", Ordering::INCOMPARABLE},
      {"f2(f(X0),X1)", "f2(X0,f(X1))", Ordering::GREATER}, // no variable condition, unlike KBO
      {"g(f2(X0,X1))", "f2(X1,X0)", Ordering::INCOMPARABLE},
      {"f2(f(X0),X0)", "f2(X0,f(X0))", Ordering::GREATER},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.r, lpo.compare(T(c.s), T(c.t))) << c.s << " vs " << c.t;
  }
  EXPECT_EQ(Ordering::INCOMPARABLE, lpo.compare(L("q(a,X0)"), L("q(a,X1)")));
  EXPECT_EQ(Ordering::GREATER, lpo.compare(L("p(b)"), L("p(a)")));
  EXPECT_EQ(Ordering::LESS, lpo.compare(L("p(f(f(a)))"), L("q(a,a)"))); // predicate precedence alone
  std::ostringstream out;
  lpo.show(out);
  // This ordering uses no weights, so its output must not contain a weight block.
  EXPECT_EQ(std::string::npos, out.str().find("Weights"));
}

TEST_F(LPOTest, OrderingForEffectivelyPropositionalProblems)
{
  fun("a", 0);
  fun("b", 0);
  fun("c", 0);
  pred("p", 2);
  pred("q", 1);
  Problem prb(nullptr);
  // With constants as the only functions, terms are compared by precedence alone, and a variable
  // is comparable only to itself. Literals go by predicate first, so p with two arguments is above
  // q with one, and then by arguments: b is below c in p(a,b) and p(a,c).
  KBOForEPR epr(prb, *Lib::env.options);
  EXPECT_EQ(Ordering::LESS, epr.compare(T("a"), T("b")));
  EXPECT_EQ(Ordering::EQUAL, epr.compare(T("a"), T("a")));
  EXPECT_EQ(Ordering::EQUAL, epr.compare(X(0), X(0)));
  EXPECT_EQ(Ordering::INCOMPARABLE, epr.compare(X(0), T("a")));
  EXPECT_EQ(Ordering::INCOMPARABLE, epr.compare(X(0), X(1)));
  EXPECT_EQ(Ordering::GREATER, epr.compare(L("p(a,b)"), L("q(c)")));
  EXPECT_EQ(Ordering::LESS, epr.compare(L("q(c)"), L("p(a,b)")));
  EXPECT_EQ(Ordering::LESS, epr.compare(L("p(a,b)"), L("p(a,c)")));
  EXPECT_EQ(Ordering::INCOMPARABLE, epr.compare(L("p(X0,b)"), L("p(a,b)")));
  std::ostringstream out;
  epr.show(out);
  std::string text = out.str();
  EXPECT_EQ("% ===== end of predicate levels ===== \n%\n% < specific output for KBOForEPR not (yet) implemented >\n",
            text.substr(text.find("% ===== end of predicate levels")));
}

TEST_F(LPOTest, OrderingChoice)
{
  struct Case {
    const char* problem;
    const char* termOrdering;
    const char* weights;
    bool colour;
    const char* chosen;
  } cases[] = {
      {"cnf(c, axiom, p(a) | ~q(b)).", "kbo", "", false, "KBOForEPR"},
      {"cnf(c, axiom, p(a) | ~q(b)).", "lpo", "", false, "LPO"},
      {"cnf(c, axiom, p(a) | ~q(b)).", "kbo", "random", false, "KBO"},
      {"cnf(c, axiom, p(f(a)) | ~q(X)).", "kbo", "", false, "KBO"},
      {"cnf(c, axiom, p(a) | ~q(b)).", "kbo", "", true, "KBO"},
  };
  // The special ordering is chosen only if kbo is asked for, the problem has no function with
  // arguments, no weights are given and no colours are used. Each of the other cases breaks one of
  // these conditions.
  for (const Case& k : cases) {
    Problem prb(units(k.problem));
    setOption("term_ordering", k.termOrdering, "kbo");
    setOption("function_weights", k.weights, "");
    // The colour flag is a global variable and not an option, so it is saved and put back by hand;
    // otherwise a later case would inherit it.
    bool oldColour = Lib::env.colorUsed;
    Lib::env.colorUsed = k.colour;
    std::unique_ptr<Ordering> ord(Ordering::create(prb, *Lib::env.options));
    Lib::env.colorUsed = oldColour;
    // The answer "?" stands for an ordering of none of the three classes and fails the comparison.
    const char* chosen = dynamic_cast<KBOForEPR*>(ord.get()) ? "KBOForEPR"
                         : dynamic_cast<LPO*>(ord.get())     ? "LPO"
                         : dynamic_cast<KBO*>(ord.get())     ? "KBO"
                                                             : "?";
    EXPECT_STREQ(k.chosen, chosen) << k.problem << " " << k.termOrdering << " " << k.weights;
  }
  // a constructor's user error leaves create, the half-built ordering freed
  setOption("function_weights", "/nonexistent/weights", "");
  Problem bad(units("cnf(c, axiom, p(a))."));
  try {
    // The delete matters only if create wrongly succeeds: the ordering is then freed before the
    // failure is recorded.
    delete Ordering::create(bad, *Lib::env.options);
    ADD_FAILURE() << "a missing weight file is accepted";
  } catch (Lib::UserErrorException& e) {
    EXPECT_EQ("failed to open file /nonexistent/weights: No such file or directory", std::string(e.msg().c_str()));
  }

  // nothing is printed unless asked
  setOption("term_ordering", "kbo", "kbo");
  setOption("function_weights", "", "");
  std::ostringstream out;
  // Both orderings write to the same stream. The heading must be at position 0 and occur just
  // once, which shows that the first construction printed nothing and the second printed the block
  // once.
  Lib::env.setPriorityOutput(&out);
  Problem prb(units("cnf(c, axiom, p(f(a)))."));
  std::unique_ptr<Ordering> quiet(Ordering::create(prb, *Lib::env.options));
  setOption("show_everything", "on", "off");
  std::unique_ptr<Ordering> shown(Ordering::create(prb, *Lib::env.options));
  // Reset before the stream goes out of scope, as the environment keeps only a pointer to it.
  Lib::env.setPriorityOutput(nullptr);
  EXPECT_EQ(0u, out.str().find("% Function precedences"));
  EXPECT_EQ(out.str().find("% Function precedences"), out.str().rfind("% Function precedences"));
  EXPECT_NE(std::string::npos, out.str().find("% f 1 1\n"));
}

} // namespace
