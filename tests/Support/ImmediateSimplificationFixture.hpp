/*
 * A fixture for tests of immediate simplifications run standalone, with no
 * saturation algorithm: clauses written as TPTP clause text (literals in
 * the written order, repeats kept), fresh statistics for each test, and
 * every clause made here destroyed at the end, results before premises.
 */
#ifndef TESTS_SUPPORT_IMMEDIATESIMPLIFICATIONFIXTURE_HPP
#define TESTS_SUPPORT_IMMEDIATESIMPLIFICATIONFIXTURE_HPP

#include <algorithm>
#include <string>
#include <vector>

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ParsedUnits.hpp"

namespace TestSupport {

class ImmediateSimplificationFixture : public ParsedUnits {
protected:
  void SetUp() override
  {
    ParsedUnits::SetUp();
    _savedStats = *Lib::env.statistics;
    *Lib::env.statistics = Shell::Statistics();
  }
  void TearDown() override
  {
    for (Kernel::Clause* c : _results) {
      c->destroy();
    }
    for (Kernel::Clause* c : _premises) {
      c->destroy();
    }
    *Lib::env.statistics = _savedStats;
    ParsedUnits::TearDown();
  }

  // The clause of this TPTP clause text, literals in the written order.
  Kernel::Clause* cls(const std::string& text)
  {
    Kernel::Clause* c = parse("cnf(c, axiom, " + text + ").")->head()->asClause();
    // the reader stores a clause's literals last first
    std::reverse(c->literals(), c->literals() + c->length());
    _premises.push_back(c);
    return c;
  }
  Kernel::Clause* cls(const Lib::Stack<Kernel::Literal*>& lits)
  {
    Kernel::Clause* c = Kernel::Clause::fromStack(lits, Kernel::FromInput(Kernel::UnitInputType::AXIOM));
    _premises.push_back(c);
    return c;
  }

  // e's result on c; a new clause is checked to be derived from c alone by
  // rule, and kept to be destroyed at the end.
  Kernel::Clause* simplify(Inferences::ImmediateSimplificationEngine& e, Kernel::Clause* c, Kernel::InferenceRule rule)
  {
    Kernel::Clause* res = e.simplify(c);
    if (res && res != c) {
      _results.push_back(res);
      EXPECT_EQ(rule, res->inference().rule());
      std::vector<Kernel::Unit*> premises;
      const Kernel::Inference& inf = res->inference();
      Kernel::Inference::Iterator it = inf.iterator();
      while (inf.hasNext(it)) {
        premises.push_back(inf.next(it));
      }
      EXPECT_EQ(std::vector<Kernel::Unit*>{c}, premises);
    }
    return res;
  }

  // The clause's literals as printed, "$false" for the empty clause; both
  // sides of a comparison go through the reader, so sharing decides alike
  // how the sides of an equality stand.
  static std::string printed(const Kernel::Clause* c) { return std::string(c->literalsOnlyToString().c_str()); }
  std::string printedAs(const std::string& clauseText) { return printed(cls(clauseText)); }

  static Shell::Statistics& stats() { return *Lib::env.statistics; }

private:
  std::vector<Kernel::Clause*> _premises;
  std::vector<Kernel::Clause*> _results;
  Shell::Statistics _savedStats;
};

} // namespace TestSupport

#endif
