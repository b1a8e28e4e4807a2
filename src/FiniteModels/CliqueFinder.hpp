/*
 * CliqueFinder: a lower bound on a sort's size from constants declared
 * pairwise different. The search is cheap and incomplete: it tries only a
 * few candidate sets per size, but every clique it reports is real, so the
 * bound it gives is always sound.
 */
#ifndef FINITEMODELS_CLIQUEFINDER_HPP
#define FINITEMODELS_CLIQUEFINDER_HPP

#include "Runtime/DHMap.hpp"
#include "Runtime/DHSet.hpp"

namespace FMB {

class CliqueFinder {
public:
  // The graph maps every vertex to its neighbours, edges entered both ways.
  // The size of a clique found, at least 3, or 1 when none was found.
  static unsigned findMaxCliqueSize(Lib::DHMap<unsigned, Lib::DHSet<unsigned>*>* graph);
};

} // namespace FMB

#endif
