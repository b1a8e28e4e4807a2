// The clique bound on small graphs of constants declared different, and on
// random graphs: whatever it reports must be a real clique.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "FiniteModels/CliqueFinder.hpp"

namespace {

using Graph = Lib::DHMap<unsigned, Lib::DHSet<unsigned>*>;

// Owns the neighbour sets that the graph holds only as raw pointers: sets remembers each one for
// the destructor, so the graph must not be used once its OwnedGraph is gone.
struct OwnedGraph {
  explicit OwnedGraph(const std::vector<std::pair<unsigned, unsigned>>& edges)
  {
    // Each edge is entered from both ends, which makes adjacency symmetric. A vertex without edges
    // gets no entry in the graph at all.
    for (auto [a, b] : edges) {
      add(a, b);
      add(b, a);
    }
  }
  ~OwnedGraph()
  {
    for (auto* s : sets) {
      delete s;
    }
  }
  void add(unsigned from, unsigned to)
  {
    Lib::DHSet<unsigned>* n;
    if (!graph.find(from, n)) {
      n = new Lib::DHSet<unsigned>();
      sets.push_back(n);
      graph.insert(from, n);
    }
    n->insert(to);
  }
  Graph graph;
  std::vector<Lib::DHSet<unsigned>*> sets;
};

TEST(CliqueFinderTest, SmallGraphs)
{
  // A single edge is a clique of two, yet the expected answer is 1. The path and the square, which
  // have edges but no triangle, give 1 as well.
  struct Case {
    const char* name;
    std::vector<std::pair<unsigned, unsigned>> edges;
    unsigned size;
  } cases[] = {
      {"empty", {}, 1},
      {"one edge", {{1, 2}}, 1},
      {"triangle", {{1, 2}, {1, 3}, {2, 3}}, 3},
      {"four pairwise different", {{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}, 4},
      // bucket 2 holds exactly a, b, c
      {"triangle plus d different from a", {{1, 2}, {1, 3}, {2, 3}, {1, 4}}, 3},
      {"path", {{1, 2}, {2, 3}, {3, 4}}, 1},
      {"square without diagonals", {{1, 2}, {2, 3}, {3, 4}, {4, 1}}, 1},
  };
  for (const Case& c : cases) {
    OwnedGraph g(c.edges);
    EXPECT_EQ(c.size, FMB::CliqueFinder::findMaxCliqueSize(&g.graph)) << c.name;
  }
}

// A reported size k must be matched by k pairwise adjacent vertices; the
// finder does not say which, so the test looks for them itself.
bool hasClique(const std::set<std::pair<unsigned, unsigned>>& edges, unsigned n, unsigned k)
{
  std::vector<unsigned> chosen;
  // Backtracking search that adds vertices in rising order, so that no set is tried in two orders:
  // next is the first vertex still allowed, and a vertex joins only if it is adjacent to all
  // chosen so far. A branch that fails pops its vertex again before the next one is tried.
  std::function<bool(unsigned)> extend = [&](unsigned next) {
    if (chosen.size() == k) {
      return true;
    }
    for (unsigned v = next; v < n; v++) {
      bool adjacent = true;
      for (unsigned u : chosen) {
        adjacent = adjacent && edges.count({u, v});
      }
      if (adjacent) {
        chosen.push_back(v);
        if (extend(v + 1)) {
          return true;
        }
        chosen.pop_back();
      }
    }
    return false;
  };
  return extend(0);
}

TEST(CliqueFinderTest, EveryReportedCliqueIsReal)
{
  // The fixed seed makes every run draw the same graphs.
  std::mt19937 rng(112);
  unsigned found = 0;
  for (unsigned round = 0; round < 500; round++) {
    unsigned n = 1 + rng() % 9;
    unsigned density = 1 + rng() % 9;
    std::vector<std::pair<unsigned, unsigned>> list;
    std::set<std::pair<unsigned, unsigned>> edges;
    for (unsigned a = 0; a < n; a++) {
      for (unsigned b = a + 1; b < n; b++) {
        if (rng() % 10 < density) {
          // The list holds each edge once, because OwnedGraph adds the reverse direction itself.
          list.push_back({a, b});
          edges.insert({a, b});
          edges.insert({b, a});
        }
      }
    }
    OwnedGraph g(list);
    unsigned k = FMB::CliqueFinder::findMaxCliqueSize(&g.graph);
    // A pair is never reported as such, so 2 is not a legal answer.
    ASSERT_TRUE(k == 1 || k >= 3) << k;
    if (k > 1) {
      found++;
      EXPECT_TRUE(hasClique(edges, n, k)) << "round " << round << ": no clique of " << k;
    }
  }
  // Keeps the test from passing on nothing: a finder that answered 1 every time would never reach
  // hasClique.
  EXPECT_GT(found, 100u);
}

} // namespace
