/*
 * A saturation algorithm with nothing but two plain clause containers, for
 * tests of what the indices, the index manager and the literal selectors
 * need of the loop: a test adds and removes clauses by firing the
 * containers' events, and chooses the ordering, the options, the index
 * manager and whether the algorithm is the process's current one.
 *
 * The literal selector and the passive container are the test's to set
 * (none by default); LimitedPassiveContainer has limits the test chooses.
 *
 * ChosenOrdering, the default ordering, answers from a table the test
 * fills, so that a case states exactly which terms and literals are bigger.
 */
#ifndef TESTS_SUPPORT_TESTSATURATIONALGORITHM_HPP
#define TESTS_SUPPORT_TESTSATURATIONALGORITHM_HPP

#include <climits>
#include <cstdint>
#include <map>
#include <ostream>
#include <utility>

#include "Indexing/IndexManager.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/LiteralSelector.hpp"
#include "Kernel/Ordering.hpp"
#include "Kernel/Term.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/SmartPtr.hpp"
#include "Saturation/ClauseContainer.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Options.hpp"

namespace TestSupport {

// Every pair not in the tables is incomparable; a pair's reverse answers
// the reversed result, and an object compared with itself is equal.
class ChosenOrdering : public Kernel::Ordering {
public:
  void setTerms(Kernel::TermList s, Kernel::TermList t, Result r) { _terms[{s.content(), t.content()}] = r; }
  void setLiterals(Kernel::Literal* l1, Kernel::Literal* l2, Result r) { _literals[{l1, l2}] = r; }

  Result compare(Kernel::Literal* l1, Kernel::Literal* l2) const override
  {
    return l1 == l2 ? EQUAL : lookup(_literals, l1, l2);
  }
  Result compare(Kernel::TermList t1, Kernel::TermList t2) const override
  {
    return t1 == t2 ? EQUAL : lookup(_terms, t1.content(), t2.content());
  }
  void show(std::ostream&) const override {}
  Lib::Comparison compareFunctors(unsigned f1, unsigned f2) const override
  {
    return f1 == f2 ? Lib::EQUAL : (f1 < f2 ? Lib::LESS : Lib::GREATER);
  }

private:
  template <class K>
  static Result lookup(const std::map<std::pair<K, K>, Result>& table, K a, K b)
  {
    auto it = table.find({a, b});
    if (it != table.end()) {
      return it->second;
    }
    it = table.find({b, a});
    return it != table.end() ? reverse(it->second) : INCOMPARABLE;
  }

  std::map<std::pair<uint64_t, uint64_t>, Result> _terms;
  std::map<std::pair<Kernel::Literal*, Kernel::Literal*>, Result> _literals;
};

// A container that only fires its events: add and remove stand for a
// clause entering and leaving it.
class PlainClauseContainer : public Saturation::ClauseContainer {
public:
  void add(Kernel::Clause* c) override { addedEvent.fire(c); }
  void remove(Kernel::Clause* c) { removedEvent.fire(c); }
  void select(Kernel::Clause* c) { selectedEvent.fire(c); }
};

// A passive container with an age limit (on the record's age) and a weight
// limit (on the weight), each off until set.
// It holds no clauses: add and remove only fire the events.
class LimitedPassiveContainer : public Saturation::PassiveClauseContainer {
public:
  LimitedPassiveContainer() : PassiveClauseContainer(true, *Lib::env.options) {}

  void add(Kernel::Clause* c) override { addedEvent.fire(c); }
  void remove(Kernel::Clause* c) override { removedEvent.fire(c); }
  unsigned sizeEstimate() const override { return 0; }
  bool isEmpty() const override { return true; }
  Kernel::Clause* popSelected() override { return nullptr; }

  void setAgeLimit(unsigned maxAge) { _maxAge = maxAge; }
  void setWeightLimit(unsigned maxWeight) { _maxWeight = maxWeight; }

  using PassiveClauseContainer::fulfilsAgeLimit;
  using PassiveClauseContainer::fulfilsWeightLimit;
  bool fulfilsAgeLimit(unsigned, unsigned, const Kernel::Inference& inference) const override
  {
    return inference.age() <= _maxAge;
  }
  bool weightLimited() const override { return _maxWeight != UINT_MAX; }
  bool fulfilsWeightLimit(unsigned weight, unsigned, const Kernel::Inference&) const override
  {
    return weight <= _maxWeight;
  }

private:
  unsigned _maxAge = UINT_MAX;
  unsigned _maxWeight = UINT_MAX;
};

class TestSaturationAlgorithm : public Saturation::SaturationAlgorithm {
public:
  enum class Manager {
    OWN,     // a new index manager, owned by the algorithm
    PROVIDED, // the one given, bound to the algorithm and kept by the caller
    NONE     // no manager at all
  };

  // The ordering defaults to a ChosenOrdering of the algorithm's own (see
  // chosenOrdering()), the options to the environment's.
  explicit TestSaturationAlgorithm(Manager manager = Manager::OWN, Indexing::IndexManager* provided = nullptr,
                                   Lib::SmartPtr<Kernel::Ordering> ordering = Lib::SmartPtr<Kernel::Ordering>(),
                                   const Shell::Options* options = nullptr)
      : TestSaturationAlgorithm(ordering ? ordering : Lib::SmartPtr<Kernel::Ordering>(new ChosenOrdering()),
                                options ? *options : *Lib::env.options)
  {
    if (manager != Manager::NONE) {
      initIndexManager(manager == Manager::PROVIDED ? provided : nullptr);
    }
  }
  ~TestSaturationAlgorithm() override
  {
    if (s_instance == this) {
      s_instance = nullptr;
    }
  }

  // ---- the process's current algorithm (undone by the destructor)
  void makeCurrent() { s_instance = this; }

  // ---- the ordering, when it is the default one
  ChosenOrdering& chosenOrdering() { return static_cast<ChosenOrdering&>(getOrdering()); }

  // ---- what the inference engines read
  using SaturationAlgorithm::setLiteralSelector;
  using SaturationAlgorithm::setPassiveClauseContainer;
  using SaturationAlgorithm::setExtensionalityClauseContainer;
  // A selector of the table's number (Kernel::LiteralSelector::getSelector)
  // over this algorithm's ordering and options.
  void selectWith(int selectorNumber)
  {
    setLiteralSelector(Lib::SmartPtr<Kernel::LiteralSelector>(
        Kernel::LiteralSelector::getSelector(getOrdering(), getOptions(), selectorNumber)));
  }

  // ---- the containers
  Saturation::ClauseContainer* getSimplifyingClauseContainer() override { return &simplifying; }
  PlainClauseContainer generating;
  PlainClauseContainer simplifying;

private:
  TestSaturationAlgorithm(Lib::SmartPtr<Kernel::Ordering> ordering, const Shell::Options& options)
      : SaturationAlgorithm(options, std::move(ordering), &generating)
  {
  }
};

} // namespace TestSupport

#endif
