/*
 * A fixture for tests of the demodulation engines: premises as TPTP clause
 * text, a test saturation algorithm under a KBO of the symbols read so far
 * (so read every clause before start()), kept clauses put into its
 * simplifying set (and so into the demodulation indices), and options set
 * by name for one test and put back to their defaults afterwards.
 */
#ifndef TESTS_SUPPORT_DEMODULATIONFIXTURE_HPP
#define TESTS_SUPPORT_DEMODULATIONFIXTURE_HPP

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/KBO.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/GeneratingRuleFixture.hpp"

namespace TestSupport {

class DemodulationFixture : public GeneratingRuleFixture {
protected:
  void TearDown() override
  {
    if (_simplifier) {
      _simplifier->detach();
      _simplifier.reset();
    }
    _alg.reset();
    for (auto& [name, value] : _setOptions) {
      Lib::env.options->lookup().findLong(name.c_str())->setValue(value.c_str());
    }
    _setOptions.clear();
    GeneratingRuleFixture::TearDown();
  }

  // name = value until the end of the test; default is put back then.
  void setOption(const std::string& name, const std::string& value, const std::string& defaultValue)
  {
    ASSERT_TRUE(Lib::env.options->lookup().findLong(name.c_str())->setValue(value.c_str())) << name;
    _setOptions.emplace_back(name, defaultValue);
  }

  // The algorithm under a KBO of the signature as it stands, and the engine
  // attached to it.
  template <class Engine>
  Engine& start(Engine* e)
  {
    Kernel::Problem prb(nullptr);
    Lib::SmartPtr<Kernel::Ordering> ord(new Kernel::KBO(prb, *Lib::env.options));
    _alg = std::make_unique<TestSaturationAlgorithm>(TestSaturationAlgorithm::Manager::OWN, nullptr, ord);
    _simplifier.reset(e);
    e->attach(_alg.get());
    return *e;
  }
  // Puts c into the simplifying set, and so into the engine's index.
  Kernel::Clause* keepInIndex(Kernel::Clause* c)
  {
    _alg->simplifying.add(c);
    return c;
  }
  Kernel::Clause* clause(const std::string& text) { return cls(text, 0); }
  static std::string text(Kernel::Clause* c) { return renamed(c->literalsOnlyToString().c_str()); }

  std::unique_ptr<Inferences::InferenceEngine> _simplifier;

private:
  std::vector<std::pair<std::string, std::string>> _setOptions;
};

} // namespace TestSupport

#endif
