// The grounders of instance generation and global subsumption over a
// MiniSat adapter, which hands out the variables.
#include "Kernel/Grounder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/SharedSet.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "Support/DecoratorStreams.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/SATClauseText.hpp"
#include "Support/TermText.hpp"
#include "Support/UnitFixture.hpp"

using namespace Kernel;
using TestSupport::Lits;
using TestSupport::litsOf;
using TestSupport::TermText;

namespace {

// Writes a SAT literal as a signed number, so variable 3 negated is -3. This needs variables that
// start at 1, as zero has no sign.
int num(SAT::SATLiteral l) { return l.isPositive() ? static_cast<int>(l.var()) : -static_cast<int>(l.var()); }

// The adapter, keeping what recordSource is told; it counts its variables.
class SourceRecordingSolver : public SAT::MinisatInterfacing {
public:
  SourceRecordingSolver() : MinisatInterfacing(TestSupport::adapterOptions(), true) {}
  // Keeps one pair per call, in call order, so the tests can check what was told, how often and in
  // which order. Solving and variable numbering stay with the adapter.
  void recordSource(unsigned var, Literal* lit) override { sources.emplace_back(var, lit); }
  std::vector<std::pair<unsigned, Literal*>> sources;
};

enum Kind { IG, GS };

// The solver remains the caller's. The tests declare it before the grounder, so it is destroyed
// after it.
std::unique_ptr<Grounder> grounderOf(Kind k, SAT::SATSolver* s)
{
  if (k == IG) {
    return std::make_unique<IGGrounder>(s);
  }
  return std::make_unique<GlobalSubsumptionGrounder>(s);
}

class GrounderTest : public TestSupport::UnitFixture {
protected:
  // An empty vector gives the empty clause, which the last row of the first test uses.
  static Clause* fo(const std::vector<const char*>& lits)
  {
    Lib::Stack<Literal*> st;
    for (const char* l : lits) {
      st.push(TermText::literal(l));
    }
    return Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
  }
  static std::vector<std::string> texts(Literal** lits, unsigned n)
  {
    std::vector<std::string> res;
    for (unsigned i = 0; i < n; i++) {
      res.push_back(lits[i]->toString().c_str());
    }
    return res;
  }
};

// Clauses grounded one after the other on one grounder: their SAT literals.
TEST_F(GrounderTest, ClausesShareVariablesThroughTheNormalisation)
{
  struct Case {
    const char* name;
    Kind kind;
    // The clauses of one row go to the same grounder, so later ones reuse the variables of earlier
    // ones. Under IG p(X3,f(X7)) and p(X1,f(X1)) both become p(X0,f(X0)) and get variable 1, and
    // ~p(X2,f(X5)) becomes -1.
    std::vector<std::vector<const char*>> clauses;
    // Variables are numbered as the clause is read, whatever order the normalisation used. In
    // q(X7) | ~q(X3) the negative literal takes X0 and the positive one X1, yet q(X1) is met first
    // and gets 1, so the result is 1, -2.
    std::vector<Lits> expected;
  } cases[] = {
      {"IG: variables collapse into one", IG, {{"p(X3,f(X7))"}, {"p(X1,f(X1))"}, {"~p(X2,f(X5))"}}, {{1}, {1}, {-1}}},
      {"IG: repeats and complements are kept", IG, {{"q(X0)", "q(X1)"}, {"q(X0)", "~q(X1)"}}, {{1, 1}, {1, -1}}},
      {"IG: a ground literal has a variable of its own", IG, {{"q(a)", "q(X4)"}}, {{1, 2}}},
      {"GS: a clause's variables by comparator order", GS, {{"r(X4,a)", "q(X9)"}, {"r(X1,a)", "q(X0)"}}, {{1, 2}, {1, 2}}},
      {"GS: renamed apart from other clauses", GS, {{"q(X5)"}, {"q(X3)", "q(X3)"}, {"q(X2)", "q(X7)"}}, {{1}, {1, 1}, {1, 2}}},
      {"GS: the negative literal is read first", GS, {{"q(X7)", "~q(X3)"}, {"q(X1)", "~q(X0)"}}, {{1, -2}, {1, -2}}},
      {"the empty clause", GS, {{}}, {{}}},
  };
  for (const Case& c : cases) {
    // A fresh solver per row restarts the numbering at 1, so the rows do not depend on each other.
    SAT::MinisatInterfacing s(TestSupport::adapterOptions(), true);
    auto g = grounderOf(c.kind, &s);
    for (size_t i = 0; i < c.clauses.size(); i++) {
      Clause* cl = fo(c.clauses[i]);
      SAT::SATClause* sc = g->ground(cl, false);
      EXPECT_EQ(c.expected[i], litsOf(sc)) << c.name << " clause " << i;
      ASSERT_NE(nullptr, sc->inference());
      // The type tag tells which class the inference has, and the cast in the next check relies on
      // it.
      EXPECT_EQ(SAT::SATInference::FO_CONVERSION, sc->inference()->getType());
      EXPECT_EQ(cl, static_cast<SAT::FOConversionInference*>(sc->inference())->origin());
      sc->destroy();
    }
  }
}

TEST_F(GrounderTest, NormalisedLiteralsStayInTheirPlaces)
{
  struct Case {
    const char* name;
    Kind kind;
    std::vector<const char*> clause;
    // The literals keep their places; just the numbering of the variables follows the comparator.
    // In r(X4,a) | q(X9) the lighter q is read first, so X9 becomes X0 and X4 becomes X1. In the
    // last row the order is p(X4,a), p(a,X7), p(X5,X6), which numbers X4, X7, X5, X6 as 0 to 3. IG
    // maps all ordinary variables to X0 and leaves the special variable S2 alone.
    std::vector<std::string> normalised;
  } cases[] = {
      {"IG", IG, {"p(X3,f(X7))", "q(S2)", "p(a,X1)"}, {"p(X0,f(X0))", "q(S2)", "p(a,X0)"}},
      {"GS: one literal, by first occurrence", GS, {"p(X5,X2)"}, {"p(X0,X1)"}},
      {"GS: the lighter literal first", GS, {"r(X4,a)", "q(X9)"}, {"r(X1,a)", "q(X0)"}},
      {"GS: fewer variables first", GS, {"p(X2,X3)", "r(g(a,b),X8)"}, {"p(X1,X2)", "r(g(a,b),X0)"}},
      {"GS: by the first disagreement, a variable first", GS, {"p(a,X7)", "p(X5,X6)", "p(X4,a)"},
       {"p(a,X1)", "p(X2,X3)", "p(X0,a)"}},
  };
  for (const Case& c : cases) {
    SAT::MinisatInterfacing s(TestSupport::adapterOptions(), true);
    auto g = grounderOf(c.kind, &s);
    Clause* cl = fo(c.clause);
    // The grounder writes one normalised literal per clause literal into this array, so it needs
    // the clause's length.
    std::vector<Literal*> normLits(cl->length());
    Lib::Stack<SAT::SATLiteral> acc;
    // A literal is already on the stack, which shows that grounding appends and does not clear.
    // The clause's literals therefore start at index 1.
    acc.push(SAT::SATLiteral(9, 1));
    g->groundNonProp(cl, acc, false, normLits.data());
    EXPECT_EQ(c.normalised, texts(normLits.data(), cl->length())) << c.name;
    EXPECT_EQ(cl->length() + 1, acc.size()) << c.name << ": appended to what was there";
    EXPECT_EQ(SAT::SATLiteral(9, 1), acc[0]) << c.name;
    for (unsigned i = 0; i < cl->length(); i++) {
      // Grounding a normalised literal directly has to find the variable already handed out for
      // it, which ties the array to the stack position by position.
      EXPECT_EQ(acc[i + 1], g->groundNormalized(normLits[i])) << c.name;
    }
  }
}

TEST_F(GrounderTest, SwitchedOffTheGlobalSubsumptionNormalisationChangesNothing)
{
  SAT::MinisatInterfacing s(TestSupport::adapterOptions(), true);
  GlobalSubsumptionGrounder g(&s, false);
  SAT::SATClause* sc = g.groundNonProp(fo({"q(X5)", "q(X0)", "q(X5)"}), false);
  // Without renaming, q(X5) and q(X0) are different keys, while the repeated q(X5) finds its
  // variable again: 1, 2, 1.
  EXPECT_EQ((Lits{1, 2, 1}), litsOf(sc));
  // This call leaves the clause without an inference, whereas ground attaches one that points back
  // to the first-order clause.
  EXPECT_EQ(nullptr, sc->inference());
  sc->destroy();
}

TEST_F(GrounderTest, TheSolverIsToldTheClausesOwnLiterals)
{
  SourceRecordingSolver s;
  IGGrounder g(&s);
  Clause* cl = fo({"p(X3,f(X7))", "~q(X1)"});
  SAT::SATClause* sc = g.ground(cl, true);
  ASSERT_EQ(2u, s.sources.size());
  // The pair holds the literal as it stands in the clause, not its normalised form.
  EXPECT_EQ(std::make_pair(1u, (*cl)[0]), s.sources[0]);
  EXPECT_EQ(std::make_pair(2u, (*cl)[1]), s.sources[1]);
  Literal* lit = TermText::literal("~p(X9,f(X2))");
  // This normalises to the complement of the first clause literal, so variable 1 comes back
  // negated. The source is still recorded, with the negative literal as given, although the
  // variable was known before.
  EXPECT_EQ(-1, num(g.groundLiteral(lit, true)));
  ASSERT_EQ(3u, s.sources.size());
  EXPECT_EQ(std::make_pair(1u, lit), s.sources[2]);
  // The constant a makes this a new key and so a third variable. Only the report to the solver is
  // left out, not the grounding.
  EXPECT_EQ(-3, num(g.groundLiteral(TermText::literal("~p(a,f(X2))"), false)));
  EXPECT_EQ(3u, s.sources.size()) << "nothing told with the flag off";
  sc->destroy();
}

TEST_F(GrounderTest, AClauseWithSplitComponentsIsRefused)
{
  SAT::MinisatInterfacing s(TestSupport::adapterOptions(), true);
  IGGrounder g(&s);
  Clause* cl = fo({"q(a)"});
  Lib::Stack<unsigned> levels;
  levels.push(3);
  cl->setSplits(Lib::SharedSet<unsigned>::create(levels));
  try {
    g.ground(cl, false);
    // Reached only if nothing was thrown, in which case the test has to fail.
    ADD_FAILURE() << "grounded a clause with split components";
  } catch (const Lib::NotImplementedException& e) {
    std::ostringstream out;
    e.cry(out);
    // The whole text is compared, so a change in what the exception reports needs the same change
    // here.
    EXPECT_EQ("Not implemented at Kernel/Grounder:57\n", out.str());
  }
  // The solver's first variable is 1, so getting 1 now shows that the refusal came before any
  // variable was taken.
  EXPECT_EQ(1u, s.newVar()) << "nothing grounded";
}

// Property: under either grounder a literal and its complement get one
// variable, with opposite polarities, from one newVar call.
TEST_F(GrounderTest, ALiteralAndItsComplementAlwaysShareOneVariable)
{
  for (Kind kind : {IG, GS}) {
    // The seeds are fixed, so a failing run can be repeated. Each seed gets its own solver and
    // grounder, and its 30 literals share them.
    for (uint32_t seed = 1; seed <= 20; seed++) {
      TestSupport::RandomTerms rt(seed);
      SAT::MinisatInterfacing s(TestSupport::adapterOptions(), true);
      auto g = grounderOf(kind, &s);
      for (int i = 0; i < 30; i++) {
        Literal* l = rt.literal(2, rt.chance(30));
        Literal* n = Literal::complementaryLiteral(l);
        // Either of the pair may come first, because the variable must not depend on which sign is
        // met first.
        bool complementFirst = rt.chance(50);
        SAT::SATLiteral first = g->groundLiteral(complementFirst ? n : l, false);
        SAT::SATLiteral second = g->groundLiteral(complementFirst ? l : n, false);
        ASSERT_EQ(first.opposite(), second) << l->toString();
        // The literal grounded first is l, or its complement when complementFirst holds, so its
        // sign is that of l, flipped in the second case.
        EXPECT_EQ(l->isPositive() != complementFirst, first.isPositive()) << l->toString();
      }
      // every variable the grounder used came from newVar, one per key
      unsigned keys = 0;
      for (auto it = g->groundedLits(); it.hasNext(); it.next()) {
        keys++;
      }
      // With k keys the variables 1 to k are taken and the next one is k + 1. A complement with a
      // variable of its own, or one fetched and not used, would make the two sides differ.
      EXPECT_EQ(keys + 1, s.newVar());
    }
  }
}

} // namespace
