/*
 * Checks that a renaming numbers variables 0, 1, 2 and so on in the order they first occur, and
 * that its map, its identity flag and its next free number stay in step. normalizeVariables fills
 * the map, apply reads it and may extend it, and makeInverse builds a second renaming from the
 * first. Expected terms are parsed and compared by pointer or word, which works because equal
 * terms are shared.
 */
#include "Kernel/Renaming.hpp"

#include <gtest/gtest.h>

#include <map>

#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using TestSupport::L;
using TestSupport::T;

namespace {

class RenamingTest : public TestSupport::FreshSignature {
protected:
  static std::map<unsigned, unsigned> entries(const Renaming& r)
  {
    std::map<unsigned, unsigned> out;
    auto it = r.items();
    while (it.hasNext()) {
      out.insert(it.next());
    }
    return out;
  }
};

TEST_F(RenamingTest, NormalFormsOfLiterals)
{
  // Gaps close as well as swaps: p(X0,X2) becomes p(X0,X1). In the last case X3 comes first and
  // gets 0, X7 inside g gets 1, and X2 gets 2.
  struct Case {
    const char* literal;
    const char* normal;
  };
  const Case cases[] = {
      {"p(a,f(b))", "p(a,f(b))"},
      {"p(X0,X1)", "p(X0,X1)"},
      {"q(X0,f(X0),X1)", "q(X0,f(X0),X1)"},
      {"p(X1,X0)", "p(X0,X1)"},
      {"p(X5,X2)", "p(X0,X1)"},
      {"p(X0,X2)", "p(X0,X1)"},
      {"~r(f(X3,g(X3,X7),X2))", "~r(f(X0,g(X0,X1),X2))"},
  };
  for (const Case& c : cases) {
    Literal* l = L(c.literal);
    Literal* expected = L(c.normal);
    EXPECT_EQ(expected, Renaming::normalize(l)) << c.literal;
    // the normal form is its own normal form, the very object
    EXPECT_EQ(expected, Renaming::normalize(expected)) << c.normal;
  }
  Term* t = T("f(X3,g(X3,X7),X2)").term();
  EXPECT_EQ(T("f(X0,g(X0,X1),X2)").term(), Renaming::normalize(t));
  Term* normal = T("f(X0,g(X0,X1),X2)").term();
  EXPECT_EQ(normal, Renaming::normalize(normal));
}

TEST_F(RenamingTest, NormalizeVariablesNumbersInFirstOccurrenceOrder)
{
  Renaming r;
  r.normalizeVariables(T("f(X3,g(X3,X7),X2)").term());
  EXPECT_EQ((std::map<unsigned, unsigned>{{3, 0}, {7, 1}, {2, 2}}), entries(r));
  EXPECT_FALSE(r.identity());

  // across several calls one sequence
  Renaming s;
  s.normalizeVariables(L("p(X4)"));
  s.normalizeVariables(L("q(X2,X4)"));
  EXPECT_EQ((std::map<unsigned, unsigned>{{4, 0}, {2, 1}}), entries(s));
  EXPECT_EQ(2u, s.nextVar());

  // special variables and ground terms add nothing
  Renaming e;
  e.normalizeVariables(S(3));
  e.normalizeVariables(T("f(a)"));
  TermList args[2] = {S(1), S(0)};
  Literal* specialOnly = Literal::create(pred("p", 2), 2, true, false, args);
  e.normalizeVariables(specialOnly);
  EXPECT_TRUE(entries(e).empty());
  EXPECT_TRUE(e.identity());
  EXPECT_EQ(specialOnly, Renaming::normalize(specialOnly));

  // a bare variable gets the next number
  e.normalizeVariables(X(6));
  EXPECT_EQ((std::map<unsigned, unsigned>{{6, 0}}), entries(e));
}

TEST_F(RenamingTest, SpecialVariablesAreNeverRenumbered)
{
  // The special variable in the middle takes no number, so X4 becomes X0 and X2 becomes X1, not
  // X2.
  TermList args[3] = {X(4), S(0), X(2)};
  Literal* l = Literal::create(pred("p", 3), 3, true, false, args);
  Literal* n = Renaming::normalize(l);
  EXPECT_EQ(X(0), *n->nthArgument(0));
  EXPECT_EQ(S(0), *n->nthArgument(1));
  EXPECT_EQ(X(1), *n->nthArgument(2));
}

TEST_F(RenamingTest, EqualitiesAreReadInTheirStoredOrder)
{
  // a term side is stored before a variable side
  Literal* eq = L("X0 = f(X1)");
  ASSERT_EQ(T("f(X1)"), *eq->nthArgument(0));
  Renaming r;
  // Reading starts at f(X1), so X1 gets 0 and X0 gets 1, although the text names X0 first.
  r.normalizeVariables(eq);
  EXPECT_EQ((std::map<unsigned, unsigned>{{1, 0}, {0, 1}}), entries(r));
  EXPECT_EQ(L("f(X0) = X1"), Renaming::normalize(eq));
}

TEST_F(RenamingTest, ApplyNumbersUnknownVariablesOnlyWhenNotIdentity)
{
  Renaming r;
  // X0 to 0 and X1 to 1 is the identity, and apply then returns its input at once: X7 and X9 stay
  // as they are and the map keeps two entries.
  r.normalizeVariables(T("f(X0,X1)"));
  EXPECT_TRUE(r.identity());
  Term* t = T("g(X7,X1)").term();
  EXPECT_EQ(t, r.apply(t));
  EXPECT_EQ(X(9), r.apply(X(9)));
  EXPECT_EQ(2u, entries(r).size());

  Renaming s;
  // X3 holds 0, so the unknown X9 takes 1 and keeps it on the second call. X5 then takes 2 and
  // variable 8 takes 3, which leaves 4 as the next number.
  s.normalizeVariables(T("f(X3)"));
  EXPECT_EQ(X(1), s.apply(X(9)));
  EXPECT_EQ(X(1), s.apply(X(9)));
  EXPECT_EQ(S(4), s.apply(S(4)));
  EXPECT_EQ(T("g(X0,X2)"), s.apply(T("g(X3,X5)")));
  EXPECT_EQ(L("p(X2,X0)"), s.apply(L("p(X5,X3)")));
  EXPECT_EQ(3u, s.apply(8u));
  EXPECT_EQ(4u, s.nextVar());

  s.reset();
  EXPECT_TRUE(s.identity());
  EXPECT_TRUE(entries(s).empty());
  EXPECT_EQ(0u, s.nextVar());
}

TEST_F(RenamingTest, Inverse)
{
  Renaming r;
  r.normalizeVariables(T("f(X5,X2)"));
  Renaming inv;
  // The source maps 5 to 0 and 2 to 1. The inverse starts its fresh numbers at 6, one above the
  // largest source variable, so an unknown X3 cannot collide with X5 or X2.
  inv.makeInverse(r);
  EXPECT_EQ((std::map<unsigned, unsigned>{{0, 5}, {1, 2}}), entries(inv));
  EXPECT_EQ(6u, inv.nextVar());
  EXPECT_FALSE(inv.identity());
  // variables outside the domain land above every variable of the source
  EXPECT_EQ(T("g(X5,X2,X6)"), inv.apply(T("g(X0,X1,X3)")));
  EXPECT_EQ(6u, inv.apply(3u));

  Renaming id;
  id.normalizeVariables(T("f(X0,X1)"));
  Renaming idInv;
  idInv.makeInverse(id);
  EXPECT_TRUE(idInv.identity());
  Term* t = T("h(X4,X0)").term();
  EXPECT_EQ(t, idInv.apply(t));
}

TEST_F(RenamingTest, ApplicatorIsTotal)
{
  Renaming r;
  r.normalizeVariables(T("f(X2)"));
  // The applicator works on r itself through the pointer: the number it gives to variable 7 is
  // found again by r.apply afterwards.
  Renaming::Applicator app(&r);
  EXPECT_EQ(X(0), app.apply(2));
  EXPECT_EQ(X(1), app.apply(7));
  EXPECT_EQ(1u, r.apply(7u));
}

} // namespace
