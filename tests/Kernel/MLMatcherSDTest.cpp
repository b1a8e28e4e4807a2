/*
 * Compares the matches that MLMatcherSD enumerates with hand-worked ones and with a brute-force
 * search. An SDProblem is filled with base literals and an instance clause, pairUp() then derives
 * the alternatives, and only after that can enumerate() and oracle() be called. Both reduce a
 * match to the same tuple, with bindings sorted by variable, so results can be compared directly.
 * A match may leave one positive equality of the base unmatched, and it uses an instance literal
 * at most once.
 */
#include "Kernel/MLMatcherSD.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/SortHelper.hpp"
#include "Kernel/Substitution.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/MatchingOracle.hpp"
#include "Support/RandomTerms.hpp"

using namespace Kernel;
using LiteralList = Lib::List<Literal*>;

namespace {

// A match as the callers read it: the left-out literal, the bindings in
// variable order and the bitmap.
using Match = std::tuple<Literal*, std::vector<std::pair<unsigned, uint64_t>>, std::vector<bool>>;

// Owns the cells of the alternatives lists but not the literals in them. The entry of alts at an
// index belongs to the base literal at the same index.
struct SDProblem {
  std::vector<Literal*> base;
  Clause* instance = nullptr;
  std::vector<LiteralList*> alts;

  SDProblem() = default;
  // A copy would hold the same list pointers, and both destructors would free them.
  SDProblem(const SDProblem&) = delete;
  ~SDProblem()
  {
    for (LiteralList* l : alts) {
      LiteralList::destroy(l);
    }
  }
  // Returns a fresh vector, so a caller that passes on its data() has to keep the vector while the
  // pointer is in use.
  std::vector<const LiteralList*> constAlts() const { return {alts.begin(), alts.end()}; }

  // the instance literals of the base literal's header that it matches
  // alone (equalities in either order), in clause order
  void pairUp()
  {
    for (Literal* b : base) {
      LiteralList* l = nullptr;
      // The test comes before the decrement, so the body sees length - 1 down to 0 and the
      // unsigned index does not wrap inside it. Pushing to the front then restores clause order.
      for (unsigned i = instance->length(); i-- > 0;) {
        Literal* cand = (*instance)[i];
        TestSupport::Substitution s1;
        // The reversed attempt gets its own substitution, because a failed first attempt may
        // already have bound variables in s1.
        TestSupport::Substitution s2;
        if (Literal::headersMatch(b, cand, false) &&
            (TestSupport::textbookMatchLiteral(b, cand, false, s1) ||
             (b->isEquality() && TestSupport::textbookMatchLiteral(b, cand, true, s2)))) {
          LiteralList::push(cand, l);
        }
      }
      // A base literal without alternatives still gets its entry, a null list, or the later lists
      // would slip to the wrong base literal.
      alts.push_back(l);
    }
  }

  // Every match the matcher enumerates.
  std::vector<Match> enumerate(MLMatcherSD& m)
  {
    // Kept in a local because init receives a raw pointer into it and nextMatch runs afterwards.
    auto ca = constAlts();
    m.init(base.data(), static_cast<unsigned>(base.size()), instance, ca.data());
    std::vector<Match> out;
    while (m.nextMatch()) {
      Lib::DHMap<unsigned, TermList> bindings;
      m.getBindings(bindings);
      std::vector<std::pair<unsigned, uint64_t>> sorted;
      auto it = bindings.items();
      while (it.hasNext()) {
        auto kv = it.next();
        sorted.emplace_back(kv.first, kv.second.content());
      }
      // The map yields its items in no promised order; sorting makes equal bindings compare equal.
      std::sort(sorted.begin(), sorted.end());
      std::vector<bool> bitmap;
      m.getMatchedAltsBitmap(bitmap);
      out.emplace_back(m.getEqualityForDemodulation(), sorted, bitmap);
    }
    return out;
  }

  // Every match, by brute force.
  std::set<Match> oracle()
  {
    TestSupport::BruteForceMatcher bf(base, instance, constAlts(), nullptr);
    std::set<Match> out;
    bf.search(
        [&](unsigned i) { return base[i]->isEquality() && base[i]->isPositive(); },
        [&](const std::vector<const TestSupport::OracleChoice*>& chosen, const TestSupport::Substitution& sub) {
          Literal* left = nullptr;
          std::vector<bool> bitmap(instance->length(), false);
          for (unsigned i = 0; i < chosen.size(); i++) {
            // A null choice means that this base literal was left out. A second one rejects the
            // whole assignment.
            if (!chosen[i]) {
              if (left) {
                return false;
              }
              left = base[i];
              continue;
            }
            // The position is already taken by another base literal, so this assignment is no
            // match.
            if (bitmap[chosen[i]->position]) {
              return false;
            }
            bitmap[chosen[i]->position] = true;
          }
          std::vector<std::pair<unsigned, uint64_t>> sorted;
          for (auto& kv : sub) {
            sorted.emplace_back(kv.first, kv.second.content());
          }
          out.emplace(left, sorted, bitmap);
          // Returning false keeps the search going, so that all matches are collected instead of
          // the first.
          return false;
        });
    return out;
  }
};

class MLMatcherSDTest : public TestSupport::FreshSignature {
protected:
  static Literal* lit(const char* name, bool pos, std::initializer_list<TermList> args)
  {
    return Literal::create(pred(name, static_cast<unsigned>(args.size())), pos, args);
  }
  // The last argument is the sort of both sides, so these equalities are all of sort 0.
  static Literal* eq(TermList l, TermList r, bool pos = true) { return Literal::createEquality(pos, l, r, 0); }
};

TEST_F(MLMatcherSDTest, LeftOutEqualityWithBindingsAndBitmap)
{
  TermList a = c("a");
  Literal* fxx = eq(f1("f", X(0)), X(0));
  SDProblem p;
  // The instance has no equality, so f(X0) = X0 has no alternative and must be the one left out.
  // p(X0) onto p(a) binds X0 to a, and the bitmap marks instance literal 0 of two.
  p.base = {lit("p", true, {X(0)}), fxx};
  p.instance = TestSupport::RandomTerms::clause({lit("p", true, {a}), lit("q", true, {f1("f", a)})});
  p.pairUp();
  MLMatcherSD m;
  auto matches = p.enumerate(m);
  ASSERT_EQ(1u, matches.size());
  EXPECT_EQ(fxx, std::get<0>(matches[0]));
  std::vector<std::pair<unsigned, uint64_t>> xa = {{0u, a.content()}};
  EXPECT_EQ(xa, std::get<1>(matches[0]));
  EXPECT_EQ((std::vector<bool>{true, false}), std::get<2>(matches[0]));
}

TEST_F(MLMatcherSDTest, EdgeCases)
{
  TermList a = c("a");
  TermList b = c("b");
  TermList cc = c("c");
  Literal* xa = eq(X(0), a);
  struct Case {
    const char* name;
    std::vector<Literal*> base;
    std::vector<Literal*> instance;
    // the left-out literal of each match in order (null: none left out)
    std::vector<Literal*> leftOut;
  };
  // In the third case X0 = a can go onto c = a, which leaves nothing out, or stay out while p(X0)
  // still binds X0 to c. That gives two matches, and the vector comparison below fixes their order
  // as well.
  Case cases[] = {
      {"negative equality cannot stay out", {lit("p", true, {X(0)}), eq(X(0), b, false)}, {lit("p", true, {a})}, {}},
      {"two equalities cannot both stay out", {lit("p", true, {X(0)}), eq(X(0), a), eq(X(1), b)}, {lit("p", true, {cc})}, {}},
      {"matched first, then left out", {lit("p", true, {X(0)}), xa}, {lit("p", true, {cc}), eq(cc, a)}, {nullptr, xa}},
      {"one instance literal for one base literal", {lit("p", true, {X(0)}), lit("p", true, {X(1)})}, {lit("p", true, {a})}, {}},
      {"a lone equality without alternatives", {xa}, {lit("p", true, {a})}, {xa}},
  };
  for (const Case& c : cases) {
    SDProblem p;
    p.base = c.base;
    p.instance = TestSupport::RandomTerms::clause(c.instance);
    p.pairUp();
    MLMatcherSD m;
    auto matches = p.enumerate(m);
    std::vector<Literal*> left;
    for (auto& mt : matches) {
      left.push_back(std::get<0>(mt));
    }
    EXPECT_EQ(c.leftOut, left) << c.name;
  }
}

TEST_F(MLMatcherSDTest, MatchesAreExactlyThoseOfABruteForceSearch)
{
  TestSupport::RandomTerms gen(41);
  gen.shape().variablesPerSort = 2;
  gen.shape().equalityPercent = 45;
  gen.shape().positivePercent = 70;
  MLMatcherSD matcher; // one object for every problem, as the callers keep it
  unsigned withMatches = 0;
  unsigned leftOut = 0;
  for (unsigned round = 0; round < 8000; round++) {
    SDProblem p;
    unsigned n = 1 + gen.pick(4);
    p.base = gen.literals(n, 1);
    Substitution subs[2];
    // Two substitutions give a base literal up to two different instances, so the matcher has
    // alternatives to backtrack over.
    for (Substitution& sub : subs) {
      for (unsigned v = 0; v < 2 * gen.shape().variablesPerSort; v++) {
        sub.bind(static_cast<int>(v), gen.term(TestSupport::RandomTerms::variableSortIndex(v), 1));
      }
    }
    std::vector<Literal*> inst;
    for (Literal* b : p.base) {
      for (Substitution& sub : subs) {
        if (gen.pick(2) == 0) {
          continue;
        }
        Literal* l = b->apply(sub);
        if (l->isEquality() && gen.pick(2)) {
          // Swaps the sides of about half the equalities, so that some can be matched only in the
          // reversed direction.
          l = Literal::createEquality(l->polarity(), *l->nthArgument(1), *l->nthArgument(0),
                                      SortHelper::getEqualityArgumentSort(l));
        }
        inst.push_back(l);
      }
    }
    // Keeps the instance from being empty when every applied literal was skipped.
    inst.push_back(gen.literal(1));
    std::shuffle(inst.begin(), inst.end(), gen.rng());
    p.instance = TestSupport::RandomTerms::clause(inst);
    p.pairUp();

    std::set<Match> expected = p.oracle();
    std::vector<Match> got = p.enumerate(matcher);
    std::set<Match> gotSet(got.begin(), got.end());
    // Compared as sets: a missing or a wrong match is noticed, the same match reported twice is
    // not.
    ASSERT_EQ(expected, gotSet) << "round " << round << " instance " << p.instance->toString();
    withMatches += !got.empty();
    for (auto& m : got) {
      leftOut += std::get<0>(m) != nullptr;
    }
  }
  // Without these floors the comparison could succeed on problems that hardly have any matches, or
  // hardly any with an equality left out.
  EXPECT_GT(withMatches, 1500u);
  EXPECT_GT(leftOut, 500u);
}

} // namespace
