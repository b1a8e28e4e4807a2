/*
 * Exercises the four behaviours of result substitutions: the base class defaults, the shared
 * identity, a proxy reading a two-bank unifier, and the renaming that moves query and entry
 * variables into one numbering. The proxy keeps no bindings of its own and forwards to the unifier
 * behind it, so the unifier has to outlive it. The renaming object does hold state: both of its
 * sides draw from one counter, which makes its answers depend on the order of calls. The last test
 * ties the two schemes together by comparing unification in separate banks with unification of
 * renamed images in a single bank.
 */
#include "Indexing/ResultSubstitution.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Exception.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Indexing;
using namespace Kernel;
using TestSupport::L;
using TestSupport::T;

namespace {

// A substitution that provides nothing, so that every default shows.
class Bare : public ResultSubstitution {};

// Goes through cry, so the text carries the trailing newline that the expected strings also end
// in.
std::string cried(const Lib::Exception& e)
{
  std::ostringstream out;
  e.cry(out);
  return out.str();
}

// The text the operation raises, or "" when it raises nothing.
std::string notImplementedText(const std::function<void()>& op)
{
  try {
    op();
  } catch (const Lib::NotImplementedException& e) {
    // Only this exception type is turned into text; another kind would escape and fail the test by
    // itself. The expected texts are all non-empty, so an operation that returns normally also
    // fails its comparison with "".
    return cried(e);
  }
  return "";
}

class ResultSubstitutionTest : public TestSupport::FreshSignature {};

// ---------------------------------------------------------------- base defaults

TEST_F(ResultSubstitutionTest, UnsupportedOperationsReportTheirPlace)
{
  TermList t = T("f(X0)");
  Literal* l = L("p(X0)");
  Bare bare;
  DisjunctQueryAndResultVariablesSubstitution apart;
  // The lambdas capture the locals above by reference and run before those go out of scope. The
  // number after the colon is compared as part of the text, and it also tells which operation
  // raised: applyToBoundResult on a term must show 55, the same as applyToResult on a term,
  // whereas a body of its own would show another number.
  struct Case {
    const char* what;
    std::function<void()> op;
    const char* text;
  } cases[] = {
      {"applyToQuery term", [&] { bare.applyToQuery(t); }, "Not implemented at Indexing/ResultSubstitution:53\n"},
      {"applyToQuery literal", [&] { bare.applyToQuery(l); }, "Not implemented at Indexing/ResultSubstitution:54\n"},
      {"applyToResult term", [&] { bare.applyToResult(t); }, "Not implemented at Indexing/ResultSubstitution:55\n"},
      {"applyToResult literal", [&] { bare.applyToResult(l); },
       "Not implemented at Indexing/ResultSubstitution:56\n"},
      {"applyTo term", [&] { bare.applyTo(t, 0); }, "Not implemented at Indexing/ResultSubstitution:58\n"},
      {"applyTo literal", [&] { bare.applyTo(l, 1); }, "Not implemented at Indexing/ResultSubstitution:59\n"},
      // the bound forms fall back on the plain ones
      {"applyToBoundResult term", [&] { bare.applyToBoundResult(t); },
       "Not implemented at Indexing/ResultSubstitution:55\n"},
      {"applyToBoundResult literal", [&] { bare.applyToBoundResult(l); },
       "Not implemented at Indexing/ResultSubstitution:56\n"},
      {"applyToBoundQuery term", [&] { bare.applyToBoundQuery(t); },
       "Not implemented at Indexing/ResultSubstitution:53\n"},
      {"renaming apart, applyTo term", [&] { apart.applyTo(t, 0); },
       "Not implemented at Indexing/ResultSubstitution:186\n"},
      {"renaming apart, applyTo literal", [&] { apart.applyTo(l, 1); },
       "Not implemented at Indexing/ResultSubstitution:187\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, notImplementedText(c.op)) << c.what;
  }
}

// The remaining queries have harmless defaults instead of raising: weight 0, no identity promise
// in either direction, and a null unifier that a caller has to test for before use.
TEST_F(ResultSubstitutionTest, BaseAnswersWithoutRaising)
{
  TermList t = T("f(X0,a)");
  Literal* l = L("p(X0)");
  Bare bare;
  EXPECT_EQ(0u, bare.getQueryApplicationWeight(t));
  EXPECT_EQ(0u, bare.getQueryApplicationWeight(l));
  EXPECT_EQ(0u, bare.getResultApplicationWeight(t));
  EXPECT_EQ(0u, bare.getResultApplicationWeight(l));
  EXPECT_FALSE(bare.isIdentityOnQueryWhenResultBound());
  EXPECT_FALSE(bare.isIdentityOnResultWhenQueryBound());
  EXPECT_EQ(nullptr, bare.tryGetRobSubstitution());
}

// ---------------------------------------------------------------- identity

TEST_F(ResultSubstitutionTest, IdentityHandsBackTheVeryArgument)
{
  IdentitySubstitution id;
  // The texts cover an ordinary variable, a special one, a constant and compound terms. f(S0,X2)
  // is the strict case: a term holding a special variable is not shared, so a rebuilt copy would
  // be a different object and only handing back the argument itself passes.
  for (const char* text : {"X3", "S1", "a", "f(X0,g(X1))", "f(S0,X2)"}) {
    TermList t = T(text);
    EXPECT_EQ(t, id.applyToQuery(t)) << text;
    EXPECT_EQ(t, id.applyToResult(t)) << text;
    EXPECT_EQ(t, id.applyTo(t, 0)) << text;
    // The bank plays no part for the identity, so even one that no unifier here uses, such as 7,
    // gives the same answer as 0.
    EXPECT_EQ(t, id.applyTo(t, 7)) << text;
    EXPECT_EQ(t, id.applyToBoundResult(t)) << text;
    EXPECT_EQ(t, id.applyToBoundQuery(t)) << text;
    // The weight stays 0 although the image is the whole term, so 0 must not be read as the size
    // of the image.
    EXPECT_EQ(0u, id.getQueryApplicationWeight(t)) << text;
    EXPECT_EQ(0u, id.getResultApplicationWeight(t)) << text;
  }
  for (const char* text : {"p(X0,a)", "~q", "X0 = f(X1)"}) {
    Literal* l = L(text);
    EXPECT_EQ(l, id.applyToQuery(l)) << text;
    EXPECT_EQ(l, id.applyToResult(l)) << text;
    EXPECT_EQ(l, id.applyTo(l, 1)) << text;
    EXPECT_EQ(l, id.applyToBoundResult(l)) << text;
    EXPECT_EQ(0u, id.getQueryApplicationWeight(l)) << text;
    EXPECT_EQ(0u, id.getResultApplicationWeight(l)) << text;
  }
  EXPECT_TRUE(id.isIdentityOnQueryWhenResultBound());
  EXPECT_EQ(nullptr, id.tryGetRobSubstitution());
}

TEST_F(ResultSubstitutionTest, IdentityInstanceIsOneSharedObject)
{
  ResultSubstitutionSP first = IdentitySubstitution::instance();
  // The first pointer is still held while the second is fetched, so equal addresses mean one
  // object and not memory that was freed and used again.
  ResultSubstitutionSP second = IdentitySubstitution::instance();
  ASSERT_NE(nullptr, first.ptr());
  EXPECT_EQ(first.ptr(), second.ptr());
  TermList t = T("f(X0)");
  EXPECT_EQ(t, first->applyToQuery(t));
}

// ---------------------------------------------------------------- proxy over a unifier

TEST_F(ResultSubstitutionTest, ProxyReadsTheBanksItWasBuiltWith)
{
  TermList query = T("f(X0,g(X1),X2)");
  TermList stored = T("f(a,X0,X0)");
  Literal* queryLit = L("p(X0,X1)");
  RobSubstitution subst;
  // Solving this binds X0 of bank 0 to a, X0 of bank 1 to g(X1 of bank 0), and X2 of bank 0 to
  // that same g term. X0 thus has a different value in each bank, so a proxy reading the wrong
  // bank gives a visibly different image.
  ASSERT_TRUE(subst.unify(query, 0, stored, 1));
  struct Case {
    int queryBank;
    int resultBank;
  } cases[] = {{0, 1}, {1, 0}};
  for (const Case& c : cases) {
    ResultSubstitutionSP proxy = ResultSubstitution::fromSubstitution(&subst, c.queryBank, c.resultBank);
    EXPECT_EQ(subst.apply(query, c.queryBank), proxy->applyToQuery(query)) << c.queryBank;
    EXPECT_EQ(subst.apply(stored, c.resultBank), proxy->applyToResult(stored)) << c.queryBank;
    EXPECT_EQ(subst.apply(queryLit, c.queryBank), proxy->applyToQuery(queryLit)) << c.queryBank;
    EXPECT_EQ(subst.apply(queryLit, c.resultBank), proxy->applyToResult(queryLit)) << c.queryBank;
    EXPECT_EQ(subst.getApplicationResultWeight(query, c.queryBank), proxy->getQueryApplicationWeight(query));
    EXPECT_EQ(subst.getApplicationResultWeight(queryLit, c.queryBank),
              proxy->getQueryApplicationWeight(queryLit));
    EXPECT_EQ(subst.getApplicationResultWeight(stored, c.resultBank), proxy->getResultApplicationWeight(stored));
    EXPECT_EQ(subst.getApplicationResultWeight(queryLit, c.resultBank),
              proxy->getResultApplicationWeight(queryLit));
    // Here the bank comes with the call, so the answer must be the same whichever roles the proxy
    // was built with.
    for (unsigned bank : {0u, 1u}) {
      EXPECT_EQ(subst.apply(query, int(bank)), proxy->applyTo(query, bank)) << bank;
      EXPECT_EQ(subst.apply(queryLit, int(bank)), proxy->applyTo(queryLit, bank)) << bank;
    }
    // The unifier handed out is the caller's own object, not a copy.
    EXPECT_EQ(&subst, proxy->tryGetRobSubstitution());
    EXPECT_FALSE(proxy->isIdentityOnQueryWhenResultBound());
  }
  // the unifier's two sides meet in one image
  ResultSubstitutionSP proxy = ResultSubstitution::fromSubstitution(&subst, 0, 1);
  EXPECT_EQ(proxy->applyToQuery(query), proxy->applyToResult(stored));
  // and the banks really differ: X0 of the query is a, X0 of the entry is g(..)
  EXPECT_EQ(T("a"), proxy->applyToQuery(T("X0")));
  EXPECT_NE(T("a"), proxy->applyToResult(T("X0")));
}

TEST_F(ResultSubstitutionTest, ProxyShowsTheBindingsAtTheTimeOfTheCall)
{
  RobSubstitution subst;
  // Made while the unifier is still empty; a proxy that copied the bindings here would leave f(X0)
  // without its a below.
  ResultSubstitutionSP proxy = ResultSubstitution::fromSubstitution(&subst, 0, 1);
  ASSERT_TRUE(subst.unify(T("X0"), 0, T("a"), 1));
  EXPECT_EQ(T("f(a)"), proxy->applyToQuery(T("f(X0)")));
  // Without the reset X0 would still be bound to a, and unifying it with b would fail.
  subst.reset();
  ASSERT_TRUE(subst.unify(T("X0"), 0, T("b"), 1));
  EXPECT_EQ(T("f(b)"), proxy->applyToQuery(T("f(X0)")));
}

// ---------------------------------------------------------------- renaming apart

TEST_F(ResultSubstitutionTest, RenamingApartNumbersInOrderOfFirstOccurrence)
{
  // One object serves the whole sequence, so every expectation rests on the calls before it. Each
  // side has its own map but both share the counter: the query takes X0 and X1, the entry's X0
  // becomes X2, the query's X1 is already known and stays X1, the entry's X5 becomes X3, and the
  // query's X9 gets X4.
  DisjunctQueryAndResultVariablesSubstitution apart;
  EXPECT_EQ(L("p(X0,X1)"), apart.applyToQuery(L("p(X0,X1)")));
  EXPECT_EQ(L("q(X2)"), apart.applyToResult(L("q(X0)")));
  EXPECT_EQ(L("r(X1)"), apart.applyToQuery(L("r(X1)")));
  EXPECT_EQ(T("f(X2,X3)"), apart.applyToResult(T("f(X0,X5)")));
  EXPECT_EQ(T("X4"), apart.applyToQuery(T("X9")));
  // special variables are the tree's and stay (a term holding one is not
  // shared, so compare its text)
  EXPECT_EQ("g(S0,X3)", apart.applyToResult(T("g(S0,X5)")).toString());
  EXPECT_EQ(T("S2"), apart.applyToQuery(T("S2")));
  EXPECT_TRUE(apart.isIdentityOnQueryWhenResultBound());
  EXPECT_EQ(nullptr, apart.tryGetRobSubstitution());
}

// Renamed apart into one bank, a query and an entry unify exactly when
// they unify in banks 0 and 1, and the images share no variable.
TEST_F(ResultSubstitutionTest, RenamingApartAgreesWithSeparateBanks)
{
  // The images are spelled out because the numbering is fixed by the order of calls. For
  // f(X0,g(X1)) against f(g(X1),X0) the query uses up X0 and X1, so the entry's X1 becomes X2 and
  // its X0 becomes X3. In the first case, leaving X0 common to both sides would demand X0 = b and
  // X0 = a at once. The last case fails on the occurs check, since one variable would have to
  // equal both X1 and g(X1).
  struct Case {
    const char* query;
    const char* stored;
    const char* queryImage;
    const char* storedImage;
    bool unifiable;
  } cases[] = {
      {"f(X0,a)", "f(b,X0)", "f(X0,a)", "f(b,X1)", true},
      {"f(X0,X0)", "f(g(X0),X1)", "f(X0,X0)", "f(g(X1),X2)", true},
      {"f(X0,g(X1))", "f(g(X1),X0)", "f(X0,g(X1))", "f(g(X2),X3)", true},
      {"f(a,X0)", "f(b,X1)", "f(a,X0)", "f(b,X1)", false},
      {"f(X1,X1)", "f(X1,g(X1))", "f(X0,X0)", "f(X1,g(X1))", false},
  };
  for (const Case& c : cases) {
    TermList query = T(c.query);
    TermList stored = T(c.stored);
    RobSubstitution banked;
    bool banks = banked.unify(query, 0, stored, 1);
    ASSERT_EQ(c.unifiable, banks) << c.query << " " << c.stored;

    // A fresh object for each case restarts the numbering at X0, and the query has to be renamed
    // first for the entry to receive the higher numbers.
    DisjunctQueryAndResultVariablesSubstitution apart;
    TermList queryImage = apart.applyToQuery(query);
    TermList storedImage = apart.applyToResult(stored);
    EXPECT_EQ(T(c.queryImage), queryImage) << c.query;
    EXPECT_EQ(T(c.storedImage), storedImage) << c.stored;
    RobSubstitution oneBank;
    // Both images go into bank 0, so only the renaming keeps their variables apart.
    EXPECT_EQ(banks, oneBank.unify(queryImage, 0, storedImage, 0)) << c.query << " " << c.stored;
    if (banks) {
      // the same unifier up to the names of its unbound variables
      TermList viaBanks = banked.apply(query, 0);
      TermList viaApart = oneBank.apply(queryImage, 0);
      EXPECT_EQ(viaBanks.isVar(), viaApart.isVar()) << c.query;
      if (viaBanks.isTerm() && viaApart.isTerm()) {
        EXPECT_EQ(TermList(Renaming::normalize(viaBanks.term())), TermList(Renaming::normalize(viaApart.term())))
            << c.query;
      }
    }
  }
}

} // namespace
