/*
 * Searches for a clique from the largest size down to 3 and stops at the first one confirmed.
 * Vertices are first put into buckets by their number of neighbours, which rules out sizes with
 * too few candidates and narrows the sets that isClique has to check.
 */
#include "FiniteModels/CliqueFinder.hpp"

#include "Runtime/DArray.hpp"
#include "Runtime/Stack.hpp"

namespace FMB {

using Lib::DHSet;
using Lib::Stack;

namespace {

bool isClique(Lib::DHMap<unsigned, DHSet<unsigned>*>* graph, const Stack<unsigned>& members)
{
  for (size_t i = 0; i < members.size(); i++) {
    DHSet<unsigned>* neighbours = graph->get(members[i]);
    for (size_t j = i + 1; j < members.size(); j++) {
      if (!neighbours->contains(members[j])) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

unsigned CliqueFinder::findMaxCliqueSize(Lib::DHMap<unsigned, DHSet<unsigned>*>* graph)
{
  unsigned n = static_cast<unsigned>(graph->size());
  // bucket k: the vertices with at least k neighbours
  Lib::DArray<Stack<unsigned>> buckets(n + 1);
  auto items = graph->items();
  while (items.hasNext()) {
    auto [v, neighbours] = items.next();
    for (unsigned d = static_cast<unsigned>(neighbours->size()); d >= 1; d--) {
      if (d <= n) {
        buckets[d].push(v);
      }
    }
  }
  if (n <= 1) {
    return 1;
  }
  Stack<unsigned> candidate;
  for (unsigned k = n + 1; k >= 3; k--) {
    // every member of a k-clique has at least k - 1 neighbours
    Stack<unsigned>& b = buckets[k - 1];
    if (b.size() < k) {
      continue;
    }
    // Exactly k vertices qualify, so together they are the only possible k-clique.
    if (b.size() == k) {
      if (isClique(graph, b)) {
        return k;
      }
      continue;
    }
    // A vertex with exactly k - 1 neighbours can only form a k-clique with all of them. Each
    // failure rules that vertex out, and once fewer than k remain the size is given up.
    size_t remaining = b.size();
    for (size_t i = b.size(); i > 0 && remaining >= k; i--) {
      unsigned v = b[i - 1];
      DHSet<unsigned>* neighbours = graph->get(v);
      if (static_cast<unsigned>(neighbours->size()) != k - 1) {
        continue;
      }
      candidate.reset();
      auto it = neighbours->iterator();
      while (it.hasNext()) {
        candidate.push(it.next());
      }
      candidate.push(v);
      if (isClique(graph, candidate)) {
        return k;
      }
      remaining--;
    }
  }
  return 1;
}

} // namespace FMB
