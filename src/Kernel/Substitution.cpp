/*
 * Printing of substitutions, and the term layer's application of a
 * substitution, which is the application template with the substitution
 * as applicator and special variables kept.
 */
#include "Kernel/Substitution.hpp"

#include "Kernel/SubstHelper.hpp"

namespace Kernel {

std::ostream& operator<<(std::ostream& out, const Substitution& s)
{
  out << "[";
  bool first = true;
  Lib::DHMap<unsigned, TermList, Lib::IdentityHash, Lib::Hash>::ItemIterator it(s._map);
  while (it.hasNext()) {
    std::pair<unsigned, TermList> item = it.next();
    if (!first) {
      out << ",";
    }
    first = false;
    out << item.first << " -> " << item.second;
  }
  return out << "]";
}

Term* Term::apply(Substitution& subst) { return SubstHelper::apply(this, subst); }

Literal* Literal::apply(Substitution& subst) { return SubstHelper::apply(this, subst); }

} // namespace Kernel
