// Sharing is exact: over a randomised table of terms and literals, two
// objects built independently are the same pointer exactly when they are
// structurally equal (equalities up to the order of their sides).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "Indexing/TermSharing.hpp"
#include "Kernel/Term.hpp"
#include "Support/FreshSignature.hpp"

using namespace Kernel;

namespace {

class SharingExactnessTest : public TestSupport::FreshSignature {
protected:
  std::mt19937 rng{12345};

  unsigned pick(unsigned n) { return static_cast<unsigned>(rng() % n); }

  // A random term over f0..f3 of arities 0..3 and the variables X0..X2,
  // built through the creators; key receives its structure, written by this
  // test, not by the printer.
  TermList randomTerm(unsigned depth, std::string& key)
  {
    if (depth == 0 || pick(4) == 0) {
      if (pick(3) == 0) {
        unsigned v = pick(3);
        key += "X" + std::to_string(v);
        return X(v);
      }
      unsigned k = pick(3);
      key += "c" + std::to_string(k);
      return TermList(Term::createConstant(fun(("c" + std::to_string(k)).c_str(), 0)));
    }
    unsigned arity = 1 + pick(3);
    unsigned k = pick(2);
    std::string name = "f" + std::to_string(arity) + std::to_string(k);
    key += name + "(";
    TermList args[3];
    for (unsigned i = 0; i < arity; i++) {
      if (i) {
        key += ",";
      }
      args[i] = randomTerm(depth - 1, key);
    }
    key += ")";
    return TermList(Term::create(fun(name.c_str(), arity), arity, args));
  }

  Literal* randomLiteral(std::string& key)
  {
    bool positive = pick(2) == 0;
    key = positive ? "+" : "-";
    if (pick(3) == 0) {
      std::string l, r;
      TermList lhs = randomTerm(2, l);
      TermList rhs = randomTerm(2, r);
      // the sides of an equality are unordered
      key += "eq{" + std::min(l, r) + "," + std::max(l, r) + "}";
      return Literal::createEquality(positive, lhs, rhs, 0);
    }
    unsigned arity = pick(3);
    std::string name = "p" + std::to_string(arity);
    key += name + "(";
    TermList args[2];
    for (unsigned i = 0; i < arity; i++) {
      if (i) {
        key += ",";
      }
      args[i] = randomTerm(2, key);
    }
    key += ")";
    return Literal::create(pred(name.c_str(), arity), arity, positive, false, args);
  }
};

TEST_F(SharingExactnessTest, TermsAreEqualExactlyWhenStructurallyEqual)
{
  std::map<std::string, Term*> byKey;
  std::map<Term*, std::string> byPointer;
  unsigned repeats = 0;
  for (int i = 0; i < 20000; i++) {
    std::string key;
    TermList t = randomTerm(3, key);
    if (t.isVar()) {
      continue;
    }
    ASSERT_TRUE(t.term()->shared()) << key;
    auto k = byKey.emplace(key, t.term());
    auto p = byPointer.emplace(t.term(), key);
    if (!k.second) {
      repeats++;
      EXPECT_EQ(k.first->second, t.term()) << key;
    }
    EXPECT_EQ(p.first->second, key) << "one object for two structures";
  }
  EXPECT_GT(repeats, 1000u); // the table really exercised finding
  EXPECT_EQ(byKey.size(), byPointer.size());
}

TEST_F(SharingExactnessTest, LiteralsIncludingEqualitiesInBothOrders)
{
  std::map<std::string, Literal*> byKey;
  std::map<Literal*, std::string> byPointer;
  for (int i = 0; i < 20000; i++) {
    std::string key;
    Literal* l = randomLiteral(key);
    ASSERT_TRUE(l->shared()) << key;
    auto k = byKey.emplace(key, l);
    auto p = byPointer.emplace(l, key);
    if (!k.second) {
      EXPECT_EQ(k.first->second, l) << key;
    }
    EXPECT_EQ(p.first->second, key) << "one object for two structures";

    Literal* opposite = Literal::complementaryLiteral(l);
    EXPECT_NE(l, opposite);
    EXPECT_EQ(l->polarity(), !opposite->polarity());
    EXPECT_EQ(l, Literal::complementaryLiteral(opposite)) << key;
    if (l->isEquality()) {
      // the sides swapped give the same literal
      Literal* swapped = Literal::createEquality(l->polarity(), *l->nthArgument(1), *l->nthArgument(0), 0);
      EXPECT_EQ(l, swapped) << key;
    }
  }
  EXPECT_EQ(byKey.size(), byPointer.size());
}

} // namespace
