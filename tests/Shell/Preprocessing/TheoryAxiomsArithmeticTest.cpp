// The arithmetic axioms hold in exact arithmetic: every clause of every
// family and number sort, instantiated with random numerals that lean
// towards the edges of the 32-bit range, has a literal that the reference
// evaluator finds true. A literal that divides by 0 has no value, so an
// instance that divides by 0 passes only through its guard.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Theory.hpp"
#include "Shell/Preprocessing/TheoryAxioms.hpp"
#include "Support/ParsedUnits.hpp"
#include "Support/ReferenceArithmetic.hpp"

using namespace Kernel;
using TestSupport::ReferenceArithmetic;
typedef ReferenceArithmetic::Fraction Fraction;
typedef ReferenceArithmetic::Big Big;

namespace {

class TheoryAxiomsArithmeticTest : public TestSupport::ParsedUnits {
protected:
  std::mt19937 _rng{20261227};

  Big pick(std::initializer_list<Big> edges)
  {
    std::vector<Big> e(edges);
    return e[_rng() % e.size()];
  }
  Fraction integer()
  {
    switch (_rng() % 3) {
    case 0: return Fraction::of(pick({0, 1, -1, 2, -2, INT_MAX, INT_MIN}));
    case 1: return Fraction::of(static_cast<Big>(_rng() % 21) - 10);
    default: return Fraction::of(static_cast<int32_t>(_rng()));
    }
  }
  Fraction fraction()
  {
    switch (_rng() % 4) {
    case 0: return Fraction::of(pick({0, 1, -1, 2, -2, INT_MAX, INT_MIN, 7, -7}), pick({1, 2}));
    case 1: return Fraction::of(static_cast<Big>(_rng() % 41) - 20, static_cast<Big>(_rng() % 9) + 1);
    case 2: return Fraction::of(static_cast<int32_t>(_rng()), pick({1, 2, 3, 7}));
    default: return integer();
    }
  }

  // The clauses that apply adds to the problem.
  static std::vector<Clause*> axiomsOf(const std::string& problem)
  {
    Problem prb(parse(problem));
    unsigned before = static_cast<unsigned>(UnitList::length(prb.units()));
    Shell::TheoryAxioms(prb).apply();
    std::vector<Clause*> res;
    unsigned n = static_cast<unsigned>(UnitList::length(prb.units())) - before;
    UnitList* c = prb.units();
    for (unsigned i = 0; i < n; i++, c = c->tail()) {
      res.push_back(c->head()->asClause());
    }
    return res;
  }

  static bool isWitnessAxiom(Clause* c)
  {
    return c->inference().rule() == InferenceRule::THEORY_AXIOM_DIVIDES_WITNESS;
  }

  // Whether the instance of c under a is true; what went wrong otherwise.
  static bool holds(Clause* c, const ReferenceArithmetic::Assignment& a, std::string& why)
  {
    ReferenceArithmetic ref(a);
    if (isWitnessAxiom(c)) {
      // ~$divides(n,X1) | $product(f(n,X1),n) = X1: when n divides X1 the
      // witness X1/n (any value when both are 0) makes the product X1
      std::optional<bool> notDivides = ref.truth((*c)[0]);
      if (notDivides == std::nullopt) {
        why = "no value for the divides literal";
        return false;
      }
      if (*notDivides) {
        return true;
      }
      Fraction n = *ReferenceArithmetic::numeral(*(*c)[0]->nthArgument(0));
      Fraction x = a.at(1);
      return n.num == 0 ? x.num == 0 : (x.num / n.num) * n.num == x.num;
    }
    for (unsigned i = 0; i < c->length(); i++) {
      std::optional<bool> t = ref.truth((*c)[i]);
      if (t == true) {
        return true;
      }
      if (t == std::nullopt) {
        why += " no value for literal " + std::to_string(i) + ";";
      }
    }
    return false;
  }

  // Instantiates every clause of problem with draws random assignments.
  void checkAll(const std::string& problem, bool integral, unsigned expectedClauses)
  {
    std::vector<Clause*> axioms = axiomsOf(problem);
    ASSERT_EQ(expectedClauses, axioms.size()) << problem;
    unsigned failures = 0;
    for (Clause* c : axioms) {
      for (unsigned draw = 0; draw < 3000; draw++) {
        ReferenceArithmetic::Assignment a;
        for (unsigned v = 0; v < 4; v++) {
          a[v] = integral ? integer() : fraction();
        }
        std::string why;
        if (!holds(c, a, why) && failures++ < 10) {
          ADD_FAILURE() << c->literalsOnlyToString() << " [" << ruleName(c) << "] fails at X0=" << a[0].toString()
                        << " X1=" << a[1].toString() << " X2=" << a[2].toString() << " X3=" << a[3].toString()
                        << ":" << why;
        }
      }
    }
    EXPECT_EQ(0u, failures) << problem;
  }

  static std::string ruleName(Clause* c) { return std::to_string(static_cast<unsigned>(c->inference().rule())); }
};

} // namespace

TEST_F(TheoryAxiomsArithmeticTest, IntegerRingAndDivision)
{
  // the multiplication family, the division family and the successor gap
  checkAll("tff(a, axiom, ![X: $int, Y: $int]: $quotient_e(X, Y) != $remainder_e($product(X, Y), $abs(Y))).",
           true, 23);
}

TEST_F(TheoryAxiomsArithmeticTest, IntegerDivides)
{
  for (int n : {2, -3, 0, INT_MAX, INT_MIN}) {
    sig()->addDivisorNumeral(TermList(theory->representConstant(IntegerConstantType(n))));
  }
  checkAll("tff(a, axiom, ![X: $int]: $divides(2, X)).", true, 17 + 10 + 1);
}

TEST_F(TheoryAxiomsArithmeticTest, FractionalFamilies)
{
  const char* rat = "tff(a, axiom, ![X: $rat, Y: $rat]: $quotient($product(X, Y), $floor(X)) != "
                    "$sum($ceiling(Y), $truncate(X))).";
  const char* real = "tff(a, axiom, ![X: $real, Y: $real]: $quotient($product(X, Y), $floor(X)) != "
                     "$sum($ceiling(Y), $truncate(X))).";
  // multiplication, quotient, floor, ceiling and truncate
  checkAll(rat, false, 17 + 2 + 2 + 2 + 4);
  checkAll(real, false, 17 + 2 + 2 + 2 + 4);
}
