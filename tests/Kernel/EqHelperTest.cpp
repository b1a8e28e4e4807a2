/*
 * Checks which sides and subterms of an equality EqHelper offers for rewriting, in what order it
 * lists them, and how it replaces one term by another. Where an ordering is needed, a stub returns
 * one preset answer, so that every outcome of a comparison can be forced on the same literal.
 * Terms and literals are parsed from text and shared, so equal ones can be compared directly.
 * Iterators are drained into vectors, which makes the order of results part of each check. The
 * test that installs a global ordering runs in a child process, because that setting lasts as long
 * as the process.
 */
#include "Kernel/EqHelper.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "Kernel/SortHelper.hpp"
#include "Kernel/Sorts.hpp"
#include "Support/ChildProcess.hpp"
#include "Support/FreshSignature.hpp"
#include "Support/TermText.hpp"

using namespace Kernel;
using TestSupport::L;
using TestSupport::T;

namespace {

// Answers one fixed result for every comparison, and counts them.
class FixedOrdering : public Ordering {
public:
  explicit FixedOrdering(Result r) : result(r) {}
  Result compare(TermList, TermList) const override
  {
    // Counts term comparisons only; the overload for literals leaves the counter alone. The tests
    // use the count to see whether a result was computed, cached or not asked for.
    calls++;
    return result;
  }
  Result compare(Literal*, Literal*) const override { return result; }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned, unsigned) const override { return Lib::EQUAL; }
  Result result;
  // Mutable because compare is const in the interface.
  mutable unsigned calls = 0;
};

class EqHelperTest : public TestSupport::FreshSignature {
protected:
  // Keeps the order and any duplicates, so a comparison with a vector fails on a wrong order or a
  // repeated element as well.
  static std::vector<TermList> all(Lib::VirtualIterator<TermList> it)
  {
    std::vector<TermList> out;
    while (it.hasNext()) {
      out.push_back(it.next());
    }
    return out;
  }
  using V = std::vector<TermList>;
};

TEST_F(EqHelperTest, Sides)
{
  Literal* st = L("f(a) = g(b)");
  TermList s = *st->nthArgument(0);
  TermList t = *st->nthArgument(1);
  EXPECT_EQ(t, EqHelper::getOtherEqualitySide(st, s));
  EXPECT_EQ(s, EqHelper::getOtherEqualitySide(st, t));
  // c is neither side, and the first argument comes back all the same. The result therefore does
  // not tell whether the term was a side of the equality.
  EXPECT_EQ(s, EqHelper::getOtherEqualitySide(st, T("c")));
  Literal* ss = L("f(a) = f(a)");
  EXPECT_EQ(T("f(a)"), EqHelper::getOtherEqualitySide(ss, T("f(a)")));
  // The iterator gives both arguments for a negative equality too.
  EXPECT_EQ((V{s, t}), all(EqHelper::getEqualityArgumentIterator(L("f(a) != g(b)"))));

  // The -OR-EQUAL results orient the equality just like the strict ones, while EQUAL and
  // INCOMPARABLE give no greater side. firstIsLhs has no meaning in rows where has is false.
  struct Case {
    Ordering::Result r;
    bool has;
    bool firstIsLhs;
  };
  const Case cases[] = {
      {Ordering::GREATER, true, true},    {Ordering::GREATER_EQ, true, true}, {Ordering::LESS, true, false},
      {Ordering::LESS_EQ, true, false},   {Ordering::EQUAL, false, false},    {Ordering::INCOMPARABLE, false, false},
  };
  for (const Case& c : cases) {
    FixedOrdering ord(c.r);
    // Both outputs start as c, a term that is not in the literal, so a call that finds no greater
    // side can be seen to leave lhs as it was.
    TermList lhs = T("c");
    TermList rhs = T("c");
    EXPECT_EQ(c.has, EqHelper::hasGreaterEqualitySide(st, ord, lhs, rhs));
    if (c.has) {
      EXPECT_EQ(c.firstIsLhs ? s : t, lhs);
      EXPECT_EQ(c.firstIsLhs ? t : s, rhs);
    } else {
      EXPECT_EQ(T("c"), lhs);
    }
  }
}

TEST_F(EqHelperTest, LeftHandSides)
{
  Literal* st = L("f(X0) = g(X1)");
  TermList s = *st->nthArgument(0);
  TermList t = *st->nthArgument(1);
  // Only the greater side may be rewritten. When the sides are incomparable both are offered,
  // since instances of either one may turn out greater; when they are equal there is nothing to
  // gain and neither is.
  struct Case {
    Ordering::Result r;
    V lhs;
  };
  const std::vector<Case> cases = {
      {Ordering::GREATER, {s}},   {Ordering::GREATER_EQ, {s}}, {Ordering::LESS, {t}},
      {Ordering::LESS_EQ, {t}},   {Ordering::EQUAL, {}},       {Ordering::INCOMPARABLE, {s, t}},
  };
  for (const Case& c : cases) {
    FixedOrdering ord(c.r);
    EXPECT_EQ(c.lhs, all(EqHelper::getLHSIterator(st, ord))) << c.r;
  }
  // only positive equalities, and the ordering is not asked otherwise
  FixedOrdering ord(Ordering::GREATER);
  EXPECT_TRUE(all(EqHelper::getLHSIterator(L("f(X0) != g(X1)"), ord)).empty());
  EXPECT_TRUE(all(EqHelper::getLHSIterator(L("p(f(X0))"), ord)).empty());
  FixedOrdering demod(Ordering::GREATER);
  EXPECT_TRUE(all(EqHelper::getDemodulationLHSIterator(L("f(X0) != g(X1)"), true, demod, *Lib::env.options)).empty());
  // The sum covers all three calls: the negative equality, the non-equality and the demodulation
  // variant each gave up before comparing anything.
  EXPECT_EQ(0u, ord.calls + demod.calls);
}

TEST_F(EqHelperTest, SuperpositionFromVariables)
{
  Literal* eq = L("X0 = f(X1)");
  FixedOrdering ord(Ordering::INCOMPARABLE);
  Shell::Options opts;
  // f(X1) comes first although it was written second, because a term side is stored before a
  // variable.
  EXPECT_EQ((V{T("f(X1)"), X(0)}), all(EqHelper::getSuperpositionLHSIterator(eq, ord, opts)));
  // With the option off the variable side X0 is dropped and only f(X1) remains.
  opts.set(vstring("superposition_from_variables"), vstring("off"));
  EXPECT_EQ((V{T("f(X1)")}), all(EqHelper::getSuperpositionLHSIterator(eq, ord, opts)));
  // the pairs of the index handlers
  auto pairs = EqHelper::SuperpositionLHSIteratorFn(ord, opts)(eq);
  ASSERT_TRUE(pairs.hasNext());
  // Each pair carries the literal along with the side, so an index can store where the term came
  // from.
  EXPECT_EQ(std::make_pair(eq, T("f(X1)")), pairs.next());
  EXPECT_FALSE(pairs.hasNext());
  // This functor takes neither ordering nor options, so it still yields X0 although superposition
  // from variables is off.
  auto args = EqHelper::EqualityArgumentIteratorFn()(eq);
  ASSERT_TRUE(args.hasNext());
  EXPECT_EQ(std::make_pair(eq, T("f(X1)")), args.next());
  ASSERT_TRUE(args.hasNext());
  EXPECT_EQ(std::make_pair(eq, X(0)), args.next());
  EXPECT_FALSE(args.hasNext());
  // Takes the ordering but no options; only its first pair is checked here.
  auto lhs = EqHelper::LHSIteratorFn(ord)(eq);
  ASSERT_TRUE(lhs.hasNext());
  EXPECT_EQ(std::make_pair(eq, T("f(X1)")), lhs.next());
}

TEST_F(EqHelperTest, DemodulationLeftHandSides)
{
  FixedOrdering inc(Ordering::INCOMPARABLE);
  Shell::Options opts;
  // An unoriented side can be used only if it holds every variable of the other side, as matching
  // it must bind them all. In f(X0,X1) = g(X0) the right side lacks X1, so only f(X0,X1) is
  // offered; in f(X0) = g(X1) neither side qualifies. The last two rows show that it does not
  // matter which side is written first.
  struct Case {
    const char* eq;
    std::vector<const char*> lhs;
  };
  const std::vector<Case> cases = {
      {"f(X0,X1) = g(X1,X0)", {"f(X0,X1)", "g(X1,X0)"}},
      {"f(X0) = g(X1)", {}},
      {"f(X0,X1) = g(X0)", {"f(X0,X1)"}},
      {"g(X0) = f(X0,X1)", {"f(X0,X1)"}},
  };
  for (const Case& c : cases) {
    Literal* eq = L(c.eq);
    V expected;
    for (const char* s : c.lhs) {
      expected.push_back(T(s));
    }
    EXPECT_EQ(expected, all(EqHelper::getDemodulationLHSIterator(eq, true, inc, opts))) << c.eq;
  }
  Literal* both = L("f(X0,X1) = g(X1,X0)");
  // Preordered demodulation uses only equalities that the ordering has already oriented, so the
  // two incomparable sides disappear. The boolean argument selects the forward option when true
  // and the backward one when false, which is why the next call still finds both sides.
  opts.set(vstring("forward_demodulation"), vstring("preordered"));
  EXPECT_TRUE(all(EqHelper::getDemodulationLHSIterator(both, true, inc, opts)).empty());
  EXPECT_EQ(2u, all(EqHelper::getDemodulationLHSIterator(both, false, inc, opts)).size());
  opts.set(vstring("backward_demodulation"), vstring("preordered"));
  EXPECT_TRUE(all(EqHelper::getDemodulationLHSIterator(both, false, inc, opts)).empty());
  // an oriented side needs no variable test, whatever the option
  Literal* oriented = L("f(X0) = g(X1)");
  // Both options are preordered by now. f(X0) is accepted although it lacks X1, since a side that
  // is greater already passed a stronger test.
  FixedOrdering greater(Ordering::GREATER);
  EXPECT_EQ((V{*oriented->nthArgument(0)}), all(EqHelper::getDemodulationLHSIterator(oriented, true, greater, opts)));
  FixedOrdering less(Ordering::LESS);
  EXPECT_EQ((V{*oriented->nthArgument(1)}), all(EqHelper::getDemodulationLHSIterator(oriented, true, less, opts)));
  FixedOrdering equal(Ordering::EQUAL);
  EXPECT_TRUE(all(EqHelper::getDemodulationLHSIterator(oriented, true, equal, opts)).empty());
}

TEST_F(EqHelperTest, RewritableSubterms)
{
  // Variables are left out and each subterm is listed once, such as a in p(f(a),g(b,a)), where it
  // occurs twice. For an equality GREATER takes the first stored side, LESS the second and
  // INCOMPARABLE both; EQUAL takes just the first, so d is missing in the last row.
  struct Case {
    const char* literal;
    Ordering::Result r;
    std::vector<const char*> subterms;
  };
  const std::vector<Case> cases = {
      {"p(X0,X1)", Ordering::GREATER, {}},
      {"q", Ordering::GREATER, {}},
      {"p(f(a),g(b,a))", Ordering::GREATER, {"f(a)", "b", "a", "g(b,a)"}},
      {"f(a) = X0", Ordering::GREATER, {"a", "f(a)"}}, // a term side is stored first
      {"f(a) = X0", Ordering::LESS, {}},                // the chosen side is a variable
      {"X0 != X1", Ordering::INCOMPARABLE, {}},
      {"f(a) != b", Ordering::GREATER, {"a", "f(a)"}},
      {"h(a,X0) = h(X0,a)", Ordering::INCOMPARABLE, {"h(a,X0)", "a", "h(X0,a)"}},
      {"g(f(e),f(e)) = d", Ordering::EQUAL, {"e", "f(e)", "g(f(e),f(e))"}}, // e, f(e), g(...) shared before d
  };
  for (const Case& c : cases) {
    // The literal is parsed before the expected terms, because the order in which terms are first
    // shared decides which side is stored first.
    Literal* l = L(c.literal);
    FixedOrdering ord(c.r);
    V expected;
    for (const char* s : c.subterms) {
      expected.push_back(T(s));
    }
    auto it = EqHelper::getRewritableSubtermIterator(l, ord);
    ASSERT_TRUE(it.knowsSize());
    EXPECT_EQ(expected.size(), it.size()) << c.literal;
    V got = all(it);
    // The size is the total and not what remains: it is the same after the iterator has been
    // drained.
    EXPECT_EQ(expected.size(), it.size()) << c.literal;
    EXPECT_EQ(expected, got) << c.literal;
  }
}

TEST_F(EqHelperTest, RewritableSubtermsOfTheLesserSide)
{
  // sides are stored in the order they were first shared
  Literal* l = L("f(a) = g(h(b))");
  // The test means nothing if the sides are stored the other way round, so it stops here in that
  // case. LESS then selects g(h(b)), and f(a) contributes no subterms.
  ASSERT_EQ(T("g(h(b))"), *l->nthArgument(1));
  FixedOrdering less(Ordering::LESS);
  EXPECT_EQ((V{T("b"), T("h(b)"), T("g(h(b))")}), all(EqHelper::getRewritableSubtermIterator(l, less)));
}

TEST_F(EqHelperTest, Replace)
{
  // Every occurrence is replaced, in nested terms too. The replacement itself is not searched
  // again: a by f(a) in g(a) gives g(f(a)) and stops, although a still occurs in it.
  struct Case {
    const char* t;
    const char* what;
    const char* by;
    const char* result;
  };
  const Case cases[] = {
      {"f(a,g(a))", "a", "b", "f(b,g(b))"},
      {"f(g(a))", "g(a)", "a", "f(a)"},
      {"f(X0,X1)", "X0", "X1", "f(X1,X1)"},
      {"g(a)", "a", "f(a)", "g(f(a))"},
      {"h(X0,k(X0,a),b)", "X0", "c", "h(c,k(c,a),b)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(T(c.result).term(), EqHelper::replace(T(c.t).term(), T(c.what), T(c.by))) << c.t;
  }
  // nothing to replace, or the top itself: the same pointer
  Term* t = T("f(a,g(b))").term();
  // Getting the same pointer back means that nothing changed. The term itself is never replaced,
  // only its proper subterms, so a caller that may meet the whole term has to handle that case on
  // its own.
  EXPECT_EQ(t, EqHelper::replace(t, T("c"), T("d")));
  EXPECT_EQ(t, EqHelper::replace(t, TermList(t), T("d")));

  // both sides of an equality, polarity kept; a two-variable equality
  // keeps its recorded sort
  Literal* eq = L("f(c) != g(c)");
  EXPECT_EQ(L("f(d) != g(d)"), EqHelper::replace(eq, T("c"), T("d")));
  // Neither side of X0 = X1 shows a sort, so it has to be passed in, and replace must carry it
  // over to the new literal.
  Literal* vars = Literal::createEquality(false, X(0), X(1), Sorts::SRT_INTEGER);
  Literal* r = EqHelper::replace(vars, X(0), X(2));
  EXPECT_EQ(Literal::createEquality(false, X(2), X(1), Sorts::SRT_INTEGER), r);
  EXPECT_TRUE(r->isNegative());
  EXPECT_EQ(Sorts::SRT_INTEGER, SortHelper::getEqualityArgumentSort(r));
  EXPECT_EQ(L("~p(b,f(b))"), EqHelper::replace(L("~p(a,f(a))"), T("a"), T("b")));
}

// The global ordering is set once per process: installed in a child.
TEST_F(EqHelperTest, GlobalOrderingResultIsCachedInTheLiteral)
{
  // Expectations that fail in the child are not recorded in the parent, so the child turns them
  // into its exit status, which the parent checks at the end.
  TestSupport::ChildResult r = TestSupport::runInChild([] {
    Lib::SmartPtr<Ordering> global(new FixedOrdering(Ordering::GREATER));
    // A reference to the installed object itself, so that its counter can be read; a copy would
    // not be the global ordering.
    FixedOrdering& g = static_cast<FixedOrdering&>(*global);
    FixedOrdering other(Ordering::LESS);
    EXPECT_TRUE(Ordering::trySetGlobalOrdering(global));
    Literal* eq = L("f(a) = g(a)");
    EXPECT_EQ(Ordering::GREATER, g.getEqualityArgumentOrder(eq));
    EXPECT_EQ(Ordering::GREATER, g.getEqualityArgumentOrder(eq));
    all(EqHelper::getLHSIterator(eq, g));
    all(EqHelper::getRewritableSubtermIterator(eq, g));
    // Two direct requests and two iterators needed the order of eq, but only the first request
    // compared the sides. The rest read the value kept in the literal.
    EXPECT_EQ(1u, g.calls);
    EXPECT_EQ(Ordering::LESS, other.getEqualityArgumentOrder(eq));
    EXPECT_EQ(Ordering::LESS, other.getEqualityArgumentOrder(eq));
    // An ordering that is not the global one compares anew on each request, hence two calls. It
    // must not read or overwrite the cached value, which is still GREATER afterwards.
    EXPECT_EQ(2u, other.calls);
    EXPECT_EQ(Ordering::GREATER, static_cast<Ordering::Result>(eq->getArgumentOrderValue()));
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  });
  EXPECT_TRUE(r.exited && r.status == 0) << r.out << r.err;
}

} // namespace
