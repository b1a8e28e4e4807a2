// Theory instantiation: value choice per literal, the candidates of input
// clauses, and the one-variable-at-a-time walk with its repeated
// substitution; every instance is checked to be its premise under a
// substitution.
#include "Inferences/Instantiation.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Support/ArithmeticLiterals.hpp"

namespace {

using namespace Kernel;
using Inferences::Instantiation;

class InstantiationTest : public TestSupport::ArithmeticLiterals {
protected:
  // Conclusions first; a premise is held so that freeing its conclusions
  // leaves it to be freed here.
  void TearDown() override
  {
    for (Clause* c : _made) {
      c->destroy();
    }
    for (Clause* c : _premises) {
      c->destroy();
    }
    ArithmeticLiterals::TearDown();
  }
  Clause* clause(const std::vector<Literal*>& ls)
  {
    Lib::Stack<Literal*> st;
    for (Literal* l : ls) {
      st.push(l);
    }
    Clause* c = Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
    c->incRefCnt();
    _premises.push_back(c);
    return c;
  }
  Clause* clause(const std::string& disjunction) { return clause(lits(disjunction)); }

  // The printed instances, each checked against its premise.
  std::vector<std::string> instances(Instantiation& inst, Clause* premise)
  {
    std::vector<std::string> res;
    Inferences::ClauseIterator it = inst.generateClauses(premise);
    while (it.hasNext()) {
      Clause* c = it.next();
      _made.push_back(c);
      EXPECT_EQ(InferenceRule::INSTANTIATION, c->inference().rule());
      EXPECT_TRUE(isInstance(premise, c)) << c->literalsOnlyToString();
      res.push_back(c->literalsOnlyToString().c_str());
    }
    return res;
  }

  // ---- matching, literal by literal in order
  static bool match(TermList s, TermList t, std::map<unsigned, TermList>& b)
  {
    if (s.isVar()) {
      auto [it, fresh] = b.insert({s.var(), t});
      return fresh || it->second == t;
    }
    if (!t.isTerm() || s.term()->functor() != t.term()->functor()) {
      return false;
    }
    for (unsigned i = 0; i < s.term()->arity(); i++) {
      if (!match((*s.term())[i], (*t.term())[i], b)) {
        return false;
      }
    }
    return true;
  }
  static bool isInstance(Clause* premise, Clause* c)
  {
    if (premise->length() != c->length()) {
      return false;
    }
    std::map<unsigned, TermList> b;
    for (unsigned i = 0; i < c->length(); i++) {
      Literal* p = (*premise)[i];
      Literal* q = (*c)[i];
      if (p->functor() != q->functor() || p->polarity() != q->polarity()) {
        return false;
      }
      bool ok = false;
      // sharing may store an equality's arguments either way round
      for (bool swapped : {false, true}) {
        std::map<unsigned, TermList> tryB = b;
        bool all = true;
        for (unsigned j = 0; all && j < p->arity(); j++) {
          all = match((*p)[j], (*q)[swapped ? p->arity() - 1 - j : j], tryB);
        }
        if (all) {
          b = tryB;
          ok = true;
          break;
        }
        if (!p->isEquality()) {
          break;
        }
      }
      if (!ok) {
        return false;
      }
    }
    return true;
  }

  std::vector<Clause*> _made; // conclusions
  std::vector<Clause*> _premises;
};

TEST_F(InstantiationTest, ValueChoiceWithoutCandidates)
{
  struct Case {
    const char* clause;
    std::vector<std::string> instances; // value choice first, then the walk, as printed
  } cases[] = {
      {"pi(a)", {}},
      {"$less(X,5)", {"$less(6,5)", "$less(5,5)", "$less(X0,5)"}},
      {"$less(5,X)", {"$less(5,6)", "$less(5,5)", "$less(5,X0)"}},
      {"~$less(X,5)", {"~$less(5,5)", "~$less(X0,5)"}},
      {"X = 2147483647", {"2147483647 = 2147483647", "2147483647 = X0"}},
      {"Q = 1/2", {"1/2 = 3/2", "1/2 = 1/2", "1/2 = X2"}},
      {"R = 1.5", {"1.5 = 2.5", "1.5 = 1.5", "1.5 = X4"}},
      // no numeral: no successor; the value need not be ground
      {"X = $sum(Y,a)", {"$sum(X1,a) = $sum(X1,a)", "$sum(X1,a) = X0", "$sum(X1,a) = X0"}},
      // two variables, two non-variables, an occurrence, other predicates
      {"X = Y", {"X0 = X1", "X0 = X1"}},
      {"$sum(X,1) = a", {"a = $sum(X0,1)"}},
      {"X = $sum(X,1)", {"$sum(X0,1) = X0"}},
      {"$lesseq(X,5)", {"$lesseq(X0,5)"}},
      {"$greater(X,5)", {"$greater(X0,5)"}},
      // the last literal's substitutions first
      {"$less(X,1) | $less(Y,2)",
       {"$less(X0,1) | $less(3,2)", "$less(X0,1) | $less(2,2)", "$less(2,1) | $less(X1,2)",
        "$less(1,1) | $less(X1,2)", "$less(X0,1) | $less(X1,2)", "$less(X0,1) | $less(X1,2)"}},
  };
  for (const Case& k : cases) {
    Instantiation inst;
    EXPECT_EQ(k.instances, instances(inst, clause(k.clause))) << k.clause;
  }
}

TEST_F(InstantiationTest, ValueChoiceNeedsAnArithmeticSort)
{
  Instantiation inst;
  // X = c1 over $i
  Literal* c1 = lits("q1(c1)")[0];
  Literal* eq = Literal::createEquality(true, TermList(6, false), (*c1)[0], Sorts::SRT_DEFAULT);
  EXPECT_EQ((std::vector<std::string>{"c1 = X6"}), instances(inst, clause(std::vector<Literal*>{eq})));
}

TEST_F(InstantiationTest, TheWalkRunsOneVariableAtATime)
{
  Instantiation inst;
  // $int candidates a then 3, $rat candidates b then 1/2; c1 is of $i
  inst.registerClause(clause("pi(a) | pi(3) | q1(c1)"));
  inst.registerClause(clause("pq(b) | pq(1/2) | pi(a)"));
  std::vector<std::string> got = instances(inst, clause("pi(X) | pq(Q)"));
  // X runs through [3, a] while Q stays at 1/2, then Q through [1/2, b];
  // the step to the next variable repeats a substitution
  EXPECT_EQ((std::vector<std::string>{"pi(3) | pq(1/2)", "pi(a) | pq(1/2)", "pi(a) | pq(1/2)", "pi(a) | pq(b)"}),
            got);
  // a term seen twice is one candidate; registering later does not reach
  // a walk already built
  Inferences::ClauseIterator built = inst.generateClauses(clause("pi(X)"));
  inst.registerClause(clause("pi(7)"));
  unsigned n = 0;
  while (built.hasNext()) {
    _made.push_back(built.next());
    n++;
  }
  EXPECT_EQ(2u, n);
  EXPECT_EQ((std::vector<std::string>{"pi(7)", "pi(3)", "pi(a)"}), instances(inst, clause("pi(X)")));
}

TEST_F(InstantiationTest, CompoundGroundTermsAreCandidatesAndIAreNot)
{
  Instantiation inst;
  inst.registerClause(clause("pi($sum(a,1)) | q1(c1)"));
  // $sum(a,1), then its arguments a and 1, in that order
  EXPECT_EQ((std::vector<std::string>{"pi(1)", "pi(a)", "pi($sum(a,1))"}), instances(inst, clause("pi(X)")));
  // a variable of $i is left alone: one instance, the premise itself
  Literal* c1 = lits("q1(c1)")[0];
  Literal* qx = Literal::create1(c1->functor(), true, TermList(6, false));
  EXPECT_EQ((std::vector<std::string>{"q1(X6)"}), instances(inst, clause(std::vector<Literal*>{qx})));
}

TEST_F(InstantiationTest, CountIsValueChoicePlusMaxOfCandidatesPerVariable)
{
  Instantiation inst;
  inst.registerClause(clause("pi(a) | pi(3) | pi(4) | pq(b)"));
  struct Case {
    const char* clause;
    size_t count;
  } cases[] = {
      {"pi(X) | pq(Q) | pr(R)", 3 + 1 + 1}, // $real has no candidate
      {"$less(X,5) | pq(Q)", 2 + 3 + 1},
      {"pi(X) | pi(Y)", 3 + 3},
      {"pr(R) | pr(S)", 1 + 1},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(k.count, instances(inst, clause(k.clause)).size()) << k.clause;
  }
}

} // namespace
