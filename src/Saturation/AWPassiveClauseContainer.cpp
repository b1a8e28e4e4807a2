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

} // namespace

// The options reader refuses a pair that selects nothing, but options can be
// built otherwise: with both shares 0 no queue would hold a clause and every
// clause added would be lost, so such a pair selects as 1:1, and a negative
// share counts as 0.
void AWPassiveClauseContainer::usableRatio(int& age, int& weight)
{
  age = age < 0 ? 0 : age;
  weight = weight < 0 ? 0 : weight;
  if (age == 0 && weight == 0) {
    age = 1;
    weight = 1;
  }
}

unsigned AWPassiveClauseContainer::s_selections = 0;

// ---------------------------------------------------------------- the queues' orders

// Both orders read the same keys; they differ only in which of age and
// selection weight comes first. The queues' entries keep the keys of their
// clauses, so that a search touches only the entries it passes.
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
// then the smaller unit number (the older unit), as one number: a
// comparison is then a subtraction instead of a chain of branches that the
// walks and searches mispredict
unsigned __int128 orderKey(unsigned first, unsigned second, const unsigned* k)
{
  using Key = unsigned __int128;
  return (Key(k[first]) << 96) | (Key(k[second]) << 64) | (Key(~k[INPUT_TYPE]) << 32) | Key(k[NUMBER]);
}

bool keysLess(unsigned first, unsigned second, const unsigned* k1, const unsigned* k2)
{
  return orderKey(first, second, k1) < orderKey(first, second, k2);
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

bool AgeQueue::entryLess(const Entry& e1, const Entry& e2) { return keysLess(AGE, WEIGHT, e1.keys, e2.keys); }

bool WeightQueue::entryLess(const Entry& e1, const Entry& e2) { return keysLess(WEIGHT, AGE, e1.keys, e2.keys); }

// ---------------------------------------------------------------- AWPassiveClauseContainer

AWPassiveClauseContainer::AWPassiveClauseContainer(bool isOutermost, const Shell::Options& opt, vstring name)
    : PassiveClauseContainer(isOutermost, opt, std::move(name)),
      _ageQueue(opt),
      _weightQueue(opt),
      _ageRatio(opt.ageRatio()),
      _weightRatio(opt.weightRatio()),
      _balance(0),
      _size(0),
      _simulation{},
      _simulationCurrAgeCl(nullptr),
      _simulationCurrWeightCl(nullptr),
      _dryRunStopStep(-1),
      _dryRunStopState{},
      _ageSelectionMaxAge(LIMIT_NONE),
      _ageSelectionMaxWeight(LIMIT_NONE),
      _weightSelectionMaxWeight(LIMIT_NONE),
      _weightSelectionMaxAge(LIMIT_NONE)
{
  usableRatio(_ageRatio, _weightRatio);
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
  dryRunStale();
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
  dryRunStale();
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
  dryRunStale();
  s_selections++;
  // The options reader refuses a frequency of 0; options built otherwise
  // then keep the ratios constant.
  unsigned frequency = _opt.ageWeightRatioShapeFrequency();
  bool shapeStep = frequency != 0 && s_selections % frequency == 0;
  if (shapeStep) {
    switch (_opt.ageWeightRatioShape()) {
    case Shell::Options::AgeWeightRatioShape::CONSTANT:
      break;
    case Shell::Options::AgeWeightRatioShape::CONVERGE: {
      // from 1:1 toward a target of 0 a share stays at 1, so both queues
      // keep every clause
      int targetAge = _opt.ageRatio();
      int targetWeight = _opt.weightRatio();
      usableRatio(targetAge, targetWeight);
      _ageRatio = _ageRatio + (targetAge - _ageRatio + 1) / 2;
      _weightRatio = _weightRatio + (targetWeight - _weightRatio + 1) / 2;
      break;
    }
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
  _simulation = DryRunState{};
  _simulation.balance = _balance;
  _simulationCurrAgeCl = nullptr;
  _simulationCurrWeightCl = nullptr;
  if (_ageRatio > 0) {
    _simulation.ageAt = _ageQueue.first();
    _simulationCurrAgeCl = _simulation.ageAt.atEnd() ? nullptr : _simulation.ageAt.clause();
  }
  if (_weightRatio > 0) {
    _simulation.weightAt = _weightQueue.first();
    _simulationCurrWeightCl = _simulation.weightAt.atEnd() ? nullptr : _simulation.weightAt.clause();
  }
}

// Inline: the dry run asks it three times per step.
inline bool AWPassiveClauseContainer::simulationMarked(const ClauseQueue::Entry& entry) const
{
  if (!_isOutermost) {
    return marked(entry.clause);
  }
  // both tests, without a branch on either
  bool byAge = _simulation.ageTaken & (orderKey(AGE, WEIGHT, entry.keys) <= _simulation.ageBound.key());
  bool byWeight = _simulation.weightTaken & (orderKey(WEIGHT, AGE, entry.keys) <= _simulation.weightBound.key());
  return byAge | byWeight;
}

bool AWPassiveClauseContainer::simulationHasNext()
{
  Clause* deciding = decidingSideIsAge() ? _simulationCurrAgeCl : _simulationCurrWeightCl;
  if (!deciding) {
    return false;
  }
  if (_ageRatio > 0 && _simulationCurrAgeCl) {
    simulationSkipMarked(_simulation.ageAt, _simulationCurrAgeCl, true);
  }
  if (_weightRatio > 0 && _simulationCurrWeightCl) {
    simulationSkipMarked(_simulation.weightAt, _simulationCurrWeightCl, false);
  }
  return !simulationMarked(decidingSideIsAge() ? _simulation.ageAt.entry() : _simulation.weightAt.entry());
}

void AWPassiveClauseContainer::simulationPopSelected()
{
  if (byWeight(_simulation.balance)) {
    _simulation.balance -= _ageRatio;
    if (_isOutermost) {
      _simulation.weightTaken = true;
      _simulation.weightBound.set(orderKey(WEIGHT, AGE, _simulation.weightAt.entry().keys));
    } else {
      mark(_simulationCurrWeightCl);
    }
  } else {
    _simulation.balance += _weightRatio;
    if (_isOutermost) {
      _simulation.ageTaken = true;
      _simulation.ageBound.set(orderKey(AGE, WEIGHT, _simulation.ageAt.entry().keys));
    } else {
      mark(_simulationCurrAgeCl);
    }
  }
}

namespace {

// One entry on, starting the loads of the block after the one it enters.
void walkStep(ClauseQueue::Cursor& at)
{
  if (at.atBlockStart()) {
    at.prefetchNextBlock();
  }
  at.advance();
}

// Moves at past the entries whose key in the order FIRST, SECOND is at
// most bound, keeping the last entry. The key in two 64-bit halves: the
// high halves nearly always differ and decide alone.
template <unsigned FIRST, unsigned SECOND>
void skipAtMost(ClauseQueue::Cursor& at, unsigned __int128 bound)
{
  using Half = unsigned long long;
  Half high = static_cast<Half>(bound >> 64);
  Half low = static_cast<Half>(bound);
  at.skipWhile([high, low](const ClauseQueue::Entry& e) {
    Half h = (Half(e.keys[FIRST]) << 32) | e.keys[SECOND];
    if (h != high) {
      return h < high;
    }
    return ((Half(~e.keys[INPUT_TYPE]) << 32) | e.keys[NUMBER]) <= low;
  });
}

} // namespace

// The last entry is kept even when marked, so that the limit reads "none".
//
// A side's own bound is the key of the entry its cursor stood on when it
// last selected, and the cursor never goes back: past the entry it stands
// on, every entry of its queue lies beyond that bound, so only the other
// side's selections can have marked it. The walk then computes one key per
// entry, the other side's.
void AWPassiveClauseContainer::simulationSkipMarked(ClauseQueue::Cursor& cursor, Clause*& cl, bool ageSide) const
{
  // a copy, kept in registers rather than stored back at every step
  ClauseQueue::Cursor at = cursor;
  if (!_isOutermost) {
    while (!at.isLast() && marked(at.clause())) {
      walkStep(at);
    }
  } else if (!at.isLast() && simulationMarked(at.entry())) {
    walkStep(at);
    if (ageSide && _simulation.weightTaken) {
      skipAtMost<WEIGHT, AGE>(at, _simulation.weightBound.key());
    } else if (!ageSide && _simulation.ageTaken) {
      skipAtMost<AGE, WEIGHT>(at, _simulation.ageBound.key());
    }
  }
  cursor = at;
  cl = at.clause();
}

void AWPassiveClauseContainer::simulationRun(long long count)
{
  // Over a large passive container this is a few steps for every clause of
  // each of the last many selections: a call per step would cost more than
  // the step itself.
  if (!_isOutermost || _simulation.ageTaken || _simulation.weightTaken) {
    while (AWPassiveClauseContainer::simulationHasNext() && count > 0) {
      count--;
      AWPassiveClauseContainer::simulationPopSelected();
    }
    return;
  }
  outermostDryRun(count);
}

// From simulationInit on, the same steps with what each step knows: after
// a step's skips a cursor not on its queue's last entry stands on an
// unmarked one, so a selection can mark only the selecting side's own
// entry and, on the other side, the entries within the new bound. Each
// step then computes a key for the entries it passes and one for the
// bound, and the state stays in registers until the end.
void AWPassiveClauseContainer::outermostDryRun(long long count)
{
  Clause* deciding = decidingSideIsAge() ? _simulationCurrAgeCl : _simulationCurrWeightCl;
  if (!deciding) {
    return;
  }
  const bool ageUsed = _ageRatio > 0 && _simulationCurrAgeCl;
  const bool weightUsed = _weightRatio > 0 && _simulationCurrWeightCl;
  if (_dryRunStates.isEmpty()) {
    // no side has selected yet: the fast path starts only from there
    _dryRunStates.push(_simulation);
    _dryRunStopStep = -1;
  }
  DryRunState s;
  long long step;
  if (_dryRunStopStep >= 0 && count >= _dryRunStopStep) {
    s = _dryRunStopState;
    step = count;
  } else {
    long long kept = static_cast<long long>(_dryRunStates.size()) - 1;
    long long from = count > 0 ? count / DRY_RUN_STRIDE : 0;
    if (from > kept) {
      from = kept;
    }
    s = _dryRunStates[from];
    step = from * DRY_RUN_STRIDE;
  }
  ClauseQueue::Cursor ageAt = s.ageAt;
  ClauseQueue::Cursor weightAt = s.weightAt;
  int balance = s.balance;
  unsigned __int128 ageBound = s.ageTaken ? s.ageBound.key() : 0;
  unsigned __int128 weightBound = s.weightTaken ? s.weightBound.key() : 0;
  bool ageTaken = s.ageTaken;
  bool weightTaken = s.weightTaken;
  auto state = [&]() {
    DryRunState now{ageAt, weightAt, {0, 0}, {0, 0}, balance, ageTaken, weightTaken};
    now.ageBound.set(ageBound);
    now.weightBound.set(weightBound);
    return now;
  };
  while (step < count) {
    step++;
    bool weightSide = byWeight(balance);
    if (weightSide) {
      balance -= _ageRatio;
      weightTaken = true;
      weightBound = orderKey(WEIGHT, AGE, weightAt.entry().keys);
    } else {
      balance += _weightRatio;
      ageTaken = true;
      ageBound = orderKey(AGE, WEIGHT, ageAt.entry().keys);
    }
    if (ageUsed && !ageAt.isLast()) {
      if (!weightSide) {
        walkStep(ageAt);
      }
      if (weightTaken) {
        skipAtMost<WEIGHT, AGE>(ageAt, weightBound);
      }
    }
    if (weightUsed && !weightAt.isLast()) {
      if (weightSide) {
        walkStep(weightAt);
      }
      if (ageTaken) {
        skipAtMost<AGE, WEIGHT>(weightAt, ageBound);
      }
    }
    if (step % DRY_RUN_STRIDE == 0 && step / DRY_RUN_STRIDE == static_cast<long long>(_dryRunStates.size())) {
      _dryRunStates.push(state());
    }
    // the deciding side's entry can be marked only as the last one
    const ClauseQueue::Cursor& decidingAt = decidingSideIsAge() ? ageAt : weightAt;
    if (decidingAt.isLast()) {
      const unsigned* keys = decidingAt.entry().keys;
      if ((ageTaken && orderKey(AGE, WEIGHT, keys) <= ageBound) ||
          (weightTaken && orderKey(WEIGHT, AGE, keys) <= weightBound)) {
        _dryRunStopStep = step;
        _dryRunStopState = state();
        break;
      }
    }
  }
  _simulation = state();
  if (ageUsed) {
    _simulationCurrAgeCl = ageAt.clause();
  }
  if (weightUsed) {
    _simulationCurrWeightCl = weightAt.clause();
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
    if (_simulation.ageAt.isLast()) {
      ageMaxAge = ageMaxWeight = LIMIT_NONE;
    } else {
      ageMaxAge = _simulationCurrAgeCl->age();
      ageMaxWeight = _simulationCurrAgeCl->selectionWeight(_opt);
    }
  }
  unsigned weightMaxWeight = 0;
  unsigned weightMaxAge = 0;
  if (_weightRatio > 0) {
    if (_simulation.weightAt.atEnd() || _simulation.weightAt.isLast()) {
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

void AWClauseContainer::setAgeWeightRatio(int age, int weight)
{
  AWPassiveClauseContainer::usableRatio(age, weight);
  _ageRatio = age;
  _weightRatio = weight;
}

bool AWClauseContainer::isEmpty() const { return _ageQueue.isEmpty() && _weightQueue.isEmpty(); }

} // namespace Saturation
