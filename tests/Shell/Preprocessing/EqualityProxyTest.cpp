// The equality proxy: the replaced literals, the axioms and their order for
// each axiom set, and the marks left on the problem. The proxy predicates
// live for the whole process, so every case runs in a fresh one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Shell/Preprocessing/EqualityProxy.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ClauseTexts.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::EqualityProxy;
using Shell::Options;
using TestSupport::clauseTexts;
using TestSupport::inFreshProcess;

namespace {

// Replaces equality literals by a proxy predicate and compares the complete clause list, order
// included, with the expected texts. The generated axioms stand ahead of the rewritten input
// clauses, so indexes into the list depend on how many axioms the chosen option adds. Other checks
// read the completeness and equality marks on the problem, or follow the premises of a single
// rewritten clause to the definition of its proxy predicate.
typedef std::vector<std::string> V;

class EqualityProxyTest : public TestSupport::ParsedUnits {
protected:
  // Collects the direct premises in stored order; tests rely on the rewritten clause's source
  // being at index 0 and the definitions after it.
  static std::vector<Unit*> premises(Unit* u)
  {
    std::vector<Unit*> res;
    Inference::Iterator it = u->inference().iterator();
    while (u->inference().hasNext(it)) {
      res.push_back(u->inference().next(it));
    }
    return res;
  }
};

// One positive equality beside another literal and one negative unit equality, so both polarities
// of the proxy literal show up in the results.
const char* problem = "cnf(c1, axiom, f(X) = g(X,a) | p(X)).\ncnf(c2, axiom, a != b).\n";

TEST_F(EqualityProxyTest, ReflexivityOnlyMarksTheProblemIncomplete)
{
  inFreshProcess([] {
    Problem prb(parse(problem));
    EqualityProxy(Options::EqualityProxy::R).apply(prb);
    EXPECT_EQ(clauseTexts(prb.units()), (V{"sQ0_eqProxy(X0,X0)", "p(X0) | sQ0_eqProxy(f(X0),g(X0,a))",
                                           "~sQ0_eqProxy(a,b)"}));
    // Reflexivity alone does not axiomatise equality, so a saturated set no longer proves
    // satisfiability and the problem must carry that mark.
    EXPECT_TRUE(prb.completenessLost());
    EXPECT_FALSE(prb.hasEquality());
    EXPECT_FALSE(prb.equalityPossible());
  });
}

TEST_F(EqualityProxyTest, AllAxiomsInTheirOrderKeepTheProblemComplete)
{
  inFreshProcess([] {
    Problem prb(parse(problem));
    EqualityProxy(Options::EqualityProxy::RSTC).apply(prb);
    // Transitivity, symmetry and reflexivity come first, then congruence for the predicate p, then
    // for the functions g and f, and finally the two input clauses. The constants a and b get no
    // congruence axiom.
    EXPECT_EQ(clauseTexts(prb.units()),
              (V{
                  "~sQ0_eqProxy(X0,X1) | ~sQ0_eqProxy(X1,X2) | sQ0_eqProxy(X0,X2)",
                  "~sQ0_eqProxy(X0,X1) | sQ0_eqProxy(X1,X0)",
                  "sQ0_eqProxy(X0,X0)",
                  "~sQ0_eqProxy(X0,X1) | ~p(X0) | p(X1)",
                  "~sQ0_eqProxy(X0,X1) | ~sQ0_eqProxy(X2,X3) | sQ0_eqProxy(g(X0,X2),g(X1,X3))",
                  "~sQ0_eqProxy(X0,X1) | sQ0_eqProxy(f(X0),f(X1))",
                  "p(X0) | sQ0_eqProxy(f(X0),g(X0,a))",
                  "~sQ0_eqProxy(a,b)",
              }));
    EXPECT_FALSE(prb.completenessLost());
  });
}

TEST_F(EqualityProxyTest, SymmetryAndTransitivityComeWithRSAndRST)
{
  inFreshProcess([] {
    Problem prb(parse("cnf(c, axiom, a = b).\n"));
    EqualityProxy(Options::EqualityProxy::RS).apply(prb);
    EXPECT_EQ(clauseTexts(prb.units()), (V{"~sQ0_eqProxy(X0,X1) | sQ0_eqProxy(X1,X0)", "sQ0_eqProxy(X0,X0)",
                                           "sQ0_eqProxy(a,b)"}));
    // Without transitivity and congruence the axioms are still too weak, so the mark is set here
    // too.
    EXPECT_TRUE(prb.completenessLost());
  });
}

TEST_F(EqualityProxyTest, CongruenceOnlyOverProxiedSorts)
{
  inFreshProcess([] {
    // s has no function of arity 1 or more and no equality: neither q nor
    // the constant c gets an axiom; r gets one over its $i argument only
    Problem prb(parse("tff(s, type, s: $tType).\ntff(c, type, c: s).\ntff(q, type, q: s > $o).\n"
                      "tff(r, type, r: (s * $i) > $o).\n"
                      "cnf(a1, axiom, q(c)).\ncnf(a2, axiom, X = d | r(c, X)).\n"));
    EqualityProxy(Options::EqualityProxy::RSTC).apply(prb);
    V got = clauseTexts(prb.units());
    // Three equivalence axioms, one congruence axiom and two input clauses make six, which puts
    // the congruence axiom at index 3. In it both r literals share X0 in the s position, and only
    // the $i position changes, from X2 to X3.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[3], "~sQ0_eqProxy(X2,X3) | ~r(X0,X2) | r(X0,X3)");
  });
}

TEST_F(EqualityProxyTest, ClauseReplacement)
{
  inFreshProcess([] {
    UnitList* units = parse("cnf(n, axiom, p(X)).\ncnf(e, axiom, $false).\n"
                            "cnf(t, axiom, X = Y | f(X) != f(Y)).\ncnf(o, axiom, a = b | q).\n");
    EqualityProxy proxy(Options::EqualityProxy::RSTC);
    Clause* none = units->head()->asClause();
    Clause* empty = units->tail()->head()->asClause();
    // Clauses without an equality literal, the empty clause among them, come back as the same
    // object.
    EXPECT_EQ(proxy.apply(none), none);
    EXPECT_EQ(proxy.apply(empty), empty);

    // two equalities of one sort: one predicate, its definition twice
    Clause* two = units->tail()->tail()->head()->asClause();
    Clause* res = proxy.apply(two);
    EXPECT_EQ(TestSupport::clauseText(res), "~sQ0_eqProxy(f(X0),f(X1)) | sQ0_eqProxy(X0,X1)");
    std::vector<Unit*> prem = premises(res);
    // The source clause is followed by one definition per replaced literal, so two equalities of
    // the same sort list the same definition unit twice.
    ASSERT_EQ(prem.size(), 3u);
    EXPECT_EQ(prem[0], two);
    EXPECT_EQ(prem[1], prem[2]);
    EXPECT_EQ(res->age(), two->age());

    Clause* one = units->tail()->tail()->tail()->head()->asClause();
    prem = premises(proxy.apply(one));
    ASSERT_EQ(prem.size(), 2u);
    EXPECT_EQ(prem[0], one);
    // The same proxy object reuses the definition it made for this sort while rewriting the
    // earlier clause.
    EXPECT_EQ(prem[1], premises(res)[1]);
  });
}

} // namespace
