/*
 * Duplicate-literal removal: the later occurrences are collected first
 * (by pointer comparison for short clauses, by a reused set otherwise), and
 * the shorter clause is filled from the back, skipping them.
 */
#include "Inferences/DuplicateLiteralRemovalISE.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Hash.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using namespace Kernel;

Clause* DuplicateLiteralRemovalISE::simplify(Clause* c)
{
  unsigned n = c->length();
  if (n <= 1) {
    return c;
  }

  // Scratch of every call, kept so that a call allocates only to grow;
  // not reentrant. skipped holds the later occurrences in position order.
  static Lib::Stack<Literal*> skipped;
  static Lib::DHSet<Literal*, Lib::PtrIdentityHash> seen;

  skipped.reset();
  Clause& cl = *c;
  if (n == 2) {
    if (cl[0] != cl[1]) {
      return c;
    }
    skipped.push(cl[0]);
  } else if (n == 3) {
    if (cl[0] == cl[1]) {
      skipped.push(cl[0]);
      if (cl[2] == cl[0]) {
        skipped.push(cl[0]);
      }
    } else if (cl[1] == cl[2] || cl[0] == cl[2]) {
      skipped.push(cl[2]);
    } else {
      return c;
    }
  } else {
    seen.reset();
    for (unsigned i = 0; i < n; i++) {
      if (!seen.insert(cl[i])) {
        skipped.push(cl[i]);
      }
    }
  }
  if (skipped.isEmpty()) {
    return c;
  }

  unsigned m = n - static_cast<unsigned>(skipped.size());
  Clause* d = new (m) Clause(m, SimplifyingInference1(InferenceRule::REMOVE_DUPLICATE_LITERALS, c));
  // The top of skipped is the rightmost occurrence still to drop, so the
  // walk from the back meets the dropped occurrences in stack order.
  unsigned o = n - 1;
  for (unsigned i = m; i-- > 0;) {
    while (skipped.isNonEmpty() && cl[o] == skipped.top()) {
      skipped.pop();
      o--;
    }
    (*d)[i] = cl[o];
    o--;
  }
  Lib::env.statistics->duplicateLiterals += n - m;
  return d;
}

} // namespace Inferences
