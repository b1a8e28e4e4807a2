#include "Saturation/AWPassiveClauseContainer.hpp"

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Stack.hpp"
#include "Shell/Options/Options.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Saturation {

using Kernel::Clause;
using Kernel::ClauseQueue;
using Kernel::UnitInputType;

namespace {

bool marked(const Clause* c) { return c->hasAux(); }
void mark(Clause* c) { c->setAux(nullptr); }

unsigned weightOf(const Clause* c) { return c->weight() ? c->weight() : c->computeWeight(); }

// The dry run's look-ahead: links above this level lie past the node's
// first cache line more often than not, and reach too far to be worth it.
constexpr unsigned PREFETCH_LEVELS = 3;

} // namespace

unsigned AWPassiveClauseContainer::s_selections = 0;

// ---------------------------------------------------------------- the queues' orders

// Both orders read the same keys; they differ only in which of age and
// selection weight comes first. The nodes keep the keys of their clauses,
// so that a search touches only the nodes it passes.
namespace {

enum { AGE, WEIGHT, INPUT_TYPE, NUMBER };

void queueKeys(Clause* c, const Shell::Options& opt, unsigned* keys)
{
  keys[AGE] = c->age();
  keys[WEIGHT] = c->selectionWeight(opt);
  keys[INPUT_TYPE] = static_cast<unsigned>(c->inputType());
  keys[NUMBER] = c->number();
}

// first, then second, then the larger input type (a goal descendant first),
// then the smaller unit number (the older unit)
bool keysLess(unsigned first, unsigned second, const unsigned* k1, const unsigned* k2)
{
  if (k1[first] != k2[first]) {
    return k1[first] < k2[first];
  }
  if (k1[second] != k2[second]) {
    return k1[second] < k2[second];
  }
  if (k1[INPUT_TYPE] != k2[INPUT_TYPE]) {
    return k1[INPUT_TYPE] > k2[INPUT_TYPE];
  }
  return k1[NUMBER] < k2[NUMBER];
}

bool clausesLess(unsigned first, unsigned second, Clause* c1, Clause* c2, const Shell::Options& opt)
{
  unsigned k1[ClauseQueue::KEYS], k2[ClauseQueue::KEYS];
  queueKeys(c1, opt, k1);
  queueKeys(c2, opt, k2);
  return keysLess(first, second, k1, k2);
}

} // namespace

bool AgeQueue::lessThan(Clause* c1, Clause* c2) { return clausesLess(AGE, WEIGHT, c1, c2, _opt); }

bool WeightQueue::lessThan(Clause* c1, Clause* c2) { return clausesLess(WEIGHT, AGE, c1, c2, _opt); }

void AgeQueue::keysOf(Clause* c, unsigned* keys) { queueKeys(c, _opt, keys); }

void WeightQueue::keysOf(Clause* c, unsigned* keys) { queueKeys(c, _opt, keys); }

bool AgeQueue::keyLess(Clause*, const unsigned* keys, const Node* n) { return keysLess(AGE, WEIGHT, keys, n->keys); }

bool WeightQueue::keyLess(Clause*, const unsigned* keys, const Node* n)
{
  return keysLess(WEIGHT, AGE, keys, n->keys);
}

// ---------------------------------------------------------------- AWPassiveClauseContainer

AWPassiveClauseContainer::AWPassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name)
    : PassiveClauseContainer(isOutermost, opt, std::move(name)),
      _ageQueue(opt),
      _weightQueue(opt),
      _ageRatio(opt.ageRatio()),
      _weightRatio(opt.weightRatio()),
      _balance(0),
      _size(0),
      _simulationBalance(0),
      _simulationCurrAgeIt(nullptr),
      _simulationCurrWeightIt(nullptr),
      _simulationCurrAgeCl(nullptr),
      _simulationCurrWeightCl(nullptr),
      _simulationAgeSelected(nullptr),
      _simulationWeightSelected(nullptr),
      _ageSelectionMaxAge(LIMIT_NONE),
      _ageSelectionMaxWeight(LIMIT_NONE),
      _weightSelectionMaxWeight(LIMIT_NONE),
      _weightSelectionMaxAge(LIMIT_NONE)
{
  if (opt.ageWeightRatioShape() == Shell::Options::AgeWeightRatioShape::CONVERGE) {
    // the configured ratio is only the target
    _ageRatio = 1;
    _weightRatio = 1;
  }
}

AWPassiveClauseContainer::~AWPassiveClauseContainer()
{
  // A queue inside another container leaves its clauses to the outer one,
  // which releases each once however many of its queues hold it.
  if (!_isOutermost) {
    return;
  }
  ClauseQueue::Iterator it(_ageRatio != 0 ? static_cast<ClauseQueue&>(_ageQueue) : _weightQueue);
  while (it.hasNext()) {
    it.next()->setStore(Clause::NONE);
  }
}

void AWPassiveClauseContainer::add(Clause* cl)
{
  if (_ageRatio) {
    _ageQueue.insert(cl);
  }
  if (_weightRatio) {
    _weightQueue.insert(cl);
  }
  _size++;
  if (_isOutermost) {
    addedEvent.fire(cl);
  }
}

void AWPassiveClauseContainer::remove(Clause* cl)
{
  bool removed = false;
  if (_ageRatio) {
    removed = _ageQueue.remove(cl);
  }
  if (_weightRatio) {
    removed = _weightQueue.remove(cl);
  }
  if (removed) {
    _size--;
  }
  if (_isOutermost) {
    removedEvent.fire(cl);
  }
}

bool AWPassiveClauseContainer::byWeight(int balance) const
{
  if (!_ageRatio) {
    return true;
  }
  if (!_weightRatio) {
    return false;
  }
  return balance > 0 || (balance == 0 && _weightRatio >= _ageRatio);
}

Clause* AWPassiveClauseContainer::popSelected()
{
  s_selections++;
  // The options reader refuses a frequency of 0; options built otherwise
  // then keep the ratios constant.
  unsigned frequency = _opt.ageWeightRatioShapeFrequency();
  bool shapeStep = frequency != 0 && s_selections % frequency == 0;
  if (shapeStep) {
    switch (_opt.ageWeightRatioShape()) {
    case Shell::Options::AgeWeightRatioShape::CONSTANT:
      break;
    case Shell::Options::AgeWeightRatioShape::CONVERGE:
      _ageRatio = _ageRatio + (_opt.ageRatio() - _ageRatio + 1) / 2;
      _weightRatio = _weightRatio + (_opt.weightRatio() - _weightRatio + 1) / 2;
      break;
    case Shell::Options::AgeWeightRatioShape::DECAY:
      _ageRatio = _ageRatio - _ageRatio / 2;
      _weightRatio = _weightRatio - _weightRatio / 2;
      break;
    }
  }

  _size--;
  Clause* cl;
  if (byWeight(_balance)) {
    _balance -= _ageRatio;
    cl = _weightQueue.pop();
    _ageQueue.remove(cl);
  } else {
    _balance += _weightRatio;
    cl = _ageQueue.pop();
    _weightQueue.remove(cl);
  }
  if (_isOutermost) {
    selectedEvent.fire(cl);
  }
  return cl;
}

bool AWPassiveClauseContainer::isEmpty() const { return _ageQueue.isEmpty() && _weightQueue.isEmpty(); }

// ---------------------------------------------------------------- the dry run

void AWPassiveClauseContainer::simulationInit()
{
  _simulationBalance = _balance;
  _simulationCurrAgeIt = nullptr;
  _simulationCurrAgeCl = nullptr;
  _simulationCurrWeightIt = nullptr;
  _simulationCurrWeightCl = nullptr;
  _simulationAgeSelected = nullptr;
  _simulationWeightSelected = nullptr;
  if (_ageRatio > 0) {
    _simulationCurrAgeIt = _ageQueue.firstNode();
    _simulationCurrAgeCl = _simulationCurrAgeIt ? _simulationCurrAgeIt->clause : nullptr;
  }
  if (_weightRatio > 0) {
    _simulationCurrWeightIt = _weightQueue.firstNode();
    _simulationCurrWeightCl = _simulationCurrWeightIt ? _simulationCurrWeightIt->clause : nullptr;
  }
}

bool AWPassiveClauseContainer::simulationHasNext()
{
  Clause* deciding = decidingSideIsAge() ? _simulationCurrAgeCl : _simulationCurrWeightCl;
  if (!deciding) {
    return false;
  }
  if (_ageRatio > 0 && _simulationCurrAgeCl) {
    simulationSkipMarked(_simulationCurrAgeIt, _simulationCurrAgeCl);
  }
  if (_weightRatio > 0 && _simulationCurrWeightCl) {
    simulationSkipMarked(_simulationCurrWeightIt, _simulationCurrWeightCl);
  }
  return !simulationMarked(decidingSideIsAge() ? _simulationCurrAgeIt : _simulationCurrWeightIt);
}

void AWPassiveClauseContainer::simulationPopSelected()
{
  if (byWeight(_simulationBalance)) {
    _simulationBalance -= _ageRatio;
    if (_isOutermost) {
      _simulationWeightSelected = _simulationCurrWeightIt;
    } else {
      mark(_simulationCurrWeightCl);
    }
  } else {
    _simulationBalance += _weightRatio;
    if (_isOutermost) {
      _simulationAgeSelected = _simulationCurrAgeIt;
    } else {
      mark(_simulationCurrAgeCl);
    }
  }
}

bool AWPassiveClauseContainer::simulationMarked(const ClauseQueue::Node* node) const
{
  if (!_isOutermost) {
    return marked(node->clause);
  }
  return (_simulationAgeSelected && !keysLess(AGE, WEIGHT, _simulationAgeSelected->keys, node->keys)) ||
         (_simulationWeightSelected && !keysLess(WEIGHT, AGE, _simulationWeightSelected->keys, node->keys));
}

// The last node is kept even when marked, so that the limit reads "none".
void AWPassiveClauseContainer::simulationSkipMarked(ClauseQueue::Node*& node, Clause*& cl) const
{
  while (node->links[0] && simulationMarked(node)) {
    // The walk is one dependent load per node. A node's higher links reach
    // 2, 4, ... nodes ahead: loading those now keeps several misses in
    // flight, so that the walk finds them in the cache when it gets there.
    for (unsigned h = 1; h <= node->level && h <= PREFETCH_LEVELS; h++) {
      __builtin_prefetch(node->links[h]);
    }
    // The node after the next one of level 1 has no such link to it: its
    // load waits for that node's, beside the walk's own.
    if (node->level > 0 && node->links[1]) {
      __builtin_prefetch(node->links[1]->links[0]);
    }
    node = node->links[0];
  }
  cl = node->clause;
  // The next selection on this side moves on to the following node: start
  // its load now, so that it overlaps the walk on the other side.
  if (node->links[0]) {
    __builtin_prefetch(node->links[0]);
  }
}

bool AWPassiveClauseContainer::setLimitsToMax()
{
  return setLimits(LIMIT_NONE, LIMIT_NONE, LIMIT_NONE, LIMIT_NONE);
}

bool AWPassiveClauseContainer::setLimitsFromSimulation()
{
  if (!(decidingSideIsAge() ? _simulationCurrAgeCl : _simulationCurrWeightCl)) {
    return setLimitsToMax();
  }
  unsigned ageMaxAge = 0;
  unsigned ageMaxWeight = 0;
  if (_ageRatio > 0) {
    if (!_simulationCurrAgeIt->links[0]) {
      ageMaxAge = ageMaxWeight = LIMIT_NONE;
    } else {
      ageMaxAge = _simulationCurrAgeCl->age();
      ageMaxWeight = _simulationCurrAgeCl->selectionWeight(_opt);
    }
  }
  unsigned weightMaxWeight = 0;
  unsigned weightMaxAge = 0;
  if (_weightRatio > 0) {
    if (!_simulationCurrWeightIt || !_simulationCurrWeightIt->links[0]) {
      weightMaxWeight = weightMaxAge = LIMIT_NONE;
    } else {
      weightMaxWeight = _simulationCurrWeightCl->selectionWeight(_opt);
      weightMaxAge = _simulationCurrWeightCl->age();
    }
  }
  if (_opt.lrsWeightLimitOnly() && _weightRatio > 0) {
    ageMaxAge = ageMaxWeight = 0;
  }
  return setLimits(ageMaxAge, ageMaxWeight, weightMaxWeight, weightMaxAge);
}

bool AWPassiveClauseContainer::setLimits(unsigned newAgeSelectionMaxAge, unsigned newAgeSelectionMaxWeight,
                                         unsigned newWeightSelectionMaxWeight, unsigned newWeightSelectionMaxAge)
{
  // a pair is stricter when its first value fell, or stayed and the second fell
  auto update = [](unsigned& first, unsigned& second, unsigned newFirst, unsigned newSecond) {
    if (newFirst == first && newSecond == second) {
      return false;
    }
    bool stricter = newFirst < first || (newFirst == first && newSecond < second);
    first = newFirst;
    second = newSecond;
    return stricter;
  };
  bool ageStricter = update(_ageSelectionMaxAge, _ageSelectionMaxWeight, newAgeSelectionMaxAge, newAgeSelectionMaxWeight);
  bool weightStricter = update(_weightSelectionMaxWeight, _weightSelectionMaxAge, newWeightSelectionMaxWeight,
                               newWeightSelectionMaxAge);
  return ageStricter || weightStricter;
}

void AWPassiveClauseContainer::onLimitsUpdated()
{
  if ((_ageRatio > 0 && !ageLimited()) || (_weightRatio > 0 && !weightLimited())) {
    return;
  }

  // Process-wide work area, reset on each call: not reentrant, and the
  // removals run only after the walk.
  static Lib::Stack<Clause*> toRemove(256);
  toRemove.reset();

  ClauseQueue::Iterator wit(_weightQueue);
  while (wit.hasNext()) {
    Clause* cl = wit.next();
    bool keep = (fulfilsAgeLimit(cl) || fulfilsWeightLimit(cl)) && childrenPotentiallyFulfilLimits(cl, cl->length());
    if (!keep) {
      toRemove.push(cl);
    }
  }

  while (toRemove.isNonEmpty()) {
    Clause* cl = toRemove.pop();
    Lib::env.statistics->discardedNonRedundantClauses++;
    remove(cl);
  }
}

// ---------------------------------------------------------------- the limits

bool AWPassiveClauseContainer::ageLimited() const
{
  return _ageRatio > 0 && _ageSelectionMaxAge != LIMIT_NONE && _ageSelectionMaxWeight != LIMIT_NONE;
}

bool AWPassiveClauseContainer::weightLimited() const
{
  return _weightRatio > 0 && _weightSelectionMaxWeight != LIMIT_NONE && _weightSelectionMaxAge != LIMIT_NONE;
}

bool AWPassiveClauseContainer::fulfilsAgeLimit(Clause* cl) const
{
  // the selection weight is cached here for the queues' later comparisons
  cl->selectionWeight(_opt);
  return cl->age() <= _ageSelectionMaxAge;
}

bool AWPassiveClauseContainer::fulfilsAgeLimit(unsigned, unsigned, const Kernel::Inference& inference) const
{
  return inference.age() <= _ageSelectionMaxAge;
}

bool AWPassiveClauseContainer::fulfilsWeightLimit(Clause* cl) const
{
  return cl->selectionWeight(_opt) <= _weightSelectionMaxWeight;
}

bool AWPassiveClauseContainer::fulfilsWeightLimit(unsigned w, unsigned, const Kernel::Inference& inference) const
{
  bool derivedFromGoal = inference.inputType() > UnitInputType::HYPOTHESIS;
  return Clause::computeWeightForClauseSelection(w, 0, 0, derivedFromGoal, _opt) <= _weightSelectionMaxWeight;
}

bool AWPassiveClauseContainer::childrenPotentiallyFulfilLimits(Clause* cl, unsigned upperBoundNumSelLits) const
{
  if (cl->age() != _ageSelectionMaxAge) {
    return true;
  }
  // Its children are one older than the age limit: only the weight limit
  // can take them. The lightest child loses at least the heaviest literal
  // that may be selected, and counts as derived from the goal.
  unsigned maxSelWeight = 0;
  unsigned bound = upperBoundNumSelLits < cl->length() ? upperBoundNumSelLits : cl->length();
  for (unsigned i = 0; i < bound; i++) {
    unsigned w = (*cl)[i]->weight();
    if (w > maxSelWeight) {
      maxSelWeight = w;
    }
  }
  unsigned positive = cl->numPositiveLiterals();
  Kernel::Inference inf{Kernel::FromInput(UnitInputType::CONJECTURE)};
  inf.setAge(cl->age() + 1);
  return fulfilsWeightLimit(weightOf(cl) - maxSelWeight, positive ? positive - 1 : 0, inf);
}

// ---------------------------------------------------------------- AWClauseContainer

AWClauseContainer::AWClauseContainer(const Shell::Options& opt)
    : _ageQueue(opt), _weightQueue(opt), _ageRatio(1), _weightRatio(1), _balance(0), _size(0)
{
}

void AWClauseContainer::add(Clause* cl)
{
  if (_ageRatio) {
    _ageQueue.insert(cl);
  }
  if (_weightRatio) {
    _weightQueue.insert(cl);
  }
  _size++;
  addedEvent.fire(cl);
}

bool AWClauseContainer::remove(Clause* cl)
{
  bool removed;
  if (_ageRatio) {
    removed = _ageQueue.remove(cl);
    if (_weightRatio) {
      _weightQueue.remove(cl);
    }
  } else {
    removed = _weightQueue.remove(cl);
  }
  if (removed) {
    _size--;
    removedEvent.fire(cl);
  }
  return removed;
}

bool AWClauseContainer::byWeight() const
{
  if (!_ageRatio) {
    return true;
  }
  if (!_weightRatio) {
    return false;
  }
  return _balance > 0 || (_balance == 0 && _weightRatio >= _ageRatio);
}

Clause* AWClauseContainer::popSelected()
{
  _size--;
  Clause* cl;
  if (byWeight()) {
    _balance -= _ageRatio;
    cl = _weightQueue.pop();
    _ageQueue.remove(cl);
  } else {
    _balance += _weightRatio;
    cl = _ageQueue.pop();
    _weightQueue.remove(cl);
  }
  selectedEvent.fire(cl);
  return cl;
}

bool AWClauseContainer::isEmpty() const { return _ageQueue.isEmpty() && _weightQueue.isEmpty(); }

} // namespace Saturation
