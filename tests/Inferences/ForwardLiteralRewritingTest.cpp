/*
 * Tests ForwardLiteralRewriting, which replaces a literal by a smaller equivalent one. The
 * equivalence is stored as a pair of two-literal clauses, such as p(X0) | ~q(X0) and ~p(X1) |
 * q(X1), added to the simplifying container; one of them then justifies the rewrite. A fixed
 * table, a table of clause colours and random clauses checked in finite structures cover the rule.
 * start() must run before greater(), before filling the container and before perform(), since it
 * creates the algorithm they work on.
 */
#include "Inferences/ForwardLiteralRewriting.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/SubstHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/RandomTerms.hpp"
#include "Support/TermText.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

namespace {

using namespace Kernel;
using Inferences::ForwardLiteralRewriting;
using TestSupport::TermText;

// Heavier literals are greater, equal weights incomparable: enough to let
// rewrites through in both directions; soundness does not hang on it.
class WeightOrdering : public Ordering {
public:
  Result compare(Literal* l1, Literal* l2) const override { return byWeight(l1->weight(), l2->weight(), l1 == l2); }
  Result compare(TermList t1, TermList t2) const override
  {
    return byWeight(t1.weight(), t2.weight(), t1 == t2);
  }
  void show(std::ostream&) const override {}
  // Orders symbols by their number, which is total, unlike the weight comparison of terms and
  // literals.
  Lib::Comparison compareFunctors(unsigned f1, unsigned f2) const override
  {
    return f1 == f2 ? Lib::EQUAL : (f1 < f2 ? Lib::LESS : Lib::GREATER);
  }

private:
  // Identity is tested first, so two different expressions of equal weight come out as
  // INCOMPARABLE and never as EQUAL.
  static Result byWeight(unsigned w1, unsigned w2, bool same)
  {
    if (same) {
      return EQUAL;
    }
    return w1 > w2 ? GREATER : (w1 < w2 ? LESS : INCOMPARABLE);
  }
};

class ForwardLiteralRewritingTest : public TestSupport::FreshSignature {
protected:
  // Without an ordering argument, the tests state the pairs they need through greater(). The
  // global statistics are saved and cleared here, and TearDown puts them back.
  void start(Lib::SmartPtr<Ordering> ordering = Lib::SmartPtr<Ordering>())
  {
    _savedStats = *Lib::env.statistics;
    *Lib::env.statistics = Shell::Statistics();
    _alg = new TestSupport::TestSaturationAlgorithm(TestSupport::TestSaturationAlgorithm::Manager::OWN, nullptr,
                                                    ordering);
    _engine.attach(_alg);
  }
  // The order matters: the engine is detached while its algorithm still exists, and the algorithm
  // goes before the clauses its container refers to. Clauses are destroyed newest first, so a
  // replacement goes before the premises its inference records. The signature, whose symbols they
  // use, is torn down last.
  void TearDown() override
  {
    if (_alg) {
      _engine.detach();
      delete _alg;
      *Lib::env.statistics = _savedStats;
    }
    for (auto it = _made.rbegin(); it != _made.rend(); ++it) {
      (*it)->destroy();
    }
    FreshSignature::TearDown();
  }

  Clause* clause(std::vector<std::string> texts)
  {
    std::vector<Literal*> lits;
    for (const std::string& t : texts) {
      lits.push_back(TermText::literal(t));
    }
    return keep(TestSupport::RandomTerms::clause(lits));
  }
  Clause* keep(Clause* c)
  {
    _made.push_back(c);
    return c;
  }
  // Declares the order for exactly these two literals; nothing is carried over to their instances
  // or to renamed variables.
  void greater(const char* l1, const char* l2)
  {
    _alg->chosenOrdering().setLiterals(TermText::literal(l1), TermText::literal(l2), Ordering::GREATER);
  }

  struct Outcome {
    bool done = false;
    Clause* replacement = nullptr;
    std::vector<Clause*> premises;
  };
  // A replacement is kept right away, so that TearDown destroys it along with the clauses made by
  // the test.
  Outcome perform(Clause* cl)
  {
    Outcome o;
    Inferences::ClauseIterator premises;
    o.done = _engine.perform(cl, o.replacement, premises);
    if (o.replacement) {
      keep(o.replacement);
    }
    while (o.done && premises.hasNext()) {
      o.premises.push_back(premises.next());
    }
    return o;
  }

  TestSupport::TestSaturationAlgorithm* _alg = nullptr;
  ForwardLiteralRewriting _engine;
  std::vector<Clause*> _made;
  Shell::Statistics _savedStats;
};

TEST_F(ForwardLiteralRewritingTest, TableOfClauses)
{
  start();
  // The rule may be looked at with either variable name, so both are declared, and the ground
  // instances follow separately. Nothing is said of p(c) and q(c), which one case below depends
  // on.
  for (const char* x : {"X0", "X1"}) {
    greater((std::string("p(") + x + ")").c_str(), (std::string("q(") + x + ")").c_str());
  }
  greater("p(a)", "q(a)");
  greater("~p(a)", "~q(a)");
  // r1 reads as q implies p and r2 as p implies q. Turning p(a) into q(a) therefore rests on r2,
  // while turning ~p(a) into ~q(a) rests on r1.
  Clause* r1 = clause({"p(X0)", "~q(X0)"});
  Clause* r2 = clause({"~p(X1)", "q(X1)"});
  _alg->simplifying.add(r1);
  _alg->simplifying.add(r2);

  struct Case {
    std::vector<std::string> clause;
    std::vector<std::string> result; // empty: nothing done
    int premise;                     // 1 for r1, 2 for r2
  } cases[] = {
      {{"p(a)", "r(b)"}, {"q(a)", "r(b)"}, 2},
      {{"~p(a)", "r(b)"}, {"~q(a)", "r(b)"}, 1},
      // the new literal stands first
      {{"r(b)", "p(a)", "s"}, {"q(a)", "r(b)", "s"}, 2},
      // p(c) and q(c) are incomparable
      {{"p(c)", "r(b)"}, {}, 0},
      // q(a) is not an instance of a stored rule
      {{"q(a)"}, {}, 0},
      {{}, {}, 0},
  };
  for (const Case& k : cases) {
    Clause* cl = clause(k.clause);
    unsigned before = Lib::env.statistics->fwLiteralRewrites;
    Outcome o = perform(cl);
    if (k.result.empty()) {
      EXPECT_FALSE(o.done) << cl->toString();
      EXPECT_EQ(nullptr, o.replacement);
      EXPECT_EQ(before, Lib::env.statistics->fwLiteralRewrites);
      continue;
    }
    ASSERT_TRUE(o.done) << cl->toString();
    ASSERT_NE(nullptr, o.replacement);
    std::vector<Literal*> want;
    for (const std::string& t : k.result) {
      want.push_back(TermText::literal(t));
    }
    // Compares literal pointers, which works because literals are shared, and so fixes the order
    // of the literals as well.
    EXPECT_EQ(want, std::vector<Literal*>(o.replacement->literals(),
                                          o.replacement->literals() + o.replacement->length()))
        << o.replacement->toString();
    Clause* justification = k.premise == 1 ? r1 : r2;
    EXPECT_EQ(std::vector<Clause*>{justification}, o.premises);
    EXPECT_EQ(InferenceRule::FORWARD_LITERAL_REWRITING, o.replacement->inference().rule());
    std::vector<Unit*> recorded;
    Inference::Iterator it = o.replacement->inference().iterator();
    while (o.replacement->inference().hasNext(it)) {
      recorded.push_back(o.replacement->inference().next(it));
    }
    // The inference lists the rewritten clause first and then the justification; the partner
    // clause is not recorded.
    EXPECT_EQ((std::vector<Unit*>{cl, justification}), recorded);
    EXPECT_EQ(before + 1, Lib::env.statistics->fwLiteralRewrites);
  }

  // the rule clauses themselves are never rewritten by their own pair
  EXPECT_FALSE(perform(r1).done);
  EXPECT_FALSE(perform(r2).done);
}

TEST_F(ForwardLiteralRewritingTest, ClashingColoursAreSkipped)
{
  start();
  greater("p(X0)", "q(X0)");
  greater("p(a)", "q(a)");
  Clause* r1 = clause({"p(X0)", "~q(X0)"});
  Clause* r2 = clause({"~p(X1)", "q(X1)"});
  _alg->simplifying.add(r1);
  _alg->simplifying.add(r2);
  // A clause is not rewritten if its colour clashes with that of either rule clause. The fourth
  // case clashes with r1 although p(a) is justified by r2. In the last case r1 and r2 clash with
  // each other but not with the transparent clause, and the rewrite goes ahead.
  struct Case {
    Color cl;
    Color r1;
    Color r2;
    bool rewritten;
  } cases[] = {
      {COLOR_TRANSPARENT, COLOR_TRANSPARENT, COLOR_TRANSPARENT, true},
      {COLOR_LEFT, COLOR_TRANSPARENT, COLOR_TRANSPARENT, true},
      {COLOR_LEFT, COLOR_LEFT, COLOR_TRANSPARENT, true},
      {COLOR_LEFT, COLOR_RIGHT, COLOR_TRANSPARENT, false},
      {COLOR_RIGHT, COLOR_TRANSPARENT, COLOR_LEFT, false},
      {COLOR_TRANSPARENT, COLOR_LEFT, COLOR_RIGHT, true},
  };
  for (const Case& k : cases) {
    r1->updateColor(k.r1);
    r2->updateColor(k.r2);
    Clause* cl = clause({"p(a)"});
    cl->updateColor(k.cl);
    EXPECT_EQ(k.rewritten, perform(cl).done) << k.cl << k.r1 << k.r2;
  }
}

TEST_F(ForwardLiteralRewritingTest, RewritesHoldWhereClauseAndJustificationHold)
{
  start(Lib::SmartPtr<Ordering>(new WeightOrdering()));
  TestSupport::RandomTerms rnd(23, 2, 1);
  rnd.shape().equalityPercent = 20;
  std::vector<std::vector<Literal*>> bases;
  for (unsigned i = 0; i < 12; i++) {
    std::vector<Literal*> lits = rnd.literals(2, rnd.pick(3));
    Clause* r = keep(TestSupport::RandomTerms::clause(lits));
    Substitution s;
    // Renames variables 0 to 7 to 10 to 17, so that the partner clause shares no variable with the
    // first, as with X0 and X1 in the table above.
    for (unsigned v = 0; v < 8; v++) {
      s.bind(static_cast<int>(v), TermList(v + 10, false));
    }
    // For a clause L | M this builds ~M | ~L on renamed variables. Together they say that L is
    // equivalent to ~M, which is the pair the rule looks for; p | ~q gives q | ~p.
    Clause* rc = keep(TestSupport::RandomTerms::clause(
        {Literal::complementaryLiteral(SubstHelper::apply(lits[1], s)),
         Literal::complementaryLiteral(SubstHelper::apply(lits[0], s))}));
    _alg->simplifying.add(r);
    _alg->simplifying.add(rc);
    bases.push_back(lits);
  }
  unsigned rewritten = 0;
  for (unsigned round = 0; round < 600; round++) {
    // an instance of a rule side, or its complement, among other literals
    std::vector<Literal*> lits = rnd.literals(rnd.pick(3), rnd.pick(2));
    Substitution g;
    for (unsigned v = 0; v < 8; v++) {
      // Each variable is bound to a term of the sort that goes with its number, which keeps the
      // instance well sorted.
      g.bind(static_cast<int>(v), rnd.term(TestSupport::RandomTerms::variableSortIndex(v), rnd.pick(2)));
    }
    Literal* inst = SubstHelper::apply(bases[rnd.pick(bases.size())][rnd.pick(2)], g);
    // The position ranges from 0 to the current length, so the instance can also land at the very
    // end.
    lits.insert(lits.begin() + rnd.pick(lits.size() + 1),
                rnd.chance(50) ? inst : Literal::complementaryLiteral(inst));
    Clause* cl = keep(TestSupport::RandomTerms::clause(lits));
    Outcome o = perform(cl);
    if (!o.done) {
      continue;
    }
    rewritten++;
    ASSERT_EQ(1u, o.premises.size());
    for (uint32_t s = 0; s < 8; s++) {
      // Eight structures per round with seeds of their own: round 2 uses 16 to 23.
      TestSupport::FiniteStructure m(round * 8 + s);
      // Only the recorded justification is assumed, not its partner: if the rewrite needed the
      // other clause, a structure could refute the replacement here.
      if (m.holds(cl) && m.holds(o.premises[0])) {
        EXPECT_TRUE(m.holds(o.replacement))
            << cl->toString() << " with " << o.premises[0]->toString() << " gave " << o.replacement->toString();
      }
    }
  }
  // Makes sure that the check above had enough rewrites to work on, more than 100 in 600 rounds.
  EXPECT_GT(rewritten, 100u);
}

} // namespace
