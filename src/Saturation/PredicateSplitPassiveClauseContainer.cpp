/*
 * Spreads passive clauses over child containers by a numeric feature and takes them back by
 * weighted round robin. bestQueue turns the feature into a first queue, and add, remove and the
 * limit tests on finished clauses all work on the same range of queues from there. popSelected and
 * the dry run share chargeNext but charge separate balances, so a simulation leaves the real order
 * of selection alone. Limits live in the children, and this class only combines their answers. The
 * makeLevel functions at the end nest the split containers, each level handing the next one down
 * to splitLevel as the builder of its children.
 */
#include "Saturation/PredicateSplitPassiveClauseContainer.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/Int.hpp"
#include "Runtime/SharedSet.hpp"
#include "Saturation/AWPassiveClauseContainer.hpp"
#include "Shell/Options/Options.hpp"

namespace Saturation {

using Kernel::Clause;

PredicateSplitPassiveClauseContainer::PredicateSplitPassiveClauseContainer(bool isOutermost,
                                                                           const Shell::Options& opt, vstring name,
                                                                           Queues queues, Cutoffs cutoffs,
                                                                           const Ratios& ratios, bool layered)
    : PassiveClauseContainer(isOutermost, opt, std::move(name)), _queues(std::move(queues)),
      _cutoffs(std::move(cutoffs)), _layered(layered)
{
  // The parameters queues and cutoffs have been moved from by now, so the checks read the members.
  if (ratios.size() != _queues.size()) {
    throw Lib::UserErrorException("Queue ", _name, ": The number of ratios needs to match the number of queues, but ",
                                  Lib::Int::toString(static_cast<unsigned long>(ratios.size())), " != ",
                                  Lib::Int::toString(static_cast<unsigned long>(_queues.size())));
  }
  if (_cutoffs.size() != _queues.size()) {
    throw Lib::UserErrorException(
        "Queue ", _name, ": The number of cutoffs needs to match the number of queues, but ",
        Lib::Int::toString(static_cast<unsigned long>(_cutoffs.size())), " != ",
        Lib::Int::toString(static_cast<unsigned long>(_queues.size())));
  }
  // In 64 bits: the product of two 32-bit values cannot wrap there, and a
  // multiple past 32 bits would leave a queue ratio of 0 or a balance that
  // wraps, starving queues.
  uint64_t multiple = 1;
  for (int r : ratios) {
    if (r <= 0) {
      throw Lib::UserErrorException("Queue ", _name, ": Each ratio needs to be a positive integer");
    }
    uint64_t ratio = static_cast<uint64_t>(r);
    // Running least common multiple: ratios 2, 3 and 4 take it from 1 to 2, 6 and 12. Dividing
    // before multiplying keeps the intermediate value no larger than the result.
    multiple = multiple / std::gcd(multiple, ratio) * ratio;
    if (multiple > UINT32_MAX) {
      throw Lib::UserErrorException("Queue ", _name,
                                    ": The least common multiple of the ratios needs to fit in 32 bits");
    }
  }
  // What is stored is the cost of one selection, so a larger ratio gives a smaller charge and more
  // turns: ratios 2, 3 and 4 with multiple 12 become 6, 4 and 3. The division is exact, and a
  // charge is at least 1.
  for (int r : ratios) {
    _ratios.push_back(static_cast<uint32_t>(multiple / static_cast<uint64_t>(r)));
  }
  _balances.assign(_queues.size(), 0);
  _simulationBalances.assign(_queues.size(), 0);
}

PredicateSplitPassiveClauseContainer::~PredicateSplitPassiveClauseContainer()
{
  if (_isOutermost) {
    // Collected before any release, since a release may free the clause.
    std::vector<Clause*, Lib::STLAllocator<Clause*>> held;
    collectHeld(held);
    // Layered queues report the same clause several times. unique drops only neighbouring repeats,
    // so the sort has to come first; without both steps a clause would be released again after its
    // first release may have freed it.
    std::sort(held.begin(), held.end());
    held.erase(std::unique(held.begin(), held.end()), held.end());
    for (Clause* cl : held) {
      cl->setStore(Clause::NONE);
    }
  }
  // The children go last, because collectHeld above still reads their queues.
  _queues.clear();
}

// Walks down through nested split containers to the age/weight leaves. A child of any other type
// adds nothing, so a new kind of leaf needs a branch here for its clauses to be released by the
// destructor.
void PredicateSplitPassiveClauseContainer::collectHeld(std::vector<Clause*, Lib::STLAllocator<Clause*>>& out) const
{
  for (const auto& q : _queues) {
    if (auto* split = dynamic_cast<const PredicateSplitPassiveClauseContainer*>(q.get())) {
      split->collectHeld(out);
    } else if (auto* aw = dynamic_cast<const AWPassiveClauseContainer*>(q.get())) {
      // One queue per leaf is read, so a leaf lists a clause once: the age queue, or the weight
      // queue when the age ratio is 0.
      const Kernel::ClauseQueue& held = aw->ageRatio() != 0 ? aw->ageQueue() : aw->weightQueue();
      for (Kernel::ClauseQueue::Iterator it(held); it.hasNext();) {
        out.push_back(it.next());
      }
    }
  }
}

unsigned PredicateSplitPassiveClauseContainer::bestQueue(float f) const
{
  // The first match wins, which is why the cutoffs must increase. With cutoffs 0, 10 and the
  // largest float, a feature of 0 gives queue 0, both 0.5 and 10 give queue 1, and 11 gives queue
  // 2.
  for (unsigned i = 0; i < _cutoffs.size(); i++) {
    if (f <= _cutoffs[i]) {
      return i;
    }
  }
  // beyond the largest float, or not a number
  return queueCount() - 1;
}

// ---------------------------------------------------------------- the queues

void PredicateSplitPassiveClauseContainer::add(Clause* cl)
{
  unsigned k = bestQueue(evaluateFeature(cl));
  // The clause goes to queues k up to but not including end. With three queues and k = 1 that is
  // queues 1 and 2 when layered, and queue 1 alone otherwise.
  unsigned end = _layered ? queueCount() : k + 1;
  for (unsigned i = k; i < end; i++) {
    _queues[i]->add(cl);
  }
  // Fired here once per clause, however many queues took it, since splitLevel builds the children
  // as not outermost.
  if (_isOutermost) {
    addedEvent.fire(cl);
  }
}

void PredicateSplitPassiveClauseContainer::remove(Clause* cl)
{
  // The feature is computed afresh, not remembered from add, so the range matches the one add used
  // only while the feature of a held clause keeps its value.
  unsigned k = bestQueue(evaluateFeature(cl));
  unsigned end = _layered ? queueCount() : k + 1;
  for (unsigned i = k; i < end; i++) {
    _queues[i]->remove(cl);
  }
  if (_isOutermost) {
    removedEvent.fire(cl);
  }
}

// Picks the queue with the smallest balance, the lowest index on a tie, and adds that queue's
// charge. With ratios 1 and 2 the charges are 2 and 1, and the balances run (0,0), (2,0), (2,1),
// (1,1), (2,0) while queues 0, 1, 1, 0 are picked: queue 1 gets two turns for each one of queue 0.
unsigned PredicateSplitPassiveClauseContainer::chargeNext(std::vector<uint32_t, Lib::STLAllocator<uint32_t>>& balances) const
{
  unsigned b = 0;
  for (unsigned i = 1; i < balances.size(); i++) {
    if (balances[i] < balances[b]) {
      b = i;
    }
  }
  // Saved before the charge changes it. Subtracting it from all the balances keeps their
  // differences and stops them from growing: the charged queue ends at exactly its own charge,
  // even if the addition wrapped, because unsigned subtraction undoes the wrap. A balance
  // therefore never exceeds its queue's charge between calls.
  uint32_t least = balances[b];
  balances[b] += _ratios[b];
  for (uint32_t& balance : balances) {
    balance -= least;
  }
  return b;
}

// Needs at least one clause: with every queue empty the search ends at queue 0 and pops from it.
// The charge stays with the queue round robin chose, even when a neighbour supplies the clause.
Clause* PredicateSplitPassiveClauseContainer::popSelected()
{
  unsigned b = chargeNext(_balances);
  // the charged queue, else the next one to the right with clauses, else
  // the nearest one to the left
  unsigned chosen = b;
  while (chosen < queueCount() && _queues[chosen]->isEmpty()) {
    chosen++;
  }
  // Nothing to the right had a clause, so the search restarts at b and goes left. With three
  // queues, only queue 0 filled and b = 1, chosen runs 1, 2, 3, then 1, 0.
  if (chosen == queueCount()) {
    chosen = b;
    while (chosen > 0 && _queues[chosen]->isEmpty()) {
      chosen--;
    }
  }
  Clause* cl = _queues[chosen]->popSelected();
  // Copies in the other queues must go too, or the clause could be selected again. The loop also
  // reaches queues before the clause's first one, so a child's remove has to accept a clause it
  // does not hold.
  if (_layered) {
    for (unsigned i = 0; i < queueCount(); i++) {
      if (i != chosen) {
        _queues[i]->remove(cl);
      }
    }
  }
  if (_isOutermost) {
    selectedEvent.fire(cl);
  }
  return cl;
}

bool PredicateSplitPassiveClauseContainer::isEmpty() const
{
  return std::all_of(_queues.begin(), _queues.end(), [](const auto& q) { return q->isEmpty(); });
}

unsigned PredicateSplitPassiveClauseContainer::sizeEstimate() const
{
  // Summing layered queues would count clauses repeatedly: three clauses whose first queues are 0,
  // 1 and 2 would give 1 + 2 + 3 = 6 instead of 3.
  if (_layered) {
    return _queues.back()->sizeEstimate();
  }
  unsigned sum = 0;
  for (const auto& q : _queues) {
    sum += q->sizeEstimate();
  }
  return sum;
}

// ---------------------------------------------------------------- the dry run

void PredicateSplitPassiveClauseContainer::simulationInit()
{
  // The dry run starts from the present balances, so it charges queues in the order real
  // selections would from here, while _balances stays untouched.
  _simulationBalances = _balances;
  for (auto& q : _queues) {
    q->simulationInit();
  }
}

bool PredicateSplitPassiveClauseContainer::simulationHasNext()
{
  // every queue moves past the clauses marked so far, so none is skipped
  bool any = false;
  for (auto& q : _queues) {
    // The call stands left of the ||; the other way round, the first queue with a clause would
    // keep the later ones from being called.
    any = q->simulationHasNext() || any;
  }
  return any;
}

// Follows the search of popSelected, with simulationHasNext in place of isEmpty. Unlike there, the
// other queues are not told of the choice; they step past marked clauses when simulationHasNext is
// next called on them.
void PredicateSplitPassiveClauseContainer::simulationPopSelected()
{
  unsigned b = chargeNext(_simulationBalances);
  unsigned chosen = b;
  while (chosen < queueCount() && !_queues[chosen]->simulationHasNext()) {
    chosen++;
  }
  if (chosen == queueCount()) {
    chosen = b;
    while (chosen > 0 && !_queues[chosen]->simulationHasNext()) {
      chosen--;
    }
    // Unlike popSelected, this accepts having nothing left: it returns without a selection, though
    // the simulated balance has been charged.
    if (!_queues[chosen]->simulationHasNext()) {
      return;
    }
  }
  _queues[chosen]->simulationPopSelected();
}

bool PredicateSplitPassiveClauseContainer::setLimitsToMax()
{
  bool stricter = false;
  for (auto& q : _queues) {
    // Called before the || is decided, so a queue's limits are set even after an earlier queue
    // reported stricter ones.
    stricter = q->setLimitsToMax() || stricter;
  }
  return stricter;
}

bool PredicateSplitPassiveClauseContainer::setLimitsFromSimulation()
{
  bool stricter = false;
  for (auto& q : _queues) {
    stricter = q->setLimitsFromSimulation() || stricter;
  }
  return stricter;
}

void PredicateSplitPassiveClauseContainer::onLimitsUpdated()
{
  for (auto& q : _queues) {
    q->onLimitsUpdated();
  }
}

// ---------------------------------------------------------------- the limits

bool PredicateSplitPassiveClauseContainer::ageLimited() const
{
  // One limited queue is enough, even if others accept everything; whether a given clause passes
  // is left to the fulfils tests.
  return std::any_of(_queues.begin(), _queues.end(), [](const auto& q) { return q->ageLimited(); });
}

bool PredicateSplitPassiveClauseContainer::weightLimited() const
{
  return std::any_of(_queues.begin(), _queues.end(), [](const auto& q) { return q->weightLimited(); });
}

// A clause passes when one of the queues it belongs to accepts it, and fails only when all of them
// refuse.
bool PredicateSplitPassiveClauseContainer::fulfilsAgeLimit(Clause* cl) const
{
  unsigned k = bestQueue(evaluateFeature(cl));
  unsigned end = _layered ? queueCount() : k + 1;
  for (unsigned i = k; i < end; i++) {
    if (_queues[i]->fulfilsAgeLimit(cl)) {
      return true;
    }
  }
  return false;
}

// A clause not built yet may still land in any queue from its estimate on,
// in either arrangement.
bool PredicateSplitPassiveClauseContainer::fulfilsAgeLimit(unsigned w, unsigned numPositiveLiterals,
                                                           const Kernel::Inference& inf) const
{
  for (unsigned i = bestQueue(evaluateFeatureEstimate(numPositiveLiterals, inf)); i < queueCount(); i++) {
    if (_queues[i]->fulfilsAgeLimit(w, numPositiveLiterals, inf)) {
      return true;
    }
  }
  return false;
}

// Tested apart from the age limit, so the queue that accepts a clause's weight need not be the one
// that accepts its age.
bool PredicateSplitPassiveClauseContainer::fulfilsWeightLimit(Clause* cl) const
{
  unsigned k = bestQueue(evaluateFeature(cl));
  unsigned end = _layered ? queueCount() : k + 1;
  for (unsigned i = k; i < end; i++) {
    if (_queues[i]->fulfilsWeightLimit(cl)) {
      return true;
    }
  }
  return false;
}

bool PredicateSplitPassiveClauseContainer::fulfilsWeightLimit(unsigned w, unsigned numPositiveLiterals,
                                                              const Kernel::Inference& inf) const
{
  // With four queues and an estimate that picks queue 1, queues 1 to 3 are asked, while the test
  // on a finished clause asks only one queue when not layered.
  for (unsigned i = bestQueue(evaluateFeatureEstimate(numPositiveLiterals, inf)); i < queueCount(); i++) {
    if (_queues[i]->fulfilsWeightLimit(w, numPositiveLiterals, inf)) {
      return true;
    }
  }
  return false;
}

// Asks all queues instead of starting at the clause's own, since a child has its own feature value
// and may belong to an earlier queue than its parent.
bool PredicateSplitPassiveClauseContainer::childrenPotentiallyFulfilLimits(Clause* cl,
                                                                           unsigned upperBoundNumSelLits) const
{
  return std::any_of(_queues.begin(), _queues.end(), [&](const auto& q) {
    return q->childrenPotentiallyFulfilLimits(cl, upperBoundNumSelLits);
  });
}

// ---------------------------------------------------------------- the features

namespace {

// Zero when theory ancestors make up exactly one part in denominator of all ancestors, positive
// above that share and negative below. With denominator 8 and 20 ancestors, 2 theory ancestors
// give 16 - 20 = -4 and 3 give 24 - 20 = 4, so theory-heavy clauses land in later queues.
float theoryFeature(float denominator, const Kernel::Inference& inf)
{
  return denominator * inf.th_ancestors() - inf.all_ancestors();
}

} // namespace

// Cutoffs, ratios and arrangement come from the options, so the caller must pass one queue per
// theory cutoff, in the order of the cutoffs. The three other subclasses follow the same pattern
// with their own options.
TheoryMultiSplitPassiveClauseContainer::TheoryMultiSplitPassiveClauseContainer(bool isOutermost,
                                                                               const Shell::Options& opt,
                                                                               vstring name, Queues queues)
    : PredicateSplitPassiveClauseContainer(isOutermost, opt, std::move(name), std::move(queues),
                                           opt.theorySplitQueueCutoffs(), opt.theorySplitQueueRatios(),
                                           opt.theorySplitQueueLayeredArrangement())
{
}

float TheoryMultiSplitPassiveClauseContainer::evaluateFeature(Clause* cl) const
{
  return theoryFeature(static_cast<float>(_opt.theorySplitQueueExpectedRatioDenom()), cl->inference());
}

float TheoryMultiSplitPassiveClauseContainer::evaluateFeatureEstimate(unsigned, const Kernel::Inference& inf) const
{
  // Process-wide, read on first use: the estimate runs for every would-be
  // conclusion and the denominator does not change within a run.
  static const float denominator = static_cast<float>(_opt.theorySplitQueueExpectedRatioDenom());
  return theoryFeature(denominator, inf);
}

AvatarMultiSplitPassiveClauseContainer::AvatarMultiSplitPassiveClauseContainer(bool isOutermost,
                                                                               const Shell::Options& opt,
                                                                               vstring name, Queues queues)
    : PredicateSplitPassiveClauseContainer(isOutermost, opt, std::move(name), std::move(queues),
                                           opt.avatarSplitQueueCutoffs(), opt.avatarSplitQueueRatios(),
                                           opt.avatarSplitQueueLayeredArrangement())
{
}

float AvatarMultiSplitPassiveClauseContainer::evaluateFeature(Clause* cl) const
{
  // No split set counts as 0, the same as an empty one, which puts the clause in the first queue
  // whose cutoff is at least 0.
  return cl->splits() ? static_cast<float>(cl->splits()->size()) : 0.0f;
}

float AvatarMultiSplitPassiveClauseContainer::evaluateFeatureEstimate(unsigned, const Kernel::Inference& inf) const
{
  // Read from the inference, since there is no clause yet to ask for its split set.
  return inf.splits() ? static_cast<float>(inf.splits()->size()) : 0.0f;
}

SineLevelMultiSplitPassiveClauseContainer::SineLevelMultiSplitPassiveClauseContainer(bool isOutermost,
                                                                                     const Shell::Options& opt,
                                                                                     vstring name, Queues queues)
    : PredicateSplitPassiveClauseContainer(isOutermost, opt, std::move(name), std::move(queues),
                                           opt.sineLevelSplitQueueCutoffs(), opt.sineLevelSplitQueueRatios(),
                                           opt.sineLevelSplitQueueLayeredArrangement())
{
}

float SineLevelMultiSplitPassiveClauseContainer::evaluateFeature(Clause* cl) const
{
  // The value 255 for a missing level sends such clauses towards the end: with cutoffs 0, 1 and
  // the largest float they land in queue 2.
  return static_cast<float>(cl->inference().getSineLevel());
}

float SineLevelMultiSplitPassiveClauseContainer::evaluateFeatureEstimate(unsigned, const Kernel::Inference& inf) const
{
  return static_cast<float>(inf.getSineLevel());
}

PositiveLiteralMultiSplitPassiveClauseContainer::PositiveLiteralMultiSplitPassiveClauseContainer(
    bool isOutermost, const Shell::Options& opt, vstring name, Queues queues)
    : PredicateSplitPassiveClauseContainer(isOutermost, opt, std::move(name), std::move(queues),
                                           opt.positiveLiteralSplitQueueCutoffs(),
                                           opt.positiveLiteralSplitQueueRatios(),
                                           opt.positiveLiteralSplitQueueLayeredArrangement())
{
}

float PositiveLiteralMultiSplitPassiveClauseContainer::evaluateFeature(Clause* cl) const
{
  return static_cast<float>(cl->numPositiveLiterals());
}

// Uses the literal count and ignores the inference; the three other estimates do the opposite.
float PositiveLiteralMultiSplitPassiveClauseContainer::evaluateFeatureEstimate(unsigned numPositiveLiterals,
                                                                               const Kernel::Inference&) const
{
  return static_cast<float>(numPositiveLiterals);
}

// ---------------------------------------------------------------- the tree

namespace {

using MakeLevel = std::unique_ptr<PassiveClauseContainer> (*)(bool, const Shell::Options&, const vstring&);

// One sub-queue per cutoff, each built by the level below and named after
// its cutoff, under the split container that Split makes.
template <class Split>
std::unique_ptr<PassiveClauseContainer> splitLevel(bool isOutermost, const Shell::Options& opt, const vstring& name,
                                                   const char* tag, const Shell::Options::FloatList& cutoffs,
                                                   MakeLevel below)
{
  PredicateSplitPassiveClauseContainer::Queues queues;
  for (float cutoff : cutoffs) {
    // Built as not outermost, so the children neither fire events nor release clauses; both are
    // left to the top of the tree.
    queues.push_back(below(false, opt, name + tag + Lib::Int::toString(static_cast<double>(cutoff)) + ":"));
  }
  // Split's constructor reads its cutoffs from the options again. The list passed to this function
  // must be that same option, or queues and cutoffs no longer pair up.
  return std::make_unique<Split>(isOutermost, opt, name + tag, std::move(queues));
}

} // namespace

std::unique_ptr<PassiveClauseContainer> makeLevel0(bool isOutermost, const Shell::Options& opt, const vstring& name)
{
  return std::make_unique<AWPassiveClauseContainer>(isOutermost, opt, name + "AWQ");
}

std::unique_ptr<PassiveClauseContainer> makeLevel1(bool isOutermost, const Shell::Options& opt, const vstring& name)
{
  // With the option off this level vanishes: isOutermost and the name pass down unchanged, so the
  // level below can become the top of the tree.
  if (!opt.theorySplitQueue()) {
    return makeLevel0(isOutermost, opt, name);
  }
  return splitLevel<TheoryMultiSplitPassiveClauseContainer>(isOutermost, opt, name, "ThSQ",
                                                            opt.theorySplitQueueCutoffs(), makeLevel0);
}

std::unique_ptr<PassiveClauseContainer> makeLevel2(bool isOutermost, const Shell::Options& opt, const vstring& name)
{
  if (!opt.avatarSplitQueue()) {
    return makeLevel1(isOutermost, opt, name);
  }
  return splitLevel<AvatarMultiSplitPassiveClauseContainer>(isOutermost, opt, name, "AvSQ",
                                                            opt.avatarSplitQueueCutoffs(), makeLevel1);
}

std::unique_ptr<PassiveClauseContainer> makeLevel3(bool isOutermost, const Shell::Options& opt, const vstring& name)
{
  if (!opt.sineLevelSplitQueue()) {
    return makeLevel2(isOutermost, opt, name);
  }
  // The builder passed on must be the next level down; naming this level itself would recurse
  // without end.
  return splitLevel<SineLevelMultiSplitPassiveClauseContainer>(isOutermost, opt, name, "SLSQ",
                                                               opt.sineLevelSplitQueueCutoffs(), makeLevel2);
}

// Entry point for the whole tree. Leaves multiply across the levels that are on: two
// positive-literal cutoffs above three SInE cutoffs, with the other two splits off, give 2 * 3 = 6
// age/weight leaves.
std::unique_ptr<PassiveClauseContainer> makeLevel4(bool isOutermost, const Shell::Options& opt, const vstring& name)
{
  if (!opt.positiveLiteralSplitQueue()) {
    return makeLevel3(isOutermost, opt, name);
  }
  return splitLevel<PositiveLiteralMultiSplitPassiveClauseContainer>(
      isOutermost, opt, name, "PLSQ", opt.positiveLiteralSplitQueueCutoffs(), makeLevel3);
}

} // namespace Saturation
