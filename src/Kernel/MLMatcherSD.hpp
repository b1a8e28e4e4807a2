/*
 * MLMatcherSD: the multi-literal matcher of subsumption demodulation. It
 * matches the base literals onto distinct literals of an instance clause
 * under one substitution, as MLMatcher does, except that at most one base
 * literal, a positive equality, may stay unmatched: the equality offered
 * for demodulation. Matches are enumerated one by one and can be read.
 *
 * The engine is made by the first init and kept for later problems; its
 * row builder's scratch is process-wide and shared by every object.
 */
#ifndef KERNEL_MLMATCHERSD_HPP
#define KERNEL_MLMATCHERSD_HPP

#include <vector>

#include "Kernel/Term.hpp"
#include "Runtime/DHMap.hpp"
#include "Runtime/List.hpp"

namespace Kernel {

class Clause;

class MLMatcherSD {
public:
  MLMatcherSD();
  ~MLMatcherSD();
  MLMatcherSD(const MLMatcherSD&) = delete;
  MLMatcherSD& operator=(const MLMatcherSD&) = delete;

  // ---- a problem: alts[i] lists the instance literals base literal i may
  // go onto (n at least 1)
  void init(Literal** baseLits, unsigned baseLen, Clause* instance, Lib::List<Literal*> const* const* alts);
  // The next match; false when there is none left. Throws
  // TimeLimitExceededException once the time limit has passed.
  bool nextMatch();

  // ---- the match last found
  // The base literal left unmatched, or null.
  Literal* getEqualityForDemodulation();
  // Adds the bindings of the matched base literals' variables; a key
  // already present keeps its value.
  void getBindings(Lib::DHMap<unsigned, TermList>& outBindings);
  // One entry per instance literal, true where a base literal went.
  void getMatchedAltsBitmap(std::vector<bool>& outBitmap);

  class Impl;

private:
  Impl* _impl; // null until the first init
};

} // namespace Kernel

#endif
