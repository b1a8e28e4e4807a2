/*
 * A fixture for tests of generating inference engines: premises written as
 * TPTP clause text, an active set they enter (and with it the generating
 * indices), a test saturation algorithm with a chosen literal selector and
 * optionally a passive container with limits, and conclusions pulled from
 * an engine and printed with variables renamed in order of appearance, so
 * that expected clauses are written as text and compared up to renaming.
 *
 * A premise lists its selected literals first; cls() takes how many.
 * Everything made here is destroyed at the end: the algorithm (and its
 * indices) first, then the conclusions, then the premises.
 */
#ifndef TESTS_SUPPORT_GENERATINGRULEFIXTURE_HPP
#define TESTS_SUPPORT_GENERATINGRULEFIXTURE_HPP

#include <algorithm>
#include <climits>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/Inference.hpp"
#include "Kernel/InferenceRule.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ParsedUnits.hpp"
#include "Support/TestSaturationAlgorithm.hpp"

namespace TestSupport {

class GeneratingRuleFixture : public ParsedUnits {
protected:
  void SetUp() override
  {
    ParsedUnits::SetUp();
    _savedStats = *Lib::env.statistics;
    *Lib::env.statistics = Shell::Statistics();
  }
  void TearDown() override
  {
    if (_engine) {
      _engine->detach();
      _engine.reset();
    }
    _alg.reset();
    for (Kernel::Clause* c : _conclusions) {
      c->destroy();
    }
    for (Kernel::Clause* c : _premises) {
      c->destroy();
    }
    _conclusions.clear();
    _premises.clear();
    _passive.setAgeLimit(UINT_MAX);
    _passive.setWeightLimit(UINT_MAX);
    *Lib::env.statistics = _savedStats;
    ParsedUnits::TearDown();
  }

  // ---- the algorithm and the engine under test
  // selector: a number of the selection table (0 total, 1 maximal).
  TestSaturationAlgorithm& algorithm(int selector = 0, Lib::SmartPtr<Kernel::Ordering> ordering = {})
  {
    _alg = std::make_unique<TestSaturationAlgorithm>(TestSaturationAlgorithm::Manager::OWN, nullptr, ordering);
    _alg->selectWith(selector);
    return *_alg;
  }
  void limitPassive(unsigned maxAge, unsigned maxWeight)
  {
    _passive.setAgeLimit(maxAge);
    _passive.setWeightLimit(maxWeight);
    _alg->setPassiveClauseContainer(&_passive);
  }
  template <class Engine>
  Engine& engine(Engine* e)
  {
    _engine.reset(e);
    e->attach(_alg.get());
    return *e;
  }

  // ---- premises
  // The clause of this TPTP clause text, its first selected literals selected.
  Kernel::Clause* cls(const std::string& text, unsigned selected)
  {
    Kernel::Clause* c = parse("cnf(c, axiom, " + text + ").")->head()->asClause();
    // the reader stores a clause's literals last first
    std::reverse(c->literals(), c->literals() + c->length());
    c->setSelectedCount(selected);
    _premises.push_back(c);
    return c;
  }
  // Puts c into the active set, and so into the generating indices.
  Kernel::Clause* activate(Kernel::Clause* c)
  {
    c->setStore(Kernel::Clause::ACTIVE);
    _alg->generating.add(c);
    return c;
  }

  // ---- conclusions, each kept to be destroyed at the end
  std::vector<Kernel::Clause*> generate(Kernel::Clause* premise)
  {
    std::vector<Kernel::Clause*> res;
    Inferences::ClauseIterator it = _engine->generateClauses(premise);
    while (it.hasNext()) {
      res.push_back(keep(it.next()));
    }
    return res;
  }
  Kernel::Clause* keep(Kernel::Clause* c)
  {
    _conclusions.push_back(c);
    return c;
  }
  // The printed literals of each conclusion, variables renamed.
  std::vector<std::string> texts(const std::vector<Kernel::Clause*>& cs)
  {
    std::vector<std::string> res;
    for (Kernel::Clause* c : cs) {
      res.push_back(renamed(c->literalsOnlyToString().c_str()));
    }
    return res;
  }
  // Variables numbered by first appearance: X0, X1, ...
  static std::string renamed(const std::string& text)
  {
    static const std::regex var("X[0-9]+");
    std::vector<std::string> seen;
    std::string out;
    auto pos = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), var), end; it != end; ++it) {
      out.append(pos, text.cbegin() + it->position());
      std::string name = it->str();
      unsigned k = 0;
      while (k < seen.size() && seen[k] != name) {
        k++;
      }
      if (k == seen.size()) {
        seen.push_back(name);
      }
      out += "X" + std::to_string(k);
      pos = text.cbegin() + it->position() + it->length();
    }
    out.append(pos, text.cend());
    return out;
  }
  static std::string ruleName(Kernel::Clause* c)
  {
    return Kernel::ruleName(c->inference().rule()).c_str();
  }
  // The premises of c's record, in order.
  static std::vector<Kernel::Unit*> premisesOf(Kernel::Clause* c)
  {
    std::vector<Kernel::Unit*> res;
    const Kernel::Inference& inf = c->inference();
    Kernel::Inference::Iterator it = inf.iterator();
    while (inf.hasNext(it)) {
      res.push_back(inf.next(it));
    }
    return res;
  }

  Shell::Statistics& stats() { return *Lib::env.statistics; }

  std::unique_ptr<TestSaturationAlgorithm> _alg;
  std::unique_ptr<Inferences::GeneratingInferenceEngine> _engine;
  LimitedPassiveContainer _passive;
  std::vector<Kernel::Clause*> _premises;
  std::vector<Kernel::Clause*> _conclusions;

private:
  Shell::Statistics _savedStats;
};

} // namespace TestSupport

#endif
