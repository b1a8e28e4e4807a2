/*
 * MainLoop: the common base of the proof loops (the saturation algorithm
 * and the loops that later modes add). A loop is built for one problem and
 * one options object, run once and deleted by its builder; run turns every
 * way a run can end into one MainLoopResult, which outlives the loop in the
 * statistics record.
 *
 * A loop ends by throwing: a refutation, a finished result, or one of the
 * two limits. Throwing lets the deepest code that notices the end (an
 * inference deep inside a step) stop the run without threading a status
 * back through every caller.
 */
#ifndef KERNEL_MAINLOOP_HPP
#define KERNEL_MAINLOOP_HPP

#include "Runtime/Allocator.hpp"
#include "Runtime/Exception.hpp"
#include "Runtime/List.hpp"
#include "Shell/Options/Statistics.hpp"

namespace Shell {
class Options;
}

namespace Kernel {

class Clause;
class Problem;
class Unit;

struct MainLoopResult {
  using TerminationReason = Shell::Statistics::TerminationReason;

  explicit MainLoopResult(TerminationReason reason, Unit* refutation = nullptr,
                          Lib::List<Unit*>* saturatedSet = nullptr)
      : terminationReason(reason), refutation(refutation), saturatedSet(saturatedSet)
  {
  }

  // Copies all three fields into the statistics record, null or not, so a
  // result without a refutation clears one recorded before.
  void updateStatistics() const;

  TerminationReason terminationReason;
  Unit* refutation;                 // REFUTATION only; referenced, never freed
  Lib::List<Unit*>* saturatedSet;   // when a saturated run collected it; each entry referenced
};

class MainLoop {
public:
  USE_ALLOCATOR(MainLoop)

  // Neither is owned; both outlive the loop.
  MainLoop(Problem& prb, const Shell::Options& opt) : _prb(prb), _opt(opt) {}
  MainLoop(const MainLoop&) = delete;
  MainLoop& operator=(const MainLoop&) = delete;
  virtual ~MainLoop() {}

  // The loop the options choose for prb, with every engine attached; the
  // caller owns it.
  static MainLoop* createFromOptions(Problem& prb, const Shell::Options& opt);

  // ---- running
  // init, then runImpl. A refutation, a finished result and the time and
  // activation limits become the result; every other throwable passes.
  MainLoopResult run();

  // An empty clause that depends on no split component.
  static bool isRefutation(Clause* cl);

  // ---- the two throwables that end a run with a result
  // Not Exceptions: they are not errors and are not counted as such.
  class RefutationFoundException : public Lib::ThrowableBase {
  public:
    explicit RefutationFoundException(Clause* refutation) : refutation(refutation) {}
    Clause* refutation;
  };

  class MainLoopFinishedException : public Lib::ThrowableBase {
  public:
    explicit MainLoopFinishedException(const MainLoopResult& result) : result(result) {}
    MainLoopResult result;
  };

  // ---- what the loop was built for
  Problem& getProblem() const { return _prb; }
  const Shell::Options& getOptions() const { return _opt; }

protected:
  // Prepares the run (the saturation loop takes in the problem's clauses).
  virtual void init() = 0;
  // Runs to the end: returns the result or throws one of the throwables run
  // turns into one.
  virtual MainLoopResult runImpl() = 0;

private:
  Problem& _prb;
  const Shell::Options& _opt;
};

} // namespace Kernel

#endif
