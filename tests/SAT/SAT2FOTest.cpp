// AVATAR's dictionary between ground literals and SAT variables.
#include "SAT/SAT2FO.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "SAT/MinisatInterfacing.hpp"
#include "SAT/SATClause.hpp"
#include "SAT/SATInference.hpp"
#include "Support/DecoratorStreams.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/SATClauseText.hpp"
#include "Support/TermText.hpp"
#include "Support/UnitFixture.hpp"

using namespace SAT;
using TestSupport::ClauseKeeper;
using TestSupport::Lits;
using TestSupport::litsOf;
using TestSupport::TermText;

namespace {

// Writes a SAT literal as a signed variable number, so that expected values can be given as plain
// integers.
int num(SATLiteral l) { return l.isPositive() ? static_cast<int>(l.var()) : -static_cast<int>(l.var()); }

std::vector<std::string> texts(const Lib::Stack<Kernel::Literal*>& lits)
{
  std::vector<std::string> res;
  for (Kernel::Literal* l : lits) {
    res.push_back(l->toString().c_str());
  }
  return res;
}

class SAT2FOTest : public TestSupport::UnitFixture {
protected:
  static Kernel::Clause* fo(const std::vector<const char*>& lits)
  {
    Lib::Stack<Kernel::Literal*> st;
    for (const char* l : lits) {
      st.push(TermText::literal(l));
    }
    // Clauses built here are recorded as input axioms, with their literals in the order of the
    // texts.
    return Kernel::Clause::fromStack(st, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
  }
};

// "*" asks for a spare variable.
TEST_F(SAT2FOTest, NumberingFromOne)
{
  struct Case {
    const char* name;
    std::vector<const char*> requests;
    std::vector<int> expected;
  } cases[] = {
      {"the first literal gets 1", {"p(a)"}, {1}},
      {"a literal and its complement share a variable", {"~p(a)", "p(a)", "~p(a)"}, {-1, 1, -1}},
      {"an equality either way round, and its negation", {"a = b", "b = a", "a != b"}, {1, 1, -1}},
      {"spare variables interleave", {"p(a)", "*", "q(b)", "*", "p(a)"}, {1, 2, 3, 4, 1}},
  };
  for (const Case& c : cases) {
    // A new dictionary for each case, since numbering goes on for as long as a dictionary lives.
    SAT2FO d;
    std::vector<int> got;
    for (const char* r : c.requests) {
      // Spare variables and literals draw from one counter, which is why both kinds of answer go
      // into the same list: p(a), a spare, q(b) and a spare get 1 to 4, and asking for p(a) again
      // gives 1.
      got.push_back(std::string(r) == "*" ? static_cast<int>(d.createSpareSatVar()) : num(d.toSAT(TermText::literal(r))));
    }
    EXPECT_EQ(c.expected, got) << c.name;
  }
}

TEST_F(SAT2FOTest, BackToLiterals)
{
  SAT2FO d;
  Kernel::Literal* pa = TermText::literal("p(a)");
  d.toSAT(pa);
  unsigned spare = d.createSpareSatVar();
  // p(a) was asked for first and so is variable 1. The comparison is by address: the dictionary
  // must give back the very same literal object.
  EXPECT_EQ(pa, d.toFO(SATLiteral(1, 1)));
  EXPECT_EQ(Kernel::Literal::complementaryLiteral(pa), d.toFO(SATLiteral(1, 0)));
  EXPECT_EQ(nullptr, d.toFO(SATLiteral(spare, 1)));
  EXPECT_EQ(nullptr, d.toFO(SATLiteral(spare, 0)));
  // Variable 7 was never handed out; it gets the same null answer as a spare one.
  EXPECT_EQ(nullptr, d.toFO(SATLiteral(7, 1)));
}

TEST_F(SAT2FOTest, CollectAssignmentListsTheLiteralsTheModelMakesTrue)
{
  ClauseKeeper keep;
  MinisatInterfacing s(TestSupport::adapterOptions(), true);
  SAT2FO d;
  Lib::Stack<Kernel::Literal*> acc;
  d.collectAssignment(s, acc);
  EXPECT_TRUE(acc.isEmpty()) << "a fresh dictionary";

  d.toSAT(TermText::literal("p(a)"));
  d.createSpareSatVar();
  d.toSAT(TermText::literal("q(b)"));
  // So far p(a) is 1, the spare variable 2 and q(b) 3. The three unit clauses below fix all of
  // them, so there is exactly one model to read.
  s.ensureVarCount(3);
  s.addClause(keep({-1}));
  s.addClause(keep({2}));
  s.addClause(keep({3}));
  ASSERT_EQ(SATSolver::SATISFIABLE, s.solve(UINT_MAX));
  // beyond the model: DONT_CARE
  d.toSAT(TermText::literal("r(c)"));
  s.ensureVarCount(4);
  ASSERT_EQ(SATSolver::DONT_CARE, s.getAssignment(4));

  // A literal already on the stack must stay at the bottom, with the collected ones pushed above
  // it.
  acc.push(TermText::literal("s"));
  d.collectAssignment(s, acc);
  // Variable 1 is false, so the complement ~p(a) is listed. The spare variable is true but has no
  // literal, and r(c), which is DONT_CARE, is left out.
  EXPECT_EQ((std::vector<std::string>{"s", "~p(a)", "q(b)"}), texts(acc));
}

TEST_F(SAT2FOTest, ConflictClauses)
{
  // The core is negated and read from the top, and variables are numbered in that order. In the
  // first case f(a) = f(b) gets 1 and a != b becomes -2; sorting by descending word then puts -2
  // before 1. In the second case the repeated ~p(a) stays in the first-order clause and is dropped
  // from the SAT clause.
  struct Case {
    const char* name;
    std::vector<const char*> core; // bottom first
    const char* foClause;
    Lits sat; // nullptr result: empty
  } cases[] = {
      {"the negated core, top first", {"a = b", "f(a) != f(b)"}, "f(a) = f(b) | a != b", {-2, 1}},
      {"a repeated core literal once", {"p(a)", "q(b)", "p(a)"}, "~p(a) | ~q(b) | ~p(a)", {-2, -1}},
  };
  for (const Case& c : cases) {
    SAT2FO d;
    Lib::Stack<Kernel::Literal*> core;
    for (const char* l : c.core) {
      core.push(TermText::literal(l));
    }
    SATClause* sc = d.createConflictClause(core, Kernel::InferenceRule::THEORY_TAUTOLOGY_SAT_CONFLICT);
    ASSERT_NE(nullptr, sc) << c.name;
    EXPECT_EQ(c.sat, litsOf(sc)) << c.name;
    EXPECT_EQ(c.core.size(), core.size()) << c.name << ": the core is not changed";
    // through the record of a repeat's removal, when there was one
    Lib::Stack<Kernel::Unit*> units;
    SATInference::collectFOPremises(sc, units);
    // However many SAT steps lie between, the records must lead back to a single first-order
    // clause.
    ASSERT_EQ(1u, units.size()) << c.name;
    auto* origin = static_cast<Kernel::Clause*>(units[0]);
    EXPECT_EQ(c.foClause, std::string(origin->literalsOnlyToString().c_str())) << c.name;
    EXPECT_EQ(Kernel::InferenceRule::THEORY_TAUTOLOGY_SAT_CONFLICT, origin->inference().rule()) << c.name;
    // The conflict clause is justified by its rule alone and has no premises.
    EXPECT_EQ(0u, origin->inference().premiseCount()) << c.name;
    EXPECT_EQ(Kernel::UnitInputType::AXIOM, origin->inputType()) << c.name;
  }
}

TEST_F(SAT2FOTest, ClausesWithBothPolaritiesGiveNull)
{
  SAT2FO d;
  EXPECT_EQ(nullptr, d.toSAT(fo({"p(a)", "q(b)", "~p(a)"})));
  Lib::Stack<Kernel::Literal*> core;
  core.push(TermText::literal("a = b"));
  // An equality and its negation clash even when the sides are swapped, so this core gives a
  // tautology.
  core.push(TermText::literal("b != a"));
  EXPECT_EQ(nullptr, d.createConflictClause(core, Kernel::InferenceRule::THEORY_TAUTOLOGY_SAT_CONFLICT));
  SATClause* sc = d.toSAT(fo({"q(b)", "r(c)"}));
  ASSERT_NE(nullptr, sc);
  // The refused clauses still used up numbers: p(a) is 1, q(b) 2 and the equality 3, so r(c) gets
  // 4.
  EXPECT_EQ((Lits{4, 2}), litsOf(sc));
  EXPECT_EQ(SATInference::FO_CONVERSION, sc->inference()->getType());
  sc->destroy();
}

// Property: a ground literal and its complement, asked in either order and
// among others, name one variable with opposite polarities.
TEST_F(SAT2FOTest, ALiteralAndItsComplementAlwaysShareOneVariable)
{
  for (uint32_t seed = 1; seed <= 30; seed++) {
    TestSupport::RandomTerms rt(seed);
    SAT2FO d;
    for (int i = 0; i < 40; i++) {
      Kernel::Literal* l = rt.literal(2, true);
      Kernel::Literal* n = Kernel::Literal::complementaryLiteral(l);
      // Whichever of the two is asked first creates the variable, so both orders have to be tried.
      bool complementFirst = rt.chance(50);
      SATLiteral first = d.toSAT(complementFirst ? n : l);
      SATLiteral second = d.toSAT(complementFirst ? l : n);
      ASSERT_EQ(first.var(), second.var()) << l->toString();
      ASSERT_EQ(first.opposite(), second) << l->toString();
      // Polarity follows the literal asked, not the order of asking. If l is negative and its
      // complement goes first, the first answer is positive.
      EXPECT_EQ(l->isPositive() != complementFirst, first.isPositive()) << l->toString();
      // The SAT literal that stands for l is the second answer when the complement went first.
      EXPECT_EQ(l, d.toFO(complementFirst ? second : first));
    }
  }
}

} // namespace
