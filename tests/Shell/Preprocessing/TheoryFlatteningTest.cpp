// Theory flattening: the cases worked by hand under each setting of its two
// flags, the unit list it relinks, and random clauses over random finite
// tables of their uninterpreted functions, which must keep their truth
// value under every assignment tried.
#include "Shell/Preprocessing/TheoryFlattening.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Signature.hpp"
#include "Kernel/Sorts.hpp"
#include "Kernel/Term.hpp"
#include "Kernel/Theory.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/List.hpp"
#include "Runtime/Stack.hpp"
#include "Support/ArithmeticLiterals.hpp"
#include "Support/ReferenceArithmetic.hpp"

namespace {

using namespace Kernel;
using Shell::TheoryFlattening;
using TestSupport::ReferenceArithmetic;

class TheoryFlatteningTest : public TestSupport::ArithmeticLiterals {
protected:
  void SetUp() override
  {
    ArithmeticLiterals::SetUp();
    // f and g: uninterpreted functions on $int; qi: a predicate of two
    parse("tff(tf, type, f: $int > $int). tff(tg, type, g: ($int * $int) > $int)."
          "tff(tq, type, qi: ($int * $int) > $o).");
    // the fixture's own symbols, declared by its first reading
    lits("pi(a) | qi(a,a)");
  }
  Clause* clause(const std::string& disjunction)
  {
    Lib::Stack<Literal*> st;
    for (Literal* l : lits(disjunction)) {
      st.push(l);
    }
    return Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
  }
  static std::string printed(Clause* c) { return c->literalsOnlyToString().c_str(); }
};

TEST_F(TheoryFlatteningTest, HandWorkedCases)
{
  struct Case {
    const char* clause;
    bool recursive;
    bool sharing;
    const char* result; // null: the same clause back
  } cases[] = {
      // X0 is the clause's own variable; fresh ones start above the largest
      {"pi($sum(X,1))", true, false, "$sum(X0,1) != X1 | pi(X1)"},
      {"pi($sum(X,1))", false, false, "pi(X1) | $sum(X0,1) != X1"},
      {"$less(f(a),3)", true, false, "f(a) != X1 | $less(X1,3)"},
      {"pi(5)", true, false, nullptr},
      {"a = 5", true, false, nullptr},
      {"f(a) = 5", true, false, "a != X1 | 5 = f(X1)"},
      {"$sum(X,1) = f(a)", true, false, "f(a) != X1 | $sum(X0,1) = X1"},
      {"pi($sum(X,1)) | pi($sum(X,1))", true, false,
       "$sum(X0,1) != X1 | pi(X1) | $sum(X0,1) != X2 | pi(X2)"},
      {"pi($sum(X,1)) | pi($sum(X,1))", true, true, "$sum(X0,1) != X1 | pi(X1) | pi(X1)"},
      // recursion takes the inner mismatch out of what it took out
      {"pi($sum(f(X),1))", true, false, "f(X0) != X2 | $sum(X2,1) != X1 | pi(X1)"},
      {"pi($sum(f(X),1))", false, false, "pi(X1) | $sum(f(X0),1) != X1"},
      // a quotient by zero counts as uninterpreted inside a term only
      {"$less($sum($quotient(Q,0/1),1/1),P)", true, false,
       "$quotient(X2,0/1) != X4 | $less($sum(X4,1/1),X3)"},
      {"$less($quotient(Q,0/1),P)", true, false, nullptr},
      {"$less($quotient(Q,2/1),P)", true, false, nullptr},
      {"p", true, false, nullptr},
      {"pi(X) | qi(X,Y) | $less(X,Y)", true, false, nullptr},
  };
  for (const Case& k : cases) {
    Clause* c = clause(k.clause);
    TheoryFlattening flattener(k.recursive, k.sharing);
    Clause* res = flattener.apply(c);
    std::string label = std::string(k.clause) + (k.recursive ? " recursive" : "") + (k.sharing ? " sharing" : "");
    if (!k.result) {
      EXPECT_EQ(c, res) << label << ": " << printed(res);
      continue;
    }
    ASSERT_NE(c, res) << label;
    EXPECT_EQ(k.result, printed(res)) << label << " from " << printed(c);
    EXPECT_EQ(InferenceRule::THEORY_FLATTENING, res->inference().rule());
  }
}

TEST_F(TheoryFlatteningTest, AClauseWithoutVariablesNumbersFromOne)
{
  Clause* c = clause("$less(f(a),3)");
  Clause* res = TheoryFlattening(true, false).apply(c);
  EXPECT_EQ("f(a) != X1 | $less(X1,3)", printed(res));
}

TEST_F(TheoryFlatteningTest, TheListGetsTheChangedClausesNewestFirst)
{
  Clause* same1 = clause("pi(X)");
  Clause* changed1 = clause("pi($sum(X,1))");
  Clause* same2 = clause("$less(X,3)");
  Clause* changed2 = clause("$less(f(a),3)");
  Lib::List<Unit*>* units = nullptr;
  for (Clause* c : {changed2, same2, changed1, same1}) {
    Lib::List<Unit*>::push(c, units);
  }
  ASSERT_TRUE(TheoryFlattening(true, false).apply(units));
  std::vector<Unit*> got;
  for (auto* l = units; l; l = l->tail()) {
    got.push_back(l->head());
  }
  ASSERT_EQ(4u, got.size());
  EXPECT_EQ("f(a) != X1 | $less(X1,3)", printed(got[0]->asClause()));
  EXPECT_EQ("$sum(X0,1) != X1 | pi(X1)", printed(got[1]->asClause()));
  EXPECT_EQ(same1, got[2]);
  EXPECT_EQ(same2, got[3]);

  Lib::List<Unit*>* unchanged = nullptr;
  Lib::List<Unit*>::push(same1, unchanged);
  EXPECT_FALSE(TheoryFlattening(true, false).apply(unchanged));
  EXPECT_EQ(same1, unchanged->head());
  Lib::List<Unit*>::destroy(units);
  Lib::List<Unit*>::destroy(unchanged);
}

TEST_F(TheoryFlatteningTest, AProblemWithNothingToFlattenKeepsItsProperty)
{
  Lib::List<Unit*>* units = nullptr;
  Lib::List<Unit*>::push(clause("pi(X) | $less(X,3)"), units);
  Problem prb(units);
  prb.getProperty();
  ASSERT_TRUE(prb.isPropertyUpToDate());
  TheoryFlattening(true, false).apply(prb);
  EXPECT_TRUE(prb.isPropertyUpToDate());

  Lib::List<Unit*>* more = nullptr;
  Lib::List<Unit*>::push(clause("pi($sum(X,1))"), more);
  Problem changed(more);
  changed.getProperty();
  EXPECT_FALSE(changed.hasEquality());
  TheoryFlattening(true, false).apply(changed);
  EXPECT_FALSE(changed.isPropertyUpToDate());
  // the disequality made is an equality the loop must reason with
  EXPECT_TRUE(changed.hasEquality());
}

// Random clauses over $int with f and g given random tables on a small
// range (values outside it map to 0): the flattened clause, read with its
// fresh variables universally quantified, must have the truth value of the
// clause for every value of the clause's own variables. A fresh variable
// ranges over the values the tables and the arithmetic can reach, which
// the search below covers by trying the value its disequality forces and
// a value that differs from it.
class TheoryFlatteningRandomTest : public TheoryFlatteningTest {
protected:
  using Big = ReferenceArithmetic::Big;

  TermList numeral(int n) { return TermList(theory->representConstant(IntegerConstantType(n))); }
  TermList op(Theory::Interpretation i, std::initializer_list<TermList> args)
  {
    unsigned fn = Lib::env.signature->getInterpretingSymbol(i, theory->getNonpolymorphicOperatorType(i));
    return TermList(Term::create(fn, args));
  }
  TermList fun(const char* name, std::initializer_list<TermList> args)
  {
    return TermList(Term::create(
        Lib::env.signature->getFunctionNumber(name, static_cast<unsigned>(args.size())), args));
  }
  TermList term(unsigned depth)
  {
    int k = std::uniform_int_distribution<int>(0, depth == 0 ? 2 : 6)(_rng);
    switch (k) {
    case 0: return TermList(std::uniform_int_distribution<unsigned>(0, 1)(_rng), false);
    case 1: return numeral(std::uniform_int_distribution<int>(-2, 2)(_rng));
    case 2: return fun("a", {});
    case 3: return op(Theory::INT_SUM, {term(depth - 1), term(depth - 1)});
    case 4: return op(Theory::INT_UMINUS, {term(depth - 1)});
    case 5: return fun("f", {term(depth - 1)});
    default: return fun("g", {term(depth - 1), term(depth - 1)});
    }
  }
  Literal* literal()
  {
    bool pos = std::uniform_int_distribution<int>(0, 1)(_rng) == 1;
    switch (std::uniform_int_distribution<int>(0, 3)(_rng)) {
    case 0: return Literal::createEquality(pos, term(2), term(2), Sorts::SRT_INTEGER);
    case 1:
      return Literal::create2(Lib::env.signature->getInterpretingSymbol(
                                  Theory::INT_LESS, theory->getNonpolymorphicOperatorType(Theory::INT_LESS)),
                              pos, term(2), term(2));
    case 2: return Literal::create1(Lib::env.signature->getPredicateNumber("pi", 1), pos, term(2));
    default: return Literal::create2(Lib::env.signature->getPredicateNumber("qi", 2), pos, term(2), term(2));
    }
  }

  // ---- a structure: tables for f, g, pi, qi and a value for a
  struct Structure {
    std::map<Big, Big> f;
    std::map<std::pair<Big, Big>, Big> g;
    std::map<Big, bool> pi;
    std::map<std::pair<Big, Big>, bool> qi;
    Big a;
  };
  static constexpr int range = 3;
  Structure randomStructure()
  {
    Structure s;
    std::uniform_int_distribution<int> val(-range, range);
    for (int x = -range; x <= range; x++) {
      s.f[x] = val(_rng);
      s.pi[x] = val(_rng) > 0;
      for (int y = -range; y <= range; y++) {
        s.g[{x, y}] = val(_rng);
        s.qi[{x, y}] = val(_rng) > 0;
      }
    }
    s.a = val(_rng);
    return s;
  }
  static Big clamp(Big v) { return v < -range || v > range ? 0 : v; }

  std::optional<Big> eval(const Structure& s, TermList t, const std::map<unsigned, Big>& vars)
  {
    if (t.isVar()) {
      auto it = vars.find(t.var());
      return it == vars.end() ? std::nullopt : std::optional<Big>(it->second);
    }
    Term* u = t.term();
    IntegerConstantType c;
    if (theory->tryInterpretConstant(u, c)) {
      return c.toInner();
    }
    std::vector<Big> args;
    for (unsigned i = 0; i < u->arity(); i++) {
      std::optional<Big> v = eval(s, (*u)[i], vars);
      if (!v) {
        return std::nullopt;
      }
      args.push_back(*v);
    }
    if (theory->isInterpretedFunction(u)) {
      switch (theory->interpretFunction(u)) {
      case Theory::INT_SUM: return args[0] + args[1];
      case Theory::INT_UMINUS: return -args[0];
      default: return std::nullopt;
      }
    }
    std::string name = Lib::env.signature->getFunction(u->functor())->name().c_str();
    if (name == "a") {
      return s.a;
    }
    if (name == "f") {
      return s.f.at(clamp(args[0]));
    }
    return s.g.at({clamp(args[0]), clamp(args[1])});
  }
  std::optional<bool> truth(const Structure& s, Literal* l, const std::map<unsigned, Big>& vars)
  {
    std::vector<Big> args;
    for (unsigned i = 0; i < l->arity(); i++) {
      std::optional<Big> v = eval(s, (*l)[i], vars);
      if (!v) {
        return std::nullopt;
      }
      args.push_back(*v);
    }
    bool atom;
    if (l->isEquality()) {
      atom = args[0] == args[1];
    } else if (theory->isInterpretedPredicate(l->functor())) {
      atom = args[0] < args[1];
    } else if (l->arity() == 1) {
      atom = s.pi.at(clamp(args[0]));
    } else {
      atom = s.qi.at({clamp(args[0]), clamp(args[1])});
    }
    return l->isPositive() ? atom : !atom;
  }
  std::optional<bool> truth(const Structure& s, Clause* c, const std::map<unsigned, Big>& vars)
  {
    bool any = false;
    for (unsigned i = 0; i < c->length(); i++) {
      std::optional<bool> t = truth(s, (*c)[i], vars);
      if (!t) {
        return std::nullopt;
      }
      any = any || *t;
    }
    return any;
  }

  std::mt19937 _rng{11};
};

TEST_F(TheoryFlatteningRandomTest, AClauseAndItsFlatteningAgree)
{
  unsigned compared = 0;
  unsigned changed = 0;
  for (unsigned round = 0; round < 300; round++) {
    Lib::Stack<Literal*> st;
    unsigned n = std::uniform_int_distribution<unsigned>(1, 3)(_rng);
    for (unsigned i = 0; i < n; i++) {
      st.push(literal());
    }
    Clause* c = Clause::fromStack(st, FromInput(UnitInputType::AXIOM));
    bool recursive = round % 2 == 0;
    bool sharing = round % 3 == 0;
    Clause* flat = TheoryFlattening(recursive, sharing).apply(c);
    if (flat == c) {
      continue;
    }
    changed++;
    // the fresh variables, above the clause's own
    unsigned own = c->maxVar();
    std::vector<unsigned> fresh;
    for (unsigned v = own + 1; v <= flat->maxVar(); v++) {
      fresh.push_back(v);
    }
    for (unsigned trial = 0; trial < 4; trial++) {
      Structure s = randomStructure();
      for (Big x0 = -2; x0 <= 2; x0++) {
        for (Big x1 = -2; x1 <= 2; x1 += 2) {
          std::map<unsigned, Big> vars{{0, x0}};
          if (own >= 1) {
            vars[1] = x1;
          }
          std::optional<bool> before = truth(s, c, vars);
          if (!before) {
            continue;
          }
          // The flattened clause holds for all values of the fresh
          // variables exactly when it holds for the values that satisfy
          // every disequality's negation: the forced ones. Fill them in by
          // evaluating each abstracted term, innermost first, repeatedly.
          std::map<unsigned, Big> all = vars;
          for (unsigned pass = 0; pass < fresh.size() + 1; pass++) {
            for (unsigned i = 0; i < flat->length(); i++) {
              Literal* l = (*flat)[i];
              if (!l->isEquality() || l->isPositive()) {
                continue;
              }
              for (unsigned side = 0; side < 2; side++) {
                TermList x = (*l)[side];
                if (x.isVar() && x.var() > own && !all.count(x.var())) {
                  if (std::optional<Big> v = eval(s, (*l)[1 - side], all)) {
                    all[x.var()] = *v;
                  }
                }
              }
            }
          }
          std::optional<bool> after = truth(s, flat, all);
          ASSERT_TRUE(after.has_value()) << printed(flat);
          compared++;
          EXPECT_EQ(*before, *after) << printed(c) << " flattened to " << printed(flat);
        }
      }
    }
  }
  EXPECT_GT(changed, 50u);
  EXPECT_GT(compared, 1000u);
}

} // namespace
