/*
 * Checks the combinators that build one iterator out of others: mapping, filtering, limiting,
 * joining, flattening, contexts and snapshots. Elements are pulled on demand through hasNext and
 * next, so looking for the next element, with its side effects, may happen inside hasNext. Where
 * only the sequence matters, the tests feed vectors in through VecIt and collect the result with
 * drain. Where timing matters, they call hasNext and next by hand and look at the list or the log
 * in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/List.hpp"
#include "Runtime/Metaiterators.hpp"
#include "Runtime/Stack.hpp"

using namespace Lib;

namespace {

// A plain iterator over a vector, copied by value as the combinators hold
// their parts.
struct VecIt {
  using ElementType = int;
  std::vector<int> v;
  size_t i = 0;
  explicit VecIt(std::vector<int> xs) : v(std::move(xs)) {}
  bool hasNext() const { return i < v.size(); }
  // There is no bounds check, so a combinator that calls next without a successful hasNext reads
  // past the vector.
  int next() { return v[i++]; }
};

// Taking the iterator by value lets a test drain a copy and go on using its own, or hand over one
// it no longer needs with std::move.
template <class It>
auto drain(It it)
{
  std::vector<ElementTypeOf<It>> out;
  while (it.hasNext()) {
    out.push_back(it.next());
  }
  return out;
}

using Ints = std::vector<int>;

} // namespace

TEST(MetaiteratorsTest, Sources)
{
  EXPECT_EQ(drain(getSingletonIterator(5)), Ints{5});
  int arr[3] = {4, 5, 6};
  auto ptrs = drain(PointerPtrIterator<int>(arr, arr + 3));
  EXPECT_EQ(ptrs, (std::vector<int*>{arr, arr + 1, arr + 2}));
  // Equal start and end pointers make an empty range.
  EXPECT_EQ(drain(PointerIterator<int>(arr, arr)), Ints{});
  Stack<int> s;
  s.push(1);
  s.push(2);
  // The stack is read from the bottom up, in the order of pushing.
  EXPECT_EQ(drain(getArrayishObjectIterator(s)), (Ints{1, 2}));
}

TEST(MetaiteratorsTest, Combination2YieldsOrderedPairs)
{
  using P = std::pair<unsigned, unsigned>;
  struct Case {
    unsigned from, to;
    std::vector<P> pairs;
  };
  Case cases[] = {
      {0, 3, {{0, 1}, {0, 2}, {1, 2}}},
      {2, 5, {{2, 3}, {2, 4}, {3, 4}}},
      {4, 5, {}},
      {5, 5, {}},
  };
  // The upper bound is exclusive: from 2 to 5 pairs up 2, 3 and 4, smaller number first. A range
  // with one number or none has no pair.
  for (const Case& c : cases) {
    EXPECT_EQ(drain(Combination2Iterator(c.from, c.to)), c.pairs) << c.from << " " << c.to;
  }
}

TEST(MetaiteratorsTest, MappingFilteringAndCasting)
{
  auto doubled = getMappingIterator(VecIt({1, 2, 3}), [](int x) { return 2 * x; });
  EXPECT_EQ(drain(doubled), (Ints{2, 4, 6}));
  auto nonzero = getFilteredIterator(VecIt({0, 1, 0, 2, 0}), NonzeroFn());
  EXPECT_EQ(drain(nonzero), (Ints{1, 2}));
  EXPECT_EQ(drain(getFilteredIterator(VecIt({3, 4}), NonequalFn<int>(3))), Ints{4});
  EXPECT_EQ(drain(getFilteredIterator(VecIt({}), NonzeroFn())), Ints{});
  // hasNext may be asked many times without consuming
  auto f = getFilteredIterator(VecIt({0, 7, 8}), NonzeroFn());
  EXPECT_TRUE(f.hasNext());
  EXPECT_TRUE(f.hasNext());
  EXPECT_EQ(f.next(), 7);
  EXPECT_EQ(f.next(), 8); // next alone finds the following element
  EXPECT_FALSE(f.hasNext());
  auto cast = getStaticCastIterator<double>(VecIt({1}));
  // Comparing values alone would not show the element type, so it is checked at compile time.
  static_assert(std::is_same_v<ElementTypeOf<decltype(cast)>, double>);
  EXPECT_EQ(drain(cast), std::vector<double>{1.0});

  // The second function is applied first: 1 becomes 10 and then 11. The other order would give 20.
  auto composed = getMappingIterator(VecIt({1, 2}), CompositionFn([](int x) { return x + 1; }, [](int x) { return 10 * x; }));
  EXPECT_EQ(drain(composed), (Ints{11, 21}));
  auto pairs = pushPairIntoRightIterator('a', VecIt({1, 2}));
  EXPECT_EQ(drain(pairs), (std::vector<std::pair<char, int>>{{'a', 1}, {'a', 2}}));
  // drain took a copy: the pairs are still all there for the second map
  EXPECT_EQ(drain(getMappingIterator(pairs, SecondOfPairFn<std::pair<char, int>>())), (Ints{1, 2}));
}

TEST(MetaiteratorsTest, FilteredDelIteratorRemovesTheRejected)
{
  List<int>* l = nullptr;
  // cons adds at the front, so the list comes out reversed.
  for (int x : {4, 0, 3, 0, 0}) {
    l = List<int>::cons(x, l);
  }
  // the list is 0, 0, 3, 0, 4; stop after the first kept element
  auto it = getFilteredDelIterator(List<int>::DelIterator(l), NonzeroFn());
  // Finding the 3 runs over the two leading zeros and unlinks them on the way.
  ASSERT_TRUE(it.hasNext());
  EXPECT_EQ(it.next(), 3);
  // the zeros passed so far are gone, the later one is not reached yet
  EXPECT_EQ(drain(List<int>::Iterator(l)), (Ints{3, 0, 4}));
  // Moving the iterator carries on from its position after 3: it drops the last zero and yields 4.
  EXPECT_EQ(drain(std::move(it)), Ints{4});
  EXPECT_EQ(drain(List<int>::Iterator(l)), (Ints{3, 4}));
  List<int>::destroy(l);
}

TEST(MetaiteratorsTest, WhileLimitedStopsAtTheFirstFailure)
{
  auto below4 = [](int x) { return x < 4; };
  EXPECT_EQ(drain(getWhileLimitedIterator(VecIt({1, 2, 5, 3}), below4)), (Ints{1, 2}));
  EXPECT_EQ(drain(getWhileLimitedIterator(VecIt({5, 1}), below4)), Ints{});
  EXPECT_EQ(drain(getWhileLimitedIterator(VecIt({}), below4)), Ints{});
  auto it = getWhileLimitedIterator(VecIt({1, 9, 2}), below4);
  // next is called with no hasNext before it and must still find the first element.
  EXPECT_EQ(it.next(), 1);
  EXPECT_FALSE(it.hasNext());
  EXPECT_FALSE(it.hasNext()); // stays false; 9 and 2 never come out
}

TEST(MetaiteratorsTest, Concatenation)
{
  struct Case {
    Ints first, second, both;
  };
  Case cases[] = {
      {{}, {}, {}},
      {{}, {1, 2}, {1, 2}},
      {{1}, {}, {1}},
      {{1, 2}, {3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drain(getConcatenatedIterator(VecIt(c.first), VecIt(c.second))), c.both);
  }
  // of handles, as the indices return them
  auto handles = getConcatenatedIterator(VirtualIterator<int>::getEmpty(), pvi(VecIt({7})));
  EXPECT_EQ(drain(std::move(handles)), Ints{7});
}

TEST(MetaiteratorsTest, FlatteningSkipsEmptyInnerIterators)
{
  using Inner = VirtualIterator<int>;
  struct MasterIt {
    std::vector<Ints> parts;
    size_t i = 0;
    bool hasNext() const { return i < parts.size(); }
    // Each inner iterator is made only when the master is asked for it, and is returned as a
    // handle.
    Inner next() { return pvi(VecIt(parts[i++])); }
  };
  struct Case {
    std::vector<Ints> parts;
    Ints flat;
  };
  Case cases[] = {
      {{}, {}},
      {{{}, {1, 2}}, {1, 2}},
      {{{1}, {}, {}, {2, 3}, {}}, {1, 2, 3}},
      {{{}, {}}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(drain(getFlattenedIterator(MasterIt{c.parts})), c.flat);
  }
  // Maps n to n copies of n, so 0 gives an empty part to skip. The parentheses in Ints(n, n)
  // matter: braces would make a vector of two elements.
  auto mapped = getMapAndFlattenIterator(VecIt({1, 0, 2}), [](int n) { return pvi(VecIt(Ints(n, n))); });
  EXPECT_EQ(drain(std::move(mapped)), (Ints{1, 2, 2}));
}

namespace {

// Accepts the elements of a set and logs what is entered and left.
struct LoggingContext {
  // A pointer, so that the context still writes to the test's log after being copied or moved into
  // the iterator.
  std::vector<std::string>* log;
  std::vector<int> accepted;
  bool enter(int x)
  {
    // A refused element is logged but gets no matching leave.
    bool ok = std::find(accepted.begin(), accepted.end(), x) != accepted.end();
    log->push_back((ok ? "enter " : "refuse ") + std::to_string(x));
    return ok;
  }
  void leave(int x) { log->push_back("leave " + std::to_string(x)); }
};

} // namespace

TEST(MetaiteratorsTest, ContextLeavesEachAcceptedElementOnce)
{
  // Declared outside the block, because the iterator may still log a leave when it is destroyed at
  // the block's end.
  std::vector<std::string> log;
  {
    auto it = getContextualIterator(VecIt({1, 2, 3}), LoggingContext{&log, {}});
    EXPECT_FALSE(it.hasNext());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"refuse 1", "refuse 2", "refuse 3"}));

  log.clear();
  {
    auto it = getContextualIterator(VecIt({1, 2, 3}), LoggingContext{&log, {1, 3}});
    ASSERT_TRUE(it.hasNext());
    EXPECT_EQ(it.next(), 1);
    log.push_back("work 1");
    // Asking for more ends the work on 1: it is left first, then 2 is refused and 3 entered, all
    // before this call returns.
    ASSERT_TRUE(it.hasNext());
    EXPECT_EQ(it.next(), 3);
    log.push_back("work 3");
    // the caller stops here: 3 is left when the iterator goes
  }
  EXPECT_EQ(log, (std::vector<std::string>{"enter 1", "work 1", "leave 1", "refuse 2", "enter 3", "work 3",
                                            "leave 3"}));

  log.clear();
  {
    // moved into a handle: still left once
    VirtualIterator<int> h = pvi(getContextualIterator(VecIt({5}), LoggingContext{&log, {5}}));
    EXPECT_TRUE(h.hasNext());
    EXPECT_EQ(h.next(), 5);
  }
  // The iterators moved from on the way into the handle are destroyed too, and must not log a
  // second "leave 5".
  EXPECT_EQ(log, (std::vector<std::string>{"enter 5", "leave 5"}));
}

TEST(MetaiteratorsTest, PersistentIteratorKeepsASnapshot)
{
  Stack<int> s;
  s.push(1);
  s.push(2);
  // The elements are read out here, so emptying the stack and pushing 9 afterwards does not reach
  // the snapshot.
  VirtualIterator<int> snap = getPersistentIterator(Stack<int>::BottomFirstIterator(s));
  s.reset();
  s.push(9);
  EXPECT_EQ(drain(snap), (Ints{1, 2}));
  EXPECT_EQ(countIteratorElements(getPersistentIterator(VecIt({}))), 0u);
}
