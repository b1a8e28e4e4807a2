// Gaussian variable elimination: the cases worked by hand, and random
// clauses whose conclusion must keep the premise's truth value once the
// eliminated variable takes the value its disequality forces.
#include "Inferences/GaussianVariableElimination.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/NumTraits.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Support/ArithmeticLiterals.hpp"
#include "Support/ReferenceArithmetic.hpp"

namespace {

using namespace Kernel;
using Inferences::GaussianVariableElimination;
using TestSupport::ReferenceArithmetic;

class GaussianVariableEliminationTest : public TestSupport::ArithmeticLiterals {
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
  // The clause of a disjunction, literals in the order the reader keeps.
  Clause* clause(const std::string& disjunction) { return clause(lits(disjunction)); }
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
  Clause* run(Clause* c)
  {
    Clause* res = _gve.simplify(c);
    if (res != c) {
      _made.push_back(res);
      EXPECT_EQ(InferenceRule::GAUSSIAN_VARIABLE_ELIMINATION, res->inference().rule());
    }
    return res;
  }
  static std::string printed(Clause* c) { return c->isEmpty() ? "$false" : c->literalsOnlyToString().c_str(); }

  GaussianVariableElimination _gve;
  std::vector<Clause*> _made; // conclusions
  std::vector<Clause*> _premises;
};

TEST_F(GaussianVariableEliminationTest, HandWorkedCases)
{
  struct Case {
    const char* premise;
    const char* conclusion; // null: unchanged
  } cases[] = {
      {"$sum(X,3) != Y | pi(X)", "pi($sum(X1,$uminus(3)))"},
      // multiplication by 2 is not undone on $int: Y is solved instead
      {"$product(X,2) != Y | pi(X)", "pi(X0)"},
      {"$product(X,2) != Y | pi(Y)", "pi($product(X0,2))"},
      {"$product(Q,2/1) != P | pq(Q)", "pq($product(X3,$quotient(1/1,2/1)))"},
      {"$uminus(X) != a | pi(X)", "pi($uminus(a))"},
      // a solution holding the variable is passed over
      {"$sum(X,X) != Y | pi(X)", "pi(X0)"},
      {"$sum(X,a) != X | pi(X)", nullptr},
      {"X != X | pi(X)", nullptr},
      // only negative equalities; the first solvable one in clause order
      {"$sum(X,3) = Y | pi(X)", nullptr},
      {"pi(X) | $sum(X,1) != a | $sum(Y,2) != a | pi(Y)", "pi($sum(a,$uminus(1))) | a != $sum(X1,2) | pi(X1)"},
      // a unit disequality free of its variable leaves the empty clause
      {"$sum(X,3) != a", "$false"},
      // under an uninterpreted function nothing is reached
      {"$sum(a,a) != $sum(a,1) | pi(X)", nullptr},
  };
  for (const Case& k : cases) {
    Clause* c = clause(k.premise);
    Clause* res = run(c);
    if (!k.conclusion) {
      EXPECT_EQ(c, res) << k.premise;
    } else {
      ASSERT_NE(c, res) << k.premise;
      EXPECT_EQ(k.conclusion, printed(res)) << printed(c);
    }
  }
}

TEST_F(GaussianVariableEliminationTest, AVariableSideIsSolvedWhateverItsSort)
{
  // X != f(Y) | p(X) over $i
  Literal* p = lits("q1(c1)")[0];
  unsigned f = Lib::env.signature->addFunction("f", 1);
  TermList fy(Term::create1(f, TermList(1, false)));
  Literal* diseq = Literal::createEquality(false, TermList(0, false), fy, Sorts::SRT_DEFAULT);
  Literal* px = Literal::create1(p->functor(), true, TermList(0, false));
  Clause* res = run(clause(std::vector<Literal*>{diseq, px}));
  ASSERT_EQ(1u, res->length());
  EXPECT_EQ(Literal::create1(p->functor(), true, fy), (*res)[0]);
  // X != f(X) stays
  TermList fx(Term::create1(f, TermList(0, false)));
  Clause* occurs = clause(std::vector<Literal*>{Literal::createEquality(false, TermList(0, false), fx, Sorts::SRT_DEFAULT), px});
  EXPECT_EQ(occurs, run(occurs));
}

// Random clauses: w(X) != o | L1 | ... where w wraps X in sums with
// numerals, unary minus and products by invertible numerals, o and the
// literals are terms over X, Y, Z. For random values of Y and Z, with X
// the value the disequality forces (computed here by undoing w on
// numbers), the conclusion has the premise's truth value.
class GaussianRandomTest : public GaussianVariableEliminationTest {
protected:
  struct Sort {
    unsigned sort;
    bool integer;
    Theory::Interpretation sum, minus, product, less;
  };

  TermList numeral(const Sort& s, int n, int d = 1)
  {
    if (s.integer) {
      return TermList(theory->representConstant(IntegerConstantType(n)));
    }
    return TermList(theory->representConstant(RationalConstantType(n, d)));
  }
  TermList op(Theory::Interpretation i, std::initializer_list<TermList> args)
  {
    unsigned fn = Lib::env.signature->getInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i));
    return TermList(Term::create(fn, args));
  }

  // A term over the variables 1 and 2 and small numerals.
  TermList rest(const Sort& s, unsigned depth)
  {
    std::uniform_int_distribution<int> pick(0, depth == 0 ? 2 : 5);
    switch (pick(_rng)) {
    case 0: return TermList(1, false);
    case 1: return TermList(2, false);
    case 2: return numeral(s, std::uniform_int_distribution<int>(-5, 5)(_rng));
    case 3: return op(s.sum, {rest(s, depth - 1), rest(s, depth - 1)});
    case 4: return op(s.minus, {rest(s, depth - 1)});
    default: return op(s.product, {numeral(s, std::uniform_int_distribution<int>(-3, 3)(_rng)), rest(s, depth - 1)});
    }
  }
  // Any term of the three variables, for the other literals.
  TermList any(const Sort& s, unsigned depth)
  {
    if (depth > 0 && std::uniform_int_distribution<int>(0, 2)(_rng) == 0) {
      return op(s.sum, {any(s, depth - 1), any(s, depth - 1)});
    }
    if (std::uniform_int_distribution<int>(0, 2)(_rng) == 0) {
      return TermList(0, false);
    }
    return rest(s, depth);
  }

  // One wrapping step around inner, and how to undo it on a number.
  struct Step {
    int kind; // 0 sum on the left, 1 sum on the right, 2 minus, 3 product
    ReferenceArithmetic::Fraction c;
  };

  std::mt19937 _rng{7};
};

TEST_F(GaussianRandomTest, TheConclusionKeepsThePremisesTruth)
{
  using Fraction = ReferenceArithmetic::Fraction;
  const Sort sorts[] = {
      {Sorts::SRT_INTEGER, true, Theory::INT_SUM, Theory::INT_UMINUS, Theory::INT_PRODUCT, Theory::INT_LESS},
      {Sorts::SRT_RATIONAL, false, Theory::RAT_SUM, Theory::RAT_UMINUS, Theory::RAT_PRODUCT, Theory::RAT_LESS},
  };
  unsigned compared = 0;
  unsigned mismatches = 0;
  for (const Sort& s : sorts) {
    unsigned lessPred = Lib::env.signature->getInterpretingSymbol(s.less, theory->getNonpolymorphicOperatorType(s.less));
    for (unsigned round = 0; round < 150; round++) {
      // w(X), built outwards, with its steps
      TermList w(0, false);
      std::vector<Step> steps;
      unsigned depth = std::uniform_int_distribution<unsigned>(1, 4)(_rng);
      for (unsigned i = 0; i < depth; i++) {
        int kind = std::uniform_int_distribution<int>(0, 3)(_rng);
        int n = std::uniform_int_distribution<int>(-4, 4)(_rng);
        if (kind == 3) {
          n = n == 0 ? 3 : n;
          if (s.integer) {
            n = n > 0 ? 1 : -1;
          }
          w = op(s.product, {w, numeral(s, n)});
        } else if (kind == 2) {
          w = op(s.minus, {w});
        } else {
          w = kind == 0 ? op(s.sum, {numeral(s, n), w}) : op(s.sum, {w, numeral(s, n)});
        }
        steps.push_back({kind, Fraction::of(n)});
      }
      TermList o = rest(s, 2);
      std::vector<Literal*> ls{Literal::createEquality(false, w, o, s.sort)};
      if ((*ls[0])[0] != w) {
        // sharing put o first, and a variable of o may be solved first
        continue;
      }
      unsigned others = std::uniform_int_distribution<unsigned>(1, 3)(_rng);
      for (unsigned i = 0; i < others; i++) {
        bool pos = std::uniform_int_distribution<int>(0, 1)(_rng) == 1;
        if (std::uniform_int_distribution<int>(0, 1)(_rng) == 0) {
          ls.push_back(Literal::create2(lessPred, pos, any(s, 2), any(s, 2)));
        } else {
          ls.push_back(Literal::createEquality(pos, any(s, 2), any(s, 2), s.sort));
        }
      }
      Clause* premise = clause(ls);
      Clause* conclusion = run(premise);
      ASSERT_NE(premise, conclusion) << printed(premise);
      for (unsigned v = 0; v < 5; v++) {
        ReferenceArithmetic::Assignment a;
        a[1] = Fraction::of(std::uniform_int_distribution<int>(-9, 9)(_rng));
        a[2] = Fraction::of(std::uniform_int_distribution<int>(-9, 9)(_rng));
        ReferenceArithmetic::Value ov = ReferenceArithmetic(a).eval(o);
        if (!ov.exact() || ov.stops()) {
          continue;
        }
        // undo the steps, outermost first
        Fraction x = ov.q;
        for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
          switch (it->kind) {
          case 0:
          case 1: x = Fraction::of(x.num * it->c.den - it->c.num * x.den, x.den * it->c.den); break;
          case 2: x = Fraction::of(-x.num, x.den); break;
          default: x = Fraction::of(x.num * it->c.den, x.den * it->c.num); break;
          }
        }
        a[0] = x;
        auto truthOf = [&](Clause* c, const ReferenceArithmetic::Assignment& asg) -> std::optional<bool> {
          bool any = false;
          for (unsigned i = 0; i < c->length(); i++) {
            std::optional<bool> t = ReferenceArithmetic(asg).truth((*c)[i]);
            if (!t) {
              return std::nullopt;
            }
            any = any || *t;
          }
          return any;
        };
        std::optional<bool> before = truthOf(premise, a);
        ReferenceArithmetic::Assignment rest = a;
        rest.erase(0);
        std::optional<bool> after = truthOf(conclusion, rest);
        if (!before || !after) {
          continue;
        }
        compared++;
        if (*before != *after) {
          mismatches++;
          ADD_FAILURE() << printed(premise) << " => " << printed(conclusion);
        }
      }
    }
  }
  EXPECT_EQ(0u, mismatches);
  EXPECT_GT(compared, 200u);
}

} // namespace
