#include <gtest/gtest.h>
#include <sys/sem.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "Portfolio/PortfolioMode.hpp"
#include "Runtime/Environment.hpp"
#include "Runtime/System.hpp"
#include "Runtime/Timer.hpp"
#include "Shell/Options/Options.hpp"
#include "Support/ControlledChild.hpp"
#include "Support/SemaphoreSets.hpp"
#include "Support/TemporaryFolder.hpp"
#include "Support/TextOccurrences.hpp"

using namespace CASC;
using Lib::env;
using Shell::Options;
using TestSupport::ChildResult;
using TestSupport::ControlledChild;

namespace {

using TestSupport::occurrences;

class PortfolioRun : public ::testing::Test {
protected:
  void SetUp() override
  {
    std::string folder = TestSupport::makeScratchFolder("zelmarn_portfolio_");
    ASSERT_FALSE(folder.empty());
    _problem = folder + "/tiny.p";
    std::ofstream(_problem) << "fof(a,axiom,p(a)).\nfof(b,axiom,![X]:(p(X)=>q(X))).\nfof(c,conjecture,q(a)).\n";
  }
  void TearDown() override
  {
    unlink(_problem.c_str());
    rmdir(_problem.substr(0, _problem.rfind('/')).c_str());
  }

  // Runs the portfolio in a child on the tiny problem; the child exits with
  // 10 after success and 11 after failure, and with 12 when a semaphore set
  // of the run outlived it (looked for where the test has an IPC namespace
  // of its own; elsewhere the second test below finds the run's set).
  ChildResult runPortfolio(Options::Mode mode, unsigned cores)
  {
    ControlledChild child([&] {
      Lib::System::setSignalHandlers();
      // the limit counts from the run's start, not the test process's
      Lib::Timer::syncClock();
      env.timer->reset();
      env.timer->start();
      Options& opts = *env.options;
      opts.setInputFile(_problem.c_str());
      opts.setMode(mode);
      opts.setCores(cores);
      opts.setTimeLimitInDeciseconds(200);
      if (mode == Options::Mode::CASC) {
        opts.setOutputMode(Options::Output::SZS);
        opts.setProof(Options::Proof::TPTP);
      }
      bool result = PortfolioMode::perform(mode == Options::Mode::CASC ? 1.3f : 1.0f);
      std::cout.flush();
      bool left = _sets.isolated() && !_sets.left().empty();
      _exit(left ? 12 : result ? 10 : 11);
    });
    return child.finish(60000);
  }

  std::string _problem;
  TestSupport::RunSemaphoreSets _sets;
};

TEST_F(PortfolioRun, ManyWorkersThatSucceedPrintOneResult)
{
  struct Case {
    const char* name;
    Options::Mode mode;
    unsigned cores;
    const char* summary;
  } cases[] = {
      {"portfolio on four cores", Options::Mode::PORTFOLIO, 4, "Success in time "},
      {"casc on one core", Options::Mode::CASC, 1, "Success in time "},
      {"casc on all cores", Options::Mode::CASC, 0, "Success in time "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChildResult r = runPortfolio(c.mode, c.cores);
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(10, r.status) << r.out << r.err;
    EXPECT_EQ(1u, occurrences(r.out, "SZS status Theorem for tiny")) << r.out;
    EXPECT_EQ(1u, occurrences(r.out, c.summary)) << r.out;
    EXPECT_EQ(0u, occurrences(r.out, "GaveUp")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find(" on tiny\n")) << r.out;
  }
}

TEST_F(PortfolioRun, OneSigtermEndsTheRunWithItsWorkersAndSemaphores)
{
  // group commutativity does not follow from the axioms, and no slice of
  // the list finds the model within the test
  std::string problem = _problem.substr(0, _problem.rfind('/')) + "/group.p";
  std::ofstream(problem) << "fof(a,axiom,![X,Y,Z]:m(m(X,Y),Z)=m(X,m(Y,Z))).\n"
                            "fof(e,axiom,![X]:m(e,X)=X).\n"
                            "fof(i,axiom,![X]:m(i(X),X)=e).\n"
                            "fof(c,conjecture,![X,Y]:m(X,Y)=m(Y,X)).\n";
  ControlledChild child([&] {
    // the workers share this group, so that the test can look for them
    setpgid(0, 0);
    Lib::System::setSignalHandlers();
    Lib::Timer::syncClock();
    env.timer->reset();
    env.timer->start();
    Options& opts = *env.options;
    opts.setInputFile(problem.c_str());
    opts.setMode(Options::Mode::PORTFOLIO);
    opts.setSchedule(Options::Schedule::LTB_HH4_2017);
    opts.setCores(2);
    opts.setTimeLimitInDeciseconds(1000000);
    PortfolioMode::perform(1.0f);
    _exit(50);
  });
  // the run's sets, seen while it goes on; a slice that has just ended may
  // have been the last user of a set, so look several times
  std::set<int> ours;
  auto start = std::chrono::steady_clock::now();
  auto since = [&] { return std::chrono::steady_clock::now() - start; };
  while (since() < std::chrono::milliseconds(1500) || (ours.empty() && since() < std::chrono::seconds(8))) {
    _sets.watchFor(child.pid(), 20);
    std::set<int> now = _sets.current();
    ours.insert(now.begin(), now.end());
  }
  EXPECT_FALSE(ours.empty());
  child.signal(SIGTERM);
  ChildResult r = child.finish(10000);
  unlink(problem.c_str());
  EXPECT_NE(50, r.status) << r.out << r.err;
  EXPECT_TRUE(r.exited) << r.out << r.err;
  // a dead group has no member left to signal
  errno = 0;
  EXPECT_EQ(-1, kill(-child.pid(), 0));
  EXPECT_EQ(ESRCH, errno);
  std::map<int, int> after = TestSupport::semaphoreSets();
  for (int id : ours) {
    EXPECT_FALSE(after.count(id)) << "semaphore set " << id << " outlived the run";
  }
}

} // namespace
