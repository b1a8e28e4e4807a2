#include "Inferences/EqualityFactoring.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/KBO.hpp"
#include "Kernel/OperatorType.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/RandomTerms.hpp"

namespace {

using namespace Kernel;
using Inferences::EqualityFactoring;

class EqualityFactoringTest : public TestSupport::GeneratingRuleFixture {
protected:
  // The engine attached to an algorithm over the given ordering, or a
  // Knuth-Bendix ordering of the signature as it stands.
  void start(Lib::SmartPtr<Ordering> ord = Lib::SmartPtr<Ordering>())
  {
    if (!ord) {
      Problem prb(nullptr);
      ord = Lib::SmartPtr<Ordering>(new KBO(prb, *Lib::env.options));
    }
    algorithm(0, ord);
    _ef = &engine(new EqualityFactoring());
  }

  Clause* premise(const std::string& literals, unsigned selected) { return cls(literals, selected); }

  // The conclusions, checked for rule, premise and age, variables renamed.
  std::vector<std::string> run(Clause* premise)
  {
    std::vector<Clause*> cs = generate(premise);
    for (Clause* c : cs) {
      EXPECT_EQ("equality factoring", ruleName(c));
      EXPECT_EQ(std::vector<Unit*>{premise}, premisesOf(c));
      EXPECT_EQ(premise->age() + 1, c->age());
    }
    return texts(cs);
  }
  // Expected conclusions as the engine's would print: sharing decides how
  // the sides of an equality stand, so they are read as clauses first.
  std::vector<std::string> expected(const std::vector<std::string>& clauses)
  {
    std::vector<std::string> res;
    for (const std::string& t : clauses) {
      res.push_back(renamed(cls(t, 0)->literalsOnlyToString().c_str()));
    }
    return res;
  }

  // The maximal selector, which the after-check trusts, or the total one,
  // which it does not; the tests set the selection themselves.
  void select(bool complete) { _alg->selectWith(complete ? 1 : 0); }

  static unsigned factored() { return Lib::env.statistics->equalityFactoring; }
  static unsigned blocked() { return Lib::env.statistics->inferencesBlockedDueToOrderingAftercheck; }

  EqualityFactoring* _ef;
};

TEST_F(EqualityFactoringTest, ConclusionsUnderTheKnuthBendixOrdering)
{
  struct Case {
    const char* premise;
    unsigned selected;
    std::vector<std::string> conclusions;
  } cases[] = {
      // unit clauses never factor
      {"f(X) = a", 1, {}},
      {"a = b", 1, {}},
      // no selected positive equality
      {"~p(X) | f(X) = a | f(b) = c", 1, {}},
      // the other side c of the partner does not unify with f(X)
      {"f(X) = a | f(b) = c", 1, {"a != c | f(b) = c"}},
      // an empty unifier; the partner's sides either way round
      {"f(a) = b | f(a) = c", 1, {"b != c | f(a) = c"}},
      {"f(a) = b | c = f(a)", 1, {"b != c | c = f(a)"}},
      // tσ = sσ rejects f(X) against f(b); the left-hand side f(b) still works
      {"f(X) = f(b) | f(b) = c", 1, {"f(X0) != c | f(b) = c"}},
      // a negative equality is never a partner, nor the first literal itself
      {"f(X) = a | f(b) != c", 1, {}},
      {"f(X) = f(Y) | p(a)", 1, {}},
      // t'σ greater than sσ: the partner's other side is the bigger one
      {"f(X) = a | f(b) = g(f(b))", 1, {}},
      // both literals selected: each serves as the first in turn
      {"f(a) = b | f(a) = c", 2, {"b != c | f(a) = c", "c != b | f(a) = b"}},
      // the other literals stay in their order, instantiated
      {"f(X) = a | p(X) | q(X) | f(b) = c", 2, {"a != c | p(b) | q(b) | f(b) = c"}},
  };
  for (const Case& k : cases) {
    Clause* p = premise(k.premise, k.selected);
    start();
    unsigned before = factored();
    EXPECT_EQ(expected(k.conclusions), run(p)) << k.premise;
    EXPECT_EQ(before + k.conclusions.size(), factored()) << k.premise;
  }
}

TEST_F(EqualityFactoringTest, PartnerOfAnotherSortIsSkipped)
{
  unsigned s2 = Lib::env.sorts->addSort("s2", false);
  TermList a = c("a");
  unsigned d = fun("d", 0);
  sig()->getFunction(d)->setType(OperatorType::getConstantsType(s2));
  Literal* first = Literal::createEquality(true, X(0), a, Sorts::SRT_DEFAULT);
  Literal* partner = Literal::createEquality(true, X(1), TermList(Term::createConstant(d)), s2);
  Clause* p = input({first, partner});
  p->setSelectedCount(1);
  start();
  EXPECT_EQ(std::vector<std::string>{}, run(p));
  // the same sides in one sort do factor (a below b in the precedence)
  Clause* same = input({first, Literal::createEquality(true, X(1), c("b"), Sorts::SRT_DEFAULT)});
  same->setSelectedCount(1);
  // sharing stands the partner as b = X, so its side b comes first
  EXPECT_EQ(expected({"a != X | X = b", "a != b | X = b"}), run(same));
}

TEST_F(EqualityFactoringTest, RepeatedFirstLiteralLeavesNoUnwrittenSlot)
{
  Clause* p0 = premise("f(a) = b | f(a) = c", 1);
  Clause* p = input({(*p0)[0], (*p0)[0], (*p0)[1]});
  p->setSelectedCount(1);
  start();
  Lib::VirtualIterator<Clause*> it = _ef->generateClauses(p);
  ASSERT_TRUE(it.hasNext());
  Clause* c = it.next();
  // both copies go, since L | L is L
  ASSERT_EQ(2u, c->length());
  EXPECT_EQ(expected({"b != c | f(a) = c"}), texts({keep(c)}));
  EXPECT_FALSE(it.hasNext());
}

TEST_F(EqualityFactoringTest, LiteralMaximalityAftercheck)
{
  // f(a) is above b and c; p(a) may be set above the first literal
  Clause* p = premise("f(a) = b | f(a) = c | p(a)", 3);
  Literal* fab = (*p)[0];
  Literal* pa = (*p)[2];
  struct Case {
    unsigned selected;
    bool option;
    bool completeSelector;
    bool pGreater;
    std::vector<std::string> conclusions;
  } cases[] = {
      // only the first literal f(a) = b is below p(a)
      {3, true, true, true, {"c != b | f(a) = b | p(a)"}},
      {3, true, true, false, {"b != c | f(a) = c | p(a)", "c != b | f(a) = b | p(a)"}},
      {3, false, true, true, {"b != c | f(a) = c | p(a)", "c != b | f(a) = b | p(a)"}},
      {3, true, false, true, {"b != c | f(a) = c | p(a)", "c != b | f(a) = b | p(a)"}},
      // p(a) unselected: never compared
      {2, true, true, true, {"b != c | f(a) = c | p(a)", "c != b | f(a) = b | p(a)"}},
  };
  for (const Case& k : cases) {
    p->setSelectedCount(k.selected);
    auto* ord = new TestSupport::ChosenOrdering();
    ord->setTerms(*fab->nthArgument(0), c("b"), Ordering::GREATER);
    ord->setTerms(*fab->nthArgument(0), c("c"), Ordering::GREATER);
    ord->setLiterals(pa, fab, k.pGreater ? Ordering::GREATER : Ordering::INCOMPARABLE);
    start(Lib::SmartPtr<Ordering>(ord));
    setOption("literal_maximality_aftercheck", k.option ? "on" : "off", "off");
    select(k.completeSelector);
    unsigned before = factored();
    unsigned blockedBefore = blocked();
    EXPECT_EQ(expected(k.conclusions), run(p));
    EXPECT_EQ(before + k.conclusions.size(), factored());
    EXPECT_EQ(blockedBefore + (k.pGreater && k.option && k.completeSelector && k.selected == 3 ? 1 : 0), blocked());
  }
}

TEST_F(EqualityFactoringTest, NothingIsBuiltBeforeItIsPulled)
{
  Clause* p = premise("f(a) = b | f(a) = c", 2);
  start();
  unsigned refs = p->refCnt();
  unsigned before = factored();
  {
    Lib::VirtualIterator<Clause*> it = _ef->generateClauses(p);
    EXPECT_EQ(before, factored());
    EXPECT_EQ(refs, p->refCnt());
    ASSERT_TRUE(it.hasNext());
    Clause* first = it.next();
    EXPECT_EQ(before + 1, factored());
    first->destroy();
    // the second is built by hasNext and dropped with the iterator
    ASSERT_TRUE(it.hasNext());
    EXPECT_EQ(refs + 1, p->refCnt());
  }
  EXPECT_EQ(refs, p->refCnt());
}

// ---------------------------------------------------------------- exactness

// The rule from its definition: every selected positive equality with each
// side that is not below the other, every other positive equality of the
// same sort with each of its sides, a fresh unifier per pair; the
// conclusions as printed.
std::vector<std::string> naiveFactors(Clause* cl, const Ordering& ord)
{
  std::vector<std::string> res;
  unsigned n = cl->length();
  for (unsigned i = 0; i < cl->numSelected(); i++) {
    Literal* l1 = (*cl)[i];
    if (!l1->isEquality() || l1->isNegative()) {
      continue;
    }
    for (unsigned side = 0; side < 2; side++) {
      TermList s = *l1->nthArgument(side);
      TermList t = *l1->nthArgument(1 - side);
      Ordering::Result r = ord.compare(s, t);
      if (r != Ordering::GREATER && r != Ordering::GREATER_EQ && r != Ordering::INCOMPARABLE) {
        continue;
      }
      for (unsigned j = 0; j < n; j++) {
        Literal* l2 = (*cl)[j];
        if (l2 == l1 || !l2->isEquality() || l2->isNegative() ||
            SortHelper::getEqualityArgumentSort(l1) != SortHelper::getEqualityArgumentSort(l2)) {
          continue;
        }
        for (unsigned side2 = 0; side2 < 2; side2++) {
          RobSubstitution subst;
          if (!subst.unify(s, 0, *l2->nthArgument(side2), 0)) {
            continue;
          }
          TermList ss = subst.apply(s, 0);
          TermList ts = subst.apply(t, 0);
          TermList t2s = subst.apply(*l2->nthArgument(1 - side2), 0);
          auto smaller = [&](TermList u) {
            Ordering::Result q = ord.compare(u, ss);
            return q == Ordering::LESS || q == Ordering::LESS_EQ || q == Ordering::INCOMPARABLE;
          };
          if (!smaller(ts) || !smaller(t2s)) {
            continue;
          }
          std::string text = Literal::createEquality(false, ts, t2s, SortHelper::getEqualityArgumentSort(l1))
                                 ->toString()
                                 .c_str();
          for (unsigned m = 0; m < n; m++) {
            if ((*cl)[m] != l1) {
              text += " | ";
              text += subst.apply((*cl)[m], 0)->toString().c_str();
            }
          }
          res.push_back(text);
        }
      }
    }
  }
  return res;
}

TEST_F(EqualityFactoringTest, SameConclusionsAsTheNaiveRuleOnRandomClauses)
{
  TestSupport::RandomTerms rnd(24);
  rnd.shape().equalityPercent = 70;
  rnd.shape().positivePercent = 70;
  start();
  unsigned withConclusions = 0;
  for (unsigned round = 0; round < 3000; round++) {
    unsigned n = 1 + rnd.pick(4);
    Clause* cl = rnd.clause(n, rnd.pick(4));
    cl->setSelectedCount(1 + rnd.pick(n));
    std::vector<std::string> got = run(cl);
    std::vector<std::string> want;
    for (const std::string& t : naiveFactors(cl, _alg->getOrdering())) {
      want.push_back(renamed(t));
    }
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    ASSERT_EQ(want, got) << cl->toString();
    withConclusions += got.empty() ? 0 : 1;
  }
  EXPECT_GT(withConclusions, 100u);
}

TEST_F(EqualityFactoringTest, SoundOnRandomPremises)
{
  TestSupport::RandomTerms rnd(9);
  rnd.shape().equalityPercent = 70;
  rnd.shape().positivePercent = 70;
  start();
  unsigned satisfied = 0;
  for (unsigned round = 0; round < 400; round++) {
    unsigned n = 2 + rnd.pick(3);
    Clause* cl = rnd.clause(n, rnd.pick(4));
    cl->setSelectedCount(1 + rnd.pick(n));
    Lib::VirtualIterator<Clause*> it = _ef->generateClauses(cl);
    while (it.hasNext()) {
      Clause* c = it.next();
      for (uint32_t s = 0; s < 12; s++) {
        TestSupport::FiniteStructure m(9000 + round * 16 + s);
        if (m.holds(cl)) {
          satisfied++;
          EXPECT_TRUE(m.holds(c)) << cl->toString() << " gives " << c->toString();
        }
      }
      c->destroy();
    }
  }
  std::cout << "equality factoring: " << satisfied << " cases with a structure satisfying the premise\n";
  EXPECT_GT(satisfied, 200u);
}

} // namespace
