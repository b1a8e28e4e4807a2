// The consequence finder's reports on new propositional clauses and the
// labels it then keeps from activation; and the label finder's record.
#include "Saturation/ConsequenceFinder.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SharedSet.hpp"
#include "Saturation/LabelFinder.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ProblemText.hpp"
#include "Support/UnitFixture.hpp"

using Kernel::Clause;
using Kernel::Literal;

namespace {

class ConsequenceFinderTest : public TestSupport::UnitFixture {
protected:
  void SetUp() override
  {
    UnitFixture::SetUp();
    // The finder's reports go to the priority output, so they land in _out where a test can
    // compare them. The environment outlives the fixture, so TearDown must clear the pointer
    // before _out is destroyed.
    Lib::env.setPriorityOutput(&_out);
  }
  void TearDown() override
  {
    Lib::env.setPriorityOutput(nullptr);
    UnitFixture::TearDown();
  }

  // "l1 | ~l2 | p": 0-ary predicates, those whose name starts with l are
  // labels; a leading "*" gives the clause a split set.
  static Clause* clauseOf(std::string text)
  {
    bool withSplits = !text.empty() && text[0] == '*';
    if (withSplits) {
      text = text.substr(1);
    }
    Lib::Stack<Literal*> lits;
    std::istringstream words(text);
    for (std::string w; words >> w;) {
      // Words are split at white space, so a bar needs spaces around it: "l1|p" would be read as
      // one predicate name.
      if (w == "|") {
        continue;
      }
      bool positive = w[0] != '~';
      std::string name = positive ? w : w.substr(1);
      unsigned p = pred(name.c_str(), 0);
      if (name[0] == 'l') {
        // The mark belongs to the predicate symbol, not to the clause, and ~l2 marks l2 too
        // because the sign is stripped first.
        Lib::env.signature->getPredicate(p)->markLabel();
      }
      lits.push(Literal::create(p, 0, positive, false, nullptr));
    }
    Clause* cl = Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
    if (withSplits) {
      unsigned level = 0;
      cl->setSplits(Lib::SharedSet<unsigned>::getFromArray(&level, 1));
    }
    return cl;
  }
  std::string output()
  {
    std::string s = _out.str();
    _out.str("");
    return s;
  }

  std::ostringstream _out;
};

TEST_F(ConsequenceFinderTest, PureLabelClausesAndTheirConsequences)
{
  struct Case {
    std::vector<std::string> clauses;
    std::string output;
  } cases[] = {
      {{"l1"}, "Pure cf clause: l1\nConsequence found: l1\n"},
      {{"l1 | ~l2"}, "Pure cf clause: l1 | ~l2\nConsequence found: l1\n"},
      // only the simplified form would be pure
      {{"l1 | l1"}, ""},
      {{"~l1 | ~l2"}, "Pure cf clause: ~l1 | ~l2\n"},
      {{"l1 | l2"}, "Pure cf clause: l1 | l2\n"},
      {{"l1 | ~l2", "l1"}, "Pure cf clause: l1 | ~l2\nConsequence found: l1\nPure cf clause: l1\n"},
      {{"l1 | p"}, ""},
      {{"*l1"}, ""},
      {{"l1 | ~l1"}, ""},
  };
  for (const Case& c : cases) {
    // Found labels are kept per finder. A new one for each case lets l1 be reported again, while
    // within the case of l1 | ~l2 followed by l1 the second clause is printed as pure but its
    // label is not reported twice.
    Saturation::ConsequenceFinder cf;
    for (const std::string& text : c.clauses) {
      cf.onNewPropositionalClause(clauseOf(text));
    }
    // A consequence needs exactly one positive literal in the pure clause: l1 | ~l2 has one, ~l1 |
    // ~l2 has none and l1 | l2 has two, so the last two are printed without a consequence.
    EXPECT_EQ(c.output, output()) << ::testing::PrintToString(c.clauses);
  }
}

TEST_F(ConsequenceFinderTest, AConsequenceKeepsItsClausesFromActivation)
{
  Saturation::ConsequenceFinder cf;
  Clause* withL1 = clauseOf("~l1 | p");
  Clause* withL2 = clauseOf("l2 | p");
  EXPECT_FALSE(cf.isRedundant(withL1));
  cf.onNewPropositionalClause(clauseOf("l1 | ~l2"));
  // The sign of the label does not matter: finding l1 makes a clause with ~l1 redundant. l2 occurs
  // only negated in the reported clause, so it is not found and withL2 is kept.
  EXPECT_TRUE(cf.isRedundant(withL1));
  EXPECT_FALSE(cf.isRedundant(withL2));
  EXPECT_FALSE(cf.isRedundant(clauseOf("p")));
}

TEST_F(ConsequenceFinderTest, TheLabelFinderRecordsUnitLabels)
{
  struct Case {
    std::vector<std::string> clauses;
    std::vector<std::string> labels;
  } cases[] = {
      {{"l1", "l1", "~l2"}, {"l1", "l1", "l2"}},
      {{"l1 | l2", "*l1", "p", ""}, {}},
  };
  for (const Case& c : cases) {
    Saturation::LabelFinder lf;
    for (const std::string& text : c.clauses) {
      lf.onNewPropositionalClause(clauseOf(text));
    }
    std::vector<std::string> labels;
    for (unsigned i = 0; i < lf.getFoundLabels().size(); i++) {
      labels.push_back(Lib::env.signature->predicateName(lf.getFoundLabels()[i]).c_str());
    }
    // The record holds predicate numbers in order of arrival, without sign and with repeats, so
    // l1, l1, ~l2 is kept as l1, l1, l2.
    EXPECT_EQ(c.labels, labels) << ::testing::PrintToString(c.clauses);
  }
}

class ConsequenceEliminationLoopTest : public TestSupport::ProblemText {
protected:
  void SetUp() override
  {
    ProblemText::SetUp();
    _savedStats = *Lib::env.statistics;
    Lib::env.setPriorityOutput(&_out);
  }
  void TearDown() override
  {
    Lib::env.setPriorityOutput(nullptr);
    *Lib::env.statistics = _savedStats;
    ProblemText::TearDown();
  }

  std::ostringstream _out;
  Shell::Statistics _savedStats;
};

// The heavy clause waits in passive when l1 is found; it is removed once
// the new clauses are processed, and the unit l1 itself, selected later, is
// not activated.
TEST_F(ConsequenceEliminationLoopTest, TheClausesOfAFoundLabelNeverBecomeActive)
{
  Kernel::Problem prb(units("cnf(p, axiom, p(a)). cnf(p_l1, axiom, ~p(X) | l1). "
                            "cnf(heavy, axiom, l1 | q(f(f(f(a)))) | r(f(f(f(a)))))."));
  // Parsing has created l1 as an ordinary predicate. It is marked as a label before the loop runs,
  // so that the unit l1, derived from p(a) and ~p(X) | l1, counts as a pure label clause.
  Lib::env.signature->getPredicate(Lib::env.signature->getPredicateNumber("l1", 0))->markLabel();
  Clause* heavy = nullptr;
  for (Lib::VirtualIterator<Clause*> it = prb.clauseIterator(); it.hasNext();) {
    Clause* cl = it.next();
    // The input clauses have lengths 1, 2 and 3, so the length alone picks out the heavy one.
    if (cl->length() == 3) {
      heavy = cl;
    }
  }
  ASSERT_NE(nullptr, heavy);
  Shell::Options opt;
  opt.set(vstring("mode"), vstring("consequence_elimination"));
  opt.set(vstring("avatar"), vstring("off"));
  opt.set(vstring("show_active"), vstring("on"));
  std::unique_ptr<Kernel::MainLoop> loop(Kernel::MainLoop::createFromOptions(prb, opt));
  struct Watch {
    void removed(Clause* cl) { heavyRemoved |= cl == heavy; }
    void selected(Clause* cl) { heavySelected |= cl == heavy; }
    Clause* heavy;
    bool heavyRemoved = false;
    bool heavySelected = false;
  } watch{heavy};
  Saturation::PassiveClauseContainer* passive =
      dynamic_cast<Saturation::SaturationAlgorithm&>(*loop).getPassiveClauseContainer();
  Lib::SubscriptionData subs[] = {passive->removedEvent.subscribe(&watch, &Watch::removed),
                                  passive->selectedEvent.subscribe(&watch, &Watch::selected)};
  loop->run();
  EXPECT_TRUE(watch.heavyRemoved) << _out.str();
  EXPECT_FALSE(watch.heavySelected);
  // watch is declared after loop and so is destroyed first; unsubscribing here keeps the passive
  // container from reporting to a dead object while the loop is torn down.
  for (auto& sub : subs) {
    sub->unsubscribe();
  }
  std::string out = _out.str();
  EXPECT_NE(std::string::npos, out.find("Pure cf clause: l1\nConsequence found: l1\n")) << out;
  EXPECT_EQ(std::string::npos, out.find("q(f(f(f(a))))")) << out;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    // rfind with position 0 is a prefix test, so this catches activation lines whose clause is
    // exactly l1. The dot before it and the bracket after it keep a longer clause such as ~p(X) |
    // l1 from matching.
    EXPECT_FALSE(line.rfind("[SA] active: ", 0) == 0 && line.find(". l1 [") != std::string::npos) << line;
  }
  EXPECT_EQ(Clause::NONE, heavy->store());
}

} // namespace
