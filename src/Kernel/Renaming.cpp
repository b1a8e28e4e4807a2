/*
 * Renaming: numbering in order of first occurrence, application through
 * the substitution template, inversion, and the normal form of variables.
 */
#include "Kernel/Renaming.hpp"

#include "Kernel/SubstHelper.hpp"
#include "Kernel/TermIterators.hpp"
#include "Runtime/Recycler.hpp"

namespace Kernel {

void Renaming::normalizeVariables(const Term* t)
{
  Lib::Recycled<VariableIterator> held;
  VariableIterator& vit = *held;
  vit.reset(t);
  while (vit.hasNext()) {
    TermList v = vit.next();
    // The lookup must come before addEntry(), which uses up a number on each call: a repeated
    // variable would otherwise get a second number. In f(X5, X2, X5) the walk enters 5 -> 0 and 2
    // -> 1 and passes over the last X5.
    if (v.isOrdinaryVar() && !_data.find(v.var())) {
      addEntry(v.var());
    }
  }
}

void Renaming::normalizeVariables(TermList t)
{
  if (t.isOrdinaryVar()) {
    if (!_data.find(t.var())) {
      addEntry(t.var());
    }
  } else if (t.isTerm()) {
    normalizeVariables(t.term());
  }
}

unsigned Renaming::apply(unsigned var)
{
  unsigned result;
  if (_data.find(var, result)) {
    return result;
  }
  // addEntry() hands out _nextVar and then raises it, so the number has to be read before the
  // call.
  result = _nextVar;
  addEntry(var);
  return result;
}

TermList Renaming::apply(TermList t)
{
  if (_identity || t.isSpecialVar()) {
    return t;
  }
  if (t.isOrdinaryVar()) {
    return TermList(apply(t.var()), false);
  }
  return TermList(apply(t.term()));
}

Term* Renaming::apply(Term* t)
{
  if (_identity) {
    return t;
  }
  Applicator app(this);
  return SubstHelper::apply(t, app);
}

Literal* Renaming::apply(Literal* l)
{
  if (_identity) {
    return l;
  }
  Applicator app(this);
  return SubstHelper::apply(l, app);
}

void Renaming::makeInverse(const Renaming& source)
{
  Map::ItemIterator it(source._data);
  while (it.hasNext()) {
    std::pair<unsigned, unsigned> item = it.next();
    // Reversing loses nothing as long as no two entries of the source share a new number. From 5
    // -> 0 and 2 -> 1 come 0 -> 5 and 1 -> 2, and _nextVar ends at 6, so a number handed out later
    // cannot collide with 5.
    _data.set(item.second, item.first);
    if (item.first >= _nextVar) {
      _nextVar = item.first + 1;
    }
  }
  // Reversing an entry that maps a variable to itself gives the same entry, so the flag carries
  // over as it is.
  _identity = source._identity;
}

Literal* Renaming::normalize(Literal* l)
{
  Lib::Recycled<Renaming> held;
  Renaming& renaming = *held;
  renaming.normalizeVariables(l);
  if (renaming.identity()) {
    return l;
  }
  Applicator app(&renaming);
  return SubstHelper::apply(l, app);
}

Term* Renaming::normalize(Term* t)
{
  Lib::Recycled<Renaming> held;
  Renaming& renaming = *held;
  renaming.normalizeVariables(t);
  if (renaming.identity()) {
    return t;
  }
  Applicator app(&renaming);
  return SubstHelper::apply(t, app);
}

} // namespace Kernel
