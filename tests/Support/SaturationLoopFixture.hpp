/*
 * A fixture for tests of the whole given-clause loop: a problem read from
 * TPTP clause text, one of the loop variants built over it by hand (an
 * index manager of its own, the generating engines and simplifiers the test
 * names, no immediate simplification), the loop's traces caught in a
 * string, and the statistics record fresh for each test and put back after.
 *
 * LoopProbe opens the variant's protected steps to the test; HeldClock
 * lets it set the elapsed time. The input clauses are numbered below the
 * preprocessing boundary, so the loop never frees one a test looks at,
 * while every derived clause is freed as soon as nothing holds it.
 */
#ifndef TESTS_SUPPORT_SATURATIONLOOPFIXTURE_HPP
#define TESTS_SUPPORT_SATURATIONLOOPFIXTURE_HPP

#include <signal.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Inferences/InferenceEngine.hpp"
#include "Kernel/Clause.hpp"
#include "Kernel/MainLoop.hpp"
#include "Kernel/Problem.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/Timer.hpp"
#include "Saturation/SaturationAlgorithm.hpp"
#include "Shell/Options/Statistics.hpp"
#include "Support/ProblemText.hpp"

namespace TestSupport {

// While it lives the clock signal is held back and the process's elapsed
// time is what the test sets; afterwards the clock runs on from where it
// stood, so later tests see no time pass.
class HeldClock {
public:
  HeldClock()
  {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGALRM);
    sigprocmask(SIG_BLOCK, &set, &_oldMask);
    _savedCounter = Lib::timer_sigalrm_counter;
  }
  ~HeldClock()
  {
    Lib::timer_sigalrm_counter = _savedCounter;
    sigprocmask(SIG_SETMASK, &_oldMask, nullptr);
  }
  HeldClock(const HeldClock&) = delete;
  HeldClock& operator=(const HeldClock&) = delete;

  // The environment's timer reads ms from now on.
  static void setElapsed(int ms)
  {
    Lib::timer_sigalrm_counter = Lib::timer_sigalrm_counter + (ms - Lib::env.timer->elapsedMilliseconds());
  }

private:
  sigset_t _oldMask;
  int _savedCounter;
};

template <class Alg>
class LoopProbe : public Alg {
public:
  LoopProbe(Kernel::Problem& prb, const Shell::Options& opt) : Alg(prb, opt) { this->initIndexManager(nullptr); }

  using Alg::activate;
  using Alg::addToPassive;
  using Alg::doOneAlgorithmStep;
  using Alg::init;
  using Alg::isComplete;
  using Alg::onUnprocessedSelected;
  using Alg::startTime;
};

class SaturationLoopFixture : public ProblemText {
protected:
  void SetUp() override
  {
    ProblemText::SetUp();
    _savedStats = *Lib::env.statistics;
    *Lib::env.statistics = Shell::Statistics();
    Lib::env.setPriorityOutput(&_out);
  }
  void TearDown() override
  {
    Lib::env.setPriorityOutput(nullptr);
    _alg.reset();
    _prb.reset();
    *Lib::env.statistics = _savedStats;
    ProblemText::TearDown();
  }

  // The loop over the clauses of cnf (TPTP cnf units), with the generating
  // engines given (in the order they run) and no simplifier yet.
  // With incomplete, the problem carries the incomplete-transformation mark
  // (read when the loop is built).
  template <class Alg>
  LoopProbe<Alg>& loop(const std::string& cnf, std::initializer_list<Inferences::GeneratingInferenceEngine*> gies = {},
                       bool incomplete = false)
  {
    _alg.reset();
    _prb = std::make_unique<Kernel::Problem>(units(cnf));
    // as after preprocessing: derived clauses are freed when nothing holds them
    endPreprocessing();
    if (incomplete) {
      _prb->noteIncompleteTransformation();
    }
    auto* alg = new LoopProbe<Alg>(*_prb, *Lib::env.options);
    _alg.reset(alg);
    auto* composite = new Inferences::CompositeGIE();
    for (auto it = std::rbegin(gies); it != std::rend(gies); ++it) {
      composite->addFront(*it);
    }
    alg->setGeneratingInferenceEngine(composite);
    return *alg;
  }

  Kernel::MainLoopResult run() { return _alg->run(); }

  // The clause of the problem with the literals of text ("l1 | l2 | ..."),
  // in any order.
  Kernel::Clause* inputClause(const std::string& text)
  {
    Lib::VirtualIterator<Kernel::Clause*> it = _prb->clauseIterator();
    while (it.hasNext()) {
      Kernel::Clause* cl = it.next();
      if (sortedLiterals(text) == sortedLiterals(cl->literalsOnlyToString().c_str())) {
        return cl;
      }
    }
    ADD_FAILURE() << "no input clause " << text;
    return nullptr;
  }

  // The literals of a printed clause, sorted, so that clauses compare
  // whatever order the reader left their literals in.
  static std::string sortedLiterals(const std::string& text)
  {
    std::vector<std::string> lits;
    size_t from = 0;
    for (size_t bar; (bar = text.find(" | ", from)) != std::string::npos; from = bar + 3) {
      lits.push_back(text.substr(from, bar - from));
    }
    lits.push_back(text.substr(from));
    std::sort(lits.begin(), lits.end());
    std::string res;
    for (const std::string& l : lits) {
      res += (res.empty() ? "" : " | ") + l;
    }
    return res;
  }
  // Each clause of a unit list as sortedLiterals prints it, sorted.
  static std::vector<std::string> sortedClauses(Lib::List<Kernel::Unit*>* units)
  {
    std::vector<std::string> res;
    for (; units; units = units->tail()) {
      res.push_back(sortedLiterals(units->head()->asClause()->literalsOnlyToString().c_str()));
    }
    std::sort(res.begin(), res.end());
    return res;
  }

  // The traces printed so far, one line each.
  std::string traces() const { return _out.str(); }
  static Shell::Statistics& stats() { return *Lib::env.statistics; }

  std::unique_ptr<Kernel::Problem> _prb;
  std::unique_ptr<Saturation::SaturationAlgorithm> _alg;

private:
  std::ostringstream _out;
  Shell::Statistics _savedStats;
};

} // namespace TestSupport

#endif
