// Binary resolution and factoring on random active sets: every conclusion
// holds wherever its premises hold (in sampled finite structures), and the
// engines' conclusions are, up to renaming, exactly those of a naive
// version that tries every premise pair and literal position.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Inferences/BinaryResolution.hpp"
#include "Inferences/Factoring.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/RobSubstitution.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/FiniteStructures.hpp"
#include "Support/FreshProcess.hpp"
#include "Support/GeneratingRuleFixture.hpp"
#include "Support/NoTimeLimit.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;

namespace {

using Texts = std::vector<std::string>;

class RandomPremisesTest : public TestSupport::GeneratingRuleFixture {
protected:
  // Clauses of one to four distinct literals (the loop removes repeated
  // ones before a clause becomes a premise), of depth up to 3, each with a
  // random number of selected literals standing first.
  std::vector<Clause*> activeSet(TestSupport::RandomTerms& rt, unsigned n)
  {
    rt.shape().equalityPercent = 15;
    std::vector<Clause*> set;
    for (unsigned i = 0; i < n; i++) {
      std::vector<Literal*> lits;
      unsigned len = 1 + rt.pick(4);
      for (unsigned k = 0; k < len; k++) {
        Literal* l = rt.literal(rt.pick(4));
        if (std::find(lits.begin(), lits.end(), l) == lits.end()) {
          lits.push_back(l);
        }
      }
      Clause* c = TestSupport::RandomTerms::clause(lits);
      c->setSelectedCount(1 + rt.pick(c->length()));
      _premises.push_back(c);
      set.push_back(activate(c));
    }
    return set;
  }

  // ---- the naive rules, from their definitions
  static Clause* build(const std::vector<Literal*>& lits, const Inference& inf)
  {
    Lib::Stack<Literal*> st;
    for (Literal* l : lits) {
      st.push(l);
    }
    return Clause::fromStack(st, inf);
  }
  std::vector<Clause*> naiveResolution(Clause* premise, const std::vector<Clause*>& active)
  {
    std::vector<Clause*> res;
    for (unsigned i = 0; i < premise->numSelected(); i++) {
      Literal* l = (*premise)[i];
      if (l->isEquality()) {
        continue;
      }
      for (Clause* d : active) {
        for (unsigned j = 0; j < d->numSelected(); j++) {
          Literal* m = (*d)[j];
          RobSubstitution subst;
          Lib::VirtualIterator<RobSubstitution*> us = subst.unifiers(l, 0, m, 1, true);
          if (!us.hasNext()) {
            continue;
          }
          us.next();
          std::vector<Literal*> lits;
          for (unsigned p = 0; p < premise->length(); p++) {
            if ((*premise)[p] != l) {
              lits.push_back(subst.apply((*premise)[p], 0));
            }
          }
          for (unsigned p = 0; p < d->length(); p++) {
            if ((*d)[p] != m) {
              lits.push_back(subst.apply((*d)[p], 1));
            }
          }
          res.push_back(keep(build(lits, GeneratingInference2(InferenceRule::RESOLUTION, premise, d))));
        }
      }
    }
    return res;
  }
  std::vector<Clause*> naiveFactoring(Clause* premise)
  {
    std::vector<Clause*> res;
    for (unsigned i = 0; i < premise->numSelected(); i++) {
      Literal* l1 = (*premise)[i];
      if (l1->isEquality() || !l1->isPositive()) {
        continue;
      }
      for (unsigned j = i + 1; j < premise->length(); j++) {
        Literal* l2 = (*premise)[j];
        if (l2->functor() != l1->functor() || l2->isPositive() != l1->isPositive()) {
          continue;
        }
        RobSubstitution subst;
        bool unified = true;
        for (unsigned a = 0; a < l1->arity() && unified; a++) {
          unified = subst.unify((*l1)[a], 0, (*l2)[a], 0);
        }
        if (!unified) {
          continue;
        }
        std::vector<Literal*> lits;
        for (unsigned p = 0; p < premise->length(); p++) {
          if (p != j) {
            lits.push_back(subst.apply((*premise)[p], 0));
          }
        }
        res.push_back(keep(build(lits, GeneratingInference1(InferenceRule::FACTORING, premise))));
      }
    }
    return res;
  }

  unsigned _constrained = 0; // constrained resolvents seen by soundnessRun

  static Texts sorted(Texts t)
  {
    std::sort(t.begin(), t.end());
    return t;
  }

  // For each conclusion and each of some structures: when all premises hold
  // there, the conclusion must too. Counts the (conclusion, structure)
  // pairs whose premises held, and those where the conclusion failed.
  void checkSound(const std::vector<Clause*>& conclusions, uint32_t seed, unsigned& premisesHeld,
                  unsigned& failures, std::ostream& report)
  {
    for (Clause* c : conclusions) {
      std::vector<Clause*> premises;
      for (Unit* u : premisesOf(c)) {
        premises.push_back(u->asClause());
      }
      for (uint32_t s = 0; s < 12; s++) {
        TestSupport::FiniteStructure structure(seed * 1000 + s);
        if (!structure.holdsAll(premises)) {
          continue;
        }
        premisesHeld++;
        if (!structure.holds(c)) {
          failures++;
          report << "unsound: " << c->toString() << " from";
          for (Clause* p : premises) {
            report << " [" << p->toString() << "]";
          }
          report << "\n";
        }
      }
    }
  }

  // Runs both engines on every premise of random sets; see checkSound.
  void soundnessRun(const char* uwa, unsigned& cases, unsigned& premisesHeld, unsigned& failures,
                    std::ostream& report)
  {
    for (uint32_t seed = 1; seed <= 40; seed++) {
      TearDown();
      SetUp();
      setOption("unification_with_abstraction", uwa, "off");
      TestSupport::RandomTerms rt(seed);
      algorithm();
      std::vector<Clause*> active = activeSet(rt, 6);
      for (int rule = 0; rule < 2; rule++) {
        if (rule == 0) {
          engine(new Inferences::BinaryResolution());
        } else {
          engine(new Inferences::Factoring());
        }
        for (Clause* premise : active) {
          std::vector<Clause*> conclusions = generate(premise);
          cases += static_cast<unsigned>(conclusions.size());
          for (Clause* c : conclusions) {
            _constrained += c->inference().rule() == InferenceRule::CONSTRAINED_RESOLUTION;
          }
          checkSound(conclusions, seed, premisesHeld, failures, report);
        }
        _engine->detach();
        _engine.reset();
      }
    }
  }
};

TEST_F(RandomPremisesTest, ConclusionsHoldWhereverThePremisesHold)
{
  // the sample outlasts the process's own default time limit in a
  // sanitizer build
  TestSupport::NoTimeLimit noLimit;
  unsigned cases = 0;
  unsigned premisesHeld = 0;
  unsigned failures = 0;
  std::ostringstream report;
  soundnessRun("off", cases, premisesHeld, failures, report);
  EXPECT_EQ(0u, failures) << report.str();
  EXPECT_LT(100u, cases);
  EXPECT_LT(cases, premisesHeld) << "too few structures satisfy the premises";
  std::cout << "soundness: " << cases << " conclusions, " << premisesHeld
            << " (conclusion, structure) pairs with the premises satisfied\n";
}

TEST_F(RandomPremisesTest, ConclusionsHoldUnderUnificationWithAbstraction)
{
  // The index manager and the rule read the option once per process: a
  // fresh process. Neither it nor this one, waiting for it, holds the time
  // limit the sample outlasts in a sanitizer build.
  TestSupport::NoTimeLimit noLimit;
  TestSupport::inFreshProcess([this] {
    TestSupport::ChildResult r = TestSupport::runInChild([this] {
      unsigned cases = 0;
      unsigned premisesHeld = 0;
      unsigned failures = 0;
      std::ostringstream report;
      soundnessRun("all", cases, premisesHeld, failures, report);
      std::cout << cases << " " << premisesHeld << " " << failures << " " << _constrained << "\n" << report.str();
  });
  ASSERT_TRUE(r.exited) << r.err;
  std::istringstream in(r.out);
  unsigned cases = 0, premisesHeld = 0, failures = 1, constrained = 0;
  in >> cases >> premisesHeld >> failures >> constrained;
  EXPECT_EQ(0u, failures) << r.out;
  EXPECT_LT(100u, cases);
  EXPECT_LT(cases, premisesHeld);
  EXPECT_LE(5u, constrained) << "abstraction produced too few constrained resolvents";
  std::cout << "soundness with abstraction: " << cases << " conclusions (" << constrained << " constrained), "
            << premisesHeld << " pairs with the premises satisfied\n";
  });
}

TEST_F(RandomPremisesTest, EnginesFindExactlyTheNaiveConclusions)
{
  unsigned total = 0;
  for (uint32_t seed = 1; seed <= 60; seed++) {
    SCOPED_TRACE(seed);
    TearDown();
    SetUp();
    TestSupport::RandomTerms rt(seed);
    algorithm();
    std::vector<Clause*> active = activeSet(rt, 8);

    engine(new Inferences::BinaryResolution());
    for (Clause* premise : active) {
      Texts got = sorted(texts(generate(premise)));
      EXPECT_EQ(sorted(texts(naiveResolution(premise, active))), got) << premise->toString();
      total += static_cast<unsigned>(got.size());
    }
    _engine->detach();
    engine(new Inferences::Factoring());
    for (Clause* premise : active) {
      Texts got = sorted(texts(generate(premise)));
      EXPECT_EQ(sorted(texts(naiveFactoring(premise))), got) << premise->toString();
      total += static_cast<unsigned>(got.size());
    }
  }
  EXPECT_LT(100u, total);
}

} // namespace
