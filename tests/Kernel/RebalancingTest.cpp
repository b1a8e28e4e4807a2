// Rebalancing: the positions a literal is solved at, in their order, with
// the solved side of each, over the number-theory inverter.
#include "Kernel/Rebalancing.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kernel/Inverters.hpp"
#include "Kernel/Term.hpp"
#include "Support/ArithmeticLiterals.hpp"

namespace {

using namespace Kernel;
using Rebalancing::BalanceIter;
using Rebalancing::InversionContext;
using Rebalancing::Inverters::NumberTheoryInverter;

class RebalancingTest : public TestSupport::ArithmeticLiterals {
protected:
  // "position => solved side" for every position, in order.
  static std::vector<std::string> positions(Literal* lit)
  {
    std::vector<std::string> res;
    for (BalanceIter<NumberTheoryInverter> it(lit); it.inRange(); it.incrementPath()) {
      res.push_back(std::string(it.positionTerm().toString().c_str()) + " => " +
                    it.solvedSide().toString().c_str());
    }
    return res;
  }
};

// Variables as the reader numbers them: X0 X, X1 Y ($int), X2 Q, X3 P
// ($rat), X4 R, X5 S ($real). A literal is written with the side that
// sharing puts first first (a compound term before a variable, an older
// term before a newer one); a case fails saying how it was read.
TEST_F(RebalancingTest, PositionsInOrderWithTheirSolvedSides)
{
  struct Case {
    const char* literal;
    std::vector<std::string> positions;
  } cases[] = {
      {"$sum(X,3) != Y",
       {"$sum(X0,3) => X1", "X0 => $sum(X1,$uminus(3))", "3 => $sum(X1,$uminus(X0))", "X1 => $sum(X0,3)"}},
      {"$sum(Y,1) != X", {"$sum(X1,1) => X0", "X1 => $sum(X0,$uminus(1))", "1 => $sum(X0,$uminus(X1))",
                          "X0 => $sum(X1,1)"}},
      // nested: the minus, then inside the sum, depth first
      {"$uminus($sum(Q,P)) = b",
       {"$uminus($sum(X2,X3)) => b", "$sum(X2,X3) => $uminus(b)", "X2 => $sum($uminus(b),$uminus(X3))",
        "X3 => $sum($uminus(b),$uminus(X2))", "b => $uminus($sum(X2,X3))"}},
      // $int products undo only 1 and -1
      {"$product(X,2) = Y", {"$product(X0,2) => X1", "X1 => $product(X0,2)"}},
      {"$product(X,-1) = Y", {"$product(X0,-1) => X1", "X0 => $product(-1,X1)", "X1 => $product(X0,-1)"}},
      {"$product(X,1) = Y", {"$product(X0,1) => X1", "X0 => X1", "X1 => $product(X0,1)"}},
      // $rat products undo every numeral but 0
      {"$product(Q,1/2) = P",
       {"$product(X2,1/2) => X3", "X2 => $product(X3,$quotient(1/1,1/2))", "X3 => $product(X2,1/2)"}},
      {"$product(Q,0/1) = P", {"$product(X2,0/1) => X3", "X3 => $product(X2,0/1)"}},
      {"b = $product(Q,P)", {"b => $product(X2,X3)", "$product(X2,X3) => b"}},
      // nothing under an uninterpreted function
      {"pi($sum(X, 1))", {}},
      {"$sum(a,X) = Y", {"$sum(a,X0) => X1", "a => $sum(X1,$uminus(X0))", "X0 => $sum(X1,$uminus(a))",
                         "X1 => $sum(a,X0)"}},
      // variables and constants: the two whole sides
      {"X = Y", {"X0 => X1", "X1 => X0"}},
      {"3 = a", {"3 => a", "a => 3"}},
  };
  for (const Case& k : cases) {
    Literal* l = lit(k.literal);
    if (l->arity() != 2) {
      // a one-argument predicate has no second side to solve with
      continue;
    }
    EXPECT_EQ(k.positions, positions(l)) << k.literal << " read as " << text(l);
  }
}

TEST_F(RebalancingTest, WhatTheInverterUndoes)
{
  struct Case {
    const char* term; // the first side of an equality with b or Y
    unsigned arg;
    bool canInvert;
  } cases[] = {
      {"$uminus(X) = Y", 0, true},   {"$sum(X,Y) = a", 0, true},    {"$sum(X,Y) = a", 1, true},
      {"$product(X,1) = Y", 0, true}, {"$product(1,X) = Y", 1, true}, {"$product(X,3) = Y", 0, false},
      {"$product(X,Y) = a", 0, false}, {"$product(Q,-2/1) = P", 0, true}, {"$product(Q,0/1) = P", 0, false},
      {"$product(R,2.5) = S", 0, true}, {"$product(R,0.0) = S", 0, false}, {"$quotient(Q,2/1) = P", 0, false},
      {"$difference(X,Y) = a", 0, false},
  };
  for (const Case& k : cases) {
    Literal* l = lit(k.term);
    TermList side = (*l)[0];
    ASSERT_TRUE(side.isTerm()) << k.term << " read as " << text(l);
    EXPECT_EQ(k.canInvert, NumberTheoryInverter::canInvertTop(InversionContext(side.term(), (*l)[1], k.arg)))
        << k.term << " argument " << k.arg;
  }
}

} // namespace
