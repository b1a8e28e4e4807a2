#include "Inferences/InnerRewriting.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Ordering.hpp"
#include "Support/GeneratingRuleFixture.hpp"

using namespace Kernel;
using Inferences::InnerRewriting;

namespace {

// Heavier terms are greater, equal weights incomparable: f(a) > a and
// g(X) > X, while X and Y stay apart.
class WeightOrdering : public Ordering {
public:
  Result compare(Literal* l1, Literal* l2) const override { return byWeight(l1->weight(), l2->weight(), l1 == l2); }
  Result compare(TermList t1, TermList t2) const override { return byWeight(t1.weight(), t2.weight(), t1 == t2); }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned f1, unsigned f2) const override
  {
    return f1 == f2 ? Lib::EQUAL : (f1 < f2 ? Lib::LESS : Lib::GREATER);
  }

private:
  static Result byWeight(unsigned w1, unsigned w2, bool same)
  {
    if (same) {
      return EQUAL;
    }
    return w1 > w2 ? GREATER : (w1 < w2 ? LESS : INCOMPARABLE);
  }
};

class InnerRewritingTest : public TestSupport::GeneratingRuleFixture {
protected:
  void TearDown() override
  {
    if (_irw) {
      _irw->detach();
      _irw.reset();
    }
    GeneratingRuleFixture::TearDown();
  }
  void start()
  {
    algorithm(0, Lib::SmartPtr<Ordering>(new WeightOrdering()));
    _irw = std::make_unique<InnerRewriting>();
    _irw->attach(_alg.get());
  }

  std::unique_ptr<InnerRewriting> _irw;
};

TEST_F(InnerRewritingTest, RewritesWithTheFirstUsableNegativeEquality)
{
  enum Outcome { UNCHANGED, REPLACED, DELETED };
  struct Case {
    const char* clause;
    Outcome outcome;
    const char* result; // the replacement's literals
  } cases[] = {
      {"f(a) != a | p(f(a))", REPLACED, "a != f(a) | p(a)"},
      {"g(X) != X | q(g(X))", REPLACED, "g(X0) != X0 | q(X0)"},
      // only the greater side itself is replaced, not its instances
      {"g(X) != X | q(g(a))", UNCHANGED, nullptr},
      // the source equation is copied as it is, wherever it stands
      {"p(f(a)) | f(a) != a", REPLACED, "p(a) | a != f(a)"},
      // incomparable sides are never a source; the next equation is
      {"X != Y | p(X)", UNCHANGED, nullptr},
      {"X != Y | f(a) != a | p(f(a))", REPLACED, "X0 != X1 | a != f(a) | p(a)"},
      // a source whose greater side occurs nowhere else gives way to the next
      {"g(b) != b | f(a) != a | p(f(a))", REPLACED, "b != g(b) | a != f(a) | p(a)"},
      // a rewrite into s = s: the clause is a tautology
      {"f(a) != a | g(f(a)) = g(a)", DELETED, nullptr},
      {"f(a) != a | p(f(a)) | g(f(a)) = g(a)", DELETED, nullptr},
      // a negative s != s is no tautology
      {"f(a) != a | g(f(a)) != g(a)", REPLACED, "a != f(a) | g(a) != g(a)"},
      {"p(a) | q(b)", UNCHANGED, nullptr},
      {"f(a) != a", UNCHANGED, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clause);
    TearDown();
    SetUp();
    start();
    Clause* cl = cls(c.clause, 0);
    Clause* replacement = nullptr;
    Inferences::ClauseIterator premises = Inferences::ClauseIterator::getEmpty();
    bool removed = _irw->perform(cl, replacement, premises);
    EXPECT_FALSE(premises.hasNext());
    EXPECT_EQ(c.outcome != UNCHANGED, removed);
    EXPECT_EQ(c.outcome == REPLACED, replacement != nullptr);
    if (replacement) {
      keep(replacement);
      EXPECT_EQ(c.result, renamed(replacement->literalsOnlyToString().c_str()));
      EXPECT_EQ("inner rewriting", ruleName(replacement));
      EXPECT_EQ(std::vector<Unit*>{cl}, premisesOf(replacement));
    }
    EXPECT_EQ(c.outcome == REPLACED ? 1u : 0u, stats().innerRewrites);
    EXPECT_EQ(c.outcome == DELETED ? 1u : 0u, stats().innerRewritesToEqTaut);
  }
}

} // namespace
