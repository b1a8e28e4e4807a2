/*
 * A plainly recursive, brute-force statement of multi-literal matching, to
 * check the matchers' searches against: every choice of a target for every
 * base literal is tried, with the substitution kept in a std::map.
 */
#ifndef TESTS_SUPPORT_MATCHINGORACLE_HPP
#define TESTS_SUPPORT_MATCHINGORACLE_HPP

#include <functional>
#include <map>
#include <vector>

#include "Kernel/Clause.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/List.hpp"

namespace TestSupport {

using Substitution = std::map<unsigned, Kernel::TermList>;

// Extends sub so that base becomes instance, or answers false (sub is then
// left in any state).
inline bool textbookMatch(Kernel::TermList base, Kernel::TermList instance, Substitution& sub)
{
  if (base.isVar()) {
    auto found = sub.find(base.var());
    if (found == sub.end()) {
      sub.emplace(base.var(), instance);
      return true;
    }
    return Kernel::TermList::equals(found->second, instance);
  }
  if (instance.isVar() || base.term()->functor() != instance.term()->functor()) {
    return false;
  }
  for (unsigned i = 0; i < base.term()->arity(); i++) {
    if (!textbookMatch(*base.term()->nthArgument(i), *instance.term()->nthArgument(i), sub)) {
      return false;
    }
  }
  return true;
}

// Base literal onto target, the target's two arguments swapped if reversed;
// headers are not looked at.
inline bool textbookMatchLiteral(Kernel::Literal* base, Kernel::Literal* target, bool reversed, Substitution& sub)
{
  unsigned n = base->arity();
  for (unsigned i = 0; i < n; i++) {
    unsigned j = reversed ? n - 1 - i : i;
    if (!textbookMatch(*base->nthArgument(i), *target->nthArgument(j), sub)) {
      return false;
    }
  }
  return true;
}

// One choice of the brute-force search: a target literal, its orientation
// and its position in the instance clause.
struct OracleChoice {
  Kernel::Literal* target;
  bool reversed;
  unsigned position;
  bool resolved;
};

// Every consistent choice of one target per base literal (or, where
// mayLeaveOut allows, none), handed to accept with the substitution; the
// search stops when accept answers true.
class BruteForceMatcher {
public:
  using LiteralList = Lib::List<Kernel::Literal*>;

  BruteForceMatcher(std::vector<Kernel::Literal*> base, Kernel::Clause* instance,
                    std::vector<const LiteralList*> alts, Kernel::Literal* resolved)
      : _base(std::move(base)), _instance(instance), _alts(std::move(alts)), _resolved(resolved)
  {
  }

  // Targets of base literal i in list order, straight before reversed, then
  // the resolved literal.
  std::vector<OracleChoice> choices(unsigned i) const
  {
    std::vector<OracleChoice> out;
    Kernel::Literal* b = _base[i];
    for (const LiteralList* l = _alts[i]; l; l = l->tail()) {
      Kernel::Literal* a = l->head();
      if (a == _resolved) {
        continue;
      }
      unsigned pos = position(a);
      out.push_back({a, false, pos, false});
      if (a->isEquality()) {
        out.push_back({a, true, pos, false});
      }
    }
    if (_resolved && Kernel::Literal::headersMatch(b, _resolved, true)) {
      unsigned pos = position(_resolved);
      out.push_back({_resolved, false, pos, true});
      if (b->isEquality()) {
        out.push_back({_resolved, true, pos, true});
      }
    }
    return out;
  }

  // accept(chosen, sub): chosen[i] null where base literal i is left out.
  bool search(const std::function<bool(unsigned)>& mayLeaveOut,
              const std::function<bool(const std::vector<const OracleChoice*>&, const Substitution&)>& accept)
  {
    _choices.clear();
    for (unsigned i = 0; i < _base.size(); i++) {
      _choices.push_back(choices(i));
    }
    std::vector<const OracleChoice*> chosen(_base.size(), nullptr);
    Substitution sub;
    return step(0, chosen, sub, mayLeaveOut, accept);
  }

  unsigned position(Kernel::Literal* l) const
  {
    for (unsigned i = 0; i < _instance->length(); i++) {
      if ((*_instance)[i] == l) {
        return i;
      }
    }
    return ~0u;
  }

private:
  bool step(unsigned i, std::vector<const OracleChoice*>& chosen, const Substitution& sub,
            const std::function<bool(unsigned)>& mayLeaveOut,
            const std::function<bool(const std::vector<const OracleChoice*>&, const Substitution&)>& accept)
  {
    if (i == _base.size()) {
      return accept(chosen, sub);
    }
    for (const OracleChoice& c : _choices[i]) {
      Substitution extended = sub;
      if (_base[i]->arity() != 0 && !textbookMatchLiteral(_base[i], c.target, c.reversed, extended)) {
        continue;
      }
      chosen[i] = &c;
      if (step(i + 1, chosen, extended, mayLeaveOut, accept)) {
        return true;
      }
    }
    chosen[i] = nullptr;
    if (mayLeaveOut(i)) {
      return step(i + 1, chosen, sub, mayLeaveOut, accept);
    }
    return false;
  }

  std::vector<Kernel::Literal*> _base;
  Kernel::Clause* _instance;
  std::vector<const LiteralList*> _alts;
  Kernel::Literal* _resolved;
  std::vector<std::vector<OracleChoice>> _choices;
};

} // namespace TestSupport

#endif
