#include "Runtime/IntUnionFind.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace Lib;

namespace {

std::vector<int> roots(const IntUnionFind& uf)
{
  return std::vector<int>(uf.components().begin(), uf.components().end());
}

// Each component as its chain, in the order the program walks them.
std::vector<std::vector<int>> chains(const IntUnionFind& uf)
{
  std::vector<std::vector<int>> result;
  IntUnionFind::ComponentIterator cit(uf);
  while (cit.hasNext()) {
    IntUnionFind::ElementIterator eit = cit.next();
    result.emplace_back();
    while (eit.hasNext()) {
      result.back().push_back(eit.next());
    }
  }
  return result;
}

TEST(IntUnionFind, UnionsAndComponents)
{
  IntUnionFind uf(5);
  EXPECT_TRUE(uf.doUnion(3, 1));
  EXPECT_EQ(1, uf.root(3)); // the larger root goes under the smaller
  EXPECT_FALSE(uf.doUnion(1, 3));
  uf.evalComponents();
  EXPECT_EQ(4, uf.getComponentCount());
  EXPECT_EQ((std::vector<int>{0, 1, 2, 4}), roots(uf));
  EXPECT_EQ((std::vector<std::vector<int>>{{4}, {2}, {1, 3}, {0}}), chains(uf));
}

TEST(IntUnionFind, ChainsFollowInsertionAfterParent)
{
  // 1 and 2 both hang directly under 0: chain 0, 2, 1
  IntUnionFind uf(3);
  uf.doUnion(0, 1);
  uf.doUnion(0, 2);
  uf.evalComponents();
  EXPECT_EQ((std::vector<std::vector<int>>{{0, 2, 1}}), chains(uf));
}

TEST(IntUnionFind, PathCompressionKeepsRoots)
{
  // 4 -> 3 -> 2 -> 1 -> 0 once the roots are joined from the top
  IntUnionFind uf(6);
  EXPECT_TRUE(uf.doUnion(4, 3));
  EXPECT_TRUE(uf.doUnion(3, 2));
  EXPECT_TRUE(uf.doUnion(2, 1));
  EXPECT_TRUE(uf.doUnion(1, 0));
  EXPECT_EQ(0, uf.root(4));
  EXPECT_EQ(0, uf.root(3));
  EXPECT_FALSE(uf.doUnion(4, 0));
  EXPECT_TRUE(uf.doUnion(5, 4));
  EXPECT_EQ(0, uf.root(5));
  uf.evalComponents();
  EXPECT_EQ(1, uf.getComponentCount());
  std::vector<std::vector<int>> c = chains(uf);
  ASSERT_EQ(1u, c.size());
  EXPECT_EQ(6u, c[0].size());
  EXPECT_EQ(0, c[0][0]);
}

TEST(IntUnionFind, ListingIsRedoneOnlyAfterAChange)
{
  IntUnionFind uf(4);
  uf.evalComponents();
  EXPECT_EQ(4, uf.getComponentCount());
  uf.doUnion(2, 3);
  uf.evalComponents();
  uf.evalComponents();
  EXPECT_EQ(3, uf.getComponentCount());
  EXPECT_EQ((std::vector<int>{0, 1, 2}), roots(uf));
  EXPECT_EQ(3, uf.nextInComponent(2));
  EXPECT_EQ(-1, uf.nextInComponent(3));

  // reset marks the listing out of date but keeps it until the next one
  uf.reset();
  EXPECT_EQ(3, uf.getComponentCount());
  EXPECT_EQ(3, uf.root(3));
  uf.evalComponents();
  EXPECT_EQ(4, uf.getComponentCount());
}

TEST(IntUnionFind, NoElements)
{
  IntUnionFind uf(0);
  uf.evalComponents();
  EXPECT_EQ(0, uf.getComponentCount());
  EXPECT_TRUE(chains(uf).empty());
}

} // namespace
