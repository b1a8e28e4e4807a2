/*
 * The native text form of clauses and of a unit's inference: the literal
 * part, the split set, the bracketed rule and premises and, with option
 * proof_extra on, the block of derived values.
 */
#include <cstdio>
#include <string>

#include "Kernel/Clause.hpp"
#include "Kernel/FormulaUnit.hpp"
#include "Kernel/InferenceStore.hpp"
#include "Kernel/SplitNames.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SharedSet.hpp"
#include "Shell/Options/Options.hpp"

namespace Kernel {

namespace {

vstring num(long long n) { return std::to_string(n).c_str(); }

} // namespace

vstring Clause::literalsOnlyToString() const
{
  // The empty clause has no first literal to start from, so it must leave before `_literals[0]` is
  // read.
  if (_length == 0) {
    return "$false";
  }
  vstring res = _literals[0]->toString();
  for (unsigned i = 1; i < _length; i++) {
    res += " | ";
    res += _literals[i]->toString();
  }
  return res;
}

// Split numbers follow the literals in the set's own order, so literals p and q with splits 1 and
// 3 give `p | q {1, 3}`; without splits no braces appear.
vstring Clause::toNiceString() const
{
  vstring res = literalsOnlyToString();
  if (!noSplits()) {
    res += " {";
    const Lib::SharedSet<unsigned>* s = splits();
    for (size_t i = 0; i < s->size(); i++) {
      if (i) {
        res += ", ";
      }
      res += num((*s)[i]);
    }
    res += "}";
  }
  return res;
}

namespace {

// Yields one string and is then exhausted. It keeps its own member string because the argument it
// is built from is a temporary.
class SingleStringIterator : public Lib::IteratorCore<vstring> {
public:
  explicit SingleStringIterator(const vstring& s) : _s(s), _used(false) {}
  bool hasNext() override { return !_used; }
  vstring next() override
  {
    _used = true;
    return _s;
  }

private:
  vstring _s;
  bool _used;
};

} // namespace

Lib::VirtualIterator<vstring> Clause::toSimpleClauseStrings() const
{
  return Lib::VirtualIterator<vstring>(new SingleStringIterator(literalsOnlyToString()));
}

vstring Clause::toString() const
{
  vstring res = num(number()) + ". " + literalsOnlyToString();
  if (!noSplits()) {
    res += " <- (" + SplitNames::splitsToString(splits()) + ")";
  }
  res += " " + inferenceAsString();

  const Shell::Options& opt = *Lib::env.options;
  if (opt.proofExtra() == Shell::Options::ProofExtra::OFF) {
    return res;
  }
  // Zero stands for a weight not computed yet. The same holds for the selection weight below,
  // which is worked out for printing but not stored; selectionWeight is what fills that field.
  unsigned w = _weight ? _weight : computeWeight();
  res += " {a:" + num(age()) + ",w:" + num(w);
  unsigned wcs = _weightForClauseSelection ? _weightForClauseSelection : computeWeightForClauseSelection(opt);
  if (wcs != w) {
    res += ",wCS:" + num(wcs);
  }
  if (_numSelected) {
    res += ",nSel:" + num(_numSelected);
  }
  // The colour is worked out on demand, so an invalid one must be computed before it is printed.
  if (Lib::env.colorUsed) {
    if (color() == COLOR_INVALID) {
      computeColor();
    }
    res += ",col:" + num(color());
  }
  // Relies on the order of the enumerators: CONJECTURE and whatever follows it count as goals.
  if (inputType() >= UnitInputType::CONJECTURE) {
    res += ",goal:1";
  }
  if (Lib::env.maxSineLevel > 1) {
    res += ",sine:" + num(_inference.getSineLevel());
  }
  if (_inference.isPureTheoryDescendant()) {
    res += ",ptD:1";
  }
  if (opt.induction() != Shell::Options::Induction::NONE) {
    res += ",inD:" + num(_inference.inductionDepth());
  }
  // The two counts are printed cut to integers, but the distance uses the floats themselves. With
  // denominator 8, th 3 and all 20 it is 8 * 3 - 20, printed by %g as `4`; a negative result keeps
  // its sign.
  float th = _inference.th_ancestors();
  float all = _inference.all_ancestors();
  res += ",thAx:" + num(static_cast<long long>(th)) + ",allAx:" + num(static_cast<long long>(all));
  char dist[64];
  std::snprintf(dist, sizeof(dist), "%g",
                static_cast<double>(static_cast<float>(opt.theorySplitQueueExpectedRatioDenom()) * th - all));
  res += ",thDist:";
  res += dist;
  res += "}";
  return res;
}

vstring Unit::toString() const
{
  return isClause() ? asClause()->toString() : static_cast<const FormulaUnit*>(this)->toString();
}

vstring Unit::inferenceAsString() const
{
  InferenceStore* store = InferenceStore::instance();
  InferenceRule rule;
  // getParents also sets `rule`, so it has to run before the rule's name is taken.
  Lib::VirtualIterator<Unit*> parents = store->getParents(const_cast<Unit*>(this), rule);
  vstring res = "[" + ruleName(rule);
  bool first = true;
  while (parents.hasNext()) {
    // A space precedes the first parent and commas the others, as in `[rule 4,7]`; without parents
    // only `[rule]` is left.
    res += first ? " " : ",";
    first = false;
    res += store->getUnitIdStr(parents.next());
  }
  // what superposition noted about the step, under proof_extra full
  if (Lib::env.proofAnnotations) {
    vstring note;
    if (static_cast<Lib::DHMap<Unit*, vstring>*>(Lib::env.proofAnnotations)->find(const_cast<Unit*>(this), note) &&
        !note.empty()) {
      res += ", " + note;
    }
  }
  return res + "]";
}

} // namespace Kernel
