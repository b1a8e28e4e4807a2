/*
 * A fixture for tests of units, clauses and formulas: a fresh signature and
 * term-sharing table (FreshSignature), the unit counters put back at the end,
 * and short ways to build literals and clauses.
 *
 * Clauses numbered before the preprocessing boundary are never freed by the
 * freeing rule; tests that want the rule live call endPreprocessing() first.
 */
#ifndef TESTS_SUPPORT_UNITFIXTURE_HPP
#define TESTS_SUPPORT_UNITFIXTURE_HPP

#include <initializer_list>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Unit.hpp"
#include "Runtime/Stack.hpp"
#include "Support/FreshSignature.hpp"

namespace TestSupport {

class UnitFixture : public FreshSignature {
protected:
  void SetUp() override
  {
    FreshSignature::SetUp();
    _lastNumber = Kernel::Unit::getLastNumber();
    _boundary = Kernel::Unit::getFirstNonPreprocessingNumber();
    // Tests start before the end of preprocessing.
    Kernel::Unit::resetNumberingForTesting(_lastNumber, 0);
  }
  void TearDown() override
  {
    Kernel::Unit::resetNumberingForTesting(Kernel::Unit::getLastNumber(), _boundary);
    FreshSignature::TearDown();
  }

  static void endPreprocessing() { Kernel::Unit::onPreprocessingEnd(); }

  // p(args...) or ~p(args...), the predicate added on first use
  static Kernel::Literal* lit(const char* p, bool positive, std::initializer_list<Kernel::TermList> args = {})
  {
    return Kernel::Literal::create(pred(p, static_cast<unsigned>(args.size())), positive, args);
  }
  static Kernel::Literal* eq(bool positive, Kernel::TermList l, Kernel::TermList r)
  {
    return Kernel::Literal::createEquality(positive, l, r, 0);
  }

  static Kernel::Clause* clause(std::initializer_list<Kernel::Literal*> lits, const Kernel::Inference& inf)
  {
    Lib::Stack<Kernel::Literal*> st;
    for (Kernel::Literal* l : lits) {
      st.push(l);
    }
    return Kernel::Clause::fromStack(st, inf);
  }
  static Kernel::Clause* input(std::initializer_list<Kernel::Literal*> lits,
                               Kernel::UnitInputType t = Kernel::UnitInputType::AXIOM)
  {
    return clause(lits, Kernel::FromInput(t));
  }

private:
  unsigned _lastNumber;
  unsigned _boundary;
};

} // namespace TestSupport

#endif
