#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/SafeRecursion.hpp"
#include "Runtime/Stack.hpp"
#include "Runtime/VString.hpp"

using Lib::SafeRecursion;
using Lib::Stack;

namespace {

// Trees as numbered nodes with child lists; the result of a node is its
// text "n(children...)", which shows the order the results arrive in.
struct TreeWorker {
  std::vector<std::vector<int>> children;
  void getChildren(int node, Stack<int>& out)
  {
    for (int c : children[node]) {
      out.push(c);
    }
  }
  Lib::vstring post(int node, size_t childCount, Lib::vstring* results)
  {
    Lib::vstring s = std::to_string(node).c_str();
    if (childCount) {
      s += "(";
      for (size_t i = 0; i < childCount; i++) {
        s += (i ? "," : "") + results[i];
      }
      s += ")";
    }
    return s;
  }
};

// A chain far deeper than native recursion could go.
struct ChainWorker {
  unsigned depth;
  void getChildren(unsigned n, Stack<unsigned>& out)
  {
    if (n < depth) {
      out.push(n + 1);
    }
  }
  unsigned post(unsigned, size_t childCount, unsigned* results) { return childCount ? results[0] + 1 : 0; }
};

} // namespace

TEST(SafeRecursionTest, ChildResultsArriveInListedOrder)
{
  TreeWorker w;
  // 0 has the children 1, 2, 3; 1 has 4, 5; 3 has 6
  w.children = {{1, 2, 3}, {4, 5}, {}, {6}, {}, {}, {}};
  SafeRecursion<int, Lib::vstring, TreeWorker> rec(w);
  EXPECT_EQ(rec.apply(0), "0(1(4,5),2,3(6))");
  EXPECT_EQ(rec.apply(3), "3(6)");
  EXPECT_EQ(rec.apply(2), "2");
  // a node listed twice is evaluated twice, in place
  w.children = {{1, 1}, {}};
  EXPECT_EQ(rec.apply(0), "0(1,1)");
}

TEST(SafeRecursionTest, DeepChainNeedsNoNativeStack)
{
  ChainWorker w{1000000};
  SafeRecursion<unsigned, unsigned, ChainWorker> rec(w);
  EXPECT_EQ(rec.apply(0), 1000000u);
}
