/*
 * Follows an answer from the conjecture to the terms read back from a refutation.
 * tryAddingAnswerLiteral joins an atom of a fresh answer predicate to an existential conjecture,
 * onNewClause throws a refutation once a clause holds nothing but negative answer literals, and
 * tryGetAnswer takes the terms from that refutation. The manager is one shared instance that
 * remembers its latest refutation, so the order of these calls matters. The fixture's helpers turn
 * the exception, the premises and the answer terms into plain values that the tests can compare.
 */
#include "Shell/Preprocessing/AnswerExtractor.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Support/ParsedUnits.hpp"

using namespace Kernel;
using Shell::AnswerLiteralManager;

namespace {

class AnswerLiteralManagerTest : public TestSupport::ParsedUnits {
protected:
  AnswerLiteralManager& manager() { return *AnswerLiteralManager::getInstance(); }

  // An answer literal ans(args) over a fresh answer predicate of arity n.
  Literal* answer(unsigned n, std::initializer_list<TermList> args, bool positive = false)
  {
    // Every call makes another predicate, so two calls never give literals of the same one. Tests
    // that need a shared predicate build the literals from one number or take the complement. The
    // polarity is negative by default, the form in which answer literals end a run.
    unsigned p = Lib::env.signature->addFreshPredicate(n, "ans");
    Lib::env.signature->getPredicate(p)->markAnswerPredicate();
    return Literal::create(p, positive, args);
  }
  static TermList c(const char* name) { return TermList(Term::createConstant(name)); }

  // The refutation that onNewClause throws for cl, or null.
  Clause* refutationOf(Clause* cl)
  {
    try {
      manager().onNewClause(cl);
    } catch (const MainLoop::RefutationFoundException& e) {
      return e.refutation;
    }
    return nullptr;
  }
  static std::vector<Unit*> premisesOf(Clause* c)
  {
    // The order of the inference is kept, and the tests index into it: the resolvers come first
    // and the clause that was resolved comes last.
    std::vector<Unit*> res;
    Inference::Iterator it = c->inference().iterator();
    while (c->inference().hasNext(it)) {
      res.push_back(c->inference().next(it));
    }
    return res;
  }
  static std::vector<std::string> answerTexts(Clause* refutation)
  {
    Lib::Stack<TermList> terms;
    std::vector<std::string> res;
    if (!AnswerLiteralManager::getInstance()->tryGetAnswer(refutation, terms)) {
      res.push_back("none");
    }
    // The loop also runs after a failed call, so terms left on the stack would follow "none" and
    // make the comparison fail.
    for (TermList t : terms) {
      res.push_back(t.toString().c_str());
    }
    return res;
  }
};

// The goal is held negated, so each expected text begins with ~?. As a clause, ~? [X0,X1] :
// (p(X0,X1) & ans0(X0,X1)) is ~p(X0,X1) | ~ans0(X0,X1), which is where the negative answer
// literals come from.
TEST_F(AnswerLiteralManagerTest, MarksOnlyExistentialConjectures)
{
  struct Case {
    const char* role;
    const char* formula;
    const char* result; // null: the unit comes back unchanged
  } cases[] = {
      {"conjecture", "? [X, Y] : p(X, Y)", "~? [X0,X1] : (p(X0,X1) & ans0(X0,X1))"},
      {"conjecture", "? [X] : (p(X) & q(X))", "~? [X0] : (q(X0) & p(X0) & ans0(X0))"},
      {"conjecture", "p(a)", nullptr},
      {"conjecture", "! [X] : p(X)", nullptr},
      {"axiom", "? [X] : p(X)", nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.formula);
    // The fixture is reset for each case, so symbols and fresh names start again. Without this the
    // second conjecture could not expect ans0 once more.
    TearDown();
    SetUp();
    Unit* u = parse(std::string("fof(g, ") + k.role + ", " + k.formula + ").")->head();
    // The count is taken after parsing, so that only a predicate made by the manager can change
    // it.
    unsigned preds = Lib::env.signature->predicates();
    Unit* v = manager().tryAddingAnswerLiteral(u);
    if (!k.result) {
      EXPECT_EQ(u, v);
      EXPECT_EQ(preds, Lib::env.signature->predicates()) << "an answer predicate was made";
      continue;
    }
    ASSERT_NE(u, v);
    EXPECT_EQ(k.result, text(v->asFormulaUnit()));
    EXPECT_EQ(InferenceRule::ANSWER_LITERAL, v->inference().rule());
    EXPECT_EQ(UnitInputType::CONJECTURE, v->inputType());
    // The answer predicate is the newest one, so its number is the count of predicates less one.
    unsigned p = Lib::env.signature->predicates() - 1;
    EXPECT_TRUE(Lib::env.signature->getPredicate(p)->answerPredicate());
    EXPECT_TRUE(Lib::env.signature->getPredicate(p)->isProtected());
  }
}

TEST_F(AnswerLiteralManagerTest, AnswerPredicateTakesTheSortsOfTheVariables)
{
  Lib::List<Unit*>* units = parse("tff(s, type, s: $tType). tff(p, type, p: s > $o)."
                                  "tff(g, conjecture, ? [X: s, Y: $int] : p(X)).");
  Unit* goal = nullptr;
  // The goal is found by its input type and not by its place in the list.
  for (; units; units = units->tail()) {
    if (units->head()->inputType() == UnitInputType::CONJECTURE) {
      goal = units->head();
    }
  }
  ASSERT_NE(nullptr, goal);
  ASSERT_NE(goal, manager().tryAddingAnswerLiteral(goal));
  Signature::Symbol* ans = Lib::env.signature->getPredicate(Lib::env.signature->predicates() - 1);
  ASSERT_EQ(2u, ans->arity());
  // The number of sort s is not known here, so it is read back from the argument type of the
  // parsed p.
  unsigned s = Lib::env.signature->getPredicate(Lib::env.signature->getPredicateNumber("p", 1))->predType()->arg(0);
  EXPECT_EQ(s, ans->predType()->arg(0));
  EXPECT_EQ(static_cast<unsigned>(Sorts::SRT_INTEGER), ans->predType()->arg(1))
      << "a variable that F does not use keeps its sort";
}

TEST_F(AnswerLiteralManagerTest, EndsTheRunAtAClauseOfAnswerLiteralsOnly)
{
  Literal* ab = answer(2, {c("a"), c("b")});
  Literal* other = Literal::create(pred("q", 0), true, {});
  Clause* mixed = input({ab, other});
  // q is not an answer literal and still has to be resolved away, so the search goes on.
  EXPECT_EQ(nullptr, refutationOf(mixed));
  // a positive answer literal, as the equality proxy's congruence axiom for
  // the answer predicate gives: no answer, the resolver could not take it
  Literal* ba = answer(1, {c("b")});
  Literal* positive = Literal::complementaryLiteral(ba);
  EXPECT_EQ(nullptr, refutationOf(input({ba, positive})));
  EXPECT_EQ(nullptr, refutationOf(input({positive})));

  Clause* unit = input({ab});
  Clause* ref = refutationOf(unit);
  ASSERT_NE(nullptr, ref);
  EXPECT_TRUE(ref->isEmpty());
  EXPECT_EQ(InferenceRule::UNIT_RESULTING_RESOLUTION, ref->inference().rule());
  std::vector<Unit*> ps = premisesOf(ref);
  ASSERT_EQ(2u, ps.size());
  EXPECT_EQ(unit, ps[1]);
  Clause* resolver = ps[0]->asClause();
  EXPECT_EQ(InferenceRule::ANSWER_LITERAL_RESOLUTION, resolver->inference().rule());
  // The resolver is the positive answer atom over distinct variables. Resolving it with ~ans0(a,b)
  // binds X0 to a and X1 to b, and these bindings are the answer. The predicate of ab was made
  // first, hence the name ans0.
  EXPECT_EQ("ans0(X0,X1)", std::string(resolver->literalsOnlyToString().c_str()));
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), answerTexts(ref));
}

TEST_F(AnswerLiteralManagerTest, DisjunctiveAndStaleAnswersGiveNone)
{
  unsigned p = Lib::env.signature->addFreshPredicate(1, "ans");
  Lib::env.signature->getPredicate(p)->markAnswerPredicate();
  // Both literals use the same predicate p, which lets one resolver serve them.
  Literal* ansA = Literal::create(p, false, {c("a")});
  Literal* ansB = Literal::create(p, false, {c("b")});
  Clause* first = refutationOf(input({ansA}));
  ASSERT_NE(nullptr, first);
  Clause* both = input({ansA, ansB});
  Clause* second = refutationOf(both);
  ASSERT_NE(nullptr, second);
  // one cached resolver serves both literals
  std::vector<Unit*> ps = premisesOf(second);
  // There is one premise for each answer literal and one for the clause itself, 2 + 1 = 3, even
  // though the first two are the same unit.
  ASSERT_EQ(3u, ps.size());
  EXPECT_EQ(ps[0], ps[1]);
  EXPECT_EQ(both, ps[2]);
  EXPECT_EQ(std::vector<std::string>{"none"}, answerTexts(second)) << "a disjunctive answer";
  // first is asked about only after second has been made, so its own single answer, a, is no
  // longer given.
  EXPECT_EQ(std::vector<std::string>{"none"}, answerTexts(first)) << "an answer of an earlier run";
  // This empty clause never went through onNewClause, so the manager has no answer for it. A null
  // refutation is accepted and gives none as well.
  Clause* otherRefutation = input({});
  EXPECT_EQ(std::vector<std::string>{"none"}, answerTexts(otherRefutation));
  EXPECT_EQ(std::vector<std::string>{"none"}, answerTexts(nullptr));
}

TEST_F(AnswerLiteralManagerTest, AnEmptyClauseBecomesARefutationOfItsOwn)
{
  Clause* empty = input({});
  Clause* ref = refutationOf(empty);
  ASSERT_NE(nullptr, ref);
  EXPECT_NE(empty, ref);
  // The given clause is the only premise. No resolver took part, so there are no bindings to read
  // an answer from.
  EXPECT_EQ(std::vector<Unit*>{empty}, premisesOf(ref));
  EXPECT_EQ(std::vector<std::string>{"none"}, answerTexts(ref));
}

} // namespace
