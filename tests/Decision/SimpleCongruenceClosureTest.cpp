/*
 * Checks SimpleCongruenceClosure on small written cases, on random literal sets compared with
 * NaiveCongruenceClosure, and on its models read as rewrite rules. The fixture parses text into
 * literals and runs one cycle of reset, adding and asking for the status; cores or a model are
 * read after that. Random sets come from a seeded generator, and the failure messages name the
 * seed or cycle. Cores of random sets are not compared literal by literal: each must consist of
 * asserted literals and be contradictory by the naive closure. Tests that read no model pass a
 * null ordering, the others a KBO.
 */
#include "Decision/SimpleCongruenceClosure.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Kernel/KBO.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/NaiveCongruenceClosure.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using DP::DecisionProcedure;
using DP::SimpleCongruenceClosure;
using TestSupport::NaiveCongruenceClosure;
using TestSupport::TermText;

namespace {

class CongruenceClosure : public TestSupport::FreshSignature {
protected:
  std::vector<Literal*> lits(const std::vector<std::string>& texts)
  {
    std::vector<Literal*> result;
    for (const std::string& t : texts) {
      result.push_back(TermText::literal(t));
    }
    return result;
  }

  // Starting with reset lets one procedure go through many cycles, so the cores read afterwards
  // belong to the literals given here. multiple asks for more than the first conflict.
  static DecisionProcedure::Status run(SimpleCongruenceClosure& cc, const std::vector<Literal*>& literals,
                                       bool multiple)
  {
    cc.reset();
    for (Literal* l : literals) {
      cc.addLiteral(l);
    }
    return cc.getStatus(multiple);
  }

  // The literals keep the order in which getUnsatCore pushed them, so a comparison with a written
  // core checks the order too.
  static std::vector<std::string> core(SimpleCongruenceClosure& cc, unsigned index)
  {
    Lib::Stack<Literal*> c;
    cc.getUnsatCore(c, index);
    std::vector<std::string> texts;
    for (Literal* l : c) {
      texts.push_back(l->toString().c_str());
    }
    return texts;
  }

  // Parsing and printing the expected literal gives it the same form as one read from a core; an
  // equality may be stored with its sides in another order than it was written.
  static std::string text(const std::string& literal) { return TermText::literal(literal)->toString().c_str(); }
};

TEST_F(CongruenceClosure, StatusAndCores)
{
  struct Case {
    std::vector<std::string> literals;
    bool multiple;
    DecisionProcedure::Status status;
    std::vector<std::vector<std::string>> cores;
  };
  using S = DecisionProcedure;
  // A negated $distinct holds only once two of its arguments are equal: ~$distinct(a,b) alone is
  // UNKNOWN, with a = b it is SATISFIABLE, and ~$distinct() has no pair that could ever be equal.
  // The set with a != b and c != d appears twice: with multiple it gives two cores, without it
  // just the first. For $distinct(a,b,c) one core needs b = c alone and the other a = b as well.
  const Case cases[] = {
      {{}, false, S::SATISFIABLE, {}},
      {{"a = b", "b = c", "a != c"}, false, S::UNSATISFIABLE, {{"a != c", "b = c", "a = b"}}},
      {{"a = b", "f(a) != f(b)"}, false, S::UNSATISFIABLE, {{"f(a) != f(b)", "a = b"}}},
      {{"p(a)", "~p(b)", "a = b"}, false, S::UNSATISFIABLE, {{"p(a)", "~p(b)", "a = b"}}},
      {{"p(a)", "~p(a)"}, false, S::UNSATISFIABLE, {{"~p(a)", "p(a)"}}},
      {{"$distinct(a,b)", "a = b"}, false, S::UNSATISFIABLE, {{"$distinct(a,b)", "a = b"}}},
      {{"$distinct(a,b,c)", "a = c"}, false, S::UNSATISFIABLE, {{"$distinct(a,b,c)", "a = c"}}},
      {{"$distinct(a,b,c)", "a = b", "b = c"},
       true,
       S::UNSATISFIABLE,
       {{"$distinct(a,b,c)", "b = c"}, {"$distinct(a,b,c)", "b = c", "a = b"}}},
      {{"~$distinct(a,b)"}, false, S::UNKNOWN, {}},
      {{"~$distinct(a,b)", "a = b"}, false, S::SATISFIABLE, {}},
      {{"~$distinct()"}, false, S::UNKNOWN, {}},
      {{"a != b", "c != d", "a = b", "c = d"}, true, S::UNSATISFIABLE, {{"a != b", "a = b"}, {"c != d", "c = d"}}},
      {{"a != b", "c != d", "a = b", "c = d"}, false, S::UNSATISFIABLE, {{"a != b", "a = b"}}},
      {{"a != b", "f(a) = c", "f(b) = d"}, false, S::SATISFIABLE, {}},
      {{"g(a,a) = c", "a = b", "g(b,a) != c"}, false, S::UNSATISFIABLE, {{"g(b,a) != c", "g(a,a) = c", "a = b"}}},
  };
  for (const Case& c : cases) {
    SimpleCongruenceClosure cc(nullptr);
    std::string trace;
    for (const std::string& l : c.literals) {
      trace += l + "; ";
    }
    SCOPED_TRACE(trace);
    ASSERT_EQ(c.status, run(cc, lits(c.literals), c.multiple));
    // This has to stop the case on a mismatch, since the loop below asks for as many cores as
    // expected.
    ASSERT_EQ(c.cores.size(), cc.getUnsatCoreCount());
    for (unsigned i = 0; i < c.cores.size(); i++) {
      std::vector<std::string> want;
      for (const std::string& l : c.cores[i]) {
        want.push_back(text(l));
      }
      EXPECT_EQ(want, core(cc, i)) << "core " << i;
    }
  }
}

TEST_F(CongruenceClosure, NamingOfTermsAndAtoms)
{
  SimpleCongruenceClosure cc(nullptr);
  Literal* pa = TermText::literal("p(a)");
  Literal* npa = TermText::literal("~p(a)");
  TermList a = TermText::term("a");
  TermList faa = TermText::term("g(a,a)");
  unsigned ca = cc.convertFO(a);
  EXPECT_EQ(cc.getSignatureConst(a.term()->functor(), SimpleCongruenceClosure::SK_FUNCTION), ca);
  EXPECT_EQ(a, cc.info(ca).term);
  // g(a, a) is the pair of (the pair of (g, a), a), and a is one constant
  unsigned cg = cc.convertFO(faa);
  unsigned head = cc.info(cg).namedPair.first;
  EXPECT_EQ(ca, cc.info(cg).namedPair.second);
  EXPECT_EQ(ca, cc.info(head).namedPair.second);
  // The inner pair is g applied to its first argument alone, which is not a whole term, so no term
  // is recorded for it.
  EXPECT_TRUE(cc.info(head).term.isEmpty());
  // both polarities of an atom share a constant; predicate and function of
  // one number are apart
  EXPECT_EQ(cc.convertFONonEquality(pa), cc.convertFONonEquality(npa));
  unsigned f0 = cc.getSignatureConst(0, SimpleCongruenceClosure::SK_FUNCTION);
  EXPECT_NE(f0, cc.getSignatureConst(0, SimpleCongruenceClosure::SK_PREDICATE));
  // merging single constants: the second survives, the first points to it
  SimpleCongruenceClosure fresh(nullptr);
  unsigned before = fresh.constCount();
  ASSERT_EQ(DecisionProcedure::SATISFIABLE, run(fresh, lits({"a = b"}), false));
  unsigned x = fresh.convertFO(TermText::term("a")), y = fresh.convertFO(TermText::term("b"));
  // The run adds one constant for a and one for b, and none for the equality. The count is taken
  // after both were converted again, so it also shows that a second conversion finds the existing
  // constants.
  EXPECT_EQ(before + 2, fresh.constCount());
  EXPECT_EQ(y, fresh.deref(x));
  EXPECT_EQ(y, fresh.info(x).proofPredecessor);
}

TEST_F(CongruenceClosure, AddLiteralsSkipsByKind)
{
  // With onlyEqualities the literal a != b has to be passed over although it is built on equality,
  // which leaves nothing for a = b to contradict.
  std::vector<Literal*> all = lits({"a != b", "p(a)", "a = b", "f(X0) = a"});
  for (bool onlyEqualities : {true, false}) {
    SimpleCongruenceClosure cc(nullptr);
    cc.reset();
    Lib::Stack<Literal*> stack;
    for (Literal* l : all) {
      stack.push(l);
    }
    cc.addLiterals(Lib::pvi(Lib::ArrayishObjectIterator<Lib::Stack<Literal*>>(stack)), onlyEqualities);
    // with the disequality asserted a = b is a conflict
    EXPECT_EQ(onlyEqualities ? DecisionProcedure::SATISFIABLE : DecisionProcedure::UNSATISFIABLE,
              cc.getStatus(false));
  }
}

// A term nested far deeper than native recursion could follow.
TEST_F(CongruenceClosure, DeepTermsConvertOnExplicitStacks)
{
  TermList t = TermText::term("a");
  // Parsed just to learn the number of f, which create1 needs to build the nested term directly.
  TermList f = TermText::term("f(a)");
  unsigned fn = f.term()->functor();
  for (int i = 0; i < 100000; i++) {
    t = TermList(Term::create1(fn, t));
  }
  SimpleCongruenceClosure cc(nullptr);
  // Both sides are the same term, so t != t is a conflict by itself. To see it the procedure has
  // to convert all 100000 levels of f.
  Literal* l = Literal::createEquality(false, t, t, Sorts::SRT_DEFAULT);
  cc.addLiteral(l);
  EXPECT_EQ(DecisionProcedure::UNSATISFIABLE, cc.getStatus(false));
}

// ---------------------------------------------------------------- against the naive closure

class RandomLiterals {
public:
  // Gives 3 to 6 constants, 1 to 3 functions of one or two arguments and 1 or 2 predicates. With
  // so few symbols, random terms often coincide, and so sets with conflicts turn up.
  explicit RandomLiterals(unsigned seed) : _rng(seed)
  {
    unsigned constants = 3 + _rng() % 4;
    for (unsigned i = 0; i < constants; i++) {
      _constants.push_back(TermText::term("c" + std::to_string(i)));
    }
    unsigned functions = 1 + _rng() % 3;
    for (unsigned i = 0; i < functions; i++) {
      _functions.push_back({"f" + std::to_string(i), 1 + _rng() % 2});
    }
    _predicates = 1 + _rng() % 2;
  }

  std::vector<Literal*> draw(bool equalitiesOnly)
  {
    std::vector<Literal*> result;
    unsigned n = 1 + _rng() % 25;
    for (unsigned i = 0; i < n; i++) {
      // Of ten values, 0 to 5 give an equality, 6 and 7 a predicate atom, 8 and 9 a $distinct of
      // two or three constants or flat terms. With equalitiesOnly the kind is 0 and the sign
      // positive, so the set has nothing to contradict and is satisfiable.
      unsigned kind = equalitiesOnly ? 0 : _rng() % 10;
      bool positive = equalitiesOnly || _rng() % 2;
      std::string text;
      if (kind < 6) {
        text = term(2) + (positive ? " = " : " != ") + term(2);
      } else if (kind < 8) {
        text = std::string(positive ? "" : "~") + "p" + std::to_string(_rng() % _predicates) + "(" + term(1) + ")";
      } else {
        unsigned k = 2 + _rng() % 2;
        text = std::string(positive ? "" : "~") + "$distinct(";
        for (unsigned j = 0; j < k; j++) {
          text += (j ? "," : "") + term(1);
        }
        text += ")";
      }
      result.push_back(TermText::literal(text));
    }
    return result;
  }

private:
  std::string term(unsigned depth)
  {
    // Each level lowers depth by one and depth 0 forces a constant, so term(2) nests at most two
    // functions, as in f0(f1(c0)).
    if (depth == 0 || _rng() % 2) {
      return _constants[_rng() % _constants.size()].toString().c_str();
    }
    auto& [name, arity] = _functions[_rng() % _functions.size()];
    std::string text = name + "(";
    for (unsigned i = 0; i < arity; i++) {
      text += (i ? "," : "") + term(depth - 1);
    }
    return text + ")";
  }

  std::mt19937 _rng;
  std::vector<TermList> _constants;
  std::vector<std::pair<std::string, unsigned>> _functions;
  unsigned _predicates;
};

TEST_F(CongruenceClosure, AgreesWithTheNaiveClosure)
{
  unsigned mismatches = 0;
  for (unsigned seed = 1; seed <= 2000; seed++) {
    RandomLiterals gen(seed);
    std::vector<Literal*> set = gen.draw(false);
    std::vector<Literal*> other = gen.draw(false);
    NaiveCongruenceClosure naive(set);
    bool contradiction = naive.contradictory();
    SimpleCongruenceClosure cc(nullptr);
    for (bool multiple : {false, true}) {
      DecisionProcedure::Status s = run(cc, set, multiple);
      // The contradiction is asked first, because it decides the status whatever the negated
      // $distinct literals do. They matter only for a consistent set, where one that does not hold
      // yet leaves the answer open.
      DecisionProcedure::Status expected = contradiction                  ? DecisionProcedure::UNSATISFIABLE
                                           : naive.negatedDistinctsHold() ? DecisionProcedure::SATISFIABLE
                                                                          : DecisionProcedure::UNKNOWN;
      EXPECT_EQ(expected, s) << "seed " << seed;
      mismatches += expected != s;
      // every core is asserted and contradictory alone
      std::set<Literal*> asserted(set.begin(), set.end());
      for (unsigned i = 0; i < cc.getUnsatCoreCount(); i++) {
        Lib::Stack<Literal*> c;
        cc.getUnsatCore(c, i);
        std::vector<Literal*> coreLits(c.begin(), c.end());
        for (Literal* l : coreLits) {
          EXPECT_TRUE(asserted.count(l)) << "seed " << seed;
        }
        EXPECT_TRUE(NaiveCongruenceClosure(coreLits).contradictory()) << "seed " << seed << " core " << i;
      }
      if (!multiple) {
        // Without multiple the procedure has to stop at one core, however many conflicts the set
        // contains.
        EXPECT_EQ(s == DecisionProcedure::UNSATISFIABLE ? 1u : 0u, cc.getUnsatCoreCount());
      }
    }
    // again after reset: the same answer, no new constant; and cycles of
    // another set in between change nothing
    unsigned constants = cc.constCount();
    DecisionProcedure::Status first = run(cc, set, false);
    EXPECT_EQ(constants, cc.constCount()) << "seed " << seed;
    DecisionProcedure::Status otherStatus = run(cc, other, true);
    SimpleCongruenceClosure fresh(nullptr);
    EXPECT_EQ(run(fresh, other, true), otherStatus) << "seed " << seed;
    EXPECT_EQ(fresh.getUnsatCoreCount(), cc.getUnsatCoreCount()) << "seed " << seed;
    EXPECT_EQ(first, run(cc, set, false)) << "seed " << seed;
  }
  EXPECT_EQ(0u, mismatches);
}

// Class lists, use lists and signature entries live in pools that reset
// empties or packs and later cycles reuse: after many cycles of sets of very
// different sizes, one procedure still answers as a fresh one, with as many
// cores, each of them asserted and contradictory alone.
TEST_F(CongruenceClosure, ReusedPoolsAnswerAsFreshOnes)
{
  RandomLiterals gen(7);
  std::vector<std::vector<Literal*>> sets;
  for (unsigned i = 0; i < 6; i++) {
    std::vector<Literal*> set;
    // Sets with an even index join 12 draws, up to 300 literals, those with an odd index have a
    // single draw of up to 25. All come from one generator and share its symbols.
    for (unsigned k = 0; k < (i % 2 ? 1u : 12u); k++) {
      std::vector<Literal*> part = gen.draw(false);
      set.insert(set.end(), part.begin(), part.end());
    }
    sets.push_back(set);
  }
  SimpleCongruenceClosure reused(nullptr);
  for (unsigned cycle = 0; cycle < 40; cycle++) {
    // Stepping by 5 through 6 sets visits each of them before repeating: cycles 0, 1, 2 and 3 take
    // sets 0, 5, 4 and 3. Large and small sets therefore alternate.
    const std::vector<Literal*>& set = sets[(cycle * 5) % sets.size()];
    bool multiple = cycle % 3 != 0;
    SimpleCongruenceClosure fresh(nullptr);
    ASSERT_EQ(run(fresh, set, multiple), run(reused, set, multiple)) << "cycle " << cycle;
    ASSERT_EQ(fresh.getUnsatCoreCount(), reused.getUnsatCoreCount()) << "cycle " << cycle;
    std::set<Literal*> asserted(set.begin(), set.end());
    for (unsigned i = 0; i < reused.getUnsatCoreCount(); i++) {
      Lib::Stack<Literal*> c;
      reused.getUnsatCore(c, i);
      std::vector<Literal*> coreLits(c.begin(), c.end());
      for (Literal* l : coreLits) {
        EXPECT_TRUE(asserted.count(l)) << "cycle " << cycle;
      }
      EXPECT_TRUE(NaiveCongruenceClosure(coreLits).contradictory()) << "cycle " << cycle << " core " << i;
    }
  }
}

// ---------------------------------------------------------------- models

class CongruenceClosureModels : public CongruenceClosure {
protected:
  std::vector<std::string> model(const std::vector<std::string>& literals)
  {
    // The literals are parsed before the KBO is built, so their symbols are in the signature by
    // then.
    std::vector<Literal*> set = lits(literals);
    Problem prb(nullptr);
    KBO kbo(prb, *Lib::env.options);
    SimpleCongruenceClosure cc(&kbo);
    run(cc, set, false);
    Lib::Stack<Literal*> m;
    cc.getModel(m);
    std::vector<std::string> texts;
    for (Literal* l : m) {
      texts.push_back(l->toString().c_str());
    }
    return texts;
  }
};

TEST_F(CongruenceClosureModels, SmallCases)
{
  EXPECT_EQ(std::vector<std::string>{}, model({}));
  EXPECT_EQ(std::vector<std::string>{text("f(a) = a")}, model({"f(a) = a"}));
  // the larger side is written equal to the smaller
  TermList a = TermText::term("a"), b = TermText::term("b");
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  // Which constant is smaller depends on the ordering, so the test asks the KBO instead of
  // assuming it.
  bool aSmaller = kbo.compare(a, b) == Ordering::LESS;
  EXPECT_EQ(std::vector<std::string>{text(aSmaller ? "b = a" : "a = b")}, model({"a = b"}));
}

// Read as rewrite rules towards the smaller side, the model's equalities join the
// two sides of every asserted equality and keep apart what the closure
// keeps apart.
TEST_F(CongruenceClosureModels, NormalFormsAgreeWithTheNaiveClosure)
{
  for (unsigned seed = 1; seed <= 500; seed++) {
    RandomLiterals gen(seed);
    std::vector<Literal*> set = gen.draw(true);
    Problem prb(nullptr);
    KBO kbo(prb, *Lib::env.options);
    SimpleCongruenceClosure cc(&kbo);
    ASSERT_EQ(DecisionProcedure::SATISFIABLE, run(cc, set, false));
    Lib::Stack<Literal*> m;
    cc.getModel(m);
    std::map<uint64_t, TermList> rules;
    for (Literal* l : m) {
      // equalities are stored in a canonical argument order: the normal
      // form is the smaller side, which ground KBO always tells
      bool leftGreater = kbo.compare((*l)[0], (*l)[1]) == Ordering::GREATER;
      // The key is the content of the larger side and the value is the smaller side, so each rule
      // leads downwards.
      rules[(*l)[leftGreater ? 0 : 1].content()] = (*l)[leftGreater ? 1 : 0];
    }
    // innermost: arguments first, then the rule for the rebuilt term
    std::function<TermList(TermList)> normal = [&](TermList t) {
      if (t.isTerm() && t.term()->arity()) {
        std::vector<TermList> args;
        for (unsigned i = 0; i < t.term()->arity(); i++) {
          args.push_back(normal((*t.term())[i]));
        }
        // The rule is looked up for the term with its new arguments: given b to a, f(b) is first
        // rebuilt as f(a), and a rule for f(a) is what counts.
        t = TermList(Term::create(t.term(), args.data()));
      }
      auto it = rules.find(t.content());
      // The right side is returned without being normalised again, so the model has to give sides
      // that are already fully reduced.
      return it == rules.end() ? t : it->second;
    };
    for (Literal* l : set) {
      EXPECT_EQ(normal((*l)[0]), normal((*l)[1])) << "seed " << seed << " " << l->toString();
    }
    NaiveCongruenceClosure naive(set);
    std::vector<TermList> terms = naive.terms();
    for (TermList s : terms) {
      for (TermList t : terms) {
        // The loop above would also pass if the rules sent every term to one and the same term;
        // this one demands that terms the naive closure holds apart keep different normal forms.
        if (!naive.equal(s, t)) {
          EXPECT_NE(normal(s), normal(t)) << "seed " << seed << " " << s.toString() << " " << t.toString();
        }
      }
    }
  }
}

} // namespace
