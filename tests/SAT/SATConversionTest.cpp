// First-order clauses named as SAT clauses under one naming context.
#include <gtest/gtest.h>

#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "SAT/SATClause.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/SATClauseText.hpp"
#include "Support/TermText.hpp"
#include "Support/UnitFixture.hpp"

using namespace SAT;
using TestSupport::clausesOf;
using TestSupport::Lits;
using TestSupport::litsOf;
using TestSupport::TermText;

namespace {

class SATConversion : public TestSupport::UnitFixture {
protected:
  // Each string is parsed as one literal and pushed in the order given, so the first one lies at
  // the bottom of the stack. No strings at all give the empty clause.
  static Kernel::Clause* fo(std::initializer_list<const char*> lits)
  {
    Lib::Stack<Kernel::Literal*> st;
    for (const char* l : lits) {
      st.push(TermText::literal(l));
    }
    return Kernel::Clause::fromStack(st, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
  }
  // A push puts the new cell in front, so the vector is walked backwards to make the iterator
  // yield the clauses in the vector's own order. An empty vector leaves the list null. The
  // iterator is destructive, so each result can be walked once.
  static Lib::VirtualIterator<Kernel::Clause*> each(const std::vector<Kernel::Clause*>& clauses)
  {
    Lib::List<Kernel::Clause*>* l = nullptr;
    for (auto it = clauses.rbegin(); it != clauses.rend(); ++it) {
      Lib::List<Kernel::Clause*>::push(*it, l);
    }
    return Lib::pvi(Lib::List<Kernel::Clause*>::DestructiveIterator(l));
  }
};

TEST_F(SATConversion, ClausesShareOneNaming)
{
  struct Step {
    std::vector<const char*> clause;
    Lits sat;
    // Number the context would give to the next new atom. Numbering starts at 1, so this is one
    // more than the count of distinct atoms met so far in the case.
    int nextVar;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"atoms in order of first meeting", {{{"p(a)", "~q(b)", "~p(a)"}, {1, -2, -1}, 3}}},
      {"a negative literal enters its complement", {{{"~r"}, {-1}, 2}, {{"r"}, {1}, 2}}},
      {"the same clause twice", {{{"p(a)", "q(b)"}, {1, 2}, 3}, {{"p(a)", "q(b)"}, {1, 2}, 3}}},
      {"repeats and complements are kept", {{{"s(a)", "s(a)", "~s(a)", "~t"}, {1, 1, -1, -2}, 3}}},
      {"equalities are atoms, both ways round one",
       {{{"a = b", "b != a", "f(a) = a"}, {1, -1, 2}, 3}, {{"~p(a)", "b = a"}, {-3, 1}, 4}}},
      {"the empty clause", {{{}, {}, 1}}},
  };
  for (const Case& c : cases) {
    // The context lives across the steps of a case. In the equality case the first clause gives 1
    // to a = b and 2 to f(a) = a, so in the second step p(a) becomes 3 while b = a finds 1 again.
    SATClause::NamingContext context;
    for (const Step& s : c.steps) {
      Lib::Stack<Kernel::Literal*> st;
      for (const char* l : s.clause) {
        st.push(TermText::literal(l));
      }
      Kernel::Clause* foc = Kernel::Clause::fromStack(st, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
      SATClause* sc = SATClause::fromFOClause(context, foc);
      EXPECT_EQ(s.sat, litsOf(sc)) << c.name;
      EXPECT_EQ(s.nextVar, context.nextVar()) << c.name;
      EXPECT_TRUE(sc->kept());
      EXPECT_EQ(nullptr, sc->inference());
      sc->destroy();
    }
  }
}

TEST_F(SATConversion, LiteralCodes)
{
  // The expected codes are twice the variable, plus one for a positive literal. With p(a) as
  // variable 1 and q(b) as variable 2, p(a) is 3, ~p(a) is 2, ~q(b) is 4 and q(b) is 5.
  SATClause::NamingContext context;
  EXPECT_EQ(3u, SATClause::litToSAT(context, TermText::literal("p(a)")).content());
  EXPECT_EQ(4u, SATClause::litToSAT(context, TermText::literal("~q(b)")).content());
  EXPECT_EQ(2u, SATClause::litToSAT(context, TermText::literal("~p(a)")).content());
  EXPECT_EQ(5u, SATClause::litToSAT(context, TermText::literal("q(b)")).content());
  EXPECT_EQ(3, context.nextVar());
}

TEST_F(SATConversion, EmptyClauseCountsAsAClauseOnly)
{
  Shell::Statistics& st = *Lib::env.statistics;
  // The reference st reads the live counters, so their values must be copied before the conversion
  // changes them.
  unsigned all = st.satSolverClauses, unit = st.satSolverUnitClauses, binary = st.satSolverBinaryClauses;
  SATClause::NamingContext context;
  SATClause* sc = SATClause::fromFOClause(context, fo({}));
  EXPECT_EQ(0u, sc->length());
  EXPECT_EQ(all + 1, st.satSolverClauses);
  EXPECT_EQ(unit, st.satSolverUnitClauses);
  EXPECT_EQ(binary, st.satSolverBinaryClauses);
  sc->destroy();
}

TEST_F(SATConversion, SequencesComeOutReversed)
{
  std::vector<Kernel::Clause*> in = {fo({"p"}), fo({"~q", "p"}), fo({"r", "q"})};
  SATClause::NamingContext context;
  SATClauseList* l = SATClause::fromFOClauses(context, each(in));
  // Naming follows the input order, giving p 1, q 2 and r 3, but the list starts with the clause
  // converted last, here (r | q) as {3, 2}.
  EXPECT_EQ((std::vector<Lits>{{3, 2}, {-2, 1}, {1}}), litsOf(clausesOf(l)));
  EXPECT_EQ(4, context.nextVar());

  // each call without a context numbers from 1 again
  SATClauseList* first = SATClause::fromFOClauses(each(in));
  SATClauseList* second = SATClause::fromFOClauses(each(in));
  EXPECT_EQ(litsOf(clausesOf(l)), litsOf(clausesOf(first)));
  EXPECT_EQ(litsOf(clausesOf(first)), litsOf(clausesOf(second)));

  SATClause::NamingContext unused;
  EXPECT_EQ(nullptr, SATClause::fromFOClauses(unused, each({})));
  EXPECT_EQ(1, unused.nextVar());
}

} // namespace
