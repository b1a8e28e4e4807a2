#include "Inferences/EquationalTautologyRemoval.hpp"

#include "Kernel/Clause.hpp"
#include "Runtime/DHSet.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Inferences {

using Kernel::Clause;
using Kernel::Literal;

Clause* EquationalTautologyRemoval::simplify(Clause* c)
{
  // process-wide: the signed predicates of the clause at hand; equality is
  // predicate 0, so no key is 0
  static Lib::DHSet<int> preds;
  preds.reset();
  unsigned n = c->length();
  if (n == 0) {
    return c;
  }
  bool positiveEquality = false;
  bool negativeEquality = false;
  bool complementaryPair = false;
  for (unsigned i = 0; i < n; i++) {
    Literal* lit = (*c)[i];
    if (lit->isEquality()) {
      (lit->isPositive() ? positiveEquality : negativeEquality) = true;
      continue;
    }
    int key = lit->isPositive() ? static_cast<int>(lit->functor()) : -static_cast<int>(lit->functor());
    if (preds.find(-key)) {
      complementaryPair = true;
    }
    preds.insert(key);
  }
  // without a negative equality no complement merges anything, and without
  // a positive one or a complementary pair no disequality can be violated
  if (!negativeEquality || (!positiveEquality && !complementaryPair)) {
    return c;
  }
  _cc.reset();
  for (unsigned i = 0; i < n; i++) {
    Literal* lit = (*c)[i];
    if (!lit->isEquality()) {
      int key = lit->isPositive() ? static_cast<int>(lit->functor()) : -static_cast<int>(lit->functor());
      if (!preds.find(-key)) {
        continue;
      }
    }
    _cc.addLiteral(Literal::complementaryLiteral(lit));
  }
  if (_cc.getStatus(false) == DP::DecisionProcedure::UNSATISFIABLE) {
    Lib::env.statistics->deepEquationalTautologies++;
    return nullptr;
  }
  return c;
}

} // namespace Inferences
