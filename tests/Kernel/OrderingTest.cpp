/*
 * Checks what an ordering offers on top of plain comparison: reversing and converting results,
 * reducing a literal list to its maximal members, comparing equalities, and caching which side of
 * an equation is larger. One test ordering answers from a table and logs its calls, another wraps
 * a KBO and counts term comparisons, so the tests limit the work done as well as the results. The
 * caching test changes process-wide state, so it runs in a child process and reports through the
 * exit status.
 */
#include "Kernel/Ordering.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Kernel/KBO.hpp"
#include "Kernel/Problem.hpp"
#include "Kernel/Sorts.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using Result = Ordering::Result;
using TestSupport::L;
using TestSupport::T;

namespace {

TEST(OrderingResults, ReverseAndConversions)
{
  struct Case {
    Result r;
    Result reversed;
    // Three values stand for six results, so the conversion loses information: whatever is neither
    // LESS nor EQUAL becomes GREATER, even LESS_EQ and INCOMPARABLE.
    Lib::Comparison into;
    const char* name;
  } cases[] = {
      {Ordering::GREATER, Ordering::LESS, Lib::GREATER, "GREATER"},
      {Ordering::LESS, Ordering::GREATER, Lib::LESS, "LESS"},
      {Ordering::GREATER_EQ, Ordering::LESS_EQ, Lib::GREATER, "GREATER_EQ"},
      {Ordering::LESS_EQ, Ordering::GREATER_EQ, Lib::GREATER, "LESS_EQ"},
      {Ordering::EQUAL, Ordering::EQUAL, Lib::EQUAL, "EQUAL"},
      {Ordering::INCOMPARABLE, Ordering::INCOMPARABLE, Lib::GREATER, "INCOMPARABLE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.reversed, Ordering::reverse(c.r)) << c.name;
    EXPECT_EQ(c.into, Ordering::intoComparison(c.r)) << c.name;
    EXPECT_STREQ(c.name, Ordering::resultToString(c.r));
  }
  // Raw numbers instead of enumerators: the lookup must have a text for them too and falls back to
  // the one for INCOMPARABLE.
  EXPECT_STREQ("INCOMPARABLE", Ordering::resultToString(static_cast<Result>(0)));
  EXPECT_STREQ("INCOMPARABLE", Ordering::resultToString(static_cast<Result>(7)));
  EXPECT_EQ(Ordering::LESS, Ordering::fromComparison(Lib::LESS));
  EXPECT_EQ(Ordering::EQUAL, Ordering::fromComparison(Lib::EQUAL));
  EXPECT_EQ(Ordering::GREATER, Ordering::fromComparison(Lib::GREATER));
}

// Literals compared by a table of facts "a below b"; every other pair of
// distinct literals is incomparable. Counts the comparisons made.
class TableOrdering : public Ordering {
public:
  Result compare(Literal* l1, Literal* l2) const override
  {
    calls.emplace_back(l1, l2);
    if (l1 == l2) {
      return EQUAL;
    }
    // Only the presence of a key counts; the mapped bool is not read. There is no transitive
    // closure: with b below a and a below d, the pair b, d is still INCOMPARABLE.
    if (below.count({l1, l2})) {
      return LESS;
    }
    if (below.count({l2, l1})) {
      return GREATER;
    }
    return INCOMPARABLE;
  }
  Result compare(TermList, TermList) const override { return INCOMPARABLE; }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned, unsigned) const override { return Lib::EQUAL; }

  std::map<std::pair<Literal*, Literal*>, bool> below;
  // Logged before the identity check, so a literal compared with itself appears here too.
  mutable std::vector<std::pair<Literal*, Literal*>> calls;
};

class OrderingTest : public TestSupport::FreshSignature {
protected:
  static std::vector<Literal*> toVector(Lib::List<Literal*>* l)
  {
    std::vector<Literal*> out;
    for (; l; l = l->tail()) {
      out.push_back(l->head());
    }
    return out;
  }
  static Lib::List<Literal*>* toList(const std::vector<Literal*>& v)
  {
    Lib::List<Literal*>* l = nullptr;
    // push adds at the front, so walking v backwards leaves the list in the order of v.
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
      Lib::List<Literal*>::push(*it, l);
    }
    return l;
  }
};

TEST_F(OrderingTest, RemoveNonMaximal)
{
  Literal* a = L("pa");
  Literal* b = L("pb");
  Literal* c = L("pc");
  Literal* d = L("pd");
  using V = std::vector<Literal*>;
  using Facts = std::vector<std::pair<Literal*, Literal*>>;
  struct Case {
    V in;
    Facts below;
    V out;
  } cases[] = {
      {{}, {}, {}},
      {{a}, {}, {a}},
      {{a, b, a}, {}, {a, b}},           // the later copy goes
      {{a, b, c}, {}, {a, b, c}},        // pairwise incomparable
      {{a, b, c}, {{a, b}, {c, b}}, {b}},
      {{a, b, c}, {{a, c}}, {b, c}},     // a goes at its last comparison
      {{a, b, c, d}, {{b, a}, {c, a}, {a, d}}, {d}},
  };
  // In the last row no fact links b or c to d, so they go only if a is compared with them before a
  // itself falls to d.
  for (const Case& k : cases) {
    TableOrdering ord;
    for (auto& f : k.below) {
      ord.below[f] = true;
    }
    Lib::List<Literal*>* l = toList(k.in);
    ord.removeNonMaximal(l);
    EXPECT_EQ(k.out, toVector(l));
    // each pair at most once, the earlier literal first
    std::set<std::pair<Literal*, Literal*>> seen;
    for (auto& call : ord.calls) {
      EXPECT_TRUE(seen.insert(call).second);
      // In {a, b, a} the pair a, a has one position for both, as find stops at the first match, so
      // it skips the order check. A call of b with a would still fail, since 1 is not below 0: the
      // second a must be gone before b has its turn.
      if (call.first != call.second) {
        auto pos = [&](Literal* x) { return std::find(k.in.begin(), k.in.end(), x) - k.in.begin(); };
        EXPECT_LT(pos(call.first), pos(call.second));
      }
    }
    Lib::List<Literal*>::destroy(l);
  }
}

// Passes term comparisons to another ordering and counts them.
class CountingOrdering : public Ordering {
public:
  // Keeps only a reference, so inner must outlive this object; the test below declares the KBO
  // first for that reason.
  explicit CountingOrdering(const Ordering& inner) : _inner(inner) {}
  Result compare(Literal* l1, Literal* l2) const override { return _inner.compare(l1, l2); }
  Result compare(TermList t1, TermList t2) const override
  {
    calls++;
    return _inner.compare(t1, t2);
  }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned f1, unsigned f2) const override { return _inner.compareFunctors(f1, f2); }
  mutable unsigned calls = 0;

private:
  const Ordering& _inner;
};

TEST_F(OrderingTest, EqualityComparison)
{
  fun("a", 0);
  fun("b", 0); // above a
  fun("c", 0);
  fun("d", 0);
  fun("f", 1);
  Literal* sharedSide = L("a = b");
  Literal* other = L("c = a");
  Literal* fa = L("f(a) = a");
  Literal* fb = L("f(b) = b");
  Literal* xa = L("X0 = a");
  Literal* yb = L("X1 = b");
  Literal* xy = L("X0 = X1");
  Literal* zw = L("X2 = X3");
  Problem prb(nullptr);
  KBO kbo(prb, *Lib::env.options);
  CountingOrdering ord(kbo);
  struct Case {
    Literal* l1;
    Literal* l2;
    Result r;
    // An upper bound, not an exact count. Two equalities without a common side have 2 * 2 = 4
    // pairs of sides to ask about; a common side drops out, so a = b against c = a needs only b
    // against c.
    unsigned maxCalls;
  } cases[] = {
      {sharedSide, other, Ordering::LESS, 1},    // one question: b against c
      {other, sharedSide, Ordering::GREATER, 1},
      {fa, fb, Ordering::LESS, 4},
      {fb, fa, Ordering::GREATER, 4},
      {xa, yb, Ordering::INCOMPARABLE, 4},
      {xy, zw, Ordering::INCOMPARABLE, 3},        // sides pairwise incomparable
      {sharedSide, L("a != b"), Ordering::EQUAL, 1},
  };
  for (const Case& k : cases) {
    ord.calls = 0;
    // The last row has opposite signs and still expects EQUAL: the sides decide, the polarity
    // plays no part.
    EXPECT_EQ(k.r, ord.compareEqualities(k.l1, k.l2)) << k.l1->toString() << " vs " << k.l2->toString();
    EXPECT_LE(ord.calls, k.maxCalls) << k.l1->toString() << " vs " << k.l2->toString();
  }
}

// The global ordering is set once per process: these run in a child.
TEST_F(OrderingTest, OnlyTheGlobalOrderingCachesOrientations)
{
  TestSupport::ChildResult r = TestSupport::runInChild([] {
    fun("a", 0);
    fun("f", 2);
    Literal* inc = L("f(X0,X1) = f(X1,X0)");
    Literal* gt = L("f(a,a) = a");
    Problem prb(nullptr);
    Lib::SmartPtr<Ordering> global(new KBO(prb, *Lib::env.options));
    KBO other(prb, *Lib::env.options);
    EXPECT_EQ(nullptr, Ordering::globalOrdering());

    // before any ordering is installed nothing is cached
    EXPECT_EQ(Ordering::INCOMPARABLE, global->getEqualityArgumentOrder(inc));
    // Zero in the literal means that no order is stored.
    EXPECT_EQ(0u, inc->getArgumentOrderValue());

    EXPECT_TRUE(Ordering::trySetGlobalOrdering(global));
    EXPECT_EQ(global.ptr(), Ordering::globalOrdering());
    Lib::SmartPtr<Ordering> second(new KBO(prb, *Lib::env.options));
    EXPECT_FALSE(Ordering::trySetGlobalOrdering(second));
    EXPECT_EQ(global.ptr(), Ordering::globalOrdering());

    // the sides are stored in the sharing table's order
    Result oriented = *gt->nthArgument(0) == T("a") ? Ordering::LESS : Ordering::GREATER;
    EXPECT_EQ(oriented, other.getEqualityArgumentOrder(gt));
    EXPECT_EQ(0u, gt->getArgumentOrderValue()); // another ordering never writes

    EXPECT_EQ(Ordering::INCOMPARABLE, global->getEqualityArgumentOrder(inc));
    EXPECT_EQ(unsigned(Ordering::INCOMPARABLE), inc->getArgumentOrderValue());
    // a cached value is answered without comparing
    gt->setArgumentOrderValue(Ordering::LESS_EQ);
    EXPECT_EQ(Ordering::LESS_EQ, global->getEqualityArgumentOrder(gt));
    EXPECT_EQ(oriented, other.getEqualityArgumentOrder(gt));
    EXPECT_TRUE(gt->isPositive());
    // Expectations that fail in the child are not counted in the parent, so they travel as the
    // exit status. _exit ends the child at once, without running destructors or exit handlers.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  });
  EXPECT_TRUE(r.exited && r.status == 0) << r.out << r.err;
}

} // namespace
