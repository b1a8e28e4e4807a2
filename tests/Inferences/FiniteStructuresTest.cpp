#include "Support/FiniteStructures.hpp"

#include <gtest/gtest.h>

#include <string>

#include "Support/ParsedUnits.hpp"

using TestSupport::FiniteStructure;

namespace {

class FiniteStructuresTest : public TestSupport::ParsedUnits {
protected:
  Kernel::Clause* cls(const std::string& text)
  {
    return parse("cnf(c, axiom, " + text + ").")->head()->asClause();
  }
  // In how many of 200 structures of sizes minSize..maxSize the clause holds.
  unsigned holdsIn(const std::string& text, unsigned minSize = 1, unsigned maxSize = 3)
  {
    Kernel::Clause* c = cls(text);
    unsigned n = 0;
    for (uint32_t seed = 0; seed < 200; seed++) {
      FiniteStructure s(seed, minSize, maxSize);
      n += s.holds(c);
    }
    c->destroy();
    return n;
  }
};

TEST_F(FiniteStructuresTest, ValidUnsatisfiableAndContingentClauses)
{
  struct Case {
    const char* clause;
    unsigned minSize;
    unsigned maxSize;
    unsigned low; // bounds on the structures of 200 where it holds
    unsigned high;
  } cases[] = {
      {"p(X) | ~p(X)", 1, 3, 200, 200},
      {"X = X", 1, 3, 200, 200},
      {"X != X", 1, 3, 0, 0},
      {"$false", 1, 3, 0, 0},
      // = is identity: with one element everything is equal
      {"a = b", 1, 1, 200, 200},
      {"X = Y", 1, 1, 200, 200},
      {"X = Y", 2, 3, 0, 0},
      // p(a) is a coin toss
      {"p(a)", 1, 3, 60, 140},
      // universally read: p must hold everywhere, rarer than at one point
      {"p(X)", 2, 3, 1, 70},
      // a function's table is fixed: f(a) is one value
      {"f(a) != f(a) | p(a) | ~p(a)", 1, 3, 200, 200},
      {"X != a | f(X) = f(a)", 1, 3, 200, 200},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.clause);
    unsigned n = holdsIn(k.clause, k.minSize, k.maxSize);
    EXPECT_LE(k.low, n);
    EXPECT_GE(k.high, n);
  }
}

TEST_F(FiniteStructuresTest, ATableOnceDrawnStaysFixed)
{
  Kernel::Clause* c = cls("p(f(a))");
  Kernel::Clause* d = cls("~p(f(a))");
  for (uint32_t seed = 0; seed < 50; seed++) {
    FiniteStructure s(seed);
    bool first = s.holds(c);
    EXPECT_EQ(first, s.holds(c));
    EXPECT_NE(first, s.holds(d));
  }
  c->destroy();
  d->destroy();
}

} // namespace
