/*
 * Building, walking and releasing inference records; the derived fields
 * (input type, flags, SInE level, induction depth, ancestor sums) are
 * computed once here, in constant time per premise, so no later query walks
 * the derivation.
 */
#include "Kernel/Inference.hpp"

#include <algorithm>

#include "Kernel/Unit.hpp"
#include "Runtime/TimeCounter.hpp"

namespace Kernel {

using Lib::List;

// Fills in the derivation record of a unit and later releases it. The constructors go through
// init0, init1, init2 or initMany, which reset the fields, store the premises, take references and
// merge the premises' derived values; age or the included flag is set after that, where the
// argument kind calls for it. The cursor methods iterator, hasNext and next hide whether premises
// sit in two slots or in a list, and the sums, the count and destroy are built on them. Premise
// records are read during construction, so they must be complete by then.
UnitInputType getInputType(List<Unit*>* units)
{
  UnitInputType result = units->head()->inputType();
  for (List<Unit*>* l = units->tail(); l; l = l->tail()) {
    result = getInputType(result, l->head()->inputType());
  }
  return result;
}

// ---- building blocks

void Inference::initDefault(Kind kind, InferenceRule rule)
{
  // Every field gets a value here because the private default constructor leaves them unset.
  _kind = static_cast<uint64_t>(kind);
  _inputType = static_cast<uint64_t>(UnitInputType::AXIOM);
  _rule = static_cast<uint64_t>(rule);
  _included = 0;
  _isPureTheoryDescendant = 0;
  _inductionDepth = 0;
  // 255 is the largest value the eight bits hold, so taking the minimum over premises lets any
  // assigned level win: 255 and 3 give 3.
  _sineLevel = 255;
  _age = 0;
  _splits = nullptr;
  _premise1.unit = nullptr;
  _premise2.unit = nullptr;
  _thAncestors = 0;
  _allAncestors = 0;
}

void Inference::init0(UnitInputType inputType, InferenceRule rule)
{
  initDefault(Kind::TWO_PREMISES, rule);
  setInputType(inputType);
  // With no premises to inherit from, the rule alone decides the flag.
  _isPureTheoryDescendant = isTheoryAxiomRule(rule);
  computeTheoryRunningSums();
}

void Inference::init1(InferenceRule rule, Unit* premise)
{
  initDefault(Kind::TWO_PREMISES, rule);
  _premise1.unit = premise;
  premise->incRefCnt();
  const Inference& p = premise->inference();
  setInputType(p.inputType());
  _isPureTheoryDescendant = p.isPureTheoryDescendant();
  _sineLevel = p.getSineLevel();
  // Must follow the storing of the premise, which this reads back from the record.
  updateStatistics();
  computeTheoryRunningSums();
}

void Inference::init2(InferenceRule rule, Unit* premise1, Unit* premise2)
{
  initDefault(Kind::TWO_PREMISES, rule);
  _premise1.unit = premise1;
  _premise2.unit = premise2;
  // One reference per slot: a unit used as both premises is counted twice here and released twice
  // by destroy.
  premise1->incRefCnt();
  premise2->incRefCnt();
  const Inference& p1 = premise1->inference();
  const Inference& p2 = premise2->inference();
  setInputType(getInputType(p1.inputType(), p2.inputType()));
  _isPureTheoryDescendant = p1.isPureTheoryDescendant() && p2.isPureTheoryDescendant();
  _sineLevel = std::min(p1.getSineLevel(), p2.getSineLevel());
  updateStatistics();
  computeTheoryRunningSums();
}

void Inference::initMany(InferenceRule rule, List<Unit*>* premises)
{
  initDefault(Kind::PREMISE_LIST, rule);
  _premise1.list = premises;
  if (!premises) {
    // An empty list makes the record a leaf, much as in init0, with input type AXIOM and no SInE
    // level.
    _isPureTheoryDescendant = isTheoryAxiomRule(rule);
    computeTheoryRunningSums();
    return;
  }
  // Starting values that cannot influence the merge: the smallest input type, true for a
  // conjunction, and the largest level for a minimum.
  UnitInputType inputType = UnitInputType::AXIOM;
  bool pure = true;
  unsigned sine = 255;
  for (List<Unit*>* l = premises; l; l = l->tail()) {
    Unit* u = l->head();
    u->incRefCnt();
    const Inference& p = u->inference();
    inputType = getInputType(inputType, p.inputType());
    pure = pure && p.isPureTheoryDescendant();
    sine = std::min(sine, p.getSineLevel());
  }
  setInputType(inputType);
  _isPureTheoryDescendant = pure;
  _sineLevel = sine;
  updateStatistics();
  computeTheoryRunningSums();
}

// ---- the argument kinds

Inference::Inference(const FromInput& args) { init0(args.inputType, InferenceRule::INPUT); }

Inference::Inference(const TheoryAxiom& args) { init0(UnitInputType::AXIOM, args.rule); }

Inference::Inference(const NonspecificInference0& args) { init0(args.inputType, args.rule); }

Inference::Inference(const FormulaTransformation& args)
{
  init1(args.rule, args.premise);
  // Set after init1, which clears the flag.
  _included = args.premise->inference().included();
}

Inference::Inference(const GeneratingInference1& args)
{
  init1(args.rule, args.premise);
  _age = args.premise->age() + 1;
}

Inference::Inference(const SimplifyingInference1& args)
{
  init1(args.rule, args.premise);
  _age = args.premise->age();
}

Inference::Inference(const NonspecificInference1& args) { init1(args.rule, args.premise); }

Inference::Inference(const GeneratingInference2& args)
{
  init2(args.rule, args.premise1, args.premise2);
  // A generated conclusion is one step younger than its older-numbered premise: ages 4 and 7 give
  // 8.
  _age = std::max(args.premise1->age(), args.premise2->age()) + 1;
}

Inference::Inference(const SimplifyingInference2& args)
{
  init2(args.rule, args.premise1, args.premise2);
  // Only the main premise counts, so ages 4 and 7 give 4; a simplified clause keeps its place in
  // age order.
  _age = args.premise1->age();
}

Inference::Inference(const NonspecificInference2& args) { init2(args.rule, args.premise1, args.premise2); }

Inference::Inference(const FormulaTransformationMany& args)
{
  initMany(args.rule, args.premises);
  // The first premise speaks for the whole list, which therefore must not be empty.
  _included = args.premises->head()->inference().included();
}

Inference::Inference(const GeneratingInferenceMany& args)
{
  initMany(args.rule, args.premises);
  unsigned age = 0;
  // Works on the list now owned by the record; an empty one would give age 1.
  for (List<Unit*>* l = args.premises; l; l = l->tail()) {
    age = std::max(age, l->head()->age());
  }
  _age = age + 1;
}

Inference::Inference(const SimplifyingInferenceMany& args)
{
  initMany(args.rule, args.premises);
  // The main premise has to be the head of the list, and the list must not be empty.
  _age = args.premises->head()->age();
}

Inference::Inference(const NonspecificInferenceMany& args) { initMany(args.rule, args.premises); }

Inference::Inference(const FromSatRefutation& args)
{
  initMany(args.rule, args.premises);
  if (args.data) {
    // The kind changes only after initMany has finished. Both list kinds keep their premises in
    // the same slot, so everything derived so far stays valid.
    _kind = static_cast<uint64_t>(Kind::SAT_REFUTATION);
    _premise2.satData = args.data;
  }
}

// ---- premises

Inference::Iterator Inference::iterator() const
{
  Iterator it;
  if (kind() == Kind::TWO_PREMISES) {
    // Only the union member matching the kind is set, and hasNext and next test the kind again to
    // read that same member.
    it.position = 0;
  } else {
    it.cell = _premise1.list;
  }
  return it;
}

bool Inference::hasNext(const Iterator& it) const
{
  if (kind() != Kind::TWO_PREMISES) {
    return it.cell != nullptr;
  }
  switch (it.position) {
  case 0:
    return _premise1.unit != nullptr;
  case 1:
    return _premise2.unit != nullptr;
  default:
    return false;
  }
}

Unit* Inference::next(Iterator& it) const
{
  if (kind() != Kind::TWO_PREMISES) {
    Unit* u = it.cell->head();
    // The cursor moves on before the unit is handed out, so destroy can drop the unit's reference
    // without the cursor needing it again.
    it.cell = it.cell->tail();
    return u;
  }
  if (it.position == 0) {
    it.position = 1;
    return _premise1.unit;
  }
  it.position = 2;
  return _premise2.unit;
}

unsigned Inference::premiseCount() const
{
  unsigned n = 0;
  Iterator it = iterator();
  while (hasNext(it)) {
    next(it);
    n++;
  }
  return n;
}

// ---- releasing

void Inference::destroyDirectlyOwned()
{
  // The two slots point at units the record does not own, and reading them as a list would be
  // wrong.
  if (kind() == Kind::TWO_PREMISES) {
    return;
  }
  if (kind() == Kind::SAT_REFUTATION && _premise2.satData) {
    delete _premise2.satData;
    _premise2.satData = nullptr;
  }
  List<Unit*>::destroy(_premise1.list);
  _premise1.list = nullptr;
}

void Inference::destroy()
{
  // References go first, because the walk needs the list that destroyDirectlyOwned frees.
  Iterator it = iterator();
  while (hasNext(it)) {
    next(it)->decRefCnt();
  }
  destroyDirectlyOwned();
}

// ---- maintenance

void Inference::updateStatistics()
{
  if (kind() == Kind::TWO_PREMISES) {
    // The second slot is used only when the first is, so an empty first slot means no premises.
    if (!_premise1.unit) {
      return;
    }
    unsigned depth = _premise1.unit->inference().inductionDepth();
    if (_premise2.unit) {
      depth = std::max(depth, _premise2.unit->inference().inductionDepth());
    }
    _inductionDepth = depth;
    return;
  }
  _inductionDepth = 0;
  for (List<Unit*>* l = _premise1.list; l; l = l->tail()) {
    _inductionDepth = std::max<unsigned>(_inductionDepth, l->head()->inference().inductionDepth());
  }
}

void Inference::computeTheoryRunningSums()
{
  Iterator it = iterator();
  if (!hasNext(it)) {
    // A leaf counts itself: a theory axiom contributes 1 and 1, any other leaf 0 and 1.
    _thAncestors = isTheoryAxiomRule(rule()) ? 1 : 0;
    _allAncestors = 1;
    return;
  }
  // Side premises are left out, so a clause simplified many times does not pile up their
  // ancestors.
  if (isSimplifyingRuleForSums(rule())) {
    const Inference& main = next(it)->inference();
    _thAncestors = main.th_ancestors();
    _allAncestors = main.all_ancestors();
    return;
  }
  _thAncestors = 0;
  _allAncestors = 0;
  while (hasNext(it)) {
    const Inference& p = next(it)->inference();
    // Premises with sums 1 of 2 and 0 of 3 give 1 of 5. An ancestor reached through two premises
    // is counted twice, as these are sums over the derivation, not set sizes.
    _thAncestors += p.th_ancestors();
    _allAncestors += p.all_ancestors();
  }
}

void Inference::minimizePremises()
{
  // Once the data is used up the kind stays SAT_REFUTATION, so the null pointer is what makes a
  // second call do nothing.
  if (kind() != Kind::SAT_REFUTATION || !_premise2.satData) {
    return;
  }
  Lib::TimeCounter tc(Lib::TC_SAT_PROOF_MINIMIZATION);

  SatRefutationData* data = _premise2.satData;
  List<Unit*>* newPremises = data->minimizedPremises();

  // New references first, so that a unit in both lists never reaches zero.
  for (List<Unit*>* l = newPremises; l; l = l->tail()) {
    l->head()->incRefCnt();
  }
  for (List<Unit*>* l = _premise1.list; l; l = l->tail()) {
    l->head()->decRefCnt();
  }
  List<Unit*>::destroy(_premise1.list);
  // Only the list is exchanged; input type, flags and sums keep the values derived from the full
  // premise list.
  _premise1.list = newPremises;

  delete data;
  _premise2.satData = nullptr;
}

// ---- text

vstring Inference::toString() const
{
  vstring out;
  switch (kind()) {
  case Kind::TWO_PREMISES:
    out += "INFERENCE_012, (";
    break;
  case Kind::PREMISE_LIST:
    out += "INFERENCE_MANY, (";
    break;
  case Kind::SAT_REFUTATION:
    out += "INFERENCE_FROM_SAT_REFUTATION, (";
    break;
  }
  auto num = [](long long n) { return vstring(std::to_string(n).c_str()); };
  out += ruleName(rule());
  out += "), it: " + num(static_cast<int>(inputType()));
  out += ", incl: " + num(included());
  out += ", ptd: " + num(isPureTheoryDescendant());
  out += ", id: " + num(inductionDepth());
  out += ", sl: " + num(getSineLevel());
  out += ", age: " + num(age());
  // The sums are floats and are printed as whole numbers, with any fraction cut off.
  out += ", thAx:" + num(static_cast<long long>(th_ancestors()));
  out += ", allAx:" + num(static_cast<long long>(all_ancestors()));
  return out;
}

} // namespace Kernel
